/*
 * Converts the Easter record to and from JSON. Parse turns text into a document and hands it to
 * FromJson, which runs from_json and turns its exceptions into an empty result, so callers test an
 * optional.
 */
#include "game/events/UserEasterEvent.h"

#include "engine/io/JsonFile.h"
#include "engine/io/SavedNumbers.h"

void to_json(nlohmann::json& j, const UserEasterEvent& record) {
  j = nlohmann::json{
      {"Coupon", record.Coupon}, {"Heart", record.Heart}, {"LastLogin", record.LastLogin}, {"Eggs", record.Eggs}};
}

void from_json(const nlohmann::json& j, UserEasterEvent& record) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the Easter record must be an object", &j);
  record.Coupon = engine::IntMember(j, "Coupon", 0);
  record.Heart = engine::IntMember(j, "Heart", 0);
  auto login = j.find("LastLogin");
  record.LastLogin = login == j.end() || login->is_null() ? std::string() : login->get<std::string>();
  // The target may already hold eggs; clearing it makes an absent or null list read as empty.
  record.Eggs.clear();
  if (auto eggs = j.find("Eggs"); eggs != j.end() && !eggs->is_null())
    record.Eggs = eggs->get<std::vector<UserEasterEgg>>();
}

std::optional<UserEasterEvent> UserEasterEvent::FromJson(const nlohmann::json& doc) {
  try {
    return doc.get<UserEasterEvent>();
  } catch (const nlohmann::json::exception&) {
    // Errors from single eggs arrive here too, so one malformed egg rejects the whole record
    // instead of yielding a partial one.
    return std::nullopt;
  }
}

std::optional<UserEasterEvent> UserEasterEvent::Parse(const std::string& text) {
  auto doc = engine::JsonFile::Parse(text);
  if (!doc.ok()) return std::nullopt;
  return FromJson(doc.value);
}
