// ContentSizeFitter: sizes its own rectangle to the minimum or preferred size of its content
// (the layout elements on the same object, such as a layout group or a text).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter();
  ~ContentSizeFitter() override;

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m) { fit_[0] = m; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m) { fit_[1] = m; }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
