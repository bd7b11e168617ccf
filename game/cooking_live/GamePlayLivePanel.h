// GamePlayLivePanel: the live stream on which a cooked dish is eaten. ShowPanel puts one eatable
// copy of the dish under each anchor, runs the comment column and starts the viewer gift; once
// every copy is eaten it blocks the dish, reports the stream's end and, _delayToNext seconds
// later, grants the experience and opens the finished screen with the stream's coins.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/GelatoMukbang.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"
#include "game/cooking_live/JellyMukbang.h"
#include "game/cooking_live/ViewerRequestNotify.h"
#include "game/cooking_live/VirtualCommentCtrl.h"
#include "game/core/DecorItemSO.h"
#include "game/core/FishSO.h"
#include "game/core/GamePlayMode.h"
#include "game/core/MukbangItemSO.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/GiftPopup.h"

class ToppingSO;
class SeafoodMukbang;

class GamePlayLivePanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(GamePlayLivePanel, AnimatedPanel)
 public:
  static constexpr const char* kInterPlacement = "complete-to-live-gameplay";

  engine::Ref<VirtualCommentCtrl> _virtualCommentCtrl;
  engine::Ref<engine::Image> _overlay;  // while it catches touches, none reach the dish
  float _delayToNext = 1.0f;
  engine::Ref<ViewerRequestNotify> _viewerRequestNotify;  // the request card, paid when the dish meets it
  engine::Ref<GiftPopup> _giftPopup;
  std::vector<engine::Ref<engine::RectTransform>> _attachments;
  engine::Ref<JellyMukbang> _jellyTemplate;
  engine::Ref<GelatoMukbang> _gelatoTemplate;
  engine::Ref<HamburgerMukbangItemCtrl> _hamburgerTemplate;
  engine::Ref<SeafoodMukbang> _seafoodTemplate;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPanel(GamePlayMode mode);
  void ShowIntro(std::function<void()> onCompleted) override;
  void SetupForMakeJelly(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems);
  void SetupForMakeGelato(const std::vector<DecorItemSO*>& decorItems);
  void SetupForMakeHamburger(const std::vector<DecorItemSO*>& decorItems);
  void SetUpForMakeSeafood(FishSO* fish, ToppingSO* topping);
  void OnDone(ItemMukbang* item);

  const std::vector<engine::Ref<ItemMukbang>>& MukbangItems() const { return _mukbangItems; }
  FishSO* GetFishSO() const { return fish_; }
  void SetFishSO(FishSO* fish) { fish_ = fish; }
  ToppingSO* GetToppingSO() const { return topping_; }
  void SetToppingSO(ToppingSO* topping) { topping_ = topping; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LogStream(bool end) const;
  void Reward();
  // One copy of the template under each anchor, initialised by init and followed to its end.
  template <class T, class InitCopy>
  void PlaceCopies(T* itemTemplate, const char* what, InitCopy init);

  MukbangItemSO* _item = nullptr;
  std::vector<DecorItemSO*> _decorItems;
  std::vector<engine::Ref<ItemMukbang>> _mukbangItems;
  FishSO* fish_ = nullptr;
  ToppingSO* topping_ = nullptr;
};
