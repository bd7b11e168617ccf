// IIntro: the entry animation of a UI object, played by UIAnim.
#pragma once

#include <functional>

class IIntro {
 public:
  virtual ~IIntro() = default;
  // Starts the entry; calls callbackOnComplete (may be empty) when it has finished.
  virtual void ShowIntro(std::function<void()> callbackOnComplete) = 0;
  virtual float IntroDuration() const = 0;  // seconds
};
