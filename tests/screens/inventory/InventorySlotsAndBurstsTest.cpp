// The inventory's class slots (portraits, locks, the mentor's unlock hints,
// the upgrade badges) and the hub heroes' equip bursts.

#include <gtest/gtest.h>

#include <memory>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "combat/rig/SkeletonController.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/content/InventoryContent.h"
#include "screens/inventory/EQManager.h"
#include "screens/inventory/InventoryClassSlot.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/tutorial/MentorController.h"
#include "state/ItemUpgradeReadiness.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using Slot = InventoryClassSlot;
using Kind = EnumEquipParticle;

// Exercises the row of class slots and the equip bursts on the hub heroes' rigs, starting from the
// inventory screen where the slots are involved. Slot tests write character states or inventory
// records, tell the row to reread them and then look at locks, portraits, names, hints and badges.
// Burst tests start an effect through the rig, the screen or the effect itself and follow its
// particle's active flag over simulated time. The helpers turn a screen or hub slot into the row
// or rig under test and give null when it cannot be reached.
class InventorySlotsAndBursts : public Testing::InventoryScreenFixture {
 protected:
  // A null screen is passed on as a null row, so one ASSERT on the row also covers an Open that
  // failed.
  InventoryClassSlotsController* Row(InventoryPopupControllerNew* screen) {
    return screen ? screen->slotsController.Get() : nullptr;
  }
  // Both signs are needed: a portrait tinted so that its red channel is below one half, and a
  // hidden class name. A dark portrait with its name still showing does not count as darkened.
  static bool Darkened(const Slot& slot) {
    return slot.avatarSetter->spriteAvatar->GetColor().r < 0.5f &&
           !slot.labelCharacterClassName->GetGameObject()->ActiveSelf();
  }
  static bool Locked(const Slot& slot) { return slot.spriteLock->ActiveSelf(); }
  // Null when the slot's hero is missing or is no PlayerUIController.
  SkeletonController* Rig(int slot) const { return Hero(slot) ? Hero(slot)->Skeleton.Get() : nullptr; }
};

TEST_F(InventorySlotsAndBursts, OnlyTheHeroesThePlayerHasShowNamedAndUnlocked) {
  struct Case {
    std::vector<std::pair<EnumClass, int32_t>> roster;
    bool locked[3];
    bool darkened[3];
  };
  InventoryPopupControllerNew* screen = Open(0);
  InventoryClassSlotsController* row = Row(screen);
  ASSERT_NE(row, nullptr);
  // The classes are taken from the hub heroes and not assumed, so the expectations hold whichever
  // class stands in which slot.
  const EnumClass first = Hero(0)->HeroClass(), second = Hero(1)->HeroClass(), third = Hero(2)->HeroClass();
  // The roster grows from the first slot to the third and the locks fall away in the same order.
  // With two heroes only slot 2 stays locked and dark.
  const Case cases[] = {
      {{{first, 2}}, {false, true, true}, {false, true, true}},
      {{{first, 2}, {second, 2}}, {false, false, true}, {false, false, true}},
      {{{first, 2}, {second, 2}, {third, 2}}, {false, false, false}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roster.size());
    Testing::SetRosterStates({});
    for (auto [heroClass, state] : c.roster) CharactersManager::GetCharacterInfo(heroClass).state = state;
    // The states were written straight into the character data, so the row has to be told to read
    // them again.
    row->SetSlotsInformation();
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Locked(*row->slots[i]), c.locked[i]);
      EXPECT_EQ(Darkened(*row->slots[i]), c.darkened[i]);
      // Class and name key are expected for locked slots too: a locked slot still knows its hero,
      // and only the label is hidden.
      EXPECT_EQ(row->GetCharacterClassInSlot(static_cast<int32_t>(i)), Hero(static_cast<int>(i))->HeroClass());
      EXPECT_EQ(row->slots[i]->labelCharacterClassName->labelController.localizedStringKey,
                ClassNameKey(Hero(static_cast<int>(i))->HeroClass()));
    }
  }
}

