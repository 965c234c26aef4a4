// The fight HUDs as the fight scene builds them: which side each one is, its
// bars' covers growing from the bar's inner end, the player's potion icon
// and the combo counter's parts.

#include <gtest/gtest.h>

#include "combat/presentation/ComboCounterController.h"
#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/FightHudContent.h"
#include "game/content/UIAtlases.h"

namespace {

using namespace Quenthal;

// Builds HUDs straight from their builder, with the atlases registered but no fight scene loaded,
// and reads them after a single step. One test lowers the HP shown on a player's and an opponent's
// HUD and measures the covers in world space; the other adds a HUD in the second row and compares
// the flags and parts the sides carry. Run-wide state is reset before the atlases are registered
// and again after each test.
class FightHudContentTest : public ::testing::Test {
 protected:
  FightHudContentTest() {
    Engine::RunWideState::Reset();
    RegisterUIAtlases();
  }
  ~FightHudContentTest() override { Engine::RunWideState::Reset(); }

  // The HUD is made inside a build scope on the host's runtime, which stays open until the builder
  // has returned. For an opponent, row 0 gives the full-sized HUD and row 1 the small one.
  HUDController* Build(const char* name, bool player, int row) {
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    return BuildFightHud(name, nullptr, player, row);
  }

  static Engine::Rect Bounds(const Engine::Handle<Engine::UIProgressBar>& bar) {
    return bar->clippedSpriteBar->WorldBounds();
  }

  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.05f}};
};

TEST_F(FightHudContentTest, EachSidesCoversGrowFromItsBarsInnerEnd) {
  HUDController* player = Build("HUDPlayer", true, 0);
  HUDController* opponent = Build("HUDEnemy", false, 0);
  host.Step();
  for (HUDController* hud : {player, opponent}) {
    const bool left = hud == player;
    SCOPED_TRACE(left ? "player" : "opponent");
    const Engine::Rect fill = hud->HPBarContainer->GetComponent<Engine::Sprite>()->WorldBounds();
    EXPECT_EQ(left, fill.center().x < 0) << "the player's bar on the left";
    // The covers hide the lost HP, so 0.75 leaves them a quarter of the width. No step follows
    // before they are measured, so this call must move both bars at once.
    hud->UpdateHPBar(0.75f, true, false);
    for (const auto& bar : {hud->HPProgressBar, hud->HPBackgroundProgressBar}) {
      const Engine::Rect cover = Bounds(bar);
      // A quarter of the fill's width, at the end towards the screen's middle.
      EXPECT_LT(cover.width, fill.width * 0.3f);
      // With a fill 200 wide the cover must measure between 40 and 60, leaving room around the
      // exact 50.
      EXPECT_GT(cover.width, fill.width * 0.2f);
      // The inner end is the right one for the player. A fill from -300 to -100 has its centre at
      // -200 and a quarter cover starting at -150, past it; the opponent's side is the mirror
      // image.
      if (left)
        EXPECT_GT(cover.xMin(), fill.center().x);
      else
        EXPECT_LT(cover.xMax(), fill.center().x);
    }
    // The slow cover lies nearer than the quick one.
    EXPECT_LT(hud->HPBackgroundProgressBar->clippedSpriteBar->Depth(), hud->HPProgressBar->clippedSpriteBar->Depth());
  }
}

TEST_F(FightHudContentTest, TheSidesDifferInWhatTheyCarry) {
  HUDController* player = Build("HUDPlayer", true, 0);
  HUDController* opponent = Build("HUDEnemy", false, 0);
  HUDController* second = Build("HUDEnemy2", false, 1);
  host.Step();
  EXPECT_FALSE(player->IsRight);
  EXPECT_TRUE(opponent->IsRight);
  EXPECT_TRUE(second->IsRight);
  EXPECT_FALSE(opponent->IsSmall);
  EXPECT_TRUE(second->IsSmall);
  EXPECT_FALSE(second->GetGameObject()->ActiveSelf()) << "until a second opponent comes";

  ASSERT_NE(player->spriteUsedPotion.Get(), nullptr);
  EXPECT_FALSE(player->spriteUsedPotion->GetGameObject()->ActiveSelf()) << "until a potion is drunk";
  EXPECT_EQ(opponent->spriteUsedPotion.Get(), nullptr);

  for (HUDController* hud : {player, opponent, second}) {
    ASSERT_NE(hud->HPProgressBar.Get(), nullptr);
    ASSERT_NE(hud->HPBackgroundProgressBar.Get(), nullptr);
    ASSERT_NE(hud->avatars.Get(), nullptr);
  }
  ComboCounterController* combo = player->ComboCounter.Get();
  // The counter and its parts are asserted first, because the last two checks read through them.
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->Container.Get(), nullptr);
  ASSERT_NE(combo->ComboLabel.Get(), nullptr);
  ASSERT_NE(combo->ComboLabelText.Get(), nullptr);
  EXPECT_FALSE(combo->Container->ActiveSelf());
  EXPECT_EQ(combo->ComboLabelText->TextMesh()->Text(), "COMBO");
}

}  // namespace
