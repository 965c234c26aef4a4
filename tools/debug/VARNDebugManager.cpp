/*
 * Drives a debug menu whose switches are described by tables: a row names the setting, its label
 * and its texts, and a shared toggle method does the work. Opening writes the labels from the
 * current values and binds the buttons; closing unbinds them and raises the stage stepper's stop
 * flag. A switch press passes Allowed, flips a value in the save keys, SharedManager or
 * RealTimeInputController, rewrites the label and logs through Pressed. The click handlers pick
 * their table row by index, so tables and handlers have to change together.
 */
#include "tools/debug/VARNDebugManager.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "balance/calculator/Chests.h"
#include "balance/calculator/DataHandler.h"
#include "balance/constants/VARNConstants.h"
#include "balance/loader/ShopDataHandler.h"
#include "balance/utils/VARNUtils.h"
#include "combat/realtime/RealTimeInputController.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ShopEnums.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "data/IDataService.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

// ---- the switches' tables ------------------------------------------------------------------

// A switch kept in a device key: the label reads prefix + set or clear text.
struct VARNDebugManager::DeviceSwitch {
  // The button's field name, used here for the refusal message and the press log, not to find the
  // button.
  const char* field;
  const char* key;
  Label VARNDebugManager::*label;
  // Used by WriteSwitchLabels when the menu opens; pressPrefix is used by ToggleDeviceSwitch after
  // a press.
  const char* openPrefix;
  const char* pressPrefix;
  // Shown while the key is true. For the keys that disable something this is "NO", because the
  // label names the thing and not its disabling.
  const char* setText;
  const char* clearText;
};

// The click handlers address these rows by number, 0 for the UI up to 5 for offline mode, so a row
// inserted in the middle would make the later buttons flip the wrong key.
const VARNDebugManager::DeviceSwitch VARNDebugManager::kDeviceSwitches[6] = {
    {"buttonDisableUI", "disable_ui_in_game", &VARNDebugManager::UIInGame, "UI IN GAME: ", "UI IN GAME: ", "NO",
     "YES"},
    {"buttonDisableTopHud", "disable_tophud_in_game", &VARNDebugManager::TopHUDInGame, "TOP HUD INGAME: ",
     "TOP HUD INGAME: ", "NO", "YES"},
    {"buttonForceLegendaryItem", "force_legendary_items", &VARNDebugManager::LegendaryItems, "FORCE LEGENDARY:",
     "FORCE LEGENDARY:", "\nYES", "\nNO"},
    {"buttonLockEnemies", "LockEnemies", &VARNDebugManager::LockEnemies, "Lock Enemies:", "Lock Enemies:", "\nYES",
     "\nNO"},
    // The label says "SKINS" as the menu opens and "SKIN" after a press.
    {"buttonForceSkin", "force_guaranteed_skin", &VARNDebugManager::GuaranteedSkin, "FORCE SKINS:", "FORCE SKIN:",
     "\nYES", "\nNO"},
    {"buttonOffline", "is_offlinemode_on", &VARNDebugManager::OfflineMode, "OFFLINE MODE:", "OFFLINE MODE:",
     "\nYES", "\nNO"},
};

// A switch kept in a process-wide flag.
struct VARNDebugManager::FlagSwitch {
  const char* field;
  // Points at the live static flag, so a toggle takes effect at once and the label can be rebuilt
  // from it whenever the menu opens.
  bool* flag;
  Label VARNDebugManager::*label;
  const char* setText;
  const char* clearText;
};

// Rows are picked by number in ClickCameraLock to ClickDisableParticles. The last three flags
// disable something, so their set text says "NO", while the first two print the flag itself.
const VARNDebugManager::FlagSwitch VARNDebugManager::kFlagSwitches[5] = {
    {"buttonCameraLock", &SharedManager::cameraLock, &VARNDebugManager::LockCameraButton, "Camera Lock: true",
     "Camera Lock: false"},
    {"buttonGreenScreen", &SharedManager::greenScreen, &VARNDebugManager::GreenScreenInGameplayButton,
     "Green screen: true", "Green screen: false"},
    {"buttonDisableEnvironment", &SharedManager::disableEnvironmentInGameplay,
     &VARNDebugManager::EnvironmentInGameplayButton, "Environment:\nNO", "Environment:\nYES"},
    {"buttonDisableTrailn", &SharedManager::disableTrailInGameplay, &VARNDebugManager::TrailInGameplayButton,
     "Trail:\nNO", "Trail:\nYES"},
    {"buttonDisableParticles", &SharedManager::disableParticleInGameplay,
     &VARNDebugManager::ParticleInGameplayButton, "Particle:\nNO", "Particle:\nYES"},
};

// A real-time input setting; the label reads prefix + "YES" or "NO".
struct VARNDebugManager::PvPSwitch {
  const char* field;
  Label VARNDebugManager::*label;
  // Function pointers rather than a bool pointer, because one of the settings is reached through
  // its own getter and setter.
  bool (*get)();
  void (*set)(bool);
  const char* prefix;
};

