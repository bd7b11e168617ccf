// UI property tweens: canvas-group and graphic alpha, colour, anchored positions.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UiTweens;

// Each test has its own harness, and since nothing moves between frames, the checks after Play see
// settled values.
class UiTweening : public ::testing::Test {
 protected:
  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.125f + 0.5f); ++i) h.Frame(0.125f);
  }
  engine::testing::Harness h;
};

TEST_F(UiTweening, AlphaOfAGroupAndOfAnImageKeepTheirOtherChannels) {
  GameObject* go = GameObject::Create<RectTransform>("Toast");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor({1, 0.5f, 0.25f, 1});
  // The image tween has to change alpha only. Halfway from 1 to 0.5 its alpha is 0.75, while red,
  // green and blue keep the values set above.
  UiTweens::Alpha(*group, 0.0f, 1.0f);
  UiTweens::Alpha(*image, 0.5f, 1.0f);
  Play(0.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(image->color(), (engine::Color{1, 0.5f, 0.25f, 0.75f}));
}

TEST_F(UiTweening, ColourAndAnchoredMovesReachTheirEnds) {
  GameObject* go = GameObject::Create<RectTransform>("Door");
  // The cast holds because the object was created with a RectTransform as its transform.
  auto& rect = static_cast<RectTransform&>(go->transform());
  auto* image = go->AddComponent<engine::Image>();
  rect.SetAnchoredPosition({10, 20});
  image->SetColor({0, 0, 0, 0});
  UiTweens::AnchorPosX(rect, 50.0f, 1.0f);
  UiTweens::Colour(*image, {1, 1, 1, 1}, 1.0f);
  // Halfway, x has gone from 10 to 30 and y is still 20, as the X tween leaves it alone.
  Play(0.5f);
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{30, 20}));
  EXPECT_EQ(image->color(), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
  UiTweens::AnchorPos(rect, {0, 0}, 0.5f);  // created later: wins over the X move
  // The X move and the new tween both finish in this last frame. The former writes x = 50 and the
  // latter then sets it to 0, after which no tween is left.
  Play(0.5f);
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, 0}));
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
