// The inventory swap popup as the inventory's swap button opens it: the
// shipped core with its cloud save, the popup managers and the game state,
// the popup opened through the popup manager. Its looks at set-up and as heroes are picked, the two-tap swap
// with its balance test and confirmation, what the exchange does to the
// heroes' enchantments with the switch off and on, the switch kept in the
// device store and read again after a restart, the inventory opening again
// once the popup has gone, and the swap tour's taps with the price held.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/PlayersDataController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/testing/TestHost.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/SwapCharacterInventoryPopupController.h"
#include "screens/heroes/UISimpleCharacterSelectorController.h"
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TourTaps.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using T = EnumItemType;
using R = EnumItemRarity;
using E = EnchantmentType;
using Screen = SwapCharacterInventoryPopupController;
using Selector = UISimpleCharacterSelectorController;
using Label = Screen::Label;

// Opens the swap popup through the popup manager, picks a hero on each side and raises the swap
// button's click, then checks labels, diamonds, item entries, toasts and the popup that follows.
// The first valid tap arms a confirmation and the second pays and swaps. The popup destroys itself
// once hidden, so a screen pointer must not be used after the inventory has returned. The
// enchantment switch lives in the device's preferences and the last toast in static fields, so the
// fixture clears both before each of its tests. The restart test works without the fixture and
// builds its own hosts.
constexpr const char* kPopupPath = "VARNManagers/UICamera/PopupsParent/VARNPopupSwapCharacterInventory";

