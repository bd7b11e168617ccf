// PreCookingPanel: the screen before cooking. The chat greets the player, a viewer's request
// comes through the phone and the make button opens the jelly kitchen; every few visits (or when
// the hand-over cache names a mode) a special level is offered instead, gelato and hamburger in
// turn. It ends the first-run tutorial at its creation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/PhoneCtrl.h"
#include "game/cooking_live/ViewerRequestNotify.h"
#include "game/cooking_live/VirtualCommentCtrl.h"
#include "game/core/DecorItemSO.h"
#include "game/core/GamePlayMode.h"
#include "game/core/TextArraySO.h"
#include "game/core/ViewerRequest.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnimCtrl.h"

class PreCookingPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(PreCookingPanel, engine::Script)
 public:
  static constexpr const char* LAST_SHOW_SPECIAL_LEVEL_KEY = "LastShowSpecialLevel";
  static constexpr float kPhoneScaleSeconds = 0.5f;

  std::vector<engine::Sprite*> _botAvatarts;
  TextArraySO* _botNameData = nullptr;
  int _countToPlaySubGameplay = 0;
  engine::Ref<ViewerRequestNotify> _viewerRequest;
  engine::Ref<VirtualCommentCtrl> _virtualComment;
  engine::Sprite* _chatMain = nullptr;
  engine::Ref<engine::Button> _makeJellyBtn;
  engine::Ref<PhoneCtrl> _phoneCtrl;
  const engine::AudioClip* _soundMessage = nullptr;
  const engine::AudioClip* _soundBMG = nullptr;
  float _timeToComment = 0;
  float _timeShowMessage = 0;
  float _delayShow = 0;  // not read
  engine::Ref<engine::RectTransform> _rect;

  void Fields(engine::FieldVisitor& v) override;

  // Activates the screen and plays its intro; at its end onComplete, then the level decision.
  void ShowIntro(std::function<void()> onComplete) override;
  void ShowOuttro(std::function<void()> onComplete) override;
  // The next special level: gelato, then hamburger, alternating across runs.
  static GamePlayMode GetSpecialMode();
  int CountPlayGame() const { return _countPlayGame; }
  // A request of the first plate and a random jelly water, mold and first topping within the
  // player's level, with a random reward, avatar and name.
  ViewerRequest GetViewerRequest() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Asks the player about the special level; true prepares it, false a jelly level.
  virtual void OfferSpecialLevel(GamePlayMode mode);
  void Answer(GamePlayMode mode, bool accepted);
  virtual void SetupForMakeJelly();
  virtual void SetupForSpecialLevel(GamePlayMode mode);

 private:
  void DecideLevel();
  void OnMakeJelly();
  void RingPhone();
  static bool SuitableItem(const DecorItemSO* item);

  std::unique_ptr<UIAnimCtrl> _uiAnimCtrl;
  int _countPlayGame = 0;
  float _curDelay = 0;
};
