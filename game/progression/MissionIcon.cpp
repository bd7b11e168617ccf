/*
 * Switches mission pictures on and off through their game objects, with each class reading the
 * optional name in its own way.
 */
#include "game/progression/MissionIcon.h"

#include <charconv>

#include "game/progression/CustomerJobParttime.h"
#include "game/ui/UIManager.h"

void MissionIcon::ActiveIcon(const std::optional<std::string>&) { gameObject().SetActive(true); }

void MissionIcon::HideIcon() { gameObject().SetActive(false); }

void SubMissionIcon::Fields(engine::FieldVisitor& v) {
  MissionIcon::Fields(v);
  v.Field("_icons", _icons);
}

void SubMissionIcon::ActiveIcon(const std::optional<std::string>& subIconName) {
  gameObject().SetActive(true);
  // All sub-pictures go off first, so one left from an earlier mission cannot stay beside the new
  // one, and a missing or unmatched name leaves none of them on.
  for (auto& icon : _icons)
    if (icon) icon->SetActive(false);
  if (!subIconName) return;
  for (auto& icon : _icons) {
    if (icon && icon->name() == *subIconName) {
      icon->SetActive(true);
      return;
    }
  }
}

void CustomerMissionIcon::Fields(engine::FieldVisitor& v) {
  MissionIcon::Fields(v);
  v.Field("_icon", _icon);
}

void CustomerMissionIcon::ActiveIcon(const std::optional<std::string>& subIconName) {
  if (!subIconName) return;
  int customer = 0;
  const std::string& text = *subIconName;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), customer);
  // The whole text must be a number: "12" passes, while "12a" stops at the letter and is refused
  // before the object is activated.
  if (ec != std::errc() || end != text.data() + text.size()) return;
  gameObject().SetActive(true);
  UIManager* ui = UIManager::Instance();
  CustomerJobParttime* customers = ui ? ui->Get<CustomerJobParttime>() : nullptr;
  if (!_icon || !customers) return;
  _icon->SetSprite(customers->GetSpriteCustomer(customer));
  // Done after SetSprite, since the native size is that of the sprite.
  _icon->SetNativeSize();
}
