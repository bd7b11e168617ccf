// Http against a loopback server started by the test.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/HttpStatus.h"
#include "engine/net/Reachability.h"
#include "engine/net/UrlPolicy.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Http;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResultKind;

// A loopback server on a free port, with the last request it received.
class LoopbackServer {
 public:
  // All routes are in place before the thread starts to listen. The constructor returns only once
  // the server is running, so a test can send at once.
  LoopbackServer() {
    server_.Get("/hello",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("hi there", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    // Holds its answer back for up to 300 * 10 ms = 3 s, but looks at release_ every 10 ms so that
    // the destructor need not wait that long.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      for (int i = 0; i < 300 && !release_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while the test reads through Last(), so last_ is
      // touched only under the mutex.
      std::lock_guard lock(mutex_);
      last_ = req;
      res.set_content("Request processed successfully.", "text/plain");
    });
    auto head = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      last_ = req;
      res.status = 204;
    };
    server_.Get("/probe", head);          // HEAD is served by the GET route
    server_.set_keep_alive_max_count(1);  // close after each answer, so that stop() returns at once
    // Binding comes before the thread is started, so port_ already holds the chosen port when
    // Url() first uses it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Set first so that a /slow handler still waiting ends within about 10 ms. The join must
    // follow the stop, because the thread runs the listening loop, and a std::thread destroyed
    // unjoined ends the program.
    release_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Returns a copy, so the caller can read it after the lock is released.
  httplib::Request Last() {
    std::lock_guard lock(mutex_);
    return last_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> release_{false};
  std::mutex mutex_;
  httplib::Request last_;
};

// A loopback port nothing listens on.
int ClosedPort() {
  // The port in addr is 0, so the system picks a free one, and getsockname reads back which. The
  // socket never listens and is closed again, so a connection to that port is refused.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Steps frames until the task completes (at most a few seconds of wall time).
template <class T>
void StepUntilDone(engine::testing::Harness& h, const engine::Task<T>& task) {
  // Completion is delivered through the main thread's queue, so frames have to run while waiting;
  // the short sleep leaves time to the network thread. The deadline keeps a lost answer from
  // hanging the test. A failed ASSERT ends only this helper, and the calling test goes on.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
    h.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(task.IsCompleted());
}

TEST(Http, OutcomesAndStatusNames) {
  LoopbackServer server;
  struct Case {
    const char* path;
    int timeoutMs;
    HttpResultKind kind;
    int status;
    const char* statusName;
    const char* body;
  };
  // An answer with 404 or 500 still carries its status and body. Giving up on /slow after 300 ms,
  // well before its 3 s, leaves status 0, the name "0" and an empty body.
  const Case cases[] = {
      {"/hello", 5000, HttpResultKind::Success, 200, "OK", "hi there"},
      {"/missing", 5000, HttpResultKind::ProtocolError, 404, "NotFound", "no such page"},
      {"/broken", 5000, HttpResultKind::ProtocolError, 500, "InternalServerError", "boom"},
      {"/slow", 300, HttpResultKind::ConnectionError, 0, "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResponse r = Http::Send(HttpRequest{HttpMethod::Get, server.Url(c.path), std::nullopt, {}, c.timeoutMs, {}});
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.StatusName(), c.statusName);
    EXPECT_EQ(r.body, c.body);
    // Only a failed connection has an error text; a 404 or 500 is a complete answer and has none.
    EXPECT_EQ(r.error.empty(), c.kind != HttpResultKind::ConnectionError);
  }
}

// A send waiting on a slow answer gives up within milliseconds of its flag; one whose flag is
// already set never starts; an unset flag changes nothing; CancelAll stops every later send.
TEST(Http, CancelFlagsEndASendAtOnce) {
  LoopbackServer server;
  // Shared by the request and the cancelling thread, so it lives as long as either needs it.
  auto flag = std::make_shared<std::atomic<bool>>(false);
  HttpRequest slow{HttpMethod::Get, server.Url("/slow"), std::nullopt, {}, 10000, {}};
  slow.cancel = flag;
  // Send blocks the test's own thread, so the flag has to be set from another one.
  std::thread canceller([flag] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    *flag = true;
  });
  const auto start = std::chrono::steady_clock::now();
  HttpResponse r = Http::Send(slow);
  const auto waited = std::chrono::steady_clock::now() - start;
  canceller.join();
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.kind, HttpResultKind::ConnectionError);
  // The flag is set after 100 ms, while the answer takes 3 s and the timeout is 10 s. Ending
  // within 1 s can therefore come only from the flag.
  EXPECT_LT(waited, std::chrono::milliseconds(1000));  // the answer would come after 3 s

  HttpResponse again = Http::Send(slow);  // the flag is still set
  EXPECT_TRUE(again.cancelled);

  HttpRequest hello{HttpMethod::Get, server.Url("/hello"), std::nullopt, {}, 5000, {}};
  hello.cancel = std::make_shared<std::atomic<bool>>(false);
  HttpResponse ok = Http::Send(hello);
  EXPECT_TRUE(ok.ok());
  EXPECT_FALSE(ok.cancelled);
  EXPECT_EQ(ok.body, "hi there");

