// Image states and outlines: grey copies, on/off and lock looks, the alpha hit test, the
// eight-copy outline and the movable outline effect.
#include <gtest/gtest.h>

#include "UiWidgetFixture.h"
#include "engine/ui/Outline.h"
#include "game/ui/AlphaCheckImage.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/ImageState.h"
#include "game/ui/ImageUnlockable.h"
#include "game/ui/OutlineTarget.h"
#include "game/ui/UIImageOutline.h"
#include "game/ui/UnlockButton.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using widgets::AddRect;
using widgets::SolidSprite;

// Checks components that change how an Image looks or is hit: grey copies, sprite swaps, an
// alpha-based hit test and two kinds of outline. The tests build small one-colour sprites, switch
// state through the component, then read back the sprite, its pixels or the outline objects. Grey
// and coloured looks are copies of the image's sprite, so after a new sprite is set the component
// must reload before its state is switched.
class ImageStates : public widgets::WidgetTest {};

TEST_F(ImageStates, AnUnlockButtonShowsItsImageGreyExactlyWhileLocked) {
  auto red = SolidSprite(2, 2, Color32{255, 0, 0, 255});
  auto* img = AddRect(canvasObject, "Mode")->gameObject().AddComponent<engine::Image>();
  img->SetSprite(red.get());
  img->gameObject().AddComponent<GrayscaleImage>();
  auto* button = img->gameObject().AddComponent<UnlockButton>();
  // Reads the pixel through whichever sprite the image shows now, so it works for the original and
  // for copies.
  const auto shownRed = [&] { return img->sprite()->texture()->GetPixel32(0, 0).r; };
  button->SetIsLock(true);
  // 0.299 x 255 = 76.2, stored as the byte 76.
  EXPECT_EQ(shownRed(), 76);  // 0.299 of full red
  button->SetIsLock(false);
  EXPECT_EQ(shownRed(), 255);

  auto blue = SolidSprite(2, 2, Color32{0, 0, 255, 255});
  img->SetSprite(blue.get());
  // Without the reload the button would go on switching between copies of the red sprite.
  button->ReloadGrayImage();  // the coloured picture follows the new sprite
  button->SetIsLock(false);
  EXPECT_EQ(img->sprite()->texture()->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(ImageStates, GreyCopyKeepsAlphaAndBothStatesShowCopies) {
  auto sprite = SolidSprite(4, 4, Color32{255, 0, 0, 128});
  auto* img = AddRect(canvasObject, "Icon")->gameObject().AddComponent<engine::Image>();
  img->SetSprite(sprite.get());
  auto* grey = img->gameObject().AddComponent<GrayscaleImage>();
  grey->SetState(true);
  ASSERT_NE(img->sprite(), sprite.get());
  Color c = img->sprite()->texture()->GetPixel(1, 1);
  // The tolerance allows for 8-bit storage: 0.299 is kept as 76 / 255 = 0.298.
  EXPECT_NEAR(c.r, 0.299f, 0.003f);
  EXPECT_NEAR(c.g, 0.299f, 0.003f);
  // Alpha is not part of the grey weighting, so the half-transparent 128 comes through unchanged.
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(img->sprite()->pivot, (Vector2{0.5f, 0.5f}));
  grey->SetState(false);
  EXPECT_NE(img->sprite(), sprite.get());
  // The coloured state shows a copy too, so it is recognised by its pixels and not by the sprite
  // pointer.
  EXPECT_EQ(img->sprite()->texture()->GetPixel32(0, 0), (Color32{255, 0, 0, 128}));

  auto blue = SolidSprite(2, 2, Color32{0, 0, 255, 255});
  img->SetSprite(blue.get());
  grey->LoadOriginTexture();  // follows the new sprite
  grey->SetState(true);
  EXPECT_NEAR(img->sprite()->texture()->GetPixel(0, 0).r, 0.114f, 0.003f);
  // The first sprite was 4 wide, so a width of 2 shows that the copy was rebuilt and not just
  // recoloured.
  EXPECT_EQ(img->sprite()->texture()->width(), 2);
  EXPECT_FALSE(img->sprite()->texture()->placeholder());

  engine::Sprite art;  // placeholder art: its copies are placeholders too
  art.SetIdentity("Sprites/Test/art", "art");
  art.size = {8, 8};
  art.color = Color{0, 0, 1, 1};
  img->SetSprite(&art);
  grey->LoadOriginTexture();
  grey->SetState(true);
  EXPECT_TRUE(img->sprite()->texture()->placeholder());
  // The copy takes its colour from the sprite's tint, and blue weighs 0.114 just as it does in a
  // real texture.
  EXPECT_NEAR(img->sprite()->texture()->GetPixel(0, 0).r, 0.114f, 0.003f);
}

TEST_F(ImageStates, OnOffAndLockLooks) {
  auto on = SolidSprite(2, 2, {0, 255, 0, 255});
  auto off = SolidSprite(2, 2, {90, 90, 90, 255});
  auto* img = AddRect(canvasObject, "Screen")->gameObject().AddComponent<engine::Image>();
  auto* state = img->gameObject().AddComponent<ImageState>();
  state->_on = on.get();
  state->_off = off.get();
  state->SetState(IMGState::OFF);
  EXPECT_EQ(img->sprite(), off.get());
  state->SetState(IMGState::ON);
  EXPECT_EQ(img->sprite(), on.get());

  auto lock = SolidSprite(30, 40, {0, 0, 0, 255});
  // A second component on the same image. Both write its sprite, so only the one switched last
  // decides what is shown.
  auto* swap = img->gameObject().AddComponent<ImageUnlockable>();
  swap->_lockSprite = lock.get();
  swap->_unlockSprite = on.get();
  swap->SetState(LockState::Lock);
  EXPECT_EQ(img->sprite(), lock.get());
  // The lock sprite is 30x40, and the rectangle takes that size along with the picture.
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vector2{30, 40}));  // native size
  swap->SetState(LockState::Unlock);
  EXPECT_EQ(swap->GetState(), LockState::Unlock);
  EXPECT_EQ(img->sprite(), on.get());

  // Grey overlay: Unlock shows grey, Lock the colours.
  auto red = SolidSprite(2, 2, {255, 0, 0, 255});
  auto* gift = AddRect(canvasObject, "Gift")->gameObject().AddComponent<engine::Image>();
  gift->SetSprite(red.get());
  gift->gameObject().AddComponent<GrayscaleImage>();
  auto* overlay = gift->gameObject().AddComponent<ImageUnlockable>();
  // In this mode the look comes from the GrayscaleImage on the same object, so no lock or unlock
  // sprite is set.
  overlay->_lockType = LockType::GrayOverlay;
  overlay->SetState(LockState::Unlock);
  EXPECT_NEAR(gift->sprite()->texture()->GetPixel(0, 0).r, 0.299f, 0.003f);
  overlay->SetState(LockState::Lock);
  // Exact, because the coloured copy holds the full red byte, 255 / 255.
  EXPECT_EQ(gift->sprite()->texture()->GetPixel(0, 0).r, 1.0f);
}

