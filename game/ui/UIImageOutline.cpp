/*
 * Draws an outline by keeping eight tinted copies of an image beside it under the same parent.
 * CreateClones makes them once, and UpdateAll then copies the source's look and layout onto each
 * and shifts it along its entry in _dirs. The setters store their value first, so the next
 * UpdateAll applies the same state.
 */
#include "game/ui/UIImageOutline.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"

using engine::Vector2;

const std::array<Vector2, 8> UIImageOutline::_dirs = {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1},  Vector2{0, -1},
                                                      Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{-1, -1}};

void UIImageOutline::Fields(engine::FieldVisitor& v) {
  v.Field("_outlineColor", _outlineColor);
  v.Field("_thickness", _thickness);
  v.Field("_outlineOn", _outlineOn);
}

void UIImageOutline::Awake() {
  CreateClones();
  UpdateAll();
}

// Can be called again: the source is looked up until one is found, and copies are made only while
// _clones is empty.
void UIImageOutline::CreateClones() {
  if (!_src) {
    _src = GetComponent<engine::Image>();
    _rt = transform().AsRectTransform();
  }
  if (!_clones.empty() || !_src) return;
  engine::GameObject* parent = gameObject().parent();
  for (int i = 0; i < 8; ++i) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(fmt::format("Outline_{0}", i), parent);
    auto* img = go->AddComponent<engine::Image>();
    // The copies must not take touches meant for the image itself.
    img->SetRaycastTarget(false);
    _clones.emplace_back(img);
  }
}

void UIImageOutline::UpdateAll() {
  if (!_src) CreateClones();
  if (!_src || !_rt) return;
  engine::Transform& self = transform();
  int s = self.GetSiblingIndex();
  for (std::size_t k = 0; k < _clones.size(); ++k) {
    engine::Image* c = _clones[k].Get();
    if (!c) continue;
    c->SetSprite(_src->sprite());
    c->SetType(_src->type());
    c->SetPreserveAspect(_src->preserveAspect());
    c->SetFillCenter(_src->fillCenter());
    c->SetFillMethod(_src->fillMethod());
    c->SetFillAmount(_src->fillAmount());
    c->SetColor(_outlineColor);
    engine::RectTransform* rt = c->rectTransform();
    rt->SetAnchorMin(_rt->anchorMin());
    rt->SetAnchorMax(_rt->anchorMax());
    rt->SetPivot(_rt->pivot());
    rt->SetSizeDelta(_rt->sizeDelta());
    Vector2 d = _dirs[k];
    // Normalizing keeps diagonal copies at the same distance: with thickness 2, {1, 1} moves about
    // 1.41 on each axis, not 2.
    Vector2 unit = d.magnitude() < 0.00001f ? Vector2{0, 0} : d.normalized();
    rt->SetAnchoredPosition(_rt->anchoredPosition() + unit * _thickness);
    c->gameObject().SetActive(_outlineOn);
    if (engine::Transform* p = self.parent()) {
      // The index is clamped to the parent's current children, as s was read before the copies
      // moved.
      rt->SetSiblingIndex(std::clamp(s, 0, p->childCount() - 1));
    }
  }
  // Comes after the loop so that the image ends up behind none of its copies in sibling order.
  if (self.parent()) self.SetAsLastSibling();
}

void UIImageOutline::SetOutline(bool on) {
  _outlineOn = on;
  for (const auto& c : _clones) {
    if (c) c->gameObject().SetActive(on);
  }
}

void UIImageOutline::SetThickness(float t) {
  _thickness = t > 0.0f ? t : 0.0f;
  UpdateAll();
}

void UIImageOutline::SetColor(engine::Color c) {
  _outlineColor = c;
  UpdateAll();
}
