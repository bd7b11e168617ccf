// Button frames follow their button's own interactable flag, one frame later.
#include <gtest/gtest.h>

#include "UiWidgetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/FrameBtn.h"

namespace {

class FrameBtnTest : public widgets::WidgetTest {
 protected:
  // A button whose frame image starts enabled or not; the component wakes after the fields are set.
  FrameBtn* Make(bool frameEnabled) {
    auto* go = &widgets::AddRect(canvasObject, "Btn")->gameObject();
    go->SetActive(false);
    button = go->AddComponent<engine::Button>();
    frame = widgets::AddRect(go, "Frame")->gameObject().AddComponent<engine::Image>();
    frame->SetEnabled(frameEnabled);
    auto* f = go->AddComponent<FrameBtn>();
    f->_frame = frame;
    go->SetActive(true);
    return f;
  }
  engine::Button* button = nullptr;
  engine::Image* frame = nullptr;
};

TEST_F(FrameBtnTest, TheFrameHidesAndShowsWithTheButtonsInteractableFlag) {
  Make(true);
  h.Frame();
  EXPECT_TRUE(frame->enabled());
  button->SetInteractable(false);
  EXPECT_TRUE(frame->enabled());  // not before the next frame
  h.Frame();
  EXPECT_FALSE(frame->enabled());
  button->SetInteractable(true);
  h.Frame();
  EXPECT_TRUE(frame->enabled());
}

TEST_F(FrameBtnTest, ADisabledFrameSwitchesTheComponentOffForGood) {
  FrameBtn* f = Make(false);
  EXPECT_FALSE(f->enabled());
  button->SetInteractable(false);
  h.Frame();
  button->SetInteractable(true);
  h.Frame();
  EXPECT_FALSE(frame->enabled());
}

}  // namespace
