// Canvas: the root of a UI tree. A root screen-space canvas drives its rect transform so that
// world space equals logical screen pixels (overlay) or the camera's view (camera mode).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }  // a nested canvas sorts on its own
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d);
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f);  // ignored while a CanvasScaler is enabled on the canvas

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas whose sorting order applies to this one's content.
  const Canvas* sortingCanvas() const;
  int effectiveSortingOrder() const { return sortingCanvas()->sortingOrder_; }
  // The camera pointer events are converted through (null for overlay: screen = world).
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // Re-applies the screen size, scaler and camera to a root canvas's rect transform.
  void Refresh();
  static void RefreshAll();
  // Runs the layout pass now instead of before drawing.
  static void ForceUpdateCanvases();
  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& Active();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