  // CancelAll holds for the whole process, so it runs in a child process and the tests that follow
  // can still send. The child reports through its exit code, 0 for cancelled, and _exit leaves
  // without running destructors or exit handlers for state it shares with the parent.
  EXPECT_EXIT(
      {
        Http::CancelAll();
        ::_exit(Http::Send(HttpRequest{HttpMethod::Get, server.Url("/hello"), std::nullopt, {}, 5000, {}}).cancelled
                    ? 0
                    : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(Http, RefusedPortIsConnectionError) {
  std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  HttpResponse r = Http::Send(HttpRequest{HttpMethod::Head, url, std::nullopt, {}, 2000, {}});
  EXPECT_EQ(r.kind, HttpResultKind::ConnectionError);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST(Http, PostSendsJsonBodyAndHeaders) {
  LoopbackServer server;
  // The accented letter takes two bytes in UTF-8, so the comparison below also shows that the body
  // arrives byte for byte.
  HttpRequest request{HttpMethod::Post,
                      server.Url("/echo"),
                      R"({"a":1,"text":"é"})",
                      {{"X-Api-Key", "k1"}, {"Accept", "text/plain"}},
                      5000,
                      {}};
  HttpResponse r = Http::Send(request);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.body, "Request processed successfully.");
  httplib::Request got = server.Last();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.body, R"({"a":1,"text":"é"})");
  // The request sets no content type; the sender adds this one for the body.
  EXPECT_EQ(got.get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(got.get_header_value("X-Api-Key"), "k1");
  EXPECT_EQ(got.get_header_value("Accept"), "text/plain");
}

TEST(Http, AsyncHeadCompletesOnTheMainThread) {
  engine::testing::Harness h;
  LoopbackServer server;
  // Left empty until the continuation runs, so one that never ran can be told from one that ran on
  // the wrong thread.
  std::optional<std::thread::id> completedOn;
  engine::Task<HttpResponse> task = Http::Head(server.Url("/probe"), 3000);
  task.ContinueWith([&](const engine::Task<HttpResponse>&) { completedOn = std::this_thread::get_id(); });
  EXPECT_FALSE(task.IsCompleted());  // never inline: the answer comes through the main-thread queue
  StepUntilDone(h, task);
  // Further frames give the continuation time to run after the task has completed.
  h.Frames(2);
  EXPECT_EQ(task.Result().kind, HttpResultKind::Success);
  EXPECT_EQ(task.Result().status, 204);
  // The GET route answers, but the recorded method shows that a real HEAD was sent.
  EXPECT_EQ(server.Last().method, "HEAD");
  ASSERT_TRUE(completedOn.has_value());
  EXPECT_EQ(*completedOn, std::this_thread::get_id());
}

TEST(Http, PlainHttpRefusedForNonLoopbackHostsWarnedOncePerHost) {
  engine::testing::Harness h;
  // A refused address comes back as a connection error with the reason as its text, in the same
  // form as a failed connection.
  HttpResponse r = Http::Send(HttpRequest{HttpMethod::Get, "http://example.com/", std::nullopt, {}, 1000, {}});
  EXPECT_EQ(r.kind, HttpResultKind::ConnectionError);
  EXPECT_EQ(r.error, "plain http is refused for the non-loopback host 'example.com'");
  Http::Send(HttpRequest{HttpMethod::Post, "http://example.com/again", "{}", {}, 1000, {}});
  Http::Send(HttpRequest{HttpMethod::Get, "ftp://127.0.0.2/file", std::nullopt, {}, 1000, {}});
  Http::Send(HttpRequest{HttpMethod::Get, "ftp://127.0.0.2/other", std::nullopt, {}, 1000, {}});
  // Four sends to two hosts give two warnings: the second send to each host stays silent even
  // though its path or method differs.
  const std::vector<std::string> expected = {
      "HTTP GET to 'example.com' refused: plain http is refused for the non-loopback host 'example.com'",
      "HTTP GET to '127.0.0.2' refused: the scheme 'ftp' is not supported"};
  EXPECT_EQ(h.log().Texts(engine::LogLevel::Warning), expected);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
}

TEST(Http, FailedTlsCheckWarnedOncePerHost) {
  engine::testing::Harness h;
  LoopbackServer server;  // plain http: the TLS handshake fails
  std::string url = server.Url("/hello");
  // Swaps the scheme and host but keeps the port, so a TLS client talks to the plain server.
  url.replace(0, std::string("http://127.0.0.1").size(), "https://localhost");
  for (int i = 0; i < 3; ++i) {
    HttpResponse r = Http::Send(HttpRequest{HttpMethod::Get, url, std::nullopt, {}, 3000, {}});
    EXPECT_EQ(r.kind, HttpResultKind::ConnectionError);
  }
  auto warnings = h.log().Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // rfind from position 0 tests for a prefix. Only the start is fixed, because the rest is the
  // reason the check failed.
  EXPECT_EQ(warnings[0].rfind("TLS check of 'localhost' failed: ", 0), 0u) << warnings[0];
}

TEST(UrlPolicy, LoopbackAndSchemes) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The whole 127.x.x.x range counts as loopback, and localhost matches in any case but only as
  // the complete host name, so localhost.evil.com is refused. A loopback host does not help a
  // scheme other than http or https, and text that is no URL is refused as well.
  const Case cases[] = {
      {"https://example.com/x", true},
      {"http://127.0.0.1:8080/", true},
      {"http://127.9.8.7/", true},
      {"http://[::1]:80/", true},
      {"http://localhost/", true},
      {"http://LOCALHOST/", true},
      {"http://128.0.0.1/", false},
      {"http://10.0.0.1/", false},
      {"http://localhost.evil.com/", false},
      {"http://[::2]/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"not a url", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!engine::UrlPolicy::Refusal(c.url).has_value(), c.allowed) << c.url;
}

}  // namespace

namespace {
TEST(Reachability, SetOverridesTheMachine) {
  using engine::NetworkReachability;
  using engine::Reachability;
  // Read before anything is set, so that the last check can show that nullopt removes the
  // override. Without that step the set value would stay in force after this test.
  NetworkReachability machine = Reachability::Current();
  Reachability::Set(NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
  Reachability::Set(NetworkReachability::Reachable);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::Reachable);
  Reachability::Set(std::nullopt);
  EXPECT_EQ(Reachability::Current(), machine);
}
}  // namespace
