/*
 * Keeps feature flags in the preferences store, so a written value is still there at the next
 * start. The boolean flags pass through ReadAsOne and WriteAsOne, while the quit-decor mode is
 * stored as a plain integer. The fetched mark is held in run-local state instead and is not
 * written to preferences.
 */
#include "game/core/RemoteValue.h"

#include "engine/core/RunLocal.h"
#include "engine/io/Preferences.h"

namespace {
struct FetchState {
  bool fetched = false;
};
}  // namespace

bool RemoteValue::ReadAsOne(const std::string& key, int defaultValue) {
  // The default decides an unset key: 1 reads as true, 0 as false. A stored 2 also reads as false.
  return engine::Preferences::GetInt(key, defaultValue) == 1;
}

void RemoteValue::WriteAsOne(const std::string& key, bool value) {
  engine::Preferences::SetInt(key, value ? 1 : 0);
  engine::Preferences::Save();
}

// Off until a 1 has been stored, because the default is 0.
bool RemoteValue::REMOTE_NOEL() { return ReadAsOne(REMOTE_NOEL_KEY, 0); }
void RemoteValue::SetREMOTE_NOEL(bool v) { WriteAsOne(REMOTE_NOEL_KEY, v); }
bool RemoteValue::ACTIVE_PARTIME_JOB_POPUP() { return ReadAsOne(ACTIVE_PARTIME_JOB_KEY, 0); }
void RemoteValue::SetACTIVE_PARTIME_JOB_POPUP(bool v) { WriteAsOne(ACTIVE_PARTIME_JOB_KEY, v); }
// On until something other than 1 is stored, because the default is 1.
bool RemoteValue::ENABLE_BLIND_BOX() { return ReadAsOne(ENABLE_BLIND_BOX_KEY, 1); }
void RemoteValue::SetENABLE_BLIND_BOX(bool v) { WriteAsOne(ENABLE_BLIND_BOX_KEY, v); }
bool RemoteValue::ENABLE_DAILY_MISSION() { return ReadAsOne(ENABLE_DAILY_MISSION_KEY, 1); }
void RemoteValue::SetENABLE_DAILY_MISSION(bool v) { WriteAsOne(ENABLE_DAILY_MISSION_KEY, v); }
bool RemoteValue::ACTIVE_VALENTINE_EVENT() { return ReadAsOne(ACTIVE_VALENTINE_EVENT_KEY, 1); }
void RemoteValue::SetACTIVE_VALENTINE_EVENT(bool v) { WriteAsOne(ACTIVE_VALENTINE_EVENT_KEY, v); }

int RemoteValue::SHOW_INTER_QUIT_DECOR_MODE() { return engine::Preferences::GetInt(SHOW_INTER_QUIT_DECOR_MODE_KEY, 1); }
void RemoteValue::SetSHOW_INTER_QUIT_DECOR_MODE(int v) {
  engine::Preferences::SetInt(SHOW_INTER_QUIT_DECOR_MODE_KEY, v);
  engine::Preferences::Save();
}

bool RemoteValue::IsFetchValue() { return engine::RunLocal<FetchState>().fetched; }
void RemoteValue::SetIsFetchValue(bool value) { engine::RunLocal<FetchState>().fetched = value; }
