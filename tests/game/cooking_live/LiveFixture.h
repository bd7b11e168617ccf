// Shared set-up for the live-stream tests: a harness with the game's types, an overlay canvas at
// the logical screen size, an eating character with its state machine and a jelly dish to eat.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/AfterEatState.h"
#include "game/cooking_live/BeforeEatState.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/cooking_live/EatingState.h"
#include "game/cooking_live/IdleState.h"
#include "game/cooking_live/JellyMukbang.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/cooking_live/PhoneLiveEvent.h"
#include "game/cooking_live/SelfieState.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/Observer.h"

namespace live {

// Creates the object with a RectTransform from the start, since the size and the parent-relative
// position are set through it. Returns the rect; callers reach the object through gameObject().
inline engine::RectTransform* AddRect(engine::GameObject* parent, std::string name, engine::Vector2 size = {100, 100},
                                      engine::Vector2 pos = {}) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(std::move(name), parent);
  auto* rt = go->transform().AsRectTransform();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

inline engine::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 size = {100, 100},
                               engine::Vector2 pos = {}) {
  return AddRect(parent, std::move(name), size, pos)->gameObject().AddComponent<engine::Image>();
}

// A skeleton with the animations the states play (durations in seconds).
inline std::unique_ptr<engine::SkeletonData> CharacterSkeleton(
    const std::vector<std::pair<std::string, float>>& anims) {
  // The smallest skeleton that serves: one root bone, no slots and skins without attachments.
  // Nothing is drawn, but skins and animations can be found by name.
  nlohmann::json j = {{"bones", {{{"name", "root"}}}},
                      {"slots", nlohmann::json::array()},
                      {"skins",
                       {{"default", nlohmann::json::object()},
                        {"skin_0", nlohmann::json::object()},
                        {"skin_100", nlohmann::json::object()}}}};
  // An animation here is only a duration, with no timelines: it takes time to play but moves
  // nothing.
  for (const auto& [name, duration] : anims) j["animations"][name] = {{"duration", duration}};
  auto data = std::make_unique<engine::SkeletonData>();
  // Unqualified on purpose: the overload is found through the argument types.
  from_json(j, *data);
  return data;
}

inline std::vector<std::pair<std::string, float>> DefaultAnimations() {
  // The names must match those the states ask for; a state that plays a new animation needs an
  // entry here.
  return {{"idle", 2},      {"hungry", 1.5f},   {"hungry1", 1.5f},  {"before-eat", 0.5f},
          {"eating", 0.8f}, {"happyface", 1},   {"happyface-2", 1}, {"sourface", 1},
          {"coldface", 1},  {"selfie-1", 0.6f}, {"selfie-2", 0.6f}, {"surprise", 1.2f}};
}

// Records the payloads of one event-bus topic.
struct TopicLog {
  explicit TopicLog(std::string t) : topic(std::move(t)) {
    // The callback captures `this` and the bus is global, so a log must stay alive at the same
    // address for as long as its topic can be posted. Do not copy or move one.
    Qo::Observer::Instance().AddObserver(topic, Qo::ObserverCallback::FromCallable(this, [this](const std::any& a) {
                                           // The pointer form of any_cast gives null instead of
                                           // throwing. The type must match exactly: a payload
                                           // stored as a pointer to a derived class is recorded as
                                           // null.
                                           auto* const* item = std::any_cast<ItemMukbang*>(&a);
                                           items.push_back(item ? *item : nullptr);
                                         }));
  }
  std::string topic;
  // One entry per post, null included, so the size counts the posts.
  std::vector<ItemMukbang*> items;
};

class LiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Type registration comes before the first object is created.
    game::RegisterGameTypes();
    canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
  }

  // The whole dish is frame 1 (the last of Steps).
  MukbangItemSO* Dish(int frames) {
    auto dish = std::make_unique<MukbangItemSO>();
    // Counts down so that frame 1 ends up last: Dish(3) gives dish_3, dish_2, dish_1 with widths
    // 103, 102, 101. The differing widths let a test recognise a frame by its size. Dish(0) has no
    // steps.
    for (int j = frames; j >= 1; --j) {
      auto sprite = std::make_unique<engine::Sprite>();
      sprite->SetIdentity("", "dish_" + std::to_string(j));
      sprite->size = {static_cast<float>(100 + j), 80};
      // The dish keeps a bare pointer; the fixture's `sprites` owns the frame.
      dish->Steps.push_back(sprite.get());
      sprites.push_back(std::move(sprite));
    }
    dishes.push_back(std::move(dish));
    // The pointer stays valid when `dishes` grows, because the vector moves the unique_ptr and not
    // the object.
    return dishes.back().get();
  }

  DecorItemSO* Decor(DecorType type, const std::string& name) {
    auto item = std::make_unique<DecorItemSO>();
    item->SetIdentity("", name);
    item->ItemType = type;
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->SetIdentity("", name);
    // One sprite serves as both icon and picture, so a test cannot tell from it which of the two
    // was shown.
    item->Icon = sprite.get();
    item->ItemIMG = sprite.get();
    sprites.push_back(std::move(sprite));
    decors.push_back(std::move(item));
    return decors.back().get();
  }

  // A jelly dish under its anchor at a local position of the canvas, with plate and topping layers.
  JellyMukbang* AddJelly(engine::Vector2 pos = {0, -500}) {
    // The anchor carries the position and the jelly sits at its centre, so the dish's resting
    // place is local zero.
    auto* anchor = AddRect(canvasObject, "Anchor", {300, 300}, pos);
    auto* go = AddRect(&anchor->gameObject(), "Jelly", {300, 300})->gameObject().AddComponent<JellyMukbang>();
    JellyMukbang* jelly = go;
    // Only these three types get a layer; the jelly itself is shown by the separate icon below.
    for (DecorType t : {DecorType::Plate, DecorType::Topping1, DecorType::Topping2})
      jelly->_slots[t] = AddImage(&jelly->gameObject(), std::string(engine::EnumToName(t)));
    jelly->_icon = AddImage(&jelly->gameObject(), "Icon");
    jelly->_tool = AddImage(&jelly->gameObject(), "Spoon", {60, 120});
    return jelly;
  }

  // The character: one model with a mouth point at a canvas position, the machine and its states.
  void AddCharacter(engine::Vector2 mouth = {0, 300}, float d1 = 300, float d2 = 80) {
    // Kept in a member because the graphic holds a bare pointer to it. A second call would replace
    // the data under the first character, so call this once per test.
    skeleton = CharacterSkeleton(DefaultAnimations());
    character = AddRect(canvasObject, "Character", {400, 600})->gameObject().AddComponent<CharacterCtrl>();
    engine::GameObject& go = character->gameObject();
    // Off while it is wired up, so that the components are complete when the object is switched on
    // at the end.
    go.SetActive(false);
    auto* selector = go.AddComponent<ModelSelector>();
    auto* model = AddRect(&go, "Model", {400, 600});
    auto* graphic = model->gameObject().AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = skeleton.get();
    // The mouth is placed relative to the model. It equals a canvas position only because the
    // character and the model both sit at offset zero.
    mouthPoint = AddRect(&model->gameObject(), "Mouth", {10, 10}, mouth);
    selector->_models.push_back({graphic, mouthPoint});
    character->_modelSelector = selector;
    machine = go.AddComponent<StateMachine>();
    // With the defaults the dish at y -500 and the mouth at y 300 are 800 apart, outside both 300
    // and 80, so a test starts with the dish out of reach and has to bring it closer.
    machine->_distanceBeforeEat = d1;
    machine->_distanceEating = d2;
    idle = go.AddComponent<IdleState>();
    before = go.AddComponent<BeforeEatState>();
    eating = go.AddComponent<EatingState>();
    after = go.AddComponent<AfterEatState>();
    // A child of the canvas, not of the character, so it is not switched off along with the
    // character.
    phone = AddRect(canvasObject, "Phone", {150, 150}, {400, -800})->gameObject().AddComponent<PhoneLiveEvent>();
    phone->gameObject().AddComponent<engine::Image>();
    selfie = go.AddComponent<SelfieState>();
    selfie->_phoneEvent = phone;
    // Both names must exist in DefaultAnimations.
    selfie->_animList = {"selfie-1", "selfie-2"};
    go.SetActive(true);
    h.Frame();  // Start registers the states
  }

  // Needs AddCharacter first. Returns an empty string when track 0 is idle, so a comparison with a
  // name simply fails.
  std::string Playing() const {
    auto* entry = character->Skeleton()->animationState()->GetCurrent(0);
    return entry ? entry->animation().name : std::string();
  }
  // The screen point of an object's world position (the canvas is in screen pixels).
  static engine::Vector2 ScreenOf(const engine::Transform& t) { return {t.position().x, t.position().y}; }

  // Declared first, so the harness exists before the other members are built.
  engine::testing::Harness h;
  engine::GameObject* canvasObject = nullptr;
  // These three vectors own what Dish and Decor hand out; callers get bare pointers that last as
  // long as the fixture.
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  std::vector<std::unique_ptr<MukbangItemSO>> dishes;
  std::vector<std::unique_ptr<DecorItemSO>> decors;
  std::unique_ptr<engine::SkeletonData> skeleton;
  // Null until AddCharacter fills them in; the fixture does not own these objects.
  CharacterCtrl* character = nullptr;
  engine::RectTransform* mouthPoint = nullptr;
  StateMachine* machine = nullptr;
  IdleState* idle = nullptr;
  BeforeEatState* before = nullptr;
  EatingState* eating = nullptr;
  AfterEatState* after = nullptr;
  SelfieState* selfie = nullptr;
  PhoneLiveEvent* phone = nullptr;
};

}  // namespace live
