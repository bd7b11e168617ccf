// Recorded URL requests and the desktop browser opener.
#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/device/Settings.h"

extern char** environ;

namespace engine {

namespace {
struct State {
  std::vector<std::string> opened;
};
// Belongs to the process, unlike the recorded list, so an installed opener stays in place for
// later runs.
UrlOpener::Opener g_opener;
}  // namespace

void UrlOpener::Open(std::string url) {
  // Recorded before the opener is called, so a link the opener turns down is still listed.
  RunLocal<State>().opened.push_back(url);
  Log::Info("Open URL: {}", url);
  if (g_opener) g_opener(url);
}

std::string UrlOpener::StoreUrl() { return "market://details?id=" + Settings::Text("/app/storeId"); }
void UrlOpener::OpenStore() { Open(StoreUrl()); }

const std::vector<std::string>& UrlOpener::Opened() { return RunLocal<State>().opened; }
void UrlOpener::SetOpener(Opener opener) { g_opener = std::move(opener); }

bool UrlOpener::IsSafeHttpsLink(std::string_view url) {
  if (url.substr(0, 8) != "https://" || url.size() <= 8) return false;
  // Read as unsigned, since bytes from 0x80 up would be negative in a signed char and be refused
  // as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;  // no blanks or control characters
  return true;
}

void UrlOpener::HttpsBrowser(const std::string& url) {
  if (!IsSafeHttpsLink(url)) {
    Log::Warning("Not opening '{}' in a browser: only https links are opened", url);
    return;
  }
  pid_t pid = 0;
  char program[] = "xdg-open";
  // argv needs writable text, hence the copy; the link travels as a single argument.
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  // Searches PATH for the program and returns the error number itself, so any non-zero result is a
  // failure.
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Could not start a browser for '{}'", url);
    return;
  }
  // Reaped as soon as it ends, however long that takes.
  std::thread([pid] {
    int status = 0;
    // Waiting collects the child's exit status so that no zombie is left; only an interrupted wait
    // is repeated. The thread is detached, so the caller does not wait for the browser.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace engine
