// The enchanting screen as a player reaches it: the hub booted with the
// tutorial done and the cloud save up, then the screen opened through the
// popup manager. Its rows (state, names, levels, effect texts), the
// selection and its platforms, the animations after an enchant or a
// disenchant, and the screen's entrance and exit with the top bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIHitArea.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/EnchantmentsManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "app/save/VARNSaveLoadManager.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/crafting/enchanting/UIEnchantmentsTable.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"
#include "tests/support/HubBoot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/TourTaps.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using T = EnumItemType;
using R = EnumItemRarity;
using E = EnchantmentType;
using Row = UIEnchantedItem;
using State = UIEnchantedItem::SlotState;
using Screen = EnchantmentsPopupController;

// Runs each test in a booted hub. A test edits the stored inventory with Prepare first and opens
// the screen afterwards, so that the rows are built from the entries it has arranged.
class EnchantmentsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each step needs the one before it: the hub must be loaded before it can go online, and the
    // managers are fetched once both have succeeded.
    hub = std::make_unique<Testing::OpenedHub>(true);
    ASSERT_TRUE(hub->reached) << "the hub loads";
    ASSERT_TRUE(hub->GoOnline()) << "the cloud save is up";
    network.Set(true);
    shared = SharedManager::Instance();
    ASSERT_NE(shared, nullptr);
    // Empties the inventory and refills it with the base items of every class, so the lookups in
    // Entry do not depend on what the booted save contained.
    shared->allItemsInInventory.clear();
    for (int c = 0; c < static_cast<int>(C::Count); ++c)
      shared->BaseItems(shared->allItemsInInventory, static_cast<C>(c));
    // The warrior's screen: the hero picker starts on the saved choice.
    UIMiniCharacterSelectorController::SetlastSelectedCharacterClass(SharedManager::GetClassId(C::WeaponShield));
    // The last toast is static and would carry over from an earlier test; cleared here, a matching
    // text can come only from this one.
    SharedManager::lastMessage.clear();
    SharedManager::lastMessageTime = 0;
    // The shipped enchantment records, whatever the boot's data-set loader has read so far.
    const std::optional<std::string> shipped = Engine::Resources::LoadText("JSONs/json_enchantmentsData.json");
    // The texts below expect figures from these records, such as 15% for fire at level 3, so a
    // missing or unreadable file has to end the set-up here.
    ASSERT_TRUE(shipped.has_value());
    const Engine::JsonReadResult document = Engine::JsonReader::Parse(*shipped);
    ASSERT_TRUE(document.ok);
    EnchantmentsManager::Instance().SetRemoteData(document.value);
  }
  void TearDown() override {
    // Stops the running tweens while the hub's objects still exist; hub.reset() comes last.
    Engine::Tweens::KillAll();
    Testing::SetRosterStates();
    // The hub's end puts run-wide state back as the program started it,
    // offline flag included: setting it here would leave the next test's
    // saves out of the cloud container.
    hub.reset();
  }

  Engine::TestHost& host() { return hub->host; }
  // A wait of 0.6 s after a tap is the tests' usual figure: by then a platform has finished rising
  // or sinking.
  void Step(float seconds) { host().StepSeconds(seconds); }

  std::shared_ptr<JsonEntity_Item> Entry(C heroClass, T type, R rarity) {
    // The lookup takes its arguments in the reverse order: rarity, type, class.
    auto entry = shared->GetEntityFromInventory(rarity, type, heroClass);
    // EXPECT records the failure but does not stop, so a null entry can still be returned; Prepare
    // checks for it before writing.
    EXPECT_NE(entry, nullptr) << "no stored entry";
    return entry;
  }
  // An entry the player holds (level 1, one part) or not, with its element.
  void Prepare(C heroClass, T type, R rarity, bool owned, E element, int32_t level) {
    // The shared pointer leads to the stored entry, so the writes below change the inventory
    // itself.
    auto entry = Entry(heroClass, type, rarity);
    if (!entry) return;
    // Either a level or a quantity is enough to make an item count as owned, so both must be 0 for
    // one the player lacks.
    entry->ItemLevel = owned ? 1 : 0;
    entry->ItemQuantity = owned ? 1 : 0;
    // Element and level are written independently of ownership and of each other: a test can store
    // an unowned helmet with ice, or a level 2 armour with no element.
    entry->EnchantmentType = element;
    entry->EnchantmentLevel = level;
  }

  // Opens the screen as the modes map's entry does and waits for the
  // start of its own entrance.
  Screen* Open() {
    VARNPopupManager::Instance()->ShowEnchantmentsPopup();
    // The instance is looked up afresh on each check because the screen does not exist yet when
    // the wait begins. The limit turns a screen that fails to appear into a null result instead of
    // an endless wait.
    const bool in = host().RunUntil(
        [] {
          Screen* screen = Screen::Instance();
          EnchantmentsPopupTweens* tweens = screen ? screen->tweensController.Get() : nullptr;
          return tweens && tweens->isTweening;
        },
        400);
    return in ? Screen::Instance() : nullptr;
  }
  Screen* OpenSettled() {
    Screen* screen = Open();
    // The entrance is over 1.05 s after its start, as the mask test shows, so 1.2 s leaves the
    // screen at rest. A null screen is passed on, and the caller must check it.
    Step(1.2f);
    return screen;
  }

  // This accessor and the next turn handles into raw pointers, which are good only as long as the
  // screen they came from.
  UIEnchantedItemsController* List(Screen* screen) { return screen->enchantedItemsController.Get(); }
  UIEnchantmentController* Panel(Screen* screen) { return screen->enchantmentController.Get(); }
  // Matches type and rarity but not class, since the list shows one hero at a time. The pointer
  // goes stale when the list is rebuilt, for instance after another hero is picked.
  Row* RowOf(Screen* screen, T type, R rarity) {
    for (const auto& row : List(screen)->enchantedItemsSlots)
      if (row && row->itemData.Type == type && row->itemData.Rarity == rarity) return row.Get();
    return nullptr;
  }
  // Raises the click handler directly, with no check that the button is shown or can be hit. Where
  // that matters, a test asserts it separately or uses Testing::TapShown.
  static void Tap(const Engine::Handle<Engine::UIItem>& button) { button->OnClick.Raise(); }
  static std::string TextOf(const Engine::Handle<Row::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  template <class P>
  static bool Shown(const Engine::Handle<P>& part) {
    // Looks at the part's own active flag, not its parents', so a part left on inside a hidden
    // container still counts as shown.
    return part && part->GetGameObject()->ActiveSelf();
  }
  // For handles to a game object itself; being no template, it is preferred over the one above.
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

  // Held by pointer so that TearDown can end the hub at a chosen moment, after the tweens are
  // stopped.
  std::unique_ptr<Testing::OpenedHub> hub;
  TestSupport::NetworkReachabilityFake network;
  // Borrowed from the singleton and fetched again in every SetUp; the fixture does not own it.
  SharedManager* shared = nullptr;
};

// ---- Rows --------------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, RowsOfferOwnedOrEnchantedItemsAndGreyTheOthers) {
  // The three entries separate the two ways to be selectable: owned without an element, an element
  // without being owned, and neither.
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  Prepare(C::WeaponShield, T::Helmet, R::Legendary, false, E::Ice, 3);
  Prepare(C::WeaponShield, T::Armor, R::Legendary, false, E::None, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(List(screen)->enchantedItemsSlots.size(), 8u) << "the hero's Legendary and Mythic items";
  // The weapon is the one entry made owned here, so it has to lead the list.
  EXPECT_EQ(List(screen)->enchantedItemsSlots.front()->itemData.Type, T::Weapon) << "owned items first";

  struct Case {
    const char* name;
    T type;
    State state;
    const char* button;
    Engine::Color label;
  };
  // The helmet is the telling case: its level and quantity are 0, yet its element alone keeps the
  // yellow button.
  const Case cases[] = {
      {"owned", T::Weapon, State::Unselected, "buttonSlicedBigYellow", UIConstants::colorUIButtonYellowLabel},
      {"not owned, with an element", T::Helmet, State::Unselected, "buttonSlicedBigYellow",
       UIConstants::colorUIButtonYellowLabel},
      {"not owned, plain", T::Armor, State::Unavailable, "buttonSlicedBigBW", UIConstants::colorUILabelDisabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row* row = RowOf(screen, c.type, R::Legendary);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currentSlotState, c.state);
    EXPECT_EQ(row->spriteButtonSelect->SpriteName(), c.button);
    EXPECT_EQ(row->labelButtonSelect->Color(), c.label);
  }

  // The plain unowned row only toasts; the ice helmet's row is named with its element.
  Row* armour = RowOf(screen, T::Armor, R::Legendary);
  Tap(armour->buttonSelect);
  EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_ITEM_UNAVAILABLE"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  EXPECT_EQ(armour->currentSlotState, State::Unavailable);
  // The refused tap must leave no trace in the list either: nothing is selected.
  EXPECT_EQ(List(screen)->currentlySelectedItem.Get(), nullptr);
  EXPECT_EQ(TextOf(RowOf(screen, T::Helmet, R::Legendary)->labelItemName),
            LocalText("ID_ITEM_HELMET") + " / " + LocalText("ID_ENCHANT_NAME_ICE"));
  // With no element the name stands alone, without the slash and second part that the helmet's
  // has.
  EXPECT_EQ(TextOf(RowOf(screen, T::Weapon, R::Legendary)->labelItemName), LocalText("ID_WEAPON_SWORD"));
  // The "not enchanted" label and the enchantment details take turns: one is hidden when the other
  // is shown.
  EXPECT_TRUE(Shown(RowOf(screen, T::Weapon, R::Legendary)->labelNotEnchanted));
  EXPECT_FALSE(Shown(RowOf(screen, T::Weapon, R::Legendary)->containerEnchantmentInfo));
}