namespace {

using RTI = RealTimeInputController;

// Read and Write wrap a static flag in plain functions, one pair per flag, so that it fits the get
// and set pointers of PvPSwitch.
template <bool* Flag>
bool Read() {
  return *Flag;
}
template <bool* Flag>
void Write(bool value) {
  *Flag = value;
}

// Holds the opposite of what its label says: true in this key is shown as "USE TUTORIAL: NO".
constexpr const char* kTutorialDisabledKey = "is_tutorial_disabled";
constexpr const char* kIgnoreTutorialDefineKey = "ignore_is_tutorial_disabled_define";
constexpr const char* kPlayersCloserKey = "ingame_players_closer_enabled";

// A label that is not set, or whose object is gone, is skipped, so the menu works with only part
// of its labels in place.
void SetLabel(const VARNDebugManager::Label& label, const std::string& text) {
  if (auto* mesh = label.Get()) mesh->SetTextDirectly(text);
}

// A label's line breaks as spaces, so a press logs on one line.
std::string OneLine(std::string text) {
  // "FORCE LEGENDARY:\nYES" becomes "FORCE LEGENDARY: YES". The text is taken by value, so the
  // label's own copy keeps its break.
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

}  // namespace

// TogglePvP gets its row by number from the ClickPvP handlers, so the order here is fixed by them.
// The row for UseFpsBasedMovement names the controller's own accessors; the others go through Read
// and Write.
const VARNDebugManager::PvPSwitch VARNDebugManager::kPvPSwitches[7] = {
    {"PvP_SynchronizationOnMasterSide", &VARNDebugManager::labelSynchronizationOnMasterSide, &Read<&RTI::SynchronizationOnMasterSide>,
     &Write<&RTI::SynchronizationOnMasterSide>, "Sync Master Side: "},
    {"PvP_SynchronizeOnOtherEvents", &VARNDebugManager::labelSynchronizeOnOtherEvents, &Read<&RTI::SynchronizeOnOtherEvents>, &Write<&RTI::SynchronizeOnOtherEvents>,
     "Sync Other Events: "},
    {"PvP_UseDelayOnMultiplayerInput", &VARNDebugManager::labelUseDelayOnMultiplayerInput, &Read<&RTI::UseDelayOnMultiplayerInput>,
     &Write<&RTI::UseDelayOnMultiplayerInput>, "Delay move: "},
    {"PvP_UseFixedUpdate", &VARNDebugManager::labelUseFixedUpdate, &Read<&RTI::UseFixedUpdate>, &Write<&RTI::UseFixedUpdate>, "Fixed Update: "},
    {"PvP_UseFpsBasedMovement", &VARNDebugManager::labelUseFpsBasedMovement, &RTI::UseFpsBasedMovement, &RTI::SetUseFpsBasedMovement, "Fps Movement: "},
    {"PvP_UseSynchronizationFrame", &VARNDebugManager::labelUseSynchronizationFrame, &Read<&RTI::UseSynchronizationFrame>, &Write<&RTI::UseSynchronizationFrame>,
     "Sync frame: "},
    {"PvP_UseDoubleConfirmationOnAction", &VARNDebugManager::labelUseDoubleConfirmationOnAction, &Read<&RTI::UseDoubleConfirmationOnAction>,
     &Write<&RTI::UseDoubleConfirmationOnAction>, "Double check: "},
};

// ---- the buttons' table ----------------------------------------------------------------------

std::span<const VARNDebugManager::ButtonEntry> VARNDebugManager::MenuButtons() {
  using M = VARNDebugManager;
  // The table is static because the returned span only points into it. A row with an empty caption
  // names a label member instead, whose text comes from the switch code; the others carry a fixed
  // caption. Handler and button names do not always match: buttonArena1 loads state 9 and
  // buttonBossFight1 state 10.
  static const ButtonEntry buttons[] = {
      // Switches kept on the device.
      {"buttonDisableUI", &M::buttonDisableUI, &M::ClickDisableUI, "", &M::UIInGame},
      {"buttonDisableTopHud", &M::buttonDisableTopHud, &M::ClickDisableTopHud, "", &M::TopHUDInGame},
      {"buttonForceLegendaryItem", &M::buttonForceLegendaryItem, &M::ClickForceLegendaryItem, "", &M::LegendaryItems},
      {"buttonLockEnemies", &M::buttonLockEnemies, &M::ClickLockEnemies, "", &M::LockEnemies},
      {"buttonForceSkin", &M::buttonForceSkin, &M::ClickForceSkin, "", &M::GuaranteedSkin},
      {"buttonOffline", &M::buttonOffline, &M::ClickOffline, "", &M::OfflineMode},
      {"buttonTutorial", &M::buttonTutorial, &M::ClickTutorial, "", &M::Tutorial},
      // Switches for this run.
      {"buttonCameraLock", &M::buttonCameraLock, &M::ClickCameraLock, "", &M::LockCameraButton},
      {"buttonGreenScreen", &M::buttonGreenScreen, &M::ClickGreenScreen, "", &M::GreenScreenInGameplayButton},
      {"buttonDisableEnvironment", &M::buttonDisableEnvironment, &M::ClickDisableEnvironment, "",
       &M::EnvironmentInGameplayButton},
      {"buttonDisableTrailn", &M::buttonDisableTrailn, &M::ClickDisableTrail, "", &M::TrailInGameplayButton},
      {"buttonDisableParticles", &M::buttonDisableParticles, &M::ClickDisableParticles, "",
       &M::ParticleInGameplayButton},
      // Real-time fights.
      {"PvP_SynchronizationOnMasterSide", &M::PvP_SynchronizationOnMasterSide,
       &M::ClickPvP_SynchronizationOnMasterSide, "", &M::labelSynchronizationOnMasterSide},
      {"PvP_SynchronizeOnOtherEvents", &M::PvP_SynchronizeOnOtherEvents, &M::ClickPvP_SynchronizeOnOtherEvents, "",
       &M::labelSynchronizeOnOtherEvents},
      {"PvP_UseDelayOnMultiplayerInput", &M::PvP_UseDelayOnMultiplayerInput, &M::ClickPvP_UseDelayOnMultiplayerInput,
       "", &M::labelUseDelayOnMultiplayerInput},
      {"PvP_UseFixedUpdate", &M::PvP_UseFixedUpdate, &M::ClickPvP_UseFixedUpdate, "", &M::labelUseFixedUpdate},
      {"PvP_UseFpsBasedMovement", &M::PvP_UseFpsBasedMovement, &M::ClickPvP_UseFpsBasedMovement, "", &M::labelUseFpsBasedMovement},
      {"PvP_UseSynchronizationFrame", &M::PvP_UseSynchronizationFrame, &M::ClickPvP_UseSynchronizationFrame, "",
       &M::labelUseSynchronizationFrame},
      {"PvP_UseDoubleConfirmationOnAction", &M::PvP_UseDoubleConfirmationOnAction,
       &M::ClickPvP_UseDoubleConfirmationOnAction, "", &M::labelUseDoubleConfirmationOnAction},
      // Grants.
      {"buttonAddGold", &M::buttonAddGold, &M::Add10kGold, "+10,000 GOLD"},
      {"buttonAddDiamonds", &M::buttonAddDiamonds, &M::Add1000Diamonds, "+1,000 DIAMONDS"},
      {"buttonAddRubies", &M::buttonAddRubies, &M::AddRubies, "+100 RUBIES"},
      {"buttonAddSkillPoint", &M::buttonAddSkillPoint, &M::AddSkillPoint, "+1 SKILL POINT"},
      {"buttonAddResources", &M::buttonAddResources, &M::AddResources, "+5 RESOURCES"},
      {"buttonUnlockTalismans", &M::buttonUnlockTalismans, &M::UnlockTalismans, "UNLOCK TALISMANS"},
      {"buttonUnlockSkins", &M::buttonUnlockSkins, &M::UnlockSkins, "UNLOCK SKINS"},
      // Predefined states.
      {"buttonArena1", &M::buttonArena1, &M::LoadPredefinedGameState9, "STATE 9"},
      {"buttonBossFight1", &M::buttonBossFight1, &M::LoadPredefinedGameState10, "STATE 10"},
      {"buttonArena2", &M::buttonArena2, &M::LoadPredefinedGameState19, "STATE 19"},
      {"buttonBossFight2", &M::buttonBossFight2, &M::LoadPredefinedGameState20, "STATE 20"},
      {"buttonArena3", &M::buttonArena3, &M::LoadPredefinedGameState29, "STATE 29"},
      {"buttonBossFight3", &M::buttonBossFight3, &M::LoadPredefinedGameState30, "STATE 30"},
      // Fights and scenes.
      {"buttonTrainingLevel", &M::buttonTrainingLevel, &M::DummyArena, "TRAINING"},
      {"buttonWorldBoss1", &M::buttonWorldBoss1, &M::WorldBoss1, "WORLD BOSS 1"},
      {"buttonWorldBoss2", &M::buttonWorldBoss2, &M::WorldBoss2, "WORLD BOSS 2"},
      {"buttonWorldBoss3", &M::buttonWorldBoss3, &M::WorldBoss3, "WORLD BOSS 3"},
      {"buttonSurvivalTower", &M::buttonSurvivalTower, &M::SurvivalTower, "SURVIVAL TOWER"},
      {"buttonCompetitiveGameMode", &M::buttonCompetitiveGameMode, &M::StartCompetitiveGameMode, "COLOSSEUM"},
      {"buttonMatchmakingPvP", &M::buttonMatchmakingPvP, &M::StartMatchmakingPvPgame, "QUICK FIGHT"},
      {"buttonNoEnemies", &M::buttonNoEnemies, &M::NoEnemies, "NO ENEMIES"},
      {"buttonSpecialEventBossControl", &M::buttonSpecialEventBossControl, &M::StartSpecialEvent01,
       "EVENT:\nBOSS CONTROL"},
      {"buttonSpecialEventSkillSinger", &M::buttonSpecialEventSkillSinger, &M::StartSpecialEvent02,
       "EVENT:\nSKILLSINGER"},
      {"buttonSpecialEventBossKiller", &M::buttonSpecialEventBossKiller, &M::StartSpecialEvent03,
       "EVENT:\nBOSS KILLER"},
      {"buttonSpecialEventSurvival", &M::buttonSpecialEventSurvival, &M::StartSpecialEvent04, "EVENT:\nSURVIVAL"},
      {"buttonSpecialEventEvesionMaster", &M::buttonSpecialEventEvesionMaster, &M::StartSpecialEvent05,
       "EVENT:\nCLIMB FAST"},
      {"buttonSpecialEventSumo", &M::buttonSpecialEventSumo, &M::StartSpecialEvent06, "EVENT:\nSUMO"},
      {"buttonSpecialEventArcaneMarksman", &M::buttonSpecialEventArcaneMarksman, &M::StartSpecialEvent07,
       "EVENT:\nARCANE MARKSMAN"},
      {"buttonEvents", &M::buttonEvents, &M::Events, "EVENTS SCENE"},
      {"buttonCharactersGallery", &M::buttonCharactersGallery, &M::CharactersGallery, "CHARACTERS\nGALLERY"},
      // Offers and economy.
      {"buttonShowSpecialOffers", &M::buttonShowSpecialOffers, &M::ShowSpecialOffers, "SPECIAL\nOFFERS"},
      {"buttonCurrentNewLand", &M::buttonCurrentNewLand, &M::ShowCurrentNewLandSpender, "NEW LAND\nOFFER"},
      {"buttonLeagueEnd", &M::buttonLeagueEnd, &M::LeagueEndClick, "LEAGUE END"},
      {"buttonAcceptAll", &M::buttonAcceptAll, &M::AcceptAllFriendsInvitations, "ACCEPT\nFRIENDS"},
      // Progress, reload and server.
      {"buttonResetProgress", &M::buttonResetProgress, &M::ResetAllProgress, "RESET\nPROGRESS"},
      {"buttonResetTutorial", &M::buttonResetTutorial, &M::ResetTutorial, "RESET\nTUTORIAL"},
      {"buttonSettings", &M::buttonSettings, &M::OpenOptions, "SETTINGS"},
      {"buttonReloadNow", &M::buttonReloadNow, &M::ReloadNow, "RELOAD NOW"},
      {"buttonReload10s", &M::buttonReload10s, &M::Reload10s, "RELOAD\nIN 10 S"},
      {"buttonOPLUXProgress", &M::buttonOPLUXProgress, &M::SetOPLUXProgress, "SERVER\nPROGRESS"},
      {"buttonSave", &M::buttonSave, &M::SavePlayersJson, "SAVE"},
      {"buttonCancelSubscriptions", &M::buttonCancelSubscriptions, &M::CancelSubscriptions, "CANCEL\nSUBSCRIPTIONS"},
  };
  return buttons;
}

// The order of this list is a contract: Bind gives the offer at position i to offerButtons[i].
// Leaving out or adding an offer shifts every later one to another button.
std::vector<EnumSpecialOffers> VARNDebugManager::OffersWithButtons() {
  std::vector<EnumSpecialOffers> offers;
  for (const auto& entry : EnumNames<EnumSpecialOffers>::entries) {
    const auto value = static_cast<int32_t>(entry.value);
    // The event offers come only with their events.
    if (value >= static_cast<int32_t>(EnumSpecialOffers::offerEventSpender1) &&
        value <= static_cast<int32_t>(EnumSpecialOffers::offerEventSpender5))
      continue;
    offers.push_back(entry.value);
  }
  return offers;
}

// Builds the field name from the enumerator's name. The field spells "Item" where the enumerator
// spells "Items", so offerItemsAndCurrency with a suffix of 1 first becomes offerItemAndCurrency1
// and then buttonOfferItemAndCurrency1.
std::string VARNDebugManager::OfferButtonField(EnumSpecialOffers offer) {
  std::string name(EnumName(offer));
  constexpr std::string_view itemsAndCurrency = "offerItemsAndCurrency";
  // Only the leading part is swapped; whatever follows it is kept.
  if (name.starts_with(itemsAndCurrency)) name = "offerItemAndCurrency" + name.substr(itemsAndCurrency.size());
  // The cast to unsigned char is needed because toupper is undefined for negative char values
  // other than EOF.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "button" + name;
}

// ---- life cycle ------------------------------------------------------------------------------

VARNDebugManager::VARNDebugManager() = default;
VARNDebugManager::~VARNDebugManager() = default;

void VARNDebugManager::Awake() {
  instance_ = this;
  // A controller that is already assigned wins; the one on the same object is only the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
}

// Puts the menu in a known state each time it opens: offers hidden, texts taken from the current
// values, handlers bound. Bind and BindFields remove a handler before adding it, so opening again
// does not make a press count twice.
void VARNDebugManager::OnEnable() {
  ImmediateGuiBehaviour::OnEnable();
  HideSpecialOffers();
  WriteReadOuts();
  WriteSwitchLabels();
  ArePlayersCloserEnabled = Save().GetBool(kPlayersCloserKey, false);
  Bind(true);
  WritePvPLabels();
  BindFields(true);
  ::Orvandel::Log::Info(std::string(LogPrefix) + "opened, data " + RevisionText() + ", stage " +
                        std::to_string(StoryManager::LastPassedLevelMain() + 1));
}

void VARNDebugManager::OnDisable() {
  Bind(false);
  BindFields(false);
  // Once Bind(false) has taken off the release handler, StageReleased can no longer end a held
  // stage button, so the stop flag is raised here.
  breakCounter = true;
  ImmediateGuiBehaviour::OnDisable();
}

void VARNDebugManager::WriteReadOuts() {
  SetLabel(labelGameMechanicsDataRevisionNumber, RevisionText());
  RefreshStageLabel();
}

// Gives "#", the data revision, a dot and the shop revision. A loader that does not exist counts
// as revision 0.
std::string VARNDebugManager::RevisionText() {
  // The loaders in use; reading the revisions makes none.
  using DataLoader = ::Engine::SceneSingleton<GMCalculator::DataHandler, ::Engine::Registration::WhenFound>;
  using ShopLoader = ::Engine::SceneSingleton<ShopDataHandler, ::Engine::Registration::WhenFound>;
  const auto* data = DataLoader::Instance();
  const auto* shop = ShopLoader::Instance();
  return "#" + ::Engine::FloatToText(data ? data->jsonRevisionNumber : 0) + "." +
         ::Engine::FloatToText(shop ? shop->jsonRevisionNumber : 0);
}

void VARNDebugManager::RefreshStageLabel() {
  // The stage being played is the one after the last passed, so 9 passed levels read as stage 10.
  SetLabel(labelCurrentStage, "Current Stage: " + std::to_string(StoryManager::LastPassedLevelMain() + 1));
}

void VARNDebugManager::WriteSwitchLabels() {
  // A key that was not stored reads as false and shows the clear text, just as the toggle treats
  // it.
  for (const DeviceSwitch& entry : kDeviceSwitches)
    SetLabel(this->*entry.label,
             std::string(entry.openPrefix) + (Save().GetBool(entry.key, false) ? entry.setText : entry.clearText));
  // The texts are swapped against the other switches because the key stores "disabled".
  SetLabel(Tutorial, std::string("USE TUTORIAL:") + (Save().GetBool(kTutorialDisabledKey, false) ? "\nNO" : "\nYES"));
  for (const FlagSwitch& entry : kFlagSwitches)
    SetLabel(this->*entry.label, *entry.flag ? entry.setText : entry.clearText);
}

// Rewrites all seven labels from the getters, so the texts show what the controller reports and
// not what a press asked for.
void VARNDebugManager::WritePvPLabels() {
  for (const PvPSwitch& entry : kPvPSwitches)
    SetLabel(this->*entry.label, std::string(entry.prefix) + (entry.get() ? "YES" : "NO"));
}

// Attaches or detaches every handler of the menu. Each one is removed first in both cases, and
// only then added if `bind` is true, which makes repeated calls harmless in either direction.
void VARNDebugManager::Bind(bool bind) {
  for (const ButtonEntry& entry : MenuButtons()) {
    ::Engine::UIItem* item = (this->*entry.button).Get();
    // A button missing from the scene is passed over, and the rest are still bound.
    if (!item) continue;
    const auto handler = ::Engine::Delegate<void()>::Bind(this, entry.handler);
    item->OnClick.Remove(handler);
    if (bind) item->OnClick.Add(handler);
  }
  using M = VARNDebugManager;
  // These buttons stand outside MenuButtons, as they close something or lead elsewhere and have no
  // caption or label to fill.
  const std::pair<Button*, Handler> closing[] = {{&buttonClose, &M::CloseClick},
                                                  {&buttonClose_specialOffers, &M::HideSpecialOffers},
                                                  {&ButtonCrossPromo, &M::CrossPromo},
                                                  {&ButtonMoreGames, &M::MoreGames}};
  ::Engine::BindClicks(this, closing, bind);
  // The stage buttons work by holding: pressing down starts the stepper and letting go stops it,
  // so they bind OnDown and OnRelease instead of OnClick.
  const std::pair<Button*, Handler> pressed[] = {{&buttonStageIncrease, &M::StageIncreasePressed},
                                                  {&buttonStageDecrease, &M::StageDecreasePressed}};
  for (const auto& [button, method] : pressed) {
    ::Engine::UIItem* item = button->Get();
    if (!item) continue;
    const auto down = ::Engine::Delegate<void()>::Bind(this, method);
    const auto release = ::Engine::Delegate<void()>::Bind(this, &M::StageReleased);
    item->OnDown.Remove(down);
    item->OnRelease.Remove(release);
    if (bind) {
      item->OnDown.Add(down);
      item->OnRelease.Add(release);
    }
  }
  // The offer clicks are lambdas that cannot be rebuilt for removal the way Bind(this, method)
  // can, so the delegates added last time were kept and are taken off here. This runs before the
  // early return, so unbinding reaches them too.
  for (auto& [button, click] : offerClicks_)
    if (auto* item = button.Get()) item->OnClick.Remove(click);
  offerClicks_.clear();
  if (!bind) return;
  const std::vector<EnumSpecialOffers> offers = OffersWithButtons();
  // Stops at the shorter of the two lists: with 30 offers and 28 buttons the last two offers get
  // no button, and spare buttons stay unbound.
  for (size_t i = 0; i < offers.size() && i < offerButtons.size(); ++i) {
    ::Engine::UIItem* item = offerButtons[i].Get();
    if (!item) continue;
    // Copied out of the vector and captured by value, because `offers` is gone by the time the
    // button is clicked.
    const EnumSpecialOffers offer = offers[i];
    ::Engine::Delegate<void()> click(guard_.Wrap([this, offer] { ShowOffer(offer); }));
    item->OnClick.Add(click);
    // Stores the same delegate that was added, together with its button, for the removal at the
    // next Bind.
    offerClicks_.emplace_back(offerButtons[i], click);
  }
}

// Binds the two number fields and, when opening, resets them so that they show the values in use.
void VARNDebugManager::BindFields(bool bind) {
  const std::pair<::Engine::Handle<UITextOutlineInput>*, void (VARNDebugManager::*)(bool)> fields[] = {
      {&ArenaSizeField, &VARNDebugManager::OnArenaSizeFocus},
      {&CameraScaleField, &VARNDebugManager::OnCameraScaleFocus}};
  for (const auto& [field, method] : fields) {
    UITextOutlineInput* input = field->Get();
    if (!input) continue;
    const auto handler = ::Engine::Delegate<void(bool)>::Bind(this, method);
    // Removed before any adding, as in Bind, so a second opening leaves a single handler on the
    // field.
    input->OnFocusChange.Remove(handler);
    if (!bind) continue;
    input->OnFocusChange.Add(handler);
  }
  if (!bind) return;
  // The placeholder shows the value in use.
  if (auto* input = ArenaSizeField.Get()) {
    input->emptyDisplayText = std::to_string(SharedManager::ArenaSize);
    // The placeholder is a number, so it is kept out of translation.
    input->translateEmptyDisplayText = false;
    // The placeholder shows only while the field is empty, so text left from an earlier opening
    // has to go.
    input->SetText("");
  }
  if (auto* input = CameraScaleField.Get()) {
    input->emptyDisplayText = ::Engine::FloatToText(SharedManager::CameraScale);
    input->translateEmptyDisplayText = false;
    input->SetText("");
  }
}

// Takes the typed value over when the field loses focus; gaining focus changes nothing. An empty
// field counts as 0, whatever the placeholder showed.
void VARNDebugManager::OnArenaSizeFocus(bool focused) {
  UITextOutlineInput* input = ArenaSizeField.Get();
  if (focused || !input) return;
  int32_t value = 0;
  const std::string& text = input->Text();
  char* end = nullptr;
  // `end` shows where parsing stopped and must be at the end of the text: "12" stores 12, while
  // "12a" stops at the letter and stores 0. Leading spaces are accepted, trailing ones are not.
  const long parsed = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
  // A text that is not a whole number in range stores 0, the normal margin.
  if (!text.empty() && end && *end == '\0' && parsed >= INT32_MIN && parsed <= INT32_MAX)
    value = static_cast<int32_t>(parsed);
  SharedManager::ArenaSize = value;
  // Writes back the number that was stored, so a rejected text visibly turns into 0.
  input->SetText(std::to_string(value));
  Pressed("ArenaSizeField", "ArenaSize " + std::to_string(value));
}

void VARNDebugManager::OnCameraScaleFocus(bool focused) {
  UITextOutlineInput* input = CameraScaleField.Get();
  if (focused || !input) return;
  float value = 0;
  // Set to 0 again on failure, so nothing the parser may have left in `value` gets through.
  if (!VARNUtils::TryParseFloat(input->Text(), value)) value = 0;
  SharedManager::CameraScale = value;
  input->SetText(::Engine::FloatToText(value));
  Pressed("CameraScaleField", "CameraScale " + ::Engine::FloatToText(value));
}

// ---- switches ------------------------------------------------------------------------------

bool VARNDebugManager::ToggleDeviceSwitch(const DeviceSwitch& entry) {
  // The result tells the caller whether the switch really flipped; the handlers with a further
  // step depend on it.
  if (!Allowed(entry.field)) return false;
  // A key that was not stored reads as false, so the first press sets it.
  const bool value = !Save().GetBool(entry.key, false);
  Save().SetBool(entry.key, value);
  const std::string text = std::string(entry.pressPrefix) + (value ? entry.setText : entry.clearText);
  SetLabel(this->*entry.label, text);
  Pressed(entry.field, OneLine(text));
  return true;
}

// This handler and the five others like it only name their row; the number has to match the order
// of kDeviceSwitches.
void VARNDebugManager::ClickDisableUI() { ToggleDeviceSwitch(kDeviceSwitches[0]); }
void VARNDebugManager::ClickDisableTopHud() { ToggleDeviceSwitch(kDeviceSwitches[1]); }
// The key alone is not enough here: the new value is also copied into the flag in Chests, and only
// when the press was allowed. It is read back from the save, so both hold the same value.
void VARNDebugManager::ClickForceLegendaryItem() {
  if (ToggleDeviceSwitch(kDeviceSwitches[2]))
    GMCalculator::Chests::forceLegendaryItemsOnly = Save().GetBool(kDeviceSwitches[2].key, false);
}
void VARNDebugManager::ClickLockEnemies() { ToggleDeviceSwitch(kDeviceSwitches[3]); }
// Works like the legendary switch, with the skin flag of Chests.
void VARNDebugManager::ClickForceSkin() {
  if (ToggleDeviceSwitch(kDeviceSwitches[4]))
    GMCalculator::Chests::forceGuaranteedSkinOnly = Save().GetBool(kDeviceSwitches[4].key, false);
}
void VARNDebugManager::ClickOffline() {
  // A refused press ends here, before the restart popup and the input lock.
  if (!ToggleDeviceSwitch(kDeviceSwitches[5])) return;
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowInformationPopup("INFO", "Restart game", "OK");
  // The lock token goes into a static member, so it outlives this menu and the lock is not given
  // up when the menu closes.
  if (auto* ui = ::Engine::UIManager::Instance())
    restartInputLock_ = std::make_shared<::Engine::LockToken>(ui->DisableInput("Debug menu: restart the game"));
  ::Engine::PlayerPrefs::Save();
}

// The two directions differ widely. Turning the tutorial off only writes two keys; turning it on
// wipes the progress, so it asks first and does its work in the confirm callback.
void VARNDebugManager::ClickTutorial() {
  if (!Allowed("buttonTutorial")) return;
  // Here a missing key counts as set: the tutorial may already be off.
  if (!Save().GetBool(kTutorialDisabledKey, true)) {
    // Both keys are written together in either direction and hold opposite values.
    Save().SetBool(kIgnoreTutorialDefineKey, false);
    Save().SetBool(kTutorialDisabledKey, true);
    SetLabel(Tutorial, "USE TUTORIAL:\nNO");
    Pressed("buttonTutorial", "USE TUTORIAL: NO");
    return;
  }
  // With nothing to ask on, nothing is deleted and no key changes.
  auto* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // The answer comes later, when the menu may be gone. The callback therefore holds a handle and
  // not `this`, and touches the label only if the handle still resolves.
  const Engine::Handle<VARNDebugManager> self(this);
  popups->ShowConfirmationPopup(
      "WARNING", "ALL YOUR PROGRESS WILL BE DELETED, AND YOU WILL HAVE TO RESTART GAME",
      ::Engine::Delegate<void()>([] { Pressed("buttonTutorial", "cancelled"); }),
      ::Engine::Delegate<void()>([self] {
        ::Engine::PlayerPrefs::DeleteAll();
        if (auto* data = ::Orvandel::Core::GetService<::Orvandel::Data::IDataService>()) data->ClearAllAndQuit();
        // Written after the wipe, so both survive it.
        Save().SetBool(kIgnoreTutorialDefineKey, true);
        // The explicit false matters: ClickTutorial takes a missing key for true, so without it
        // the next press would ask for the wipe again instead of turning the tutorial off.
        Save().SetBool(kTutorialDisabledKey, false);
        if (VARNDebugManager* menu = self.Get()) SetLabel(menu->Tutorial, "USE TUTORIAL:\nYES");
        if (auto* again = VARNPopupManager::Instance())
          again->ShowInformationPopup("INFO", "Restart game for fresh experience", "OK");
        if (auto* ui = ::Engine::UIManager::Instance())
          restartInputLock_ = std::make_shared<::Engine::LockToken>(ui->DisableInput("Debug menu: restart the game"));
        Pressed("buttonTutorial", "USE TUTORIAL: YES, every key deleted");
      }));
}

// Flips the flag in memory only and writes nothing to the save, so a restart brings back the
// flag's initial value.
void VARNDebugManager::ToggleFlagSwitch(const FlagSwitch& entry) {
  if (!Allowed(entry.field)) return;
  *entry.flag = !*entry.flag;
  // Read after the flip, so label and log tell the new state.
  const std::string text = *entry.flag ? entry.setText : entry.clearText;
  SetLabel(this->*entry.label, text);
  Pressed(entry.field, OneLine(text));
}

// The row numbers follow kFlagSwitches.
void VARNDebugManager::ClickCameraLock() { ToggleFlagSwitch(kFlagSwitches[0]); }
void VARNDebugManager::ClickGreenScreen() { ToggleFlagSwitch(kFlagSwitches[1]); }
void VARNDebugManager::ClickDisableEnvironment() { ToggleFlagSwitch(kFlagSwitches[2]); }
void VARNDebugManager::ClickDisableTrail() { ToggleFlagSwitch(kFlagSwitches[3]); }
void VARNDebugManager::ClickDisableParticles() { ToggleFlagSwitch(kFlagSwitches[4]); }

void VARNDebugManager::TogglePvP(const PvPSwitch& entry) {
  if (!Allowed(entry.field)) return;
  // Taken from the getter at the moment of the press, so a value changed elsewhere since the menu
  // opened is still flipped correctly.
  const bool value = !entry.get();
  entry.set(value);
  WritePvPLabels();
  Pressed(entry.field, std::string(entry.prefix) + (value ? "YES" : "NO"));
}

// Rows 0 to 6 of kPvPSwitches, in the order of that table.
void VARNDebugManager::ClickPvP_SynchronizationOnMasterSide() { TogglePvP(kPvPSwitches[0]); }
void VARNDebugManager::ClickPvP_SynchronizeOnOtherEvents() { TogglePvP(kPvPSwitches[1]); }
void VARNDebugManager::ClickPvP_UseDelayOnMultiplayerInput() { TogglePvP(kPvPSwitches[2]); }
void VARNDebugManager::ClickPvP_UseFixedUpdate() { TogglePvP(kPvPSwitches[3]); }
void VARNDebugManager::ClickPvP_UseFpsBasedMovement() { TogglePvP(kPvPSwitches[4]); }
void VARNDebugManager::ClickPvP_UseSynchronizationFrame() { TogglePvP(kPvPSwitches[5]); }
void VARNDebugManager::ClickPvP_UseDoubleConfirmationOnAction() { TogglePvP(kPvPSwitches[6]); }

// ---- the stage stepper -----------------------------------------------------------------------

void VARNDebugManager::StageIncreasePressed() { StartStepper(1); }
void VARNDebugManager::StageDecreasePressed() { StartStepper(-1); }
// Only raises the flag and leaves the routine running, because the Stepper saves the level after
// its loop. Stopping the routine here would lose that save.
void VARNDebugManager::StageReleased() { breakCounter = true; }

void VARNDebugManager::StartStepper(int32_t direction) {
  if (!Allowed(direction > 0 ? "buttonStageIncrease" : "buttonStageDecrease")) return;
  // Cleared before the routine starts; the last release left it true, and the Stepper would skip
  // its loop.
  breakCounter = false;
  // Two steppers running at once would both move the level. The one stopped here does not reach
  // its save, but the new one saves the level they share when it ends.
  StopRoutine(stepper_);
  stepper_ = StartRoutine(Stepper(direction));
}

::Engine::Routine VARNDebugManager::Stepper(int32_t direction) {
  // `step` is how many levels a move covers and `counter` how many moves were made at that size.
  // The first six moves cover 1 level each, the next five 2 each, then 3, and so on. Starting at
  // 20 and going up, the level is 26 after six moves and 36 after eleven.
  int32_t counter = 0, step = 1;
  if (!breakCounter) {
    // The flag is not looked at between this wait and the first move, so a quick tap released
    // during the wait still moves one level.
    co_await ::Engine::WaitForSeconds{StepperDelay};
    while (true) {
      const int32_t level = StoryManager::LastPassedLevelMain() + direction * step;
      // Large steps can jump past the floor: from 5 with a step of 6 downwards the result is -1,
      // and the level is set to 1.
      if (level < 1) {
        // The floor: set, saved, and the read-out left as it was.
        StoryManager::SetLastPassedLevelMain(1);
        break;
      }
      StoryManager::SetLastPassedLevelMain(level);
      RefreshStageLabel();
      if (counter > 4) {
        counter = 0;
        // The test lets 9 grow once more, so a step covers 10 levels at most.
        if (step <= 9) ++step;
      }
      ++counter;
      // Checked after the move, so a release during the wait below still lets one more move
      // happen.
      if (breakCounter) break;
      co_await ::Engine::WaitForSeconds{StepperDelay};
    }
  }
  // Reached by release and by the floor alike. The level is read back and saved once per press,
  // not at every move.
  const int32_t level = StoryManager::LastPassedLevelMain();
  Save().SetIntFromCore(VARNConstants::Quenthal_Save_LastPassedLevel(), level);
  // Without a SharedManager the saved level stands and only these two state changes are left out.
  if (SharedManager* state = SharedManager::Instance()) {
    state->SetarenaEntry(false);
    state->SetjustWinBestArena(true);
  }
  Pressed(direction > 0 ? "buttonStageIncrease" : "buttonStageDecrease", "last passed level " + std::to_string(level));
}

// ---- the frame-rate read-out -----------------------------------------------------------------

std::string VARNDebugManager::FrameRateText(float frameDuration) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", frameDuration > 0 ? 1.0 / frameDuration : 0.0);
  return text;
}

