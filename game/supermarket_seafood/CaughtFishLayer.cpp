/*
 * Carries a catch from the line to the player's answer. CaughtFishPopUp moves and grows the fish,
 * and the end of the growth opens the popup through TurnOnCaughtFishPopUp. The two buttons then
 * close it with a flag that decides whether the rope comes back. Cooking also hands the fish to
 * the kitchen and swaps the two panels, through the transition if there is one. Work that finishes
 * later holds Refs and tests them, because the layer or the fish may be gone by then.
 */
#include "game/supermarket_seafood/CaughtFishLayer.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/ui/CaptitalizeString.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"

void CaughtFishLayer::Fields(engine::FieldVisitor& v) {
  v.Field("fisher", fisher);
  v.Field("popUpCenter", popUpCenter);
  v.Field("caughtFishContainer", caughtFishContainer);
  v.Field("fishingPanel", fishingPanel);
  v.Field("cookFishPanel", cookFishPanel);
  v.Field("canvasGroup", canvasGroup);
  v.Field("notifiTxt", notifiTxt);
  v.Field("reselectBtn", reselectBtn);
  v.Field("cookNowBtn", cookNowBtn);
  v.Field("reselectAdsImg", reselectAdsImg);
  v.Field("cookNowAdsImg", cookNowAdsImg);
}

void CaughtFishLayer::Start() {
  if (reselectBtn) reselectBtn->onClick.Add(this, [this] { ClickReselectBtn(); });
  if (cookNowBtn) cookNowBtn->onClick.Add(this, [this] { ClickCookNowBtn(); });
}

// The article is picked by an exact match with lower-case "octopus", before the name is
// capitalized, so another name starting with a vowel would need its own case here.
std::string CaughtFishLayer::Caption(const std::string& name) {
  const char* lead = name == "octopus" ? "You've just caught an " : "You've just caught a ";
  return lead + CaptitalizeString::CapitalizeFirstLetter(name) + "!!";
}

void CaughtFishLayer::CaughtFishPopUp(Fish* fish) {
  if (!fish || !fish->RectTransform()) return;
  engine::RectTransform& rect = *fish->RectTransform();
  if (caughtFishContainer) {
    // Reparenting with false keeps the local values, so the world position is saved and put back
    // to stop the fish jumping on screen.
    const engine::Vector3 at = rect.position();
    rect.SetParent(caughtFishContainer.Get(), false);  // the launch's local rotation stays exact
    rect.SetPosition(at);
  }
  FishCtrl::TurnOnOffAds(fish, false);
  engine::Vector2 target = popUpCenter ? popUpCenter->anchoredPosition() : engine::Vector2{};
  const float offset = fish->fishSO ? fish->fishSO->OffSet : 0.0f;
  // This is the quaternion's y component, not an angle: 1 or -1 means a half turn about y. With
  // the centre at 0 and an offset of 30, a turned fish goes to x 30 and an unturned one to -30.
  // The comparison is exact, so it relies on the local rotation kept above.
  const float turn = rect.localRotation().y;
  target.x += (turn == 1.0f || turn == -1.0f) ? offset : -offset;
  engine::UiTweens::AnchorPos(rect, target, 0.5f).SetEase(engine::Ease::OutQuad).SetTarget(&fish->gameObject());
  if (fisher) fisher->TurnOnOffRope(false);
  // The growth is added, not multiplied: a scale of 1 becomes 1.5 and 0.5 becomes 1, with z
  // unchanged.
  const engine::Vector3 scale = rect.localScale();
  engine::Ref<CaughtFishLayer> self(this);
  engine::Ref<Fish> caught(fish);
  engine::Tweens::Scale(rect, {scale.x + 0.5f, scale.y + 0.5f, scale.z}, 0.5f)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self, caught] {
        if (self && caught) self->TurnOnCaughtFishPopUp(caught.Get());
      });
}

