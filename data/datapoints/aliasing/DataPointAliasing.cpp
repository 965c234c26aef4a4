#include "data/datapoints/aliasing/DataPointAliasing.h"

#include <algorithm>
#include <exception>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/ReflectionUtility.h"
#include "core/utility/SystemExceptions.h"
#include "data/ConflictingDataProviders.h"
#include "data/IDataService.h"
#include "data/datapoints/CachedDataPointDataProvider.h"
#include "data/datapoints/ContainerDataPointParametersProvider.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/providers/DictionaryDataProvider.h"

namespace Orvandel::DataPoints::Aliasing {

namespace {

constexpr const char* kClassName = "DataPointAliasing";
constexpr const char* kAssigningAliasFailed = "Assigning alias failed.";

Data::IDataService* DataService() { return Core::Data(); }

std::string StoredId(const DataPointDataProvider& provider, const std::string& profileIdentifier) {
  return ContainerDataPointParametersProvider::StoredDataPointId(provider.DataIdentifier(), profileIdentifier);
}

std::vector<std::string> ProfileIdentifiers() {
  std::vector<std::string> identifiers;
  if (auto* data = DataService())
    for (const auto& profile : data->GetProfiles())
      if (profile) identifiers.push_back(profile->UniqueIdentifier());
  return identifiers;
}

std::string Bool(bool value) { return value ? "True" : "False"; }

void Call(const DataPointAliasing::SuccessCallback& callback, bool value) {
  if (callback) callback(value);
}

// A plain provider over one data point, for one profile of a container.
std::shared_ptr<DataPointDataProvider> MakeDataPointProvider(const DataPointDataProvider& like,
                                                             const std::string& profileIdentifier,
                                                             const std::string& dataPointId) {
  auto provider = std::make_shared<DataPointDataProvider>();
  provider->SetDataIdentifier(like.DataIdentifier());
  provider->SetProfileIdentifier(profileIdentifier);
  provider->SetSerializationFormat(like.SerializationFormat());
  provider->SetDataPointId(dataPointId);
  return provider;
}

std::shared_ptr<CachedDataPointDataProvider> AsCached(const std::shared_ptr<DataPointDataProvider>& provider) {
  return std::dynamic_pointer_cast<CachedDataPointDataProvider>(provider);
}

// A cached provider for another profile of the same container, with the
// same save-to-server choice, over the parameters stored for that profile.
std::shared_ptr<DataPointDataProvider> MakeCachedProvider(CachedDataPointDataProvider& like,
                                                          const std::string& profileIdentifier) {
  auto provider = std::make_shared<CachedDataPointDataProvider>();
  provider->SetDataIdentifier(like.DataIdentifier());
  provider->SetProfileIdentifier(profileIdentifier);
  provider->SetSerializationFormat(like.SerializationFormat());
  provider->SetParametersProvider(std::make_shared<ContainerDataPointParametersProvider>(*provider));
  provider->SetSaveToServer(like.SaveToServer());
  return provider;
}

}  // namespace

// The state of the pending assignment.
struct DataPointAliasing::ConflictWork {
  struct Pair {
    std::string profileIdentifier;
    ProviderPtr current;
    ProviderPtr alternative;
  };
  ProviderPtr provider;
  std::shared_ptr<AliasArgs> aliasArgs;
  std::vector<Pair> pairs;
  bool decided = false;
  bool markedForDeinitialization = false;
};

struct DataPointAliasing::Assignment {
  std::shared_ptr<AssignAliasRequest> request;
  std::shared_ptr<AliasingService> service;
  std::string uniqueIdentifier;
  std::vector<std::shared_ptr<AssignAliasArgs>> args;
  std::vector<DataPointAliasParameters> serverInfo;
  std::vector<std::shared_ptr<AssignAliasArgs>> toAssign;
  std::vector<std::shared_ptr<AssignAliasArgs>> goingOnline;
  std::vector<std::shared_ptr<ConflictWork>> conflicts;
  std::vector<DataPointAliasParameters> replacement;
  size_t decisions = 0;
  bool resolutionFailed = false;
  bool restartRequired = false;
  bool checking = false;
  // Providers whose running conflict resolution the request waits for.
  std::vector<std::pair<ProviderPtr, Data::IDataProvider::DataConflictResolutionFinishedHandler>> waits;
  size_t waitsLeft = 0;
  bool waitedRestart = false;

