/*
 * Checks a single icon of the more-games window from its filling to its end. MakeIcon instantiates
 * the template, hides the frame and hooks the two callbacks, which write lines into a shared list.
 * SetAndLoad then takes an entry, fills the title, stars and marks and asks the resource manager
 * for the picture. The manager's loaded and failed events reach the icons together, so the tests
 * look at which icon answers, that it answers once and that its listeners go with it. Held replies
 * keep a picture pending where something must happen before it arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "sdk/crosspromo/AppIcon.h"
#include "sdk/crosspromo/PMMGAppInfo.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "sdk/providers/PMAdTracker.h"
#include "tests/sdk/crosspromo/MoreGamesTestHost.h"
#include "tests/support/ShippedCoreHost.h"

namespace PM::Testing {
namespace {

class AppIconTest : public MoreGamesTest {
 protected:
  // An icon as the window makes it: frame hidden, the window told of its picture.
  AppIcon* MakeIcon(const char* suffix = MoreGamesAppTemplates::PortraitSuffix) {
    ::Engine::GameObject* object =
        ::Engine::Templates::Instantiate(std::string(MoreGamesAppTemplates::IconTemplatePath) + suffix);
    // EXPECT lets the function go on, so null is tested again below. An ASSERT cannot stand in a
    // function that returns a value.
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    auto* icon = object->GetComponent<AppIcon>();
    // Switches the frame and the hit area off, so a test that wants the icon visible has to call
    // SetActive(true) itself.
    icon->SetActive(false);
    // The callbacks hold the list by its shared pointer and not through the fixture, so it lives
    // as long as an icon that may still call them.
    auto events = told;
    icon->AppIconLoaded = [events](AppIcon* which) { events->push_back("loaded " + which->AppId()); };
    icon->AppIconFailed = [events](AppIcon* which) { events->push_back("failed " + which->AppId()); };
    return icon;
  }
  static PMMGAppInfo Entry(const std::string& id, float rating = 4, const std::string& title = "Game") {
    // The prefix goes into the resource name, so "com.maker.a" is loaded as PMII_com.maker.a.
    return PMMGAppInfo(id, 1, title, "", rating, PMMGAppList::II_PREFIX);
  }
  static ::Engine::RawImage* Image(AppIcon* icon) { return icon->icon.Get(); }
  static ::Engine::GameObject* Part(AppIcon* icon, const char* path) {
    ::Engine::Transform* found = icon->appFrame->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
  }

  std::shared_ptr<std::vector<std::string>> told = std::make_shared<std::vector<std::string>>();
};

TEST_F(AppIconTest, FillsFromItsEntryAndShowsThePictureOnceItLoads) {
  for (const char* suffix : {MoreGamesAppTemplates::PortraitSuffix, MoreGamesAppTemplates::LandscapeSuffix}) {
    SCOPED_TRACE(suffix);
    told->clear();
    // An id for each template keeps their impressions and use counts apart, so both passes can
    // expect exactly 1.
    const std::string id = std::string("com.maker.") + suffix;
    AddPicture(PMMGAppList::II_PREFIX + id, {128, 128, 40});
    AppIcon* icon = MakeIcon(suffix);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->appFrame->ActiveSelf());
    EXPECT_FALSE(icon->GetGameObject()->GetComponent<::Engine::UIHitArea>()->Enabled()) << "hidden, it takes no taps";
    icon->SetAndLoad(nullptr);
    EXPECT_EQ(icon->AppId(), "") << "an absent entry changes nothing";

    const PMMGAppInfo entry = Entry(id, 4, "Sky Castle");
    icon->SetAndLoad(&entry);
    EXPECT_EQ(icon->appId(), id);
    EXPECT_EQ(icon->appName->Text(), "Sky Castle");
    EXPECT_FALSE(icon->HasApp->ActiveSelf());
    EXPECT_TRUE(icon->DontHaveApp->ActiveSelf());
    EXPECT_EQ(PMActivityTracker::AppImpressions(id, PMImpressionType::more_games_icon), 1);
    EXPECT_EQ(icon->currentRequestetdResource, "PMII_" + id);

    ASSERT_TRUE(host.RunUntil([&] { return !told->empty(); }, 20));
    EXPECT_EQ(*told, std::vector<std::string>{"loaded " + id});
    EXPECT_EQ(ShadeOf(Image(icon)), 40);
    host.Step();
    EXPECT_EQ(icon->shadow->Alpha(), 0) << "the focus shadow fades out at once";
    EXPECT_TRUE(Image(icon)->Enabled());
    // The window shows it; the picture stays in the cache after the icon goes.
    icon->SetActive(true);
    EXPECT_TRUE(icon->appFrame->ActiveSelf());
    EXPECT_TRUE(icon->GetGameObject()->GetComponent<::Engine::UIHitArea>()->Enabled());
    ::Engine::Object::Destroy(icon->GetGameObject());
    // The destroyed object is gone after this step. The use count still being 1 shows that the
    // icon, unlike the banner strip, does not give its picture back.
    host.Step();
    EXPECT_EQ(PMNewResourceManager::UseCount("PMII_" + id), 1);
  }
}

TEST_F(AppIconTest, TheMarksFollowWhetherTheApplicationIsInstalled) {
  AppIcon* icon = MakeIcon();
  const PMMGAppInfo entry = Entry("com.maker.have");
  pluginManager.installedApps = {"com.maker.have"};
  icon->SetAndLoad(&entry);
  EXPECT_TRUE(icon->IsAppInstalled());
  EXPECT_TRUE(icon->HasApp->ActiveSelf());
  EXPECT_FALSE(icon->DontHaveApp->ActiveSelf());
  pluginManager.installedApps.clear();
  icon->SetInstalledAppGraphics();
  EXPECT_FALSE(icon->HasApp->ActiveSelf());
  EXPECT_TRUE(icon->DontHaveApp->ActiveSelf());
}

TEST_F(AppIconTest, TheRatingClipsTheFullStars) {
  struct Case {
    float rating;
    bool shown;
    std::vector<float> fills;  // of the full stars, children 5 to 9
  };
  // Star k is filled by the rating less k, held between 0 and 1: 3.5 gives 1, 1, 1, 0.5, 0, and 7
  // gives five full stars. At 0 or below the row is hidden and the fills stay at 1.
  const std::vector<Case> cases = {
      {5, true, {1, 1, 1, 1, 1}},         {0.2f, true, {0.2f, 0, 0, 0, 0}}, {0, false, {1, 1, 1, 1, 1}},
      {3.5f, true, {1, 1, 1, 0.5f, 0}},   {-2, false, {1, 1, 1, 1, 1}},     {7, true, {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    // A new icon for each case, since a hidden row leaves its fills alone and would otherwise
    // carry those of the case before.
    AppIcon* icon = MakeIcon();
    const PMMGAppInfo entry = Entry("com.maker.stars", c.rating);
    icon->SetAndLoad(&entry);
    ::Engine::GameObject* stars = Part(icon, "Stars");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->ActiveSelf(), c.shown);
    for (int k = 0; k < AppIcon::StarCount; ++k) {
      auto* star = stars->GetTransform()->GetChild(AppIcon::FirstStarChild + k)->GetGameObject()->GetComponent<::Engine::ClippedSprite>();
      ASSERT_NE(star, nullptr) << k;
      EXPECT_FLOAT_EQ(star->FillAmount(), c.fills[static_cast<size_t>(k)]) << k;
    }
    ::Engine::Object::Destroy(icon->GetGameObject());
  }
}

TEST_F(AppIconTest, IconsWaitingTogetherAnswerOnlyTheirOwnPictures) {
  hold = true;
  AddPicture("PMII_com.maker.a", {64, 64, 0});  // fails
  AddPicture("PMII_com.maker.b", {64, 64, 90});
  AppIcon* a = MakeIcon();
  AppIcon* b = MakeIcon();
  const PMMGAppInfo entryA = Entry("com.maker.a"), entryB = Entry("com.maker.b");
  a->SetAndLoad(&entryA);
  b->SetAndLoad(&entryB);
  // Somebody else's picture is nobody's business here.
  PMNewResourceManager::ResourceLoadedEvent(std::make_shared<::Orvandel::Assets::Texture2D>(4, 4), "PMII_other");
  // Both events are raised by hand with a name neither icon asked for, so an icon that did not
  // compare names would add a line here.
  PMNewResourceManager::FailToLoadResourceEvent("PMII_other");
  EXPECT_TRUE(told->empty());

  hold = false;
  ReleaseHeld();
  ASSERT_TRUE(host.RunUntil([&] { return told->size() == 2; }, 20));
  EXPECT_EQ(*told, (std::vector<std::string>{"failed com.maker.a", "loaded com.maker.b"}));
  EXPECT_FALSE(Image(a)->HasTexture());
  EXPECT_EQ(ShadeOf(Image(b)), 90);

  // Each answered once and listens no more.
  PMNewResourceManager::LoadResource("PMII_com.maker.b", true);
  // A third line would mean that b still listened when its picture was asked for again.
  EXPECT_EQ(told->size(), 2u);
}

TEST_F(AppIconTest, ATapOpensTheInstalledApplicationOrItsStorePage) {
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  pluginManager.local["appId"] = "com.maker.self";
  struct Case {
    std::string id;
    bool installed;
    std::string logged;  // besides the analytics event
    bool toStore;
  };
  const std::vector<Case> cases = {
      {"com.maker.have", true, "'com.maker.have' is not opened", false},
      {"com.maker.want", false, "", true},
      {"", false, "[Velmo More Games] Was about to show app in the store, but the app id is null!", false},
      {"", true, "[Velmo More Games] Was about to open an app, but the app id is null!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + (c.installed ? " installed" : " missing"));
    // The log and the page lists gather over the cases, and the pages are compared as a whole, so
    // each case starts with them empty.
    log.Clear();
    pluginManager.storePages.clear();
    pluginManager.storeCampaigns.clear();
    pluginManager.installedApps.clear();
    // The empty id goes in as well, which makes the fake answer that it is installed and leads the
    // tap to the opening branch.
    if (c.installed) pluginManager.installedApps.insert(c.id);
    AppIcon* icon = MakeIcon();
    const PMMGAppInfo entry = Entry(c.id, 3, "Title " + c.id);
    icon->SetAndLoad(&entry);
    // Starts from an enlarged scale, because at 1 the check after the click would pass without
    // anything being put back.
    icon->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});

    icon->GetGameObject()->GetComponent<::Engine::UIItem>()->SimulateClick();
    EXPECT_TRUE(icon->IsSelected());
    EXPECT_EQ(icon->GetTransform()->LocalScale().x, 1.0f) << "selecting puts the scale back";
    EXPECT_EQ(PMAdTracker::SelectedMGApps().back(), "Title " + c.id);
    // The event is expected in all four cases, even for an empty id, so it does not depend on
    // whether anything opens.
    EXPECT_TRUE(log.Contains("Tracking event 'MoreGames DisplayStore' {\"appId\":\"" + c.id + "\"}"));
    if (!c.logged.empty()) EXPECT_TRUE(log.Contains(c.logged));
    if (c.toStore) {
      EXPECT_EQ(pluginManager.storePages, std::vector<std::string>{c.id});
      EXPECT_EQ(pluginManager.storeCampaigns, std::vector<std::string>{"more_games"});
    } else {
      EXPECT_TRUE(pluginManager.storePages.empty());
    }
    ::Engine::Object::Destroy(icon->GetGameObject());
    host.Step();
  }
}

TEST_F(AppIconTest, AnInstalledApplicationsIconReportsItselfAndGoes) {
  hold = true;
  AddPicture("PMII_com.maker.gone", {64, 64, 50});
  AppIcon* icon = MakeIcon();
  const PMMGAppInfo entry = Entry("com.maker.gone");
  icon->SetAndLoad(&entry);
  EXPECT_TRUE(told->empty());
  ::Engine::Handle<::Engine::GameObject> object = icon->GetGameObject();
  const size_t listeners = PMNewResourceManager::ResourceLoadedEvent.Count();
  icon->AppWasInstalled(true);
  EXPECT_EQ(*told, std::vector<std::string>{"failed com.maker.gone"});
  host.Step();
  EXPECT_FALSE(object.Get());
  EXPECT_EQ(PMNewResourceManager::ResourceLoadedEvent.Count(), listeners - 1) << "it listens no more";
  // The picture is let through after the icon is gone, and a list still one line long shows that
  // the icon did not answer it.
  hold = false;
  ReleaseHeld();
  host.Step();
  EXPECT_EQ(told->size(), 1u);
}

// The window's own answer to a failed icon is to destroy it, at once when
// outside a frame.
TEST_F(AppIconTest, AnInstalledApplicationsIconMayBeDestroyedByTheWindowFirst) {
  hold = true;
  AddPicture("PMII_com.maker.taken", {64, 64, 50});
  AppIcon* icon = MakeIcon();
  const PMMGAppInfo entry = Entry("com.maker.taken");
  icon->SetAndLoad(&entry);
  // Takes the place of the recording callback. The icon is destroyed from inside its own report,
  // so AppWasInstalled has to cope with an object that may be gone when the callback returns.
  icon->AppIconFailed = [](AppIcon* which) { ::Engine::Object::Destroy(which->GetGameObject()); };
  ::Engine::Handle<::Engine::GameObject> object = icon->GetGameObject();
  icon->AppWasInstalled(true);
  host.Step();
  EXPECT_FALSE(object.Get());
}

// An icon made under a hidden list never wakes, and is never told it goes.
TEST_F(AppIconTest, AnIconThatNeverWokeStopsListeningWhenItGoes) {
  hold = true;
  AddPicture("PMII_com.maker.unseen", {64, 64, 50});
  ::Engine::GameObject* list = ::Engine::GameObject::Create("HiddenList");
  // Hidden before the icon is made beneath it, so that the icon is inactive in the hierarchy from
  // the start.
  list->SetActive(false);
  ::Engine::GameObject* object = ::Engine::Templates::Instantiate(
      std::string(MoreGamesAppTemplates::IconTemplatePath) + MoreGamesAppTemplates::PortraitSuffix,
      list->GetTransform());
  ASSERT_NE(object, nullptr);
  const size_t loaded = PMNewResourceManager::ResourceLoadedEvent.Count();
  const size_t failed = PMNewResourceManager::FailToLoadResourceEvent.Count();
  const PMMGAppInfo entry = Entry("com.maker.unseen");
  object->GetComponent<AppIcon>()->SetAndLoad(&entry);
  // SetAndLoad itself starts the listening, awake or not, so the end of it cannot rest on a notice
  // that an icon which never woke does not get.
  EXPECT_EQ(PMNewResourceManager::ResourceLoadedEvent.Count(), loaded + 1);
  ::Engine::Object::Destroy(list);
  host.Step();
  EXPECT_EQ(PMNewResourceManager::ResourceLoadedEvent.Count(), loaded);
  EXPECT_EQ(PMNewResourceManager::FailToLoadResourceEvent.Count(), failed);
}

}  // namespace
}  // namespace PM::Testing
