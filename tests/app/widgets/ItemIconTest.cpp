// The item card on its shipped template: pictures, state looks, the parts
// bar, quantities, badges, touches, refresh, gains from a chest and the
// upgrade effects, against a real inventory and the shipped balance rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconGrayscale.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/StoryManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/core/RunWide.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StandInRecorders.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using namespace Quenthal;
using State = ItemIcon::EnumIconState;
using R = EnumItemRarity;
using T = EnumItemType;

// Level 30 of the shipped rows costs 50 parts for every rarity but Epic.
constexpr int32_t kLevel50 = 30;

// Gives each test a main scene with the popup managers, an inventory and one card made from the
// template. A test usually puts a record in the inventory, sets the card up from it, changes the
// record or lets time pass, and then reads the card's own widgets.
class ItemIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    RegisterUIAtlases();
    // The statistic and badge pictures come from the shared "Icons" atlas;
    // a minimal one stands in where this build does not ship it.
    if (!Engine::SpriteCollection::Get("Icons")) {
      auto icons = std::make_shared<Engine::SpriteCollection>("Icons");
      for (const char* name : {"iconBaseStatisticDamage", "iconBaseStatisticDefense", "enchantFire", "enchantIce",
                               "enchantToxicity", "enchantElectricity", "statBackgroundRare", "statBackgroundEpic",
                               "statBackgroundLegendary", "statBackgroundMythic"})
        icons->Add(Engine::SpriteDefinition::Centered(name, 32, 32));
      Engine::SpriteCollection::Register(icons);
    }
    // The templates have to be registered before the card and the managers below are built from
    // them.
    RegisterItemIconTemplate();
    RegisterPopupTemplates();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    back = managers->GetComponent<VARNBackButtonManager>();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // High enough that the records of these tests do not come up locked; the tests of the locked
    // look lower it.
    Quenthal::Testing::SetRewardLevel(100);
    icon = NewIcon();
    host.Step();
  }
  void TearDown() override {
    // A blink's twin materials outlive the icons that made them; the next
    // test starts without them, as a fresh program does.
    SpriteBlink::ClearMaterials();
    Engine::RunWideState::Reset();
  }

  // Gives null when the template cannot be instantiated. The set-up does not stop on that, so the
  // first test asserts the icon.
  ItemIcon* NewIcon() {
    Engine::GameObject* root = Engine::Templates::Instantiate(kItemIconTemplate);
    return root ? root->GetComponent<ItemIcon>() : nullptr;
  }

  // A record of the inventory, with matching statistics in Data.
  std::shared_ptr<JsonEntity_Item> Record(EnumClass cls, T type, R rarity, int32_t level, int64_t parts,
                                          bool add = true) {
    // The last two numbers are the base statistics: a weapon shows 1234 as its damage and an
    // armour 56789 as its defense. The inventory and the caller share the returned record, so a
    // later change to it is what the card sees on its next refresh. With add false the record
    // stays unknown to the inventory.
    auto record = Testing::InventoryRecord(cls, type, rarity, level, parts, 1234, 56789);
    if (add) shared->allItemsInInventory.push_back(record);
    return record;
  }
  std::shared_ptr<JsonEntity_Item> Weapon(R rarity, int32_t level, int64_t parts) {
    return Record(EnumClass::Archer, T::Weapon, rarity, level, parts);
  }

  // The inventory list's set-up.
  void SetupList(ItemIcon* card, const JsonEntity_Item& record) {
    // The third argument shows or hides the card and the fourth asks for a tweened set-up. The
    // tenth marks a card in a scroll list, which the marker for new items depends on.
    card->Setup(record, 0.77f, true, false, nullptr, true, false, false, false, true, false, false, false, false);
  }
  // The chest opening shows the card itself after its set-up.
  void SetupChest(ItemIcon* card, const JsonEntity_Item& record) {
    // The third argument is false here, so the card is still hidden after the call and has to be
    // activated by hand before the gain is shown.
    card->Setup(record, 1, false, false, nullptr, false, false, true, false, false, false, false, false, false);
    card->SetActive(true);
    card->ShowGainedItemsQuantity();
  }
  ChestOpenPopupController* OpenChest() {
    return Engine::GameObject::Create("ChestOpen")->AddComponent<ChestOpenPopupController>();
  }

  // A missing label gives a text that no expectation uses, so the test fails with a readable
  // message instead of following an empty handle.
  static std::string TextOf(const Engine::Handle<ItemIcon::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  static std::string TextOf(const Engine::Handle<ItemIcon::OutlinedLabel>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  // A missing object counts as inactive. An expectation of false therefore passes for a part that
  // does not exist too; where that matters, assert the handle first.
  static bool Active(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  template <class C>
  static bool Active(const Engine::Handle<C>& component) {
    // Looks at the object's own switch and not at its parents, so a part can count as active
    // inside a hidden card.
    return component && component->GetGameObject()->ActiveSelf();
  }
  static float Fill(ItemIcon* card) { return card->progressBar->Value(); }
  // A colour tween ends within rounding of its target.
  static bool FillIs(ItemIcon* card, Engine::Color colour) {
    const Engine::Color c = card->slicedSpriteProgressBar->GetColor();
    return std::abs(c.r - colour.r) < 1e-4f && std::abs(c.g - colour.g) < 1e-4f && std::abs(c.b - colour.b) < 1e-4f &&
           std::abs(c.a - colour.a) < 1e-4f;
  }
  // Tweens that belong to one card carry its instance id behind the common name. This must build
  // the same text as the card does, or the checks would ask about a tween that does not exist.
  std::string Id(const char* id, ItemIcon* card) const {
    return id + std::to_string(card->GetGameObject()->GetInstanceID());
  }
  int UnlockLevelOfArcherWeapon(R rarity) const {
    return GMCalculator::Items::Instance()->GetUnlockLevel(EnumClass::Archer, T::Weapon, rarity);
  }

  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  // Bound to a member of the object above, so core has to stay declared before it.
  Engine::TestHost& host = core.Host();
  VARNBackButtonManager* back = nullptr;
  SharedManager* shared = nullptr;
  ItemIcon* icon = nullptr;
};

// ---- Pictures and frames --------------------------------------------------------------

TEST_F(ItemIconTest, PictureFollowsClassTypeAndRarityWithMythicAsLegendaryThroughSetup) {
  ASSERT_NE(icon, nullptr);
  const auto legendary = Weapon(R::Legendary, 1, 3);
  SetupList(icon, *legendary);
  EXPECT_EQ(icon->spriteItem->SpriteName(), "archer_Weapon_4");
  // Set up from a record, a mythic item borrows the legendary picture with number 4 but keeps its
  // own rarity and frame. The simple set-up further down gives it picture 5 instead.
  const auto mythic = Weapon(R::Mythic, 1, 3);
  SetupList(icon, *mythic);
  EXPECT_EQ(icon->spriteItem->SpriteName(), "archer_Weapon_4");
  EXPECT_EQ(icon->itemRarity, R::Mythic);
  EXPECT_TRUE(Active(icon->containerFrameMythic));
  EXPECT_FALSE(Active(icon->containerFrameLegendary));

  icon->SetupSimple(EnumClass::Archer, T::Weapon, R::Mythic, 0);
  EXPECT_EQ(icon->spriteItem->SpriteName(), "archer_Weapon_5");
  // The last argument goes into the level flag as a quantity with a plus sign, so 3 becomes +3.
  icon->SetupSimple(EnumClass::Archer, T::Weapon, R::Legendary, 3);
  EXPECT_EQ(icon->spriteItem->SpriteName(), "archer_Weapon_4");
  EXPECT_EQ(TextOf(icon->labelItemLevel), "+3");
}

TEST_F(ItemIconTest, PictureNamesOfEveryClassAndNoneOutsideThem) {
  const std::pair<EnumClass, const char*> cases[] = {
      {EnumClass::WeaponShield, "warrior_Helmet_2"}, {EnumClass::Spearman, "spearman_Helmet_2"},
      {EnumClass::Reaper, "reaper_Helmet_2"},        {EnumClass::Assassin, "assassin_Helmet_2"},
      {EnumClass::Archer, "archer_Helmet_2"},        {EnumClass::Mage, "mage_Helmet_2"},
      {EnumClass::Paladin, "paladin_Helmet_2"},      {EnumClass::Shinobi, "shinobi_Helmet_2"},
      {EnumClass::Count, ""},                        {static_cast<EnumClass>(-1), ""},
  };
  // A class outside the eight gives an empty name, both for Count and for a negative value.
  for (auto [cls, name] : cases) EXPECT_EQ(ItemIcon::PictureName(cls, T::Helmet, 2), name);
  // Every name the rules make is a picture of the atlas.
  auto atlas = Engine::SpriteCollection::Get("Items");
  ASSERT_TRUE(atlas);
  for (int c = 0; c < 8; ++c)
    for (int t = 0; t < 4; ++t)
      for (int r = 0; r <= 5; ++r) {
        // Eight classes, four types and the picture numbers 0 to 5 make 192 names. A negative id
        // would mean that the atlas lacks the picture.
        const std::string name = ItemIcon::PictureName(static_cast<EnumClass>(c), static_cast<T>(t), r);
        EXPECT_GE(atlas->GetSpriteIdByName(name), 0) << name;
      }
}

TEST_F(ItemIconTest, FrameShowsOneRarityWithItsColoursAndBasicShowsNone) {
  // SetFrame is called here without a set-up before it, so the card's components have to be
  // prepared by hand.
  icon->PrepareComponents();
  icon->SetFrame(R::Rare);
  EXPECT_TRUE(Active(icon->containerFrameRare));
  EXPECT_EQ(icon->spriteOuterGlow->GetColor(), UIConstants::colorItemIconOuterGlowRare);
  EXPECT_EQ(icon->spriteIconBaseStatistic->GetColor(), UIConstants::colorUIRarityLightRare);
  EXPECT_EQ(icon->outlineItemLevel->Color(), UIConstants::colorUIRarityLight2Rare);
  EXPECT_EQ(icon->outlineBaseStatistic->OutlineColor(), UIConstants::colorUIRarityDark2Rare);

  // Basic has no frame of its own: the rare frame set above must go, while the rare colours stay
  // on the glow.
  icon->SetupSimple(EnumClass::Archer, T::Weapon, R::Basic, 0);
  for (const auto* frame : {&icon->containerFrameCommon, &icon->containerFrameRare, &icon->containerFrameEpic,
                            &icon->containerFrameLegendary, &icon->containerFrameMythic})
    EXPECT_FALSE(Active(*frame));
  // No colour changes for a rarity without a frame.
  EXPECT_EQ(icon->spriteOuterGlow->GetColor(), UIConstants::colorItemIconOuterGlowRare);
  // The quantity passed above was zero, which hides the level flag.
  EXPECT_FALSE(Active(icon->labelItemLevel));
}

// ---- States and their looks -----------------------------------------------------------

TEST_F(ItemIconTest, StateFromPartsLevelUnlockAndIngots) {
  // An unlock above the first level: the reward level is never below 0.
  GMCalculator::Items::Instance()->statisticsWeapon[R::Epic].unlockLevelArcher = 7;
  // Read back through the calculator to make sure that the changed row is the one the card will
  // use.
  const int unlock = UnlockLevelOfArcherWeapon(R::Epic);
  ASSERT_EQ(unlock, 7);
  const int64_t allPartsInIngots =
      UpgradeCosts::Instance()->GetIngotsFromItemQuantity(UpgradeCosts::Instance()->GetUpgradeCostParts(1, R::Epic, -1),
                                                          R::Epic, false);
  struct Case {
    int32_t level;
    int64_t parts;
    int lastPassed;
    int64_t ingots;
    State state;
  };
  // The rows sit on the borders between the states. Reward level 6 against an unlock at 7 is
  // locked and 7 is not. One ingot under the price of the missing parts leaves the card normal,
  // and the exact price offers the upgrade by ingots. With the full number of parts no ingots are
  // needed.
  const Case cases[] = {
      {0, 0, unlock - 1, 0, State::Locked},
      {0, 0, unlock, 0, State::Unavailable},
      {1, 0, unlock - 1, 0, State::Normal},  // upgraded once: never locked again
      {1, 0, unlock, allPartsInIngots - 1, State::Normal},
      {1, 0, unlock, allPartsInIngots, State::UpgradeByIngots},
      {1, UpgradeCosts::Instance()->GetUpgradeCostParts(1, R::Epic, -1), unlock, 0, State::Upgrade},
  };
  for (const Case& c : cases) {
    // The cases share class, type and rarity, so an old record left in the inventory could be
    // found in place of the new one.
    shared->allItemsInInventory.clear();
    Quenthal::Testing::SetRewardLevel(c.lastPassed);
    // Level and ingots are set before the card, because the state is worked out from them during
    // the set-up.
    shared->Setingots(c.ingots);
    auto record = Record(EnumClass::Archer, T::Weapon, R::Epic, c.level, c.parts);
    SetupList(icon, *record);
    EXPECT_EQ(icon->GetCurrentState(), c.state) << c.level << " " << c.parts << " " << c.lastPassed;
  }
}

TEST_F(ItemIconTest, LockedLookNamesTheArenaAndShowsTheLegendaryFrameForAnyRarity) {
  Quenthal::Testing::SetRewardLevel(0);
  GMCalculator::Items::Instance()->statisticsWeapon[R::Epic].unlockLevelArcher = 7;
  const auto record = Weapon(R::Epic, 0, 0);
  SetupList(icon, *record);
  EXPECT_EQ(icon->GetCurrentState(), State::Locked);
  EXPECT_TRUE(Active(icon->containerIconLocked));
  // Unlock levels count from zero and the arena on the label from one, so level 7 reads as Arena
  // 8.
  EXPECT_EQ(TextOf(icon->labelUnlockedAtLevel), "Arena 8");
  // The record is epic, yet the locked card wears the legendary frame; the unavailable look below
  // does the same.
  EXPECT_TRUE(Active(icon->containerFrameLegendary));
  EXPECT_FALSE(Active(icon->containerFrameEpic));
  EXPECT_FALSE(Active(icon->containerProgressBar));
  EXPECT_FALSE(Active(icon->labelItemLevel));
  EXPECT_FALSE(Active(icon->spriteMaskItemIcon));
  EXPECT_FALSE(icon->progressBarIsActive);

  // Unlocked but not found: the dimmer instead of the lock.
  Quenthal::Testing::SetRewardLevel(7);
  // Reaching the unlock level is enough, it need not be passed: 7 against 7 is no longer locked.
  // With level 0 and no parts the item is then unavailable.
  SetupList(icon, *record);
  EXPECT_EQ(icon->GetCurrentState(), State::Unavailable);
  EXPECT_FALSE(Active(icon->containerIconLocked));
  EXPECT_TRUE(Active(icon->spriteMaskItemIcon));
  EXPECT_EQ(icon->spriteMaskFlag->GetColor(), Engine::Color::FromBytes(0, 0, 0, 120));
  EXPECT_TRUE(Active(icon->containerFrameLegendary));
}

TEST_F(ItemIconTest, PartsAtTheCostShowAFullGreenBarAndABobbingArrow) {
  // At this level the cost is 50 parts, so the record sits exactly on the border and 50/50 already
  // counts as ready.
  const auto record = Weapon(R::Rare, kLevel50, 50);
  SetupList(icon, *record);
  ASSERT_EQ(icon->upgradeCost, 50);
  EXPECT_EQ(icon->GetCurrentState(), State::Upgrade);
  EXPECT_FLOAT_EQ(Fill(icon), 1);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "50/50");
  EXPECT_TRUE(FillIs(icon, UIConstants::colorItemIconProgressBarGreen));
  EXPECT_TRUE(icon->isReadyForUpgrade);
  EXPECT_TRUE(Active(icon->arrowIndicatorUp));
  EXPECT_TRUE(Active(icon->particleUpgradeReady));
  EXPECT_TRUE(Engine::Tweens::IsTweening(Id(ItemIcon::TweenIndicatorId, icon)));
  host.StepSeconds(1.0);
  EXPECT_GT(icon->arrowIndicatorUp->GetTransform()->LocalPosition().y, 1);  // it bobs

  // One part short: blue, no arrow, the loop of the arrow left alone until its next start.
  record->ItemQuantity = 49;
  // The card holds the shared record, so a refresh without a new set-up is enough to pick up the
  // 49.
  icon->Refresh();
  EXPECT_FALSE(icon->isReadyForUpgrade);
  EXPECT_TRUE(FillIs(icon, UIConstants::colorItemIconProgressBarBlue));
  EXPECT_FALSE(Active(icon->arrowIndicatorUp));
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "49/50");
}