  std::shared_ptr<ConflictWork> ConflictOf(const ProviderPtr& provider, const std::shared_ptr<AliasArgs>& aliasArgs) {
    for (auto& work : conflicts)
      if (work->provider == provider) return work;
    auto work = std::make_shared<ConflictWork>();
    work->provider = provider;
    work->aliasArgs = aliasArgs;
    conflicts.push_back(work);
    return work;
  }
  void StopWaiting() {
    for (auto& [provider, handler] : waits) provider->RemoveDataConflictResolutionFinished(handler);
    waits.clear();
  }
};

struct DataPointAliasing::RetryGroup {
  std::string serviceKey;
  std::vector<std::string> containerKeys;
  bool started = false;
};

struct DataPointAliasing::RetryState {
  std::vector<RetryGroup> groups;
  size_t answered = 0;
  bool anySucceeded = false;
  bool listening = false;
};

DataPointAliasing::DataPointAliasing(std::shared_ptr<Configuration::DataPointConfigNode> configNode,
                                     DataPointClient* client)
    : configNode_(std::move(configNode)), client_(client), alive_(std::make_shared<bool>(true)) {
  if (!configNode_) configNode_ = std::make_shared<Configuration::DataPointConfigNode>();
}

DataPointAliasing::~DataPointAliasing() {
  *alive_ = false;
  StopRetryListening();
  DropPendingRequest(false);
}

void DataPointAliasing::DropPendingRequest(bool abortRequests) {
  if (!work_) return;
  auto assignment = std::move(work_);
  work_ = nullptr;
  pendingRequest_ = nullptr;
  assignment->StopWaiting();
  auto service = std::move(assignment->service);
  if (abortRequests)
    for (const auto& args : assignment->request->aliasArgs)
      if (args->dataPointDataProvider) args->dataPointDataProvider->AbortRequest();
  // The callers still hear back: nothing waits forever on a request that
  // the shutdown dropped.
  if (assignment->request->callbackLegacy) assignment->request->callbackLegacy(false, false);
  Call(assignment->request->callback, false);
}

// --- start-up and shutdown -------------------------------------------------------

void DataPointAliasing::Initialize() {
  services_.clear();
  for (const auto& definition : configNode_->aliasingServices) {
    auto service = Utility::ReflectionUtility::CreateInstance<AliasingService>(definition.dataPointAliasingServiceType);
    if (!service) {
      Log::WarningFormat("Invalid type for aliasing services '{0}'", definition.key);
      continue;
    }
    const bool taken = std::any_of(services_.begin(), services_.end(),
                                   [&](const auto& entry) { return entry.first == definition.key; });
    if (taken) {
      Log::ErrorFormat("Aliasing service key '{0}' is defined more than once. Check 'Data Point Data Provider ConfigNode'.",
                       definition.key);
      continue;
    }
    service->SetDefinition(definition);
    services_.emplace_back(definition.key, std::move(service));
  }
  initialized_ = true;

  auto* data = DataService();
  if (!data || data->InternalContainerKey().empty()) {
    Log::Error(
        "Core.Data.InternalContainerKey is undefined. It is required that it is defined for DataPointAliasing to work.");
    return;
  }
  CopyLegacyRequests();
  // The list is in the store's shape from the first start on, even before
  // anything is remembered.
  PendingClearRequestsProperty(true);
  RetryPendingClearRequests();
}

void DataPointAliasing::Deinitialize() {
  StopRetryListening();
  retry_.reset();
  services_.clear();
  initialized_ = false;
  DropPendingRequest(true);
}

bool DataPointAliasing::TryGetAliasingService(const std::string& serviceKey,
                                              std::shared_ptr<AliasingService>& service) const {
  service.reset();
  if (!initialized_) return false;
  for (const auto& [key, registered] : services_)
    if (key == serviceKey) {
      service = registered;
      return true;
    }
  return false;
}

bool DataPointAliasing::ResolveDefaultKey(std::string& key) const {
  key = configNode_->defaultAliasingServiceKey;
  const bool defined = std::any_of(configNode_->aliasingServices.begin(), configNode_->aliasingServices.end(),
                                   [&](const auto& definition) { return definition.key == key; });
  if (!defined)
    Log::ErrorFormat(
        "Default aliasing service is not configured correctly. '{0}' is not valid aliasing service. Check 'Data Point "
        "Data Provider ConfigNode'.",
        key);
  return defined;
}

// --- alias strings ---------------------------------------------------------------

std::optional<std::string> DataPointAliasing::GetAliasType(AliasingService& service,
                                                           const std::string& profileIdentifier) const {
  std::string type = Data::DictionaryDataProvider::CreateProfileString(service.ServiceIdentifier(), profileIdentifier);
  if (!client_) return type;
  const auto& configuration = client_->ClientConfiguration();
  if (!configuration.requireUniqueAppId) return type;
  if (configuration.uniqueAppId.empty()) {
    Exceptions::Throw(
        InvalidOperationException("UniqueAppId is required but not configured. Check DataPointDataProvider configNode."));
    return std::nullopt;
  }
  return configuration.uniqueAppId + "-" + type;
}

std::string DataPointAliasing::GetAliasId(const std::string& dataIdentifier, const std::string& uniqueIdentifier) {
  return "alias_" + dataIdentifier + "_" + uniqueIdentifier;
}

// --- queries ---------------------------------------------------------------------

std::vector<AliasParameters>* DataPointAliasing::GetAliasList(const ProviderPtr& provider) const {
  if (!provider || !provider->ResponseData()) return nullptr;
  return &provider->ResponseData()->aliases;
}

bool DataPointAliasing::HasDataPointAlias(const ProviderPtr& provider) {
  std::string key;
  return ResolveDefaultKey(key) && HasDataPointAlias(provider, key);
}

bool DataPointAliasing::HasDataPointAlias(const ProviderPtr& provider, const std::string& serviceKey) {
  std::shared_ptr<AliasingService> service;
  if (!TryGetAliasingService(serviceKey, service)) return false;
  return HasDataPointAlias(provider, serviceKey, service->UniqueIdentifier());
}

bool DataPointAliasing::HasDataPointAlias(const ProviderPtr& provider, const std::string& serviceKey,
                                          const std::string& uniqueIdentifier) {
  std::shared_ptr<AliasingService> service;
  if (!TryGetAliasingService(serviceKey, service) || !provider) return false;
  const std::string unique = uniqueIdentifier.empty() ? service->UniqueIdentifier() : uniqueIdentifier;
  const auto* list = GetAliasList(provider);
  if (!list || list->empty()) return false;
  const auto type = GetAliasType(*service, provider->ProfileIdentifier());
  if (!type) return false;
  const AliasParameters wanted(*type, GetAliasId(provider->DataIdentifier(), unique));
  return std::any_of(list->begin(), list->end(), [&](const AliasParameters& alias) { return wanted.Equals(alias); });
}

bool DataPointAliasing::HasDataPointAlias(const ProviderPtr& provider, AliasingService& service) {
  if (!provider) return false;
  const auto* list = GetAliasList(provider);
  if (!list || list->empty()) return false;
  const auto type = GetAliasType(service, provider->ProfileIdentifier());
  if (!type) return false;
  const AliasParameters wanted(*type, GetAliasId(provider->DataIdentifier(), service.UniqueIdentifier()));
  return std::any_of(list->begin(), list->end(), [&](const AliasParameters& alias) { return wanted.Equals(alias); });
}

// --- remembered removals -----------------------------------------------------------

std::shared_ptr<SmartProperty<std::vector<AssignAliasData>>> DataPointAliasing::PendingClearRequestsProperty(
    bool create) const {
  auto* data = DataService();
  if (!data || data->InternalContainerKey().empty()) return nullptr;
  // Created at start (Initialize); until then there is no list to read.
  if (!create && !data->ContainsPropertyKey(PendingClearRequestsKey)) return nullptr;
  return data->GetProperty<std::vector<AssignAliasData>>(PendingClearRequestsKey, {}, data->InternalContainerKey());
}

std::vector<AssignAliasData> DataPointAliasing::PendingClearRequests() const {
  auto property = PendingClearRequestsProperty();
  return property ? property->Value() : std::vector<AssignAliasData>();
}

void DataPointAliasing::SaveRemembered(std::function<void()> then) {
  auto* data = DataService();
  if (!data) {
    if (then) then();
    return;
  }
  data->SavePropertyImmediately(PendingClearRequestsKey, [then](const std::string&, bool) {
    if (then) then();
  });
}

void DataPointAliasing::CopyLegacyRequests() {
  auto* data = DataService();
  if (!data || !data->ContainsPropertyKey(LegacyPendingClearRequestsKey)) return;
  auto legacy = data->GetProperty<std::vector<DataPointProvider::Aliasing::AssignAliasData>>(
      LegacyPendingClearRequestsKey, {}, data->InternalContainerKey());
  std::vector<AssignAliasData> converted;
  if (legacy)
    for (const auto& old : legacy->Value()) converted.push_back({old.dataContainerKey, old.aliasingServiceKey});
  if (auto property = PendingClearRequestsProperty(true)) {
    property->SetValue(converted);
    data->SavePropertyImmediately(PendingClearRequestsKey);
  }
  data->DeleteProperty(LegacyPendingClearRequestsKey);
}

void DataPointAliasing::RetryPendingClearRequests() {
  const auto requests = PendingClearRequests();
  if (requests.empty()) return;
  auto state = std::make_shared<RetryState>();
  for (const auto& request : requests) {
    auto group = std::find_if(state->groups.begin(), state->groups.end(),
                              [&](const auto& g) { return g.serviceKey == request.aliasingServiceKey; });
    if (group == state->groups.end()) {
      state->groups.push_back({request.aliasingServiceKey, {}, false});
      group = std::prev(state->groups.end());
    }
    if (std::find(group->containerKeys.begin(), group->containerKeys.end(), request.dataContainerKey) ==
        group->containerKeys.end())
      group->containerKeys.push_back(request.dataContainerKey);
  }
  retry_ = state;
  StartReadyRetries();
}

// A removal needs its containers open; a retry at start-up waits for the
// containers that are still opening (a data-point container opens only after
// its download), else it could never succeed.
bool DataPointAliasing::IsRetryReady(const RetryGroup& group) const {
  auto* data = DataService();
  if (!data) return true;
  for (const auto& key : group.containerKeys)
    if (data->HasContainer(key) && !data->IsContainerInitialized(key) && data->IsContainerInitializing(key))
      return false;
  return true;
}

void DataPointAliasing::StartReadyRetries() {
  auto state = retry_;
  if (!state) return;
  bool waiting = false;
  for (size_t i = 0; i < state->groups.size(); ++i) {
    auto& group = state->groups[i];
    if (group.started) continue;
    if (!IsRetryReady(group)) {
      waiting = true;
      continue;
    }
    group.started = true;
    std::vector<AliasArgs> list;
    bool missing = false;
    for (const auto& key : group.containerKeys) {
      auto provider = providerLookup_ ? providerLookup_(key) : nullptr;
      if (!provider) missing = true;
      list.push_back({key, provider, false});
    }
    std::weak_ptr<bool> alive = alive_;
    auto answer = [this, alive, state, i](bool ok) {
      if (auto a = alive.lock(); !a || !*a) return;
      OnRetryAnswered(state, i, ok);
    };
    if (missing) {
      answer(false);
      continue;
    }
    try {
      ClearDataPointsAliases(list, group.serviceKey, answer);
    } catch (const std::exception& e) {
      Log::Error(e.what());
      answer(false);
    }
  }
  if (waiting && !state->listening) {
    if (auto* data = DataService()) {
      data->ContainerInitializationSucceeded().Add(
          ::Engine::Delegate<void(const std::string&)>::Bind(this, &DataPointAliasing::OnContainerReported));
      data->ContainerInitializationFailed().Add(
          ::Engine::Delegate<void(const std::string&)>::Bind(this, &DataPointAliasing::OnContainerReported));
      state->listening = true;
    }
  } else if (!waiting) {
    StopRetryListening();
  }
}

void DataPointAliasing::OnContainerReported(const std::string&) { StartReadyRetries(); }

void DataPointAliasing::StopRetryListening() {
  if (!retry_ || !retry_->listening) return;
  retry_->listening = false;
  if (auto* data = DataService()) {
    data->ContainerInitializationSucceeded().Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &DataPointAliasing::OnContainerReported));
    data->ContainerInitializationFailed().Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &DataPointAliasing::OnContainerReported));
  }
}

