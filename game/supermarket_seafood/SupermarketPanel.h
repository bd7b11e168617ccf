// SupermarketPanel: the shopping screen. Every source of products publishes "OnPickItem" with a
// shelf slot; the screen refuses a product that the coins cannot cover on top of the basket
// total, lets the basket take the others, and keeps the count, the total and Done up to date.
// It ends the first-run tutorial at its creation. Buttons and topics reach virtual operations,
// so that a derived screen receives them.
#pragma once

#include <any>
#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/IPanel.h"

class SupermarketPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(SupermarketPanel, engine::Script)
 public:
  static constexpr const char* CartFullKey = "Su.cartfull";
  static constexpr const char* LastPassKey = "LAST_PASS_SPMK";

  int _requireAmount = 3;
  engine::Ref<engine::Button> _doneBtn;
  engine::Ref<engine::Button> _xBtn;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::Text> _totalTxt;
  engine::Ref<engine::Text> _goodsNumTxt;
  engine::Ref<BasketCtrl> _basketCtrl;
  float _timeIncrPrice = 0.5f;
  engine::Ref<AlphaTweenAnim> _alphaTweenAnim;
  const engine::AudioClip* _bgm = nullptr;
  engine::Ref<engine::RectTransform> _rect;  // where the audio icon ad goes

  void Fields(engine::FieldVisitor& v) override;

  BasketCtrl* Basket() const { return _basketCtrl.Get(); }
  int CurTotalPrice() const { return _curTotalPrice; }

  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;
  // Activates the screen with the shelves scrolled to their start.
  virtual void ShowPanel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  virtual void OnPressDoneBtn();
  virtual void OnPressXBtn();
  void OnDisable() override;
  virtual void OnPickItem(const std::any& data);
  virtual void OnTakeOut(const std::any& data);

  // The count, the total's count-up and Done, after the basket changed.
  void RefreshView();

  float _curDelay = 0.0f;
  int _curTotalPrice = 0;
};
