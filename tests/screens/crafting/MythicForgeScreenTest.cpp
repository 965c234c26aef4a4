// The mythic forge opened through the popup manager (or the modes map's
// entry) on the crafting stage: the popup managers, the central state, the
// icon pool and the modes map, without the hub. Its list, the price and requirement
// views with their colours, the two-tap forge with its refusals, the hammer
// animation's moments, a refused forge, and what closing keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/calculator/Items.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/MythicForgePopupController.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIMythicForgeItemRequirement.h"
#include "screens/crafting/UIMythicForgePriceController.h"
#include "screens/crafting/UIMythicForgeResourceSlot.h"
#include "screens/crafting/UIMythicItemForgeTweens.h"
#include "screens/crafting/UIMythicItemsController.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "state/ItemResourcesManager.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"
#include "tests/screens/crafting/CraftingStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/TourTaps.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using T = EnumItemType;
using R = EnumItemRarity;
using Screen = MythicForgePopupController;
using List = UIMythicItemsController;

// Every test starts with WeaponShield and Archer unlocked, 50 of each of the 15 resources and 6000
// diamonds. At the usual price of 5000 that pays for one forge and leaves 1000, too little for a
// second. A test then makes its own entries with Unforged, opens the screen with Open and works on
// the list it gets from ListOf.
class MythicForgeScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here leaves SetUp early and skips the test body, but TearDown still runs, with
    // `requirements` still null.
    ASSERT_TRUE(stage.ready) << "the stage is up";
    shared = stage.shared;
    Engine::PlayerPrefs::DeleteKey(UICollectedResources::VisibilityKey);
    Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 1}});
    // This points into the calculator's own table, not at a copy. Tests change levels and prices
    // through it, so the whole table is saved here and written back in TearDown; otherwise a
    // changed price would reach the tests that follow.
    requirements = &GMCalculator::Items::Instance()->allMythicRequirements;
    savedRequirements = *requirements;
    resources = ItemResourcesManager::Instance();
    // 50 is exactly enough for a recipe place: 49 already reads as short. A test makes a shortage
    // by lowering a single resource.
    for (int r = 0; r < 15; ++r) resources->allResourceItems[static_cast<ItemResourceType>(r)].quantity = 50;
    shared->SetDiamonds(6000);
    // The last message is static and would otherwise still hold a toast from an earlier test.
    SharedManager::lastMessage.clear();
  }
  void TearDown() override {
    if (requirements) *requirements = savedRequirements;
    Engine::PlayerPrefs::DeleteKey(UICollectedResources::VisibilityKey);
  }

  Engine::TestHost& host() { return stage.Host(); }
  void Step(float seconds) { host().StepSeconds(seconds); }

  std::shared_ptr<JsonEntity_Item> Entry(C heroClass, T type, R rarity) {
    return shared->GetEntityFromInventory(rarity, type, heroClass);
  }
  // An unforged mythic entry whose legendary item stands at `storedLevel`.
  void Unforged(C heroClass, T type, int32_t storedLevel = 49) {
    // Level 0 is what puts the entry on the list, and quantity 0 is what lets it be forged. The
    // stored legendary level counts from zero: 49 meets the requirement shown as 50, while 48 is
    // refused.
    Entry(heroClass, type, R::Mythic)->ItemLevel = 0;
    Entry(heroClass, type, R::Mythic)->ItemQuantity = 0;
    Entry(heroClass, type, R::Legendary)->ItemLevel = storedLevel;
  }

  // Gives null when the screen does not come up in time, so callers check the result with
  // ASSERT_NE. When it returns a screen the entrance is over, and taps and timings start from a
  // resting picture.
  Screen* Open() {
    stage.popups->ShowMythicForgePopup();
    if (!host().RunUntil([] { return Screen::instance() != nullptr; }, 400)) return nullptr;
    // The frame's show, then the entrance's sweep and drop.
    Step(2);
    return Screen::instance();
  }
  List* ListOf(Screen* screen) { return screen->mythicItemsController.Get(); }
  // The two taps that forge `key` on the open screen: the first raises the
  // confirmation, the second forges.
  void Forge(List* list, const ItemIcon::ItemBasicInfo& key) {
    // No time passes after the second tap, so a caller's Step calls measure from the moment of the
    // forge. The 0.3 s between the taps let the confirmation pad rise. The item must be forgeable,
    // or the first tap brings a toast instead of the confirmation.
    list->ItemSelect(key);
    list->buttonForge->OnClick.Raise();
    Step(0.3f);
    list->buttonForge->OnClick.Raise();
  }
  // A missing label gives a text no label shows, so the comparison fails with a readable message
  // instead of a crash.
  static std::string TextOf(const Engine::Handle<List::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  // Asks about the whole hierarchy, so an active object under a hidden parent counts as hidden,
  // and so does a null component.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
  // Compares red, green and blue within 0.01 and leaves alpha out, so a label that is partly faded
  // still matches its colour.
  static bool IsColour(const List::Label* label, Engine::Color colour) {
    const Engine::Color c = label->Color();
    return std::abs(c.r - colour.r) < 0.01f && std::abs(c.g - colour.g) < 0.01f && std::abs(c.b - colour.b) < 0.01f;
  }
  static bool UiInputOn() { return Engine::UIManager::Instance()->InputEnabled(); }

  Testing::CraftingStage stage;
  SharedManager* shared = nullptr;
  std::map<EnumItemType, MythicRequirement>* requirements = nullptr;
  std::map<EnumItemType, MythicRequirement> savedRequirements;
  ItemResourcesManager* resources = nullptr;
};

