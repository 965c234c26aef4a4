/*
 * Exercises the hub hero's press feedback, its two badges and its floating stat texts. Heroes are
 * built asleep, woken with their parts and driven by raising the button's own events, while a
 * stepped host moves the hold timer and the tweens. Outside state such as the tutorial step, the
 * inventory, the roster and the shared heroes is arranged before a hero reads it. The
 * floating-text tests extend the common fixture with the core services on the same host, and
 * follow a pool of labels that are lent out and must each come back once.
 */
#include "screens/hub/UIMenuCharacterFeedback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "balance/calculator/UpgradeCosts.h"
#include "balance/constants/UIConstants.h"
#include "tests/support/FakeMenuHero.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/HubHeroContent.h"
#include "game/content/UIAtlases.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/TutorialManager.h"
#include "balance/utils/CharactersManager.h"
#include "state/SharedManager.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using Step = EnumTutorialNewCharacters;
using Label = Orvandel::Localization::TextMeshOutline;

// A missing label or text mesh yields an empty string, so a part that was never built fails a
// comparison instead of crashing the test.
std::string TextOf(const Orvandel::Localization::LocalizedTextMesh* label) {
  return label && label->TextMesh() ? label->TextMesh()->Text() : std::string();
}

// The tutorial begins as finished, which leaves presses free unless a test chooses another step.
class HubHeroFeedback : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before any hero is made, since the badge picks its sprites by name.
    RegisterUIAtlases();
    tutorial = Make<TutorialManager>();
    tutorial->currentTutorialNewCharacters = Step::Finished;
  }
  template <class T>
  T* Make() {
    // The type name serves only to label the object; it makes each manager on an object of its
    // own.
    return Engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
  }
  // A hub hero as the hub's builder makes it, woken with its parts.
  UIMenuCharacterFeedback* Hero(int slot) {
    Engine::GameObject* object = Engine::GameObject::Create("Hero" + std::to_string(slot));
    // Waking must wait until the feedback and its parts are attached, because placeholder,
    // positions and badge are settled from them as the hero comes up.
    object->SetActive(false);
    UIMenuCharacterFeedback* hero = AddHubHeroFeedback(*object, slot);
    object->SetActive(true);
    return hero;
  }
  // An empty handle counts as hidden, so a part that does not exist passes a check for being
  // hidden.
  static bool Shown(const Engine::Handle<Engine::Transform>& part) { return part && part->GetGameObject()->ActiveSelf(); }
  // The event is raised directly, without pointer input, so only the hero's own rules decide
  // whether the press counts.
  static void Press(UIMenuCharacterFeedback* hero) { hero->buttonCharacter->OnDown.Raise(); }
  static void Release(UIMenuCharacterFeedback* hero) { hero->buttonCharacter->OnRelease.Raise(); }

  Engine::TestHost host{{.frameTime = 0.05f}};
  TutorialManager* tutorial = nullptr;
};

