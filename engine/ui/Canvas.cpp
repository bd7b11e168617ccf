/*
 * Keeps the list of enabled canvases and fits each root screen-space canvas to the screen or its
 * camera. Setters that affect placement store their value and call Refresh, which recomputes the
 * whole rect transform. The ancestor walks decide which canvas is the root, whose sorting order
 * counts and which camera converts pointer positions.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
struct CanvasList {
  std::vector<Canvas*> items;
};
std::vector<Canvas*>& Canvases() { return RunLocal<CanvasList>().items; }
}  // namespace

const std::vector<Canvas*>& Canvas::Active() { return Canvases(); }

void Canvas::Awake() { EventSystem::Install(); }

void Canvas::OnEnable() {
  Canvases().push_back(this);
  Refresh();
}

void Canvas::OnDisable() { std::erase(Canvases(), this); }

void Canvas::RefreshAll() {
  // Works on a copy, so the loop stays valid if the list changes during a refresh.
  auto list = Canvases();
  for (Canvas* c : list) c->Refresh();
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildAll(); }

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  Refresh();
}
void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  Refresh();
}
void Canvas::SetPlaneDistance(float d) {
  planeDistance_ = d;
  Refresh();
}
void Canvas::SetScaleFactor(float f) {
  // An active scaler owns the factor, and Refresh would overwrite this one anyway.
  if (auto* s = GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) return;
  // Refresh divides by the factor, so zero and negative values become 1.
  scaleFactor_ = f > 0.0f ? f : 1.0f;
  Refresh();
}

RectTransform* Canvas::rectTransform() const { return transform().AsRectTransform(); }

// Disabled canvases among the ancestors don't count, so a canvas below one can still be a root.
bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject().parent(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Goes on to the top without stopping, so the outermost enabled canvas wins.
  for (GameObject* g = gameObject().parent(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

const Canvas* Canvas::sortingCanvas() const {
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    auto* c = g->GetComponent<Canvas>();
    if (!c || !c->enabled()) continue;
    // The nearest enabled canvas that overrides sorting or is a root decides; nested ones without
    // an override are passed over.
    if (c->overrideSorting_ || c->isRootCanvas()) return c;
  }
  return this;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* cam = root->worldCamera_.Get()) return cam;
  // Camera mode without a camera yields null like overlay, matching how Refresh then places the
  // canvas.
  return root->renderMode_ == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

void Canvas::Refresh() {
  // Nested canvases and world-space ones keep the rect transform they were given.
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (auto* s = GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) scaleFactor_ = s->ComputeScaleFactor();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // Size times scale covers the screen: 1080 x 1920 pixels at factor 2 give a 540 x 960 rectangle,
  // scaled by 2 below.
  rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
  Camera* cam = worldCamera_.Get();
  if (renderMode_ == RenderMode::ScreenSpaceCamera && cam) {
    // World units per canvas unit. With camera size 5, height 1000 and factor 2, s is 0.02, so the
    // 500 units of canvas height span the view's 10.
    float s = 2.0f * cam->orthographicSize() * scaleFactor_ / h;
    rt->SetRotation(cam->transform().rotation());
    rt->SetPosition(cam->transform().position() + cam->forward() * planeDistance_);
    rt->SetLocalScale({s, s, s});
    return;
  }
  // Camera mode without a camera also ends up here and is laid out as an overlay.
  rt->SetRotation({});
  rt->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
  rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
}

QUIMBEL_ENUM_NAMES(Canvas::RenderMode, {Canvas::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                   {Canvas::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                   {Canvas::RenderMode::WorldSpace, "WorldSpace"})

void Canvas::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Property("renderMode", renderMode_, [&](RenderMode m) { SetRenderMode(m); });
  v.Field("sortingOrder", sortingOrder_);
  v.Field("overrideSorting", overrideSorting_);
  v.Property("worldCamera", worldCamera_, [&](Ref<Camera> c) { SetWorldCamera(c.Get()); });
  v.Property("planeDistance", planeDistance_, [&](float d) { SetPlaneDistance(d); });
}

}  // namespace engine
