// The calls that start tweens: value, getter/setter, transform, property and delayed-call
// tweens, and sequences.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Overloads that let the templates below store any value type as floats. Each writes only its own
// components, so a Vector2 leaves out[2] and out[3] as they were.
void Put(float* out, float v) { out[0] = v; }
void Put(float* out, Vector2 v) { out[0] = v.x, out[1] = v.y; }
void Put(float* out, Vector3 v) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
void Put(float* out, Color v) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }

// Transform properties, as floats.
Transform& Tf(Component& c) { return static_cast<Transform&>(c); }
// The cast is unchecked: these properties may only be used with a Transform as subject, which Prop
// ensures by its parameter type.
const Transform& Tf(const Component& c) { return static_cast<const Transform&>(c); }
void Read3(float* out, Vector3 v) { Put(out, v); }
// Works on a copy and returns it with one axis replaced; any axis other than 0 or 1 means z.
Vector3 With(Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// One static property per axis. It must be static because the tween state stores its address.
template <int Axis_>
const TweenProperty& PositionAxis() {
  // The setter reads the current position on each write and changes one axis, so tweens on x and y
  // can run together without undoing each other.
  static const TweenProperty p{
      [](const Component& c, float* out) { out[0] = Axis(Tf(c).position(), Axis_); },
      [](Component& c, const float* v) { Tf(c).SetPosition(With(Tf(c).position(), Axis_, v[0])); }, 1, false};
  return p;
}

// Same scheme as PositionAxis, on the local position.
template <int Axis_>
const TweenProperty& LocalPositionAxis() {
  static const TweenProperty p{
      [](const Component& c, float* out) { out[0] = Axis(Tf(c).localPosition(), Axis_); },
      [](Component& c, const float* v) { Tf(c).SetLocalPosition(With(Tf(c).localPosition(), Axis_, v[0])); }, 1, false};
  return p;
}

// Writes all three axes at once, so unlike the per-axis properties it overwrites whatever another
// tween set on any of them. The 3 matches the number of floats read and written.
const TweenProperty kPosition{[](const Component& c, float* out) { Read3(out, Tf(c).position()); },
                              [](Component& c, const float* v) {
                                Tf(c).SetPosition({v[0], v[1], v[2]});
                              },
                              3, false};
const TweenProperty kLocalPosition{[](const Component& c, float* out) { Read3(out, Tf(c).localPosition()); },
                                   [](Component& c, const float* v) {
                                     Tf(c).SetLocalPosition({v[0], v[1], v[2]});
                                   },
                                   3, false};
const TweenProperty kLocalScale{[](const Component& c, float* out) { Read3(out, Tf(c).localScale()); },
                                [](Component& c, const float* v) {
                                  Tf(c).SetLocalScale({v[0], v[1], v[2]});
                                },
                                3, false};
// The two rotation properties pass true as their last field; the position and scale ones pass
// false.
const TweenProperty kRotation{[](const Component& c, float* out) { Read3(out, Tf(c).eulerAngles()); },
                              [](Component& c, const float* v) {
                                Tf(c).SetEulerAngles({v[0], v[1], v[2]});
                              },
                              3, true};
const TweenProperty kLocalRotation{[](const Component& c, float* out) { Read3(out, Tf(c).localEulerAngles()); },
                                   [](Component& c, const float* v) {
                                     Tf(c).SetLocalEulerAngles({v[0], v[1], v[2]});
                                   },
                                   3, true};

// The fourth float is padding, as no transform property here uses more than three.
Tween Prop(Transform& t, const TweenProperty& p, Vector3 to, float duration) {
  return Tweens::Property(t, p, {to.x, to.y, to.z, 0.0f}, duration);
}

}  // namespace

// Both end values are fixed at creation, unlike GetterTween, which leaves the start value to be
// read later.
template <class T>
Tween Tweens::ValueTween(T from, T to, float duration, std::function<void(T)> onUpdate) {
  Tweens& m = Tweens::Instance();
  Tween t = m.Create(duration);
  detail::TweenState& s = *m.StateOf(t);
  Put(s.from, from);
  Put(s.to, to);
  s.sink = std::move(onUpdate);
  return t;
}