TEST_F(InventorySlotsAndBursts, ALockedSlotShowsTheMentorsUnlockHintOnlyWithoutTheOneHeroSwitch) {
  struct Case {
    const char* oneHeroSwitch;
    int heroes;
    int slot;
    EnumTutorialStep hint;
  };
  // EnumTutorialStep::Count stands for no hint. Slot 1 is not tried with two heroes, since it is
  // open then; slot 2 gives the mage's hint with one hero as well as with two.
  const Case cases[] = {
      {"false", 1, 1, EnumTutorialStep::TutorialArcherUnlockedOn},
      {"false", 1, 2, EnumTutorialStep::TutorialMageUnlockedOn},
      {"false", 2, 2, EnumTutorialStep::TutorialMageUnlockedOn},
      {"true", 1, 1, EnumTutorialStep::Count},
      {"true", 2, 2, EnumTutorialStep::Count},
  };
  InventoryPopupControllerNew* screen = Open(0);
  InventoryClassSlotsController* row = Row(screen);
  ASSERT_NE(row, nullptr);
  MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  Testing::RemoteParametersFake remote;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.oneHeroSwitch) + " heroes " + std::to_string(c.heroes) + " slot " +
                 std::to_string(c.slot));
    remote.remote["_GAME_ONE_CHARACTER_CHOSE"] = c.oneHeroSwitch;
    Testing::SetRosterStates({{Hero(0)->HeroClass(), 2}});
    // The second hero's state is written before SetSlotsInformation, so the row sees the full
    // roster when it decides which slots are locked.
    if (c.heroes == 2) CharactersManager::GetCharacterInfo(Hero(1)->HeroClass()).state = 2;
    // Cleared for each row, because rows two and three expect the same hint and a leftover from
    // the former would pass for the latter.
    mentor->currentTutorialStep = EnumTutorialStep::Count;
    row->SetSlotsInformation();
    row->slots[static_cast<size_t>(c.slot)]->buttonAvatar->SimulateClick();
    EXPECT_EQ(mentor->currentTutorialStep, c.hint);
    // Both the static slot number and the screen's hero are checked, since a switch of hero
    // changes the two together.
    EXPECT_EQ(InventoryPopupControllerNew::currentCharacterSlot, 0) << "a locked slot selects nothing";
    EXPECT_EQ(screen->referencedCharacter.Get(), Hero(0));
  }

  // An open slot switches hero; the selected one again does nothing.
  Testing::SetRosterStates({{Hero(0)->HeroClass(), 2}, {Hero(1)->HeroClass(), 2}});
  row->SetSlotsInformation();
  // Unlike the locked slots above, this click must change four things at once: the selected slot,
  // the screen's hero, both avatar states and which hero stands in view.
  row->slots[1]->buttonAvatar->SimulateClick();
  EXPECT_EQ(InventoryPopupControllerNew::currentCharacterSlot, 1);
  EXPECT_EQ(screen->referencedCharacter.Get(), Hero(1));
  EXPECT_EQ(row->slots[1]->currentAvatarState, Slot::EnumAvatarState::Selected);
  EXPECT_EQ(row->slots[0]->currentAvatarState, Slot::EnumAvatarState::Deselected);
  EXPECT_FLOAT_EQ(Hero(1)->GetTransform()->Position().x, 0);
  EXPECT_FLOAT_EQ(Hero(0)->GetTransform()->Position().x, SharedManager::HiddenHeroViewX);
}