TEST_F(HubHeroFeedback, PressesAreIgnoredWhileTheHubOrTheTutorialHoldsTheHeroes) {
  struct Case {
    const char* name;
    int slot;
    Step step;
    std::function<void()> arrange;
    bool reacts;
  };
  // The two managers are shared by all the cases, which is why the loop clears the tween flag and
  // the lock before each one.
  auto* hubTweens = Make<MainMenuTweens>();
  auto* back = Make<VARNBackButtonManager>();
  const std::function<void()> none = [] {};
  // A slot opens only when its own choice is completed: after the first choice slot 1 reacts and
  // slot 2 does not, and after the second slot 2 reacts and slot 3 does not. While a choice is
  // being made, slot 1 is held too.
  const Case cases[] = {
      {"the hub tweens", 1, Step::Finished, [&] { hubTweens->isTweening = true; }, false},
      {"first hero choice", 1, Step::FirstCharacterChose, none, false},
      {"second hero choice", 1, Step::SecondCharacterChose, none, false},
      {"third hero choice blocks every slot", 1, Step::ThirdCharacterChose, none, false},
      {"slot 1 after the first choice", 1, Step::FirstCharacterChoseCompleted, none, true},
      {"slot 2 needs more than the first choice", 2, Step::FirstCharacterChoseCompleted, none, false},
      {"slot 2 from its own choice", 2, Step::SecondCharacterChoseCompleted, none, true},
      {"slot 3 not yet at the second", 3, Step::SecondCharacterChoseCompleted, none, false},
      {"slot 3 from its own choice", 3, Step::ThirdCharacterChoseCompleted, none, true},
      {"back key locked", 1, Step::Finished, [&] { back->Lock(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hubTweens->isTweening = false;
    back->ForceUnlock();
    tutorial->currentTutorialNewCharacters = c.step;
    UIMenuCharacterFeedback* hero = Hero(c.slot);
    // The block is put in place after the hero has woken, so it is the press itself that has to
    // look at it.
    c.arrange();
    Press(hero);
    EXPECT_EQ(hero->isHeld, c.reacts);
    EXPECT_EQ(Shown(hero->containerInventoryClickFeedback), c.reacts);
    // Longer than the hold the stats badge needs, so a missing badge means that the press was
    // refused and not that it came too soon.
    host.StepSeconds(0.5);
    EXPECT_EQ(hero->additionalStatsInfoIsDisplayed, c.reacts);
    // The release runs its steps whether or not the press was taken.
    Release(hero);
    host.StepSeconds(0.3);
    EXPECT_FALSE(hero->isHeld);
    EXPECT_FALSE(Shown(hero->containerInventoryClickFeedback));
    EXPECT_FALSE(Shown(hero->containerCharacterStats));
  }
}

TEST_F(HubHeroFeedback, AClickedHeroStaysInert) {
  UIMenuCharacterFeedback* hero = Hero(1);
  // Nothing else holds the hero here, so this flag alone must stop the press, the hold timer and
  // the stats badge.
  hero->isClicked = true;
  Press(hero);
  host.StepSeconds(0.5);
  EXPECT_FALSE(hero->isHeld);
  EXPECT_FALSE(hero->additionalStatsInfoIsDisplayed);
}

TEST_F(HubHeroFeedback, TheStatsBadgeShowsOnlyAfterTheHoldAndStaysUntilRelease) {
  auto* shared = Make<SharedManager>();
  auto* fighter = Make<TestSupport::FakeMenuHero>();
  // The fraction and the lower digits are cut when shortened, so 12340.9 reads "12.34k", while 880
  // is small enough to be written out.
  fighter->averageDamage = 12340.9f;
  fighter->maxHP = 880;
  // Slots count from one and this array from zero, so slot 1 reads entry 0.
  shared->PlayerUI[0] = MenuHeroView(fighter);
  UIMenuCharacterFeedback* hero = Hero(1);

  Press(hero);
  // The hold takes more than 0.3 s and at most 0.4 s, as this press and the next one show.
  host.StepSeconds(0.3);
  EXPECT_FALSE(hero->additionalStatsInfoIsDisplayed);
  Release(hero);
  // A release clears the timer; otherwise the 0.3 s already held would count towards the next
  // press and bring the badge too early.
  EXPECT_EQ(hero->timePressed, 0);

  Press(hero);
  host.StepSeconds(0.4);
  EXPECT_TRUE(hero->additionalStatsInfoIsDisplayed);
  EXPECT_TRUE(Shown(hero->containerCharacterStats));
  EXPECT_EQ(TextOf(hero->labelCharacterStat1.Get()), "12.34k");
  EXPECT_EQ(TextOf(hero->labelCharacterStat2.Get()), "880");
  host.StepSeconds(2);
  EXPECT_TRUE(Shown(hero->containerCharacterStats)) << "held on, the badge stays";
  // Two seconds on, the opening movement is over and the badge rests at its final place and full
  // size.
  EXPECT_NEAR(hero->containerCharacterStats->LocalPosition().y, -160, 1e-3);
  EXPECT_NEAR(hero->containerCharacterStats->LocalScale().x, 1, 1e-3);

  Release(hero);
  // The flag falls with the release itself, while the object stays active until its closing tween
  // is done, within 0.3 s.
  EXPECT_FALSE(hero->additionalStatsInfoIsDisplayed);
  host.StepSeconds(0.3);
  EXPECT_FALSE(Shown(hero->containerCharacterStats));
}

TEST_F(HubHeroFeedback, TheItemsBadgeTellsNewItemsBeforeUpgradeableOnes) {
  auto* shared = Make<SharedManager>();
  auto* screen = Make<InventoryPopupControllerNew>();
  screen->scrollManager = Make<InventoryItemScrollManager>();
  // The ready items are given exactly this figure, so they stay upgradeable whatever the cost
  // tables hold for level 4.
  const int64_t cost = UpgradeCosts::Instance()->GetUpgradeCostParts(4, EnumItemRarity::Rare, -1);
  struct Case {
    const char* name;
    int fresh;
    int ready;
    const char* sprite;
    const char* text;
    Engine::Color colour;
    Engine::Color outline;
  };
  // New items win and show only a mark, not their number: two new and five ready give a red "!",
  // while zero new and five ready give a green "5". The null sprite marks the case in which no
  // badge appears.
  const Case cases[] = {
      {"new and upgradeable", 2, 5, "indicatorRed", "!", Engine::Color::FromBytes(255, 227, 227, 255),
       Engine::Color::FromBytes(53, 13, 11, 255)},
      {"upgradeable only", 0, 5, "indicatorGreen", "5", Engine::Color::FromBytes(230, 255, 227, 255),
       Engine::Color::FromBytes(10, 52, 2, 255)},
      {"neither", 0, 0, nullptr, nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared->allItemsInInventory.clear();
    for (int i = 0; i < c.fresh; ++i) {
      auto item = Testing::InventoryRecord(EnumClass::WeaponShield, EnumItemType::Helmet, EnumItemRarity::Rare, 0, 0, 1, 1);
      // The new items carry zeros for level and parts, so they do not add to the count of
      // upgradeable ones.
      item->IsNew = true;
      shared->allItemsInInventory.push_back(item);
    }
    for (int i = 0; i < c.ready; ++i) {
      auto item = Testing::InventoryRecord(EnumClass::WeaponShield, EnumItemType::Armor, EnumItemRarity::Rare, 4, cost, 1, 1);
      // Ready items are both equipped and supplied with enough parts; the other class's item below
      // has the same, so only its class keeps it out.
      item->IsEquiped = true;
      shared->allItemsInInventory.push_back(item);
    }
    // Another class's ready item never counts for this hero.
    auto other = Testing::InventoryRecord(EnumClass::Mage, EnumItemType::Armor, EnumItemRarity::Rare, 4, cost, 1, 1);
    other->IsEquiped = true;
    shared->allItemsInInventory.push_back(other);

    // The hero is made after the inventory is filled, since it works out its badge on its own from
    // what it finds then.
    UIMenuCharacterFeedback* hero = Hero(1);
    host.StepSeconds(0.5);
    // The amount is counted even when new items hide it behind the "!": the first case still
    // expects 5.
    EXPECT_EQ(hero->readyForUpgradeItemsAmount, c.ready);
    if (!c.sprite) {
      EXPECT_FALSE(Shown(hero->containerReadyForUpgradeItemsIndicator));
      // With no badge on show, the press must not start the hiding tween, and the release is only
      // there to end the press.
      Press(hero);
      EXPECT_FALSE(Engine::Tweens::IsTweening(UIMenuCharacterFeedback::HideItemsBadgeTweenId)) << "nothing to hide";
      Release(hero);
      continue;
    }
    EXPECT_TRUE(Shown(hero->containerReadyForUpgradeItemsIndicator));
    EXPECT_EQ(hero->spriteBadgeNewItem->SpriteName(), c.sprite);
    Label* label = hero->labelReadyForUpgradeItemsAmount.Get();
    EXPECT_EQ(TextOf(label), c.text);
    EXPECT_EQ(label->Color(), c.colour);
    EXPECT_EQ(label->OutlineColor(), c.outline);
    // A press hides the badge; the release brings it back.
    Press(hero);
    // The badge shrinks away within 0.2 s; after the release 0.5 s is enough for it to be back at
    // full scale.
    host.StepSeconds(0.2);
    EXPECT_FALSE(Shown(hero->containerReadyForUpgradeItemsIndicator));
    Release(hero);
    host.StepSeconds(0.5);
    EXPECT_TRUE(Shown(hero->containerReadyForUpgradeItemsIndicator));
    EXPECT_NEAR(hero->containerReadyForUpgradeItemsIndicator->LocalScale().x, 1, 1e-3);
  }
}

TEST_F(HubHeroFeedback, SlotsTwoAndThreeShowAPlaceholderUntilTheirHeroIsAvailable) {
  // Two heroes are given a state, so slot 2 has its hero and slot 3 is still waiting for one.
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Paladin, 1}});
  UIMenuCharacterFeedback* second = Hero(2);
  UIMenuCharacterFeedback* third = Hero(3);
  EXPECT_FALSE(second->placeholder->ActiveSelf()) << "Paladin counts among the available heroes";
  EXPECT_TRUE(third->placeholder->ActiveSelf());
  // Each slot puts its badges at places of its own, which are set by the time the hero is awake.
  EXPECT_EQ(second->containerCharacterStats->LocalPosition(), (Engine::Vector3{15, -160, -6}));
  EXPECT_EQ(third->containerReadyForUpgradeItemsIndicator->LocalPosition(), (Engine::Vector3{85, -141, 0}));
  // The roster outlives the fixture, so it is reset here for the tests that follow.
  Testing::SetRosterStates();
}

// Adds the core services that the floating texts need and wakes one hero on top of them. They run
// on the base fixture's host, so one step moves both.
class HubHeroFloatingStats : public HubHeroFeedback {
 protected:
  void SetUp() override {
    HubHeroFeedback::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    hero = Hero(1);
  }
  // The core was built on the host, so it is let go here while the host still exists.
  void TearDown() override { core.reset(); }
  std::unique_ptr<Testing::ShippedCoreHost> core;
  UIMenuCharacterFeedback* hero = nullptr;
};

// Labels leave the queue from the front when a change is shown and return when their sequence
// ends, whether it completes or is killed. Returning one twice would let two later changes share a
// label.
TEST_F(HubHeroFloatingStats, EachChangeRisesOnItsOwnLabelAndGoesBackOnce) {
  ASSERT_TRUE(core->Started());
  // The lookups below index the queue directly, so the test stops here if the pool is not full.
  ASSERT_EQ(hero->queueLabelsFloatingStat.size(), static_cast<size_t>(kHubHeroFloatingLabels));
  Label* hp = hero->queueLabelsFloatingStat[0].Get();
  Label* damage = hero->queueLabelsFloatingStat[1].Get();
  hero->ShowFloatingStatDifference(12340.9f, true, EnumItemStat::HP, 0);
  // The delay of 0.5 s keeps this text in the air after the first has finished, which the kill
  // further down depends on.
  hero->ShowFloatingStatDifference(5, false, EnumItemStat::Damage, 0.5f);
  // The colour is set by the call itself, green for a gain and red for a loss, with alpha 0 so
  // that nothing shows before the sequence plays.
  EXPECT_EQ(hp->Color(), UIConstants::colorUIGreen.WithAlpha(0));
  EXPECT_EQ(damage->Color(), UIConstants::colorUIRed.WithAlpha(0));
  // This takes the last free label. The next call finds the queue empty and must return without
  // touching a label in use.
  hero->ShowFloatingStatDifference(1, true, EnumItemStat::CriticalHitChance, 0);
  hero->ShowFloatingStatDifference(1, true, EnumItemStat::HP, 0);
  EXPECT_TRUE(hero->queueLabelsFloatingStat.empty()) << "with every label rising, a fourth shows nothing";
  // The labels show their texts once their sequences play.
  host.Step();
  EXPECT_EQ(TextOf(hp), "+12.34k HP");
  EXPECT_EQ(TextOf(damage), "-5 DMG");
  // The list keeps every label whether lent out or not, so the third can still be reached while
  // the queue is empty.
  EXPECT_EQ(TextOf(hero->listLabelsFloatingStatDifference[2].Get()), "+") << "other stats have no text";

  host.StepSeconds(0.25);
  EXPECT_TRUE(hp->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(hp->Alpha(), 1, 1e-3);
  host.StepSeconds(0.9);
  EXPECT_FALSE(hp->GetGameObject()->ActiveSelf()) << "risen and faded after 1 s";
  EXPECT_EQ(hp->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  // At about 1.2 s the two undelayed texts have ended and gave their labels back; the delayed one
  // would run to about 1.5 s.
  ASSERT_EQ(hero->queueLabelsFloatingStat.size(), 2u);

  // The inventory closing cuts the damage text short: it fades in 0.1 s.
  EXPECT_TRUE(damage->GetGameObject()->ActiveSelf());
  // Killing by id reaches the sequence still running. Its label is not dropped at once but fades
  // first, so it is still active one frame later and returns to the queue only when hidden.
  Engine::Tweens::Kill(UIMenuCharacterFeedback::FloatingStatisticsTweenId);
  host.Step();
  EXPECT_TRUE(damage->GetGameObject()->ActiveSelf());
  EXPECT_LT(damage->Alpha(), 1);
  host.StepSeconds(0.1);
  EXPECT_FALSE(damage->GetGameObject()->ActiveSelf());
  EXPECT_EQ(hero->queueLabelsFloatingStat.size(), 3u);
  // Killing the sequences that completed before returns nothing more.
  Engine::Tweens::Kill(UIMenuCharacterFeedback::FloatingStatisticsTweenId);
  host.StepSeconds(0.3);
  // The count stays at three, the full pool. A sequence that handed its label back both on
  // completing and on being killed would push it higher.
  EXPECT_EQ(hero->queueLabelsFloatingStat.size(), 3u);
}

}  // namespace
