// NavigationCtrl<T>: a tab bar with one button per member of the enumeration T (in its name
// table's order), a mark that moves under the selected tab, and a change callback. A concrete
// tab bar derives from NavigationCtrl<ItsEnum> and declares itself with QUIMBEL_COMPONENT.
#pragma once

#include <functional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

template <engine::NamedEnum T>
class NavigationCtrl : public engine::Script {
 public:
  using Super = engine::Script;

  engine::Ref<engine::Transform> _holder;
  engine::Ref<engine::Button> _prefab;
  engine::Ref<engine::GameObject> _markObject;
  engine::OrderedMap<T, engine::Ref<engine::Button>> _elements;
  T SelectedType = static_cast<T>(0);
  std::function<void(T)> OnChangeSelect;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("_holder", _holder);
    v.Field("_prefab", _prefab);
    v.Field("_markObject", _markObject);
    v.Field("SelectedType", SelectedType);
  }

  // Makes one button per member, named after it, whose click selects it. Runs once per bar.
  virtual bool Init() {
    if (!_elements.empty()) {
      engine::Log::Warning("{} on '{}' is already initialized", engine::TypeRegistry::NameOf(*this), path());
      return false;
    }
    if (!_prefab) {
      engine::Log::Error("{} on '{}' has no button template", engine::TypeRegistry::NameOf(*this), path());
      return false;
    }
    for (const auto& entry : EnumNames(T{})) {
      engine::GameObject* parent = _holder ? &_holder->gameObject() : &gameObject();
      engine::Button* button = engine::Instantiate(_prefab.Get(), parent);
      if (!button) continue;
      button->gameObject().SetName(std::string(entry.name));
      T member = entry.value;
      engine::BindClick(button, this, &NavigationCtrl::ChangeSelected, member);
      _elements.Add(member, engine::Ref<engine::Button>(button));
    }
    return true;
  }

  // Selects t: the callback, then the mark moves to t's button. Nothing for the current value.
  virtual void ChangeSelected(T t) {
    if (t == SelectedType) return;
    if (OnChangeSelect) OnChangeSelect(t);
    SelectedType = t;
    auto it = _elements.find(t);
    if (!_markObject || it == _elements.end() || !it->second) return;
    _markObject->transform().SetParent(&it->second->transform(), false);
    _markObject->transform().SetLocalPosition({0, 0, 0});
  }
};