void DataPointAliasing::OnRetryAnswered(const std::shared_ptr<RetryState>& state, size_t groupIndex, bool success) {
  if (success) {
    state->anySucceeded = true;
    if (auto property = PendingClearRequestsProperty()) {
      auto requests = property->Value();
      const std::string& serviceKey = state->groups[groupIndex].serviceKey;
      std::erase_if(requests, [&](const AssignAliasData& r) { return r.aliasingServiceKey == serviceKey; });
      property->SetValue(requests);
    }
  }
  if (++state->answered < state->groups.size()) return;
  if (retry_ == state) {
    StopRetryListening();
    retry_.reset();
  }
  if (state->anySucceeded) SaveRemembered(nullptr);
}

// --- removal -----------------------------------------------------------------------

void DataPointAliasing::ClearDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                                            SuccessCallback callback) {
  std::string key;
  if (!ResolveDefaultKey(key)) {
    Call(callback, false);
    return;
  }
  ClearDataPointAlias(provider, containerKey, key, std::move(callback));
}

void DataPointAliasing::ClearDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                                            const std::string& serviceKey, SuccessCallback callback) {
  ClearDataPointsAliases({AliasArgs{containerKey, provider, false}}, serviceKey, std::move(callback));
}

void DataPointAliasing::ClearDataPointsAliases(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                                               SuccessCallback callback) {
  std::shared_ptr<AliasingService> service;
  if (!TryGetAliasingService(serviceKey, service)) {
    Log::ErrorFormat("Invalid aliasing service key '{0}'", serviceKey);
    Call(callback, false);
    return;
  }
  for (const auto& args : aliasArgs)
    if (!args.dataPointDataProvider || !args.dataPointDataProvider->IsInitialized()) {
      Log::Warning("Cannot clear alias when data container is not initialized.");
      Call(callback, false);
      return;
    }
  if (!client_) {
    Call(callback, false);
    return;
  }
  DataPointClient::AliasList list;
  const std::string unique = service->UniqueIdentifier();
  for (const auto& args : aliasArgs)
    for (const auto& profile : ProfileIdentifiers()) {
      const std::string id = StoredId(*args.dataPointDataProvider, profile);
      if (id.empty()) continue;
      auto type = GetAliasType(*service, profile);
      if (!type) {
        Call(callback, false);
        return;
      }
      list.emplace_back(id, *type, GetAliasId(args.dataPointDataProvider->DataIdentifier(), unique));
    }
  std::weak_ptr<bool> alive = alive_;
  client_->RemoveAliases(list, [this, alive, aliasArgs, serviceKey, service,
                                callback](std::shared_ptr<DataPointResponse> reply) {
    if (auto a = alive.lock(); !a || !*a) {
      Call(callback, false);
      return;
    }
    const bool ok = reply && reply->isSuccessful;
    auto property = PendingClearRequestsProperty();
    auto remembered = property ? property->Value() : std::vector<AssignAliasData>();
    if (ok) {
      for (const auto& args : aliasArgs) {
        auto* aliases = GetAliasList(args.dataPointDataProvider);
        if (!aliases) continue;
        std::optional<std::string> type;
        try {
          type = GetAliasType(*service, args.dataPointDataProvider->ProfileIdentifier());
        } catch (const std::exception& e) {
          Log::Error(e.what());
        }
        if (type) std::erase_if(*aliases, [&](const AliasParameters& alias) { return alias.aliasType == *type; });
      }
      std::erase_if(remembered, [&](const AssignAliasData& r) {
        return r.aliasingServiceKey == serviceKey &&
               std::any_of(aliasArgs.begin(), aliasArgs.end(),
                           [&](const AliasArgs& args) { return args.dataContainerKey == r.dataContainerKey; });
      });
      if (property) property->SetValue(remembered);
      SaveRemembered([callback] { Call(callback, true); });
      return;
    }
    bool added = false;
    if (!property) property = PendingClearRequestsProperty(true);
    for (const auto& args : aliasArgs) {
      const AssignAliasData wanted{args.dataContainerKey, serviceKey};
      if (std::find(remembered.begin(), remembered.end(), wanted) != remembered.end()) continue;
      remembered.push_back(wanted);
      added = true;
    }
    if (added && property) {
      property->SetValue(remembered);
      SaveRemembered([callback] { Call(callback, false); });
      return;
    }
    Call(callback, false);
  });
}

