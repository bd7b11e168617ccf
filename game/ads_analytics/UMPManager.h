// UMPManager: the consent flow: a consent information update, the form when required (the
// game frozen around it), then whether ads may start.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sdk/Consent.h"

class UMPManager : public engine::Script {
  QUIMBEL_COMPONENT(UMPManager, engine::Script)
 public:
  static UMPManager* Instance();  // registered at creation
  void Fields(engine::FieldVisitor& v) override;

  // Stores the three actions and requests the update.
  void InitUMP(std::function<void()> callback, std::function<void()> pauseFunc, std::function<void()> resumeFunc);

  bool _isDebug = false;
  std::vector<std::string> _testDeviceIds;

 protected:
  void Awake() override;

 private:
  void Init();
  void OnConsentInfoUpdated(std::optional<engine::sdk::FormError> error);
  void PauseGame();
  void ResumeGame();

  std::function<void()> _callback, _pauseFunc, _resumeFunc;
};
