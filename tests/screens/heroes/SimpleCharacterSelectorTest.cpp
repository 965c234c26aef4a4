// The simple hero selector as the swap popup's template builds it: its
// grid (rows of three centred on 0, 80 lower each), owned heroes first and
// locked ones after them with a lock, and its selection events (one to
// clear, two to change hero, none and a toast for a locked hero).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/CharactersManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/SwapInventoryContent.h"
#include "screens/heroes/UISimpleCharacterSelectorController.h"
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"
#include "state/SharedManager.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using Selector = UISimpleCharacterSelectorController;
using Slot = UISimpleCharacterSelectorSlot;

// The order in which heroes are listed when all are owned, and the order the locked ones keep
// among themselves after the owned.
const std::vector<C> kRosterOrder{C::WeaponShield, C::Archer,  C::Mage,    C::Assassin,
                                  C::Spearman,     C::Reaper, C::Paladin, C::Shinobi};

// Each test sets the roster before it calls Make, because a selector builds and orders its slots
// from the roster as it is made.
class SimpleCharacterSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    // Registers the selector and slot templates that Make depends on; TearDown unregisters both.
    SwapInventoryScreenParts();
    // The last toast is static, so an earlier test's text could otherwise satisfy the toast check.
    SharedManager::lastMessage.clear();
    SharedManager::lastMessageTime = 0;
  }
  void TearDown() override {
    Engine::Templates::Unregister(kSimpleCharacterSelectorTemplate);
    Engine::Templates::Unregister(kSimpleCharacterSelectorSlotTemplate);
    // Roster states and run-wide state outlive the fixture, so both are put back here.
    Testing::SetRosterStates();
    Engine::RunWideState::Reset();
  }

  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers get null
  // on failure and assert on it themselves.
  Selector* Make() {
    Engine::GameObject* made = Engine::Templates::Instantiate(kSimpleCharacterSelectorTemplate);
    EXPECT_NE(made, nullptr);
    return made ? made->GetComponent<Selector>() : nullptr;
  }
  static std::vector<C> Classes(const Selector& selector) {
    std::vector<C> shown;
    for (const auto& slot : selector.characterSlots) shown.push_back(slot->currentCharacterClassInSlot);
    return shown;
  }
  static bool LockShown(const Slot& slot) { return slot.spriteLock->GetGameObject()->ActiveSelf(); }
  // Raises the button's event directly, so a tap needs no pointer position and no frame.
  static void Tap(Slot& slot) { slot.buttonSlot->OnClick.Raise(); }

  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 1.0f / 60}};
};

TEST_F(SimpleCharacterSelector, EightHeroesMakeRowsOfThreeThreeAndTwoCentredOnZero) {
  Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 1}, {C::Mage, 1}, {C::Assassin, 1},
                            {C::Spearman, 1}, {C::Reaper, 1}, {C::Paladin, 1}, {C::Shinobi, 2}});
  Selector* selector = Make();
  ASSERT_NE(selector, nullptr);
  ASSERT_EQ(selector->characterSlotsRows.size(), 3u);
  // Slots are 83 apart and each row is centred by its own count: three stand at -83, 0 and 83, two
  // at half a step either side, -41.5 and 41.5. Eight heroes fill two rows and leave two for the
  // third.
  const std::vector<std::vector<float>> xs{{-83, 0, 83}, {-83, 0, 83}, {-41.5f, 41.5f}};
  // The first row stands at the template's own height, so it is read from there. The third row is
  // then 160 lower.
  const float firstY = selector->containerSlotTemplate->GetTransform()->LocalPosition().y;
  for (size_t r = 0; r < xs.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    ASSERT_EQ(selector->characterSlotsRows[r].size(), xs[r].size());
    for (size_t k = 0; k < xs[r].size(); ++k) {
      const auto at = selector->characterSlotsRows[r][k]->GetTransform()->LocalPosition();
      EXPECT_FLOAT_EQ(at.x, xs[r][k]);
      EXPECT_FLOAT_EQ(at.y, firstY - 80.0f * static_cast<float>(r));
    }
  }
  EXPECT_FALSE(selector->containerSlotTemplate->ActiveSelf()) << "the placed template is hidden";
  EXPECT_EQ(Classes(*selector), kRosterOrder);
  for (const auto& slot : selector->characterSlots) {
    EXPECT_FALSE(LockShown(*slot)) << "every hero owned, no lock";
    EXPECT_EQ(slot->currentSlotState, Selector::SlotState::Unlocked);
  }
}