// ---- The list -----------------------------------------------------------------------------------

TEST_F(MythicForgeScreen, TheListGroupsUnlockedClassesInOrderAndSortsSlotsInsideEach) {
  // Entered out of order on purpose: Archer before WeaponShield and Weapon before Helmet. The
  // expected order must therefore come from the list's own grouping and sorting.
  Unforged(C::Archer, T::Weapon);
  Unforged(C::Archer, T::Helmet);
  Unforged(C::WeaponShield, T::AdditionalGear);
  Unforged(C::Mage, T::Armor);  // a locked hero adds nothing
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  std::vector<ItemIcon::ItemBasicInfo> shown;
  std::vector<float> xs;
  for (const auto& icon : list->mythicItemsSlots) {
    shown.push_back(icon->itemBasicInfo);
    xs.push_back(icon->GetTransform()->LocalPosition().x);
  }
  EXPECT_EQ(shown, (std::vector<ItemIcon::ItemBasicInfo>{{C::WeaponShield, T::AdditionalGear},
                                                         {C::Archer, T::Helmet},
                                                         {C::Archer, T::Weapon}}));
  ASSERT_EQ(xs.size(), 3u);
  // An icon is 110 wide and the gap is 4.9. The first centre lies at 110 / 2 = 55 and each next
  // one 114.9 further, so the third is at 284.8.
  EXPECT_NEAR(xs[0], 55, 0.01f);
  EXPECT_NEAR(xs[1], 55 + 114.9f, 0.01f);
  EXPECT_NEAR(xs[2], 55 + 2 * 114.9f, 0.01f);
  // 330 for three icons plus 9.8 for two gaps, less half an icon, gives 284.8, the same as the
  // last icon's centre.
  EXPECT_NEAR(list->scrollArea->ContentLength(), 3 * 110 + 2 * 4.9f - 55, 0.01f);
  EXPECT_FALSE(Shown(list->labelTextNoMythicItemAvailable.Get()));
  for (const auto& icon : list->mythicItemsSlots) EXPECT_TRUE(icon->mythicForgeReady);
}

TEST_F(MythicForgeScreen, NoUnforgedEntryShowsTheEmptyLabel) {
  Entry(C::Mage, T::Armor, R::Mythic)->ItemLevel = 0;  // locked hero only
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(ListOf(screen)->mythicItemsSlots.empty());
  EXPECT_TRUE(Shown(ListOf(screen)->labelTextNoMythicItemAvailable.Get()));
}

// ---- Status, price and requirement ----------------------------------------------------------------

