/*
 * Draws customers from a shared bag and slides up to two pictures leftwards, the new customer and
 * a copy of the one served. ChangeCustomer prepares a change: it fills the copy, draws an index
 * and raises the flags. FixedUpdate then moves whatever is flagged and reports the arrival. Both
 * paths are measured from rootPos, which Awake reads, so ChangeCustomer relies on Awake having
 * run.
 */
#include "game/progression/CustomerJobParttime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
struct Bag {
  std::vector<int> customers;
};
}  // namespace

void CustomerJobParttime::Fields(engine::FieldVisitor& v) {
  v.Field("imageCustomer", imageCustomer);
  v.Field("spriteCustomers", spriteCustomers);
  v.Field("_numCustomerState", _numCustomerState);
  v.Field("speedMove", speedMove);
  v.Field("canvasGroup", canvasGroup);
  v.Field("customerClone", customerClone);
  v.Field("animationCurve", animationCurve);
}

// Static, so every component of this type draws from the same bag within a run.
std::vector<int>& CustomerJobParttime::listIndex() { return engine::RunLocal<Bag>().customers; }

// Twelve sprites at three states make 4 customers; a state count of 0 gives 0 instead of a
// division by zero.
int CustomerJobParttime::CountCustomer() const {
  return _numCustomerState > 0 ? static_cast<int>(spriteCustomers.size()) / _numCustomerState : 0;
}

engine::Sprite* CustomerJobParttime::GetSpriteCustomer(int customer) const {
  const std::size_t at = static_cast<std::size_t>(customer) * static_cast<std::size_t>(_numCustomerState);
  return customer >= 0 && at < spriteCustomers.size() ? spriteCustomers[at] : nullptr;
}

// Null when the object's transform is not a RectTransform; the callers test for that.
engine::RectTransform* CustomerJobParttime::Rect() const {
  return dynamic_cast<engine::RectTransform*>(&const_cast<CustomerJobParttime*>(this)->transform());
}

void CustomerJobParttime::Awake() {
  if (engine::RectTransform* rect = Rect()) rootPos = rect->anchoredPosition();
  if (spriteCustomers.size() < 3 || spriteCustomers.size() % 3 != 0)
    engine::Log::Error("CustomerJobParttime on '{}': {} customer sprites; three moods per customer are needed", path(),
                       spriteCustomers.size());
  if (customerClone) customerClone->gameObject().SetActive(false);
}

void CustomerJobParttime::ChangeCustomer(std::function<void()> onArrived, bool last, bool leaving) {
  engine::RectTransform* rect = Rect();
  if (leaving && customerClone && imageCustomer) {
    if (auto* clone = dynamic_cast<engine::RectTransform*>(&customerClone->transform()))
      clone->SetAnchoredPosition(rootPos);
    // The copy takes the old picture now, because SetState below puts the new customer's sprite on
    // imageCustomer.
    customerClone->SetSprite(imageCustomer->sprite());
    customerClone->gameObject().SetActive(true);
    leaving_ = true;
  }
  std::vector<int>& bag = listIndex();
  if (bag.empty())
    for (int i = 0; i < static_cast<int>(spriteCustomers.size()) / 3; ++i) bag.push_back(i);
  if (rect) rect->SetAnchoredPosition({rootPos.x + kOffstage, rootPos.y});
  if (canvasGroup) canvasGroup->SetAlpha(0);
  // Still empty after the refill only when there are fewer than three sprites; onArrived is then
  // not kept, so no arrival is reported.
  if (bag.empty()) {
    engine::Log::Error("CustomerJobParttime on '{}': no customer to draw", path());
    return;
  }
  const int at = engine::Random::Range(0, static_cast<int>(bag.size()));
  currentIndexCustomer = bag[at];
  // Removing the drawn entry prevents a repeat until the bag is empty: nine sprites give customers
  // 0, 1 and 2, each drawn once per filling.
  bag.erase(bag.begin() + at);
  SetState(StateCustomer::normal);
  if (last) return;
  onArrived_ = std::move(onArrived);
  walkingIn_ = true;
}

void CustomerJobParttime::SetState(StateCustomer state) {
  // Customer 2 in the sad state uses sprite 2 * 3 + 2 = 8; an index past the list leaves the
  // picture as it was.
  const std::size_t at = static_cast<std::size_t>(currentIndexCustomer) * static_cast<std::size_t>(_numCustomerState) +
                         static_cast<std::size_t>(state);
  if (imageCustomer && at < spriteCustomers.size()) imageCustomer->SetSprite(spriteCustomers[at]);
}

void CustomerJobParttime::Wobble(engine::Transform& t) const {
  t.SetLocalEulerAngles({0, 0, animationCurve.Evaluate(engine::Time::time())});
}

void CustomerJobParttime::FixedUpdate() {
  if (leaving_ && customerClone) {
    if (auto* clone = dynamic_cast<engine::RectTransform*>(&customerClone->transform())) {
      // At 50 units a step the copy needs 20 moves to cover 1000 units; the step after them hides
      // it.
      if (clone->anchoredPosition().x > rootPos.x - kOffstage) {
        clone->SetAnchoredPosition({clone->anchoredPosition().x - speedMove, clone->anchoredPosition().y});
        Wobble(*clone);
      } else {
        leaving_ = false;
        customerClone->gameObject().SetActive(false);
      }
    }
  }
  if (!walkingIn_) return;
  engine::RectTransform* rect = Rect();
  if (rect && rect->anchoredPosition().x > rootPos.x) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x - speedMove, rect->anchoredPosition().y});
    Wobble(*rect);
    return;
  }
  walkingIn_ = false;
  if (rect) rect->SetLocalEulerAngles({0, 0, 0});
  // Moved out before the call, so that a ChangeCustomer made by the callback does not lose its own
  // onArrived_.
  std::function<void()> arrived = std::move(onArrived_);
  onArrived_ = nullptr;
  if (arrived) arrived();
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

// Drops a walk in progress without reporting an arrival and parks the customer off to the right,
// so it is not left halfway when enabled again.
void CustomerJobParttime::OnDisable() {
  walkingIn_ = false;
  leaving_ = false;
  onArrived_ = nullptr;
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition({rootPos.x + kOffstage, rootPos.y});
  if (customerClone) customerClone->gameObject().SetActive(false);
}
