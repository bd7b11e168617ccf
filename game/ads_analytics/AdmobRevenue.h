// AdmobRevenue: the revenue report of a paid impression of the mobile ads SDK, to analytics
// ("ad_impression") and to attribution.
#pragma once

#include <optional>
#include <string>

#include "engine/sdk/MobileAdsTypes.h"

// Throws when the response names no loaded adapter; nothing is reported then.
void ReportAdmobRevenue(const std::string& adFormat, const std::optional<engine::sdk::ResponseInfo>& response,
                        const engine::sdk::AdValue& adValue);
