// The more-games window made from its templates on a 1080 x 1920 portrait
// screen: pictures come from a recording downloader, one at a time, and
// are answered by the test. What the window says it did is counted from
// its events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/image/ImageEncoder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UILayoutElement.h"
#include "sdk/crosspromo/AppBanner.h"
#include "sdk/crosspromo/AppIcon.h"
#include "sdk/crosspromo/MoreGamesAppTemplates.h"
#include "sdk/crosspromo/MoreGamesTemplates.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "sdk/crosspromo/VelmoMoreGamesWindowManager.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"

namespace {

using namespace PM;
using Download = std::pair<std::string, std::function<void(std::optional<std::string>)>>;

class MoreGamesWindowTest : public PM::Testing::CrossPromoTest {
 protected:
  MoreGamesWindowTest() {
    MoreGamesAppTemplates::Register();
    MoreGamesTemplates::Register();
    ::Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    pluginManager.local["appId"] = "own";
    PMNewResourceManager::SetDownloader([this](const std::string& url, auto done) {
      downloads.emplace_back(url, std::move(done));
    });
    picture = host.DataFolder() / "picture.png";
    const auto png = ::Engine::ImageEncoder::EncodePng(4, 1, std::vector<uint8_t>(16, 200));
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
  }
  ~MoreGamesWindowTest() override {
    // The window goes while what its handlers write to is still here.
    if (VelmoMoreGamesWindowManager* window = VelmoMoreGamesWindowManager::Existing()) {
      ::Engine::Object::Destroy(window->GetGameObject());
      host.Step(1);
    }
    MoreGamesTemplates::Unregister();
    MoreGamesAppTemplates::Unregister();
  }

  static void Icon(const std::string& id, int32_t priority) {
    PMMGAppList::AddMGApp(id, priority, id, "", 4);
    PMNewResourceManager::RegisterRemoteResource(PMMGAppList::II_PREFIX + id, "https://img.test/" + id + ".png");
  }
  static void Banner(const std::string& id, int32_t priority) {
    PMMGAppList::AddMGBanner(id, priority, 0);
    PMNewResourceManager::RegisterRemoteResource(PMMGAppList::IB_PREFIX + id, "https://img.test/b_" + id + ".png");
  }

  VelmoMoreGamesWindowManager* Window() {
    VelmoMoreGamesWindowManager* window = VelmoMoreGamesWindowManager::Instance();
    if (window && !listening) {
      listening = true;
      window->MoreGamesOpened() += [this] { events.push_back("opened"); };
      window->MoreGamesClosed() += [this] { events.push_back("closed"); };
      window->MoreGamesFailed() += [this] { events.push_back("failed"); };
    }
    return window;
  }

  // Answers the oldest download not answered yet; the next one may be asked
  // for within the answer.
  void Answer(bool ok) {
    ASSERT_LT(answered, downloads.size()) << "no download waits";
    auto done = downloads[answered++].second;
    done(ok ? std::optional<std::string>(picture.string()) : std::nullopt);
  }
  std::string Asked(size_t index) const { return index < downloads.size() ? downloads[index].first : "none"; }

  std::vector<AppIcon*> Icons(VelmoMoreGamesWindowManager& window) {
    std::vector<AppIcon*> icons;
    if (window.appIconsCreated)
      for (const auto& held : *window.appIconsCreated)
        if (AppIcon* icon = held.Get()) icons.push_back(icon);
    return icons;
  }
  static bool FrameShown(const AppIcon* icon) {
    return icon && icon->appFrame.Get() && icon->appFrame->ActiveSelf();
  }

  std::shared_ptr<::Engine::InputScript> input = std::make_shared<::Engine::InputScript>();
  std::vector<Download> downloads;
  size_t answered = 0;
  std::filesystem::path picture;
  std::vector<std::string> events;
  bool listening = false;
};

TEST_F(MoreGamesWindowTest, WithBothListsAbsentTheWindowFailsAndHides) {
  Icon("a", 1);
  Banner("a", 1);
  PMMGAppList::ClearMGAppList();
  EXPECT_FALSE(PMMGAppList::mgAppList.has_value());
  EXPECT_FALSE(PMMGAppList::mgBannerList.has_value());
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsShown()) << "made closed";
  window->ShowMoreGames();
  EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(PlatformPluginManager::MoreGamesWindow(), window) << "the hook answers with the window";
}

