// LoadingPanel: the screen the app opens on. It fills its bar over timeLoading seconds of game
// time (standing still while time is frozen), then hands over to the home screen, binds the
// home mode buttons to the A/B variant and tells the ads that loading is done.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingPanel : public engine::Script {
  QUIMBEL_COMPONENT(LoadingPanel, engine::Script)
 public:
  float timeLoading = 3.0f;
  engine::Ref<engine::Image> imageLine;
  engine::Ref<engine::Transform> _strawberry;  // rides on the bar's leading edge
  engine::Ref<engine::Text> text;
  int indexTextLoading = 0;  // caption counter, a cycle of 90 steps

  void Fields(engine::FieldVisitor& v) override;

  void Loading();      // starts the bar
  void LoadingDone();  // the bar is full

 protected:
  void Start() override { Loading(); }

 private:
  void OnStep(float value);
};
