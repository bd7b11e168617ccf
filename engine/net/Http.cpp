// libcurl behind engine::Http: one share handle (DNS, TLS sessions, connections) for the
// process, one easy handle per request, a small pool of worker threads for asynchronous sends.
#include "engine/net/Http.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/net/CurlApi.h"
#include "engine/net/HostWarnings.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

namespace {

// Runs an HttpRequest as a blocking libcurl transfer, either on the caller's thread or on a
// worker. Send checks the URL, counts the request and calls Perform, which drives one easy handle
// through its own multi handle and looks at the cancel flags between steps. The callback form of
// SendAsync queues Send on the pool and posts the answer to the main thread; the Task form wraps
// it. Transfers use one process-wide share handle, guarded by the lock callbacks.
std::atomic<int> g_inFlight{0};
// Nothing here sets it back to false, so it stops later sends as well as running ones.
std::atomic<bool> g_cancelAll{false};
constexpr long kCancelPollMs = 10;  // how often a waiting send looks at its cancel flag

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCleanup {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct HeadersFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

class SharedClient {
 public:
  static SharedClient& Get() {
    static SharedClient client;
    return client;
  }
  // libcurl starts with the first request, on the thread that sends it (a worker, for the
  // asynchronous sends), not with the first call that reaches this client.
  CURLSH* share() {
    // Several workers can arrive together; call_once holds the others back until the share is
    // fully configured, lock callbacks included.
    std::call_once(started_, [this] {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      share_ = curl_share_init();
      curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &SharedClient::Lock);
      curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &SharedClient::Unlock);
      curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    });
    return share_;
  }
  ThreadPool& workers() { return workers_; }

 private:
  SharedClient() : workers_(4) {}
  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    // The access argument is ignored, so readers exclude each other too. Unlock must compute the
    // same index as Lock.
    static_cast<SharedClient*>(self)->locks_[static_cast<std::size_t>(data) % kLocks].lock();
  }
  static void Unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<SharedClient*>(self)->locks_[static_cast<std::size_t>(data) % kLocks].unlock();
  }

  // One past the last kind of shared data, so each kind has its own mutex and the modulo leaves
  // valid kinds unchanged.
  static constexpr std::size_t kLocks = CURL_LOCK_DATA_LAST;
  std::array<std::mutex, kLocks> locks_;
  std::once_flag started_;
  CURLSH* share_ = nullptr;
  ThreadPool workers_;  // declared last: joined first, while the share still exists
};

size_t CollectBody(char* data, size_t size, size_t count, void* out) {
  // Appends because libcurl may deliver the body in several pieces. Returning any other count than
  // was received makes it abort the transfer.
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
  // Header names ignore case, so a caller's "content-type" also suppresses the default JSON type.
  for (const auto& [key, value] : request.headers)
    if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(),
                                                [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return true;
  return false;
}

curl_slist* BuildHeaders(const HttpRequest& request) {
  curl_slist* list = nullptr;
  if (request.body && !HasHeader(request, "Content-Type"))
    list = curl_slist_append(list, "Content-Type: application/json; charset=utf-8");
  // curl_slist_append copies the text, so the temporary string may die at the end of each call.
  for (const auto& [key, value] : request.headers) list = curl_slist_append(list, (key + ": " + value).c_str());
  return list;
}

void Configure(CURL* easy, CURLSH* share, const HttpRequest& request, std::string& body) {
  curl_easy_setopt(easy, CURLOPT_SHARE, share);
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  // A loopback server on plain http can therefore redirect only to https; a redirect to another
  // http URL fails the request.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");  // never downgraded by a redirect
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for timeouts, which are process-wide and unsuitable with
  // several sending threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // libcurl reads 0 as no time limit, so a timeout of 0 or less becomes 1 ms instead of an endless
  // wait.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs > 0 ? request.timeoutMs : 1));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectBody);
  // libcurl keeps only this pointer, so body must stay alive and in place while the transfer runs.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  switch (request.method) {
    case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Post:
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // Must come before COPYPOSTFIELDS, which copies as many bytes as this size says; otherwise a
      // body with a zero byte inside would be cut there.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body ? request.body->size() : 0));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body ? request.body->c_str() : "");
      break;
  }
}

// The handshake or the certificate check failed (not the connection itself).
bool IsTlsFailure(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE: return true;
    default: return false;
  }
}

