// Component types for the scene tests: one with every field kind, and probes that record
// wakes and bound calls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/BoundEvent.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeRegistry.h"

namespace scenetest {

enum class Mood { Happy, Sad, Angry = 7 };
QUIMBEL_ENUM_NAMES(Mood, {Mood::Happy, "Happy"}, {Mood::Sad, "Sad"}, {Mood::Angry, "Angry"})

class TestSprite : public engine::Asset {};

// A type with nlohmann conversions only (like another module's curve).
struct Curve {
  std::vector<float> keys;
  bool operator==(const Curve&) const = default;
};
void to_json(nlohmann::json& j, const Curve& c);
void from_json(const nlohmann::json& j, Curve& c);

struct Offer {
  int price = 0;
  std::string label;
  void Fields(engine::FieldVisitor& v) {
    v.Field("price", price);
    v.Field("label", label);
  }
};

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual int PanelId() const = 0;
};

class Label : public engine::Script {
  QUIMBEL_COMPONENT(Label, engine::Script)
 public:
  std::string text;
  void Fields(engine::FieldVisitor& v) override { v.Field("text", text); }
};

class Panel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(Panel, engine::Script)
 public:
  int _id = 0;
  int PanelId() const override { return _id; }
  void Fields(engine::FieldVisitor& v) override { v.Field("_id", _id); }
};

// Records "<object>.<method>(<arg>)" for every bound call, and wakes, in a run-wide list.
std::vector<std::string>& Calls();

class Recorder : public engine::Script {
  QUIMBEL_COMPONENT(Recorder, engine::Script)
 public:
  void Ping();
  void Say(std::string text);
  void Count(int n);
  void Fail();  // throws
};

class Everything : public engine::Script {
  QUIMBEL_COMPONENT(Everything, engine::Script)
 public:
  int count = 0;
  float speed = 0;
  double ratio = 0;
  bool flag = false;
  std::string title;
  Mood mood = Mood::Happy;
  Mood moodByNumber = Mood::Happy;
  engine::Vector2 size;
  engine::Vector3 pos;
  engine::Color tint;
  TestSprite* icon = nullptr;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Label> label;
  engine::Ref<IPanel> panel;
  engine::Ref<Label> namedSecond;
  engine::Ref<Label> typeSecond;
  engine::Ref<Label> missing;
  std::vector<int> numbers;
  std::vector<engine::Ref<Label>> labels;
  std::array<float, 2> range{};
  Offer offer;
  std::vector<Offer> offers;
  engine::OrderedMap<Mood, std::string> moodTitles;
  engine::OrderedMap<std::string, int> prices;
  engine::OrderedMap<TestSprite*, int> bySprite;
  engine::OrderedMap<engine::Ref<Label>, int> byLabel;
  Curve curve;
  engine::BoundEvent onDone;

  // What Awake saw: fields and references are set before it runs.
  int countAtAwake = -1;
  std::string labelTextAtAwake;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

// Logs "Awake <object> <order>" so tests can read the wake order.
class WakeProbe : public engine::Script {
  QUIMBEL_COMPONENT(WakeProbe, engine::Script)
 public:
  int value = 0;
  void Fields(engine::FieldVisitor& v) override { v.Field("value", value); }

 protected:
  void Awake() override;
  void Start() override;
};

class EarlyProbe : public WakeProbe {
  QUIMBEL_COMPONENT(EarlyProbe, WakeProbe)
};

// Instantiates its prefab when it wakes.
class Spawner : public engine::Script {
  QUIMBEL_COMPONENT(Spawner, engine::Script)
 public:
  std::string prefab;
  void Fields(engine::FieldVisitor& v) override { v.Field("prefab", prefab); }

 protected:
  void Awake() override;
};

// Declares a field only while a run-time flag (not itself a field) is set, so that two objects
// of the type declare different fields.
class Shifting : public engine::Script {
  QUIMBEL_COMPONENT(Shifting, engine::Script)
 public:
  bool extended = false;
  int extra = 0;
  int last = 0;
  void Fields(engine::FieldVisitor& v) override {
    if (extended) v.Field("extra", extra);
    v.Field("last", last);
  }
};

// A stand-in rect transform plugged in through the "rect" transform kind.
class TestRect : public engine::Transform {
 public:
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 size;
  void Fields(engine::FieldVisitor& v) override {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("size", size);
  }
};

// Registers the types above, a TestSprite loader ("Sprites/…") and the "rect" kind.
void RegisterSceneTestTypes();
// Serves JSON documents: the given texts first, then tests/fixtures/scene/<path>.json.
void ServeJson(std::vector<std::pair<std::string, std::string>> documents);

}  // namespace scenetest
