/*
 * Drives HttpClient against a server on the loopback address that plays scripted replies,
 * including slow, cut off and compressed ones. Exchanges run on a worker, and their completions
 * are queued for the main thread, so a test sends a request and then steps frames of its TestHost
 * until the callback has run. Where a test must look between those two stages, it waits on
 * ActiveCount without stepping. The server records what arrived, which lets tests check both ends
 * of an exchange. The TLS tests make their own certificates and start a server for each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/TestHost.h"
#include "tests/support/ClosedLoopbackPort.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/TestCertificates.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Engine::HttpClient;
using Engine::HttpErrorKind;
using Engine::HttpForm;
using Engine::HttpRequest;
using Engine::HttpResponse;
using TestSupport::LoopbackHttpServer;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

// Gives repeatable text in which lost or shifted bytes show. Index 1 gives h, and index 13 gives
// (91 + 1) % 26 = 14, an o. The sequence repeats every 169 characters, so it also compresses well,
// which the gzip test needs.
std::string Pattern(size_t size) {
  std::string text(size, '\0');
  for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
  return text;
}

// Binary mode keeps line ends as they are. A missing file reads as an empty string, so compare
// with content that is not empty.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The folder must exist, or the iterator throws. The order of the names is unspecified, so callers
// compare with at most one file.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// One host, one plain server and one client per test; responses are waited
// for by stepping frames.
class HttpClientTest : public ::testing::Test {
 protected:
  // The server runs before a test adds its routes; the tests here call Route while it is already
  // listening.
  void SetUp() override { server.Start(); }

  struct Result {
    HttpResponse response;
    bool deliveredInFrame = false;
    bool deliveredOnMainThread = false;
    int calls = 0;
  };

  // Sends one request and steps frames until its completion has run. It works through the client
  // of the fixture unless another one is given.
  Result Fetch(HttpRequest request, HttpClient* via = nullptr) {
    // Shared with the callback, so a completion that comes after a failed wait still writes into
    // live memory and not into a stack frame that is gone.
    auto result = std::make_shared<Result>();
    const auto mainThread = std::this_thread::get_id();
    auto op = (via ? via : client.get())->Send(std::move(request), [result, mainThread](const HttpResponse& r) {
      result->response = r;
      result->deliveredInFrame = Engine::Runtime::Current() && Engine::Runtime::Current()->InFrame();
      result->deliveredOnMainThread = std::this_thread::get_id() == mainThread;
      ++result->calls;
    });
    // EXPECT is used because ASSERT returns without a value, which a function returning Result
    // does not allow.
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return result->calls > 0; }));
    host.Step(2);  // a second completion would show up here
    EXPECT_TRUE(op->IsDone());
    return *result;
  }

  fs::path Folder() const { return host.DataFolder(); }

  Engine::TestHost host;
  LoopbackHttpServer server;
  // Declared last and so destroyed first: requests still running are ended while the server and
  // the host exist.
  std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

TEST_F(HttpClientTest, CompletionRunsOnceInsideAFrameOnTheMainThread) {
  server.Route("GET", "/hello", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "hi"); });
  HttpRequest request;
  request.url = server.Url("/hello");
  Result result = Fetch(request);
  EXPECT_EQ(result.calls, 1);
  EXPECT_TRUE(result.deliveredInFrame);
  EXPECT_TRUE(result.deliveredOnMainThread);
  EXPECT_TRUE(result.response.Succeeded());
  EXPECT_EQ(result.response.statusCode, 200);
  EXPECT_EQ(result.response.body, "hi");
  // The header is found although the case of its name differs from the usual spelling, since HTTP
  // header names ignore case.
  EXPECT_EQ(result.response.GetHeader("content-type").value_or(""), "text/plain");
}

TEST_F(HttpClientTest, CompletionWaitsForTheFrameLoop) {
  server.Route("GET", "/a", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "x"); });
  // Atomic because a wrong delivery would run the callback on the worker while this thread reads
  // the count.
  std::atomic<int> calls{0};
  HttpRequest request;
  request.url = server.Url("/a");
  auto op = client->Send(request, [&](const HttpResponse&) { ++calls; });
  // Let the exchange finish on the worker without running a frame.
  for (int i = 0; i < 5000 && client->ActiveCount() > 0; ++i) std::this_thread::sleep_for(1ms);
  // The exchange is over at this point, but the completion is only queued: neither the callback
  // nor IsDone may show it before a frame runs.
  ASSERT_EQ(client->ActiveCount(), 0u);
  EXPECT_EQ(calls.load(), 0);
  EXPECT_FALSE(op->IsDone());
  host.Step();
  EXPECT_EQ(calls.load(), 1);
  EXPECT_TRUE(op->IsDone());
}

TEST_F(HttpClientTest, FormFieldsArriveInOrderWithRepeats) {
  struct Case {
    const char* name;
    bool multipart;
  };
  const Case cases[] = {{"url-encoded", false}, {"multipart", true}};
  // zeta comes twice with another name between, so a map or a sorted list would fail. The text
  // field holds the separators of the encoding itself, and the last value is empty but must still
  // arrive.
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"zeta", "1"}, {"alpha", "2"}, {"zeta", "3"}, {"text", "a b&c=d+e%f"}, {"utf8", "\xC3\xA9t\xC3\xA9"}, {"empty", ""}};
  server.Route("POST", "/form", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    form.SetMultipart(c.multipart);
    HttpRequest request;
    request.url = server.Url("/form");
    // No method is set here; giving a form is enough to make the request a POST.
    request.form = form;
    ASSERT_TRUE(Fetch(request).response.Succeeded());
    const ReceivedRequest received = server.Requests().back();
    EXPECT_EQ(received.method, "POST");
    // rfind with position 0 tests how the header starts. An exact comparison would fail for
    // multipart, where the boundary follows the type.
    EXPECT_EQ(received.Header("Content-Type").value_or("").rfind(
                  c.multipart ? "multipart/form-data" : "application/x-www-form-urlencoded", 0),
              0u);
    const auto got = received.FormFields();
    ASSERT_EQ(got.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(got[i].name, fields[i].first) << i;
      EXPECT_EQ(got[i].value, fields[i].second) << i;
    }
  }
}

TEST_F(HttpClientTest, MultipartFilePartsKeepTheirPlaceNameAndType) {
  server.Route("POST", "/upload", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  std::string bytes = Pattern(3000);
  // A NUL and a carriage return in the middle of the file check that the part is sent by its
  // length and is not cut or altered as text.
  bytes[10] = '\0';
  bytes[11] = '\r';
  HttpForm form;
  form.AddField("before", "1");
  form.AddBinaryData("blob", bytes, "save.bin", "application/x-save");
  form.AddField("after", "2");
  HttpRequest request;
  request.url = server.Url("/upload");
  request.form = form;
  ASSERT_TRUE(Fetch(request).response.Succeeded());
  const auto got = server.Requests().back().FormFields();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].name, "before");
  EXPECT_EQ(got[1].name, "blob");
  EXPECT_EQ(got[1].fileName, "save.bin");
  EXPECT_EQ(got[1].contentType, "application/x-save");
  EXPECT_EQ(got[1].value, bytes);
  EXPECT_EQ(got[2].name, "after");
}

TEST(HttpFormTest, EscapesByTheFormRules) {
  EXPECT_EQ(HttpForm::Escape("aZ09-._~"), "aZ09-._~");
  // A space becomes a plus, so a real plus has to become %2B; otherwise the receiver would read it
  // as a space.
  EXPECT_EQ(HttpForm::Escape("a b&c=d+e/f?"), "a+b%26c%3Dd%2Be%2Ff%3F");
  EXPECT_EQ(HttpForm::Escape("\xC3\xA9"), "%C3%A9");
  // Runs of plain text between escapes, at either end and none at all.
  const std::pair<std::string, std::string> runs[] = {
      {"", ""},
      {" ", "+"},
      {"&abc", "%26abc"},
      {"abc&", "abc%26"},
      {"ab&&cd  ef", "ab%26%26cd++ef"},
      {std::string("a\0b\xFF", 4), "a%00b%FF"},
      {"\x7F~\x80", "%7F~%80"},
  };
  for (const auto& [text, escaped] : runs) EXPECT_EQ(HttpForm::Escape(text), escaped) << text;
  HttpForm form;
  form.AddField("k", "v 1");
  form.AddField("k", "");
  // Binary data turns the form into multipart without a call to SetMultipart. The part has no
  // place in the URL-encoded text, which lists just the two plain fields.
  form.AddBinaryData("file", "xyz");
  EXPECT_TRUE(form.IsMultipart());
  EXPECT_EQ(form.UrlEncoded(), "k=v+1&k=");
}

TEST_F(HttpClientTest, ErrorStatusesReachTheCallerWithCodeAndBody) {
  struct Case {
    int status;
    HttpErrorKind kind;
  };
  const Case cases[] = {{200, HttpErrorKind::None}, {204, HttpErrorKind::None}, {301, HttpErrorKind::None},
                        {404, HttpErrorKind::Http}, {500, HttpErrorKind::Http}, {503, HttpErrorKind::Http}};
  // One handler serves the whole table by reading the status from the path: /404 answers with 404.
  server.SetFallback([](const ReceivedRequest& r) {
    const int status = std::stoi(r.path.substr(1));
    ScriptedReply reply = ScriptedReply::Text(status, status == 204 ? "" : "body of " + r.path);
    // The address in Location would answer with 200. The test expects 301 and its own body, so the
    // client must report a redirect and not follow it.
    if (status == 301) reply.headers.emplace_back("Location", "/200");
    return reply;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    HttpRequest request;
    request.url = server.Url("/" + std::to_string(c.status));
    const HttpResponse r = Fetch(request).response;
    EXPECT_EQ(r.statusCode, c.status);
    EXPECT_EQ(r.errorKind, c.kind);
    // An HTTP error is a complete exchange with a bad status, so it keeps its body and does not
    // count as a network error.
    EXPECT_EQ(r.IsHttpError(), c.status >= 400);
    EXPECT_FALSE(r.IsNetworkError());
    EXPECT_EQ(r.body, c.status == 204 ? "" : "body of /" + std::to_string(c.status));
  }
}

TEST_F(HttpClientTest, RawBodyMethodAndHeadersAreSentAsGiven) {
  server.Route("PUT", "/raw", [](const ReceivedRequest& r) {
    ScriptedReply reply = ScriptedReply::Text(201, "made");
    reply.headers.emplace_back("X-Echo", r.Header("X-Token").value_or("none"));
    return reply;
  });
  const std::string body = Pattern(5000);  // big enough that a client would normally ask for 100-continue
  HttpRequest request;
  request.url = server.Url("/raw?a=1&b=two");
  request.method = "PUT";
  request.body = body;
  request.contentType = "application/octet-stream";
  request.headers.push_back({"X-Token", "secret-ish"});
  request.SetHeader("X-Other", "1");
  // SetHeader finds an existing header whatever its case and replaces it, so the server sees 2.
  // Adding to the headers list directly does no such check.
  request.SetHeader("x-other", "2");
  const HttpResponse r = Fetch(request).response;
  EXPECT_EQ(r.statusCode, 201);
  EXPECT_EQ(r.GetHeader("x-echo").value_or(""), "secret-ish");
  const ReceivedRequest got = server.Requests().back();
  EXPECT_EQ(got.method, "PUT");
  EXPECT_EQ(got.body, body);
  EXPECT_EQ(got.Header("Content-Type").value_or(""), "application/octet-stream");
  EXPECT_EQ(got.Header("X-Other").value_or(""), "2");
  // With an Expect header the body would be held back until the server answers, which costs a wait
  // on servers that do not reply to it.
  EXPECT_FALSE(got.Header("Expect").has_value());
  ASSERT_EQ(got.QueryParams().size(), 2u);
  EXPECT_EQ(got.QueryParams()[1].second, "two");
}

TEST_F(HttpClientTest, PostWithoutBodySendsAnEmptyOne) {
  server.Route("POST", "/empty", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  HttpRequest request;
  request.url = server.Url("/empty");
  request.method = "POST";
  ASSERT_TRUE(Fetch(request).response.Succeeded());
  const ReceivedRequest got = server.Requests().back();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.body, "");
  // The explicit zero tells the server that no body follows; without a length it might refuse the
  // POST or wait.
  EXPECT_EQ(got.Header("Content-Length").value_or(""), "0");
}

TEST_F(HttpClientTest, UnsafeRequestSettingsAreRefusedBeforeSending) {
  struct Case {
    const char* name;
    HttpRequest request;
  };
  std::vector<Case> cases;
  // Each case starts from a valid request and changes one thing, so a refusal can be put down to
  // that change.
  auto base = [&] {
    HttpRequest r;
    r.url = server.Url("/x");
    return r;
  };
  cases.push_back({"header value with a line break", base()});
  // Sent as it stands, the line break would end this header and start a second one.
  cases.back().request.headers.push_back({"X-A", "1\r\nX-Injected: 2"});
  cases.push_back({"header name with a colon", base()});
  // The first colon ends a header name on the wire, so the rest of this name would arrive as part
  // of the value.
  cases.back().request.headers.push_back({"X-A: b", "1"});
  cases.push_back({"method with a space", base()});
  // Spaces separate the parts of a request line, so this method would bring its own path along.
  cases.back().request.method = "GET /other";
  cases.push_back({"file address", base()});
  cases.back().request.url = "file:///etc/hostname";
  cases.push_back({"no address", base()});
  cases.back().request.url.clear();
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A refusal arrives through the normal completion and not as an exception, so callers have one
    // place to handle failures.
    const HttpResponse r = Fetch(c.request).response;
    EXPECT_TRUE(r.IsNetworkError());
    EXPECT_FALSE(r.error.empty());
  }
  // Counted after the whole table: none of these requests may reach the server.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, GzipRepliesAreDecodedWhenAskedFor) {
  // The repeating pattern makes the coded form much shorter than the text, which the size check at
  // the end relies on.
  const std::string json = "{\"Ss\":\"true\",\"Data\":\"" + Pattern(4000) + "\"}";
  server.Route("GET", "/gz", [&](const ReceivedRequest&) {
    ScriptedReply reply = ScriptedReply::Text(200, json, "application/json");
    // The server codes the reply whatever the request says, so the second half can show what the
    // client does with coding it did not ask for.
    reply.gzip = true;
    return reply;
  });
  HttpRequest request;
  request.url = server.Url("/gz");
  request.acceptCompressed = true;
  HttpResponse r = Fetch(request).response;
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(r.body, json);
  EXPECT_NE(server.Requests().back().Header("Accept-Encoding").value_or("").find("gzip"), std::string::npos);

  // Not asked for: the coded bytes are handed on as they came.
  request.acceptCompressed = false;
  r = Fetch(request).response;
  EXPECT_TRUE(r.Succeeded());
  ASSERT_GE(r.body.size(), 2u);
  // 1F 8B are the two bytes that open a gzip stream, so the body has not been decoded.
  EXPECT_EQ(static_cast<unsigned char>(r.body[0]), 0x1F);
  EXPECT_EQ(static_cast<unsigned char>(r.body[1]), 0x8B);
  EXPECT_LT(r.body.size(), json.size());
}

// A reply body stops at its limit, the balance documents' size unless the
// request names another; a longer one fails as a transfer error with no
// body. A reply written to a file is not held and has no limit.
TEST_F(HttpClientTest, AReplyLongerThanItsLimitFailsWithoutItsBody) {
  const size_t megabyte = HttpRequest::DefaultMaxBodyBytes;
  server.Route("GET", "/sized", [&](const ReceivedRequest& r) {
    // Skips the two characters n= and uses the rest as the size: n=101 gives 101 bytes.
    return ScriptedReply::Text(200, Pattern(std::stoul(r.query.substr(2))));
  });
  const struct {
    size_t bytes;
    int64_t limit;  // 0: the default
    bool ok;
  } cases[] = {{megabyte, 0, true}, {megabyte + 1, 0, false}, {50 * megabyte, 0, false},
               {3 * megabyte, 4 * static_cast<int64_t>(megabyte), true}, {101, 100, false}, {100, 100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    HttpRequest request;
    request.url = server.Url("/sized?n=" + std::to_string(c.bytes));
    // Zero is a mark of this table and is not passed on, so the request keeps its default.
    if (c.limit) request.maxBodyBytes = c.limit;
    const HttpResponse r = Fetch(request).response;
    if (c.ok) {
      EXPECT_EQ(r.errorKind, HttpErrorKind::None) << r.error;
      EXPECT_EQ(r.body.size(), c.bytes);
    } else {
      EXPECT_EQ(r.errorKind, HttpErrorKind::Other);
      EXPECT_NE(r.error.find("longer than"), std::string::npos) << r.error;
      // The part received before the limit is thrown away, so a caller cannot take a cut body for
      // a whole one.
      EXPECT_TRUE(r.body.empty());
    }
  }
  HttpRequest download;
  // Twice the default limit, so this would fail if the limit applied to files.
  download.url = server.Url("/sized?n=" + std::to_string(2 * megabyte));
  download.downloadPath = Folder() / "sized.bin";
  const HttpResponse r = Fetch(download).response;
  EXPECT_EQ(r.errorKind, HttpErrorKind::None) << r.error;
  EXPECT_EQ(fs::file_size(download.downloadPath), 2 * megabyte);
}

TEST_F(HttpClientTest, TimeLimitsEndExchangesWithTheirOwnKind) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    int64_t timeoutMs;
    int64_t stallTimeoutMs;
    HttpErrorKind expected;
  };
  // Ten bytes of the announced thousand arrive and then nothing, so the reply has started and just
  // the stall limit can end it.
  ScriptedReply stall = ScriptedReply::Text(200, Pattern(1000));
  stall.stallAfter = 10;
  ScriptedReply slowStart = ScriptedReply::Text(200, "late");
  slowStart.delay = 3000ms;
  ScriptedReply trickle = ScriptedReply::Text(200, Pattern(2000));
  trickle.chunkBytes = 200;
  trickle.chunkInterval = 50ms;  // ~500 ms in all, never 400 ms without a byte
  const Case cases[] = {
      {"silent after the first bytes", stall, 0, 400, HttpErrorKind::Stalled},
      {"no answer within the total limit", slowStart, 250, 0, HttpErrorKind::Timeout},
      {"slow but steady", trickle, 0, 400, HttpErrorKind::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The index of the case gives each its own path, from /t0 to /t2.
    const std::string path = std::string("/t") + std::to_string(&c - cases);
    // The handler takes its own copy of the reply, because the server outlives the table the case
    // stands in.
    server.Route("GET", path, [reply = c.reply](const ReceivedRequest&) { return reply; });
    HttpRequest request;
    request.url = server.Url(path);
    request.timeoutMs = c.timeoutMs;
    request.stallTimeoutMs = c.stallTimeoutMs;
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse r = Fetch(request).response;
    EXPECT_EQ(r.errorKind, c.expected) << r.error;
    if (c.expected != HttpErrorKind::None) {
      EXPECT_TRUE(r.IsNetworkError());
      // Less than the 3000 ms the slow reply waits, so passing means that the client's own limit
      // ended the exchange and not the arrival of the reply.
      EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms);
    } else {
      EXPECT_EQ(r.body, c.reply.body);
    }
  }
}

TEST_F(HttpClientTest, BrokenConnectionsAreNetworkErrors) {
  // The connection closes after 100 of 1000 bytes. For this case the exact kind is left open, and
  // just a network error with a code and a message is required.
  ScriptedReply drop = ScriptedReply::Text(200, Pattern(1000));
  drop.dropAfter = 100;
  ScriptedReply silent;
  silent.dropBeforeReply = true;
  server.Route("GET", "/drop", [&](const ReceivedRequest&) { return drop; });
  server.Route("GET", "/silent", [&](const ReceivedRequest&) { return silent; });
  const TestSupport::ClosedLoopbackPort closed;
  const std::string refusedUrl = closed.Url("/x");

  struct Case {
    const char* name;
    std::string url;
    std::optional<HttpErrorKind> kind;
    const char* error = nullptr;
  };
  // A reserved name fails without asking the name server, which may never answer.
  const Case cases[] = {{"cut off mid-body", server.Url("/drop"), std::nullopt},
                        {"closed without a reply", server.Url("/silent"), HttpErrorKind::Connect},
                        {"nobody listening", refusedUrl, HttpErrorKind::Connect},
                        {"a reserved name", "https://Alpha.Placeholder.INVALID./x", HttpErrorKind::Connect,
                         "Could not resolve host: alpha.placeholder.invalid"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request;
    request.url = c.url;
    const HttpResponse r = Fetch(request).response;
    EXPECT_TRUE(r.IsNetworkError()) << HttpErrorKindName(r.errorKind);
    EXPECT_NE(r.errorCode, 0);
    EXPECT_FALSE(r.error.empty());
    if (c.kind) {
      EXPECT_EQ(r.errorKind, *c.kind) << r.error;
    }
    // The message shows the host name as the client uses it: in lower case and without the final
    // dot of the address.
    if (c.error) {
      EXPECT_EQ(r.error, c.error);
    }
  }
}

TEST_F(HttpClientTest, ASlowExchangeDoesNotHoldUpOthers) {
  ScriptedReply slow = ScriptedReply::Text(200, "slow");
  // Long enough that the fast reply, although sent for second, comes back first unless the client
  // works through its requests one by one.
  slow.delay = 1500ms;
  server.Route("GET", "/slow", [&](const ReceivedRequest&) { return slow; });
  server.Route("GET", "/fast", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "fast"); });
  std::vector<std::string> order;
  HttpRequest request;
  request.url = server.Url("/slow");
  auto slowOp = client->Send(request, [&](const HttpResponse& r) { order.push_back(r.body); });
  request.url = server.Url("/fast");
  // The returned operation is dropped at once, and the completion must still come; a caller has to
  // keep it just to cancel or to look at it.
  client->Send(request, [&](const HttpResponse& r) { order.push_back(r.body); });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return !order.empty(); }));
  EXPECT_EQ(order.front(), "fast");
  EXPECT_FALSE(slowOp->IsDone());
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return order.size() == 2; }));
  EXPECT_EQ(order.back(), "slow");
}

TEST_F(HttpClientTest, ConnectionsAreReused) {
  server.Route("POST", "/p", [](const ReceivedRequest& r) { return ScriptedReply::Text(200, r.body); });
  for (int i = 0; i < 5; ++i) {
    HttpRequest request;
    request.url = server.Url("/p");
    request.body = std::to_string(i);
    // Each Fetch waits for its reply before the next request goes out, so the one connection is
    // free again each time. Requests running side by side could need more.
    EXPECT_EQ(Fetch(request).response.body, std::to_string(i));
  }
  EXPECT_EQ(server.ConnectionCount(), 1u);
}

TEST_F(HttpClientTest, DownloadWritesTheFileAndReportsProgress) {
  const std::string content = Pattern(300 * 1024);
  ScriptedReply reply = ScriptedReply::Text(200, content, "application/octet-stream");
  // 300 KiB in pieces of 64 KiB make five pieces, with pauses that give progress something to
  // report on the way.
  reply.chunkBytes = 64 * 1024;
  reply.chunkInterval = 5ms;
  server.Route("GET", "/file.bin", [&](const ReceivedRequest&) { return reply; });
  const fs::path folder = Folder() / "downloads";
  fs::create_directories(folder);
  std::vector<Engine::HttpProgress> seen;
  HttpRequest request;
  request.url = server.Url("/file.bin");
  request.downloadPath = folder / "file.bin";
  // The vector has no lock, so this relies on progress being reported on the thread that steps the
  // frames.
  request.onProgress = [&](const Engine::HttpProgress& p) { seen.push_back(p); };
  const HttpResponse r = Fetch(request).response;
  ASSERT_TRUE(r.Succeeded()) << r.error;
  EXPECT_EQ(r.filePath, folder / "file.bin");
  EXPECT_TRUE(r.body.empty());
  EXPECT_EQ(ReadFile(folder / "file.bin"), content);
  // Exactly one name: a temporary file used during the transfer must be gone by the time the
  // completion runs.
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"file.bin"});
  ASSERT_FALSE(seen.empty());
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].downloaded, seen[i - 1].downloaded);
  // The last report has to carry the full size, so a progress bar ends at 1 and does not stop
  // short.
  EXPECT_EQ(seen.back().downloaded, static_cast<int64_t>(content.size()));
  EXPECT_EQ(seen.back().downloadTotal, static_cast<int64_t>(content.size()));
  EXPECT_FLOAT_EQ(seen.back().DownloadFraction(), 1.0f);
}

TEST_F(HttpClientTest, DownloadReplacesAnOlderFileOnlyWhenItSucceeds) {
  server.Route("GET", "/new", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "new content"); });
  server.Route("GET", "/gone", [](const ReceivedRequest&) { return ScriptedReply::Text(404, "no such file"); });
  const fs::path target = Folder() / "data.txt";
  // The temporary stream closes at the end of the statement, so the old content is on disk before
  // the request starts.
  std::ofstream(target) << "old content";
  HttpRequest request;
  request.url = server.Url("/gone");
  request.downloadPath = target;
  HttpResponse r = Fetch(request).response;
  EXPECT_EQ(r.errorKind, HttpErrorKind::Http);
  EXPECT_EQ(r.statusCode, 404);
  // The 404 came with a body of its own, which must not end up in the target. The failure is
  // tested first because the success afterwards replaces the old content.
  EXPECT_EQ(ReadFile(target), "old content");
  request.url = server.Url("/new");
  r = Fetch(request).response;
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(ReadFile(target), "new content");
}

TEST_F(HttpClientTest, FailedDownloadsLeaveNoFileBehind) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    int64_t stallTimeoutMs;
  };
  ScriptedReply missing = ScriptedReply::Text(404, "missing");
  // Half of the 100000 bytes arrive before the fault, so there is partial data to clean up.
  ScriptedReply stalled = ScriptedReply::Text(200, Pattern(100000));
  stalled.stallAfter = 50000;
  ScriptedReply dropped = ScriptedReply::Text(200, Pattern(100000));
  dropped.dropAfter = 50000;
  const Case cases[] = {{"404", missing, 0}, {"stalled", stalled, 200}, {"dropped", dropped, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so a file left by one of them cannot be blamed on another.
    const fs::path folder = Folder() / c.name;
    fs::create_directories(folder);
    server.Route("GET", std::string("/") + c.name, [reply = c.reply](const ReceivedRequest&) { return reply; });
    HttpRequest request;
    request.url = server.Url(std::string("/") + c.name);
    request.downloadPath = folder / "out.bin";
    request.stallTimeoutMs = c.stallTimeoutMs;
    const HttpResponse r = Fetch(request).response;
    EXPECT_FALSE(r.Succeeded());
    // An empty path tells the caller that there is no file, even though the request named one.
    EXPECT_TRUE(r.filePath.empty());
    EXPECT_TRUE(FilesIn(folder).empty());
  }
}

TEST_F(HttpClientTest, DownloadIntoAMissingFolderFailsAsAFileError) {
  server.Route("GET", "/f", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "data"); });
  HttpRequest request;
  request.url = server.Url("/f");
  request.downloadPath = Folder() / "no-such-folder" / "f.txt";
  const HttpResponse r = Fetch(request).response;
  EXPECT_EQ(r.errorKind, HttpErrorKind::File);
  // The client reports the missing folder and does not create it; making folders is left to the
  // caller.
  EXPECT_FALSE(fs::exists(Folder() / "no-such-folder"));
}

TEST_F(HttpClientTest, CancelStopsARunningDownloadAndRemovesThePartialFile) {
  ScriptedReply reply = ScriptedReply::Text(200, Pattern(4 * 1024 * 1024), "application/octet-stream");
  reply.chunkBytes = 16 * 1024;
  reply.chunkInterval = 10ms;  // about 2.5 s in all: still running when cancelled
  server.Route("GET", "/big", [&](const ReceivedRequest&) { return reply; });
  const fs::path folder = Folder() / "cancel";
  fs::create_directories(folder);
  int progressCalls = 0;
  std::optional<HttpResponse> done;
  HttpRequest request;
  request.url = server.Url("/big");
  request.downloadPath = folder / "big.bin";
  request.onProgress = [&](const Engine::HttpProgress&) { ++progressCalls; };
  auto op = client->Send(request, [&](const HttpResponse& r) { done = r; });
  // Waits until bytes have been counted, so the cancel hits a running transfer and not a request
  // that has yet to start.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return op->Progress().downloaded > 0; }));
  EXPECT_FALSE(FilesIn(folder).empty());  // the partial file exists while it runs
  const auto cancelledAt = std::chrono::steady_clock::now();
  op->Cancel();
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return done.has_value(); }));
  // The transfer would take well over a second more, so an earlier end shows that the cancel broke
  // it off.
  EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, 1000ms);
  EXPECT_EQ(done->errorKind, HttpErrorKind::Cancelled);
  EXPECT_TRUE(op->IsDone());
  EXPECT_LT(op->Progress().downloaded, static_cast<int64_t>(reply.body.size()));
  EXPECT_TRUE(FilesIn(folder).empty());
  const int before = progressCalls;
  host.Step(3);
  // The extra frames give a late progress report the chance to run; after the completion a caller
  // may already have freed what the callback uses.
  EXPECT_EQ(progressCalls, before);  // nothing after the completion
}

TEST_F(HttpClientTest, CancelAllEndsEveryPendingRequest) {
  ScriptedReply slow = ScriptedReply::Text(200, "late");
  slow.delay = 3000ms;
  server.Route("GET", "/slow", [&](const ReceivedRequest&) { return slow; });
  std::vector<HttpErrorKind> kinds;
  for (int i = 0; i < 3; ++i) {
    HttpRequest request;
    request.url = server.Url("/slow");
    client->Send(request, [&](const HttpResponse& r) { kinds.push_back(r.errorKind); });
  }
  // Called right after sending, when some requests may not have reached the server. Each of the
  // three must still get one completion, delivered in a later frame.
  client->CancelAll();
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return kinds.size() == 3; }));
  for (auto kind : kinds) EXPECT_EQ(kind, HttpErrorKind::Cancelled);
  // The client still works afterwards.
  server.Route("GET", "/fast", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  HttpRequest request;
  request.url = server.Url("/fast");
  EXPECT_TRUE(Fetch(request).response.Succeeded());
}

TEST_F(HttpClientTest, UploadProgressCountsTheBody) {
  server.Route("POST", "/up", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  const std::string body = Pattern(512 * 1024);
  Engine::HttpProgress last;
  HttpRequest request;
  request.url = server.Url("/up");
  request.body = body;
  request.onProgress = [&](const Engine::HttpProgress& p) { last = p; };
  ASSERT_TRUE(Fetch(request).response.Succeeded());
  // The last report must cover the full 512 KiB, checked here against the body and below against
  // what the server received.
  EXPECT_EQ(last.uploaded, static_cast<int64_t>(body.size()));
  EXPECT_EQ(last.uploadTotal, static_cast<int64_t>(body.size()));
  EXPECT_EQ(server.Requests().back().body, body);
}

TEST_F(HttpClientTest, DestroyingTheClientInFlightCallsNothingBack) {
  ScriptedReply slow = ScriptedReply::Text(200, "late");
  slow.delay = 300ms;
  server.Route("GET", "/slow", [&](const ReceivedRequest&) { return slow; });
  server.Route("GET", "/fast", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  int calls = 0;
  // Held here so the operations outlive the client and can be asked about their state afterwards.
  std::vector<std::shared_ptr<Engine::HttpOperation>> ops;
  for (const char* path : {"/slow", "/slow", "/fast"}) {
    HttpRequest request;
    request.url = server.Url(path);
    ops.push_back(client->Send(request, [&](const HttpResponse&) { ++calls; }));
  }
  // Let the fast one finish so its completion waits in the main-thread queue.
  for (int i = 0; i < 5000 && client->ActiveCount() > 2; ++i) std::this_thread::sleep_for(1ms);
  client.reset();
  // Steps enough frames to run anything left in the queue; the fast completion queued earlier must
  // have been dropped.
  host.Step(5);
  EXPECT_EQ(calls, 0);
  // Operations end as done although no callback ran, so code that waits on one does not wait for
  // good.
  for (const auto& op : ops) EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(ops[0]->Response().errorKind, HttpErrorKind::Cancelled);
  ops[0]->Cancel();  // harmless once the client is gone
}

TEST(HttpClientLifetimeTest, DestroyingTheRuntimeInFlightIsSafe) {
  LoopbackHttpServer server;
  ScriptedReply slow = ScriptedReply::Text(200, "late");
  slow.delay = 100ms;
  server.Route("GET", "/slow", [&](const ReceivedRequest&) { return slow; });
  server.Start();
  // Lives outside the block of the host, so it outlasts the first runtime and is used again with
  // the second.
  HttpClient client;
  bool called = false;
  std::shared_ptr<Engine::HttpOperation> op;
  // What the completion holds is let go of although it is never called
  // (often the object that holds the operation: kept, it would never go).
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = held;
  {
    Engine::TestHost host;
    HttpRequest request;
    request.url = server.Url("/slow");
    request.onProgress = [&](const Engine::HttpProgress&) { called = true; };
    op = client.Send(request, [&called, held](const HttpResponse&) { called = true; });
    // From here on the callback holds the value, and watch expires when the client lets go of that
    // callback.
    held.reset();
  }
  // Waits for both events, the end of the exchange and the release of the callback, since one may
  // come shortly after the other.
  for (int i = 0; i < 5000 && (client.ActiveCount() > 0 || !watch.expired()); ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(client.ActiveCount(), 0u);
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(called);
  // A new runtime gets its own deliveries.
  Engine::TestHost host;
  // The same client without new setup: it has to find the runtime that is current now and not hold
  // on to the one that is gone.
  HttpRequest request;
  request.url = server.Url("/slow");
  bool done = false;
  client.Send(request, [&](const HttpResponse& r) { done = r.Succeeded(); });
  EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return done; }));
}

TEST_F(HttpClientTest, ACustomDispatcherDeliversOffTheMainThread) {
  server.Route("GET", "/a", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "x"); });
  // This dispatcher runs the work at once on the thread that hands it over, which is the worker.
  // No frame is stepped in this test, so a delivery through the frame loop would not arrive.
  HttpClient inlineClient({.caFile = {}, .dispatcher = [](std::function<void()> work) { work(); }});
  std::atomic<bool> done{false};
  std::thread::id deliveredOn;
  HttpRequest request;
  request.url = server.Url("/a");
  inlineClient.Send(request, [&](const HttpResponse&) {
    deliveredOn = std::this_thread::get_id();
    // Set after deliveredOn: the thread id is a plain variable, and the atomic flag is what makes
    // it readable from the test thread.
    done = true;
  });
  for (int i = 0; i < 5000 && !done; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(done.load());
  EXPECT_NE(deliveredOn, std::this_thread::get_id());
}

class AwaitingBehaviour : public Engine::Behaviour {
 public:
  // Has to be set before the first frame, because Start begins the routine that awaits it.
  std::shared_ptr<Engine::HttpOperation> op;
  std::string body;
  bool finished = false;
  void Start() override { StartRoutine(Wait()); }
  Engine::Routine Wait() {
    // The routine goes on once the operation is done, so the response can be read without a
    // further check.
    co_await op;
    body = op->Response().body;
    finished = true;
  }
};

TEST_F(HttpClientTest, ARoutineCanAwaitAnOperation) {
  server.Route("GET", "/r", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "awaited"); });
  HttpRequest request;
  request.url = server.Url("/r");
  auto* behaviour = Engine::GameObject::Create("waiter")->AddComponent<AwaitingBehaviour>();
  // Sent without a callback; the routine takes the result from the operation. The assignment comes
  // before a frame is stepped, in time for Start.
  behaviour->op = client->Send(request);
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return behaviour->finished; }));
  EXPECT_EQ(behaviour->body, "awaited");
}

// TLS: the certificate chain and the host name are always checked.
class HttpsTest : public ::testing::Test {
 protected:
  // Must stay above the certificates: members are built in order of declaration, and the next one
  // needs the host's data folder.
  Engine::TestHost host;
  TestSupport::TestCertificates certs = TestSupport::TestCertificates::Generate(host.DataFolder() / "certs");
};

TEST_F(HttpsTest, OnlyCertificatesForThisHostFromTheTrustedCaAreAccepted) {
  struct Case {
    const char* name;
    TestSupport::CertificateFiles serverCert;
    bool trustTestCa;
    HttpErrorKind expected;
  };
  // The first row is the good case, and the others each break one condition. The last uses the
  // same certificate as the first, so its refusal comes from the missing CA file alone.
  const Case cases[] = {
      {"issued by the trusted CA", certs.server, true, HttpErrorKind::None},
      {"self-signed", certs.selfSigned, true, HttpErrorKind::Tls},
      {"for another host name", certs.otherHost, true, HttpErrorKind::Tls},
      {"CA not trusted", certs.server, false, HttpErrorKind::Tls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackHttpServer server({.tls = true, .certFile = c.serverCert.certFile, .keyFile = c.serverCert.keyFile});
    server.Route("GET", "/secure", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "secret"); });
    server.Start();
    HttpClient client;
    // Set before sending. Without it the client does not know the CA made for this test and
    // refuses the server.
    if (c.trustTestCa) client.SetCaFile(certs.caFile);
    std::optional<HttpResponse> result;
    HttpRequest request;
    request.url = server.Url("/secure");
    client.Send(request, [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return result.has_value(); }));
    EXPECT_EQ(result->errorKind, c.expected) << result->error;
    EXPECT_EQ(result->body, c.expected == HttpErrorKind::None ? "secret" : "");
    // A refused certificate ends the exchange during the handshake, so the request itself, with
    // its path and headers, has not been sent.
    EXPECT_EQ(server.RequestCount(), c.expected == HttpErrorKind::None ? 1u : 0u);
  }
}

TEST_F(HttpsTest, LocalhostNameIsCheckedToo) {
  LoopbackHttpServer server({.tls = true, .certFile = certs.server.certFile, .keyFile = certs.server.keyFile});
  server.Route("GET", "/", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "ok"); });
  server.Start();
  // The CA file can also be given at construction. With an empty dispatcher, deliveries go through
  // the frame loop as usual.
  HttpClient client({.caFile = certs.caFile, .dispatcher = {}});
  std::optional<HttpResponse> result;
  HttpRequest request;
  // Built by hand to put the name in the address, so the certificate is checked against localhost.
  request.url = "https://localhost:" + std::to_string(server.Port()) + "/";
  client.Send(request, [&](const HttpResponse& r) { result = r; });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return result.has_value(); }));
  // localhost may resolve to ::1 first, where nothing listens; curl then tries 127.0.0.1.
  EXPECT_TRUE(result->Succeeded()) << result->error;
}

}  // namespace
