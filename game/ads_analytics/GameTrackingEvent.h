// GameTrackingEvent: per-mode play counters (preferences, saved at once), in-memory step and
// fail counters, the three generic mode events and the cooking step codes.
#pragma once

#include <optional>
#include <string>

#include "game/core/DecorType.h"

class GameTrackingEvent {
 public:
  static int GAME_PLAY_LEVEL();
  static void SetGAME_PLAY_LEVEL(int value);
  static int SPMK_LEVEL();
  static void SetSPMK_LEVEL(int value);
  static int PARTIME_LEVEL();
  static void SetPARTIME_LEVEL(int value);
  static int PLAY_DECOR_ROOM_LEVEL();
  static void SetPLAY_DECOR_ROOM_LEVEL(int value);
  static int EASTER_EVENT_LEVEL();
  static void SetEASTER_EVENT_LEVEL(int value);

  // Run-scoped counters, 0 at every start, never saved.
  static int& CountMakeJellyStep();
  static int& CountMakeGelatoStep();
  static int& CountFailSpmk();
  static int& CountFailPartimeJob();
  static int& CountFailGamePlay();

  // Nothing is sent (or queued) before analytics is ready.
  static void LogStep(const std::string& stepName, int level);
  static void LogModeComplete(const std::string& modeName, int level, int timePlayed);
  static void LogModeFail(const std::string& modeName, int level, int failCount);

  struct MakeJelly {
    static inline const std::string PRESS_MAKE_JELLY = "00";
    static inline const std::string PRESS_DONE_PICK_MOLD = "01";
    static inline const std::string DONE_PICK_JELLYWATER = "02";
    static inline const std::string DONE_MAKE_COOL_JELLY = "03";
    static inline const std::string DONE_FALL_JELLY = "04";
    static inline const std::string DONE_PICK_TOPPING1 = "05";
    static inline const std::string DONE_PICK_TOPPING2 = "06";
    static inline const std::string SHOW_COMPLETE_PANEL = "07";
    static inline const std::string START_MUKBANG = "08";
    static inline const std::string MUKBANG_COMPLETE = "09";
  };
  struct MakeGelato {
    static inline const std::string PRESS_MAKE_GELATO = "00";
    static inline const std::string PRESS_DONE = "01";
    static inline const std::string PICK_GELATO_INDEX = "0";  // a scoop step appends its index + 2
    static inline const std::string PICK_TOPPING = "05";
    static inline const std::string SHOW_COMPLETE_PANEL = "06";
    static inline const std::string START_MUKBANG = "07";
    static inline const std::string MUKBANG_COMPLETE = "08";
    static int MAKE_GELATO_LEVEL();
    static void SetMAKE_GELATO_LEVEL(int value);
  };
  struct MakeHamburger {
    static int MAKE_HAMBURGER_LEVEL();
    static void SetMAKE_HAMBURGER_LEVEL(int value);
    // "hamburger_done_step_{n}" for the hamburger ingredients; nothing for other kinds.
    static std::optional<std::string> GetEventStep(DecorType type);
  };
};
