#pragma once
// The fight scene's manager. Its class-level state (what the current fight
// is) is written by the caller before the fight scene loads and read by
// screens outside it; it lives in CurrentFight, below the fight, for the
// rules and the game state to read. The scene instance holds the fighters
// of both sides, the fight's flags, the arena's bounds and the HUD, what
// the back key and the pause read, and the pause itself. Instance is set
// when created and cleared when destroyed. Main thread. The start of a
// fight (the scene's first frame, the pre-fight step, the poses and the
// countdown) is in GameManagerStart.cpp, the team operations in
// GameManagerTeams.cpp and GameManagerEnemies.cpp, the arena, the camera's
// connection and the special events' layout in GameManagerArena.cpp, the
// hit's effect rolls and regeneration in GameManagerEffects.cpp, the skill
// buttons and icons in GameManagerControls.cpp, auto battle, the game speed,
// the pause and the interruptions in GameManagerAutoBattle.cpp, the result
// in GameManagerResult.cpp, its analytics in GameManagerAnalytics.cpp and
// the rewards in GameManagerRewards.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/Forward.h"
#include "combat/fight/FightRefusal.h"
#include "combat/records/CurrentFight.h"
#include "config/NeighbourSlot.h"
#include "config/analytics/AnalyticsSources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/ConsumableItemType.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}

