#pragma once
// A fighter's animation rig: the body's bones in the transform tree with a
// sprite on each, the colliders of its body and head, the containers that
// worn pieces hang on and the depth anchors that layer them, the clips of
// its class with their events, and the state every other part of the fight
// reads (what the rig is busy with, where it faces, its skills). Built by
// Create from the authored rig and clip tables (resources/Rig/). Its name
// tables are the rig's records (combat/records/RigNames.h), read here under
// the rig's names. Main thread.
//
// The rig's files:
//   Create, identity, colours, head, per-frame ..... SkeletonController.cpp
//   looks of the worn pieces, turning, pushes ...... SkeletonControllerLooks.cpp
//   run, jump, roll, blink, block, land, stand ..... SkeletonControllerMovement.cpp
//   hurt, knock-down, stun, freeze, death .......... SkeletonControllerReactions.cpp
//   the attack chain and the shots ................. SkeletonControllerAttack.cpp
//   the clip events by name ......................... SkeletonControllerEvents.cpp
//   the skill set .................................. SkeletonControllerSkills.cpp
//   skill use ...................................... SkeletonControllerSkillUse.cpp
//   enchantments and effect reactions .............. SkeletonControllerEnchantments.cpp
//   animation layer, idle and the victory pose ...... SkeletonControllerAnimation.cpp
//   a menu rig's equip effects ...................... SkeletonControllerEquipEffects.cpp

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/EnumArmorPartType.h"
#include "combat/records/EnumAttackType.h"
#include "combat/records/EnumGender.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/records/EnchantmentParameters.h"
#include "combat/records/EnumSkillType.h"
#include "combat/records/FaceState.h"
#include "combat/records/RigNames.h"
#include "combat/effects/EffectAura.h"
#include "combat/effects/EffectBase.h"
#include "engine/animation/PlayMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Animation;
struct AnimationEvent;
class SpriteAnimator;
class AnimationEventReceiver;
class GameObject;
class Transform;
class BoxCollider;
class Rigidbody;
class Sprite;
struct SpriteDefinition;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;
struct RigTable;
class DamageDisplayController;
class RigEquipEffect;
class WeaponController;
class SkillController;
enum class CharacterInputFlags : uint8_t;

class SkeletonController : public Engine::Behaviour {
 public:
  static inline std::map<int, std::string>& EnumSkeletonString = RigNames::EnumSkeletonString;
  static inline std::map<int, std::string>& EnumSkeletonAnimationString = RigNames::EnumSkeletonAnimationString;
  static inline std::map<int, std::string>& EnumClassString = RigNames::EnumClassString;
  static inline std::map<int, std::string>& FaceStateString = RigNames::FaceStateString;
  static void FillNameTables() { RigNames::FillNameTables(); }

  SkeletonController();
  ~SkeletonController() override;

  // The new rig object for the body and outfit, not yet parented, made
  // from the body's template: a world boss's from the "world_bosses" bundle
  // when it is loaded (else, logged, the built-in one); a body with an
  // outfit, or whose art is built in, from "Prefabs/Players/{Body}Skeleton"
  // (with "_{outfit}"); a body with downloaded art from its race's bundle.
  // A template that is not there gives the class's base human body with
  // outfit 0. None (logged) when even that has no template. The record is
  // not read.
  static SkeletonController* Create(EnumSkeleton body, int32_t outfit, const Engine::JsonValue& record, bool isEnemy,
                                    bool isUI, bool _isMentor);
  // A rig object built from a rig table for the body (the templates' builder):
  // a body of another race than the human wears its race's head and hands
  // where the table has them, and with an outfit above 0 the outfit's parts
  // of the body's class ("<Class><outfit>_body", ...) take the place of the
  // class's own.
  static SkeletonController* BuildFromTable(EnumSkeleton body, const RigTable& table, int32_t outfit = 0);
  // The sprite a rig of this table draws for a bone's own sprite `part`,
  // on the body with the outfit: the part itself, the race's or the outfit's.
  static std::string PartSprite(const RigTable& table, EnumSkeleton body, int32_t outfit, const std::string& part);
  // Whether an outfit's parts take a part's colour and list from the table
  // (false: drawn in their own colours, with the rig's other sprites).
  static bool IsOutfitPart(const std::string& sprite);
  // The base human body of a class (the fallback of a missing template).
  static EnumSkeleton BaseBodyOf(EnumClass type);
  // The class a body belongs to (the converters' table: bosses included,
  // the dragons WeaponShield, a world boss taking its class from its
  // record), and its gender.
  static EnumClass ClassOfBody(EnumSkeleton body);
  // WeaponShield, Spearman and Paladin carry their additional gear as a
  // shield (and block with it).
  static bool IsShieldClass(EnumClass type);
  static EnumGender GenderOfBody(EnumSkeleton body);
  // The fight's gravity (world units per second squared, downwards), which
  // the rigs' jump impulses are tuned to: the fight scene sets its physics
  // world to it.
  static float FightGravity();
  // How high a ground jump lifts the fighter (world units): the highest
  // jump, the 270 that a fighter's Height counts in, so Height 1 at its peak.
  static constexpr float JumpPeakHeight = 270;
  // The upward speed the jump's force gives the fighter's mass in one fixed
  // step; the fight's physics content is tuned so it peaks at JumpPeakHeight.
  static float JumpVelocity();

  // ---- identity ----
  EnumClass Type = EnumClass::WeaponShield;
  EnumSkeleton SkeletonType = EnumSkeleton::Count;
  int32_t OutfitID = 0;
  EnumGender Gender = EnumGender::Male;
  bool isWorldBoss = false;
  bool IsEnemy = false;
  bool isUI = false;
  bool isMentor = false;
  bool playerInUI = false;
  Engine::Handle<CharacterBase> ReferencedCharacter;
  float defaultIndicatorYPosition = 0;

