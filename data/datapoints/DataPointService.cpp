#include "data/datapoints/DataPointService.h"

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "data/DataService.h"
#include "data/IDataService.h"
#include "data/containers/DataContainerUtility.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/gamehost/GameHostClient.h"

namespace Orvandel::DataPoints {

DataPointService::DataPointService() {
  if (auto config = Core::Config())
    configNode_ = config->GetDeserializedPropertyTree<Configuration::DataPointConfigNode>(
        Configuration::DataPointConfigNode::ConfigKey);
  if (!configNode_) configNode_ = std::make_shared<Configuration::DataPointConfigNode>();
  configNode_->UpgradeVersion();
  configNode_->Validate();
  client_ = std::make_unique<DataPointClient>(Core::GetService<GameHost::GameHostClient>(),
                                              configNode_->dataPointClientConfiguration);
  aliasing_ = std::make_unique<Aliasing::DataPointAliasing>(configNode_, client_.get());
  aliasing_->SetProviderLookup([this](const std::string& key) { return FindProvider(key); });
}

DataPointService::~DataPointService() { EndReadOnlyDownloads(); }

void DataPointService::OnInitialize() { aliasing_->Initialize(); }
void DataPointService::OnDeinitialize() {
  EndReadOnlyDownloads();
  aliasing_->Deinitialize();
}

void DataPointService::EndReadOnlyDownloads() {
  // Closing a provider answers its caller, which takes it off the list.
  auto downloads = std::move(readOnlyDownloads_);
  readOnlyDownloads_.clear();
  for (const auto& provider : downloads) provider->Deinitialize();
}

void DataPointService::CreateReadOnlyDataContainer(
    const std::string& dataPointId, const std::string& containerKey,
    std::function<void(std::shared_ptr<Data::IReadonlyDataContainer>)> callback) {
  auto provider = std::make_shared<DataPointDataProvider>();
  provider->SetDataIdentifier("createdContainer_" + dataPointId);
  readOnlyDownloads_.push_back(provider);
  std::weak_ptr<DataPointDataProvider> weak = provider;
  // The service outlives every entry of the list (it closes them when it
  // stops), so an answer that runs finds it.
  provider->Initialize(dataPointId, true, [this, weak, containerKey, callback](bool, int32_t) {
    auto self = weak.lock();
    if (!self) return;
    auto container = Data::DataContainerUtility::CreateAndSetupDataContainer(containerKey, self);
    std::erase(readOnlyDownloads_, self);
    if (callback) callback(std::move(container));
  });
}

namespace {
// The core's data service: a container's provider when it is a data-point one.
class DataServiceProviderSource : public IDataPointProviderSource {
 public:
  std::shared_ptr<IDataPointDataProvider> GetDataPointProvider(const std::string& containerKey) override {
    auto* data = dynamic_cast<Data::DataService*>(Core::Data());
    return data ? std::dynamic_pointer_cast<IDataPointDataProvider>(data->GetDataProvider(containerKey)) : nullptr;
  }
};
}  // namespace

IDataPointProviderSource* DataPointService::Source() const {
  if (providerSource_) return providerSource_;
  if (auto* source = dynamic_cast<IDataPointProviderSource*>(Core::Data())) return source;
  static DataServiceProviderSource dataServiceSource;
  return dynamic_cast<Data::DataService*>(Core::Data()) ? &dataServiceSource : nullptr;
}

bool DataPointService::TryGetValidDataProvider(const std::string& containerKey,
                                               std::shared_ptr<IDataPointDataProvider>& provider) {
  provider.reset();
  IDataPointProviderSource* source = Source();
  if (!source) {
    Log::Error(
        "Data service is null. Accessing core when it's deinitialized or wrong configuration of Services Facade "
        "Config Node.");
    return false;
  }
  provider = source->GetDataPointProvider(containerKey);
  if (!provider) {
    Log::Error("'" + containerKey + "' is not valid data container or it does not use DataPointDataProvider as its data provider.");
    return false;
  }
  return true;
}

std::optional<std::string> DataPointService::GetDataPointId(const std::string& containerKey,
                                                            const std::string& profileKey) {
  std::shared_ptr<IDataPointDataProvider> provider;
  if (!TryGetValidDataProvider(containerKey, provider)) return std::nullopt;
  auto id = provider->GetDataPointId(profileKey);
  if (!id) Log::Error("Unable to find profile with key '" + profileKey + "'");
  return id;
}

void DataPointService::GetAccessCode(const std::string& containerKey, std::function<void(bool, std::string)> callback) {
  std::shared_ptr<IDataPointDataProvider> provider;
  if (!TryGetValidDataProvider(containerKey, provider)) {
    if (callback) callback(false, {});
    return;
  }
  client_->GetAccessCode(provider->DataPointId(), [callback](std::shared_ptr<DataPointResponse> reply) {
    if (!callback) return;
    if (reply->isSuccessful) {
      callback(true, reply->accessCode);
    } else {
      callback(false, std::to_string(reply->error));
    }
  });
}

void DataPointService::GetDataPointWithAlias(const std::string& containerKey, const std::string& aliasType,
                                             const std::string& aliasId,
                                             std::function<void(bool, std::string)> callback) {
  std::shared_ptr<IDataPointDataProvider> provider;
  if (!TryGetValidDataProvider(containerKey, provider)) {
    if (callback) callback(false, {});
    return;
  }
  client_->GetDataPointWithAlias(aliasType, aliasId, [callback](std::shared_ptr<DataPointResponse> reply) {
    const bool success = reply->isSuccessful;
    const std::string text = success ? (reply->data ? reply->data->dataPointId : std::string()) : std::to_string(reply->error);
    Log::Error(std::string("Data point lookup by alias ") + (success ? "found '" : "failed with error '") + text + "'.");
    if (callback) callback(success, text);
  });
}

// --- aliases -------------------------------------------------------------------

std::shared_ptr<DataPointDataProvider> DataPointService::FindProvider(const std::string& containerKey) {
  std::shared_ptr<IDataPointDataProvider> provider;
  if (!TryGetValidDataProvider(containerKey, provider)) return nullptr;
  auto full = std::dynamic_pointer_cast<DataPointDataProvider>(provider);
  if (!full)
    Log::Error("'" + containerKey + "' is not valid data container or it does not use DataPointDataProvider as its data provider.");
  return full;
}

bool DataPointService::FindProviders(const std::vector<std::string>& containerKeys,
                                     std::vector<Aliasing::AliasArgs>& list) {
  list.clear();
  for (const auto& key : containerKeys) {
    auto provider = FindProvider(key);
    if (!provider) return false;
    list.push_back({key, provider, false});
  }
  return true;
}

void DataPointService::AssignAlias(const std::string& containerKey, SuccessCallback callback) {
  AssignAlias(containerKey, DefaultServiceKey(), std::move(callback));
}

void DataPointService::AssignAlias(const std::string& containerKey, const std::string& serviceKey,
                                   SuccessCallback callback) {
  auto provider = FindProvider(containerKey);
  if (!provider) {
    if (callback) callback(false);
    return;
  }
  aliasing_->AssignDataPointAlias(provider, containerKey, serviceKey, std::move(callback));
}

void DataPointService::AssignAlias(const std::string& containerKey, AssignAliasCallback callback) {
  AssignAliases(std::vector<std::string>{containerKey}, DefaultServiceKey(), std::move(callback));
}

void DataPointService::AssignAlias(const std::string& containerKey, const std::string& serviceKey,
                                   AssignAliasCallback callback) {
  AssignAliases(std::vector<std::string>{containerKey}, serviceKey, std::move(callback));
}

void DataPointService::AssignAliases(const std::vector<std::string>& containerKeys, SuccessCallback callback) {
  AssignAliases(containerKeys, DefaultServiceKey(), std::move(callback));
}

void DataPointService::AssignAliases(const std::vector<std::string>& containerKeys, const std::string& serviceKey,
                                     SuccessCallback callback) {
  std::vector<Aliasing::AliasArgs> list;
  if (!FindProviders(containerKeys, list)) {
    if (callback) callback(false);
    return;
  }
  aliasing_->AssignDataPointsAliases(list, serviceKey, std::move(callback));
}

void DataPointService::AssignAliases(const std::vector<std::string>& containerKeys, AssignAliasCallback callback) {
  AssignAliases(containerKeys, DefaultServiceKey(), std::move(callback));
}

void DataPointService::AssignAliases(const std::vector<std::string>& containerKeys, const std::string& serviceKey,
                                     AssignAliasCallback callback) {
  std::vector<Aliasing::AliasArgs> list;
  if (!FindProviders(containerKeys, list)) {
    if (callback) callback(false, false);
    return;
  }
  aliasing_->AssignDataPointsAliases(list, serviceKey, std::move(callback));
}

void DataPointService::ClearAlias(const std::string& containerKey, SuccessCallback callback) {
  ClearAliases(std::vector<std::string>{containerKey}, DefaultServiceKey(), std::move(callback));
}

void DataPointService::ClearAlias(const std::string& containerKey, const std::string& serviceKey,
                                  SuccessCallback callback) {
  ClearAliases(std::vector<std::string>{containerKey}, serviceKey, std::move(callback));
}

void DataPointService::ClearAliases(const std::vector<std::string>& containerKeys, SuccessCallback callback) {
  ClearAliases(containerKeys, DefaultServiceKey(), std::move(callback));
}

void DataPointService::ClearAliases(const std::vector<std::string>& containerKeys, const std::string& serviceKey,
                                    SuccessCallback callback) {
  std::vector<Aliasing::AliasArgs> list;
  if (!FindProviders(containerKeys, list)) {
    if (callback) callback(false);
    return;
  }
  aliasing_->ClearDataPointsAliases(list, serviceKey, std::move(callback));
}

bool DataPointService::HasAlias(const std::string& containerKey) {
  return HasAlias(containerKey, DefaultServiceKey());
}

bool DataPointService::HasAlias(const std::string& containerKey, const std::string& serviceKey) {
  auto provider = FindProvider(containerKey);
  return provider && aliasing_->HasDataPointAlias(provider, serviceKey);
}

bool DataPointService::HasAlias(const std::string& containerKey, const std::string& serviceKey,
                                const std::string& uniqueIdentifier) {
  auto provider = FindProvider(containerKey);
  return provider && aliasing_->HasDataPointAlias(provider, serviceKey, uniqueIdentifier);
}

bool DataPointService::AllHaveAlias(const std::vector<std::string>& containerKeys) {
  return AllHaveAlias(containerKeys, DefaultServiceKey());
}

bool DataPointService::AllHaveAlias(const std::vector<std::string>& containerKeys, const std::string& serviceKey) {
  for (const auto& key : containerKeys)
    if (!HasAlias(key, serviceKey)) return false;
  return true;
}

std::optional<std::vector<Aliasing::AliasParameters>> DataPointService::GetAliases(const std::string& containerKey) {
  auto provider = FindProvider(containerKey);
  const auto* list = provider ? aliasing_->GetAliasList(provider) : nullptr;
  if (!list) return std::nullopt;
  return *list;
}

bool DataPointService::TryGetAliasingService(const std::string& serviceKey,
                                             std::shared_ptr<Aliasing::AliasingService>& service) {
  return aliasing_->TryGetAliasingService(serviceKey, service);
}

}  // namespace Orvandel::DataPoints
