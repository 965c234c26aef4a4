// The item details screen opened as a player opens it: its look by rarity,
// the mythic panel, the type text, the enchantment layout, which actions it
// offers for the stored entry and the tutorial's progress, the more-options
// rule, the selection mode, and a kept screen set up again for the next item.

#include <gtest/gtest.h>

#include <string>

#include "app/widgets/icons/ItemIcon.h"
#include "balance/calculator/UpgradeCosts.h"
#include "core/logging/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/inventory/UIMythicSynergyController.h"
#include "tests/screens/inventory/ItemDetailsScreenFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using C = EnumClass;
using T = EnumItemType;
using R = EnumItemRarity;
using Testing::SetRosterStates;

class ItemDetailsScreenTest : public Testing::ItemDetailsScreenFixture {
 protected:
  void SetUp() override {
    ItemDetailsScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}});
    shared->Setingots(0);
    shared->SetGold(0);
  }
  // An entry with its parts and level set, none worn, not enchanted.
  std::shared_ptr<JsonEntity_Item> Prepared(C heroClass, T type, R rarity, int32_t level, int64_t parts) {
    auto entry = Entry(heroClass, type, rarity);
    if (!entry) return nullptr;
    entry->ItemLevel = level;
    entry->ItemQuantity = parts;
    entry->IsEquiped = false;
    entry->EnchantmentLevel = 0;
    entry->EnchantmentType = EnchantmentType::None;
    return entry;
  }
  static Engine::Vector3 At(const Engine::Transform* t) { return t ? t->LocalPosition() : Engine::Vector3{-1, -1, -1}; }
  template <class X>
  static Engine::Vector3 At(const Engine::Handle<X>& part) {
    return part ? part->GetTransform()->LocalPosition() : Engine::Vector3{-1, -1, -1};
  }
};

// The text last written as it stands (not a key), drawn or not.
std::string LiteralOf(const Engine::Handle<ItemDetailsPopupController::Label>& label) {
  return label ? label->labelController.nonLocalizedText : "<none>";
}

// A wrapped text on one line.
std::string OneLine(std::string text) {
  for (char& ch : text)
    if (ch == '\n') ch = ' ';
  return text;
}