TEST_F(MythicForgeScreen, TheSlotsAndTheRequirementShowWhatIsMetInGreenAndWhatIsShortInRed) {
  Unforged(C::Archer, T::Helmet, 48);
  // The text follows the remote level; the test itself stays at stored 49.
  (*requirements)[T::Helmet].legendaryLevelNeeded = 70;
  // One below the 50 needed, while the level set above is short as well. Two conditions fail at
  // once, which shows below which of them is reported.
  resources->allResourceItems[ItemResourceType::Drow].quantity = 49;  // Helmet's first race resource
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  list->ItemSelect({C::Archer, T::Helmet});
  Step(0.1f);
  UIMythicForgePriceController* price = list->mythicForgePriceController.Get();
  ASSERT_EQ(price->resourcesSlots.size(), 9u);
  // The level is short too, yet the answer names the resources: they are judged before the
  // legendary item's level.
  EXPECT_EQ(shared->IsMythicItemCreatable(T::Helmet, C::Archer), SharedManager::MythicResourcesShort);
  EXPECT_TRUE(IsColour(price->resourcesSlots[0]->labelQuantity.Get(), UIConstants::colorUIRed));
  EXPECT_TRUE(IsColour(price->resourcesSlots[1]->labelQuantity.Get(), UIConstants::colorUIGreen));

  UIMythicForgeItemRequirement* requirement = list->mythicForgeItemRequirement.Get();
  const auto parameters = [&] { return requirement->labelDesc->Parameters(); };
  EXPECT_EQ(requirement->labelDesc->LocalizedStringKey(), "ID_FORGE_REQUIREMENT");
  // The third parameter carries the level in its own colour, red while the stored level is 48. The
  // number 70 comes from the changed requirement, and the same text turns green at stored 49
  // further down.
  EXPECT_EQ(parameters(), (std::vector<std::string>{"<color=#FFCA00FF>", "</color>", "<color=#E4060FFF>70</color>"}));

  // Deselected and selected again, so every value is set anew.
  list->ItemDeselect();
  resources->allResourceItems[ItemResourceType::Drow].quantity = 50;
  Entry(C::Archer, T::Helmet, R::Legendary)->ItemLevel = 49;
  list->ItemSelect({C::Archer, T::Helmet});
  EXPECT_TRUE(IsColour(price->resourcesSlots[0]->labelQuantity.Get(), UIConstants::colorUIGreen));
  EXPECT_EQ(parameters(), (std::vector<std::string>{"<color=#FFCA00FF>", "</color>", "<color=#26E231FF>70</color>"}));
  // Stored 49 is enough although the text asks for 70, since the changed level reaches the text
  // and not the condition.
  EXPECT_EQ(shared->IsMythicItemCreatable(T::Helmet, C::Archer), SharedManager::MythicCreatable);
}

TEST_F(MythicForgeScreen, TheCostReadsWithItsSeparatorOrInThousands) {
  Unforged(C::Archer, T::Helmet);
  Unforged(C::Archer, T::Weapon);
  (*requirements)[T::Weapon].costInDiamonds = 25000;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  UIMythicForgePriceController* price = list->mythicForgePriceController.Get();
  list->ItemSelect({C::Archer, T::Helmet});
  // 5000 is written out with its separator and is green because 6000 diamonds cover it. The 25000
  // set for the weapon shortens to 25k and is red.
  EXPECT_EQ(TextOf(price->labelDiamondsCost), "5,000");
  EXPECT_TRUE(IsColour(price->labelDiamondsCost.Get(), UIConstants::colorUIGreen));
  list->ItemDeselect();
  list->ItemSelect({C::Archer, T::Weapon});
  EXPECT_EQ(TextOf(price->labelDiamondsCost), "25k");
  EXPECT_TRUE(IsColour(price->labelDiamondsCost.Get(), UIConstants::colorUIRed));
}

