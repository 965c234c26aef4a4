// The skills screen's widgets as the game builds them, on the shipped core
// with the built-in skills table: tiles that lock by passive points or hero
// ownership and select on a tap, the point slots and bar, the hero column
// frames, the passive tree's group separators, the skill-points badge and
// the stat row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/skills/SkillsManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollArea.h"
#include "game/content/SkillWidgetsContent.h"
#include "game/content/UIAtlases.h"
#include "screens/inventory/SkillDetail.h"
#include "screens/inventory/SkillPointsAvailableNotyficationController.h"
#include "screens/inventory/SkillStatUIController.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/inventory/UISkillCharacter.h"
#include "screens/inventory/UISkillController.h"
#include "screens/inventory/UISkillGroupSeparator.h"
#include "screens/inventory/UISkillPoints.h"
#include "state/SharedManager.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Tile = UISkillController;
using TileState = UISkillController::EnumSkillState;
using Column = UISkillCharacter;
using ColumnState = UISkillCharacter::CharacterSkillState;
using Color = Engine::Color;
using S = EnumSkills;

// The host runs with this frame length, so a wait such as Run(0.2f) spans about 10 frames and a
// tween is sampled at that step.
constexpr float kFrame = 0.02f;
// The key is deleted both before and after each test, so a selection saved by one test cannot be
// restored in the next.
constexpr const char* kLastSelectedSkill = "LastSelectedSkill";
// In the built-in table CooldownReduction opens at 30 passive points.
constexpr S kGroupSkill = S::CooldownReduction;
// The tests sit on both sides of this value: 29 points keep the group closed, 30 open it, and with
// 25 spent a separator asks for the remaining 5.
constexpr int32_t kGroupThreshold = 30;

// Null counts as not shown, so a false result does not tell a hidden object from an absent one.
// Only the object itself is asked, not its parents.
bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
// Judges a component by the object that carries it; whether the component itself is enabled plays
// no part.
template <class T>
bool Shown(const Engine::Handle<T>& component) {
  return component && component->GetGameObject()->ActiveSelf();
}
// Needed beside the template: for a handle to an object this non-template overload wins, while the
// template would ask a GameObject for its GetGameObject.
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

// Compares channel by channel, so a failure names the channel that differs. The tolerance absorbs
// float rounding but is far below one byte step (1/255, about 0.0039), so neighbouring byte
// colours still count as different.
void ExpectColor(Color actual, Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// Fixture that builds single widgets of the skills screen on a started core, without the whole
// popup. Points are written straight into SkillsManager and hero states into the roster, then a
// tile, column or separator is built and reads them. Tiles reach their selection state through the
// shared screen component, and hear of changes through the static events of SkillsPopupController.
// A test must therefore set its points before building a widget, or raise a refresh event
// afterwards. The suite aliases below share this fixture and only group the tests under other
// names.
class SkillWidgets : public ::testing::Test {
 protected:
  // The order matters: the core must be up before anything is created, and the atlases, managers,
  // skills table and roster must be in place before a widget reads them. If the core did not
  // start, the assertion leaves SetUp and the test body is skipped, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    core.Host().SetFrameTime(kFrame);
    Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
    RegisterUIAtlases();
    Engine::GameObject* managers = Engine::GameObject::Create("Managers");
    shared = managers->AddComponent<SharedManager>();
    skills = managers->AddComponent<SkillsManager>();
    // The built-in table is what makes the numbers in the tests hold, such as the threshold of 30
    // and the limit of 500 levels.
    skills->CreateDefaultSkills();
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
    Save().DeleteKey(kLastSelectedSkill);

    Engine::GameObject* screenObject = Engine::GameObject::Create("SkillsPopup");
    screen = screenObject->AddComponent<SkillsPopupController>();
    // Tests that select hero skills switch this to Characters themselves.
    screen->currentSkillTab = EnumSkillTab::Passive;
    particle = Engine::GameObject::Create("UpgradeParticle")->AddComponent<Engine::ParticleSystem>();
    // With play on awake off, IsPlaying can serve as proof that an upgrade started the particle.
    particle->SetPlayOnAwake(false);
    // The upgrade animation takes its particle from this queue, so it must hold one before a
    // marker is animated.
    screen->queueParticlesUpgradeSkillPoint.push_back(particle);
    tree = Engine::GameObject::Create("Tree")->GetTransform();
    core.Host().Step();
  }
  // Tweens are killed first, while the objects they move still exist. The save and roster are put
  // back next, and the run-wide state goes last because the lines before it still work through
  // shared instances.
  void TearDown() override {
    Engine::Tweens::KillAll();
    Save().DeleteKey(kLastSelectedSkill);
    Testing::SetRosterStates();
    Engine::RunWideState::Reset();
  }

  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Sets points, not levels, and overwrites the earlier amount: 3 points on DamageBonus give level
  // 2, because its levels cost 1 and then 2. No event is raised, so a tile already built keeps its
  // old look until it is refreshed.
  void SetPoints(S skill, int32_t points) { skills->skillPointsAdded[skill] = points; }

  // Builds a tile and prepares it at once, so it shows the points as they stand at this call. The
  // tab is Passive whatever the skill, which lets the icon test build hero attacks here too.
  Tile* PassiveTile(S skill, float x = 0, bool bar = false, bool levelText = false) {
    SkillTileSpec spec;
    spec.skill = skill;
    spec.tab = EnumSkillTab::Passive;
    spec.screen = screen;
    spec.withProgressBar = bar;
    spec.withLevelText = levelText;
    Tile* tile = BuildSkillTile(tree, {x, 0, 0}, spec);
    tile->PrepareSkill();
    return tile;
  }
  // Prepares both tiles of the column, since the column takes its state from them. The roster must
  // be set before this call.
  Column* HeroColumn(EnumClass hero) {
    Column* column = BuildSkillColumn(tree, {0, 0, 0}, hero, screen);
    column->skill1->PrepareSkill();
    column->skill2->PrepareSkill();
    return column;
  }
  // Raises the button's event directly, with no pointer or hit test, so tiles built at the same
  // place do not block each other. A tile that has detached its handler does not react.
  static void Tap(Tile* tile) { tile->buttonSkill->OnClick.Raise(); }
  void Run(float seconds) { core.Host().StepSeconds(seconds); }

  // Declared first, so it is built before the other members and destroyed after them. The raw
  // pointers below own nothing and are never deleted here.
  Testing::ShippedCoreHost core;
  SharedManager* shared = nullptr;
  SkillsManager* skills = nullptr;
  SkillsPopupController* screen = nullptr;
  Engine::ParticleSystem* particle = nullptr;
  Engine::Transform* tree = nullptr;
};