void ExpectAt(Engine::Vector3 actual, Engine::Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(ItemDetailsScreenTest, AMythicItemOpensRedWithItsClassSkillAndNoWayToEvolve) {
  struct Case {
    C heroClass;
    T type;
    const char* skillText;  // with the remote values absent
    const char* skillIcon;
  };
  const Case cases[] = {
      {C::Reaper, T::Helmet, "Bone Spike raises 3 spikes.", "skillBoneSpike"},
      {C::Assassin, T::Weapon, "Shuriken Toss throws 6 shurikens.", "skillShurikenToss"},
      {C::Mage, T::Armor, "Heal Surge also heals your whole party.", "skillHealSurge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.heroClass)));
    // Plenty of parts and the tutorial over: only the rarity stops the evolve.
    auto entry = Prepared(c.heroClass, c.type, R::Mythic, 3, 50);
    ASSERT_NE(entry, nullptr);
    Screen* screen = Open(*entry);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentDisplayType, Screen::DisplayType::Red);
    EXPECT_TRUE(Shown(screen->containerBackgroundRed));
    EXPECT_TRUE(Shown(screen->spriteBannerFlagRed));
    EXPECT_FALSE(Shown(screen->containerBackgroundDefault));
    EXPECT_TRUE(Shown(screen->mythicSynergyController));
    EXPECT_EQ(TextOf(screen->labelItemRarityRed), "Mythic");
    EXPECT_EQ(OneLine(TextOf(screen->labelMythicBonusDesc)), c.skillText);
    EXPECT_EQ(TextOf(screen->labelMythicBonusStatus), "Inactive") << "no mythic item is worn";
    ASSERT_TRUE(screen->spriteSkillMythicBonus);
    EXPECT_EQ(screen->spriteSkillMythicBonus->SpriteName(), c.skillIcon);

    EXPECT_FALSE(screen->isActiveButtonEvolve);
    EXPECT_TRUE(Shown(screen->labelMaxRarity));
    EXPECT_FALSE(Shown(screen->containerEvolveValues));
    ASSERT_TRUE(screen->buttonEvolve);
    EXPECT_FALSE(screen->buttonEvolve->Enabled()) << "a tap on it does nothing";
    EXPECT_EQ(screen->jsonEntityHigherRarityTier, nullptr);
    EXPECT_EQ(screen->jsonEntity, entry) << "the screen works on the stored entry";
    Close(screen);
  }
}

TEST_F(ItemDetailsScreenTest, TheTypeTextNamesTheSlotAndOnlySomeClassesGear) {
  struct Case {
    C heroClass;
    T type;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {C::WeaponShield, T::AdditionalGear, "ID_ITEM_SHIELD", "Shield"},
      {C::Mage, T::AdditionalGear, "ID_ITEM_BOOK", "Enchantment book"},
      {C::Archer, T::AdditionalGear, "ID_ITEM_QUIVER", "Quiver"},
      // The template's text stands.
      {C::Spearman, T::AdditionalGear, "ID_ITEM_ADDITIONAL_GEAR", "Gear"},
      {C::Reaper, T::AdditionalGear, "ID_ITEM_ADDITIONAL_GEAR", "Gear"},
      {C::Reaper, T::Helmet, "ID_ITEM_HELMET", "Helmet"},
      {C::Shinobi, T::Armor, "ID_ITEM_ARMOR", "Armor"},
      {C::Paladin, T::Weapon, "ID_ITEM_WEAPON", "Weapon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.heroClass)) + " " + std::string(EnumName(c.type)));
    auto entry = Prepared(c.heroClass, c.type, R::Rare, 0, 1);
    ASSERT_NE(entry, nullptr);
    Screen* screen = Open(*entry);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->labelItemTypeDefault), c.text);
    ASSERT_TRUE(screen->labelItemTypeRed);
    EXPECT_EQ(screen->labelItemTypeRed->LocalizedStringKey(), c.key) << "the hidden look's label too";
    EXPECT_EQ(TextOf(screen->labelItemRarityDefault), "Rare");
    EXPECT_EQ(TextOf(screen->labelCurrentItemLevel), "Level 1");
    Close(screen);
  }
}

TEST_F(ItemDetailsScreenTest, TheEnchantmentLineAndTheIconTakeTheirPlaces) {
  struct Case {
    const char* name;
    R rarity;
    int32_t enchantment;
  };
  const Case cases[] = {
      {"mythic, enchanted", R::Mythic, 2},
      {"mythic, plain", R::Mythic, 0},
      {"epic, enchanted", R::Epic, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto entry = Prepared(C::Archer, T::Helmet, c.rarity, 4, 1);
    ASSERT_NE(entry, nullptr);
    entry->EnchantmentLevel = c.enchantment;
    entry->EnchantmentType = c.enchantment > 0 ? EnchantmentType::Fire : EnchantmentType::None;
    Screen* screen = Open(*entry);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Shown(screen->containerEnchantmentInfo), c.enchantment > 0);
    if (c.enchantment > 0) {
      EXPECT_EQ(TextOf(screen->labelEnchantmentLevel), "<color=#F0401DFF>Level 2</color>");
    }
    ASSERT_TRUE(screen->mythicSynergyController);
    const auto* sparks = screen->mythicSynergyController->psMythicElectricity.Get();
    if (c.rarity == R::Mythic) {
      const bool enchanted = c.enchantment > 0;
      if (enchanted) ExpectAt(At(screen->containerEnchantmentInfo), {0, 138, 0}, "the line");
      ExpectAt(At(screen->itemIcon), {0, enchanted ? 44.0f : 64.0f, 0}, "the icon");
      ExpectAt(At(screen->mythicSynergyController), {0, -74, 0}, "the synergy pips");
      ASSERT_NE(sparks, nullptr);
      ExpectAt(sparks->GetTransform()->LocalPosition(), {0, enchanted ? 80.0f : 112.0f, -6}, "the electricity");
    } else {
      ExpectAt(At(screen->containerEnchantmentInfo), {0, 96, 0}, "the line");
      ExpectAt(At(screen->containerItemIcon.Get()), {Screen::IconHolderX, 4.1f, 0}, "the icon holder");
      EXPECT_FALSE(Shown(screen->mythicSynergyController));
    }
    Close(screen);
  }
}

