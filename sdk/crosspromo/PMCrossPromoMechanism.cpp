/*
 * Runs the one cross-promotion engine: loads its document and turns it into campaigns, keyword
 * sequences, radio tracks and a close button picture. Initialize makes the view and starts the
 * first load; loads go from StartLoading through GetConfig to ParseCrossPromoConfig. Success, a
 * bad document, a failed connection and a missing address all end in FinishAttempt, which marks
 * the engine ready and raises the event that postponed reloads wait for. The address lives in
 * PlayerPrefs, where reloads and later starts find it.
 */
#include "sdk/crosspromo/PMCrossPromoMechanism.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/web/WebRequest.h"
#include "core/web/WebRequestRoutine.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "sdk/crosspromo/PMCrossPromoCampaign.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoDocumentValues.h"
#include "sdk/crosspromo/PMCrossPromoMusicDataCollection.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/plugins/PMIOSApplicationInfo.h"
#include "sdk/providers/AdSequenceReader.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

using ::Engine::JsonValue;
using Values = PMCrossPromoDocumentValues;

// Members that abort the parse when they stand as null.
const JsonValue* TopMember(const JsonValue& document, std::string_view name) {
  // Two cases are kept apart: an absent member gives a null pointer and the caller skips that
  // section, while a member written as null throws.
  const JsonValue* member = document.Find(name);
  if (member && member->IsNull()) throw PMCrossPromoParseError(std::string(name) + ": null");
  return member;
}

// The reader is filled and sorted before the caller assigns it, so a throw in here leaves the
// sequence of the earlier document in place.
PMCrossPromoMechanism::SequencePointer ReadSequence(const JsonValue& value, std::string_view name) {
  auto sequence = std::make_shared<AdSequenceReader>();
  sequence->LoadAdSequence(Values::RequiredText(value, name), "CROSS_PROMO", std::string(name));
  sequence->SortByPriorities();
  return sequence;
}

std::optional<std::string> TrackText(const JsonValue& track, std::string_view name) {
  const JsonValue& value = Values::Member(track, name);
  // The member itself has to exist. A value that is not a string, a number included, becomes
  // nothing here, unlike in the Text read, which would turn 3 into "3".
  if (!value.IsString()) return std::nullopt;
  return std::string(*value.GetString());
}

PMCrossPromoMusicData ReadTrack(const JsonValue& track) {
  Values::Object(track, "radio track");
  PMCrossPromoMusicData music;
  music.title = TrackText(track, "title");
  music.artist = TrackText(track, "artist");
  music.songUrl = TrackText(track, "trackUrl");
  music.album = TrackText(track, "album");
  const JsonValue& links = Values::Object(Values::Member(track, "additionalLinks"), "additionalLinks");
  if (!links.Empty()) {
    std::map<std::string, std::optional<std::string>> named;
    for (const ::Engine::JsonMember& link : links.Members()) {
      // A null link keeps its key with no value; a number, list or other kind ends the whole
      // parse.
      if (!link.value.IsNull() && !link.value.IsString())
        throw PMCrossPromoParseError("additionalLinks: " + link.key + " is not a text");
      named[link.key] = link.value.IsNull() ? std::nullopt : std::optional<std::string>(*link.value.GetString());
    }
    music.additionalLinks = std::move(named);
  }
  music.bannerUrl = TrackText(track, "bannerUrl");
  return music;
}

}  // namespace

// ---------------------------------------------------------------- class-wide

void PMCrossPromoMechanism::StartCrossPromoMechanism(::Engine::Transform* parent) {
  if (ExistsInstance()) return;
  ::Engine::GameObject* carrier = ::Engine::GameObject::Create(ObjectName);
  PMCrossPromoMechanism* mechanism = carrier->AddComponent<PMCrossPromoMechanism>();
  // Awake has already run inside AddComponent, so the instance is claimed before loading starts.
  // The bool selects the overload that finds the address by itself.
  mechanism->Initialize(parent, false);
}

bool PMCrossPromoMechanism::IsAfterInitialization() {
  const PMCrossPromoMechanism* mechanism = Instance();
  return mechanism && mechanism->afterInitialization;
}

