/*
 * Moves between canvas-group pages. The buttons and the timer go through NextPage or PrevPage,
 * which pick a target with GetNextValidIndex and hand it to SlideTo; the end of the incoming
 * page's movement calls FinishSlide. _isAnimating is held from SlideTo to FinishSlide, and
 * _currentIndex names the old page until then.
 */
#include "game/ui/PageSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/ui/PageCtrl.h"

void PageSlider::Fields(engine::FieldVisitor& v) {
  v.Field("_pages", _pages);
  v.Field("_leftButton", _leftButton);
  v.Field("_rightButton", _rightButton);
  v.Field("_fadeDuration", _fadeDuration);
  v.Field("_slideDistance", _slideDistance);
  v.Field("_slideDuration", _slideDuration);
  v.Field("_autoSlide", _autoSlide);
  v.Field("_autoSlideDelay", _autoSlideDelay);
  v.Field("_currentIndex", _currentIndex);
}

void PageSlider::SetShown(engine::CanvasGroup& page, bool shown) {
  page.SetAlpha(shown ? 1.0f : 0.0f);
  page.SetInteractable(shown);
  page.SetBlocksRaycasts(shown);
}

void PageSlider::Start() {
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i) {
    if (!_pages[i]) continue;
    SetShown(*_pages[i], i == _currentIndex);
    _pages[i]->transform().SetLocalPosition({0, 0, 0});
  }
  engine::BindClick(_leftButton, this, &PageSlider::PrevPage);
  engine::BindClick(_rightButton, this, &PageSlider::NextPage);
}

void PageSlider::Update() {
  if (!_autoSlide || _isAnimating) return;
  // Counts only between slides, and SlideTo zeroes it, so a page chosen by button also gets the
  // full delay before the next automatic move.
  _timer += engine::Time::deltaTime();
  if (_timer < _autoSlideDelay) return;
  _timer = 0.0f;
  NextPage();
}

int PageSlider::GetNextValidIndex(int start, int direction) const {
  const int n = static_cast<int>(_pages.size());
  int s = start;
  for (int tries = 0; tries < n; ++tries) {
    // Wraps on both sides, as % keeps the sign in C++: with 3 pages, -1 gives (2 % 3 + 3) % 3 = 2,
    // and 3 gives 0.
    int i = ((n + s) % n + n) % n;
    if (!_skippedPages.contains(i)) return i;
    s = i + direction;
  }
  // Reached when every page is skipped or there are none; the callers take the current index as
  // "no move".
  return _currentIndex;
}

void PageSlider::NextPage() {
  if (_isAnimating) return;
  int target = GetNextValidIndex(_currentIndex + 1, 1);
  if (target != _currentIndex) SlideTo(target, -1);
}

void PageSlider::PrevPage() {
  if (_isAnimating) return;
  int target = GetNextValidIndex(_currentIndex - 1, -1);
  if (target != _currentIndex) SlideTo(target, 1);
}

void PageSlider::SlideTo(int index, int direction) {
  if (index == _currentIndex) return;
  const int n = static_cast<int>(_pages.size());
  if (_currentIndex < 0 || _currentIndex >= n || index < 0 || index >= n) return;
  engine::CanvasGroup* from = _pages[_currentIndex].Get();
  engine::CanvasGroup* to = _pages[index].Get();
  // The refusals come before the lock below, because only FinishSlide releases it.
  if (!from || !to) return;
  _isAnimating = true;
  _timer = 0.0f;
  engine::Tweens::Kill(&from->gameObject());
  engine::Tweens::Kill(&to->gameObject());
  const float y = from->transform().localPosition().y;
  const float d = static_cast<float>(direction);
  to->gameObject().SetActive(true);
  SetShown(*to, false);
  // With direction -1 and a distance of 1000 the new page starts at x = 1000 and the old one
  // leaves to -1000; y is taken from the old page.
  to->transform().SetLocalPosition({-d * _slideDistance, y, 0});
  engine::UiTweens::Alpha(*to, 1.0f, _fadeDuration).SetEase(engine::Ease::OutCubic);
  engine::UiTweens::Alpha(*from, 0.0f, _fadeDuration).SetEase(engine::Ease::OutCubic);
  engine::Tweens::LocalMove(from->transform(), {d * _slideDistance, y, 0}, _slideDuration)
      .SetEase(engine::Ease::InOutExpo);
  engine::Ref<PageSlider> self(this);
  engine::Tweens::LocalMove(to->transform(), {0, y, 0}, _slideDuration)
      .SetEase(engine::Ease::InOutExpo)
      .OnComplete([self, index] {
        if (self) self->FinishSlide(index);
      });
}

void PageSlider::FinishSlide(int index) {
  engine::CanvasGroup* from = _pages[_currentIndex].Get();
  engine::CanvasGroup* to = _pages[index].Get();
  if (from) {
    const float y = from->transform().localPosition().y;
    SetShown(*from, false);
    from->transform().SetLocalPosition({0, y, 0});
    from->gameObject().SetActive(false);
  }
  if (to) SetShown(*to, true);
  // The old page's hook runs first and the new page's second, both still under the lock, so a
  // NextPage or PrevPage made from a hook is dropped.
  if (from)
    if (auto* page = from->GetComponent<PageCtrl>()) page->HidePage();
  if (to)
    if (auto* page = to->GetComponent<PageCtrl>()) page->ShowPage();
  _isAnimating = false;
  _currentIndex = index;
}
