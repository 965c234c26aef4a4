/*
 * Checks the cache that turns downloaded images into sprites, for its order of eviction, its time
 * limit and its answer to a body that is no image. The fixture's server gives a 6 by 3 PNG for
 * each path without a route of its own, and Ask waits for the sprite or the failure. Most tests
 * use the fixture's own cache; the last one uses the shared instance, which lives on a separate
 * object with its own entries and capacity.
 */
#include "net/server/cache/PicturesCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/image/ImageEncoder.h"
#include "engine/testing/TestHost.h"
#include "tests/net/server/cache/LoopbackCacheFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"

namespace {

using OPLUX::PicturesCache;
using TestSupport::LoopbackHttpServer;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;

// A PNG of that size, every pixel the same grey.
std::string Png(int width, int height) {
  // Four bytes a pixel, the alpha included, so 6 by 3 takes 72 bytes.
  const std::vector<uint8_t> pixels(size_t(width) * height * 4, 128);
  const auto png = Engine::ImageEncoder::EncodePng(width, height, pixels);
  return {png->begin(), png->end()};
}

class PicturesCacheTest : public CacheTests::LoopbackCacheFixture<PicturesCache> {
 protected:
  void SetUp() override {
    Start([](const ReceivedRequest&) { return ScriptedReply::Text(200, Png(6, 3), "image/png"); });
  }
  // Asks and waits for the answer.
  std::optional<PicturesCache::Result> Ask(const std::string& path) {
    std::optional<PicturesCache::Result> answer;
    // Kept apart from the answer so that a failed download ends the wait as well; the caller then
    // gets an empty optional.
    bool failed = false;
    cache->Get(server.Url(path), [&](const PicturesCache::Result& result) { answer = result; },
               [&](const PicturesCache::Error&) { failed = true; });
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return answer.has_value() || failed; }));
    return answer;
  }
};

TEST_F(PicturesCacheTest, TheLeastRecentlyUsedPictureLeavesAndEachAnswerIsACentredSprite) {
  cache->bufferSize = 2;
  const auto a = Ask("/A");
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->link, server.Url("/A"));
  ASSERT_TRUE(a->sprite.texture);
  EXPECT_EQ(a->sprite.rect.width, 6);
  EXPECT_EQ(a->sprite.rect.height, 3);
  EXPECT_EQ(a->sprite.pivot.x, 0.5f);
  EXPECT_EQ(a->sprite.pivot.y, 0.5f);
  EXPECT_EQ(a->sprite.pixelsPerUnit, 20);
  ASSERT_TRUE(Ask("/B"));
  bool answeredAtOnce = false;
  // The hit has to bring the same texture object as the first answer, which shows that the picture
  // is not decoded again. It also makes A newer than B.
  cache->Get(server.Url("/A"), [&](const PicturesCache::Result& hit) { answeredAtOnce = hit.sprite.texture == a->sprite.texture; }, {});
  EXPECT_TRUE(answeredAtOnce);
  ASSERT_TRUE(Ask("/C"));
  EXPECT_EQ(CachedPaths(), (std::vector<std::string>{"/A", "/C"}));
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(PicturesCacheTest, APictureSlowerThanTenSecondsIsATimeoutAndIsNotKept) {
  // maxTime is left at its default here, so the test pins the limit itself between the helper's
  // checks at 9.5 s and 12 s.
  EXPECT_EQ(SlowDownloadMessage(ScriptedReply::Text(200, Png(2, 2), "image/png")), "Timeout");
  EXPECT_TRUE(cache->values.empty());
}

TEST_F(PicturesCacheTest, ADownloadThatIsNoPictureGivesABlackSpriteThatIsKept) {
  // The status is 200, so the download itself succeeds and it is the decoding that fails.
  server.Route("GET", "/text", [](const ReceivedRequest&) { return ScriptedReply::Text(200, "<html>moved</html>"); });
  const auto answer = Ask("/text");
  ASSERT_TRUE(answer.has_value());
  ASSERT_TRUE(answer->sprite.texture);
  // The very texture that BlackPicture returns, not a copy of it.
  EXPECT_EQ(answer->sprite.texture, PicturesCache::BlackPicture());
  const auto& pixels = answer->sprite.texture->pixels;
  ASSERT_FALSE(pixels.empty());
  // The first pixel, opaque black.
  EXPECT_EQ((std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4)), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_EQ(CachedPaths(), std::vector<std::string>{"/text"});
  ASSERT_TRUE(Ask("/text"));
  EXPECT_EQ(server.RequestCount(), 1u) << "the black picture is answered from the cache";
}

TEST_F(PicturesCacheTest, TheSharedCacheIsApartFromAnyOtherAndTakesItsCapacity) {
  // Set before the first use of Instance in this test, and still found on the shared cache; the
  // fixture's cache keeps the default of 20.
  PicturesCache::SetMaxBufferSize(25);
  PicturesCache& shared = PicturesCache::Instance();
  EXPECT_EQ(&shared, &PicturesCache::Instance());
  EXPECT_NE(&shared, cache);
  EXPECT_EQ(shared.GetGameObject()->Name(), "PicturesCache");
  EXPECT_EQ(shared.bufferSize, 25);
  EXPECT_EQ(cache->bufferSize, 20);
  bool answered = false;
  // The static call goes through the shared instance, so the entry appears there and not in the
  // fixture's cache.
  PicturesCache::GetPicture(server.Url("/shared"), [&](const PicturesCache::Result&) { answered = true; });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return answered; }));
  EXPECT_EQ(shared.values.size(), 1u);
  EXPECT_TRUE(cache->values.empty());
  // The fixture knows nothing of this object, so the test removes it along with its entry and its
  // capacity of 25.
  Engine::Object::Destroy(shared.GetGameObject());
}

}  // namespace