// ---- tiles --------------------------------------------------------------------------------

using SkillTiles = SkillWidgets;

// The threshold counts points spent on other passive skills: all of them sit on DamageBonus, yet
// CooldownReduction opens.
TEST_F(SkillTiles, APassiveTileOpensWhenThePassivePointsReachItsThreshold) {
  struct Case {
    int32_t spent;
    TileState state;
  };
  // The second case replaces the first amount instead of adding to it, so its total is 29 and not
  // 59. Each case builds a new tile, so no state is carried over from the one before.
  for (const Case& c : {Case{kGroupThreshold, TileState::Unlocked}, Case{kGroupThreshold - 1, TileState::Locked}}) {
    SCOPED_TRACE(c.spent);
    SetPoints(S::DamageBonus, c.spent);
    Tile* tile = PassiveTile(kGroupSkill);
    EXPECT_EQ(tile->unlockThreshold, kGroupThreshold);
    EXPECT_EQ(tile->currentSkillState, c.state);
    const bool locked = c.state == TileState::Locked;
    EXPECT_EQ(Shown(tile->containerSkillLocked), locked);
    // The name keeps its colour; only its alpha (and the outline's) drop.
    ExpectColor(tile->labelSkillName->Color(),
                UIConstants::colorSkillNameLabelDeselected.WithAlpha(locked ? 0.16f : 1.0f), "name");
    EXPECT_EQ(tile->labelSkillName->AreOutlinesEnabled(), !locked);
    EXPECT_EQ(tile->labelSkillName->LocalizedStringKey(), "ID_SKILL_cooldownReduction");
  }
}

// The tile is built at 29 points and is never selected, which shows that the event reaches
// unselected tiles as well and makes them read their lock state again.
TEST_F(SkillTiles, AnUpgradeElsewhereUnlocksAnActiveTileThroughTheRefreshEvent) {
  SetPoints(S::DamageBonus, kGroupThreshold - 1);
  Tile* tile = PassiveTile(kGroupSkill);
  ASSERT_EQ(tile->currentSkillState, TileState::Locked);
  SetPoints(S::DamageBonus, kGroupThreshold);
  SkillsPopupController::refreshSelectedSkill.Raise();
  EXPECT_EQ(tile->currentSkillState, TileState::Unlocked);
  EXPECT_FALSE(Shown(tile->containerSkillLocked));
  EXPECT_FLOAT_EQ(tile->labelSkillName->Color().a, 1.0f);
  EXPECT_TRUE(tile->labelSkillName->AreOutlinesEnabled());
}