class SwapInventoryPopup : public PopupTests::PopupFixture {
 protected:
  // The order matters: the core is started on the host that the base fixture sets up, and the
  // shared manager is created once the core runs.
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    network.Set(true);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
    // The manager may have filled its inventory during the step above. Loading only when it is
    // empty keeps the items from being loaded twice, and the count of 160 stops the test early if
    // the shipped data is not what the cases rely on.
    if (shared->allItemsInInventory.empty()) shared->LoadInventoryObjects(0);
    ASSERT_EQ(shared->allItemsInInventory.size(), 160u);
    Engine::PlayerPrefs::DeleteKey(Screen::SwapEnchantsKey);
    // Four owned heroes, none in the party, so no hub figure puts anything on.
    Testing::SetRosterStates({{left, 1}, {C::Archer, 1}, {C::Mage, 1}, {right, 1}});
    // Toasts are kept in static fields, so a message from an earlier test could otherwise satisfy
    // a check here.
    SharedManager::lastMessage.clear();
    SharedManager::lastMessageTime = 0;
  }
  void TearDown() override {
    // The confirmation's pulse loops without end, so tweens are stopped before the objects they
    // move go away. The core is released before the base fixture takes down the host it was built
    // on.
    Engine::Tweens::KillAll();
    Engine::PlayerPrefs::DeleteKey(Screen::SwapEnchantsKey);
    Testing::SetRosterStates();
    core.reset();
    PopupFixture::TearDown();
  }

  void Step(float seconds) { host.StepSeconds(seconds); }
  bool InventoryBack() {
    // The front popup must be the inventory and also settled, so a caller may close it straight
    // away. The wait is bounded, and false means the inventory did not come in time.
    return host.RunUntil([&] { return Front() && Front()->Type == EnumPopup::Inventory && Settled(); }, 300);
  }

  // Opened as the inventory's swap button opens it, the entrance over.
  Screen* Open() {
    VARNPopupManager::Instance()->ShowSwapCharacterInventoryPopup();
    Screen* screen = nullptr;
    // The pointer is looked up afresh on each poll, so it ends null when the popup never became
    // active. The wait ends when the entrance starts to tween, and the 0.6 s after it let the
    // entrance finish. Callers test the pointer, since the result of the wait is not used.
    host.RunUntil(
        [&] {
          Engine::GameObject* popup = Engine::GameObject::Find(kPopupPath);
          screen = popup && popup->ActiveInHierarchy() ? popup->GetComponent<Screen>() : nullptr;
          return screen && screen->tweensController && screen->tweensController->isTweening;
        },
        400);
    Step(0.6f);
    return screen;
  }
  // Returns null when the selector has no slot for the hero.
  static UISimpleCharacterSelectorSlot* SlotOf(const Engine::Handle<Selector>& selector, C heroClass) {
    for (const auto& slot : selector->characterSlots)
      if (slot && slot->currentCharacterClassInSlot == heroClass) return slot.Get();
    return nullptr;
  }
  // A pick works as a toggle: another hero replaces the one held by that side, and the hero
  // already held is cleared. A missing slot fails the test but leaves only this helper.
  static void Pick(const Engine::Handle<Selector>& selector, C heroClass) {
    UISimpleCharacterSelectorSlot* slot = SlotOf(selector, heroClass);
    ASSERT_NE(slot, nullptr);
    slot->buttonSlot->OnClick.Raise();
  }
  static std::string TextOf(const Engine::Handle<Label>& label) { return label->TextMesh()->Text(); }
  // Reads the object's own active flag and not its parents', so a part can count as shown inside a
  // hidden container. An empty handle counts as not shown. A handle to a game object takes the
  // plain overload below, which the compiler prefers to the template.
  template <class P>
  static bool Shown(const Engine::Handle<P>& part) {
    return part && part->GetGameObject()->ActiveSelf();
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  // This is not the opposite of EnabledLook: a button that changed only some of its parts fails
  // both. Tests therefore ask for the look they expect and do not negate the other one.
  static bool DisabledLook(const Screen& s) {
    return s.spriteButtonSwapBg->SpriteName() == "buttonSlicedBigBW" &&
           s.spriteButtonSwapCurrencyIcon->SpriteName() == "iconCurrencyDiamondBW" &&
           s.labelButtonSwapText->Color() == UIConstants::colorUILabelDisabled &&
           s.labelButtonSwapPrice->OutlineColor() == UIConstants::colorUILabelOutlineDisabled;
  }
  static bool EnabledLook(const Screen& s) {
    return s.spriteButtonSwapBg->SpriteName() == "buttonSlicedBigGreen" &&
           s.spriteButtonSwapCurrencyIcon->SpriteName() == "iconCurrencyDiamond" &&
           s.labelButtonSwapText->Color() == UIConstants::colorUIButtonGreenLabel &&
           s.labelButtonSwapPrice->OutlineColor() == UIConstants::colorUIButtonGreenLabelOutline;
  }
  // Hands out the live inventory entry, not a copy. A test can enchant it before the swap and read
  // from the same pointer afterwards whose it has become.
  std::shared_ptr<JsonEntity_Item> Entry(C heroClass, T type, R rarity) {
    auto entry = shared->GetEntityFromInventory(rarity, type, heroClass);
    EXPECT_NE(entry, nullptr) << "no stored entry";
    return entry;
  }
  void Enchant(const std::shared_ptr<JsonEntity_Item>& entry, E element, int32_t level) {
    entry->EnchantmentType = element;
    entry->EnchantmentLevel = level;
  }

  // Held by pointer so that TearDown can end the core at a chosen moment, ahead of the base
  // fixture.
  std::unique_ptr<Testing::ShippedCoreHost> core;
  TestSupport::NetworkReachabilityFake network;
  SharedManager* shared = nullptr;
  static constexpr C left = C::WeaponShield;
  static constexpr C right = C::Assassin;
};

// ---- Looks ------------------------------------------------------------------------------------

