// UrlOpener: opens web links and store pages. Every request is recorded; the opener the desktop
// program installs (HttpsBrowser) opens only https links, in the user's browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  using Opener = std::function<void(const std::string& url)>;

  static void Open(std::string url);
  // Opens this app's store page ("market://details?id=" + the store id of the settings).
  static void OpenStore();
  static std::string StoreUrl();

  static const std::vector<std::string>& Opened();  // in request order, this run
  static void SetOpener(Opener opener);             // none: record only
  // Opens an https link with xdg-open (no shell); logs and ignores anything else.
  static void HttpsBrowser(const std::string& url);
  static bool IsSafeHttpsLink(std::string_view url);
};

}  // namespace engine
