// DecorRoomUtils: the text form of one furniture placement, "[room][furniture][index]".
#pragma once

#include <string>
#include <tuple>

class DecorRoomUtils {
 public:
  static constexpr const char* FURNITURE_DATA_RULE = "[{roomId}][{furnitureItem}][{furnitureIndex}]";
  static constexpr const char* FURNITURE_DATA_REGEX = R"(\[(.*?)\]\[(.*?)\]\[(.*?)\])";

  static std::string CombineRoomData(const std::string& roomId, const std::string& furnitureId, int furnitureIndex);
  // (room, furniture, index); ("", "", 0) with a warning when the text does not match.
  static std::tuple<std::string, std::string, int> SplitRoomData(const std::string& data);
};
