#include "data/datapoints/aliasing/DataPointAliasing.h"

#include <algorithm>
#include <exception>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"
#include "data/IDataService.h"
#include "data/datapoints/ContainerDataPointParametersProvider.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/providers/DictionaryDataProvider.h"

namespace Orvandel::DataPoints::Aliasing {

namespace {

Data::IDataService* DataService() { return Core::Data(); }

void Call(const DataPointAliasing::SuccessCallback& callback, bool value) {
  if (callback) callback(value);
}

}  // namespace

std::string DataPointAliasing::StoredDataPointId(const DataPointDataProvider& provider,
                                                 const std::string& profileIdentifier) {
  return ContainerDataPointParametersProvider::StoredDataPointId(provider.DataIdentifier(), profileIdentifier);
}

std::vector<std::string> DataPointAliasing::ProfileIdentifiers() {
  std::vector<std::string> identifiers;
  if (auto* data = DataService())
    for (const auto& profile : data->GetProfiles())
      if (profile) identifiers.push_back(profile->UniqueIdentifier());
  return identifiers;
}

DataPointAliasing::DataPointAliasing(std::shared_ptr<Configuration::DataPointConfigNode> configNode,
                                     DataPointClient* client)
    : configNode_(std::move(configNode)),
      client_(client),
      removals_(std::make_unique<PendingAliasRemovals>(
          [this](const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                 std::function<void(bool)> answer) { ClearDataPointsAliases(aliasArgs, serviceKey, answer); })) {
  if (!configNode_) configNode_ = std::make_shared<Configuration::DataPointConfigNode>();
}

DataPointAliasing::~DataPointAliasing() {
  guard_.End();
  removals_.reset();
  DropPendingRequest(false);
}

void DataPointAliasing::DropPendingRequest(bool abortRequests) {
  if (!work_) return;
  auto assignment = std::move(work_);
  work_ = nullptr;
  pendingRequest_ = nullptr;
  assignment->Drop(abortRequests);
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
  removals_->CopyLegacyRequests();
  removals_->Retry();
}

void DataPointAliasing::Deinitialize() {
  removals_->Stop();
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

std::vector<AssignAliasData> DataPointAliasing::PendingClearRequests() const { return removals_->Requests(); }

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
      const std::string id = StoredDataPointId(*args.dataPointDataProvider, profile);
      if (id.empty()) continue;
      auto type = GetAliasType(*service, profile);
      if (!type) {
        Call(callback, false);
        return;
      }
      list.emplace_back(id, *type, GetAliasId(args.dataPointDataProvider->DataIdentifier(), unique));
    }
  client_->RemoveAliases(
      list, guard_.Wrap(
                [this, aliasArgs, serviceKey, service, callback](std::shared_ptr<DataPointResponse> reply) {
                  const bool ok = reply && reply->isSuccessful;
                  if (ok)
                    for (const auto& args : aliasArgs) {
                      auto* aliases = GetAliasList(args.dataPointDataProvider);
                      if (!aliases) continue;
                      std::optional<std::string> type;
                      try {
                        type = GetAliasType(*service, args.dataPointDataProvider->ProfileIdentifier());
                      } catch (const std::exception& e) {
                        Log::Error(e.what());
                      }
                      if (type)
                        std::erase_if(*aliases, [&](const AliasParameters& alias) { return alias.aliasType == *type; });
                    }
                  removals_->Record(aliasArgs, serviceKey, ok, [callback, ok] { Call(callback, ok); });
                },
                [callback](const std::shared_ptr<DataPointResponse>&) { Call(callback, false); }));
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
  auto assignment = std::make_shared<AliasAssignment>(*this, client_, request, [this] {
    pendingRequest_ = nullptr;
    work_ = nullptr;
  });
  pendingRequest_ = request;
  work_ = assignment;
  assignment->Start();
}

}  // namespace Orvandel::DataPoints::Aliasing
