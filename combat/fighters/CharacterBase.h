#pragma once
// A fighter: one hero or opponent of the fight scene, and the hero figure of
// the menus. It owns its rig (SkeletonController), its class base stats with
// the summed stats of its items (CharacterStats), its worn pieces, its skill
// points and the timers and flags of movement and combat. The fight manager
// makes fighters from templates, builds each from a character record
// (InitializeFromJson), places them and runs their per-frame update through
// the controllers.
//
// Every fighting number (MaxHP, Damage, the chances, speeds and power) is
// computed from its sources at each read and never cached, so a change of
// any source shows at once.
//
// [SECTIONS] and the file that defines each:
//   model, record in and out, small queries ... CharacterBase.cpp
//   derived stats and power ................... CharacterBaseStats.cpp
//   worn items ................................ CharacterBaseEquipment.cpp
//   skill points and passive values ........... CharacterBaseSkills.cpp
//   movement and input ........................ CharacterBaseMovement.cpp
//   tinting and fading ........................ CharacterBaseTint.cpp
//   damage intake and healing ................. CharacterBaseDamage.cpp
//   death and ground contact .................. CharacterBaseDeath.cpp
//   computer-opponent hooks ................... CharacterBaseAI.cpp, with
//     the machine's graph in CharacterBaseAIGraph.cpp, the difficulty and
//     tuning in CharacterBaseAIDifficulty.cpp and the answers to the
//     opponent's skills in CharacterBaseAIReactions.cpp
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/EnumSkills.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/Forward.h"
#include "combat/fighters/GotDamageOptions.h"
#include "combat/ai/AIDifficulty.h"
#include "combat/fighters/CharacterStats.h"
#include "combat/records/EnumAttackType.h"
#include "combat/records/EnumSkillType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IPhysicsListener.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Sprite;
class TextMesh;
}  // namespace Engine

namespace Quenthal {

class SkeletonController;
class CharacterVoicesController;
class WeaponController;
class ShieldController;
class ArmorController;
class ItemBase;
class FSMSystem;
class FSMState;
enum class Transition : int32_t;
struct AIProbabilities;


class CharacterBase : public ::Engine::Behaviour, public ::Engine::IPhysicsListener {
 public:
  CharacterBase();
  ~CharacterBase() override;

  // ===================================================================
  // [SECTION] model (CharacterBase.cpp)
  // ===================================================================

  // ---- parts and references ----
  Engine::Handle<SkeletonController> Skeleton;
  // None until BaseInit.
  std::optional<CharacterStats> Stats;
  Engine::Handle<WeaponController> Weapon;
  Engine::Handle<WeaponController> SecondaryWeapon;
  Engine::Handle<ShieldController> Shield;
  // The worn helmet, armour and additional gear, in the order put on.
  std::vector<std::pair<EnumItemType, Engine::Handle<ArmorController>>> Items;
  ArmorController* GetItem(EnumItemType type) const;
  bool HasItem(EnumItemType type) const { return GetItem(type) != nullptr; }
  // Replaces a piece of that type in its place, or adds it last.
  void SetItem(EnumItemType type, ArmorController* piece);
  void RemoveItem(EnumItemType type);

  Engine::Handle<HUDController> ReferencedHUD;
  Engine::Handle<Engine::GameObject> CharacterIndicator;
  Engine::Handle<Engine::Sprite> CharacterIndicatorSprite;
  Engine::Handle<Engine::GameObject> ArtifactsParticlesParent;
  Engine::Handle<Engine::ParticleSystem> ReferencedArtifactParticles;
  Engine::Handle<Engine::TextMesh> opponentName;
  Engine::Handle<Engine::GameObject> characterLoadingIndicator;
  // The fighter's body, looked up on its object on first use.
  Engine::Rigidbody* Body();

  std::shared_ptr<const CharacterVoicesController> characterAudioController;
  std::string voiceAudioClip;
  std::string soundAudioClip;

  // Skill points by skill type; none until initialised.
  std::optional<std::map<EnumSkillType, int32_t>> SkillsDistributedPoints;
  // Extra damage factor that attackers of these classes deal to this one.
  std::map<EnumClass, float> weakAgainstClasses;
  // Colours captured before a black-out (see CharacterBaseTint.cpp).
  std::vector<Engine::Color> basicColorsList;
  Engine::Event<float> OnExternalDamageModificatorChanged;

