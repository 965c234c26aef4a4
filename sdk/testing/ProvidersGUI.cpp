/*
 * Draws a tester's panel of providers, with buttons that cache and show test advertisements. Once
 * the plug-in manager is ready, the registry is found and read into two lists: the live tags, and
 * those declared but not live. Showing the panel subscribes to the ad events and starts a timed
 * cache check in Update, whose results decide whether a row offers to cache or to show. A video or
 * interstitial sets adIsCurrentlyDisplayed, which blanks the panel until an event clears it. The
 * lists hold tags rather than provider pointers, so rows look their provider up in the registry at
 * each drawing pass.
 */
#include "sdk/testing/ProvidersGUI.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Screen.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/AdsProviderInterfaces.h"
#include "sdk/providers/IProvider.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/utilities/DeviceInfo.h"
#include "sdk/utilities/PMUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

namespace {

using Plain = ::Engine::Delegate<void()>;
using WithText = ::Engine::Delegate<void(const std::string&)>;
using WithAmount = ::Engine::Delegate<void(int)>;

// The text goes into the logs and the failure popup; "unknown" is reached only by a value outside
// the enumerators.
const char* AdTypeName(ProvidersGUI::AdType type) {
  switch (type) {
    case ProvidersGUI::AdType::interstitial: return "interstitial";
    case ProvidersGUI::AdType::banner: return "banner";
    case ProvidersGUI::AdType::video: return "video";
  }
  return "unknown";
}

// Only the output depends on the debug switch; callers build the message text either way.
void Log(const std::string& message) {
  if (QZLogger::DEBUG()) QZLogger::Info(message);
}

float Width() { return static_cast<float>(::Engine::Screen::Width()); }
float Height() { return static_cast<float>(::Engine::Screen::Height()); }

}  // namespace

// ---------------------------------------------------------------- [SECTION] life

void ProvidersGUI::Awake() {
  // The registry is read as soon as the plug-in manager is ready, shown or not.
  PluginManager::PluginManagerIsReadyEvent() += Plain::Bind(this, &ProvidersGUI::OnPluginManagerIsReady);
  // Holds whether the screen is landscape, as a yes or no; drawing compares it with the present
  // state to know when the styles must be rebuilt.
  orientation = PMUtils::IsLandscape();
  // Starting the clock here means the first cache check comes later than one full interval after
  // creation, even if the panel is shown at once.
  lastCacheRefreshTime = ::Engine::Time::RealtimeSinceStartup();
}

// The events would otherwise keep handlers bound to a destroyed object. Unsubscribe does nothing
// if the panel is not subscribed.
void ProvidersGUI::OnDestroy() {
  PluginManager::PluginManagerIsReadyEvent() -= Plain::Bind(this, &ProvidersGUI::OnPluginManagerIsReady);
  Unsubscribe();
}

void ProvidersGUI::OnPluginManagerIsReady() { Initialize(); }

void ProvidersGUI::ShowProvidersGUI() {
  Log(std::string(version) + ". ShowProvidersGUI");
  Subscribe();
  hidden = false;
  // While the panel was hidden it heard no ad events, so the flag may be left over from an
  // advertisement that has since ended; left set, it would keep the panel blank.
  adIsCurrentlyDisplayed = false;
  RefreshProviders();
  refreshCachedStatus = true;
}

// The provider lists, the cached tags and the banner's tag survive hiding, so the next show
// carries on from them.
void ProvidersGUI::HideProvidersGUI() {
  Unsubscribe();
  refreshCachedStatus = false;
  hidden = true;
}

void ProvidersGUI::Subscribe() {
  // The flag pairs adds with removes: showing the panel twice must not bind each handler twice.
  // Any event added below needs its counterpart in Unsubscribe.
  if (subscribed) return;
  subscribed = true;
  PluginManager::EnableAllTouchesEvent() += Plain::Bind(this, &ProvidersGUI::OnEnableAllTouches);
  PluginManager::BackFromBackgroundEvent() += Plain::Bind(this, &ProvidersGUI::OnBackFromBackground);
  PluginManager::InterstitialClickedEvent() += WithText::Bind(this, &ProvidersGUI::OnInterstitialClicked);
  PluginManager::EndOfAdEvent() += Plain::Bind(this, &ProvidersGUI::OnEndOfAd);
  PluginManager::VideoWatchedWithSuccessEvent() += WithAmount::Bind(this, &ProvidersGUI::OnVideoWatchedWithSuccess);
  PluginManager::VideoWatchingCancelledEvent() += Plain::Bind(this, &ProvidersGUI::OnVideoWatchingCancelled);
  PluginManager::FailWhileWathchingVideoEvent() += Plain::Bind(this, &ProvidersGUI::OnFailWhileWatchingVideo);
}

