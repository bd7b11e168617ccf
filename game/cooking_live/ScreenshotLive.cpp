/*
 * Prepares the dish groups and the posed character of the card along two separate paths. A Setup
 * method switches the groups through ActiveAttachment and hands the items to the views of its own
 * list. Enabling the object starts a coroutine that plays the pose on the active model and stops
 * it there.
 */
#include "game/cooking_live/ScreenshotLive.h"

#include "engine/core/Log.h"

void ScreenshotLive::Fields(engine::FieldVisitor& v) {
  v.Field("_modelSelector", _modelSelector);
  v.Field("_attachments", _attachments);
  v.Field("_jellyMukbangs", _jellyMukbangs);
  v.Field("_gelatoMukbangs", _gelatoMukbangs);
  v.Field("_hamburgerMukbangs", _hamburgerMukbangs);
  v.Field("_supermarketItemMukbangs", _supermarketItemMukbangs);
}

void ScreenshotLive::ActiveAttachment(const std::string& key) {
  // Each group is compared with the key, so a key that matches none hides them all.
  for (auto& [name, group] : _attachments)
    if (group) group->SetActive(name == key);
}

void ScreenshotLive::SetupForLiveJelly(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems) {
  ActiveAttachment("Jelly");
  for (auto& jelly : _jellyMukbangs)
    if (jelly) jelly->Init(item, decorItems);
}

namespace {

template <class T>
void ShowAfresh(std::vector<engine::Ref<T>>& items, const std::vector<DecorItemSO*>& decorItems) {
  for (auto& item : items) {
    if (!item) continue;
    item->gameObject().SetActive(true);
    item->Init(decorItems);
  }
}

}  // namespace

void ScreenshotLive::SetupForGelato(const std::vector<DecorItemSO*>& items) {
  // Hidden before the group comes on, so that switching the group does not enable the items.
  // ShowAfresh then turns each one on right before its Init.
  for (auto& gelato : _gelatoMukbangs)
    if (gelato) gelato->gameObject().SetActive(false);
  ActiveAttachment("Gelato");
  ShowAfresh(_gelatoMukbangs, items);
}

void ScreenshotLive::SetupForHamburger(const std::vector<DecorItemSO*>& items) {
  for (auto& burger : _hamburgerMukbangs)
    if (burger) burger->gameObject().SetActive(false);
  ActiveAttachment("Hamburger");
  ShowAfresh(_hamburgerMukbangs, items);
}

void ScreenshotLive::SetupForLiveSupermarket(const std::vector<SupermarketItemSO*>& items) {
  ActiveAttachment(kSupermarket);
  items_ = items;
  // Cleared first, so a view without a product keeps nothing from an earlier setup: with three
  // products and five views, the last two stay hidden.
  for (auto& view : _supermarketItemMukbangs)
    if (view) view->gameObject().SetActive(false);
  // As many products as there are views, in list order.
  for (size_t i = 0; i < items.size() && i < _supermarketItemMukbangs.size(); ++i)
    if (_supermarketItemMukbangs[i] && items[i]) _supermarketItemMukbangs[i]->Init(items[i]);
}

void ScreenshotLive::OnEnable() { StartCoroutine(FreezePose(this)); }

engine::Routine ScreenshotLive::FreezePose(ScreenshotLive* self) {
  // The active model is read only after this wait, so one chosen later in the enabling frame is
  // the one that gets posed.
  co_await engine::WaitForEndOfFrame{};
  const ModelInfo* model = self->_modelSelector ? self->_modelSelector->ActiveModel() : nullptr;
  engine::SkeletonGraphic* graphic = model ? model->Model.Get() : nullptr;
  if (!graphic) co_return;
  if (!graphic->IsValid()) graphic->Initialize(false);
  // The track entry is used below without a null check, so a missing animation has to end the
  // routine here.
  if (!graphic->skeleton() || !graphic->skeleton()->data().FindAnimation(kPose)) {
    engine::Log::Warning("ScreenshotLive on '{}': the character has no animation '{}'", self->path(), kPose);
    co_return;
  }
  engine::TrackEntryPtr entry = self->_modelSelector->PlayAnimByName(kPose, false);
  entry->SetTrackTime(kPoseTime);
  graphic->UpdateImmediate(kPoseTime);
  // A zero time scale keeps later updates from advancing the entry, so the pose holds until the
  // next enable plays it anew.
  entry->timeScale = 0;
}
