// Mobile ads revenue reports.
#include "game/ads_analytics/AdmobRevenue.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"

void ReportAdmobRevenue(const std::string& adFormat, const std::optional<engine::sdk::ResponseInfo>& response,
                        const engine::sdk::AdValue& adValue) {
  // The SDK gives the amount in millionths of a currency unit: 2500 becomes 0.0025.
  const double value = static_cast<double>(adValue.valueMicros) / 1000000.0;
  // Must stay ahead of both reports, since the adapter is read just below and a failure here has
  // to leave neither service with half of the pair.
  if (!response || !response->loadedAdapter) throw std::runtime_error("the response names no loaded adapter");
  const std::string sourceId = response->loadedAdapter->adSourceId;
  const std::string sourceName = response->loadedAdapter->adSourceName;
  // Analytics goes first; an exception from it would leave attribution without the report. The
  // value is sent as a number here.
  engine::sdk::Analytics::Instance().LogEvent("ad_impression", {{"ad_platform", std::string("Admob")},
                                                                {"ad_source", sourceName},
                                                                {"ad_unit_name", sourceId},
                                                                {"ad_format", adFormat},
                                                                {"value", value},
                                                                {"currency", adValue.currencyCode}});
  // The extra fields are text, so the amount is formatted with the shortest digits that read back
  // as the same double, as in "0.0025", while the main record keeps the number itself.
  engine::sdk::Attribution::Instance().LogAdRevenue({"Admob", engine::sdk::MediationNetwork::MobileAds, "USD", value},
                                                    {{"ad_platform", "Admob"},
                                                     {"ad_source", sourceName},
                                                     {"ad_unit_name", sourceId},
                                                     {"ad_format", adFormat},
                                                     {"value", fmt::format("{}", value)},
                                                     {"currency", adValue.currencyCode}});
}
