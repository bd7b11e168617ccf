// The event system: event order, routing to the pressed object, bubbling, blocking and hits.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Strings = std::vector<std::string>;

// Takes drags only (no press or click handler).
struct DragTaker : engine::Script, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
  // Borrowed from the fixture. The handlers use it unchecked, so a test must set it before the
  // first drag.
  Strings* trace = nullptr;
  // Adds up the deltas of the drag events, so a lost or repeated step shows up as a wrong sum.
  Vector2 total;
  void OnBeginDrag(engine::PointerEventData&) override { trace->push_back(name() + ".beginDrag"); }
  void OnDrag(engine::PointerEventData& e) override {
    trace->push_back(name() + ".drag");
    total += e.delta;
  }
  void OnEndDrag(engine::PointerEventData&) override { trace->push_back(name() + ".endDrag"); }
};

// Only the left half of the rectangle counts as opaque.
struct LeftHalfImage : engine::Image {
  // Local x is negative left of the middle because the test leaves the pivot at the centre. With a
  // 400 wide rectangle centred on x 540, a tap at 440 gives local x -100 and counts, while one at
  // 640 gives 100 and passes through to what lies behind.
  bool IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera* cam) const override {
    Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), screenPoint, cam, local);
    return local.x < 0.0f;
  }
};

// Shares an object with a Button in one test, to show that an exception in one click handler does
// not keep the next one from running.
struct Thrower : engine::Script, engine::IPointerClickHandler {
  void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
};

class EventSystemTest : public uitest::UiTest {
 protected:
  // Keeps the trace entries that end in the suffix, in their order. The match is case-sensitive:
  // "Drag" finds ".beginDrag" and ".endDrag" but leaves out ".drag", and ".click" needs its dot so
  // that an object's name cannot match by chance.
  Strings Only(std::string_view suffix) const {
    Strings out;
    for (const auto& t : trace)
      if (t.ends_with(suffix)) out.push_back(t);
    return out;
  }
};

// The release is about 5 px from the press, which is under the drag threshold and still on the
// target, so a click follows the up event and no drag events appear.
TEST_F(EventSystemTest, TapSendsEnterDownUpThenClick) {
  AddRecorder(&uitest::AddImage(canvasObject, "Target", {200, 100})->gameObject());
  ui.Press({540, 960});
  ui.Release({545, 962});
  EXPECT_EQ(trace, (Strings{"Target.enter", "Target.down", "Target.up", "Target.click"}));
}

// A spans x 140 to 340 and B 740 to 940, with a gap around the screen's centre. B gets its enter
// event but no up or click, since the press belongs to A, and A gets no click because the release
// happens over B.
TEST_F(EventSystemTest, DragAndUpStayWithThePressedObjectAfterThePointerLeavesIt) {
  AddRecorder(&uitest::AddImage(canvasObject, "A", {200, 100}, {-300, 0})->gameObject());
  AddRecorder(&uitest::AddImage(canvasObject, "B", {200, 100}, {300, 0})->gameObject());
  // Two steps over 600 px put the pointer at x 540 and then at 840. The first step already passes
  // the threshold, so the drag begins after A has been left.
  ui.Drag({240, 960}, {840, 960}, 2);
  // The first step lands between the two, the second on B.
  EXPECT_EQ(trace, (Strings{"A.enter", "A.down", "A.exit", "A.beginDrag", "A.drag", "B.enter", "A.drag", "A.up",
                            "A.endDrag"}));
}

// The press lands on the button, which takes no drags. The search for a drag handler goes up
// through Inner, which has none either, to Panel. As the drag then belongs to another object than
// the press, the button gets its up event early and no click.
TEST_F(EventSystemTest, DragBubblesToTheNearestAncestorAndTakesThePressFromAButton) {
  auto* panel = uitest::AddImage(canvasObject, "Panel", {800, 800});
  auto* taker = panel->gameObject().AddComponent<DragTaker>();
  taker->trace = &trace;
  auto* inner = uitest::AddImage(&panel->gameObject(), "Inner", {600, 600});
  auto* button = uitest::AddImage(&inner->gameObject(), "Btn", {200, 100})->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  bool buttonSawUp = false;
  // Sits on the button's own object, so it receives the up event sent there when the drag takes
  // over.
  struct UpProbe : engine::Script, engine::IPointerUpHandler, engine::IPointerDownHandler {
    bool* sawUp = nullptr;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override { *sawUp = true; }
  };
  button->gameObject().AddComponent<UpProbe>()->sawUp = &buttonSawUp;

  // Four steps of (25, 12.5). The first is about 28 px long, enough to start the drag, and its
  // delta must be part of the total.
  ui.Drag({540, 960}, {640, 1010}, 4);

  // Only the DragTaker writes to the trace here, so the first and last entries are the borders of
  // the drag itself.
  EXPECT_EQ(trace.front(), "Panel.beginDrag");
  EXPECT_EQ(trace.back(), "Panel.endDrag");
  EXPECT_FLOAT_EQ(taker->total.x, 100.0f);  // the deltas add up to the movement
  EXPECT_FLOAT_EQ(taker->total.y, 50.0f);
  EXPECT_TRUE(buttonSawUp) << "the button loses its press when the drag begins";
  EXPECT_EQ(clicks, 0);
}

