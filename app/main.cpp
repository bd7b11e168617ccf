// quimbel: the desktop program.
#include "app/AppOptions.h"
#include "app/DesktopApp.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::ParseAppOptions(argc, argv, options)) return *exit;
  return app::RunDesktopApp(options);
}
