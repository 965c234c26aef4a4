// The enchanting screen's mini hero selector as the game builds it (its
// shipped templates) on the shipped core: the hero it starts on, its layout,
// the taps it takes and refuses, what a tap tells the screen and the list,
// and the screen's set-up that makes the row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/PopupTemplates.h"
#include "balance/constants/UIConstants.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/CraftingEngagementPopupPrefabs.h"
#include "game/content/MiniCharacterSelectorContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/crafting/EnchantmentsPopupController.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/crafting/enchanting/UIStonePlatform.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"
#include "state/SharedManager.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using Row = UIMiniCharacterSelectorController;
using Slot = UIMiniCharacterSelectorSlot;
using State = Row::SlotState;
using Color = Engine::Color;

// The preference that remembers the chosen hero's class id. It is deleted before and after each
// test, because a leftover value would decide which slot the next test starts on.
constexpr const char* kKey = Row::LastSelectedKey;

// Holds one row wired by hand to a list controller and an enchanting screen, so a tap on a slot
// can be followed through all three. The row has no slots until Build runs, which lets a test set
// the roster, the saved id or the class ids first.
class MiniCharacterSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    Engine::PlayerPrefs::DeleteKey(kKey);
    // Refused taps are checked against this text and its duration, so both start from the empty
    // state that means no message was shown.
    SharedManager::lastMessage.clear();
    SharedManager::lastMessageTime = 0;
    // The shipped atlas: every class icon the row names must be in it.
    RegisterUIAtlases();
    // Registered ahead of the attach on the next line, which builds the row from these templates.
    RegisterMiniCharacterSelectorTemplates();
    row = AttachMiniCharacterSelector(nullptr, {0, 0, 0});
    ASSERT_NE(row, nullptr);
    items = Engine::GameObject::Create("EnchantedItems")->AddComponent<UIEnchantedItemsController>();
    screen = Engine::GameObject::Create("Enchanting")->AddComponent<UIEnchantmentController>();
    // The links run from the row to the list and the screen, and from the screen to the list. A
    // tap uses them to ask whether it may go ahead and to pass on the change of hero.
    row->enchantedItemsController = items;
    row->enchantmentController = screen;
    screen->enchantedItemsController = items;
    // Nothing here fills the list, so its flag is raised by hand. While it is false a tap is
    // refused, as the "list not built" case shows.
    items->isScrollPopulated = true;
    prompt = LabelAt("SelectItem", nullptr, {0, 0, 0}, 16, 200, 20);
    // Hidden at the start, so finding it shown after a tap proves that the panel was refreshed.
    prompt->GetGameObject()->SetActive(false);
    screen->labelTextSelectItem = prompt;
    // Made here but not handed to the list. The tests that need a covered rebuild, or proof that
    // none took place, assign it to the list themselves.
    dimmer = Engine::GameObject::Create("Dimmer")->AddComponent<Engine::Sprite>();
    dimmer->SetAlpha(0);
    // States 1 and 2 both count as unlocked, while a class left out of the roster is locked. That
    // is why Reaper can serve as the locked hero below.
    Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 1}, {C::Mage, 1}});
  }
  void TearDown() override {
    // Some tests end with fades still running, for instance right after a tap with no step, so the
    // tweens are stopped before the shared state is put back.
    Engine::Tweens::KillAll();
    Engine::PlayerPrefs::DeleteKey(kKey);
    Testing::SetRosterStates();
    SharedManager::lastMessage.clear();
    Engine::RunWideState::Reset();
  }

  // May be called repeatedly in one test. The row replaces its slots each time, so slot pointers
  // taken before a second call must be fetched again.
  void Build() {
    row->InstantiateButtons();
    Step();
  }
  // With no argument this runs a single frame; a positive time goes through StepSeconds instead.
  void Step(float seconds = 0) {
    if (seconds > 0)
      core.Host().StepSeconds(seconds);
    else
      core.Host().Step();
  }
  // Plain pointers in row order, read afresh from the row's handles on each call. An entry may be
  // null, which the lookup by class below allows for.
  std::vector<Slot*> Slots() const {
    std::vector<Slot*> slots;
    for (const auto& s : row->characterSelectorSlots) slots.push_back(s.Get());
    return slots;
  }
  // The slot of a class in the default order (WeaponShield, Archer, Mage, Assassin, ...).
  Slot* Of(C heroClass) const {
    for (Slot* s : Slots())
      if (s && s->currentClassInSlot == heroClass) return s;
    // Reached when no slot holds the class, as happens once a test narrows the row's class ids.
    return nullptr;
  }
  // Raises the click event directly, with no pointer position or hit test. A slot that should not
  // react, such as an inactive one, therefore has to refuse by itself.
  static void Tap(Slot* s) { s->buttonSelect->OnClick.Raise(); }
  // Looks at the object's own active flag, not at its parents or its alpha. A label that has just
  // begun to fade in from alpha 0 already counts as shown.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
  // Class ids start at 0, so -1 can stand for "no choice saved" without clashing with a hero.
  static int32_t Saved() { return Engine::PlayerPrefs::GetInt(kKey, -1); }
  Slot* Selected() const { return row->currentlySelectedSlot.Get(); }

  // Built with the fixture, before SetUp asks whether it started. At 60 frames a second, the 0.35
  // s waits below come to 21 frames.
  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 1.0f / 60}};
  Row* row = nullptr;
  UIEnchantedItemsController* items = nullptr;
  UIEnchantmentController* screen = nullptr;
  // The panel's item prompt, shown by each refresh without a selected item.
  Orvandel::Localization::TextMeshOutline* prompt = nullptr;
  Engine::Sprite* dimmer = nullptr;
};

