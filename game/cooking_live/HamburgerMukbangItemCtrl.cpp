/*
 * Shows a burger being eaten by swapping a mask sprite and the two bun pictures, while the other
 * parts keep the image Init gave them. Init draws the parts, loads the bun frames and enters stage
 * 0. Consume then advances _curStep and calls ToStep for each bite but the last, which marks the
 * burger done and hides the mask. The pointer methods only move the burger and publish what
 * happens to it.
 */
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/core/ImageUtils.h"
#include "game/core/ObserverTopic.h"

void HamburgerMukbangItemCtrl::Fields(engine::FieldVisitor& v) {
  ItemMukbang::Fields(v);
  v.Field("_decorIcons", _decorIcons);
  v.Field("_stepMasks", _stepMasks);
  v.Field("_mask", _mask);
}

engine::Image* HamburgerMukbangItemCtrl::PartImage(DecorType type) const {
  engine::Ref<engine::Image> image;
  return _decorIcons.TryGetValue(type, image) ? image.Get() : nullptr;
}

// Returns the first item of the kind, or null; the bun frames are looked up by this item's name.
const DecorItemSO* HamburgerMukbangItemCtrl::FirstOf(DecorType type) const {
  for (const DecorItemSO* item : _decorItems)
    if (item && item->ItemType == type) return item;
  return nullptr;
}

bool HamburgerMukbangItemCtrl::Init(const std::vector<DecorItemSO*>& decorItems) {
  _decorItems = decorItems;
  _curStep = 0;
  _isDone = false;
  for (DecorItemSO* part : _decorItems) {
    if (!part) continue;
    engine::Image* image = PartImage(part->ItemType);
    if (!image) {
      engine::Log::Error("HamburgerMukbangItemCtrl on '{}' has no image for {}", path(), DecorTypeName(part->ItemType));
      continue;
    }
    engine::Sprite* sprite = part->ItemType == DecorType::Hamburger_Sauce ? part->ItemIMG : part->Icon;
    image->gameObject().SetActive(true);
    image->SetSprite(sprite);
    if (sprite) image->SetNativeSize();
    ImageUtils::PivotBySprite(image);
    // The prefix narrows the folder to this bun's frames. It may also match longer names, so
    // ShowBunFrame compares the full name.
    if (part->ItemType == DecorType::Hamburger_CrustUp) {
      _crustUpSprites = LoadSpritesByPrefix(kCrustUpFolder, part->name());
      engine::Log::Info("Up: {0}", _crustUpSprites.size());
    } else if (part->ItemType == DecorType::Hamburger_CrustDown) {
      _crustDownSprites = LoadSpritesByPrefix(kCrustDownFolder, part->name());
      engine::Log::Info("Down: {0}", _crustDownSprites.size());
    }
  }
  // A missing bun is only logged; the remaining parts are still drawn and can be eaten.
  if (!FirstOf(DecorType::Hamburger_CrustUp) || !FirstOf(DecorType::Hamburger_CrustDown))
    engine::Log::Error("HamburgerMukbangItemCtrl on '{}': the burger lacks a top or a bottom bun", path());
  if (_mask) _mask->gameObject().SetActive(true);
  // Must follow the loop, since stage 0 already replaces the bun icons with frames loaded there.
  ToStep(0);
  return true;
}

std::vector<engine::Sprite*> HamburgerMukbangItemCtrl::LoadSpritesByPrefix(const std::string& path,
                                                                           const std::string& namePrefix) {
  std::vector<engine::Sprite*> out;
  // rfind with position 0 matches only at the start of the name.
  for (engine::Sprite* sprite : engine::Resources::LoadAll<engine::Sprite>(path))
    if (sprite && sprite->name().rfind(namePrefix, 0) == 0) out.push_back(sprite);
  return out;
}

void HamburgerMukbangItemCtrl::OnPointerDown(engine::PointerEventData&) {
  if (IsDone()) return;
  // No tool has to be shown here, because the burger itself is the tool and is already visible.
  MoveToolToFinger();
  Publish(ObserverTopic::OnSelectItem);
}

void HamburgerMukbangItemCtrl::OnDrag(engine::PointerEventData&) {
  if (!CanDrag()) return;
  MoveToolToFinger();
  Publish(ObserverTopic::OnMovedItem);
}

void HamburgerMukbangItemCtrl::OnPointerUp(engine::PointerEventData&) {
  if (IsDone()) return;
  HideTool();
  Publish(ObserverTopic::OnDropItem);
}

void HamburgerMukbangItemCtrl::HideTool() { PopToolBackToRest(); }

bool HamburgerMukbangItemCtrl::CanDrag() const { return _tool && _tool->gameObject().activeSelf() && !IsDone(); }

void HamburgerMukbangItemCtrl::Consume() {
  if (IsDone()) return;
  // Holds the stage being bitten, 0 to 3. Bites at 0, 1 and 2 lead to stages 1, 2 and 3; the bite
  // at 3 equals kBites - 1 and finishes the burger without asking for a stage 4.
  const int bitten = _curStep;
  _curStep = bitten + 1;
  if (bitten == kBites - 1) {
    SetIsDone(true);
    // OnPointerUp returns early for a finished burger, so the drop is published here.
    Publish(ObserverTopic::OnDropItem);
    if (_mask) _mask->gameObject().SetActive(false);
  } else {
    ToStep(bitten + 1);
  }
  PlayEatSound(SoundType::Juicy);
}

void HamburgerMukbangItemCtrl::ToStep(int step) {
  if (_mask) {
    if (step >= 0 && step < static_cast<int>(_stepMasks.size()) && _stepMasks[static_cast<std::size_t>(step)]) {
      _mask->SetSprite(_stepMasks[static_cast<std::size_t>(step)]);
      _mask->SetNativeSize();  // the mask's rectangle is the part of the burger left
    } else {
      // The previous mask sprite stays when a stage has none, and the buns below still change.
      engine::Log::Error("HamburgerMukbangItemCtrl on '{}' has no bite mask for stage {}", path(), step);
    }
  }
  ShowBunFrame(DecorType::Hamburger_CrustUp, _crustUpSprites, step);
  ShowBunFrame(DecorType::Hamburger_CrustDown, _crustDownSprites, step);
}

void HamburgerMukbangItemCtrl::ShowBunFrame(DecorType type, const std::vector<engine::Sprite*>& frames, int step) {
  const DecorItemSO* bun = FirstOf(type);
  if (!bun) return;
  // Stages count from 0 and frame names from 1, so stage 2 looks for "<bun>_3". If no frame has
  // that name, the bun keeps its current picture.
  const std::string name = bun->name() + "_" + std::to_string(step + 1);
  for (engine::Sprite* frame : frames)
    if (frame->name() == name) {
      SetHamburgerIMG(type, frame);
      return;
    }
}

void HamburgerMukbangItemCtrl::SetHamburgerIMG(DecorType type, engine::Sprite* sprite) {
  if (engine::Image* image = PartImage(type)) image->SetSprite(sprite);
}