TEST_F(ItemIconTest, LevelAndBaseStatisticByItemType) {
  const auto weapon = Weapon(R::Common, 4, 1);
  SetupList(icon, *weapon);
  // Levels are stored from zero and shown from one, so the stored 4 reads as Level 5.
  EXPECT_EQ(TextOf(icon->labelItemLevel), "Level 5");
  EXPECT_EQ(icon->spriteIconBaseStatistic->SpriteName(), "iconBaseStatisticDamage");
  EXPECT_EQ(TextOf(icon->labelBaseStatistic), "1,234");
  const auto armour = Record(EnumClass::Archer, T::Armor, R::Common, 0, 1);
  SetupList(icon, *armour);
  EXPECT_EQ(icon->spriteIconBaseStatistic->SpriteName(), "iconBaseStatisticDefense");
  // Large statistics are shortened: 56789 becomes 56.79k, while 1234 above is written out with a
  // comma.
  EXPECT_EQ(TextOf(icon->labelBaseStatistic), "56.79k");
  EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, 0.77f);
}

TEST_F(ItemIconTest, ChangedStatisticsShowOnTheNextSetupAndRefresh) {
  const auto weapon = Weapon(R::Rare, 2, 1);
  SetupList(icon, *weapon);
  ASSERT_EQ(TextOf(icon->labelBaseStatistic), "1,234");
  // The same record with new numbers, as an upgrade writes them.
  weapon->Data = Testing::InventoryRecord(EnumClass::Archer, T::Weapon, R::Rare, 3, 1, 2000, 1)->Data;
  // The record is still the same object and its text alone is new. Numbers remembered by record,
  // without a look at the text, would still read 1,234 here.
  icon->Refresh();
  EXPECT_EQ(TextOf(icon->labelBaseStatistic), "2,000");
  ItemIcon* other = NewIcon();
  SetupList(other, *weapon);
  EXPECT_EQ(TextOf(other->labelBaseStatistic), "2,000");
  // Data that no longer decodes shows no numbers rather than the old ones.
  weapon->Data = "not json";
  // Capture starts after the good set-ups, so the message found below comes from the broken text.
  Testing::LogCapture log;
  SetupList(icon, *weapon);
  EXPECT_EQ(TextOf(icon->labelBaseStatistic), "0");
  EXPECT_TRUE(log.Contains("do not decode"));
}

