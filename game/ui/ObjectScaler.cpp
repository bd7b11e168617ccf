#include "game/ui/ObjectScaler.h"

#include "engine/ui/Camera.h"

void ObjectScaler::Start() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || cam->orthographicSize() == 0.0f) return;
  // The half-width the camera would show at an orthographic size of 20.
  float w = cam->orthographicSize() * cam->aspect() * (20.0f / cam->orthographicSize());
  if (w < kReferenceWidth) {
    float k = w * startScale / kReferenceWidth;
    transform().SetLocalScale({k, k, k});
  }
}
