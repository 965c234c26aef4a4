/*
 * Runs the settings popup: it shows the stored switches, volumes, account links, avatar and build
 * label, and turns clicks into changes of them. Awake subscribes to event sources that outlive the
 * popup and hooks the popup's show and hide events, which attach and detach the button handlers.
 * Setup then fills the widgets and runs again after a resume, so subscriptions are removed before
 * they are added. Clicks go to a singleton manager or a core service, and the widgets are redrawn
 * from stored state at once or when an answer arrives. Core services are fetched anew at each use
 * and may be null, so the helpers at the top check for a running core first.
 */
#include "screens/hub/OptionsController.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/ValueDotsController.h"
#include "app/widgets/icons/AvatarSpriteNames.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "balance/calculator/DataHandler.h"
#include "balance/constants/UIConstants.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "data/IDataService.h"
#include "data/consent/IConsentService.h"
#include "data/datapoints/DataPointService.h"
#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "screens/engagement/vip/VipLooks.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/hub/NicknameSubmission.h"
#include "screens/shop/IAPManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialInGameController.h"
#include "sdk/manager/PluginManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;
using ::Orvandel::Core;

constexpr const char* kHubScene = "Main_Scene";
// Used when the configuration names no support desk.
constexpr const char* kDefaultSupportEmail = "support@quenthal.example";
constexpr const char* kSupportEmailSetting = "support/email";

// The three switches: key, default, and whether "ID_ENABLED" shows for true.
struct Switch {
  const char* key;
  bool defaultValue;
  // The stored value that counts as on. ShowSwitch compares with it instead of testing for true,
  // so a key can be stored in either sense.
  bool enabledWhen;
};
constexpr Switch kFriendlyBattle{OptionsController::FriendlyBattlePopupsKey, true, true};
constexpr Switch kBoostInGame{OptionsController::BoostInGameKey, true, true};
// Stored in the inverted sense: the default false equals enabledWhen, so an untouched switch shows
// "ID_ENABLED". The first click stores true, which differs from enabledWhen and shows
// "ID_DISABLED".
constexpr Switch kQuickChests{OptionsController::QuickChestsKey, false, false};

// Fetches the manager and saves nothing by itself; the saving call in OnDestroy is the second half
// of Save().Save().
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// ShowSwitch, Setup and OnDestroy read through here, so what is shown and what is compared use the
// same default when nothing is stored.
bool Read(const Switch& s) { return Save().GetBoolFromCore(s.key, s.defaultValue); }

// Services of a running core only: a core that is gone is not set up again
// by a popup asking after it.
PM::CoreModule::IFacebook* Facebook() {
  if (!Core::IsInitialized()) return nullptr;
  auto* plugins = Core::Plugins();
  auto* social = plugins ? plugins->Social() : nullptr;
  return social ? social->Facebook() : nullptr;
}

PM::CoreModule::IGameServices* GameServices() {
  if (!Core::IsInitialized()) return nullptr;
  auto* plugins = Core::Plugins();
  return plugins ? plugins->GameServices() : nullptr;
}

::Orvandel::DataPoints::DataPointService* DataPoints() {
  return Core::IsInitialized() ? Core::GetService<::Orvandel::DataPoints::DataPointService>() : nullptr;
}

::Orvandel::Privacy::IConsentService* Consent() {
  return Core::IsInitialized() ? Core::GetService<::Orvandel::Privacy::IConsentService>() : nullptr;
}

// IsLinked, ClickGSButton and DataPointId take the container key from here, so linking, unlinking
// and the id in the support mail concern the same container.
std::string DefaultCloudKey() {
  auto* data = Core::IsInitialized() ? Core::Data() : nullptr;
  return data ? data->DefaultCloudContainerKey() : std::string();
}

bool InHub() { return VARNScenesManager::IsCurrentScene(kHubScene); }

// Does nothing when the handle yields no object, so a popup built without some of its widgets can
// still run Awake and Setup.
void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// A Button handle refers to the UI item, not to its game object; this overload goes one step
// further and switches the whole object, so both kinds can be passed alike.
void SetActive(const OptionsController::Button& button, bool active) {
  if (auto* b = button.Get()) b->GetGameObject()->SetActive(active);
}

