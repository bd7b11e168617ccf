// Interfaces of the layout pass: elements report sizes, controllers set them.
// A rebuild first asks every element for its sizes bottom-up, then lets controllers set sizes
// top-down, horizontally first and then vertically.
#pragma once

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0.0f; }
  virtual float preferredWidth() const { return 0.0f; }
  virtual float flexibleWidth() const { return -1.0f; }  // -1: not set
  virtual float minHeight() const { return 0.0f; }
  virtual float preferredHeight() const { return 0.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own rectangle (content size fitter).
class ILayoutSelfController : public ILayoutController {};

// A controller that places its children (layout groups).
class ILayoutGroup : public ILayoutController {};

// Marks an element that layout groups skip (LayoutElement.ignoreLayout).
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