// The first half moves at most about 7 px from the press, the second 20 px. The target is 400 px
// wide, so both releases land on it and the distance alone decides whether a drag starts.
TEST_F(EventSystemTest, MovementWithinTheDragThresholdStillClicks) {
  auto* rec = AddRecorder(&uitest::AddImage(canvasObject, "Target", {400, 400})->gameObject());
  ui.Press({540, 960});
  ui.MoveTo({545, 963});  // under 10 px
  ui.Release({546, 964});
  EXPECT_TRUE(rec->dragDeltas.empty());
  EXPECT_EQ(Only(".click"), (Strings{"Target.click"}));

  // The recorder stays attached, so without clearing, the first click would be counted again
  // below.
  trace.clear();
  ui.Press({540, 960});
  ui.MoveTo({560, 960});  // beyond it
  ui.Release({560, 960});
  EXPECT_EQ(Only("Drag"), (Strings{"Target.beginDrag", "Target.endDrag"}));
  // The dragged object also took the press, so releasing on it still counts as a click.
  EXPECT_EQ(Only(".click"), (Strings{"Target.click"}));
}

// A plain TEST rather than one on the fixture, because each case builds its own harness and
// canvas. A blocker or group from one case can then not affect the next.
TEST(EventSystemBlocking, WhatCoversAButtonDecidesWhetherATapReachesIt) {
  struct Case {
    const char* name;
    // Runs after the button exists, so whatever it adds to the canvas is a later sibling and lies
    // in front of the button.
    std::function<void(GameObject* canvas, GameObject* button)> arrange;
    int clicks;
  };
  const Case cases[] = {
      {"nothing on top", [](GameObject*, GameObject*) {}, 1},
      {"full-screen blocker on top",
       [](GameObject* c, GameObject*) {
         // The size is zero, but anchors from corner to corner stretch the rectangle over the
         // whole canvas.
         auto* b = uitest::AddRect(c, "Blocker", {0, 0});
         b->SetAnchorMin({0, 0});
         b->SetAnchorMax({1, 1});
         // A fully transparent colour still blocks: the hit test does not look at alpha.
         b->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color::clear());
       },
       0},
      {"blocker that is no raycast target",
       [](GameObject* c, GameObject*) {
         uitest::AddImage(c, "Blocker", {1080, 1920})->SetRaycastTarget(false);
       },
       1},
      {"blocker under a group that does not block raycasts",
       [](GameObject* c, GameObject*) {
         auto* group = uitest::AddRect(c, "Group", {1080, 1920});
         // The flag is set on the parent and must reach the Blocker below it, which is itself
         // still a raycast target.
         group->gameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         uitest::AddImage(&group->gameObject(), "Blocker", {1080, 1920});
       },
       1},
      {"button under a group that does not block raycasts",
       [](GameObject*, GameObject* button) { button->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); },
       0},
      {"button made non-interactable",
       [](GameObject*, GameObject* button) { button->GetComponent<engine::Button>()->SetInteractable(false); }, 0},
      {"button under a non-interactable group",
       [](GameObject* c, GameObject*) { c->AddComponent<engine::CanvasGroup>()->SetInteractable(false); }, 0},
      {"button under a non-interactable group that it ignores",
       [](GameObject* c, GameObject* button) {
         // The canvas group would disable the button. The button's own group cuts that inheritance
         // and is interactable by default, so the tap counts again.
         c->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
         button->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::Harness h;
    auto* root = GameObject::Create<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* button = uitest::AddImage(root, "Btn", {200, 100})->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The tap point is the button's centre in each case, so the arrangement is the only thing that
    // differs.
    c.arrange(root, &button->gameObject());
    engine::testing::UiDriver driver;
    driver.Tap({540, 960});
    EXPECT_EQ(clicks, c.clicks);
  }
}

