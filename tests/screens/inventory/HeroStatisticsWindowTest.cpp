// The hero statistics panel as a player sees it in a 1280 x 720 window: the
// folded panel covers only its top, the unfolded one reaches down over the
// rows, and folding clears that space again. The pictures, the unfolded one
// with the boost tooltip open, are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "balance/utils/CharactersManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIItem.h"
#include "game/content/HeroStatisticsContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/TooltipPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"
#include "screens/inventory/UIHeroStatisticSingle.h"
#include "screens/inventory/UIHeroStatisticsController.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Brightness;

TEST(HeroStatisticsWindow, TheUnfoldedPanelReachesOverItsRowsAndFoldsAway) {
  auto& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "stats", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
  RegisterUIAtlases();
  RegisterPopupTemplates();
  RegisterTooltipTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  BuildPopupManagers(*Engine::GameObject::Create(kVARNManagers));
  // The panel's top edge 84 px above its origin, its unfolded bottom 438 px below.
  constexpr float kOriginY = 250;
  UIHeroStatisticsController* panel = BuildHeroStatisticsPanel(*UIChild("Screen", nullptr, {0, kOriginY, 10}));
  ASSERT_NE(panel, nullptr);
  panel->PrepareDefaultDisplayMode();
  panel->SetPower(1520);
  CharacterInfo& hero = CharactersManager::GetCharacterInfo(EnumClass::WeaponShield);
  hero.ignoreGamesWithBoost = false;
  hero.gamesWithBoost = 2;
  panel->SetCharacterBoost(EnumClass::WeaponShield);
  panel->statDamage->SetStatisticValue(150, false, false);
  panel->statHp->SetStatisticValue(2400, false, false);
  const float extras[] = {2.5f, 10, 12.345f, 0, 5, 3, 8, 15, 20, 7.5f, 4};
  const auto rows = panel->ExtraRows();
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetStatisticValue(extras[i], true, false);
  host.StepSeconds(0.6);
  const std::filesystem::path folder(testing::TempDir());
  EXPECT_TRUE(window->WriteScreenshot(folder / "hero_statistics_minified.png"));

  // A spot on the unfolded panel's background beside the rows, well below the folded one.
  const int x = 640 + 150, y = static_cast<int>(360 - kOriginY + 300);
  const int bare = Brightness(window->ReadPixels().At(x, y));
  const int folded = Brightness(window->ReadPixels().At(640, static_cast<int>(360 - kOriginY)));
  EXPECT_NE(folded, bare) << "the folded panel draws around its origin";

  panel->ToggleDisplayMode();
  panel->buttonTooltiCharactersBoost->OnClick.Raise();
  host.StepSeconds(0.6);
  ASSERT_EQ(panel->currentDisplayMode, UIHeroStatisticsController::DisplayMode::Extended);
  EXPECT_TRUE(window->WriteScreenshot(folder / "hero_statistics_extended.png"));
  EXPECT_NE(Brightness(window->ReadPixels().At(x, y)), bare) << "the unfolded background covers the spot";

  panel->ToggleDisplayMode();
  host.StepSeconds(0.6);
  EXPECT_EQ(Brightness(window->ReadPixels().At(x, y)), bare) << "folded away again";
  host.GetRuntime().Shutdown();
  Engine::RunWideState::Reset();
}

}  // namespace