void ProvidersGUI::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  PluginManager::EnableAllTouchesEvent() -= Plain::Bind(this, &ProvidersGUI::OnEnableAllTouches);
  PluginManager::BackFromBackgroundEvent() -= Plain::Bind(this, &ProvidersGUI::OnBackFromBackground);
  PluginManager::InterstitialClickedEvent() -= WithText::Bind(this, &ProvidersGUI::OnInterstitialClicked);
  PluginManager::EndOfAdEvent() -= Plain::Bind(this, &ProvidersGUI::OnEndOfAd);
  PluginManager::VideoWatchedWithSuccessEvent() -= WithAmount::Bind(this, &ProvidersGUI::OnVideoWatchedWithSuccess);
  PluginManager::VideoWatchingCancelledEvent() -= Plain::Bind(this, &ProvidersGUI::OnVideoWatchingCancelled);
  PluginManager::FailWhileWathchingVideoEvent() -= Plain::Bind(this, &ProvidersGUI::OnFailWhileWatchingVideo);
}

// ---------------------------------------------------------------- [SECTION] the registry

void ProvidersGUI::Initialize() {
  Log(std::string("Initialize. Is already initialized? ") + (initialized ? "True" : "False"));
  if (initialized) return;
  // The flag is set only when the registry is found and read, so a failed try can be repeated from
  // the panel's button. A registry with no providers still counts as success.
  if (GetProvidersManager() && GetProviders()) initialized = true;
}

void ProvidersGUI::RefreshProviders() {
  // Once initialized, the result is not needed: if the registry has gone, GetProviders returns
  // before clearing and the old lists stay. Either way the configuration text closes and the table
  // comes back.
  if (initialized) GetProviders();
  else Initialize();
  showProvidersConfig = false;
}

bool ProvidersGUI::GetProvidersManager() {
  ::Engine::GameObject* object = ::Engine::GameObject::Find(PMProvidersManager::ObjectName);
  PMProvidersManager* registry = object ? object->GetComponent<PMProvidersManager>() : nullptr;
  // Stored even when null, so a failed search also drops the former registry; users of the handle
  // test it for null.
  providersManager = registry;
  return registry != nullptr;
}

bool ProvidersGUI::GetProviders() {
  PMProvidersManager* registry = providersManager.Get();
  if (!registry) return false;
  providers.clear();
  const std::vector<std::pair<std::string, IProvider*>> live = registry->LiveProviders();
  for (const auto& [tag, provider] : live) providers.insert(tag);
  Log("GetProviders : providers initialized: " + std::to_string(providers.size()));
  // The placeholder tag is dropped whatever its case, so "Empty" gets no row in the table.
  std::erase_if(providers, [](const std::string& tag) { return ::Engine::ToLowerInvariant(tag) == "empty"; });
  providersData = registry->providersData();
  // Removing the live tags leaves only the declared providers that did not start: with A and B
  // live and A, B and C declared, C alone remains. A tag thus appears in one list, not both.
  for (const auto& [tag, provider] : live) providersData.erase(tag);
  Log("GetProviders : providers not-initialized: " + std::to_string(providersData.size()));
  return true;
}

ProvidersGUI::LiveByTag ProvidersGUI::LiveProviders() const {
  LiveByTag live;
  if (PMProvidersManager* registry = providersManager.Get())
    for (const auto& [tag, provider] : registry->LiveProviders()) live.emplace(tag, provider);
  return live;
}

// Null means the tag is no longer live; callers skip it.
IProvider* ProvidersGUI::Provider(const LiveByTag& live, const std::string& tag) {
  const auto found = live.find(tag);
  return found == live.end() ? nullptr : found->second;
}