TEST_F(InventorySlotsAndBursts, TheBadgeCountsWornItemsWhosePartsReachTheirNextLevel) {
  InventoryPopupControllerNew* screen = Open(0);
  InventoryClassSlotsController* row = Row(screen);
  ASSERT_NE(row, nullptr);
  const EnumClass heroClass = Hero(0)->HeroClass();
  // Three records separate the two conditions: this one is worn and ready, the spare is ready but
  // not worn, and the third is worn but lacks what it needs. Only the first may count, so the
  // badge reads 1.
  auto worn = Testing::InventoryRecord(heroClass, EnumItemType::Helmet, EnumItemRarity::Rare, 2, 100000, 0, 10);
  worn->IsEquiped = true;
  auto spare = Testing::InventoryRecord(heroClass, EnumItemType::Armor, EnumItemRarity::Epic, 2, 100000, 0, 10);
  // The trailing underscore is there because short is a C++ keyword.
  auto short_ = Testing::InventoryRecord(heroClass, EnumItemType::Weapon, EnumItemRarity::Rare, 2, 0, 10, 0);
  short_->IsEquiped = true;
  // Proves that both records are ready, so the spare can be left out of the count only for not
  // being worn.
  ASSERT_TRUE(ItemUpgradeReadiness::IsReadyForUpgrade(*worn));
  ASSERT_TRUE(ItemUpgradeReadiness::IsReadyForUpgrade(*spare));
  // Replaces the whole inventory, so records from the set-up cannot add to the count.
  shared->allItemsInInventory = {worn, spare, short_};
  row->SetUpgradeAvailableBadges();
  const Slot& slot = *row->slots[0];
  ASSERT_TRUE(slot.containerUpgradesAvailableIndicator->ActiveSelf());
  EXPECT_EQ(slot.labelUpgradesAvailableAmount->labelController.nonLocalizedText, "1") << "only the worn one";
  // The records all belong to the class in slot 0, which leaves slot 1 with a count of zero.
  EXPECT_FALSE(row->slots[1]->containerUpgradesAvailableIndicator->ActiveSelf()) << "0 hides";

  // The inventory refers to this same record, so changing the flag here is enough; the badge
  // follows at the next call. With no worn item ready the count drops from 1 to 0.
  worn->IsEquiped = false;
  row->SetUpgradeAvailableBadges();
  EXPECT_FALSE(slot.containerUpgradesAvailableIndicator->ActiveSelf());
}

TEST_F(InventorySlotsAndBursts, AHubRigsBurstsPlayForASecondOnThePartsOfThePiecePutOn) {
  SkeletonController* rig = Rig(0);
  ASSERT_NE(rig, nullptr);
  // The rig holds its effects by their base type, while the particle belongs to EQManager. An
  // empty handle or another kind of effect gives null.
  auto particle = [](const Engine::Handle<RigEquipEffect>& effect) -> Engine::GameObject* {
    auto* eq = dynamic_cast<EQManager*>(effect.Get());
    return eq ? eq->particle.Get() : nullptr;
  };
  ASSERT_TRUE(rig->head_Particles && rig->body_Particles && rig->leftHand_Particles);
  EXPECT_EQ(rig->head_Particles->particleEnum, Kind::EQ_Helmet);
  EXPECT_EQ(rig->body_Particles->particleEnum, Kind::EQ_Armor);
  ASSERT_NE(particle(rig->head_Particles), nullptr) << "made on the rig's first frame";
  EXPECT_FALSE(particle(rig->head_Particles)->ActiveSelf()) << "and hidden until played";

  // A second weapon's burst, as a rig that carries one has.
  Engine::GameObject* offHand = Engine::GameObject::Create("OffHand", rig->GetTransform());
  // The kind is set before Setup, which makes the particle for that kind. Calling Setup by hand
  // means the particle exists before the first PlayEquipEffects.
  auto* second = offHand->AddComponent<EQManager>();
  second->particleEnum = Kind::EQ_Weapon_Sword;
  second->Setup();
  rig->additionalWeapon_Particles = second;

  struct Case {
    EnumItemType type;
    std::vector<Engine::Handle<RigEquipEffect>*> playing;
  };
  // Helmet and armor light one effect each, while a weapon lights those of both hands.
  const Case cases[] = {
      {EnumItemType::Helmet, {&rig->head_Particles}},
      {EnumItemType::Armor, {&rig->body_Particles}},
      {EnumItemType::Weapon, {&rig->leftHand_Particles, &rig->additionalWeapon_Particles}},
  };
  // These are addresses of the rig's own handles, the same ones the cases list, so the search
  // below can compare plain pointers.
  std::vector<Engine::Handle<RigEquipEffect>*> all = {&rig->head_Particles, &rig->body_Particles,
                                                      &rig->leftHand_Particles, &rig->additionalWeapon_Particles};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    rig->PlayEquipEffects(c.type);
    // Checks the silent effects as well as the playing ones, so a burst on the wrong part fails
    // too.
    for (auto* effect : all) {
      const bool expected = std::find(c.playing.begin(), c.playing.end(), effect) != c.playing.end();
      ASSERT_NE(particle(*effect), nullptr);
      EXPECT_EQ(particle(*effect)->ActiveSelf(), expected);
    }
    // The two steps bracket the one-second burst: still lit after 0.9 s, out after 1.1 s. Neither
    // check falls on the end itself, and the next case starts with all four dark.
    host.StepSeconds(0.9);
    for (auto* effect : c.playing) EXPECT_TRUE(particle(*effect)->ActiveSelf()) << "still within its second";
    host.StepSeconds(0.2);
    for (auto* effect : all) EXPECT_FALSE(particle(*effect)->ActiveSelf());
  }
}

