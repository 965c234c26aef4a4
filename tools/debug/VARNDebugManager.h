#pragma once
// The developer debug menu: the component of the "VARNPopupDebug" popup.
// Each opening makes a fresh menu from its template; as it becomes active it
// writes its read-outs and switch labels and binds its buttons, and it lets
// go of every binding when it becomes inactive, so a reopened menu acts once
// per press. Its switches keep no state of their own: device keys, the
// process-wide flags of the game state, the chests and the real-time input,
// and the story progress hold it.
//
// Rules it keeps:
//   - Only a developer build carries an action out: in a release build each
//     logs that it was refused and changes nothing (the popup manager does
//     not open the menu there either).
//   - What wipes or overwrites the player's progress (the progress reset,
//     the tutorial reset, the predefined states, the gallery, which writes
//     into the save) asks first; "Cancel" changes nothing.
//   - Each press logs "Debug menu: <field>, <what changed>".
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UIItem.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class UITextOutlineInput;
enum class EnumSpecialOffers : int32_t;
enum class SpecialGameEventType : int;

class VARNDebugManager final : public ::Engine::ImmediateGuiBehaviour {
 public:
  using Button = ::Engine::Handle<::Engine::UIItem>;
  using Label = ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>;
  using Handler = void (VARNDebugManager::*)();

  // One button of the menu as its template builds it: the field it fills
  // (its object is the field's name, first letter upper-cased), the handler
  // its click calls, and its caption (empty: a switch, whose label field
  // the menu writes).
  struct ButtonEntry {
    const char* field;
    Button VARNDebugManager::*button;
    Handler handler;
    const char* caption;
    Label VARNDebugManager::*label = nullptr;
  };
  // The menu's buttons in the order its panel lays them out, stepper and
  // close buttons apart.
  static std::span<const ButtonEntry> MenuButtons();
  // The offers the sub-panel has a button for, in value order (the event
  // offers have none).
  static std::vector<EnumSpecialOffers> OffersWithButtons();
  // "button" + the offer's name, first letter upper-cased (the items-and-
  // currency offers' buttons say "Item").
  static std::string OfferButtonField(EnumSpecialOffers offer);

  static constexpr const char* LogPrefix = "Debug menu: ";
  static constexpr int32_t AllSkinsParts = 10000;
  static constexpr float StepperDelay = 0.05f;
  static constexpr float ReloadDelay = 10;

  // The latest menu made; null once it is gone.
  static VARNDebugManager* Instance() { return instance_.Get(); }
  // Read by the fight's start (both fighters immortal); nothing sets it.
  static inline bool IsCheatImmortal = false;
  // Copied from "ingame_players_closer_enabled" as a menu opens; nothing
  // reads it.
  static inline bool ArePlayersCloserEnabled = false;

  // ---- set by the template's builder ----
  Label labelGameMechanicsDataRevisionNumber, labelCurrentStage;
  Label LegendaryItems, LockEnemies, GuaranteedSkin, OfflineMode, LockCameraButton, GreenScreenInGameplayButton,
      EnvironmentInGameplayButton, TrailInGameplayButton, ParticleInGameplayButton, Tutorial, UIInGame, TopHUDInGame;
  // The real-time switches' own labels.
  Label labelSynchronizationOnMasterSide, labelSynchronizeOnOtherEvents, labelUseDelayOnMultiplayerInput,
      labelUseFixedUpdate, labelUseFpsBasedMovement, labelUseSynchronizationFrame, labelUseDoubleConfirmationOnAction;
  ::Engine::Handle<::Engine::GameObject> SpecialOffersContainer;
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UITextOutlineInput> ArenaSizeField, CameraScaleField;