  // ---- a menu rig's equip effects ----
  // Placed and set up on a menu rig's first frame when the content has the
  // effect's template (the head always, the additional weapon and the right
  // hand only for classes that carry one there); empty on a fight rig.
  Engine::Handle<RigEquipEffect> head_Particles;
  Engine::Handle<RigEquipEffect> body_Particles;
  Engine::Handle<RigEquipEffect> leftHand_Particles;
  Engine::Handle<RigEquipEffect> additionalWeapon_Particles;
  Engine::Handle<RigEquipEffect> rightHand_Particles;
  // The bursts of a piece put on: a helmet the head's, armour the body's, a
  // weapon the left hand's and the additional weapon's, additional gear the
  // right hand's; each only when present.
  void PlayEquipEffects(EnumItemType type) const;
  // Stores the class and outfit, gives the Mage and the Reaper their right
  // weapon depth, applies the facing again with the tables and loads the
  // clip set.
  void SetClassType(EnumClass type, int32_t outfitID);
  // Adds the body's fight clips ("Animations/Characters/{Body}_Game"), or
  // its menu clips for a menu or mentor rig; nothing for a world boss.
  void loadAnimationsSet();
  // The owning fighter is computer-controlled.
  bool IsAI() const;
  // The body is one of the seven boss bodies (or a dragon).
  bool IsBoss() const { return IsBossBody(SkeletonType); }
  static bool IsBossBody(EnumSkeleton body);
  // "_" and the body name in lower case for boss bodies, "" otherwise.
  std::string GetBossSufix() const;

  // ---- what the rig is busy with ----
  EnumSkeletonAnimation CurrentAnimation = EnumSkeletonAnimation::Attack01;
  EnumSkeletonAnimation DefaultSkeletonAnimation = EnumSkeletonAnimation::Idle;
  // The next step of the basic attack chain: during a swing it already
  // names the step after the one swinging. After a swing from a jump it is
  // AttackFromJump until the landing starts the chain again.
  EnumAttackType AttackType = EnumAttackType::AttackChain1;
  int32_t SuccessfulChainAttacks = 0;
  bool IsWhileDying = false;
  bool IsFlipped = false;  // faces left
  bool IsWhileJump = false;
  bool IsWhileRoll = false;
  bool IsWhileBlock = false;
  bool IsWhileHit = false;
  bool IsWhileAttack = false;
  bool IsWhileAttackChain = false;
  bool IsWhileCharge = false;
  bool IsWhileMageCharge = false;
  bool IsWhileJumpBack = false;
  bool IsWhileShadowStrike = false;
  bool IsWhilePreciseHit = false;
  bool IsWhileBash = false;
  bool IsWhileChargeDealingDamage = false;
  bool IsWhileBashDealingDamage = false;
  bool IsWhileSuperShoot = false;
  // Set through a swing's damage window; a weapon clears it after its first
  // damaging contact of the swing.
  bool IsWhileAttackAnimationAndDamageDealEnabled = false;
  bool isMageJumpAttackPerformed = false;
  bool IsGoingBackward = false;
  bool isVulnerable = true;
  bool IsProtectedByShield = false;
  bool IsVulnerableToHurtStrong = true;
  bool PreventStandAutomatically = false;
  bool IsBasicAttackHit = false;
  bool UpdateBlobShadow = true;
  // Template flags.
  bool randomStartAnimation = true;
  bool ShakeScreenOnLand = false;
  // With nothing playing the rig goes back to idle each frame.
  bool ForceIdleIfNoAnimation = true;
  // Seconds without a swing while the chain is past its first step; at 1 s
  // the chain starts over.
  float attackIdleTimer = 0;
  float timerToNextDoubleSlideAttack = 0;
  float ReceivedDamageFactor = 1;
  float flipSideDelay = 0.2f;
  int32_t forcedJumpBlinkDirection = 0;
  float lightningDamageModification = 1;
  // The vulnerable flag, and the rig neither charges nor is shielded, and
  // its fighter is the active one and not walking into or out of the screen.
  bool IsVulnerable() const;
  void IsVulnerable(bool value) { isVulnerable = value; }
  bool IsDirectedLeft() const { return IsFlipped; }
  bool IsDirectedRight() const { return !IsFlipped; }
  // The knock direction of a hit on this rig from a wielder standing at
  // attackerX (or the given direction): +1 away from a wielder on the left,
  // turned round when the rig is flipped.
  float KnockDirection(float attackerX, std::optional<float> forced = std::nullopt) const;
  // The rig's own jump switch (the fighter has its own).
  bool IsJumpAvailable = true;
  // Lying down or getting up.
  bool IsLying() const {
    return CurrentAnimation == EnumSkeletonAnimation::Lay || CurrentAnimation == EnumSkeletonAnimation::Stand;
  }
  // The class rolls in the air on a double jump (its clips have a roll).
  bool HasRoll() const;

