/*
 * Checks how an item card turns grey when locked and gets its colours back when unlocked. The
 * fixture gives the card a separate grey-out for its picture, its statistic icon and five sprites
 * for each of five rarities, plus two labels. Tests lock and unlock by rarity and then compare the
 * whole grid of grey amounts, so a change to the wrong rarity shows up as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIconGrayscale.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIParts.h"

namespace {

using namespace Quenthal;
using Orvandel::Localization::TextMeshOutline;

// An item card's grey-out with every sprite it can drive, each a plain
// sprite with its own grey-out.
class ItemIconGrayscaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = Engine::GameObject::Create("Card");
    grey = root->AddComponent<ItemIconGrayscale>();
    grey->spriteIconBaseStatistic = Grey("BaseStatistic");
    grey->spriteItem = Grey("Item");
    grey->outlineBaseStatistic = AddUILabel(Engine::GameObject::Create("Stat", root->GetTransform()), 20, 100, 30);
    grey->outlineItemLevel = AddUILabel(Engine::GameObject::Create("Level", root->GetTransform()), 20, 100, 30);
    // The table holds the addresses of the card's fields, not their values, because the fields are
    // only filled by the loop below. The rows run Common, Rare, Epic, Legendary, Mythic, and the
    // expected grids use the same order.
    rarities = {
        {&grey->spriteRarityCommonFrame, &grey->spriteRarityCommonFlag, &grey->spriteRarityCommonBgBaseStatistic,
         &grey->spriteRarityCommonBgItem, &grey->spriteRarityCommonLevelUp},
        {&grey->spriteRarityRareFrame, &grey->spriteRarityRareFlag, &grey->spriteRarityRareBgBaseStatistic,
         &grey->spriteRarityRareBgItem, &grey->spriteRarityRareLevelUp},
        {&grey->spriteRarityEpicFrame, &grey->spriteRarityEpicFlag, &grey->spriteRarityEpicBgBaseStatistic,
         &grey->spriteRarityEpicBgItem, &grey->spriteRarityEpicLevelUp},
        {&grey->spriteRarityLegendaryFrame, &grey->spriteRarityLegendaryFlag,
         &grey->spriteRarityLegendaryBgBaseStatistic, &grey->spriteRarityLegendaryBgItem,
         &grey->spriteRarityLegendaryLevelUp},
        {&grey->spriteRarityMythicFrame, &grey->spriteRarityMythicFlag, &grey->spriteRarityMythicBgBaseStatistic,
         &grey->spriteRarityMythicBgItem, &grey->spriteRarityMythicLevelUp},
    };
    for (auto& rarity : rarities)
      for (auto* sprite : rarity) *sprite = Grey("Rarity");
  }
  // Each call makes a new child object, so the fields share no grey-out and every amount can be
  // read on its own.
  SpriteGrayscale* Grey(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, root->GetTransform());
    object->AddComponent<Engine::Sprite>();
    return object->AddComponent<SpriteGrayscale>();
  }
  // The grey amounts of each rarity's five sprites.
  std::vector<std::vector<float>> RarityGrey() const {
    std::vector<std::vector<float>> out;
    for (const auto& rarity : rarities) {
      out.emplace_back();
      // The table is dereferenced at the time of the call, so the result reflects what the fields
      // point to now.
      for (const auto* sprite : rarity) out.back().push_back((*sprite)->GrayscaleAmount());
    }
    return out;
  }
  static std::vector<float> Five(float v) { return std::vector<float>(5, v); }

  Engine::TestHost host;
  Engine::GameObject* root = nullptr;
  ItemIconGrayscale* grey = nullptr;
  std::vector<std::vector<ItemIconGrayscale::Grey*>> rarities;
};

TEST_F(ItemIconGrayscaleTest, LockingGreysOnlyTheItemsRarityAndUnlockingGivesItsColoursBack) {
  grey->Activate(EnumItemRarity::Legendary);
  EXPECT_FLOAT_EQ(grey->spriteIconBaseStatistic->GrayscaleAmount(), 1);
  EXPECT_FLOAT_EQ(grey->spriteItem->GrayscaleAmount(), 1);
  // Only the fourth row, Legendary, turns grey; the other four must stay at 0.
  EXPECT_EQ(RarityGrey(), (std::vector<std::vector<float>>{Five(0), Five(0), Five(0), Five(1), Five(0)}));
  EXPECT_EQ(grey->outlineItemLevel->Color(), UIConstants::colorUILabelDisabled);
  EXPECT_EQ(grey->outlineBaseStatistic->OutlineColor(), UIConstants::colorUILabelOutlineDisabled);
  EXPECT_TRUE(grey->GrayScaleIsActive());

  grey->Deactivate(EnumItemRarity::Legendary);
  EXPECT_FLOAT_EQ(grey->spriteIconBaseStatistic->GrayscaleAmount(), 0);
  EXPECT_FLOAT_EQ(grey->spriteItem->GrayscaleAmount(), 0);
  EXPECT_EQ(RarityGrey(), (std::vector<std::vector<float>>(5, Five(0))));
  // Unlocking picks the label colours by rarity: the light shade for the level text and the dark
  // one for the statistic's outline.
  EXPECT_EQ(grey->outlineItemLevel->Color(), UIConstants::colorUIRarityLight2Legendary);
  EXPECT_EQ(grey->outlineBaseStatistic->OutlineColor(), UIConstants::colorUIRarityDark2Legendary);
}

// A Basic item has no rarity sprites or label colours of its own.
TEST_F(ItemIconGrayscaleTest, ABasicItemGreysItsPictureAndKeepsTheDisabledLabels) {
  grey->Activate(EnumItemRarity::Basic);
  EXPECT_FLOAT_EQ(grey->spriteItem->GrayscaleAmount(), 1);
  EXPECT_EQ(RarityGrey(), (std::vector<std::vector<float>>(5, Five(0))));
  // Unlocking clears the grey from the two pictures, but with no colour for Basic the level label
  // keeps the one that locking gave it.
  grey->Deactivate(EnumItemRarity::Basic);
  EXPECT_FLOAT_EQ(grey->spriteIconBaseStatistic->GrayscaleAmount(), 0);
  EXPECT_FLOAT_EQ(grey->spriteItem->GrayscaleAmount(), 0);
  EXPECT_EQ(grey->outlineItemLevel->Color(), UIConstants::colorUILabelDisabled);
}

TEST_F(ItemIconGrayscaleTest, WithoutTheStatisticIconNothingChanges) {
  // The frame stepped after the destruction lets the removal take effect before the card is
  // locked.
  Engine::Object::Destroy(grey->spriteIconBaseStatistic->GetGameObject());
  host.Step();
  // The statistic icon is a precondition for locking as a whole: without it even the item picture,
  // which still exists, stays at 0 and the card does not count as grey.
  grey->Activate(EnumItemRarity::Epic);
  EXPECT_FLOAT_EQ(grey->spriteItem->GrayscaleAmount(), 0);
  EXPECT_FALSE(grey->GrayScaleIsActive());
  // Setting the item picture's amount directly does not depend on the statistic icon, and it
  // accepts values between 0 and 1.
  grey->SetItemGrayscale(0.4f);
  EXPECT_FLOAT_EQ(grey->spriteItem->GrayscaleAmount(), 0.4f);
}

}  // namespace