namespace Quenthal {

class SkillButtonController;

class GameManager : public Engine::Behaviour,
                    public ::Engine::SceneSingleton<GameManager>,
                    private IFightOpponent {
 public:
  // The current fight's settings, kept below the fight so the rules can read
  // them (combat/records/CurrentFight.h); these are the same variables.
  static inline GameMode& CurrentGameMode = CurrentFight::CurrentGameMode;
  static inline GameType& CurrentGameType = CurrentFight::CurrentGameType;
  static inline SpecialGameEventType& CurrentSpecialGameEventType = CurrentFight::CurrentSpecialGameEventType;
  static inline int32_t& CurrentSpecialGameEventScore = CurrentFight::CurrentSpecialGameEventScore;
  static inline int32_t& currentBoost = CurrentFight::currentBoost;
  static inline float& realTimePvPPlayerPower = CurrentFight::realTimePvPPlayerPower;
  static inline float& realTimePvPEnemyPower = CurrentFight::realTimePvPEnemyPower;
  static inline bool& IsOldQuickFight = CurrentFight::IsOldQuickFight;
  static inline bool& IsBigEvent = CurrentFight::IsBigEvent;
  static inline bool& IsMatchmakingGame = CurrentFight::IsMatchmakingGame;
  static inline bool& SimulateAI = CurrentFight::SimulateAI;
  static inline Engine::JsonValue& ForcedEnemyJSON = CurrentFight::ForcedEnemyJSON;
  static inline Engine::JsonValue& ForcedPlayerJSON = CurrentFight::ForcedPlayerJSON;
  static inline Engine::JsonValue& ForcedEnemiesJSON = CurrentFight::ForcedEnemiesJSON;
  static inline std::string& opponentName = CurrentFight::opponentName;
  static inline float& bossRaidHPPercent = CurrentFight::bossRaidHPPercent;
  static inline float& bossRaidMaxHP = CurrentFight::bossRaidMaxHP;
  static inline float& bossRaidInitialMaxHP = CurrentFight::bossRaidInitialMaxHP;
  static inline int32_t& amountOfGotHitsThreshold = CurrentFight::amountOfGotHitsThreshold;

  // The device flag that remembers auto battle between fights.
  static constexpr const char* AutoBattleToggledKey = "is_auto_battle_toggled";
  // The top of every arena's floor, where the fighters stand.
  static constexpr float ArenaGroundTopY = -105;
  // How far inside the arena's bounds a fighter may go.
  static constexpr float CharacterBoundaryMargin = 10;

  // A real-time fight: the real-time mode, or a single-player quick match
  // (not an old quick fight) from matchmaking or in the offline game mode.
  static bool IsRealTimePvP();
  // A single-player quick match from matchmaking, not an old quick fight: a
  // bot stands in for a live opponent.
  static bool IsRealTimePvPBot();
  // The player's fighter is given by the fight, not taken from the roster:
  // the competitive mode, big events and the special events that bring
  // their own hero.
  static bool IsPredefinedPlayer();

  GameManager();
  ~GameManager() override;

  // ---- the fighters ----
  // The active fighter of each side and the teams in order.
  Engine::Handle<CharacterBase> Player;
  Engine::Handle<CharacterBase> Enemy;
  std::vector<Engine::Handle<CharacterBase>> Players;
  std::vector<Engine::Handle<CharacterBase>> Enemies;
  int32_t currentPlayer = 0;
  int32_t currentEnemy = 0;
  // The best HP and damage among the player's heroes.
  float highestTeamHP = 0;
  float highestTeamDamage = 0;

  // ---- the fight's flags ----
  bool IsControlsAvailable = true;
  // Set when a fighter dies, cleared when the fight goes on with another.
  bool IsGameFinished = false;
  bool isGameStarted = false;
  bool IsAfterShowForceAnimation = false;
  // The fight's end as the log shows it: the winner (none when both sides
  // fell) and the frame it ended; unset while the fight runs.
  struct FightEnd {
    Engine::Handle<CharacterBase> winner;
    int64_t frame = 0;
  };
  std::optional<FightEnd> fightEnd;
  bool isGamePaused = false;
  // Unscaled time at which the last pause began.
  float pauseStartTime = 0;
  // The potion chosen for the fight.
  ConsumableItemType currentConsumableItemUsed = ConsumableItemType::None;

  // ---- the arena and the HUD ----
  // World x of the arena's boundary objects.
  float LeftBoundary = 0;
  float RightBoundary = 0;
  Engine::Handle<HUDController> HUDPlayerController;
  Engine::Handle<HUDController> HUDEnemyController;
  Engine::Handle<TimerInGameplay> timerInGameplay;
  // The fight HUD's pause button; the back key presses pause only while it
  // is active in the scene.
  Engine::Handle<Engine::GameObject> PauseButton;

  // The fighters' clamp limits, inside the arena's bounds.
  float CharacterLeftBoundary() const { return LeftBoundary + CharacterBoundaryMargin; }
  float CharacterRightBoundary() const { return RightBoundary - CharacterBoundaryMargin; }


  // After delay seconds of game time fades the fighter out (its tint's
  // HideWithAlpha), then calls back; a fighter gone by then is not faded.
  void HideCharacterWithAlpha(CharacterBase* fighter, float delay, std::function<void()> callback);
  // The fight's attack and jump buttons; none where the fight has no touch
  // controls.
  Engine::Handle<Engine::UIItem> AttackButton;
  Engine::Handle<Engine::UIItem> JumpButton;

  // ==== the start of a fight: mode state, life cycle (GameManagerStart.cpp) ====

  // The rest of the fight request, kept below the fight with the settings
  // above (combat/records/CurrentFight.h).
  static inline float& AutoBattleTimeScaleLevel = CurrentFight::AutoBattleTimeScaleLevel;
  static inline std::string& realtimePvPopponentId = CurrentFight::realtimePvPopponentId;
  static inline std::string& opponentID = CurrentFight::opponentID;
  static inline int32_t& MatchmakingBotDifficulty = CurrentFight::MatchmakingBotDifficulty;
  static inline bool& noEnemies = CurrentFight::noEnemies;
  static inline int32_t& ForcedRealTimePvPEnvironmentID = CurrentFight::ForcedRealTimePvPEnvironmentID;
  static inline bool& IsBossRaidPaidEntry = CurrentFight::IsBossRaidPaidEntry;

  // Waits of the start, in seconds: the pre-fight step after the scene
  // starts, the show-force poses and what follows them (game time); the
  // real-time ready message and the cancel button (real time).
  static constexpr float PreFightDelay = 1.5f;
  static constexpr float ShowForceDelay = 0.5f;
  static constexpr float AfterBossShowForce = 1.0f;
  static constexpr float AfterTutorialShowForce = 0.2f;
  static constexpr float InputHideDelay = 0.01f;
  static constexpr float RealTimeReadyDelay = 2.0f;
  static constexpr float RealTimeCancelDelay = 8.0f;
  // How far up the opponent's HUD goes where the fight shows none.
  static constexpr float HiddenHUDOffset = 2000;
  // The arena templates: this prefix and the arena's number in three digits.
  static constexpr const char* EnvironmentPrefabPrefix = "Prefabs/Environments/BG_Zuli2_";
  // The device switch that lets the boosts popup open before a story fight.
  static constexpr const char* BoostInGameKey = "_boost_in_game";

  // Scene references the fight scene's builder sets.
  Engine::Handle<HUDController> HUDEnemy2Controller;
  Engine::Handle<StartCounterController> StartCounter;
  // Keeps a real-time fight in step with the other device; inactive in
  // every other fight.
  Engine::Handle<RealTimeInputController> RTInputController;
  Engine::Handle<Engine::Transform> EnvironmentLayer;
  Engine::Handle<Engine::GameObject> Environment;
  // The darkening over one arena's late levels, shown by its background.
  Engine::Handle<Engine::GameObject> MapOverlay;
  Engine::Handle<Engine::UIItem> pauseButton;
  Engine::Handle<Engine::GameObject> InputContainer;
  Engine::Handle<Engine::GameObject> InputMovementContainer;
  Engine::Handle<Engine::GameObject> InputJumpContainer;
  Engine::Handle<Engine::GameObject> InputAttackContainer;
  Engine::Handle<Engine::GameObject> InputSkillsContainer;
  // The touch buttons inside those groups and their glows, hidden until the
  // first fight's tutorial presents them.
  Engine::Handle<Engine::GameObject> T_MoveLeftButton;
  Engine::Handle<Engine::GameObject> T_MoveRightButton;
  Engine::Handle<Engine::GameObject> T_JumpButton;
  Engine::Handle<Engine::GameObject> T_AttackButton;
  Engine::Handle<Engine::GameObject> T_Skill1Button;
  Engine::Handle<Engine::GameObject> T_Skill2Button;
  Engine::Handle<Engine::Sprite> spriteInGameGlowMoveLeft;
  Engine::Handle<Engine::Sprite> spriteInGameGlowMoveRight;
  Engine::Handle<Engine::Sprite> spriteInGameGlowJump;
  Engine::Handle<Engine::Sprite> spriteInGameGlowAttack;
  Engine::Handle<Engine::Sprite> spriteInGameGlowSkill1;
  Engine::Handle<Engine::Sprite> spriteInGameGlowSkill2;
  Engine::Handle<Engine::GameObject> realTimePvPWaitingForOpponentContent;
  Engine::Handle<Engine::UIItem> realTimePvPCancelButton;
  Engine::Handle<Engine::UIItem> autoBattleButton;
  Engine::Handle<Engine::GameObject> autoBattleStatusOn;
  Engine::Handle<Engine::GameObject> autoBattleStatusOff;
  Engine::Handle<Engine::UIItem> autoBattleX_1;
  Engine::Handle<Engine::UIItem> autoBattleX_1_2;
  Engine::Handle<Engine::UIItem> autoBattleX_1_5;
  Engine::Handle<Engine::UIItem> autoBattleX_2;
  Engine::Handle<Engine::UIItem> autoBattleX_4;
  Engine::Handle<Engine::GameObject> autoBattleMultipliersContainer;

  // The arena's number.
  int32_t EnvironmentID = 0;
  // The countdown has begun; the fight has been left (a real-time one);
  // the instance's auto-battle flag.
  bool isStartCounterStarted = false;
  bool isGameExit = false;
  bool auto_battle = false;
  // Fighters replaced so far on each side.
  int32_t deadPlayersCount = 0;
  int32_t deadEnemiesCount = 0;
  // When the countdown ended; when the last pause began, and the whole
  // seconds spent paused.
  Engine::DateTime startTimeGame;
  Engine::DateTime startPauseTime;
  int64_t timeInPause = 0;

  // True from the end of the countdown.
  bool IsGameStarted() const { return isGameStarted; }
  // Starts the countdown (the start sequence, or the real-time layer on its
  // start message); a second call while it runs is ignored.
  void StartCounterCommonAction();
  // The fight timer ran out, or a big event's world boss took its target
  // damage: the fight is over, the timer stops and the camera shows the
  // opponent's death, then the result. Nothing once the fight is over.
  void OnTimeEnd();
  // The fight's content was refused: the fight does not start. The first
  // refusal is kept; the scene's first frame (or the end of the set-up, for
  // one found while the fighters are made) logs it, shows the information
  // popup and goes back to the hub.
  void RefuseFight(FightRefusal refusal);
  static constexpr const char* RefusedFightTitleKey = "ID_FIGHT_CANNOT_START_TITLE";
  static constexpr const char* RefusedFightBodyKey = "ID_FIGHT_CANNOT_START";
  const std::optional<FightRefusal>& Refusal() const { return refusal_; }

  // ==== end of the start of a fight ====

  // ==== the player's team (GameManagerTeams.cpp) ====
  // The player's fighters stand in Players in team order and index 0 fights
  // first; reserves wait hidden off the arena until SetAsCurrentPlayer
  // brings one in.

  // The active hero's controller: the one bound to the attack and jump
  // buttons.
  Engine::Handle<PlayerController> currentPlayerController;

  // The rule on team size: in a story arena fight after the fight-and-
  // inventory tutorial, a formation whose second or third hero is locked
  // weakens the opponents by the remote "_GAME_REDUCED_DMG_ON_SMALLER_TEAM"
  // and "_GAME_REDUCED_HP_ON_SMALLER_TEAM" (0.7 each). The factors are 1
  // otherwise.
  void handlePlayerTeam();
  bool IsPlayerTeamSmallerThanThree() const { return _isPlayerTeamSmallerThanThree; }
  float EnemiesDmgReductionWhileSmallerTeam() const { return _enemiesDmgReductionWhileSmallerTeam; }
  float EnemiesHPReductionWhileSmallerTeam() const { return _enemiesHPReductionWhileSmallerTeam; }

  // Builds both sides from the current fight's records, once at set-up.
  void initCharacters();
  // The story team of the current arena level: fills one start x per hero.
  void SetupPlayersForArenaBattle(std::vector<float>& xPlayerPositions);
  // Makes team member index the active hero; an index outside the team
  // names the mistake in the log and changes nothing. A member after the
  // first walks in as a reserve and takes the buttons from the one before.
  void SetAsCurrentPlayer(int32_t index);

  // Depth for the fight: heroes at local z 0, opponents at 5, z scale 1.
  void SetSkeletonsZPosition();
  // Parks every fighter that is not its side's main one off the arena.
  void manuallyMovePlayersOutOfScreen();

  // Target queries. The member of characters nearest to other along x
  // (farthest when opposite) among those that pass CheckAlive; ties keep
  // the earlier one, a list without a living member answers its first, an
  // empty list answers other itself.
  static CharacterBase* ClosestOpponent(const std::vector<Engine::Handle<CharacterBase>>& characters,
                                        CharacterBase* other, bool opposite, bool bypassGoIntoScreen);
  CharacterBase* ClosestPlayer(CharacterBase* other, bool opposite) const;
  CharacterBase* ClosestEnemy(CharacterBase* other, bool opposite, bool bypassGoIntoScreen) const;
  // Over the other side of other: the heroes for an opponent, else the
  // opponents.
  CharacterBase* GetClosestOpponent(CharacterBase* other, bool opposite = false) const;
  // The living member with the lowest HP; ties keep the earlier one, none
  // living answers the first, an empty list answers other.
  static CharacterBase* LowestHpOpponent(const std::vector<Engine::Handle<CharacterBase>>& characters,
                                         CharacterBase* other, bool opposite);
  CharacterBase* LowestHpPlayer(CharacterBase* other, bool opposite) const;
  CharacterBase* LowestHpEnemy(CharacterBase* other, bool opposite) const;

  // ==== end of the player's team ====

  // ==== the opponents (GameManagerEnemies.cpp) ====
  // Opponents appear in Enemies in order; further ones are copies of the
  // template (initialEnemyPrefab, else the scene's own Enemy).

  Engine::Handle<EnemyController> initialEnemyPrefab;
  // Opponents prepared ahead, hidden, for the survival runs and the
  // colosseum; index = the opponent's number in the run.
  std::vector<Engine::Handle<EnemyController>> survivalChallengeEnemies;

  // Sets up the opponents for the current fight; called again to bring in
  // a run's next opponent. isTutorial has no effect. False when there is no
  // opponent to fight, or a run has no next one.
  bool InitEnemy(bool isTutorial);
  // One opponent from its record: boss flags, the record, controls locked
  // until the fight starts.
  void initSingleEnemy(const Engine::JsonValue& enemyJson, EnemyController* enemy);
  // Makes opponent index the active one; a later one walks in. An index
  // outside the list names the mistake in the log and changes nothing.
  void SetAsCurrentEnemy(int32_t index, bool isFirst);
  // Prepares the next batch of a survival tower's or colosseum's pool.
  void LoadMoreEnemies();
  // A summoned extra opponent of parentEnemy, 150 x c to the right of the
  // active one (c the new number of opponents), on the second opponent
  // HUD; none (logged) when the record makes no fighter.
  CharacterBase* CreateAdditionalEnemy(const Engine::JsonValue& json, CharacterBase* parentEnemy);
  // Opponents with HP above 0 whose rig is not dying.
  int32_t AmountOfActiveEnemies() const;
  // The world boss stands still at its fixed place, without blood.
  void PlaceWorldBoss();

  // ==== end of the opponents ====

  // ==== fight controls (GameManagerControls.cpp) ====
  // The HUD's skill buttons: 0 and 1 for the class's default skills, 2 (when
  // there) for the talisman's; the sprites of the attack button's icon and
  // of the skill buttons' icons, in that order.
  std::vector<Engine::Handle<SkillButtonController>> SkillButtons;
  Engine::Handle<Engine::Sprite> ButtonAIcon;
  Engine::Handle<Engine::Sprite> ButtonSkill1Icon;
  Engine::Handle<Engine::Sprite> ButtonSkill2Icon;
  Engine::Handle<Engine::Sprite> ButtonSkill3Icon;

  // The icons' grow and shrink, in seconds.
  static constexpr float ButtonIconTweenTime = 0.15f;
  // The real-time marker over the player's own fighter: its grow and
  // shrink and one bob, in seconds, the bob's height, and how long of game
  // time it shows.
  static constexpr float YouIndicatorScaleTime = 0.5f;
  static constexpr float YouIndicatorBobTime = 0.35f;
  static constexpr float YouIndicatorBobY = 10;
  static constexpr float YouIndicatorShownTime = 6;

  // Binds the skill buttons to the active player's skills: none in the
  // ClimbFast event, the given hero's pair in the BossControl and Sumo
  // events, else the class's default pair (a missing skill locks its
  // button) and, outside training and big events, the talisman's skill on
  // the third. Every button's Target is the player's fighter. Buttons left
  // unbound keep what they had.
  void setupSkillButtonsForPlayer();
  // The attack icon shows the class's "_A" sprite; each unlocked button, in
  // order, shows the icon of the rig's next skill ("Icon_" and the skill's
  // name), and a button past the rig's skills (or the third in the
  // BossControl and Sumo events) hides. Then the icons grow to full size
  // (at once during the first fight's tutorial).
  void ShowButtonIcons();
  // The icons shrink away (not during the first fight's tutorial) while
  // ShowButtonIcons brings them back with the new skills.
  void ReloadButtonIcons();
  // The icons go to zero size, over the tween time unless immediately.
  void HideButtonIcons(bool immediately);
  // A fighter's skill set was rebuilt: the active player's buttons and icons
  // are bound again to the new skills.
  void SkillSetRebuilt(const CharacterBase* fighter);

  // The real-time marker over the player's fighter grows in and bobs; it
  // shrinks away YouIndicatorShownTime of game time later. Nothing without
  // a player or a marker.
  void ShowPvPYouIndicator();
  void HidePvPYouIndicator();

  // The four effect rolls of a hit (bleeding, poison, slow, stun), each in
  // [0, 1], and the effects they bring (GameManagerEffects.cpp): each
  // applies when its roll is at most the attacker's chance. Ignored (none)
  // in the real-time mode for a hit the local device computed for the
  // remote opponent. A local hit draws them (the stun roll is drawn, then 1
  // in real-time fights) and, in the real-time mode, the local player's
  // rolls go to the opponent as message 13; a hit from the real-time
  // opponent uses the rolls it sent.
  using EffectRolls = std::array<float, 4>;
  std::optional<EffectRolls> HandleEffectsToApply(CharacterBase* creator, CharacterBase* target,
                                                  bool isFromRealTimePlayer, EffectRolls rolls = {});
  // HP regeneration from the creator on the target (GameManagerEffects.cpp).
  void ApplyHPRegeneration(CharacterBase* creator, CharacterBase* target);
  // The boosts popup has closed: the chosen consumable works through the
  // fighters' own stats, and the countdown starts.
  void SetBoostFromConsumbleItems();

  // ==== end of fight controls ====

  // ==== arena, camera and special events (GameManagerArena.cpp) ====
  // initEnvironment, initGameplayCamera and initSpecialEvents run once at
  // set-up, in that order (the last after the fighters).

  // Fixed arena numbers; 2 to 99 are story and event arenas that come in
  // content bundles.
  static constexpr int32_t SumoEnvironmentID = 100;
  static constexpr int32_t WorldBossEnvironmentID = 200;
  static constexpr int32_t SurvivalTowerEnvironmentID = 300;
  static constexpr int32_t QuickMatchEnvironmentID = 400;
  static constexpr int32_t TutorialEnvironmentID = 500;
  // An arena's content bundle and its asset by number (three digits); the
  // world bosses' arenas share one bundle. An arena asset's text names the
  // arena's template, which must lie in EnvironmentTemplatesFolder.
  static constexpr const char* ArenaBundleFormat = "arena_{:03}";
  static constexpr const char* ArenaAssetFormat = "BG_Zuli2_{:03}";
  static constexpr const char* WorldBossesBundle = "world_bosses";
  static constexpr const char* EnvironmentTemplatesFolder = "Prefabs/Environments/";
  // Where a fight without its sumo arena goes back to.
  static constexpr const char* HubScene = "Main_Scene";
  // The climbing event's platforms, placed in the arena.
  static constexpr const char* PlatformsTemplate = "Prefabs/TEST_Platforms";
  static constexpr const char* LegsTag = "Legs";

  // The special events' panel, and the survival event's wins panel in it.
  Engine::Handle<Engine::GameObject> SpecialGameEventUI_Container;
  Engine::Handle<Engine::GameObject> SpecialGameEventUI_Survival;

  // The arena's number for the current fight, each rule overriding the
  // one before: the story level's background, the tutorial, the real-time
  // host's choice, the world boss and the tower, the quick match, a big
  // event's draw of 0 to 6, the offline game and training, the colosseum.
  int32_t ChooseEnvironmentID() const;
  // Chooses, loads and places the arena and takes its bounds. False when
  // the sumo arena is missing: the event's ticket goes back, the hub loads
  // and the fight is not set up. Without the arena's template the floor the
  // scene was built with stays.
  bool initEnvironment();
  // The camera's follow takes the arena's boundary objects; the camera
  // moves to the middle between the bounds.
  void initGameplayCamera();
  // The special events' panel, the climbing event's platforms and the
  // survival event's wins panel.
  void initSpecialEvents();

  // ==== end of arena, camera and special events ====

  // ==== auto battle, game speed, pause and interruption (GameManagerAutoBattle.cpp) ====

  // The device key of the chosen speed step (1 to 5, the speeds below).
  static constexpr const char* AutoBattleSpeedKey = "auto_battle_speed";
  static constexpr std::array<float, 5> AutoBattleSpeeds{1.0f, 1.2f, 1.5f, 2.0f, 4.0f};
  // From this story level for rewards on, 1.5x steps up to 2x instead of
  // back to 1x.
  static constexpr int32_t AutoBattleFasterSpeedsLevel = 120;
  // A bot that fakes a lost connection does so this many seconds of game
  // time into the fight.
  static constexpr float BotDisconnectMinDelay = 20;
  static constexpr float BotDisconnectMaxDelay = 30;

  // The auto-battle button: sends the mentor away and flips the switch.
  void ToggleAutoBattle();
  // Auto battle on (also kept in the cloud save) or off, remembered on the
  // device and applied at once; off tells the hero.
  void TurnOnAutoBattle();
  void TurnOffAutoBattle();
  // The speed buttons: each stores the step after its own and applies it.
  void AutoBattleX1Click();
  void AutoBattleX1_2Click();
  void AutoBattleX1_5Click();
  void AutoBattleX2Click();
  void AutoBattleX4Click();
  // Applies the stored switch and, while it is on, the stored speed and its
  // button.
  void handleToggleAutoBattle();
  // The engine runs at the auto-battle speed while auto battle is on, else
  // at 1; nothing before the countdown ends, after the fight, or in the
  // real-time mode.
  void HandleGameTimeScale();
  // At the fight's start: auto battle is offered in a story fight the
  // player may replay (or while the remote switch allows it), and the
  // speed buttons from the remote story level on.
  void HandleAutoBattleAvailability();

  // Opens the pause popup, unless a popup is being presented or hidden, the
  // game is paused already, the tutorial's first steps run, the mentor is
  // up, or the fight is not running (real-time fights pause whenever).
  void ClickPause();
  // The pause popup's restart (only logged) and exit (leaves the fight for
  // the hub, or the event map). Virtual, so a test can record them.
  virtual void RestartGame();
  virtual void ExitGame();
  // The real-time match that does not start is given up: back to the hub.
  void CancelRealTimePvPBattle();
  // The game's own way out of a live fight's room: the sync lets go first,
  // so a leave the game chose is not read as a lost connection.
  void LeaveRealTimeRoom();
  // When the countdown ends, a bot posing as a live opponent may fake a
  // lost connection later in the fight.
  void HandleDisconnectEnemyBot();
  // A fighter whose device dropped (or a bot posing so) stops where it
  // stands, its loading mark on, and the pause button shows.
  void FreezeDisconnectedFighter(CharacterBase* fighter);

  // ==== end of auto battle, game speed, pause and interruption ====

  // ==== the fight's result (GameManagerResult.cpp) ====

  // The fight's result popup is up.
  bool IsResultPopupShown = false;
  // The result; each branch that reports or shows one sets it first.
  bool isWon = false;
  // The result step has run for this fight (its guarded branches run once).
  bool isWhileVictoryDefeatScreen = false;
  // The result popup plays a story cut-scene after it.
  bool showCutscene = false;
  // Stars of a won story fight (1 to 3).
  int32_t justAchivedStars = 0;
  // Share of the raid boss's HP taken in this fight, in percent; damage
  // done to the world boss in this fight.
  float lastPercentDamageDone = 0;
  float worldBossDamageDealt = 0;
  // The result step, once a side has no fighter left (or the timer ran
  // out, or the colosseum has no further opponent): decides the result,
  // moves the story, the PvP counters and the tutorial, reports it, pays
  // the rewards and opens the result popup or leaves the scene. Every kind
  // of fight takes it once; later calls of the same fight do nothing.
  void ShowVicoryDefeatScreen();
  // The rewards the result asked for in this fight, by mode or by type.
  std::optional<EnumGameplayMode> rewardsAskedByMode;
  std::optional<GameType> rewardsAskedByType;
  // The stars of a won story fight by the party's health: what is left of
  // the whole party's maximum HP, a reserve that never entered counting
  // full.
  int32_t StarsFromPartyHealth() const;
  // The quick-match bot's difficulty modifier after a fight against it.
  static float PvPModificatorAfter(float modificator, bool won);

  // ==== end of the fight's result ====

  // ==== analytics (GameManagerAnalytics.cpp) ====

  // The fight's "level_start", once when the countdown starts: the sides'
  // totals, the heroes' items by class, the prizes at stake. Nothing for a
  // dummy fight.
  void ExponeaStartGame();
  // The result's match counters, then "level_end" and one "level_end_unit"
  // per hero of the party. Nothing for a dummy fight.
  void ExponeaFinishGame(bool won);

  // ==== end of analytics ====

  // ==== rewards (GameManagerRewards.cpp) ====

  // What the last GiveRewards paid, for the result popup and the log.
  struct RewardsPaid {
    int32_t gold = 0;
    int32_t diamonds = 0;
    int32_t skillPoints = 0;
    int32_t chestTokens = 0;
  };
  RewardsPaid lastRewards;
  // The resource the last GiveRewards dropped, None when none.
  ItemResourceType lastItemResourceType = ItemResourceType::None;
  // Pays a won fight's rewards by gameplay mode (story, quick matches), and
  // a raid or world boss fight's by type, then writes the save.
  void GiveRewards(EnumGameplayMode gameplayMode);
  void GiveRewards(GameType gameType);

  // ==== end of rewards ====

  // The refill tutorial after a scripted fight holds the back key and the
  // touch input from the result until the result's chest panel points at
  // the refill; the fight gives them back if it ends first.
  void HoldForRefillTutorial();
  void ReleaseRefillTutorialHold() { refillTutorialHold_.clear(); }
  bool HoldsForRefillTutorial() const { return !refillTutorialHold_.empty(); }

 protected:
  // Notices the end of the fight (IsGameFinished still set once the frame's
  // deaths are done with) and logs its winner and frame, once.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool OpponentIsBoss() const override;

  // ---- private: the start of a fight (GameManagerStart.cpp) ----
  void OnEnable() override;
  void OnDisable() override;
  // The scene's first frame: resets, music, controls, set-up, then the
  // pre-fight step.
  void Start() override;
  void Init();
  void handleStartGame(std::function<void()> callback);
  void StartWithPerks();
  void StartWithBoosts();
  void startGameWithCounter();
  void showPlayersForceAnimations(std::function<void()> callback);
  // The opponent's rig shows its strength, then onEnd runs.
  void PlayShowForcePose(CharacterBase* fighter, std::function<void()> onEnd);
  void OnCountdownFinished();
  void BindStartTaps(bool bind);
  // The real-time layer's start message reaches the countdown through this.
  NeighbourEntry<void()> realTimeStartEntry_{RealTimePvPManager::StartCounter, [this] { StartCounterCommonAction(); }};
  // The back key stays locked while the perks popup shows.
  Engine::LockToken perksBackLock_;
  // Logs the refusal, tells the run (FightNeighbours::FightRefused), and
  // leaves through the information popup to the hub.
  void AbandonRefusedFight();
  std::optional<FightRefusal> refusal_;

  // ---- private: the player's team (GameManagerTeams.cpp) ----
  bool _isPlayerTeamSmallerThanThree = false;
  float _enemiesDmgReductionWhileSmallerTeam = 1.0f;
  float _enemiesHPReductionWhileSmallerTeam = 1.0f;
  // Destroys team member index and takes it out of Players.
  void RemovePlayer(size_t index);
  // Initialises a member from a character record, as a hero of the fight.
  bool InitPlayerFromRecord(CharacterBase* member, const Engine::JsonValue& record);
  // The player's side by the fight's records and tutorial state.
  void InitPlayerSide();
  void InitRosterTeam();
  void BalanceAgainstRaidBoss();
  void BalanceAgainstLiveOpponent();

  // ---- private: the opponents (GameManagerEnemies.cpp) ----
  bool survivalChallengeEnemiesMade_ = false;
  // What further opponents copy: initialEnemyPrefab, else the scene's own
  // Enemy as it stood at the first set-up.
  Engine::Handle<CharacterBase> enemyTemplate_;
  bool creatingAdditionalEnemy_ = false;
  // A hidden copy of the template initialised from record id of
  // ForcedEnemiesJSON, joined to the pool.
  EnemyController* PreparePoolEnemy(int32_t id, bool setForcedFlags);
  // The pool's opponent n walks in from the given side.
  void WalkInFromSide(CharacterBase* enemy, bool fromRight);


  // ---- private: arena, camera and special events (GameManagerArena.cpp) ----
  // The arena's template by the loading rules, or none when the sumo
  // arena is missing; may change EnvironmentID.
  std::optional<std::string> ArenaTemplateToLoad();

  // ---- private: fight controls (GameManagerControls.cpp, GameManagerEffects.cpp) ----
  std::array<Engine::Sprite*, 4> ButtonIcons() const;

  // ---- private: auto battle, game speed, pause (GameManagerAutoBattle.cpp) ----
  // The auto-battle, speed and real-time cancel taps, bound while enabled.
  void BindAutoBattleTaps(bool bind);
  void StoreAutoBattleSpeed(int32_t step);
  // The pause ends: isGamePaused clears and its whole seconds join
  // timeInPause. Nothing when no pause runs.
  void EndPause();
  // The application goes to the background: the fight pauses, unless a
  // live opponent goes on playing.
  void OnApplicationPause(bool paused) override;

  // ---- private: the result (GameManagerResult.cpp) ----
  // The result step has been taken in this fight.
  bool resultTaken_ = false;
  std::vector<Engine::LockToken> refillTutorialHold_;
  void ResultCommonStart();
  // The hero's HP fraction against the opponent's (equal fractions lose),
  // and the hero simply alive.
  bool HealthComparisonWon() const;
  bool HeroAlive() const;
  void EventMapResult();
  void RunOrColosseumResult();
  void FriendlyRealTimeResult();
  void RaidBossReport();
  void FirstTutorialFightResult();
  void ScriptedTutorialFightResult();
  void SpecialEventResult();
  void OldQuickFightResult();
  void RealTimeQuickMatchResult();
  void QueueHeroesBattleResult(bool won);
  void UpdatePvPModificator(bool won);
  void OtherFightResult();
  void StoryWin();
  void BossTalismanStep(int32_t level);
  void StoryLoss();
  // A cut-scene not shown yet is flagged to play after the popup.
  void FlagCutscene(int32_t cutscene);
  void LogResult() const;
  void PayRewards(EnumGameplayMode mode);
  void PayRewards(GameType type);

  // ---- private: rewards (GameManagerRewards.cpp) ----

  // ---- end of the private sections ----
};

}  // namespace Quenthal
