// FloatingText: a number (or any short text) that rises from a point and fades out, then
// removes itself. Spawn copies a template under a parent at a world position.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

namespace engine {

class FloatingText : public Script {
 public:
  float rise = 120.0f;    // logical pixels travelled upwards
  float duration = 0.8f;  // seconds of game time
  Ref<Text> text;         // the label; the object's own Text when empty

  void Fields(FieldVisitor& v) override;

  // A copy of the template under parent, placed at worldPosition, showing value.
  static FloatingText* Spawn(FloatingText* templateText, Vector3 worldPosition, GameObject* parent,
                             const std::string& value);
  float elapsed() const { return elapsed_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
  Vector3 start_{};
  float startAlpha_ = 1.0f;
};

}  // namespace engine