// Reading clears the flag, so one failed show is reported to one caller.
bool PMCrossPromoMechanism::CancelFail() {
  const bool was = cancelFail;
  cancelFail = false;
  return was;
}

// Only a failure while the first interstitial is marked as on counts as cancelled. The mark is
// cleared either way, so a second failure in a row does not set the flag again.
void PMCrossPromoMechanism::OnInterstitialShowFailed() {
  if (firstInterstitialOn) cancelFail = true;
  firstInterstitialOn = false;
}

std::string PMCrossPromoMechanism::RequestUrl(const std::string& address) {
  // Appended even after a query of the address's own: the servers read it so.
  return address + "?lang=" + PluginManager::GetDeviceLocalization();
}

// Gives an empty text for a plain http address in any letter case, and callers treat that as
// having no address. Anything else is returned unchanged: https already differs at the fifth
// character.
std::string PMCrossPromoMechanism::Fetchable(std::string address) {
  constexpr std::string_view kPlain = "http://";
  if (address.size() >= kPlain.size()) {
    bool plain = true;
    for (size_t i = 0; i < kPlain.size() && plain; ++i)
      plain = static_cast<char>(std::tolower(static_cast<unsigned char>(address[i]))) == kPlain[i];
    if (plain) {
      QZLogger::Warning("Cross-promotion: http address refused");
      return {};
    }
  }
  return address;
}

// ------------------------------------------------------------------ lifetime

void PMCrossPromoMechanism::Awake() {
  if (Instance() && Instance() != this) {
    QZLogger::Warning("PMCrossPromoMechanism: an engine exists already; this one's object goes");
    // With the next frame: a plain destroy would take the component away
    // under the AddComponent that is making it.
    ::Engine::Object::Destroy(GetGameObject(), std::numeric_limits<float>::min());
    return;
  }
  // Claimed only when no other engine holds the place, so a duplicate never becomes the instance
  // while it waits to be destroyed.
  ClaimInstance();
}

void PMCrossPromoMechanism::OnDestroy() {
  ListenToView(false);
  // The view follows its camera; it is this engine's all the same.
  if (PMCrossPromoObject* view = crossPromoObj.Get()) {
    // An interstitial on screen ends here: the touches it took go back.
    const auto& shown = view->Creative();
    if (view->IsDisplayed() && shown &&
        (shown->Type == PMCrossPromoCreativeType::rect || shown->Type == PMCrossPromoCreativeType::fullscreen))
      TouchesEnableEvent.Raise();
    ::Engine::Object::Destroy(view->GetGameObject());
  }
  StopWaitingForFirstPicture();
  // This event belongs to the application information, not to the engine, so a delegate left on it
  // would be called after the engine is gone.
  PMIOSApplicationInfo::RegisteredAppsUpdatedEvent() -=
      ::Engine::Delegate<void()>::Bind(this, &PMCrossPromoMechanism::ShowFirstCrossPromoWhenApplicationInfoIsReady);
  ReleaseInstance();
}

// Gives nothing for an unknown location. The caller shares ownership, so a campaign it holds stays
// alive when a reload clears the map.
std::shared_ptr<PMCrossPromoCampaign> PMCrossPromoMechanism::Campaign(const std::string& location) const {
  const auto found = campaigns.find(location);
  return found == campaigns.end() ? nullptr : found->second;
}

// ------------------------------------------------------------------ document

void PMCrossPromoMechanism::Initialize(::Engine::Transform* parent, bool /*isOnStart*/) {
  lastRefreshTime = ::Engine::DateTime::Now();
  ::Engine::GameObject::Create("CrossPromoAdsManager", parent);
  std::string address;
  // A stored address wins over the local parameter, so one handed to RefreshConfig is still used
  // at the next start.
  if (::Engine::PlayerPrefs::HasKey(AddressKey)) {
    address = Fetchable(::Engine::PlayerPrefs::GetString(AddressKey));
  } else {
    address = Fetchable(PluginManager::GetLocalParameter(AddressKey));
    // A refused address is not stored, so the next start reads the parameter again.
    if (!address.empty()) ::Engine::PlayerPrefs::SetString(AddressKey, address);
  }
  // The argument has to be a std::string: a string literal would convert to bool and call this
  // same overload again.
  Initialize(parent, address);
}

