/*
 * Derives a kind's text from its registered enum name, and its folder path from that text.
 */
#include "game/core/DecorType.h"

#include <algorithm>

std::string DecorTypeName(DecorType type) { return std::string(engine::EnumToName(type)); }

std::string DecorFolder(DecorType type) {
  std::string folder = DecorTypeName(type);
  std::replace(folder.begin(), folder.end(), '_', '/');
  return folder;
}