// A pooled card comes hidden from the pool; it must end as a shown card set
// up with the same record does, right away and after its late grey refresh,
// and a card going back to an item it showed before shows it again.
TEST_F(ItemIconTest, AHiddenCardSetUpEndsLikeAShownOne) {
  Quenthal::Testing::SetRewardLevel(UnlockLevelOfArcherWeapon(R::Epic) - 1);
  const auto locked = Record(EnumClass::Archer, T::Weapon, R::Epic, 0, 0);
  const auto missing = Record(EnumClass::Archer, T::Weapon, R::Common, 0, 0);
  const auto normal = Record(EnumClass::Archer, T::Armor, R::Rare, kLevel50, 10);
  const auto ready = Record(EnumClass::Archer, T::Helmet, R::Legendary, kLevel50, 60);
  ItemIcon* shown = NewIcon();
  ItemIcon* pooled = NewIcon();
  host.Step();
  // What shows: a hidden label may hold an old text until it shows again.
  auto look = [](ItemIcon* card) {
    // Packs what the player can see into one text: labels, picture, a digit for each part and the
    // grey amount. Two cards then compare in one expectation, and a failure prints both texts,
    // which shows where they differ.
    std::string out;
    for (const auto* label : {&card->labelItemLevel, &card->labelItemQuantity, &card->labelUnlockedAtLevel})
      out += ((*label)->GetGameObject()->ActiveInHierarchy() ? TextOf(*label) : "-") + "|";
    out += TextOf(card->labelBaseStatistic) + "|" + card->spriteItem->SpriteName() + "|";
    for (const auto* part : {&card->containerFrameCommon, &card->containerFrameRare, &card->containerFrameEpic,
                             &card->containerFrameLegendary, &card->containerFrameMythic, &card->containerIconLocked,
                             &card->containerProgressBar, &card->arrowIndicatorUp, &card->containerNewItemInInventory})
      out += Active(*part) ? "1" : "0";
    out += Active(card->spriteMaskItemIcon) ? "1" : "0";
    out += Active(card->particleUpgradeReady) ? "1" : "0";
    out += card->GetGameObject()->ActiveSelf() ? "1" : "0";
    out += "|" + std::to_string(card->grayScaleController->spriteItem->GrayscaleAmount());
    return out;
  };
  // The locked and the normal record come round a second time, to catch state that a card keeps
  // from an item it showed earlier.
  for (const auto& record : {locked, missing, normal, ready, locked, normal}) {
    SetupList(shown, *record);
    // Hidden again before each set-up, as a card from the pool would be, while the other card
    // stays visible throughout.
    pooled->GetGameObject()->SetActive(false);
    SetupList(pooled, *record);
    EXPECT_EQ(look(pooled), look(shown)) << static_cast<int>(record->Rarity);
    // Long enough for the late grey refresh to have run on both cards.
    host.StepSeconds(0.3);
    EXPECT_EQ(look(pooled), look(shown)) << static_cast<int>(record->Rarity) << " after the late refresh";
  }
}