TEST_F(ItemDetailsScreenTest, TheOfferedActionsFollowTheStoredEntryAndTheTutorial) {
  const int32_t rareEvolve = UpgradeCosts::Instance()->GetEvolveCostParts(0, R::Rare, 0);
  struct Case {
    const char* name;
    C heroClass;
    R rarity;
    int32_t level;
    int64_t parts;
    bool worn;
    int32_t tutorial;
    bool nextOwned;
    const char* useText;
    bool use;     // offered: the yellow look
    int upgrade;  // -1: left to the part costs, not checked
    bool evolve;
    std::string evolveFrom, evolveTo;
  };
  const std::string e = std::to_string(rareEvolve);
  const Case cases[] = {
      {"a party item at level 0 without parts", C::WeaponShield, R::Rare, 0, 0, false, 3, true, "Locked", false, 0,
       false, "-" + e, "+1"},
      {"a worn item", C::WeaponShield, R::Rare, 2, 1000, true, 3, true, "In use", false, 1, true, "", ""},
      {"a class outside the party keeps its caption", C::Reaper, R::Rare, 2, 1000, false, 3, true, "Use", false, 1,
       true, "", ""},
      {"exactly the evolve price", C::Archer, R::Rare, 1, rareEvolve, false, 3, true, "Use", true, -1, false,
       "-" + e, "+1"},
      {"five parts at two a batch, the next rarity owned", C::Archer, R::Legendary, 1, 5, false, 3, true, "Use", true,
       -1, true, "-4", "+2"},
      {"the next rarity not owned", C::Archer, R::Legendary, 1, 5, false, 3, false, "Use", true, -1, false, "-2",
       "+1"},
      {"before the evolve is taught", C::Archer, R::Legendary, 1, 5, false, 2, true, "Use", true, -1, false, "-2",
       "+1"},
      {"before the upgrade is taught", C::Mage, R::Rare, 2, 1000, false, 1, true, "Use", true, 0, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTutorialCounter(c.tutorial);
    VARNSaveLoadManager::Instance().SetBoolFromCore(Screen::UpgradeDoneKey, true, true);
    auto entry = Prepared(c.heroClass, T::Weapon, c.rarity, c.level, c.parts);
    ASSERT_NE(entry, nullptr);
    entry->IsEquiped = c.worn;
    auto next = Entry(c.heroClass, T::Weapon, static_cast<R>(static_cast<int>(c.rarity) + 1));
    ASSERT_NE(next, nullptr);
    next->ItemLevel = c.nextOwned ? 1 : 0;
    next->ItemQuantity = 0;
    Screen* screen = Open(*entry);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->labelTextUse), c.useText);
    ASSERT_TRUE(screen->spriteButtonUseBackground);
    EXPECT_EQ(screen->spriteButtonUseBackground->SpriteName(), c.use ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
    if (c.upgrade >= 0) {
      EXPECT_EQ(screen->isActiveButtonUpgrade, c.upgrade == 1);
    }
    EXPECT_EQ(screen->isActiveButtonEvolve, c.evolve);
    if (!c.evolveFrom.empty()) {
      // Written as they stand; the panel holding them may be closed, so not yet drawn.
      EXPECT_EQ(LiteralOf(screen->labelEvolveCardFrom), c.evolveFrom);
      EXPECT_EQ(LiteralOf(screen->labelEvolveCardTo), c.evolveTo);
    }
    ASSERT_TRUE(screen->buttonEvolve);
    EXPECT_TRUE(screen->buttonEvolve->Enabled()) << "below Mythic a tap is passed on";
    if (c.parts == 0 && c.level == 0) {
      EXPECT_FALSE(Shown(screen->containerConvertValues)) << "an item not owned has nothing to smelt";
      EXPECT_TRUE(Shown(screen->labelConvertLocked));
      EXPECT_FALSE(Shown(screen->labelConvertPrice));
    }
    Close(screen);
  }
}

