// The talisman screens as a player reaches them on the crafting stage: the
// hero inventory's talisman area (its button and name label on a bare
// inventory screen), its button to the selection, a talisman button to its
// details. The details' level, price, statistics and upgrade with its
// celebration, a locked talisman, the Necromancy boss marks and the wearer
// chosen in the party row; the selection's scroll by screen shape and what
// its closing saves and redraws.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteGrayscale.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/TalismanDetailsPopupController.h"
#include "screens/crafting/TalismansSelectionPopupController.h"
#include "screens/crafting/talismans/UITalismanButton.h"
#include "screens/crafting/talismans/UITalismanGroup.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/fight_entry/UIPartyFormationMember.h"
#include "state/LocalText.h"
#include "state/SharedManagerNeighbours.h"
#include "state/TalismansManager.h"
#include "core/localization/LocalizedTextMesh.h"
#include "game/content/UIParts.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "tests/screens/crafting/CraftingStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"
#include "tests/support/TourTaps.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using Details = TalismanDetailsPopupController;
using Selection = TalismansSelectionPopupController;

// Looks at the direct children of PopupsParent and returns the first active one that carries the
// screen's controller on its own object. A missing parent, a popup not yet shown and a deactivated
// one all read as null, so the open and close helpers can poll this one function for both events.
template <class T>
T* FindScreen() {
  Engine::GameObject* parent = Engine::GameObject::Find("VARNManagers/UICamera/PopupsParent");
  if (!parent) return nullptr;
  for (Engine::Transform* child : parent->GetTransform()->Children())
    if (T* found = child->GetGameObject()->GetComponent<T>(); found && child->GetGameObject()->ActiveInHierarchy())
      return found;
  return nullptr;
}

