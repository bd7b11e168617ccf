/*
 * Gives the jelly steps their entry and completion handling, the seasonal item filter and access
 * to the dish. EnterStep must run before CanShowItem, which compares against the event noted at
 * entry; an event that changes during the step therefore does not alter the filter.
 */
#include "game/cooking_live/BaseMakeJellyStep.h"

#include "engine/core/Log.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"

void BaseMakeJellyStep::Awake() { _panel = GetComponent<MakeJellyPanel>(); }

void BaseMakeJellyStep::EnterStep(std::function<void()> callOnDone) {
  if (!_panel) _panel = GetComponent<MakeJellyPanel>();
  m_CurrentEvent = GetCurrentEvent();
  onDone = std::move(callOnDone);
}

void BaseMakeJellyStep::OnDoneStep() {
  if (!onDone) return;
  auto call = onDone;  // the callback may enter the next step, which must not be cut short
  call();
  onDone = nullptr;
}

bool BaseMakeJellyStep::CanShowItem(const DecorItemSO* item) const {
  if (!item) return false;
  if (item->EventShowItem == DecorItemSO::PERMANENT || item->EventShowItem == m_CurrentEvent) return true;
  // Ownership is looked up by the item's name, so an item from a past event stays available to a
  // player who has it.
  return UserData::Instance().IsOwnedItem(item->name());
}

std::string BaseMakeJellyStep::GetCurrentEvent() {
  HolidayEventManager* manager = HolidayEventManager::Instance();
  if (!manager) return "";
  HolidayEventType type = manager->GetCurrentEvent();
  return type == HolidayEventType::None ? "" : ToString(type);
}

bool BaseMakeJellyStep::DishParts(const DecorItemSO*& mold, const DecorItemSO*& color) const {
  // Both outputs are cleared first. On failure one may still be set, so callers must go by the
  // return value.
  mold = color = nullptr;
  if (_panel) {
    mold = _panel->FirstItem(DecorType::Mold);
    color = _panel->FirstItem(DecorType::Jellywater);
  }
  if (mold && color) return true;
  engine::Log::Error("A jelly step on '{}' has no mold or jelly water in the dish; the step stops", path());
  return false;
}