  // ---- identity and role ----
  std::string Name;
  int32_t Level = 0;
  bool IsEnemy = false;
  bool IsAI = false;
  bool IsPlayerControlledByAI = false;
  // On the player's side: not the computer's, or the player's own fighter
  // that auto battle drives.
  bool IsPlayerSide() const { return !IsAI || IsPlayerControlledByAI; }
  bool IsMainCharacter = false;
  bool IsUI = false;
  bool IsRealTimePVPEnemy = false;
  bool IsBoss = false;
  int32_t BossID = -1;
  int32_t boss_level = 0;
  bool isMythic = false;
  std::optional<std::string> AdditionalEnemyJsonPath;
  bool used = false;
  bool used_autofight = false;
  bool IsCheatImmortal = false;
  int32_t indexHelper = 0;

  // ---- health and damage sources ----
  float HP = 0;
  bool IsHealingEnabled = true;
  float HPMultiplier = 1;
  float DamageMultiplier = 1;
  float BossRaidDamageMultiplier = 1;
  bool IS_FORCED_MAX_HP = false;
  float FORCED_MAX_HP = 0;
  float FORCED_MAX_HP_INCREASED_PERCENT = 0;
  bool IS_FORCED_DAMAGE = false;
  float FORCED_DAMAGE = 0;
  float FORCED_DAMAGE_INCREASED_PERCENT = 0;
  float RealTimeAutoBalanceModifier_HP = 1;
  float RealTimeAutoBalanceModifier_Damage = 1;
  float IncreasedDamage_External = 0;
  float Boost_Increased_Damage_Percent = 1;
  float Boost_Increased_HP_Percent = 1;

  float Passive_Increased_HP_Percent = 0;
  float Passive_Increased_HP_Regen_Value = 0;
  float Passive_Increased_SpearLength = 0;
  float Passive_Chance_To_Stun = 0;
  float Passive_Increased_Damage_Percent = 0;
  float Passive_Increased_Movement_Speed = 0;
  float Passive_Increased_Attack_Speed = 0;
  float Passive_Bleeding = 0;
  float Passive_Life_Steal = 0;
  float Passive_Slow = 0;
  float Passive_Cooldown_Reduction = 0;
  float Passive_Damage_Bonus = 0;
  float Passive_Damage_Enchants_Bonus_Percent = 0;
  float Passive_Health_Bonus = 0;
  float SkillIncreasedAttackSpeed = 0;
  float Passive_Reduce_Damage_Percent = 0;
  float Passive_Chance_To_Dodge = 0;
  float Passive_Immobility_Time_Reduction = 0;
  float Master_Story_HP_Bonus = 0;
  float Master_Story_Damage_Bonus = 0;

  float E_Damage = 0;
  float E_HP = 0;
  float E_MovementSpeed = 0;
  int32_t E_Rage = 0;
  int32_t E_ImmuneToHits = 0;
  int32_t E_MultiBlow = 0;
  int32_t E_Multishot = 0;

  bool IsWhileFury = false;
  float Skill_Fury_Damage = 0;
  float Skill_Fury_DamageReceived = 0;
  float Skill_Fury_AttackSpeed = 0;
  float Skill_Fury_MovementSpeed = 0;