// Moves an object sideways: y and z are read back and written unchanged, so the height given by
// the layout stays.
void SetLocalX(const ::Engine::Handle<::Engine::GameObject>& object, float x) {
  auto* o = object.Get();
  if (!o) return;
  ::Engine::Transform* t = o->GetTransform();
  const ::Engine::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({x, p.y, p.z});
}

// Reads the stored value anew instead of taking it from the caller, so it has to run after
// FlipSwitch has written the key.
void ShowSwitch(const ::Engine::Handle<OptionsController::Label>& label, const Switch& s) {
  if (auto* l = label.Get()) l->SetText(Read(s) == s.enabledWhen ? "ID_ENABLED" : "ID_DISABLED");
}

// A data set's revision; one that is not loaded counts 0.
template <class Loader, class Registered>
float RevisionOf() {
  // The loader may be absent, for instance in a scene that does not hold it. The 0 keeps its place
  // in the label, so the later revisions do not shift.
  const Loader* loader = Registered::Instance();
  return loader ? loader->jsonRevisionNumber : 0;
}

// Spares the callers the singleton type, which is built from the loader alone.
// GMCalculator::DataHandler is passed to RevisionOf directly with the same kind of registration.
template <class Loader>
float FeatureRevision() {
  return RevisionOf<Loader, ::Engine::SceneSingleton<Loader, ::Engine::Registration::WhenFound>>();
}

std::string CurrentBuildLabel() {
  // The order is part of the label: general data, shop, special events, characters, trophy road.
  // Readers of a label tell the numbers apart by position alone, so a reordering changes the
  // meaning of labels.
  const float revisions[5] = {
      RevisionOf<GMCalculator::DataHandler,
                 ::Engine::SceneSingleton<GMCalculator::DataHandler, ::Engine::Registration::WhenFound>>(),
      FeatureRevision<ShopDataHandler>(), FeatureRevision<SpecialEventsDataHandler>(),
      FeatureRevision<CharactersDataHandler>(), FeatureRevision<TrophyRoadDataHandler>()};
  return OptionsController::BuildLabel(::Engine::Application::Version(), revisions,
                                       PMBindings::PM_RemoteParameters::IsAB_B_User(), SharedManager::realmId());
}

std::string SupportAddress() {
  auto config = Core::IsInitialized() ? Core::Config() : nullptr;
  auto setting = config ? config->GetProperty(kSupportEmailSetting) : nullptr;
  // An empty setting counts as a missing one; otherwise the mail link would have no recipient.
  return setting && !setting->Value().empty() ? setting->Value() : std::string(kDefaultSupportEmail);
}

std::string ActiveLanguageName() {
  // Both the service and its active language can be missing; the support mail then has an empty
  // language line instead of failing.
  auto* locale = Core::IsInitialized() ? Core::Locale() : nullptr;
  auto language = locale ? locale->ActiveLanguage() : nullptr;
  return language ? language->Name() : std::string();
}

// The provider's id of the default cloud container's data point; empty
// without one.
std::string DataPointId() {
  auto* dataPoints = DataPoints();
  std::shared_ptr<::Orvandel::DataPoints::IDataPointDataProvider> provider;
  // The order of the tests matters: the service is checked before it is called, and the provider
  // is looked at after the lookup has had its chance to fill it. A lookup that reports success
  // with a null provider still counts as none.
  if (!dataPoints || !dataPoints->TryGetValidDataProvider(DefaultCloudKey(), provider) || !provider) return {};
  return provider->DataPointId();
}

}  // namespace

OptionsController::OptionsController() = default;

OptionsController::~OptionsController() = default;

// ---- life cycle ---------------------------------------------------------------------------

