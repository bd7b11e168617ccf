#include "game/cooking_live/ScreenshotLive.h"

void ScreenshotLive::ActiveAttachment(const std::string& key) {
  for (auto& [name, group] : _attachments)
    if (group) group->SetActive(name == key);
}

void ScreenshotLive::SetupForLiveSupermarket(const std::vector<SupermarketItemSO*>& items) {
  ActiveAttachment(kSupermarket);
  items_ = items;
}
