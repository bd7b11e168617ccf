// quimbel: the desktop program.
#include "app/AppOptions.h"
#include "app/DesktopApp.h"
#include "app/ReadySignal.h"

int main(int argc, char** argv) {
  app::ReadySignal::TakeFromEnvironment();
  app::AppOptions options;
  if (auto exit = app::ParseAppOptions(argc, argv, options)) return *exit;
  return app::RunDesktopApp(options);
}