// --- assignment: accepting a request ---------------------------------------------------

void DataPointAliasing::AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                                             SuccessCallback callback) {
  std::string key;
  if (!ResolveDefaultKey(key)) {
    Call(callback, false);
    return;
  }
  AssignDataPointAlias(provider, containerKey, key, std::move(callback));
}

void DataPointAliasing::AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                                             const std::string& serviceKey, SuccessCallback callback) {
  Assign({AliasArgs{containerKey, provider, false}}, serviceKey, std::move(callback), nullptr);
}

void DataPointAliasing::AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                                             AssignAliasCallback callback) {
  std::string key;
  if (!ResolveDefaultKey(key)) {
    if (callback) callback(false, false);
    return;
  }
  AssignDataPointAlias(provider, containerKey, key, std::move(callback));
}

void DataPointAliasing::AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                                             const std::string& serviceKey, AssignAliasCallback callback) {
  Assign({AliasArgs{containerKey, provider, false}}, serviceKey, nullptr, std::move(callback));
}

void DataPointAliasing::AssignDataPointsAliases(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                                                SuccessCallback callback) {
  Assign(aliasArgs, serviceKey, std::move(callback), nullptr);
}

void DataPointAliasing::AssignDataPointsAliases(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                                                AssignAliasCallback callback) {
  Assign(aliasArgs, serviceKey, nullptr, std::move(callback));
}

void DataPointAliasing::Assign(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                               SuccessCallback callback, AssignAliasCallback callbackLegacy) {
  auto failAtOnce = [&] {
    Call(callback, false);
    if (callbackLegacy) callbackLegacy(false, false);
  };
  if (pendingRequest_) {
    Log::WarningFormat("Cannot assign alias to by '{0}' while another alias assignment request is in progress.",
                       serviceKey);
    failAtOnce();
    return;
  }
  std::shared_ptr<AliasingService> service;
  if (!TryGetAliasingService(serviceKey, service)) {
    Log::ErrorFormat("Invalid aliasing service key '{0}'", serviceKey);
    failAtOnce();
    return;
  }
  for (const auto& args : aliasArgs)
    if (!args.dataPointDataProvider || !args.dataPointDataProvider->IsInitialized()) {
      Log::Error("Cannot assign alias on provider that is not yet initialized.");
      failAtOnce();
      return;
    }

  auto request = std::make_shared<AssignAliasRequest>();
  for (const auto& args : aliasArgs) request->aliasArgs.push_back(std::make_shared<AliasArgs>(args));
  request->aliasingServiceKey = serviceKey;
  request->callback = std::move(callback);
  request->callbackLegacy = std::move(callbackLegacy);
  auto assignment = std::make_shared<Assignment>();
  assignment->request = request;
  pendingRequest_ = request;
  work_ = assignment;

  Guarded(assignment, [&] {
    if (!TryGetAliasingService(serviceKey, assignment->service)) {
      Log::WarningFormat("Cannot find aliasing service with key '{0}'.", serviceKey);
      EndRequest(assignment, false, false);
      return;
    }
    WaitForRunningResolutions(assignment);
  });
}

void DataPointAliasing::Guarded(const std::shared_ptr<Assignment>& assignment, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Log::ErrorFormat("DataPointAliasing assignment stopped: {0}", std::string(e.what()));
    if (IsCurrent(assignment)) EndFinal(assignment, false, false);
  }
}

void DataPointAliasing::WaitForRunningResolutions(const std::shared_ptr<Assignment>& assignment) {
  std::vector<ProviderPtr> resolving;
  for (const auto& args : assignment->request->aliasArgs)
    if (args->dataPointDataProvider->IsResolvingConflict() &&
        std::find(resolving.begin(), resolving.end(), args->dataPointDataProvider) == resolving.end())
      resolving.push_back(args->dataPointDataProvider);
  if (resolving.empty()) {
    SignInAndCheck(assignment);
    return;
  }
  assignment->waitsLeft = resolving.size();
  std::weak_ptr<bool> alive = alive_;
  for (const auto& provider : resolving) {
    auto answered = std::make_shared<bool>(false);
    Data::IDataProvider::DataConflictResolutionFinishedHandler handler(
        [this, alive, assignment, answered](bool restart, const std::string&) {
          if (auto a = alive.lock(); !a || !*a) return;
          if (*answered || !IsCurrent(assignment)) return;
          *answered = true;
          if (restart) assignment->waitedRestart = true;
          if (--assignment->waitsLeft > 0) return;
          // Unsubscribing from inside the event is safe: it raises a snapshot.
          assignment->StopWaiting();
          Guarded(assignment, [&] {
            if (assignment->waitedRestart)
              EndFinal(assignment, false, false);
            else
              SignInAndCheck(assignment);
          });
        });
    assignment->waits.emplace_back(provider, handler);
    provider->AddDataConflictResolutionFinished(handler);
  }
}

