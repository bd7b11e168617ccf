// LayoutElement: overrides the sizes an object reports to layout groups (-1 leaves one unset),
// or takes the object out of layout altogether.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Answers layout queries with stored numbers instead of measuring anything. The setters keep a
// value as given, without clamping it or starting a rebuild, so a change counts when the sizes are
// next read. Through the ignorer interface the same component can also take its object out of the
// groups' child lists.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float v) { minHeight_ = v; }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
  int layoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int v) { layoutPriority_ = v; }

 private:
  bool ignoreLayout_ = false;
  // Negative means unset, so 0 is a real override and not the same as leaving the size alone.
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  // One above the default of 0 in ILayoutElement.
  int layoutPriority_ = 1;
};

}  // namespace engine
