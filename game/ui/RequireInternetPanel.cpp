/*
 * Guards play behind a connection check. Start waits for the end of the frame and then enters an
 * endless loop that reads the stored switch, probes if it is on and waits. The loop and the focus
 * recheck share m_IsShowing, so the dialog is opened or closed only when its state has to change.
 * The object is kept across scenes, and the loop with it.
 */
#include "game/ui/RequireInternetPanel.h"

#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"

void RequireInternetPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_Popup", m_Popup);
  v.Field("_connectBtn", _connectBtn);
  v.Field("_TimeFrequency", m_TimeFrequency);
}

bool RequireInternetPanel::REQUIRE_INTERNET() { return engine::Preferences::HasKey(REQUIRE_INTERNET_KEY); }

void RequireInternetPanel::SetREQUIRE_INTERNET(bool value) {
  if (value) {
    engine::Preferences::SetInt(REQUIRE_INTERNET_KEY, 1);
    engine::Preferences::Save();
  } else {
    engine::Preferences::DeleteKey(REQUIRE_INTERNET_KEY);
  }
}

void RequireInternetPanel::Awake() { engine::KeepAcrossScenes(&gameObject()); }

void RequireInternetPanel::Start() { StartCoroutine(StartAfterFrame(engine::Ref<RequireInternetPanel>(this))); }

engine::Routine RequireInternetPanel::StartAfterFrame(engine::Ref<RequireInternetPanel> self) {
  co_await engine::WaitForEndOfFrame{};
  if (self) self->StartCheckingNetwork(self->m_TimeFrequency);
}

engine::Task<bool> RequireInternetPanel::CheckInternet(int timeout) {
  // Without a network the answer is known at once, and no request is sent.
  if (engine::Reachability::Current() == engine::NetworkReachability::NotReachable) co_return false;
  try {
    // Rounds up to whole seconds: 3000 stays 3000, while 3001 becomes 4000.
    int wholeSeconds = (timeout + 999) / 1000;
    engine::HttpResponse response =
        co_await engine::Http::Head(engine::Settings::Text("/network/internetCheckUrl"), wholeSeconds * 1000);
    co_return response.kind == engine::HttpResultKind::Success;
  } catch (...) {
    co_return false;
  }
}

engine::Task<> RequireInternetPanel::StartCheckingNetwork(int timeFrequency) {
  co_await engine::BindOwner(this);
  for (;;) {
    // Read anew on each pass, so a change of the switch takes effect at the next pass, without a
    // restart.
    if (REQUIRE_INTERNET()) {
      bool reachable = co_await CheckInternet(kProbeTimeoutMs);
      if (reachable && m_IsShowing) {
        HideBlock();
      } else if (!reachable && !m_IsShowing) {
        ShowBlock();
      }
    } else if (m_IsShowing) {
      HideBlock();  // no longer required: the player is not kept out
    }
    // The wait starts after the probe has ended, so with a 3 s timeout and a 10 s frequency two
    // probes can start about 13 s apart.
    co_await engine::Delay{timeFrequency};
  }
}

void RequireInternetPanel::OnApplicationFocus(bool focused) {
  if (focused) RecheckNow();
}

void RequireInternetPanel::RecheckNow() {
  // Without an open dialog there is nothing to lift; opening it is left to the loop.
  if (m_IsShowing) RecheckOnFocus();
}

engine::Task<> RequireInternetPanel::RecheckOnFocus() {
  co_await engine::BindOwner(this);
  bool reachable = co_await CheckInternet(kProbeTimeoutMs);
  // m_IsShowing is tested again because the loop may have closed the dialog during the probe.
  if (reachable && m_IsShowing) HideBlock();
}

void RequireInternetPanel::ShowBlock() {
  if (m_Popup) m_Popup->ShowPopup(nullptr);
  // Set even when no popup is assigned, so the loop still tracks the blocked state.
  m_IsShowing = true;
}

void RequireInternetPanel::HideBlock() {
  if (m_Popup) m_Popup->HidePopup(nullptr);
  m_IsShowing = false;
}
