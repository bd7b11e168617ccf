// ZelmarPopupForceUpdate: the update prompt. Two button groups (update only, or update and
// cancel) and four texts, localised from ZelmarPopupForceUpdateLanguage. The update button opens
// the configured store link when it is a "market://" or "https://" link, else the store page of
// the app; it does not close the prompt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"

namespace Zelmar::ZelmarCore {

struct LocalizeInfo {
  std::string Language, Cancel, Update, Title;
};

struct ZelmarPopupForceUpdateLanguage {
  std::vector<LocalizeInfo> localizeInfos;
  static ZelmarPopupForceUpdateLanguage Default();  // the prompt's shipped texts
};

class ZelmarPopupForceUpdate : public engine::Script {
 public:
  engine::Ref<engine::GameObject> groupOkCancel, groupOk;
  std::string textTitle = "New version", textUpdate = "Update", textUpdate1 = "Update", textCancel = "Later";

  // Builds the prompt object "ZelmarPopupForceUpdate" with its two groups.
  static ZelmarPopupForceUpdate* Create();
  void ShowOkOnly();
  void ShowOkCancel();
  void UpdateUI();  // the entry of the system language, when there is one
  void ButtonUpdate();
  void ButtonCancel();

  // The link the update button opens for a configured store link.
  static std::string StoreLink(const std::string& configured, const std::string& identifier);
  // Where links are opened (the platform's URL opener); records the last one.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
  static std::string LastOpenedUrl();

 protected:
  void Awake() override;
};

}  // namespace Zelmar::ZelmarCore