// With only the warrior owned, the result equals the plain roster order, as he is first in it
// anyway. The second case shows the real sorting: Mage and Paladin move to the front, and the
// other six keep their order behind them.
TEST_F(SimpleCharacterSelector, OwnedHeroesComeFirstAndLockedOnesFollowInRosterOrderWithALock) {
  const struct {
    const char* name;
    std::initializer_list<std::pair<C, int32_t>> roster;
    std::vector<C> expected;
    size_t owned;
  } cases[] = {
      {"only the warrior owned", {{C::WeaponShield, 2}}, kRosterOrder, 1},
      {"a mage and a paladin owned",
       {{C::Mage, 2}, {C::Paladin, 1}},
       {C::Mage, C::Paladin, C::WeaponShield, C::Archer, C::Assassin, C::Spearman, C::Reaper, C::Shinobi},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::SetRosterStates(c.roster);
    Selector* selector = Make();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(Classes(*selector), c.expected);
    for (size_t i = 0; i < selector->characterSlots.size(); ++i)
      EXPECT_EQ(LockShown(*selector->characterSlots[i]), i >= c.owned) << "slot " << i;
    // Removes this selector before the next pass changes the roster and makes another.
    Engine::Object::Destroy(selector->GetGameObject());
    core.Host().Step();
  }
}

TEST_F(SimpleCharacterSelector, ATapRaisesOneEventPerChangeAndALockedHeroOnlyToasts) {
  // Two owned heroes take slots 0 and 1, so slot 2 holds the first locked one.
  Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 1}});
  Selector* selector = Make();
  ASSERT_NE(selector, nullptr);
  core.Host().Step();
  int events = 0;
  std::vector<C> seen;
  // Reads the selection while the event is being raised, so seen also records the value in between
  // during a change of hero.
  selector->OnCharacterChange.Add(Selector::CharacterChange([&] {
    ++events;
    seen.push_back(selector->SelectedClass());
  }));
  Slot& warrior = *selector->characterSlots[0];
  Slot& archer = *selector->characterSlots[1];
  Slot& locked = *selector->characterSlots[2];

  // The steps build on each other, so their order matters. From the warrior, a tap on the archer
  // first clears to Count and then selects the archer, which makes two events. A second tap on the
  // archer clears him, so the locked hero is tapped with nothing selected.
  const struct {
    const char* name;
    Slot* tapped;
    int events;
    std::vector<C> seen;
    C selected;
  } steps[] = {
      {"a first hero", &warrior, 1, {C::WeaponShield}, C::WeaponShield},
      {"another hero passes through none", &archer, 2, {C::Count, C::Archer}, C::Archer},
      {"the selected hero clears", &archer, 1, {C::Count}, C::Count},
      {"a locked hero changes nothing", &locked, 0, {}, C::Count},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    events = 0;
    seen.clear();
    Tap(*step.tapped);
    EXPECT_EQ(events, step.events);
    EXPECT_EQ(seen, step.seen);
    EXPECT_EQ(selector->SelectedClass(), step.selected);
    EXPECT_EQ(selector->isCharacterSlotSelected, step.selected != C::Count);
  }
  // The change to the archer has to take the mark off the warrior's slot as well as move the
  // selection.
  EXPECT_FALSE(warrior.isSelected);
  EXPECT_EQ(SharedManager::lastMessage, "This hero is locked");
  EXPECT_FLOAT_EQ(SharedManager::lastMessageTime, 2.5f);

  // A selector nobody listens to still changes its selection.
  selector->OnCharacterChange.Clear();
  // Nothing is selected at this point, so this tap selects and the next one goes through the
  // change of hero.
  Tap(warrior);
  EXPECT_EQ(selector->SelectedClass(), C::WeaponShield);
  EXPECT_TRUE(warrior.isSelected);
  Tap(archer);
  EXPECT_EQ(selector->SelectedClass(), C::Archer);
  EXPECT_FALSE(warrior.isSelected);
}

}  // namespace
}  // namespace Quenthal