  // Forced stats of a fight mode (ResetForcedStats lists them in order).
  bool IS_FORCED_HP_REGENERATION = false;
  bool IS_FORCED_MOVEMENT_SPEED = false;
  bool IS_FORCED_SLOW = false;
  bool IS_FORCED_DECREASE_CD = false;
  bool IS_FORCED_STUN = false;
  bool IS_FORCED_LIFESTEAL = false;
  bool IS_FORCED_BLEEDING = false;
  bool IS_FORCED_ATTACK_SPEED = false;
  bool IS_FORCED_DODGE = false;
  bool IS_FORCED_IMMOBILITY_REDUCTION = false;
  bool IS_FORCED_DAMAGE_REDUCTION = false;
  bool IS_FORCED_HEAL_AFTER_KILL = false;
  bool IS_FORCED_SKILL_LEVEL_UP = false;
  bool IS_FORCED_MULTISHOT = false;
  bool IS_FORCED_IMMUNE_TO_HITS = false;
  bool IS_FORCED_ENCHANTMENT_ICE = false;
  bool IS_FORCED_ENCHANTMENT_FIRE = false;
  bool IS_FORCED_ENCHANTMENT_POISON = false;
  bool IS_FORCED_ENCHANTMENT_LIGHTNING = false;
  bool IS_FORCED_RAGE = false;
  float FORCED_DAMAGE_REDUCTION = 0;
  float FORCED_IMMOBILITY_REDUCTION = 0;
  float FORCED_DODGE = 0;
  float FORCED_ATTACK_SPEED = 0;
  float FORCED_BLEEDING = 0;
  float FORCED_LIFESTEAL = 0;
  float FORCED_STUN = 0;
  float FORCED_DECREASE_CD = 0;
  float FORCED_SLOW = 0;
  float FORCED_MOVEMENT_SPEED = 0;
  float FORCED_HP_REGENERATION = 0;
  float FORCED_HEAL_AFTER_KILL = 0;
  int32_t FORCED_SKILL_LEVEL_UP = 0;
  int32_t FORCED_MULTISHOT = 0;
  int32_t FORCED_IMMUNE_TO_HITS = 0;
  int32_t FORCED_ENCHANTMENT_ICE = 0;
  int32_t FORCED_ENCHANTMENT_FIRE = 0;
  int32_t FORCED_ENCHANTMENT_POISON = 0;
  int32_t FORCED_ENCHANTMENT_LIGHTNING = 0;
  int32_t FORCED_RAGE = 0;
  int32_t FORCED_IMMUNE_TO_HITS_RECEIVED = 0;
  // Set only by a fighter template.
  bool IS_FORCED_HP_REGEN = false;
  float FORCED_HP_REGEN_PERCENT = 0;

  // ---- control and status flags ----
  bool isControlsAvailable = true;
  bool ClanFightsControlsAvailable = true;
  bool IsJumpAvailable = true;
  bool IsSkillsAvailable = true;
  bool IsAttackAvailable = true;
  bool IsSetSkillAvailable = false;
  bool IsWhileStun = false;
  bool IsWhileFreeze = false;
  bool IsWhilePull = false;
  bool IsWeakened = false;
  bool IsImmuneToHurtAnimations = false;
  bool IsWhileBombarding = false;
  float MovementSlow = 1;

  // ---- movement and placement ----
  bool GoIntoScreen = false;
  bool GoOutOfScreen = false;
  bool UpdateClamp = false;
  bool ForcePreventClamp = false;
  bool PreventClampOnSurvival = false;
  bool isRunning = false;
  bool isButtonAttackHold = false;
  float landOnGroundLocalY = -70;
  float timerToNextDoubleMove = 0;
  float minTimeToChangeFlip = 0;
  float additionalJumpTimer = 0;
  int32_t jumpsOnGoingIn = 0;
  int32_t jumpsOnGoingOut = 0;
  bool IsUpdateFlipSideLocked = false;
  float timerToCreateFootStep = 0;
  float minTimeToCreateFootStep = 0.2f;
  float maxTimeToCreateFootStep = 0.3f;
  bool isUpFoot = false;
  bool isRunningHelperToMage = false;
  float continousRunningDirectionHelper = 0;
  float continousRunningDirection = -1;
  bool IsWhileDoubleMove = false;
  bool IsWhileDoubleMoveForward = false;
  bool isWhileThumbstickManipulation = false;
  float thumbstickSensitivity = 0.1f;

  // ---- combat bookkeeping ----
  int32_t char_kills = 0;
  float char_damage_received = 0;
  float char_damage_dealt = 0;
  int32_t GotHitsCounterForAI = 0;
  bool isWhileReceivingComboChain = false;
  float timeSinceLastHit = 0;
  int32_t hurtCounter = 0;
  int32_t attackVoiceProbability = 10;
  int32_t hurtVoiceProbability = 20;
  int32_t strongHurtVoiceProbability = 50;
  int32_t showForce_AudioGroup = -1;

  // ---- computer opponent ----
  EnumSkillType SkillToUse = EnumSkillType::Count;
  float MinDistanceToAttackScale = 1;
  bool isAIReady = false;
  float EnemyJumpTimer = 0;

