// The bundles that ship with the game: each file under StreamingAssets is
// what the build writes from the content it carries, the shipped
// configuration lists it at the version the game needs, and the downloader
// takes the world bosses' one from there with no asset server to ask: the
// dragons stand on its rigs and the world boss fight finds arena 200 in it.

#include "game/content/BuiltInBundles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/rig/RigTable.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "core/Core.h"
#include "core/assets/AssetsConfigNode.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "core/config/ConfigTools.h"
#include "core/platform/Application.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Object.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/ArenaTemplates.h"
#include "game/content/EventCurrencyIcons.h"
#include "net/server/DownloadMultiplayerState.h"
#include "net/server/MultiplayerState.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetWait.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using DownloadAssetsManagerSpace::DownloadAssetsManager;
using DownloadAssetsManagerSpace::DownloadAssetsNeighbours;

std::string ShippedFile(const std::string& name) {
  std::ifstream in(Engine::Resources::Root() / "StreamingAssets" / name, std::ios::binary);
  return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

TEST(BuiltInBundles, EachShippedFileIsWhatTheBuildWritesAndIsListedAtTheNeededVersion) {
  Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto config = Orvandel::Core::Config();
  ASSERT_TRUE(config);
  auto assets = config->GetDeserializedPropertyTree<Orvandel::Assets::AssetsConfigNode>("CoreAssets");
  ASSERT_TRUE(assets);
  const auto bundles = BuiltInBundles();
  ASSERT_FALSE(bundles.empty());
  for (const BuiltInBundle& bundle : bundles) {
    SCOPED_TRACE(bundle.file);
    EXPECT_EQ(ShippedFile(bundle.file), bundle.writer.Build()) << "written again by the build from its content";
    const auto listed = std::find_if(assets->resources.begin(), assets->resources.end(), [&](const auto& resource) {
      return !resource.variants.empty() && resource.variants.front().streamingAssetsPath == bundle.file;
    });
    ASSERT_NE(listed, assets->resources.end());
    const auto& variant = listed->variants.front();
    EXPECT_EQ(variant.identifier, DownloadAssetsManager::Variant);
    EXPECT_EQ(variant.versionInStreamingAssets, variant.requiredVersion);
    const auto loaded = Engine::ContentBundle::LoadFromFile(Engine::Resources::Root() / "StreamingAssets" / bundle.file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), listed->identifier) << "the downloader finds a loaded bundle by its identifier";
    EXPECT_EQ(loaded->Name(), variant.resourceName);
  }
}

struct StoryAt : DownloadAssetsManagerSpace::IStoryManager {
  explicit StoryAt(int32_t level) : level(level) {}
  int32_t LastPassedLevelMain_ForRewards() override { return level; }
  int32_t level;
};

// The shipped bundles loaded by the downloader from the game's
// StreamingAssets, as the program finds them beside its resources. The
// streaming path and the downloader's neighbours are put back even when a
// test stops early.
class ShippedBundles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A player past the story's tenth level, who can reach the world boss and the events.
    DownloadAssetsNeighbours::SetStoryManager(std::make_shared<StoryAt>(45));
    previousStreamingAssets_ = Orvandel::Utility::Application::StreamingAssetsPath();
    Orvandel::Utility::Application::SetStreamingAssetsPath(
        (Engine::Resources::Root() / "StreamingAssets").generic_string());
  }
  void TearDown() override {
    if (core) {
      core->Host().Step(1);
      core.reset();
    }
    Orvandel::Utility::Application::SetStreamingAssetsPath(previousStreamingAssets_);
    DownloadAssetsNeighbours::Reset();
  }

  // Starts the core and has its downloader load what is shipped.
  void LoadShippedBundles() {
    core = std::make_unique<Testing::ShippedCoreHost>();
    ASSERT_TRUE(core->Started());
    downloads = Orvandel::Core::GetService<DownloadAssetsManager>();
    ASSERT_NE(downloads, nullptr);
    EXPECT_TRUE(downloads->CheckAllAssetsDownloaded()) << "nothing to download: the shipped copy suffices";
    bool loaded = false;
    downloads->StartLoadingAssets([&] { loaded = true; });
    // The bundles are read on a worker thread: wait in real time, not frames.
    ASSERT_TRUE(TestSupport::RunUntilNet(core->Host(), [&] { return loaded; }));
  }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  DownloadAssetsManager* downloads = nullptr;

 private:
  std::string previousStreamingAssets_;
};