// ---- the hero it starts on --------------------------------------------------------------

TEST_F(MiniCharacterSelector, StartsOnTheSavedHeroElseTheFirstUnlockedOneInSlotOrderAndSavesNothing) {
  // A saved id wins even when its hero is locked. With nothing saved, the first unlocked slot in
  // row order is taken. A saved id that matches no slot, such as 9, selects nobody; it does not
  // fall back to the first unlocked hero.
  struct Case {
    const char* name;
    std::vector<std::pair<C, int32_t>> roster;
    int32_t saved;     // -1: nothing saved
    C selected;        // Count: none
  };
  // In the second case the warrior is missing from the roster and so locked. The search goes on to
  // the next slot, Archer in state 1, and stops there although Mage further on has state 2.
  const Case cases[] = {
      {"no choice, warrior unlocked", {{C::WeaponShield, 2}, {C::Archer, 1}, {C::Mage, 1}}, -1, C::WeaponShield},
      {"no choice, warrior locked", {{C::Mage, 2}, {C::Archer, 1}}, -1, C::Archer},
      {"saved mage", {{C::WeaponShield, 2}, {C::Archer, 1}, {C::Mage, 1}}, 2, C::Mage},
      {"saved mage, locked now", {{C::WeaponShield, 2}}, 2, C::Mage},
      {"saved id no slot holds", {{C::WeaponShield, 2}}, 9, C::Count},
      {"no choice, nobody unlocked", {}, -1, C::Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case unlocked before this case's own states are written.
    Testing::SetRosterStates();
    for (auto [heroClass, state] : c.roster) CharactersManager::GetCharacterInfo(heroClass).state = state;
    // The key is removed rather than set to -1, so that the final check can tell "nothing written"
    // from a stored number.
    if (c.saved == -1)
      Engine::PlayerPrefs::DeleteKey(kKey);
    else
      Engine::PlayerPrefs::SetInt(kKey, c.saved);
    Build();

    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 8u);
    int selectedCount = 0;
    for (Slot* s : slots) {
      const bool unlocked = CharactersManager::CheckIfClassIsUnlocked(s->currentClassInSlot);
      const bool isSelected = s->currentClassInSlot == c.selected;
      // Counted from the slots' own states, apart from the row's handle, so two slots marked
      // selected at once would be caught.
      selectedCount += s->currentSlotState == State::Selected;
      EXPECT_TRUE(s->GetGameObject()->ActiveSelf());
      EXPECT_EQ(s->spriteClassIcon->SpriteName(), Row::GetClassIconSpriteName(s->currentClassInSlot));
      // Asked before the lock, because a saved hero who is locked now still gets the full selected
      // look.
      if (isSelected) {
        EXPECT_EQ(s->currentSlotState, State::Selected);
        EXPECT_EQ(Selected(), s);
        EXPECT_TRUE(Shown(s->labelClassName.Get()));
        EXPECT_TRUE(Shown(s->spriteBackgroundSelected.Get()));
        // The resting height of the name. Fading out lifts it from here, to 44 at the end.
        EXPECT_EQ(s->labelClassName->GetTransform()->LocalPosition(), (Engine::Vector3{0, 24, -3}));
        EXPECT_EQ(s->spriteClassIcon->GetColor(), UIConstants::colorUIButtonGreenLabel);
      } else if (unlocked) {
        EXPECT_EQ(s->currentSlotState, State::Unselected);
        EXPECT_FALSE(Shown(s->labelClassName.Get()));
        EXPECT_FALSE(Shown(s->spriteBackgroundSelected.Get()));
        EXPECT_EQ(s->spriteClassIcon->GetColor(), UIConstants::colorUIButtonYellowLabel);
      } else {
        EXPECT_EQ(s->currentSlotState, State::Locked) << EnumName(s->currentClassInSlot);
        EXPECT_TRUE(Shown(s->spriteBackgroundLocked.Get()));
        EXPECT_EQ(s->spriteClassIcon->GetColor(), Color::white());
      }
      // This plate stays on in all three states; the selected and locked plates are shown in
      // addition to it.
      EXPECT_TRUE(Shown(s->spriteBackgroundUnselected.Get()));
    }
    EXPECT_EQ(selectedCount, c.selected == C::Count ? 0 : 1);
    if (c.selected == C::Count) {
      EXPECT_EQ(Selected(), nullptr);
    }
    EXPECT_EQ(Saved(), c.saved) << "the set-up never writes the choice";
  }
  // Made again, the row replaces its slots instead of adding to them.
  EXPECT_EQ(row->parentButtons->ChildCount(), 8);
}

