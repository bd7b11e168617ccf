// EasterIconCtrl: the picture of an Easter reward text: the lock for an item not owned yet (when
// asked), a heart, a coupon, coins, or the decor item itself (the character in a skin, the pet
// playing, or a background, table or decor sprite in its frame). It redraws whenever enabled.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/TypeItemDecor.h"

class EasterIconCtrl : public engine::Script {
  QUIMBEL_COMPONENT(EasterIconCtrl, engine::Script)
 public:
  engine::Ref<engine::SkeletonGraphic> _characterSkel;
  engine::Ref<engine::SkeletonGraphic> _petSkel;
  engine::Ref<engine::Image> _decorIcon;
  engine::Ref<engine::Image> _bgIcon;
  engine::Ref<engine::Image> _tableIcon;
  engine::Ref<engine::GameObject> _frameObj;
  engine::Ref<engine::GameObject> _coin;
  engine::Ref<engine::GameObject> _heart;
  engine::Ref<engine::GameObject> _coupon;
  engine::Ref<engine::GameObject> _lock;
  bool _lockNotKnown = true;

  void Fields(engine::FieldVisitor& v) override;

  void SetRewardIcon(const std::string& reward);
  // Currencies and coin texts are always owned; an item when the profile holds it.
  static bool IsOwnedItem(const std::string& reward);
  engine::Image* GetShowImage(TypeItemDecor type) const;  // bg, table, decor; none for others
  void DisableAllIcons();
  const std::string& Reward() const { return _reward; }

 protected:
  void OnEnable() override;

 private:
  void ShowItem(const std::string& reward);

  std::string _reward;
};