void PMCrossPromoMechanism::Initialize(::Engine::Transform* parent, const std::string& address) {
  if (parent) GetTransform()->SetParent(parent);
  campaigns.clear();
  cachedTexture.clear();
  CreateView(parent);
  // Filtered here as well, because this overload can be given an address that has not been through
  // Fetchable.
  StartLoading(Fetchable(address), true);
}

void PMCrossPromoMechanism::CreateView(::Engine::Transform* dispatcherParent) {
  // Readiness has switched the overlay camera off by now, so a search of the
  // enabled cameras would find none: the camera's controller holds it.
  ::Engine::Camera* camera = PMCameraControler::VelmoCamera();
  if (camera && !DragObserverPMGUI::Instance()) {
    auto* carrier = ::Engine::GameObject::Create("DragObserverPMGUI", dispatcherParent);
    DragObserverPMGUI* dispatcher = carrier->AddComponent<DragObserverPMGUI>();
    // A mask holds one bit per layer: layer 5, for instance, would give 32. The rays then look at
    // the overlay layer alone.
    dispatcher->LayerMask = 1 << OverlayLayer;
    // The view's quads sit under the overlay camera: its rays find them.
    dispatcher->Cam = camera;
  }
  // A repeated initialisation keeps the view it has, along with its listeners.
  if (crossPromoObj.Get()) return;
  ::Engine::GameObject* view = ::Engine::Templates::Instantiate(PMCrossPromoObject::TemplatePath, GetTransform());
  PMCrossPromoObject* object = view ? view->GetComponent<PMCrossPromoObject>() : nullptr;
  if (!object) {
    QZLogger::Warning(std::string("PMCrossPromoMechanism: the template ") + PMCrossPromoObject::TemplatePath +
                      " has no view; nothing can be shown");
    if (view) ::Engine::Object::Destroy(view);
    return;
  }
  view->SetActive(false);
  crossPromoObj = object;
  object->Initialize();
  ListenToView(true);
}

::Engine::Routine PMCrossPromoMechanism::DownloadRedCross(std::string url) {
  // The url is taken by value because the routine runs on after the call that started it; a
  // reference to the parser's temporary text would dangle after the first wait.
  const std::shared_ptr<Download> download = StartDownload(url);
  // Named first: g++ 12 destroys a lambda written inside a co_await twice.
  const auto arrived = [download] { return download->done; };
  co_await ::Engine::WaitUntil{arrived};
  Texture picture = std::move(download->texture);
  if (!picture) {
    if (QZLogger::DEBUG()) QZLogger::Info("PMCrossPromoMechanism: no close button picture from " + url);
    co_return;
  }
  // The view is looked up only now, after the wait, since it may have been destroyed during the
  // download.
  if (PMCrossPromoObject* view = crossPromoObj.Get()) view->SetCloseButtonTexture(std::move(picture));
}

void PMCrossPromoMechanism::StartLoading(const std::string& address, bool initialConfig) {
  // Cleared before the routine starts: while a load runs, RefreshConfig sees this and postpones
  // its reload.
  afterInitialization = false;
  if (address.empty()) {
    // Failing through a routine puts the event off to the end of the frame, so code that
    // subscribes right after starting the engine still hears it.
    StartRoutine(WaitBeforeInitFail());
  } else {
    StartRoutine(GetConfig(address, initialConfig));
  }
}

// An empty or refused address changes nothing, and the stored one stays. An accepted address is
// stored before the readiness test, so that a postponed reload finds it too.
void PMCrossPromoMechanism::RefreshConfig(const std::string& address) {
  if (address.empty()) return;
  const std::string fetchable = Fetchable(address);
  if (fetchable.empty()) return;
  ::Engine::PlayerPrefs::SetString(AddressKey, fetchable);
  if (IsAfterInitialization()) {
    RefreshConfigWhenReady();
    return;
  }
  // Every call made during the load reloads once when it ends.
  if (pendingReloads++ == 0)
    CrossPromoAfterInitEvent.Add(::Engine::Delegate<void()>::Bind(this, &PMCrossPromoMechanism::ReloadsAfterInit));
}