TEST_F(ImageStates, AlphaHitTestUsesTheThresholdAndStaysInsideTheTexture) {
  // 8×8 texture in an 80×80 rectangle at the screen centre: pixel i spans 10 units.
  auto tex = std::make_shared<engine::Texture2D>(8, 8);
  tex->SetPixel(2, 3, Color{1, 0, 0, 1});
  // 25 / 255 = 0.098 must miss and 28 / 255 = 0.110 must hit, which puts the threshold between the
  // two.
  tex->SetPixel(4, 4, Color::From32({0, 0, 0, 25}));  // alpha 0.098: transparent enough
  tex->SetPixel(5, 4, Color::From32({0, 0, 0, 28}));  // alpha 0.11
  tex->SetPixel(7, 7, Color{1, 1, 1, 1});
  auto sprite = engine::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f});
  auto* img = AddRect(canvasObject, "Shape", {80, 80})->gameObject().AddComponent<AlphaCheckImage>();
  img->SetSprite(sprite.get());
  // The rectangle's lower left corner is at (500, 920), so texture coordinate (2, 3) becomes
  // screen point (520, 950).
  auto at = [&](float px, float py) {  // the screen point over texture coordinate (px, py)
    return img->IsRaycastLocationValid({540 - 40 + px * 10, 960 - 40 + py * 10}, nullptr);
  };
  struct Case {
    float x, y;
    bool hit;
  } cases[] = {
      {2, 3, true},       {2.4f, 3.4f, true}, {2.6f, 3, false},  // nearest pixel
      {2.5f, 3, true},                                           // a half goes to the even neighbour (2)
      {3.5f, 3, false},                                          // … here to 4
      {4, 4, false},      {5, 4, true},                          // alpha 0.098 misses, 0.11 hits
      {7.9f, 7.9f, true},                                        // the top-right edge clamps to pixel 7
      {0, 0, false},
  };
  // The coordinate is rounded to a pixel and then kept inside the texture: (2.4, 3.4) reads pixel
  // (2, 3), while (7.9, 7.9) rounds to 8 and is brought back to 7.
  for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.hit) << c.x << "," << c.y;
  // With no sprite there is no alpha to read, and even the opaque pixel's place must miss.
  img->SetSprite(nullptr);
  EXPECT_FALSE(at(2, 3));
}