// State 0 locks both tiles of the column, while 1 and 2 open them alike. No passive points are
// set, so ownership of the hero alone decides.
TEST_F(SkillTiles, AHeroTileIsOpenWhileItsHeroIsUnlockedOrInTheParty) {
  struct Case {
    int32_t heroState;
    TileState state;
  };
  for (const Case& c : {Case{0, TileState::Locked}, Case{1, TileState::Unlocked}, Case{2, TileState::Unlocked}}) {
    SCOPED_TRACE(c.heroState);
    // Must come before the column is built, because its tiles read the hero's state while being
    // prepared.
    Testing::SetRosterStates({{EnumClass::Archer, c.heroState}});
    Column* column = HeroColumn(EnumClass::Archer);
    EXPECT_EQ(column->skill1->currentSkill, S::SpecialAttack1Archer);
    EXPECT_EQ(column->skill2->currentSkill, S::SpecialAttack2Archer);
    EXPECT_EQ(column->skill1->currentSkillState, c.state);
    EXPECT_EQ(column->skill2->currentSkillState, c.state);
    EXPECT_EQ(Shown(column->skill1->containerSkillLocked), c.state == TileState::Locked);
  }
}

// Selecting the second tile has to undo every visible sign on the first: flag, frame object, frame
// colour and point slots. The screen keeps one current tile for the tab.
TEST_F(SkillTiles, ATapSelectsAnOpenTileAndTheTabKeepsOneSelection) {
  Tile* first = PassiveTile(S::DamageBonus, -200);
  Tile* second = PassiveTile(S::HealthPointsBonus, 200);
  core.Host().Step();
  Tap(first);
  ASSERT_TRUE(first->isSelected);
  Tap(second);
  EXPECT_FALSE(first->isSelected);
  EXPECT_FALSE(Shown(first->spriteSkillSelectedFrame));
  EXPECT_TRUE(second->isSelected);
  EXPECT_TRUE(Shown(second->spriteSkillSelectedFrame));
  EXPECT_EQ(screen->currentlySelectedSkillPassive.Get(), second);
  // The save holds the skill's numeric value. SetUp deleted the key, so the fallback of -1 would
  // show that the tap wrote nothing.
  EXPECT_EQ(Save().GetIntFromCore(kLastSelectedSkill, -1), static_cast<int32_t>(S::HealthPointsBonus));
  ExpectColor(second->spriteFrame->GetColor(), UIConstants::colorSkillFrameSelected, "selected frame");
  ExpectColor(first->spriteFrame->GetColor(), UIConstants::colorSkillFrameNormal, "deselected frame");
  // The slot picture follows the selection and not the level: neither skill has points here, yet
  // the slots differ.
  EXPECT_EQ(second->spriteSkillPoint1->SpriteName(), "skillsBackgroundPointSlotOrange");
  EXPECT_EQ(first->spriteSkillPoint1->SpriteName(), "skillsBackgroundPointSlotBlue");
  ExpectColor(second->labelSkillName->Color(), UIConstants::colorSkillNameLabelSelected, "selected name");
}

// Both refusals are checked against marks planted after the first tap. A tap that ran the
// selection again would leave the same tile selected, and only the overwritten marks would give it
// away.
TEST_F(SkillTiles, TappingALockedOrTheSelectedTileChangesAndSavesNothing) {
  Tile* open = PassiveTile(S::DamageBonus, -200);
  Tile* locked = PassiveTile(kGroupSkill, 200);
  core.Host().Step();
  Tap(open);
  ASSERT_TRUE(open->isSelected);
  // A mark no tap would write.
  Save().SetIntFromCore(kLastSelectedSkill, 77);
  // Slow belongs to neither tile, so a tap that stored its own skill would replace it.
  screen->lastSelectedSkillPassive = S::Slow;

  Tap(locked);
  Tap(open);
  EXPECT_TRUE(open->isSelected);
  EXPECT_FALSE(locked->isSelected);
  EXPECT_FALSE(Shown(locked->spriteSkillSelectedFrame));
  EXPECT_EQ(screen->currentlySelectedSkillPassive.Get(), open);
  EXPECT_EQ(screen->lastSelectedSkillPassive, S::Slow);
  EXPECT_EQ(Save().GetIntFromCore(kLastSelectedSkill, -1), 77);
}

// A tile listens only while its object is active: it attaches to the shared events and to its
// button on waking and detaches when switched off.
TEST_F(SkillTiles, AnInactiveTileAnswersNeitherTheSharedEventsNorItsButton) {
  Tile* tile = PassiveTile(S::DamageBonus);
  core.Host().Step();
  Tap(tile);
  ASSERT_TRUE(tile->isSelected);
  // While inactive the tile misses the deselect event, so its selected flag outlives the event.
  tile->GetGameObject()->SetActive(false);
  SkillsPopupController::deselectAllSkills.Raise();
  EXPECT_TRUE(tile->isSelected);
  // Woken twice, it still answers once: a second deselect finds it deselected.
  tile->GetGameObject()->SetActive(true);
  tile->GetGameObject()->SetActive(false);
  tile->GetGameObject()->SetActive(true);
  SkillsPopupController::deselectAllSkills.Raise();
  EXPECT_FALSE(tile->isSelected);
  // One handler after two wakings shows that attaching and detaching are paired. A handler left
  // behind would make the count 2 and run a tap twice.
  EXPECT_EQ(tile->buttonSkill->OnClick.Count(), 1u);
  tile->GetGameObject()->SetActive(false);
  EXPECT_EQ(tile->buttonSkill->OnClick.Count(), 0u);
}

