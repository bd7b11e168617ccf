// NotifyCtrl: the toast. Show replaces the message, fades the toast in and slides it from its
// origin by _toPos; it vanishes at once when the slide ends. No queue: each Show restarts.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NotifyCtrl : public engine::Script {
  QUIMBEL_COMPONENT(NotifyCtrl, engine::Script)
 public:
  engine::Ref<engine::Text> _message;
  engine::Ref<engine::CanvasGroup> _canvasGroup;  // must sit on the toast's own object
  float _timeMove = 1.5f;
  engine::Ease _ease = engine::Ease::Linear;
  engine::Vector2 _toPos{0, 200};
  engine::Vector2 _originPos{};
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;

  void Fields(engine::FieldVisitor& v) override;
  void Show(const std::string& message);

 protected:
  void Awake() override;
};