TEST_F(ShippedBundles, TheWorldBossesBundleLoadsFromTheGamesOwnFilesAndCarriesTheDragonsAndTheirArena) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedBundles());
  ASSERT_TRUE(downloads->AssetBundleExist(GameManager::WorldBossesBundle));
  const auto bundle = downloads->GetAssetBundleForID(GameManager::WorldBossesBundle);
  ASSERT_TRUE(bundle);
  const std::vector<std::string> arenas = RegisterArenaTemplates();
  EXPECT_EQ(Engine::BundledTemplatePath(*bundle, "BG_Zuli2_200", GameManager::EnvironmentTemplatesFolder),
            BundledArenaTemplatePath(GameManager::WorldBossEnvironmentID));
  for (const std::string& path : arenas) Engine::Templates::Unregister(path);

  for (EnumSkeleton dragon : {EnumSkeleton::RedDragon, EnumSkeleton::GreenDragon, EnumSkeleton::BlueDragon}) {
    SCOPED_TRACE(EnumName(dragon));
    EXPECT_TRUE(bundle->Contains(std::string(EnumName(dragon)) + "Skeleton"));
    Testing::LogCapture log;
    SkeletonController* rig = SkeletonController::Create(dragon, 0, {}, true, false, false);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->SkeletonType, dragon);
    EXPECT_TRUE(rig->isWorldBoss);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "the bundle's rig, not the stand-in";
    Engine::Object::Destroy(rig->GetGameObject());
  }
}

TEST_F(ShippedBundles, TheEventBundlesLoadFromTheGamesOwnFilesAndNameTheEventsTemplates) {
  ASSERT_NO_FATAL_FAILURE(LoadShippedBundles());
  RegisterEventCurrencyIconTemplates();
  ASSERT_TRUE(downloads->AssetBundleExist(Event_Manager::SharedBundle)) << "past the events' story level";
  const auto shared = downloads->GetAssetBundleForID(Event_Manager::SharedBundle);
  ASSERT_TRUE(shared);
  for (const char* asset : {"EventManager", "ChunkNodes", "Currency_Shared", "SummaryPopup"})
    EXPECT_TRUE(shared->Contains(asset)) << asset;
  EXPECT_EQ(Engine::BundledTemplatePath(*shared, "Currency_Shared", Event_Manager::TemplateFolder),
            std::string(Event_Manager::TemplateFolder) + "Currency_Shared");
  // A design's bundle is fetched only while its event runs: read here from its file.
  for (int32_t id = 1; id <= kBuiltInEventDesigns; ++id) {
    SCOPED_TRACE(id);
    const std::string suffix = Event_Manager::EventAssetSuffix(id);
    const auto design = Engine::ContentBundle::LoadFromFile(Engine::Resources::Root() / "StreamingAssets" /
                                                            (Event_Manager::EventBundleName(id) + ".bundle"));
    ASSERT_TRUE(design);
    EXPECT_TRUE(design->Contains("BG_E" + suffix));
    EXPECT_EQ(Engine::BundledTemplatePath(*design, "Currency_E" + suffix, Event_Manager::TemplateFolder),
              std::string(Event_Manager::TemplateFolder) + "Currency_E" + suffix);
    design->Unload(true);
  }
  EXPECT_FALSE(Event_Manager::LoadCurrencyIcon(kBuiltInEventDesigns + 1)) << "a design that does not ship";
}

// The downloader learns the running event from the game-server client's
// state, as the game hands it over at start: that design's bundle is
// loaded, the others are not.
TEST_F(ShippedBundles, TheRunningEventsDesignLoadsOnceTheGameServerHasNamedIt) {
  const Engine::ScopeExit forget([] {
    OPLUX::MultiplayerState::isInitialized = false;
    OPLUX::MultiplayerState::EventLeagueConfig.reset();
  });
  DownloadAssetsNeighbours::SetMultiplayerState(std::make_shared<OPLUX::DownloadMultiplayerState>());
  OPLUX::MultiplayerState::isInitialized = true;
  OPLUX::MultiplayerState::EventLeagueConfig.emplace();
  OPLUX::MultiplayerState::EventLeagueConfig->CurrentEvent = 2;
  ASSERT_NO_FATAL_FAILURE(LoadShippedBundles());
  EXPECT_TRUE(downloads->AssetBundleExist(Event_Manager::EventBundleName(2)));
  EXPECT_FALSE(downloads->AssetBundleExist(Event_Manager::EventBundleName(1)));
  EXPECT_FALSE(downloads->AssetBundleExist(Event_Manager::EventBundleName(3)));
}

}  // namespace
}  // namespace Quenthal
