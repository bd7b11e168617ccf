// ZSdkSettings: the hosts of the publisher's log and A/B services for this run ("https://…",
// or "http://127.0.0.1:port" for the local receiver).
#pragma once

#include <string>

namespace Zelmar::ZelmarCore {

struct ZSdkSettings {
  std::string logHost;  // the log service; "/event-log-v2" and "/batch/event-log-v2" are on it
  std::string abHost;   // the A/B configuration service

  static ZSdkSettings Get();
  static void Set(ZSdkSettings settings);
  std::string SingleLogUrl() const { return logHost + "/event-log-v2"; }
  std::string BatchLogUrl() const { return logHost + "/batch/event-log-v2"; }
  std::string ConfigUrl() const { return abHost + "/kapigateway/abtestingservice/sdk-request/get-config"; }
};

}  // namespace Zelmar::ZelmarCore