  // ===================================================================
  // [SECTION] record in and out, small queries (CharacterBase.cpp)
  // ===================================================================

  // Sets IsUI, then InitializeFromJson with the record's own body.
  void BaseInitializeFromSave(const Engine::JsonValue& json, bool isEnemy, int32_t saveID, bool loadSkills, bool isUI,
                              bool _isMentor, bool isPredefined);
  // forcedSkeleton Count takes the record's body; saveID -1 is no save slot.
  void InitializeFromJson(const Engine::JsonValue& json, bool isEnemy, EnumSkeleton forcedSkeleton, int32_t saveID,
                          bool loadSkills, bool isUI, bool _isMentor, bool isPredefined);
  void InitializeSkeleton(EnumSkeleton skeletonType, int32_t outfitID, bool isEnemy, const Engine::JsonValue& json,
                          bool isUI, bool _isMentor);
  void BaseInit(std::string_view jsonString);
  void BaseInit(const Engine::JsonValue& json);
  void ResetForcedStats(bool setValue);
  void SetupBoss(const Engine::JsonValue& json);
  void SetupFinished();
  void RefreshMaxHp();

  static Engine::JsonValue ToJSON(CharacterBase& character);
  static Engine::JsonValue ToSaveJSON(CharacterBase& character, int32_t Level);
  // The hub's model of the hero class as a fighter; none while the hub
  // shows no such model.
  static CharacterBase* HubFighterOf(EnumClass heroClass);
  std::string ToString() const;

  bool IsAlive() const;
  bool IsAliveBypassGoIntoScreen() const;
  bool CheckAlive(bool bypassGoIntoScreen) const;
  bool IsRangedCharacter() const;
  // The class of its rig; WeaponShield while it has none.
  EnumClass RigClass() const;
  void updateLifeBar(bool skipAnimation, bool useAnimationOnBar, std::function<void()> callback = {});
  std::shared_ptr<const CharacterVoicesController> LoadVoices() const;
  void UsedSkill(int32_t skillID);
  void StartTalkAnimation();
  void StopTalkAnimation();
  void SetOpponentName();
  void BaseStart();
  // HP as a share of MaxHP; 0 without maximum HP.
  float HPPercent() const;
  // Stops this side's stoppable sound, when there is an audio manager.
  void StopAudioLoop();

  // Called when the player switches auto battle off; the hero's controller
  // overrides it.
  virtual void AutoBattleTurnedOff() {}


  // ===================================================================
  // [SECTION] derived stats and power (CharacterBaseStats.cpp)
  // ===================================================================

  float MaxHP() const;
  float Damage() const;
  float AverageDamage() const { return Damage(); }
  float CriticalHitChance() const;
  float CriticalHitDamage() const;
  float Regeneration() const;
  float HPRegenPercent() const;
  float MovementSpeed() const;
  float IncreasedMovementSpeed() const;
  float CurrentMovementSpeed() const;
  float AttackSpeed() const;
  float IncreasedAttackSpeed() const;
  float DodgeChance() const;
  float SlowChance() const;
  float LifeSteal() const;
  float LethalPoisonChance() const;
  float BleedingChance() const;
  float StunChance() const;
  float DamageReduction() const;
  float ImmobilityTimeReduction() const;
  float DecreaseSkillCooldown() const;
  float POWER() const;
  float POWER_WITHOUT_SHIELD() const;
  float POWER_5() const;
  int32_t POWER_BASING_ON_MAIN_LEVEL() const;
  int32_t SkillPointsLeft() const;
  std::string GetLevelToDisplay() const;
  void ExternalDamageModificatorChanged(float value);

 private:
  // Derived stats' helpers (CharacterBaseStats.cpp).
  float ClanBonus(EnumItemStat stat) const;
  float CapRule(float value, float maximum) const;
  bool HasBoostedGamesFloor() const;
  float ItemStatsSum(float ItemStats::*field) const;

 public:

  // ===================================================================
  // [SECTION] worn items (CharacterBaseEquipment.cpp)
  // ===================================================================

