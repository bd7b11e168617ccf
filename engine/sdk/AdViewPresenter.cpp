// The view presenter slot (run-scoped).
#include "engine/sdk/AdViewPresenter.h"

#include "engine/core/RunLocal.h"

namespace engine::sdk {

namespace {
// Keeps the run's presenter for ad views, with a headless fallback, and the counter behind their
// ids.
struct Slot {
  std::shared_ptr<AdViewPresenter> installed;
  HeadlessAdViewPresenter headless;
  uint64_t lastId = 0;
};
}  // namespace

AdViewPresenter& AdViewPresenter::Current() {
  Slot& s = RunLocal<Slot>();
  return s.installed ? *s.installed : static_cast<AdViewPresenter&>(s.headless);
}

void AdViewPresenter::Install(std::shared_ptr<AdViewPresenter> presenter) {
  RunLocal<Slot>().installed = std::move(presenter);
}

// Increments first, so ids start at 1 and differ from the default 0 of AdViewPresentation.
uint64_t AdViewPresenter::NextId() { return ++RunLocal<Slot>().lastId; }

}  // namespace engine::sdk