// Each test gets its own fixture, so SetUp fixes one common start: eight locked, unworn talismans,
// a clean dirty flag, plenty of gold and an inventory area showing the Archer. A test then raises
// just the records it needs, by writing to them before a screen opens.
class TalismanScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the stage, the
    // manager and the inventory without checking them again.
    ASSERT_TRUE(stage.ready) << "the stage is up";
    shared = stage.shared;
    Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 1}});
    talismans = TalismansManager::Instance();
    ASSERT_NE(talismans, nullptr);
    // The eight records and their skills' statistics, as the game's set-up loads them.
    talismans->LoadTalismans();
    // Loading fills in the records, so the reset has to come after it. C::Count is the value for
    // no wearer, and LockedLevel is a level of its own, distinct from 0, the first unlocked one.
    for (Talisman* t : All()) {
      t->level = Talisman::LockedLevel;
      t->playerClass = C::Count;
    }
    // Cleared after the records are set, so that a test which later finds the flag raised knows
    // that a screen raised it.
    talismans->isDirty = false;
    // Enough for the dearest upgrade bought here, 400,000, with 1,600,000 left over. Tests about
    // short funds set their own amount.
    shared->SetGold(2000000);
    // The inventory's talisman area: its button and the name of the shown hero's talisman.
    Engine::GameObject* screen = UIChild("Inventory", nullptr, {0, 0, 0});
    inventory = screen->AddComponent<InventoryPopupControllerNew>();
    inventory->labelTalismanName = AddUILabel(UIChild("TalismanName", screen->GetTransform(), {0, 0, 0}), 20, 200, 24);
    inventory->buttonSelectTalisman = AddTapArea(UIChild("ButtonSelectTalisman", screen->GetTransform(), {0, 0, 0}), 80, 80);
    // This hero has to stand in the party row as well, because the closing test picks him there to
    // see the area's name label change.
    inventory->currentlySelectedClass = C::Archer;
    // The label, the button and the class were assigned after AddComponent on an active object.
    // Switching the object off and on takes the controller through being enabled once more, this
    // time with them in place.
    screen->SetActive(false);
    screen->SetActive(true);
  }
  // The resolution is global and the scroll test ends on 960 x 720, so the next test would
  // otherwise start on a narrow screen.
  void TearDown() override { Engine::Screen::SetResolution(1280, 720); }
  // Pointers to the manager's own records, not copies, so the loop in SetUp changes what the
  // screens read. A new talisman has to be listed here too, or it keeps its loaded level and
  // wearer.
  std::vector<Talisman*> All() {
    return {&talismans->ice,  &talismans->scorpion, &talismans->necromancy, &talismans->spinning,
            &talismans->bats, &talismans->fury,     &talismans->heal,       &talismans->earthquake};
  }
  void Step(float seconds) { stage.Host().StepSeconds(seconds); }

  // The talisman area's button, the selection's entrance over.
  Selection* OpenSelection() {
    // Raising the event runs the button's handlers without a hit test, so the bare inventory
    // screen needs no layout. If no selection appears within the limit the result is null, which
    // each caller asserts on.
    inventory->buttonSelectTalisman->OnClick.Raise();
    if (!stage.Host().RunUntil([] { return FindScreen<Selection>() != nullptr; }, 300)) return nullptr;
    // The screen is found as soon as it is active, while its entrance still plays. The two seconds
    // let that end, and the selection is then looked up afresh.
    Step(2);
    return FindScreen<Selection>();
  }
  // Searches by the type a button currently shows and not by its position, so the tests don't
  // depend on the order of the group. Empty handles are skipped and an absent type gives null.
  UITalismanButton* ButtonOf(Selection* selection, TalismanType type) {
    for (const auto& b : selection->talismanButtons)
      if (b && b->currentTalismanType == type) return b.Get();
    return nullptr;
  }
  // The previous details have to be closed before this is called. With one still open the wait
  // would end at once and the old popup could be returned in place of the new one.
  Details* OpenDetails(Selection* selection, TalismanType type) {
    UITalismanButton* button = ButtonOf(selection, type);
    if (!button) return nullptr;
    button->buttonDetails->OnClick.Raise();
    if (!stage.Host().RunUntil([] { return FindScreen<Details>() != nullptr; }, 300)) return nullptr;
    // The frame's show, then the entrance, which holds the back key.
    Step(1);
    return FindScreen<Details>();
  }
  // The ASSERT here leaves only this helper, so a caller that must stop as well wraps the call in
  // ASSERT_NO_FATAL_FAILURE. The wearer picked in the row is written by this closing, so tests
  // read playerClass after it, and the details pointer is not to be used again.
  void CloseDetails(Details* details) {
    details->InitiateHidePopup();
    ASSERT_TRUE(stage.Host().RunUntil([] { return FindScreen<Details>() == nullptr; }, 300));
  }
  // An empty handle gives a readable word, so a label that was not built fails the comparison with
  // a message and not with a crash.
  static std::string TextOf(const Engine::Handle<Details::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  // Asks for ActiveInHierarchy, so an object under a hidden container counts as hidden even when
  // its own switch is on. A null component or handle reads as not shown.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
  static bool Shown(const Engine::Handle<Engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
  // The loop's tween id is the shared prefix followed by the popup's instance id, which keeps the
  // arrows of two popups apart. It has to be put together just as the controller does it, or
  // IsTweening looks for an id nobody uses.
  std::string UpgradeLoopId(const Details* d) const {
    return std::string(Details::UpgradeArrowLoopId) + std::to_string(d->GetInstanceID());
  }
  // Members hold a class id, so it is converted to the enum before the comparison. A hero outside
  // the party row gives null; the Mage of this roster is treated as such a hero below.
  UIPartyFormationMember* MemberOf(Details* details, C hero) {
    for (const auto& m : details->partyFormationController->partyMembers)
      if (m && SharedManager::GetClassEnumFromClassId(m->currentClassId) == hero) return m.Get();
    return nullptr;
  }

  // Declared first, so the stage is built before the raw pointers below and destroyed after them.
  // They own nothing and are filled by SetUp.
  Testing::CraftingStage stage;
  SharedManager* shared = nullptr;
  InventoryPopupControllerNew* inventory = nullptr;
  TalismansManager* talismans = nullptr;
};

// ---- Level, price, statistics and upgrade -------------------------------------------------------

TEST_F(TalismanScreens, ATalismanOneUpgradeShortOfTheTopUpgradesToTheMaxLevel) {
  // Levels are stored from 0 and shown one higher: stored 8 reads as level 9, its next as level
  // 10, and stored 9 is the top.
  talismans->ice.level = 8;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Details* d = OpenDetails(selection, TalismanType::Ice);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(d->labelCurrentLevel), VARNPopupManager::LocalizedFormat("ID_LEVEL_LONG_X", "9"));
  EXPECT_EQ(TextOf(d->labelNextLevel), VARNPopupManager::LocalizedFormat("ID_LEVEL_LONG_X", "10"));
  EXPECT_TRUE(Engine::Tweens::IsTweening(UpgradeLoopId(d))) << "the arrow loops";
  EXPECT_TRUE(d->isButtonUpgradeActive);
  EXPECT_EQ(d->spriteButtonUpgradeBackground->SpriteName(), "buttonSlicedBigGreen");
  EXPECT_EQ(TextOf(d->labelUpgradePrice), "400,000");

  // Read before the tap so that the payment shows as a difference: 2,000,000 less 400,000 leaves
  // 1,600,000, which a float holds exactly.
  const float gold = shared->Gold();
  d->buttonUpgrade->OnClick.Raise();
  // Checked with no step in between, so both locks have to be taken inside the tap's own handler.
  // Otherwise a second tap or the back key could get in before the celebration starts.
  EXPECT_FALSE(Engine::UIManager::Instance()->InputEnabled()) << "the celebration holds the input";
  EXPECT_TRUE(VARNBackButtonManager::Instance()->isLocked());
  // Long enough for the whole celebration, after which both locks have to be open again. The other
  // upgrade tests wait the same time before they read their results.
  Step(2.3f);
  EXPECT_TRUE(Engine::UIManager::Instance()->InputEnabled());
  EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked());
  EXPECT_EQ(talismans->ice.level, 9);
  EXPECT_FLOAT_EQ(shared->Gold(), gold - 400000);
  EXPECT_EQ(TextOf(d->labelCurrentLevel), VARNPopupManager::LocalizedFormat("ID_LEVEL_LONG_X", "10"));
  EXPECT_TRUE(Shown(d->labelMaxLevel.Get()));
  EXPECT_FALSE(Shown(d->buttonUpgrade.Get()));
  EXPECT_FALSE(Shown(d->spriteUpgradeArrow.Get()));
  EXPECT_FALSE(Engine::Tweens::IsTweening(UpgradeLoopId(d)));
  // At the top level there is no next value to compare with, so no statistic may keep its arrow,
  // not even one that grew with each earlier level.
  for (const auto& row : d->statisticRows) EXPECT_FALSE(Shown(row.spriteArrow.Get()));
  // The talisman's button shows the new level too.
  EXPECT_EQ(TextOf(ButtonOf(selection, TalismanType::Ice)->labelTalismanLevel),
            VARNPopupManager::LocalizedFormat("ID_LEVEL_LONG_X", "10"));
}

