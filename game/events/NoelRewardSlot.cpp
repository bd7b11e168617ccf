/*
 * SetReward keeps the reward text and shows the wrapped state; SetClaimed later reads that same
 * text to choose what to reveal, so SetReward has to come first.
 */
#include "game/events/NoelRewardSlot.h"

#include "game/core/SpineUtils.h"
#include "game/core/Utils.h"

void NoelRewardSlot::Fields(engine::FieldVisitor& v) {
  v.Field("_hideIcon", _hideIcon);
  v.Field("_rewardIcon", _rewardIcon);
  v.Field("_skeleton", _skeleton);
  v.Field("_coinTxt", _coinTxt);
}

void NoelRewardSlot::SetReward(const std::string& reward) {
  _reward = reward;
  _claimed = false;
  if (_hideIcon) _hideIcon->SetActive(true);
  if (_rewardIcon) _rewardIcon->SetActive(false);
  if (_coinTxt) _coinTxt->gameObject().SetActive(false);
  if (_skeleton) _skeleton->gameObject().SetActive(false);
}

void NoelRewardSlot::SetClaimed() {
  _claimed = true;
  if (_hideIcon) _hideIcon->SetActive(false);
  int coins = 0;
  // The text itself decides the kind of reward: "50" parses as a number and lights the icon and
  // amount, while text that doesn't parse is used as a skin name on the skeleton.
  if (Qo::Utils::TryParseInt(_reward, coins)) {
    if (_rewardIcon) _rewardIcon->SetActive(true);
    if (_coinTxt) {
      _coinTxt->gameObject().SetActive(true);
      _coinTxt->SetText(_reward);
    }
    return;
  }
  if (_rewardIcon) _rewardIcon->SetActive(false);
  if (_skeleton) {
    _skeleton->gameObject().SetActive(true);
    SpineUtils::SetSkins(_skeleton.Get(), {_reward});
  }
}
