/*
 * Checks that an item badge shows the icon of its stat in the frame of its rarity, hides when
 * switched off, and finds its stat colours. The badge is built by hand from an icon and a frame
 * sprite taken from the registered icon atlas. One badge is reused for several cases, so what an
 * earlier case left behind is part of what a later one expects.
 */
#include <gtest/gtest.h>

#include "app/widgets/icons/ItemIconEffect.h"
#include "combat/records/ItemStats.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"

namespace {

using namespace Quenthal;

class ItemIconEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The atlases have to be registered before the icon atlas is looked up below.
    RegisterUIAtlases();
    Engine::GameObject* badge = Engine::GameObject::Create("Effect");
    effect = badge->AddComponent<ItemIconEffect>();
    auto atlas = Engine::SpriteCollection::Get(kIconsAtlas);
    auto* icon = Engine::GameObject::Create("Icon", badge->GetTransform())->AddComponent<Engine::Sprite>();
    icon->SetSprite(atlas, "iconBaseStatisticDamage");
    auto* frame = Engine::GameObject::Create("Frame", badge->GetTransform())->AddComponent<Engine::SlicedSprite>();
    frame->SetSprite(atlas, "1_stats_frame2");
    effect->spriteIcon = icon;
    effect->spriteFrame = frame;
  }
  Engine::TestHost host;
  ItemIconEffect* effect = nullptr;
};

TEST_F(ItemIconEffectTest, TheBadgeShowsTheStatInTheFrameOfItsRarity) {
  struct Case {
    EnumItemRarity rarity;
    EnumItemStat stat;
    const char* frame;
  };
  // The order of the cases matters: Heroic expects the frame that the Basic case before it has
  // set.
  for (const Case& c : {Case{EnumItemRarity::Legendary, EnumItemStat::LifeSteal, "4_stats_frame2"},
                        Case{EnumItemRarity::Basic, EnumItemStat::AttackSpeed, "1_stats_frame2"},
                        // No frame of its own: the last one stays.
                        Case{EnumItemRarity::Heroic, EnumItemStat::StunChance, "1_stats_frame2"},
                        Case{EnumItemRarity::Mythic, EnumItemStat::Damage, "5_stats_frame2"}}) {
    SCOPED_TRACE(c.frame);
    effect->SetEffect(true, c.rarity, c.stat);
    EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
    EXPECT_EQ(effect->spriteIcon->SpriteName(), ItemStats::GetStatIconName(c.stat));
    EXPECT_EQ(effect->spriteFrame->SpriteName(), c.frame);
  }
  // Switching the badge off only hides it. The rarity passed along is not applied, so the frame is
  // still the Mythic one.
  effect->SetEffect(false, EnumItemRarity::Rare, EnumItemStat::HP);
  EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
  EXPECT_EQ(effect->spriteFrame->SpriteName(), "5_stats_frame2");
}

TEST_F(ItemIconEffectTest, StatColoursComeFromTheTableAndWhiteOtherwise) {
  // Fully transparent black is a real table entry here and must not be confused with the white
  // given to stats that have none.
  EXPECT_EQ(ItemIconEffect::GetStatIconColor(EnumItemStat::HP), Engine::Color::FromBytes(0, 0, 0, 0));
  EXPECT_EQ(ItemIconEffect::GetStatIconColor(EnumItemStat::StunChance), Engine::Color::FromBytes(19, 122, 160, 255));
  EXPECT_EQ(ItemIconEffect::GetStatIconColor(EnumItemStat::AttackSpeed), Engine::Color::FromBytes(68, 0, 0, 255));
  EXPECT_EQ(ItemIconEffect::GetStatIconColor(EnumItemStat::DodgeChance), Engine::Color::white());
  EXPECT_EQ(ItemIconEffect::GetStatIconColor(EnumItemStat::POWER), Engine::Color::white());
}

}  // namespace
