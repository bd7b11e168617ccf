// ABTestManager: the A/B variants kept in the preferences store ("read as one").
#pragma once

class ABTestManager {
 public:
  static bool GO_MAKE_JELLY_FIRST();  // default true
  static void SetGO_MAKE_JELLY_FIRST(bool value);
  static bool AUDIO_ADS_INGAME();  // default true
  static void SetAUDIO_ADS_INGAME(bool value);
};
