// IPanel: the contract of a screen the navigator shows and hides.
#pragma once

#include <functional>

class IPanel {
 public:
  virtual ~IPanel() = default;
  // Makes the screen visible and plays its entry; onCompleted may be empty.
  virtual void ShowIntro(std::function<void()> onCompleted) = 0;
  // Plays the screen's exit; onCompleted may be empty.
  virtual void ShowOuttro(std::function<void()> onCompleted) = 0;
};