TEST_F(MiniCharacterSelector, TheSelectedClassNameIsTheLocalizedNameAndIconNamesFollowTheEnumerators) {
  Engine::PlayerPrefs::SetInt(kKey, 2);
  Build();
  EXPECT_EQ(Of(C::Mage)->labelClassName->labelController.nonLocalizedText,
            CharactersManager::GetCharacterClassName(C::Mage));
  // Without this, an empty name on both sides would satisfy the comparison above.
  EXPECT_FALSE(CharactersManager::GetCharacterClassName(C::Mage).empty());
  EXPECT_EQ(Row::GetClassIconSpriteName(C::Mage), "iconClassMage");
  EXPECT_EQ(Row::GetClassIconSpriteName(C::WeaponShield), "iconClassWeaponShield");
  // The default order of the row, by class id.
  std::vector<C> order;
  for (Slot* s : Slots()) order.push_back(s->currentClassInSlot);
  EXPECT_EQ(order, (std::vector<C>{C::WeaponShield, C::Archer, C::Mage, C::Assassin, C::Spearman, C::Reaper,
                                   C::Paladin, C::Shinobi}));
}

// ---- layout -----------------------------------------------------------------------------

TEST_F(MiniCharacterSelector, SlotsStand45ApartAroundTheMiddle) {
  struct Case {
    std::vector<int32_t> ids;
    std::vector<float> x;
  };
  // Slot k of n stands at (k - (n - 1) / 2) * 45. With eight slots the first is at -3.5 * 45 =
  // -157.5. With seven the fourth lands on 0, and a single slot sits in the middle.
  const Case cases[] = {
      {{0, 1, 2, 3, 5, 4, 6, 7}, {-157.5f, -112.5f, -67.5f, -22.5f, 22.5f, 67.5f, 112.5f, 157.5f}},
      {{0, 1, 2, 3, 5, 4, 6}, {-135, -90, -45, 0, 45, 90, 135}},
      {{2, 0}, {-22.5f, 22.5f}},
      {{4}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    // Set before Build, since the row makes its slots from this list and in its order.
    row->availableCharactersIds = c.ids;
    Build();
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), c.x.size());
    for (size_t k = 0; k < slots.size(); ++k) {
      EXPECT_FLOAT_EQ(slots[k]->GetTransform()->LocalPosition().x, c.x[k]) << k;
      // The number in the name is the place in the row, not the class id: ids {2, 0} still give
      // names ending in 0 and 1.
      EXPECT_EQ(slots[k]->GetGameObject()->Name(), std::string(Row::SlotName) + std::to_string(k));
    }
  }
}