TEST_F(MythicForgeScreen, SwitchingWeaponToArmorCrossFadesTheFirstFiveSlotsAndKeepsTheRest) {
  Unforged(C::Archer, T::Weapon);
  Unforged(C::Archer, T::Armor);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  UIMythicForgePriceController* price = list->mythicForgePriceController.Get();
  list->ItemSelect({C::Archer, T::Weapon});
  Step(0.2f);
  list->ItemSelect({C::Archer, T::Armor});
  // Early enough to catch the fade half way. The 0.5 s step further down then takes it past its
  // end.
  Step(0.1f);
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const UIMythicForgeResourceSlot* slot = price->resourcesSlots[i].Get();
    // The weapon and armor recipes differ in their first five places and share the last four, so
    // places 5 to 8 must not fade at all.
    if (i < 5)
      EXPECT_LT(slot->spriteResource->Alpha(), 1) << "fading out";
    else
      EXPECT_FLOAT_EQ(slot->spriteResource->Alpha(), 1) << "the same picture stays";
  }
  Step(0.5f);
  // The expected recipe is read from the saved copy, which equals the live table here because this
  // test changes no requirement.
  const auto& armor = savedRequirements.at(T::Armor).itemRecipe;
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const UIMythicForgeResourceSlot* slot = price->resourcesSlots[i].Get();
    EXPECT_EQ(slot->currentItemResource, armor[i].first);
    EXPECT_EQ(slot->spriteResource->SpriteName(), ItemResourcesManager::GetItemResourceSpriteName(armor[i].first));
    EXPECT_FLOAT_EQ(slot->spriteResource->Alpha(), 1);
    EXPECT_EQ(TextOf(slot->labelQuantity), "50") << "each place takes the same quantity";
  }
  // Pins the first of the places that stay. If the recipe order changed, the split after five
  // places above would no longer hold.
  EXPECT_EQ(armor[5].first, ItemResourceType::ChaosBoss);
}

// ---- Forging --------------------------------------------------------------------------------------

TEST_F(MythicForgeScreen, AGreyButtonToastsItsStatusAndNeverRaisesThePad) {
  using Resources = decltype(ItemResourcesManager::allResourceItems);
  // Each case spoils one thing or more and names the toast it expects. The second case lacks both
  // resources and diamonds and expects the resources toast, which fixes the order in which
  // shortages are reported.
  const struct {
    const char* name;
    std::function<void(SharedManager&, Resources&, JsonEntity_Item& legendary)> make;
    std::string toast;
  } cases[] = {
      {"a resource short", [](SharedManager&, Resources& r, JsonEntity_Item&) { r[ItemResourceType::WorldBoss2].quantity = 3; },
       LocalText("ID_NOT_ENOUGH_RESOURCES")},
      {"resources and diamonds short",
       [](SharedManager& s, Resources& r, JsonEntity_Item&) {
         r[ItemResourceType::Drow].quantity = 0;
         s.SetDiamonds(10);
       },
       LocalText("ID_NOT_ENOUGH_RESOURCES")},
      {"the legendary item below 50", [](SharedManager&, Resources&, JsonEntity_Item& l) { l.ItemLevel = 48; },
       VARNPopupManager::LocalizedFormat("ID_LEGENDARY_ITEM_LEVEL", "50")},
      {"diamonds short", [](SharedManager& s, Resources&, JsonEntity_Item&) { s.SetDiamonds(4999); },
       LocalText("ID_NO_DIAMONDS_AVAILABLE_TITLE")},
  };
  Unforged(C::Archer, T::Helmet);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything is put back to enough before each case, so a shortage from the case before cannot
    // decide the toast.
    for (int r = 0; r < 15; ++r) resources->allResourceItems[static_cast<ItemResourceType>(r)].quantity = 50;
    shared->SetDiamonds(6000);
    Entry(C::Archer, T::Helmet, R::Legendary)->ItemLevel = 49;
    c.make(*shared, resources->allResourceItems, *Entry(C::Archer, T::Helmet, R::Legendary));
    // Selected after the shortage is made, because the button takes its look from the state at the
    // selection. The ItemDeselect at the end of the loop makes the next selection a new one.
    list->ItemSelect({C::Archer, T::Helmet});
    EXPECT_EQ(list->spriteButtonForgeBackground->SpriteName(), "buttonSlicedBigBW");
    // Cleared right before the tap, so the text compared below can come from this tap alone.
    SharedManager::lastMessage.clear();
    list->buttonForge->OnClick.Raise();
    Step(0.3f);
    EXPECT_EQ(SharedManager::lastMessage, c.toast);
    EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
    EXPECT_FALSE(list->isForgeButtonConfirmationActive);
    EXPECT_FALSE(Shown(list->spriteButtonCreateBackgroundPad.Get()));
    list->ItemDeselect();
  }
}

