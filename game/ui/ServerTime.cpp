/*
 * Fetches a time service's answer over HTTP and cuts the timestamp out by text search, not with a
 * JSON parser. Request failures are printed and give nullopt; a body that cannot be parsed gives
 * nullopt without the message.
 */
#include "game/ui/ServerTime.h"

#include <cstdio>
#include <stdexcept>

#include "engine/device/Settings.h"
#include "engine/net/Http.h"

std::string ServerTime::TimeApiUrl() { return engine::Settings::Text("/network/serverTimeUrl"); }

engine::Task<std::optional<engine::DateTime>> ServerTime::GetServerTimeAsync() {
  std::string failure;
  try {
    engine::HttpResponse response = co_await engine::Http::Get(TimeApiUrl());
    if (!response.ok()) throw std::runtime_error(response.error.empty() ? response.StatusName() : response.error);
    co_return ParseTimeFromJson(response.body);
  } catch (const std::exception& e) {
    // Copied, because the text behind what() goes away with the exception.
    failure = e.what();
  }
  std::printf("Error fetching server time: %s\n", failure.c_str());
  co_return std::nullopt;
}

std::optional<engine::DateTime> ServerTime::ParseTimeFromJson(std::string_view json) {
  constexpr std::string_view marker = "\"datetime\":\"";
  std::size_t start = json.find(marker);
  if (start == std::string_view::npos) return std::nullopt;
  start += marker.size();
  // For {"datetime":"T","a":1} the marker is found at 1, start becomes 13 and end 14, leaving T.
  // The comma is part of the search, so another member has to follow.
  std::size_t end = json.find("\",", start);
  if (end == std::string_view::npos) return std::nullopt;
  return engine::DateTime::TryParse(json.substr(start, end - start), engine::DateTimeStyles::AdjustToUniversal);
}
