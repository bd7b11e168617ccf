// IOuttro: the exit animation of a UI object, played by UIAnim.
#pragma once

#include <functional>

class IOuttro {
 public:
  virtual ~IOuttro() = default;
  // Starts the exit; calls callbackOnComplete (may be empty) when it has finished.
  virtual void ShowOutro(std::function<void()> callbackOnComplete) = 0;
  virtual float OuttroDuration() const = 0;  // seconds
};
