// RateUsPopup: a star rating with a hinting sweep. More than three stars opens the store link
// and keeps the dialog open; otherwise the dialog closes with a thank-you toast.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/Popup.h"

class RateUsPopup : public Popup {
  QUIMBEL_COMPONENT(RateUsPopup, Popup)

 public:
  static constexpr const char* RATE_US_KEY = "RATE_US_KEY";

  engine::Ref<engine::Button> _rateUsBtn;
  engine::Ref<engine::Button> _noBtn;
  std::vector<engine::Ref<GrayscaleImage>> _stars;
  std::string _url;  // empty: the app's store page
  float _delayShowStar = 0.1f;
  engine::Ref<engine::GameObject> _hand;
  int _rateStar = 0;

  void Fields(engine::FieldVisitor& v) override;

  void RateUs();
  void OnSelectStar(int index);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine Sweep(engine::Ref<RateUsPopup> self);
  void SetStar(int index, bool gray);
};