TEST_F(ItemIconTest, QuantityInTheLevelFlag) {
  struct Case {
    int64_t quantity;
    bool plus, kilo;
    const char* text;  // nullptr: the flag hides
  };
  // A quantity of zero or below hides the flag whatever the two switches say. The first switch
  // adds the plus sign, the second shortens thousands: 12500 reads +12.5k with both and 12500 with
  // neither.
  const Case cases[] = {
      {0, true, true, nullptr}, {-5, false, false, nullptr}, {12500, true, true, "+12.5k"},
      {7, false, false, "7"},   {12500, false, false, "12500"}, {7, true, false, "+7"},
  };
  for (const Case& c : cases) {
    icon->SetQuantity(c.quantity, c.plus, c.kilo);
    EXPECT_EQ(Active(icon->labelItemLevel), c.text != nullptr) << c.quantity;
    EXPECT_EQ(Active(icon->spriteLevelUpBackgroundRare), c.text != nullptr) << c.quantity;
    if (c.text) {
      EXPECT_EQ(TextOf(icon->labelItemLevel), c.text);
    }
  }
}

TEST_F(ItemIconTest, EnchantmentBadgeFollowsTheCallersRecordAndHidesTheNewMarker) {
  const auto record = Weapon(R::Rare, 2, 1);
  record->IsNew = true;
  // A copy, so the enchantment is on the caller's record and not on the one in the inventory. A
  // badge on the card then proves which of the two was read.
  JsonEntity_Item enchanted = *record;
  enchanted.EnchantmentType = EnchantmentType::Fire;
  enchanted.EnchantmentLevel = 2;
  SetupList(icon, enchanted);
  EXPECT_TRUE(Active(icon->spriteEnchantmentType));
  EXPECT_EQ(icon->spriteEnchantmentType->SpriteName(), "enchantFire");
  // The record is new and the card is in a scroll list, so the marker would show here if the
  // enchantment did not suppress it.
  EXPECT_FALSE(Active(icon->containerNewItemInInventory));

  // Not enchanted: the marker shows exactly for a new record in a scroll list.
  SetupList(icon, *record);
  EXPECT_FALSE(Active(icon->spriteEnchantmentType));
  EXPECT_TRUE(Active(icon->containerNewItemInInventory));
  // The same arguments as the list's set-up except for the tenth, the scroll list flag, which is
  // off here.
  icon->Setup(*record, 0.77f, true, false, nullptr, true, false, false, false, false, false, false, false, false);
  EXPECT_FALSE(Active(icon->containerNewItemInInventory));
}

TEST_F(ItemIconTest, TweenedSetupKeepsActivityAndAfterAnEnchantmentAppliesNoLook) {
  const auto record = Weapon(R::Rare, 0, 0);  // Unavailable
  icon->GetGameObject()->SetActive(false);
  // With the fourth argument true the set-up leaves the card's activity alone. The third argument
  // is false in both calls, and still the hidden card stays hidden and the active one stays
  // active.
  icon->Setup(*record, 0.55f, false, true, nullptr, true, true, false, false, false, true, true, false, false);
  EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
  icon->GetGameObject()->SetActive(true);
  icon->Setup(*record, 0.55f, false, true, nullptr, true, true, false, false, false, true, true, false, false);
  EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Active(icon->spriteMaskItemIcon));  // the Unavailable look ran

  // Takes away the mask that the earlier set-up left, so that finding it gone afterwards shows
  // that the next set-up did not put it back.
  icon->DisableMaskDimmer();
  // The thirteenth argument marks a set-up that follows an enchantment; it is the one that skips
  // the state look.
  icon->Setup(*record, 0.55f, true, true, nullptr, true, true, false, false, false, true, true, true, false);
  EXPECT_FALSE(Active(icon->spriteMaskItemIcon));  // no look after an enchantment
  EXPECT_FALSE(Active(icon->containerProgressBar));
}

// ---- Touch and refresh ----------------------------------------------------------------

TEST_F(ItemIconTest, TouchWhileTheBackKeyIsLockedDoesNothing) {
  const auto record = Weapon(R::Rare, 1, 1);
  record->IsNew = true;
  SetupList(icon, *record);
  host.Step();
  back->Lock();
  icon->buttonItemIcon->SimulateClick();
  EXPECT_TRUE(record->IsNew);
  // One unlock answers the one lock above. Had the touch taken a lock of its own, the key would
  // still be locked after this.
  back->Unlock();
  EXPECT_FALSE(back->isLocked());
}

TEST_F(ItemIconTest, TouchOnANewItemClearsItAndSavesTheInventoryBeforeTheDetails) {
  auto* tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  // The new mark is cleared by a touch once this tutorial is finished; the test of an unfinished
  // tutorial further down sees the mark stay.
  tutorial->currentTutorialNewItem = EnumTutorialNewItem::Finished;
  const auto record = Weapon(R::Rare, 1, 1);
  record->IsNew = true;
  SetupList(icon, *record);
  host.Step();
  ASSERT_TRUE(Active(icon->containerNewItemInInventory));
  icon->buttonItemIcon->SimulateClick();
  EXPECT_FALSE(record->IsNew);
  EXPECT_FALSE(Active(icon->containerNewItemInInventory));
  // Read straight after the click, with no step between, so the save has to happen inside the
  // touch and before the details open. The saved text writes booleans as quoted words.
  const std::string saved = VARNSaveLoadManager::Instance().GetString(SharedManager::InventorySaveKey, "");
  EXPECT_NE(saved.find("\"IsNew\":\"False\""), std::string::npos) << saved;
  EXPECT_TRUE(back->isLocked());
  // The details open for the shown record.
  ASSERT_TRUE(host.RunUntil(
      [] { return ItemDetailsPopupController::Instance() && ItemDetailsPopupController::Instance()->item; }, 100));
  const auto& shown = *ItemDetailsPopupController::Instance()->item;
  EXPECT_EQ(shown.Rarity, R::Rare);
  EXPECT_EQ(shown.Type, T::Weapon);
  EXPECT_FALSE(ItemDetailsPopupController::Instance()->selectionMode);
}