  void SetupItems(const Engine::JsonValue& itemsJson, bool isEnemy, bool isPredefined);
  void SetupItem(int32_t index, int64_t quantity, bool isNew, bool isEquiped, EnumItemType itemType,
                 int32_t itemTierLevel, EnumItemRarity rarity, EnchantmentType enchantmentType,
                 int32_t enchantmentLevel, const std::string& itemJSON, int32_t itemLevel, bool playBlink);
  void SetupWeapon(int32_t index, int64_t quantity, bool isNew, bool isEquiped, EnumClass characterType,
                   EnumItemRarity weaponRarity, EnchantmentType enchantmentType, int32_t enchantmentLevel,
                   int32_t weaponTier, const std::string& mainWeaponStatsJSON, int32_t itemLevel, bool playBlink);
  void setupMainWeapon(int32_t index, int64_t quantity, bool isNew, bool isEquiped, EnumClass characterType,
                       EnumItemRarity weaponRarity, EnchantmentType enchantmentType, int32_t enchantmentLevel,
                       int32_t weaponTier, const std::string& mainWeaponStatsJSON, int32_t itemLevel, bool playBlink,
                       bool isAdditionalWeapon);
  void SetupShield(int32_t index, bool isNew, bool isEquiped, EnumItemRarity shieldRarity,
                   EnchantmentType enchantmentType, int32_t enchantmentLevel, int32_t itemTier,
                   const std::string& secondWeaponStatsJSON, bool playBlink, int32_t itemLevel);
  void SetItemsParameters();
  void UnequipAllItems();
  void HandleReloadArtifactItems() {}

  // ===================================================================
  // [SECTION] skill points and passive values (CharacterBaseSkills.cpp)
  // ===================================================================

  void SetupActiveSkills();
  // The player's skill whose level a fighter skill of the class takes: the
  // class's two special attacks, else the shared passive skills; Count for
  // none.
  static EnumSkills PlayerSkillFor(EnumClass type, EnumSkillType skill);
  void SetupPassiveSkills();
  void LoadPassiveSkills();
  void SetupPlayerTalismanSkills();
  void SetupWeaknesses();
  void SetPassiveSkillsFromConsumableItems();
  void ResetPassiveSkills();

  // ===================================================================
  // [SECTION] movement and input (CharacterBaseMovement.cpp)
  // ===================================================================

  bool IsControlsAvailable() const;
  void SetIsControlsAvailable(bool value) { isControlsAvailable = value; }
  bool IsMoveEnabled() const;

  void BaseUpdate();
  void UpdateFlipSide();
  void ClampPosition();

  void ButtonLeft();
  void ButtonRight();
  bool updateMovemenetWithXAxis(float xAxisLocal, float newThumbstickSensitivity);
  // The end of a run that input drove: the rig stops running, a held block
  // goes, and the fighter no longer walks backward.
  void StopRunningFromInput();
  void ButtonLeft_Continous();
  void ButtonRight_Continous();
  void ButtonLeftRightReleased_Continous();
  void CancelMovementDirection();
  float MovementDirection() const { return movementDirection_; }
  void SetProperDirection(const CharacterBase* target);
  void SetProperDirection(const std::vector<Engine::Handle<CharacterBase>>& targets);
  void SetGoIntoScreenPosition();

  void ButtonA();
  void ButtonARelease();
  void ButtonAttack();
  void ButtonJump();
  void ButtonBlock();
  void ReleaseButtonBlock();
  void ButtonSkill01();
  void ButtonSkill02();
  void ButtonSkill03();
  bool ButtonSkillX(int32_t id);
  void DoubleLeft();
  void DoubleRight();
  bool isDoubleMoveAvailable() const { return timerToNextDoubleMove <= 0; }
  void Freeze(CharacterBase* caster, float time);
  static void TurnOffColliders(Engine::GameObject* parent);

  float clampLeftPositionX() const;
  float clampRightPositionX() const;
  float LeftMaxPosition() const;
  float RightMaxPosition() const;

  Engine::Vector3 Position() const;
  Engine::Vector2 Position2D() const;
  float X() const;
  float Y() const;
  float YCenter() const;
  Engine::Vector2 Position2DYCenter() const { return {X(), YCenter()}; }
  float Height() const;
  // The walking step's factor on top of the speed: w x a x FPSBasedSpeed x
  // MovementSlow, so that CurrentMovementSpeed = MovementSpeed x this (w the
  // attack-chain or backward/block slow-down, a the roll or jump speed-up).
  float MovementStepFactor() const;
  // The step factor k of a movement step: 1, or in a real-time fight with
  // the frame-time switch on, the frame time x 60 held in [0.5, 3].
  float MovementFrameFactor() const;

