/*
 * Holds the current locator in run-local storage; Current returns null before the first
 * Initialize, and each further Initialize destroys the locator that earlier pointers refer to.
 */
#include "game/core/ServiceLocator.h"

#include "engine/core/RunLocal.h"

namespace Qo {
namespace {
struct Slot {
  std::unique_ptr<ServiceLocator> current;
};
}  // namespace

ServiceLocator* ServiceLocator::Current() { return engine::RunLocal<Slot>().current.get(); }

void ServiceLocator::Initialize() { engine::RunLocal<Slot>().current.reset(new ServiceLocator()); }

}  // namespace Qo
