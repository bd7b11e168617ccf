// ReadySignal: tells a waiting parent that the first frame has run. The parent names an open
// descriptor in QUIMBEL_READY_FD, as service managers do; after the first frame one newline is
// written to it and it is closed. The variable is read at the top of main, before the program
// opens anything, so the number can only name the parent's descriptor.
#pragma once

namespace app {

class ReadySignal {
 public:
  static constexpr const char* kVariable = "QUIMBEL_READY_FD";
  // Takes the descriptor (kept from exec'd children); an unusable value is ignored with a line.
  static void TakeFromEnvironment();
  // After every frame; only the first writes.
  static void FrameDone();
};

}  // namespace app