// A row's smallest texts (the effect lines) and its select button are drawn
// large enough to read and tap, the button within the row, and the list's
// window ends above the panel's bottom edge.
TEST_F(EnchantmentsScreen, RowsTextsAndSelectButtonsAreDrawnLargeEnoughAndInsideTheirRow) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::Fire, 1);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(List(screen)->enchantedItemsSlots.empty());
  // Owned items come first, so the front row is the fire weapon prepared above, whose effect texts
  // are filled in.
  const Row* row = List(screen)->enchantedItemsSlots.front().Get();
  for (const auto* label : {row->labelEffect1.Get(), row->labelEffect2.Get(), row->labelDescription.Get()}) {
    ASSERT_NE(label, nullptr);
    // The drawn size is the font size times the world scale: a font of 20 at scale 0.5 gives 10
    // and just passes.
    EXPECT_GE(label->TextMesh()->FontSize() * label->GetTransform()->LossyScale().y, 10.0f)
        << label->GetGameObject()->Name() << " is drawn too small to read";
  }
  // Measured on the hit area, because that is what a finger meets, whatever size the button's
  // sprite has.
  const Engine::Rect button = row->buttonSelect->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  EXPECT_GE(button.height, 28.0f) << "the select button is too small to tap";
  const Engine::Rect plate = row->spritePlatform->WorldBounds();
  EXPECT_LE(button.xMax(), plate.xMax()) << "the select button runs out of its row";
  Engine::UIScrollArea* scroll = List(screen)->scrollArea.Get();
  ASSERT_NE(scroll, nullptr);
  const Engine::Rect window = scroll->backgroundUIItem->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds();
  const Engine::Transform* content = screen->GetGameObject()->GetTransform()->Find("Content");
  ASSERT_NE(content, nullptr);
  const Engine::Rect panel = content->GetGameObject()->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  // World y grows upwards, so yMin is a bottom edge and the window's must not be the lower of the
  // two.
  EXPECT_GE(window.yMin(), panel.yMin()) << "the list's window runs below the panel";
}

// Everything the sprites under `object` draw, in world units.
Engine::Rect DrawnBox(const Engine::GameObject& object) {
  // The box starts inside out, its minimum at the largest float and its maximum at the smallest,
  // so the first sprite sets all four edges. An object without sprites would return that inverted
  // box, so the result has meaning only for one that draws something.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Engine::Sprite* sprite : object.GetComponentsInChildren<Engine::Sprite>()) {
    const Engine::Rect r = sprite->WorldBounds();
    x0 = std::min(x0, r.xMin()), y0 = std::min(y0, r.yMin());
    x1 = std::max(x1, r.xMax()), y1 = std::max(y1, r.yMax());
  }
  // Turns edges into origin and size: sprites covering x 0 to 10 and 5 to 30 give x 0 and width
  // 30.
  return {x0, y0, x1 - x0, y1 - y0};
}

// The list is a column under the hero row at the panel's left, not an island
// in the middle of the left half; the tomes' platforms keep inside the panel.
TEST_F(EnchantmentsScreen, TheListStandsUnderTheHeroRowAtThePanelsLeft) {
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  const Engine::Transform* content = screen->GetGameObject()->GetTransform()->Find("Content");
  ASSERT_NE(content, nullptr);
  const Engine::Rect panel = content->GetGameObject()->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  UIMiniCharacterSelectorController* heroes = screen->miniCharacterSelectorController.Get();
  ASSERT_TRUE(heroes && !heroes->characterSelectorSlots.empty());
  // Collects the leftmost and lowest edges over all hero slots, so the row is measured as a whole,
  // whichever slot is larger.
  float rowLeft = std::numeric_limits<float>::max(), rowBottom = rowLeft;
  for (const auto& slot : heroes->characterSelectorSlots) {
    const Engine::Rect r = DrawnBox(*slot->GetGameObject());
    rowLeft = std::min(rowLeft, r.xMin());
    rowBottom = std::min(rowBottom, r.yMin());
  }
  const Engine::Rect window = List(screen)->scrollArea->backgroundUIItem->GetGameObject()
                                  ->GetComponent<Engine::UIHitArea>()->WorldBounds();
  // The left edges may differ by 8 units in either direction.
  EXPECT_NEAR(window.xMin(), rowLeft, 8) << "the list's left edge is not under the hero row's";
  EXPECT_LT(rowLeft - panel.xMin(), 60) << "the hero row stands far in from the panel's left edge";
  EXPECT_LT(window.yMin(), rowBottom);
  // The gap runs from the row's bottom down to the window's top: 500 and 470 would give 30 and
  // pass. An overlap gives a negative gap; the hero caption test further down covers that side.
  EXPECT_LT(rowBottom - window.yMax(), 40) << "a gap opens between the hero row and the list";
  for (const auto& platform : Panel(screen)->stonePlatformsBooks) {
    ASSERT_TRUE(platform);
    EXPECT_LE(DrawnBox(*platform->GetGameObject()).xMax(), panel.xMax()) << "a tome's platform runs out of the panel";
  }
}

TEST_F(EnchantmentsScreen, LevelsTurnGoldAtTheirSlotsLimit) {
  // Weapons reach their limit at 20 and armour at 10. Each pair stands at the limit and one below
  // it, so a level 10 armour is gold while a level 19 weapon is still green.
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::Fire, 20);
  Prepare(C::WeaponShield, T::Weapon, R::Mythic, true, E::Fire, 19);
  Prepare(C::WeaponShield, T::Armor, R::Legendary, true, E::Fire, 10);
  Prepare(C::WeaponShield, T::Armor, R::Mythic, true, E::Fire, 9);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  const std::string lvl = LocalText("ID_LVL");
  const struct {
    T type;
    R rarity;
    std::string level;
  } cases[] = {
      {T::Weapon, R::Legendary, "<color=#FCC24EFF>" + lvl + " 20</color>"},
      {T::Weapon, R::Mythic, "<color=#95EE00FF>" + lvl + " 19</color>"},
      {T::Armor, R::Legendary, "<color=#FCC24EFF>" + lvl + " 10</color>"},
      {T::Armor, R::Mythic, "<color=#95EE00FF>" + lvl + " 9</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Row* row = RowOf(screen, c.type, c.rarity);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->labelLevel), c.level);
    // The element's name keeps its own colour on both sides of the limit; the gold belongs to the
    // level text alone.
    EXPECT_EQ(TextOf(row->labelElementName), "<color=#F0401DFF>" + LocalText("ID_ENCHANT_NAME_FIRE") + "</color>");
    EXPECT_TRUE(Shown(row->containerLevel));
    EXPECT_FALSE(Shown(row->labelNotEnchanted));
  }
}