void OptionsController::Awake() {
  ClaimInstance();
  SubscribeToLongerLived(true);
  // Only a developer build offers the debug menu.
  SetActive(debugButton, ::Engine::Application::IsDeveloperBuild());
  // Shows the nickname known so far. OnNicknameSet replaces it when the profile reports a new one.
  SetNamePlaceholder(OPLUX::PlayerProfile::myNickname());
  if (auto* field = NameField.Get()) {
    // Remove must recognise a freshly bound delegate of the same object and method as the one
    // added earlier. The Remove and Add pairs here and in SubscribeToLongerLived rest on that to
    // keep one handler per event.
    const auto focus = ::Engine::Delegate<void(bool)>::Bind(this, &OptionsController::OnNameFieldFocus);
    field->OnFocusChange.Remove(focus);
    field->OnFocusChange.Add(focus);
  }
  SetActive(googleServicesButton, true);
  SetActive(buttonNotifications, false);
  SetActive(RestoreButton, false);
  // SetGSButton takes "offer the login", the reverse of the linked state, hence the negation here
  // and at its other calls.
  SetGSButton(!IsLinked());
  SetActive(buttonShowProfilesPopup, PMBindings::PM_RemoteParameters::ENABLE_PROFILE_CHANGE());
  // Ties the click handlers to visibility: showing the popup attaches them and hiding it detaches
  // them. Without a PopupController on the object neither event reaches this class, and the
  // buttons stay without handlers.
  if (auto* popup = GetComponent<PopupController>()) {
    const Action attach = Action::Bind(this, &OptionsController::AttachButtons);
    const Action detach = Action::Bind(this, &OptionsController::DetachButtons);
    popup->onShowEvents.Remove(attach);
    popup->onShowEvents.Add(attach);
    popup->onHideEvents.Remove(detach);
    popup->onHideEvents.Add(detach);
  }
}

void OptionsController::OnDestroy() {
  ReleaseInstance();
  // Needed as well as the hide event, since the popup can be destroyed while it is still shown and
  // its handlers attached.
  BindButtons(false);
  SubscribeToLongerLived(false);
  // Only the two switches other screens read at once are worth a save here.
  if (quitting_ || !Core::IsInitialized()) return;
  // Compares end values, not clicks. If Setup read true and the player flips the switch twice, the
  // value is true again and nothing is saved for it. The quick-chests switch is not compared, so
  // flipping it alone causes no save here.
  if (Read(kFriendlyBattle) != friendlyBattlePopupsStateBefore || Read(kBoostInGame) != boostsInGameStateBefore)
    Save().Save();
}

void OptionsController::OnApplicationPause(bool paused) {
  // The engine reports both directions through this call; the delayed Setup belongs to the return,
  // not to the moment of leaving.
  if (paused) return;
  VARNUtils::WaitForSecondsGlobal(this, ResumeSetupDelaySeconds, Action::Bind(this, &OptionsController::Setup));
}

// Makes the later OnDestroy skip the save and the social network. Both go through the core, which
// is ending with the run.
void OptionsController::OnApplicationQuit() { quitting_ = true; }

// Serves both directions. With true each handler is removed and added again, so a repeated call
// does not double it; with false it stops after the removals. An event added to one half needs its
// counterpart in the other.
void OptionsController::SubscribeToLongerLived(bool subscribe) {
  const auto nickname = ::Engine::Delegate<void(const std::string&)>::Bind(this, &OptionsController::OnNicknameSet);
  OPLUX::PlayerProfile::facebookNameSet.Remove(nickname);
  if (subscribe) OPLUX::PlayerProfile::facebookNameSet.Add(nickname);

  // A quitting run's social network goes with its core.
  PM::CoreModule::IFacebook* facebook = quitting_ ? nullptr : Facebook();
  // The network may be absent at either time. The nickname event is handled above this return, so
  // it is added and removed even without a social network.
  if (!facebook) return;
  const auto login = ::Engine::Delegate<void(const PM::CoreModule::FacebookLoginResult&)>::Bind(
      this, &OptionsController::OnFacebookLoginSuccess);
  const Action logout = Action::Bind(this, &OptionsController::OnFacebookLogoutSuccess);
  const Action initialized = Action::Bind(this, &OptionsController::OnFacebookInitialized);
  facebook->LoginSuccess().Remove(login);
  facebook->LogoutSuccess().Remove(logout);
  // Added by Setup while the network was not ready.
  facebook->Initialized().Remove(initialized);
  // Initialized is removed above but not added below, because Setup adds it and does so only while
  // the network is not ready.
  if (!subscribe) return;
  facebook->LoginSuccess().Add(login);
  facebook->LogoutSuccess().Add(logout);
}

// ---- Setup ----------------------------------------------------------------------------------