// The selected hero's name, outline copies included, sits wholly above its
// plate: where it is shown and all the way up its rise as it fades.
TEST_F(MiniCharacterSelector, TheSelectedNameClearsThePlatesTop) {
  Engine::PlayerPrefs::SetInt(kKey, 0);
  Build();
  for (C heroClass : {C::WeaponShield, C::Spearman, C::Assassin}) {
    Slot* s = Of(heroClass);
    ASSERT_NE(s, nullptr);
    // Called on the slot itself, because Spearman and Assassin are locked in this roster and a tap
    // on them would be refused.
    s->SetAsSelected();
    Step();
    const Engine::SlicedSprite* plate = s->spriteBackgroundSelected.Get();
    const float plateTop = plate->GetTransform()->Position().y + plate->Dimensions().y / 2;
    s->TweenAsUnselected();
    // Reads first and steps afterwards, so the name is measured at 0, 0.1, 0.2 and 0.3 s into the
    // fade, beginning at its resting place.
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(s->labelClassName->TextMesh()->Text() + " frame " + std::to_string(frame));
      // Starts above any real position so that the first mesh replaces it. The lowest edge over
      // the name and its outline copies is what must clear the plate.
      float bottom = 1e9f;
      for (Engine::TextMesh* mesh : s->labelClassName->GetGameObject()->GetComponentsInChildren<Engine::TextMesh>())
        bottom = std::min(bottom, mesh->GetTransform()->Position().y + mesh->LocalBounds().y);
      EXPECT_GE(bottom, plateTop);
      Step(0.1f);
    }
  }
}

// ---- taps -------------------------------------------------------------------------------

TEST_F(MiniCharacterSelector, AnAcceptedTapSwapsTheLooksRebuildsTheListAndSavesTheHero) {
  Build();
  Slot* warrior = Of(C::WeaponShield);
  Slot* archer = Of(C::Archer);
  ASSERT_EQ(Selected(), warrior);

  Tap(archer);
  // The row's handle moves at once, while the old slot keeps its selected state until its fade
  // ends. For that time two slots report Selected, and the handle alone tells which hero is
  // chosen.
  EXPECT_EQ(Selected(), archer);
  EXPECT_EQ(archer->currentSlotState, State::Selected);
  EXPECT_EQ(Saved(), SharedManager::GetClassId(C::Archer));
  EXPECT_TRUE(Shown(prompt)) << "no item selected: the panel refreshes to its item prompt";
  // Both fade: the new plate and name from clear, the old one still shown until its fade ends.
  EXPECT_FLOAT_EQ(archer->spriteBackgroundSelected->Alpha(), 0);
  EXPECT_FLOAT_EQ(archer->labelClassName->Alpha(), 0);
  EXPECT_TRUE(Shown(warrior->labelClassName.Get()));
  EXPECT_EQ(warrior->currentSlotState, State::Selected) << "the old slot goes unselected when its fade ends";

  // Longer than the fade, so the end values can be compared exactly.
  Step(0.35f);
  EXPECT_FLOAT_EQ(archer->spriteBackgroundSelected->Alpha(), 1);
  EXPECT_FLOAT_EQ(archer->labelClassName->Alpha(), 1);
  EXPECT_EQ(archer->spriteClassIcon->GetColor(), UIConstants::colorUIButtonGreenLabel);
  EXPECT_EQ(warrior->currentSlotState, State::Unselected);
  EXPECT_FALSE(Shown(warrior->labelClassName.Get()));
  EXPECT_FALSE(Shown(warrior->spriteBackgroundSelected.Get()));
  // The name has risen 20 from its resting height of 24.
  EXPECT_FLOAT_EQ(warrior->labelClassName->GetTransform()->LocalPosition().y, 44);
  EXPECT_EQ(warrior->spriteClassIcon->GetColor(), UIConstants::colorUIButtonYellowLabel);

  // With an item picked, the item is told the hero changed instead.
  auto* item = Engine::GameObject::Create("Item")->AddComponent<UIEnchantedItem>();
  // Wired to the same list and screen as the row, so selecting the item is seen by both.
  item->enchantedItemsController = items;
  item->enchantmentController = screen;
  item->SetAsSelected();
  EXPECT_FALSE(Shown(prompt)) << "an item selected: no item prompt";
  // The tap reaches the item through the list: the item deselects itself, the list forgets it, and
  // that deselection brings the prompt back.
  Tap(Of(C::Mage));
  EXPECT_EQ(item->currentSlotState, UIEnchantedItem::SlotState::Unselected);
  EXPECT_EQ(items->currentlySelectedItem.Get(), nullptr);
  EXPECT_TRUE(Shown(prompt)) << "the item's deselection refreshes the panel";
  EXPECT_EQ(Saved(), SharedManager::GetClassId(C::Mage));

  // The old slot can be chosen again once its fade is over.
  Step(0.35f);
  Tap(warrior);
  EXPECT_EQ(Selected(), warrior);
  EXPECT_EQ(Saved(), 0);
  Step(0.35f);
  EXPECT_TRUE(Shown(warrior->labelClassName.Get())) << "the earlier fade-out never hides a reselected name";
}