TEST_F(MythicForgeScreen, TwoTapsForgeAndAnotherSelectionBetweenLowersThePad) {
  Unforged(C::Archer, T::Helmet);
  Unforged(C::Archer, T::Weapon);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  Engine::SlicedSprite* pad = list->spriteButtonCreateBackgroundPad.Get();
  list->ItemSelect({C::Archer, T::Helmet});
  EXPECT_EQ(list->spriteButtonForgeBackground->SpriteName(), "buttonSlicedBigGreen");
  list->buttonForge->OnClick.Raise();
  Step(0.3f);
  EXPECT_TRUE(list->isForgeButtonConfirmationActive);
  // The pad rests at y 5 and is raised to y 21 while the confirmation waits for its second tap.
  EXPECT_NEAR(pad->GetTransform()->LocalPosition().y, 21, 0.01f);
  // The tween's id ends in the list's instance ID, so this asks about the pulse of this list and
  // not of another one.
  EXPECT_TRUE(Engine::Tweens::IsTweening(std::string(List::ConfirmationAlphaId) + std::to_string(list->GetInstanceID())))
      << "the mask pulses";

  // The confirmation belonged to the helmet. Choosing the weapon must withdraw it, or the next
  // single tap would forge an item the player never confirmed.
  list->ItemSelect({C::Archer, T::Weapon});
  Step(0.4f);
  EXPECT_FALSE(list->isForgeButtonConfirmationActive);
  EXPECT_NEAR(pad->GetTransform()->LocalPosition().y, 5, 0.01f);
  EXPECT_FALSE(Shown(pad));
  EXPECT_EQ(Entry(C::Archer, T::Weapon, R::Mythic)->ItemLevel, 0) << "nothing forged yet";

  list->buttonForge->OnClick.Raise();
  Step(0.3f);
  ASSERT_TRUE(list->isForgeButtonConfirmationActive);
  const int32_t diamonds = shared->Diamonds();
  Testing::LogCapture log;
  // The checks follow with no frame in between: levels, quantity and diamonds change at the tap
  // itself, and the hammer animation merely shows it afterwards. Of the 6000 diamonds 1000 are
  // left.
  list->buttonForge->OnClick.Raise();
  EXPECT_TRUE(log.Contains("Mythic forge: forged Archer Weapon"));
  EXPECT_EQ(Entry(C::Archer, T::Weapon, R::Mythic)->ItemLevel, 1);
  EXPECT_EQ(Entry(C::Archer, T::Weapon, R::Mythic)->ItemQuantity, 1);
  EXPECT_EQ(shared->Diamonds(), diamonds - 5000);
  EXPECT_EQ(Entry(C::Archer, T::Weapon, R::Legendary)->ItemLevel, 49) << "the legendary item is only a condition";
}

TEST_F(MythicForgeScreen, TheForgedEntryLeavesAt1Point3AndInputReturnsAt2Point9) {
  Unforged(C::Archer, T::Helmet);
  Unforged(C::Archer, T::Weapon);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  Forge(list, {C::Archer, T::Helmet});
  // Checked before any frame passes, so the input and the back button must be locked by the tap
  // itself.
  EXPECT_FALSE(UiInputOn());
  EXPECT_TRUE(VARNBackButtonManager::Instance()->isLocked());
  screen->InitiateHidePopup();  // ignored while forging
  // The steps add up from the second tap: 1.2 s is just before the entry leaves at 1.3 s, 1.35 s
  // just after, 2.85 s just before the input returns at 2.9 s, and 2.95 s just after.
  Step(1.2f);
  EXPECT_EQ(list->mythicItemsSlots.size(), 2u) << "still listed at 1.2 s";
  EXPECT_TRUE(Shown(list->mythicItemForgeTweens->spriteDimmer.Get()));
  Step(0.15f);
  ASSERT_EQ(list->mythicItemsSlots.size(), 1u) << "gone at 1.3 s";
  EXPECT_EQ(list->mythicItemsSlots.front()->itemBasicInfo, (ItemIcon::ItemBasicInfo{C::Archer, T::Weapon}));
  Step(1.5f);
  EXPECT_FALSE(UiInputOn()) << "still locked at 2.85 s";
  Step(0.1f);
  EXPECT_TRUE(UiInputOn());
  EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked());
  EXPECT_EQ(list->currentlySelectedItem.Get(), nullptr);
  EXPECT_FALSE(Shown(list->mythicForgePriceController.Get()));
  EXPECT_FALSE(Shown(list->mythicForgeItemRequirement.Get()));
  EXPECT_NE(Screen::instance(), nullptr) << "the close during the forge was ignored";
}

