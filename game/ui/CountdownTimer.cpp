/*
 * Counts down to a fixed deadline instead of summing frame times, so skipped or slow frames do not
 * make it drift. Init only sets the deadline; even for 0 seconds the callback waits for the next
 * Update.
 */
#include "game/ui/CountdownTimer.h"

#include <chrono>

#include "game/core/TimeUtils.h"

void CountdownTimer::Fields(engine::FieldVisitor& v) {
  v.Field("_TimerText", m_TimerText);
  v.Field("_FormatType", m_FormatType);
  v.Field("_Second", m_Second);
}

bool CountdownTimer::Init(double second, std::function<void()> onFinished) {
  m_Second = second > 0.0 ? second : 0.0;
  deadline_ = engine::Clock::UtcNow() +
              std::chrono::duration_cast<engine::Clock::TimePoint::duration>(std::chrono::duration<double>(m_Second));
  onFinished_ = std::move(onFinished);
  running_ = true;
  return true;
}

void CountdownTimer::Update() {
  if (running_) {
    double left = std::chrono::duration<double>(deadline_ - engine::Clock::UtcNow()).count();
    m_Second = left > 0.0 ? left : 0.0;
  }
  if (m_TimerText) m_TimerText->SetText(TimeUtils::FormatTime(m_Second, m_FormatType));
  if (running_ && m_Second <= 0.0) {
    running_ = false;
    // Moved out and cleared before the call, so the callback can start a new countdown with Init
    // without losing it.
    auto done = std::move(onFinished_);
    onFinished_ = nullptr;
    if (done) done();
  }
}