  // ---- the rig's objects ----
  Engine::Handle<WeaponController> MainWeapon;
  Engine::Handle<WeaponController> SecondWeapon;
  Engine::Handle<Engine::GameObject> Container;
  Engine::Handle<Engine::GameObject> HeadContainer;
  Engine::Handle<Engine::GameObject> BodyContainer;
  Engine::Handle<Engine::GameObject> EffectsContainer;
  Engine::Handle<Engine::GameObject> LeftHandContainer;
  Engine::Handle<Engine::GameObject> LeftWeaponContainer;
  Engine::Handle<Engine::GameObject> RightWeaponContainer;
  Engine::Handle<Engine::GameObject> BlobShadow;
  Engine::Handle<Engine::GameObject> GroundEffectsContainer;
  // The hit boxes of the head and the body, tagged by side on the first frame.
  std::vector<Engine::Handle<Engine::GameObject>> HeadCollider;
  std::vector<Engine::Handle<Engine::GameObject>> BodyCollider;
  // Made on a fight rig's first frame when their templates are there.
  Engine::Handle<Engine::GameObject> mageAdditionalEffects;
  Engine::Handle<Engine::GameObject> useSkillIndicatorParticle;
  Engine::Handle<Engine::GameObject> jumpDustEffect;
  Engine::Handle<Engine::GameObject> landDustEffect;
  Engine::Handle<Engine::GameObject> layDustEffect;
  // The floating numbers over the rig; none on a rig without them.
  Engine::Handle<DamageDisplayController> damageDisplay;
  bool isDamagesIndicatorLoaded = false;
  // Marks the damage display loaded and readies it for this rig.
  void PreloadDamagesIndicators();
  // The rig object's animation player, looked up once.
  Engine::Animation* Animation_component();

  // The objects laid out by depth (entry 2 the right weapon container; none
  // where the rig has no such part) and the depth of each, facing right and
  // facing left. Each rig has its own copy of the tables.
  static constexpr size_t ZOrderParts = 61;
  static constexpr float mageSpecialCaseForRightWeaponContainerZOrder_notFlipped = -5;
  static constexpr float mageSpecialCaseForRightWeaponContainerZOrder_flipped = 2;
  static constexpr std::array<float, ZOrderParts> DefaultNotFlippedZOrders{
      -50, -6,  -6.5, -5,   -4,  3.4,  3.5,  -1.5, 0,    3,   2,    1,     4,    5,   3,   2,
      -4,  -5.25, -3, 0,    -4.4, -2.5, -5,  7,    9,    8,   2,    1.5,   -0.2, 9.01, -0.01, -5,
      3.4, 4,   4.2,  0.9,  1,   1,    1,    -6.1, 4.6,  -6,  3.4,  1,     1,    10,  -0.11, 0,
      0.11, 1.01, -5.1, 1.1, 0.1, -1.55, 2,   11,   2.5,  5,   -5.9, -2.51, -3.5};
  static constexpr std::array<float, ZOrderParts> DefaultFlippedZOrders{
      50,   3,    4,    2,    1.5,  -7.9, -8,   0.75, 0,    -7.7, -5.5, -3.5, -8.5, -9,   -7.7, -5.5,
      0.5,  0.8,  1.4,  0.775, 2.9, 2.5,  -5.2, -7,   -7,   -9,   -6.6, -4.4, 0.2,  -9.01, 0.01, 3.1,
      -5,   -10,  1.92, -3.4, 0,    0,    -1,   6.1,  -2,   6,    -7,   -6,   -4,   -12,  0.11, -3.5,
      -2,   -1.01, 2,   -7,   -5.3, -7.6, -7.7, -11,  -4.7, -9,   2.9,  1.01, 0};
  std::array<Engine::Handle<Engine::GameObject>, ZOrderParts> PartsSortedByZOrder;
  std::array<float, ZOrderParts> notFlippedZOrders = DefaultNotFlippedZOrders;
  std::array<float, ZOrderParts> flippedZOrders = DefaultFlippedZOrders;
  Engine::Handle<Engine::BoxCollider> legsBoxCollider;
  Engine::Handle<Engine::Animation> animation;
  // The head container's local position without and with a helmet.
  Engine::Vector3 headPositionDefault;
  Engine::Vector3 headPositionWithHelmet;
  // The body skin parts by EnumArmorPartType index (none where the body has
  // no such part), which worn pieces may hide.
  std::array<Engine::Handle<Engine::Sprite>, static_cast<size_t>(EnumArmorPartType::Count)> SkinElements;
  // The bone object and the depth anchor of each slot, filled by Create.
  std::array<Engine::Handle<Engine::GameObject>, static_cast<size_t>(EnumArmorPartType::Count)> armorContainers;
  std::array<Engine::Handle<Engine::GameObject>, static_cast<size_t>(EnumArmorPartType::Count)> armorZOrders;
  Engine::GameObject* GetArmor_ReferencedContainer(EnumArmorPartType type) const {
    return armorContainers[static_cast<size_t>(type)].Get();
  }
  Engine::GameObject* GetArmor_ReferencedItem_Z_Order(EnumArmorPartType type) const {
    return armorZOrders[static_cast<size_t>(type)].Get();
  }
  Engine::GameObject* Armor_Body_ReferencedItem_Z_Order() const {
    return GetArmor_ReferencedItem_Z_Order(EnumArmorPartType::Body);
  }

  // ==== appearance: face, speaking, facing, colours, shadow and particles (SkeletonControllerAppearance.cpp) ====
  // Colours.
  // The body's own colour, which tints and fades start from.
  Engine::Color BodyColor{1, 1, 1, 1};
  // The rig's sprites by role, filled by Create: the body's skin, the head's
  // own, its other sprites (face, hair, clothes of the body itself) and its
  // effect sprites.
  std::vector<Engine::Handle<Engine::Sprite>> skinSprites;
  std::vector<Engine::Handle<Engine::Sprite>> headSprites;
  std::vector<Engine::Handle<Engine::Sprite>> otherSprites;
  std::vector<Engine::Handle<Engine::Sprite>> effectSprites;
  void SetColor_Skin(float r, float g, float b, float a);
  void SetColor_Other(float r, float g, float b, float a);
  void SetAlpha_Other(float a);
  // Only fades: an effect sprite above the alpha comes down to it.
  void SetAlpha_Effect(float a);