void ProvidersGUI::LoadProvidersConfig(Platform platform) {
  const std::string path = PMUtils::GetProvidersDataFilePath(static_cast<int>(platform));
  const std::optional<std::string> text = ::Engine::Resources::LoadText(path);
  // A missing or empty file leaves the panel as it was, including a configuration already on view.
  if (!text || text->empty()) {
    if (QZLogger::DEBUG()) QZLogger::Warning("Providers file not found in Resources catalog! " + path);
    return;
  }
  providersConfigText = *text;
  showProvidersConfig = true;
}

// ---------------------------------------------------------------- [SECTION] cache check

void ProvidersGUI::Update() {
  if (!refreshCachedStatus) return;
  const float now = ::Engine::Time::RealtimeSinceStartup();
  // Real time is used, so the check goes on while the game is paused. The stamp moves only after a
  // check has run.
  if (now - lastCacheRefreshTime <= cacheRefreshInterval) return;
  RefreshCachedStatus();
  lastCacheRefreshTime = now;
}

void ProvidersGUI::RefreshCachedStatus() {
  Log("RefreshCachedStatus at: " + ::Engine::FloatToText(::Engine::Time::RealtimeSinceStartup()));
  const LiveByTag live = LiveProviders();
  for (const std::string& tag : providers) {
    IProvider* provider = Provider(live, tag);
    // A provider that has gone or is switched off is not asked, but a tag already noted for it
    // stays noted.
    if (!provider || !provider->IsProviderEnable()) continue;
    if (dynamic_cast<IAdsProvider*>(provider)) {
      // A cached interstitial waits to be shown; until then nothing else is asked.
      if (cachedAds.contains(tag)) continue;
      auto* caching = dynamic_cast<ICachedInterstitial*>(provider);
      if (caching && caching->IsInterstitialCached()) cachedAds.insert(tag);
    }
    auto* video = dynamic_cast<IVideoProvider*>(provider);
    // The set is tested first, so a provider known to have a video is not asked again until ShowAd
    // removes its tag.
    if (video && !availableVideoProviders.contains(tag) && video->IsVideoAvailable(adVariant))
      availableVideoProviders.insert(tag);
  }
}

// ---------------------------------------------------------------- [SECTION] test advertisements

void ProvidersGUI::CacheAd(const std::string& tag, IProvider* provider) {
  Log("CacheAd: " + tag);
  // This only asks for the load. The row changes to "Show AD" when a later RefreshCachedStatus
  // finds the interstitial ready.
  if (auto* caching = dynamic_cast<ICachedInterstitial*>(provider)) caching->CacheInterstitial(adVariant);
}

bool ProvidersGUI::ShowAd(const std::string& tag, IProvider* provider, AdType type) {
  const std::string typeName = AdTypeName(type);
  Log("ShowAd " + typeName + ", provider: " + tag);
  // Stays false when the provider lacks the interface for the type, so a wrong pairing ends in the
  // failure popup like a refused show.
  bool success = false;
  bool videoStarted = false;
  try {
    switch (type) {
      case AdType::video:
        if (auto* video = dynamic_cast<IVideoProvider*>(provider)) {
          videoStarted = true;
          // Raised before the call, so that an end event fired from inside ShowVideo can still
          // clear it.
          adIsCurrentlyDisplayed = true;
          // The video counts as used up from here: the row offers "Cache VIDEO" until a check
          // finds another.
          availableVideoProviders.erase(tag);
          video->ShowVideo(adVariant);
          success = true;
        }
        break;
      case AdType::banner:
        if (auto* banner = dynamic_cast<IBannerProvider*>(provider); banner && banner->ShowBanner(BannerPosition::BottomCenter)) {
          // A banner leaves adIsCurrentlyDisplayed alone, so the panel stays in view with its hide
          // button. The tag records whose banner it is.
          bannerShown = tag;
          success = true;
        }
        break;
      case AdType::interstitial:
        if (auto* ads = dynamic_cast<IAdsProvider*>(provider)) {
          // A refused show returns false, which keeps the panel drawn under the failure popup.
          adIsCurrentlyDisplayed = ads->ShowAd(adVariant);
          success = adIsCurrentlyDisplayed;
        }
        break;
    }
  } catch (const std::exception& error) {
    if (QZLogger::DEBUG()) QZLogger::Warning(std::string("ShowAd Exception: ") + error.what());
    // After a throw, a video that had reached its provider still counts as shown; a banner or
    // interstitial counts as failed.
    success = videoStarted;
  }
  if (success) {
    Log("ShowAd " + typeName + " SUCCESS for " + tag);
    return true;
  }
  Log("ShowAd " + typeName + " FAIL for " + tag);
  PluginManager::ShowPopup("ShowAd FAIL", "ShowAd " + typeName + " FAILED for " + tag + "\nCheck log for more info.",
                           "OK");
  return false;
}

