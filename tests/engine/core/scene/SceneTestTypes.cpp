/*
 * Registers the scene tests' component types, sprite loader and JSON reader with the engine, and
 * records what the components do. A test's SetUp calls RegisterSceneTestTypes and then ServeJson,
 * after which the engine calls back into the loader and reader held here. The probes and Recorder
 * append to the list behind Calls, which tests compare and clear. Sprites and documents live in
 * function-level statics, so they outlast a single test.
 */
#include "SceneTestTypes.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/RunLocal.h"
#include "engine/core/SceneLoader.h"

namespace scenetest {

// Writes {"keys": [...]}; reading uses at(), which throws if "keys" is absent.
void to_json(nlohmann::json& j, const Curve& c) { j = {{"keys", c.keys}}; }
void from_json(const nlohmann::json& j, Curve& c) { j.at("keys").get_to(c.keys); }

std::vector<std::string>& Calls() { return engine::RunLocal<std::vector<std::string>>(); }

void Recorder::Ping() { Calls().push_back(name() + ".Ping()"); }
void Recorder::Say(std::string text) { Calls().push_back(name() + ".Say(" + text + ")"); }
void Recorder::Count(int n) { Calls().push_back(name() + ".Count(" + std::to_string(n) + ")"); }
void Recorder::Fail() { throw std::runtime_error("boom"); }

// The names are the JSON keys. countAtAwake and labelTextAtAwake are left out, so they are neither
// loaded nor dumped, and only Awake sets them.
void Everything::Fields(engine::FieldVisitor& v) {
  v.Field("count", count);
  v.Field("speed", speed);
  v.Field("ratio", ratio);
  v.Field("flag", flag);
  v.Field("title", title);
  v.Field("mood", mood);
  v.Field("moodByNumber", moodByNumber);
  v.Field("size", size);
  v.Field("pos", pos);
  v.Field("tint", tint);
  v.Field("icon", icon);
  v.Field("target", target);
  v.Field("label", label);
  v.Field("panel", panel);
  v.Field("namedSecond", namedSecond);
  v.Field("typeSecond", typeSecond);
  v.Field("missing", missing);
  v.Field("numbers", numbers);
  v.Field("labels", labels);
  v.Field("range", range);
  v.Field("offer", offer);
  v.Field("offers", offers);
  v.Field("moodTitles", moodTitles);
  v.Field("prices", prices);
  v.Field("bySprite", bySprite);
  v.Field("byLabel", byLabel);
  v.Field("curve", curve);
  v.Field("onDone", onDone);
}

void Everything::Awake() {
  countAtAwake = count;
  labelTextAtAwake = label ? label->text : "<none>";
}

void WakeProbe::Awake() { Calls().push_back("Awake " + name() + " " + std::to_string(value)); }
void WakeProbe::Start() { Calls().push_back("Start " + name()); }
void Spawner::Awake() { engine::InstantiatePrefab(prefab); }

namespace {
// Owns the sprites until the process ends, so the raw pointers handed out stay valid.
std::map<std::string, std::unique_ptr<TestSprite>>& Sprites() {
  static std::map<std::string, std::unique_ptr<TestSprite>> sprites;
  return sprites;
}
std::vector<std::pair<std::string, std::string>>& Documents() {
  static std::vector<std::pair<std::string, std::string>> docs;
  return docs;
}
}  // namespace

void RegisterSceneTestTypes() {
  engine::RegisterCoreTypes();
  engine::TypeRegistry::Register<Label>();
  engine::TypeRegistry::Register<Panel>();
  engine::TypeRegistry::Register<Everything>();
  engine::TypeRegistry::Register<WakeProbe>();
  engine::TypeRegistry::Register<EarlyProbe>();
  engine::TypeRegistry::Register<Spawner>();
  engine::TypeRegistry::Register<Shifting>();
  engine::TypeRegistry::Register<Recorder>()
      .Bind("Ping", &Recorder::Ping)
      .Bind("Say", &Recorder::Say)
      .Bind("Count", &Recorder::Count)
      .Bind("Fail", &Recorder::Fail);
  engine::TypeRegistry::RegisterTransform<TestRect>("rect");
  engine::AssetLink::RegisterLoader(typeid(TestSprite), [](std::string_view path) -> engine::Asset* {
    // Null for any other folder, which the loader reports as a missing asset.
    if (!path.starts_with("Sprites/")) return nullptr;
    auto& slot = Sprites()[std::string(path)];
    if (!slot) {
      slot = std::make_unique<TestSprite>();
      // The name is the part after the last slash: "Sprites/UI/popup-frame" becomes "popup-frame".
      slot->SetIdentity(std::string(path), std::string(path.substr(path.rfind('/') + 1)));
    }
    return slot.get();
  });
}

void ServeJson(std::vector<std::pair<std::string, std::string>> documents) {
  // Replaces the earlier list, so an empty argument removes a previous test's texts.
  Documents() = std::move(documents);
  // Captures nothing and looks up Documents() on each read. Both parse calls allow comments in the
  // JSON and throw on malformed text; a path found nowhere gives nullopt.
  engine::AssetLink::SetJsonReader([](std::string_view path) -> std::optional<nlohmann::json> {
    for (const auto& [name, text] : Documents())
      if (name == path) return nlohmann::json::parse(text, nullptr, true, true);
    std::ifstream in(std::string(QUIMBEL_TEST_FIXTURES) + "/scene/" + std::string(path) + ".json");
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, true, true);
  });
}

}  // namespace scenetest
