/*
 * Shows the stored name and level each time the object is enabled, then follows renames through
 * the observer until it is disabled. The level bar is refreshed only by LoadProfile; a rename
 * touches just the name text.
 */
#include "game/ui/UserProfile.h"

#include <string>

#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/ui/SettingProfilePopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/UserLevelBar.h"

void UserProfile::Fields(engine::FieldVisitor& v) {
  v.Field("_userNameTxt", _userNameTxt);
  v.Field("_levelProcess", _levelProcess);
  v.Field("_button", _button);
}

void UserProfile::Awake() {
  UserLevelBar::GiveTable(_levelProcess.Get());
  if (_button) {
    _button->onClick.Add(this, [] {
      // The qualified call runs Popup's own ShowPopup, even if the dialog's class overrides it.
      if (UIManager* ui = UIManager::Instance())
        if (Popup* settings = ui->SettingProfile()) settings->Popup::ShowPopup(nullptr);
    });
  }
}

void UserProfile::OnEnable() {
  LoadProfile();
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnChangeName,
                                       Qo::ObserverCallback(this, &UserProfile::OnChangeName));
}

void UserProfile::OnDisable() {
  // Names the same object and method as the registration in OnEnable, so the two calls must change
  // together.
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnChangeName,
                                          Qo::ObserverCallback(this, &UserProfile::OnChangeName));
}

bool UserProfile::LoadProfile() {
  if (_userNameTxt) _userNameTxt->SetText(UserData::Instance().GetUserName());
  UserLevelBar::Fill(_levelProcess.Get());
  return true;
}

void UserProfile::OnChangeName(const std::any& data) {
  // The pointer form of any_cast gives null instead of throwing when the payload is empty or not a
  // std::string; the name then shows as blank.
  const std::string* name = std::any_cast<std::string>(&data);
  if (_userNameTxt) _userNameTxt->SetText(name ? *name : std::string());
}