void CaughtFishLayer::TurnOnCaughtFishPopUp(Fish* fish) {
  if (notifiTxt && fish && fish->fishSO) notifiTxt->SetText(Caption(fish->fishSO->Name));
  transform().SetLocalScale({1, 1, 1});
  gameObject().SetActive(true);
  CheckAdsIconBtn(fish);
  if (!canvasGroup) return;
  canvasGroup->SetAlpha(0);
  engine::UiTweens::Alpha(*canvasGroup, 1.0f, 0.2f).SetEase(engine::Ease::OutQuad);
  // Switched on again at each opening because closing turns it off; the buttons already answer
  // during the 0.2 s fade.
  canvasGroup->SetInteractable(true);
  canvasGroup->SetBlocksRaycasts(true);
}

// The two icons are opposites: a creature with an ad marks the cook button, any other marks the
// reselect button. A missing fish or missing data counts as having no ad.
void CaughtFishLayer::CheckAdsIconBtn(Fish* fish) {
  const bool ads = fish && fish->fishSO && fish->fishSO->Ads;
  if (cookNowAdsImg) cookNowAdsImg->gameObject().SetActive(ads);
  if (reselectAdsImg) reselectAdsImg->gameObject().SetActive(!ads);
}

// True means the fish was thrown back, so the rope and its canvas return; false, passed for
// cooking, keeps them off. With a canvas group this waits for the fade to end, and the layer is
// deactivated last so it stays visible until then.
void CaughtFishLayer::TurnOffCaughtFishPopUp(bool isReselected) {
  engine::Tweens::Kill(&gameObject());
  if (!canvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  canvasGroup->SetInteractable(false);  // one answer per catch
  engine::Ref<CaughtFishLayer> self(this);
  engine::UiTweens::Alpha(*canvasGroup, 0.0f, 0.3f).SetEase(engine::Ease::InQuad).OnComplete([self, isReselected] {
    if (!self) return;
    if (::Fisher* fisher = self->fisher.Get()) {
      fisher->TurnOnOffRope(isReselected);
      if (fisher->RopeCanvas()) fisher->RopeCanvas()->gameObject().SetActive(isReselected);
    }
    self->gameObject().SetActive(false);
  });
}

void CaughtFishLayer::ClickReselectBtn() {
  if (fisher) fisher->ReselectFish();
  TurnOffCaughtFishPopUp(true);
}

void CaughtFishLayer::ClickCookNowBtn() {
  TurnOffCaughtFishPopUp(false);
  UIManager* ui = UIManager::Instance();
  MakeSeaFoodPanel* kitchen = ui ? ui->Get<MakeSeaFoodPanel>() : nullptr;
  Fish* fish = fisher ? fisher->CurrentFish() : nullptr;
  if (!kitchen || !fish) {
    engine::Log::Error("CaughtFishLayer: cook now needs the seafood kitchen and a catch");
    return;
  }
  if (kitchen->FishContain()) {
    fish->transform().SetParent(kitchen->FishContain(), false);
    fish->transform().SetLocalPosition({0, 0, 0});
  }
  // Takes back the growth the popup gave the fish, such as 1.5 down to 1.
  fish->transform().SetLocalScale({1, 1, 1});
  kitchen->ResetComponent();
  // Stored after the reset, so the reset cannot overwrite the new catch.
  kitchen->fishCaught = engine::Ref<Fish>(fish);
  if (FishingEvent* sea = FishingEvent::Instance()) sea->StopSpawnAndBG();
  engine::Ref<CaughtFishLayer> self(this);
  // ui needs no test here: kitchen is only non-null when ui was, and a null kitchen has already
  // returned.
  if (TransitionPanel* transition = ui->Transition()) {
    transition->Transition(
        [self] {
          if (self) self->CookFish();
        },
        [self] {
          if (self) self->TurnOffFishingPanel();
        });
  } else {
    CookFish();
    TurnOffFishingPanel();
  }
}

void CaughtFishLayer::CookFish() {
  if (cookFishPanel) cookFishPanel->gameObject().SetActive(true);
}

void CaughtFishLayer::TurnOffFishingPanel() {
  if (fishingPanel) fishingPanel->gameObject().SetActive(false);
}