// Being non-interactable does not take a button out of the search for a click handler. The search
// stops at the button, which ignores the click, and Parent is not asked.
TEST_F(EventSystemTest, ANonInteractableButtonStillTakesTheTapFromItsParent) {
  auto* parent = uitest::AddImage(canvasObject, "Parent", {600, 600});
  AddRecorder(&parent->gameObject());
  auto* button =
      uitest::AddImage(&parent->gameObject(), "Btn", {200, 100})->gameObject().AddComponent<engine::Button>();
  button->SetInteractable(false);
  ui.Tap({540, 960});
  // Looks at clicks alone, as the parent may well record other events, such as enter.
  EXPECT_TRUE(Only(".click").empty());
  EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, AnOverriddenHitTestLetsTapsThroughItsTransparentPart) {
  AddRecorder(&uitest::AddImage(canvasObject, "Below", {400, 400})->gameObject());
  // A bare rectangle, so that LeftHalfImage is its one graphic and no ordinary image catches the
  // right half.
  auto* shaped = uitest::AddRect(canvasObject, "Shaped", {400, 400});
  shaped->gameObject().AddComponent<LeftHalfImage>();
  AddRecorder(&shaped->gameObject());
  ui.Tap({440, 960});  // left half
  ui.Tap({640, 960});  // right half
  EXPECT_EQ(Only(".click"), (Strings{"Shaped.click", "Below.click"}));
}

// The sorting order of the canvas comes first; within one canvas a later sibling is in front.
// Overlay is the later root, yet its order of -1 puts it behind both images of the fixture's
// canvas.
TEST_F(EventSystemTest, TheFrontMostHitFollowsSortingOrderThenHierarchyOrder) {
  auto* over = GameObject::Create<engine::RectTransform>("Overlay");  // a later root, lower order
  over->AddComponent<engine::Canvas>()->SetSortingOrder(-1);
  uitest::AddImage(over, "OverlayImage", {300, 300});
  uitest::AddImage(canvasObject, "First", {300, 300});
  uitest::AddImage(canvasObject, "Second", {300, 300});
  auto& es = engine::EventSystem::current();
  std::vector<engine::RaycastResult> hits;
  // The hits are compared as a sequence, front to back, so the order matters and not just which
  // objects are found.
  es.RaycastAll({540, 960}, hits);
  Strings names;
  for (auto& h : hits) names.push_back(h.gameObject->name());
  EXPECT_EQ(names, (Strings{"Second", "First", "OverlayImage"}));

  over->GetComponent<engine::Canvas>()->SetSortingOrder(5);
  EXPECT_EQ(es.Raycast({540, 960}).gameObject->name(), "OverlayImage");
  // Child 1 is Second. Moved to index 0 it is drawn before First, which therefore becomes the
  // front hit once Overlay is sent back again.
  canvasObject->transform().GetChild(1)->SetAsFirstSibling();  // Second below First
  over->GetComponent<engine::Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(es.Raycast({540, 960}).gameObject->name(), "First");
}

