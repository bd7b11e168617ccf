// RemoteValue: remote feature flags kept in the preferences store, with the getters' defaults.
// IsFetchValue tells whether this start's remote configuration has been applied.
#pragma once

#include <string>

class RemoteValue {
 public:
  static constexpr const char* REMOTE_NOEL_KEY = "REMOTE_NOEL";
  static constexpr const char* ACTIVE_PARTIME_JOB_KEY = "ACTIVE_PARTIME_JOB_KEY";
  static constexpr const char* ENABLE_BLIND_BOX_KEY = "ENABLE_BLIND_BOX";
  static constexpr const char* ENABLE_DAILY_MISSION_KEY = "ENABLE_DAILY_MISSION";
  static constexpr const char* ACTIVE_VALENTINE_EVENT_KEY = "ACTIVE_VALENTINE_EVENT";
  static constexpr const char* SHOW_INTER_QUIT_DECOR_MODE_KEY = "show_inter_quit_decor_mode";

  static bool REMOTE_NOEL();
  static void SetREMOTE_NOEL(bool value);
  static bool ACTIVE_PARTIME_JOB_POPUP();
  static void SetACTIVE_PARTIME_JOB_POPUP(bool value);
  static bool ENABLE_BLIND_BOX();
  static void SetENABLE_BLIND_BOX(bool value);
  static bool ENABLE_DAILY_MISSION();
  static void SetENABLE_DAILY_MISSION(bool value);
  static bool ACTIVE_VALENTINE_EVENT();
  static void SetACTIVE_VALENTINE_EVENT(bool value);
  static int SHOW_INTER_QUIT_DECOR_MODE();
  static void SetSHOW_INTER_QUIT_DECOR_MODE(int value);

  // Not stored: false at start, true once this start's flags have been copied.
  static bool IsFetchValue();
  static void SetIsFetchValue(bool value);

  // A flag "read as one": true only when the stored integer equals 1.
  static bool ReadAsOne(const std::string& key, int defaultValue);
  static void WriteAsOne(const std::string& key, bool value);  // 1 or 0, then save
};
