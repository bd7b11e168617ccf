/*
 * Simulates an audience figure. OnEnable draws the starting count and the range of change for the
 * player's level, then starts Drift, which alternates Step with a random wait. Both draws share
 * _currentViewer, which is held at 0 or above.
 */
#include "game/cooking_live/VirtualViewerCtrl.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "game/core/DataByLevel.h"
#include "game/core/LevelUtils.h"
#include "game/ui/GameManager.h"

namespace {
// The cast cuts off the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
int Draw(const RangeValue& range) { return static_cast<int>(engine::Random::Range(range.MinVal, range.MaxVal)); }
}  // namespace

void VirtualViewerCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_viewerTxt", _viewerTxt);
  v.Field("_timeChange", _timeChange);
}

std::string VirtualViewerCtrl::FormatViewers(int viewers) {
  // vi-VN's separators, fixed: reading them from the locale data would open ICU in the frame
  // the stream appears.
  static const engine::Culture vietnamese = engine::Culture::WithSymbols("vi-VN", ",", ".");
  return engine::NumberFormat::Format(viewers, "#,##0", vietnamese);
}

void VirtualViewerCtrl::OnEnable() {
  GameManager* game = GameManager::Instance();
  DataByLevel* table = game ? game->DataLive() : nullptr;
  const int level = LevelUtils::GetUserLevel();
  _viewerChange = table ? DataByLevel::At(table->ViewerChange, level) : RangeValue{};
  _currentViewer = table ? std::max(Draw(DataByLevel::At(table->Viewers, level)), 0) : 0;
  StartCoroutine(Drift(this));
}

void VirtualViewerCtrl::Step() {
  // A count of 3 with a draw of -5 becomes 0, not -2.
  _currentViewer = std::max(_currentViewer + Draw(_viewerChange), 0);
  if (_viewerTxt) _viewerTxt->SetText(FormatViewers(_currentViewer));
}

engine::Routine VirtualViewerCtrl::Drift(VirtualViewerCtrl* self) {
  for (;;) {
    // Stepping before the first wait fills the text right away, so the first number shown already
    // includes one change.
    self->Step();
    co_await engine::WaitForSeconds{engine::Random::Range(self->_timeChange.MinVal, self->_timeChange.MaxVal)};
  }
}
