// URL checks through libcurl's own parser, so that the host checked is the host connected to.
#include "engine/net/UrlPolicy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <memory>

#include "engine/net/CurlApi.h"

namespace engine {

namespace {

// Decides whether a URL may be requested, from the scheme and host that libcurl's parser finds in
// it. Refusal and HostOf both go through Parse, which lower-cases the two parts so that plain
// comparisons work. Refusal lets https through and asks IsLoopbackHost about http. When Parse
// fails, Refusal calls the URL malformed and HostOf returns the text it was given.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct UrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct UrlParts {
  std::string scheme;
  std::string host;
};

std::optional<UrlParts> Parse(std::string_view url) {
  if (!net::CurlLibrary().Load()) return std::nullopt;  // logged; every URL is refused then
  std::unique_ptr<CURLU, UrlCleanup> handle(curl_url());
  if (!handle) return std::nullopt;
  std::string text(url);
  // With no flags set, a URL without a scheme, such as "example.com/a", is rejected instead of
  // being given a default one.
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK) return std::nullopt;
    *out = Lower(value);
    // libcurl allocated the string and Lower has copied it, so it is released here.
    curl_free(value);
  }
  return parts;
}

}  // namespace

bool UrlPolicy::IsLoopbackHost(std::string_view hostText) {
  std::string host = Lower(hostText);
  // URLs carry IPv6 hosts in brackets, which inet_pton rejects: "[::1]" becomes "::1".
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host == "localhost" || host == "localhost.") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

std::string UrlPolicy::HostOf(std::string_view url) {
  std::optional<UrlParts> parts = Parse(url);
  return parts && !parts->host.empty() ? parts->host : std::string(url);
}

std::optional<std::string> UrlPolicy::Refusal(std::string_view url) {
  std::optional<UrlParts> parts = Parse(url);
  if (!parts) return "malformed URL '" + std::string(url) + "'";
  if (parts->scheme == "https") return std::nullopt;
  if (parts->scheme == "http") {
    if (IsLoopbackHost(parts->host)) return std::nullopt;
    return "plain http is refused for the non-loopback host '" + parts->host + "'";
  }
  return "the scheme '" + parts->scheme + "' is not supported";
}

}  // namespace engine
