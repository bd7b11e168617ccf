// AppOptions: CLI11 definitions. Numbers are read by hand so that a malformed value is named
// plainly ("--seconds: 'abc' is not a number").
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

// The whole text as a number of type T, or nothing (blanks, trailing characters, overflow).
template <class T>
std::optional<T> ReadNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and stops at the first character that does not fit, so ptr short of
  // end means leftovers: "1.5" read as a long stops at the dot and is refused.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// from_chars also reads "inf" and "nan", which the isfinite test turns away. Zero passes and means
// no limit. out is written last, so a refused value leaves the default in place.
void ReadSeconds(const std::string& text, double& out) {
  auto value = ReadNumber<double>(text);
  if (!value || !std::isfinite(*value)) throw CLI::ValidationError("--seconds", "'" + text + "' is not a number");
  if (*value < 0) throw CLI::ValidationError("--seconds", "'" + text + "' is negative");
  out = *value;
}

void ReadFrames(const std::string& text, long& out) {
  auto value = ReadNumber<long>(text);
  if (!value) throw CLI::ValidationError("--frames", "'" + text + "' is not a whole number");
  if (*value < 0) throw CLI::ValidationError("--frames", "'" + text + "' is negative");
  out = *value;
}

// A bare "shot.png" has an empty parent path and means the current folder, so the folder test is
// skipped; "out/" has an empty filename and is refused. With ec, is_directory reports failure
// instead of throwing, and a folder that cannot be examined counts as missing.
void ReadScreenshot(const std::string& text, std::string& out) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(text).parent_path();
  std::error_code ec;
  if (text.empty() || fs::path(text).filename().empty())
    throw CLI::ValidationError("--screenshot", "'" + text + "' names no file");
  if (!folder.empty() && !fs::is_directory(folder, ec))
    throw CLI::ValidationError("--screenshot", "the folder '" + folder.string() + "' does not exist");
  out = text;
}

}  // namespace

// The options are bound by reference and filled while parse runs, so after an error they may be
// half set. Callers must test whether a code is present, not its value: --help gives 0, which
// still means stop.
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Quimbel: cook a dish, eat it on a live stream."};
  cli.add_flag("--headless", options.headless, "No window, no drawing: fixed 1/60 s steps as fast as possible");
  cli.add_option_function<std::string>(
         "--seconds", [&options](const std::string& v) { ReadSeconds(v, options.seconds); },
         "Game seconds to run, then quit (0: until closed)")
      ->type_name("SECONDS");
  // With --headless --seconds 2 --frames 50, the 2 s are 120 steps of 1/60 s, so the 50 frames end
  // the run first.
  cli.add_option_function<std::string>(
         "--frames", [&options](const std::string& v) { ReadFrames(v, options.frames); },
         "Frames to run, then quit (0: no limit; not for --screenshot); "
         "with --seconds the first limit reached ends the run")
      ->type_name("FRAMES");
  // Without --seconds a single 1/60 s step runs before the picture is taken.
  cli.add_option_function<std::string>(
         "--screenshot", [&options](const std::string& v) { ReadScreenshot(v, options.screenshot); },
         "Draw offscreen once after --seconds and write a PNG (no display needed); its folder must exist")
      ->type_name("FILE.png");
  cli.add_option("--data-dir", options.dataDir, "Persistent data folder");
  cli.add_flag("--dump-scene", options.dumpScene, "Print the loaded scene as JSON and quit");
  // Requested in TestOverlays.cpp turns these names into ad formats and takes one it does not know
  // as interstitial, so a name added here needs its case there.
  cli.add_option("--show-test-ad", options.showTestAd,
                 "Show a test ad over the game from the start (also in screenshots)")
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
  // A shell takes an unquoted '>' as a redirection, so the value has to be quoted there.
  cli.add_option_function<std::vector<std::string>>(
         "--drag",
         [&options](const std::vector<std::string>& values) {
           for (const std::string& v : values) {
             auto drag = ParseDrag(v);
             if (!drag) throw CLI::ValidationError("--drag", "'" + v + "' is not X,Y>X2,Y2@SECONDS+DURATION");
             options.drags.push_back(*drag);
           }
         },
         "A finger pressed at X,Y after SECONDS of game time, moved to X2,Y2 over DURATION seconds and lifted "
         "(the same point twice holds it still), e.g. --drag 300,1500>800,1500@12+2.5; repeatable")
      ->type_name("X,Y>X2,Y2@SECONDS+DURATION");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The ValidationErrors thrown by the callbacks arrive here as ParseErrors, as does the request
    // for help; exit prints the text and returns the matching code.
    return cli.exit(e);
  }
  return std::nullopt;
}

}  // namespace app
