#pragma once
// Stand-in services for the module core's tests: one for every service the
// game starts, registered under test names with the real declarations, and
// a journal of what the core did with them.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/AsyncCoreService.h"
#include "core/CoreService.h"
#include "core/IActivityService.h"
#include "core/IEngineHostService.h"
#include "core/assets/IAssetsService.h"
#include "core/input/IInputService.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/ILoggerConfiguratorService.h"
#include "core/services/IPluginsService.h"
#include "tests/support/AssetsServiceStub.h"
#include "tests/support/DataServiceStub.h"

namespace Fakes {

// Entries look like "init Fakes.InputService" or "deinit Fakes.InputService" and keep the order of
// the calls, so start and stop order can be compared.
std::vector<std::string>& Journal();

// What a stand-in reports when it starts; keyed by its registered name.
std::function<bool(const std::string&)>& InitializeResult();

class Recorded {
 public:
  // Makes the class polymorphic, which Record depends on: without a virtual function typeid(*this)
  // would give Recorded for every service.
  virtual ~Recorded() = default;

 protected:
  void Record(const std::string& what) const;
};

class SyncService : public Orvandel::CoreService, protected Recorded {
 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;
};

// Reports its start and stop on the next call of FinishPending().
class AsyncService : public Orvandel::AsyncCoreService, protected Recorded {
 public:
  // Also runs completions that are queued while it works, so one call can carry a chain of
  // services through. Until it is called, an asynchronous service stays unfinished.
  static void FinishPending();

 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;
};

// Adds no members: the type serves as the key by which AndroidPurchaseReporting requires a store.
// Virtual inheritance lets an implementing class share one ICoreService subobject with its other
// bases that also inherit it virtually.
class INativeStoreService : public virtual Orvandel::ICoreService {};
class IConsentService : public virtual Orvandel::ICoreService {};

struct LoggerConfiguratorService : AsyncService, Orvandel::Logging::ILoggerConfiguratorService {
  std::shared_ptr<Orvandel::FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() override { return nullptr; }
};
struct DataService : SyncService, Orvandel::Data::Testing::DataServiceStub {};
struct ActivityService : SyncService, Orvandel::IActivityService {
  bool IsEntered() const override { return false; }
  // Answers within the call itself, and an empty callback is allowed. IsEntered stays false
  // afterwards, since no state is kept.
  void Enter(bool, Callback callback) override {
    if (callback) callback(true);
  }
  void Exit(bool, Callback callback) override {
    if (callback) callback(true);
  }
};
// Answers every lookup with the key and knows no language.
struct LocalizationService : SyncService, Orvandel::Localization::ILocalizationService {
  using ILocalizationService::GetStringFormat;
  LanguagePtr ActiveLanguage() const override { return nullptr; }
  LanguagePtr GetLanguage(std::string_view) const override { return nullptr; }
  std::string GetString(std::string_view key) const override { return std::string(key); }
  std::string GetString(std::string_view key, std::string_view) const override { return std::string(key); }
  std::string GetString(std::string_view key, const LanguagePtr&) const override { return std::string(key); }
  std::string GetStringFormat(std::string_view key, std::span<const Engine::FormatArg>) const override {
    return std::string(key);
  }
  // The comma expression fills text with the key before returning false, so a caller that ignores
  // the result still has something to show: "menu.play" gives the text "menu.play" and false.
  bool TryGetString(std::string_view key, std::string& text) const override { return (text = key, false); }
  bool TryGetString(std::string_view key, std::string_view, std::string& text) const override {
    return (text = key, false);
  }
  bool TryGetString(std::string_view key, const LanguagePtr&, std::string& text) const override {
    return (text = key, false);
  }
  bool TryGetStringFormat(std::string_view key, std::string& text, std::span<const Engine::FormatArg>) const override {
    return (text = key, false);
  }
  std::string ApplyBiDi(std::string_view text) const override { return std::string(text); }
  std::string ApplyBiDi(std::string_view text, const LanguagePtr&) const override { return std::string(text); }
  void SetActiveLanguage(int) override {}
  void SetActiveLanguage(std::string_view) override {}
  void SetActiveLanguage(const LanguagePtr&) override {}
  std::vector<std::string> GetAllLanguageNames() const override { return {}; }
  const std::vector<LanguagePtr>& GetAllLanguages() const override { return languages; }
  std::vector<std::string> GetAllLocales(std::string_view) const override { return {}; }
  std::vector<std::string> GetAllLocales() const override { return {}; }
  std::vector<std::string> GetAllStrings(const LanguagePtr&) const override { return {}; }
  std::vector<std::string> GetAllStrings() const override { return {}; }
  bool ValidateFont(const FontPtr&, std::string_view) override { return true; }
  bool FontSupportsLanguage(const FontPtr&, const LanguagePtr&) override { return true; }
  FontPtr ValidateFontForCurrentLanguage(const FontPtr& font) override { return font; }
  void RegisterILanguageChangeObserver(Orvandel::Localization::ILanguageChangeObserver*) override {}
  void UnregisterILanguageChangeObserver(Orvandel::Localization::ILanguageChangeObserver*) override {}
  Engine::Event<const LanguagePtr&>& LanguageChanged() override { return languageChanged; }