TEST_F(ItemIconTest, ATouchWhoseDetailsRequestIsDroppedLeavesTheKeyAsItWas) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  const auto record = Weapon(R::Rare, 1, 1);
  SetupList(icon, *record);
  host.Step();

  // The duplicate rule: a details request already waits in the queue.
  popups->ShowItemDetailsNew(*record, false);
  ASSERT_EQ(popups->Queue().size(), 1u);
  // The second request is dropped, so no popup will come to give back a lock taken for it. The
  // touch has to return the lock itself, or the back key would stay dead.
  icon->buttonItemIcon->SimulateClick();
  EXPECT_EQ(popups->Queue().size(), 1u);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_FALSE(popups->ignoreDefaultBackButtonLocking) << "no one-shot flag is left for a later request";

  // The waiting one opens with the queue's lock, which goes back at its end.
  ASSERT_TRUE(host.RunUntil([&] { return popups->ItemDetailsNew && popups->ItemDetailsNew->IsVisible(); }, 100));
  // Time for the entry animation to end, which is when the lock is given back.
  host.StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0);

  // The guard: the kept details are on screen.
  icon->buttonItemIcon->SimulateClick();
  EXPECT_TRUE(popups->Queue().empty());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_FALSE(popups->ignoreDefaultBackButtonLocking);
}

TEST_F(ItemIconTest, ATouchHoldsTheKeyUntilTheDetailsHaveEnteredAndNoLonger) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  const auto record = Weapon(R::Rare, 1, 1);
  SetupList(icon, *record);
  host.Step();
  icon->buttonItemIcon->SimulateClick();
  // Exactly one lock. The touch holds the key for the request, so the queue must not add its own
  // on top, which would read as 2.
  EXPECT_EQ(back->LockCounter(), 1);
  ASSERT_TRUE(host.RunUntil([&] { return popups->ItemDetailsNew && popups->ItemDetailsNew->IsVisible(); }, 100));
  EXPECT_EQ(back->LockCounter(), 1) << "the screen's entry animation still runs";
  // The popup is visible already, so this wait covers its entry animation, and the lock goes back
  // at the end of that.
  host.StepSeconds(0.5);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ItemIconTest, TouchBeforeTheNewItemTutorialEndsKeepsTheNewMark) {
  const auto record = Weapon(R::Rare, 1, 1);
  record->IsNew = true;
  SetupList(icon, *record);
  host.Step();
  // No tutorial was created or finished in this test, so the touch must leave the mark for the
  // tutorial to use.
  icon->buttonItemIcon->SimulateClick();
  EXPECT_TRUE(record->IsNew);
}

TEST_F(ItemIconTest, OnlyEnabledIconsRedrawOnTheRefreshSignal) {
  const auto record = Weapon(R::Rare, kLevel50, 10);
  SetupList(icon, *record);
  ItemIcon* hidden = NewIcon();
  SetupList(hidden, *record);
  hidden->GetGameObject()->SetActive(false);
  host.Step();
  record->ItemQuantity = 20;
  // The signal reaches enabled cards. The hidden one shares the record with its 20 parts but keeps
  // the text of its last drawing, 10/50.
  ItemIconManager::RefreshAllIcons();
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "20/50");
  EXPECT_EQ(TextOf(hidden->labelItemQuantity), "10/50");
}

TEST_F(ItemIconTest, WithoutAnInventoryRecordTheCallersRecordIsShownAndAWarningLogged) {
  Testing::LogCapture log;
  // The last argument keeps the record out of the inventory, so the lookup by class, type and
  // rarity finds nothing.
  const auto stray = Record(EnumClass::Mage, T::Helmet, R::Epic, 3, 4, false);
  SetupList(icon, *stray);
  ASSERT_NE(icon->jsonEntity, nullptr);
  EXPECT_EQ(icon->jsonEntity->ItemLevel, 3);
  EXPECT_EQ(icon->spriteItem->SpriteName(), "mage_Helmet_3");
  EXPECT_TRUE(log.Contains("inventory holds no such item"));

  // A record that left the inventory keeps its card on a refresh.
  const auto held = Weapon(R::Rare, kLevel50, 10);
  SetupList(icon, *held);
  // The record outlives its place in the inventory, because the card and the test still share
  // ownership of it. The refresh finds no replacement and keeps what it has.
  shared->allItemsInInventory.clear();
  icon->Refresh();
  EXPECT_EQ(icon->jsonEntity, held);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "10/50");
}

// ---- Parts gained in a chest ----------------------------------------------------------

TEST_F(ItemIconTest, ChestGainCountsUpAndFillsWithoutTheArrowWhenNotReady) {
  auto* chest = OpenChest();
  const auto record = Weapon(R::Rare, kLevel50, 42);
  // The gains are looked up by the shared record itself, so the key has to be the object in the
  // inventory and not an equal copy.
  chest->quantityPerItem[record] = 12;
  SetupChest(icon, *record);
  // The record already includes the gain: 42 held less 12 gained leaves 30 to start from, and 30
  // of 50 fills the bar to 0.6.
  EXPECT_EQ(icon->startItemQuantity, 30);
  EXPECT_FLOAT_EQ(Fill(icon), 0.6f);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "30/50");
  EXPECT_EQ(TextOf(icon->labelGainedItemQuantity), "+12");

  // The second argument is false, so the gain runs over time, from 0.6 to 42 / 50 = 0.84.
  icon->TweenProgressBarToUpgrade(true, false);
  host.StepSeconds(0.1);
  EXPECT_GT(Fill(icon), 0.6f);
  EXPECT_LT(Fill(icon), 0.84f);
  host.StepSeconds(0.3);
  EXPECT_NEAR(Fill(icon), 0.84f, 1e-5);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "42/50");
  host.StepSeconds(0.5);
  EXPECT_FALSE(Active(icon->arrowIndicatorUp));
  EXPECT_TRUE(FillIs(icon, UIConstants::colorItemIconProgressBarBlue));
}

TEST_F(ItemIconTest, ChestGainThatMakesTheItemReadyPopsTheArrowAndTurnsTheBarGreen) {
  auto* chest = OpenChest();
  // The gain crosses the cost: 52 less 12 is 40 and not ready, while the full 52 is. The card has
  // to hold back the ready look until the counting is done.
  const auto record = Weapon(R::Rare, kLevel50, 52);
  chest->quantityPerItem[record] = 12;
  SetupChest(icon, *record);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "40/50");
  EXPECT_TRUE(icon->willBeReadyForUpgrade);
  EXPECT_FALSE(icon->isReadyForUpgrade);

  icon->TweenProgressBarToUpgrade(false, false);
  // The count has landed and the arrow is up, but the bar needs the second wait to finish turning
  // green and the arrow to begin its bobbing.
  host.StepSeconds(0.35);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), "52/50");
  EXPECT_FALSE(icon->willBeReadyForUpgrade);
  EXPECT_TRUE(Active(icon->arrowIndicatorUp));
  host.StepSeconds(0.35);
  EXPECT_TRUE(FillIs(icon, UIConstants::colorItemIconProgressBarGreen));
  EXPECT_TRUE(Engine::Tweens::IsTweening(Id(ItemIcon::TweenIndicatorId, icon)));
}

