// ForceUpdateConfig: the update prompt's versions and store links (only the Android ones are read).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Zelmar::ZelmarCore {

// Plain data that nlohmann/json reads from and writes to a JSON object whose keys are exactly the
// field names, so renaming a field changes the format.
struct ForceUpdateConfig {
  std::string z_core_popupUpdate_url_store_android;
  std::string z_core_popupUpdate_url_store_ios;
  std::string z_core_popupUpdate_minVersion_android;
  std::string z_core_popupUpdate_minVersion_ios;
  std::string z_core_popupUpdate_targetVersion_android;
  std::string z_core_popupUpdate_targetVersion_ios;
};
// A key missing from the JSON leaves its field at the default, an empty string, instead of
// throwing. A key that is present with a non-string value still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ForceUpdateConfig, z_core_popupUpdate_url_store_android,
                                                z_core_popupUpdate_url_store_ios, z_core_popupUpdate_minVersion_android,
                                                z_core_popupUpdate_minVersion_ios,
                                                z_core_popupUpdate_targetVersion_android,
                                                z_core_popupUpdate_targetVersion_ios)

}  // namespace Zelmar::ZelmarCore
