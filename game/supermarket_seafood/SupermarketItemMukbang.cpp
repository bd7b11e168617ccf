/*
 * Runs one product on the table from whole to eaten, with _curStep as the index of the frame now
 * showing, counting down. Init sets it to the last frame, opening a package uses up one frame, and
 * Consume one for each bite. A press blocks further picks, brings out the tool and publishes
 * OnSelectItem; a release undoes this and publishes OnDropItem. The tool case, fixed in Init,
 * decides which pictures the tool and the table show.
 */
#include "game/supermarket_seafood/SupermarketItemMukbang.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ObserverTopic.h"
#include "game/core/ImageUtils.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/BlindBoxItemCtrl.h"
#include "game/ui/GameManager.h"
#include "game/ui/SpringCtrl.h"
#include "game/ui/TouchScreenCtrl.h"
#include "game/ui/UIManager.h"

void SupermarketItemMukbang::Fields(engine::FieldVisitor& v) {
  ItemMukbang::Fields(v);
  v.Field("_delayHideTool", _delayHideTool);
  v.Field("_timeOpen", _timeOpen);
  v.Field("_maxSize", _maxSize);
  v.Field("_minSize", _minSize);
  v.Field("_blindBoxSkel", _blindBoxSkel);
  v.Field("_blindBoxObj", _blindBoxObj);
  v.Field("_blindBox", _blindBox);
  v.Field("_iconParent", _iconParent);
}

// The order matters: a drink stays a drink even with a spoonful picture, and a Tool without
// SpoonfulOfFood counts as Nothing.
ToolCase SupermarketItemMukbang::GetItemCase(const SupermarketItemSO& item) {
  if (SupermarketItemData::IsType(kDrinkType, item)) return ToolCase::Drink;
  if (!item.SpoonfulOfFood) return ToolCase::Nothing;
  if (item.Tool) return ToolCase::ToolSpoon;
  return ToolCase::Spoon;
}

bool SupermarketItemMukbang::Init(SupermarketItemSO* item) {
  gameObject().SetActive(true);
  _item = item;
  if (_iconParent) {
    const float s = item ? item->OffsetScaleOnTable : 1.0f;
    _iconParent->SetLocalScale({s, s, s});
  }
  if (item && SupermarketItemData::IsItemBlindBox(*item)) {
    if (_blindBox) _blindBox->Init(item);
  } else {
    if (_blindBox) _blindBox->CloseBox();
    if (_icon) _icon->SetEnabled(true);
  }
  _toolCase = item ? GetItemCase(*item) : ToolCase::Nothing;
  // Five frames start at index 4; a null item gives -1, for which Frame returns null and the
  // picture is hidden.
  _curStep = item ? static_cast<int>(item->Steps.size()) - 1 : -1;
  _isDone = false;
  if (_icon) _icon->SetRaycastTarget(true);
  _isOpen = false;
  HandleIconAt(_curStep, true);
  if (_tool) _tool->gameObject().SetActive(false);
  return true;
}

engine::Sprite* SupermarketItemMukbang::Frame(int index) const {
  if (!_item || index < 0 || index >= static_cast<int>(_item->Steps.size())) return nullptr;
  return _item->Steps[static_cast<size_t>(index)];
}

void SupermarketItemMukbang::HandleIconAt(int index, bool active) {
  if (!_icon) return;
  engine::Sprite* frame = Frame(index);
  if (!frame) {
    _icon->SetEnabled(false);
    return;
  }
  _icon->SetEnabled(!(_toolCase == ToolCase::Nothing && !active));
  _icon->SetSprite(frame);
  _icon->SetNativeSize();
}

bool SupermarketItemMukbang::IsBlindBoxClosed() const {
  return _item && _blindBox && SupermarketItemData::IsItemBlindBox(*_item) && !_blindBox->IsOpen();
}

bool SupermarketItemMukbang::CanPick() const { return !BlockPick() && !IsDone(); }

bool SupermarketItemMukbang::CanDrag() const { return _tool && _tool->gameObject().activeSelf() && !IsDone(); }

EmotionType SupermarketItemMukbang::GetEmotion() const { return _item ? _item->Emotion : EmotionType::None; }

void SupermarketItemMukbang::OnPointerDown(engine::PointerEventData&) {
  if (!CanPick()) return;
  // Set before the branches, so that tapping a box or tearing a package also blocks a second press
  // until the release.
  BlockPick() = true;
  if (IsBlindBoxClosed()) {
    _blindBox->OnTapBox();
    return;
  }
  if (_item && _item->HasBox() && !_isOpen) {
    OpenItem();
    return;
  }
  // The tool is placed before it is shown, so it does not appear first where it was last left.
  MoveToolToFinger();
  ShowTool();
  _held = true;
  HandleTool(false);
  if (_toolCase == ToolCase::Drink) {
    if (_icon) _icon->SetEnabled(false);
  } else {
    // The table shows what will remain after the bite: at step 4 it takes frame 3. At step 0 the
    // index is -1, which hides the picture.
    HandleIconAt(_curStep - 1, false);
  }
  Publish(ObserverTopic::OnSelectItem);
}

