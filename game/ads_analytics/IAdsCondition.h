// IAdsCondition: whether an ad placement may show an ad now.
#pragma once

class IAdsCondition {
 public:
  virtual ~IAdsCondition() = default;
  virtual bool IsSuitable() = 0;
};
