// IGameEventObject: a scene object with a normal look and an event look.
#pragma once

class IGameEventObject {
 public:
  virtual ~IGameEventObject() = default;
  virtual void SetActiveEvent(bool active) = 0;  // true: the event look; false: the normal look
};