// The forged-item caption settles in 0.3 s, quicker than the screens' usual
// 0.4 s: it is at y -42 and full size 0.3 s after it came at 1.5 s.
TEST_F(MythicForgeScreen, TheForgedCaptionRisesAndGrowsInAThirdOfASecond) {
  Unforged(C::Archer, T::Helmet);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  Forge(list, {C::Archer, T::Helmet});
  auto* caption = list->mythicItemForgeTweens->labelTextItemForged.Get();
  ASSERT_NE(caption, nullptr);
  ASSERT_TRUE(host().RunUntil([&] { return Shown(caption); }, 200));
  // Counted from the frame the caption is first seen. 0.32 s is a little over the 0.3 s it needs,
  // but short of 0.4 s, so a caption with the usual timing would still be moving and fail.
  Step(0.32f);
  EXPECT_NEAR(caption->GetTransform()->LocalPosition().y, -42, 0.01f);
  EXPECT_NEAR(caption->GetTransform()->LocalScale().x, 1, 0.001f);
}

TEST_F(MythicForgeScreen, AForgeTheStateRefusesPlaysNothingAndToasts) {
  // A part already held: listed (still level 0), but never forged twice.
  Unforged(C::Archer, T::Helmet);
  // Quantity 1 with level 0 passes the list and the first tap, so the refusal comes with the
  // second tap, from the state.
  Entry(C::Archer, T::Helmet, R::Mythic)->ItemQuantity = 1;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  List* list = ListOf(screen);
  list->ItemSelect({C::Archer, T::Helmet});
  list->buttonForge->OnClick.Raise();
  Step(0.3f);
  const int32_t diamonds = shared->Diamonds();
  SharedManager::lastMessage.clear();
  Testing::LogCapture log;
  list->buttonForge->OnClick.Raise();
  Step(0.5f);
  EXPECT_TRUE(log.Contains("Mythic forge: forging refused for Archer Helmet"));
  // The refusal's line reads "forging refused", so it does not match this text; a match would mean
  // an item was really forged.
  EXPECT_FALSE(log.Contains("Mythic forge: forged"));
  EXPECT_EQ(shared->Diamonds(), diamonds);
  EXPECT_EQ(resources->GetItemResource(ItemResourceType::Drow), 50);
  EXPECT_EQ(Entry(C::Archer, T::Helmet, R::Mythic)->ItemLevel, 0);
  EXPECT_TRUE(UiInputOn());
  EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked());
  EXPECT_FALSE(Shown(list->mythicItemForgeTweens->spriteDimmer.Get())) << "no forge animation";
  EXPECT_FALSE(SharedManager::lastMessage.empty());
  // Together 2.5 s after the tap, well past the 1.3 s at which a forged entry leaves the list, so
  // a late removal would show here.
  Step(2);
  EXPECT_EQ(list->mythicItemsSlots.size(), 1u);
}

// ---- Opening and closing --------------------------------------------------------------------------

TEST_F(MythicForgeScreen, ClosingWithTheResourcesPanelOpenKeepsItsChoice) {
  // Set before opening, since the screen reads the saved choice as its entrance ends.
  Engine::PlayerPrefs::SetInt(UICollectedResources::VisibilityKey, 1);
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  UICollectedResources* panel = screen->collectedResources.Get();
  EXPECT_EQ(panel->currentResourcesSlotsState, UICollectedResources::ResourcesSlotsState::Enabled)
      << "opened again at the entrance's end";
  screen->InitiateHidePopup();
  EXPECT_TRUE(host().RunUntil([] { return Screen::instance() == nullptr; }, 300));
  // The fallback of -1 tells a deleted key from a kept one. Closing the screen must not be stored
  // as if the player had closed the panel.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(UICollectedResources::VisibilityKey, -1), 1);
  EXPECT_FALSE(Engine::Tweens::IsTweening("TweenBubbles")) << "the bubbles stop with the screen";
}