// Needs no hub, as GetItemName is static and is given all it works from. Weapons and additional
// gear take their key from the class, with Paladin and WeaponShield sharing the sword.
TEST(EnchantedItemNames, EachSlotAndClassHasItsKey) {
  const struct {
    C heroClass;
    T type;
    const char* key;
  } cases[] = {
      {C::Mage, T::Helmet, "ID_ITEM_HELMET"},          {C::Spearman, T::Weapon, "ID_WEAPON_SPEAR"},
      {C::Reaper, T::Weapon, "ID_WEAPON_SCYTHE"},      {C::Assassin, T::Weapon, "ID_WEAPON_DAGGERS"},
      {C::Archer, T::Weapon, "ID_WEAPON_BOW"},         {C::Mage, T::Weapon, "ID_WEAPON_STAFF"},
      {C::Shinobi, T::Weapon, "ID_WEAPON_SHINOBIGATANA"}, {C::Paladin, T::Weapon, "ID_WEAPON_SWORD"},
      {C::WeaponShield, T::Weapon, "ID_WEAPON_SWORD"}, {C::Reaper, T::AdditionalGear, "ID_ITEM_SKULL"},
      {C::Assassin, T::AdditionalGear, "ID_ITEM_FLASK"}, {C::Archer, T::AdditionalGear, "ID_ITEM_QUIVER"},
      {C::Mage, T::AdditionalGear, "ID_ITEM_BOOK"},    {C::Shinobi, T::AdditionalGear, "ID_ITEM_TANTO"},
      {C::Spearman, T::AdditionalGear, "ID_ITEM_SHIELD"}, {C::Paladin, T::Armor, "ID_ITEM_ARMOR"},
  };
  for (const auto& c : cases) EXPECT_EQ(Row::GetItemName(c.heroClass, c.type), c.key) << c.key;
}

// ---- Descriptions ------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, DescriptionsCarryTheElementsValuesAtTheRowsLevel) {
  // The four rows cover the layouts: fire on one two-line label, poison on two separate labels,
  // ice on something other than a weapon, and a level without an element.
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::Fire, 3);
  Prepare(C::WeaponShield, T::Weapon, R::Mythic, true, E::Poison, 2);
  Prepare(C::WeaponShield, T::Helmet, R::Legendary, true, E::Ice, 4);
  Prepare(C::WeaponShield, T::Armor, R::Legendary, true, E::None, 2);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  const EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Gives a fraction as a green percentage, tags included, so the comparisons below cover the
  // colour as well as the number.
  const auto percent = [](float fraction) { return Row::PercentValue(fraction); };
  const std::string fireOpen = "<color=#F0401DFF>", poisonOpen = "<color=#AAFF1BFF>";

  Row* fire = RowOf(screen, T::Weapon, R::Legendary);
  EXPECT_EQ(fire->labelDescription->LocalizedStringKey(), "ID_ENCHANT_DESC_WEAPON_FIRE");
  EXPECT_EQ(fire->labelDescription->Parameters(), (std::vector<std::string>{"", ""}));
  // Fire puts its whole effect on the two-line label and hides the single ones; poison below does
  // the reverse.
  EXPECT_TRUE(Shown(fire->labelEffectTwoLines));
  EXPECT_FALSE(Shown(fire->labelEffect1));
  EXPECT_EQ(fire->labelEffectTwoLines->LocalizedStringKey(), "ID_ENCHANT_DESC_EFFECT_WEAPON_FIRE");
  // The order matters to the localized text: opening colour tag, closing tag, damage, then tick
  // time.
  EXPECT_EQ(fire->labelEffectTwoLines->Parameters(),
            (std::vector<std::string>{fireOpen, "</color>", percent(model.GetCurrentDamageFromEnchant(E::Fire, 3)),
                                      "<color=#95EE00FF>" + Engine::FormatSingle(model.fire.ticksTimeBase, "0.###") +
                                          "</color>"}));
  // The lines above take their expected values from the model itself, so this one pins the number:
  // 0.05 + 0.05 x 2 = 0.15 at level 3.
  EXPECT_EQ(percent(model.GetCurrentDamageFromEnchant(E::Fire, 3)), "<color=#95EE00FF>15%</color>")
      << "the shipped numbers: 0.05 + 0.05 per level above 1";

  Row* poison = RowOf(screen, T::Weapon, R::Mythic);
  EXPECT_TRUE(Shown(poison->labelEffect1));
  EXPECT_TRUE(Shown(poison->labelEffect2));
  EXPECT_FALSE(Shown(poison->labelEffectTwoLines));
  EXPECT_EQ(poison->labelEffect1->Parameters()[0], poisonOpen);
  EXPECT_EQ(poison->labelEffect2->LocalizedStringKey(), "ID_ENCHANT_DESC_EFFECT_WEAPON_TOXICITY_2");
  EXPECT_EQ(poison->labelEffect2->Parameters(), (std::vector<std::string>{"<color=#95EE00FF>10%</color>"}));

  Row* ice = RowOf(screen, T::Helmet, R::Legendary);
  EXPECT_EQ(ice->labelDescription->LocalizedStringKey(), "ID_ENCHANT_DESC_OTHER_ICE");
  EXPECT_EQ(ice->labelEffectTwoLines->LocalizedStringKey(), "ID_ENCHANT_DESC_EFFECT_OTHER_ICE");
  // A helmet's text mixes a base value, which does not depend on the level, with two that are
  // computed for level 4.
  EXPECT_EQ(ice->labelEffectTwoLines->Parameters(),
            (std::vector<std::string>{percent(model.ice.primaryStatBase),
                                      percent(model.GetDamageReduction(E::Ice, 4, false).second),
                                      percent(model.GetCurrentCastChanceFromEnchant(E::Ice, 4))}));

  // A level without an element describes nothing but keeps the two empty parameters.
  Row* plain = RowOf(screen, T::Armor, R::Legendary);
  EXPECT_EQ(plain->labelDescription->Parameters(), (std::vector<std::string>{"", ""}));
  EXPECT_FALSE(Shown(plain->labelEffect1));
  EXPECT_FALSE(Shown(plain->labelEffectTwoLines));
}

// ---- Selection ---------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, ASecondTapDeselectsAndLowersEveryPlatform) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  Prepare(C::WeaponShield, T::Helmet, R::Legendary, true, E::None, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  UIEnchantedItemsController* list = List(screen);
  UIEnchantmentController* panel = Panel(screen);
  UIStonePlatform* item = list->itemStonePlatform.Get();
  // Index 3 is the fire tome: the platforms stand in the order of EnchantmentBookType, with ice at
  // 0.
  UIStonePlatform* fireBook = panel->stonePlatformsBooks[3].Get();
  Row* weapon = RowOf(screen, T::Weapon, R::Legendary);
  Row* helmet = RowOf(screen, T::Helmet, R::Legendary);

  Tap(weapon->buttonSelect);
  // Checked before any time passes: the tap itself moves the selection, and only the platform's
  // rise is animated.
  EXPECT_EQ(weapon->currentSlotState, State::Selected);
  EXPECT_EQ(list->currentlySelectedItem.Get(), weapon);
  EXPECT_TRUE(Shown(weapon->spritePlatform));
  EXPECT_EQ(TextOf(weapon->labelButtonSelect), LocalText("ID_DESELECT"));
  EXPECT_TRUE(panel->IsStonePlatformItemTweening());
  // A tap while the platform rises changes nothing.
  Tap(helmet->buttonSelect);
  EXPECT_EQ(helmet->currentSlotState, State::Unselected);
  EXPECT_EQ(list->currentlySelectedItem.Get(), weapon);
  // Lets the rise finish, after which taps count again.
  Step(0.6f);
  EXPECT_TRUE(item->isPlatformActive);

  Tap(fireBook->buttonBook);
  Step(0.6f);
  EXPECT_TRUE(fireBook->isPlatformActive);
  EXPECT_EQ(panel->enchantmentsTable->currentlySelectedBook, EnchantmentBookType::Fire);
  EXPECT_TRUE(Shown(panel->buttonEnchant));
  EXPECT_EQ(panel->labelButtonEnchant->LocalizedStringKey(), "ID_ENCHANT");
  // The first level costs one tome.
  EXPECT_EQ(TextOf(panel->labelEnchantResourceBook), "-1");

  // Another row takes the selection over; an item not enchanted lowers every tome.
  Tap(helmet->buttonSelect);
  // The selection moves over in a single tap; the old row does not have to be deselected first.
  EXPECT_EQ(list->currentlySelectedItem.Get(), helmet);
  EXPECT_EQ(weapon->currentSlotState, State::Unselected);
  EXPECT_FALSE(Shown(weapon->spritePlatform));
  Step(0.6f);
  // The fire tome had been picked for the weapon. The helmet has no element, so that choice is
  // dropped and the panel asks for a tome again.
  EXPECT_FALSE(fireBook->isPlatformActive);
  EXPECT_TRUE(Shown(panel->labelTextSelectBook));

  Tap(helmet->buttonSelect);
  EXPECT_EQ(helmet->currentSlotState, State::Unselected);
  EXPECT_EQ(list->currentlySelectedItem.Get(), nullptr);
  EXPECT_EQ(TextOf(helmet->labelButtonSelect), LocalText("ID_SELECT"));
  Step(0.6f);
  // With nothing selected, both the item's platform and the tomes' must be down and the panel is
  // back at its first prompt.
  EXPECT_FALSE(item->isPlatformActive);
  EXPECT_FALSE(fireBook->isPlatformActive);
  EXPECT_TRUE(Shown(panel->labelTextSelectItem));
}

