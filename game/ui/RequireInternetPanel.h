// RequireInternetPanel: while the remote switch "REQUIRE_INTERNET" is on, probes the connection
// every _TimeFrequency ms (real time) and keeps a blocking dialog open while the probe fails;
// regaining focus with the dialog open probes again at once. A pass that finds the switch off
// closes a dialog left open.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

class RequireInternetPanel : public engine::Script {
  QUIMBEL_COMPONENT(RequireInternetPanel, engine::Script)

 public:
  static constexpr const char* REQUIRE_INTERNET_KEY = "REQUIRE_INTERNET";
  static constexpr int kProbeTimeoutMs = 3000;

  engine::Ref<Popup> m_Popup;
  engine::Ref<engine::Button> _connectBtn;
  int m_TimeFrequency = 10000;
  bool m_IsShowing = false;

  void Fields(engine::FieldVisitor& v) override;

  // Presence of the key; true stores 1 and saves, false deletes without saving.
  static bool REQUIRE_INTERNET();
  static void SetREQUIRE_INTERNET(bool value);

  // Reachable: no connection or protocol error from a HEAD of the probe address (from the
  // settings, "/network/internetCheckUrl"), timed out after ceil(timeout / 1000) s.
  engine::Task<bool> CheckInternet(int timeout);
  // The endless check loop.
  engine::Task<> StartCheckingNetwork(int timeFrequency);
  // The connect button: with the dialog shown, probes at once and hides it when reachable.
  void RecheckNow();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

 private:
  static engine::Routine StartAfterFrame(engine::Ref<RequireInternetPanel> self);
  engine::Task<> RecheckOnFocus();
  void ShowBlock();
  void HideBlock();
};
