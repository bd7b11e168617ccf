// Comment: one comment of a live stream's column; Content may hold the marker "(emoji)".
#pragma once

#include <string>

#include "engine/media/Sprite.h"

struct Comment {
  engine::Sprite* Avt = nullptr;       // the commenter's avatar (bots)
  engine::Sprite* FrameCmt = nullptr;  // the bubble; none keeps the row's own
  std::string Content;
  bool IsUser = false;
};
