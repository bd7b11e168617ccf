// DecorRoomSounds: the decoration room's effect clips, played once by name from the game's
// sound table, and its light haptic pulse.
#pragma once

class DecorRoomSounds {
 public:
  static constexpr const char* BUY = "Cute Interface Sound 2";
  static constexpr const char* DROP = "Impact Object Drop On Dirt";
  static constexpr const char* OPEN_DOOR = "open-door";
  static constexpr const char* CLOSE_DOOR = "close-door";

  static void Play(const char* name);  // nothing without a sound table or a clip of that name
  static void Haptic();                // a light pulse
};
