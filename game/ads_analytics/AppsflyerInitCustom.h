// AppsflyerInitCustom: at start initializes the attribution SDK, then runs the consent flow:
// the game frozen during the form, attribution started on resume, mediation when ads may run.
#pragma once

#include <string>

#include "engine/sdk/Attribution.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class AppsflyerInitCustom : public SingletonDontDestroy<AppsflyerInitCustom>, public engine::sdk::ConversionReceiver {
  QUIMBEL_COMPONENT(AppsflyerInitCustom, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  void onConversionDataSuccess(const std::string& data) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& data) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  // Empty keys are taken from the settings when the component wakes.
  std::string devKey, appID;
  bool isDebug = false;
  bool getConversionData = true;

 protected:
  void Awake() override;
  void Start() override;
};