TEST_F(SwapInventoryPopup, SetUpAsksForTwoHeroesAndPickedSidesShowNamePowerAndIcon) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  const std::string select = LocalText("ID_SELECT_HERO");
  // The whole text is compared, colour tag included, because the colour carries meaning: white
  // asks, red refuses and gold names a picked hero.
  EXPECT_EQ(TextOf(screen->labelSelectedCharacterLeft), "<color=#FFFFFFFF>" + select + "</color>");
  EXPECT_EQ(TextOf(screen->labelSelectedCharacterRight), "<color=#FFFFFFFF>" + select + "</color>");
  EXPECT_EQ(TextOf(screen->labelInstruction),
            "<color=#FFFFFFFF>" + Engine::ToUpper(LocalText("ID_INV_SWAP_INSTR")) + "</color>");
  EXPECT_TRUE(DisabledLook(*screen));
  EXPECT_FALSE(Shown(screen->containerArrows));
  EXPECT_FALSE(Shown(screen->labelSelectedCharacterPowerLeft));
  EXPECT_FALSE(Shown(screen->spriteButtonSwapBgPad)) << "the confirmation waits hidden";
  EXPECT_EQ(TextOf(screen->labelButtonSwapPrice), "1000");
  EXPECT_EQ(TextOf(screen->labelButtonToggleEnchants), LocalText("ID_DISABLED"));

  // The same hero on both sides.
  Pick(screen->characterSelectorControllerLeft, C::Archer);
  Pick(screen->characterSelectorControllerRight, C::Archer);
  // Both sides are filled here, yet the swap stays impossible: two picks are not enough, they must
  // differ.
  EXPECT_FALSE(screen->isSwapPossible);
  EXPECT_EQ(TextOf(screen->labelInstruction),
            "<color=#EE0054FF>" + Engine::ToUpper(LocalText("ID_INV_SWAP_SAME_CLASS")) + "</color>");
  EXPECT_FALSE(Shown(screen->containerArrows));
  EXPECT_FALSE(Shown(screen->spriteClassIconLeft));
  EXPECT_FALSE(Shown(screen->spriteClassIconRight));
  EXPECT_TRUE(DisabledLook(*screen));
  // The greyed button still takes the tap. It answers with the reason as a toast and must not arm
  // the confirmation.
  screen->buttonSwap->OnClick.Raise();
  EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_INV_SWAP_SAME_CLASS"));
  EXPECT_FALSE(screen->isSwapButtonConfirmationActive);

  // Two different heroes: names in gold, icons, power, the arrows and the green look.
  Pick(screen->characterSelectorControllerRight, C::Mage);
  EXPECT_TRUE(screen->isSwapPossible);
  EXPECT_EQ(TextOf(screen->labelSelectedCharacterLeft),
            "<color=#FCC24EFF>" + CharactersManager::GetCharacterClassName(C::Archer) + "</color>");
  EXPECT_EQ(screen->spriteClassIconLeft->SpriteName(), "iconClassArcher");
  EXPECT_EQ(screen->spriteClassIconRight->SpriteName(), "iconClassMage");
  EXPECT_TRUE(Shown(screen->spriteClassIconLeft));
  EXPECT_TRUE(Shown(screen->containerArrows));
  EXPECT_TRUE(Shown(screen->labelSelectedCharacterPowerLeft));
  EXPECT_EQ(screen->labelSelectedCharacterPowerLeft->labelController.localizedStringKey, "ID_POWER_X");
  // The power is passed as a parameter of the localised text and not written into it, so the check
  // compares the formatted number, grouped by thousands and without decimals.
  EXPECT_EQ(screen->labelSelectedCharacterPowerLeft->Parameters().at(0),
            Engine::FormatSingle(PlayersDataController::GetPower(C::Archer), "N0"));
  EXPECT_TRUE(EnabledLook(*screen));

  // A side cleared asks again, without a colour tag.
  Pick(screen->characterSelectorControllerLeft, C::Archer);
  EXPECT_EQ(TextOf(screen->labelSelectedCharacterLeft), select);
  EXPECT_FALSE(Shown(screen->labelSelectedCharacterPowerLeft));
  EXPECT_TRUE(DisabledLook(*screen));
  // The toast follows the present obstacle: with a side empty it asks for a hero, where it named
  // the equal classes before.
  screen->buttonSwap->OnClick.Raise();
  EXPECT_EQ(SharedManager::lastMessage, select);
}

// ---- Taps -------------------------------------------------------------------------------------

