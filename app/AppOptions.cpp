// AppOptions: CLI11 definitions.
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Quimbel: cook a dish, eat it on a live stream."};
  cli.add_flag("--headless", options.headless, "No window, no drawing: fixed 1/60 s steps as fast as possible");
  cli.add_option("--seconds", options.seconds, "Game seconds to run, then quit (0: until closed)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--frames", options.frames,
                 "Frames to run, then quit (0: no limit; not for --screenshot); "
                 "with --seconds the first limit reached ends the run")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", options.screenshot,
                 "Draw offscreen once after --seconds and write a PNG (no display needed)");
  cli.add_option("--data-dir", options.dataDir, "Persistent data folder");
  cli.add_flag("--dump-scene", options.dumpScene, "Print the loaded scene as JSON and quit");
  cli.add_option("--show-test-ad", options.showTestAd, "Show a test ad over the game from the start (also in screenshots)")
      ->check(CLI::IsMember({"interstitial", "rewarded", "app-open", "banner", "mrec"}));
  cli.add_option_function<std::vector<std::string>>(
         "--tap",
         [&options](const std::vector<std::string>& values) {
           for (const std::string& v : values) {
             auto tap = ParseTap(v);
             if (!tap) throw CLI::ValidationError("--tap", "'" + v + "' is not X,Y@SECONDS");
             options.taps.push_back(*tap);
           }
         },
         "A touch at X,Y (pixels of the logical screen as a screenshot shows them, from the top-left) "
         "after SECONDS of game time, e.g. --tap 540,1700@9.5; repeatable")
      ->type_name("X,Y@SECONDS");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace app
