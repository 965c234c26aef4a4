#pragma once
// Links the data points of a player's containers to the player's account at
// an outside service (an alias: a type naming the service and the profile,
// an id naming the container and the account), queries those links and
// removes them. Owned by the data-point service, which passes its alias
// operations here.
//
// Removals that fail at the server are remembered and retried at the next
// start (PendingAliasRemovals). An assignment runs as an AliasAssignment, one
// at a time: it first asks the server which data points already carry the
// alias; one that points at another data point is a conflict between two
// copies of the player's data, handed to the data service, and the player's
// choice decides where the aliases point afterwards.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/datapoints/AliasParameters.h"
#include "data/datapoints/DataPointConfigNode.h"
#include "data/datapoints/aliasing/AliasArgs.h"
#include "data/datapoints/aliasing/AliasAssignment.h"
#include "data/datapoints/aliasing/AliasingService.h"
#include "data/datapoints/aliasing/AssignAliasData.h"
#include "data/datapoints/aliasing/AssignAliasRequest.h"
#include "data/datapoints/aliasing/PendingAliasRemovals.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints {
class DataPointClient;
class DataPointDataProvider;
struct DataPointResponse;
}  // namespace Orvandel::DataPoints

namespace Orvandel::DataPoints::Aliasing {

class DataPointAliasing {
 public:
  using SuccessCallback = std::function<void(bool success)>;
  using ProviderPtr = std::shared_ptr<DataPointDataProvider>;

  static constexpr const char* PendingClearRequestsKey = PendingAliasRemovals::Key;
  static constexpr const char* LegacyPendingClearRequestsKey = PendingAliasRemovals::LegacyKey;

  DataPointAliasing(std::shared_ptr<Configuration::DataPointConfigNode> configNode, DataPointClient* client);
  ~DataPointAliasing();
  DataPointAliasing(const DataPointAliasing&) = delete;
  DataPointAliasing& operator=(const DataPointAliasing&) = delete;

  // Creates the configured services, copies requests stored by older
  // versions and retries the remembered removals.
  void Initialize();
  // Drops the services; a pending assignment aborts its server request and
  // answers its callers with failure.
  void Deinitialize();

  // --- assignment ---
  void AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey, SuccessCallback callback);
  void AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                            const std::string& serviceKey, SuccessCallback callback);
  void AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                            AssignAliasCallback callback);
  void AssignDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                            const std::string& serviceKey, AssignAliasCallback callback);
  void AssignDataPointsAliases(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                               SuccessCallback callback);
  void AssignDataPointsAliases(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                               AssignAliasCallback callback);

  // --- removal ---
  void ClearDataPointAlias(const ProviderPtr& provider, const std::string& containerKey, SuccessCallback callback);
  void ClearDataPointAlias(const ProviderPtr& provider, const std::string& containerKey,
                           const std::string& serviceKey, SuccessCallback callback);
  void ClearDataPointsAliases(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey,
                              SuccessCallback callback);

  // --- queries ---
  bool HasDataPointAlias(const ProviderPtr& provider);
  bool HasDataPointAlias(const ProviderPtr& provider, const std::string& serviceKey);
  bool HasDataPointAlias(const ProviderPtr& provider, const std::string& serviceKey,
                         const std::string& uniqueIdentifier);
  bool HasDataPointAlias(const ProviderPtr& provider, AliasingService& service);
  // The provider's alias list; null when the provider has no downloaded data.
  std::vector<AliasParameters>* GetAliasList(const ProviderPtr& provider) const;
  bool TryGetAliasingService(const std::string& serviceKey, std::shared_ptr<AliasingService>& service) const;

  // --- alias strings ---
  // The profile string of the service identifier, behind the app id and "-"
  // when the client requires one. Nothing (after the exception policy's
  // error) when one is required and none is configured.
  std::optional<std::string> GetAliasType(AliasingService& service, const std::string& profileIdentifier) const;
  static std::string GetAliasId(const std::string& dataIdentifier, const std::string& uniqueIdentifier);

  // The remembered removal requests, as stored.
  std::vector<AssignAliasData> PendingClearRequests() const;
  bool HasPendingAssignment() const { return pendingRequest_ != nullptr; }

  // Finds the data-point provider of a container (the data-point service's
  // lookup), for the removals retried at start-up.
  void SetProviderLookup(std::function<ProviderPtr(const std::string& containerKey)> lookup) {
    removals_->SetProviderLookup(std::move(lookup));
  }

 // The data-point id stored for a container's profile.
  static std::string StoredDataPointId(const DataPointDataProvider& provider, const std::string& profileIdentifier);
  // The unique identifiers of the data service's profiles.
  static std::vector<std::string> ProfileIdentifiers();

 private:
  bool ResolveDefaultKey(std::string& key) const;
  void DropPendingRequest(bool abortRequests);
  void Assign(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey, SuccessCallback callback,
              AssignAliasCallback callbackLegacy);

  std::shared_ptr<Configuration::DataPointConfigNode> configNode_;
  DataPointClient* client_;
  std::vector<std::pair<std::string, std::shared_ptr<AliasingService>>> services_;
  bool initialized_ = false;
  std::shared_ptr<AssignAliasRequest> pendingRequest_;
  std::shared_ptr<AliasAssignment> work_;
  std::unique_ptr<PendingAliasRemovals> removals_;
  // Removal replies that come after the aliasing went still answer their callers.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::DataPoints::Aliasing