TEST_F(MythicForgeScreen, TheModesMapOpensTheForgeFrom120AndSaysWhenBelow) {
  ModesMapPopupController* map = stage.map;
  // Made by the test itself, so that what the mentor says can be read from currentText.
  auto* mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  map->Show();
  Step(0.6f);
  Testing::SetRewardLevel(119);
  {
    Testing::LogCapture log;
    map->ShowMythicForge();
    Step(0.5f);
    EXPECT_EQ(Screen::instance(), nullptr);
    EXPECT_TRUE(log.Contains("Modes map: mythic forge locked until level 120"));
    EXPECT_EQ(mentor->currentText, VARNPopupManager::Localized("ID_TUTORIALNOTREADYYET_QUICKMATCH") + "\n" +
                                       VARNPopupManager::LocalizedFormat("ID_ACHIEVEMENT_PASS_LEVEL_IN_STORY_MODE", "120"));
    // Looks for the number on its own: the comparison above builds its text with the same calls,
    // so it would also pass if both sides had lost the 120.
    EXPECT_NE(mentor->currentText.find("120"), std::string::npos);
    EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked());
  }
  // Emptied so that the check at the end of the test sees words spoken from here on, not the
  // refusal at 119.
  mentor->currentText.clear();

  Testing::SetRewardLevel(120);
  Engine::Transform* entry = map->GetTransform()->Find("ContainerArenaMap/ButtonMythicForge");
  ASSERT_NE(entry, nullptr);
  // Goes through the entry's own click, not ShowMythicForge as above, so the button's wiring is
  // tested as well.
  entry->GetGameObject()->GetComponent<Engine::UIItem>()->OnClick.Raise();
  EXPECT_TRUE(VARNBackButtonManager::Instance()->isLocked()) << "held from the tap";
  ASSERT_TRUE(host().RunUntil([] { return Screen::instance() != nullptr; }, 200));
  Step(0.5f);
  EXPECT_TRUE(VARNBackButtonManager::Instance()->isLocked()) << "still in the entrance";
  Step(1.5f);
  EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked()) << "given back as the entrance ends";
  EXPECT_TRUE(mentor->currentText.empty()) << "the mentor says nothing from 120 on";
}

TEST_F(MythicForgeScreen, TheForgeTourTapsObjectsTheScreensHaveAndForges) {
  // Each of the tour's taps on the forge and the item details, checked when the player would make it.
  Unforged(C::WeaponShield, T::Armor);
  // WeaponShield is listed before Archer, so the tour's tap on the first item meets the armor, and
  // the log line expected below names it.
  Unforged(C::Archer, T::Helmet);
  const auto forge = Testing::TourClicks("forge-tour.txt", "VARNManagers/UICamera/PopupsParent/VARNPopupMythicForge/");
  const auto details = Testing::TourClicks("forge-tour.txt", "VARNManagers/UICamera/PopupsParent/VARNPopupItemDetailsNew/");
  // Both must hold a value before they are dereferenced below. The taps keep the order of the
  // tour, so the indexes 0 to 3 are the first item, the forge button twice and the close button.
  ASSERT_TRUE(forge.has_value() && details.has_value());
  ASSERT_EQ(forge->size(), 4u) << "the first item, the forge button twice, the close button";
  ASSERT_EQ(details->size(), 1u) << "the select button";
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  Testing::LogCapture log;
  ASSERT_TRUE(Testing::TapShown((*forge)[0]));
  // Tapping an entry opens the item details first. The item reaches the anvil through the select
  // button there, so the test waits until that button exists.
  ASSERT_TRUE(host().RunUntil([&] { return Engine::GameObject::Find((*details)[0]) != nullptr; }, 200));
  Step(1);
  ASSERT_TRUE(Testing::TapShown((*details)[0]));
  Step(1);
  ASSERT_NE(ListOf(screen)->currentlySelectedItem.Get(), nullptr) << "the first item lies on the anvil";
  for (size_t tap : {1, 2}) {
    ASSERT_TRUE(Testing::TapShown((*forge)[tap]));
    Step(0.5f);
  }
  EXPECT_TRUE(log.Contains("Mythic forge: forged WeaponShield Armor"));
  // The close is ignored while forging, and input returns 2.9 s after the second tap. These 3 s,
  // on top of the loop's last 0.5 s, are past that.
  Step(3);
  ASSERT_TRUE(Testing::TapShown((*forge)[3]));
  EXPECT_TRUE(host().RunUntil([] { return Screen::instance() == nullptr; }, 300));
}

}  // namespace
}  // namespace Quenthal
