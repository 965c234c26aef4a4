#include "tests/core/initialization/FakeServices.h"

#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "core/ServiceTypeName.h"

namespace Fakes {
using Orvandel::InitializeAfterServicesAttribute;
using Orvandel::RequiredServicesAttribute;
using Orvandel::ServiceIdentifyingTypeAttribute;
using Orvandel::TypeRegistry;
using Names = std::vector<std::string>;

namespace {
std::vector<std::function<void()>>& PendingAsync() {
  static std::vector<std::function<void()>> pending;
  return pending;
}
// Holds the addresses of the registry's own entries, not copies, so each pointer is usable only
// until Unregister takes that type back.
std::vector<const Orvandel::TypeInfo*>& Registered() {
  static std::vector<const Orvandel::TypeInfo*> types;
  return types;
}

// Registers a type and notes it for Unregister before the caller chains further declarations onto
// the returned builder. A type registered directly through TypeRegistry would be left behind after
// Unregister.
template <class T>
Orvandel::TypeBuilder<T> Add(const std::string& name) {
  auto builder = TypeRegistry::Register<T>(name);
  Registered().push_back(&builder.Info());
  return builder;
}
}  // namespace

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::function<bool(const std::string&)>& InitializeResult() {
  static std::function<bool(const std::string&)> result;
  return result;
}

void Recorded::Record(const std::string& what) const {
  // typeid on the polymorphic *this names the most derived class, so an entry reads like "init
  // Fakes.DataService" although the call comes from SyncService.
  Journal().push_back(what + " " + Orvandel::ServiceTypeName(typeid(*this)));
}

void SyncService::OnInitialize() { Record("init"); }
void SyncService::OnDeinitialize() { Record("deinit"); }

void AsyncService::OnInitialize(std::function<void(bool)> done) {
  Record("init");
  // The name is taken now and copied into the callback, while InitializeResult is looked up when
  // the callback runs. A test can therefore set the hook after the start has begun; without a hook
  // the service reports success.
  const std::string name = Orvandel::ServiceTypeName(typeid(*this));
  PendingAsync().push_back([done, name] { done(InitializeResult() ? InitializeResult()(name) : true); });
}

void AsyncService::OnDeinitialize(std::function<void()> done) {
  Record("deinit");
  PendingAsync().push_back(done);
}

void AsyncService::FinishPending() {
  while (!PendingAsync().empty()) {
    // The batch leaves the queue before it runs, because a callback may let the core start another
    // service and push a new entry, which would invalidate an iteration over the same vector. The
    // clear gives the moved-from vector a definite empty state. If A's completion queues B, B runs
    // in the next round of the outer loop.
    auto pending = std::move(PendingAsync());
    PendingAsync().clear();
    for (auto& p : pending) p();
  }
}

void RegisterGameServices() {
  using namespace Orvandel;
  Add<INativeStoreService>("Fakes.INativeStoreService").Interface().Implements<ICoreService>().Declare<ServiceIdentifyingTypeAttribute>();
  Add<IConsentService>("Fakes.IConsentService").Interface().Implements<ICoreService>().Declare<ServiceIdentifyingTypeAttribute>();
  // Plain classes, in the game's registry order.
  Add<GameHostClient>("Fakes.GameHostClient")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(Names{"Orvandel.Engine.IEngineHostService"})
      .Declare<InitializeAfterServicesAttribute>(Names{"Orvandel.IPluginsService"});
  Add<AndroidPurchaseReporting>("Fakes.AndroidPurchaseReporting")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(Names{"Fakes.INativeStoreService"});
  Add<ChatModule>("Fakes.ChatModule").Base<CoreService>();
  Add<FriendsModule>("Fakes.FriendsModule").Base<CoreService>();
  Add<MailboxModule>("Fakes.MailboxModule").Base<CoreService>();
  Add<MatchmakingModule>("Fakes.MatchmakingModule").Base<CoreService>();
  Add<ProxyModule>("Fakes.ProxyModule").Base<CoreService>();
  Add<ConsentService>("Fakes.ConsentService").Base<CoreService>().Implements<IConsentService>();
  Add<DataPointService>("Fakes.DataPointService")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(Names{"Fakes.GameHostClient", "Orvandel.Data.IDataService"});
  Add<GooglePlayStoreService>("Fakes.GooglePlayStoreService")
      .Base<AsyncCoreService>()
      .Implements<INativeStoreService>()
      .Declare<RequiredServicesAttribute>(Names{});
  Add<DownloadAssetsManager>("Fakes.DownloadAssetsManager")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(Names{"Fakes.AssetsService"});
  // Implementations of keyed interfaces, named by the configuration.
  Add<LoggerConfiguratorService>("Fakes.LoggerConfiguratorService")
      .Base<AsyncCoreService>()
      .Implements<Logging::ILoggerConfiguratorService>()
      .Declare<RequiredServicesAttribute>(Names{});
  Add<DataService>("Fakes.DataService")
      .Base<CoreService>()
      .Implements<Data::IDataService>()
      .Declare<RequiredServicesAttribute>(Names{"Orvandel.Engine.IEngineHostService"})
      .Declare<InitializeAfterServicesAttribute>(Names{"Orvandel.Logging.ILoggerConfiguratorService"});
  Add<ActivityService>("Fakes.ActivityService")
      .Base<CoreService>()
      .Implements<IActivityService>()
      .Declare<RequiredServicesAttribute>(Names{})
      .Declare<InitializeAfterServicesAttribute>(Names{"Orvandel.Logging.ILoggerConfiguratorService",
                                                       "Orvandel.States.IStateService", "Orvandel.UI.IUIService"});
  Add<LocalizationService>("Fakes.LocalizationService")
      .Base<CoreService>()
      .Implements<Localization::ILocalizationService>()
      .Declare<RequiredServicesAttribute>(Names{})
      .Declare<InitializeAfterServicesAttribute>(
          Names{"Orvandel.Logging.ILoggerConfiguratorService", "Orvandel.Data.IDataService"});
  Add<InputService>("Fakes.InputService")
      .Base<CoreService>()
      .Implements<Input::IInputService>()
      .Declare<RequiredServicesAttribute>(Names{})
      .Declare<InitializeAfterServicesAttribute>(Names{"Orvandel.Logging.ILoggerConfiguratorService"});
  Add<AssetsService>("Fakes.AssetsService")
      .Base<CoreService>()
      .Implements<Assets::IAssetsService>()
      .Declare<RequiredServicesAttribute>(Names{});
  // Has no Base call because PluginsService implements its interface directly instead of deriving
  // from CoreService.
  Add<PluginsService>("Fakes.PluginsService")
      .Implements<IPluginsService>()
      .Declare<RequiredServicesAttribute>(Names{})
      .Declare<InitializeAfterServicesAttribute>(
          Names{"Orvandel.Logging.ILoggerConfiguratorService", "Fakes.INativeStoreService"});
}

void RegisterCycle() {
  using namespace Orvandel;
  // Each class requires the other, so no start order can satisfy both.
  Add<CycleA>("Fakes.CycleA").Base<CoreService>().Declare<RequiredServicesAttribute>(Names{"Fakes.CycleB"});
  Add<CycleB>("Fakes.CycleB").Base<CoreService>().Declare<RequiredServicesAttribute>(Names{"Fakes.CycleA"});
}

void RegisterSecondNativeStore() {
  using namespace Orvandel;
  // Purchase reporting requires exactly one native store.
  Add<SecondNativeStore>("Fakes.SecondNativeStore")
      .Base<CoreService>()
      .Implements<INativeStoreService>()
      .Declare<RequiredServicesAttribute>(Names{});
}

void Unregister() {
  // Reverse order removes a class before the interface that was registered ahead of it. The list
  // is emptied next, as its pointers refer to entries that have been taken back.
  for (auto it = Registered().rbegin(); it != Registered().rend(); ++it) TypeRegistry::Unregister(**it);
  Registered().clear();
  Journal().clear();
  InitializeResult() = nullptr;
  PluginsService::readyAtStart = true;
  // Leftover completions are dropped without being run, so a test that stops halfway does not hand
  // its callbacks to the next one.
  PendingAsync().clear();
}

// The extra text is pasted unchanged after the closing brace of servicesConfig, still inside
// servicesFacade, so it has to start with a comma, for example ,"key":1. Tests also edit the
// result as text: they search for the empty remoteConfigHandlerTypeName entry and insert sections
// before the last brace, so the spelling, the spacing and the final character matter.
std::string ConfigDocument(bool automatic, const std::string& extraFacade) {
  return std::string(R"({"servicesFacade":{"initializeCoreAutomatically":)") + (automatic ? "true" : "false") +
         R"(,"remoteConfigHandlerTypeName":"","servicesConfig":{)"
         R"("loggerConfiguratorServiceType":"Fakes.LoggerConfiguratorService",)"
         R"("engineHostServiceType":"Orvandel.Engine.EngineHostService",)"
         R"("dataServiceType":"Fakes.DataService",)"
         R"("activityModuleType":"Fakes.ActivityService",)"
         R"("localizationServiceType":"Fakes.LocalizationService",)"
         R"("inputServiceType":"Fakes.InputService",)"
         R"("assetsServiceType":"Fakes.AssetsService",)"
         R"("pluginsServiceType":"Fakes.PluginsService"})" +
         extraFacade + R"(},"diagnostics":{"throwExceptions":"true"}})";
}

}  // namespace Fakes
