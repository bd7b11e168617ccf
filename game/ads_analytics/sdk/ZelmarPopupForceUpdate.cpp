// The update prompt.
#include "game/ads_analytics/sdk/ZelmarPopupForceUpdate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/UrlOpener.h"
#include "engine/io/Resources.h"
#include "game/ads_analytics/sdk/ForceUpdateConfig.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"

namespace Zelmar::ZelmarCore {

// Builds the update prompt from its prefab, switches between its two button groups, fills in its
// texts and handles its buttons. This reader turns the language asset's JSON into entries;
// UpdateUI later picks the one for the device language. The update button reads the A/B
// configuration at the moment it is pressed, so it follows the latest stored answer.
void from_json(const nlohmann::json& j, ZelmarPopupForceUpdateLanguage& a) {
  a.localizeInfos.clear();
  // A missing list reads as empty and a missing member as an empty text, so an incomplete asset
  // still loads.
  for (const auto& e : j.value("localizeInfos", nlohmann::json::array()))
    a.localizeInfos.push_back(
        {e.value("Language", ""), e.value("Cancel", ""), e.value("Update", ""), e.value("Title", "")});
}

void ZelmarPopupForceUpdate::Fields(engine::FieldVisitor& v) {
  v.Field("groupOkCancel", groupOkCancel);
  v.Field("groupOk", groupOk);
  v.Field("textTitle", textTitle);
  v.Field("textUpdate", textUpdate);
  v.Field("textUpdate1", textUpdate1);
  v.Field("textCancel", textCancel);
}

ZelmarPopupForceUpdate* ZelmarPopupForceUpdate::Create() {
  engine::GameObject* root = engine::InstantiatePrefab(kTemplate);
  // A prefab that did not load and one without this component both end as a null popup, so callers
  // must check the result.
  auto* popup = root ? root->GetComponent<ZelmarPopupForceUpdate>() : nullptr;
  if (!popup) engine::Log::Error("The update prompt '{}' could not be built", kTemplate);
  return popup;
}

void ZelmarPopupForceUpdate::Awake() { engine::KeepAcrossScenes(&gameObject()); }

void ZelmarPopupForceUpdate::ShowOkOnly() {
  // Each reference is checked by itself, so a template lacking one group still gets the other
  // switched.
  if (auto* g = groupOkCancel.Get()) g->SetActive(false);
  if (auto* g = groupOk.Get()) g->SetActive(true);
}

void ZelmarPopupForceUpdate::ShowOkCancel() {
  if (auto* g = groupOkCancel.Get()) g->SetActive(true);
  if (auto* g = groupOk.Get()) g->SetActive(false);
}

void ZelmarPopupForceUpdate::UpdateUI() {
  auto* texts = engine::Resources::Load<ZelmarPopupForceUpdateLanguage>(ZelmarPopupForceUpdateLanguage::kPath);
  if (!texts) {  // the template's own texts stay
    engine::Log::Error("The update prompt's texts '{}' are missing", ZelmarPopupForceUpdateLanguage::kPath);
    return;
  }
  const std::string language = ZDeviceInfoRepo::Language();
  for (const auto& info : texts->localizeInfos) {
    // The match is exact and the first one wins; when no entry matches, the loop ends and the
    // template's own texts stay.
    if (info.Language != language) continue;
    if (auto* t = textTitle.Get()) t->SetText(info.Title);
    if (auto* t = textUpdate.Get()) t->SetText(info.Update);
    if (auto* t = textUpdate1.Get()) t->SetText(info.Update);
    if (auto* t = textCancel.Get()) t->SetText(info.Cancel);
    return;
  }
}

std::string ZelmarPopupForceUpdate::StoreLink(const std::string& configured, const std::string& identifier) {
  if (configured.rfind("market://", 0) == 0 || configured.rfind("https://", 0) == 0) return configured;
  return "market://details?id=" + identifier;
}

void ZelmarPopupForceUpdate::ButtonUpdate() {
  auto config = ZelmarConfig::Instance<ForceUpdateConfig>();
  engine::UrlOpener::Open(StoreLink(config.z_core_popupUpdate_url_store_android, ZDeviceInfoRepo::Facts().identifier));
}

// Hides the prompt without destroying it, so the same object can be made active again.
void ZelmarPopupForceUpdate::ButtonCancel() { gameObject().SetActive(false); }

}  // namespace Zelmar::ZelmarCore