  // The head's position under a helmet or without one (the fighter sets it
  // when it puts one on), and its mirror facing left.
  Engine::Vector3 headPosition;
  Engine::Vector3 flipVector{1, 1, -0.3f};
  void RefreshHeadPosition();

  // Face and speaking. The sprite of a mood is the class name, "Body_" and
  // the mood in lower case; the in-between one adds "_indirect".
  Engine::Handle<Engine::Sprite> FaceSprite;
  std::vector<FaceState> AvailableFaceStates;
  std::vector<FaceState> speakingSequence;
  std::string classString;
  bool saysNow = false;
  bool indirect = false;
  bool eyesClosedIndirectAvailable = false;
  bool hurtIndirectAvailable = false;
  bool angerIndirectAvailable = false;
  bool rageIndirectAvailable = false;
  float timerToCloseEyes = 1;
  float timerToOpenEyes = 0.2f;
  static constexpr float IndirectFaceTime = 0.08f;
  static constexpr float SpeakingStep = 0.15f;
  void ChangeFaceState(FaceState newFaceState, bool withDelayToDefault = false, float delay = 0, bool force = false);
  void applyCurrentFaceState();
  void updateFaceState();
  void updateEyes();
  void SetFaceSprite(const std::string& name);
  void SetFaceEffect();
  // Takes the moods a body has sprites for (FaceState member names) and
  // notes which in-between sprites it has.
  void SetupFaceStates(const std::vector<std::string>& available);
  // Every face sprite name the bodies of a rig table can show, as sprites
  // of the face's size, added to the rig's collection.
  static void AddFaceSprites(const RigTable& table, std::vector<Engine::SpriteDefinition>& definitions);
  void StartSpeaking();
  void StopSpeaking();
  // The face sprite name of a mood for this body ("ArcherBody_hurt").
  std::string FaceSpriteName(FaceState state, bool inBetween) const;

  // Facing: a half turn about the vertical axis faces left; a fight rig
  // cannot turn again within flipSideDelay.
  float flipSideDelayTimer = 0;
  float notFlippedParticleZ = -0.3f;
  float flippedParticleZ = 0.3f;
  std::vector<Engine::Handle<Engine::GameObject>> particles;
  float particlesOffset = -0.1f;
  static constexpr float EffectsDepth = 130, SkillsDepth = 140, GroundEffectsDepth = 260;
  void SetFlipX(bool value, bool force = false);
  void ResetupFlip();
  void resetupFlip() { ResetupFlip(); }
  void SetParticlesFlipX();

  // The blob shadow shrinks with the fighter's height; its sprite and alpha.
  Engine::Handle<Engine::Sprite> blobShadowSprite;
  float initialBlobShadowAlpha = 1;
  float BlobShadowFixedYPosition = 0;
  void updateBlobShadow(bool init = false);
  void updateGoundEffectsPosition();

  // The weapon's trails, which the rig starts and stops.
  bool IsTrailUsed = false;
  Engine::Handle<Engine::GameObject> TrailObject;
  Engine::Handle<Engine::GameObject> SecondaryTrailObject;
  void SetupTrail(Engine::GameObject* trail);
  void SetupSecondaryTrail(Engine::GameObject* trail);
  // ==== end of appearance ====
  // Empties the fighter's body of motion and adds one force (the engine's
  // default force mode), as every push of the rig does: velocity zero,
  // body put to rest, then the force. Nothing without a fighter's body.
  void PushBody(Engine::Vector2 force);

  // ==== movement: run, jump, roll, blink, block, land, stand (SkeletonControllerMovement.cpp) ====
  // Each move that carries the fighter pushes its body through PushBody.
  void Run(float direction);
  void StopRunning();
  void StopArrowShot();
  // True when a ground jump started; a press in the air (or while down)
  // becomes the class's roll or the mage's blink.
  bool Jump(bool forced = false, bool forcedRoll = false, bool doubleCheckFromNetwork = false);
  void JumpRoll(bool addJump = true, bool forcedRoll = false);
  void JumpBlink(bool forcedBlink = false);
  // The mage's blink: vanish, slide (tween "MageBlinkMiddle"), come back.
  void blink_Start();
  void blink_Middle();
  void blink_Finish();
  void blink_Finish_Instant();
  // Plays an effect animator under the feet, in the world or on the rig.
  void playBlinkAnimation(Engine::SpriteAnimator* animator, bool world);
  void Block();
  void ReleaseBlock();
  // Clip events: the block held, the pull held.
  void loopBlock();
  void loopPull();
  // The shield's sprite mirrored back (flipShield) or to the front.
  void flipShield();
  void normalFlipShield();
  void Land();
  // Clip events: in the air, up again, the dust of the fall.
  void inAir();
  void stand();
  void emitGroundEffectWhileLaying();
  void ForcedStand();
  // The legs met the collider of another object (the legs' contact calls it).
  void OnLegsContact(Engine::GameObject* other);
  bool IsWhileShadowJump = false;
  bool IsJumpRollAvailable = true;
  bool IsVulnurableToEarthquake = true;
  // The forces of the ground jump and the roll (ForceMode::Force).
  static constexpr float JumpForceY = 75000;
  static constexpr float RollForceY = 50000;
  // The blink: the fighter's movement speed times this, within the bounds.
  static constexpr float BlinkDistancePerSpeed = 75;
  static constexpr float BlinkDistanceMin = 300, BlinkDistanceMax = 350;
  static constexpr float BlinkSlideTime = 0.2f;
  static constexpr float BlinkReturnDelay = 0.1f, BlinkShadowTail = 0.4f;
  static constexpr const char* BlinkTweenId = "MageBlinkMiddle";
  // A melee swing in the air lands this much later (game time).
  static constexpr float AirSwingLandingDelay = 0.15f;
  // The ground's grip on a fighter's feet: a knocked-back fighter slides
  // to a stop, slowed by this times the fight's gravity.
  static constexpr float GroundFriction = 0.6f;
  // ==== end of movement ====

