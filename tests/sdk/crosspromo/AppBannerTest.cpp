/*
 * Steps a banner strip through its showings frame by frame and checks its height, its slide, the
 * pictures it holds and the impressions it counts. The fixture builds a canvas, a parent under it
 * and the strip under that. A sequence test turns ids and shades into entries with matching
 * pictures, hands them to StartBannerSequence and steps the host, so a number of frames stands for
 * a length of time. Shades tell which picture an image carries, and the resource manager's use
 * counts show whether the strip gave a picture back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutElement.h"
#include "sdk/crosspromo/AppBanner.h"
#include "sdk/crosspromo/PMMGAppInfo.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "tests/sdk/crosspromo/MoreGamesTestHost.h"

namespace PM::Testing {
namespace {

// A 1080-wide strip in a 1080 x 1920 portrait canvas; pictures of 1200 x 300
// make it 270 high. Frames are a tenth of a second of real time.
class AppBannerTest : public MoreGamesTest {
 protected:
  AppBannerTest() {
    ::Engine::GameObject* canvasObject = ::Engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<::Engine::UILayout>();
    canvas->bMin = {-540, -960, 0};
    canvas->bMax = {540, 960, 0};
    parent = ::Engine::GameObject::Create("BannerParent", canvasObject->GetTransform());
    banner = MoreGamesAppTemplates::BuildBannerStrip(parent->GetTransform(), 1080);
  }

  // Banner entries with pictures of those shades.
  std::vector<PMMGAppInfo> Entries(const std::vector<std::pair<std::string, uint8_t>>& apps) {
    std::vector<PMMGAppInfo> entries;
    for (const auto& [id, shade] : apps) {
      entries.emplace_back(id, 1, "", "", 0, PMMGAppList::IB_PREFIX);
      // The picture is stored under prefix plus id, the name the strip asks for, so "a" is found
      // as PMMGB_a. A shade of 0 makes the load fail.
      AddPicture(PMMGAppList::IB_PREFIX + id, {1200, 300, shade});
    }
    return entries;
  }
  float Height() const { return parent->GetComponent<::Engine::UILayoutElement>()->minHeight; }
  // Image 0 is the one in view at rest. Image 1 brings in the next picture during a slide, and
  // image 0 takes that picture over at the end.
  uint8_t Shown(int image) const { return ShadeOf(banner->bannerChildObjectsImages[static_cast<size_t>(image)].Get()); }
  float RootX() const { return banner->bannerImgRoot->GetTransform()->LocalPosition().x; }
  int Impressions(const std::string& id) const {
    return PMActivityTracker::AppImpressions(id, PMImpressionType::more_games_banner);
  }
  bool WaitForSetUp() { return host.RunUntil([this] { return banner->isSetUp; }, 50); }

  ::Engine::UILayout* canvas = nullptr;
  ::Engine::GameObject* parent = nullptr;
  AppBanner* banner = nullptr;
};

TEST_F(AppBannerTest, OneEntryGrowsInFiveFramesAndStaysWithAnImpressionPerShowing) {
  banner->StartBannerSequence(Entries({{"a", 10}}), canvas);
  EXPECT_EQ(Height(), 0);
  ASSERT_TRUE(WaitForSetUp());
  EXPECT_EQ(banner->appId(), "a");
  EXPECT_EQ(Shown(0), 10);

  std::vector<float> heights;
  for (int i = 0; i < 7; ++i) {
    heights.push_back(Height());
    host.Step();
  }
  // Whichever frame the growth starts in, it takes five equal steps to 270.
  std::vector<float> growing;
  // Zeros and repeats are dropped, so 0, 54, 108, 162, 216, 270, 270 leaves the five steps.
  for (float h : heights)
    if (h > 0 && (growing.empty() || h != growing.back())) growing.push_back(h);
  // A 1200 x 300 picture scaled to a width of 1080 is 300 * 1080 / 1200 = 270 high, and a fifth of
  // that is 54 a frame.
  EXPECT_EQ(growing, (std::vector<float>{54, 108, 162, 216, 270}));
  EXPECT_FLOAT_EQ(banner->bannerTargetHeight, 270);
  EXPECT_FALSE(banner->animatingBanner);
  EXPECT_EQ(Impressions("a"), 1);

  // The lone entry is shown anew once the 20 s refresh time is over, which counts as another
  // impression although the picture stays the same.
  host.StepSeconds(20.5);
  EXPECT_EQ(Impressions("a"), 2);
  EXPECT_EQ(Shown(0), 10);
  EXPECT_EQ(Shown(1), 10) << "the one picture on both images";
  EXPECT_EQ(RootX(), 0);
  host.StepSeconds(20);
  EXPECT_EQ(Impressions("a"), 3);
  EXPECT_EQ(Height(), 270);
}

TEST_F(AppBannerTest, TheNextPictureSlidesInOverAThirdOfASecondAfterTheRefreshTime) {
  banner->StartBannerSequence(Entries({{"a", 10}, {"b", 20}}), canvas);
  ASSERT_TRUE(WaitForSetUp());
  host.StepSeconds(19.5);
  EXPECT_EQ(banner->appId(), "a");
  EXPECT_EQ(RootX(), 0);

  // The slide: a third of the width per tenth of a second, then back to zero
  // with the new picture on the first image.
  std::vector<float> xs;
  // Recording starts at the first frame off zero and ends at the first one back there, so xs holds
  // -360, -720 and then 0, where -1080 would have come.
  ASSERT_TRUE(host.RunUntil([&] {
    if (RootX() != 0 || !xs.empty()) xs.push_back(RootX());
    return !xs.empty() && RootX() == 0;
  }, 20));
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[0], -360, 0.01);
  EXPECT_NEAR(xs[1], -720, 0.01);
  EXPECT_EQ(banner->appId(), "b");
  EXPECT_EQ(Shown(0), 20);
  host.Step();
  EXPECT_EQ(Impressions("b"), 1);

  // And the first comes back the same way after the next wait.
  host.StepSeconds(19.5);
  EXPECT_EQ(banner->appId(), "b");
  // About 19.6 s have gone since b settled. Another 1.5 s pass the 20 s mark and leave time for
  // the three-frame slide.
  host.StepSeconds(1.5);
  EXPECT_EQ(banner->appId(), "a");
  EXPECT_EQ(Shown(0), 10);
  EXPECT_EQ(RootX(), 0);
  EXPECT_EQ(Impressions("a"), 2);
}

TEST_F(AppBannerTest, ATapOpensTheStorePageAndEndsTheWait) {
  banner->StartBannerSequence(Entries({{"a", 10}, {"b", 20}}), canvas);
  ASSERT_TRUE(WaitForSetUp());
  host.StepSeconds(2);
  banner->GetGameObject()->GetComponent<::Engine::UIItem>()->SimulateClick();
  EXPECT_EQ(pluginManager.storePages, std::vector<std::string>{"a"});
  EXPECT_EQ(pluginManager.storeCampaigns, std::vector<std::string>{"more_games"});
  EXPECT_TRUE(host.RunUntil([this] { return banner->appId() == "b"; }, 10)) << "well before 20 s";
  EXPECT_FALSE(banner->bannerClicked);

  // An installed application opens instead of its page.
  pluginManager.installedApps = {"b"};
  host.StepSeconds(0.5);
  banner->OnPointerClick();
  EXPECT_EQ(pluginManager.storePages.size(), 1u);
  EXPECT_TRUE(log.Contains("'b' is not opened"));
}

TEST_F(AppBannerTest, ApplicationsInstalledMeanwhileDropOutAndGiveTheirPicturesBack) {
  pluginManager.installedApps = {"b"};
  banner->StartBannerSequence(Entries({{"a", 10}, {"b", 20}, {"c", 30}}), canvas);
  ASSERT_TRUE(WaitForSetUp());
  EXPECT_EQ(banner->appId(), "a");
  host.StepSeconds(20.5);
  EXPECT_EQ(banner->appId(), "c") << "b was installed before its turn and never asked for";
  EXPECT_EQ(PMNewResourceManager::UseCount("PMMGB_b"), 0);

  // a is installed while c shows: at its turn it is dropped, its picture released.
  pluginManager.installedApps.insert("a");
  // Asserted as 1 first, so that the 0 after a's turn proves a release and not a picture that was
  // never held.
  ASSERT_EQ(PMNewResourceManager::UseCount("PMMGB_a"), 1);
  host.StepSeconds(20.5);
  EXPECT_EQ(PMNewResourceManager::UseCount("PMMGB_a"), 0);
  EXPECT_EQ(banner->loadedBanners, std::vector<std::string>{"c"});
  EXPECT_EQ(banner->appId(), "c");
  EXPECT_EQ(Shown(0), 30);
  EXPECT_EQ(Shown(1), 30);

  // Stopping gives the rest back; the strip stays set up for the next opening.
  banner->StopBannerSequence();
  EXPECT_EQ(PMNewResourceManager::UseCount("PMMGB_c"), 0);
  EXPECT_TRUE(banner->registeredResources.empty());
  EXPECT_TRUE(banner->isBannerCollapsed);
  EXPECT_TRUE(banner->isSetUp);
}

TEST_F(AppBannerTest, WithoutTheStartAnimationTheStripTakesItsHeightAtOnce) {
  for (const char* value : {"false", "FALSE", "no"}) {
    SCOPED_TRACE(value);
    pluginManager.remote[AppBanner::FirstBannerAnimKey] = value;
    banner->StartBannerSequence(Entries({{"a", 10}}), canvas);
    // Waits for an impression and not for isSetUp, which a stop leaves true from the pass before
    // and which would end the wait at once.
    ASSERT_TRUE(host.RunUntil([this] { return Impressions("a") > 0; }, 50));
    EXPECT_EQ(Height(), 270);
    EXPECT_FALSE(banner->enableBannerStartAnimation);
    banner->StopBannerSequence();
    pluginManager.remote[AppBanner::FirstBannerAnimKey] = "TRUE";
    banner->StartBannerSequence({}, canvas);
    EXPECT_TRUE(banner->enableBannerStartAnimation);
    banner->StopBannerSequence();
    // The next pass needs a fresh count, because an impression left from this one would end its
    // wait before anything is shown.
    PMActivityTracker::Destroy();
    PMActivityTracker::Create();
  }
}

TEST_F(AppBannerTest, TheHeightRuleScalesThePictureToTheStrip) {
  struct Case {
    int screenWidth, screenHeight;
    float stripWidth, canvasHeight, pictureWidth, pictureHeight, expected;
  };
  const std::vector<Case> cases = {
      {1080, 1920, 1080, 1920, 1200, 300, 270},  // scaled to the strip
      {1080, 1920, 0, 1920, 1200, 300, 300},     // no width yet, portrait: the picture's height
      {1920, 1080, 0, 1080, 0, 0, 360},          // landscape: a third of the screen
      {1920, 1080, 0, 1200, 0, 0, 400},          // or of a taller canvas
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ::Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
    // The strip is laid about its centre: 1080 gives -540 to 540, while 0 gives no width to scale
    // to, and in portrait the rule then takes the picture's own height.
    banner->thisRectTransform->bMin = {-c.stripWidth / 2, 0, 0};
    banner->thisRectTransform->bMax = {c.stripWidth / 2, 0, 0};
    canvas->bMin = {0, 0, 0};
    canvas->bMax = {0, c.canvasHeight, 0};
    banner->canvasRectTransform = canvas;
    banner->bannerTextureSize = {c.pictureWidth, c.pictureHeight};
    EXPECT_FLOAT_EQ(banner->CalculateBannerTargetHeight(), c.expected);
  }
}

TEST_F(AppBannerTest, FailedPicturesAreSkippedAndAZeroRefreshStillWaitsAFrame) {
  // Text that is no number ends up as a refresh time of zero, so one showing follows another
  // without a wait in seconds.
  pluginManager.remote[AppBanner::RefreshRateKey] = "abc";
  banner->StartBannerSequence(Entries({{"broken", 0}, {"a", 10}}), canvas);
  ASSERT_TRUE(WaitForSetUp());
  EXPECT_TRUE(log.Contains("FAILED to load banner: PMMGB_broken"));
  EXPECT_EQ(banner->appId(), "a");
  // Showings may already have been counted by now, so the difference over ten frames is checked.
  // With a 20 s refresh it would be zero.
  const int before = Impressions("a");
  host.Step(10);
  EXPECT_GE(Impressions("a") - before, 5);
  EXPECT_LE(Impressions("a") - before, 10) << "at most one showing a frame";
}

TEST_F(AppBannerTest, APictureArrivingAfterTheStripStoppedIsGivenBack) {
  hold = true;
  banner->StartBannerSequence(Entries({{"late", 10}}), canvas);
  host.Step(2);
  ASSERT_EQ(held.size(), 1u);
  banner->StopBannerSequence();
  hold = false;
  ReleaseHeld();
  host.Step(3);
  EXPECT_EQ(PMNewResourceManager::UseCount("PMMGB_late"), 0);
  EXPECT_TRUE(banner->bannersTexture.empty());
  EXPECT_FALSE(banner->isSetUp);
}

// The window stops the strip when it closes and starts it again at the next
// opening, whether or not a picture is still on its way.
TEST_F(AppBannerTest, APictureStillComingWhenTheStripStartsAgainIsGivenBackWhenItComes) {
  // Each case its own pending picture: one downloaded before loads from its file.
  struct Case {
    const char* name;
    std::string pending, again;
    uint8_t shade;
  };
  const std::vector<Case> cases = {{"the same picture asked again", "a", "a", 10},
                                   {"another picture", "c", "b", 20}};
  const auto uses = [](const std::string& id) { return PMNewResourceManager::UseCount("PMMGB_" + id); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hold = true;
    banner->StartBannerSequence(Entries({{c.pending, 10}}), canvas);
    host.Step(2);
    ASSERT_EQ(held.size(), 1u);
    banner->StopBannerSequence();
    // No frame runs between the stop and this start, so the old request is still open when the new
    // one is made.
    banner->StartBannerSequence(Entries({{c.again, c.shade}}), canvas);
    host.Step(2);
    hold = false;
    ReleaseHeld();
    ASSERT_TRUE(host.RunUntil([&] { return Shown(0) == c.shade; }, 20));
    EXPECT_EQ(banner->appId(), c.again);
    host.Step(3);
    EXPECT_EQ(uses(c.again), 1) << "held once, for the picture on screen";
    // With equal ids the count of 1 just checked belongs to the picture on screen, so 0 can be
    // asked for only when they differ.
    if (c.pending != c.again) EXPECT_EQ(uses(c.pending), 0);
    banner->StopBannerSequence();
    host.Step();
    EXPECT_EQ(uses(c.pending), 0);
    EXPECT_EQ(uses(c.again), 0);
  }
}

TEST_F(AppBannerTest, StartingAgainInTheMiddleOfASlideStopsIt) {
  banner->StartBannerSequence(Entries({{"a", 10}, {"b", 20}}), canvas);
  ASSERT_TRUE(WaitForSetUp());
  // 300 frames are 30 s, well past the 20 s wait. The run ends on the first frame of the slide,
  // with the root off zero.
  ASSERT_TRUE(host.RunUntil([this] { return RootX() != 0; }, 300));
  banner->StopBannerSequence();
  banner->StartBannerSequence(Entries({{"c", 30}}), canvas);
  // Five frames are more than the three a slide takes, so a slide left running would move the root
  // off zero in here.
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(RootX(), 0) << frame;
    host.Step();
  }
  ASSERT_TRUE(host.RunUntil([this] { return Shown(0) == 30; }, 20));
  EXPECT_EQ(banner->appId(), "c");
  EXPECT_EQ(RootX(), 0);
}

}  // namespace
}  // namespace PM::Testing
