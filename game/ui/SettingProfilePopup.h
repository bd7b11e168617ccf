// SettingProfilePopup: sound, music and vibration switches (applied at once), the channel name,
// the language arrows, the level bar and follower title, and the rate-us and titles buttons.
// Every close stores the language shown and the name, and announces the name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/LevelProcessCtrl.h"
#include "game/ui/Popup.h"

class SettingProfilePopup : public Popup {
  QUIMBEL_COMPONENT(SettingProfilePopup, Popup)

 public:
  engine::Ref<engine::InputField> _channelName;
  engine::Ref<engine::Toggle> _sfxToggle;
  engine::Ref<engine::Toggle> _bgToggle;
  engine::Ref<engine::Toggle> _vibration;
  engine::Ref<engine::Text> _levelTxt;
  engine::Ref<Qo::LevelProcessCtrl> _levelProcess;
  engine::Ref<engine::Button> _rateUsBtn;
  engine::Ref<engine::Button> _nextLeftBtn;
  engine::Ref<engine::Button> _nextRightBtn;
  engine::Ref<engine::Button> _achiBtn;
  engine::Ref<engine::Text> _curLanguageTxt;
  engine::Ref<engine::Text> _achievTxt;

  void Fields(engine::FieldVisitor& v) override;

  void HidePopup(std::function<void()> callbackOnComplete) override;
  void SaveSettings();
  void ChangeSFX(bool on);
  void ChangeBGM(bool on);
  void ChangeVibration(bool on);
  // Saves a name that the input's guard accepts and refreshes the home widget; a shorter one
  // leaves the saved name as it was.
  void ChangeName(const std::string& newName);
  void Localization();  // the follower title in the current language

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void StepLanguage(bool forward);
  bool SaveNameIfAccepted(const std::string& name);

  std::vector<std::string> languages_;
  engine::Event<>::Token languageToken_ = 0;
};