  // ==== hit reactions: hurt, knock-down, stun, freeze, death (SkeletonControllerReactions.cpp) ====
  void Hurt(float direction, float xVelocityMultiplier = 1, float yVelocityMultiplier = 1,
            bool avoidHitAnimation = false);
  void HurtStrong(float direction, float xVelocityMultiplier = 1, float yVelocityMultiplier = 1,
                  bool isFromSkill = false);
  void Stun();
  void Freeze();
  void Die(float direction, bool isStrong, bool isDistance);
  void StopSkill_StopSpidersRush();
  void StopSkill_SpinningAxe();
  void StopSkill_StopJumpBack();
  // Seconds until the face returns to its default (counted by the face).
  float restoreDefaultFaceTimer = 0;
  // A knock-back's force before the factors: sideways, upwards.
  static constexpr float KnockForceX = 10000, KnockForceY = 20000;
  // The knock-back factors of a light and a strong hit, on the shield, and
  // their extra in the Sumo event.
  static constexpr float HurtFactor = 1.25f, HurtBlockFactor = 0.8f, HurtSumoFactor = 1.25f;
  static constexpr float HurtStrongFactor = 1, HurtStrongBlockFactor = 0.7f, HurtStrongSumoFactor = 1.5f;
  // The freeze pose follows an idle this much later (real time) when the
  // rig was down or stunned.
  static constexpr float FreezeAfterDownDelay = 0.1f;
  // The depth a dying rig moves to, drawn behind the living.
  static constexpr float DeathDepth = 200;
  // ==== end of hit reactions ====

  // ==== the basic attack chain and the shots (SkeletonControllerAttack.cpp) ====
  void Attack(bool forceAttackType = false, EnumAttackType forcedAttackType = EnumAttackType::None,
              bool forceStopOtherAnimations = false, bool useIdleToAttack = true, bool autoAim = false,
              bool ignoreWhileHitPrevent = false);
  void AttackShot(bool forceStopOtherAnimations, bool useIdleToAttack, bool autoAim);
  void AttackFireball();
  void AttackCloseRange();
  void Attack01();
  void Attack02();
  void Attack03();
  void AttackWhileJump();
  void attackWhileJumpArcher(bool addJump);
  CharacterBase* GetNearestEnemy();
  void PlayIceBulletEffect(CharacterBase* target);
  void StopAttackFromDoubleMove();
  void stopArrowShot();
  void stopFireballs();
  void stopAllFireballs();
  void stopAllArrows();
  void stopSuperShot();
  void StopMageCharge();
  void mageChargeFinished();
  void SetDefaultLegsPosition() {}
  // Clip events of the attack clips.
  void startDoingDamageInAttackAnimation();
  void stopDoingDamageInAttackAniamtion();
  void attack01Finished();
  void attack02Finished();
  void attack03Finished();
  void attackFromChainFinished();
  void attackCloseRangeFinished();
  void idleToAttackFinished();
  void arrowShot();
  void stopArrowPreparationMove();
  void attackShotFinished();
  void attackShotFullyFinished();
  void fireballShot();
  void attackFireballFinished();
  void attackFromDoubleMoveFinished();
  bool IsBasicAttackEnabled = true;
  bool IsJumpAttackAvailable = true;
  bool EveryShotApplyStun = false;
  bool IsWhileArrowShot = false;
  bool IsWhileFireballShot = false;
  bool isReadyToShot = false;
  bool mageIsWhileJumpAttackPerformed = false;
  // Which of the three shot clips the next arrow or fireball uses.
  int32_t shotCounter = 0;
  // The mood the face shows and the one before it (the face's pictures
  // read them).
  FaceState currentFaceState = FaceState::Default;
  FaceState lastFaceState = FaceState::Default;
  // Melee classes swing the three-blow chain; the others shoot.
  static bool IsMeleeClass(EnumClass type);
  // ==== end of the attack chain ====

  // ==== the skill set (SkeletonControllerSkills.cpp) ====
  using SkillAction = Engine::Delegate<void(bool forced, int32_t skillID)>;
  // The skill objects by type; the objects live under SkillsContainer.
  std::map<EnumSkillType, Engine::Handle<SkillController>> Skills;
  // Per slot, in creation order: the use handler, the type and the uses.
  std::vector<SkillAction> SkillsActionsList;
  std::vector<EnumSkillType> SkillsTypesList;
  std::vector<int32_t> SkillsCountList;
  std::map<EnumSkillType, int32_t> ActionListID;
  Engine::Handle<Engine::GameObject> SkillsContainer;
  EnumSkillType lastUsedSkill = EnumSkillType::Count;
  // Set by the skills that hold the rig while they run (Stabs, Bash).
  bool isWhileSkill = false;
  // Rebuilds the set from the fighter's skill points (not for a menu rig).
  void PostSetup();
  void loadSkillsSet(EnumClass type);
  void SkillsPostSetup();
  void loadAnimationSetToSkills();
  void loadAnimationToSkill(EnumSkillType type, EnumSkeletonAnimation clip);
  void SetFullCDOnSkills();
  void RefreshCDOnSkills();
  void IncreaseCDOnSkills(float multiplier);
  // The skills container at its fixed depth.
  void SetSkillsContainer();
  // The rig's skill of that type, or none.
  SkillController* SkillOf(EnumSkillType type) const;
  // The skills container, made on the rig the first time a set is built.
  Engine::GameObject* EnsureSkillsContainer();
  // Whether the class's two default skills join the set without points:
  // the remote switch is on, the rig is a hero's (or a real-time
  // opponent's) and the fight is no BossControl event.
  bool TakesDefaultSkills() const;
  // ==== end of the skill set ====