  std::vector<LanguagePtr> languages;
  Engine::Event<const LanguagePtr&> languageChanged;
};
struct InputService : SyncService, Orvandel::Input::IInputService {
  Orvandel::Input::UIInputDispatcher* EventSystem() const override { return nullptr; }
};
struct AssetsService : SyncService, Orvandel::Assets::Testing::AssetsServiceStub {};
// The plug-ins bridge reports IsInitialized only once the plug-in manager is
// ready, which a test decides.
struct TouchSystem : PM::CoreModule::ISystem {
  Engine::Event<> enableAllTouches, disableAllTouches, backFromBackground;
  Engine::Event<>& EnableAllTouches() override { return enableAllTouches; }
  Engine::Event<>& DisableAllTouches() override { return disableAllTouches; }
  Engine::Event<>& BackFromBackground() override { return backFromBackground; }
  std::string GetDeviceLocalization() override { return {}; }
};
// Records its own calls, as it does not pass through SyncService, and serves as its own IConfig,
// so parameters and newConfigDownloaded are what Config() exposes.
struct PluginsService : Orvandel::IPluginsService, protected Recorded, PM::CoreModule::IConfig {
  // Static because the core creates the instance during start-up, before a test has an object to
  // set. Initialize reads it, so it must be set before the start; Unregister puts it back to true.
  static inline bool readyAtStart = true;
  TouchSystem system;
  bool ready = false;
  std::map<std::string, std::string> parameters;
  Engine::Event<> initialized, newConfigDownloaded;

  bool IsInitialized() const override { return ready; }
  void Initialize() override {
    Record("init");
    // Raises no event: with readyAtStart true the service is simply ready when this returns, and
    // with false it waits for BecomeReady, which does raise initialized.
    ready = readyAtStart;
  }
  void Deinitialize() override { Record("deinit"); }
  void BecomeReady() {
    // Set before the event is raised so that a handler asking IsInitialized already gets true.
    ready = true;
    initialized.Raise();
  }
  Engine::Event<>& Initialized() override { return initialized; }
  PM::CoreModule::IConfig* Config() override { return this; }
  PM::CoreModule::ITracking* Tracking() override { return nullptr; }
  PM::CoreModule::ISystem* System() override { return &system; }
  PM::CoreModule::IGameServices* GameServices() override { return nullptr; }
  PM::CoreModule::IAds* Ads() override { return nullptr; }
  PM::CoreModule::ISocial* Social() override { return nullptr; }
  std::string GetParameter(const std::string& key, const std::string& defaultValue) override {
    auto it = parameters.find(key);
    // A stored empty text counts as missing: with parameters["k"] = "" and the default "d" the
    // result is "d". The lookup uses find, so asking for an unknown key adds no entry.
    return it == parameters.end() || it->second.empty() ? defaultValue : it->second;
  }
  Engine::Event<>& NewConfigDownloaded() override { return newConfigDownloaded; }
  bool IsInReview() override { return false; }
};
struct GameHostClient : SyncService {};
struct AndroidPurchaseReporting : SyncService {};
struct ChatModule : SyncService {};
struct FriendsModule : SyncService {};
struct MailboxModule : SyncService {};
struct MatchmakingModule : SyncService {};
struct ProxyModule : SyncService {};
struct ConsentService : SyncService, IConsentService {};
struct DataPointService : SyncService {};
struct GooglePlayStoreService : AsyncService, INativeStoreService {};
struct DownloadAssetsManager : SyncService {};
// For the error cases.
struct CycleA : SyncService {};
struct CycleB : SyncService {};
struct SecondNativeStore : SyncService, INativeStoreService {};

// Registers the stand-ins of the game's full service list (and, when asked,
// the extra ones of a case); Unregister takes them all back.
void RegisterGameServices();
// Adds only the two cycle classes; the game's list is registered separately by
// RegisterGameServices.
void RegisterCycle();
void RegisterSecondNativeStore();
void Unregister();

// The configuration document that names the keyed stand-ins.
std::string ConfigDocument(bool automatic = false, const std::string& extraFacade = "");

}  // namespace Fakes
