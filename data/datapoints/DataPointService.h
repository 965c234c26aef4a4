#pragma once
// The core service of data points: reads the "dataPointService" section,
// owns the data-point client and finds the data-point provider of a
// container through the data service.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreService.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointConfigNode.h"
#include "data/containers/IReadonlyDataContainer.h"
#include "data/datapoints/IDataPointProviderSource.h"
#include "data/datapoints/aliasing/DataPointAliasing.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints {

class DataPointDataProvider;

// (success, core restart required): the callback of the deprecated assignment forms.
using AssignAliasCallback = Aliasing::AssignAliasCallback;

class DataPointService : public CoreService {
 public:
  using SuccessCallback = std::function<void(bool)>;
  using AssignAliasCallback = Aliasing::AssignAliasCallback;

  DataPointService();
  ~DataPointService() override;

  const std::shared_ptr<Configuration::DataPointConfigNode>& ConfigNode() const { return configNode_; }
  DataPointClient* Client() { return client_.get(); }

  bool TryGetValidDataProvider(const std::string& containerKey, std::shared_ptr<IDataPointDataProvider>& provider);
  std::optional<std::string> GetDataPointId(const std::string& containerKey, const std::string& profileKey);
  // On success the access code, on failure the error code in decimal.
  void GetAccessCode(const std::string& containerKey, std::function<void(bool, std::string)> callback);
  // On success the id of the data point with the alias, on failure the error code.
  void GetDataPointWithAlias(const std::string& containerKey, const std::string& aliasType, const std::string& aliasId,
                             std::function<void(bool, std::string)> callback);

  // A read-only copy of another data point: downloaded in a session of its
  // own into a provider whose data identifier is "createdContainer_" and the
  // id, then handed over as a container of the given configured key. The
  // callback runs exactly once, when the download ends either way (also at
  // the service's shutdown); its container is null only when the key names
  // no configured container.
  void CreateReadOnlyDataContainer(const std::string& dataPointId, const std::string& containerKey,
                                   std::function<void(std::shared_ptr<Data::IReadonlyDataContainer>)> callback);

  // --- aliases (the forms without a service key use the default one; the
  // forms with an AssignAliasCallback are the deprecated ones) ---
  void AssignAlias(const std::string& containerKey, SuccessCallback callback);
  void AssignAlias(const std::string& containerKey, const std::string& serviceKey, SuccessCallback callback);
  void AssignAlias(const std::string& containerKey, AssignAliasCallback callback);
  // Virtual, with HasAlias of a service, so that the game's tests can stand
  // in for the server's answers.
  virtual void AssignAlias(const std::string& containerKey, const std::string& serviceKey,
                           AssignAliasCallback callback);
  void AssignAliases(const std::vector<std::string>& containerKeys, SuccessCallback callback);
  void AssignAliases(const std::vector<std::string>& containerKeys, const std::string& serviceKey,
                     SuccessCallback callback);
  void AssignAliases(
      const std::vector<std::string>& containerKeys, AssignAliasCallback callback);
  void AssignAliases(
      const std::vector<std::string>& containerKeys, const std::string& serviceKey, AssignAliasCallback callback);
  void ClearAlias(const std::string& containerKey, SuccessCallback callback);
  // Virtual, as AssignAlias of a service is.
  virtual void ClearAlias(const std::string& containerKey, const std::string& serviceKey, SuccessCallback callback);
  void ClearAliases(const std::vector<std::string>& containerKeys, SuccessCallback callback);
  void ClearAliases(const std::vector<std::string>& containerKeys, const std::string& serviceKey,
                    SuccessCallback callback);
  bool HasAlias(const std::string& containerKey);
  virtual bool HasAlias(const std::string& containerKey, const std::string& serviceKey);
  bool HasAlias(const std::string& containerKey, const std::string& serviceKey, const std::string& uniqueIdentifier);
  bool AllHaveAlias(const std::vector<std::string>& containerKeys);
  bool AllHaveAlias(const std::vector<std::string>& containerKeys, const std::string& serviceKey);
  // The container's alias list; nothing without a list.
  std::optional<std::vector<Aliasing::AliasParameters>> GetAliases(const std::string& containerKey);
  bool TryGetAliasingService(const std::string& serviceKey, std::shared_ptr<Aliasing::AliasingService>& service);
  Aliasing::DataPointAliasing& Aliasing() { return *aliasing_; }

  // The data service side, when it is not the core's data service (tests).
  void SetProviderSource(IDataPointProviderSource* source) { providerSource_ = source; }

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  IDataPointProviderSource* Source() const;
  // The full data-point provider of a container, or null (logged).
  std::shared_ptr<DataPointDataProvider> FindProvider(const std::string& containerKey);
  // All or nothing: false when any key has no data-point provider.
  bool FindProviders(const std::vector<std::string>& containerKeys, std::vector<Aliasing::AliasArgs>& list);
  std::string DefaultServiceKey() const { return configNode_->defaultAliasingServiceKey; }
  // Closes the read-only downloads still under way; each answers its caller.
  void EndReadOnlyDownloads();

  std::shared_ptr<Configuration::DataPointConfigNode> configNode_;
  std::unique_ptr<DataPointClient> client_;
  std::unique_ptr<Aliasing::DataPointAliasing> aliasing_;
  IDataPointProviderSource* providerSource_ = nullptr;
  // The providers of read-only containers whose download has not ended.
  std::vector<std::shared_ptr<DataPointDataProvider>> readOnlyDownloads_;
};

}  // namespace Orvandel::DataPoints