  // ==== skill use (SkeletonControllerSkillUse.cpp) ====
  void UseSkill1(bool forced = false, bool doubleCheckFromNetwork = false);
  void UseSkill2(bool forced = false, bool doubleCheckFromNetwork = false);
  void UseSkill3(bool forced = false, bool doubleCheckFromNetwork = false);
  // The computer opponent's entry: true when a handler was invoked.
  bool UseSkillX(int32_t id);
  bool CheckSkill(EnumSkillType skill);
  bool CheckIfCanUseSkill(EnumSkillType skill);
  // Runs the action now, or after a computer opponent's short warning.
  void handlePerformUseSkill(Engine::Delegate<void()> actionToPerform);
  // The use handler of a type (UseSkill_ and the type's name), to bind to
  // its slot; none for a type that is no active or talisman skill.
  using SkillHandler = void (SkeletonController::*)(bool forced, int32_t skillID);
  static SkillHandler UseSkillHandler(EnumSkillType type);
  void UseSkill_Charge(bool forced, int32_t skillID);
  void UseSkill_ElectricField(bool forced, int32_t skillID);
  void UseSkill_SpearThrow(bool forced, int32_t skillID);
  void UseSkill_SuperShot(bool forced, int32_t skillID);
  void UseSkill_JumpBack(bool forced, int32_t skillID);
  void UseSkill_PreciseBlow(bool forced, int32_t skillID);
  void UseSkill_ShadowJump(bool forced, int32_t skillID);
  void UseSkill_Whirldwind(bool forced, int32_t skillID);
  void UseSkill_Earthquake(bool forced, int32_t skillID);
  void UseSkill_PowerField(bool forced, int32_t skillID);
  void UseSkill_Nova(bool forced, int32_t skillID);
  void UseSkill_Heal(bool forced, int32_t skillID);
  void UseSkill_ShurikenToss(bool forced, int32_t skillID);
  void UseSkill_ShadowTeleport(bool forced, int32_t skillID);
  void UseSkill_BoneSpike(bool forced, int32_t skillID);
  void UseSkill_LifeDrain(bool forced, int32_t skillID);
  void UseSkill_Stabs(bool forced, int32_t skillID);
  void UseSkill_Bash(bool forced, int32_t skillID);
  void UseSkill_ItemFall(bool forced, int32_t skillID);
  void UseSkill_ItemThrow(bool forced, int32_t skillID);
  void UseSkill_InfiniteGas(bool forced, int32_t skillID);
  void UseSkill_ItemBombard(bool forced, int32_t skillID);
  void UseSkill_ThrowIceCube(bool forced, int32_t skillID);
  void UseSkill_ItemFall2(bool forced, int32_t skillID);
  void UseSkill_Charm(bool forced, int32_t skillID);
  void UseSkill_BatsRush(bool forced, int32_t skillID);
  void UseSkill_Pull(bool forced, int32_t skillID);
  void UseSkill_SpidersRush(bool forced, int32_t skillID);
  void UseSkill_Pliers(bool forced, int32_t skillID);
  void UseSkill_LightStun(bool forced, int32_t skillID);
  void UseSkill_HammerThrow(bool forced, int32_t skillID);
  void UseSkill_Thunderstorm(bool forced, int32_t skillID);
  void UseSkill_ShadowStrike(bool forced, int32_t skillID);
  void UseSkill_A_GlacialCube(bool forced, int32_t skillID);
  void UseSkill_A_ZombieFall(bool forced, int32_t skillID);
  void UseSkill_A_SpinningAxe(bool forced, int32_t skillID);
  void UseSkill_A_BatsRush(bool forced, int32_t skillID);
  void UseSkill_A_Pull(bool forced, int32_t skillID);
  void UseSkill_A_Fury(bool forced, int32_t skillID);
  void UseSkill_A_Heal(bool forced, int32_t skillID);
  void UseSkill_A_Earthquake(bool forced, int32_t skillID);
  // Stop that skill when the rig carries it.
  void StopSkill_StopCharge();
  void StopSkill_Whirldwind();
  void StopSkill_ShadowStrike();
  void StopSkill_LightStun();
  void StopSkill_PreciseBlow();
  // ==== end of skill use ====

