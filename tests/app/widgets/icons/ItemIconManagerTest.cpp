// The reward icon pool as the hub makes it: its rows, lending, taking back
// and the appear and dispersion effects with their shared counters.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIHitArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedIconPool.h"

namespace {

using namespace Quenthal;
using Kind = ItemIconManager::EffectKind;

// Fixture with a fresh pool for each test, a target at a known position for the effects and a bare
// screen object to act as a borrowing parent. The three pointers are plain observers and delete
// nothing. The host is a member, so the runtime already stands when SetUp creates the first
// object.
class ItemIconManagerTest : public ::testing::Test {
 protected:
  // The target's z of -10 is the base of the depths checked further down: an appear effect 26 in
  // front of it lands at -36 and a dispersion effect 27 in front at -37. Changing this position
  // means changing those numbers too.
  void SetUp() override {
    pool = Testing::MakeShippedIconPool();
    target = Engine::GameObject::Create("Icon")->GetTransform();
    target->SetPosition({100, 50, -10});
    screen = Engine::GameObject::Create("Screen")->GetTransform();
    host.Step();
  }
  // A shown card's labels start the core's localization.
  void TearDown() override {
    // GoogleTest builds a new fixture object for each test, but run-wide and core state live
    // outside it, so they are reset by hand to keep one test's pool and localization from reaching
    // the next.
    Engine::RunWideState::Reset();
    Orvandel::Core::Reset();
  }

