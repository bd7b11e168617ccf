// CorePopupForceUpdate: once the SDK start completes, compares the configured minimum and
// target versions with the app's version and opens the update prompt when the app is older.
#pragma once

#include <string>

#include "engine/core/Script.h"

namespace Zelmar::ZelmarCore {

// 1 when first > second, -1 when less or when a compared part is not a number, 0 when every
// part up to the shorter list is equal ("1.2" equals "1.2.5").
int CompareVersion(const std::string& first, const std::string& second);

enum class UpdatePrompt { None, OkOnly, OkCancel };

class CorePopupForceUpdate : public engine::Script {
 public:
  static void Init();  // adds the component to the SDK object when the start completes
  // The prompt the configuration asks for with this app version.
  static UpdatePrompt Decide(const std::string& appVersion);

 protected:
  void Awake() override;
};

}  // namespace Zelmar::ZelmarCore