// Each case starts from a row standing on the warrior, puts one obstacle in the way and taps.
// Afterwards the selection, the tapped slot's state, the list and the saved choice must be as
// before. The locked hero is the one refusal that tells the player why.
TEST_F(MiniCharacterSelector, RefusedTapsChangeNothing) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below can't capture the fixture and receive the
    // list and the screen as arguments.
    void (*prepare)(UIEnchantedItemsController&, UIEnchantmentController&);
    C tapped;
    const char* message;
  };
  const Case cases[] = {
      {"locked hero", [](UIEnchantedItemsController&, UIEnchantmentController&) {}, C::Reaper, "GLADIATOR IS LOCKED"},
      {"selected hero", [](UIEnchantedItemsController&, UIEnchantmentController&) {}, C::WeaponShield, ""},
      {"list not built", [](UIEnchantedItemsController& l, UIEnchantmentController&) { l.isScrollPopulated = false; },
       C::Archer, ""},
      {"book platform moving",
       [](UIEnchantedItemsController&, UIEnchantmentController& e) {
         auto* tome = Engine::GameObject::Create("Tome")->AddComponent<UIStonePlatform>();
         tome->currentBookType = EnchantmentBookType::Fire;
         e.stonePlatformsBooks[0] = tome;
         // The tap follows with no frame in between, so the platform is still on its way when the
         // slot asks.
         tome->ActivatePlatform();
       },
       C::Archer, ""},
      {"item platform moving",
       [](UIEnchantedItemsController&, UIEnchantmentController& e) {
         auto* platform = Engine::GameObject::Create("ItemPlatform")->AddComponent<UIStonePlatform>();
         // The item's platform has a member of its own beside the book platforms, so it needs a
         // case of its own.
         e.stonePlatformItem = platform;
         platform->ActivatePlatform();
       },
       C::Archer, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::DeleteKey(kKey);
    // Undoes the earlier cases. A flag left false, or a platform left in place, would refuse the
    // next tap for the wrong reason.
    items->isScrollPopulated = true;
    screen->stonePlatformsBooks[0] = {};
    screen->stonePlatformItem = {};
    // With a dimmer in place a rebuild of the list would show it, so a dimmer still hidden after
    // the tap proves that no rebuild began.
    items->spriteDimmer = dimmer;
    dimmer->GetGameObject()->SetActive(false);
    SharedManager::lastMessage.clear();
    SharedManager::lastMessageTime = 0;
    Build();
    // Applied after the row is built, so the obstacle meets the tap and not the set-up.
    c.prepare(*items, *screen);
    const State before = Of(c.tapped)->currentSlotState;

    Tap(Of(c.tapped));
    // Waits half a second so that a change arriving late, through a fade or a delay, would be
    // noticed too.
    Step(0.5f);
    EXPECT_EQ(Selected(), Of(C::WeaponShield));
    EXPECT_EQ(Of(C::WeaponShield)->currentSlotState, State::Selected);
    EXPECT_EQ(Of(c.tapped)->currentSlotState, before);
    EXPECT_FALSE(Shown(dimmer)) << "the list is not rebuilt";
    // Set-up writes nothing, so a key found here could only come from the tap. Tapping the hero
    // already selected must not write it either.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey));
    EXPECT_EQ(SharedManager::lastMessage, c.message);
    // An empty expected text means no message, and then the duration must still be 0; a shown
    // message lasts 2.5 s.
    EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, *c.message ? 2.5f : 0);
  }
}