  // ==== animation layer, idle and the victory pose (SkeletonControllerAnimation.cpp) ====
  using AnimationCallback = Engine::Delegate<void()>;
  // The one way a rig plays a clip (named as the member). A world boss
  // ignores it; a death pose, and the freeze pose while frozen, hold against
  // every request without forceIgnoreDie, and a running clip is never
  // restarted; in a dummy fight an enemy plays only Hurt01, Hurt02 and Idle.
  // `layer` and `forceAddClassPreffix` are not used: a blended clip always
  // goes on layer 1. Without setMode the player's default cross-fade (0.3 s,
  // stopping the same layer). The callback runs after the clip's length at
  // speed 1 (whatever the speed), only when the rig is active.
  void SetAnimation(EnumSkeletonAnimation newAnimation, bool stopAnimations = false, bool setToDefaultRotation = false,
                    bool blend = false, int32_t layer = 0, float weight = 1, bool setMode = false,
                    Engine::PlayMode mode = Engine::PlayMode::StopAll, bool setAnimationSpeed = false,
                    float animationSpeed = 1, float crossFadeSpeed = 0.5f, bool forceAddClassPreffix = false,
                    AnimationCallback onAnimationFinished = {}, bool randomStart = false, bool forceIgnoreDie = false);
  // Waits `delay` seconds of game time on the rig, then calls back once; a
  // wait dies with the rig or when its routines are stopped.
  void ExcecuteOnAnimationFinished(float delay, AnimationCallback callback);
  // Back to the resting pose with the action flags cleared (a dying rig only
  // forgets its kept direction).
  void Idle(bool stopAll = false);
  void setDefaultRotation();
  // The idle interrupt timer, for rigs whose template asks for interrupts.
  void handleBasicIdleInterrupts();
  EnumSkeletonAnimation getRandomIdleInterruptAnimation();
  EnumSkeletonAnimation getRandomIdleInterruptAnimationExcept(EnumSkeletonAnimation except);
  EnumSkeletonAnimation getRandomBasicIdleAnimation();
  void BasicIdle_UsedWithBasicIdleInterrupts();
  // Called by the interrupt clips' event of that name (registered by
  // RegisterIdleEvents on the rig's event receiver).
  void basicIdleInterruptFinished();
  void RegisterIdleEvents(Engine::AnimationEventReceiver& receiver);
  void OnIdleInterruptEvent(const Engine::AnimationEvent& event);
  // The victory pose and its SHOW_FORCE voice; the other clips stop first
  // only when nobody waits for the pose's end.
  void PlayRandomShowForceAnimation(AnimationCallback callback = {});

  EnumSkeletonAnimation DefaultLobbySkeletonAnimation = EnumSkeletonAnimation::Idle_LobbyBase;
  bool UseBasicIdleInterrupts = false;
  // Seconds to the next idle interrupt; -10 until the first is drawn.
  float timeToNextInterrupt = -10;
  // Shared by all rigs, so neighbours do not repeat each other's interrupt.
  static inline EnumSkeletonAnimation lastIdleInterruptAnimation = EnumSkeletonAnimation::Count_Player_Animations;
  static inline EnumSkeletonAnimation lastBasicIdle = EnumSkeletonAnimation::Count_Player_Animations;
  static inline ::Engine::RunWide animationRunWide_{lastIdleInterruptAnimation, lastBasicIdle};
  static constexpr float FallSoundDelay = 0.3f;
  // ==== end of the animation layer ====

  // ---- enchantments and effect reactions (SkeletonControllerEnchantments.cpp) ----
  // The enchantments of a fighter's items turned into status effects: the
  // auras of the main weapon's enchantment on the owner, the fire field
  // around it, and on a landed hit the poison bubbles, the lightning strikes
  // or the ice bullet. Each effect is kept once in effectsMap under its key:
  // "A" and the aura kind's name for an aura ("APoison", "ALightning",
  // "AIce", "AFire"), the effect kind's name for the others ("FireField",
  // "PoisonBubbles", "Lightning", "IceBullet").
  using EnchantmentParameters = ::Quenthal::EnchantmentParameters;
  // The owner's parameters, combined from its four enchanted pieces.
  EnchantmentParameters enchantmentParameters;
  // The auras this rig has, each with the parameters it was started with.
  std::map<EffectAura::EnumAura, EnchantmentParameters> currentAura;
  std::map<std::string, Engine::Handle<EffectBase>> effectsMap;
  // Nothing for a dragon; otherwise resets the parameters and the effects
  // and starts the auras of the main weapon's enchantment.
  void SetupEnchantments();
  // Reads the enchantments of the weapon, armour, helmet and the shield (or
  // the additional gear), combines them and ends the owner's effects.
  void ResetEnchantmentEffect();
  // The aura of one kind with the current parameters; fire brings the fire
  // field on a fight rig.
  void PlayFireEffectOwner();
  void PlayPoisonEffectOwner();
  void PlayLightningEffectOwner();
  void PlayIceEffectOwner();
  // Starts the aura of that kind, or only takes the new parameters when the
  // rig has it already.
  void PlayEnchantmentAura(EnumEffect effectType, const EnchantmentParameters& parameters,
                           EffectAura::EnumAura auraID);
  // Starts one enchantment effect with this rig's aura parameters, or renews
  // the one kept: fire field and ice bullet in the creator's map, poison
  // bubbles and lightning in the target's. A kept lightning or ice bullet is
  // applied again; kept poison bubbles take a new creator and its
  // parameters, and ignore their own creator. Lightning strikes with
  // forceDamageModifier, or with the aura's own factor when it is -1. Other
  // kinds do nothing.
  void PlayEnchantmentEffect(EnumEffect effectType, CharacterBase* effectCreator, CharacterBase* effectTarget,
                             float forceDamageModifier = -1);
  // With a poison aura, by chance poisons the target and weakens it.
  void PlayPoisonEffect(CharacterBase* target, float chance = 1);
  // With a lightning aura, by its cast chance (or always when forced),
  // strikes the target; a mythic Paladin's unforced strike comes twice.
  void PlayLightningEffect(CharacterBase* target, float forceDamageModifier = -1, bool forceEffect = false);
  // With an ice aura, by its cast chance throws an ice bullet.
  void PlayIceEffect();
  // Ends every effect of the creator's rig map at once and forgets this
  // rig's auras; what the creator left on others stays.
  void ClearEnchantmentEffect(CharacterBase* effectCreator);
  // The animated lightning on the sprites of a mythic armour or helmet worn
  // with an outfit.
  void SetHelmetEffect();
  void SetArmorEffect();
  // The real-time gap of a mythic Paladin's second lightning strike.
  static constexpr float DoubleLightningDelay = 0.23f;
  // The lightning shader's speed and offset on mythic pieces.
  static constexpr float ArmorLightningSpeed = 35;
  static constexpr float ArmorLightningOffset = 0;
  // Removes every running freeze of a frozen fighter; true when one was.
  bool RemoveFreezeEffects();
  // The fighter's HUD lists a whirlwind.
  bool IsWhileWhirldwind() const;
  // The key of an aura kind in the map.
  static std::string AuraKey(EffectAura::EnumAura aura);
  // ---- end of enchantments and effect reactions ----