// Draws the frame rate on every GUI pass. It uses the unscaled frame time, so slowing or pausing
// the game's time scale does not distort the figure.
void VARNDebugManager::DrawImmediateGui() {
  ::Engine::GUIStyle style;
  style.fontSize = 12;
  style.background = ::Engine::Color(0, 0, 0, 0.6f);
  style.alignment = ::Engine::TextAnchor::MiddleCenter;
  // Pressing it does nothing.
  ::Engine::GUI::Button(::Engine::GUI::Pixels(10, 10, 50, 15), FrameRateText(::Engine::Time::UnscaledDeltaTime()),
                        style);
}

// ---- shared steps ----------------------------------------------------------------------------

void VARNDebugManager::HideSpecialOffers() {
  // Neither checks Allowed nor logs, as OnEnable calls it too and not only the close button of the
  // offers.
  if (auto* container = SpecialOffersContainer.Get()) container->SetActive(false);
}

void VARNDebugManager::ShowSpecialOffers() {
  // Checked before the container is shown, so a refused press leaves the panel hidden.
  if (!Allowed("buttonShowSpecialOffers")) return;
  if (auto* container = SpecialOffersContainer.Get()) container->SetActive(true);
  Pressed("buttonShowSpecialOffers", "shown");
}

void VARNDebugManager::CloseClick() {
  // Closing is left to the popup controller; without one the click does nothing.
  if (auto* popup = popupController.Get()) popup->HideClick();
}

