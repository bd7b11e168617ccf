// UIAnimCtrl: plays a group of UIAnim components and reports once when all have finished.
// A plain object owned by its screen; late completions after the screen is gone are dropped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIAnim.h"

class UIAnimCtrl {
 public:
  explicit UIAnimCtrl(const std::vector<UIAnim*>& anims);

  // Play every animation of the group; callOnDone runs when the count of completions in this
  // play reaches the group's size (once: completions beyond it are ignored). An empty group
  // calls back at once.
  void PlayIntro(std::function<void()> callOnDone);
  void PlayOutro(std::function<void()> callOnDone);

  int maxCount() const { return state_->_maxCount; }
  int curCount() const { return state_->_curCount; }

 private:
  struct State {
    int _maxCount = 0;
    int _curCount = 0;
    std::vector<engine::Ref<UIAnim>> _anims;
    std::function<void()> _callbackOnDone;
  };
  void Play(std::function<void()> callOnDone, bool intro);
  static void OnDone(const std::weak_ptr<State>& weak);

  std::shared_ptr<State> state_ = std::make_shared<State>();
};
