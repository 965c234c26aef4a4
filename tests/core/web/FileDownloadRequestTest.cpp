/*
 * Runs file downloads against a loopback HTTP server and checks the events, status codes, error
 * texts and files on disk that result. The fixture gives the server one route per kind of reply;
 * Run subscribes to a request, starts it and steps the host until "executed" has arrived. The
 * transfer tests then look at the request's own fields and at the target path in the host's data
 * folder. The status mapping and the naming of a file inside a target directory are checked
 * without any transfer.
 */
#include "core/web/FileDownloadRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/threading/ThreadUtility.h"
#include "core/web/FileDownloaderStatusCode.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"

namespace Orvandel::Web {
namespace {

namespace fs = std::filesystem;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

class FileDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkTypes();
    Utility::ThreadUtility::Install(host.GetRuntime());
    server.Route("GET", "/file.bin", [this](const ReceivedRequest&) { return ScriptedReply::Text(200, payload); });
    server.Route("GET", "/busy", [](const ReceivedRequest&) { return ScriptedReply::Text(503, "later"); });
    // No Location header is added here, so there is no address to follow and the 301 itself
    // decides the result, which maps to 400.
    server.Route("GET", "/moved", [](const ReceivedRequest&) {
      auto reply = ScriptedReply::Text(301, "moved");
      return reply;
    });
    server.Route("GET", "/stall", [](const ReceivedRequest&) {
      auto reply = ScriptedReply::Text(200, std::string(10000, 's'));
      // The header promises 10000 bytes but sending stops after 100, so the client is left waiting
      // for 9900 more and its timeout has to end the transfer.
      reply.headers.emplace_back("Content-Length", "10000");
      reply.stallAfter = 100;
      return reply;
    });
    server.Route("GET", "/slow", [](const ReceivedRequest&) {
      auto reply = ScriptedReply::Text(200, std::string(4000, 'w'));
      // 4000 bytes in chunks of 500 make eight pieces. At 300 ms apart they take about 2.1
      // seconds, long enough to cancel midway or to outlast a limit of one second.
      reply.chunkBytes = 500;
      reply.chunkInterval = std::chrono::milliseconds(300);
      return reply;
    });
    server.Start();
  }

  // Progress is kept apart from the events because the number of reports is not fixed, while the
  // event list is compared exactly.
  struct Outcome {
    std::vector<std::string> events;
    std::vector<float> progress;
  };
  // Handlers are added before the start so that no early event is missed. whileRunning is called
  // once, after StartDownload and before the wait, so it can act on a transfer in flight.
  Outcome Run(const std::shared_ptr<FileDownloadRequest>& request, const std::function<void()>& whileRunning = {}) {
    Outcome out;
    request->DispatchEventsInMainThread = true;
    request->Succeded() += [&] { out.events.push_back("succeeded"); };
    request->Failed() += [&] { out.events.push_back("failed"); };
    request->Executed() += [&] { out.events.push_back("executed"); };
    request->DownloadProgressChangedTo() += [&](float p) { out.progress.push_back(p); };
    request->StartDownload();
    if (whileRunning) whileRunning();
    // The empty check has to come before back(), which is undefined on an empty vector. "executed"
    // follows success and failure alike, so waiting for it yields the full list.
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return request->Completed && !out.events.empty() && out.events.back() == "executed"; }));
    return out;
  }

  Engine::TestHost host{{.frameTime = 0.1f}};
  TestSupport::LoopbackHttpServer server;
  std::string payload = std::string(200000, 'p');
};

TEST(FileDownloaderStatusCodeTest, HttpStatusesMapToCodes) {
  struct Case {
    int64_t status;
    int32_t code;
  };
  // The cases sit on the edges of the ranges: 200 and 299 give 0, 500 and 599 give 500, and their
  // outer neighbours 199 and 600 give 400.
  for (const Case& c : {Case{0, 400}, Case{199, 400}, Case{200, 0}, Case{299, 0}, Case{301, 400}, Case{404, 400},
                        Case{500, 500}, Case{503, 500}, Case{599, 500}, Case{600, 400}})
    EXPECT_EQ(FileDownloaderStatusCode::AnalyzeHttpStatusCode(c.status), c.code) << c.status;
  EXPECT_EQ(FileDownloaderStatusCode::GetMessage(2), "Request timed out.");
  EXPECT_EQ(FileDownloaderStatusCode::GetMessage(7), "");
}

TEST_F(FileDownloadTest, AFileArrivesWithProgress) {
  // The test does not create "sub" itself, so the download has to make the missing directory.
  const fs::path target = host.DataFolder() / "sub" / "got.bin";
  auto request = std::make_shared<FileDownloadRequest>(server.Url("/file.bin"), target.string());
  auto out = Run(request);
  EXPECT_EQ(out.events, (std::vector<std::string>{"succeeded", "executed"}));
  EXPECT_EQ(request->StatusCode, 0);
  std::ifstream in(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), payload);
  // Equal neighbours are allowed; only a step backwards fails.
  for (size_t i = 1; i < out.progress.size(); ++i) EXPECT_GE(out.progress[i], out.progress[i - 1]);
  for (float p : out.progress) EXPECT_TRUE(p >= 0.0f && p <= 1.0f) << p;
}

