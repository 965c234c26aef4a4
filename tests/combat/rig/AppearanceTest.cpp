// How a rig looks: the face sprite of its mood and body, blinking, which way
// it faces with the depths that follow, colours, fading and the shadow.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "combat/fight/GameManager.h"
#include "combat/items/ArmorController.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/rig/RigTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "tests/combat/rig/RigFixture.h"

namespace Quenthal::Testing {
namespace {

// Adds to the rig fixture what the looks depend on from outside the rig: a worn helmet, the
// current scene and the game type.
class Appearance : public RigFixture {
 protected:
  // CurrentGameType is static and the dummy fight test changes it, so it is put back here even
  // when a test stops early on a failed ASSERT.
  ~Appearance() override { GameManager::CurrentGameType = GameType::ArenaBattle; }

  // A helmet of that rarity worn by the fighter (its record is not read).
  static void WearHelmet(const RigFighter& f, EnumItemRarity rarity) {
    auto* helmet = Engine::GameObject::Create("Helmet")->AddComponent<ArmorController>();
    helmet->ItemType = EnumItemType::Helmet;
    helmet->Rarity = rarity;
    f.fighter->SetItem(EnumItemType::Helmet, helmet);
  }

  // The delay between two turns is tested with this scene name in place. The name is set directly,
  // so no scene has to be loaded.
  void OnFightScene() {
    auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
    scenes->currentSceneName = std::string(VARNConstants::FightSceneName);
  }