TEST_F(ItemIconTest, AnInstantGainStopsARunningGainOnAnyIcon) {
  auto* chest = OpenChest();
  const auto first = Weapon(R::Rare, kLevel50, 42);
  const auto second = Weapon(R::Epic, kLevel50, 20);
  chest->quantityPerItem[first] = 12;
  chest->quantityPerItem[second] = 5;
  SetupChest(icon, *first);
  ItemIcon* other = NewIcon();
  SetupChest(other, *second);
  icon->TweenProgressBarToUpgrade(false, false);
  host.StepSeconds(0.1);
  // The second argument asks for an instant gain. The id of the gain tween carries no instance id,
  // so stopping it here also stops the gain that runs on the first card.
  other->TweenProgressBarToUpgrade(false, true);
  EXPECT_FALSE(Engine::Tweens::IsTweening(ItemIcon::TweenProgressBarToUpgradeId));
  EXPECT_EQ(TextOf(other->labelItemQuantity), "20/" + std::to_string(other->upgradeCost));
  // Kept after the stop and compared half a second later: a tween still running would have moved
  // the text on towards 42.
  const std::string stopped = TextOf(icon->labelItemQuantity);
  host.StepSeconds(0.5);
  EXPECT_EQ(TextOf(icon->labelItemQuantity), stopped);
}

TEST_F(ItemIconTest, AnItemTheChestDidNotGrantCountsAGainOfZero) {
  auto* chest = OpenChest();
  const auto granted = Weapon(R::Rare, kLevel50, 42);
  chest->quantityPerItem[granted] = 12;
  // Leaves a gain of 12 on the card, so that a set-up which failed to reset it would show in the
  // zero expected below.
  SetupChest(icon, *granted);
  const auto other = Weapon(R::Epic, kLevel50, 20);
  SetupChest(icon, *other);
  EXPECT_EQ(icon->gainedItemQuantity, 0);
  EXPECT_EQ(icon->startItemQuantity, 20);
  EXPECT_EQ(TextOf(icon->labelGainedItemQuantity), "+0");
}

// ---- Ready switch, badges and effects -------------------------------------------------

TEST_F(ItemIconTest, ReadySwitchCalledTwiceAnimatesOnce) {
  const auto record = Weapon(R::Rare, kLevel50, 10);
  SetupList(icon, *record);
  icon->ChangeItemIconVisualState(true);
  EXPECT_TRUE(icon->isReadyForUpgrade);
  host.StepSeconds(0.5);
  // The scale part way through the pop is the reference: a second call that started the animation
  // again would throw it back to its beginning.
  const float halfway = icon->arrowIndicatorUp->GetTransform()->LocalScale().x;
  EXPECT_GT(halfway, 0.2f);
  icon->ChangeItemIconVisualState(true);
  EXPECT_FLOAT_EQ(icon->arrowIndicatorUp->GetTransform()->LocalScale().x, halfway);
  host.StepSeconds(0.7);
  EXPECT_TRUE(FillIs(icon, UIConstants::colorItemIconProgressBarGreen));

  icon->ChangeItemIconVisualState(false);
  // The flag changes at once, while the colour and the arrow need the wait below to follow.
  EXPECT_FALSE(icon->isReadyForUpgrade);
  host.StepSeconds(1.1);
  EXPECT_TRUE(FillIs(icon, UIConstants::colorItemIconProgressBarBlue));
  EXPECT_FALSE(Active(icon->arrowIndicatorUp));
}

TEST_F(ItemIconTest, NewItemBadgeOnlyForAFirstFind) {
  auto* chest = OpenChest();
  struct Case {
    int32_t level;
    int64_t parts, gained;
    bool badge;
  };
  // A first find has level 0 and holds exactly what the chest gave. With 5 held and 3 gained, two
  // were there before, and a level above 0 means that the item was upgraded earlier.
  const Case cases[] = {{0, 3, 3, true}, {0, 5, 3, false}, {2, 3, 3, false}};
  for (const Case& c : cases) {
    shared->allItemsInInventory.clear();
    chest->quantityPerItem.clear();
    const auto record = Weapon(R::Legendary, c.level, c.parts);
    chest->quantityPerItem[record] = c.gained;
    SetupChest(icon, *record);
    icon->ShowNewItemBadge();
    EXPECT_EQ(Active(icon->containerNewItem), c.badge) << c.level << " " << c.parts;
    // The card is used again in the next round, and a badge left over would hide a wrong answer
    // there.
    icon->DisableNewItemBadge();
  }
  // A found badge lands, then pulses until it is disabled.
  shared->allItemsInInventory.clear();
  const auto found = Weapon(R::Legendary, 0, 3);
  chest->quantityPerItem[found] = 3;
  SetupChest(icon, *found);
  icon->ShowNewItemBadge();
  // By now the badge has landed on its place and the endless pulse has taken over, so it is the
  // explicit disable below that ends it.
  host.StepSeconds(0.7);
  EXPECT_NEAR(icon->containerNewItemBadge->GetTransform()->LocalPosition().y, 96, 1e-3);
  EXPECT_FLOAT_EQ(icon->containerNewItemBadge->GetTransform()->LocalPosition().z, -2);
  EXPECT_TRUE(Engine::Tweens::IsTweening(ItemIcon::HighlightNewItemBadgeId));
  icon->DisableNewItemBadge();
  EXPECT_FALSE(Engine::Tweens::IsTweening(ItemIcon::HighlightNewItemBadgeId));
  EXPECT_FALSE(Active(icon->containerNewItem));
}

TEST_F(ItemIconTest, TheFlashPeakPlaysTheDetailsEffectsAndRedrawsOrHidesTheCard) {
  auto* details = Engine::GameObject::Create("ItemDetails")->AddComponent<ItemDetailsPopupController>();
  auto* tweens = details->GetGameObject()->AddComponent<Testing::RecordingItemDetailsTweens>();
  // The recorder takes the place of the details' tween controller and counts the calls that the
  // card makes at the peak.
  details->tweensController = tweens;
  const auto record = Weapon(R::Epic, kLevel50, 10);
  SetupList(icon, *record);
  host.Step();
  record->ItemLevel = kLevel50 + 1;  // upgraded meanwhile: the peak's refresh shows it
  icon->TweenItemIconMask(false);
  // The two waits lie around the peak: at 0.45 s no effect has played and the old level still
  // shows, at 0.55 s both have changed. The stored levels 30 and 31 read as Level 31 and Level 32.
  host.StepSeconds(0.45);
  EXPECT_EQ(tweens->upgradeFlows, 0);
  EXPECT_EQ(TextOf(icon->labelItemLevel), "Level 31");
  host.StepSeconds(0.1);
  EXPECT_EQ(tweens->upgradeFlows, 1);
  EXPECT_EQ(tweens->shakes.size(), 1u);
  EXPECT_EQ(TextOf(icon->labelItemLevel), "Level 32");
  host.StepSeconds(0.5);
  EXPECT_FALSE(Active(icon->spriteMaskItemIcon));

  // True selects the evolve effects. At this peak the card hides its icon and bar, where the
  // upgrade above drew them again.
  icon->TweenItemIconMask(true);
  host.StepSeconds(0.55);
  EXPECT_EQ(tweens->evolveFlows, 1);
  EXPECT_FALSE(Active(icon->containerIcon));
  EXPECT_FALSE(Active(icon->containerProgressBar));
}