void OptionsController::Setup() {
  // The audio manager, where there is one, is the source of the levels. The stored keys are the
  // fallback, the same ones that setMusicVolume and setSoundVolume write when it is missing.
  auto* audio = VARNAudioManager::Instance();
  // A scene without the managers (a test scene) still shows the stored levels.
  const int32_t music = audio ? audio->MusicVolumeLevel()
                              : Save().GetInt(VARNAudioManager::MusicVolumeLevelKey,
                                              VARNAudioManager::DefaultMusicVolumeLevel);
  const int32_t sound = audio ? audio->SoundVolumeLevel()
                              : Save().GetInt(VARNAudioManager::SoundVolumeLevelKey,
                                              VARNAudioManager::DefaultSoundVolumeLevel);
  if (auto* row = MusicVolume.Get()) row->SetVolume(music);
  if (auto* row = SoundVolume.Get()) row->SetVolume(sound);
  // The rows keep these callbacks, and the callbacks capture this popup; guard_ ties them to its
  // lifetime, so a row that outlasts the popup does not reach into a destroyed object.
  if (auto* row = MusicVolume.Get())
    row->SetVolumeCallback = guard_.Wrap([this](int32_t level) { setMusicVolume(level); });
  if (auto* row = SoundVolume.Get())
    row->SetVolumeCallback = guard_.Wrap([this](int32_t level) { setSoundVolume(level); });

  setupBottomButtons();

  if (auto* label = PlayerIDLabel.Get()) {
    const std::string& id = OPLUX::OPLUXRequests::playerID();
    // Without an id the line is blanked directly, since the localized text would otherwise show
    // its caption with nothing behind it.
    if (id.empty())
      label->SetTextDirectly("");
    else
      label->SetText("ID_PLAYER_ID", id);
  }

  PM::CoreModule::IFacebook* facebook = Facebook();
  // A login counts only once the network is initialized. Until then the popup offers the login,
  // and OnFacebookInitialized corrects the buttons when the network gets ready.
  const bool loggedIn = facebook && facebook->IsLoggedIn() && facebook->IsInitialized();
  if (facebook && !facebook->IsInitialized()) {
    const Action initialized = Action::Bind(this, &OptionsController::OnFacebookInitialized);
    facebook->Initialized().Remove(initialized);
    facebook->Initialized().Add(initialized);
  }
  SetFBButton(loggedIn);

  RefreshBuildLabel();

  // Baseline for the comparison in OnDestroy. It is read from the store, not from the labels,
  // because a label shows on or off and not the raw value.
  friendlyBattlePopupsStateBefore = Read(kFriendlyBattle);
  boostsInGameStateBefore = Read(kBoostInGame);

  SetToggleFriendlyBattlePopupState();
  SetToggleBoostInGamePopupState();
  SetToggleQuickChestsState();

  if (const AvatarManager* avatars = AvatarManager::Instance()) SetAvatar(avatars->CurrentlySelectedAvatar());

  // Outside the hub Setup ends here, after greying the frame and hiding the gear, so the own frame
  // and VIP badge are not filled in. A step that every scene needs belongs above this branch.
  if (!InHub()) {
    if (auto* frame = spritePlayerAvatarStandardFrame.Get()) frame->SetColor(UIConstants::colorUILabelDisabled);
    if (auto* gear = spritePlayerAvatarIconGear.Get()) gear->GetGameObject()->SetActive(false);
    return;
  }
  ShowOwnAvatarFrameAndVipBadge(spritePlayerAvatarFrame, vipBadge, vipLvl);
}

// Apart from Setup because ShowProfilesPopup hands it on as a callback: only the label is redrawn
// then, and the rest of the popup is left alone.
void OptionsController::RefreshBuildLabel() {
  if (auto* label = labelGameVersion.Get()) label->SetTextDirectly(CurrentBuildLabel());
}

// Static and fed by its arguments alone, so the result depends on no running service. The
// revisions come as a reference to an array of exactly five, so a list of another length does not
// compile.
std::string OptionsController::BuildLabel(const std::string& version, const float (&revisions)[5], bool groupB,
                                          int32_t realmId) {
  std::string label = "V" + version;
  for (float revision : revisions) label += "-" + ::Engine::FloatToText(revision);
  // The group letter carries both of its dashes, so the realm follows directly: group B in realm 4
  // ends the label with "-B-4".
  label += groupB ? "-B-" : "-A-";
  label += std::to_string(realmId);
  return label;
}

