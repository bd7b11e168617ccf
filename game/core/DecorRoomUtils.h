// DecorRoomUtils: the text form of one furniture placement, "[room][furniture][index]", and the
// names of the decoration room's pieces.
#pragma once

#include <string>
#include <tuple>
#include <utility>

class DecorRoomUtils {
 public:
  static constexpr const char* FURNITURE_DATA_RULE = "[{roomId}][{furnitureItem}][{furnitureIndex}]";
  static constexpr const char* FURNITURE_DATA_REGEX = R"(\[(.*?)\]\[(.*?)\]\[(.*?)\])";

  static std::string CombineRoomData(const std::string& roomId, const std::string& furnitureId, int furnitureIndex);
  // (room, furniture, index); ("", "", 0) with a warning when the text does not match.
  static std::tuple<std::string, std::string, int> SplitRoomData(const std::string& data);

  // "DR.door" for a furniture id starting with "door-", else "DR." followed by the id.
  static std::string GetKeyLocalization(const std::string& furnitureId);
  static std::string GetBgId() { return "bg"; }
  // "name-12" gives ("name", 12); other texts give ("", 0) with the warning "Data is not Furniture Rule!".
  static std::pair<std::string, int> SplitFurnitureData(const std::string& data);
  static std::string TakeApartRoomId(const std::string& doorName);  // every "door-" removed
};
