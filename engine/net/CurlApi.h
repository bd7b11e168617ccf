// CurlApi: the libcurl calls of the network layer, resolved from the library at their first use,
// so that start-up does not map libcurl and its TLS, LDAP, SSH and compression libraries before
// the first request. Network code includes this header, not curl's; a function missing from the
// list below fails to link until it gets its line.
#pragma once

#define CURL_DISABLE_TYPECHECK  // its type-checking wrappers are macros of the same names
#include <curl/curl.h>

#include "engine/core/LazyLibrary.h"

namespace engine::net {

LazyLibrary& CurlLibrary();

}  // namespace engine::net

#define QUIMBEL_CURL_CALL(name) QUIMBEL_LAZY_CALL(::engine::net::CurlLibrary(), name)

// curl.h wraps these three in macros that only count the arguments.
#undef curl_easy_getinfo
#undef curl_easy_setopt
#undef curl_share_setopt

#define curl_easy_cleanup QUIMBEL_CURL_CALL(curl_easy_cleanup)
#define curl_easy_getinfo QUIMBEL_CURL_CALL(curl_easy_getinfo)
#define curl_easy_init QUIMBEL_CURL_CALL(curl_easy_init)
#define curl_easy_perform QUIMBEL_CURL_CALL(curl_easy_perform)
#define curl_easy_setopt QUIMBEL_CURL_CALL(curl_easy_setopt)
#define curl_easy_strerror QUIMBEL_CURL_CALL(curl_easy_strerror)
#define curl_free QUIMBEL_CURL_CALL(curl_free)
#define curl_global_init QUIMBEL_CURL_CALL(curl_global_init)
#define curl_multi_add_handle QUIMBEL_CURL_CALL(curl_multi_add_handle)
#define curl_multi_cleanup QUIMBEL_CURL_CALL(curl_multi_cleanup)
#define curl_multi_info_read QUIMBEL_CURL_CALL(curl_multi_info_read)
#define curl_multi_init QUIMBEL_CURL_CALL(curl_multi_init)
#define curl_multi_perform QUIMBEL_CURL_CALL(curl_multi_perform)
#define curl_multi_poll QUIMBEL_CURL_CALL(curl_multi_poll)
#define curl_multi_remove_handle QUIMBEL_CURL_CALL(curl_multi_remove_handle)
#define curl_share_init QUIMBEL_CURL_CALL(curl_share_init)
#define curl_share_setopt QUIMBEL_CURL_CALL(curl_share_setopt)
#define curl_slist_append QUIMBEL_CURL_CALL(curl_slist_append)
#define curl_slist_free_all QUIMBEL_CURL_CALL(curl_slist_free_all)
#define curl_url QUIMBEL_CURL_CALL(curl_url)
#define curl_url_cleanup QUIMBEL_CURL_CALL(curl_url_cleanup)
#define curl_url_get QUIMBEL_CURL_CALL(curl_url_get)
#define curl_url_set QUIMBEL_CURL_CALL(curl_url_set)