TEST_F(ItemIconTest, StoppingTheUpgradeEffectsMidFlashLeavesNoMaskGlowOrTilt) {
  const auto record = Weapon(R::Rare, kLevel50, 10);
  SetupList(icon, *record);
  icon->StartItemIconUpgradeEffects();
  // Before the peak, while the flash is still rising, so the stop has running tweens to deal with.
  host.StepSeconds(0.3);
  EXPECT_TRUE(Active(icon->spriteMaskItemIcon));
  icon->StopItemIconUpgradeEffects();
  // Far longer than the flash would have lasted, so a tween or delayed call that survived the stop
  // would have brought a mask, the glow or a tilt back by now.
  host.StepSeconds(1.5);
  EXPECT_FALSE(Active(icon->spriteMaskItemIcon));
  EXPECT_FALSE(Active(icon->spriteMaskFlag));
  EXPECT_FALSE(Active(icon->spriteMaskProgressBar));
  EXPECT_FALSE(Active(icon->spriteOuterGlow));
  EXPECT_FLOAT_EQ(icon->GetTransform()->LocalEulerZ(), 0);
}

TEST_F(ItemIconTest, TheSinglePulseLeavesOtherIconsLoopingGlowsAndDisablingStopsTheLoop) {
  const auto record = Weapon(R::Rare, kLevel50, 10);
  SetupList(icon, *record);
  ItemIcon* other = NewIcon();
  // Both cards show the same record, so nothing but the instance id in the tween name keeps their
  // glows apart.
  SetupList(other, *record);
  other->TweenAlphaOuterGlow(false, false);
  icon->StartItemIconUpgradeEffects();
  icon->StopItemIconUpgradeEffects();
  EXPECT_TRUE(Engine::Tweens::IsTweening(Id(ItemIcon::TweenAlphaOuterGlowId, other)));
  host.StepSeconds(0.5);
  // Disabling has to end the loop and leave the glow opaque, or the card would come back with the
  // alpha at which it was caught.
  other->GetGameObject()->SetActive(false);
  EXPECT_FALSE(Engine::Tweens::IsTweening(Id(ItemIcon::TweenAlphaOuterGlowId, other)));
  EXPECT_FLOAT_EQ(other->spriteOuterGlow->Alpha(), 1);
}

// ---- Animations ------------------------------------------------------------------------

// Every sprite the show and hide fade, and the base-statistic label.
std::vector<float> FadedAlphas(ItemIcon* card) {
  std::vector<float> alphas;
  for (const auto& s : card->spritesSlicedTweenElements)
    if (s) alphas.push_back(s->Alpha());
  for (const auto& s : card->spritesNormalTweenElements)
    if (s) alphas.push_back(s->Alpha());
  if (card->labelBaseStatistic) alphas.push_back(card->labelBaseStatistic->Alpha());
  return alphas;
}

bool AllAre(const std::vector<float>& alphas, float value) {
  // An empty list counts as a failure: a card without fading parts would otherwise meet every
  // expectation without showing anything.
  return !alphas.empty() && std::all_of(alphas.begin(), alphas.end(), [value](float a) { return std::abs(a - value) < 1e-4f; });
}

TEST_F(ItemIconTest, HideThenShowFadesTheCardOutAndBackInAndLeavesItShown) {
  const auto record = Weapon(R::Epic, kLevel50, 10);
  struct Case {
    const char* name;
    double showAfter;  // seconds into the hide
  };
  // The second case starts the show while the hide still runs. The end of the hide must then not
  // switch the card off in the middle of the show or after it.
  for (const Case& c : {Case{"after the hide ended", 0.5}, Case{"during the hide", 0.1}}) {
    SCOPED_TRACE(c.name);
    SetupList(icon, *record);
    ASSERT_TRUE(AllAre(FadedAlphas(icon), 1));
    icon->TweenHide();
    host.StepSeconds(c.showAfter);
    // The 0.3 merely tells the two cases apart; in the case of 0.1 s the hide has not ended yet,
    // so there is no end state to check.
    if (c.showAfter > 0.3) {
      EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
      EXPECT_TRUE(AllAre(FadedAlphas(icon), 0));
    }
    icon->TweenShow();
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(AllAre(FadedAlphas(icon), 0)) << "the show starts from clear";
    host.StepSeconds(0.2);
    // Checked part way as well, so that a part which jumps to its full alpha late, or is forgotten
    // by the fade, does not pass unnoticed.
    for (float a : FadedAlphas(icon)) EXPECT_GT(a, 0.05f);
    host.StepSeconds(0.6);
    EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(AllAre(FadedAlphas(icon), 1));
  }
}

TEST_F(ItemIconTest, TheArrowFadesOutOnlyFromTheReadyLook) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "ready" : "not ready");
    shared->allItemsInInventory.clear();
    SetupList(icon, *Weapon(R::Rare, kLevel50, ready ? 60 : 10));
    ASSERT_EQ(icon->isReadyForUpgrade, ready);
    // Forced on in both rounds. The card that is not ready then has an arrow to lose, and must
    // keep it.
    icon->arrowIndicatorUp->SetActive(true);
    auto* arrow = icon->arrowIndicatorUp->GetComponent<Engine::Sprite>();
    arrow->SetColor(Engine::Color::white());
    icon->FadeOutIndicatorUp();
    host.StepSeconds(0.1);
    if (ready) {
      EXPECT_LT(arrow->Alpha(), 1);
    }
    host.StepSeconds(0.2);
    EXPECT_EQ(Active(icon->arrowIndicatorUp), !ready);
    // The fade ends by hiding the object and putting its colour back, so that the next pop does
    // not start with a clear arrow.
    EXPECT_EQ(arrow->GetColor(), Engine::Color::white()) << "left opaque white either way";
  }
}

TEST_F(ItemIconTest, EvolveCountingRunsFromTheOldPartCountToTheRecordsOwn) {
  struct Case {
    const char* name;
    int64_t parts, changeBy;
    bool addValue;
    const char* first;
    const char* last;
    bool ready;
  };
  // The evolved card counts up to what it now holds, the current card down.
  for (const Case& c : {Case{"up", 42, 12, true, "30/50", "42/50", false},
                        Case{"down", 20, 25, false, "45/50", "20/50", false},
                        Case{"up to ready", 55, 30, true, "25/50", "55/50", true}}) {
    SCOPED_TRACE(c.name);
    shared->allItemsInInventory.clear();
    const auto record = Weapon(R::Rare, kLevel50, c.parts);
    SetupList(icon, *record);
    ASSERT_EQ(icon->upgradeCost, 50);
    // The case with 55 parts looks ready from its set-up. Switching that off and waiting out the
    // animation means that a ready look at the end comes from the counting.
    icon->ChangeItemIconVisualState(false);
    host.StepSeconds(1.1);
    // The record does not change. The start is worked back from it: 42 - 12 = 30 when counting up,
    // 20 + 25 = 45 when counting down, and the count ends at the record's own number.
    icon->TweenEvolveChangeProgressValueBy(c.changeBy, c.addValue);
    host.Step();
    // One frame into an ease-out of 0.6 s: about a sixth of the way.
    const int shown = std::stoi(TextOf(icon->labelItemQuantity));
    // The conversion stops at the slash, so 30/50 gives 30. For a change of 12 the tolerance is 12
    // / 5 + 1 = 3.4, room for the first frame of the ease-out.
    EXPECT_NEAR(shown, std::stoi(c.first), c.changeBy / 5.0 + 1) << TextOf(icon->labelItemQuantity);
    host.StepSeconds(0.3);
    const int halfway = std::stoi(TextOf(icon->labelItemQuantity));
    EXPECT_TRUE(c.addValue ? halfway > shown : halfway < shown) << halfway;
    host.StepSeconds(0.4);
    EXPECT_EQ(TextOf(icon->labelItemQuantity), c.last);
    // The bar is full at the cost and does not go beyond it: 55 of 50 gives 1 and not 1.1, while
    // the label still shows 55.
    EXPECT_NEAR(Fill(icon), std::min(1.0f, static_cast<float>(c.parts) / 50), 1e-5f);
    EXPECT_EQ(icon->isReadyForUpgrade, c.ready);
    EXPECT_EQ(Active(icon->arrowIndicatorUp), c.ready);
  }
}

