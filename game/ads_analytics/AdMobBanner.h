// AdMobBanner: the collapsible banner's stored timings.
#pragma once

class AdMobBanner {
 public:
  static int TIME_RELOAD_COLLAP_AD();  // seconds after a request until the self-reload; 30
  static void SetTIME_RELOAD_COLLAP_AD(int value);
  static int COLLAP_INTERVAL_TIME();  // minimum seconds between manual requests; 1
  static void SetCOLLAP_INTERVAL_TIME(int value);
};