void SupermarketItemMukbang::OpenItem() {
  // The package is the last frame, so opening moves from, say, 4 to 3; the new frame is shown only
  // after _timeOpen.
  --_curStep;
  // Raycasts stay off until the delayed call below, so the picture takes no new press while it
  // tears.
  if (_icon) _icon->SetRaycastTarget(false);
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->Vibration(VEK::ImpactFeedbackStyle::Rigid);
  if (UIManager* ui = UIManager::Instance())
    if (TouchScreenCtrl* touch = ui->TouchScreen()) touch->SkipThisTime = true;
  GameManager* game = GameManager::Instance();
  if (audio && game && game->GameSound())
    if (const engine::AudioClip* tear = game->GameSound()->GetSound(kTearSound)) audio->PlaySoundEffect(tear);
  if (_icon)
    if (SpringCtrl* spring = _icon->GetComponent<SpringCtrl>()) spring->PlaySpring();
  engine::Ref<SupermarketItemMukbang> self(this);
  engine::Tweens::DelayedCall(
      _timeOpen,
      [self] {
        if (!self) return;
        if (self->_icon) self->_icon->SetRaycastTarget(true);
        self->HandleIconAt(self->_curStep, true);
      },
      &gameObject());
}

void SupermarketItemMukbang::OnDrag(engine::PointerEventData&) {
  if (!CanDrag()) return;
  MoveToolToFinger();
  Publish(ObserverTopic::OnMovedItem);
}

void SupermarketItemMukbang::OnPointerUp(engine::PointerEventData&) {
  if (IsDone()) return;
  BlockPick() = false;
  _held = false;
  // The release after tearing only marks the package open. Setting the flag here rather than in
  // OpenItem keeps this release from publishing OnDropItem for a press that never published
  // OnSelectItem.
  if (_item && _item->HasBox() && !_isOpen) {
    _isOpen = true;
    return;
  }
  HideTool();
  HandleIconAt(_curStep, true);
  Publish(ObserverTopic::OnDropItem);
}

void SupermarketItemMukbang::SetTool(engine::Sprite* sprite) {
  if (!_tool) return;
  _tool->SetSprite(sprite);
  ImageUtils::PivotBySprite(_tool.Get());
  _tool->SetNativeSize();
}

void SupermarketItemMukbang::HandleTool(bool eaten) {
  if (!_tool || !_item) return;
  switch (_toolCase) {
    case ToolCase::ToolSpoon:
      if (!eaten) {
        SetTool(_item->SpoonfulOfFood);
        return;
      }
      // After a bite the bare tool stays in view for _delayHideTool seconds before it is put away.
      SetTool(_item->Tool);
      {
        engine::Ref<SupermarketItemMukbang> self(this);
        engine::Tweens::DelayedCall(
            _delayHideTool,
            [self] {
              if (self) self->PutSpoonAway(false);
            },
            &gameObject());
      }
      return;
    case ToolCase::Spoon:
      if (!eaten) {
        SetTool(_item->SpoonfulOfFood);
        _tool->gameObject().SetActive(true);
      } else {
        PutSpoonAway(true);
      }
      return;
    case ToolCase::Drink:
    // Consume lowers _curStep before calling this, so the held picture already shows the bite
    // taken.
    case ToolCase::Nothing: SetTool(Frame(_curStep)); return;
  }
}

void SupermarketItemMukbang::PutSpoonAway(bool atOnce) {
  if (atOnce) {
    if (_tool) _tool->gameObject().SetActive(false);
  } else {
    HideTool();
  }
  // If the release came first, _held is already false and OnDropItem is not published a second
  // time.
  if (!_held) return;
  _held = false;
  Publish(ObserverTopic::OnDropItem);
}

void SupermarketItemMukbang::Consume() {
  if (IsDone() || !_item) return;
  PlayEatSound(_item->EatSound);
  --_curStep;
  // A leftover frame is never eaten: four frames take three bites with one (3 to 0) and four
  // without (3 to -1).
  const int last = _item->HasLastFrame() ? 0 : -1;
  if (_curStep > last) {
    HandleIconAt(_curStep, false);
    HandleTool(true);
    return;
  }
  if (_toolCase == ToolCase::Nothing && _item->HasLastFrame()) {
    HandleIconAt(0, true);
    if (_icon) _icon->SetEnabled(true);
  } else if (_toolCase == ToolCase::Drink && _icon) {
    _icon->SetSprite(Frame(0));
  }
  SetIsDone(true);
  // OnPointerUp returns early for a finished product, so the block has to be lifted here.
  BlockPick() = false;
}