TEST_F(TalismanScreens, AtTheLimitThePriceStillReadsItsEntryAndTheButtonHides) {
  // Stored level 9 is the top, yet the price is still looked up by level: 400,000 at 8 and 450,000
  // here. The number is computed although nothing is left to buy.
  talismans->ice.level = 9;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Details* d = OpenDetails(selection, TalismanType::Ice);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->currentUpgradePrice, 450000);
  EXPECT_FALSE(Shown(d->buttonUpgrade.Get()));
  // The hidden button's price label holds the text all the same.
  d->buttonUpgrade->GetGameObject()->SetActive(true);
  // The label was inactive until now, so it gets some frames to bring its mesh up to date before
  // its text is read.
  Step(0.1f);
  EXPECT_EQ(TextOf(d->labelUpgradePrice), "450,000");
  d->buttonUpgrade->GetGameObject()->SetActive(false);
  EXPECT_FALSE(Shown(d->containerNextLevel));
  EXPECT_TRUE(Shown(d->labelMaxLevel.Get()));
}

TEST_F(TalismanScreens, StatisticsFillTheirRowsAndOnlyAChangingOneHasAnArrow) {
  talismans->scorpion.level = 3;
  // Each statistic has a base and a growth per level, counted with the stored level. At 3 the
  // damage is 80 + 3 x 10 = 110 now and 120 next, while the cooldown stays 16 + 3 x 0 = 16 and so
  // gets no arrow.
  talismans->scorpion.talismanSkills = {{"ID_TALISMAN_SKILL_STAT_COOLDOWN", 16, 0},
                                        {"ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", 80, 10}};
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Details* d = OpenDetails(selection, TalismanType::Scorpion);
  ASSERT_NE(d, nullptr);
  const auto& rows = d->statisticRows;
  EXPECT_TRUE(Shown(rows[0].labelCurrent.Get()) && Shown(rows[0].labelNext.Get()));
  EXPECT_TRUE(Shown(rows[1].labelCurrent.Get()) && Shown(rows[1].labelNext.Get()));
  // Two statistics fill two rows. The third has to hide both of its labels and its arrow, or it
  // would show whatever text the template left there.
  EXPECT_FALSE(Shown(rows[2].labelCurrent.Get()) || Shown(rows[2].labelNext.Get()) || Shown(rows[2].spriteArrow.Get()));
  EXPECT_FALSE(Shown(rows[0].spriteArrow.Get())) << "a cooldown that never changes";
  EXPECT_TRUE(Shown(rows[1].spriteArrow.Get()));
  EXPECT_EQ(TextOf(rows[0].labelCurrent), VARNPopupManager::LocalizedFormat("ID_TALISMAN_SKILL_STAT_COOLDOWN", "16"));
  EXPECT_EQ(TextOf(rows[1].labelCurrent), VARNPopupManager::LocalizedFormat("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", "110"));
  EXPECT_EQ(TextOf(rows[1].labelNext), VARNPopupManager::LocalizedFormat("ID_TALISMAN_SKILL_STAT_DAMAGEPERCENT", "120"));
}