TEST_F(SwapInventoryPopup, ABalanceBelowThePriceOnlyToastsAndAnEqualOneArmsThenSwaps) {
  Testing::AnalyticsRecorder analytics;
  Testing::LogCapture log;
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  Pick(screen->characterSelectorControllerLeft, left);
  Pick(screen->characterSelectorControllerRight, right);
  ASSERT_TRUE(screen->isSwapPossible);

  // One diamond below the price of 1000. The exact price further down must pass, so the two
  // balances together pin the limit as at least 1000.
  shared->SetDiamonds(999, "Test", true);
  screen->buttonSwap->OnClick.Raise();
  EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_NO_DIAMONDS_AVAILABLE_TITLE"));
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);
  EXPECT_FALSE(screen->isSwapButtonConfirmationActive) << "nothing armed";
  EXPECT_FALSE(Shown(screen->spriteButtonSwapBgPad));

  shared->SetDiamonds(1000, "Test", true);
  screen->buttonSwap->OnClick.Raise();
  ASSERT_TRUE(screen->isSwapButtonConfirmationActive);
  EXPECT_EQ(shared->Diamonds(), 1000) << "the first tap only arms";
  ASSERT_TRUE(Shown(screen->spriteButtonSwapBgPad));
  // No frame has passed since the tap, so the pad is already visible but still at rest; the 0.25 s
  // that follow take it to its armed height.
  EXPECT_FLOAT_EQ(screen->spriteButtonSwapBgPad->GetTransform()->LocalPosition().y, Screen::PadRestY);
  Step(0.25f);
  EXPECT_FLOAT_EQ(screen->spriteButtonSwapBgPad->GetTransform()->LocalPosition().y, Screen::PadArmedY);
  EXPECT_FLOAT_EQ(screen->labelTextSwapConfirmation->Alpha(), 1);
  // The mask pulses up to 0.7 over 0.4 s and back, without end (read a frame
  // or so after each turn).
  const auto mask = [&] { return screen->spriteButtonSwapMask->GetColor().a; };
  // Counted from the arming tap, this reads the mask at 0.25 + 0.15 = 0.40 s, its first peak. The
  // next two reads fall at 0.80 s, the low point, and at 1.20 s, the second peak, which a pulse
  // that ran only once would not reach.
  Step(0.15f);
  EXPECT_GT(mask(), 0.6f) << "near the pulse's peak";
  // The small margin allows for rounding when the pulse touches its upper limit.
  EXPECT_LE(mask(), Screen::MaskArmedAlpha + 1e-4f);
  Step(0.4f);
  EXPECT_LT(mask(), 0.1f) << "back down";
  Step(0.4f);
  EXPECT_GT(mask(), 0.6f) << "and up again, looping";

  // Changing a hero disarms; the next tap arms again.
  Pick(screen->characterSelectorControllerRight, right);
  EXPECT_FALSE(screen->isSwapButtonConfirmationActive);
  Pick(screen->characterSelectorControllerRight, right);
  Step(0.5f);
  EXPECT_FALSE(Shown(screen->spriteButtonSwapBgPad)) << "lowered and hidden";
  // Hiding the pad is not enough: the looping tween must have ended too, or it would go on
  // changing the alpha of a hidden part.
  EXPECT_FALSE(Engine::Tweens::IsTweening(screen->SequenceId(Screen::ConfirmationAlphaId)));
  screen->buttonSwap->OnClick.Raise();
  ASSERT_TRUE(screen->isSwapButtonConfirmationActive);

  // The button is armed, so this tap pays: 1000 - 1000 leaves 0.
  screen->buttonSwap->OnClick.Raise();
  EXPECT_EQ(shared->Diamonds(), 0);
  const Testing::AnalyticsRecorder::Event* swap = analytics.Last("swap");
  ASSERT_NE(swap, nullptr);
  EXPECT_EQ(*swap->own.Find("left_class"), PM::PropertyValue(std::string(EnumName(left))));
  EXPECT_EQ(*swap->own.Find("right_class"), PM::PropertyValue(std::string(EnumName(right))));
  EXPECT_EQ(*swap->own.Find("price"), PM::PropertyValue(int32_t{1000}));
  // A finished swap empties both sides, so a further tap cannot repeat it.
  EXPECT_FALSE(screen->characterSelectorControllerLeft->isCharacterSlotSelected);
  EXPECT_FALSE(screen->characterSelectorControllerRight->isCharacterSlotSelected);
  EXPECT_EQ(TextOf(screen->labelSelectedCharacterLeft), LocalText("ID_SELECT_HERO"));
  EXPECT_EQ(SharedManager::lastMessage, LocalText("ID_SWAP_INVENTORY_SUCCESS"));
  EXPECT_TRUE(CharactersManager::characterSaveDirty);
  EXPECT_TRUE(log.Contains("Swap: " + std::string(EnumName(left)) + " <-> " + std::string(EnumName(right)) +
                           " for 1000 diamonds"));

  // The popup leaves and the inventory of the current slot comes back.
  EXPECT_TRUE(InventoryBack()) << "the inventory opens again";
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr) << "the popup is destroyed when hidden";
}

