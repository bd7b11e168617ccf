/*
 * Turns pointer events on a dish into tool movement and bus notifications. A press shows and
 * places the tool, a drag moves it and a release hides it, each publishing the item afterwards;
 * once the dish is done, all three are ignored. Tool pops are tweens, and a new pop first kills
 * the one before it, so a quick press after a release does not end with a hidden tool.
 */
#include "game/cooking_live/ItemMukbang.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/RunLocal.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/AudioManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/ScreenUtils.h"
#include "game/ui/GameManager.h"

namespace {
struct PickBlock {
  bool blocked = false;
};
}  // namespace

// Returns a reference into run-local storage, so callers both read and set the one shared flag
// through it.
bool& ItemMukbang::BlockPick() { return engine::RunLocal<PickBlock>().blocked; }

void ItemMukbang::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", _icon);
  v.Field("_tool", _tool);
  v.Field("_heightOffset", _heightOffset);
  v.Field("_scaleTime", _scaleTime);
}

engine::Vector2 ItemMukbang::Offset() const {
  // Computed on each call from the current height: 0.15 on a screen 1920 high gives 288.
  return {0.0f, _heightOffset * static_cast<float>(engine::Screen::height())};
}

void ItemMukbang::SetIsDone(bool value) {
  _isDone = value;
  if (_icon) _icon->SetRaycastTarget(!value);
  if (!value) return;
  // Runs on each call with true, without comparing the old value, so callers must avoid repeating
  // it. The callback comes before the tool is hidden.
  if (onDone) onDone(this);
  HideTool();
}

void ItemMukbang::OnPointerDown(engine::PointerEventData&) {
  if (IsDone()) return;
  ShowTool();
  BringAnchorToFront();
  // The tool is placed before the event goes out, so listeners that read its position get the new
  // one.
  MoveToolToFinger();
  Publish(ObserverTopic::OnSelectItem);
}

void ItemMukbang::OnDrag(engine::PointerEventData&) {
  if (IsDone()) return;
  MoveToolToFinger();
  Publish(ObserverTopic::OnMovedItem);
}

void ItemMukbang::OnPointerUp(engine::PointerEventData&) {
  // A dish finished during a drag gets no drop event from here.
  if (IsDone()) return;
  HideTool();
  Publish(ObserverTopic::OnDropItem);
}

void ItemMukbang::ShowTool() {
  if (!_tool) return;
  engine::Transform& tool = _tool->transform();
  // A hide still running would otherwise deactivate the tool on completion.
  engine::Tweens::Kill(&_tool->gameObject());
  _tool->gameObject().SetActive(true);
  tool.SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(tool, 1.0f, _scaleTime);
}

void ItemMukbang::HideTool() {
  if (!_tool || !_tool->gameObject().activeSelf()) return;
  engine::Tweens::Kill(&_tool->gameObject());
  engine::Ref<engine::Image> tool = _tool;
  engine::Tweens::Scale(_tool->transform(), 0.0f, _scaleTime).OnComplete([tool] {
    if (!tool) return;
    // Moved only once scaled to zero, so the jump is not seen.
    tool->transform().SetLocalPosition({0, 0, 0});
    tool->gameObject().SetActive(false);
  });
}

void ItemMukbang::PopToolBackToRest() {
  if (!_tool) return;
  // These tweens are bound to the item's object, not the tool's as in HideTool, so this is the
  // target to kill.
  engine::Tweens::Kill(&gameObject());
  engine::Ref<engine::Image> tool = _tool;
  engine::Ref<ItemMukbang> self(this);
  // With the default 0.1 the tool takes 0.1 seconds to shrink and 0.05 to grow back.
  const float back = _scaleTime / 2;
  engine::Tweens::Scale(_tool->transform(), 0.0f, _scaleTime).SetTarget(&gameObject()).OnComplete([tool, self, back] {
    if (!tool || !self) return;
    engine::Tweens::Scale(tool->transform(), 1.0f, back).SetTarget(&self->gameObject());
    if (auto* rect = tool->transform().AsRectTransform()) rect->SetAnchoredPosition({0, 0});
  });
}

void ItemMukbang::MoveToolToFinger() {
  if (!_tool) return;
  engine::Vector2 offset = Offset();
  _tool->transform().SetPosition(ScreenUtils::GetTouchPosition({offset.x, offset.y, 0}));
}

void ItemMukbang::BringAnchorToFront() {
  // Reorders the parent among its siblings, which lifts the whole dish with everything under that
  // parent.
  if (engine::Transform* anchor = transform().parent()) anchor->SetAsLastSibling();
}

void ItemMukbang::Publish(const char* topic) { Qo::Observer::Instance().NotifyWithData(topic, std::any(this)); }

void ItemMukbang::PlayEatSound(SoundType type) {
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (!game || !audio || !game->CharSound()) return;
  if (const engine::AudioClip* sound = game->CharSound()->GetEatSound(type)) audio->PlaySoundEffect(sound);
}