TEST_F(TalismanScreens, WithoutTheGoldTheButtonIsGreyAndATapChangesNothing) {
  talismans->ice.level = 0;
  // Below the price of the first upgrade. The amount has to be set before the popup opens, because
  // the button's colour, the icon and the arrow loop are checked as the opening leaves them.
  shared->SetGold(9999);
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Details* d = OpenDetails(selection, TalismanType::Ice);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isButtonUpgradeActive);
  EXPECT_EQ(d->spriteButtonUpgradeBackground->SpriteName(), "buttonSlicedBigBW");
  EXPECT_EQ(d->spriteGoldIcon->SpriteName(), "iconCurrencyGoldBW");
  EXPECT_FALSE(Engine::Tweens::IsTweening(UpgradeLoopId(d)));
  // The grey button still receives the tap, so the handler itself has to refuse it: no input lock,
  // no level and no payment.
  d->buttonUpgrade->OnClick.Raise();
  EXPECT_TRUE(Engine::UIManager::Instance()->InputEnabled());
  EXPECT_EQ(talismans->ice.level, 0);
  EXPECT_FLOAT_EQ(shared->Gold(), 9999);
}

// ---- Locked, Necromancy, wearer -----------------------------------------------------------------

TEST_F(TalismanScreens, ALockedTalismanGreysBlocksItsRowAndClosingChangesNothing) {
  // No level is set here, since SetUp leaves Fury at LockedLevel.
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Details* d = OpenDetails(selection, TalismanType::Fury);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Shown(d->containerRequirements));
  EXPECT_TRUE(Shown(d->containerIsLocked));
  EXPECT_FALSE(Shown(d->containerUnlocked));
  for (const auto& grey : d->grayscaleArt) EXPECT_FLOAT_EQ(grey->GrayscaleAmount(), 1);
  // A locked talisman can't be worn, so the row takes no picks. Closing then has to leave the
  // record alone and not store the row's empty selection as a change.
  EXPECT_TRUE(d->partyFormationController->blockInput);
  ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
  EXPECT_EQ(talismans->fury.playerClass, C::Count);
  EXPECT_FALSE(talismans->isDirty);
}

TEST_F(TalismanScreens, NecromancyMarksExactlyTheBossesBeatenPerfectly) {
  talismans->necromancy.level = 0;
  // These flags are set through static setters and not on the record that SetUp resets, so all six
  // are given a value here and the two raised ones are lowered again below.
  TalismansManager::SetbeastBossPerfect(true);
  TalismansManager::SetorcBossPerfect(true);
  TalismansManager::SetundedBossPerfect(false);
  TalismansManager::SetdrowBossPerfect(false);
  TalismansManager::SetdemonBossPerfect(false);
  TalismansManager::SetchaosBossPerfect(false);
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Details* d = OpenDetails(selection, TalismanType::Necromancy);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(Shown(d->containerPerfectBoss));
  // The sprites are not in the order of the setters above: with the beast and orc flags raised,
  // the green ones are at positions 0 and 2. The other four stay white, that is, untinted.
  const bool green[] = {true, false, true, false, false, false};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Engine::Color c = d->spritesBosses[i]->GetColor();
    const Engine::Color want = green[i] ? UIConstants::colorUIGreen : Engine::Color::white();
    EXPECT_NEAR(c.r, want.r, 0.01f);
    EXPECT_NEAR(c.g, want.g, 0.01f);
    EXPECT_NEAR(c.b, want.b, 0.01f);
  }
  TalismansManager::SetbeastBossPerfect(false);
  TalismansManager::SetorcBossPerfect(false);
  ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
  // Opened from the same selection right after Necromancy, to show that the boss marks don't carry
  // over to another talisman.
  Details* other = OpenDetails(selection, TalismanType::Ice);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(Shown(other->containerPerfectBoss));
}