TEST_F(EnchantmentsScreen, AnotherHeroDeselectsTheRowAndLowersItsPlatformBeforeTheListIsRebuilt) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  Prepare(C::Archer, T::Weapon, R::Legendary, true, E::Poison, 2);
  Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 1}});
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  UIEnchantedItemsController* list = List(screen);
  Row* weapon = RowOf(screen, T::Weapon, R::Legendary);
  Tap(weapon->buttonSelect);
  Step(0.6f);
  // The platform has to be up before the hero changes, or the checks on its way down would prove
  // nothing.
  ASSERT_TRUE(list->itemStonePlatform->isPlatformActive);

  UIMiniCharacterSelectorSlot* archer = nullptr;
  for (const auto& slot : screen->miniCharacterSelectorController->characterSelectorSlots)
    if (slot->currentClassInSlot == C::Archer) archer = slot.Get();
  ASSERT_NE(archer, nullptr);
  // A handle turns false once its row is destroyed, which the raw pointer cannot show. After the
  // tap below, weapon must not be used again.
  Engine::Handle<Row> old(weapon);
  Tap(archer->buttonSelect);
  // Read before time advances: the deselection, the panel's prompt and the start of the platform's
  // descent all belong to the tap itself.
  EXPECT_EQ(list->currentlySelectedItem.Get(), nullptr);
  EXPECT_TRUE(Shown(Panel(screen)->labelTextSelectItem)) << "the panel was told of the deselection";
  EXPECT_TRUE(list->itemStonePlatform->IsTweening()) << "the item platform goes down";
  Step(0.6f);
  EXPECT_FALSE(old) << "the old rows are gone";
  EXPECT_FALSE(list->itemStonePlatform->isPlatformActive);
  ASSERT_FALSE(list->enchantedItemsSlots.empty());
  // The front row now belongs to the archer, so the list was really rebuilt and not merely
  // emptied.
  EXPECT_EQ(list->enchantedItemsSlots.front()->itemData.ItemClass, C::Archer);
  EXPECT_TRUE(list->isScrollPopulated);
}

// ---- Animations --------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, AnOperationFlashesTheElementsMaskThenRefreshesThePlatformsCard) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  // The last column is the moment, in seconds after the operation, when the platform's card is set
  // up again; a disenchant takes 0.15 s longer than an enchant.
  const struct {
    const char* name;
    E element;  // None: a disenchant
    Engine::Color mask;
    float end;
  } cases[] = {
      {"lightning", E::Lightning, Engine::Color::FromBytes(241, 206, 11, 255), 1.55f},
      {"poison", E::Poison, Engine::Color::FromBytes(94, 223, 10, 255), 1.55f},
      {"fire", E::Fire, Engine::Color::FromBytes(221, 51, 34, 255), 1.55f},
      {"ice", E::Ice, Engine::Color::FromBytes(54, 205, 253, 255), 1.55f},
      {"disenchant", E::None, Engine::Color::FromBytes(22, 39, 51, 255), 1.7f},
  };
  Row* row = RowOf(screen, T::Weapon, R::Legendary);
  ItemIcon* card = List(screen)->itemStonePlatform->itemIcon.Get();
  // The rows' refresh is called directly and no button is tapped, so this pointer has to be valid
  // before the loop writes to its transform.
  ASSERT_NE(card, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The end sets the card up again at the platform's scale.
    card->GetTransform()->SetLocalScale({1, 1, 1});
    // Plays the animation alone: no price is paid and the confirmation taps are left out.
    if (c.element == E::None)
      row->ItemRefreshDisenchanted();
    else
      row->ItemRefreshEnchanted(c.element);
    Step(0.25f);
    EXPECT_TRUE(Shown(row->spriteMask));
    // The mask is fading at this point, so its alpha is set to 1 to compare the colour alone.
    EXPECT_EQ(row->spriteMask->GetColor().WithAlpha(1), c.mask);
    // Stops 0.05 s short of the end: 0.25 + 1.25 = 1.5 s for an enchant and 1.65 s for a
    // disenchant. The next step of 0.1 s crosses it, so the end is fixed to within 0.05 s on
    // either side.
    Step(c.end - 0.25f - 0.05f);
    EXPECT_FLOAT_EQ(card->GetTransform()->LocalScale().x, 1) << "not yet";
    // No tap selected this row; the refresh itself leaves it selected, and does so before the card
    // is redone.
    EXPECT_EQ(row->currentSlotState, State::Selected) << "set up again as the selected row";
    Step(0.1f);
    // This tells a refreshed card from an untouched one only while PlatformIconScale differs from
    // 1, the value set at the top of the loop.
    EXPECT_FLOAT_EQ(card->GetTransform()->LocalScale().x, Row::PlatformIconScale) << "the platform's card set up again";
    EXPECT_FALSE(Shown(row->spriteMask));
  }
}

TEST_F(EnchantmentsScreen, EnchantingChargesRefreshesTheTomesAndLogsTheOperation) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  EnchantmentsManager& model = EnchantmentsManager::Instance();
  // The balances make each price visible: 5 tomes become 4, 100000 gold becomes 80000 and, after
  // the disenchant, 1000 diamonds become 900 and the tome comes back.
  model.SetfireTomCount(5);
  shared->SetGold(100000);
  shared->SetDiamonds(1000);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(TextOf(screen->labelFireTomCount), "5");
  UIEnchantmentController* panel = Panel(screen);
  Row* row = RowOf(screen, T::Weapon, R::Legendary);
  Tap(row->buttonSelect);
  Step(0.6f);
  Tap(panel->stonePlatformsBooks[3]->buttonBook);
  Step(0.6f);

  // Started after the set-up taps, so that it covers the two operations below.
  Testing::LogCapture log;
  Tap(panel->buttonEnchant);
  EXPECT_TRUE(panel->isEnchantButtonConfirmationActive) << "the first tap only asks";
  EXPECT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, 0);
  Tap(panel->buttonEnchant);
  // The stored entry changes with the confirming tap, before any animation; the row and panel
  // catch up when the flash is over.
  EXPECT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, 1);
  EXPECT_FLOAT_EQ(shared->Gold(), 80000);
  EXPECT_EQ(TextOf(screen->labelFireTomCount), "4");
  EXPECT_TRUE(log.Contains("Enchant: WeaponShield Weapon Fire 1 for 20000"));
  // The lightning, then the row's overlay until 2.4 s.
  Step(2.5f);
  EXPECT_EQ(row->currentEnchantmentLevel, 1) << "the row set up again at the new level";
  EXPECT_EQ(panel->labelButtonEnchant->LocalizedStringKey(), "ID_UPGRADE");
  // The next level's price, while the disenchant button offers the one tome already spent.
  EXPECT_EQ(TextOf(panel->labelEnchantResourceBook), "-5");
  EXPECT_EQ(TextOf(panel->labelDisenchantResourceBook), "+1");
  EXPECT_EQ(TextOf(panel->labelDisenchantResourceCurrency), "-100");
  EXPECT_TRUE(Shown(panel->buttonEnchant));
  EXPECT_TRUE(Shown(panel->buttonDisenchant));

  // A disenchant also takes two taps, and no waiting is needed between them.
  Tap(panel->buttonDisenchant);
  Tap(panel->buttonDisenchant);
  EXPECT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, 0);
  EXPECT_EQ(shared->Diamonds(), 900);
  // One tome was spent and one returned, so the counter is back at its starting 5.
  EXPECT_EQ(TextOf(screen->labelFireTomCount), "5");
  EXPECT_TRUE(log.Contains("Disenchant: WeaponShield Weapon Fire 1"));
}