  // ===================================================================
  // [SECTION] tinting and fading (CharacterBaseTint.cpp)
  // ===================================================================

  void SetAlpha(float value) { alphaValueTo(value, false); }
  void alphaValueTo(float value, bool changeEffect);
  void HideWithAlpha(std::function<void()> callback = {});
  void alphaHideComplete();
  void SetBlackOutColor(float value, float duration, std::function<void()> callback = {}, bool fastTween = false,
                        bool ignoreSetupBasic = false);
  void BlackOutColor(float value);
  void SetupBasicColors();
  void SetupBasicColorWhite();
  void StopBlinkAnimations();

  // ===================================================================
  // [SECTION] damage intake and healing (CharacterBaseDamage.cpp)
  // ===================================================================

  enum class EnumCharacterSounds : int32_t {
    IMPACT = 0,
    WHOOSH = 1,
    BLEEDING = 2,
    JUMPING = 3,
    LANDING = 4,
    FALL = 5,
    STUN = 6,
    SLOW_START = 7,
    ADDITIONAL_WHOOSH = 8,
    ARCHER_BOW_PREPARE_WHOOSH = 9,
    MAGE_TELEPORT = 10,
    MAGE_NOT_IMPACT = 11,
    WARRIOR_BLOCK_IMPACT = 12,
  };
  enum class EnumCharacterVoices : int32_t {
    DYING = 0,
    GEAR_UP = 1,
    HURT = 2,
    ATTACK = 3,
    SHOW_FORCE = 4,
    USE_SKILL_1 = 5,
    USE_SKILL_2 = 6,
    USE_SKILL_3 = 7,
  };


  // Turns an incoming hit into lost HP by the fight's rules, shows it, drives
  // combo, hurt and voice, hands a fighter out of HP to Die and, in a
  // real-time fight, reports the local player's hits to the peer.
  void GotDamage(CharacterBase* attacker, float damage, const GotDamageOptions& options = {});
  // One basic blow of that attack type; isCritical reports the roll.
  float RandomDamage(EnumAttackType attackType, bool& isCritical, bool forceNoCritical);
  void Dodge(CharacterBase* attacker);
  void GotHealing(float heal);
  void heal_no_animation(float heal, bool skipAnimation, bool useAnimationOnBar);
  // Run on the attacker after its hit dealt that damage.
  void HandleLifeSteal(float damage);
  void GlobalUpdateHPBar();
  void PlaySounds(EnumCharacterSounds sound, EnumClass _class, bool alternativeImpact);
  void PlayVoice(EnumCharacterVoices voice, bool isStrongHurt);
  // Ends the combo chain one second after the last hit; every frame.
  void updateComboCounterTimer();

  // The text form of a hit for the peer: twenty ";" fields, "@", the HP
  // after the hit, "@", the fight's position text.
  std::string DamageRecordText(float damage, const GotDamageOptions& options, bool hurt, bool avoid) const;

  // ===================================================================
  // [SECTION] death and ground contact (CharacterBaseDeath.cpp)
  // ===================================================================

  void Die(float direction, bool isStrong, bool isDistance, bool directionForced);
  // The kill bonus of a big event on the fight manager's Player.
  void OnEnemyDie(CharacterBase* fighter);
  // The fighter's collider touched another object first: it lands on a
  // "Ground" object and dies on a "GroundDead" one.
  void GroundContact(Engine::GameObject* other);
  void OnCollisionEnter(const Engine::Collision& collision) override;

  // The MultiPlayer mode's win and loss counters (device preferences).
  static constexpr const char* PvpCurrentWinStreakKey = "Quenthal_PVP_CurrentWinStreak";
  static constexpr const char* PvpLongestWinStreakKey = "Quenthal_PVP_LongestWinStreak";
  static constexpr const char* PvpWinsKey = "Quenthal_PVP_Wins";
  static constexpr const char* PvpLosesKey = "Quenthal_PVP_Loses";
  // Seconds after a death before the fighter fades out.
  static constexpr float HideAfterDeathDelay = 2;

