#pragma once
// One alias assignment, from the request to its single answer. Its steps:
// wait for the conflict resolutions already running on its providers, sign
// in to the service, ask the server which data points carry the aliases,
// switch offline caches online where a data point is still missing, hand
// each conflict (an alias pointing at another data point) to the data
// service, then assign or replace the aliases, store the chosen data-point
// ids and answer the callers.
//
// Rules it keeps: at most one assignment runs (the aliasing holds it); every
// callback into it does nothing once it ended or was dropped, and keeps it
// alive while it runs; a step that raises ends the request with failure; the
// callers hear back exactly once, also when the assignment is dropped.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/IDataProvider.h"
#include "data/datapoints/AliasParameters.h"
#include "data/datapoints/aliasing/AliasingService.h"
#include "data/datapoints/aliasing/AssignAliasArgs.h"
#include "data/datapoints/aliasing/AssignAliasRequest.h"
#include "engine/core/Delegate.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints {
class DataPointClient;
class DataPointDataProvider;
struct DataPointResponse;
}  // namespace Orvandel::DataPoints

namespace Orvandel::DataPoints::Aliasing {

class DataPointAliasing;

class AliasAssignment : public std::enable_shared_from_this<AliasAssignment> {
 public:
  using ProviderPtr = std::shared_ptr<DataPointDataProvider>;

  // `ended` runs once when the assignment ends by itself, before its callers
  // hear back: the aliasing then takes new requests.
  AliasAssignment(DataPointAliasing& aliasing, DataPointClient* client, std::shared_ptr<AssignAliasRequest> request,
                  std::function<void()> ended);
  AliasAssignment(const AliasAssignment&) = delete;
  AliasAssignment& operator=(const AliasAssignment&) = delete;

  void Start();
  // Ends the assignment at once (a shutdown): its callbacks stop, its server
  // requests are aborted when asked, and its callers hear failure.
  void Drop(bool abortRequests);
  bool IsActive() const { return guard_.IsAlive(); }

 private:
  struct ConflictWork {
    struct Pair {
      std::string profileIdentifier;
      ProviderPtr current;
      ProviderPtr alternative;
    };
    ProviderPtr provider;
    std::shared_ptr<AliasArgs> aliasArgs;
    std::vector<Pair> pairs;
    bool markedForDeinitialization = false;
  };
  using WorkPtr = std::shared_ptr<ConflictWork>;
  using Choice = void (AliasAssignment::*)(const WorkPtr&);

  // A callback into a step: nothing once the assignment is over; it keeps
  // the assignment alive for the call and ends the request if it raises.
  template <class F>
  auto Callback(F step) {
    return guard_.Wrap([weak = weak_from_this(), step = std::move(step)](auto&&... args) {
      if (auto self = weak.lock()) self->Guarded([&] { step(args...); });
    });
  }
  void Guarded(const std::function<void()>& step);

  // --- steps, in order ---
  void WaitForRunningResolutions();
  void SignInAndCheck();
  void CheckServer();
  void AnalyzeGetDataPointsInfoResponse(const std::shared_ptr<DataPointResponse>& reply);
  void SwitchProvidersOnline();
  void AfterAnalysis(bool success);
  void FinishChecks();
  void ResolveDataProvidersConflicts();
  void UseCurrentProvider(const WorkPtr& work);
  void ExtendReplacementList(const WorkPtr& work);
  void UseAlternativeProvider(const WorkPtr& work);
  void ConflictResolutionFailed(const WorkPtr& work);
  void CountDecision();
  void FinishConflictResolution();
  void EndRequest(bool result, bool restart);
  void EndAfterSave(bool saved, bool restart);
  void ReplaceCaches(const std::vector<std::shared_ptr<AssignAliasArgs::ConflictingProviders>>& replacements,
                     bool restart);
  void EndFinal(bool result, bool restart);

  WorkPtr ConflictOf(const ProviderPtr& provider, const std::shared_ptr<AliasArgs>& aliasArgs);
  void StopWaiting();

  DataPointAliasing& aliasing_;
  DataPointClient* client_;
  std::shared_ptr<AssignAliasRequest> request_;
  std::function<void()> ended_;
  std::shared_ptr<AliasingService> service_;
  std::string uniqueIdentifier_;
  std::vector<std::shared_ptr<AssignAliasArgs>> args_;
  std::vector<DataPointAliasParameters> serverInfo_;
  std::vector<std::shared_ptr<AssignAliasArgs>> toAssign_;
  std::vector<std::shared_ptr<AssignAliasArgs>> goingOnline_;
  std::vector<WorkPtr> conflicts_;
  std::vector<DataPointAliasParameters> replacement_;
  size_t decisions_ = 0;
  // Counts the conflicts' decisions; the last one finishes the resolution.
  ::Engine::JoinAnswer decided_;
  bool resolutionFailed_ = false;
  bool restartRequired_ = false;
  bool checking_ = false;
  // Providers whose running conflict resolution the request waits for.
  std::vector<std::pair<ProviderPtr, Data::IDataProvider::DataConflictResolutionFinishedHandler>> waits_;
  bool waitedRestart_ = false;
  // Ends when the assignment ends or is dropped.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::DataPoints::Aliasing
