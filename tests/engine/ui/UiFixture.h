// Shared set-up for UI tests: a harness with an overlay canvas at the logical screen size, and
// helpers to add rectangles and event recorders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"

namespace uitest {

// A rectangle of a size at an anchored position (centred anchors and pivot by default).
inline engine::RectTransform* AddRect(engine::GameObject* parent, std::string name, engine::Vector2 size,
                                      engine::Vector2 pos = {}) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(std::move(name), parent);
  auto* rt = go->transform().AsRectTransform();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// A rectangle that is a raycast target.
inline engine::Image* AddImage(engine::GameObject* parent, std::string name, engine::Vector2 size,
                               engine::Vector2 pos = {}) {
  return AddRect(parent, std::move(name), size, pos)->gameObject().AddComponent<engine::Image>();
}

// Records every pointer event it gets as "<object>.<event>" in a shared trace.
struct Recorder : engine::Script,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IPointerMoveHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
  std::vector<std::string>* trace = nullptr;
  std::vector<engine::Vector2> dragDeltas;
  bool recordMoves = false;
  void Mark(const char* what) {
    if (trace) trace->push_back(name() + "." + what);
  }
  void OnPointerDown(engine::PointerEventData&) override { Mark("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Mark("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Mark("click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Mark("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Mark("exit"); }
  void OnPointerMove(engine::PointerEventData&) override {
    if (recordMoves) Mark("move");
  }
  void OnBeginDrag(engine::PointerEventData&) override { Mark("beginDrag"); }
  void OnDrag(engine::PointerEventData& e) override {
    Mark("drag");
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(engine::PointerEventData&) override { Mark("endDrag"); }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }
  engine::RectTransform& canvasRect() { return *canvasObject->transform().AsRectTransform(); }
  Recorder* AddRecorder(engine::GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->trace = &trace;
    return r;
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  std::vector<std::string> trace;
};

}  // namespace uitest