 protected:
  // The first frame's set-up of a fight rig or a menu rig.
  void Start() override;
  void Update() override;
  // Keeps the blob shadow on the ground under a jumping fighter.
  void LateUpdate() override;

 private:
  void StartFightRig();
  void StartMenuRig();
  // Places the equip effects from their template and sets them up.
  void PlaceEquipEffects();
  void TagColliders();
  // The per-frame duties after the actions' own timers.
  void UpdateDuties(float dt);
  void updateAttackIdleState(float dt);
  // The clip events, by name, to the operations of that name
  // (SkeletonControllerEvents.cpp).
  void RegisterActionEvents(Engine::AnimationEventReceiver& receiver);
  void OnAnimationEvent(const Engine::AnimationEvent& event);
  bool IsShieldClass() const { return IsShieldClass(Type); }
  // ---- appearance's own ----
  // The depth tables take the rig's authored depths: facing right each part
  // sits where it was authored, facing left at the negative, so that under
  // the half turn the parts keep their order in front of the viewer.
  void AdoptAuthoredZOrders();
  bool InFightScene() const;
  // The blob shadow's height above the fighter's origin while it stands.
  float blobShadowRestY_ = 0;
  // The speaking routine's step counter and run: a new start or a stop ends
  // the waiting steps of the run before.
  int32_t speakingStep_ = 0;
  int32_t speakingRun_ = 0;
  void SpeakingStepNow();

  // ---- enchantments' own ----
  // The lightning shader on each sprite whose object has none yet.
  static void PutLightning(const std::vector<Engine::Sprite*>& sprites);
  // The parameters of an aura this rig has; all 0 without it.
  EnchantmentParameters AuraParameters(EffectAura::EnumAura aura) const;

  // ---- movement's own ----
  // Each frame, before the duties.
  void UpdateMovement(float dt);
  // The local player's fighter in a real-time fight (not the remote one).
  bool IsLocalFighter() const;
  // The fighter's kept running direction, or its facing when it has none.
  float KeptDirection() const;
  // The blink's two endings: the body back, then the shadow state over.
  void BlinkBodyBack();
  void BlinkShadowOver();
  // The effect child of the mage's effects object by name, if any.
  Engine::GameObject* MageEffect(const char* name) const;
  void LandingStep();
  // Friction of the ground on the body's sideways speed, once per fixed step
  // of contact.
  void SlideOnGround(Engine::Rigidbody& body);
  float airTime_ = 0;
  // A melee swing's landing waits its delay; contacts meanwhile land nothing.
  bool landingPending_ = false;
  // The blob shadow's own alpha, kept when a blink first hides the fighter.
  float blobShadowAlpha_ = -1;

  // ---- hit reactions' own ----
  // The Sumo event's stronger knock-backs.
  static bool IsSumo();
  // Knock-back: the body emptied, then one force along the hit's side.
  void Knock(float side, float factor, float xScale, float xVelocityMultiplier, float yVelocityMultiplier);
  // The Freeze pose on a rig that was down, its root back at x 0.
  void FreezePose();

  // ---- the attack chain's own ----
  // The shots in preparation stop: the arrow on the bow, the fireball at
  // the staff.
  void ResetAttackState();
  // The attack from a jump, its window open at once (the archer's roll, the
  // melee slam).
  void StartAirAttack();
  // By class, once an attack has started.
  void StartMeleeAttack();
  void StartArcherAttack(bool forceStopOtherAnimations, bool useIdleToAttack, bool autoAim);
  void StartMageAttack(float height);
  // The archer's and the mage's close-range blow when the target is near.
  bool TryCloseRange();
  // Shows an attack mood, back to the default after `seconds`.
  void ShowAttackFace(FaceState state, float seconds);
  // Stops the fighter's body now and pushes it after a short wait, unless
  // `onlyWhenNotRising` and it rises by then.
  void StopBodyThenPush(Engine::Vector2 force, bool onlyWhenNotRising);
  // Plays an attack clip: blended on the attack layer at the attack speed.
  void PlayAttackClip(EnumSkeletonAnimation clip, float speedFactor, bool stopOthers, bool setSpeed = true);

  // ---- skill use's own ----
  // The slot buttons 2 and 3 use with the rig's slots; -1 for none.
  int32_t Button2Slot() const;
  int32_t Button3Slot() const;
  // Runs a slot's handler with its index as the skill id.
  void InvokeSlot(int32_t slot, bool forced);
  // A button's slot, run now, or in a real-time fight by the local fighter
  // sent to the room as that flag when the slot's skill could be used now.
  void PressSlot(int32_t slot, bool forced, bool doubleCheckFromNetwork, CharacterInputFlags flag);
  // The handler of every type: its family's test, then the warning step or
  // the skill at once.
  void UseSkillOf(EnumSkillType type, bool forced, int32_t skillID);
  // PlaySkill with the opponents and the facing of this moment.
  void PlaySkillNow(EnumSkillType type, bool forced, int32_t skillID);
  // A computer enemy outside quick matches, special events and real time.
  bool WarnsBeforeSkill() const;
  // A computer enemy in a strong story or raid fight skips the warning.
  bool StartsSkillAtOnce() const;
  void PlaySkillIndicator();
  // Runs the action and re-arms a computer enemy's pause between skills.
  void PerformUseSkill(const Engine::Delegate<void()>& actionToPerform);
};

}  // namespace Quenthal