  // Reads the object's own flag, not its state in the hierarchy, so a card under a hidden parent
  // still counts as shown. A null component counts as hidden, which means a missing effect and a
  // hidden one look the same to these helpers.
  static bool Shown(const Engine::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
  bool AppearShown(Kind kind) const { return Shown(pool->EffectOf(kind).appear.Get()); }
  bool DispersionShown(Kind kind) const { return Shown(pool->EffectOf(kind).dispersion.Get()); }
  // The kind whose effects a call showed, if any; at most one may show.
  std::optional<Kind> ShownKind() const {
    // A kind counts as shown when either half of its pair is active, so a dispersion that outlives
    // its appear effect is still reported. A second active kind records a failure without stopping
    // the test, and the later kind is then the one returned.
    std::optional<Kind> shown;
    for (size_t k = 0; k < ItemIconManager::EffectKindCount; ++k) {
      const auto kind = static_cast<Kind>(k);
      if (!AppearShown(kind) && !DispersionShown(kind)) continue;
      EXPECT_FALSE(shown) << "two kinds play at once";
      shown = kind;
    }
    return shown;
  }
  // Every pooled icon the screens borrow, but the tutorial's.
  std::vector<Engine::Component*> PooledIcons() {
    // Gathers 36 items, 22 skins, 5 resources, 13 currencies and the book, 77 in all. Tests that
    // loop over the result cover the whole pool, and a new row must be added here to be covered as
    // well.
    std::vector<Engine::Component*> icons;
    for (const auto& icon : pool->itemsIcon) icons.push_back(icon.Get());
    for (const auto& icon : pool->skinsIcon) icons.push_back(icon.Get());
    for (const auto& icon : pool->resourcesIcon) icons.push_back(icon.Get());
    // CurrencyIcons hands out pointers to the manager's fields rather than the icons themselves,
    // hence the extra step through the field to reach the component.
    for (auto* field : pool->CurrencyIcons()) icons.push_back(field->Get());
    icons.push_back(pool->booksIcon.Get());
    return icons;
  }

  // The waits in the effect tests are multiples of this 0.05 s frame, and their checkpoints keep
  // some frames' distance from the moments at which effects hide. A coarser frame could carry a
  // hide past a checkpoint.
  Engine::TestHost host{{.frameTime = 0.05f}};
  ItemIconManager* pool = nullptr;
  Engine::Transform* target = nullptr;
  Engine::Transform* screen = nullptr;
};

// ---- Creation ----------------------------------------------------------------------------

TEST_F(ItemIconManagerTest, EveryRowIsMadeOnceInOrderUnderTheManagerWithTheEffectsHidden) {
  EXPECT_EQ(ItemIconManager::Instance(), pool);
  ASSERT_EQ(pool->itemsIcon.size(), 36u);
  EXPECT_EQ(pool->itemsQueue.size(), 36u);
  ASSERT_EQ(pool->skinsIcon.size(), 22u);
  ASSERT_EQ(pool->resourcesIcon.size(), 5u);
  EXPECT_EQ(pool->resourcesQueue.size(), 5u);
  ASSERT_TRUE(pool->booksIcon);
  ASSERT_TRUE(pool->tutoriaItemIcon);
  // A set of addresses shows that no icon sits in two rows or fills two currency fields: one
  // shared icon would leave 76 entries instead of 77.
  std::set<const void*> distinct;
  for (Engine::Component* icon : PooledIcons()) {
    ASSERT_NE(icon, nullptr);
    distinct.insert(icon);
    EXPECT_EQ(icon->GetTransform()->Parent(), pool->GetTransform());
  }
  EXPECT_EQ(distinct.size(), 36u + 22 + 5 + 13 + 1);
  for (const auto& icon : pool->skinsIcon) EXPECT_FALSE(Shown(icon.Get()));
  for (const auto& icon : pool->resourcesIcon) EXPECT_FALSE(Shown(icon.Get()));
  // The item cards are hidden by their template, the tutorial card's container by its own.
  EXPECT_FALSE(Shown(pool->itemsIcon[0].Get()));
  // The tutorial card is one level deeper than the other icons: its container, not the card, is
  // the manager's direct child and the object that gets hidden.
  Engine::Transform* tutorialContainer = pool->tutoriaItemIcon->GetTransform()->Parent();
  EXPECT_EQ(tutorialContainer->Parent(), pool->GetTransform());
  EXPECT_FALSE(tutorialContainer->GetGameObject()->ActiveSelf());

  // Currencies, the tutorial card, 12 appear and 12 dispersion effects, the
  // item, skin and resource icons, then the book.
  std::vector<Engine::Transform*> expected;
  // The expected list is built in creation order and compared child by child, so moving one
  // creation step in the manager breaks the test even when the number of children stays right. The
  // total is 13 + 1 + 12 + 12 + 36 + 22 + 5 + 1 = 102.
  for (auto* field : pool->CurrencyIcons()) expected.push_back((*field)->GetTransform());
  expected.push_back(tutorialContainer);
  for (const auto& effect : pool->effects) expected.push_back(effect.appear->GetTransform());
  for (const auto& effect : pool->effects) expected.push_back(effect.dispersion->GetTransform());
  for (const auto& icon : pool->itemsIcon) expected.push_back(icon->GetTransform());
  for (const auto& icon : pool->skinsIcon) expected.push_back(icon->GetTransform());
  for (const auto& icon : pool->resourcesIcon) expected.push_back(icon->GetTransform());
  expected.push_back(pool->booksIcon->GetTransform());
  // Fatal on purpose: the loop below asks for children by index, which makes sense only once the
  // counts agree.
  ASSERT_EQ(pool->GetTransform()->ChildCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(pool->GetTransform()->GetChild(static_cast<int>(i)), expected[i]) << "child " << i;

  // The shared counters must start at 0, because a hide step compares against the number of plays
  // still running.
  for (size_t k = 0; k < ItemIconManager::EffectKindCount; ++k) {
    EXPECT_FALSE(AppearShown(static_cast<Kind>(k))) << k;
    EXPECT_FALSE(DispersionShown(static_cast<Kind>(k))) << k;
    EXPECT_EQ(pool->effects[k].count, 0);
  }
}

// Inside a build scope the component exists but has not made its icons, so its fields can still be
// changed. The pool is made when the scope closes, with 3 items and, as the skin template path was
// cleared, no skin row.
TEST_F(ItemIconManagerTest, ABuilderSetsThePoolSizeAndPathsBeforeThePoolIsMade) {
  ItemIconManager* small = nullptr;
  {
    // The enclosing braces matter: the end of this object's life is what lets the new pool be
    // made. Settings written after the closing brace would come too late for the rows.
    Engine::Runtime::BuildScope build(host.GetRuntime());
    small = AddItemIconPool(*Engine::GameObject::Create("FightManagers"));
    small->poolSize = 3;
    small->skinIconTemplate.clear();
    EXPECT_EQ(ItemIconManager::Instance(), pool) << "the new one is not made yet";
  }
  // The pool made last takes over as the instance, even though the fixture's pool still exists.
  EXPECT_EQ(ItemIconManager::Instance(), small);
  EXPECT_EQ(small->itemsIcon.size(), 3u);
  EXPECT_TRUE(small->skinsIcon.empty());
  // With an empty skin row the lookup answers null instead of indexing into it, although the
  // skeleton itself does have a slot.
  EXPECT_EQ(small->GetSkinIcon(EnumSkeleton::HumanMale), nullptr);
  ItemIcon* first = small->GetFreeItemIcon();
  small->GetFreeItemIcon();
  small->GetFreeItemIcon();
  // Three calls use up the three icons, so the fourth comes round to the first one again.
  EXPECT_EQ(small->GetFreeItemIcon(), first);
}

// ---- Lending -----------------------------------------------------------------------------

TEST_F(ItemIconManagerTest, ItemAndResourceIconsAreLentInTurnRoundTheirWholePool) {
  // One table runs the same checks on both queues. The function type returns the common component
  // base, so the two icon types fit in one column.
  struct Case {
    const char* what;
    size_t size;
    std::function<Engine::Component*(Engine::Transform*)> lend;
  };
  const Case cases[] = {
      {"item", 36, [&](Engine::Transform* p) { return pool->GetFreeItemIcon(p); }},
      {"resource", 5, [&](Engine::Transform* p) { return pool->GetFreeResourceIcon(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only this first loan names a parent, which shows both behaviours in one round: the first
    // icon moves to the screen, the later ones stay under the manager.
    Engine::Component* first = c.lend(screen);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->Parent(), screen);
    EXPECT_FALSE(Shown(first)) << "lending leaves the visibility alone";
    // Starting with the first icon and adding size - 1 more gives one full round. The set reaches
    // the pool size only if no icon came up twice on the way, for example 5 distinct icons from 5
    // resource loans.
    std::set<Engine::Component*> lent{first};
    for (size_t i = 1; i < c.size; ++i) {
      Engine::Component* icon = c.lend(nullptr);
      lent.insert(icon);
      EXPECT_EQ(icon->GetTransform()->Parent(), pool->GetTransform()) << "no parent, no move";
    }
    EXPECT_EQ(lent.size(), c.size);
    // Not given back, and still its turn comes again.
    EXPECT_EQ(c.lend(nullptr), first);
  }
}

// Skin icons are looked up by skeleton rather than taken from a queue, so asking twice for one
// skeleton gives the same card, and skeletons that share a slot share its card too.
TEST_F(ItemIconManagerTest, EachSkeletonHasItsSkinIconSlotAndTheLastIconIsNeverLent) {
  // Several skeletons fall on slot 0, among them HumanMale, OrcBoss and RedDragon. Two screens
  // showing such skins at once would therefore compete for one icon.
  const std::pair<EnumSkeleton, size_t> cases[] = {
      {EnumSkeleton::HumanMale, 0},    {EnumSkeleton::OrcBoss, 0},       {EnumSkeleton::HumanMale3, 0},
      {EnumSkeleton::RedDragon, 0},    {EnumSkeleton::HumanFemale, 1},   {EnumSkeleton::HumanMale2, 2},
      {EnumSkeleton::BeastMale, 3},    {EnumSkeleton::BeastMale2, 5},    {EnumSkeleton::UndeadFemale, 7},
      {EnumSkeleton::UndeadMale2, 8},  {EnumSkeleton::OrcMale, 9},       {EnumSkeleton::DrowMale2, 14},
      {EnumSkeleton::DemonFemale, 16}, {EnumSkeleton::ChaosFemale, 19}, {EnumSkeleton::ChaosMale2, 20},
  };
  for (auto [skeleton, slot] : cases) {
    EXPECT_EQ(pool->GetSkinIcon(skeleton), pool->skinsIcon[slot].Get()) << EnumName(skeleton);
    // Unlike the item and resource calls, this lookup takes no parent: the icon stays under the
    // manager until the caller moves it.
    EXPECT_EQ(pool->GetSkinIcon(skeleton)->GetTransform()->Parent(), pool->GetTransform());
  }
  // Walks the enum's whole name table, so a newly named skeleton is checked as well. Slot 21 is
  // the last of the 22 icons.
  for (const auto& entry : EnumNames<EnumSkeleton>::entries)
    EXPECT_NE(ItemIconManager::SkinIconSlot(entry.value), 21u) << entry.name;
}

TEST_F(ItemIconManagerTest, TheTutorialIconShowsItsContainerWhereItIsAskedAndStaysThere) {
  // The call moves and shows the container, and the card comes along as its child. That is why the
  // visibility check here uses the hierarchy: the card's own flag would say nothing about a hidden
  // container.
  ItemIcon* icon = pool->GetTutorialItemIcon(screen);
  ASSERT_EQ(icon, pool->tutoriaItemIcon.Get());
  Engine::Transform* container = icon->GetTransform()->Parent();
  EXPECT_EQ(container->Parent(), screen);
  EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy());
  // Neither sweeping call touches the tutorial card, so a screen that borrowed it can't count on
  // them to take it back or hide it.
  pool->ResetAllParents();
  pool->DisableAllIcons(nullptr, false);
  EXPECT_EQ(container->Parent(), screen);
  EXPECT_TRUE(icon->GetGameObject()->ActiveInHierarchy());
  // Without a parent it only shows.
  container->GetGameObject()->SetActive(false);
  // The container was hidden by hand while still under the screen. Asking without a parent
  // switches it on again and leaves it there, with no return to the manager.
  EXPECT_EQ(pool->GetTutorialItemIcon(), icon);
  EXPECT_EQ(container->Parent(), screen);
  EXPECT_TRUE(container->GetGameObject()->ActiveSelf());
}

// ---- Taking back -------------------------------------------------------------------------

TEST_F(ItemIconManagerTest, DisablingHidesTheCurrencyRowsOrEveryRowWhereverTheIconsAre) {
  // The flag's name is narrower than its effect: with it set, resource icons and the book are
  // hidden along with the currencies, while items and skins stay shown. With it clear, every row
  // is hidden.
  struct Case {
    bool onlyCurrencyIcons;
    bool itemsAndSkinsHide;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.onlyCurrencyIcons);
    for (Engine::Component* icon : PooledIcons()) {
      // Each pass shows and moves all icons again, since the pass before has hidden some of them.
      // Without this the second pass would find icons already hidden and prove little.
      icon->GetGameObject()->SetActive(true);
      icon->GetTransform()->SetParent(screen);
    }
    // One item sits under the very parent that is passed in, and the rest are under the screen.
    // Both groups must end up alike, so the argument makes no difference to what is hidden.
    Engine::Transform* elsewhere = Engine::GameObject::Create("Elsewhere")->GetTransform();
    pool->itemsIcon[3]->GetTransform()->SetParent(elsewhere);
    // The parent argument narrows nothing.
    pool->DisableAllIcons(elsewhere, c.onlyCurrencyIcons);
    for (const auto& icon : pool->itemsIcon) EXPECT_EQ(Shown(icon.Get()), !c.itemsAndSkinsHide);
    for (const auto& icon : pool->skinsIcon) EXPECT_EQ(Shown(icon.Get()), !c.itemsAndSkinsHide);
    for (const auto& icon : pool->resourcesIcon) EXPECT_FALSE(Shown(icon.Get()));
    for (auto* field : pool->CurrencyIcons()) EXPECT_FALSE(Shown(field->Get()));
    EXPECT_FALSE(Shown(pool->booksIcon.Get()));
    EXPECT_EQ(pool->itemsIcon[3]->GetTransform()->Parent(), elsewhere) << "hiding moves nothing";
  }
}

TEST_F(ItemIconManagerTest, ResettingBringsEveryIconBackAsItIsAndButtonsSwitchTheItemColliders) {
  // The icons are both moved and shown first, so the checks can tell a reset of the parent from a
  // reset of the visibility. A caller that wants returned icons hidden has to disable them as
  // well.
  for (Engine::Component* icon : PooledIcons()) {
    icon->GetTransform()->SetParent(screen);
    icon->GetGameObject()->SetActive(true);
  }
  pool->ResetAllParents();
  for (Engine::Component* icon : PooledIcons()) {
    EXPECT_EQ(icon->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_TRUE(Shown(icon)) << "only moved";
  }

  // The buttons are switched through the colliders of the item icons, so the cards keep their
  // place and visibility and merely stop or resume taking input.
  pool->DisableButtons();
  for (const auto& icon : pool->itemsIcon) EXPECT_FALSE(icon->colliderButtonItemIcon->Enabled());
  pool->EnableButtons();
  for (const auto& icon : pool->itemsIcon) EXPECT_TRUE(icon->colliderButtonItemIcon->Enabled());
}

// ---- Effects -----------------------------------------------------------------------------

TEST_F(ItemIconManagerTest, EachAskPlaysTheEffectsOfItsKindInFrontOfTheTargetOrNone) {
  // An empty kind means the ask must show nothing at all, which ShownKind reports as an empty
  // optional, so both outcomes go through a single comparison.
  struct Case {
    const char* what;
    std::function<void()> play;
    std::optional<Kind> kind;
  };
  using R = EnumItemRarity;
  using C = EnumCurrencyType;
  // The inner lambdas copy their argument. They run long after the helper has returned, when a
  // reference to its parameter would dangle.
  auto item = [&](R r) { return [this, r] { pool->SetItemAppearParticleSystem(target, r); }; };
  auto currency = [&](C c) { return [this, c] { pool->SetCurrencyAppearParticleSystem(target, c); }; };
  auto skin = [&](EnumClass c) { return [this, c] { pool->SetSkinAppearParticleSystem(target, c); }; };
  // The rows with a kind cover all twelve effect pairs. Basic, Heroic and Artifact items play
  // nothing, and neither do skill points, fame points, ingots or a reaper skin. The other three
  // skin classes borrow the epic item pair, so Epic is reached by four rows.
  const Case cases[] = {
      {"Basic item", item(R::Basic), std::nullopt},
      {"Common item", item(R::Common), Kind::Common},
      {"Rare item", item(R::Rare), Kind::Rare},
      {"Epic item", item(R::Epic), Kind::Epic},
      {"Legendary item", item(R::Legendary), Kind::Legendary},
      {"Mythic item", item(R::Mythic), Kind::Mythic},
      {"Heroic item", item(R::Heroic), std::nullopt},
      {"Artifact item", item(R::Artifact), std::nullopt},
      {"gold", currency(C::Gold), Kind::Gold},
      {"diamonds", currency(C::Diamonds), Kind::Diamonds},
      {"rubies", currency(C::Rubies), Kind::Rubies},
      {"skip tokens", currency(C::SkipTokens), Kind::SkipTokens},
      {"chest tokens", currency(C::ChestTokens), Kind::ChestTokens},
      {"skill points", currency(C::SkillPoints), std::nullopt},
      {"fame points", currency(C::FamePoints), std::nullopt},
      {"ingots", currency(C::Ingots), std::nullopt},
      {"warrior skin", skin(EnumClass::WeaponShield), Kind::Epic},
      {"archer skin", skin(EnumClass::Archer), Kind::Epic},
      {"mage skin", skin(EnumClass::Mage), Kind::Epic},
      {"reaper skin", skin(EnumClass::Reaper), std::nullopt},
      {"resource", [this] { pool->SetResourcesAppearParticleSystem(target, ItemResourceType::OrcBoss); },
       Kind::Resources},
      {"book", [this] { pool->SetBookAppearParticleSystem(target, EnchantmentType::Ice); }, Kind::Books},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.play();
    const std::optional<Kind> shown = ShownKind();
    EXPECT_EQ(shown, c.kind);
    if (shown) {
      // Both effects keep the target's x and y and differ in depth only: -10 - 26 = -36 for the
      // appear effect and -10 - 27 = -37 for the dispersion.
      const ItemIconManager::Effect& effect = pool->EffectOf(*shown);
      EXPECT_EQ(effect.count, 1);
      EXPECT_TRUE(effect.appear->IsPlaying());
      EXPECT_TRUE(effect.dispersion->IsPlaying());
      EXPECT_EQ(effect.appear->GetTransform()->Position(), (Engine::Vector3{100, 50, -36}));
      EXPECT_EQ(effect.dispersion->GetTransform()->Position(), (Engine::Vector3{100, 50, -37}));
    }
    // Two seconds outlast both hide steps, so the shared counter is back at 0. Otherwise the four
    // epic rows would add up and the expected count of 1 would fail.
    host.StepSeconds(2);
    ASSERT_FALSE(ShownKind());
  }
}

// Plays one kind through the currency call and one through the book call to show that both keep
// the same timetable: the appear effect goes between 1.1 and 1.3 s, the dispersion between 1.6 and
// 1.8 s.
TEST_F(ItemIconManagerTest, APlayHidesItsAppearEffectAfterItsStepAndTheDispersionAfterItsOwn) {
  for (Kind kind : {Kind::Gold, Kind::Books}) {
    SCOPED_TRACE(ItemIconManager::EffectKindName(kind));
    if (kind == Kind::Gold)
      pool->SetCurrencyAppearParticleSystem(target, EnumCurrencyType::Gold);
    else
      pool->SetBookAppearParticleSystem(target, EnchantmentType::Fire);
    host.StepSeconds(1.1);
    EXPECT_TRUE(AppearShown(kind));
    host.StepSeconds(0.2);  // 1.3 s
    EXPECT_FALSE(AppearShown(kind));
    // The count drops in the appear step, while the dispersion is still on. The dispersion step
    // later reads this number without lowering it.
    EXPECT_EQ(pool->EffectOf(kind).count, 0);
    EXPECT_TRUE(DispersionShown(kind));
    host.StepSeconds(0.3);  // 1.6 s
    EXPECT_TRUE(DispersionShown(kind));
    host.StepSeconds(0.2);  // 1.8 s
    EXPECT_FALSE(DispersionShown(kind));
  }
}

TEST_F(ItemIconManagerTest, TwoPlaysOfAKindShareItsEffectsUntilTheLastAppearStepAndTheFirstDispersionStepAtZero) {
  // A second target at another place makes it visible which play the shared pair follows.
  Engine::Transform* second = Engine::GameObject::Create("Second")->GetTransform();
  second->SetPosition({-40, 0, 0});
  pool->SetItemAppearParticleSystem(target, EnumItemRarity::Epic);
  host.StepSeconds(0.3);
  // A skin of the three first classes plays the epic pair too.
  pool->SetSkinAppearParticleSystem(second, EnumClass::Archer);
  // The item and the skin raise one counter, as both use the epic pair. That pair then jumps to
  // the newest target, here z 0 - 26 = -26, so nothing is left at the first target.
  EXPECT_EQ(pool->particlesEpicCount, 2);
  EXPECT_EQ(pool->EffectOf(Kind::Epic).appear->GetTransform()->Position(), (Engine::Vector3{-40, 0, -26}));

  // Times count from the first play; the second began at 0.3 s. The first appear step lowers the
  // count from 2 to 1 and hides nothing, the second lowers it to 0 and hides the appear effect.
  // The first dispersion step then finds 0 and hides the dispersion, before the second play's own
  // step is due.
  const struct {
    double at;
    bool appear;
    bool dispersion;
    int count;
  } steps[] = {
      {1.3, true, true, 1},   // past the first appear step: one still runs
      {1.4, true, true, 1},
      {1.6, false, true, 0},  // past the second: the appear effect goes
      {1.8, false, false, 0},  // past the first dispersion step, which found 0
  };
  double now = 0.3;
  for (const auto& step : steps) {
    // StepSeconds moves on by a duration, so the table's absolute times are turned into
    // differences, for example 1.3 - 0.3 = 1.0 s for the first row.
    host.StepSeconds(step.at - now);
    now = step.at;
    SCOPED_TRACE(step.at);
    EXPECT_EQ(AppearShown(Kind::Epic), step.appear);
    EXPECT_EQ(DispersionShown(Kind::Epic), step.dispersion);
    EXPECT_EQ(pool->particlesEpicCount, step.count);
  }
  // The second play's dispersion step finds the effect hidden already.
  host.StepSeconds(0.4);
  // At 2.2 s the second play is 1.9 s old and its dispersion step has run. It must cope with an
  // already hidden effect and must not push the count below 0.
  EXPECT_FALSE(DispersionShown(Kind::Epic));
  EXPECT_EQ(pool->particlesEpicCount, 0);
}

// At 1.5 s the first play's appear step has brought the count to 0, but its dispersion is still
// on. The second play raises the count to 1 just in time, so the first dispersion step leaves the
// effect alone.
TEST_F(ItemIconManagerTest, AnotherPlayStartedBeforeTheDispersionStepKeepsTheDispersionOn) {
  pool->SetResourcesAppearParticleSystem(target, ItemResourceType::Beast);
  host.StepSeconds(1.5);
  pool->SetResourcesAppearParticleSystem(target, ItemResourceType::Demon);
  host.StepSeconds(0.3);  // 1.8 s: the first dispersion step found 1
  EXPECT_TRUE(DispersionShown(Kind::Resources));
  EXPECT_TRUE(AppearShown(Kind::Resources));
  // Now at 3.3 s, the second play is 1.8 s old, past both of its own steps, and nothing else holds
  // the pair.
  host.StepSeconds(1.5);
  EXPECT_FALSE(AppearShown(Kind::Resources));
  EXPECT_FALSE(DispersionShown(Kind::Resources));
}

// ---- The first hidden object ----------------------------------------------------------------

TEST_F(ItemIconManagerTest, TheFirstObjectNotItselfActiveIsFoundOrTheEmptyOrFullArrayLogged) {
  // Two hidden objects are needed to show that the search returns the first in array order rather
  // than just some hidden one.
  Engine::GameObject* first = Engine::GameObject::Create("First");
  Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
  Engine::GameObject* later = Engine::GameObject::Create("Later");
  hidden->SetActive(false);
  later->SetActive(false);
  // Under a hidden parent, active itself: it does not count as hidden.
  Engine::GameObject* child = Engine::GameObject::Create("Child", hidden->GetTransform());
  // A null `logged` means the call must stay silent. Both failures return null, so the log line is
  // what tells an empty array from one without a hidden object.
  struct Case {
    std::vector<Engine::GameObject*> objects;
    Engine::GameObject* found;
    const char* logged;
  };
  // The expected text is matched as the code writes it, odd spelling included. For a full array it
  // ends with the name of the first element.
  const Case cases[] = {
      {{}, nullptr, "Array is empty"},
      {{first, child}, nullptr, "Not Enought Objects in Array: First"},
      {{first, child, hidden, later}, hidden, nullptr},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the lines of an earlier case out of the count and out of
    // the check for silence.
    Testing::LogCapture log;
    EXPECT_EQ(ItemIconManager::GetInactiveObj(c.objects), c.found);
    if (c.logged) {
      EXPECT_EQ(log.Count(Engine::LogType::Info, c.logged), 1u) << c.logged;
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

}  // namespace