TEST_F(MoreGamesWindowTest, OnlyOwnAndHiddenInstalledApplicationsLeaveNothingToListAndTheWindowFails) {
  Icon("own", 1);
  Icon("installed", 2);
  pluginManager.installedApps.insert("installed");
  pluginManager.remote["PM_MG_SHOW_INSTALLED_APPS"] = "false";
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CountMoreGamesAppsToShow(), 0);
  window->ShowMoreGames();
  EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
  EXPECT_TRUE(downloads.empty());
}

// Icons are made one per 0.01 s and ask for their pictures in list order;
// the window opens with the first picture in, and each icon shows as soon
// as its own picture is in, while a failed one goes.
TEST_F(MoreGamesWindowTest, EachIconShowsAsItsPictureComesInAndAFailedOneGoes) {
  Icon("c", 3);
  Icon("a", 1);
  Icon("b", 2);
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  window->ShowMoreGames();
  host.Step(3);
  EXPECT_EQ(window->appsToLoad, 3);
  ASSERT_EQ(Icons(*window).size(), 3u);
  EXPECT_EQ(Asked(0), "https://img.test/a.png");
  EXPECT_FALSE(window->CanvasEnabled()) << "nothing is in yet";
  for (AppIcon* icon : Icons(*window)) EXPECT_FALSE(FrameShown(icon)) << icon->AppId();

  Answer(false);
  host.Step(2);
  ASSERT_EQ(Icons(*window).size(), 2u);
  EXPECT_EQ(window->iconsFailedToLoad, 1);
  EXPECT_TRUE(events.empty()) << "two are still coming";
  Answer(true);
  host.Step(2);
  const std::vector<AppIcon*> icons = Icons(*window);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->AppId(), "b");
  EXPECT_TRUE(FrameShown(icons[0]));
  EXPECT_FALSE(FrameShown(icons[1])) << "its picture is still coming";
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(window->CanvasEnabled());
  EXPECT_TRUE(window->EventSystem->ActiveSelf());
  Answer(true);
  host.Step(2);
  EXPECT_TRUE(FrameShown(Icons(*window)[1]));
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
}

// The opening wait ends in failure once every listed icon has failed and
// the strip has no picture and none on the way; a banner still coming
// keeps it waiting.
TEST_F(MoreGamesWindowTest, WhenEveryIconFailsTheWindowFailsOnceTheStripHasNothingComing) {
  Icon("a", 1);
  Icon("b", 2);
  Banner("x", 1);
  Banner("y", 2);
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  window->ShowMoreGames();
  for (int frame = 0; frame < 10; ++frame) {
    host.Step(1);
    while (answered < downloads.size()) Answer(false);
  }
  EXPECT_EQ(answered, 3u) << "the strip's first banner and both icons";
  EXPECT_EQ(window->iconsFailedToLoad, 2);
  EXPECT_TRUE(events.empty()) << "the strip's second banner is still to come";
  EXPECT_TRUE(window->IsShown());

  // The strip asks for its next banner once the refresh time is up.
  host.StepSeconds(21);
  ASSERT_EQ(downloads.size(), 4u);
  EXPECT_EQ(Asked(3), "https://img.test/b_y.png");
  EXPECT_TRUE(events.empty());
  Answer(false);
  host.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
  EXPECT_FALSE(window->IsShown());
  EXPECT_EQ(PMNewResourceManager::UseCount("PMMGB_x"), 0);
}