TEST_F(ImageStates, OutlineCopiesSitInEightDirectionsUnderTheSource) {
  GameObject* holder = &AddRect(canvasObject, "Holder", {300, 300})->gameObject();
  AddRect(holder, "Before");
  auto sprite = SolidSprite(4, 4, {255, 255, 255, 255});
  auto* srcRect = AddRect(holder, "Star", {60, 60}, {10, 20});
  GameObject* star = &srcRect->gameObject();
  star->AddComponent<engine::Image>()->SetSprite(sprite.get());
  AddRect(holder, "After");
  auto* outline = star->AddComponent<UIImageOutline>();
  // Stops the test here if copies are lacking, since the lines below index up to 7.
  ASSERT_EQ(outline->_clones.size(), 8u);
  // Before, Star and After, plus the eight copies, which are made as soon as the component is
  // added.
  EXPECT_EQ(holder->childCount(), 11);
  EXPECT_EQ(holder->GetChild(holder->childCount() - 1), star);  // drawn over its outline
  auto clone = [&](int k) { return outline->_clones[k]->rectTransform(); };
  EXPECT_EQ(clone(0)->gameObject().name(), "Outline_0");
  EXPECT_EQ(clone(7)->gameObject().name(), "Outline_7");
  EXPECT_FALSE(clone(0)->gameObject().activeSelf());  // off by default
  // The star is at (10, 20) and the thickness starts at 2, so the first copy lies 2 units to the
  // right.
  EXPECT_EQ(clone(0)->anchoredPosition(), (Vector2{12, 20}));
  // Diagonal copies move 2 / √2 = 1.41421 on each axis, which keeps them 2 units away like the
  // straight ones.
  EXPECT_NEAR(clone(4)->anchoredPosition().x, 10 + 1.41421f, 1e-4f);
  EXPECT_NEAR(clone(4)->anchoredPosition().y, 20 + 1.41421f, 1e-4f);
  EXPECT_EQ(clone(3)->anchoredPosition(), (Vector2{10, 18}));
  EXPECT_EQ(clone(5)->sizeDelta(), (Vector2{60, 60}));
  EXPECT_EQ(outline->_clones[2]->sprite(), sprite.get());
  // The copies are decoration and must not take touches meant for the star or its neighbours.
  EXPECT_FALSE(outline->_clones[2]->raycastTarget());
  // Siblings are drawn in order, so a lower index puts the copy underneath.
  EXPECT_LT(clone(0)->GetSiblingIndex(), srcRect->GetSiblingIndex());

  outline->SetOutline(true);
  outline->SetColor(Color::red());
  EXPECT_TRUE(clone(6)->gameObject().activeSelf());
  EXPECT_EQ(outline->_clones[6]->color(), Color::red());
  // A negative thickness is held at 0, which puts the copies exactly on the star's own position.
  outline->SetThickness(-3);
  EXPECT_EQ(outline->_thickness, 0.0f);
  EXPECT_EQ(clone(1)->anchoredPosition(), (Vector2{10, 20}));

  star->SetActive(false);
  star->SetActive(true);  // disabling switched it off for good
  EXPECT_FALSE(outline->_outlineOn);
  EXPECT_FALSE(clone(0)->gameObject().activeSelf());
  // The list still has an entry for the destroyed copy, so switching the outline on must step over
  // it and still reach the others.
  engine::DestroyImmediate(&clone(2)->gameObject());
  outline->SetOutline(true);  // a destroyed copy is skipped
  EXPECT_TRUE(clone(0)->gameObject().activeSelf());
}

// Follows one selector over two images. Choosing an image enables an Outline on it and disables
// the one on the image before, which stays attached.
TEST_F(ImageStates, OutlineTargetMovesOneEffect) {
  auto* a = AddRect(canvasObject, "A")->gameObject().AddComponent<engine::Image>();
  auto* b = AddRect(canvasObject, "B")->gameObject().AddComponent<engine::Image>();
  auto* target = GameObject::Create("Selector")->AddComponent<OutlineTarget>();
  target->SetTarget(a);
  auto* ea = a->GetComponent<engine::Outline>();
  ASSERT_NE(ea, nullptr);
  EXPECT_TRUE(ea->enabled());
  // The default colour is 235 / 255 green and 4 / 255 blue with full red, a strong yellow.
  EXPECT_EQ(ea->effectColor(), (Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_EQ(ea->effectDistance(), (Vector2{2, 2}));
  target->SetTarget(b);
  EXPECT_FALSE(ea->enabled());
  EXPECT_EQ(a->GetComponent<engine::Outline>(), ea);  // left on the old image
  // Acts on the current target at once, with a negative value held at 0.
  target->SetThickness(-1);
  EXPECT_EQ(b->GetComponent<engine::Outline>()->effectDistance(), (Vector2{0, 0}));
  // A null target only clears the selection: the last image's effect is switched off and nothing
  // new is marked.
  target->SetTarget(nullptr);
  EXPECT_FALSE(b->GetComponent<engine::Outline>()->enabled());
}

}  // namespace
