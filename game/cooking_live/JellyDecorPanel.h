// JellyDecorPanel: a two-page chooser of a mold and then a plate, each previewed on its own
// attachment; nothing in the game opens it.
#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/JellyStep.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/UIAnim.h"

class JellyDecorPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(JellyDecorPanel, AnimatedPanel)
 public:
  static constexpr float kPageDelay = 2.5f;

  engine::Ref<engine::Button> _missionBtn;
  engine::Ref<engine::Button> _nextBtn;
  engine::Ref<UIAnim> _bottom;
  engine::Ref<UIAnim> _top;
  engine::Ref<DecorItemSelectionLayout> _decorationLayout;
  engine::Ref<engine::Image> _moldAttachment;
  engine::Ref<engine::Image> _plateAttachment;

  void Fields(engine::FieldVisitor& v) override;

  // Activates the screen; the choices are not used.
  void ShowPanel(const std::map<JellyStep, std::string>& jellySteps);
  int Page() const { return page_; }  // 0 mold, 1 plate, 2 done

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowPage(DecorType type, engine::Image* attachment);
  void OnNext();

  std::map<JellyStep, std::string> _jellySteps;  // never read
  engine::Event<>::Token nextToken_ = 0;
  int page_ = 0;
};