// ---------------------------------------------------------------- [SECTION] back to the panel

void ProvidersGUI::ShowListAgain() { adIsCurrentlyDisplayed = false; }

void ProvidersGUI::OnEnableAllTouches() {
  Log("Received EnableAllTouchesEvent (Ad closed) - show providers list.");
  ShowListAgain();
}

void ProvidersGUI::OnBackFromBackground() {
  // A background advertisement shows on the way back; the panel waits for its end.
  if (PluginManager::IsBackgroundAdActive()) return;
  Log("BackFromBackground - show providers list.");
  ShowListAgain();
}

void ProvidersGUI::OnInterstitialClicked(const std::string& tag) {
  Log("InterstitialClickedEvent: " + tag + ". Show providers list.");
  ShowListAgain();
}

void ProvidersGUI::OnEndOfAd() {
  Log("EndOfAdEvent. Show providers list.");
  ShowListAgain();
}

// The number passed is ignored: the panel needs to know only that the video is over. Clearing the
// flag again after another event does no harm.
void ProvidersGUI::OnVideoWatchedWithSuccess(int) { ShowListAgain(); }
void ProvidersGUI::OnVideoWatchingCancelled() { ShowListAgain(); }
void ProvidersGUI::OnFailWhileWatchingVideo() { ShowListAgain(); }

// ---------------------------------------------------------------- [SECTION] drawing

void ProvidersGUI::PrepareStyles() {
  // Sizes are turned from screen fractions into pixels here and then reused, which is why a turn
  // of the screen calls for a new run.
  guiStartHeight = PMUtils::GetPixelHeight(guiStartHeightFactor);
  fieldHeight = PMUtils::GetPixelHeight(fieldHeightFactor);
  guiWidth = PMUtils::GetPixelWidth(guiWidthFactor);
  guiHeight = PMUtils::GetPixelHeight(guiHeightFactor);
  labelWidth = PMUtils::GetPixelWidth(labelWidthFactor);
  const ::Engine::Color black = ::Engine::Color::black();
  const int fontSize = DeviceInfo::GetFontSizeForGUI();
  styles.box = PMUtils::CreateBackgroundBoxStyle(backgroundColor, backgroundOpacity);
  styles.button = PMUtils::CreateStyle(::Engine::GUIStyle{}, ::Engine::TextAnchor::MiddleCenter);
  styles.header = PMUtils::CreateStyle(PMUtils::CreateStyle(::Engine::GUIStyle{}, black), ::Engine::TextAnchor::MiddleCenter);
  styles.header.textColor = black;
  styles.name = styles.header;
  styles.trueLabel = PMUtils::CreateStyle(::Engine::Color(0, 1, 0), 1, black, fontSize, ::Engine::TextAnchor::MiddleCenter);
  styles.falseLabel = PMUtils::CreateStyle(::Engine::Color(1, 0, 0), 1, black, fontSize, ::Engine::TextAnchor::MiddleCenter);
  styles.textArea = PMUtils::CreateStyle(::Engine::GUIStyle{}, black);
  orientation = PMUtils::IsLandscape();
  stylesInitialized = true;
}