// Covers the way back from a full state: the selected tile is locked again by the reset, so the
// selection has to move to the skill the screen remembers.
TEST_F(SkillTiles, AResetRebuildsTheTabAndSelectsTheScreensRememberedSkillAgain) {
  SetPoints(S::DamageBonus, kGroupThreshold);
  Tile* first = PassiveTile(S::DamageBonus, -200);
  Tile* grouped = PassiveTile(kGroupSkill, 200);
  core.Host().Step();
  Tap(first);
  Tap(grouped);
  ASSERT_TRUE(grouped->isSelected);
  // DamageBonus has three levels, so its 30 points still read as level 3 while counting in full
  // towards the group's threshold.
  ASSERT_EQ(first->currentSkillLevel, 3);
  ASSERT_TRUE(Shown(first->skillPoints->Marker(3)));

  // The passive reset: every point back, the screen remembering DamageBonus.
  SetPoints(S::DamageBonus, 0);
  // Set by hand because the last tap was on the other tile, and that one cannot be selected once
  // the points are gone.
  screen->lastSelectedSkillPassive = S::DamageBonus;
  SkillsPopupController::refreshAllSkills.Raise();
  EXPECT_FALSE(grouped->isSelected);
  EXPECT_EQ(grouped->currentSkillState, TileState::Locked);
  EXPECT_TRUE(first->isSelected);
  EXPECT_EQ(screen->currentlySelectedSkillPassive.Get(), first);
  EXPECT_EQ(first->currentSkillLevel, 0);
  for (int32_t slot = 1; slot <= 3; ++slot) EXPECT_FALSE(Shown(first->skillPoints->Marker(slot)));
}

// The list's position is derived from the tile's place: at 1622 it is (1622 - 562) / 2120 = 0.5.
TEST_F(SkillTiles, SelectingAfterATabChangeScrollsThePassiveListToTheTilesPlace) {
  auto* list = Engine::GameObject::Create("ScrollPassive")->AddComponent<Engine::UIScrollArea>();
  screen->scrollableAreaPassive = list;
  int scrolls = 0;
  // Counts scroll events to show that setting the position from code raises none. The counter is
  // captured by reference and so must outlive the list's use in this test.
  list->OnScroll.Add(Engine::Delegate<void(Engine::UIScrollArea*)>([&scrolls](Engine::UIScrollArea*) { ++scrolls; }));
  // Places past the first screenful (562) map onto 0..1 over 2120.
  Tile* tile = PassiveTile(S::DamageBonus, 562 + 1060);
  core.Host().Step();
  tile->SelectSkillAfterTabChange();
  EXPECT_TRUE(tile->isSelected);
  EXPECT_FLOAT_EQ(list->Value(), 0.5f);
  // On the heroes tab the hidden passive list goes back to its start.
  screen->currentSkillTab = EnumSkillTab::Characters;
  // The tile is still selected from the first half, so it is deselected to let the second call
  // select it afresh.
  tile->Deselect();
  tile->SelectSkillAfterTabChange();
  EXPECT_FLOAT_EQ(list->Value(), 0);
  EXPECT_EQ(scrolls, 0);
}

