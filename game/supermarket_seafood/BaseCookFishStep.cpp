/*
 * Gives the kitchen steps their shared entry, tap binding and hand-back. Subclasses call the base
 * EnterStep before BindOnce, because it drops all earlier bindings.
 */
#include "game/supermarket_seafood/BaseCookFishStep.h"

#include <memory>

#include "game/supermarket_seafood/MakeSeaFoodPanel.h"

void BaseCookFishStep::Fields(engine::FieldVisitor& v) { v.Field("stepIndex", stepIndex); }

void BaseCookFishStep::Awake() { _Panel = GetComponent<MakeSeaFoodPanel>(); }

void BaseCookFishStep::EnterStep(std::function<void()> onDone) {
  // Covers an entry that comes before Awake has found the screen.
  if (!_Panel) _Panel = GetComponent<MakeSeaFoodPanel>();
  UnbindAll();  // a step entered again before its tap keeps one binding, not two
  _OnDone = std::move(onDone);
}

void BaseCookFishStep::OnDoneStep() {
  if (!_OnDone) return;
  auto call = _OnDone;  // the callback may enter the next step
  call();
}

void BaseCookFishStep::BindOnce(engine::Button* button, std::function<void()> handler) {
  if (!button) return;
  // The handler needs its own token, which exists only once Add returns, so both share this heap
  // value.
  auto token = std::make_shared<engine::Event<>::Token>(0);
  engine::Ref<engine::Button> ref(button);
  engine::Ref<BaseCookFishStep> self(this);
  *token = button->onClick.Add(this, [self, ref, token, handler] {
    // Unbinding comes before the handler, which may therefore bind the same button again.
    if (ref) ref->onClick.Remove(*token);
    if (self) std::erase_if(self->bindings_, [&](const Binding& b) { return b.token == *token; });
    handler();
  });
  bindings_.push_back({ref, *token});
}

void BaseCookFishStep::UnbindAll() {
  for (auto& b : bindings_)
    if (b.button) b.button->onClick.Remove(b.token);
  bindings_.clear();
}
