#pragma once
// The game's fixed names and numbers, as static members: scene names, the
// names of stored values (some built per player profile), fighter distances
// and speeds, presentation values, limits, refill times, the default skills
// of each class, the fight backgrounds and the local base prices.
//
// Rules it keeps:
//  - names of stored values are spelt exactly as the saves hold them, odd
//    spellings included ("Weldome", "Offert"); never correct them;
//  - per-profile keys take the current save id at every read, so a profile
//    switch changes them at once;
//  - remote-backed values read their parameter at every call;
//  - everything is constant except the plain static fields (the two switches
//    and VARNDefaultTimeScale, which the fight writes while auto battle runs).
// Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/EnumSkillType.h"
#include "engine/math/Color.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class VARNConstants {
  using Color = Engine::Color;

 public:
  // ---- Scene names ------------------------------------------------------------
  static constexpr std::string_view SplashSceneName = "SplashScene";
  static constexpr std::string_view IntroSceneName = "Main_Scene";
  // Prefix of the numbered cutscene scenes.
  static constexpr std::string_view CutsceneName = "Cutscene_";
  static constexpr std::string_view MainSceneName = "Main_Scene";
  static constexpr std::string_view FightSceneName = "FightScene";
  static constexpr std::string_view EventMenuSceneName = "Event";
  static constexpr std::string_view CutSceneIntro = "Cutscene_Intro";
  static constexpr std::string_view HostGameSceneName = "HostGameScene";
  static constexpr std::string_view ClientGameSceneName = "ClientGameScene";
  static constexpr std::string_view ChristmasSceneName = "ChristmasEventScene";

  // ---- Names of stored values and other fixed strings ---------------------------
  static constexpr std::string_view Quenthal_Save_CurrentArenaLevel = "Quenthal_Save_CurrentArenaLevel";
  static inline const std::string Quenthal_Save_SkillPoints = "Quenthal_Save_SkillPoints";
  static inline const std::string Quenthal_Save_DifficultyModifier = "Quenthal_Save_DifficultyModifier";
  static inline const std::string Quenthal_Save_ArenaTries = "Quenthal_Save_ArenaTries";
  static constexpr std::string_view Quenthal_Save_LastPlayerSaveID = "Quenthal_Save_LastPlayerSaveID";
  static constexpr std::string_view Quenthal_Save_CharacterInventory = "Quenthal_Save_CharacterInventory";
  static constexpr std::string_view Quenthal_Save_AllCharacters = "Quenthal_Save_AllCharacters";
  static constexpr std::string_view Quenthal_Save_Time_To_End_Special_Offert =
      "Quenthal_Save_Time_To_End_Special_Offert";
  static constexpr std::string_view Quenthal_Save_SharedGold = "Quenthal_Save_SharedGold";
  static constexpr std::string_view Quenthal_Save_SharedGoldNew = "Quenthal_Save_SharedGold2";
  static constexpr std::string_view Quenthal_Save_SharedDiamonds = "Quenthal_Save_SharedDiamonds";
  static constexpr std::string_view Quenthal_Save_SharedRubies = "Quenthal_Save_SharedRubies";
  static constexpr std::string_view Quenthal_Save_SharedIngots = "Quenthal_Save_SharedIngots";
  static constexpr std::string_view Quenthal_Save_SharedIngotsNew = "Quenthal_Save_SharedIngots2";
  static constexpr std::string_view Quenthal_Save_SharedSkipTokens = "Quenthal_Save_SkipTokens";
  static constexpr std::string_view Quenthal_PVP_CurrentWinStreak = "Quenthal_PVP_CurrentWinStreak";
  static constexpr std::string_view Quenthal_PVP_LongestWinStreak = "Quenthal_PVP_LongestWinStreak";
  static constexpr std::string_view Quenthal_PVP_Wins = "Quenthal_PVP_Wins";
  static constexpr std::string_view Quenthal_PVP_Loses = "Quenthal_PVP_Loses";
  static constexpr std::string_view Quenthal_Save_Free_Pack = "Quenthal_Save_Free_Pack";
  static constexpr std::string_view Quenthal_Save_Free_Pack_02 = "Quenthal_Save_Free_Pack_02";
  static constexpr std::string_view Quenthal_Time_Without_Offer = "Quenthal_Time_Without_Offer";
  static constexpr std::string_view Quenthal_Save_Champions_Chest = "Quenthal_Save_Champions_Chest";
  static constexpr std::string_view Quenthal_Save_Ads_Time = "Quenthal_Save_Ads_Time";
  static constexpr std::string_view Quenthal_Save_Direct_Deals = "Quenthal_Save_Direct_Deals";
  static constexpr std::string_view Quenthal_Save_Event_Offer = "Quenthal_Save_Event_Offer";
  static constexpr std::string_view Quenthal_Save_Refill_Chest_Time = "Quenthal_Save_Refill_Chest_Time";
  static constexpr std::string_view GameServicesDataPointKey = "GameServices";
  static constexpr std::string_view VARNMusicVolumeLevel = "SettingMusicVolumeLevel";
  static constexpr std::string_view VARNSoundVolumeLevel = "SettingSoundVolumeLevel";
  static constexpr std::string_view VARNAutoRecording = "SettingAutoRecording";
  static constexpr std::string_view Quenthal_Resources_AnimationsSets = "Animations";
  // Object tags of the fighters' hit boxes.
  static constexpr std::string_view Quenthal_EnemyHeadTag = "EnemyHead";
  static constexpr std::string_view Quenthal_EnemyBodyTag = "EnemyBody";
  static constexpr std::string_view Quenthal_PlayerHeadTag = "PlayerHead";
  static constexpr std::string_view Quenthal_PlayerBodyTag = "PlayerBody";

  // ---- Keys built per profile, and key properties ----------------------------------
  // The current profile's save id; the game state sets it
  // (SharedManager::CurrentPlayerSaveID is this value).
  static inline int32_t CurrentPlayerSaveID = 0;
  // "_" and the current save id in decimal.
  static std::string Quenthal_SaveIDSuffix();
  // The prefix, the save-id suffix, then "False" (the text of a false
  // boolean): stored progress sits under exactly these keys.
  static std::string Quenthal_Save_LastPassedLevel();
  static std::string Quenthal_Save_ProgressOnLevel();
  // "Quenthal_Save_XP_" and saveID; no "False" here.
  static std::string Quenthal_Save_XP(int32_t saveID);
  static constexpr std::string_view Quenthal_IsWelcomeOfferShown() { return "Quenthal_IsWeldomeOfferShown"; }
  static constexpr std::string_view Quenthal_IsWelcomeOfferBought() { return "Quenthal_IsWeldomeOfferBought"; }
  static constexpr std::string_view Quenthal_IsWelcomeOfferCheaperBought() {
    return "Quenthal_IsWelcomeOfferCheaperBought";
  }
  // Nothing reads it.
  static constexpr std::string_view Quenthal_IsRateMePopupShown() { return "Quenthal_IsRateMePopupShown"; }
  static constexpr std::string_view Quenthal_ReachedLevel() { return "Quenthal_ReachedLevel"; }
  static constexpr std::string_view Quenthal_NewSaveID() { return "Quenthal_NewSaveID"; }
  static constexpr std::string_view Quenthal_ItemsAutoEquipping() { return "Quenthal_ItemsAutoEquipping"; }

  // ---- Fighter movement, attack and damage --------------------------------------------
  static constexpr float MinDistanceToStopMoving = 50.0f;
  static constexpr float MinDistanceToDetectTooClose = 35.0f;
  static constexpr float MinDistanceToStopJumpChasing = 300.0f;
  static constexpr float MinDistanceToStopJumpChasingMageVSArcher = 500.0f;
  static constexpr float BaseAttackSpeed = 1.1f;
  static constexpr float BaseMovementSpeed = 1.1f;
  static constexpr bool NoStrongHurtAnimation = true;
  static constexpr float ComboCounterMaxDelay = 1.0f;
  static constexpr float AttackIdleStateDetectedTime = 1.0f;
  static constexpr float HPHealOnHitPercent = 0.1f;
  static constexpr float VulnerabilityTimeAfterDodge = 0.35f;
  static constexpr float DefaultMovementSlow = 1.0f;
  static constexpr float EffectSlowMovementValue = 0.75f;
  static constexpr float CameraZoomOnDead = 225.0f;
  static constexpr float MinimumDistanceToPerformJumpOver = 350.0f;
  static constexpr float MinimumDistanceToPerformDoubleJumpOver = 500.0f;
  static constexpr float MinimumDistanceToPerformJumpAttack = 800.0f;
  static constexpr float MinimumDistanceToPerformDoubleJumpAttack = 1400.0f;
  static constexpr float MaxJumpHeight = 270.0f;
  static constexpr float DefaultSpearSize = 1.0f;
  static constexpr float AIFlipSideDelay = 0.2f;
  static constexpr float CharacterMovementSlowWhileBlock = 0.6f;
  static constexpr float ShieldDecreasedHPMultiplier = 0.4f;
  static constexpr float MultiplayerGameHPMultiplier = 1.0f;
  static constexpr float RealtimeMultiplayerGameHPMultiplier = 1.0f;
  static constexpr float ReceivedDamageFactorWhileLaying = 0.6f;
  static constexpr float MinimumDistanceToBash = 500.0f;
  static constexpr float MinimumDistanceToStabs = 250.0f;
  static constexpr float MinimumDistanceToNova = 400.0f;
  static constexpr float MinimumDistanceToCharge = 750.0f;
  static constexpr float MinimumDistancePaladin = 750.0f;
  static constexpr float MinimumDistanceToPreciseBlow = 150.0f;
  static constexpr float MinimumDistanceToCharm = 200.0f;

  // ---- Presentation, limits and switches -----------------------------------------
  static constexpr float gameplayEffectsTexturesPositionZBackground = 260.0f;
  static constexpr float gameplayEffectsParticlesPositionZBackground = 255.0f;
  static constexpr float gameplayEffectsTexturesPositionZForeground = 140.0f;
  static constexpr float gameplayEffectsParticlesPositionZForeground = 130.0f;
  // The safe-area shift of notched screens.
  static constexpr float IPhoneXHorizontalOffset = 55.0f;
  static constexpr float IPhoneXVerticalOffset = 20.0f;
  static constexpr float VARNPopupOverlayAlpha = 0.65f;
  static constexpr float VARNPopupShowTime = 0.35f;
  // The time scale of normal play; the fight keeps the auto-battle speed
  // here while auto battle is on, and closing the pause popup restores it.
  static inline float VARNDefaultTimeScale = 1.0f;
  static constexpr float VARNSlowMotionTimeScale = 0.3f;
  static constexpr float VARNPhysicsDefaultTimeStep = 0.02f;
  // Steps of the music and sound volume settings.
  static constexpr int32_t VARNVolumeLevels = 5;
  static constexpr bool VARNUsePopupConfirmationOnExit = true;
  static constexpr float heroValleyLockedButtonsDimness = 0.45f;
  static constexpr int32_t MaxMessagesPerFriend = 20;
  static constexpr int32_t MaxTierLevel = 5;
  static constexpr int32_t MaxPointsDistributedInSkill = 25;
  static constexpr int32_t MaxAvailableSaves = 3;
  static constexpr int32_t HardcoreModeIncreasedLevel = 65;
  static constexpr int32_t ChestWithForcedRareKnightWeapon = 2;
  static constexpr int32_t ChestWithForcedRareSecondHeroHelmet = 3;
  static inline bool BACK_FROM_BACKGROUND_ADS_ENABLED = false;
  static inline bool USE_NO_DIAMONDS_CONFIRMATION = true;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{VARNDefaultTimeScale, BACK_FROM_BACKGROUND_ADS_ENABLED,
                                           USE_NO_DIAMONDS_CONFIRMATION};

  // ---- Colours: byte colours are held as engine colours (each channel the
  // byte over 255, which keeps the bytes exactly) ------------------------------------
  static const std::map<int32_t, Color> vipNameColor;
  static constexpr Color BlinkBrightColor{1.0f, 1.0f, 1.0f, 0.75f};
  static constexpr std::array<Color, 6> TiersColors = {
      Color::FromBytes(39, 175, 255, 255), Color::FromBytes(239, 26, 26, 255),  Color::FromBytes(167, 72, 244, 255),
      Color::FromBytes(0, 239, 235, 255),  Color::FromBytes(255, 255, 255, 255), Color::FromBytes(57, 75, 103, 255),
  };
  static constexpr Color DamageColor_Basic{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color DamageColor_Critical = Color::FromBytes(255, 235, 4, 255);
  static constexpr Color EffectColor_Negative = Color::FromBytes(193, 41, 41, 255);
  static constexpr Color EffectColor_Positive = Color::FromBytes(56, 209, 1, 255);
  static constexpr Color HealingColor_Basic{0.0f, 1.0f, 0.0f, 1.0f};
  static const std::map<EnumDamageType, Color> DamageColor;

  // ---- Local base prices of store products: product id -> price text ------------
  static const std::map<std::string, std::string, std::less<>> localBaseCost;

  // ---- Members computed on each call -----------------------------------------------
  // Remote "_GAME_FIREBALL_MAX_DISTANCE" (900).
  static float MageProjectileMaxDistance();
  // The cloud-save integer "MaxCurrentChestTime" (7200); the setter stores
  // the value truncated toward zero. Nothing in the game uses either.
  static float TimeToRefillFreePack();
  static void SetTimeToRefillFreePack(float value);
  // The sponsor chest's refill time.
  static float TimeToRefillFreePack_02();
  static float TimeToRefillChampionsChest();
  static float TimeToRefillAds();
  // Nothing in the game uses it.
  static float TimeToChangeDirectDeals();
  // The distance between the two fighters when a fight starts.
  static constexpr float DefaultStartCharactersDistance() { return 175.0f; }
  static float BlockDamageReduction();

  // Levels a rarity adds to an item's level in the power sums: Legendary
  // gives 5 while the experience level is below 11, else (or without an
  // experience model) 6; rarities outside the table 0.
  static int32_t RarityItemExtraLevel(EnumItemRarity rarity);
  static constexpr std::string_view DefaultColorBodyHex(EnumSkeleton) { return "ffffff"; }
  static constexpr std::string_view DefaultColorHairHex(EnumSkeleton) { return "ffffff"; }
  // The distance a class's computer fighter keeps; 100 outside the table.
  static float MinimumDinstancePerWeapon(EnumClass classType, bool isCloseRange);
  // The class's two default active skills in order; none for a value outside
  // WeaponShield to Shinobi.
  static std::optional<std::array<EnumSkillType, 2>> DefaultSkillsSet(EnumClass classType);

  // A background drawn from min up to, not including, min(t mod 6 + 2, 6)
  // for the current tier t.
  static int32_t GetRandomAvailableBGID(int32_t min);
  // The background of the fight being set up; level is not used.
  static int32_t GetInGameBGID(int32_t level);
  // The price text of the product, or "" for an id outside the table.
  static std::string GetLocalBaseCost(std::string_view id);
  // "Cutscene_Intro" and "Cutscene_2" to "Cutscene_8", exactly; there is no
  // cutscene 1.
  static bool IsCutscene(std::string_view sceneName);
};

}  // namespace Quenthal