// ---- Enchantments -----------------------------------------------------------------------------

TEST_F(SwapInventoryPopup, WithTheSwitchOffEnchantmentsStayWithTheHeroesAndOnTheyMoveWithTheItems) {
  // Enough for the three cases, which pay 1000 each.
  shared->SetDiamonds(100000, "Test", true);
  // The moving helmet starts as Fire 2. With the switch off it takes what the receiving hero has
  // on his helmet of the same rarity, Ice 3 or nothing; with the switch on it arrives as Fire 2,
  // whatever the receiver had.
  const struct {
    const char* name;
    bool switchOn;
    bool ownerEnchanted;
    E expected;
    int32_t expectedLevel;
  } cases[] = {
      {"off: the new owner's element and level", false, true, E::Ice, 3},
      {"off: none where the new owner had none", false, false, E::None, 0},
      {"on: its own", true, true, E::Fire, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored before the popup opens, because the popup takes the switch's position from the
    // preferences and the label checked below shows it.
    Engine::PlayerPrefs::SetInt(Screen::SwapEnchantsKey, c.switchOn ? 1 : 0);
    // Both entries share type and rarity, which is what pairs a moving item with the receiver's
    // own.
    auto moving = Entry(left, T::Helmet, R::Legendary);
    auto owners = Entry(right, T::Helmet, R::Legendary);
    Enchant(moving, E::Fire, 2);
    Enchant(owners, c.ownerEnchanted ? E::Ice : E::None, c.ownerEnchanted ? 3 : 0);
    Screen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->labelButtonToggleEnchants), LocalText(c.switchOn ? "ID_ENABLED" : "ID_DISABLED"));
    Pick(screen->characterSelectorControllerLeft, left);
    Pick(screen->characterSelectorControllerRight, right);
    // Two taps with no frame between them: the first arms and the second already swaps, so the
    // confirmation does not depend on its animation.
    screen->buttonSwap->OnClick.Raise();
    screen->buttonSwap->OnClick.Raise();
    // The swap changes the owner inside the entry, so the pointer taken before it still leads to
    // the moved helmet.
    EXPECT_EQ(moving->ItemClass, right) << "the same entry, now the other hero's";
    EXPECT_EQ(moving->EnchantmentType, c.expected);
    EXPECT_EQ(moving->EnchantmentLevel, c.expectedLevel);
    ASSERT_TRUE(InventoryBack());
    CloseFront();
    // Back as they were for the next case.
    shared->SwapInventoryItems(right, left, true);
  }
}

TEST_F(SwapInventoryPopup, TwoArrivingItemsOfOneRarityAndTypeBothTakeTheOwnersEnchantment) {
  shared->SetDiamonds(1000, "Test", true);
  auto first = Entry(left, T::Helmet, R::Legendary);
  // A copy with an identity of its own, so the left hero brings two helmets of one rarity and type
  // while the right hero has a single one to take the enchantment from.
  auto second = std::make_shared<JsonEntity_Item>(*first);
  shared->allItemsInInventory.push_back(second);
  Enchant(first, E::Fire, 2);
  Enchant(second, E::Poison, 5);
  Enchant(Entry(right, T::Helmet, R::Legendary), E::Lightning, 4);
  // The third argument is the switch, here off. The receiver's Lightning 4 must reach both
  // arrivals; the second one may keep neither its own Poison 5 nor pick up the first one's Fire 2.
  shared->SwapInventoryItems(left, right, false);
  for (const auto& arrived : {first, second}) {
    EXPECT_EQ(arrived->ItemClass, right);
    EXPECT_EQ(arrived->EnchantmentType, E::Lightning);
    EXPECT_EQ(arrived->EnchantmentLevel, 4);
  }
  // Shared pointers compare by address, so this removes the copy alone and leaves the original,
  // although their contents are alike.
  std::erase(shared->allItemsInInventory, second);
}