TEST_F(ItemIconTest, EvolveCardScalingGoesOutOrInAndComesBackToOne) {
  SetupList(icon, *Weapon(R::Rare, kLevel50, 10));
  // The item details show their cards at full size.
  icon->GetTransform()->SetLocalScale(Engine::Vector3::one());
  const float rest = 1;
  struct Case {
    bool out;
    float peak;
  };
  // The first case shrinks the card to 0.9 and the second grows it to 1.1. The samples at 0.4, 0.8
  // and 0.95 s catch it on the way, near the peak and back at rest.
  for (const Case& c : {Case{true, 0.9f}, Case{false, 1.1f}}) {
    SCOPED_TRACE(c.out ? "out" : "in");
    if (c.out)
      icon->TweenScaleEvolveCardsOut();
    else
      icon->TweenScaleEvolveCardsIn();
    host.StepSeconds(0.4);
    const float partWay = icon->GetTransform()->LocalScale().x;
    EXPECT_TRUE(c.peak < 1 ? partWay < rest : partWay > rest) << partWay;
    host.StepSeconds(0.4);
    EXPECT_NEAR(icon->GetTransform()->LocalScale().x, c.peak, 0.02f);
    // Back to exactly 1, so the second case starts from the same size and repeated evolves do not
    // add up to a drift.
    host.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().y, 1);
  }
}

TEST_F(ItemIconTest, TheShakeMovesTheCardForASecondAndSettlesWhereItStood) {
  SetupList(icon, *Weapon(R::Rare, kLevel50, 10));
  Engine::Transform* t = icon->GetTransform();
  const Engine::Vector3 rest = t->LocalPosition();
  icon->ShakeItemIcon();
  EXPECT_TRUE(Engine::Tweens::IsTweening(ItemIcon::ShakeItemIconId));
  bool moved = false, turned = false;
  // Half a second of samples, gathered with an or: positions are snapped to whole units, so a
  // single frame may happen to lie on the resting place.
  for (int i = 0; i < 10; ++i) {
    host.Step();
    moved |= t->LocalPosition() != rest;
    turned |= std::abs(t->LocalEulerZ()) > 1e-3f;
    // Snapped to whole units.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, std::round(t->LocalPosition().x));
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(turned);
  // 1.1 s after the start, just past the second that the shake lasts. The position has to match
  // exactly, since even a small rest would build up over repeated shakes.
  host.StepSeconds(0.6);
  EXPECT_FALSE(Engine::Tweens::IsTweening(ItemIcon::ShakeItemIconId));
  EXPECT_EQ(t->LocalPosition(), rest);
  EXPECT_NEAR(t->LocalEulerZ(), 0, 1e-3f);
}

TEST_F(ItemIconTest, BlinkOnceShinesInTheRarityColourForTwoSeconds) {
  auto* blink = icon->spriteItem->GetComponent<SpriteBlink>();
  ASSERT_NE(blink, nullptr);
  struct Case {
    R rarity;
    Engine::Color colour;
  };
  for (const Case& c : {Case{R::Common, UIConstants::colorItemIconBlinkItemCommon},
                        Case{R::Rare, UIConstants::colorItemIconBlinkItemRare},
                        Case{R::Epic, UIConstants::colorItemIconBlinkItemEpic},
                        Case{R::Legendary, UIConstants::colorItemIconBlinkItemLegendary},
                        Case{R::Mythic, UIConstants::colorItemIconBlinkItemMythic}}) {
    SCOPED_TRACE(static_cast<int>(c.rarity));
    shared->allItemsInInventory.clear();
    SetupList(icon, *Weapon(c.rarity, kLevel50, 10));
    // Off before the round begins, so the blink seen next was started by the call and not left
    // from the rarity before.
    ASSERT_FALSE(blink->Enabled());
    icon->BlinkItemOnce();
    EXPECT_TRUE(blink->Enabled());
    EXPECT_EQ(blink->blinkColor, c.colour);
    // The samples at 1.9 s and 2.1 s close in on the two seconds of the blink.
    host.StepSeconds(1.9);
    EXPECT_TRUE(blink->Enabled());
    host.StepSeconds(0.2);
    EXPECT_FALSE(blink->Enabled());
  }
}

TEST_F(ItemIconTest, TheChestsElectricityFollowsTheRarity) {
  struct Case {
    R rarity;
    bool epic, legendary;
  };
  for (const Case& c : {Case{R::Common, false, false}, Case{R::Rare, false, false}, Case{R::Epic, true, false},
                        Case{R::Legendary, false, true}, Case{R::Mythic, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.rarity));
    shared->allItemsInInventory.clear();
    SetupList(icon, *Weapon(c.rarity, kLevel50, 10));
    // Asserted because a missing particle would count as inactive and pass the checks for false
    // below.
    ASSERT_TRUE(icon->particleChestHoldElectricityEpic && icon->particleChestHoldElectricityLegendary);
    // Both are switched off first, so whichever is on afterwards was enabled by the call. Mythic
    // has no electricity of its own here and uses the legendary one.
    icon->particleChestHoldElectricityEpic->GetGameObject()->SetActive(false);
    icon->particleChestHoldElectricityLegendary->GetGameObject()->SetActive(false);
    icon->EnableElectricityParticles();
    EXPECT_EQ(Active(icon->particleChestHoldElectricityEpic), c.epic);
    EXPECT_EQ(Active(icon->particleChestHoldElectricityLegendary), c.legendary);
    icon->DisableElectricityParticles();
    EXPECT_FALSE(Active(icon->particleChestHoldElectricityEpic));
    EXPECT_FALSE(Active(icon->particleChestHoldElectricityLegendary));
  }
}

TEST_F(ItemIconTest, AnIconSetUpHiddenStartsNoLateRefreshAndLogsNoWarning) {
  const auto record = Weapon(R::Rare, kLevel50, 10);
  Testing::LogCapture log;
  // The third argument is false, so the card is hidden when a late refresh would be started on it.
  icon->Setup(*record, 1, false, false, nullptr, true, false, false, false, false, false, false, false, false);
  EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
  // The same wait that lets the late refresh run in the test of the pooled card, so a warning from
  // it would have been logged by now.
  host.StepSeconds(0.3);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << (log.Lines().empty() ? "" : log.Lines().front().message);
}

}  // namespace