// Lays out the bottom row for three buttons or two. With the redeem button the positions are -175,
// 0 and 175; without it support moves to -100 and consents to 100, which keeps the row centred on
// 0. The redeem button is moved too, but is hidden in that case.
void OptionsController::setupBottomButtons() {
  const bool redeem =
      PMBindings::PM_RemoteParameters::IS_REDEEM_CODES_ENABLED() && !PM::PluginManager::IsInReview();
  SetActive(RedeemCodeButton, redeem);
  SetActive(ManageConsentsButton, true);
  SetLocalX(SupportButton, redeem ? -175.0f : -100.0f);
  SetLocalX(ManageConsentsButton, redeem ? 0.0f : 100.0f);
  SetLocalX(RedeemCodeButton, redeem ? 175.0f : 100.0f);
}

// Here true means "logged in" and shows the logout object, the opposite sense to SetGSButton. The
// nickname placeholder is refreshed along with it, so login, logout and initialization each bring
// it up to date.
void OptionsController::SetFBButton(bool login) {
  SetActive(loginFBObject, !login);
  SetActive(logoutFBObject, login);
  SetNamePlaceholder(OPLUX::PlayerProfile::myNickname());
}

// The parameter says whether to offer the login, so callers pass the negated IsLinked. Exactly one
// of the two objects is meant to be active.
void OptionsController::SetGSButton(bool login) {
  SetActive(loginGSObject, login);
  SetActive(logoutGSObject, !login);
}

void OptionsController::SetAvatar(int32_t avatarId) {
  auto* sprite = spritePlayerAvatar.Get();
  if (!sprite) return;
  sprite->SetSprite(AvatarSpriteName(avatarId));
}

void OptionsController::SetToggleFriendlyBattlePopupState() { ShowSwitch(labelFriendlyBattleInvitations, kFriendlyBattle); }
void OptionsController::SetToggleBoostInGamePopupState() { ShowSwitch(labelBoostInGame, kBoostInGame); }
void OptionsController::SetToggleQuickChestsState() { ShowSwitch(labelQuickChests, kQuickChests); }

void OptionsController::SetNamePlaceholder(const std::string& text) {
  auto* field = NameField.Get();
  if (!field) return;
  // A nickname is shown as it is, never looked up as a text key.
  field->translateEmptyDisplayText = false;
  field->emptyDisplayText = text;
  // The visible label is touched only while the placeholder is on display. Otherwise the new text
  // waits in emptyDisplayText and what the player has typed stays in view.
  if (field->isDisplayTextShown)
    if (auto* placeholder = field->emptyDisplayLabel.Get()) placeholder->SetTextDirectly(text);
}

// ---- events ---------------------------------------------------------------------------------

void OptionsController::OnFacebookLoginSuccess(const PM::CoreModule::FacebookLoginResult&) {
  SetFBButton(true);
  ::Orvandel::Log::Info("LoginSuccess");
}

void OptionsController::OnFacebookLogoutSuccess() {
  SetFBButton(false);
  ::Orvandel::Log::Info("LogoutSuccess");
}

void OptionsController::OnFacebookInitialized() {
  PM::CoreModule::IFacebook* facebook = Facebook();
  // The network can be ready without anyone being logged in, so the state is asked for and not
  // assumed. It is fetched again because the event carries no reference to it.
  SetFBButton(facebook && facebook->IsLoggedIn());
}

void OptionsController::OnNicknameSet(const std::string& nickname) {
  SetNamePlaceholder(nickname);
  ::Orvandel::Log::Info("facebookNameSet " + nickname);
}

void OptionsController::OnNameFieldFocus(bool focused) {
  // Gaining the focus starts the typing; the name is handed in once, when the focus is lost, and
  // not with each letter.
  if (focused) return;
  // The stored text: the label shows only the end of a long name.
  if (auto* field = NameField.Get()) SubmitNickname(field->Text());
}

