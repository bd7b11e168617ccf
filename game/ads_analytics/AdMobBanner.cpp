// The collapsible banner.
#include "game/ads_analytics/AdMobBanner.h"

#include "engine/io/PlayerPrefs.h"

using engine::PlayerPrefs;

int AdMobBanner::TIME_RELOAD_COLLAP_AD() { return PlayerPrefs::GetInt("TIME_RELOAD_COLLAP_AD", 30); }
void AdMobBanner::SetTIME_RELOAD_COLLAP_AD(int value) {
  PlayerPrefs::SetInt("TIME_RELOAD_COLLAP_AD", value);
  PlayerPrefs::Save();
}
int AdMobBanner::COLLAP_INTERVAL_TIME() { return PlayerPrefs::GetInt("COLLAP_INTERVAL_TIME", 1); }
void AdMobBanner::SetCOLLAP_INTERVAL_TIME(int value) {
  PlayerPrefs::SetInt("COLLAP_INTERVAL_TIME", value);
  PlayerPrefs::Save();
}
