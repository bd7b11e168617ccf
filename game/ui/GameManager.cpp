/*
 * Brings the game up in two stages. Awake prepares storage, language, saved data and full-screen
 * pictures. OnFetchComplete copies the remote configuration into the game's flags, picks the
 * reward data, and only then notifies observers and sets up the remote modes, so that those read
 * the new values.
 */
#include "game/ui/GameManager.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tracked.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/SystemLanguage.h"
#include "engine/media/Vibration.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/core/ABTestManager.h"
#include "game/core/DataManager.h"
#include "game/core/LocalStorage.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RemoteMode.h"
#include "game/core/RemoteValue.h"
#include "game/core/UserData.h"
#include "game/events/NoelModeCtrl.h"
#include "game/progression/MissionData.h"
#include "game/ui/FitToScreen.h"
#include "game/ui/RequireInternetPanel.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kDefaultLanguage = "English";

}  // namespace

void GameManager::Fields(engine::FieldVisitor& v) {
  v.Field("_gameReward", _gameReward);
  v.Field("_mukbangSound", _mukbangSound);
  v.Field("_gameSound", _gameSound);
  v.Field("_dataLive", _dataLive);
}

void GameManager::Awake() {
  DataManager::Instance().AddStorage(std::make_shared<LocalStorage>(SAVE_LOCAL_TYPE));
  // Loaded before ChooseLanguage, which asks which languages exist.
  engine::Localization::Load();
  engine::Vibration::Init();
  ChooseLanguage();
  UserData::Instance().LoadData();
  MissionData::LoadData();
  engine::Canvas* canvas = UIManager::Instance()->GameCanvas();
  // Passing the canvas skips the parent search and the layout rebuilds that Fit() without
  // arguments would do for every picture.
  for (FitToScreen* fit : engine::FindObjectsOfType<FitToScreen>(true)) fit->Fit(canvas);
  engine::Time::SetTargetFrameRate(60);
}

void GameManager::ChooseLanguage() {
  using engine::Preferences;
  // The key's presence marks a later run, whatever its value. The saved language then wins over
  // the device's; one that is no longer available falls back to English for this run, and the
  // saved value is not rewritten.
  if (Preferences::HasKey(FIRST_PLAY_GAME)) {
    std::string language = Preferences::GetString(LANGUAGE_KEY, kDefaultLanguage);
    if (!engine::Localization::HasLanguage(language)) {
      engine::Log::Info("Not found language " + language + ", using default " + kDefaultLanguage);
      language = kDefaultLanguage;
    }
    engine::Localization::SetCurrentLanguage(language);
    return;
  }
  // On the first run the device's language is used if the game has it, else English. The result is
  // saved, so a later change of the device's language has no effect here.
  std::string language(engine::LanguageName(engine::DeviceLanguage()));
  if (!engine::Localization::HasLanguage(language)) language = kDefaultLanguage;
  engine::Localization::SetCurrentLanguage(language);
  Preferences::SetInt(FIRST_PLAY_GAME, 1);
  Preferences::SetString(LANGUAGE_KEY, language);
  Preferences::Save();
}

void GameManager::OnFetchComplete() {
  // Every flag below is saved as it is set: the preferences file is replaced once, at the end.
  engine::Preferences::SaveBatch saves;
  const engine::sdk::ConfigValues& values = engine::sdk::RemoteConfig::Instance().AllValues();
  auto flag = [&values](const char* key) { return values.At(key).BooleanValue(); };
  ABTestManager::SetAUDIO_ADS_INGAME(flag("AUDIO_ADS_INGAME"));
  ABTestManager::SetGO_MAKE_JELLY_FIRST(flag("GO_MAKE_JELLY_FIRST"));
  // Reads back the flag set just above, so it must stay after that setter. The loaded data
  // replaces whatever _gameReward held from its field.
  const char* rewardPath = ABTestManager::GO_MAKE_JELLY_FIRST() ? "SO/GameReward-1" : "SO/GameReward-2";
  _gameReward = engine::Resources::Load<GameRewardDataSO>(rewardPath);
  RemoteValue::SetREMOTE_NOEL(flag("REMOTE_NOEL"));
  // The configuration key differs from the flag's name here: ACTIVE_PARTIME_JOB_KEY feeds
  // ACTIVE_PARTIME_JOB_POPUP.
  RemoteValue::SetACTIVE_PARTIME_JOB_POPUP(flag("ACTIVE_PARTIME_JOB_KEY"));
  RequireInternetPanel::SetREQUIRE_INTERNET(flag("REQUIRE_INTERNET"));
  RemoteValue::SetENABLE_BLIND_BOX(flag("ENABLE_BLIND_BOX"));
  RemoteValue::SetENABLE_DAILY_MISSION(flag("ENABLE_DAILY_MISSION"));
  RemoteValue::SetACTIVE_VALENTINE_EVENT(flag("ACTIVE_VALENTINE_EVENT"));
  // Set before the notification, so an observer that checks it finds it true.
  RemoteValue::SetIsFetchValue(true);
  Qo::Observer::Instance().Notify(ObserverTopic::OnFetchRemote);
  if (NoelModeCtrl* noel = engine::FindTrackedFirst<NoelModeCtrl>(true)) {
    noel->Init();
  } else {
    // A missing controller is only logged; the remote modes below are still set.
    engine::Log::Error("GameManager: the scene holds no NoelModeCtrl");
  }
  // The modes bring their own configuration keys, so adding one needs no change here.
  for (RemoteMode* mode : engine::FindTracked<RemoteMode>(true))
    mode->SetActiveMode(values.At(mode->Key()).BooleanValue());
  engine::Log::Info("GameManager: OnFetchComplete");
}
