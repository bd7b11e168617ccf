// Fuzz target: arbitrary JSON text as a scene, as a prefab (also nested in itself), then dumped,
// cloned and stepped one frame. Any crash or sanitizer report is a bug in the loader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/BoundEvent.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace {

enum class Kind { A, B };
// Gives each value its text form; Kind is used below both as a plain field and as a map key.
QUIMBEL_ENUM_NAMES(Kind, {Kind::A, "A"}, {Kind::B, "B"})

class FuzzAsset : public engine::Asset {};

// A plain nested record, not a component: its Fields is not virtual, and FuzzComp holds it both
// singly and in a list.
struct Inner {
  int n = 0;
  std::vector<std::string> words;
  void Fields(engine::FieldVisitor& v) {
    v.Field("n", n);
    v.Field("words", words);
  }
};

// Stands in for the "rect" transform kind, so inputs can use that kind without the UI toolkit
// being registered.
class FuzzRect : public engine::Transform {
 public:
  engine::Vector2 size;
  void Fields(engine::FieldVisitor& v) override { v.Field("size", size); }
};

// Holds one field of each shape the harness exercises: numbers, text, enum, vectors, links, lists,
// a fixed array, nested records, maps and raw JSON. References to its own type let an input build
// chains and cycles between components.
class FuzzComp : public engine::Script {
  QUIMBEL_COMPONENT(FuzzComp, engine::Script)
 public:
  int i = 0;
  // Narrower than the JSON integers an input may hold, so reading it exercises range handling;
  // Touch wraps it from 255 to 0.
  uint8_t small = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  Kind kind = Kind::A;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Color color;
  FuzzAsset* asset = nullptr;
  engine::Ref<engine::GameObject> object;
  engine::Ref<FuzzComp> other;
  std::vector<engine::Ref<FuzzComp>> others;
  std::array<int, 3> triple{};
  Inner inner;
  std::vector<Inner> inners;
  engine::OrderedMap<Kind, int> byKind;
  engine::OrderedMap<engine::Ref<FuzzComp>, std::string> byComp;
  engine::OrderedMap<FuzzAsset*, float> byAsset;
  nlohmann::json raw;
  engine::BoundEvent onEvent;

  void Poke(int n) { i += n; }
  void Touch() { ++small; }
  void Fields(engine::FieldVisitor& v) override {
    v.Field("i", i);
    v.Field("small", small);
    v.Field("f", f);
    v.Field("d", d);
    v.Field("b", b);
    v.Field("s", s);
    v.Field("kind", kind);
    v.Field("v2", v2);
    v.Field("v3", v3);
    v.Field("color", color);
    v.Field("asset", asset);
    v.Field("object", object);
    v.Field("other", other);
    v.Field("others", others);
    v.Field("triple", triple);
    v.Field("inner", inner);
    v.Field("inners", inners);
    v.Field("byKind", byKind);
    v.Field("byComp", byComp);
    v.Field("byAsset", byAsset);
    v.Field("raw", raw);
    v.Field("onEvent", onEvent);
  }

 protected:
  // Fires the event as read from the input when the component wakes, so its bound calls may run
  // before the harness fires it again without an argument.
  void Awake() override { onEvent.Invoke(1); }
};

// Borrowed view of the current input, not a copy. The JSON reader below goes through it, so it
// must be set before any prefab is asked for and is valid only during one call.
const char* g_input = nullptr;
std::size_t g_size = 0;

// Registrations last for the whole process while the fuzz entry runs once per input, hence the
// guard.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::RegisterCoreTypes();
  engine::TypeRegistry::Register<FuzzComp>().Bind("Poke", &FuzzComp::Poke).Bind("Touch", &FuzzComp::Touch);
  engine::TypeRegistry::RegisterTransform<FuzzRect>("rect");
  // One known path resolves to a single shared asset and all others to null, so inputs can reach
  // both the found and the missing case.
  engine::AssetLink::RegisterLoader(typeid(FuzzAsset), [](std::string_view path) -> engine::Asset* {
    static FuzzAsset asset;
    return path == "Fuzz/Asset" ? &asset : nullptr;
  });
  // Looks at g_input when called, not when registered, so one registration serves each later
  // input.
  engine::AssetLink::SetJsonReader([](std::string_view path) -> std::optional<nlohmann::json> {
    // A fixed, valid prefab with a component and a child, which an input can nest without having
    // to spell one out.
    if (path == "Prefabs/Leaf")
      return nlohmann::json::parse(R"({"name": "Leaf", "components": [{"$type": "FuzzComp", "i": 1}],
                                       "children": [{"name": "Kid"}]})");
    if (path != "Prefabs/Fuzz") return std::nullopt;
    // The last two arguments turn exceptions off and allow comments; bad text comes back as a
    // discarded value. The entry point parses with the same flags, so text accepted there is
    // accepted here.
    auto doc = nlohmann::json::parse(g_input, g_input + g_size, nullptr, false, true);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  RegisterOnce();
  g_input = reinterpret_cast<const char*>(data);
  g_size = size;
  auto doc = nlohmann::json::parse(g_input, g_input + size, nullptr, false, true);
  if (doc.is_discarded()) return 0;
  {
    engine::Runtime runtime;
    engine::LoadSceneFromJson(doc, "Scenes/Fuzz");
    engine::InstantiatePrefab("Prefabs/Fuzz");
    // Taken before the cloning and the events below, so the reload at the end starts from the
    // state right after loading.
    nlohmann::json dump = engine::DumpScene();
    // Cloning can add roots, so the list is copied first; walking the live one would risk invalid
    // iterators or cloning the clones.
    std::vector<engine::Ref<engine::GameObject>> roots;
    for (const auto& r : runtime.roots()) roots.emplace_back(r.get());
    for (auto& r : roots) engine::Instantiate(r.Get());
    for (FuzzComp* c : engine::FindObjectsOfType<FuzzComp>(true)) c->onEvent.Invoke();
    runtime.Tick(1.0f / 60.0f);
    for (const auto& r : runtime.roots()) engine::DestroyImmediate(r.get());
    engine::LoadSceneFromJson(dump, "dump");
    runtime.Tick(1.0f / 60.0f);
  }
  return 0;
}
