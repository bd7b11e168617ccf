// The dialog base: open and close order, the run's list of open dialogs, the overlay fade and
// the close buttons locked while an animation runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFoundationFixture.h"
#include "game/ui/MoveFade.h"
#include "game/ui/Popup.h"
#include "engine/io/Resources.h"

namespace {

using engine::GameObject;
using Strings = std::vector<std::string>;

// Checks the life of a dialog. Opening activates it, adds it to the static list of open dialogs
// and runs the intro beside the overlay fade; closing takes one entry off the list at once, runs
// the outro, then calls the callback, deactivates the dialog and fires the closed event. The close
// buttons are locked while either animation runs, so the tests wait 0.35 s to get past the 0.3 s
// ones.
class PopupTest : public uifound::UiFoundationTest {
 protected:
  // A dialog laid out as the convention says, inactive, with 0.3 s intro and outro.
  Popup* MakeDialog(const char* name) {
    auto* root = &uifound::AddRect(canvasObject, name, {1080, 1920})->gameObject();
    // Inactive while it is put together, so nothing wakes before the fields at the end are set.
    root->SetActive(false);
    auto* overlay = uifound::AddButton(root, "Overlay", {1080, 1920});
    overlay->gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* part = &uifound::AddRect(root, "Popup", {600, 400})->gameObject();
    part->AddComponent<engine::CanvasGroup>();
    auto* mf = part->AddComponent<MoveFade>();
    mf->_moveFadeIntro = MakeMoveFade(0.3f);
    mf->_moveFadeOuttro = MakeMoveFade(0.3f);
    // The outro has to fade from visible to invisible, so both ends are given here.
    mf->_moveFadeOuttro->FromFade = 1;
    mf->_moveFadeOuttro->ToFade = 0;
    auto* anim = part->AddComponent<UIAnim>();
    auto* hide = uifound::AddButton(part, "HideBtn", {80, 80}, {250, 150});
    auto* popup = root->AddComponent<Popup>();
    // As set in the editor.
    popup->_popup = anim;
    popup->_hideBtn = hide;
    popup->_overlayBtn = overlay;
    popup->_overlay = overlay->GetComponent<engine::CanvasGroup>();
    return popup;
  }
};

TEST_F(PopupTest, OpeningFadesTheOverlayBesideTheIntroAndUnlocksTheButtonsAtItsEnd) {
  Popup* p = MakeDialog("Dialog");
  p->_popupSound = engine::Resources::Load<engine::AudioClip>("Audio/Sounds/pop");
  bool opened = false;
  p->ShowPopup([&] { opened = true; });
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_EQ(Plays("pop"), 1);  // at the start of the opening
  EXPECT_FALSE(p->HideBtn()->interactable());
  EXPECT_FALSE(p->OverlayBtn()->interactable());
  // Whether the click reports a hit doesn't matter; only a click that also closes the dialog fails
  // the check.
  EXPECT_FALSE(ui.Click("Canvas/Dialog/Popup/HideBtn") && !p->gameObject().activeSelf());
  harness.Seconds(0.35f);
  EXPECT_TRUE(opened);
  EXPECT_FLOAT_EQ(p->Overlay()->alpha(), 1);
  EXPECT_TRUE(p->HideBtn()->interactable());
  EXPECT_EQ(Popup::GetLastActivePopup(), p);
}

TEST_F(PopupTest, ClosingRunsTheCallbackThenDeactivatesThenFiresTheClosedEventOnce) {
  Popup* p = MakeDialog("Dialog");
  p->ShowPopup(nullptr);
  harness.Seconds(0.35f);
  Strings order;
  p->onClosed.Add([&] {
    order.push_back(p->gameObject().activeSelf() ? "closed-active" : "closed-inactive");
    // Adds a handler while the event is firing. It must neither run in this round nor stay behind
    // for the next close.
    p->onClosed.Add([&] { order.push_back("late"); });  // dropped with the rest
  });
  p->HidePopup([&] { order.push_back(p->gameObject().activeSelf() ? "callback-active" : "callback-inactive"); });
  // The dialog leaves the list when closing starts, not when the outro ends.
  EXPECT_EQ(Popup::GetLastActivePopup(), nullptr);
  EXPECT_FALSE(p->HideBtn()->interactable());
  harness.Seconds(0.4f);
  // The callback still sees an active dialog, while handlers of the closed event see an inactive
  // one.
  EXPECT_EQ(order, (Strings{"callback-active", "closed-inactive"}));
  EXPECT_FLOAT_EQ(p->Overlay()->alpha(), 0);
  EXPECT_TRUE(p->onClosed.Empty());
  EXPECT_TRUE(p->HideBtn()->interactable());
}

TEST_F(PopupTest, TheOpenListCountsDoubleOpensAndHideAllEmptiesIt) {
  EXPECT_EQ(Popup::GetLastActivePopup(), nullptr);
  Popup* a = MakeDialog("A");
  Popup* b = MakeDialog("B");
  Popup* c = MakeDialog("C");
  a->ShowPopup(nullptr);
  b->ShowPopup(nullptr);
  b->ShowPopup(nullptr);  // appended a second time
  EXPECT_EQ(Popup::ActivePopups().size(), 3u);
  b->HidePopup(nullptr);
  // The list was A, B, B, and one close leaves A, B, so B still counts as the last one open even
  // while its outro runs.
  EXPECT_EQ(Popup::GetLastActivePopup(), b);  // one close removes one entry
  c->ShowPopup(nullptr);
  int closed = 0;
  for (Popup* p : {a, b, c}) p->onClosed.Add([&] { ++closed; });
  // B has been closed once already and is still listed, yet the count below expects one closed
  // event from each of the three dialogs.
  Popup::HideAllPopups();
  EXPECT_TRUE(Popup::ActivePopups().empty());
  harness.Seconds(0.5f);
  EXPECT_EQ(closed, 3);
  for (Popup* p : {a, b, c}) EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(PopupTest, ClosingAClosedDialogStillAnimatesAndFiresAndTheOverlayFadesFromWhereItIs) {
  Popup* p = MakeDialog("Dialog");
  int closed = 0;
  p->onClosed.Add([&] { ++closed; });
  // This dialog was never opened, so closing it has no list entry to remove but must still run to
  // its end.
  p->HidePopup(nullptr);
  harness.Seconds(0.35f);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Popup::ActivePopups().empty());

  p->Overlay()->SetAlpha(0.4f);
  p->ShowPopup(nullptr);
  harness.Frame();
  // A fade that started again from 0 would still be below 0.4 after a single frame.
  EXPECT_GT(p->Overlay()->alpha(), 0.4f);
}

TEST_F(PopupTest, TheOverlayButtonClosesOnceAfterTheIntro) {
  Popup* p = MakeDialog("Dialog");
  int closed = 0;
  p->onClosed.Add([&] { ++closed; });
  p->ShowPopup(nullptr);
  harness.Seconds(0.35f);
  EXPECT_TRUE(ui.Click(&p->OverlayBtn()->gameObject()));
  // A second close here would show up as a count of 2 below.
  ui.Click("Canvas/Dialog/Popup/HideBtn");  // locked while the outro runs
  harness.Seconds(0.35f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(PopupTest, ADialogOpenedLaterComesInFrontOfTheOpenOnesAndStaysBehindWhatFollowsThem) {
  Popup* back = MakeDialog("Back");
  Popup* front = MakeDialog("Front");
  MakeDialog("Closed");
  // Closed and Blocker come after the open dialog, to show how far a newly opened one may move.
  uifound::AddRect(canvasObject, "Blocker", {1080, 1920});  // say, the touch blocker
  const auto order = [&] {
    Strings names;
    for (GameObject* child : canvasObject->Children()) names.push_back(child->name());
    return names;
  };
  const Strings scene = order();

  front->ShowPopup(nullptr);
  EXPECT_EQ(order(), scene);  // nothing open after it: it stays where it is
  back->ShowPopup(nullptr);
  harness.Seconds(0.35f);
  Strings expected = scene;
  std::erase(expected, "Back");
  // Back, Front, Closed, Blocker becomes Front, Back, Closed, Blocker.
  expected.insert(std::find(expected.begin(), expected.end(), "Front") + 1, "Back");
  EXPECT_EQ(order(), expected);  // past the open dialog only, not past the closed one or the blocker
  // Both dialogs have a button at this same spot, so the tap reaches Back only if it really lies
  // in front, and Front must stay open.
  EXPECT_TRUE(ui.Click("Canvas/Back/Popup/HideBtn"));
  harness.Seconds(0.35f);
  EXPECT_FALSE(back->gameObject().activeSelf());
  EXPECT_TRUE(front->gameObject().activeSelf());
}

}  // namespace
