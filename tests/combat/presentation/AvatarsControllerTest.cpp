// The fight HUD's portraits: the art names, which portrait a fighter takes,
// when new art lands, death marks and class icons on the small portraits,
// the colosseum's big portraits only, the boost marks, the kinds of fight
// whose opponent HUD keeps its portraits, and the level arrow's punch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/utils/Converters.h"
#include "combat/items/ArmorController.h"
#include "combat/presentation/AvatarsController.h"
#include "combat/presentation/CurrentLevelIndicatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/FightPortraits.h"
#include "game/content/UIAtlases.h"
#include "tests/combat/fighters/TeamFightFixture.h"

namespace {

using namespace Quenthal;
using Avatar = AvatarsController::Avatar;

// Gives both HUDs of the team fight their own portrait controller. The tests put dressed fighters
// on a side, refresh through the HUD or by changing the current fighter, let the change land with
// Settle, and then read the sprites and active flags off the Avatar records. currentAvatar is the
// big portrait of the fighter on the field, and avatars holds the small ones of the reserves.
class AvatarsControllerTest : public Testing::TeamFightFixture {
 protected:
  // The atlases are registered before the portraits are built. The second build argument is true
  // for the player's HUD alone. Storing the controller in hud->avatars is what ties it to the HUD:
  // the tests call UpdateAvatar on the HUD and read the result here.
  AvatarsControllerTest() {
    RegisterUIAtlases();
    for (HUDController* hud : {fight->HUDPlayerController.Get(), fight->HUDEnemyController.Get()}) {
      auto* avatars = Engine::GameObject::Create("Avatars", hud->GetTransform())->AddComponent<AvatarsController>();
      BuildFightPortraits(*avatars, hud == fight->HUDPlayerController.Get(), 0);
      hud->avatars = avatars;
    }
  }

  // A fighter of that body and class, in a helmet of that rarity unless Count.
  CharacterBase* Dressed(bool isEnemy, EnumSkeleton body, EnumClass heroClass,
                         EnumItemRarity helmet = EnumItemRarity::Count, int32_t outfit = 0) {
    // The first fighter made for a side is its current one and takes the big portrait. Later ones
    // are reserves, filling the small slots in order from avatars[0].
    CharacterBase* f = Fighter(isEnemy ? 300.0f : -300.0f, isEnemy, body);
    f->Skeleton->SkeletonType = body;
    f->Skeleton->Type = heroClass;
    f->Skeleton->OutfitID = outfit;
    // Without a helmet piece the tests expect the same _01 art as for a Basic helmet.
    if (helmet != EnumItemRarity::Count) {
      auto* piece = Engine::GameObject::Create("Helmet", f->GetTransform())->AddComponent<ArmorController>();
      piece->Rarity = helmet;
      f->SetItem(EnumItemType::Helmet, piece);
    }
    return f;
  }

