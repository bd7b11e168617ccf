// IEventObject: a scene object whose look is chosen by an event's name.
#pragma once

#include <string>

class IEventObject {
 public:
  virtual ~IEventObject() = default;
  virtual void SetActiveEvent(const std::string& eventName) = 0;
};