void ProvidersGUI::DrawImmediateGui() {
  if (hidden || adIsCurrentlyDisplayed) return;
  // Styles are built at the first visible draw and again after a turn; PrepareStyles records the
  // orientation they fit, so the passes between reuse them.
  if (!stylesInitialized || orientation != PMUtils::IsLandscape()) PrepareStyles();
  ::Engine::GUI::depth = 1;
  if (!initialized) {
    DrawNotInitialized();
    return;
  }
  const auto start = static_cast<float>(guiStartHeight);
  ::Engine::GUI::Box(::Engine::GUI::Pixels(0, start, Width(), static_cast<float>(guiHeight)), "", styles.box);
  if (showProvidersConfig) {
    const ::Engine::Rect area = ::Engine::GUI::Pixels(0, start, static_cast<float>(guiWidth), static_cast<float>(guiHeight));
    // Tall enough for the text at the style's font size, a line a row.
    const auto lines = static_cast<float>(std::count(providersConfigText.begin(), providersConfigText.end(), '\n') + 1);
    // For example, 50 lines at font size 20 need 50 * 20 * 1.3 = 1300 pixels; a short text still
    // fills the area.
    const float textHeight = std::max(lines * static_cast<float>(DeviceInfo::GetFontSizeForGUI()) * 1.3f, area.height);
    // The table scrolls with the same scrollPosition, so switching views carries the offset over.
    scrollPosition = ::Engine::GUI::BeginScrollView(area, scrollPosition, {0, 0, area.width, textHeight});
    // The immediate-mode text area returns the text after any typing, so it must be stored back.
    // Edits stay in this string until the next configuration is loaded.
    providersConfigText = ::Engine::GUI::TextArea({0, 0, area.width, textHeight}, providersConfigText);
    ::Engine::GUI::EndScrollView();
  } else {
    DrawTable();
  }
  // Drawn beside both views, because "Refresh Providers" is also the way back from the
  // configuration text to the table.
  DrawSideButtons();
}

void ProvidersGUI::DrawNotInitialized() {
  const float w = Width(), h = Height();
  // If the manager is ready, the registry itself was not found, so only the search is repeated;
  // otherwise the manager is asked to start.
  if (PluginManager::IsPluginManagerReady()) {
    ::Engine::GUI::Label({0.45f * w, 0.35f * h, 0.2f * w, 0.1f * h}, "Not initialized", styles.header);
    if (::Engine::GUI::Button({0.4f * w, 0.4f * h, 0.2f * w, 0.1f * h}, "Initialize again", styles.button)) Initialize();
  } else {
    ::Engine::GUI::Label({0.4f * w, 0.35f * h, 0.3f * w, 0.1f * h}, "Waiting for PM ready event", styles.header);
    if (::Engine::GUI::Button({0.4f * w, 0.4f * h, 0.3f * w, 0.1f * h}, "Start PM again", styles.button))
      PluginManager::StartPluginManager();
  }
}

void ProvidersGUI::DrawTable() {
  const auto start = static_cast<float>(guiStartHeight);
  const auto label = static_cast<float>(labelWidth);
  const auto row = static_cast<float>(fieldHeight);
  ::Engine::GUI::Label({0, start, label, row}, "Provider", styles.header);
  ::Engine::GUI::Label({label, start, label, row}, "Initialized", styles.header);
  ::Engine::GUI::Label({2 * label, start, label, row}, "Available", styles.header);
  ::Engine::GUI::Label({3 * label, start, static_cast<float>(guiWidth) - 3 * label, row}, "TEST SHOW (BETA)", styles.header);
  // The scrolled area begins one row below the headings, so they stay in place while the rows
  // move.
  const ::Engine::Rect area{0, start + row, static_cast<float>(guiWidth), static_cast<float>(guiHeight) - row};
  const auto rows = static_cast<float>(providers.size() + providersData.size());
  // Three live and two declared providers at 40 pixels a row need 200; in a 600-pixel area the
  // view stays 600 high.
  const float viewHeight = std::max(rows * row, area.height);
  scrollPosition = ::Engine::GUI::BeginScrollView(area, scrollPosition, {0, 0, area.width, viewHeight});
  float y = 0;
  // One look at the registry a pass: a provider gone since the list was read is skipped.
  const LiveByTag live = LiveProviders();
  for (const std::string& tag : providers) {
    IProvider* provider = Provider(live, tag);
    if (!provider) continue;
    DrawProviderRow(tag, *provider, live, y);
    // Rows are placed from the top of the scrolled content, not the screen. A skipped provider
    // does not advance y, so it leaves no gap.
    y += row;
  }
  for (const auto& [tag, record] : providersData) {
    DrawDeclaredRow(tag, y);
    y += row;
  }
  ::Engine::GUI::EndScrollView();
}