void PMCrossPromoMechanism::ReloadsAfterInit() {
  // Removed first, because the reloads started below end in the same event and would otherwise
  // call this again.
  CrossPromoAfterInitEvent.Remove(::Engine::Delegate<void()>::Bind(this, &PMCrossPromoMechanism::ReloadsAfterInit));
  // Taken and set to zero before any load starts, so that a RefreshConfig call made from then on
  // counts from 0 and subscribes anew.
  const int32_t reloads = std::exchange(pendingReloads, 0);
  // The address is read from the store for each reload. Calls with A and then B during one load
  // therefore load B twice and A not at all.
  for (int32_t i = 0; i < reloads; ++i) RefreshConfigWhenReady();
}

void PMCrossPromoMechanism::RefreshConfigWhenReady() {
  const std::string address = Fetchable(::Engine::PlayerPrefs::GetString(AddressKey));
  StartLoading(address, false);
}

::Engine::Routine PMCrossPromoMechanism::WaitBeforeInitFail() {
  co_await ::Engine::WaitForEndOfFrame{};
  FinishAttempt();
}

::Engine::Routine PMCrossPromoMechanism::GetConfig(std::string address, bool initialConfig) {
  auto request = std::make_shared<::Orvandel::Web::WebRequest>(RequestUrl(address));
  request->Method = "GET";
  // No time limit: a slow document server is waited for.
  request->Timeout = 0;
  request->DispatchEventsInMainThread = true;
  QZLogger::Info("PMCrossPromoMechanism: loading " + request->Url);
  co_await ::Orvandel::Web::SendAndWait(request);
  const ::Orvandel::Web::WebResponse& response = *request->Response;
  if (response.success) {
    ParseCrossPromoConfig(response.Text.value_or(""), initialConfig);
  } else {
    QZLogger::Warning("WARNING problem with connections to get cross promo config: " + address);
    // After a failed reload the campaigns already in use stay, because the parser, which clears
    // them, is not reached.
    FinishAttempt();
  }
  // Set after success and failure alike: it tells when the last attempt ended, not when a document
  // last arrived.
  lastRefreshTime = ::Engine::DateTime::Now();
}

