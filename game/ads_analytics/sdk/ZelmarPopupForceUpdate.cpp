// The update prompt.
#include "game/ads_analytics/sdk/ZelmarPopupForceUpdate.h"

#include <mutex>

#include "game/ads_analytics/sdk/ForceUpdateConfig.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"

namespace Zelmar::ZelmarCore {

namespace {
struct OpenerSlot {
  std::mutex mutex;
  std::function<void(const std::string&)> opener;
  std::string last;
};
OpenerSlot& Opener() { return ZRun::Current().Get<OpenerSlot>(); }
}  // namespace

ZelmarPopupForceUpdateLanguage ZelmarPopupForceUpdateLanguage::Default() {
  return {{{"English", "Later", "Update", "New version available"},
           {"Vietnamese", "Để sau", "Cập nhật", "Đã có phiên bản mới"}}};
}

ZelmarPopupForceUpdate* ZelmarPopupForceUpdate::Create() {
  engine::GameObject* root = engine::GameObject::Create("ZelmarPopupForceUpdate");
  engine::GameObject* okCancel = engine::GameObject::Create("groupOkCancel", root);
  engine::GameObject* ok = engine::GameObject::Create("groupOk", root);
  auto* popup = root->AddComponent<ZelmarPopupForceUpdate>();
  popup->groupOkCancel = okCancel;
  popup->groupOk = ok;
  return popup;
}

void ZelmarPopupForceUpdate::Awake() { engine::KeepAcrossScenes(&gameObject()); }

void ZelmarPopupForceUpdate::ShowOkOnly() {
  if (auto* g = groupOkCancel.Get()) g->SetActive(false);
  if (auto* g = groupOk.Get()) g->SetActive(true);
}

void ZelmarPopupForceUpdate::ShowOkCancel() {
  if (auto* g = groupOkCancel.Get()) g->SetActive(true);
  if (auto* g = groupOk.Get()) g->SetActive(false);
}

void ZelmarPopupForceUpdate::UpdateUI() {
  const std::string language = ZDeviceInfoRepo::Language();
  for (const auto& info : ZelmarPopupForceUpdateLanguage::Default().localizeInfos) {
    if (info.Language != language) continue;
    textTitle = info.Title;
    textUpdate = textUpdate1 = info.Update;
    textCancel = info.Cancel;
    return;
  }
}

std::string ZelmarPopupForceUpdate::StoreLink(const std::string& configured, const std::string& identifier) {
  if (configured.rfind("market://", 0) == 0 || configured.rfind("https://", 0) == 0) return configured;
  return "market://details?id=" + identifier;
}

void ZelmarPopupForceUpdate::ButtonUpdate() {
  auto config = ZelmarConfig::Instance<ForceUpdateConfig>();
  std::string url = StoreLink(config.z_core_popupUpdate_url_store_android, ZDeviceInfoRepo::Facts().identifier);
  auto& o = Opener();
  std::function<void(const std::string&)> opener;
  {
    std::lock_guard lock(o.mutex);
    o.last = url;
    opener = o.opener;
  }
  if (opener) opener(url);
}

void ZelmarPopupForceUpdate::ButtonCancel() { gameObject().SetActive(false); }

void ZelmarPopupForceUpdate::SetUrlOpener(std::function<void(const std::string&)> opener) {
  std::lock_guard lock(Opener().mutex);
  Opener().opener = std::move(opener);
}

std::string ZelmarPopupForceUpdate::LastOpenedUrl() {
  std::lock_guard lock(Opener().mutex);
  return Opener().last;
}

}  // namespace Zelmar::ZelmarCore