TEST_F(EnchantmentsScreen, TapsWhileTheRowFlashesPayNothingMore) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  // Far more than the three operations cost, so a tap that pays nothing was refused because of the
  // flash and not for lack of means.
  EnchantmentsManager::Instance().SetfireTomCount(50);
  shared->SetGold(1000000);
  shared->SetDiamonds(100000);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  UIEnchantmentController* panel = Panel(screen);
  Row* row = RowOf(screen, T::Weapon, R::Legendary);
  Tap(row->buttonSelect);
  Step(0.6f);
  Tap(panel->stonePlatformsBooks[3]->buttonBook);
  Step(0.6f);

  // The cases build on one another and must stay in this order: level 0 to 1, 1 to 2, then the
  // disenchant takes both levels off at once.
  const struct {
    const char* name;
    // Points at the panel's own handle, so the tap goes to whatever button the panel holds at that
    // moment.
    Engine::Handle<Engine::UIItem>* button;
    int32_t levelAfter;
    float flash;
  } cases[] = {
      // The enchanted row's overlay ends 2.4 s after the tap, the disenchanted one's 1.7 s.
      {"enchant", &panel->buttonEnchant, 1, 2.4f},
      {"upgrade", &panel->buttonEnchant, 2, 2.4f},
      {"disenchant", &panel->buttonDisenchant, 0, 1.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One tap asks, the second pays; everything tapped after this must be ignored until the flash
    // ends.
    Tap(*c.button);
    Tap(*c.button);
    ASSERT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, c.levelAfter);
    // Taken after the payment: from here until the end of the flash, neither balance may move.
    const float gold = shared->Gold();
    const auto diamonds = shared->Diamonds();
    EXPECT_FALSE(panel->isEnchantButtonConfirmationActive) << "the paid tap lowers it";
    EXPECT_FALSE(panel->isDisenchantButtonConfirmationActive);
    // The row still shows the old level: two more taps, at once and mid-flash, do nothing.
    for (const auto& button : {panel->buttonEnchant, panel->buttonDisenchant}) {
      // Two taps per button, since one alone could do no more than ask. Tap goes straight to the
      // handler, so both buttons are tried whether or not they are shown.
      Tap(button);
      Tap(button);
    }
    Step(0.5f);
    for (const auto& button : {panel->buttonEnchant, panel->buttonDisenchant}) {
      Tap(button);
      Tap(button);
    }
    EXPECT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, c.levelAfter);
    EXPECT_FLOAT_EQ(shared->Gold(), gold);
    EXPECT_EQ(shared->Diamonds(), diamonds);
    // Ends 0.1 s after the flash: 0.5 + 2.0 = 2.5 s for an enchant, 0.5 + 1.3 = 1.8 s for a
    // disenchant. The row is then up to date and ready for the next case.
    Step(c.flash - 0.5f + 0.1f);
    EXPECT_EQ(row->currentEnchantmentLevel, c.levelAfter);
  }
}

TEST_F(EnchantmentsScreen, TheModesMapsEnchantingEntryOpensTheScreenWhileTheMapIsShown) {
  ModesMapPopupController* map = ModesMapPopupController::Instance();
  ASSERT_NE(map, nullptr);
  // The button is found by its path, so renaming either object or moving the button breaks this
  // test.
  Engine::Transform* entry = map->GetTransform()->Find("ContainerArenaMap/ButtonEnchantments");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->GetGameObject()->ActiveInHierarchy()) << "hidden with the map";
  Testing::SetRewardLevel(60);
  map->Show();
  Step(0.5f);
  // Must be asserted here, because raising the click below would work on a hidden button too.
  ASSERT_TRUE(entry->GetGameObject()->ActiveInHierarchy());
  entry->GetGameObject()->GetComponent<Engine::UIItem>()->OnClick.Raise();
  ASSERT_TRUE(host().RunUntil([] { return Screen::Instance() != nullptr; }, 120));
  // Closed as a player would: a screen cut off mid-entrance would leave the
  // popup queue presenting it for the next test.
  ASSERT_TRUE(host().RunUntil([] { return !VARNBackButtonManager::Instance()->isLocked(); }, 600));
  // A close is ignored while the back key is locked, hence the wait for the lock just before it.
  Screen::Instance()->InitiateHidePopup();
  EXPECT_TRUE(host().RunUntil([] { return Screen::Instance() == nullptr; }, 300));
  // The map was opened by this test as well, and is given a second to close so that it does not
  // stay up for the next one.
  map->InitiateHidePopup();
  Step(1);
}

TEST_F(EnchantmentsScreen, TheEnchantingTourTapsObjectsTheScreenHas) {
  // Each of the tour's taps on this screen, checked when the player would make it.
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  // Enough for the single enchant the tour makes: one tome and 20000 gold.
  EnchantmentsManager::Instance().SetfireTomCount(3);
  shared->SetGold(100000);
  const std::optional<std::vector<std::string>> paths =
      Testing::TourClicks("enchanting-tour.txt", "VARNManagers/UICamera/PopupsParent/VARNPopupEnchantments/");
  ASSERT_TRUE(paths.has_value());
  // The exact count ties this test to the tour's file: a tap added or removed there has to be
  // looked at here.
  ASSERT_EQ(paths->size(), 5u);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Testing::LogCapture log;
  for (const std::string& path : *paths) {
    SCOPED_TRACE(path);
    // Unlike the fixture's Tap, this takes a path and reports failure, so a renamed or hidden
    // object ends the test at that tap.
    ASSERT_TRUE(Testing::TapShown(path));
    // Taps made while a platform rises are ignored, so each one waits out the 0.6 s movement
    // before the next.
    Step(0.7f);
  }
  // Finding every object is not enough; together the taps must carry out a complete enchant.
  EXPECT_TRUE(log.Contains("Enchant: WeaponShield Weapon Fire 1 for 20000"));
}

// ---- The screen --------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, TheMaskSweepsInAndTheExitEndsWithTheTopBarPutBack) {
  // Uses Open and not OpenSettled, because the times below count from the start of the entrance.
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EnchantmentsPopupTweens* tweens = screen->tweensController.Get();
  Engine::Transform* mask = tweens->containerScreenMask.Get();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->GetGameObject()->ActiveSelf());
  // The entrance holds the back key: a close now is ignored.
  screen->InitiateHidePopup();
  EXPECT_TRUE(VARNBackButtonManager::Instance()->isLocked());
  Step(0.25f);
  const float midway = mask->LocalPosition().x;
  // At 0.25 s the mask must be strictly between its resting place at 0 and 1310, so it is sliding
  // and has not jumped.
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1310);
  Step(0.3f);
  EXPECT_NEAR(mask->LocalPosition().x, 0, 0.5f) << "at x 0 after 0.5 s";
  // Brings the total to 1.05 s, by which time the mask is off and the back key is free again.
  Step(0.5f);
  EXPECT_FALSE(mask->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(tweens->isTweening);
  EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked()) << "given back at the entrance's end";
  // The two containers must have come to rest at their places in the layout, within half a unit.
  EXPECT_NEAR(tweens->containerLeftSide->LocalPosition().x, 196, 0.5f);
  EXPECT_NEAR(tweens->containerRightBottom->LocalPosition().y, 120.5f, 0.5f);

  // Fetched before the close, so the popup can be watched while the screen leaves.
  PopupController* popup = screen->popupController.Get();
  screen->InitiateHidePopup();
  // The exit has two stages: the screen's own sequence up to 0.8 s, then the popup's hiding. The
  // reads at 0.75 s and 0.85 s stand on either side of the change.
  Step(0.75f);
  EXPECT_TRUE(popup->IsVisible()) << "the out sequence runs to 0.8 s";
  EXPECT_FALSE(popup->IsWhileAnimation());
  Step(0.1f);
  EXPECT_TRUE(popup->IsWhileAnimation()) << "HidePopup hides the popup";
  TopHUDController* hud = TopHUDController::Instance();
  ASSERT_NE(hud, nullptr);
  // The bar is already fully visible when the popup starts to hide, not merely once the screen is
  // gone.
  EXPECT_EQ(hud->tweensController->currentTopHudState, EnumTopHudState::VisibleFull);
  Step(0.5f);
  EXPECT_EQ(Screen::Instance(), nullptr) << "the screen goes with its popup";
}