// An empty row has two meanings. If the wearer is in the party, he was there to be unselected, so
// the talisman comes off; if he is outside it, as the Mage is, the row could not show him and he
// keeps it.
TEST_F(TalismanScreens, ClosingPutsTheTalismanOnThePickedHeroOrTakesItOffAPartyHero) {
  const struct {
    const char* name;
    C wearer;     // before
    C picked;     // in the row; Count: none
    C expected;
  } cases[] = {
      {"a hero picked", C::Count, C::Archer, C::Archer},
      {"another hero picked", C::WeaponShield, C::Archer, C::Archer},
      {"no hero, the wearer in the party", C::Archer, C::Count, C::Count},
      {"no hero, the wearer outside the party", C::Mage, C::Count, C::Mage},
  };
  talismans->heal.level = 2;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, because closing the details in the case before has changed it.
    talismans->heal.playerClass = c.wearer;
    // The buttons show the records as they stand now.
    UITalismanGroup::Instance()->RefreshButtons();
    Details* d = OpenDetails(selection, TalismanType::Heal);
    ASSERT_NE(d, nullptr);
    UIPartyFormationController* row = d->partyFormationController.Get();
    if (c.picked == C::Count) {
      // The row opens with the wearer selected, so picking nobody takes an explicit Unselect.
      row->Unselect();
    } else {
      UIPartyFormationMember* member = MemberOf(d, c.picked);
      ASSERT_NE(member, nullptr);
      row->Select(member);
    }
    ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
    EXPECT_EQ(talismans->heal.playerClass, c.expected);
  }
}

TEST_F(TalismanScreens, AWornTalismanLookedAtAndClosedKeepsItsWearerWhateverTheHeroPickHintSays) {
  // The pre-fight row's hero-pick hint, still due or already seen, is no
  // business of the talisman screen: its row starts on the wearer.
  talismans->heal.level = 2;
  talismans->heal.playerClass = C::Archer;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  for (const bool hintDue : {true, false}) {
    SCOPED_TRACE(hintDue ? "the hint still due" : "the hint seen");
    VARNSaveLoadManager::Instance().SetBoolFromCore("RunTutorialSelectHero", hintDue, true);
    Details* d = OpenDetails(selection, TalismanType::Heal);
    ASSERT_NE(d, nullptr);
    UIPartyFormationMember* archer = MemberOf(d, C::Archer);
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(d->partyFormationController->currentlySelectedPartyMember.Get(), archer);
    EXPECT_EQ(archer->currentSlotState, EnumPartySlotState::Selected);
    // Started after the details have opened, so it holds only what closing writes. A line about
    // Heal would mean that an unchanged wearer was treated as a new one.
    Testing::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
    EXPECT_EQ(talismans->heal.playerClass, C::Archer);
    EXPECT_FALSE(talismans->isDirty);
    EXPECT_FALSE(log.Contains("Talismans: Heal"));
  }
  // The loop ends with false stored, so the key is put back to true.
  VARNSaveLoadManager::Instance().SetBoolFromCore("RunTutorialSelectHero", true, true);
}

TEST_F(TalismanScreens, EachUpgradeAndWearerChangeIsLogged) {
  // Stored level 2 becomes 3, and the log gives the shown number, 4.
  talismans->heal.level = 2;
  talismans->heal.playerClass = C::Archer;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  Testing::LogCapture log;
  Details* d = OpenDetails(selection, TalismanType::Heal);
  ASSERT_NE(d, nullptr);
  d->buttonUpgrade->OnClick.Raise();
  Step(2.3f);
  EXPECT_TRUE(log.Contains("Talismans: Heal upgraded to level 4"));
  // Picking alone logs no change of wearer; it takes effect when the details close. That is why
  // the popup is closed and opened again before the talisman is taken off.
  d->partyFormationController->Select(MemberOf(d, C::WeaponShield));
  ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
  EXPECT_TRUE(log.Contains("Talismans: Heal now worn by WeaponShield"));
  d = OpenDetails(selection, TalismanType::Heal);
  ASSERT_NE(d, nullptr);
  d->partyFormationController->Unselect();
  ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
  EXPECT_TRUE(log.Contains("Talismans: Heal taken off WeaponShield"));
}

// ---- The selection ------------------------------------------------------------------------------

