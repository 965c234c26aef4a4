#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/VARNManagers.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;
using Testing::Brightness;

// A gold reward and an epic item lent from the pool, in a 1280 x 720 window:
// their appear effects flash over them and are gone once their steps end.
// The picture is kept in the test temp folder for a look.
TEST(ItemIconPoolWindow, TheAppearEffectsLightUpTheIconsAndLeaveNothingBehind) {
  auto& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "icon pool", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  // The UI camera comes with the game's managers.
  RegisterPopupTemplates();
  BuildPopupManagers(*Engine::GameObject::Create(kVARNManagers));
  ItemIconManager* pool = Testing::MakeShippedIconPool();
  Engine::Transform* screen = Engine::GameObject::Create("Rewards")->GetTransform();
  screen->SetLocalPosition({0, 0, 10});

  ItemIconCurrency* gold = pool->goldIcon2.Get();
  gold->GetTransform()->SetParent(screen);
  gold->Setup(EnumCurrencyType::Gold, 250, 1, true, true);
  gold->GetTransform()->SetLocalPosition({-200, 0, 0});
  ItemIcon* item = pool->GetFreeItemIcon(screen);
  item->SetupSimple(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Epic, 1);
  item->GetTransform()->SetLocalPosition({200, 0, 0});
  item->GetGameObject()->SetActive(true);
  host.StepSeconds(0.3);
  const Engine::WindowPixels still = window->ReadPixels();

  pool->SetCurrencyAppearParticleSystem(gold->GetTransform(), EnumCurrencyType::Gold);
  pool->SetItemAppearParticleSystem(item->GetTransform(), EnumItemRarity::Epic);
  host.StepSeconds(0.3);
  const Engine::WindowPixels flashing = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / "item_icon_pool.png"));
  host.StepSeconds(1.6);
  const Engine::WindowPixels after = window->ReadPixels();

  // On each card's plain ground, along the appear effect's ray.
  for (int x : {640 - 200, 640 + 200}) {
    SCOPED_TRACE(x);
    const int px = x + 60, py = 360;
    EXPECT_GT(Brightness(flashing.At(px, py)), Brightness(still.At(px, py)) + 60);
    EXPECT_EQ(after.At(px, py), still.At(px, py));
    EXPECT_EQ(after.At(x, py), still.At(x, py)) << "the icon looks as before";
  }
}

}  // namespace