void ProvidersGUI::DrawProviderRow(const std::string& tag, IProvider& provider, const LiveByTag& live, float y) {
  const auto label = static_cast<float>(labelWidth);
  const auto row = static_cast<float>(fieldHeight);
  ::Engine::GUI::TextField({0, y, label, row}, tag + " " + provider.PluginVersion());
  ::Engine::GUI::Label({label, y, label, row}, "TRUE", styles.trueLabel);
  // A disabled provider ends its row here, without test buttons.
  if (!provider.IsProviderEnable()) {
    ::Engine::GUI::Label({2 * label, y, label, row}, "FALSE", styles.falseLabel);
    return;
  }
  ::Engine::GUI::Label({2 * label, y, label, row}, "TRUE", styles.trueLabel);
  float x = 3 * label;
  // Each call draws one button and moves a column right, so the row packs to the left. With
  // columns of 100 pixels the first button is at 300 and the next at 400, whichever kinds of
  // advertisement they serve.
  auto button = [&](const std::string& text) {
    const bool tapped = ::Engine::GUI::Button({x, y, label, row}, text, styles.button);
    x += label;
    return tapped;
  };
  if (dynamic_cast<IAdsProvider*>(&provider)) {
    // A provider that can cache must have its interstitial noted as ready before it offers a show;
    // one without that interface offers it straight away.
    if (auto* caching = dynamic_cast<ICachedInterstitial*>(&provider)) {
      if (cachedAds.contains(tag)) {
        if (button("Show AD")) {
          // The tag goes before the show, so even a failed attempt leads back to "Cache AD".
          cachedAds.erase(tag);
          ShowAd(tag, &provider, AdType::interstitial);
        }
      } else if (button("Cache AD")) {
        CacheAd(tag, &provider);
      }
      (void)caching;
    } else if (button("Show AD")) {
      ShowAd(tag, &provider, AdType::interstitial);
    }
  }
  if (dynamic_cast<IBannerProvider*>(&provider)) {
    // One tag serves all rows: while a banner is up, each enabled banner provider's row offers to
    // hide it, and the call goes to the provider that showed it, not to the row's own.
    if (bannerShown.empty()) {
      if (button("Show BANNER")) ShowAd(tag, &provider, AdType::banner);
    } else if (button("Hide BANNER")) {
      try {
        // A provider that has gone gives null, and the cast of null is null, so the call is
        // skipped.
        if (auto* shown = dynamic_cast<IBannerProvider*>(Provider(live, bannerShown))) shown->HideBanner();
      } catch (const std::exception& error) {
        if (QZLogger::DEBUG()) QZLogger::Warning(std::string("Exception: ") + error.what());
      }
      // Cleared even when hiding threw or the provider had gone; otherwise no row could offer a
      // banner again.
      bannerShown.clear();
    }
  }
  if (auto* video = dynamic_cast<IVideoProvider*>(&provider)) {
    if (availableVideoProviders.contains(tag)) {
      if (button("Show VIDEO")) ShowAd(tag, &provider, AdType::video);
    } else if (button("Cache VIDEO")) {
      // The button keeps this text until the timed check finds the video available.
      video->CacheVideo(adVariant);
    }
  }
}

// No provider object stands behind this row, so both labels are fixed and there is nothing to
// test.
void ProvidersGUI::DrawDeclaredRow(const std::string& tag, float y) {
  const auto label = static_cast<float>(labelWidth);
  const auto row = static_cast<float>(fieldHeight);
  ::Engine::GUI::TextField({0, y, label, row}, tag);
  ::Engine::GUI::Label({label, y, label, row}, "FALSE", styles.falseLabel);
  ::Engine::GUI::Label({2 * label, y, label, row}, "TRUE", styles.trueLabel);
}

void ProvidersGUI::DrawSideButtons() {
  const float w = Width(), h = Height();
  // The heights are fractions of the screen: 0.15 on a screen 1000 pixels high is 150. Steps of
  // 0.1 match the button height, so the four stack without overlapping; a fifth belongs at 0.55.
  const struct {
    float y;
    const char* text;
    std::optional<Platform> platform;
  } buttons[] = {{0.15f, "Refresh Providers", std::nullopt},
                 {0.25f, "Show Android Configuration", Platform::Android},
                 {0.35f, "Show iOS Configuration", Platform::iOS},
                 {0.45f, "Show Amazon Configuration", Platform::Amazon}};
  for (const auto& b : buttons) {
    if (!::Engine::GUI::Button({0.8f * w, b.y * h, 0.2f * w, 0.1f * h}, b.text, styles.button)) continue;
    // An entry without a platform is the refresh button.
    if (b.platform) LoadProvidersConfig(*b.platform);
    else RefreshProviders();
  }
}

}  // namespace PM
