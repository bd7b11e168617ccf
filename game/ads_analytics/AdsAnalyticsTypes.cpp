/*
 * Enters the advertising, analytics, consent and remote-config components into the engine's type
 * registry, in one function that runs straight through. Most entries give only the class; five
 * also bind methods to text names, which lets events stored in data call them. One language data
 * type goes to the resource system instead of the component registry. No component is created
 * here, and no state is kept in between.
 */
#include "game/ads_analytics/AdsAnalyticsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/AdMobBanner.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AppsflyerInitCustom.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/ads_analytics/AudioAdsPlacementCondition.h"
#include "game/ads_analytics/ContentByMREC.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"
#include "game/ads_analytics/FirebaseCrashlyticHandle.h"
#include "game/ads_analytics/FirebaseManager.h"
#include "game/ads_analytics/FirebaseMesssagesHandle.h"
#include "game/ads_analytics/FirebaseRemoteConfigHandle.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/IconAdsPacement.h"
#include "game/ads_analytics/MaxMediationUtils.h"
#include "game/ads_analytics/MrecBanner.h"
#include "game/ads_analytics/NativeAdsManager.h"
#include "game/ads_analytics/NotiPermission.h"
#include "game/ads_analytics/RemoteActiveAndMinLevel.h"
#include "game/ads_analytics/UMPManager.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/ads_analytics/sdk/ZelmarPopupForceUpdate.h"
#include "engine/io/Resources.h"

void RegisterAdsAnalytics() {
  using engine::TypeRegistry;
  // Neither a name nor a base is passed here, unlike in RegisterUiTypes; AdMobBanner, for one,
  // states both in its QUIMBEL_COMPONENT line.
  TypeRegistry::Register<AdsManager>();
  TypeRegistry::Register<MaxMediationUtils>();
  TypeRegistry::Register<AdMobBanner>();
  TypeRegistry::Register<ContentByMREC>();
  // The text is what stored events refer to, so renaming the method is harmless to them as long as
  // this string stays the same.
  TypeRegistry::Register<RemoteActiveAndMinLevel>().Bind("OnFetchComplete", &RemoteActiveAndMinLevel::OnFetchComplete);
  TypeRegistry::Register<MrecBanner>();
  TypeRegistry::Register<NativeAdsManager>();
  TypeRegistry::Register<AudioAdsManager>().Bind("OnFetchComplete", &AudioAdsManager::OnFetchComplete);
  TypeRegistry::Register<AudioAdsPlacementCondition>().Bind("OnFetchComplete",
                                                            &AudioAdsPlacementCondition::OnFetchComplete);
  TypeRegistry::Register<IconAdsPacement>();
  TypeRegistry::Register<AppsflyerInitCustom>();
  TypeRegistry::Register<ZelmarLog>();
  using Zelmar::ZelmarCore::ZelmarPopupForceUpdate;
  TypeRegistry::Register<ZelmarPopupForceUpdate>()
      .Bind("ButtonUpdate", &ZelmarPopupForceUpdate::ButtonUpdate)
      .Bind("ButtonCancel", &ZelmarPopupForceUpdate::ButtonCancel);
  // Registered as resource data, not as a component, so it goes through Resources; the popup above
  // has its own entry.
  engine::Resources::RegisterDataType<Zelmar::ZelmarCore::ZelmarPopupForceUpdateLanguage>();
  TypeRegistry::Register<UMPManager>();
  TypeRegistry::Register<NotiPermission>();
  TypeRegistry::Register<GameTimer>();
  TypeRegistry::Register<FirebaseManager>();
  TypeRegistry::Register<FirebaseAnalyticHandle>();
  TypeRegistry::Register<FirebaseCrashlyticHandle>();
  TypeRegistry::Register<FirebaseMesssagesHandle>();
  // The bound name here is OnFetchRemoteConfigDone, not the OnFetchComplete used by the other
  // fetch listeners, so the two cannot be swapped in stored events.
  TypeRegistry::Register<FirebaseRemoteConfigHandle>().Bind("OnFetchRemoteConfigDone",
                                                            &FirebaseRemoteConfigHandle::OnFetchRemoteConfigDone);
}
