// BaseMissionHandle: the tracker of one assigned daily mission, added to the mission manager's
// object for the run. It hears the topics of its mode and raises the mission's progress, only
// at or above the daily-mission level and while the mission is unfinished; reaching the amount
// logs the completion, saves the day's set and queues the completion notice.
#pragma once

#include <any>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/MissionSO.h"
#include "game/core/Observer.h"
#include "game/progression/DailyMission.h"

class BaseMissionHandle : public engine::Script {
  QUIMBEL_COMPONENT(BaseMissionHandle, engine::Script)
 public:
  AssignedMission* _Mission = nullptr;  // the shared record inside the day's set
  MissionSO* _MissionSo = nullptr;

  // Stores the mission and its definition; false when its mission type is not one of the handle's.
  virtual bool Init(AssignedMission* mission);
  virtual void IncreaseProgress(int value);
  virtual void OnMissionComplete();
  bool IsMissionComplete() const;

  // A mission type: a member name (exact) or the member's number.
  template <class E>
  static std::optional<E> ParseType(const std::string& text) {
    if (auto named = engine::EnumFromName<E>(text)) return named;
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    for (const auto& entry : EnumNames(E{}))
      if (static_cast<int>(entry.value) == number) return entry.value;
    return std::nullopt;
  }

 protected:
  template <class C>
  void Subscribe(const char* topic, void (C::*method)(const std::any&)) {
    Qo::Observer::Instance().AddObserver(topic, Qo::ObserverCallback(static_cast<C*>(this), method));
  }
  // The definition's mission type into `type`; false, with that log line, when it is none of E's.
  template <class E>
  bool ReadMissionType(E& type, const char* invalid, bool asError) {
    auto parsed = ParseType<E>(_MissionSo->MissionType);
    if (!parsed) {
      if (asError) engine::Log::Error("{}", invalid);
      else engine::Log::Info("{}", invalid);
      return false;
    }
    type = *parsed;
    return true;
  }
  // The definition's parameter; empty when the asset lacks it (logged).
  std::string Param(const std::string& key) const;
};
