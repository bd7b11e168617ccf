#include "game/progression/DecorPanel.h"

void DecorPanel::ShowPanel(const std::string&, std::function<void()> callback) { ShowIntro(std::move(callback)); }
