// NoelLoginPopup: the Christmas login calendar dialog: the days claimed ("NOEL_DAY_CLAIMED") and
// the local date of the last claim ("NOEL_LAST_CLAIMED_DATA").
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/DateTime.h"
#include "game/ui/Popup.h"

class NoelLoginPopup : public Popup {
  QUIMBEL_COMPONENT(NoelLoginPopup, Popup)
 public:
  static constexpr const char* NOEL_DAY_CLAIMED = "NOEL_DAY_CLAIMED";
  static constexpr const char* NOEL_LAST_CLAIMED_DATA = "NOEL_LAST_CLAIMED_DATA";

  std::vector<engine::Ref<engine::GameObject>> _slots;  // one per day, in day order

  void Fields(engine::FieldVisitor& v) override;

  bool IsComplete() const;  // every day has been claimed
  bool IsClaimed();         // loads first when needed; the last claim was today
  bool LoadData();          // true

 private:
  engine::DateTime _lastLoginDate;
  int _currentClaimed = 0;
  bool _isLoaded = false;
};
