/*
 * Builds the dish from a body frame and decoration layers, and redraws both after each bite.
 * Consume advances _curStep and calls NextToStep, which refreshes the layers, picks the frame and,
 * when the frames run out, finishes the dish. Layers are rebuilt from _decorItems each time, so a
 * layer shows only if its rule allows it at the current step. Init resets the step before adding
 * decorations because ReloadItem reads it.
 */
#include "game/cooking_live/JellyMukbang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ImageUtils.h"
#include "game/core/ObserverTopic.h"

namespace {
void ShowLayer(engine::Image* layer, engine::Sprite* sprite) {
  layer->gameObject().SetActive(true);
  layer->SetSprite(sprite);
  layer->SetNativeSize();
}
}  // namespace

void JellyMukbang::Fields(engine::FieldVisitor& v) {
  ItemMukbang::Fields(v);
  v.Field("_slots", _slots);
}

bool JellyMukbang::Init(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems) {
  Item = item;
  _curStep = 0;
  _isDone = false;
  if (StepCount() == 0) engine::Log::Error("JellyMukbang on '{}': the dish has no bite frames", gameObject().path());
  SetIconAtStep(0);
  SetDecorItems(decorItems);
  return true;
}

bool JellyMukbang::SetDecorItems(const std::vector<DecorItemSO*>& items) {
  for (DecorItemSO* item : items) AddDecor(item);
  return true;
}

void JellyMukbang::AddDecor(DecorItemSO* item) {
  if (!item) return;
  // One item is kept per type, so a later topping of the same type takes the earlier one's place.
  _decorItems[item->ItemType] = item;
  ReloadItem();
}

DecorItemSO* JellyMukbang::DecorOf(DecorType type) const {
  DecorItemSO* item = nullptr;
  return _decorItems.TryGetValue(type, item) ? item : nullptr;
}

void JellyMukbang::ShowTool() {
  if (!_tool) return;
  // Stops a return to rest begun by HideTool, whose completion would move the tool away from the
  // finger.
  engine::Tweens::Kill(&gameObject());
  engine::Transform& tool = _tool->transform();
  tool.SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(tool, 1.0f, _scaleTime).SetTarget(&gameObject());
}

void JellyMukbang::HideTool() { PopToolBackToRest(); }

void JellyMukbang::Consume() {
  if (IsDone()) return;
  _curStep += 1;
  PlayEatSound(SoundType::Jelly);
  NextToStep(_curStep);
}

void JellyMukbang::NextToStep(int step) {
  if (step < 0) return;
  ReloadItem();
  SetIconAtStep(step);
  // With three frames, bites one and two show the remaining frames and bite three finishes the
  // dish.
  if (step < StepCount()) return;
  SetIsDone(true);
  // Once done, the base class ignores the finger's release, so the drop is announced here. The
  // tool is destroyed only afterwards, while listeners no longer need it.
  Publish(ObserverTopic::OnDropItem);
  if (_tool) engine::Destroy(&_tool->gameObject());
}

void JellyMukbang::SetIconAtStep(int step) {
  if (!_icon) return;
  const int n = StepCount();
  if (step < 0 || step >= n) {
    _icon->gameObject().SetActive(false);
    return;
  }
  // Frames are stored from last to first: with four, step 0 shows Steps[3] and step 3 shows
  // Steps[0].
  ShowLayer(_icon.Get(), Item->Steps[n - 1 - step]);
}

void JellyMukbang::ReloadItem() {
  // Everything is hidden first, so the cases below hide a layer simply by not showing it.
  for (auto& [type, layer] : _slots)
    if (layer) layer->gameObject().SetActive(false);
  for (auto& [type, item] : _decorItems) {
    engine::Ref<engine::Image> layer;
    if (!_slots.TryGetValue(type, layer) || !layer) continue;
    switch (type) {
      case DecorType::Plate: ShowLayer(layer.Get(), item->Icon); break;
      case DecorType::Topping1:
        // Visible at steps 0 and 1, left hidden from step 2 on.
        if (_curStep >= 2) break;
        ShowLayer(layer.Get(), item->ItemIMG);
        ImageUtils::PivotBySprite(layer.Get());
        break;
      case DecorType::Topping2:
        if (item->name() != kNoSprinkles) ShowLayer(layer.Get(), item->ItemIMG);
        break;
      default: break;
    }
  }
}
