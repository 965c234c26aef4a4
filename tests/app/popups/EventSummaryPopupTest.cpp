/*
 * Drives the event summary popup through the popup manager's queue, with a content bundle whose
 * state each test sets by hand. KnowBundle decides what the downloader reports,
 * ShowEventSummaryPopup queues or drops a request on that basis, and Settle steps the host until
 * showing and hiding are over. The bundle counts twice, once when the request is made and again
 * when the popup is presented, so a test can change it in between. The asset text names the
 * template to show; when it can't be used, an information popup takes the summary's place and
 * closes in the same way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "balance/utils/VARNExtensions.h"
#include "screens/events/EventSummaryPopupController.h"
#include "state/events/Event_Manager.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quenthal;
using Action = Engine::Delegate<void()>;
using DownloadAssetsManagerSpace::DownloadAssetHelper;
using DownloadAssetsManagerSpace::DownloadAssetsManager;

// The popup framework beside a started module core, whose content-bundle
// downloader is told by hand which bundles are loaded.
class EventSummaryPopupTest : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp makes gtest skip the test body, which is why the tests use these
  // pointers unchecked. Atlases, templates and the key source are in place before the managers are
  // built and first stepped.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    downloads = Orvandel::Core::GetService<DownloadAssetsManager>();
    ASSERT_NE(downloads, nullptr);
    RegisterUIAtlases();
    RegisterPopupTemplates();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Event"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    back = managers->GetComponent<VARNBackButtonManager>();
    host.Step();
  }

  // "event_shared" known to the downloader; loaded with the given asset
  // text under "SummaryPopup" (none when empty), or still loading.
  void KnowBundle(bool loaded, const std::string& summaryText) {
    // Unloading and clearing first makes a second call replace the bundle instead of adding to it.
    // The last test relies on this when it changes the bundle behind a queued request.
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    downloads->allBundlesDictionary.Clear();
    Engine::ContentBundleWriter writer(kEventSharedBundle);
    // With empty text the bundle still gets an asset under another name, so it loads as a proper
    // file and lacks just "SummaryPopup".
    writer.AddAsset(summaryText.empty() ? "EventBackground" : "SummaryPopup", summaryText);
    // The counter gives each call its own file, event_shared1.bundle and then
    // event_shared2.bundle, so a later write doesn't touch an earlier file.
    const auto file = folder / ("event_shared" + std::to_string(++bundles) + ".bundle");
    ASSERT_TRUE(writer.Write(file));
    auto entry = std::make_shared<DownloadAssetHelper>(kEventSharedBundle, "android");
    // The download counts as finished in both states; loadFinished and the bundle handle alone
    // tell loaded from still loading.
    entry->downloadFinished = true;
    entry->loadFinished = loaded;
    if (loaded) entry->assetBundle = Engine::ContentBundle::LoadFromFile(file);
    downloads->allBundlesDictionary.Append(kEventSharedBundle, entry);
  }
  void Settle() {
    // An empty queue isn't enough, since a popup that has left it may still be animating. A failed
    // ASSERT here returns from Settle but doesn't stop the calling test.
    ASSERT_TRUE(host.RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
  }
  void PressBack() {
    keys->TapKey(Engine::Input::BackKey);
    host.Step(2);
  }

  // Declaration order matters: host refers into core, so core must be built before it and
  // destroyed after it.
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  Engine::TestHost& host = core.Host();
  Testing::TempFolder folder;
  int bundles = 0;
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  DownloadAssetsManager* downloads = nullptr;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  static constexpr const char* kSummaryPath = "Zuli2/UIPrefabs/SummaryPopup";
};

TEST_F(EventSummaryPopupTest, NothingIsQueuedUnlessTheBundleIsLoaded) {
  // The order matters: the first pass runs before KnowBundle has added an entry, the second with
  // an entry that isn't loaded.
  for (bool known : {false, true}) {
    SCOPED_TRACE(known ? "still loading" : "unknown");
    if (known) KnowBundle(false, kSummaryPath);
    popups->ShowEventSummaryPopup(Event_Mode::BossFight, 2, {});
    EXPECT_TRUE(popups->Queue().empty());
    Settle();
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  }
}

TEST_F(EventSummaryPopupTest, TheSummaryFromItsBundleIsSetUpWithTheNodeAndClosesByTheBackKey) {
  // The trailing newline is deliberate input: the path must still resolve to its template when the
  // text ends in a line break.
  KnowBundle(true, std::string(kSummaryPath) + "\n");
  int node = 0, callbacks = 0, hides = 0;
  const Action nodeAction([&] { ++node; });
  popups->ShowEventSummaryPopup(Event_Mode::RewardCrystals, 4, nodeAction, Action([&] { ++callbacks; }),
                                Action([&] { ++hides; }));
  ASSERT_EQ(popups->Queue().size(), 1u);
  Settle();
  PopupController* popup = popups->GetCurrentPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetGameObject()->Name(), "SummaryPopup");
  EXPECT_EQ(popup->Type, EnumPopup::EventSummaryPopup);
  EXPECT_TRUE(popup->DestroyOnHide);
  auto* summary = popup->GetComponent<EventSummaryPopupController>();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->eventMode, Event_Mode::RewardCrystals);
  EXPECT_EQ(summary->step, 4);
  EXPECT_EQ(summary->_action, nodeAction);
  EXPECT_TRUE(summary->tweensController->isTweening) << "the entry runs once shown";
  // A reward's title names its amount.
  EXPECT_EQ(popup->Title->TextMesh()->Text(),
            VARNPopupManager::LocalizedFormat(
                "ID_EVENT_REWARD_CRYSTALS",
                VARNExtensions::KiloFormat(Event_Manager::settings.modes.rewardCrystals.Reward(4))));
  // The event entry holds the key for its run.
  EXPECT_EQ(back->LockCounter(), 1);
  // Settle returned while the entry was still running, so this wait lets it end and free the key
  // before the back press below.
  host.StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0);
  // Showing hands the node action to the controller but runs neither it nor the callback.
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(node, 0);

  PressBack();
  Settle();
  host.StepSeconds(0.5);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
}

TEST_F(EventSummaryPopupTest, AnUnreadableSummaryWhenPresentedShowsTheConnectionErrorInItsPlace) {
  struct Case {
    const char* name;
    bool loaded;
    std::string text;
  };
  // The third text ends in the right name under the wrong folder, so matching on the last part
  // alone would accept it. The fourth keeps a good path but reports the bundle as not loaded.
  const Case cases[] = {
      {"asset gone", true, ""},
      {"asset names no template", true, "Zuli2/UIPrefabs/NoSuchPopup"},
      {"asset names a template outside the popups", true, "Zuli2/Other/SummaryPopup"},
      {"bundle unloaded", false, kSummaryPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bundle is good while the request is made, so it gets into the queue. It is swapped below
    // before the host steps, so the failure is met at presentation and not at the request.
    KnowBundle(true, kSummaryPath);
    int hides = 0;
    popups->ShowEventSummaryPopup(Event_Mode::MediumFight, 0, {}, {}, Action([&] { ++hides; }));
    ASSERT_EQ(popups->Queue().size(), 1u);
    KnowBundle(c.loaded, c.text);
    Settle();
    PopupController* popup = popups->GetCurrentPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetGameObject()->Name(), "VARNPopupInformation");
    EXPECT_EQ(popup->Type, EnumPopup::EventSummaryPopup);
    EXPECT_EQ(popup->GetComponent<EventSummaryPopupController>(), nullptr);
    EXPECT_EQ(back->LockCounter(), 0) << "no entry animation holds the key";

    PressBack();
    Settle();
    host.StepSeconds(0.5);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  }
}

}  // namespace