// Sections take effect as they are read and nothing is rolled back, so their order matters. A bad
// radio track, for example, leaves the new keyword sequences in force but no campaigns, since
// those were cleared at the start and are read last.
void PMCrossPromoMechanism::ParseCrossPromoConfig(const std::string& text, bool initialConfig) {
  campaigns.clear();
  try {
    ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
    if (!read) throw PMCrossPromoParseError(read.error);
    const JsonValue& document = Values::Object(read.value, "document");

    const JsonValue* domainValue = TopMember(document, "domain");
    const std::string domain = domainValue ? Values::RequiredText(*domainValue, "domain") : std::string();
    const JsonValue* trackerValue = TopMember(document, "tracker");
    const std::string tracker = trackerValue ? Values::RequiredText(*trackerValue, "tracker") : std::string();
    // The download starts at once and goes on even when a later section ends the parse.
    if (const JsonValue* cross = TopMember(document, "cross"))
      StartRoutine(DownloadRedCross(Values::RequiredText(*cross, "cross")));

    if (const JsonValue* value = TopMember(document, "interstitialKeywordsSequence"))
      interstitialKeywordsSequence = ReadSequence(*value, "interstitialKeywordsSequence");
    if (const JsonValue* value = TopMember(document, "videoKeywordsSequence"))
      videoKeywordsSequence = ReadSequence(*value, "videoKeywordsSequence");
    if (const JsonValue* value = TopMember(document, "bannerKeywordsSequence"))
      bannerKeywordsSequence = ReadSequence(*value, "bannerKeywordsSequence");

    if (const JsonValue* tracks = TopMember(document, "radioTracks")) {
      // A document's tracks replace the earlier document's: a reload of the
      // same document must not list every track twice.
      auto& music = PMCrossPromoMusicDataCollection::musicData;
      music.clear();
      for (const JsonValue& track : Values::List(*tracks, "radioTracks")) {
        // Read before the address is looked at, so a track about to be passed over must still be
        // well formed or it ends the parse. Only an empty text drops the track; a null address
        // keeps it.
        PMCrossPromoMusicData read = ReadTrack(track);
        const JsonValue& url = track["trackUrl"];
        if (url.IsString() && url.GetString()->empty()) continue;
        music.push_back(std::move(read));
      }
    }

    if (const JsonValue* list = TopMember(document, "campaigns")) {
      for (const JsonValue& entry : Values::List(*list, "campaigns")) {
        Values::Object(entry, "campaign");
        std::string name = Values::RequiredText(Values::Member(entry, "name"), "campaign name");
        const JsonValue& applications = Values::Member(entry, "applications");
        // The first campaign of a name stays. A repeated entry is passed over, but only after its
        // name and applications members were found.
        if (campaigns.contains(name)) continue;
        auto campaign = std::make_shared<PMCrossPromoCampaign>(name, applications, domain, tracker);
        campaigns.emplace(std::move(name), std::move(campaign));
      }
    }

    // Read with Find and not TopMember, because null is allowed here and simply means no override.
    const JsonValue* override = document.Find("configOverride");
    if (override && !override->IsNull() && PluginManager::IsPluginManagerReady()) {
      // An override that is not an object is still announced, with no value. One that arrives
      // before the plug-in manager is ready is not announced by this parse.
      ConfigUpdateEvent.Raise(override->IsObject() ? std::optional<JsonValue>(*override) : std::nullopt);
    }
    OnCrossPromoInitSuccess(initialConfig);
  } catch (const std::exception& failure) {
    // Any failure ends the attempt as a bad document, a listener's own
    // among them: the engine must still come out ready, or no reload
    // would ever start again.
    QZLogger::Warning(std::string("WARNING EXCEPTION while parsing Cross Promo ") + failure.what());
  }
  // Stands after the try block so that it runs for good and bad documents alike.
  FinishAttempt();
}

void PMCrossPromoMechanism::OnCrossPromoInitSuccess(bool initialConfig) {
  // The engine is not marked ready yet, so a listener that calls RefreshConfig here gets its
  // reload postponed until FinishAttempt.
  CrossPromoInitSuccessEvent.Raise();
  // The first advertisement follows reloads only, once the installed
  // applications are known (a promoted one may be installed).
  if (initialConfig) return;
  if (PMIOSApplicationInfo::RegisteredAppsUpdated()) {
    InitFirstAd(false);
    return;
  }
  // An equal delegate is looked for first, so several reloads before the application list is known
  // leave one subscription and one first advertisement.
  const auto ready = ::Engine::Delegate<void()>::Bind(this, &PMCrossPromoMechanism::ShowFirstCrossPromoWhenApplicationInfoIsReady);
  if (!PMIOSApplicationInfo::RegisteredAppsUpdatedEvent().Contains(ready))
    PMIOSApplicationInfo::RegisteredAppsUpdatedEvent() += ready;
}

void PMCrossPromoMechanism::ShowFirstCrossPromoWhenApplicationInfoIsReady() {
  // Removed before the advertisement starts, so later updates of the application list do not start
  // another.
  PMIOSApplicationInfo::RegisteredAppsUpdatedEvent() -=
      ::Engine::Delegate<void()>::Bind(this, &PMCrossPromoMechanism::ShowFirstCrossPromoWhenApplicationInfoIsReady);
  InitFirstAd(false);
}

void PMCrossPromoMechanism::FinishAttempt() {
  // Set before the event is raised, so a listener that asks for a reload starts it at once instead
  // of postponing it.
  afterInitialization = true;
  CrossPromoAfterInitEvent.Raise();
}

}  // namespace PM
