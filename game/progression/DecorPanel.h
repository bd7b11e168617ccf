// DecorPanel: the decor shop. It slides over home, whose decor view stays visible and moves up
// by _moveY while the shop is open, so an equip shows at once on the real home view. Category
// tabs list their items; the close button slides the shop out and replays home's intro.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/progression/ButtonTypeDecor.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnim.h"

class DecorPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(DecorPanel, engine::Script)
 public:
  engine::Ref<engine::Button> buttonX;
  float _moveY = 300.0f;
  engine::Ref<UIAnim> _animPanel;
  std::vector<engine::Ref<ButtonTypeDecor>> _buttonTypeDecors;

  void Fields(engine::FieldVisitor& v) override;

  // Shows the shop; a category named by its enum name or number is selected as if clicked.
  void ShowPanel(const std::string& directToType, std::function<void()> callback);
  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;

 protected:
  void Awake() override;

 private:
  void MoveHomeDecor(float by, float duration);  // relative to where the view is now
};
