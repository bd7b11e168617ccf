// The wrapping jobs.
#include "game/ads_analytics/sdk/ChainAction.h"

#include "game/ads_analytics/sdk/ZThreadService.h"
#include "game/ads_analytics/sdk/ZTime.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"

namespace Zelmar::ZelmarCore {

// Adds a start condition or a thread change to a wrapped job. The conditions are combined with the
// base job's own CanInvoke, so nested wrappers must all agree. The delay counts from construction:
// built at 1000 with delayMs 500, the job is due from 1500.
DelayAction::DelayAction(std::shared_ptr<IZAction> base, int64_t delayMs)
    : ChainAction(std::move(base)), dueMs_(ZTime::CurrentTimeMillis() + delayMs) {}

bool DelayAction::CanInvoke() const { return ZTime::CurrentTimeMillis() >= dueMs_ && base_->CanInvoke(); }

bool WaitInit::CanInvoke() const { return ZelmarMain::InitState() == ExecState::Succeed && base_->CanInvoke(); }

void MainThreadAction::Invoke() {
  // Off the main thread the job posts itself, and the pump's later Invoke takes the inline branch.
  // shared_from_this requires that a shared_ptr owns the job.
  if (ZThreadService::IsMainThread()) base_->Invoke();
  else ZThreadService::Post(std::static_pointer_cast<MainThreadAction>(shared_from_this()));
}

}  // namespace Zelmar::ZelmarCore