void OptionsController::BindButtons(bool bind) {
  using Method = void (OptionsController::*)();
  // One table serves attaching and detaching, so the handlers removed are the ones that were
  // added. The rows hold addresses of the handles, and each handle is thus read when the clicks
  // are bound, after the builder has set it.
  const std::pair<const Button*, Method> buttons[] = {
      {&buttonLoginFB, &OptionsController::ClickFBButton},
      {&buttonLanguage, &OptionsController::ClickLanguage},
      {&buttonRedeemCode, &OptionsController::ClickRedeem},
      {&buttonPrivacySettings, &OptionsController::ClickManageConsents},
      {&buttonLoginServices, &OptionsController::ClickGSButton},
      {&buttonOpenDebugMenu, &OptionsController::ClickDebug},
      {&buttonOpenTheater, &OptionsController::ClickCutscenesTheater},
      {&buttonContactSupport, &OptionsController::SupportEmail},
      {&buttonNotifications, &OptionsController::ClickNotificationsButton},
      {&buttonToggleFriendlyBattleInvitations, &OptionsController::ClickToggleFriendlyBattleInvitations},
      {&buttonToggleBoostInGame, &OptionsController::ClickToggleBoostInGame},
      {&buttonProfileAvatar, &OptionsController::ChangeAvatar},
      {&buttonShowProfilesPopup, &OptionsController::ShowProfilesPopup},
      {&buttonQuickChests, &OptionsController::ClickChangeQuickChest},
      {&buttonRestore, &OptionsController::restorePurchases},
  };
  // Counts the rows of the table. A new button needs its row above and this number raised with it.
  static_assert(std::size(buttons) == 15, "every button of the popup has its handler");
  ::Engine::BindClicks(this, buttons, bind);
}

// ---- social network and game services ------------------------------------------------------

void OptionsController::ClickFBButton() {
  PM::CoreModule::IFacebook* facebook = Facebook();
  if (!facebook) {
    ::Orvandel::Log::Warning("OptionsController: there is no social network to log in to");
    return;
  }
  // Only starts the login or logout. The buttons change when LoginSuccess or LogoutSuccess
  // arrives, so a cancelled or failed attempt leaves them as they were.
  if (facebook->IsLoggedIn())
    facebook->Logout();
  else
    facebook->Login();
}

// Without a data point service the answer is "not linked". The popup then offers the login, and
// ClickGSButton takes its linking branch and reports the failure.
bool OptionsController::IsLinked() {
  auto* dataPoints = DataPoints();
  return dataPoints && dataPoints->HasAlias(DefaultCloudKey(), GameServicesAlias);
}

void OptionsController::ClickGSButton() {
  if (!IsLinked()) {
    // The answer may come after the popup is gone, so it is wrapped in guard_. The same callback
    // is run with false, false when there is no service, so a missing service and a refused link
    // take one path through OnAliasAssigned.
    auto done = guard_.Wrap([this](bool isSuccessful, bool requiresCoreRestart) {
      OnAliasAssigned(isSuccessful, requiresCoreRestart);
    });
    if (auto* dataPoints = DataPoints())
      dataPoints->AssignAlias(DefaultCloudKey(), GameServicesAlias, done);
    else
      done(false, false);
    return;
  }
  auto* popups = VARNPopupManager::Instance();
  if (!popups) {
    ::Orvandel::Log::Error("OptionsController: there is no popup manager to confirm the unlinking with");
    return;
  }
  // Unlinking takes two steps, the player's confirmation and the service's answer, and the popup
  // can vanish before either; each callback is therefore wrapped on its own.
  const Action confirm(guard_.Wrap([this] {
    auto cleared = guard_.Wrap([this](bool ok) { OnAliasCleared(ok); });
    if (auto* dataPoints = DataPoints())
      dataPoints->ClearAlias(DefaultCloudKey(), GameServicesAlias, cleared);
    else
      cleared(false);
  }));
  popups->ShowConfirmationPopup(VARNPopupManager::Localized("ID_CLOUD_GOOGLE_ACCOUNT_ALERT"),
                                VARNPopupManager::Localized("ID_CLOUD_LOG_OUT_BUTTON_ALERT"), {}, confirm, {}, {}, "",
                                true, false);
}

void OptionsController::OnAliasAssigned(bool isSuccessful, bool requiresCoreRestart) {
  // Three outcomes: success with a restart reloads the game, failure outside offline mode asks the
  // player to restart, and the rest, such as success without a restart, just refreshes the
  // buttons.
  if (isSuccessful && requiresCoreRestart) {
    if (const TutorialManager* tutorial = TutorialManager::Instance())
      if (UITutorialInGameController* overlay = tutorial->tutorialInGameController.Get())
        ::Engine::Object::Destroy(overlay->GetGameObject());
    // Set before ReloadGame is called, so code that runs during the reload already finds the flag
    // raised.
    SharedManager::isWhileReload = true;
    SharedManager::ReloadGame();
  } else if (!isSuccessful && !SharedManager::IsOfflineGameMode) {
    if (auto* popups = VARNPopupManager::Instance())
      popups->ShowInformationPopup(VARNPopupManager::Localized("ID_SESSION_EXPIRED"),
                                   VARNPopupManager::Localized("ID_SESSION_EXPIRED_DESCRIPTION"),
                                   VARNPopupManager::Localized("ID_RESTART"), {}, {},
                                   Action([] { SharedManager::ReloadGame(); }));
    else
      ::Orvandel::Log::Error("OptionsController: there is no popup manager to ask for a restart");
  }
  // Asks for the alias again instead of trusting isSuccessful, so the buttons follow what the
  // service actually holds.
  SetGSButton(!IsLinked());
}

void OptionsController::OnAliasCleared(bool cleared) {
  // A failed clearing leaves the account linked, so the game services stay logged in and the
  // buttons keep showing the linked state. The logout follows the clearing and does not precede
  // it.
  if (!cleared) return;
  if (PM::CoreModule::IGameServices* services = GameServices()) services->LogOut();
  SetGSButton(!IsLinked());
}

// ---- other popups ---------------------------------------------------------------------------

void OptionsController::ClickLanguage() {
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowLanguageSelectionPopup();
}

void OptionsController::ClickCutscenesTheater() {
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowCutscenesTheaterPopup();
}

void OptionsController::clickICloudInfo() {
  if (auto* popups = VARNPopupManager::Instance())
    popups->ShowInformationPopup(VARNPopupManager::Localized("ID_ICLOUD_TITLE"),
                                 VARNPopupManager::Localized("ID_ICLOUD_BODY"), VARNPopupManager::Localized("ID_OK"));
}

void OptionsController::ChangeAvatar() {
  // The button stays bound outside the hub, so the handler itself has to refuse; Setup shows the
  // same state by greying the frame.
  if (!InHub()) return;
  OpenHoldingBackKey("Options: avatar", [](VARNPopupManager& popups) { popups.ShowProfileAvatarPopup(); });
}

void OptionsController::ShowProfilesPopup() {
  // A profile change can change the realm the label ends with.
  const Action relabel(guard_.Wrap([this] { RefreshBuildLabel(); }));
  OpenHoldingBackKey("Options: profiles", [&](VARNPopupManager& popups) { popups.ShowProfilesPopup({}, relabel); });
}

void OptionsController::ClickDebug() {
  // Hiding debugButton in Awake is only the visible half. This test holds for any other caller of
  // the public handler as well.
  if (!::Engine::Application::IsDeveloperBuild()) return;
  OpenHoldingBackKey("Options: debug menu", [](VARNPopupManager& popups) { popups.ShowDebugMenu(); });
}

// ---- stores, codes and consents -------------------------------------------------------------

void OptionsController::ClickRedeem() { PM::PluginManager::GetRewardForCode(OPLUX::OPLUXRequests::playerID()); }

void OptionsController::ClickNotificationsButton() { PM::PluginManager::RegisterPush(); }

void OptionsController::restorePurchases() {
  if (IAPManager* store = IAPManager::Instance()) store->RestorePurchases();
}

// Clicks are plain calls and cannot wait, so the waiting part runs as a routine of this behaviour.
void OptionsController::ClickManageConsents() { StartRoutine(ShowConsent()); }

::Engine::Routine OptionsController::ShowConsent() {
  using ::Orvandel::Privacy::ConsentType;
  // Shared between the routine and the service's callback. If the routine ends before the answer
  // comes, the callback still owns the flag it writes to.
  auto finished = std::make_shared<bool>(false);
  try {
    auto* consent = Consent();
    if (!consent) {
      ::Orvandel::Log::Error("Error - ShowConsent: there is no consent service");
      co_return;
    }
    // The catch covers what is thrown while asking, not what happens later in the callback. After
    // an exception the routine ends, since no answer may come to wait for.
    consent->AskForConsentAsync(ConsentType::PrivacyPolicy | ConsentType::Analytics,
                                [finished](const ::Orvandel::Privacy::ConsentViewResult&) { *finished = true; });
  } catch (const std::exception& error) {
    ::Orvandel::Log::Error(std::string("Error - ShowConsent: ") + error.what());
    co_return;
  }
  // Named first: g++ 12 destroys a lambda written inside a co_await twice.
  const auto answered = [finished] { return *finished; };
  co_await ::Engine::WaitUntil{answered};
}

