/*
 * Drives the bubble's animator states and picks a random suggestion. RandomMode chooses the mode
 * and hides the other mode's picture, then ChangeIcon fills in the picture for that mode, so the
 * two are called as a pair in that order. The mode kept in m_CurrentDirect is the one a tap logs
 * and opens.
 */
#include "game/ui/ThoughtBubbleCtrl.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/AnimatorExtension.h"
#include "game/ui/DirectToMode.h"

void ThoughtBubbleCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_ThoughtBtn", m_ThoughtBtn);
  v.Field("_Animator", m_Animator);
  v.Field("_JellyIcons", m_JellyIcons);
  v.Field("_ItemSpmkList", m_ItemSpmkList);
  v.Field("_ItemSpmkImg", m_ItemSpmkImg);
  v.Field("_CurrentDirect", m_CurrentDirect);
}

void ThoughtBubbleCtrl::Awake() { engine::BindClick(m_ThoughtBtn, this, &ThoughtBubbleCtrl::OnPressThoughtBtn); }

void ThoughtBubbleCtrl::PlayState(const char* state) {
  if (m_Animator) m_Animator->Play(state);
}

void ThoughtBubbleCtrl::OnEnable() { PlayState("thought-wait"); }

void ThoughtBubbleCtrl::ShowThought() {
  // Activation comes before the show state because OnEnable plays thought-wait, which would
  // otherwise replace it.
  gameObject().SetActive(true);
  engine::Ref<ThoughtBubbleCtrl> self(this);
  AnimatorExtension::Play(m_Animator.Get(), "thought-show", [self] {
    if (self) self->PlayState("thought-idle");
  });
  m_CurrentDirect = RandomMode();
  ChangeIcon(m_CurrentDirect);
}

void ThoughtBubbleCtrl::ChangeThought() {
  m_CurrentDirect = RandomMode();
  ChangeIcon(m_CurrentDirect);
}

void ThoughtBubbleCtrl::HideThought() {
  engine::Ref<ThoughtBubbleCtrl> self(this);
  AnimatorExtension::Play(m_Animator.Get(), "thought-hide", [self] {
    if (!self) return;
    self->PlayState("thought-wait");
    engine::Tweens::Kill(&self->gameObject());
  });
}

DirectMode ThoughtBubbleCtrl::RandomMode() {
  // The upper bound is exclusive, as the index picks in ChangeIcon also rely on, so the draw is 0
  // or 1: 1 gives Supermarket, 0 gives MakeJelly.
  if (engine::Random::Range(0, 2) == 1) {
    for (const auto& icon : m_JellyIcons)
      if (icon) icon->SetActive(false);
    if (m_ItemSpmkImg) m_ItemSpmkImg->gameObject().SetActive(true);
    return DirectMode::Supermarket;
  }
  if (m_ItemSpmkImg) m_ItemSpmkImg->gameObject().SetActive(false);
  return DirectMode::MakeJelly;
}

void ThoughtBubbleCtrl::ChangeIcon(DirectMode mode) {
  if (mode == DirectMode::MakeJelly) {
    // With no icons the bubble stays without a picture, but the chosen mode is already stored and
    // a tap still opens it.
    if (m_JellyIcons.empty()) {
      engine::Log::Error("ThoughtBubbleCtrl on '{0}': no jelly icons", gameObject().path());
      return;
    }
    // Clearing all icons before the pick keeps at most one active. With three icons the index is
    // 0, 1 or 2; a null pick shows none.
    for (const auto& icon : m_JellyIcons)
      if (icon) icon->SetActive(false);
    const auto& pick = m_JellyIcons[engine::Random::Range(0, static_cast<int>(m_JellyIcons.size()))];
    if (pick) pick->SetActive(true);
  } else if (mode == DirectMode::Supermarket) {
    if (m_ItemSpmkList.empty()) {
      engine::Log::Error("ThoughtBubbleCtrl on '{0}': no supermarket products", gameObject().path());
      return;
    }
    engine::Sprite* sprite = m_ItemSpmkList[engine::Random::Range(0, static_cast<int>(m_ItemSpmkList.size()))];
    if (m_ItemSpmkImg) {
      m_ItemSpmkImg->SetSprite(sprite);
      // The native size comes from the sprite just set, so this has to follow SetSprite.
      m_ItemSpmkImg->SetNativeSize();
    }
  }
}

void ThoughtBubbleCtrl::OnPressThoughtBtn() {
  // Hiding does not change m_CurrentDirect, so the event and the opened mode match the suggestion
  // that was tapped.
  HideThought();
  FirebaseTrackingEvent::LogEvent2Param("thought-direct", "level", std::to_string(AdsManager::LEVEL()), "direct-mode",
                                        std::string(engine::EnumToName(m_CurrentDirect)));
  DirectToMode::Direct(m_CurrentDirect, {});
}
