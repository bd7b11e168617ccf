#include "game/cooking_live/JellyDecorPanel.h"

#include "engine/core/GameObject.h"

void JellyDecorPanel::ShowPanel(const std::map<JellyStep, std::string>&) { gameObject().SetActive(true); }
