/*
 * Fills the nests from the eggs that EasterEventCtrl holds. Awake finds that controller and wires
 * the buttons; each enabling then rebuilds the nests from scratch, so changes made while the panel
 * was hidden show up. Without a controller the nests stay empty.
 */
#include "game/events/HatchingPanel.h"

#include "engine/core/Log.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterInfoPopup.h"
#include "game/events/NestCtrl.h"
#include "game/ui/UIManager.h"

void HatchingPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_nests", _nests);
  v.Field("_eggCatchBtn", _eggCatchBtn);
  v.Field("_eggInfoBtn", _eggInfoBtn);
}

void HatchingPanel::Awake() {
  HolidayEventManager* events = HolidayEventManager::Instance();
  _easterEventCtrl = events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  // A mismatch is only reported; RebuildNests checks each index itself.
  if (_easterEventCtrl && static_cast<int>(_nests.size()) != _easterEventCtrl->_nestSlotAmount)
    engine::Log::Error("HatchingPanel on '{}': {} nests for {} nest slots", path(), _nests.size(),
                       _easterEventCtrl->_nestSlotAmount);
  if (_eggCatchBtn)
    _eggCatchBtn->onClick.Add(this, [] {
      if (UIManager* ui = UIManager::Instance()) ui->ShowEasterEventPanel();
    });
  if (_eggInfoBtn)
    _eggInfoBtn->onClick.Add(this, [] {
      UIManager* ui = UIManager::Instance();
      if (EasterInfoPopup* info = ui ? ui->Get<EasterInfoPopup>() : nullptr) info->ShowPopup(nullptr);
    });
}

void HatchingPanel::OnEnable() { RebuildNests(); }

void HatchingPanel::RebuildNests() {
  // Emptying comes first because the loop below touches only nests that have an egg; a nest whose
  // egg is gone would otherwise keep showing it.
  for (auto& nest : _nests)
    if (nest) nest->SetEmpty();
  if (!_easterEventCtrl) return;
  for (const UserEasterEgg& egg : _easterEventCtrl->GetEggs()) {
    if (egg.NestIndex < 0) {
      engine::Log::Info("egg nest index is invalid.");
      continue;
    }
    // With three nests, indices 0 to 2 pass and 3 is logged and skipped, without stopping the
    // other eggs.
    if (egg.NestIndex >= static_cast<int>(_nests.size()) || !_nests[static_cast<std::size_t>(egg.NestIndex)]) {
      engine::Log::Error("HatchingPanel: no nest {} for the egg '{}'", egg.NestIndex, egg.Egg);
      continue;
    }
    _nests[static_cast<std::size_t>(egg.NestIndex)]->Init(egg);
  }
}
