// quimbel: the desktop program.
#include <malloc.h>

#include "app/AppOptions.h"
#include "app/DesktopApp.h"
#include "app/ReadySignal.h"

int main(int argc, char** argv) {
  // Heaps grow 16 MB at a time (address space; a page is resident only once used). Without it
  // each worker that parses the scene's documents grows its heap a few pages at a time, hundreds
  // of mprotect calls that hold up every thread's page faults while the scene loads.
  mallopt(M_TOP_PAD, 16 << 20);
  app::ReadySignal::TakeFromEnvironment();
  app::AppOptions options;
  if (auto exit = app::ParseAppOptions(argc, argv, options)) return *exit;
  return app::RunDesktopApp(options);
}
