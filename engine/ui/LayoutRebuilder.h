// LayoutRebuilder: runs the layout pass. Sizes are gathered bottom-up and set top-down,
// horizontally and then vertically. Every frame, before drawing, each layout root (a controller
// whose parent is no layout group) is rebuilt; ForceRebuildLayoutImmediate does one at once.
#pragma once

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds every active layout root (the per-frame pass; also Canvas::ForceUpdateCanvases).
  static void RebuildAll();

  // Layout controllers register for the per-frame pass from construction to destruction.
  static void Register(Component* controller);
  static void Unregister(Component* controller);
};

}  // namespace engine