TEST_F(ItemDetailsScreenTest, TheFirstUpgradeIsOfferedOnlyWhileTheInventoryIsOpen) {
  SetTutorialCounter(2);
  VARNSaveLoadManager::Instance().SetBoolFromCore(Screen::UpgradeDoneKey, false, true);
  auto entry = Prepared(C::WeaponShield, T::Weapon, R::Common, 1, 1000);
  ASSERT_NE(entry, nullptr);
  Screen* fromHub = Open(*entry);
  ASSERT_NE(fromHub, nullptr);
  EXPECT_FALSE(fromHub->isActiveButtonUpgrade);
  EXPECT_FALSE(fromHub->isActiveButtonUpgradeExtended);
  Close(fromHub);

  popups->ShowInventory(nullptr, 0);
  ASSERT_TRUE(host().RunUntil([] { return InventoryPopupControllerNew::IsOpen(); }, 400));
  host().StepSeconds(1.5);
  Screen* fromInventory = Open(*entry);
  ASSERT_NE(fromInventory, nullptr);
  EXPECT_TRUE(fromInventory->isActiveButtonUpgrade);
  Close(fromInventory);
}

TEST_F(ItemDetailsScreenTest, MoreOptionsOpenWithEnoughUnlockedHeroes) {
  Testing::RemoteParametersFake remote;
  struct Case {
    const char* name;
    const char* oneHeroSwitch;  // "_GAME_ONE_CHARACTER_CHOSE"; empty: its default, on
    const char* threshold;      // "_GAME_SMELTING_UNLOCK_FROM_3_CHARACTERS_IN_TEAM"; empty: its default, 3
    int unlocked;
    bool offered;
  };
  const Case cases[] = {
      {"switch on, two heroes", "", "", 2, true},
      {"switch on, one hero", "", "", 1, false},
      {"switch on, two heroes, the threshold ignored", "", "4", 2, true},
      {"switch off, three heroes", "false", "", 3, false},
      {"switch off, four heroes", "false", "", 4, true},
      {"switch off, three heroes over a threshold of 2", "false", "2", 3, true},
  };
  constexpr C roster[] = {C::WeaponShield, C::Archer, C::Mage, C::Assassin};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHeroSwitch;
    remote.remote["_GAME_SMELTING_UNLOCK_FROM_3_CHARACTERS_IN_TEAM"] = c.threshold;
    SetRosterStates();
    for (int k = 0; k < c.unlocked; ++k) CharactersManager::GetCharacterInfo(roster[k]).state = 2;
    shared->SetGold(1e6f);
    auto entry = Prepared(C::WeaponShield, T::Armor, R::Epic, 3, 10);
    ASSERT_NE(entry, nullptr);
    Screen* screen = Open(*entry);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->isAvailableMoreOptions, c.offered);
    EXPECT_EQ(Shown(screen->buttonMoreOptionsToggle), c.offered);
    EXPECT_EQ(screen->isActiveButtonConvert, c.offered) << "gold for the spare parts: smelt is offered with the panel";
    ASSERT_TRUE(screen->buttonEvolve && screen->containerMoreOptions);
    EXPECT_EQ(screen->buttonEvolve->GetTransform()->Parent() == screen->containerMoreOptions.Get(), c.offered);
    if (c.offered) {
      ExpectAt(At(screen->buttonEvolve), {Screen::EvolveInMoreOptionsX, Screen::EvolveInMoreOptionsY, 0}, "evolve");
      // The toggle opens the panel and names what a second tap does.
      EXPECT_FALSE(screen->containerMoreOptions->GetGameObject()->ActiveSelf());
      screen->buttonMoreOptionsToggle->SimulateClick();
      EXPECT_TRUE(screen->containerMoreOptions->GetGameObject()->ActiveSelf());
      EXPECT_EQ(TextOf(screen->labelMoreOptions), "Fewer options");
    }
    Close(screen);
  }
}

