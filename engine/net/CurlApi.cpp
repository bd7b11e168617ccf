/*
 * Holds the process's single libcurl library object, built on first call.
 */
#include "engine/net/CurlApi.h"

namespace engine::net {

LazyLibrary& CurlLibrary() {
  static LazyLibrary library({"libcurl.so.4"});
  return library;
}

}  // namespace engine::net
