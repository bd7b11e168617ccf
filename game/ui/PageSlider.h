// PageSlider: pages (canvas groups) that slide and cross-fade one into another, by the left and
// right buttons or on a timer, passing over skipped pages. Requests made during a slide are dropped.
#pragma once

#include <set>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class PageSlider : public engine::Script {
  QUIMBEL_COMPONENT(PageSlider, engine::Script)
 public:
  std::vector<engine::Ref<engine::CanvasGroup>> _pages;
  engine::Ref<engine::Button> _leftButton;
  engine::Ref<engine::Button> _rightButton;
  float _fadeDuration = 0.3f;
  float _slideDistance = 1000.0f;
  float _slideDuration = 0.5f;
  bool _autoSlide = true;
  float _autoSlideDelay = 4.0f;
  int _currentIndex = 0;
  bool _isAnimating = false;
  float _timer = 0.0f;
  std::set<int> _skippedPages;

  void Fields(engine::FieldVisitor& v) override;
  void NextPage();  // the next page not skipped, wrapping; the old page leaves to the left
  void PrevPage();  // the previous page not skipped, wrapping; the old page leaves to the right
  void SetSkipPage(int index) { _skippedPages.insert(index); }
  void SetShowPage(int index) { _skippedPages.erase(index); }
  // The first index from start stepping by direction (wrapping) that is not skipped; the current
  // index when every try is skipped or there are no pages.
  int GetNextValidIndex(int start, int direction) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SlideTo(int index, int direction);
  void FinishSlide(int index);
  static void SetShown(engine::CanvasGroup& page, bool shown);
};
