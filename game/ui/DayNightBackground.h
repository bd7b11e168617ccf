// DayNightBackground: shows the day picture from _startDay (included) to _endDay (excluded) of
// the local time of day, else the night picture; checked at every enabling. Times are "HH:MM[:SS]".
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

class DayNightBackground : public engine::Script {
  QUIMBEL_COMPONENT(DayNightBackground, engine::Script)
 public:
  engine::Ref<engine::Image> _background;
  engine::Sprite* _dayIMG = nullptr;
  engine::Sprite* _nightIMG = nullptr;
  std::string _startDay = "06:00";
  std::string _endDay = "18:30";

  void Fields(engine::FieldVisitor& v) override;
  bool IsDay() const;
  static int SecondsOfDay(const std::string& time);  // "HH:MM[:SS]"; -1 when malformed

 protected:
  void Awake() override;
  void OnEnable() override;
};
