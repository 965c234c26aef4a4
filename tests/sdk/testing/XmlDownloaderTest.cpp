// The campaign documents' downloader against a loopback https server: the
// root's children as a dictionary, one request at a time, and every
// failure reported once.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/testing/XmlDownloader.h"
#include "tests/sdk/testing/TesterToolsTestHost.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrustedHttpsServer.h"

namespace PM::Testing {
namespace {

using TestSupport::ScriptedReply;

// Runs the downloader against a server whose routes give a good document, several unusable replies
// and one reply held back until a flag is set. Both of the downloader's events append to vectors,
// and WaitForAnswers steps the host until the two together reach a total, so a test waits alike
// for success and failure. That total counts from the start of the test, not from the last wait.
// The folder is declared before the server, which is built from its path.
class XmlDownloaderTest : public TesterToolsTest {
 protected:
  XmlDownloaderTest() {
    server.Route("GET", "/campaign.xml", [](const auto&) {
      return ScriptedReply::Text(200, "<campaign><A>1</A><B>two <i>parts</i></B><A>3</A></campaign>", "text/xml");
    });
    server.Route("GET", "/empty.xml", [](const auto&) { return ScriptedReply::Text(200, ""); });
    server.Route("GET", "/broken.xml", [](const auto&) { return ScriptedReply::Text(200, "<campaign><A>"); });
    // Redirects are not followed: the reply's own body must not pass for
    // the document.
    server.Route("GET", "/moved.xml", [this](const auto&) {
      ScriptedReply reply = ScriptedReply::Text(302, "<html><body>Moved</body></html>", "text/html");
      // The port is read when a request arrives, by which time the server has been started.
      reply.headers.emplace_back("Location", "http://127.0.0.1:" + std::to_string(server.Port()) + "/campaign.xml");
      return reply;
    });
    server.Route("GET", "/held.xml", [this](const auto&) {
      ScriptedReply reply = ScriptedReply::Text(200, "<c><HELD>yes</HELD></c>");
      // Holding the reply keeps a download in flight for as long as a test needs it, without
      // relying on timing.
      reply.holdUntil = release;
      return reply;
    });
    server.Start();
    downloader->XmlDownloadedEvent.Add([this](const std::string& url, const XmlDownloader::Dictionary& dictionary) {
      downloaded.push_back({url, dictionary});
    });
    downloader->XmlDownloadFailedEvent.Add(
        [this](const std::string& url, const std::string& message) { failed.push_back({url, message}); });
  }
  // Until the downloader has answered `answers` requests in all.
  void WaitForAnswers(size_t answers) {
    // The test is for at least that many answers, so a surplus one ends the wait and is left to
    // the caller's own size checks. A failed ASSERT leaves only this function, which is why
    // callers check the size again before indexing.
    ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return downloaded.size() + failed.size() >= answers; }));
  }

  Quenthal::Testing::TempFolder folder;
  TestSupport::TrustedHttpsServer server{folder.Path()};
  std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
  XmlDownloader* downloader = overlay->AddComponent<XmlDownloader>();
  struct Downloaded {
    std::string url;
    XmlDownloader::Dictionary dictionary;
  };
  struct Failed {
    std::string url, message;
  };
  std::vector<Downloaded> downloaded;
  std::vector<Failed> failed;
};

TEST_F(XmlDownloaderTest, TheRootsChildrenBecomeTheDictionaryALaterRepeatWinning) {
  downloader->DownloadXml(server.Url("/campaign.xml"));
  EXPECT_TRUE(downloader->Downloading());
  WaitForAnswers(1);
  ASSERT_EQ(downloaded.size(), 1u);
  EXPECT_EQ(downloaded[0].url, server.Url("/campaign.xml"));
  // A occurs twice, as 1 and then 3, and the later value stays; B's text is joined across its
  // inner element.
  EXPECT_EQ(downloaded[0].dictionary, (XmlDownloader::Dictionary{{"A", "3"}, {"B", "two parts"}}));
  EXPECT_EQ(downloader->LastDownloadedDict(), downloaded[0].dictionary);
  EXPECT_FALSE(downloader->Downloading());
  EXPECT_TRUE(log.Contains("Start download XML: " + server.Url("/campaign.xml")));
}

TEST_F(XmlDownloaderTest, ASecondRequestWhileOneRunsIsDroppedAndTheFirstStillAnswers) {
  downloader->DownloadXml(server.Url("/held.xml"));
  downloader->DownloadXml(server.Url("/campaign.xml"));
  EXPECT_TRUE(log.Contains("Can't download XML: " + server.Url("/campaign.xml") +
                           ". Already downloading: " + server.Url("/held.xml")));
  host.Step();
  release->store(true);
  WaitForAnswers(1);
  ASSERT_EQ(downloaded.size(), 1u);
  EXPECT_EQ(downloaded[0].dictionary, (XmlDownloader::Dictionary{{"HELD", "yes"}}));
  // Further frames give a request that was queued instead of dropped the time to show up as a
  // second answer.
  host.Step(5);
  EXPECT_EQ(downloaded.size(), 1u);
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(XmlDownloaderTest, EachFailureIsReportedOnceWithItsReason) {
  struct Case {
    std::string path;
    std::string message;  // the start of the reported message
  };
  const std::vector<Case> cases = {{"/empty.xml", "Downloaded XML is empty!"},
                                   {"/broken.xml", "Exception: "},
                                   {"/missing.xml", ""},
                                   {"/moved.xml", "HTTP 302"}};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    downloader->DownloadXml(server.Url(cases[i].path));
    WaitForAnswers(i + 1);
    // Failures pile up over the loop: after the second path there must be exactly two, so one
    // reported twice breaks the count.
    ASSERT_EQ(failed.size(), i + 1);
    EXPECT_EQ(failed[i].url, server.Url(cases[i].path));
    EXPECT_TRUE(failed[i].message.starts_with(cases[i].message)) << failed[i].message;
    EXPECT_FALSE(failed[i].message.empty());
  }
  EXPECT_TRUE(downloaded.empty());
  EXPECT_EQ(server.RequestCount(), cases.size()) << "no redirect followed";
}

TEST_F(XmlDownloaderTest, AnAddressInTheClearIsNeverFetched) {
  // Host, port and path are those of the good document, so only the scheme can be the reason for
  // the refusal.
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.Port()) + "/campaign.xml";
  downloader->DownloadXml(plain);
  // No frame is stepped before this check: the refusal is reported within the call itself.
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].message, "Provide config url starting with https://");
  EXPECT_FALSE(downloader->Downloading());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(XmlDownloaderTest, SwitchedOffOnTheWayItAnswersAndIsFreeAgain) {
  downloader->DownloadXml(server.Url("/held.xml"));
  host.Step();
  overlay->SetActive(false);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].message, "Download stopped");
  EXPECT_FALSE(downloader->Downloading());
  release->store(true);
  overlay->SetActive(true);
  downloader->DownloadXml(server.Url("/campaign.xml"));
  // The stop was the first answer, so the new download is the second. One entry in downloaded then
  // shows that the held reply, released meanwhile, was not reported as well.
  WaitForAnswers(2);
  EXPECT_EQ(downloaded.size(), 1u);
}

}  // namespace
}  // namespace PM::Testing
