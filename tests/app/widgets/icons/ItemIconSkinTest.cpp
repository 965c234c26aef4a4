/*
 * Tests the skin card's progress display, lock, portrait and selection look against a real skins
 * store and the shipped texts. A case puts parts into the store, sets the card up, and then reads
 * labels, bar value and colours directly or after stepping the host through a tween. Whether a
 * chest opening is on screen and which story level was last passed both change what the same setup
 * call shows, so cases set these first. The glow pulse is shared by all skin cards through one
 * tween id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "combat/records/StoryManager.h"
#include "state/SkinsManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// A skin card from its template beside a skins store; the chest opening is
// on screen unless a case closes it.
class ItemIconSkinTest : public ::testing::Test {
 protected:
  // Atlases and templates are registered before the card is instantiated from its template. The
  // store and the chest popup are also created first, so both can be found by the time a case sets
  // the card up.
  void SetUp() override {
    RegisterUIAtlases();
    RegisterRewardIconTemplates();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    chest = Engine::GameObject::Create("ChestOpen");
    chest->AddComponent<ChestOpenPopupController>();
    card = Engine::Templates::Instantiate(kItemIconSkinTemplate)->GetComponent<ItemIconSkin>();
  }
  // A race skin that can be collected now (every race's story level
  // passed), with `owned` parts.
  void Store(EnumSkeleton skin, int owned) {
    // Passing level 50 matters as much as the parts: with a lower level the skin could count as
    // locked, and the card would show the lock instead of progress.
    StoryManager::SetLastPassedLevelMain(50);
    // Adds to what the store already holds rather than setting it, so a second call for the same
    // skin accumulates.
    skins->AddCollectedSkin(skin, owned);
  }
  static std::string Text(const ItemIconSkin::Label& label) { return label->TextMesh()->Text(); }
  static bool Shown(const ItemIconSkin::Label& label) { return label->GetGameObject()->ActiveSelf(); }
  Engine::Color Fill() const { return card->slicedSpriteProgressBar->GetColor(); }
  // A colour tween lands within rounding of its end.
  static bool Near(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
  }

  // The shipped texts, so the captions read as a player sees them.
  Quenthal::Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  // A reference into the core host, which must therefore be declared after it: members are
  // initialised in the order of their declaration.
  Engine::TestHost& host = core.Host();
  SkinsManager* skins = nullptr;
  Engine::GameObject* chest = nullptr;
  ItemIconSkin* card = nullptr;
};

TEST_F(ItemIconSkinTest, ChestGainCountsUpFromThePartsOwnedBefore) {
  // The store already includes the 3 gained parts. The card subtracts them and starts at 10 - 3 =
  // 7 of 20, a bar value of 0.35, then counts up to 10 of 20, or 0.5.
  Store(EnumSkeleton::DrowFemale, 10);
  card->Setup(EnumSkeleton::DrowFemale, 3, 1, true, true, 3);
  EXPECT_FLOAT_EQ(card->progressBar->Value(), 0.35f);
  EXPECT_EQ(Text(card->labelSkinQuantity), "7/20");
  EXPECT_EQ(Fill(), UIConstants::colorItemIconProgressBarBlue);
  EXPECT_EQ(card->spriteSkinIcon->SpriteName(), "skinArcher5");
  EXPECT_EQ(card->spriteFrame->SpriteName(), "frameCurrencyGold");
  EXPECT_EQ(card->currentClass, EnumClass::Archer);
  EXPECT_FALSE(card->containerGainedSkins->ActiveSelf());

  card->ShowGainedItemsQuantity();
  card->TweenProgressBarToUpgrade(true, false);
  // Halfway through the bar's 0.3 s tween, so the value must lie strictly between start and end.
  // The next step brings the time to 0.35 s, just past its end.
  host.StepSeconds(0.15);
  EXPECT_EQ(Text(card->labelGainedSkinsQuantity), "+3");
  EXPECT_GT(card->progressBar->Value(), 0.35f);
  EXPECT_LT(card->progressBar->Value(), 0.5f);
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(card->progressBar->Value(), 0.5f);
  EXPECT_EQ(Text(card->labelSkinQuantity), "10/20");
  EXPECT_TRUE(card->containerGainedSkins->ActiveSelf());
  // Half a bar completes nothing: no burst, no collected label, and the fill stays blue.
  EXPECT_FALSE(card->particleProgressBarChange->IsPlaying());
  EXPECT_FALSE(Shown(card->labelCollected));
  EXPECT_EQ(Fill(), UIConstants::colorItemIconProgressBarBlue);
}

TEST_F(ItemIconSkinTest, AGainThatCompletesTheSkinBurstsAndTurnsGreen) {
  for (bool instant : {false, true}) {
    SCOPED_TRACE(instant);
    // Tops the store up to exactly 20 whatever it holds. The first pass adds 20 and the second
    // adds 0, so both passes start from the same 17 of 20.
    Store(EnumSkeleton::DrowMale, 20 - skins->GetSkinsAmount(EnumSkeleton::DrowMale));
    card->Setup(EnumSkeleton::DrowMale, 3, 1, true, true, 3);
    EXPECT_EQ(Text(card->labelSkinQuantity), "17/20");
    card->TweenProgressBarToUpgrade(true, instant);
    // The bar's 0.3 s, then the fill's 0.3 s turn to green.
    host.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(card->progressBar->Value(), 1.0f);
    EXPECT_TRUE(card->particleProgressBarChange->IsPlaying());
    EXPECT_TRUE(Shown(card->labelCollected));
    EXPECT_FALSE(Shown(card->labelSkinQuantity));
    EXPECT_TRUE(Near(Fill(), UIConstants::colorItemIconProgressBarGreen));
    // Stops the burst by hand, so that the second pass has to start it anew for its check to hold.
    card->particleProgressBarChange->Stop();
  }
}

TEST_F(ItemIconSkinTest, ASkinNeedingNoPartsShowsCollectedWithAFullBar) {
  // A hero's own look needs none.
  for (bool fromChest : {true, false}) {
    SCOPED_TRACE(fromChest);
    // The skin needs 0 parts, so owned divided by needed has no value to give. The card treats
    // such a skin as complete, with a full bar, whether or not it came from a chest.
    card->Setup(EnumSkeleton::HumanMale, 1, 1, true, fromChest, 0);
    EXPECT_FLOAT_EQ(card->progressBar->Value(), 1.0f);
    EXPECT_TRUE(card->isCollectedAlready);
    EXPECT_TRUE(Shown(card->labelCollected));
    EXPECT_EQ(Fill(), UIConstants::colorItemIconProgressBarGreen);
  }
  // The tween has to respect the same rule and leave the bar full instead of working out a new
  // share.
  card->TweenProgressBarToUpgrade(false, true);
  EXPECT_FLOAT_EQ(card->progressBar->Value(), 1.0f);
}

TEST_F(ItemIconSkinTest, WithoutTheChestOpeningTheBarKeepsItsLook) {
  Store(EnumSkeleton::DrowMale, 4);
  // Destroying takes effect as the host steps, so the step must come before the setup, or the card
  // could still find the chest opening.
  Engine::Object::Destroy(chest);
  host.Step();
  // A marker value that 4 parts of 20 would not give. If the setup wrote to the bar, 0.9 would be
  // gone. The label falls back to the plain gain, "+5".
  card->progressBar->SetValue(0.9f);
  card->Setup(EnumSkeleton::DrowMale, 5, 1, true, true, 2);
  EXPECT_EQ(Text(card->labelSkinQuantity), "+5");
  EXPECT_FLOAT_EQ(card->progressBar->Value(), 0.9f);
}

TEST_F(ItemIconSkinTest, ALockedSkinShowsTheLockTheLevelAndAGreyPortrait) {
  // One level short of the 50 this skin asks for, which pins the boundary: 49 passed is locked, 50
  // passed is open.
  StoryManager::SetLastPassedLevelMain(49);
  card->Setup(EnumSkeleton::ChaosMale, 1, 1, true, false, 0);
  host.Step();
  EXPECT_TRUE(card->containerSkinLocked->ActiveSelf());
  EXPECT_TRUE(card->containerProgressBar->ActiveSelf());
  EXPECT_TRUE(Shown(card->labelUnlockedAtLevel));
  EXPECT_EQ(Text(card->labelUnlockedAtLevel), "Level 50");
  EXPECT_FALSE(Shown(card->labelSkinQuantity));
  EXPECT_FALSE(Shown(card->labelCollected));
  EXPECT_FALSE(card->slicedSpriteProgressBar->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(card->spriteSkinIconGrayscale);
  EXPECT_FLOAT_EQ(card->spriteSkinIconGrayscale->GrayscaleAmount(), 1.0f);

  // Unlocked again, the same card loses the lock and the grey.
  StoryManager::SetLastPassedLevelMain(50);
  // Cards are reused, so a setup has to undo the locked look in full: lock, level label, hidden
  // fill and grey amount all go back.
  card->Setup(EnumSkeleton::ChaosMale, 1, 1, true, false, 0);
  EXPECT_FALSE(card->containerSkinLocked->ActiveSelf());
  EXPECT_FALSE(Shown(card->labelUnlockedAtLevel));
  EXPECT_TRUE(card->slicedSpriteProgressBar->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(card->spriteSkinIconGrayscale->GrayscaleAmount(), 0.0f);
}

TEST_F(ItemIconSkinTest, ASkinOutsideTheTableShowsNoPictureAndKeepsTheClass) {
  // Sets a known class first. The skin without a table entry then leaves Mage in place, which
  // shows that the class is kept and not reset.
  card->SetupSimple(EnumSkeleton::HumanMale2);
  EXPECT_EQ(card->currentClass, EnumClass::Mage);
  card->SetupSimple(EnumSkeleton::ChaosBoss);
  EXPECT_EQ(card->GetFrameName(EnumSkeleton::ChaosBoss), "");
  EXPECT_EQ(card->GetSkinIconName(EnumSkeleton::RedDragon), "");
  EXPECT_EQ(card->currentClass, EnumClass::Mage);
  // With no sprite name to show, the sprites are switched off, so the previous skin's picture does
  // not linger on a reused card. The next known skin has to switch them on again.
  EXPECT_FALSE(card->spriteSkinIcon->Enabled());
  EXPECT_FALSE(card->spriteFrame->Enabled());
  card->SetupSimple(EnumSkeleton::HumanMale5);
  EXPECT_TRUE(card->spriteSkinIcon->Enabled());
  EXPECT_EQ(card->spriteSkinIcon->SpriteName(), "skinPaladin1");
  EXPECT_EQ(card->spriteFrame->SpriteName(), "frameCurrencyFamePoints");
}

TEST_F(ItemIconSkinTest, WornSkinTurnsOrangeAndBackToItsCollectedLook) {
  Store(EnumSkeleton::BeastFemale, 5);
  // The 5 stored parts are enough for this skin to count as collected, which is why deselecting
  // leads back to green and the collected label rather than to blue and a count.
  card->Setup(EnumSkeleton::BeastFemale, 1, 1, true, false, 0);
  card->SelectSkin();
  EXPECT_TRUE(card->spriteOuterGlow->GetGameObject()->ActiveSelf());
  EXPECT_EQ(card->spriteOuterGlow->GetColor(), UIConstants::colorUIGreen);
  EXPECT_EQ(Fill(), UIConstants::colorItemIconProgressBarOrange);
  EXPECT_TRUE(Shown(card->labelInUse));
  EXPECT_FALSE(Shown(card->labelCollected));
  card->DeselectSkin();
  EXPECT_FALSE(card->spriteOuterGlow->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Shown(card->labelInUse));
  EXPECT_EQ(Fill(), UIConstants::colorItemIconProgressBarGreen);
  EXPECT_TRUE(Shown(card->labelCollected));
}

// The pulse's id is shared: switching any skin card off stops every pulse.
TEST_F(ItemIconSkinTest, SwitchingOneCardOffStopsEverySkinPulse) {
  auto* other = Engine::Templates::Instantiate(kItemIconSkinTemplate)->GetComponent<ItemIconSkin>();
  card->TweenAlphaOuterGlow();
  other->TweenAlphaOuterGlow();
  // Confirms that the pulse is running before the switch-off, as the final check would otherwise
  // pass even if no pulse had ever started.
  host.StepSeconds(0.3);
  EXPECT_TRUE(Engine::Tweens::IsTweening(ItemIconSkin::GlowTweenId));
  other->SetActive(false);
  EXPECT_FALSE(Engine::Tweens::IsTweening(ItemIconSkin::GlowTweenId));
}

}  // namespace

namespace {

// A screen's builder may set a card up before the card has woken: the grey
// of a locked portrait must still land.
TEST_F(ItemIconSkinTest, ACardSetUpInsideABuilderStillGreysALockedPortrait) {
  // DemonFemale is still locked with level 39 passed, so the setup has a grey portrait to apply.
  StoryManager::SetLastPassedLevelMain(39);
  // The template's function runs during Instantiate, so Setup is called on a card that has not
  // woken yet. The grey amount must survive the waking that follows, and so must the lock.
  Engine::Templates::Register("Tests/SkinCardHolder", [] {
    Engine::GameObject* holder = Engine::Templates::Instantiate(kItemIconSkinTemplate);
    holder->GetComponent<ItemIconSkin>()->Setup(EnumSkeleton::DemonFemale, 1, 1, true, false, 0);
    return holder;
  });
  auto* built = Engine::Templates::Instantiate("Tests/SkinCardHolder")->GetComponent<ItemIconSkin>();
  // Fatal if the grayscale component is missing, since the next line reads through it.
  ASSERT_TRUE(built->spriteSkinIconGrayscale);
  EXPECT_FLOAT_EQ(built->spriteSkinIconGrayscale->GrayscaleAmount(), 1.0f);
  EXPECT_TRUE(built->containerSkinLocked->ActiveSelf());
}

}  // namespace