TEST_F(SwapInventoryPopup, TheSwitchIsADevicePreferenceAFreshPopupReads) {
  Screen* screen = Open();
  ASSERT_NE(screen, nullptr);
  // Set-up deleted the key, and a missing key reads as off, so the first tap turns the switch on.
  screen->buttonToggleEnchants->OnClick.Raise();
  // The default of -1 tells a key that was never written from a stored 0. The same default on the
  // cloud save proves the key absent there.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Screen::SwapEnchantsKey, -1), 1);
  EXPECT_EQ(TextOf(screen->labelButtonToggleEnchants), LocalText("ID_ENABLED"));
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore(Screen::SwapEnchantsKey, -1), -1) << "not in the cloud save";

  // The back key closes it; the next popup starts from the stored position.
  PressBack();
  ASSERT_TRUE(InventoryBack());
  CloseFront();
  // The first popup was destroyed when it closed, so this is a new one that can know the position
  // only from the store.
  screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Screen::isSwapEnchantsEnabled());
  EXPECT_EQ(TextOf(screen->labelButtonToggleEnchants), LocalText("ID_ENABLED"));
  // Switching off stores 0 and does not delete the key, which the -1 default would reveal.
  screen->buttonToggleEnchants->OnClick.Raise();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(Screen::SwapEnchantsKey, -1), 0);
  EXPECT_EQ(TextOf(screen->labelButtonToggleEnchants), LocalText("ID_DISABLED"));
}

TEST(SwapEnchantsSwitch, ItsPositionIsReadAgainAfterARestart) {
  Testing::TempFolder folder;
  const std::string prefs = (folder / "prefs.sqlite").string();
  // Both passes use one file. The second starts with the 1 left by the first, so an off position
  // has to be written over it; a missing key would not show the difference.
  for (const bool position : {true, false}) {
    SCOPED_TRACE(position ? "on" : "off");
    {
      // The inner scope ends the first host before the second one opens the same preferences file.
      Engine::TestHost first({.preferencesPath = prefs, .dataFolder = folder.Path()});
      Screen::SetisSwapEnchantsEnabled(position);
      first.Step();
      first.GetRuntime().Shutdown();
    }
    // On the device's disk, not only in this process.
    EXPECT_EQ(Engine::PreferenceStore(prefs).GetInt(Screen::SwapEnchantsKey, -1), position ? 1 : 0);
    Engine::TestHost restarted({.preferencesPath = prefs, .dataFolder = folder.Path()});
    EXPECT_EQ(Screen::isSwapEnchantsEnabled(), position);
    restarted.GetRuntime().Shutdown();
  }
}

TEST_F(SwapInventoryPopup, TheToursTapsSwapTheWarriorAndTheArcherWhenThePriceIsHeld) {
  // The tap paths are read from the tour's own script, so renaming a part of the popup without
  // changing the script makes this test fail.
  const std::optional<std::vector<std::string>> paths = Testing::TourClicks("swap-tour.txt", std::string(kPopupPath) + "/");
  ASSERT_TRUE(paths.has_value());
  ASSERT_EQ(paths->size(), 4u) << "a hero a side and two taps on the price";
  shared->SetDiamonds(1000, "Test", true);
  Testing::LogCapture log;
  // The pointer is only checked, not kept, since the taps find their targets by path.
  ASSERT_NE(Open(), nullptr);
  for (const std::string& path : *paths) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(Testing::TapShown(path));
    // Leaves time between the taps for the button to change its look and for the armed pad to come
    // up before the tour goes on.
    Step(0.35f);
  }
  // The log names the pair, so it shows that the script picks these two heroes in this order.
  // Set-up makes both of them owned.
  EXPECT_TRUE(log.Contains("Swap: WeaponShield <-> Archer for 1000 diamonds"));
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_TRUE(InventoryBack());
}

}  // namespace
}  // namespace Quenthal