// --- assignment: sign-in and the server check ----------------------------------------------

void DataPointAliasing::FinishChecks(const std::shared_ptr<Assignment>& assignment) {
  if (!assignment->checking) return;
  assignment->checking = false;
  for (const auto& args : assignment->request->aliasArgs) args->dataPointDataProvider->FinishDataConflictCheck();
}

void DataPointAliasing::SignInAndCheck(const std::shared_ptr<Assignment>& assignment) {
  assignment->checking = true;
  for (const auto& args : assignment->request->aliasArgs) args->dataPointDataProvider->StartDataConflictCheck();
  if (assignment->service->IsLoggedIn()) {
    CheckServer(assignment);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto answered = std::make_shared<bool>(false);
  // Held weakly: the service keeps this callback, and the request the service.
  std::weak_ptr<Assignment> weak = assignment;
  assignment->service->Login([this, alive, weak, answered](bool success) {
    if (auto a = alive.lock(); !a || !*a) return;
    auto assignment = weak.lock();
    if (*answered || !IsCurrent(assignment)) return;
    *answered = true;
    Guarded(assignment, [&] {
      if (!success) {
        EndRequest(assignment, false, false);
        return;
      }
      CheckServer(assignment);
    });
  });
}

void DataPointAliasing::CheckServer(const std::shared_ptr<Assignment>& assignment) {
  auto& service = *assignment->service;
  const auto& request = *assignment->request;
  assignment->uniqueIdentifier = service.UniqueIdentifier();
  if (assignment->uniqueIdentifier.empty()) {
    Log::ErrorFormat("Unique identifier of service '{0}' is empty. Check service availability.",
                     request.aliasingServiceKey);
    EndRequest(assignment, false, false);
    return;
  }
  std::string containers = "DataPointAliasing AssignDataPointAlias using '" + request.aliasingServiceKey +
                           "' service to Data Containers:";
  for (const auto& args : request.aliasArgs) containers += "\n" + args->dataContainerKey;
  Log::Info(containers);

  std::vector<AliasParameters> pairs;
  for (const auto& args : request.aliasArgs) {
    const auto& provider = *args->dataPointDataProvider;
    for (const auto& profile : ProfileIdentifiers()) {
      auto type = GetAliasType(service, profile);
      if (!type) {
        EndRequest(assignment, false, false);
        return;
      }
      auto entry = std::make_shared<AssignAliasArgs>();
      entry->aliasArgs = args;
      entry->profileIdentifier = profile;
      entry->dataPointAliasParameters = DataPointAliasParameters(
          StoredId(provider, profile), *type, GetAliasId(provider.DataIdentifier(), assignment->uniqueIdentifier));
      entry->profileMetadataExists = provider.ProfileMetaDataExists(profile);
      assignment->args.push_back(entry);
      pairs.emplace_back(entry->dataPointAliasParameters.aliasType, entry->dataPointAliasParameters.aliasId);
    }
  }
  if (!client_) {
    EndRequest(assignment, false, false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  client_->GetDataPointsInfo(pairs, [this, alive, assignment](std::shared_ptr<DataPointResponse> reply) {
    if (auto a = alive.lock(); !a || !*a) return;
    if (!IsCurrent(assignment)) return;
    Guarded(assignment, [&] {
      if (!reply || !reply->isSuccessful) {
        Log::Error("DataPointAliasing AssignDataPointAlias GetDataPointsInfo failed.");
        EndRequest(assignment, false, false);
        return;
      }
      AnalyzeGetDataPointsInfoResponse(assignment, reply);
    });
  });
}

// --- assignment: the server's answer ---------------------------------------------------

void DataPointAliasing::AnalyzeGetDataPointsInfoResponse(const std::shared_ptr<Assignment>& assignment,
                                                         const std::shared_ptr<DataPointResponse>& reply) {
  Log::InfoFormat("{0} {1}", std::string(kClassName), std::string("AnalyzeGetDataPointsInfoResponse"));
  if (reply->data) assignment->serverInfo = reply->data->aliasParameters;
  auto& request = *assignment->request;
  for (const auto& entry : assignment->args) {
    const auto& mine = entry->dataPointAliasParameters;
    auto found = std::find_if(assignment->serverInfo.begin(), assignment->serverInfo.end(), [&](const auto& r) {
      return r.aliasType == mine.aliasType && r.aliasId == mine.aliasId;
    });
    if (found == assignment->serverInfo.end()) continue;
    const ProviderPtr& provider = entry->aliasArgs->dataPointDataProvider;
    if (found->dataPointId.empty()) {
      auto cached = AsCached(provider);
      if (entry->profileIdentifier == provider->ProfileIdentifier() && mine.dataPointId.empty() && cached &&
          cached->IsOffline()) {
        assignment->goingOnline.push_back(entry);
        assignment->toAssign.push_back(entry);
        request.AddToAliasListUpdate(provider);
      } else if (!mine.dataPointId.empty()) {
        assignment->toAssign.push_back(entry);
        request.AddToAliasListUpdate(provider);
      }
      continue;
    }
    if (found->dataPointId != mine.dataPointId) {
      auto work = assignment->ConflictOf(provider, entry->aliasArgs);
      ConflictWork::Pair pair;
      pair.profileIdentifier = entry->profileIdentifier;
      if (entry->profileIdentifier == provider->ProfileIdentifier()) {
        pair.current = provider;
      } else if (auto cached = AsCached(provider)) {
        pair.current = MakeCachedProvider(*cached, entry->profileIdentifier);
      } else {
        pair.current = MakeDataPointProvider(*provider, entry->profileIdentifier, mine.dataPointId);
      }
      pair.alternative = MakeDataPointProvider(*provider, entry->profileIdentifier, found->dataPointId);
      work->pairs.push_back(pair);
      entry->aliasArgs->dataConflict = true;
      continue;
    }
    const AliasParameters alias(mine.aliasType, mine.aliasId);
    const auto* list = GetAliasList(provider);
    const bool listed =
        list && std::any_of(list->begin(), list->end(), [&](const AliasParameters& a) { return alias.Equals(a); });
    if (!listed) request.AddToAliasListUpdate(provider);
  }
  if (!assignment->goingOnline.empty()) {
    SwitchProvidersOnline(assignment);
    return;
  }
  Log::InfoFormat("{0} {1} finished.", std::string(kClassName), std::string("AnalyzeGetDataPointsInfoResponse"));
  AfterAnalysis(assignment, true);
}

void DataPointAliasing::SwitchProvidersOnline(const std::shared_ptr<Assignment>& assignment) {
  std::vector<std::shared_ptr<CachedDataPointDataProvider>> providers;
  for (const auto& entry : assignment->goingOnline) {
    auto cached = AsCached(entry->aliasArgs->dataPointDataProvider);
    if (cached && std::find(providers.begin(), providers.end(), cached) == providers.end()) providers.push_back(cached);
  }
  Log::InfoFormat("{0} {1} switching '{2}' provider(s) to online mode.", std::string(kClassName),
                  std::string("AnalyzeGetDataPointsInfoResponse"), providers.size());
  struct Switch {
    size_t left = 0;
    bool success = true;
  };
  auto state = std::make_shared<Switch>();
  state->left = providers.size();
  std::weak_ptr<bool> alive = alive_;
  for (const auto& cached : providers) {
    const bool saveToServer = cached->SaveToServer();
    cached->SetSaveToServer(true);
    auto answered = std::make_shared<bool>(false);
    cached->GoOnline([this, alive, assignment, state, cached, saveToServer, providers,
                                             answered](bool online) {
      if (auto a = alive.lock(); !a || !*a) return;
      if (*answered) return;
      *answered = true;
      cached->SetSaveToServer(saveToServer);
      if (!online) state->success = false;
      if (--state->left > 0 || !IsCurrent(assignment)) return;
      Guarded(assignment, [&] {
        Log::InfoFormat("{0} {1} switching provider(s) to online mode success = '{2}'.", std::string(kClassName),
                        std::string("AnalyzeGetDataPointsInfoResponse"), Bool(state->success));
        for (const auto& entry : assignment->goingOnline)
          entry->dataPointAliasParameters.dataPointId =
              StoredId(*entry->aliasArgs->dataPointDataProvider, entry->profileIdentifier);
        for (const auto& provider : providers) provider->GoOffline();
        Log::InfoFormat("{0} {1} finished.", std::string(kClassName), std::string("AnalyzeGetDataPointsInfoResponse"));
        AfterAnalysis(assignment, state->success);
      });
    });
  }
}

void DataPointAliasing::AfterAnalysis(const std::shared_ptr<Assignment>& assignment, bool success) {
  if (!success) {
    Log::Error("DataPointAliasing AssignDataPointAlias AnalyzeGetDataPointsInfoResponse failed.");
    EndRequest(assignment, false, false);
    return;
  }
  if (!assignment->conflicts.empty()) {
    ResolveDataProvidersConflicts(assignment);
    if (IsCurrent(assignment)) FinishChecks(assignment);
    return;
  }
  Log::InfoFormat("{0} {1} no conflicts to resolve. Assigning aliases.", std::string(kClassName),
                  std::string("AssignAliasInternal"));
  FinishChecks(assignment);
  if (assignment->toAssign.empty()) {
    Log::Info("DataPointAliasing AssignDataPointAlias alias already assigned to all data points.");
    EndRequest(assignment, true, false);
    return;
  }
  DataPointClient::AliasList list;
  std::string text = "DataPointAliasing AssignDataPointAlias using '" + assignment->request->aliasingServiceKey +
                     "' service to Data Points:";
  for (const auto& entry : assignment->toAssign) {
    list.push_back(entry->dataPointAliasParameters);
    text += "\n" + entry->dataPointAliasParameters.dataPointId;
  }
  Log::Info(text);
  std::weak_ptr<bool> alive = alive_;
  client_->AssignAliases(list, [this, alive, assignment](std::shared_ptr<DataPointResponse> reply) {
    if (auto a = alive.lock(); !a || !*a) return;
    if (!IsCurrent(assignment)) return;
    const bool ok = reply && reply->isSuccessful;
    Guarded(assignment, [&] {
      Log::InfoFormat("DataPointAliasing AssignDataPointAlias AssignAliases success = '{0}'.", Bool(ok));
      EndRequest(assignment, ok, false);
    });
  });
}

// --- assignment: resolving the conflicts -------------------------------------------------

void DataPointAliasing::ResolveDataProvidersConflicts(const std::shared_ptr<Assignment>& assignment) {
  for (const auto& entry : assignment->toAssign) assignment->replacement.push_back(entry->dataPointAliasParameters);
  std::string text = std::string(kClassName) + " " + "ResolveDataProvidersConflicts" + " for providers:";
  for (const auto& work : assignment->conflicts)
    text += "\n" + std::string("DataPointDataProvider") + " with unique data id '" + work->provider->DataIdentifier() +
            "'. Has '" + std::to_string(work->pairs.size()) + "' conflicting profiles";
  Log::Info(text);
  std::weak_ptr<bool> alive = alive_;
  // Copied: a decision made at once may end the request while we go on.
  const auto conflicts = assignment->conflicts;
  for (const auto& work : conflicts) {
    Data::IDataProvider::ConflictingProviders pairs;
    for (const auto& pair : work->pairs)
      pairs.Set(pair.profileIdentifier, std::make_shared<Data::ConflictingDataProviders>(pair.current, pair.alternative));
    auto decide = [this, alive, assignment, work](void (DataPointAliasing::*choice)(
                      const std::shared_ptr<Assignment>&, const std::shared_ptr<ConflictWork>&)) {
      return Data::IDataProvider::Action([this, alive, assignment, work, choice] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (work->decided || !IsCurrent(assignment)) return;
        work->decided = true;
        Guarded(assignment, [&] { (this->*choice)(assignment, work); });
      });
    };
    work->provider->ResolveDataPointConflict(pairs, decide(&DataPointAliasing::UseCurrentProvider),
                                             decide(&DataPointAliasing::UseAlternativeProvider),
                                             decide(&DataPointAliasing::ConflictResolutionFailed));
    if (!IsCurrent(assignment)) return;
  }
}

void DataPointAliasing::UseCurrentProvider(const std::shared_ptr<Assignment>& assignment,
                                           const std::shared_ptr<ConflictWork>& work) {
  auto log = [&] {
    Log::InfoFormat(
        "{0} {1} provider '{2}' use current provider. Finished '{3}/{4}' conflicts. Resolution successful = '{5}'",
        std::string(kClassName), std::string("ResolveDataProvidersConflicts"), work->provider->DataIdentifier(),
        assignment->decisions + 1, assignment->conflicts.size(), Bool(!assignment->resolutionFailed));
  };
  if (assignment->resolutionFailed) {
    log();
    CountDecision(assignment, work);
    return;
  }
  // Other profiles with local data but no data point get one first.
  std::vector<std::shared_ptr<CachedDataPointDataProvider>> withoutDataPoint;
  for (const auto& pair : work->pairs)
    if (auto cached = AsCached(pair.current); cached && cached->DataPointId().empty())
      withoutDataPoint.push_back(cached);
  if (withoutDataPoint.empty()) {
    log();
    ExtendReplacementList(assignment, work);
    CountDecision(assignment, work);
    return;
  }
  struct Uploads {
    size_t left = 0;
    bool success = true;
  };
  auto state = std::make_shared<Uploads>();
  state->left = withoutDataPoint.size();
  std::weak_ptr<bool> alive = alive_;
  for (const auto& cached : withoutDataPoint) {
    const bool saveToServer = cached->SaveToServer();
    cached->SetSaveToServer(true);
    auto answered = std::make_shared<bool>(false);
    cached->Initialize(false, DataPointDataProvider::InitializationCallback(
                                  [this, alive, assignment, work, state, cached, saveToServer, answered,
                                   log](bool ok, int32_t error) {
                                    if (auto a = alive.lock(); !a || !*a) return;
                                    if (*answered) return;
                                    *answered = true;
                                    cached->SetSaveToServer(saveToServer);
                                    if (!ok || error != 0) state->success = false;
                                    if (--state->left > 0 || !IsCurrent(assignment)) return;
                                    Guarded(assignment, [&] {
                                      if (!state->success) assignment->resolutionFailed = true;
                                      log();
                                      if (state->success) ExtendReplacementList(assignment, work);
                                      CountDecision(assignment, work);
                                    });
                                  }));
  }
}

void DataPointAliasing::ExtendReplacementList(const std::shared_ptr<Assignment>& assignment,
                                              const std::shared_ptr<ConflictWork>& work) {
  const auto& provider = *work->provider;
  auto& service = *assignment->service;
  const std::string aliasId = GetAliasId(provider.DataIdentifier(), assignment->uniqueIdentifier);
  for (const auto& profile : ProfileIdentifiers()) {
    auto type = GetAliasType(service, profile);
    if (!type) continue;
    const bool hasPair = std::any_of(work->pairs.begin(), work->pairs.end(),
                                     [&](const auto& pair) { return pair.profileIdentifier == profile; });
    if (hasPair) {
      assignment->replacement.emplace_back(StoredId(provider, profile), *type, aliasId);
      continue;
    }
    const bool listed = std::any_of(assignment->serverInfo.begin(), assignment->serverInfo.end(), [&](const auto& r) {
      return r.aliasType == *type && r.aliasId == aliasId && !r.dataPointId.empty();
    });
    if (!listed) continue;
    assignment->replacement.emplace_back(std::string(), *type, aliasId);
    std::erase_if(assignment->request->dataPointIdsToSave, [&](const std::shared_ptr<AssignAliasArgs>& entry) {
      return entry->dataPointAliasParameters.aliasType == *type && entry->dataPointAliasParameters.aliasId == aliasId;
    });
  }
  assignment->request->AddToAliasListUpdate(work->provider);
}

void DataPointAliasing::UseAlternativeProvider(const std::shared_ptr<Assignment>& assignment,
                                               const std::shared_ptr<ConflictWork>& work) {
  Log::InfoFormat("{0} {1} provider '{2}' use alternative provider. Finished '{3}/{4}' conflicts.",
                  std::string(kClassName), std::string("ResolveDataProvidersConflicts"),
                  work->provider->DataIdentifier(), assignment->decisions + 1, assignment->conflicts.size());
  assignment->restartRequired = true;
  work->markedForDeinitialization = true;
  if (!assignment->resolutionFailed) {
    for (const auto& pair : work->pairs) {
      if (!pair.alternative) continue;
      auto entry = std::make_shared<AssignAliasArgs>();
      entry->aliasArgs = work->aliasArgs;
      entry->profileIdentifier = pair.profileIdentifier;
      auto type = GetAliasType(*assignment->service, pair.profileIdentifier);
      entry->dataPointAliasParameters = DataPointAliasParameters(
          pair.alternative->DataPointId(), type.value_or(std::string()),
          GetAliasId(work->provider->DataIdentifier(), assignment->uniqueIdentifier));
      entry->profileMetadataExists = work->provider->ProfileMetaDataExists(pair.profileIdentifier);
      if (auto cached = AsCached(pair.current)) {
        entry->conflictingProviders = std::make_shared<AssignAliasArgs::ConflictingProviders>();
        entry->conflictingProviders->cachedProvider = cached;
        entry->conflictingProviders->alternativeProvider = pair.alternative;
      }
      assignment->request->dataPointIdsToSave.push_back(entry);
    }
  }
  CountDecision(assignment, work);
}

void DataPointAliasing::ConflictResolutionFailed(const std::shared_ptr<Assignment>& assignment,
                                                 const std::shared_ptr<ConflictWork>& work) {
  Log::InfoFormat("{0} {1} provider '{2}' conflict resolution failed. Finished '{3}/{4}' conflicts.",
                  std::string(kClassName), std::string("ResolveDataProvidersConflicts"),
                  work->provider->DataIdentifier(), assignment->decisions + 1, assignment->conflicts.size());
  assignment->resolutionFailed = true;
  CountDecision(assignment, work);
}

void DataPointAliasing::CountDecision(const std::shared_ptr<Assignment>& assignment,
                                      const std::shared_ptr<ConflictWork>&) {
  if (++assignment->decisions < assignment->conflicts.size()) return;
  FinishConflictResolution(assignment);
}

void DataPointAliasing::FinishConflictResolution(const std::shared_ptr<Assignment>& assignment) {
  if (assignment->resolutionFailed) {
    Log::Error("Data Point Aliasing failed to resolve conflicts. Failing assign alias request.");
    EndRequest(assignment, false, false);
    return;
  }
  for (const auto& work : assignment->conflicts)
    if (work->markedForDeinitialization && work->provider->IsInitialized()) work->provider->Deinitialize();
  std::string text = "DataPointAliasing ReplaceAliasesOnSuccessfulConflictResolution using '" +
                     assignment->request->aliasingServiceKey + "' service to Data Points:";
  for (const auto& alias : assignment->replacement) text += "\n" + alias.dataPointId;
  Log::Info(text);
  const bool restart = assignment->restartRequired;
  if (assignment->replacement.empty()) {
    EndRequest(assignment, true, restart);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  client_->ReplaceAliases(assignment->replacement,
                          [this, alive, assignment, restart](std::shared_ptr<DataPointResponse> reply) {
                            if (auto a = alive.lock(); !a || !*a) return;
                            if (!IsCurrent(assignment)) return;
                            const bool ok = reply && reply->isSuccessful;
                            Guarded(assignment, [&] {
                              Log::InfoFormat("DataPointAliasing FinishConflictResolution ReplaceAliases success = '{0}'.",
                                              Bool(ok));
                              EndRequest(assignment, ok, restart);
                            });
                          });
}

// --- assignment: ending ------------------------------------------------------------------

void DataPointAliasing::EndRequest(const std::shared_ptr<Assignment>& assignment, bool result, bool restart) {
  FinishChecks(assignment);
  auto& ids = assignment->request->dataPointIdsToSave;
  auto* data = DataService();
  if (!result || ids.empty()) {
    EndFinal(assignment, result, restart);
    return;
  }
  if (!data) {
    EndFinal(assignment, false, restart);
    return;
  }
  bool changed = false;
  for (const auto& entry : ids) {
    const auto& provider = *entry->aliasArgs->dataPointDataProvider;
    const std::string& id = entry->dataPointAliasParameters.dataPointId;
    if (StoredId(provider, entry->profileIdentifier) == id) continue;
    data->SetPropertyValue<std::string>(
        ContainerDataPointParametersProvider::DataPointIdPropertyKey(provider.DataIdentifier(), entry->profileIdentifier),
        id, data->InternalContainerKey());
    changed = true;
  }
  if (!changed) {
    EndAfterSave(assignment, true, restart);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto answered = std::make_shared<bool>(false);
  data->SaveImmediately(data->InternalContainerKey(),
                        [this, alive, assignment, restart, answered](const std::string&, bool ok) {
                          if (auto a = alive.lock(); !a || !*a) return;
                          if (*answered || !IsCurrent(assignment)) return;
                          *answered = true;
                          Guarded(assignment, [&] { EndAfterSave(assignment, ok, restart); });
                        });
}

void DataPointAliasing::EndAfterSave(const std::shared_ptr<Assignment>& assignment, bool saved, bool restart) {
  if (!saved) {
    EndFinal(assignment, false, restart);
    return;
  }
  std::vector<std::shared_ptr<AssignAliasArgs::ConflictingProviders>> replacements;
  for (const auto& entry : assignment->request->dataPointIdsToSave)
    if (entry->conflictingProviders && entry->conflictingProviders->cachedProvider &&
        entry->conflictingProviders->alternativeProvider)
      replacements.push_back(entry->conflictingProviders);
  if (replacements.empty()) {
    EndFinal(assignment, true, restart);
    return;
  }
  struct Steps {
    size_t left = 0;
    bool success = true;
  };
  std::weak_ptr<bool> alive = alive_;
  // Replaces every cache with its alternative's data, once all are open.
  auto replaceCaches = [this, alive, assignment, replacements, restart] {
    auto state = std::make_shared<Steps>();
    state->left = replacements.size();
    for (const auto& pair : replacements) {
      auto answered = std::make_shared<bool>(false);
      auto done = [this, alive, assignment, state, restart, answered](bool ok) {
        if (auto a = alive.lock(); !a || !*a) return;
        if (*answered) return;
        *answered = true;
        if (!ok) state->success = false;
        if (--state->left > 0 || !IsCurrent(assignment)) return;
        Guarded(assignment, [&] { EndFinal(assignment, state->success, restart || state->success); });
      };
      // Without downloaded data there is nothing to replace the cache with,
      // and no answer would come.
      if (!pair->alternativeProvider->ResponseData()) {
        done(false);
        continue;
      }
      pair->cachedProvider->OverrideCacheWithDataPointDataProviderContent(pair->alternativeProvider, done);
    }
  };
  std::vector<ProviderPtr> closed;
  for (const auto& pair : replacements)
    if (!pair->alternativeProvider->IsInitialized() &&
        std::find(closed.begin(), closed.end(), pair->alternativeProvider) == closed.end())
      closed.push_back(pair->alternativeProvider);
  if (closed.empty()) {
    replaceCaches();
    return;
  }
  auto state = std::make_shared<Steps>();
  state->left = closed.size();
  for (const auto& provider : closed) {
    auto answered = std::make_shared<bool>(false);
    provider->Initialize(false, DataPointDataProvider::InitializationCallback(
                                    [this, alive, assignment, state, restart, replaceCaches, answered](bool ok,
                                                                                                        int32_t) {
                                      if (auto a = alive.lock(); !a || !*a) return;
                                      if (*answered) return;
                                      *answered = true;
                                      if (!ok) state->success = false;
                                      if (--state->left > 0 || !IsCurrent(assignment)) return;
                                      Guarded(assignment, [&] {
                                        if (!state->success)
                                          EndFinal(assignment, false, restart);
                                        else
                                          replaceCaches();
                                      });
                                    }));
  }
}

void DataPointAliasing::EndFinal(const std::shared_ptr<Assignment>& assignment, bool result, bool restart) {
  if (!IsCurrent(assignment)) return;
  FinishChecks(assignment);
  assignment->StopWaiting();
  auto request = assignment->request;
  if (result && assignment->service) {
    for (const auto& args : request->aliasArgs) {
      const auto& provider = args->dataPointDataProvider;
      if (!request->InAliasListUpdate(provider)) continue;
      auto* list = GetAliasList(provider);
      if (!list) continue;
      std::optional<std::string> type;
      try {
        type = GetAliasType(*assignment->service, provider->ProfileIdentifier());
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      if (!type) continue;
      const AliasParameters alias(*type, GetAliasId(provider->DataIdentifier(), assignment->uniqueIdentifier));
      if (std::none_of(list->begin(), list->end(), [&](const AliasParameters& a) { return alias.Equals(a); }))
        list->push_back(alias);
    }
  }
  pendingRequest_ = nullptr;
  work_ = nullptr;
  const bool restartRequired = result && restart;
  if (request->callbackLegacy) request->callbackLegacy(result, restartRequired);
  Call(request->callback, result);
  for (const auto& args : request->aliasArgs)
    if (args->dataConflict)
      args->dataPointDataProvider->FinishDataConflictResolution(restartRequired,
                                                                result ? std::string() : kAssigningAliasFailed);
}

}  // namespace Orvandel::DataPoints::Aliasing