// The picked hero's caption, the hero row and the list stand apart from
// one another and from the title bar, top to bottom.
TEST_F(EnchantmentsScreen, TheHeroCaptionStandsClearOfTheTitleBarAndTheRowOfTheList) {
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  PopupController* popup = screen->popupController.Get();
  const Engine::Transform* bar = popup->Content->GetTransform()->Find("TitleBar");
  ASSERT_NE(bar, nullptr);
  const auto* barSprite = bar->GetGameObject()->GetComponent<Engine::SlicedSprite>();
  ASSERT_NE(barSprite, nullptr);
  // The bar's position is its middle, so half the height leads to the bottom edge: a centre at 300
  // and a height of 60 give 270.
  const float barBottom = bar->Position().y - barSprite->Dimensions().y / 2;
  const UIMiniCharacterSelectorSlot* picked = screen->miniCharacterSelectorController->currentlySelectedSlot.Get();
  ASSERT_NE(picked, nullptr);
  // The caption must be visible, or its bounds would say nothing about what the player sees.
  ASSERT_TRUE(Shown(picked->labelClassName));
  const Engine::Transform* caption = picked->labelClassName->GetTransform();
  const Engine::Rect text = picked->labelClassName->TextMesh()->LocalBounds();
  // The bounds are relative to the label: at y 200, bounds starting at -12 and 24 high put the top
  // of the text at 212.
  EXPECT_LE(caption->Position().y + text.y + text.height, barBottom) << "the caption under the title bar";
  const Row* first = List(screen)->enchantedItemsSlots.front().Get();
  ASSERT_NE(first, nullptr);
  const float listTop = first->GetTransform()->Position().y + first->spriteBackground->Dimensions().y / 2;
  // The buttons are 42 high.
  EXPECT_LE(listTop, picked->GetTransform()->Position().y - 21) << "the list under the hero buttons";
}

// The unavailable row's toast is the game's own, in front of every popup:
// no part of the screen, rows included, may stand nearer than it.
TEST_F(EnchantmentsScreen, TheUnavailableRowsToastStandsInFrontOfEveryPartOfTheScreen) {
  Prepare(C::WeaponShield, T::Helmet, R::Legendary, false, E::None, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  Row* row = RowOf(screen, T::Helmet, R::Legendary);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->currentSlotState, State::Unavailable);
  Tap(row->buttonSelect);
  Step(0.3f);
  ASSERT_TRUE(shared->MessageLabel && shared->MessageBackground);
  ASSERT_TRUE(shared->MessageLabel->GetGameObject()->ActiveInHierarchy()) << "the toast is up";
  // The larger z is the farther of the toast's two parts, so if that one is in front of the
  // screen, both are.
  const float toast = std::max(shared->MessageLabel->GetTransform()->Position().z,
                               shared->MessageBackground->GetTransform()->Position().z);
  float nearest = std::numeric_limits<float>::max();
  // A lambda cannot call itself by name, so it receives itself as the first argument.
  const auto walk = [&](auto& self, const Engine::Transform& node) -> void {
    const Engine::GameObject* object = node.GetGameObject();
    // Leaves the whole branch out, as nothing under an inactive object is drawn.
    if (!object->ActiveSelf()) return;
    // Plain containers draw nothing, so their depth does not count.
    if (object->GetComponent<Engine::Sprite>() || object->GetComponent<Engine::TextMesh>())
      nearest = std::min(nearest, node.Position().z);
    for (const Engine::Transform* child : node.Children()) self(self, *child);
  };
  walk(walk, *screen->GetTransform());
  // If the walk found nothing drawn, nearest would still be the largest float and the final
  // comparison would hold for any toast.
  ASSERT_LT(nearest, std::numeric_limits<float>::max());
  EXPECT_LT(toast, nearest) << "a smaller z is nearer";
}

// A screen gone before its exit ends (a scene change, the popups cleared)
// never ran HidePopup: it gives the top bar back as it goes.
TEST_F(EnchantmentsScreen, AScreenGoneMidEntranceOrMidExitGivesTheTopBarBack) {
  TopHUDController* hud = TopHUDController::Instance();
  ASSERT_NE(hud, nullptr);
  TopHUDTweens* bar = hud->tweensController.Get();
  ASSERT_NE(bar, nullptr);
  // The counters' resting place, read before any screen has moved them; both passes must return to
  // exactly this value.
  const float counters = bar->containerCurrencies->LocalPosition().x;
  enum class When { MidEntrance, MidExit };
  // Both passes share one hub, so the second also depends on the first having put everything back.
  for (When when : {When::MidEntrance, When::MidExit}) {
    SCOPED_TRACE(when == When::MidEntrance ? "mid-entrance" : "mid-exit");
    Screen* screen = when == When::MidEntrance ? Open() : OpenSettled();
    ASSERT_NE(screen, nullptr);
    if (when == When::MidEntrance) {
      Step(0.3f);
    } else {
      screen->InitiateHidePopup();
      Step(0.4f);
    }
    // Makes sure there is something to undo: without these two checks, a screen that had not yet
    // touched the bar would pass the test.
    ASSERT_NE(bar->containerCurrencies->LocalPosition().x, counters) << "the screen moved the counters";
    ASSERT_FALSE(hud->colliderButtonGold->Enabled());
    // Destroys the object directly, skipping the normal exit and with it HidePopup, so the
    // restoring has to come from the screen's own end.
    Engine::GameObject::Destroy(screen->GetGameObject());
    Step(0.5f);
    ASSERT_EQ(Screen::Instance(), nullptr);
    EXPECT_EQ(bar->containerCurrencies->LocalPosition().x, counters);
    EXPECT_TRUE(hud->colliderButtonGold->Enabled());
    EXPECT_TRUE(hud->colliderButtonDiamonds->Enabled());
    EXPECT_EQ(bar->currentTopHudState, EnumTopHudState::VisibleFull);
    // A lock left over here would also hold up the back key for the next pass and the next popup.
    EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked()) << "no back-key level left behind";
  }
}


// ---- The list ----------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, ThreeOwnedAndTwoUnfoundItemsStackFromTheTopAndNoEpicIsListed) {
  // The warrior keeps five legendary or mythic entries, two of them not found, and an epic one.
  const std::vector<std::pair<T, R>> kept{{T::Weapon, R::Legendary}, {T::Helmet, R::Legendary},
                                          {T::Armor, R::Mythic},     {T::Armor, R::Legendary},
                                          {T::Weapon, R::Mythic}};
  auto& inventory = shared->allItemsInInventory;
  // Returning true erases. Other classes and other rarities are kept, the epic weapon included; of
  // the warrior's legendary and mythic entries, those not in the kept list go.
  std::erase_if(inventory, [&](const std::shared_ptr<JsonEntity_Item>& e) {
    if (e->ItemClass != C::WeaponShield || (e->Rarity != R::Legendary && e->Rarity != R::Mythic)) return false;
    return std::find(kept.begin(), kept.end(), std::make_pair(e->Type, e->Rarity)) == kept.end();
  });
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, false, E::None, 0);
  Prepare(C::WeaponShield, T::Helmet, R::Legendary, true, E::None, 0);
  Prepare(C::WeaponShield, T::Armor, R::Mythic, true, E::None, 0);
  Prepare(C::WeaponShield, T::Armor, R::Legendary, true, E::Fire, 1);
  Prepare(C::WeaponShield, T::Weapon, R::Mythic, false, E::None, 0);
  // Owned on purpose, so it can be missing from the list for no reason but its rarity.
  Prepare(C::WeaponShield, T::Weapon, R::Epic, true, E::None, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  const auto& rows = List(screen)->enchantedItemsSlots;
  ASSERT_EQ(rows.size(), 5u);
  std::vector<std::pair<T, R>> order;
  for (const auto& row : rows) order.emplace_back(row->itemData.Type, row->itemData.Rarity);
  // Owned first, then the two not found, each group in the inventory's order.
  std::vector<std::pair<T, R>> owned, unfound;
  // The expected order comes from the inventory's own order, split by ownership, so it does not
  // depend on how the base items happen to be stored. Joined, the owned part stands before the
  // unfound one.
  for (const auto& e : shared->GetItemsForEnchanting(C::WeaponShield))
    ((e->ItemQuantity >= 1 || e->ItemLevel != 0) ? owned : unfound).emplace_back(e->Type, e->Rarity);
  owned.insert(owned.end(), unfound.begin(), unfound.end());
  EXPECT_EQ(order, owned);
  EXPECT_EQ(unfound.size(), 2u);
  // The rows start at -68.55 and each stands 142 lower than the last: -68.55 - 142 x 4 = -636.55
  // for the fifth.
  const float ys[] = {-68.55f, -210.55f, -352.55f, -494.55f, -636.55f};
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_NEAR(rows[k]->GetTransform()->LocalPosition().y, ys[k], 1e-3f) << k;
    EXPECT_EQ(rows[k]->GetGameObject()->Name(), "Container - Enchanted Item - WeaponShield - " + std::to_string(k));
  }
  // The scroll length equals the last row's distance from the top, so it grows with the rows.
  EXPECT_NEAR(List(screen)->scrollArea->ContentLength(), 636.55f, 1e-3f);
}

// ---- The panel ---------------------------------------------------------------------------

