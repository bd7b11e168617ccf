/*
 * Runs one draw of the claw machine from the button press to the pick. OnPlay checks the basket
 * and requests the video, whose callback calls Draw. Draw collects the filled slots and builds one
 * tween sequence: arm down, a random product into the carrier slot, arm up, pick published. The
 * play button is off from the start of the sequence until a delayed call after its end. Callbacks
 * hold a Ref to this object and test it, since it may be destroyed while they wait.
 */
#include "game/supermarket_seafood/LuckyDessertCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/AudioManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RandomUtils.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/GameManager.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

void LuckyDessertCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_control", _control);
  v.Field("_playBtn", _playBtn);
  v.Field("_item", _item);
  v.Field("_items", _items);
  v.Field("_from", _from);
  v.Field("_to", _to);
  v.Field("_time", _time);
}

void LuckyDessertCtrl::Awake() {
  if (_playBtn) _playBtn->onClick.Add(this, [this] { OnPlay(); });
}

// Every enabling starts with the carrier slot hidden and the button usable, whatever state an
// earlier draw left them in.
void LuckyDessertCtrl::OnEnable() {
  if (_item) _item->gameObject().SetActive(false);
  if (_playBtn) _playBtn->SetInteractable(true);
}

// Null when the UI manager or the shop panel is missing; OnPlay then skips the full-basket check.
BasketCtrl* LuckyDessertCtrl::Basket() const {
  UIManager* ui = UIManager::Instance();
  SupermarketPanel* shop = ui ? ui->Supermarket() : nullptr;
  return shop ? shop->Basket() : nullptr;
}

void LuckyDessertCtrl::OnPlay() {
  BasketCtrl* basket = Basket();
  // Checked before the video is requested, so a full basket costs the player no video.
  if (basket && basket->IsFull()) {
    if (UIManager* ui = UIManager::Instance())
      if (NotifyCtrl* toast = ui->Notify()) toast->Show(engine::Localization::Localize(SupermarketPanel::CartFullKey));
    return;
  }
  engine::Ref<LuckyDessertCtrl> self(this);
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowVideo(
        [self] {
          if (self) self->Draw();
        },
        VideoPlacement);
}

void LuckyDessertCtrl::Draw() {
  std::vector<SlotShelfCtrl*> shown;
  for (const auto& slot : _items)
    if (slot && slot->Item()) shown.push_back(slot.Get());
  // Returns before the animator and the button are switched off, so a failed draw leaves the
  // machine playable.
  if (shown.empty() || !_item) {
    engine::Log::Error("LuckyDessertCtrl on '{}': no dessert on display to draw", gameObject().path());
    return;
  }
  // The animator stays off while the sequence sets the arm's height, and is enabled again once the
  // arm is back up.
  if (_control) _control->SetEnabled(false);
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && game->GameSound() && audio) audio->PlaySoundEffect(game->GameSound()->GetSound(DragSound));
  engine::GameObject* armObject = _control ? _control->gameObject().FindChild(ArmChild) : nullptr;
  engine::RectTransform* arm = armObject ? armObject->transform().AsRectTransform() : nullptr;
  if (_playBtn) _playBtn->SetInteractable(false);

  engine::Ref<LuckyDessertCtrl> self(this);
  engine::Ref<engine::RectTransform> armRef(arm);
  // The width is read once and written back with each new height, so the tween changes only the
  // height. By default it goes from 100 to 400 in 0.6 s and back in another 0.6 s.
  const float width = arm ? arm->sizeDelta().x : 0.0f;
  auto setHeight = [armRef, width](float h) {
    if (armRef) armRef->SetSizeDelta({width, h});
  };
  // Slots are kept as references because one may be destroyed before the arm is down; a lost pick
  // gives the carrier a null product.
  std::vector<engine::Ref<SlotShelfCtrl>> shownRefs(shown.begin(), shown.end());
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Value(_from, _to, _time, setHeight))
      .AppendCallback([self, shownRefs] {
        if (!self || !self->_item) return;
        // The dessert is drawn with the arm at the bottom.
        engine::Ref<SlotShelfCtrl> picked = RandomUtils::Random(shownRefs);
        SlotShelfCtrl* carrier = self->_item.Get();
        carrier->gameObject().SetActive(true);
        carrier->Init(picked ? picked->Item() : nullptr);
        carrier->transform().SetLocalPosition({0, 0, 0});
      })
      .Append(engine::Tweens::Value(_to, _from, _time, setHeight))
      .AppendCallback([self] {
        if (!self) return;
        if (self->_control) self->_control->SetEnabled(true);
        if (SlotShelfCtrl* carrier = self->_item.Get()) {
          // The carrier is published while it is still active and holds the product, and is hidden
          // only afterwards.
          Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnPickItem, carrier);
          carrier->gameObject().SetActive(false);
        }
        // With the default times the button comes back about 3.2 s after the draw began: 1.2 s of
        // arm movement and then this delay.
        engine::Tweens::DelayedCall(2.0f, [self] {
          if (!self) return;
          if (UIManager* ui = UIManager::Instance())
            if (auto* notices = ui->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
          if (self->_playBtn) self->_playBtn->SetInteractable(true);
        });
      })
      .SetTarget(&gameObject());
}