  AvatarsController& Player() { return *fight->HUDPlayerController->avatars.Get(); }
  AvatarsController& Opponent() { return *fight->HUDEnemyController->avatars.Get(); }
  // Compares art by sprite name, so a test can tell a change of art from a change of size or
  // visibility.
  static std::string Art(const Avatar& a) { return a.mainSprite->SpriteName(); }
  // Reads the object's own flag; a parent that is switched off does not count.
  static bool Shown(const Engine::Handle<Engine::GameObject>& o) { return o->ActiveSelf(); }
  // The shrink and growth run on iconObject, and x stands for the whole scale.
  static float IconScale(const Avatar& a) { return a.iconObject->GetTransform()->LocalScale().x; }
  // Past the wait before new art lands.
  void Settle() { host.StepSeconds(0.35f); }
};

// A name is race, art class, size and a number. Human Spearmen have art of their own, while an Orc
// Spearman borrows the Warrior's; the icon still names the real class. The number follows the
// helmet: Basic 01, Rare 02, Epic 03, Legendary and Mythic both 04. An outfit replaces it with its
// own skin number, and a boss drops class and number altogether.
TEST_F(AvatarsControllerTest, ArtNamesFollowRaceClassHelmetOutfitAndBossAndAllAreInTheAtlas) {
  using S = EnumSkeleton;
  using R = EnumItemRarity;
  // skin is the outfit's number, with 0 for no outfit; big, small and icon are the names expected.
  struct Case {
    S body;
    EnumClass heroClass;
    R rarity;
    int32_t skin;
    std::string big, small, icon;
  };
  // The Paladin row shows the precedence: a Rare helmet alone would give 02 without "skin", but
  // outfit 2 turns the ending into skin_02. In the ChaosBoss row neither Mage nor Epic leaves a
  // trace in the names.
  const Case cases[] = {
      {S::HumanMale3, EnumClass::Spearman, R::Basic, 0, "HumanSpearman_big_01", "HumanSpearman_mini_01",
       "Spearman_Icon"},
      {S::OrcMale3, EnumClass::Spearman, R::Rare, 0, "OrcWarrior_big_02", "OrcWarrior_mini_02", "Spearman_Icon"},
      {S::DrowFemale2, EnumClass::Assassin, R::Epic, 0, "DrowArcher_big_03", "DrowArcher_mini_03", "Assassin_Icon"},
      {S::UndeadMale4, EnumClass::Reaper, R::Mythic, 0, "UndeadMage_big_04", "UndeadMage_mini_04", "Reaper_Icon"},
      {S::HumanMale, EnumClass::WeaponShield, R::Legendary, 0, "HumanWarrior_big_04", "HumanWarrior_mini_04",
       "WeaponShield_Icon"},
      {S::HumanMale5, EnumClass::Paladin, R::Rare, 2, "HumanPaladin_big_skin_02", "HumanPaladin_mini_skin_02",
       "Paladin_Icon"},
      {S::OrcBoss, EnumClass::WeaponShield, R::Basic, 0, "Orc_big_boss", "Orc_mini_boss", "Boss_Icon"},
      {S::ChaosBoss, EnumClass::Mage, R::Epic, 0, "Chaos_big_boss", "Chaos_mini_boss", "Boss_Icon"},
  };
  const auto atlas = Engine::SpriteCollection::Get(AvatarsController::PortraitsCollection);
  ASSERT_TRUE(atlas);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.big);
    // The record is filled by hand, with no fighter or HUD behind it, so the names must follow
    // from these five fields alone.
    Avatar a;
    a.currentSkeleton = c.body;
    a.currentClass = c.heroClass;
    a.currentRarity = c.rarity;
    a.skin = c.skin;
    // isBoss is a field of its own beside the body, so it has to be set whenever currentSkeleton
    // is.
    a.isBoss = SkeletonController::IsBossBody(c.body);
    EXPECT_EQ(AvatarsController::AvatarName(a, true), c.big);
    EXPECT_EQ(AvatarsController::AvatarName(a, false), c.small);
    EXPECT_EQ(AvatarsController::ClassIconName(a), c.icon);
    // A name can be put together correctly and still have no art, so each is looked up in the
    // atlas as well.
    for (const std::string& name : {c.big, c.small, c.icon}) EXPECT_TRUE(atlas->Find(name)) << name;
  }
  for (const char* name : {AvatarsController::SmallBackgroundSprite, AvatarsController::DeadCrossSprite})
    EXPECT_TRUE(atlas->Find(name)) << name;
}

