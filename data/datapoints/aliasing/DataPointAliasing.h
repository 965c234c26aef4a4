#pragma once
// Links the data points of a player's containers to the player's account at
// an outside service (an alias: a type naming the service and the profile,
// an id naming the container and the account), queries those links and
// removes them. Owned by the data-point service, which passes its alias
// operations here.
//
// Removals that fail at the server are remembered in the internal
// container ("pendingClearRequests") and retried at the next start.
// Assigning an alias first asks the server which data points already carry
// it: one that points at another data point is a conflict between two copies
// of the player's data, handed to the data service, and the player's choice
// decides where the aliases point afterwards.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/datapoints/AliasParameters.h"
#include "data/datapoints/DataPointConfigNode.h"
#include "data/datapoints/aliasing/AliasArgs.h"
#include "data/datapoints/aliasing/AliasingService.h"
#include "data/datapoints/aliasing/AssignAliasData.h"
#include "data/datapoints/aliasing/AssignAliasRequest.h"

namespace Orvandel {
template <class T>
class SmartProperty;
}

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

  static constexpr const char* PendingClearRequestsKey = "pendingClearRequests";
  static constexpr const char* LegacyPendingClearRequestsKey = "pendingClearAliasRequests";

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
    providerLookup_ = std::move(lookup);
  }

 private:
  struct Assignment;
  struct ConflictWork;
  struct RetryState;
  struct RetryGroup;

  bool ResolveDefaultKey(std::string& key) const;
  void DropPendingRequest(bool abortRequests);
  // --- removal ---
  std::shared_ptr<SmartProperty<std::vector<AssignAliasData>>> PendingClearRequestsProperty(bool create = false) const;
  void CopyLegacyRequests();
  void RetryPendingClearRequests();
  bool IsRetryReady(const RetryGroup& group) const;
  void StartReadyRetries();
  void OnContainerReported(const std::string& containerKey);
  void StopRetryListening();
  void OnRetryAnswered(const std::shared_ptr<RetryState>& state, size_t groupIndex, bool success);
  void SaveRemembered(std::function<void()> then);
  // --- assignment ---
  void Assign(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey, SuccessCallback callback,
              AssignAliasCallback callbackLegacy);
  bool IsCurrent(const std::shared_ptr<Assignment>& assignment) const { return assignment && assignment == work_; }
  void WaitForRunningResolutions(const std::shared_ptr<Assignment>& assignment);
  void SignInAndCheck(const std::shared_ptr<Assignment>& assignment);
  void CheckServer(const std::shared_ptr<Assignment>& assignment);
  void AnalyzeGetDataPointsInfoResponse(const std::shared_ptr<Assignment>& assignment,
                                        const std::shared_ptr<DataPointResponse>& reply);
  void SwitchProvidersOnline(const std::shared_ptr<Assignment>& assignment);
  void AfterAnalysis(const std::shared_ptr<Assignment>& assignment, bool success);
  void FinishChecks(const std::shared_ptr<Assignment>& assignment);
  void ResolveDataProvidersConflicts(const std::shared_ptr<Assignment>& assignment);
  void UseCurrentProvider(const std::shared_ptr<Assignment>& assignment, const std::shared_ptr<ConflictWork>& work);
  void ExtendReplacementList(const std::shared_ptr<Assignment>& assignment, const std::shared_ptr<ConflictWork>& work);
  void UseAlternativeProvider(const std::shared_ptr<Assignment>& assignment,
                              const std::shared_ptr<ConflictWork>& work);
  void ConflictResolutionFailed(const std::shared_ptr<Assignment>& assignment,
                                const std::shared_ptr<ConflictWork>& work);
  void CountDecision(const std::shared_ptr<Assignment>& assignment, const std::shared_ptr<ConflictWork>& work);
  void FinishConflictResolution(const std::shared_ptr<Assignment>& assignment);
  void EndRequest(const std::shared_ptr<Assignment>& assignment, bool result, bool restart);
  void EndAfterSave(const std::shared_ptr<Assignment>& assignment, bool result, bool restart);
  void EndFinal(const std::shared_ptr<Assignment>& assignment, bool result, bool restart);
  // Runs a step of the assignment; a step that raises ends the request.
  void Guarded(const std::shared_ptr<Assignment>& assignment, const std::function<void()>& step);

  std::shared_ptr<Configuration::DataPointConfigNode> configNode_;
  DataPointClient* client_;
  std::vector<std::pair<std::string, std::shared_ptr<AliasingService>>> services_;
  bool initialized_ = false;
  std::shared_ptr<AssignAliasRequest> pendingRequest_;
  std::shared_ptr<Assignment> work_;
  std::shared_ptr<bool> alive_;
  // The removals retried at start-up, some waiting for their containers.
  std::shared_ptr<RetryState> retry_;
  std::function<ProviderPtr(const std::string&)> providerLookup_;
};

}  // namespace Orvandel::DataPoints::Aliasing
