/*
 * Connects the settings widgets to the audio manager, user data and localization. Start wires the
 * widgets and loads their state, OnEnable redraws the level and title, and the switches act at
 * once through AudioManager. The name is saved on submit and on close, both through
 * SaveNameIfAccepted, so a refused name is not written to UserData. Closing runs SaveSettings,
 * which stores the language label's text and announces the name.
 */
#include "game/ui/SettingProfilePopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/core/ArrayUtils.h"
#include "game/core/AudioManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/ui/AchievementPopup.h"
#include "game/ui/GameManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LimitUserName.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/UserLevelBar.h"
#include "game/ui/UserProfile.h"

void SettingProfilePopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_channelName", _channelName);
  v.Field("_sfxToggle", _sfxToggle);
  v.Field("_bgToggle", _bgToggle);
  v.Field("_vibration", _vibration);
  v.Field("_levelTxt", _levelTxt);
  v.Field("_levelProcess", _levelProcess);
  v.Field("_rateUsBtn", _rateUsBtn);
  v.Field("_nextLeftBtn", _nextLeftBtn);
  v.Field("_nextRightBtn", _nextRightBtn);
  v.Field("_achiBtn", _achiBtn);
  v.Field("_curLanguageTxt", _curLanguageTxt);
  v.Field("_achievTxt", _achievTxt);
}

namespace {

void Open(Popup* dialog, const char* name) {
  if (dialog) {
    // The qualified call runs the base ShowPopup directly, even if the dialog's class overrides
    // it.
    dialog->Popup::ShowPopup(nullptr);
  } else {
    engine::Log::Error("SettingProfilePopup: no {0} under the UI root", name);
  }
}

}  // namespace

void SettingProfilePopup::Awake() {
  Popup::Awake();
  UserLevelBar::GiveTable(_levelProcess.Get());
}

void SettingProfilePopup::Start() {
  AudioManager* audio = AudioManager::Instance();
  if (_sfxToggle) _sfxToggle->onValueChanged.Add(this, [this](bool on) { ChangeSFX(on); });
  if (_bgToggle) _bgToggle->onValueChanged.Add(this, [this](bool on) { ChangeBGM(on); });
  if (_vibration) _vibration->onValueChanged.Add(this, [this](bool on) { ChangeVibration(on); });
  if (_rateUsBtn)
    _rateUsBtn->onClick.Add(
        this, [] { Open(UIManager::Instance() ? UIManager::Instance()->RateUs() : nullptr, "RateUsPopup"); });
  if (_achiBtn)
    _achiBtn->onClick.Add(
        this, [] { Open(UIManager::Instance() ? UIManager::Instance()->AchiePopup() : nullptr, "AchievementPopup"); });
  if (audio) {
    // State is loaded without notifying, or the handlers added above would write the value
    // straight back to AudioManager. The switches write 1.0 or 0.0, which the int cast turns into
    // 1 for on and 0 for off.
    if (_sfxToggle) _sfxToggle->SetIsOnWithoutNotify(static_cast<int>(audio->GetSoundVolumn()) != 0);
    if (_bgToggle) _bgToggle->SetIsOnWithoutNotify(static_cast<int>(audio->GetMusicVolumn()) != 0);
    if (_vibration) _vibration->SetIsOnWithoutNotify(audio->CheckOnVibration());
  }
  if (_channelName) {
    _channelName->SetTextWithoutNotify(UserData::Instance().GetUserName());
    _channelName->onSubmit.Add(this, [this](std::string name) { ChangeName(name); });
  }
  if (_curLanguageTxt) _curLanguageTxt->SetText(engine::Localization::CurrentLanguage());
  languages_ = engine::Localization::Languages();
  if (_nextLeftBtn) _nextLeftBtn->onClick.Add(this, [this] { StepLanguage(false); });
  if (_nextRightBtn) _nextRightBtn->onClick.Add(this, [this] { StepLanguage(true); });
  // The token is kept because OnDestroy needs it to unsubscribe; a handler left behind would use a
  // destroyed popup.
  languageToken_ = engine::Localization::LanguageChanged().Add(this, [this] { Localization(); });
}

void SettingProfilePopup::OnDestroy() { engine::Localization::LanguageChanged().Remove(languageToken_); }

void SettingProfilePopup::OnEnable() {
  // Done on enabling rather than once in Start, so a level or follower count that changed while
  // the popup was hidden shows up.
  int level = UserLevelBar::Fill(_levelProcess.Get());
  if (_levelTxt) _levelTxt->SetText(std::to_string(level));
  Localization();
}

void SettingProfilePopup::Localization() {
  if (!_achievTxt) return;
  UIManager* ui = UIManager::Instance();
  AchievementPanel* titles = ui ? ui->Achievement() : nullptr;
  // The panel turns the follower count into a title key, which is then translated; without a panel
  // the old text stays.
  if (titles)
    _achievTxt->SetText(engine::Localization::Localize(titles->GetAchievenment(UserData::Instance().GetFollowers())));
}

void SettingProfilePopup::StepLanguage(bool forward) {
  if (languages_.empty()) return;
  const std::string& current = engine::Localization::CurrentLanguage();
  // The position is worked out before the switch, since current may refer to the very string that
  // SetCurrentLanguage replaces.
  int index = ArrayUtils::IndexOf(languages_, current);
  const std::string& next =
      forward ? ArrayUtils::GetNext(languages_, index) : ArrayUtils::GetPrevious(languages_, index);
  engine::Localization::SetCurrentLanguage(next);
  if (_curLanguageTxt) _curLanguageTxt->SetText(next);
}

void SettingProfilePopup::ChangeSFX(bool on) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundVolumn(on ? 1.0f : 0.0f);
}

void SettingProfilePopup::ChangeBGM(bool on) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVolumn(on ? 1.0f : 0.0f);
}

void SettingProfilePopup::ChangeVibration(bool on) {
  if (AudioManager* audio = AudioManager::Instance()) audio->SetVibration(on);
}

// Returns false and leaves UserData alone when the name is refused, which lets ChangeName skip the
// home refresh and SaveSettings restore the field.
bool SettingProfilePopup::SaveNameIfAccepted(const std::string& name) {
  if (!LimitUserName::IsAccepted(_channelName.Get(), name)) return false;
  UserData::Instance().ChangeUserName(name);
  return true;
}

void SettingProfilePopup::ChangeName(const std::string& newName) {
  if (!SaveNameIfAccepted(newName)) return;
  UIManager* ui = UIManager::Instance();
  HomePanel* home = ui ? ui->Home() : nullptr;
  if (home && home->UserProfile()) home->UserProfile()->LoadProfile();
}

void SettingProfilePopup::HidePopup(std::function<void()> callbackOnComplete) {
  Popup::HidePopup(std::move(callbackOnComplete));
  // Saving follows the base call directly instead of waiting for the completion callback.
  SaveSettings();
}

void SettingProfilePopup::SaveSettings() {
  // The label doubles as the stored value, so it must hold the language name as Localization gives
  // it, not a decorated form.
  if (_curLanguageTxt) engine::Preferences::SetString(GameManager::LANGUAGE_KEY, _curLanguageTxt->text());
  engine::Preferences::Save();
  std::string typed = _channelName ? _channelName->text() : UserData::Instance().GetUserName();
  if (!SaveNameIfAccepted(typed) && _channelName)
    _channelName->SetTextWithoutNotify(UserData::Instance().GetUserName());
  // Read back from UserData, so listeners get the saved name and not a refused text; it is sent
  // even when nothing changed.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnChangeName, std::any(UserData::Instance().GetUserName()));
}
