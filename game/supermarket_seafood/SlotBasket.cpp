#include "game/supermarket_seafood/SlotBasket.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"

void SlotBasket::Fields(engine::FieldVisitor& v) {
  v.Field("_spmkIconCtrl", _spmkIconCtrl);
  v.Field("_timeMove", _timeMove);
  v.Field("_moveEase", _moveEase);
  v.Field("_timeFly", _timeFly);
  v.Field("_flyHigh", _flyHigh);
  v.Field("_fadeEase", _fadeEase);
}

engine::GameObject* SlotBasket::View() const { return _spmkIconCtrl ? &_spmkIconCtrl->gameObject() : nullptr; }

bool SlotBasket::IsOccupied() const {
  engine::GameObject* view = View();
  return view && view->activeSelf();
}

void SlotBasket::SetViewAlpha(float alpha) {
  engine::GameObject* view = View();
  if (!view) return;
  if (auto* group = view->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
  if (engine::Image* icon = _spmkIconCtrl->m_IconImg.Get()) {
    engine::Color c = icon->color();
    c.a = alpha;
    icon->SetColor(c);
  }
}

void SlotBasket::SetItem(SupermarketItemSO* item, engine::GameObject* from, std::function<void()> onDone) {
  Item = item;
  engine::GameObject* view = View();
  if (!view) {
    if (onDone) onDone();
    return;
  }
  engine::Tweens::Kill(view);
  _spmkIconCtrl->ActiveIcon(item);
  view->SetActive(true);
  engine::Transform& t = view->transform();
  if (from) {
    t.SetPosition(from->transform().position());
    if (engine::GameObject* parent = from->parent()) t.SetLocalScale(parent->transform().localScale());
  } else {
    t.SetLocalScale({1, 1, 1});
  }
  SetViewAlpha(1.0f);
  engine::Tweens::LocalMove(t, {0, 0, 0}, _timeMove)
      .SetEase(_moveEase)
      .SetTarget(view)
      .OnComplete([onDone = std::move(onDone)] {
        if (AudioManager* audio = AudioManager::Instance()) audio->Vibration(VEK::ImpactFeedbackStyle::Rigid);
        if (onDone) onDone();
      });
}

void SlotBasket::TakeOut() {
  Item = nullptr;
  engine::GameObject* view = View();
  if (!view) return;
  engine::Tweens::Kill(view);
  engine::Ref<engine::GameObject> viewRef(view);
  engine::Tweens::LocalMove(view->transform(), _flyHigh, _timeFly).SetTarget(view).OnComplete([viewRef] {
    if (viewRef) viewRef->SetActive(false);
  });
  engine::Tweens::Value(1.0f, 0.0f, _timeFly,
                        [this, self = engine::Ref<SlotBasket>(this)](float a) {
                          if (self) SetViewAlpha(a);
                        })
      .SetEase(_fadeEase)
      .SetTarget(view);
}

void SlotBasket::ClearSlot() {
  Item = nullptr;
  engine::GameObject* view = View();
  if (!view) return;
  engine::Tweens::Kill(view);
  view->SetActive(false);
}