// One placement feeds both the tile and the detail panel. Two skills may share a picture, as
// DamageBonus and EventDMG do, and the horizontal offset belongs to the skill.
TEST_F(SkillTiles, EachSkillPlacesItsIconAndSpecialAttacksShrinkOnTheTileOnly) {
  struct Case {
    S skill;
    const char* sprite;
    float x;
    bool special;
  };
  const Case cases[] = {
      {S::PercentageDamageBonus, "skillIconPercentageDamageBonus", 15.2f, false},
      {S::DamageBonus, "skillIconDamageBonus", 11.8f, false},
      {S::EventDMG, "skillIconDamageBonus", 11.8f, false},
      {S::GoodSmelter, "skillIconGoodSeller", 0, false},
      {S::DamageReduction, "skillIconDamageReductionBonus", 10.1f, false},
      {S::SpecialAttack1Warrior, "skillIconSpecialAttackWarrior1", 0, true},
      {S::SpecialAttack2Shinobi, "skillIconSpecialAttackShinobi2", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    Tile* tile = PassiveTile(c.skill);
    Engine::Sprite* icon = tile->spriteSkillIcon.Get();
    EXPECT_EQ(icon->SpriteName(), c.sprite);
    const Engine::Vector3 at = icon->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(at.z, 0);
    // Only the tile's icon is scaled for special attacks; the panel check below passes false as
    // the last argument and expects 1 for the same skill.
    if (c.special) {
      EXPECT_FLOAT_EQ(icon->Scale().x, Tile::SpecialAttackIconScaleOnTile);
    }
    // The detail panel's icon keeps its scale.
    Engine::Sprite* panelIcon = Engine::GameObject::Create("PanelIcon")->AddComponent<Engine::Sprite>();
    // Starts from another picture, so a matching name afterwards proves that the call replaced it.
    panelIcon->SetSprite(Engine::SpriteCollection::Get(kSkillsScreenCollection), "skillIconSlow");
    Tile::ApplySkillIcon(panelIcon, c.skill, false);
    EXPECT_EQ(panelIcon->SpriteName(), c.sprite);
    EXPECT_FLOAT_EQ(panelIcon->Scale().x, 1.0f);
  }
}

// A value outside the table must change neither picture nor position. The planted position differs
// from the one a placement gives, where y and z are 0, so a reset to defaults would show.
TEST_F(SkillTiles, AValuePastTheLastSkillLeavesTheIconAsItWas) {
  Tile* tile = PassiveTile(S::LifeSteal);
  Engine::Sprite* icon = tile->spriteSkillIcon.Get();
  icon->GetTransform()->SetLocalPosition({3, 4, 5});
  for (int32_t value : {43, 100}) {
    Tile::ApplySkillIcon(icon, static_cast<S>(value), true);
    EXPECT_EQ(icon->SpriteName(), "skillIconLifeSteal");
    EXPECT_FLOAT_EQ(icon->GetTransform()->LocalPosition().x, 3);
  }
}

// Walks every value below Count, so a skill added to the enum without a picture fails here.
TEST_F(SkillTiles, EveryIconTheTilesNameIsAPictureOfTheCollection) {
  auto atlas = Engine::SpriteCollection::Get(kSkillsScreenCollection);
  ASSERT_TRUE(atlas);
  for (int32_t value = 0; value < static_cast<int32_t>(S::Count); ++value) {
    const Tile::SkillIconPlacement placement = Tile::IconPlacement(static_cast<S>(value));
    // Stops the test at a missing name, because the lookup below needs one. A name the collection
    // lacks is only reported, so one run lists them all.
    ASSERT_NE(placement.sprite, nullptr) << value;
    EXPECT_NE(atlas->Find(placement.sprite), nullptr) << placement.sprite;
  }
}

// ---- points and columns -------------------------------------------------------------------

using SkillPointsAndColumns = SkillWidgets;

// Each slot shows either its marker or its cost, never both: at level 1 the first slot has the
// marker, and slots two and three still show 10 and 15.
TEST_F(SkillPointsAndColumns, AThreeLevelSkillShowsItsBoughtLevelsAndTheCostsStillToPay) {
  UISkillPoints* points = BuildSkillPointsWidget(tree, {0, 0, 0});
  points->SetSkillCostPerLevel(5, 10, 15);
  EXPECT_EQ(points->labelCostLevel3->labelController.nonLocalizedText, "15");
  struct Case {
    int32_t level;
    bool markers[3];
    bool costs[3];
  };
  const Case cases[] = {
      {0, {false, false, false}, {true, true, true}},
      {1, {true, false, false}, {false, true, true}},
      {2, {true, true, false}, {false, false, true}},
      {3, {true, true, true}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    points->SetSkillLevel(c.level, 3, false, true);
    // The bar belongs to skills bought point by point and stays hidden for a skill of three
    // levels.
    EXPECT_FALSE(Shown(points->progressBar));
    for (int32_t slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(Shown(points->Marker(slot)), c.markers[slot - 1]) << "marker " << slot;
      EXPECT_EQ(Shown(points->CostLabel(slot)->GetGameObject()), c.costs[slot - 1]) << "cost " << slot;
    }
  }
}

// The animated path needs the chain from the points widget through the panel to the screen, whose
// queue supplies the particle.
TEST_F(SkillPointsAndColumns, AnUpgradeInThePanelGrowsTheNewMarkerAndPlaysAParticleAtIt) {
  Engine::GameObject* panelObject = Engine::GameObject::Create("SkillDetail");
  // Switched off before the component is added and never switched on, so the panel serves only as
  // a link to the screen.
  panelObject->SetActive(false);
  SkillDetail* panel = panelObject->AddComponent<SkillDetail>();
  panel->skillsPopupController = screen;
  // Placed away from the origin, so the position check below cannot pass with a particle that was
  // never moved.
  UISkillPoints* points = BuildSkillPointsWidget(tree, {100, 50, 0});
  points->skillDetail = panel;
  // Level 2 is set without animation first, which makes the third marker the only new one in the
  // next call.
  points->SetSkillLevel(2, 3, false, true);

  points->SetSkillLevel(3, 3, true, true);
  Engine::GameObject* marker = points->Marker(3);
  EXPECT_TRUE(Shown(marker));
  EXPECT_FALSE(Shown(points->CostLabel(3)->GetGameObject()));
  // Read before any frame has run: the marker is already active but starts from nothing, so it
  // does not flash at full size.
  EXPECT_FLOAT_EQ(marker->GetTransform()->LocalScale().x, 0);
  EXPECT_TRUE(particle->IsPlaying());
  const Engine::Vector3 at = marker->GetTransform()->Position();
  EXPECT_FLOAT_EQ(particle->GetTransform()->Position().x, at.x);
  EXPECT_FLOAT_EQ(particle->GetTransform()->Position().y, at.y);
  Run(0.2f);
  EXPECT_GT(marker->GetTransform()->LocalScale().x, 0.1f);
  Run(0.22f);
  // Both waits add up to 0.42 seconds, by which time the growth has ended at exactly full size.
  EXPECT_FLOAT_EQ(marker->GetTransform()->LocalScale().x, 1);
}

// The refresh event updates the levels of both tiles, but only the selected one redraws its
// markers, and it animates the newly bought one.
TEST_F(SkillPointsAndColumns, TheSelectedTileAnimatesItsNewLevelAfterAnUpgrade) {
  SetPoints(S::DamageBonus, 1);
  Tile* tile = PassiveTile(S::DamageBonus);
  core.Host().Step();
  Tap(tile);
  // Built after the tap and with no points, so it is unselected and has no marker when the refresh
  // comes.
  Tile* other = PassiveTile(S::HealthPointsBonus, 300);
  SetPoints(S::DamageBonus, 3);  // level 2: 1 + 2
  SetPoints(S::HealthPointsBonus, 1);
  SkillsPopupController::refreshSelectedSkill.Raise();
  EXPECT_EQ(tile->currentSkillLevel, 2);
  EXPECT_FLOAT_EQ(tile->skillPoints->Marker(2)->GetTransform()->LocalScale().x, 0);
  EXPECT_TRUE(particle->IsPlaying());
  // A tile not selected reads its level but shows it unchanged.
  EXPECT_EQ(other->currentSkillLevel, 1);
  EXPECT_FALSE(Shown(other->skillPoints->Marker(1)));
  Run(0.45f);
  EXPECT_FLOAT_EQ(tile->skillPoints->Marker(2)->GetTransform()->LocalScale().x, 1);
}

// The level is points divided by the price of one level, and the fill is level over limit: 250000
// points give level 250, and 250 / 500 = 0.5.
TEST_F(SkillPointsAndColumns, APerPointSkillFillsItsBarByLevelOverLimit) {
  // UpgradeCostReduction: 1000 points a level, 500 levels by default.
  struct Case {
    int32_t level;
    bool fill;
    float value;
  };
  for (const Case& c : {Case{0, false, 0}, Case{250, true, 0.5f}, Case{500, true, 1}}) {
    SCOPED_TRACE(c.level);
    SetPoints(S::UpgradeCostReduction, c.level * 1000);
    Tile* tile = PassiveTile(S::UpgradeCostReduction, 0, true, true);
    UISkillPoints* points = tile->skillPoints.Get();
    EXPECT_EQ(points->levelMax, 500);
    EXPECT_TRUE(Shown(points->progressBar));
    // At level 0 the fill object is hidden while the bar itself stays visible, so the bar's value
    // is checked only where there is a fill.
    EXPECT_EQ(Shown(points->progressBarFill), c.fill);
    if (c.fill) {
      EXPECT_FLOAT_EQ(points->progressBar->Value(), c.value);
    }
    for (int32_t slot = 1; slot <= 3; ++slot) EXPECT_FALSE(Shown(points->Marker(slot)));
    EXPECT_EQ(tile->labelSkillLevel->labelController.nonLocalizedText, "LVL " + std::to_string(c.level));
  }
}

// The column holds no selection of its own. Both tiles locked make it Locked, a selected tile
// makes it Selected, and open tiles without a selection make it Unlocked.
TEST_F(SkillPointsAndColumns, AColumnIsColouredByItsTwoTiles) {
  const Color white = Color::white();
  Testing::SetRosterStates({{EnumClass::Mage, 0}, {EnumClass::WeaponShield, 1}});
  Column* locked = HeroColumn(EnumClass::Mage);
  EXPECT_EQ(locked->currentCharacterSkillState, ColumnState::Locked);
  ExpectColor(locked->spriteFrame->GetColor(), Color::FromBytes(35, 51, 69, 255), "locked frame");
  ExpectColor(locked->spriteInside->GetColor(), Color::FromBytes(7, 9, 18, 255), "locked inside");
  ExpectColor(locked->spriteAvatar->GetColor(), Color::FromBytes(83, 83, 83, 255), "locked avatar");

  // The tab decides where a selection is recorded, so it must change before the tap for the tile
  // to land in currentlySelectedSkillCharacters.
  screen->currentSkillTab = EnumSkillTab::Characters;
  Column* open = HeroColumn(EnumClass::WeaponShield);
  core.Host().Step();
  EXPECT_EQ(open->currentCharacterSkillState, ColumnState::Unlocked);
  // The second tile is tapped to show that either tile can light the column, not just the first.
  Tap(open->skill2.Get());
  EXPECT_EQ(open->currentCharacterSkillState, ColumnState::Selected);
  ExpectColor(open->spriteFrame->GetColor(), Color::FromBytes(153, 253, 70, 255), "selected frame");
  ExpectColor(open->spriteInside->GetColor(), Color::FromBytes(25, 31, 67, 255), "selected inside");
  ExpectColor(open->spriteAvatar->GetColor(), white, "selected avatar");
  EXPECT_EQ(screen->currentlySelectedSkillCharacters.Get(), open->skill2.Get());

  SkillsPopupController::deselectAllSkills.Raise();
  EXPECT_EQ(open->currentCharacterSkillState, ColumnState::Unlocked);
  ExpectColor(open->spriteFrame->GetColor(), Color::FromBytes(130, 197, 253, 255), "unlocked frame");
  // A locked hero's tiles refuse the tap, so its column never lights.
  Tap(locked->skill1.Get());
  EXPECT_EQ(locked->currentCharacterSkillState, ColumnState::Locked);
}

// ---- separators and badges ----------------------------------------------------------------

using SkillSeparatorsAndBadges = SkillWidgets;

// Adds separators and readers for their moving parts. The positions are local ones, so they do not
// depend on where the tree stands.
class SkillSeparators : public SkillWidgets {
 protected:
  // The separator takes its threshold from the group's first tile, and Setup reads the points
  // spent so far, so the points must be set before this call.
  UISkillGroupSeparator* Separator() {
    Tile* first = PassiveTile(kGroupSkill);
    UISkillGroupSeparator* separator = BuildSkillGroupSeparator(tree, {0, 0, 0}, first);
    separator->Setup();
    return separator;
  }
  static float BoxY(const UISkillGroupSeparator* s) { return s->containerUnlockThreshold->LocalPosition().y; }
  static float SpendY(const UISkillGroupSeparator* s) {
    return s->labelSpendToUnlock->GetTransform()->LocalPosition().y;
  }
  static void ExpectLines(const UISkillGroupSeparator* s, float alpha) {
    // Without this an empty list would let the loop pass with nothing checked. The assertion
    // leaves only this helper, and the test goes on as failed.
    ASSERT_FALSE(s->tabSpritesLines.empty());
    for (const auto& line : s->tabSpritesLines) EXPECT_NEAR(line->GetColor().a, alpha, 1e-4f);
  }
};

// Follows one separator through closed, opened and closed again. With 25 of 30 points spent it
// asks for 5, and after the reset for all 30.
TEST_F(SkillSeparators, AClosedGroupShowsThePointsStillNeededAndFollowsUpgradesAndResets) {
  SetPoints(S::DamageBonus, 25);
  UISkillGroupSeparator* separator = Separator();
  EXPECT_TRUE(separator->showSeparator);
  EXPECT_EQ(separator->labelSkillGroupUnlockThreshold->labelController.nonLocalizedText, "30");
  EXPECT_EQ(separator->labelSpendToUnlock->LocalizedStringKey(), "ID_SKILL_GROUP_UNLOCK");
  ASSERT_EQ(separator->labelSpendToUnlock->Parameters().size(), 1u);
  EXPECT_EQ(separator->labelSpendToUnlock->Parameters()[0], "5");
  EXPECT_TRUE(Shown(separator->containerUnlockThreshold));
  EXPECT_FLOAT_EQ(BoxY(separator), 243);
  // Setup leaves the lines transparent; they appear only when ShowSeparator fades them in.
  ExpectLines(separator, 0);
  // Taken before the upgrade moves the label, as the place it has to return to after the reset.
  const float restY = SpendY(separator);
  separator->ShowSeparator();
  Run(0.6f);
  ExpectLines(separator, 1);

  SetPoints(S::DamageBonus, 30);
  // False stands for an upgrade and true, further down, for a reset. On reaching the threshold the
  // box moves from 243 to 345, the hint goes to 425, and the lines dim to a quarter.
  separator->RefreshVisibility(false);
  Run(0.4f);
  EXPECT_FLOAT_EQ(SpendY(separator), 425);
  EXPECT_FLOAT_EQ(BoxY(separator), 345);
  ExpectLines(separator, 0.25f);

  SetPoints(S::DamageBonus, 0);
  separator->RefreshVisibility(true);
  Run(0.6f);
  ExpectLines(separator, 1);
  EXPECT_FLOAT_EQ(BoxY(separator), 243);
  EXPECT_EQ(separator->labelSpendToUnlock->Parameters()[0], "30");
  // The hint comes back with the box instead of staying out of sight.
  EXPECT_FLOAT_EQ(SpendY(separator), restY);
}

// Whether a separator takes part is decided in Setup. This one found 40 points, above the 30 it
// needs, so even a reset to 0 does not bring its box or full lines back.
TEST_F(SkillSeparators, AGroupOpenWhenTheScreenOpenedStaysDimmedAfterAReset) {
  SetPoints(S::DamageBonus, 40);
  UISkillGroupSeparator* separator = Separator();
  EXPECT_FALSE(separator->showSeparator);
  EXPECT_FALSE(Shown(separator->containerUnlockThreshold));
  EXPECT_FALSE(Shown(separator->labelSpendToUnlock));
  separator->ShowSeparatorDimmed();
  Run(0.6f);
  ExpectLines(separator, 0.25f);

  SetPoints(S::DamageBonus, 0);
  separator->RefreshVisibility(true);
  Run(0.6f);
  ExpectLines(separator, 0.25f);
  EXPECT_FALSE(Shown(separator->containerUnlockThreshold));
}

// The fades of different separators are stopped together, so hiding one also affects another that
// is still fading in.
TEST_F(SkillSeparators, HidingOneSeparatorStopsTheFadeInOfEvery) {
  SetPoints(S::DamageBonus, 0);
  UISkillGroupSeparator* shown = Separator();
  UISkillGroupSeparator* hidden = Separator();
  shown->ShowSeparator();
  hidden->ShowSeparator();
  // Long enough to start both fades but not to finish them; a finished fade could not show that it
  // was stopped.
  Run(0.1f);
  hidden->HideSeparator(false);
  Run(0.6f);
  ExpectLines(hidden, 0);
  // The other's fade stopped where it was, short of full.
  EXPECT_LT(shown->tabSpritesLines.front()->GetColor().a, 1.0f);
}

// The badge reads the points on waking, so the amount is set first. Zero and negative amounts hide
// the icon, and 7 is written with its sign as "+7".
TEST_F(SkillSeparatorsAndBadges, TheBadgeShowsTheUnspentPointsWhenItWakes) {
  struct Case {
    int32_t points;
    bool icon;
    const char* text;
  };
  for (const Case& c : {Case{0, false, ""}, Case{-3, false, ""}, Case{7, true, "+7"}}) {
    SCOPED_TRACE(c.points);
    SharedManager::SetskillPoints(c.points);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // The holder is inactive while the badge is built, so the badge wakes only when complete, at
    // the moment the holder is switched on.
    holder->SetActive(false);
    SkillPointsAvailableNotyficationController* badge = BuildSkillPointsBadge(holder->GetTransform(), {0, 0, 0});
    holder->SetActive(true);
    EXPECT_EQ(Shown(badge->icon), c.icon);
    if (c.icon) {
      EXPECT_EQ(badge->Value->labelController.nonLocalizedText, c.text);
    }
  }
  // The points are set on the class and not on the fixture's object, so they are cleared before
  // another test can read them.
  SharedManager::SetskillPoints(0);
}

// The fourth argument is the level and the last one the icon's scale. At level 0 the given text is
// replaced by dots and everything fades to a quarter.
TEST_F(SkillSeparatorsAndBadges, AStatRowOfASkillNotBoughtShowsDotsFaded) {
  SkillStatUIController* row = BuildSkillStatRow(tree, {0, 0, 0});
  const Color labelColour = Color::FromBytes(200, 100, 50, 255);
  row->Label->SetColor(labelColour);
  row->Setup("skillIconSlow", "ID_SKILL_slow", "12%", 0, 0.5f);
  EXPECT_EQ(row->Value->Text(), "...");
  EXPECT_EQ(row->Icon->SpriteName(), "skillIconSlow");
  EXPECT_FLOAT_EQ(row->Icon->GetTransform()->LocalScale().x, 0.5f);
  EXPECT_EQ(row->Label->LocalizedStringKey(), "ID_SKILL_slow");
  EXPECT_NEAR(row->Icon->GetColor().a, 0.25f, 1e-4f);
  // A colour unlike white shows that the fade changes only the alpha and keeps the label's own
  // tint.
  ExpectColor(row->Label->Color(), labelColour.WithAlpha(0.25f), "label");
  EXPECT_NEAR(row->Value->GetColor().a, 0.25f, 1e-4f);

  // The same row is set up again with a level, so the faded look and the dots must be undone and
  // not merely left unset.
  row->Setup("skillIconSlow", "ID_SKILL_slow", "12%", 2, 0.5f);
  EXPECT_EQ(row->Value->Text(), "12%");
  EXPECT_NEAR(row->Value->GetColor().a, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Quenthal