TEST_F(MiniCharacterSelector, ATapWhileTheListRebuildsBehindItsDimmerDoesNothingAndGoesThroughAfter) {
  // With a dimmer the rebuild takes time: the list counts as not populated from the accepted tap
  // until it is uncovered again.
  items->spriteDimmer = dimmer;
  Build();
  Tap(Of(C::Archer));
  ASSERT_FALSE(items->isScrollPopulated);
  Tap(Of(C::Mage));
  EXPECT_EQ(Selected(), Of(C::Archer));
  EXPECT_EQ(Of(C::Mage)->currentSlotState, State::Unselected);
  EXPECT_EQ(Saved(), SharedManager::GetClassId(C::Archer));

  // Covered, rebuilt, uncovered.
  Step(2 * UIEnchantedItemsController::DimmerFadeSeconds + 0.05f);
  // One fade to cover the list, one to uncover it and a margin of 0.05 s have passed, so taps are
  // accepted again.
  ASSERT_TRUE(items->isScrollPopulated);
  Tap(Of(C::Mage));
  EXPECT_EQ(Selected(), Of(C::Mage));
  EXPECT_EQ(Saved(), 2);
}

TEST_F(MiniCharacterSelector, AnInactiveSlotIgnoresItsButton) {
  Build();
  Slot* archer = Of(C::Archer);
  archer->GetGameObject()->SetActive(false);
  Tap(archer);
  EXPECT_EQ(Selected(), Of(C::WeaponShield));
  // Switched back on without a rebuild: the slot has kept its link to the button and takes the
  // next tap.
  archer->GetGameObject()->SetActive(true);
  Tap(archer);
  EXPECT_EQ(Selected(), archer);
}

// ---- the screen's set-up ----------------------------------------------------------------

TEST_F(MiniCharacterSelector, TheEnchantingScreensSetUpMakesTheRowThenFillsTheListForItsHero) {
  RegisterCraftingEngagementPopupTemplates();
  // The warrior is unlocked as well and comes first in the row, so starting on Archer shows that
  // the saved id was read.
  Engine::PlayerPrefs::SetInt(kKey, 1);
  Engine::GameObject* made =
      Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupEnchantments");
  ASSERT_NE(made, nullptr);
  auto* enchantments = made->GetComponent<EnchantmentsPopupController>();
  ASSERT_NE(enchantments, nullptr);
  Row* screenRow = enchantments->miniCharacterSelectorController.Get();
  ASSERT_NE(screenRow, nullptr);
  UIEnchantedItemsController* list = enchantments->enchantedItemsController.Get();
  ASSERT_NE(list, nullptr);
  // The template already joins the row and the list in both directions, and gives the row the
  // popup's own enchantment controller. Setup relies on these links.
  EXPECT_EQ(list->miniCharacterSelectorController.Get(), screenRow);
  EXPECT_EQ(screenRow->enchantedItemsController.Get(), list);
  EXPECT_EQ(screenRow->enchantmentController.Get(), enchantments->enchantmentController.Get());
  // Making the popup creates no slots; they appear with Setup.
  EXPECT_TRUE(screenRow->characterSelectorSlots.empty());

  enchantments->Setup();
  ASSERT_EQ(screenRow->characterSelectorSlots.size(), 8u);
  ASSERT_NE(screenRow->currentlySelectedSlot.Get(), nullptr);
  EXPECT_EQ(screenRow->currentlySelectedSlot->currentClassInSlot, C::Archer);
  // Filled within Setup itself, with no frame run, unlike the covered rebuild that a tap starts.
  EXPECT_TRUE(list->isScrollPopulated);
  EXPECT_EQ(Saved(), 1);
  // Each slot answers to the screen it was made for.
  Slot* mage = nullptr;
  for (const auto& s : screenRow->characterSelectorSlots)
    if (s->currentClassInSlot == C::Mage) mage = s.Get();
  ASSERT_NE(mage, nullptr);
  EXPECT_EQ(mage->enchantmentController.Get(), enchantments->enchantmentController.Get());
  Step();
  Tap(mage);
  EXPECT_EQ(screenRow->currentlySelectedSlot.Get(), mage);
  EXPECT_FALSE(list->isScrollPopulated) << "the list is covered and rebuilt for the mage";
}

}  // namespace
}  // namespace Quenthal