TEST_F(MoreGamesWindowTest, TheBackKeyClosesOnlyAnOpenWindowAndAShownStripOpensLaterOnesAtOnce) {
  Icon("a", 1);
  Banner("a", 1);
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  window->ShowMoreGames();
  host.Step(2);
  input->TapKey(::Engine::KeyCode::Escape);
  host.Step(3);
  EXPECT_TRUE(window->IsShown()) << "the canvas was not enabled yet";
  EXPECT_TRUE(events.empty());

  while (answered < downloads.size()) Answer(true);
  host.Step(3);
  ASSERT_EQ(events, (std::vector<std::string>{"opened"}));
  ASSERT_TRUE(window->banner->isSetUp);
  input->TapKey(::Engine::KeyCode::Escape);
  host.Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(window->appIconsCreated.has_value());
  EXPECT_EQ(window->loadedIcons, 0);

  // Pictures not answered now: the strip's first showing keeps counting.
  PMNewResourceManager::SetDownloader([](const std::string&, auto) {});
  window->ShowMoreGames();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "opened"})) << "at once, with nothing in";
  EXPECT_TRUE(window->CanvasEnabled());
}

// A second showing while the first still loads opens at once, and the
// first picture arriving later does not open it again.
TEST_F(MoreGamesWindowTest, ASecondShowingWhileLoadingOpensOnlyOnce) {
  Icon("a", 1);
  Icon("b", 2);
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  window->ShowMoreGames();
  host.Step(3);
  ASSERT_TRUE(events.empty());
  window->ShowMoreGames();
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  for (int frame = 0; frame < 5; ++frame) {
    while (answered < downloads.size()) Answer(true);
    host.Step(1);
  }
  EXPECT_EQ(answered, 2u);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
}

// A window going away while loading or open is closed for whoever waits on
// it (the touches and the back key taken for it come back); a closed one
// says nothing.
TEST_F(MoreGamesWindowTest, AWindowDestroyedWhileShownCountsAsClosed) {
  struct Case {
    const char* name;
    bool answerPictures;
    bool closeFirst;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"open", true, false, {"opened", "closed"}},
      {"closed", true, true, {"opened", "closed"}},
      {"loading", false, false, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    listening = false;
    PMMGAppList::ClearMGAppList();
    // A picture not cached yet, so that the loading case stays loading.
    Icon(c.name, 1);
    VelmoMoreGamesWindowManager* window = Window();
    ASSERT_NE(window, nullptr);
    window->ShowMoreGames();
    host.Step(2);
    if (c.answerPictures) {
      while (answered < downloads.size()) Answer(true);
      host.Step(2);
    }
    if (c.closeFirst) window->Exit();
    ::Engine::Object::Destroy(window->GetGameObject());
    host.Step(1);
    EXPECT_EQ(VelmoMoreGamesWindowManager::Existing(), nullptr);
    EXPECT_EQ(events, c.expected);
  }
}

// Back from the store with a listed application installed, installed ones
// hidden: its icon goes and the list is a row shorter.
TEST_F(MoreGamesWindowTest, AReturnFromTheStoreWithAListedApplicationInstalledRemovesItsIcon) {
  for (const char* id : {"a", "b", "c", "d"}) Icon(id, 1);
  pluginManager.remote["PM_MG_SHOW_INSTALLED_APPS"] = "false";
  VelmoMoreGamesWindowManager* window = Window();
  ASSERT_NE(window, nullptr);
  window->ShowMoreGames();
  for (int frame = 0; frame < 20 && answered < 4; ++frame) {
    host.Step(1);
    while (answered < downloads.size()) Answer(true);
  }
  host.Step(2);
  ASSERT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_FLOAT_EQ(window->PreferredListHeight(), 540) << "two rows in the maker's portrait layout";
  EXPECT_EQ(window->CountMoreGamesAppsToShow(), 4);

  pluginManager.installedApps.insert("d");
  host.GetRuntime().SetPaused(true);
  host.GetRuntime().SetPaused(false);
  host.Step(1);
  const std::vector<AppIcon*> icons = Icons(*window);
  ASSERT_EQ(icons.size(), 3u);
  for (AppIcon* icon : icons) EXPECT_NE(icon->AppId(), "d");
  EXPECT_EQ(window->appsToLoad, 3);
  EXPECT_FLOAT_EQ(window->PreferredListHeight(), 270);
  ASSERT_NE(window->ScrollViewLayout.Get(), nullptr);
  EXPECT_FLOAT_EQ(window->ScrollViewLayout->preferredHeight, 270);
}

}  // namespace