TEST_F(FileDownloadTest, FailuresReportTheirCodes) {
  struct Case {
    const char* title;
    std::string path;
    int32_t timeout;
    int32_t code;
    std::string error;  // expected prefix
  };
  const std::vector<Case> cases = {
      {"server busy", "/busy", 0, 500, ""},
      {"moved", "/moved", 0, 400, ""},
      {"stalled", "/stall", 500, 2, "Request timed out."},
  };
  for (const auto& c : cases) {
    // Each case gets its own target, since a file left by an earlier one would turn the next
    // result into the "exists" refusal.
    const fs::path target = host.DataFolder() / (std::string(c.title) + ".bin");
    auto request = std::make_shared<FileDownloadRequest>(server.Url(c.path), target.string(), std::nullopt, c.timeout);
    auto out = Run(request);
    EXPECT_EQ(out.events, (std::vector<std::string>{"failed", "executed"})) << c.title;
    EXPECT_EQ(request->StatusCode, c.code) << c.title;
    // For an empty prefix substr(0, 0) is "" and the check passes whatever the error says, so only
    // the stalled case pins its text.
    EXPECT_EQ(request->Error.substr(0, c.error.size()), c.error) << c.title;
    EXPECT_FALSE(fs::exists(target)) << c.title;
  }
}

TEST_F(FileDownloadTest, AnExistingFileIsKeptUnlessOverwritesAreAllowed) {
  const fs::path target = host.DataFolder() / "exists.bin";
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the request looks for it.
  std::ofstream(target) << "old";
  auto refused = std::make_shared<FileDownloadRequest>(server.Url("/file.bin"), target.string());
  auto out = Run(refused);
  EXPECT_EQ(out.events, (std::vector<std::string>{"failed", "executed"}));
  EXPECT_EQ(refused->StatusCode, 102);
  EXPECT_EQ(refused->Error, "Destination target file (" + target.string() +
                                ") exists. Set OverwriteIfExists to true, if you want to enable file overwrites.");
  // The refusal comes before anything is sent, so the server has seen no request at all.
  EXPECT_EQ(server.RequestCount(), 0u);

  auto allowed = std::make_shared<FileDownloadRequest>(server.Url("/file.bin"), target.string());
  allowed->OverwriteIfExists = true;
  Run(allowed);
  EXPECT_EQ(allowed->StatusCode, 0);
  // The size moves from the 3 bytes of "old" to the full 200000, so the content was replaced and
  // not appended to.
  EXPECT_EQ(fs::file_size(target), payload.size());
}

TEST_F(FileDownloadTest, ACancelledDownloadLeavesNoFile) {
  const fs::path target = host.DataFolder() / "cancelled.bin";
  auto request = std::make_shared<FileDownloadRequest>(server.Url("/slow"), target.string());
  auto out = Run(request, [&] {
    // Cancelling waits until the server has recorded the request, which puts it in the middle of a
    // transfer and not before its start.
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return server.RequestCount() == 1; }));
    request->CancelDownload();
  });
  EXPECT_EQ(out.events, (std::vector<std::string>{"failed", "executed"}));
  // This is the download's own code for a cancellation; the route itself answers with HTTP 200.
  EXPECT_EQ(request->StatusCode, 401);
  EXPECT_EQ(request->Error, "Request has been cancelled.");
  EXPECT_FALSE(fs::exists(target));
  // The search is for part of the name, so a partial file with an added prefix or suffix is caught
  // too.
  for (const auto& entry : fs::directory_iterator(host.DataFolder()))
    EXPECT_EQ(entry.path().filename().string().find("cancelled"), std::string::npos) << entry.path();
}

TEST_F(FileDownloadTest, ADownloadThatKeepsMovingIsNotCutOff) {
  // 4000 bytes in pieces 300 ms apart: longer than the idle limit in total,
  // never idle for that long.
  const fs::path target = host.DataFolder() / "slow.bin";
  auto request = std::make_shared<FileDownloadRequest>(server.Url("/slow"), target.string(), std::nullopt, 1000);
  Run(request);
  EXPECT_EQ(request->StatusCode, 0) << request->Error;
  EXPECT_EQ(fs::file_size(target), 4000u);
}

TEST_F(FileDownloadTest, TargetDirectoryGivesTheFileItsAddressName) {
  // The request is never started: the constructor alone works out the path, and the "?v=2" query
  // must not end up in the file name.
  auto request = std::make_shared<FileDownloadRequest>(server.Url("/file.bin?v=2"), Utility::TargetDirectory::PersistentDataPath);
  EXPECT_EQ(fs::path(request->destinationPath).filename(), "file.bin");
  // No timeout was passed, so this is the default.
  EXPECT_EQ(request->Timeout(), 60000);
}

}  // namespace
}  // namespace Orvandel::Web
