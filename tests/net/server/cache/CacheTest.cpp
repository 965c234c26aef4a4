/*
 * Checks a download cache that keeps a limited number of answers, drops the least recently used
 * one first and reports failures without storing them. The fixture serves each path from a
 * loopback server, and Ask runs the host's frames until one of the two callbacks has answered.
 * Hits are told from downloads by the server's request count and by whether the callback runs
 * inside Get. The last test takes the same path for ghosts, whose downloaded text is unpacked into
 * bytes.
 */
#include "net/server/cache/Cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/cache/GhostCache.h"
#include "tests/net/server/cache/LoopbackCacheFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"

namespace {

using TestSupport::LoopbackHttpServer;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

class TextCache final : public OPLUX::Cache<std::string> {
 protected:
  // The simplest kind of cache: the body is kept as it came, so a test can compare it with what
  // the server sent.
  std::string ParseData(const Engine::HttpResponse& download) override { return download.body; }
};

class CacheTest : public CacheTests::LoopbackCacheFixture<TextCache> {
 protected:
  void SetUp() override {
    Start([](const ReceivedRequest& request) { return ScriptedReply::Text(200, "body of " + request.path); });
  }
  // Asks and waits for the answer; the answer's text, or "error: " and its message.
  std::string Ask(const std::string& path) {
    std::string answer;
    cache->Get(server.Url(path), [&](const TextCache::Result& result) { answer = result.result; },
               [&](const TextCache::Error& error) { answer = "error: " + error.message; });
    // An empty answer means that no callback has run yet, so the replies used with Ask need a body
    // that is not empty.
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return !answer.empty(); }));
    return answer;
  }
};

TEST_F(CacheTest, AHitAnswersAtOnceAndTheLeastRecentlyUsedLeavesFirst) {
  cache->bufferSize = 2;
  EXPECT_EQ(Ask("/A"), "body of /A");
  EXPECT_EQ(Ask("/B"), "body of /B");
  bool answered = false;
  // This hit also makes A the newest entry. When C then needs a place among the two, B is the
  // oldest and leaves.
  cache->Get(server.Url("/A"), [&](const TextCache::Result& result) { answered = result.result == "body of /A"; });
  EXPECT_TRUE(answered) << "inside Get";
  EXPECT_EQ(Ask("/C"), "body of /C");
  EXPECT_EQ(CachedPaths(), (std::vector<std::string>{"/A", "/C"}));
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(CacheTest, AnAnswerStaysItsOwnWhileItsHandlerAsksAgain) {
  EXPECT_EQ(Ask("/A"), "body of /A");
  EXPECT_EQ(Ask("/B"), "body of /B");
  std::string seen;
  // The hit is passed by reference, so the text is read only after the inner Get has reordered the
  // entries; a reference into a reused place would read B's body.
  cache->Get(server.Url("/A"), [&](const TextCache::Result& hit) {
    // A hit on B moves B to the newest place, where A's answer stood.
    cache->Get(server.Url("/B"), [](const TextCache::Result&) {});
    seen = hit.result;
  });
  EXPECT_EQ(seen, "body of /A");
}

TEST_F(CacheTest, ADownloadPastMaxTimeIsATimeoutAndIsNotCached) {
  // Ten seconds of game time: the helper hears nothing at 9.5 s and the timeout by 12 s.
  cache->maxTime = 10;
  EXPECT_EQ(SlowDownloadMessage(ScriptedReply::Text(200, "late")), "Timeout");
  EXPECT_TRUE(cache->values.empty());
  EXPECT_EQ(Ask("/slow"), "late") << "a later Get downloads again";
  // One request for the download that timed out and one for the later Ask.
  EXPECT_EQ(slowAsked->load(), 2);
}

TEST_F(CacheTest, AFailedDownloadReportsItsTextAndResponse) {
  server.Route("GET", "/missing", [](const ReceivedRequest&) { return ScriptedReply::Text(404, "no such ghost"); });
  std::optional<TextCache::Error> failure;
  cache->Get(server.Url("/missing"), {}, [&](const TextCache::Error& error) { failure = error; });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return failure.has_value(); }));
  EXPECT_FALSE(failure->message.empty());
  // The error carries the body of the 404 reply as well, parsed like a successful one.
  EXPECT_EQ(failure->result, "no such ghost");
  EXPECT_TRUE(cache->values.empty());
}

TEST_F(CacheTest, GhostsOfANewerVersionKeepTheirBytesUnread) {
  const int32_t configured = OPLUX::MultiplayerSettings::ghostVersion;
  const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
  const std::string compressed = *OPLUX::OPLUXUtil::CompressBytes(bytes);
  server.Route("GET", "/ghost", [&](const ReceivedRequest&) {
    // The reply names the configured version under GV and holds the compressed bytes as text under
    // AD.
    return ScriptedReply::Text(200, R"({"GV":)" + std::to_string(configured) + R"(,"AD":")" + compressed + "\"}");
  });
  std::optional<OPLUX::Ghost> ghost;
  bool answered = false;
  OPLUX::GhostCache::GetGhost(server.Url("/ghost"), [&](const OPLUX::GhostCache::Result& result) {
    ghost = result.result;
    answered = true;
  });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return answered; }));
  ASSERT_TRUE(ghost.has_value());
  EXPECT_EQ(ghost->data, bytes);
  EXPECT_EQ(ghost->version, configured);
  EXPECT_EQ(OPLUX::Ghost(bytes).CompressedData(), compressed);

  OPLUX::Ghost newer;
  // The version has to be set before the data, because SetCompressedData looks at it: one above
  // the configured version, the bytes are not unpacked and data stays empty.
  newer.version = configured + 1;
  newer.SetCompressedData(compressed);
  EXPECT_FALSE(newer.data.has_value());
}

}  // namespace