// Follows one change of portrait along its time line, counted from SetAsCurrentPlayer: at 0.1 s
// the icon is part way down, at 0.12 s it is almost closed with the old art, at 0.17 s the new art
// is in, and at 0.32 s it is back at full size.
TEST_F(AvatarsControllerTest, AFallenHerosReplacementTakesTheBigPortraitAfterTheShrink) {
  CharacterBase* first = Dressed(false, EnumSkeleton::HumanMale, EnumClass::WeaponShield, EnumItemRarity::Rare);
  CharacterBase* second = Dressed(false, EnumSkeleton::OrcMale3, EnumClass::Spearman);
  // The first refresh and its wait give the portrait art to change from; without them there would
  // be no old picture to see shrinking.
  fight->HUDPlayerController->UpdateAvatar(false);
  Settle();
  // A reference to the controller's own record, so every later check through it sees the portrait
  // as it is at that moment.
  const Avatar& big = Player().currentAvatar;
  ASSERT_TRUE(Shown(big.avatarObject));
  ASSERT_EQ(Art(big), "HumanWarrior_big_02");
  EXPECT_FLOAT_EQ(IconScale(big), 1);
  EXPECT_EQ(Art(Player().avatars[0]), "OrcWarrior_mini_01") << "the reserve, a non-human Spearman, in Warrior art";

  // The hero is dead before the switch, so the refresh that moves him to a small slot already
  // finds him at 0 HP and marks him. The index counts from 0 within the team, which makes 1 the
  // second hero.
  first->HP = 0;
  fight->SetAsCurrentPlayer(1);
  ASSERT_EQ(fight->Player.Get(), second);
  host.StepSeconds(0.1f);
  EXPECT_GT(IconScale(big), 0);
  EXPECT_LT(IconScale(big), 1);
  host.StepSeconds(0.02f);
  EXPECT_EQ(Art(big), "HumanWarrior_big_02") << "the old art stays while the portrait shrinks";
  // An even shrink over 0.15 s would still stand at 0.2 here; the icon must be nearly gone before
  // the art is swapped, or the swap would be seen.
  EXPECT_LT(IconScale(big), 0.05f);
  host.StepSeconds(0.05f);
  EXPECT_EQ(Art(big), "OrcWarrior_big_01") << "the new art lands after 0.15 s, as the portrait grows back";
  host.StepSeconds(0.15f);
  EXPECT_NEAR(IconScale(big), 1, 1e-4f) << "grown back after another 0.15 s";

  // The small slots hold the team without its current fighter, the fallen included. With two
  // heroes that leaves one portrait, so slot 1 is hidden.
  const Avatar& fallen = Player().avatars[0];
  EXPECT_EQ(Art(fallen), "HumanWarrior_mini_02");
  EXPECT_TRUE(Shown(fallen.deadIcon));
  EXPECT_FALSE(Shown(fallen.typeSprite->GetGameObject())) << "no class icons on the player's HUD";
  EXPECT_FALSE(Shown(Player().avatars[1].avatarObject));
}

// A second refresh while the first change waits for its icon routine sees
// nothing new; the waiting change still lands.
TEST_F(AvatarsControllerTest, ARefreshDuringTheShrinkKeepsTheChangeDue) {
  CharacterBase* first = Dressed(false, EnumSkeleton::HumanMale, EnumClass::WeaponShield, EnumItemRarity::Rare);
  Dressed(false, EnumSkeleton::OrcMale3, EnumClass::Spearman);
  fight->HUDPlayerController->UpdateAvatar(false);
  Settle();
  const Avatar& big = Player().currentAvatar;
  first->HP = 0;
  fight->SetAsCurrentPlayer(1);
  // 0.05 s is inside the 0.15 s wait, so the second refresh meets a change that is noted but not
  // yet drawn. If it dropped or cancelled that change, the big portrait would still show
  // HumanWarrior_big_02 after Settle.
  host.StepSeconds(0.05f);
  fight->HUDPlayerController->UpdateAvatar(false);
  Settle();
  EXPECT_EQ(Art(big), "OrcWarrior_big_01");
  EXPECT_EQ(Art(Player().avatars[0]), "HumanWarrior_mini_02");
  EXPECT_TRUE(Shown(Player().avatars[0].deadIcon));
}

