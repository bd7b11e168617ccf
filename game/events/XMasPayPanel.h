// XMasPayPanel: the Christmas pay screen: the supermarket's pay screen whose Done shows the
// payment, an interstitial of its own and then the Christmas live stream, telling no mission;
// X asks, then goes home. As on the supermarket's, X no longer answers after Done.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/PayPanel.h"

class XMasPayPanel : public PayPanel {
  QUIMBEL_COMPONENT(XMasPayPanel, PayPanel)
 public:
  static constexpr const char* kNoelInterPlacement = "complete-to-noel-live-spmk";

 protected:
  void OnPressDoneBtn() override;
  void OnPressXBtn() override;
};
