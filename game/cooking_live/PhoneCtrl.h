// PhoneCtrl: the streamer's phone icon. PlayNotice rings it (a swing, one vibration, then the
// notification badge); HidePhone slides it out by reversing its transform tween.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

class PhoneCtrl : public engine::Script {
  QUIMBEL_COMPONENT(PhoneCtrl, engine::Script)
 public:
  static constexpr int kSwingLoops = 6;

  engine::Ref<engine::Image> _phoneIcon;
  engine::Ref<engine::Image> _notiIcon;
  engine::Ref<engine::Image> _vibrantIcon;
  float _timePerVibrant = 0.05f;
  float _amplitude = 8.0f;
  float _delay = 0.0f;  // not read

  void Fields(engine::FieldVisitor& v) override;

  // Tilts the icon to +_amplitude, shows the vibration marks, vibrates once when vibration is on
  // and swings to -_amplitude in kSwingLoops ping-pong loops; then callOnDone, the icon back to
  // 0 degrees, the marks hidden and the badge shown.
  void PlayNotice(std::function<void()> callOnDone);
  void HidePhone();

 protected:
  void OnDisable() override;  // a ring cut short does not call back
};
