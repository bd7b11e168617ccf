/*
 * Runs the cheat panel's setup and its shared on/off state. Awake checks the developer switch
 * first, and only then binds the trigger, marks the tagged objects and grants the items. Taps lead
 * to the dialog, while ChangeState passes the visibility choice to its listeners.
 */
#include "game/progression/CheatGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/device/Settings.h"
#include "engine/tween/Tweens.h"
#include "game/core/DecorItemData.h"
#include "game/core/DecorType.h"
#include "game/core/UserData.h"
#include "game/progression/CheatPopup.h"
#include "game/progression/HideElement.h"
#include "game/progression/ItemDecorManager.h"

namespace {
// Kept per run rather than in a component, so the static accessors work without a manager object.
struct State {
  bool isOn = false;
  engine::Event<bool> changed;
};
State& Run() { return engine::RunLocal<State>(); }
}  // namespace

void CheatGameManager::Fields(engine::FieldVisitor& v) {
  v.Field("TriggerBtn", TriggerBtn);
  v.Field("CheatPopup", CheatPopup);
  v.Field("SpecialTags", SpecialTags);
  v.Field("_delayTap", _delayTap);
  v.Field("_maxTapCount", _maxTapCount);
}

bool& CheatGameManager::IsOn() { return Run().isOn; }
engine::Event<bool>& CheatGameManager::onChangeState() { return Run().changed; }
bool CheatGameManager::Enabled() { return engine::Settings::Flag(kSwitch); }

void CheatGameManager::ChangeState(bool state) {
  // Stored before the event is raised, so listeners that read IsOn see the new state.
  IsOn() = state;
  onChangeState().Invoke(state);
}

void CheatGameManager::Awake() {
  if (!Enabled()) {
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
    // Leaving here keeps a disabled panel from binding its trigger, tagging objects or granting
    // items.
    return;
  }
  engine::BindClick(TriggerBtn, this, &CheatGameManager::OnTap);
  AddHideElements();
  GrantEverything();
}

void CheatGameManager::OnTap() {
  ++_countTap;
  engine::Ref<CheatGameManager> self(this);
  // Each tap schedules its own reset and cancels none. With 0.2 s, taps at 0 and 0.15 s count to 2
  // and open the dialog; taps at 0 and 0.25 s do not, as the reset at 0.2 s came between them.
  engine::Tweens::DelayedCall(_delayTap, [self] {
    if (self) self->_countTap = 0;
  });
  if (_countTap < _maxTapCount) return;
  engine::Log::Info("Swap cheat");
  _countTap = 0;
  if (CheatPopup) CheatPopup->ShowPopup(nullptr);
}

void CheatGameManager::AddHideElements() {
  for (const std::string& tag : SpecialTags) {
    engine::Log::Info("Looking for tag: {}", tag);
    // Matches are gathered first, so no component is added while the walk is still visiting
    // objects.
    std::vector<engine::GameObject*> tagged;
    for (engine::GameObject* root : engine::SceneRoots())
      root->Walk([&](engine::GameObject* o) {
        if (o->CompareTag(tag)) tagged.push_back(o);
      });
    if (tagged.empty()) {
      engine::Log::Warning("No object bears the tag {}", tag);
      continue;
    }
    for (engine::GameObject* o : tagged) {
      // An object already marked, for instance through a tag listed twice, gets no second
      // component.
      if (o->GetComponent<HideElement>()) continue;
      o->AddComponent<HideElement>();
      engine::Log::Info("Add hide element to {}", o->name());
    }
  }
}

// Shop items are stored under the id built from type and number, cooking items under their asset
// name. Without the catalogue, only the cooking items are granted.
void CheatGameManager::GrantEverything() {
  UserData& user = UserData::Instance();
  if (ItemDecorManager* catalogue = ItemDecorManager::Instance())
    for (TypeItemDecor type :
         {TypeItemDecor::skin, TypeItemDecor::bg, TypeItemDecor::decor, TypeItemDecor::table, TypeItemDecor::pet})
      if (const auto* items = catalogue->GetItemListByType(type))
        for (const ItemDecorData& item : *items) user.AddItem(ItemDecorManager::GetItemId(type, item.id));
  for (DecorType kind : kAllDecorTypes)
    for (const DecorItemSO* item : DecorItemData::GetDecorItemByType(kind))
      if (item) user.AddItem(item->name());
}