// The switches, the stage stepper and the offers panel ask this before they change anything.
// Outside developer builds it logs an error naming the action, and the caller has to return on
// false.
bool VARNDebugManager::Allowed(const char* action) {
  if (::Engine::Application::IsDeveloperBuild()) return true;
  ::Orvandel::Log::Error(std::string(LogPrefix) + action + " is refused outside developer builds");
  return false;
}

// Needs no menu object, so popup callbacks can call it after the menu is gone. With an empty
// `change` the line is only the field name, without the comma.
void VARNDebugManager::Pressed(const char* field, const std::string& change) {
  ::Orvandel::Log::Info(std::string(LogPrefix) + field + (change.empty() ? "" : ", " + change));
}

// Runs `confirmed` only after the player agrees. Without a popup manager the action is dropped
// with a warning and not carried out unasked.
void VARNDebugManager::AskFirst(const char* field, const std::string& body, std::function<void()> confirmed) {
  auto* popups = VARNPopupManager::Instance();
  if (!popups) {
    ::Orvandel::Log::Warning(std::string(LogPrefix) + field + " has no popups to ask on");
    return;
  }
  // The callback runs later, when the caller's pointer may no longer be valid, so it captures a
  // copy of the text.
  const std::string name = field;
  // The cancel callback comes before the confirm one; swapped, pressing cancel would carry out the
  // action.
  popups->ShowConfirmationPopup("WARNING", body, ::Engine::Delegate<void()>([name] { Pressed(name.c_str(), "cancelled"); }),
                                ::Engine::Delegate<void()>(std::move(confirmed)));
}

}  // namespace Quenthal
