// ZelmarPopupForceUpdate: the update prompt, built from the "Prefabs/Sdk/ZelmarPopupForceUpdate"
// template on a canvas of its own. Two button groups (update only, or update and cancel) and four
// texts, localised from the ZelmarPopupForceUpdateLanguage asset. The update button opens the
// configured store link when it is a "market://" or "https://" link, else the store page of the
// app, through the engine's URL opener; it does not close the prompt.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Zelmar::ZelmarCore {

struct LocalizeInfo {
  std::string Language, Cancel, Update, Title;
};

class ZelmarPopupForceUpdateLanguage : public engine::Asset {
 public:
  static constexpr const char* kPath = "SO/Sdk/ZelmarPopupForceUpdateLanguage";
  std::vector<LocalizeInfo> localizeInfos;
};

void from_json(const nlohmann::json& j, ZelmarPopupForceUpdateLanguage& a);

class ZelmarPopupForceUpdate : public engine::Script {
  QUIMBEL_COMPONENT(ZelmarPopupForceUpdate, engine::Script)

 public:
  static constexpr const char* kTemplate = "Prefabs/Sdk/ZelmarPopupForceUpdate";

  engine::Ref<engine::GameObject> groupOkCancel, groupOk;
  engine::Ref<engine::Text> textTitle, textUpdate, textUpdate1, textCancel;

  void Fields(engine::FieldVisitor& v) override;

  // Builds the prompt from its template; nullptr (with an error logged) when it is missing.
  static ZelmarPopupForceUpdate* Create();
  void ShowOkOnly();
  void ShowOkCancel();
  void UpdateUI();  // the entry of the system language, when there is one
  void ButtonUpdate();
  void ButtonCancel();

  // The link the update button opens for a configured store link.
  static std::string StoreLink(const std::string& configured, const std::string& identifier);

 protected:
  void Awake() override;
};

}  // namespace Zelmar::ZelmarCore
