/*
 * Leads through two pages that share one layout and one next button. Enabling the panel starts at
 * the mold page; ShowPage reveals the page's preview, fills the layout and connects the button. A
 * press plays the outros, waits kPageDelay and then swaps pages, under a screen transition if
 * there is a UIManager. After the plate page page_ becomes 2 and no further page is shown.
 */
#include "game/cooking_live/JellyDecorPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/DecorItemData.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewerRequestPopup.h"

void JellyDecorPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_missionBtn", _missionBtn);
  v.Field("_nextBtn", _nextBtn);
  v.Field("_bottom", _bottom);
  v.Field("_top", _top);
  v.Field("_decorationLayout", _decorationLayout);
  v.Field("_moldAttachment", _moldAttachment);
  v.Field("_plateAttachment", _plateAttachment);
}

void JellyDecorPanel::ShowPanel(const std::map<JellyStep, std::string>&) { gameObject().SetActive(true); }

void JellyDecorPanel::Awake() {
  if (_missionBtn)
    _missionBtn->onClick.Add(this, [] {
      if (UIManager* ui = UIManager::Instance())
        if (auto* popup = ui->MissionPopup()) popup->ShowPopup(nullptr);
    });
}

void JellyDecorPanel::OnEnable() {
  // Both previews start hidden, so a reopened panel does not show the plate left from an earlier
  // pass.
  if (_moldAttachment) _moldAttachment->gameObject().SetActive(false);
  if (_plateAttachment) _plateAttachment->gameObject().SetActive(false);
  page_ = 0;
  ShowPage(DecorType::Mold, _moldAttachment.Get());
}

void JellyDecorPanel::ShowPage(DecorType type, engine::Image* attachment) {
  if (attachment) attachment->gameObject().SetActive(true);
  if (_bottom) _bottom->ShowIntro(nullptr);
  if (_top) _top->ShowIntro(nullptr);
  const auto& items = DecorItemData::GetDecorItemByType(type);
  // The choice handler holds this page's preview by Ref, so a pick changes only that image and
  // does nothing once it is destroyed.
  engine::Ref<engine::Image> shown(attachment);
  if (_decorationLayout)
    _decorationLayout->SetItems(
        items,
        [shown](DecorItemSO* item) {
          if (!shown || !item) return;
          shown->SetSprite(item->ItemIMG);
          shown->SetNativeSize();
        },
        items.empty() ? nullptr : items[0]);
  if (_nextBtn) {
    // The old handler goes first; otherwise a second ShowPage would make one press call OnNext
    // twice.
    _nextBtn->onClick.Remove(nextToken_);
    nextToken_ = _nextBtn->onClick.Add(this, [this] { OnNext(); });
  }
}

void JellyDecorPanel::OnNext() {
  if (_bottom) _bottom->ShowOutro(nullptr);
  if (_top) _top->ShowOutro(nullptr);
  engine::Ref<JellyDecorPanel> self(this);
  // The outros get 2.5 seconds before the content changes.
  engine::Tweens::DelayedCall(
      kPageDelay,
      [self] {
        if (!self) return;
        UIManager* ui = UIManager::Instance();
        // Kept as a callable so the same swap can be handed to the transition or run directly; it
        // checks self again because the transition may run it later.
        auto swap = [self] {
          if (!self) return;
          if (self->_nextBtn) self->_nextBtn->onClick.Remove(self->nextToken_);
          self->nextToken_ = 0;
          // Page 0 goes to 1 and shows the plates; page 1 goes to 2, hides the plate preview and
          // leaves the next button without this panel's handler.
          if (self->page_ == 0) {
            if (self->_moldAttachment) self->_moldAttachment->gameObject().SetActive(false);
            self->page_ = 1;
            self->ShowPage(DecorType::Plate, self->_plateAttachment.Get());
          } else {
            if (self->_plateAttachment) self->_plateAttachment->gameObject().SetActive(false);
            self->page_ = 2;
          }
        };
        if (ui) {
          ui->ShowTransition(swap);
        } else {
          swap();
        }
      },
      &gameObject());
}