  // ===================================================================
  // [SECTION] computer-opponent hooks (CharacterBaseAI*.cpp)
  // ===================================================================

  // The fighter's state machine and its tuning; none until set up.
  std::shared_ptr<FSMSystem> FSMController;
  std::shared_ptr<AIProbabilities> AIValues;
  AIDifficulty MyDifficulty = AIDifficulty::Medium;
  // An enemy's AI: tuning, the machine of its class and the difficulty
  // its fight calls for. A hero's: the same machine at VeryHard, run only
  // while auto battle is on.
  void InitAI();
  void InitAIPlayer();
  // Builds the machine of the fighter's class into FSMController.
  void MakeFSM();
  // The tuning a difficulty gives (stores MyDifficulty too).
  void setupAI_Difficulty(AIDifficulty difficulty);
  // SkillsTimeDelay = U(min, max).
  void setupAI_SkillDelay(float min, float max);
  // Two tuning presets; no fight applies them.
  void setupAI_Jumper();
  void setupAI_Agile();
  // The per-frame steps, against the fighter's opponent.
  void AIUpdatePlayer(CharacterBase* enemy);
  void AIUpdateEnemy(CharacterBase* player);
  // The jump budget runs down on the ground.
  void UpdateJumpTimers();
  void UpdateJumpTimersPlayerAI();
  // The rig calls these after each of its jumps: on the jumper, and on the
  // fight's enemy when a human jumped.
  virtual void OnJumpPerformed();
  virtual void ReactToOpponentJump();
  // An opponent's skill asks this fighter's machine to react: it rolls
  // against the tuning and fires the matching transition. skillDuration sets
  // the run of a run-away; pullOpponents are the fighters a Pull reaches,
  // each of which rolls once more.
  void ReactToOpponentSkill(EnumSkillType skill, float skillDuration,
                            const std::vector<CharacterBase*>* pullOpponents = nullptr);
  // Every skill on its full cool-down, or none cooling down.
  void SetFullCDOnSkills();
  void RefreshCDOnSkills();
  // Fires a transition at the fighter's machine; ignored without one or
  // once it is in DieSelf.
  void SetTransition(Transition transition);
  // A machine that stays in Idle, with default tuning: for enemies that
  // must stand still.
  void SetInactiveAI();
  // Whether the computer plays this fighter now: an opponent with its AI,
  // or a hero prepared for auto battle while auto battle is on. A hero's
  // idle computer player leaves it the player's.
  bool IsComputerControlled() const;

 protected:
  void OnDestroy() override;

 private:
  // Building the machine (CharacterBaseAIGraph.cpp): the transitions every
  // state gets, and the states of the fighter's class.
  void addDefaultStates(FSMState& state);
  void addDefaultStatesPerClass(FSMState& state);
  void addReactionsToSkillsToState(FSMState& state);
  void addStatesPerClass();
  // One class state with the default transitions, into the machine.
  void addClassState(std::unique_ptr<FSMState> state);
  void addStates_MeleHero();
  void addStates_Mage();
  void addStates_ArcherAndMage();
  // The difficulty the fight calls for (CharacterBaseAIDifficulty.cpp).
  void chooseDifficulty();
  // The per-frame step shared by an enemy and an auto-battle hero.
  void stepMachine(CharacterBase* opponent);

  // Movement (CharacterBaseMovement.cpp).
  void updateMove(float direction);
  void updateFootSteps();
  void clampWhenDue();
  void clampX();
  void updateFacing();
  void walkOutOfScreen();
  void walkIntoScreen();
  void doubleMove(float direction);

  // Damage intake (CharacterBaseDamage.cpp).
  void playClip(const std::optional<std::string>& clip);
  bool hurtAvoided(const GotDamageOptions& options);
  void tutorialHealScene(float direction);
  float movementDirection_ = 0;
  // The body and outfit the fighter's record asked for. A rig made from a
  // fallback template (art or outfit not there) carries the fallback's body
  // and outfit 0; the record written back keeps what the player owns.
  EnumSkeleton recordBody_ = EnumSkeleton::Count;
  int32_t recordOutfit_ = 0;

  Engine::Handle<Engine::Rigidbody> body_;
};

}  // namespace Quenthal
