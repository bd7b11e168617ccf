// ObserverTopic: the topic names of the event bus. Three stored values differ from their names.
#pragma once

// These are the keys under which Qo::Observer stores its topics. It compares the whole text,
// including case, so subscriber and notifier should both use the constant.
struct ObserverTopic {
  // A subscriber to the literal "OnSelectItem" would get a topic of its own, which a Notify with
  // this constant does not reach.
  static constexpr const char* OnSelectItem = "TouchItem";
  static constexpr const char* OnDropItem = "OnDropItem";
  static constexpr const char* OnMovedItem = "OnMovedItem";
  static constexpr const char* OnPickItem = "OnPickItem";
  static constexpr const char* OnTakeOut = "OnTakeOut";
  static constexpr const char* OnLvUp = "OnLvUp";
  static constexpr const char* OnChangeName = "OnChangeName";
  static constexpr const char* OnFetchRemote = "OnFetchRemote";
  static constexpr const char* OnSellingTea = "OnSellingTea";
  static constexpr const char* OnSellingComplete = "OnSellingComplete";
  static constexpr const char* OnCollectCoin = "OnCollectCoin";
  // The stored text names a different event than the constant does, so search for both when
  // tracing its users.
  static constexpr const char* OnChangedItem = "OnBuyDecorItem";
  static constexpr const char* OnGacha = "OnGacha";
  static constexpr const char* OnStartLiveGamePlay = "OnStartLiveGamePlay";
  static constexpr const char* OnEndLiveGamePlay = "OnEndLiveGamePlay";
  static constexpr const char* OnLivestreamComplete = "OnLivestreamComplete";
  static constexpr const char* OnCheckViewerRequest = "OnCheckViewerRequest";
  static constexpr const char* OnSpmkPay = "OnSpmkPay";
  // Only the case differs from the constant's name, yet "OnSpmkStartLive" would still be another
  // topic.
  static constexpr const char* OnSpmkStartLive = "OnSPMKStartLive";
  static constexpr const char* OnSpmkConsumeItem = "OnSpmkConsumeItem";
  static constexpr const char* OnSpmkLiveComplete = "OnSpmkLiveComplete";
  static constexpr const char* OnSpmkEndLive = "OnSpmkEndLive";
  static constexpr const char* OnSpmkPickItem = "OnSpmkPickItem";
  static constexpr const char* ON_NEW_FURNITURE_SHOWN = "ON_NEW_FURNITURE_SHOWN";
};