  Button buttonClose, buttonClose_specialOffers, buttonStageIncrease, buttonStageDecrease;
  // Switches.
  Button buttonDisableUI, buttonDisableTopHud, buttonForceLegendaryItem, buttonLockEnemies, buttonForceSkin,
      buttonOffline, buttonTutorial, buttonCameraLock, buttonGreenScreen, buttonDisableEnvironment,
      buttonDisableTrailn, buttonDisableParticles;
  Button PvP_SynchronizationOnMasterSide, PvP_SynchronizeOnOtherEvents, PvP_UseDelayOnMultiplayerInput,
      PvP_UseFixedUpdate, PvP_UseFpsBasedMovement, PvP_UseSynchronizationFrame, PvP_UseDoubleConfirmationOnAction;
  // Actions.
  Button buttonAddGold, buttonAddDiamonds, buttonAddRubies, buttonAddSkillPoint, buttonAddResources,
      buttonUnlockTalismans, buttonUnlockSkins;
  Button buttonArena1, buttonBossFight1, buttonArena2, buttonBossFight2, buttonArena3, buttonBossFight3;
  Button buttonTrainingLevel, buttonWorldBoss1, buttonWorldBoss2, buttonWorldBoss3, buttonSurvivalTower,
      buttonCompetitiveGameMode, buttonMatchmakingPvP, buttonNoEnemies;
  Button buttonSpecialEventBossControl, buttonSpecialEventSkillSinger, buttonSpecialEventBossKiller,
      buttonSpecialEventSurvival, buttonSpecialEventEvesionMaster, buttonSpecialEventSumo,
      buttonSpecialEventArcaneMarksman, buttonEvents, buttonCharactersGallery;
  Button buttonCurrentNewLand, buttonLeagueEnd, buttonAcceptAll;
  Button buttonResetProgress, buttonResetTutorial, buttonSettings, buttonReloadNow, buttonReload10s,
      buttonOPLUXProgress, buttonShowSpecialOffers, buttonSave, buttonCancelSubscriptions;
  // The sub-panel's, in OffersWithButtons' order.
  std::vector<Button> offerButtons;
  // The plug-in manager's row.
  Button ButtonCrossPromo, ButtonMoreGames;

  VARNDebugManager();
  ~VARNDebugManager() override;

  // ---- switches ----
  void ClickDisableUI();
  void ClickDisableTopHud();
  void ClickForceLegendaryItem();
  void ClickLockEnemies();
  void ClickForceSkin();
  void ClickOffline();
  void ClickTutorial();
  void ClickCameraLock();
  void ClickGreenScreen();
  void ClickDisableEnvironment();
  void ClickDisableTrail();
  void ClickDisableParticles();
  void ClickPvP_SynchronizationOnMasterSide();
  void ClickPvP_SynchronizeOnOtherEvents();
  void ClickPvP_UseDelayOnMultiplayerInput();
  void ClickPvP_UseFixedUpdate();
  void ClickPvP_UseFpsBasedMovement();
  void ClickPvP_UseSynchronizationFrame();
  void ClickPvP_UseDoubleConfirmationOnAction();
  // The stage stepper: a press starts stepping, a release stops it.
  void StageIncreasePressed();
  void StageDecreasePressed();
  void StageReleased();

  // ---- grants ----
  void Add10kGold();
  void Add1000Diamonds();
  void AddRubies();
  void AddSkillPoint();
  void AddResources();
  void UnlockTalismans();
  void UnlockSkins();

  // ---- predefined states (each asks first) ----
  void LoadPredefinedGameState9();
  void LoadPredefinedGameState10();
  void LoadPredefinedGameState19();
  void LoadPredefinedGameState20();
  void LoadPredefinedGameState29();
  void LoadPredefinedGameState30();
  // The state's three files stored, the save reloaded and refreshed, every
  // tutorial finished, saved: the confirmed part.
  static void LoadPredefinedGameState(int32_t state, int32_t storyLevel);
  // Every tutorial track finished, as outside the start-up, and the hub's
  // skills, quick-match and clans buttons freed of their tutorial marks.
  static void FinishAllTutorials();