// The packed hit list follows every change a hit depends on, with no frame between the change
// and the next raycast.
TEST_F(EventSystemTest, HitsFollowEachChangeWithoutAFrameBetween) {
  // Covers the whole screen, so a raycast that misses the target reads "Back" rather than nothing.
  uitest::AddImage(canvasObject, "Back", {1080, 1920});
  // Has no graphic of its own and is never hit. It only passes its transform and active state on
  // to Target.
  engine::RectTransform* group = uitest::AddRect(canvasObject, "Group", {400, 400});
  engine::Image* target = uitest::AddImage(&group->gameObject(), "Target", {200, 200});
  auto& es = engine::EventSystem::current();
  // Name of the front hit, or "-" when nothing is hit, so that a miss gives a readable failure
  // instead of a null dereference.
  auto front = [&](Vector2 p) {
    engine::RaycastResult r = es.Raycast(p);
    return r.gameObject ? r.gameObject->name() : std::string("-");
  };
  // Raycasts once before the first change, so the steps below test updates to a list that has
  // already been used.
  ASSERT_EQ(front({540, 960}), "Target");
  struct Step {
    const char* what;
    std::function<void()> change;
    Vector2 point;
    const char* hit;
  };
  // The steps build on each other: each starts from the state the previous one left, so their
  // order and points cannot be changed one at a time.
  const Step steps[] = {
      {"moved",
       [&] {
         target->rectTransform()->SetAnchoredPosition({300, 0});
       },
       {840, 960},
       "Target"},
      {"left behind", [] {}, {540, 960}, "Back"},
      {"parent scaled",
       [&] {
         // Halving the group halves both the offset and the size of Target: its centre goes from x
         // 840 to 540 + 150 = 690, and it spans 640 to 740.
         group->SetLocalScale({0.5f, 0.5f, 1});
       },
       {690, 960},
       "Target"},
      {"outside the scaled rect", [] {}, {840, 960}, "Back"},
      {"parent inactive", [&] { group->gameObject().SetActive(false); }, {690, 960}, "Back"},
      {"active again", [&] { group->gameObject().SetActive(true); }, {690, 960}, "Target"},
      {"graphic disabled", [&] { target->SetEnabled(false); }, {690, 960}, "Back"},
      {"enabled, not a target", [&] { target->SetEnabled(true), target->SetRaycastTarget(false); }, {690, 960}, "Back"},
      {"a target again", [&] { target->SetRaycastTarget(true); }, {690, 960}, "Target"},
      {"resized",
       [&] {
         // At half scale the new width is 200 px, so Target spans x 590 to 790. The point at 780
         // lay outside the old rectangle.
         target->rectTransform()->SetSizeDelta({400, 200});
       },
       {780, 960},
       "Target"},
      {"parent turned",
       [&] {
         // A quarter turn swings the offset of 150 px from the right to straight up, to y 960 +
         // 150 = 1110.
         group->SetLocalEulerAngles({0, 0, 90});
       },
       {540, 1110},
       "Target"},
      {"destroyed", [&] { engine::DestroyImmediate(&target->gameObject()); }, {540, 1110}, "Back"},
      {"added",
       [&] {
         uitest::AddImage(canvasObject, "New", {50, 50}, {-300, 0});
       },
       {240, 960},
       "New"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // No frame runs between the change and the raycast, so an update put off until the next frame
    // would fail here.
    s.change();
    EXPECT_EQ(front(s.point), s.hit);
  }
}

TEST_F(EventSystemTest, HoverSendsMoveWithoutAPressAndExitWhenLeaving) {
  auto* rec = AddRecorder(&uitest::AddImage(canvasObject, "Target", {200, 100})->gameObject());
  // Moves are left out of the trace unless asked for, which keeps the other tests' expected lists
  // short.
  rec->recordMoves = true;
  ui.MoveTo({500, 960});
  ui.MoveTo({520, 960});
  EXPECT_TRUE(engine::EventSystem::current().IsPointerOverGameObject());
  // Far outside the target. The canvas has no graphic, so the pointer is then over nothing.
  ui.MoveTo({100, 100});
  EXPECT_FALSE(engine::EventSystem::current().IsPointerOverGameObject());
  EXPECT_EQ(trace, (Strings{"Target.enter", "Target.move", "Target.move", "Target.exit"}));
}

// Enter events go from the hit object up to its parents. Moving from Left to Right stays inside
// Panel, their common ancestor, so Panel gets neither an exit nor a second enter.
TEST_F(EventSystemTest, EnterAndExitWalkUpToTheCommonAncestor) {
  auto* panel = uitest::AddImage(canvasObject, "Panel", {1000, 400});
  AddRecorder(&panel->gameObject());
  AddRecorder(&uitest::AddImage(&panel->gameObject(), "Left", {200, 200}, {-300, 0})->gameObject());
  AddRecorder(&uitest::AddImage(&panel->gameObject(), "Right", {200, 200}, {300, 0})->gameObject());
  ui.MoveTo({240, 960});
  ui.MoveTo({840, 960});
  EXPECT_EQ(trace, (Strings{"Left.enter", "Panel.enter", "Left.exit", "Right.enter"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndLaterEventsStillArrive) {
  auto* target = uitest::AddImage(canvasObject, "Target", {200, 100});
  // Added before the Button, so the exception comes while a second click handler on the same
  // object is still waiting.
  target->gameObject().AddComponent<Thrower>();
  auto* button = target->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  ui.Tap({540, 960});
  // Checks the start and the end of the message apart, leaving out the text between them. The end
  // holds the object's path and the text of the exception.
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "OnPointerClick of "));
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "on 'Canvas/Target': boom"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AnObjectDestroyedByItsDownHandlerGetsNoMoreEvents) {
  struct SelfDestruct : engine::Script, engine::IPointerDownHandler, engine::IPointerClickHandler {
    int* clicks = nullptr;
    // Destroys the object at once, in the middle of the event being sent, so the up and click of
    // the same tap must not reach it.
    void OnPointerDown(engine::PointerEventData&) override { engine::DestroyImmediate(&gameObject()); }
    void OnPointerClick(engine::PointerEventData&) override { ++*clicks; }
  };
  int clicks = 0;
  uitest::AddImage(canvasObject, "Target", {200, 100})->gameObject().AddComponent<SelfDestruct>()->clicks = &clicks;
  ui.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  // Shows that the handler really ran; zero clicks alone would also fit a tap that missed.
  EXPECT_EQ(canvasObject->childCount(), 0);
}

TEST_F(EventSystemTest, ClickHelperReportsWhetherTheObjectWasReachable) {
  // Lies 400 px below the centre, so the helper has to aim at the object it was given.
  auto* button =
      uitest::AddImage(canvasObject, "Btn", {200, 100}, {0, -400})->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  EXPECT_TRUE(ui.Click("Canvas/Btn"));
  EXPECT_EQ(clicks, 1);
  // A later sibling over the full screen. The helper must report false and must not call the
  // button past the cover.
  uitest::AddImage(canvasObject, "Cover", {1080, 1920});
  EXPECT_FALSE(ui.Click("Canvas/Btn"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.Click("Canvas/Missing"));
}

}  // namespace