HttpResponse Perform(const HttpRequest& request) {
  // Starts as a ConnectionError with status 0, so the early returns below need only fill in the
  // error text.
  HttpResponse response;
  // Must precede SharedClient::share(), which already calls into the library.
  if (!net::CurlLibrary().Load()) {
    response.error = "libcurl is not available";
    return response;
  }
  CURLSH* share = SharedClient::Get().share();
  std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
  if (!easy) {
    response.error = "could not create an HTTP handle";
    return response;
  }
  std::string body;
  Configure(easy.get(), share, request, body);
  std::unique_ptr<curl_slist, HeadersFree> headers(BuildHeaders(request));
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
  std::array<char, CURL_ERROR_SIZE> detail{};
  curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, detail.data());

  // The transfer is driven here, not by curl_easy_perform, so that the cancel flags are looked at
  // every few milliseconds whatever the transfer waits on; a cancelled name lookup is left to
  // finish on its own thread (quick exit) instead of being waited for.
  if (request.cancel) curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
  auto cancelled = [&request] { return g_cancelAll.load() || (request.cancel && request.cancel->load()); };
  std::unique_ptr<CURLM, MultiCleanup> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
    response.error = "could not start the HTTP transfer";
    return response;
  }
  CURLcode code = CURLE_OK;
  // running starts at 1 only to enter the loop; curl_multi_perform then sets it to the number of
  // unfinished transfers, here 1 or 0.
  for (int running = 1; running;) {
    if (cancelled()) {
      curl_multi_remove_handle(multi.get(), easy.get());
      response.cancelled = true;
      response.error = "cancelled";
      return response;
    }
    if (CURLMcode mc = curl_multi_perform(multi.get(), &running); mc != CURLM_OK) {
      // The multi call reports its own kind of error, so this code is set to send the result down
      // the failure path below.
      code = CURLE_FAILED_INIT;
      break;
    }
    // Returns early when a socket has activity, so the 10 ms limit does not slow a busy transfer.
    if (running) curl_multi_poll(multi.get(), nullptr, 0, kCancelPollMs, nullptr);
  }
  int queued = 0;
  // The transfer's own result arrives only as a message, and it must be read before the handle is
  // removed, which discards it.
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
    if (message->msg == CURLMSG_DONE && message->easy_handle == easy.get()) code = message->data.result;
  curl_multi_remove_handle(multi.get(), easy.get());
  if (code != CURLE_OK) {
    // The buffer stays empty when libcurl has no specific text; the generic description of the
    // code is used then.
    response.error = detail[0] ? detail.data() : curl_easy_strerror(code);
    if (IsTlsFailure(code)) {
      // This is the host of the requested URL; after a redirect, the host that failed may be
      // another one.
      const std::string host = UrlPolicy::HostOf(request.url);
      HostWarnings::Warn(host, "TLS check of '" + host + "' failed", response.error);
    }
    return response;
  }
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  response.body = std::move(body);
  // A 404 gives ProtocolError with its body kept and error left empty; a 204 gives Success.
  response.kind = status >= 400 ? HttpResultKind::ProtocolError : HttpResultKind::Success;
  return response;
}

}  // namespace

HttpResponse Http::Send(const HttpRequest& request) {
  // A refused URL returns before the in-flight count changes and answers as a ConnectionError with
  // status 0.
  if (std::optional<std::string> refusal = UrlPolicy::Refusal(request.url)) {
    const std::string host = UrlPolicy::HostOf(request.url);
    HostWarnings::Warn(host, fmt::format("HTTP {} to '{}' refused", HttpMethodName(request.method), host), *refusal);
    HttpResponse response;
    response.error = *refusal;
    return response;
  }
  // Counted only while Perform runs: a request still queued on the pool is not included, and an
  // asynchronous one is no longer counted when its callback runs.
  ++g_inFlight;
  HttpResponse response = Perform(request);
  --g_inFlight;
  return response;
}

void Http::SendAsync(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  SharedClient::Get().workers().Submit([request = std::move(request), done = std::move(done)] {
    HttpResponse response = Send(request);
    MainThread::Post([response = std::move(response), done] {
      try {
        if (done) done(response);
      } catch (const std::exception& e) {
        Log::Error("HTTP completion: {}", e.what());
      }
    });
  });
}

Task<HttpResponse> Http::SendAsync(HttpRequest request) {
  TaskSource<HttpResponse> source;
  SendAsync(std::move(request), [source](const HttpResponse& response) mutable { source.SetResult(response); });
  return source.task();
}

Task<HttpResponse> Http::Head(std::string url, int timeoutMs) {
  // The final empty field is the cancel flag, so requests made by these three helpers can be
  // cancelled only through CancelAll.
  return SendAsync(HttpRequest{HttpMethod::Head, std::move(url), std::nullopt, {}, timeoutMs, {}});
}

Task<HttpResponse> Http::Get(std::string url, int timeoutMs) {
  return SendAsync(HttpRequest{HttpMethod::Get, std::move(url), std::nullopt, {}, timeoutMs, {}});
}

Task<HttpResponse> Http::Post(std::string url, std::string jsonBody, Headers headers, int timeoutMs) {
  return SendAsync(
      HttpRequest{HttpMethod::Post, std::move(url), std::move(jsonBody), std::move(headers), timeoutMs, {}});
}

int Http::InFlight() { return g_inFlight.load(); }

// Running sends see this at the next turn of the loop in Perform; queued ones still start, then
// give up at their first check.
void Http::CancelAll() { g_cancelAll = true; }

}  // namespace engine