template <class T>
Tween Tweens::GetterTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  Tweens& m = Tweens::Instance();
  Tween t = m.Create(duration);
  detail::TweenState& s = *m.StateOf(t);
  // The end value stands in for the start until the getter supplies it. With an empty getter it
  // stays, so a tween to 10 runs from 10 to 10.
  Put(s.from, end);
  Put(s.to, end);
  s.sink = std::move(setter);
  // The getter is stored, not called, so the tween can begin from the value at its start and not
  // at its creation. T picks the matching Put overload.
  if (getter) s.Extras().startGetter = [g = std::move(getter)](float* out) { Put(out, g()); };
  return t;
}

// The public overloads only fix T; the shared work is in ValueTween, and for To in GetterTween.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  return ValueTween(from, to, duration, std::move(onUpdate));
}
Tween Tweens::Value(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate) {
  return ValueTween(from, to, duration, std::move(onUpdate));
}
Tween Tweens::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
  return ValueTween(from, to, duration, std::move(onUpdate));
}
Tween Tweens::Value(Color from, Color to, float duration, std::function<void(Color)> onUpdate) {
  return ValueTween(from, to, duration, std::move(onUpdate));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return GetterTween(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
  return GetterTween(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return GetterTween(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return GetterTween(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::Move(Transform& t, Vector3 to, float duration) { return Prop(t, kPosition, to, duration); }
// Single-axis targets always travel in the first float, whichever axis is meant: MoveY to 5 passes
// {5, 0, 0}, and the property's setter puts v[0] into y.
Tween Tweens::MoveX(Transform& t, float to, float duration) { return Prop(t, PositionAxis<0>(), {to, 0, 0}, duration); }
Tween Tweens::MoveY(Transform& t, float to, float duration) { return Prop(t, PositionAxis<1>(), {to, 0, 0}, duration); }
Tween Tweens::MoveZ(Transform& t, float to, float duration) { return Prop(t, PositionAxis<2>(), {to, 0, 0}, duration); }
Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) { return Prop(t, kLocalPosition, to, duration); }
Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
  return Prop(t, LocalPositionAxis<0>(), {to, 0, 0}, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
  return Prop(t, LocalPositionAxis<1>(), {to, 0, 0}, duration);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float duration) {
  return Prop(t, LocalPositionAxis<2>(), {to, 0, 0}, duration);
}
Tween Tweens::Scale(Transform& t, Vector3 to, float duration) { return Prop(t, kLocalScale, to, duration); }
// Uniform scale: the one factor is used for all three axes.
Tween Tweens::Scale(Transform& t, float to, float duration) { return Prop(t, kLocalScale, {to, to, to}, duration); }
Tween Tweens::Rotate(Transform& t, Vector3 to, float duration) { return Prop(t, kRotation, to, duration); }
Tween Tweens::LocalRotate(Transform& t, Vector3 to, float duration) { return Prop(t, kLocalRotation, to, duration); }

// Starts a tween that reads and writes a component directly instead of calling a setter function.
// The property is kept by address, so it must outlive the tween; the ones above are static for
// that reason.
Tween Tweens::Property(Component& subject, const TweenProperty& property, std::array<float, 4> to, float duration) {
  Tweens& m = Instance();
  Tween t = m.Create(duration);
  State& s = *m.StateOf(t);
  s.property = &property;
  s.subject = Ref<Component>(&subject);
  // The subject's object becomes the target by default, so the tween can be found by it without a
  // SetTarget call.
  s.target = Ref<GameObject>(&subject.gameObject());
  s.watched = true;
  // All four floats are copied, even where the property uses fewer.
  std::copy(to.begin(), to.end(), s.to);
  property.read(subject, s.from);  // until it starts
  return t;
}

// The wait is the tween's duration, not its delay, and the call is its OnComplete. So elapsed()
// counts the wait, Complete() makes the call early and Kill() drops it. Without a target the call
// is not tied to any object's life.
Tween Tweens::DelayedCall(float delay, std::function<void()> call, const GameObject* target) {
  Tween t = Instance().Create(delay);
  t.OnComplete(std::move(call));
  if (target) t.SetTarget(target);
  return t;
}

Sequence Tweens::NewSequence() {
  Tweens& m = Instance();
  // Starts with no length; the duration grows as items are added: a 2 s tween and a 1 s interval
  // make it 3 s.
  Tween t = m.Create(0.0f);
  State& s = *m.StateOf(t);
  s.isSequence = true;
  // Has to exist before the handle is returned, because the methods of Sequence use it without a
  // null check.
  s.sequence = std::make_unique<detail::SequenceData>();
  // Same slot and generation as t, so both handles refer to the same tween.
  return Sequence(t.slot_, t.generation_);
}

}  // namespace engine