  // ---- fights and scenes ----
  void DummyArena();
  void WorldBoss1();
  void WorldBoss2();
  void WorldBoss3();
  void SurvivalTower();
  void StartCompetitiveGameMode();
  void StartMatchmakingPvPgame();
  void NoEnemies();
  void StartSpecialEvent01();
  void StartSpecialEvent02();
  void StartSpecialEvent03();
  void StartSpecialEvent04();
  void StartSpecialEvent05();
  void StartSpecialEvent06();
  void StartSpecialEvent07();
  void Events();
  // Asks first: the gallery writes into the player's save.
  void CharactersGallery();
  // Closes the menu and asks the cross-promotion engine for the "DEFAULT"
  // campaign's interstitial over the hub.
  void CrossPromo();
  void MoreGames();

  // ---- offers and economy ----
  // Every active offer removed as timed out, then this one added and shown.
  void ShowOffer(EnumSpecialOffers offer);
  void ShowCurrentNewLandSpender();
  // Ends the league period as the server would: the last league becomes the
  // lowest, the position snapshots empty, a big league reward waits, the
  // next league-result popup shows its demonstration relegation, and the
  // hub's PvP button shows the league end.
  static void ClickLeagueEnd();
  void AcceptAllFriendsInvitations();

  // ---- progress, reload and server ----
  // Asks first; confirmed, every device key and the data service's data go.
  void ResetAllProgress();
  // Asks first; confirmed, ResetTutorialNow.
  void ResetTutorial();
  // Every tutorial track back to its first step, and the popup that asks
  // for a restart.
  static void ResetTutorialNow();
  void OpenOptions();
  void ReloadNow();
  void Reload10s();
  void SetOPLUXProgress();
  void ShowSpecialOffers();
  void SavePlayersJson();
  void CancelSubscriptions();
  void Log(const std::string& text);

  // The frame-rate read-out's text: one over the frame's duration, "F2".
  static std::string FrameRateText(float frameDuration);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void DrawImmediateGui() override;

 private:
  struct DeviceSwitch;
  struct FlagSwitch;
  struct PvPSwitch;
  static const DeviceSwitch kDeviceSwitches[6];
  static const FlagSwitch kFlagSwitches[5];
  static const PvPSwitch kPvPSwitches[7];

  void WriteReadOuts();
  // "#" + the balance data's revision + "." + the shop data's.
  static std::string RevisionText();
  void RefreshStageLabel();
  void WriteSwitchLabels();
  void WritePvPLabels();
  void Bind(bool bind);
  void BindFields(bool bind);
  void OnArenaSizeFocus(bool focused);
  void OnCameraScaleFocus(bool focused);
  // False when refused, so the caller adds nothing of its own.
  bool ToggleDeviceSwitch(const DeviceSwitch& entry);
  void ToggleFlagSwitch(const FlagSwitch& entry);
  void TogglePvP(const PvPSwitch& entry);
  void StartStepper(int32_t direction);
  ::Engine::Routine Stepper(int32_t direction);
  void HideSpecialOffers();
  void CloseClick();
  void LeagueEndClick();
  void AskForState(int32_t index);
  void WorldBoss(int32_t boss, const char* field);
  void SpecialEvent(SpecialGameEventType type, const char* field);
  static void ShowSessionExpired();
  ::Engine::Routine OPLUXProgress();
  // Asks on the confirmation popup; `confirmed` runs on "Confirm". Without
  // popups nothing runs.
  void AskFirst(const char* field, const std::string& body, std::function<void()> confirmed);
  static bool Allowed(const char* action);
  static void Pressed(const char* field, const std::string& change = {});

  bool breakCounter = false;
  ::Engine::RoutineHandle stepper_;
  std::vector<std::pair<Button, ::Engine::Delegate<void()>>> offerClicks_;
  ::Engine::LifetimeGuard guard_;

  static inline ::Engine::Handle<VARNDebugManager> instance_;
  // Taken when a wipe asks for a restart: the game stays deaf until then.
  static inline std::shared_ptr<::Engine::LockToken> restartInputLock_;
  static inline ::Engine::RunWide runWide_{IsCheatImmortal, ArePlayersCloserEnabled, instance_, restartInputLock_};
};

}  // namespace Quenthal