TEST_F(InventorySlotsAndBursts, ABurstWithoutItsParticleTemplateNeverPlays) {
  const std::string path = EQManager::ParticlePath(Kind::EQ_Totem);
  ASSERT_TRUE(Engine::Templates::Contains(path));
  // The template has to go before Setup runs, as that is where the particle is made from it.
  Engine::Templates::Unregister(path);
  auto* effect = Engine::GameObject::Create("Totem")->AddComponent<EQManager>();
  effect->particleEnum = Kind::EQ_Totem;
  effect->Setup();
  // Play must cope with an effect that has no particle: the handle stays empty and no child object
  // appears.
  effect->Play();
  host.Step();
  EXPECT_FALSE(effect->particle);
  EXPECT_TRUE(effect->GetGameObject()->GetTransform()->ChildCount() == 0) << "nothing is shown";
  // Templates are reached through static calls and not through the host, so the removed one is put
  // back for tests that run later. After the removal the test uses only EXPECT, so a failed check
  // does not skip this line.
  RegisterEquipEffectTemplates();
}

TEST_F(InventorySlotsAndBursts, ABurstCutShortByItsStandBeingHiddenIsNotLeftLit) {
  Engine::GameObject* stand = Engine::GameObject::Create("Stand");
  // Made a child of the stand, so that hiding the stand also hides the effect while it plays.
  auto* effect = Engine::GameObject::Create("Head", stand->GetTransform())->AddComponent<EQManager>();
  effect->particleEnum = Kind::EQ_Helmet;
  effect->Setup();
  ASSERT_TRUE(effect->particle);
  effect->Play();
  host.StepSeconds(0.3);
  // Another class slot's hero is shown: the hub hides this hero's stand mid-burst.
  stand->SetActive(false);
  // Together with the 0.3 s before, this takes the time well past the end of a one-second burst
  // while the stand is hidden.
  host.StepSeconds(2);
  stand->SetActive(true);
  // The particle's own flag is read: had it stayed set, the burst would reappear as soon as the
  // stand is shown again.
  EXPECT_FALSE(effect->particle->ActiveSelf());
  effect->Play();
  EXPECT_TRUE(effect->particle->ActiveSelf()) << "it plays again";
  // The second Play gets a full second of its own, so the particle is out again after 1.1 s.
  host.StepSeconds(1.1);
  EXPECT_FALSE(effect->particle->ActiveSelf());
}

TEST_F(InventorySlotsAndBursts, EquippingAHelmetFromTheScreenPlaysTheHeadsBurst) {
  // Declared before the screen opens and kept until the test ends, so the equip call runs with the
  // faked network.
  TestSupport::NetworkReachabilityFake network;
  InventoryPopupControllerNew* screen = Open(0);
  ASSERT_NE(screen, nullptr);
  auto helmet = Testing::InventoryRecord(Hero(0)->HeroClass(), EnumItemType::Helmet, EnumItemRarity::Epic, 0, 1, 0, 80);
  // The record joins the owned items first, since the screen is then asked to equip an item the
  // player has.
  shared->allItemsInInventory.push_back(helmet);
  // Equips through the screen and not through the rig, which proves the whole way from the
  // screen's method to the burst on the hero.
  screen->EquipCurrentItem(*helmet);
  auto* head = dynamic_cast<EQManager*>(Rig(0)->head_Particles.Get());
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(head->particle);
  EXPECT_TRUE(head->particle->ActiveSelf());
  // The body's effect serves as the counterpart: it has a particle too, but it must stay dark when
  // a helmet is put on.
  auto* body = dynamic_cast<EQManager*>(Rig(0)->body_Particles.Get());
  EXPECT_FALSE(body->particle->ActiveSelf());
}

}  // namespace
}  // namespace Quenthal
