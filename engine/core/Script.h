// Script: the base of every game component — lifecycle hooks, routines and delayed calls.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Script : public Behaviour {
 public:
  ~Script() override;

  // Starts a routine; on an inactive object it logs a warning and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();
  std::size_t runningRoutines() const { return routines_.size(); }

  // Delayed calls on scaled time; they end only with the component.
  void Invoke(std::function<void()> action, float delaySeconds);
  void InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  bool IsInvoking() const;

 private:
  friend class Scheduler;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine
