/*
 * Runs the platform side of the plug-in manager on one surviving object. Starting it makes the
 * tracker, the provider registry and the camera under that object; each remote document is then
 * stored, applied to debug logging and the device keys, and announced by an event. Providers are
 * created per tag and given their ids and the advertising consent before they start. Later consent
 * changes reach them through the consent service, which is joined anew whenever the core restarts.
 * Tools that may be absent are called through hooks, each tested before the call.
 */
#include "sdk/manager/PlatformPluginManager.h"

#include <utility>
#include <vector>

#include "core/Core.h"
#include "data/consent/IConsentService.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "sdk/crosspromo/IMoreGamesWindow.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/VelmoCameraScript.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/IConsent.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

using ::Orvandel::Privacy::ConsentStatus;
using ::Orvandel::Privacy::ConsentType;

namespace {

::Orvandel::Privacy::IConsentService* ConsentService() {
  // Asked for anew at each use, since the service belongs to a core that can stop and start again.
  // Null while the core is not initialised.
  return ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::GetService<::Orvandel::Privacy::IConsentService>()
                                           : nullptr;
}

using ConsentHandler = ::Engine::Delegate<void(ConsentType, ConsentStatus)>;
using CoreHandler = ::Engine::Delegate<void()>;

}  // namespace

// A null argument keeps the parameters the engine already has, so parameters_ is never null and is
// used without a check.
PlatformPluginManager* PlatformPluginManager::Create(std::shared_ptr<PlatformParameters> parameters) {
  auto* engine = ::Engine::GameObject::SurvivingComponent<PlatformPluginManager>(ObjectName);
  if (parameters) engine->parameters_ = std::move(parameters);
  return engine;
}

// ---------------------------------------------------------------- [SECTION] start and configuration

void PlatformPluginManager::Initialize() {
  ::Engine::PlayerPrefs::SetInt(NumberOfStartsKey, ::Engine::PlayerPrefs::GetInt(NumberOfStartsKey, 0) + 1);
  PMActivityTracker::Create();
  // A registry already under this engine is kept; Initialize is called only on one made here.
  if (!ProvidersManager()) {
    auto* registryObject = ::Engine::GameObject::Create(PMProvidersManager::ObjectName, GetTransform());
    registryObject->AddComponent<PMProvidersManager>()->Initialize();
  }
  CreateVelmoCamera();
  if (QZLogger::DEBUG() && CreateConsole) CreateConsole(GetTransform());
  if (PrepareTesterGUI) PrepareTesterGUI(GetTransform());
}

// The overlay camera lives under the engine, so it outlives scene loads as
// the engine does. Without its template (a test's own engine) there is none,
// and the camera's users only count.
void PlatformPluginManager::CreateVelmoCamera() {
  // One camera is enough: a live instance, wherever it sits, prevents a second.
  if (VelmoCameraScript::Instance()) return;
  if (!::Engine::Templates::Contains(VelmoCameraScript::TemplatePath)) {
    if (QZLogger::DEBUG()) QZLogger::Info("No overlay camera template; cross-promotion views stay unseen");
    return;
  }
  ::Engine::Templates::Instantiate(VelmoCameraScript::TemplatePath, GetTransform());
}

void PlatformPluginManager::OnPluginManagerIsReady() {
  if (UpdateCamera) UpdateCamera();
}

// The two switches default in opposite ways: the start stays on unless the parameter is exactly
// "FALSE", while video stays off unless it is exactly "TRUE". An empty or misspelt value therefore
// stores "TRUE" for the first and "FALSE" for the second.
void PlatformPluginManager::SetMainParameters() {
  ::Engine::PlayerPrefs::SetString(StartOnKey, PluginManager::GetParameter(StartOnKey) == "FALSE" ? "FALSE" : "TRUE");
  ::Engine::PlayerPrefs::SetString(StartIsVideoKey,
                                   PluginManager::GetRemoteParameter(StartIsVideoKey) == "TRUE" ? "TRUE" : "FALSE");
  // The stored document is compared only; the mechanism reads it itself.
  const bool sameCrossPromoDocument =
      PluginManager::GetRemoteParameter("PM_CROSS_PROMO_CONFIG") == ::Engine::PlayerPrefs::GetString("PM_CP_CONF");
  if (QZLogger::DEBUG())
    QZLogger::Info(sameCrossPromoDocument ? "PM_CROSS_PROMO_CONFIG unchanged" : "PM_CROSS_PROMO_CONFIG changed",
                   LogPriority::Low);
}

// While a document is being read the new one is dropped, not queued; the caller has to ask again.
bool PlatformPluginManager::RefreshConfig(const PlatformParameters::Document& document) {
  if (parameters_->IsLoading()) {
    QZLogger::Info("RefreshConfig not available at this moment, try later");
    return false;
  }
  ApplyRemoteDocument(document);
  return true;
}

// The order counts: the document is pushed first because the next two steps look their keys up
// among the remote parameters, and the event comes last so that listeners find the logging switch
// and device keys already updated.
void PlatformPluginManager::ApplyRemoteDocument(PlatformParameters::Document document) {
  parameters_->PushRemoteDocument(std::move(document));
  ApplyDebugSwitch();
  SetMainParameters();
  configurationWasChanged_.Raise();
}

// "TRUE" turns the SDK's debug logging on, with its console; "FALSE" off.
void PlatformPluginManager::ApplyDebugSwitch() {
  const std::string debugOn = PluginManager::GetRemoteParameter("PM_DEBUG_ON");
  // Any other text, a missing key's "" included, leaves logging as it was.
  if (debugOn == "TRUE") {
    QZLogger::EnableDebug();
    if (CreateConsole) CreateConsole(GetTransform());
  } else if (debugOn == "FALSE") {
    QZLogger::DisableDebug();
  }
}

PlatformParameters::Document* PlatformPluginManager::GetLocalParameters() {
  PlatformPluginManager* engine = Instance();
  return engine ? &engine->parameters_->Local() : nullptr;
}

int PlatformPluginManager::CountMoreGames() const {
  // Both the hook and the window it returns may be null; either way the count is 0.
  IMoreGamesWindow* window = MoreGamesWindow ? MoreGamesWindow() : nullptr;
  return window ? window->CountMoreGamesAppsToShow() : 0;
}

void PlatformPluginManager::RecalculateScreenSizes() {
  // Goes through the addresses of the hooks, so each is tested as it stands now and an unfilled
  // one is skipped.
  for (const auto* hook : {&RecalculateCameraSize, &RecalculateTesterGUISize, &RecalculateFPSCounterSize,
                           &RecalculateConsoleSize})
    if (*hook) (*hook)();
}

// ---------------------------------------------------------------- [SECTION] ads

void PlatformPluginManager::AdFail() {
  // A cancelled failure shows no fallback ad and allows banners again.
  if (PMCrossPromoMechanism::CancelFail()) {
    QZLogger::Info("Cancel Fail, after start CP");
    bannerAllowed_ = true;
    return;
  }
  if (ShowSaveAd) ShowSaveAd();
}

// Kept in the device's preferences, so the block outlasts this run.
void PlatformPluginManager::BlockAdsAfterBuyingInapp() { ::Engine::PlayerPrefs::SetInt(BlockAdsKey, 1); }

void PlatformPluginManager::OnFalseBackFromBackground() { ignoreNextResume_ = true; }

void PlatformPluginManager::RefreshCrossPromoAndIconsIfPossible() {
  // The cross-promotion engine keeps no refresh time yet, and nothing
  // follows from the minutes since it: nothing to do here until it does.
}

// ---------------------------------------------------------------- [SECTION] tester touches

void PlatformPluginManager::DisableTouchesforTesterGUI() {
  // Only the step from 0 to 1 raises the event. Disable, disable, enable gives one disable event
  // and one enable event and ends at 0; a further enable does nothing.
  PlatformPluginManager* engine = Instance();
  if (!engine || engine->testerTouchCounter_ != 0) return;
  engine->testerTouchCounter_ = 1;
  PluginManager::DisableAllTouchesEvent().Raise();
}

void PlatformPluginManager::EnableTouchesforTesterGUI() {
  PlatformPluginManager* engine = Instance();
  if (!engine || engine->testerTouchCounter_ < 1) return;
  --engine->testerTouchCounter_;
  PluginManager::EnableAllTouchesEvent().Raise();
}

// ---------------------------------------------------------------- [SECTION] providers

PMProvidersManager* PlatformPluginManager::ProvidersManager() const {
  // A registry under another parent counts as none, so this engine never works with one that is
  // not its own child.
  auto* registry = PMProvidersManager::Instance();
  return registry && registry->GetTransform()->Parent() == GetTransform() ? registry : nullptr;
}

// Skips a blocked tag and one already registered. The provider lives on an
// object named after its class under the engine; its ids are the record's
// keys' values (remote, else local). A provider that takes consent is told
// the player's recorded advertising consent before it starts, and told
// again when the player changes it.
void PlatformPluginManager::InitProvider(const std::string& tag, const PMProvider& record) {
  if (blockedProviders_.contains(tag)) return;
  PMProvidersManager* registry = ProvidersManager();
  if (!registry) {
    auto* registryObject = ::Engine::GameObject::Create(PMProvidersManager::ObjectName, GetTransform());
    registry = registryObject->AddComponent<PMProvidersManager>();
  }
  if (registry->IsRegistered(tag)) return;
  // Tested before the object is made, so an unknown class leaves nothing behind in the scene.
  if (!PMProvidersManager::KnowsProviderClass(record.className)) {
    if (QZLogger::DEBUG()) QZLogger::Warning("InitProvider: no provider class " + record.className + " for " + tag);
    return;
  }
  auto* object = ::Engine::GameObject::Create(record.className, GetTransform());
  IProvider* provider = PMProvidersManager::CreateProvider(record.className, *object);
  if (!provider) {
    ::Engine::Object::Destroy(object);
    return;
  }
  std::vector<std::string> ids;
  ids.reserve(record.keys.size());
  // The ids keep the order of the record's keys.
  for (const auto& key : record.keys) ids.push_back(PluginManager::GetParameter(key));
  // Registered before it starts, so a second call with the same tag stops at the IsRegistered test
  // above.
  registry->Register(tag, provider, object);
  PMActivityTracker::TrackActivity(PMActivityType::init_provider, tag);
  if (auto* consenting = dynamic_cast<IConsent*>(provider)) {
    ListenToConsent();
    // Remembered as the last given answer, against which PassConsentOn compares later ones.
    givenConsent_ = AdvertisingConsent();
    consenting->SetConsent(givenConsent_);
  }
  provider->Initialize(GetTransform(), ids);
  provider->FalseBackFromBackgroundEvent() +=
      ::Engine::Delegate<void()>::Bind(this, &PlatformPluginManager::OnFalseBackFromBackground);
}

// Anything but a recorded grant counts as no consent, including a core that is not running.
bool PlatformPluginManager::AdvertisingConsent() {
  auto* consent = ConsentService();
  return consent && consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted;
}

void PlatformPluginManager::ListenToConsent() {
  // The flag keeps the core handlers to one subscription, however many consenting providers are
  // started.
  if (!followsCore_) {
    followsCore_ = true;
    ::Orvandel::Core::WillDeinitialize() += CoreHandler::Bind(this, &PlatformPluginManager::LeaveConsentService);
    ::Orvandel::Core::InitializationSucceeded() += CoreHandler::Bind(this, &PlatformPluginManager::OnCoreStarted);
  }
  JoinConsentService();
}

void PlatformPluginManager::JoinConsentService() {
  // Already listening: a second Add would register the handler twice.
  if (listenedConsent_) return;
  auto* consent = ConsentService();
  if (!consent) return;
  listenedConsent_ = consent;
  consent->ConsentStatusChanged().Add(ConsentHandler::Bind(this, &PlatformPluginManager::OnConsentStatusChanged));
}

void PlatformPluginManager::LeaveConsentService() {
  if (!listenedConsent_) return;
  auto* consent = ConsentService();
  // The remembered pointer is only compared, never followed, as its service may be gone. The
  // handler is removed only when the current service is the one it was added to.
  if (consent && consent == listenedConsent_)
    consent->ConsentStatusChanged().Remove(ConsentHandler::Bind(this, &PlatformPluginManager::OnConsentStatusChanged));
  listenedConsent_ = nullptr;
}

// A new core's consent service may hold another answer than the last one.
void PlatformPluginManager::OnCoreStarted() {
  // Leaving comes first because JoinConsentService returns at once while a service is still
  // remembered.
  LeaveConsentService();
  JoinConsentService();
  PassConsentOn();
}

void PlatformPluginManager::OnConsentStatusChanged(ConsentType type, ConsentStatus) {
  // The type can combine several consents; changes without the advertising identifier are ignored.
  if (::Orvandel::Privacy::HasAny(type, ConsentType::AdvertisingIdentifier)) PassConsentOn();
}

void PlatformPluginManager::PassConsentOn() {
  const bool consent = AdvertisingConsent();
  // Compared as granted or not, so a move between two statuses that are both not granted tells the
  // providers nothing.
  if (consent == givenConsent_) return;
  givenConsent_ = consent;
  PMProvidersManager* registry = ProvidersManager();
  if (!registry) return;
  for (const auto& [tag, provider] : registry->LiveProviders())
    if (auto* consenting = dynamic_cast<IConsent*>(provider)) consenting->ChangeConsent(consent);
}

// The service and the core hold handlers bound to this object; left in place, they would call into
// it after its end.
void PlatformPluginManager::OnDestroy() {
  LeaveConsentService();
  if (!followsCore_) return;
  followsCore_ = false;
  ::Orvandel::Core::WillDeinitialize() -= CoreHandler::Bind(this, &PlatformPluginManager::LeaveConsentService);
  ::Orvandel::Core::InitializationSucceeded() -= CoreHandler::Bind(this, &PlatformPluginManager::OnCoreStarted);
}

}  // namespace PM
