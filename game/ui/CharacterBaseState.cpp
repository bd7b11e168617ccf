/*
 * Resolves what a derived state needs at creation: the sibling components and the names of its
 * successor states. Derived classes that override Awake must call this one first, otherwise both
 * name lists stay empty and GetSuitableState has no candidates to offer.
 */
#include "game/ui/CharacterBaseState.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "game/progression/DecorPanel.h"
#include "game/ui/CharStateMachine.h"
#include "game/ui/UIManager.h"

std::vector<std::string> CharacterBaseState::NamesOf(const std::vector<std::string>& statePaths) {
  std::vector<std::string> names;
  for (const std::string& path : statePaths) {
    // A path that loads no asset is skipped, so the result can be shorter than the input.
    if (const StateSO* state = engine::Resources::Load<StateSO>(path)) names.push_back(state->StateName);
  }
  return names;
}

void CharacterBaseState::Awake() {
  m_CharacterCtrl = GetComponent<CharacterCtrl>();
  m_CharStateMachine = GetComponent<CharStateMachine>();
  if (m_StateSo) {
    nextStates_ = NamesOf(m_StateSo->NextStates);
    crossStates_ = NamesOf(m_StateSo->CrossStates);
  }
}

// List order is priority: if the first two names are both suitable, the first wins.
std::string CharacterBaseState::GetSuitableState(const std::vector<std::string>& names) {
  if (m_CharStateMachine) {
    for (const std::string& name : names) {
      IState* state = m_CharStateMachine->GetState(name);
      if (state && state->IsSuitable()) return name;
    }
  }
  return StateName();
}

void CharacterBaseState::PlayAnim(const std::string& name, bool loop, std::function<void()> onComplete) {
  // Without a selector nothing plays and onComplete is not called.
  if (!m_CharacterCtrl || !m_CharacterCtrl->Selector()) return;
  m_CharacterCtrl->Selector()->PlayAnimByName(name, loop, std::move(onComplete));
}

bool CharacterBaseState::IsDecorOpen() {
  DecorPanel* decor = UIManager::Instance()->Decor();
  return decor && decor->gameObject().activeInHierarchy();
}