TEST_F(EnchantmentsScreen, ThePanelAsksForAnItemThenATomeThenOffersOneCentredEnchant) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::None, 0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  UIEnchantmentController* panel = Panel(screen);
  // Checks that, of the panel's seven texts, just the given one is showing and that neither button
  // is. The labels are compared by address, so the argument must be one of the panel's own
  // handles.
  const auto onlyShown = [&](const Engine::Handle<Row::Label>& prompt) {
    for (const auto* label : {&panel->labelTextSelectItem, &panel->labelTextSelectBook, &panel->labelEnchantDesc,
                              &panel->labelEnchantUpgradeValue1, &panel->labelEnchantUpgradeValue2,
                              &panel->labelEnchantInfoTwoLine, &panel->labelLevelMax})
      EXPECT_EQ(Shown(*label), label->Get() == prompt.Get()) << (*label)->GetGameObject()->Name();
    EXPECT_FALSE(Shown(panel->buttonEnchant));
    EXPECT_FALSE(Shown(panel->buttonDisenchant));
  };
  onlyShown(panel->labelTextSelectItem);
  for (const auto& tome : panel->stonePlatformsBooks) EXPECT_FALSE(Shown(tome->spriteBookBw)) << "no tome greyed";

  Row* weapon = RowOf(screen, T::Weapon, R::Legendary);
  Tap(weapon->buttonSelect);
  Step(0.6f);
  onlyShown(panel->labelTextSelectBook);
  // The pulse invites a choice and runs under a fixed id; the check after the tome's tap expects
  // it to have stopped.
  EXPECT_TRUE(Engine::Tweens::IsTweening(UIEnchantmentController::BookSelectionId)) << "the tomes pulse";

  Tap(panel->stonePlatformsBooks[3]->buttonBook);
  Step(0.6f);
  EXPECT_FALSE(Shown(panel->labelTextSelectBook));
  EXPECT_TRUE(Shown(panel->labelEnchantDesc));
  EXPECT_FALSE(Engine::Tweens::IsTweening(UIEnchantmentController::BookSelectionId));
  ASSERT_TRUE(Shown(panel->buttonEnchant));
  EXPECT_FALSE(Shown(panel->buttonDisenchant));
  // A button on its own stands in the middle; with two, they move to -82 and 82.
  EXPECT_FLOAT_EQ(panel->buttonEnchant->GetTransform()->LocalPosition().x, 0);
  EXPECT_EQ(panel->labelButtonEnchant->LocalizedStringKey(), "ID_ENCHANT");
  EXPECT_EQ(panel->spriteEnchantResourceBook->SpriteName(), "bookOfFire");

  // Tapping the chosen tome again lets it go: the tome prompt is back.
  Tap(panel->stonePlatformsBooks[3]->buttonBook);
  Step(0.6f);
  onlyShown(panel->labelTextSelectBook);
}

TEST_F(EnchantmentsScreen, AnEnchantedItemPicksItsOwnTomeGreysTheOthersAndShowsBothButtons) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::Ice, 3);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  UIEnchantmentController* panel = Panel(screen);
  Tap(RowOf(screen, T::Weapon, R::Legendary)->buttonSelect);
  Step(0.15f);
  // At half the fade the grey cover must still be below its final alpha of 0.5, so the greying is
  // gradual and not set at once.
  EXPECT_LT(panel->stonePlatformsBooks[1]->spriteBookBw->Alpha(), 0.5f) << "greying takes 0.3 s";
  Step(0.2f);
  // No tome was tapped: the item's own element made the choice as the row was selected.
  EXPECT_EQ(panel->enchantmentsTable->currentlySelectedBook, EnchantmentBookType::Ice);
  EXPECT_TRUE(panel->stonePlatformsBooks[0]->isPlatformActive);
  for (size_t k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(panel->stonePlatformsBooks[k]->spriteBookBw->Alpha(), 0.5f) << k;
  EXPECT_FALSE(Shown(panel->stonePlatformsBooks[0]->spriteBookBw));
  // Disenchant goes to the left and upgrade to the right, at equal distances from the middle.
  EXPECT_FLOAT_EQ(panel->buttonDisenchant->GetTransform()->LocalPosition().x, -82);
  EXPECT_FLOAT_EQ(panel->buttonEnchant->GetTransform()->LocalPosition().x, 82);
  EXPECT_EQ(panel->labelButtonEnchant->LocalizedStringKey(), "ID_UPGRADE");
  // The item is at level 3, so the tomes of all three levels return: 1 + 5 + 15 = 21.
  EXPECT_EQ(TextOf(panel->labelDisenchantResourceBook), "+21") << "tome prices 1, 5, 15 come back";
  EXPECT_EQ(panel->spriteDisenchantResourceBook->SpriteName(), "bookOfIce");
}

TEST_F(EnchantmentsScreen, AtTheMaximumOnlyTheDisenchantButtonShowsCentred) {
  // Each item type is tried one level below its limit and at it, which also shows that a helmet
  // stops at 10 where a weapon goes on to 20.
  const struct {
    T type;
    int32_t level;
    bool atMaximum;
  } cases[] = {{T::Weapon, 19, false}, {T::Weapon, 20, true}, {T::Helmet, 9, false}, {T::Helmet, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.level));
    Prepare(C::WeaponShield, c.type, R::Legendary, true, E::Poison, c.level);
    Screen* screen = OpenSettled();
    ASSERT_NE(screen, nullptr);
    UIEnchantmentController* panel = Panel(screen);
    Tap(RowOf(screen, c.type, R::Legendary)->buttonSelect);
    Step(0.6f);
    EXPECT_TRUE(Shown(panel->buttonDisenchant));
    EXPECT_EQ(Shown(panel->buttonEnchant), !c.atMaximum);
    EXPECT_EQ(Shown(panel->labelLevelMax), c.atMaximum);
    // Alone at the maximum the button is centred; beside the upgrade button it stands to the left.
    EXPECT_FLOAT_EQ(panel->buttonDisenchant->GetTransform()->LocalPosition().x, c.atMaximum ? 0 : -82);
    // Every case needs a newly opened screen to read its entry. The exit is over within 1.35 s in
    // the mask test, so 1.5 s is enough before opening again.
    screen->InitiateHidePopup();
    Step(1.5f);
  }
}

TEST_F(EnchantmentsScreen, ConfirmationsRiseOnTheFirstTapAndWithoutDiamondsEveryDisenchantTapToasts) {
  Prepare(C::WeaponShield, T::Weapon, R::Legendary, true, E::Fire, 2);
  EnchantmentsManager::Instance().SetfireTomCount(50);
  shared->SetGold(1000000);
  // Tomes and gold are plentiful, so the missing diamonds are the one obstacle and the upgrade
  // button stays usable.
  shared->SetDiamonds(0);
  Screen* screen = OpenSettled();
  ASSERT_NE(screen, nullptr);
  UIEnchantmentController* panel = Panel(screen);
  Tap(RowOf(screen, T::Weapon, R::Legendary)->buttonSelect);
  Step(0.6f);
  EXPECT_EQ(panel->spriteButtonDisenchantBg->SpriteName(), "buttonSlicedBigBW");
  EXPECT_EQ(panel->labelButtonDisenchant->Color(), UIConstants::colorUILabelDisabled);
  EXPECT_EQ(panel->spriteButtonEnchantBg->SpriteName(), "buttonSlicedBigGreen") << "the upgrade keeps its own style";
  // A second tap would normally pay. Here each tap must toast anew and raise no confirmation,
  // which is why the last message is cleared before each one.
  for (int tap = 0; tap < 2; ++tap) {
    SharedManager::lastMessage.clear();
    Tap(panel->buttonDisenchant);
    EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_NO_DIAMONDS_AVAILABLE_TITLE")) << tap;
    EXPECT_FALSE(panel->isDisenchantButtonConfirmationActive);
  }
  EXPECT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, 2);

  // The enchant confirmation: pad 5 to 20, price row 40 to 51.
  EXPECT_FLOAT_EQ(panel->spriteButtonEnchantBgPad->GetTransform()->LocalPosition().y, 5);
  Tap(panel->buttonEnchant);
  EXPECT_TRUE(panel->isEnchantButtonConfirmationActive);
  Step(0.3f);
  EXPECT_FLOAT_EQ(panel->spriteButtonEnchantBgPad->GetTransform()->LocalPosition().y, 20);
  EXPECT_FLOAT_EQ(panel->containerEnchantResources->GetTransform()->LocalPosition().y, 51);
  // The id carries the panel's instance number, so this finds the pulse of this panel and not
  // another's.
  EXPECT_TRUE(Engine::Tweens::IsTweening("ButtonEnchantConfirmationAlpha" +
                                         std::to_string(panel->GetGameObject()->GetInstanceID())));
  EXPECT_EQ(Entry(C::WeaponShield, T::Weapon, R::Legendary)->EnchantmentLevel, 2) << "the first tap only asks";
}