TEST_F(TalismanScreens, AWideScreenCentresTheTalismansAndANarrowOneScrolls) {
  // One 16:9 and one 4:3 screen. The resolution is set before the selection opens, so each pass
  // sees it laid out for that shape; on the wide one the scroll is disabled and rests in the
  // middle, at 0.5.
  const struct {
    int width, height;
    bool scrolls;
  } cases[] = {{1280, 720, false}, {960, 720, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Engine::Screen::SetResolution(c.width, c.height);
    Selection* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    Engine::UIScrollArea* area = selection->scrollArea.Get();
    EXPECT_EQ(area->Enabled(), c.scrolls);
    if (!c.scrolls) {
      EXPECT_FLOAT_EQ(area->Value(), 0.5f);
    }
    EXPECT_EQ(selection->talismanButtons.size(), 8u);
    // Closed in each pass, because FindScreen would otherwise hand the next one the old selection
    // with the old layout.
    selection->InitiateHidePopup();
    ASSERT_TRUE(stage.Host().RunUntil([] { return FindScreen<Selection>() == nullptr; }, 400));
  }
}

TEST_F(TalismanScreens, ClosingAfterAChangeRebuildsAndSavesAndShowsTheNewWearerAtOnce) {
  talismans->bats.level = 1;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  // Nothing changed: nothing to rebuild.
  Details* d = OpenDetails(selection, TalismanType::Bats);
  ASSERT_NE(d, nullptr);
  // Bats has no wearer here, so unselecting leaves the record as it was and the flag has to stay
  // down.
  d->partyFormationController->Unselect();
  ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
  EXPECT_FALSE(talismans->isDirty);

  // The shown hero (the inventory's) picked: the talisman area shows it as
  // the selection starts closing, and the heroes are rebuilt then.
  const C shownHero = inventory->currentlySelectedClass;
  d = OpenDetails(selection, TalismanType::Bats);
  ASSERT_NE(d, nullptr);
  UIPartyFormationMember* member = MemberOf(d, shownHero);
  ASSERT_NE(member, nullptr);
  d->partyFormationController->Select(member);
  ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
  EXPECT_TRUE(talismans->isDirty);
  // The flag and the name label are checked with no step after this call. The rebuild, the save
  // and the redraw therefore have to happen as closing begins and not when the popup is gone.
  selection->InitiateHidePopup();
  EXPECT_FALSE(talismans->isDirty) << "rebuilt and saved once, as closing starts";
  EXPECT_EQ(inventory->labelTalismanName->LocalizedStringKey(), "ID_TALISMAN_NAME_BATS");
  EXPECT_TRUE(stage.Host().RunUntil([] { return FindScreen<Selection>() == nullptr; }, 400));
}

TEST_F(TalismanScreens, ClosingTheSelectionRebuildsTheHubHeroesAndSavesOnceOnlyAfterAChange) {
  const struct {
    const char* name;
    std::function<void(Details*)> change;
    int rebuilds;  // one per hub hero view
  } cases[] = {
      {"nothing", [](Details*) {}, 0},
      {"an upgrade",
       [this](Details* d) {
         d->buttonUpgrade->OnClick.Raise();
         Step(2.3f);
       },
       3},
      {"an equip", [this](Details* d) { d->partyFormationController->Select(MemberOf(d, C::Archer)); }, 3},
      {"an unequip", [](Details* d) { d->partyFormationController->Unselect(); }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes the record, by a level or by a wearer, so level, wearer and flag are set
    // again. Only the unequip case starts with a wearer, because otherwise there would be nobody
    // to take the talisman off.
    talismans->bats.level = 1;
    talismans->bats.playerClass = std::string(c.name) == "an unequip" ? C::WeaponShield : C::Count;
    talismans->isDirty = false;
    std::vector<int32_t> rebuilt;
    // Takes the place of the hub's rebuild, noting each view and raising the save flag itself. The
    // flag found down at the end then proves that a save followed the rebuilds; in the case
    // without a change nobody raised it.
    NeighbourEntry<void(int32_t)> rebuild{SharedManagerNeighbours::RebuildHubHeroSkillsAndSave, [&](int32_t view) {
                                            rebuilt.push_back(view);
                                            shared->saveCharacterIsDirty = true;
                                          }};
    Selection* selection = OpenSelection();
    ASSERT_NE(selection, nullptr);
    Details* d = OpenDetails(selection, TalismanType::Bats);
    ASSERT_NE(d, nullptr);
    c.change(d);
    ASSERT_NO_FATAL_FAILURE(CloseDetails(d));
    selection->InitiateHidePopup();
    ASSERT_TRUE(stage.Host().RunUntil([] { return FindScreen<Selection>() == nullptr; }, 400));
    EXPECT_EQ(rebuilt.size(), static_cast<size_t>(c.rebuilds));
    if (c.rebuilds) {
      EXPECT_EQ(rebuilt, (std::vector<int32_t>{0, 1, 2}));
    }
    EXPECT_FALSE(shared->saveCharacterIsDirty) << "the rebuilt heroes were saved";
    EXPECT_FALSE(talismans->isDirty);
  }
}


// Walks from the object up to its root and puts each name in front, so a child "UICamera" of
// "VARNManagers" gives "VARNManagers/UICamera". There is no leading slash, and null gives an empty
// path.
std::string PathOf(const Engine::Transform* t) {
  std::string path;
  for (; t; t = t->Parent()) path = t->GetGameObject()->Name() + (path.empty() ? "" : "/" + path);
  return path;
}

TEST_F(TalismanScreens, TheForgeTourTapsATalismanAndItsUpgradeOnObjectsTheScreensHave) {
  talismans->ice.level = 0;
  // The tour script names its targets by path. Comparing those with the paths of the live objects
  // makes a renamed popup or button fail here and not in the middle of a tour.
  const auto paths = Testing::TourClicks("forge-tour.txt", "VARNManagers/UICamera/PopupsParent/VARNPopupTalisman");
  ASSERT_TRUE(paths.has_value());
  ASSERT_EQ(paths->size(), 2u) << "the first talisman's button, its upgrade button";
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ((*paths)[0], PathOf(selection->talismanButtons.front()->GetTransform()));
  Testing::LogCapture log;
  // Taps by path, as the tour does, where the other tests raise the event. The second path can
  // only be tapped once the first tap has opened the details.
  ASSERT_TRUE(Testing::TapShown((*paths)[0]));
  ASSERT_TRUE(stage.Host().RunUntil([] { return FindScreen<Details>() != nullptr; }, 300));
  Step(1);
  Details* d = FindScreen<Details>();
  EXPECT_EQ((*paths)[1], PathOf(d->buttonUpgrade->GetTransform()));
  ASSERT_TRUE(Testing::TapShown((*paths)[1]));
  Step(2.3f);
  EXPECT_TRUE(log.Contains("Talismans: Ice upgraded to level 2"));
  EXPECT_EQ(talismans->ice.level, 1);
}


// ---- The buttons -------------------------------------------------------------------------------

float GreyOf(const Engine::Component* sprite) {
  // A sprite without the grayscale component, or no sprite at all, counts as full colour, so 0 is
  // the answer for a picture that was never greyed.
  const auto* grey = sprite ? sprite->GetGameObject()->GetComponent<SpriteGrayscale>() : nullptr;
  return grey ? grey->GrayscaleAmount() : 0;
}

TEST_F(TalismanScreens, ALockedTalismansButtonShowsLevel1APadlockAndGreyPicturesAndStillOpensItsDetails) {
  // Three looks side by side: Fury still locked, Heal unlocked and worn, Scorpion unlocked and
  // unworn. A locked button shows level 1 just like stored level 0, so the padlock and the grey
  // tell them apart; stored 3 shows as 4.
  talismans->scorpion.level = 3;
  talismans->scorpion.playerClass = C::Count;
  talismans->heal.level = 0;
  talismans->heal.playerClass = C::Archer;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  const struct {
    TalismanType type;
    const char* level;
    bool locked;
    bool worn;
  } cases[] = {{TalismanType::Fury, "1", true, false},
               {TalismanType::Heal, "1", false, true},
               {TalismanType::Scorpion, "4", false, false}};
  for (const auto& c : cases) {
    UITalismanButton* b = ButtonOf(selection, c.type);
    ASSERT_NE(b, nullptr);
    SCOPED_TRACE(b->labelTalismanName->LocalizedStringKey());
    EXPECT_EQ(b->labelTalismanLevel->LocalizedStringKey(), "ID_LEVEL_LONG_X");
    EXPECT_EQ(b->labelTalismanLevel->Parameters(), (std::vector<std::string>{c.level}));
    EXPECT_EQ(b->isLocked, c.locked);
    EXPECT_EQ(Shown(b->spritePadlock.Get()), c.locked);
    EXPECT_FLOAT_EQ(GreyOf(b->spriteTalisman.Get()), c.locked ? 1 : 0);
    EXPECT_FLOAT_EQ(GreyOf(b->spriteTalismanSkill.Get()), c.locked ? 1 : 0);
    EXPECT_EQ(b->spriteBackgroundInside->GetColor(),
              c.locked ? b->colorBackgroundInsideLocked : b->colorBackgroundInsideUnlocked);
    EXPECT_EQ(Shown(b->containerCharacter), c.worn) << "no portrait without a wearer";
  }
  EXPECT_EQ(ButtonOf(selection, TalismanType::Heal)->avatarSetter->GetCharacterClass(), C::Archer);

  Details* details = OpenDetails(selection, TalismanType::Fury);
  ASSERT_NE(details, nullptr) << "a locked talisman opens its details too";
  // The group remembers which button opened the details, locked or not.
  EXPECT_EQ(UITalismanGroup::Instance()->currentlySelectedTalisman.Get(), ButtonOf(selection, TalismanType::Fury));
}

TEST_F(TalismanScreens, AnUnlockedSetUpUndoesTheLockedLook) {
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  UITalismanButton* b = ButtonOf(selection, TalismanType::Ice);
  ASSERT_TRUE(b->isLocked);
  EXPECT_EQ(b->labelTalismanName->Color(), Engine::Color::white());
  // Writing to the record alone doesn't change the button. Setup reads the level again, and it has
  // to undo each part of the locked look, since the same button is used before and after the
  // unlock.
  talismans->ice.level = 1;
  b->Setup();
  EXPECT_FALSE(b->isLocked);
  EXPECT_FLOAT_EQ(GreyOf(b->spriteTalisman.Get()), 0);
  EXPECT_FLOAT_EQ(GreyOf(b->spriteTalismanBackground.Get()), 0);
  EXPECT_EQ(b->spriteBackgroundBorder->GetColor(), b->colorBackgroundBorderUnlocked);
}

TEST_F(TalismanScreens, TheUpgradeArrowBobsAndAGroupRefreshHidesItOnceGoldRunsShort) {
  talismans->ice.level = 0;
  Selection* selection = OpenSelection();
  ASSERT_NE(selection, nullptr);
  UITalismanButton* b = ButtonOf(selection, TalismanType::Ice);
  ASSERT_TRUE(Shown(b->spriteUpgradeArrow.Get()));
  ASSERT_TRUE(Engine::Tweens::IsTweening(b->ArrowTweenId()));

  // One cycle from its start: up 5 while narrowing over 1 s, back over 0.7 s, 0.3 s at rest.
  b->TweenUpgradeArrow();
  // The loop has run since the selection opened, so the call above restarts it at a known moment
  // and y0 is taken before any step. The checks fall at 1.0 s (top), 1.7 s (back), 1.95 s
  // (resting) and 2.25 s, a quarter second into the next rise.
  Engine::Transform* arrow = b->spriteUpgradeArrow->GetTransform();
  const float y0 = arrow->LocalPosition().y;
  Step(1.0f);
  EXPECT_NEAR(arrow->LocalPosition().y, y0 + 5, 0.05f);
  EXPECT_NEAR(arrow->LocalScale().x, 0.85f, 0.005f);
  EXPECT_NEAR(arrow->LocalScale().y, 0.95f, 0.005f);
  Step(0.7f);
  EXPECT_NEAR(arrow->LocalPosition().y, y0, 0.05f);
  EXPECT_NEAR(arrow->LocalScale().x, 1, 0.005f);
  Step(0.25f);
  EXPECT_NEAR(arrow->LocalPosition().y, y0, 1e-3f) << "resting";
  Step(0.3f);
  EXPECT_GT(arrow->LocalPosition().y, y0) << "the next cycle rises";

  // Enough gold left: the arrow goes on.
  UITalismanGroup::Instance()->RefreshButtons();
  EXPECT_TRUE(Engine::Tweens::IsTweening(b->ArrowTweenId()));
  // An upgrade that spends all but too little for the next one: the details' refresh of the group hides the arrow.
  shared->SetGold(static_cast<float>(talismans->GetUpgradeCostInGold(0) + talismans->GetUpgradeCostInGold(1) - 1));
  // Paying the first price out of both prices less one leaves one gold too little for the second
  // upgrade.
  Details* d = OpenDetails(selection, TalismanType::Ice);
  ASSERT_NE(d, nullptr);
  d->buttonUpgrade->OnClick.Raise();
  Step(2.3f);
  ASSERT_EQ(talismans->ice.level, 1);
  CloseDetails(d);
  EXPECT_FALSE(Engine::Tweens::IsTweening(b->ArrowTweenId()));
  EXPECT_FALSE(Shown(b->spriteUpgradeArrow.Get()));
  EXPECT_FALSE(Shown(b->psTalismanUpgradeReady.Get()));
  EXPECT_NEAR(arrow->LocalPosition().y, y0, 1e-4f) << "put back where it rested";
  // A loop stopped halfway would leave the arrow raised and narrowed, and the next loop would
  // start from there. Stopping therefore has to restore the scale as well as the height.
  EXPECT_EQ(arrow->LocalScale(), (Engine::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Quenthal