TEST_F(AvatarsControllerTest, TheNextOpponentTakingTheFieldRefreshesTheOpponentHud) {
  CharacterBase* fallen = Dressed(true, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
  Dressed(true, EnumSkeleton::DemonMale, EnumClass::Mage, EnumItemRarity::Legendary);
  fallen->HP = 0;
  // No UpdateAvatar call follows: taking the field has to refresh the opponent's HUD by itself,
  // the big portrait and the small one together.
  fight->SetAsCurrentEnemy(1, false);
  Settle();
  EXPECT_EQ(Art(Opponent().currentAvatar), "DemonMage_big_04");
  EXPECT_EQ(Opponent().currentAvatar.typeSprite->SpriteName(), "Mage_Icon");
  EXPECT_EQ(Art(Opponent().avatars[0]), "HumanWarrior_mini_01");
  EXPECT_TRUE(Shown(Opponent().avatars[0].deadIcon));
}

// Both passes use the same reserve, and only its HP changes between them. The art stays
// DrowWarrior_mini_03, so the mark and the grey icon have to follow the HP even when no new art is
// due.
TEST_F(AvatarsControllerTest, AReserveShowsItsClassIconGreyAndTheMarkOnlyOnceDead) {
  Dressed(true, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
  CharacterBase* reserve = Dressed(true, EnumSkeleton::DrowMale3, EnumClass::Spearman, EnumItemRarity::Epic);
  struct Case {
    float hp;
    bool marked;
    Engine::Color icon;
  };
  // Alive comes first, so the second pass must alter a portrait that has already been drawn as
  // living.
  for (const Case c : {Case{500, false, Engine::Color::white()}, Case{0, true, Engine::Color::gray()}}) {
    SCOPED_TRACE(c.hp);
    reserve->HP = c.hp;
    fight->HUDEnemyController->UpdateAvatar(false);
    Settle();
    const Avatar& small = Opponent().avatars[0];
    ASSERT_TRUE(Shown(small.avatarObject));
    EXPECT_EQ(Art(small), "DrowWarrior_mini_03");
    EXPECT_EQ(Shown(small.deadIcon), c.marked);
    // The opponent's small portraits show class icons, alive or dead, where the player's hide
    // them.
    ASSERT_TRUE(Shown(small.typeSprite->GetGameObject()));
    EXPECT_EQ(small.typeSprite->SpriteName(), "Spearman_Icon");
    EXPECT_EQ(small.typeSprite->GetColor(), c.icon);
    EXPECT_EQ(small.maskSprite->SpriteName(), AvatarsController::SmallBackgroundSprite);
    // The cross has its sprite even while the reserve lives; whether it is seen depends on
    // deadIcon being active.
    EXPECT_EQ(small.xSprite->SpriteName(), AvatarsController::DeadCrossSprite);
    EXPECT_FALSE(Shown(Opponent().avatars[1].avatarObject)) << "no third opponent";
  }
  EXPECT_EQ(Opponent().currentAvatar.typeSprite->SpriteName(), "WeaponShield_Icon");
}

// Tells a reload from a plain refresh by the tween on the icon, since a reload may well end in the
// same art.
TEST_F(AvatarsControllerTest, NewArtComesOnlyForAChangeOrWhenForced) {
  CharacterBase* hero = Dressed(false, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
  fight->HUDPlayerController->UpdateAvatar(false);
  Settle();
  Engine::Transform* icon = Player().currentAvatar.iconObject->GetTransform();
  struct Step {
    const char* what;
    bool force;
    bool reloads;
  };
  // The steps build on each other: the outfit put on in the third is still worn in the fourth. The
  // helmet then starts a reload although the name stays HumanWarrior_big_skin_03, so a change is
  // judged by the fighter's gear and not by the resulting name.
  for (const Step s : {Step{"unchanged", false, false}, Step{"forced", true, true}, Step{"outfit", false, true},
                       Step{"helmet", false, true}}) {
    SCOPED_TRACE(s.what);
    if (std::string(s.what) == "outfit") hero->Skeleton->OutfitID = 3;
    if (std::string(s.what) == "helmet") {
      auto* piece = Engine::GameObject::Create("Helmet", hero->GetTransform())->AddComponent<ArmorController>();
      piece->Rarity = EnumItemRarity::Epic;
      hero->SetItem(EnumItemType::Helmet, piece);
    }
    fight->HUDPlayerController->UpdateAvatar(s.force);
    // Read straight after the call, while the shrink is still running. The Settle below ends it,
    // so that one step's tween is not taken for the next one's.
    EXPECT_EQ(Engine::Tweens::IsTweening(icon), s.reloads);
    Settle();
  }
  EXPECT_EQ(Art(Player().currentAvatar), "HumanWarrior_big_skin_03") << "an outfit wins over the helmet";
}

// Three fighters a side would fill two small slots on each HUD in another kind of fight; here
// every small slot must stay hidden on both.
TEST_F(AvatarsControllerTest, TheColosseumShowsOnlyTheBigPortraits) {
  GameManager::CurrentGameType = GameType::Competitive;
  for (int i = 0; i < 3; ++i) {
    Dressed(false, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
    Dressed(true, EnumSkeleton::OrcMale, EnumClass::WeaponShield);
  }
  for (HUDController* hud : {fight->HUDPlayerController.Get(), fight->HUDEnemyController.Get()}) {
    hud->UpdateAvatar(false);
    Settle();
    const AvatarsController& side = *hud->avatars.Get();
    EXPECT_TRUE(Shown(side.currentAvatar.avatarObject)) << side.player;
    for (const Avatar& small : side.avatars) EXPECT_FALSE(Shown(small.avatarObject)) << side.player;
  }
}

// Even a forced refresh must pass the opponent's HUD by. currentSkeleton still being Count shows
// that the record was never filled, and not merely hidden after the fact.
TEST_F(AvatarsControllerTest, TheOpponentHudKeepsItsPortraitsForAWorldBossAndInTheTower) {
  Dressed(true, EnumSkeleton::OrcBoss, EnumClass::WeaponShield);
  Dressed(false, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
  for (const GameType type : {GameType::WorldBoss, GameType::SurvivalTower}) {
    SCOPED_TRACE(static_cast<int>(type));
    GameManager::CurrentGameType = type;
    fight->HUDEnemyController->UpdateAvatar(true);
    fight->HUDPlayerController->UpdateAvatar(true);
    Settle();
    EXPECT_FALSE(Shown(Opponent().currentAvatar.avatarObject));
    EXPECT_EQ(Opponent().currentAvatar.currentSkeleton, EnumSkeleton::Count);
    EXPECT_TRUE(Shown(Player().currentAvatar.avatarObject)) << "the player's HUD follows its hero";
  }
}

// Marks light up from the first, one for each boost level, up to the three there are: 2 lights
// two, and 5 lights all three.
TEST_F(AvatarsControllerTest, BoostMarksShowTheBoughtLevelOnThePlayersHudOutsideQuickMatches) {
  Dressed(false, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
  Dressed(true, EnumSkeleton::HumanMale, EnumClass::WeaponShield);
  fight->HUDPlayerController->UpdateAvatar(false);
  fight->HUDEnemyController->UpdateAvatar(false);
  Settle();
  // Collects the flags in slot order; comparing whole vectors also checks that there are exactly
  // three marks.
  auto shownMarks = [](const AvatarsController& side) {
    std::vector<bool> shown;
    for (const auto& mark : side.currentAvatar.boostLvl) shown.push_back(mark->ActiveSelf());
    return shown;
  };
  struct Case {
    GameType type;
    int32_t boost;
    std::vector<bool> marks;
  };
  // The order matters. The QuickMatch row expects three lit marks for a boost of 1 because the row
  // before it lit them and a quick match leaves them alone.
  const Case cases[] = {
      {GameType::ArenaBattle, 2, {true, true, false}},
      {GameType::ArenaBattle, 0, {false, false, false}},
      {GameType::ArenaBattle, 5, {true, true, true}},
      {GameType::QuickMatch, 1, {true, true, true}},  // kept as they were
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boost);
    GameManager::CurrentGameType = c.type;
    GameManager::currentBoost = c.boost;
    Player().RefreshBoostParticles();
    Opponent().RefreshBoostParticles();
    EXPECT_EQ(shownMarks(Player()), c.marks);
    // The opponent's marks stay dark in every row, whatever the boost.
    EXPECT_EQ(shownMarks(Opponent()), (std::vector<bool>{false, false, false}));
  }
}

TEST_F(AvatarsControllerTest, TheLevelArrowPunchesItsScaleAndComesBack) {
  auto* indicator = Engine::GameObject::Create("LevelIndicator")->AddComponent<CurrentLevelIndicatorController>();
  auto* arrow = Engine::GameObject::Create("Arrow", indicator->GetTransform())->AddComponent<Engine::Sprite>();
  // A starting scale other than 1 shows that the punch returns to the arrow's own size; coming
  // back to 1 would fail the last check.
  arrow->GetTransform()->SetLocalScale({2, 2, 1});
  indicator->ArrowSprite = arrow;
  indicator->arrowDoAnimation();
  host.StepSeconds(0.05f);
  EXPECT_GT(arrow->GetTransform()->LocalScale().x, 2);
  host.StepSeconds(0.7f);
  EXPECT_EQ(arrow->GetTransform()->LocalScale(), (Engine::Vector3{2, 2, 1}));
}

}  // namespace