// ---- switches and levels --------------------------------------------------------------------

void OptionsController::FlipSwitch(const char* key, bool defaultValue) {
  // Writes the opposite of the value read. The default has to be the one the label uses: with
  // nothing stored, the boost switch reads true, so the first click stores false and turns it off.
  Save().SetBoolFromCore(key, !Save().GetBoolFromCore(key, defaultValue), true);
}

void OptionsController::ClickToggleFriendlyBattleInvitations() {
  FlipSwitch(kFriendlyBattle.key, kFriendlyBattle.defaultValue);
  SetToggleFriendlyBattlePopupState();
}

void OptionsController::ClickToggleBoostInGame() {
  FlipSwitch(kBoostInGame.key, kBoostInGame.defaultValue);
  SetToggleBoostInGamePopupState();
}

void OptionsController::ClickChangeQuickChest() {
  FlipSwitch(kQuickChests.key, kQuickChests.defaultValue);
  SetToggleQuickChestsState();
}

void OptionsController::setMusicVolume(int32_t level) {
  // With a manager the level goes through it, so it can take effect in the running game. Without
  // one it is just stored, under the key Setup reads, and shows again when the popup is next
  // filled.
  if (auto* audio = VARNAudioManager::Instance())
    audio->SetMusicVolumeLevel(level);
  else
    Save().SetInt(VARNAudioManager::MusicVolumeLevelKey, level);
}

void OptionsController::setSoundVolume(int32_t level) {
  if (auto* audio = VARNAudioManager::Instance())
    audio->SetSoundVolumeLevel(level);
  else
    Save().SetInt(VARNAudioManager::SoundVolumeLevelKey, level);
}

// ---- support mail ---------------------------------------------------------------------------

std::string OptionsController::MyEscapeURL(const std::string& text) {
  // Printable characters that are escaped all the same. Letters, digits and marks such as "-",
  // ".", "_" and "~" pass unchanged. "%" is in the list, so text that is already escaped gets
  // escaped twice: "%20" becomes "%2520".
  static constexpr std::string_view kEscaped = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // A lower bound only, since an escaped byte takes three characters; the string grows by itself
  // beyond it.
  out.reserve(text.size());
  for (const char c : text) {
    // char may be signed. Without the cast a byte from 0x80 up could be negative, fail the range
    // tests' intent and give a wrong index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      out += "%20";
    } else if (byte < 0x21 || byte > 0x7E || kEscaped.find(c) != std::string_view::npos) {
      out += '%';
      // High half first, then low half: "&" is 0x26 and becomes "%26", a line break is 0x0A and
      // becomes "%0a", and the two bytes of "é", 0xC3 and 0xA9, become "%c3%a9".
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

std::string OptionsController::SupportEmailLink() const {
  // The blank lines leave the player room to write above the part that is to stay untouched. A
  // value that is missing leaves its line empty after the colon, so the layout of the block stays
  // the same.
  const std::string body = VARNPopupManager::Localized("ID_EMAIL_MESSAGEHERE") + "\n\n\n\n\n\n" +
                           VARNPopupManager::Localized("ID_EMAIL_DONOTMODIFY") +
                           "\n________\nGame Identifier: " + ::Engine::Application::Identifier() +
                           "\nVersion: " + CurrentBuildLabel() +
                           "\nNickname: " + OPLUX::PlayerProfile::myNickname() +
                           "\nPlayer ID: " + OPLUX::OPLUXRequests::playerID() +
                           "\nTarVosk ID: " + DataPointId() +
                           "\nGame Language: " + ActiveLanguageName() +
                           "\nOS: " + ::Engine::Device::OperatingSystem() +
                           "\nDevice Model: " + ::Engine::Device::DeviceModel() + "\n________";
  // Subject and body are escaped separately, after the body is complete. A "&" or "=" in a
  // nickname thus cannot end the body early, while the link's own separators stay as they are.
  return "mailto:" + SupportAddress() + "?subject=" + MyEscapeURL("Support request") + "&body=" + MyEscapeURL(body);
}

void OptionsController::SupportEmail() {
  // The link is built at the click, so it carries the nickname, language and build label of that
  // moment and not those of the last Setup.
  if (!::Engine::Device::OpenMailLink(SupportEmailLink()))
    ::Orvandel::Log::Warning("OptionsController: the support mail could not be opened");
}

}  // namespace Quenthal