TEST_F(ItemDetailsScreenTest, TheForgesSelectionModeOffersOnlySelectOrDeselect) {
  // The forge's list and the card it has picked, as the forge holds them.
  Engine::GameObject* forgeObject = Engine::GameObject::Create("MythicForge");
  forgeObject->SetActive(false);
  auto* forge = forgeObject->AddComponent<MythicForgePopupController>();
  forge->mythicItemsController = forgeObject->AddComponent<UIMythicItemsController>();
  Engine::GameObject* pickedObject = Engine::GameObject::Create("Picked", forgeObject->GetTransform());
  auto* picked = pickedObject->AddComponent<ItemIcon>();
  struct Case {
    const char* name;
    bool pick;
    T pickedType;
    const char* caption;
  };
  const Case cases[] = {
      {"nothing picked", false, T::Helmet, "Select"},
      {"this slot picked", true, T::Helmet, "Deselect"},
      {"another slot of the class picked", true, T::Armor, "Select"},
  };
  auto entry = Prepared(C::Mage, T::Helmet, R::Legendary, 5, 100);
  ASSERT_NE(entry, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    picked->itemClass = C::Mage;
    picked->itemType = c.pickedType;
    forge->mythicItemsController->currentlySelectedItem = c.pick ? picked : nullptr;
    Screen* screen = Open(*entry, true);
    ASSERT_NE(screen, nullptr);
    for (const auto* button : {&screen->buttonUse, &screen->buttonUpgrade, &screen->buttonUpgradeExtended,
                               &screen->buttonEvolve, &screen->buttonConvert, &screen->buttonMoreOptionsToggle})
      EXPECT_FALSE(Shown(*button)) << (*button)->GetGameObject()->Name();
    EXPECT_TRUE(Shown(screen->buttonToggleSelection));
    EXPECT_EQ(TextOf(screen->labelTextToggleSelection), c.caption);
    EXPECT_FALSE(screen->isActiveButtonUpgrade || screen->isActiveButtonUpgradeExtended ||
                 screen->isActiveButtonEvolve || screen->isActiveButtonConvert || screen->isAvailableMoreOptions);
    Close(screen);
  }
  Engine::Object::Destroy(forgeObject);
}

TEST_F(ItemDetailsScreenTest, AKeptScreenIsSetUpAgainForTheNextItemAndSaysWhatItOffers) {
  popups->KeepShopAlive = true;
  Testing::LogCapture log;
  auto mythic = Prepared(C::Reaper, T::Helmet, R::Mythic, 0, 0);
  auto rare = Prepared(C::WeaponShield, T::Helmet, R::Rare, 0, 0);
  ASSERT_TRUE(mythic && rare);
  Screen* first = Open(*mythic);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->isAvailableMoreOptions) << "three heroes: the evolve button stands in the panel";
  Close(first);
  // Down to one hero: no more options, so the evolve button is back in its own place.
  SetRosterStates({{C::WeaponShield, 2}});
  Screen* second = Open(*rare);
  ASSERT_EQ(second, first) << "the kept screen shows again";
  EXPECT_EQ(second->currentDisplayType, Screen::DisplayType::Default);
  EXPECT_TRUE(Shown(second->containerBackgroundDefault));
  EXPECT_FALSE(Shown(second->containerBackgroundRed));
  EXPECT_FALSE(Shown(second->mythicSynergyController));
  EXPECT_FALSE(Shown(second->labelMaxRarity));
  ASSERT_TRUE(second->buttonEvolve);
  EXPECT_TRUE(second->buttonEvolve->Enabled()) << "the mythic item's dead evolve button came back";
  EXPECT_FALSE(second->isAvailableMoreOptions);
  EXPECT_NE(second->buttonEvolve->GetTransform()->Parent(), second->containerMoreOptions.Get());
  EXPECT_TRUE(second->buttonEvolve->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(second->jsonEntity, rare);
  EXPECT_NE(second->jsonEntityHigherRarityTier, nullptr);
  EXPECT_TRUE(log.Contains("Item details: Reaper Helmet Mythic level 1, offers nothing"));
  EXPECT_TRUE(log.Contains("Item details: WeaponShield Helmet Rare level 1, offers nothing"));
  Close(second);
  // A gear of a class without a name of its own goes back to the template's text, not the helmet's.
  auto gear = Prepared(C::Reaper, T::AdditionalGear, R::Rare, 0, 0);
  ASSERT_NE(gear, nullptr);
  Screen* third = Open(*gear);
  ASSERT_EQ(third, first);
  EXPECT_EQ(TextOf(third->labelItemTypeDefault), "Gear");
  Close(third);
  popups->KeepShopAlive = false;
}

}  // namespace
