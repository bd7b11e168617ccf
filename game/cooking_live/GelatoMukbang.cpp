/*
 * Plays the eating of a gelato whose stage views are all drawn in advance, so a bite only changes
 * which one is visible. Init draws the stages and picks the filled spoon; the pointer methods then
 * move the tool and preview the next stage. Consume makes a bite permanent by raising _curStep,
 * and NextToStep ends the dish once that count reaches the number of stages.
 */
#include "game/cooking_live/GelatoMukbang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/ObserverTopic.h"
#include "game/core/PathUtils.h"

void GelatoMukbang::Fields(engine::FieldVisitor& v) {
  ItemMukbang::Fields(v);
  v.Field("_steps", _steps);
  v.Field("_mask", _mask);
  v.Field("_delayHideTool", _delayHideTool);
}

// The empty spoon is also GetSpoonOfFood's fallback, so it must be loaded before Init runs. The
// live panel activates a copy before initialising it.
void GelatoMukbang::Awake() {
  _spoon = engine::Resources::Load<engine::Sprite>(kSpoon);
  if (!_spoon) engine::Log::Error("GelatoMukbang: no empty spoon at '{}'", kSpoon);
}

bool GelatoMukbang::Init(const std::vector<DecorItemSO*>& decorItems) {
  _curStep = 0;
  _isDone = false;
  const DecorItemSO* cup = nullptr;
  for (const DecorItemSO* item : decorItems)
    if (item && item->ItemType == DecorType::Cup && !cup) cup = item;
  if (!cup) engine::Log::Error("GelatoMukbang on '{}': the gelato has no cup", path());
  if (_mask && cup) _mask->SetSprite(GetMaskByCup(cup->name()));
  std::vector<std::string> colors;
  // Counts only scoops, in list order, so each one lands in the same scoop image on every stage
  // whatever other items lie between them.
  int scoop = 0;
  for (DecorItemSO* item : decorItems) {
    if (!item) continue;
    switch (item->ItemType) {
      case DecorType::GelatoTopping:
        for (auto& stage : _steps)
          if (stage) stage->ShowTopping(item);
        break;
      case DecorType::Icecream: {
        for (auto& stage : _steps)
          if (stage) stage->ShowIcecream(item, scoop);
        std::string color = item->name();
        // Turns a name such as "ice-pink" into "pink", the form GetSpoonOfFood compares; a name
        // without the prefix stays as it is.
        if (color.rfind(kScoopPrefix, 0) == 0) color.erase(0, std::char_traits<char>::length(kScoopPrefix));
        colors.push_back(color);
        ++scoop;
        break;
      }
      case DecorType::Cup:
        for (auto& stage : _steps)
          if (stage) stage->ShowCup(item);
        break;
      default: break;
    }
  }
  _spoonOfFood = GetSpoonOfFood(colors);
  if (_tool) _tool->gameObject().SetActive(false);
  return true;
}

engine::Sprite* GelatoMukbang::GetMaskByCup(const std::string& cupName) {
  return engine::Resources::Load<engine::Sprite>("Sprites/" + cupName);
}

engine::Sprite* GelatoMukbang::GetSpoonOfFood(const std::vector<std::string>& colors) const {
  std::string name;
  // The fixed order and the found flag make the name independent of scoop order and repeats:
  // green, pink, green gives "pink-green".
  for (const char* color : {"pink", "yellow", "green"}) {
    bool found = false;
    for (const auto& c : colors) found |= c == color;
    if (found) name += (name.empty() ? "" : "-") + std::string(color);
  }
  if (name.empty()) {
    engine::Log::Warning("GelatoMukbang on '{}': no scoop is pink, yellow or green; the spoon stays empty", path());
    return _spoon;
  }
  engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(PathUtils::SpoonfulOfFood + name);
  if (!sprite) engine::Log::Error("GelatoMukbang: no spoon of food '{}{}'", PathUtils::SpoonfulOfFood, name);
  return sprite ? sprite : _spoon;
}

void GelatoMukbang::SetToolSprite(engine::Sprite* sprite) {
  if (!_tool) return;
  _tool->SetSprite(sprite);
  if (sprite) _tool->SetNativeSize();
}

void GelatoMukbang::OnPointerDown(engine::PointerEventData&) {
  if (IsDone()) return;
  // The tool is moved before it is shown, so it appears at the finger and not at its last place.
  MoveToolToFinger();
  SetToolSprite(_spoonOfFood);
  ShowTool();
  // This is only a preview, as _curStep stays unchanged. On the last stage the index equals the
  // number of stages and the cup looks empty.
  SetIconAtStep(_curStep + 1);  // the spoonful is on the spoon
  BringAnchorToFront();
  Publish(ObserverTopic::OnSelectItem);
}

void GelatoMukbang::OnDrag(engine::PointerEventData&) {
  if (!CanDrag()) return;
  MoveToolToFinger();
  Publish(ObserverTopic::OnMovedItem);
}

void GelatoMukbang::OnPointerUp(engine::PointerEventData&) {
  if (IsDone()) return;
  SetToolSprite(_spoon);
  // After a bite _curStep has already risen, so this shows the same stage the bite did.
  SetIconAtStep(_curStep);  // an uneaten spoonful goes back into the cup
  HideTool();
  Publish(ObserverTopic::OnDropItem);
}

void GelatoMukbang::Consume() {
  if (IsDone()) return;
  _curStep += 1;
  SetToolSprite(_spoon);
  if (_tool) {
    engine::Ref<GelatoMukbang> self(this);
    engine::Tweens::DelayedCall(
        _delayHideTool,
        [self] {
          if (self) self->HideTool();
        },
        &_tool->gameObject());
  }
  PlayEatSound(SoundType::Bingsu);
  // With three stages, the third bite passes 3, which is outside the views, and the gelato is
  // done.
  NextToStep(_curStep);
}

bool GelatoMukbang::CanDrag() const { return _tool && _tool->gameObject().activeSelf() && !IsDone(); }

void GelatoMukbang::NextToStep(int step) {
  if (step < 0) return;
  SetIconAtStep(step);
  if (step < static_cast<int>(_steps.size())) return;
  SetIsDone(true);
  // Once the gelato is done OnPointerUp returns early, so the drop is announced and the tool
  // hidden here.
  Publish(ObserverTopic::OnDropItem);
  if (_tool) _tool->gameObject().SetActive(false);
}

void GelatoMukbang::SetIconAtStep(int step) {
  for (auto& stage : _steps)
    if (stage) stage->gameObject().SetActive(false);
  if (step >= 0 && step < static_cast<int>(_steps.size()) && _steps[static_cast<std::size_t>(step)])
    _steps[static_cast<std::size_t>(step)]->gameObject().SetActive(true);
}