  static std::string Face(const RigFighter& f) { return f.rig->FaceSprite->SpriteName(); }
};

// For a human spearman the helmet's rarity picks the number at the end of the name: none gives 1,
// rare 2 and mythic 4. The boss has its race put in front instead.
TEST_F(Appearance, TheFaceSpriteFollowsTheBodysRaceClassAndHelmet) {
  struct Case {
    const char* what;
    EnumSkeleton body;
    EnumItemRarity helmet;  // Count: none
    const char* face;
  };
  const Case cases[] = {
      {"orc assassin", EnumSkeleton::OrcFemale2, EnumItemRarity::Count, "ArcherBody_default"},
      {"human assassin", EnumSkeleton::HumanFemale2, EnumItemRarity::Count, "AssassinBody_default"},
      {"orc reaper", EnumSkeleton::OrcMale4, EnumItemRarity::Count, "MageBody_default"},
      {"orc boss", EnumSkeleton::OrcBoss, EnumItemRarity::Count, "OrcWeaponShieldBody_default"},
      {"human spearman, rare helmet", EnumSkeleton::HumanMale3, EnumItemRarity::Rare, "SpearmanBody_default2"},
      {"human spearman, mythic helmet", EnumSkeleton::HumanMale3, EnumItemRarity::Mythic, "SpearmanBody_default4"},
      {"human spearman, no helmet", EnumSkeleton::HumanMale3, EnumItemRarity::Count, "SpearmanBody_default1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto f = Make(c.body);
    ASSERT_NE(f.rig, nullptr);
    ASSERT_NE(f.rig->FaceSprite.Get(), nullptr);
    // Bodies whose art comes in bundles stand on the human rig here: the
    // face follows the body all the same.
    f.rig->SkeletonType = c.body;
    // Count stands for no helmet in the table, so it must not reach WearHelmet as a rarity.
    if (c.helmet != EnumItemRarity::Count) WearHelmet(f, c.helmet);
    f.rig->ChangeFaceState(FaceState::Default, false, 0, true);
    EXPECT_EQ(Face(f), c.face);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

// Walks the known bodies and looks up each mood's sprite name in the collection the rig really
// uses, so a missing or doubled face is reported with its body. Bodies without a table or a face
// bone have no face to look up.
TEST_F(Appearance, EveryBodysCollectionHoldsTheFacesOfItsMoodsEachOnItsOwnPicture) {
  for (EnumSkeleton body : RigTable::KnownBodies()) {
    const RigTable* table = RigTable::ForBody(body);
    if (!table || table->faceBone.empty()) continue;
    SCOPED_TRACE(std::string(EnumName(body)));
    const auto f = Make(body);
    ASSERT_NE(f.rig, nullptr);
    f.rig->SkeletonType = body;
    // The class is set along with the body, because the rig may have been built for another one
    // and the names below depend on both.
    f.rig->Type = SkeletonController::ClassOfBody(body);
    f.rig->ChangeFaceState(FaceState::Default, false, 0, true);
    const auto& collection = *f.rig->FaceSprite->Collection();
    // Holds the horizontal picture position of each face found. A set drops repeats, so two names
    // that share a position make the count at the end too small.
    std::set<float> cells;
    for (FaceState mood : {FaceState::Default, FaceState::EyesClosed, FaceState::Hurt, FaceState::Anger,
                           FaceState::Rage}) {
      for (bool inBetween : {false, true}) {
        // Only rigs with in-between sprites are asked for them, which gives five moods twice, 10
        // faces, or else 5.
        if (inBetween && !f.rig->hurtIndirectAvailable) continue;
        std::string name = f.rig->FaceSpriteName(mood, inBetween);
        // FaceSpriteName returns the bare name, so the race prefix and the bare-headed spearman's
        // 1 are added by hand to match the names in the collection.
        if (f.rig->IsBoss()) name = std::string(Converters::RaceToZuli2Name(body)) + name;
        if (f.rig->Type == EnumClass::Spearman && Converters::RaceToZuli2Name(body) == "Human") name += "1";
        const Engine::SpriteDefinition* face = collection.Find(name);
        ASSERT_NE(face, nullptr) << name;
        cells.insert(face->uv.x);
      }
    }
    EXPECT_EQ(cells.size(), f.rig->hurtIndirectAvailable ? 10u : 5u);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step(1);
  }
}

// SetFaceSprite must tolerate an unknown name and keep the sprite already shown.
TEST_F(Appearance, AFaceNameTheCollectionLacksLeavesTheFaceAsItWas) {
  const auto f = Make(EnumSkeleton::HumanMale);
  f.rig->ChangeFaceState(FaceState::Default, false, 0, true);
  const std::string before = Face(f);
  f.rig->SetFaceSprite("NoSuchBody_default");
  EXPECT_EQ(Face(f), before);
}

// The in-between sprite shows at once and still after 0.04 seconds, and has given way to the hurt
// face by 0.1 seconds. The 0.3 passed in is the delay before the mood falls back by itself.
TEST_F(Appearance, HurtShowsItsInBetweenSpriteForAMomentBothWays) {
  const auto f = Make(EnumSkeleton::HumanMale);
  f.rig->timerToCloseEyes = 100;  // no blink in between
  f.rig->ChangeFaceState(FaceState::Hurt, true, 0.3f);
  EXPECT_EQ(Face(f), "WeaponShieldBody_hurt_indirect");
  host.StepSeconds(0.04);
  EXPECT_EQ(Face(f), "WeaponShieldBody_hurt_indirect");
  host.StepSeconds(0.06);
  EXPECT_EQ(Face(f), "WeaponShieldBody_hurt");
  // Back to the default after the delay, through the in-between sprite.
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->currentFaceState == FaceState::Default; }, 50));
  // The mood is already Default here while the sprite still lags behind it, so the two must not be
  // taken for the same thing.
  EXPECT_EQ(Face(f), "WeaponShieldBody_hurt_indirect");
  host.StepSeconds(0.1);
  EXPECT_EQ(Face(f), "WeaponShieldBody_default");
}

// One frame lasts 0.02 seconds. The closing timer of 0.001 runs out in that frame, and the opening
// timer loses the same frame's time, which leaves 0.18.
TEST_F(Appearance, ClosingTheEyesStartsTheOpeningTimerInTheSameFrame) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(1);
  f.rig->timerToCloseEyes = 0.001f;
  f.rig->timerToOpenEyes = 0.2f;
  host.Step(1);
  EXPECT_EQ(f.rig->currentFaceState, FaceState::EyesClosed);
  EXPECT_NEAR(f.rig->timerToOpenEyes, 0.2f - 0.02f, 1e-5f);
  // Closing the eyes also draws the wait for the next blink, between 0.5 and 4 seconds. Opening
  // them draws the next closed time, between 0.1 and 0.3.
  EXPECT_GE(f.rig->timerToCloseEyes, 0.5f);
  EXPECT_LE(f.rig->timerToCloseEyes, 4.0f);
  ASSERT_TRUE(host.RunUntil([&] { return f.rig->currentFaceState == FaceState::Default; }, 20));
  EXPECT_GE(f.rig->timerToOpenEyes, 0.1f);
  EXPECT_LE(f.rig->timerToOpenEyes, 0.3f);
}

TEST_F(Appearance, SpeakingStopsBlinkingAndEndsOnTheDefaultFace) {
  const auto f = Make(EnumSkeleton::HumanMale);
  // A fixed sequence makes the mouth predictable: the default face first, then anger by 0.16
  // seconds.
  f.rig->speakingSequence = {FaceState::Default, FaceState::Anger};
  f.rig->StartSpeaking();
  EXPECT_EQ(Face(f), "WeaponShieldBody_default");
  host.StepSeconds(0.16);
  EXPECT_EQ(Face(f), "WeaponShieldBody_anger");
  // The blink would be due in the very next frame, so two frames are enough to show that it is
  // held back.
  f.rig->timerToCloseEyes = 0.001f;
  host.Step(2);
  EXPECT_EQ(f.rig->currentFaceState, FaceState::Default) << "no blink while speaking";
  f.rig->StopSpeaking();
  EXPECT_EQ(Face(f), "WeaponShieldBody_default");
  // Longer than the mouth needed for its first change, so a sequence still running would have had
  // time to move on.
  host.StepSeconds(0.4);
  EXPECT_EQ(Face(f), "WeaponShieldBody_default") << "the mouth stopped";
}

TEST_F(Appearance, ADummyFightsEnemyNeverChangesItsFace) {
  // The game type is set before the rigs are made, so it already holds while they are set up.
  GameManager::CurrentGameType = GameType::Dummy;
  const auto enemy = Make(EnumSkeleton::HumanMale, 300, true);
  const auto hero = Make(EnumSkeleton::HumanMale, 0, false);
  // Both fighters have the same body, so this name also serves as the hero's starting face at the
  // end.
  const std::string before = Face(enemy);
  enemy.rig->ChangeFaceState(FaceState::Hurt, false, 0, true);
  hero.rig->ChangeFaceState(FaceState::Anger, false, 0, true);
  // Five seconds is more than the longest wait for a blink, 4 seconds, so the enemy's face is seen
  // to stay through blinking as well as through the mood change.
  host.StepSeconds(5);
  EXPECT_EQ(Face(enemy), before);
  EXPECT_NE(Face(hero), before);
}

// The first turn starts the delay, and a second turn inside it is dropped, not queued: the rig
// still faces left until SetFlipX is called again after the delay.
TEST_F(Appearance, OnTheFightSceneTwoTurnsWithinTheDelayMakeOne) {
  OnFightScene();
  const auto fight = Make(EnumSkeleton::HumanMale);
  fight.rig->SetFlipX(true);
  fight.rig->SetFlipX(false, true);  // even forced
  EXPECT_TRUE(fight.rig->IsFlipped);
  // One frame more than the delay, so the timer has surely run out.
  host.StepSeconds(fight.rig->flipSideDelay + 0.02);
  fight.rig->SetFlipX(false);
  EXPECT_FALSE(fight.rig->IsFlipped);
}

TEST_F(Appearance, AMenuRigTurnsAtOnce) {
  const auto menu = Make(EnumSkeleton::HumanMale);
  // This flag lifts the delay, so the second turn counts although no time has passed since the
  // first.
  menu.rig->isUI = true;
  menu.rig->SetFlipX(true);
  menu.rig->SetFlipX(false);
  EXPECT_FALSE(menu.rig->IsFlipped);
}

// The timer tells whether the call did anything. Asking for the current facing leaves it at 0,
// while the forced call goes through the whole turn and starts the delay again.
TEST_F(Appearance, TheCurrentFacingWithoutForceChangesNothing) {
  const auto f = Make(EnumSkeleton::HumanMale);
  f.rig->flipSideDelayTimer = 0;
  f.rig->SetFlipX(false);
  EXPECT_FLOAT_EQ(f.rig->flipSideDelayTimer, 0);
  f.rig->SetFlipX(false, true);
  EXPECT_FLOAT_EQ(f.rig->flipSideDelayTimer, f.rig->flipSideDelay);
}

// Turning the rig half round also reverses local depth, so the parts need a second list of depths
// when facing left. The containers for effects, skills and ground effects must stay at the same
// world depth on both sides.
TEST_F(Appearance, FacingLeftIsAHalfTurnWithTheFlippedDepths) {
  const auto f = Make(EnumSkeleton::HumanMale);
  // Something under each container to see the depths.
  Engine::GameObject* effect = Engine::GameObject::Create("Effect", f.rig->EffectsContainer->GetTransform());
  Engine::GameObject* staticEffect = Engine::GameObject::Create("Static", f.rig->EffectsContainer->GetTransform());
  // The tag takes this effect out of the depth change that moves its sibling.
  staticEffect->SetTag("static_effect");
  Engine::GameObject* ground = Engine::GameObject::Create("Ground", f.fighter->GetTransform());
  f.rig->GroundEffectsContainer = ground;
  // SkillsContainer has to exist before the turn, since its depth is read below.
  f.rig->EnsureSkillsContainer();
  // Three different numbers, so a swapped axis would show. Facing right the head takes all three,
  // facing left it keeps x and y and gets a depth of -9.
  f.rig->headPosition = {10, 20, 30};

  struct Case {
    bool left;
    float turn;
    float headZ;
  };
  for (const Case& c : {Case{true, 180, -9}, Case{false, 0, 30}}) {
    SCOPED_TRACE(c.left ? "left" : "right");
    f.rig->SetFlipX(c.left, true);
    EXPECT_FLOAT_EQ(f.rig->GetTransform()->LocalEulerY(), c.turn);
    EXPECT_FLOAT_EQ(f.rig->damageDisplay->GetTransform()->LocalEulerY(), c.turn);
    // Both lists run in step with PartsSortedByZOrder: entry i is the depth of part i.
    const auto& depths = c.left ? f.rig->flippedZOrders : f.rig->notFlippedZOrders;
    // The head's place is its own (below).
    for (size_t i = 0; i < SkeletonController::ZOrderParts; ++i)
      if (Engine::GameObject* part = f.rig->PartsSortedByZOrder[i].Get(); part && part != f.rig->HeadContainer.Get()) {
        EXPECT_FLOAT_EQ(part->GetTransform()->LocalPosition().z, depths[i]) << part->Name();
      }
    // World depth, unlike the local depths of the parts, so the expected value is the same for
    // both facings.
    EXPECT_FLOAT_EQ(effect->GetTransform()->Position().z, 130);
    EXPECT_NE(staticEffect->GetTransform()->Position().z, 130) << "static effects stay with the rig";
    EXPECT_FLOAT_EQ(f.rig->SkillsContainer->GetTransform()->Position().z, 140);
    EXPECT_FLOAT_EQ(ground->GetTransform()->Position().z, 260);
    const Engine::Vector3 head = f.rig->HeadContainer->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(head.x, 10);
    EXPECT_FLOAT_EQ(head.y, 20);
    EXPECT_FLOAT_EQ(head.z, c.headZ);
  }
}

// Checks the turn by its result in world space. A half turn alone would mirror x as wanted but
// also put the face behind the head, so the flipped depths have to restore the order.
TEST_F(Appearance, TheFaceOnScreenMirrorsAndTheBonesKeepTheirOrderFacingLeft) {
  const auto f = Make(EnumSkeleton::HumanMale);
  const Engine::Transform* face = f.rig->FaceSprite->GetTransform();
  const Engine::Transform* head = f.rig->HeadContainer->GetTransform();
  // Measured from the fighter, the centre of the turn, so that mirroring simply changes the sign.
  const float rightX = face->Position().x - f.fighter->GetTransform()->Position().x;
  const bool faceInFront = face->Position().z < head->Position().z;
  f.rig->SetFlipX(true, true);
  EXPECT_NEAR(face->Position().x - f.fighter->GetTransform()->Position().x, -rightX, 1e-3f);
  EXPECT_EQ(face->Position().z < head->Position().z, faceInFront);
}

TEST_F(Appearance, EffectAlphaOnlyFadesAndOtherAlphaFollows) {
  const auto f = Make(EnumSkeleton::HumanMale);
  ASSERT_FALSE(f.rig->effectSprites.empty());
  Engine::Sprite* effect = f.rig->effectSprites[0].Get();
  effect->SetAlpha(0.6f);
  f.rig->SetAlpha_Effect(1);
  EXPECT_FLOAT_EQ(effect->Alpha(), 0.6f);
  f.rig->SetAlpha_Effect(0.8f);
  EXPECT_FLOAT_EQ(effect->Alpha(), 0.6f) << "never raised";
  f.rig->SetAlpha_Effect(0.3f);
  EXPECT_FLOAT_EQ(effect->Alpha(), 0.3f);

  Engine::Sprite* other = f.rig->otherSprites[0].Get();
  const Engine::Color colour = other->GetColor();
  f.rig->SetAlpha_Other(0.4f);
  EXPECT_FLOAT_EQ(other->Alpha(), 0.4f);
  EXPECT_FLOAT_EQ(other->GetColor().r, colour.r);
}

TEST_F(Appearance, SkinColourIsStoredAndOtherColourKeepsTheShadowWhite) {
  const auto f = Make(EnumSkeleton::OrcMale);
  // The shadow returns to this starting alpha, not to the alpha passed to SetColor_Other, and
  // stays white when the other sprites turn black.
  const float shadowAlpha = f.rig->initialBlobShadowAlpha;
  f.rig->SetColor_Skin(0.5f, 0.4f, 0.3f, 1);
  EXPECT_EQ(f.rig->BodyColor, (Engine::Color{0.5f, 0.4f, 0.3f, 1}));
  EXPECT_EQ(f.rig->skinSprites[0]->GetColor(), f.rig->BodyColor);
  f.rig->SetColor_Other(0, 0, 0, 1);
  EXPECT_EQ(f.rig->otherSprites[0]->GetColor(), (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(f.rig->blobShadowSprite->GetColor(), (Engine::Color{1, 1, 1, shadowAlpha}));
}

// The scale is 1 less half the height, but not under 0.25: height 0.5 gives 0.75, 1.5 gives 0.25,
// and 3 stays at 0.25. The local depth changes sign with the facing because the half turn reverses
// it, so the shadow stays behind the rig.
TEST_F(Appearance, TheShadowShrinksWithHeightAndSitsBehindOnBothFacings) {
  const auto f = Make(EnumSkeleton::HumanMale);
  host.Step(2);
  Engine::Transform* shadow = f.rig->BlobShadow->GetTransform();
  // The world height of the ground, taken while the fighter stands on it. The shadow must come
  // back to this height however high the fighter is lifted.
  const float groundY = shadow->Position().y;
  struct Case {
    float height;
    bool left;
    float scale;
    float depth;
  };
  const Case cases[] = {{0, false, 1, 9}, {0.5f, true, 0.75f, -9}, {1.5f, false, 0.25f, 9}, {3, true, 0.25f, -9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    f.rig->SetFlipX(c.left, true);
    Engine::Vector3 p = f.fighter->GetTransform()->LocalPosition();
    // One unit of height in the table is 270 in local space, so 0.5 lifts the fighter by 135 above
    // its landing height.
    p.y = f.fighter->landOnGroundLocalY + c.height * 270;
    f.fighter->GetTransform()->SetLocalPosition(p);
    // Called directly, with no frame in between, so nothing else can move the fighter from the
    // height just set.
    f.rig->updateBlobShadow();
    EXPECT_NEAR(shadow->LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(shadow->LocalScale().y, c.scale, 1e-4f);
    EXPECT_NEAR(shadow->LocalScale().z, c.scale, 1e-4f);
    EXPECT_FLOAT_EQ(shadow->LocalPosition().z, c.depth);
    EXPECT_NEAR(shadow->Position().y, groundY, 1e-3f) << "on the ground";
  }
}

}  // namespace
}  // namespace Quenthal::Testing
