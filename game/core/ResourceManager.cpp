/*
 * Turns a type name into the folder path that the header's load templates search.
 */
#include "game/core/ResourceManager.h"

std::string ResourceManager::ResourcePathOf(const std::string& typeName) {
  std::string folder = typeName;
  for (auto at = folder.find("SO"); at != std::string::npos; at = folder.find("SO", at)) folder.erase(at, 2);
  return "SO/" + folder + "/";
}