// ---- The texts ---------------------------------------------------------------------------

class EnchantmentTexts : public EnchantmentsScreen {
 protected:
  // The panel for one item at one level, with a tome chosen for an item not enchanted.
  UIEnchantmentController* Show(T type, E element, int32_t level) {
    // At level 0 the element is not stored on the item; it is kept for choosing the tome further
    // down.
    Prepare(C::WeaponShield, type, R::Legendary, true, level > 0 ? element : E::None, level);
    Screen* screen = OpenSettled();
    // The tests must check for null, as a screen that did not open gives no panel.
    if (!screen) return nullptr;
    UIEnchantmentController* panel = Panel(screen);
    Tap(RowOf(screen, type, R::Legendary)->buttonSelect);
    Step(0.6f);
    // An enchanted item picks its own tome, and tapping that one would let it go again, so only a
    // plain item gets the second tap.
    if (level == 0) {
      const EnchantmentBookType book = EnchantmentsManager::TranslateEnchantmentTypeToBookType(element);
      Tap(panel->stonePlatformsBooks[static_cast<size_t>(book)]->buttonBook);
      Step(0.6f);
    }
    return panel;
  }
  // The value is passed as text, so a test states its exact spelling: "12.5" becomes a green
  // "12.5%". The helper below does the same without the percent sign.
  static std::string P(const std::string& x) { return "<color=#95EE00FF>" + x + "%</color>"; }
  static std::string N(const std::string& x) { return "<color=#95EE00FF>" + x + "</color>"; }
};

TEST_F(EnchantmentTexts, ValuesPrintWithAtMostThreeDecimals) {
  EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Changed before the screen opens, so the texts are built from these values: 0.125 should print
  // as 12.5 and a whole 2 without decimals.
  model.fire.percentOfDamageBase = 0.125f;
  model.fire.ticksTimeBase = 2;
  UIEnchantmentController* panel = Show(T::Weapon, E::Fire, 0);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Shown(panel->labelEnchantInfoTwoLine));
  EXPECT_EQ(panel->labelEnchantInfoTwoLine->LocalizedStringKey(), "ID_ENCHANT_DESC_EFFECT_WEAPON_FIRE");
  EXPECT_EQ(panel->labelEnchantInfoTwoLine->Parameters(),
            (std::vector<std::string>{"<color=#F0401DFF>", "</color>", P("12.5"), N("2")}));
  EXPECT_EQ(panel->labelEnchantDesc->LocalizedStringKey(), "ID_ENCHANT_DESC_WEAPON_FIRE");

  // The panel in hand goes away with this screen; the pointer is assigned again after the next
  // opening.
  Screen::Instance()->InitiateHidePopup();
  Step(1.5f);
  // A third has no end in decimals: 33.3333... has to be cut to 33.333.
  model.lightning.chanceToCastBase = 1.0f / 3;
  panel = Show(T::Weapon, E::Lightning, 0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->labelEnchantUpgradeValue1->Parameters(), (std::vector<std::string>{P("33.333")}));
}

TEST_F(EnchantmentTexts, APoisonWeaponShowsTheWeaknessModifierOnItsSecondLine) {
  UIEnchantmentController* panel = Show(T::Weapon, E::Poison, 0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->labelEnchantUpgradeValue2->LocalizedStringKey(), "ID_ENCHANT_DESC_EFFECT_WEAPON_TOXICITY_2");
  // The shipped value, written out as a literal so the model cannot supply both sides of the
  // comparison.
  EXPECT_EQ(panel->labelEnchantUpgradeValue2->Parameters(), (std::vector<std::string>{P("10")}));
  // Poison uses the two separate lines, so the shared two-line label must be off.
  EXPECT_TRUE(Shown(panel->labelEnchantUpgradeValue1));
  EXPECT_FALSE(Shown(panel->labelEnchantInfoTwoLine));
}

TEST_F(EnchantmentTexts, AnArmourAtLevel2WithFireShowsReductionsAsPercentagesAndTickCutsAsNumbers) {
  UIEnchantmentController* panel = Show(T::Armor, E::Fire, 2);
  ASSERT_NE(panel, nullptr);
  // R(L) = 0.01 + 0.002 (L - 1), M(L) = 0.05 L with the shipped records.
  EXPECT_EQ(panel->labelEnchantUpgradeValue1->LocalizedStringKey(), "ID_ENCHANT_UPGRADE_OTHER_FIRE_1");
  // The value now, then at the next level: R(2) = 0.012 prints as 1.2% and R(3) = 0.014 as 1.4%.
  EXPECT_EQ(panel->labelEnchantUpgradeValue1->Parameters(), (std::vector<std::string>{P("1.2"), P("1.4")}));
  EXPECT_EQ(panel->labelEnchantUpgradeValue2->LocalizedStringKey(), "ID_ENCHANT_UPGRADE_OTHER_FIRE_2");
  // Tick cuts are plain numbers, so they carry no percent sign: M(2) = 0.1 and M(3) = 0.15.
  EXPECT_EQ(panel->labelEnchantUpgradeValue2->Parameters(),
            (std::vector<std::string>{"<color=#F0401DFF>", "</color>", N("0.1"), N("0.15")}));
  EXPECT_EQ(panel->labelEnchantDesc->LocalizedStringKey(), "ID_ENCHANT_DESC_OTHER_FIRE");
}

TEST_F(EnchantmentTexts, AnIceWeaponAtLevel5ShowsItsDamageNowAndNextOnOneLine) {
  UIEnchantmentController* panel = Show(T::Weapon, E::Ice, 5);
  ASSERT_NE(panel, nullptr);
  // D(5) = 0.05 + 0.05 x 4.
  EXPECT_EQ(panel->labelEnchantUpgradeValue1->LocalizedStringKey(), "ID_ENCHANT_UPGRADE_WEAPON_ICE_1");
  // Level 5 gives 0.25, or 25%; level 6 adds another 0.05 and gives 30%.
  EXPECT_EQ(panel->labelEnchantUpgradeValue1->Parameters(),
            (std::vector<std::string>{"<color=#2FD1EAFF>", "</color>", P("25"), P("30")}));
  EXPECT_FALSE(Shown(panel->labelEnchantUpgradeValue2));
  EXPECT_FALSE(Shown(panel->labelEnchantInfoTwoLine));
}

// A first tap raises the price row over the button: the description's
// lowest line must stay clear of it, whichever line that is.
TEST_F(EnchantmentTexts, TheLowestDescriptionLineStaysClearOfTheRaisedPriceRow) {
  // Pairs each element with the label that ends lowest for it, as a pointer to member, because the
  // panel is a new object in each pass.
  const struct {
    E element;
    UIEnchantmentController::LabelRef UIEnchantmentController::*lowest;
  } cases[] = {{E::Fire, &UIEnchantmentController::labelEnchantInfoTwoLine},
               {E::Poison, &UIEnchantmentController::labelEnchantUpgradeValue2}};
  EnchantmentsManager& model = EnchantmentsManager::Instance();
  // Both tomes and the gold must be at hand, so that the first tap can raise the confirmation this
  // test measures.
  model.SetfireTomCount(5);
  model.SetpoisonTomCount(5);
  shared->SetGold(100000);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.element));
    UIEnchantmentController* panel = Show(T::Weapon, c.element, 0);
    ASSERT_NE(panel, nullptr);
    const UIEnchantmentController::Label* lowest = (panel->*c.lowest).Get();
    ASSERT_TRUE(Shown(panel->*c.lowest));
    Tap(panel->buttonEnchant);
    // Waits until the price row has reached its raised place, 51 instead of 40.
    Step(0.3f);
    ASSERT_TRUE(panel->isEnchantButtonConfirmationActive);
    const Engine::Rect text = lowest->TextMesh()->LocalBounds();
    const UIEnchantmentController::Label* price = panel->labelEnchantResourceCurrency.Get();
    const Engine::Rect row = price->TextMesh()->LocalBounds();
    // Compares the bottom of the text with the top of the price. Text at y 100 with bounds from
    // -10 ends at 90; a price at 60 with bounds from -8 and 16 high tops out at 68, so that
    // passes.
    EXPECT_GE(lowest->GetTransform()->Position().y + text.y, price->GetTransform()->Position().y + row.y + row.height);
    // The next element needs a new screen, since Show prepares the same weapon again before
    // opening.
    Screen::Instance()->InitiateHidePopup();
    Step(1.5f);
  }
}

}  // namespace
}  // namespace Quenthal
