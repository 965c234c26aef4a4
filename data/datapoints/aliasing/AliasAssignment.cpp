/*
 * Carries one alias request through a chain of asynchronous steps to a single answer. It waits for
 * conflict resolutions already running, signs in, asks the server which data point each alias
 * belongs to, and sorts the replies into aliases to assign, conflicts and entries that already
 * match. Conflicts are handed to their providers for a decision and end in one ReplaceAliases
 * call; without conflicts AssignAliases does the work. Data-point ids are saved and caches
 * replaced only after the server step, and EndFinal or Drop answers the callers.
 */
#include "data/datapoints/aliasing/AliasAssignment.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/ConflictingDataProviders.h"
#include "data/IDataService.h"
#include "data/datapoints/CachedDataPointDataProvider.h"
#include "data/datapoints/ContainerDataPointParametersProvider.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/datapoints/aliasing/DataPointAliasing.h"

namespace Orvandel::DataPoints::Aliasing {

namespace {

constexpr const char* kClassName = "DataPointAliasing";
constexpr const char* kAssigningAliasFailed = "Assigning alias failed.";

Data::IDataService* DataService() { return Core::Data(); }

// Reads the id stored for a given profile, which need not be the profile the provider is using
// now.
std::string StoredId(const DataPointDataProvider& provider, const std::string& profileIdentifier) {
  return DataPointAliasing::StoredDataPointId(provider, profileIdentifier);
}

std::string Bool(bool value) { return value ? "True" : "False"; }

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

// Null for a plain provider, so callers use the result as the test for having a device cache.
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
  // Comes after the identifier and the profile are set, because the stored data-point id is kept
  // under a key made of those two.
  provider->SetParametersProvider(std::make_shared<ContainerDataPointParametersProvider>(*provider));
  provider->SetSaveToServer(like.SaveToServer());
  return provider;
}

}  // namespace

// The client may be null; CheckServer tests it before the first request.
AliasAssignment::AliasAssignment(DataPointAliasing& aliasing, DataPointClient* client,
                                 std::shared_ptr<AssignAliasRequest> request, std::function<void()> ended)
    : aliasing_(aliasing), client_(client), request_(std::move(request)), ended_(std::move(ended)) {}

// --- start and drop ------------------------------------------------------------------------

void AliasAssignment::Start() {
  // Keeps the object alive for the whole call: a step may end the request at once, and ended_ may
  // then release the owner's reference.
  auto self = shared_from_this();
  Guarded([&] {
    if (!aliasing_.TryGetAliasingService(request_->aliasingServiceKey, service_)) {
      Log::WarningFormat("Cannot find aliasing service with key '{0}'.", request_->aliasingServiceKey);
      EndRequest(false, false);
      return;
    }
    WaitForRunningResolutions();
  });
}

void AliasAssignment::Drop(bool abortRequests) {
  // An assignment that has ended has already answered its callers, so nothing is left to drop.
  if (!IsActive()) return;
  auto self = shared_from_this();
  // Ended before the aborts below, so that callbacks they set off no longer drive the assignment
  // on.
  guard_.End();
  StopWaiting();
  // Released here: the service keeps the sign-in callback.
  auto service = std::move(service_);
  if (abortRequests)
    for (const auto& args : request_->aliasArgs)
      if (args->dataPointDataProvider) args->dataPointDataProvider->AbortRequest();
  // The callers still hear back: nothing waits forever on a request that
  // the shutdown dropped.
  if (request_->callbackLegacy) request_->callbackLegacy(false, false);
  if (request_->callback) request_->callback(false);
}

// Turns an exception from a step into a failed end, so the callers still get an answer. If the
// step had already ended the request before it threw, the exception is only logged.
void AliasAssignment::Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Log::ErrorFormat("DataPointAliasing assignment stopped: {0}", std::string(e.what()));
    if (IsActive()) EndFinal(false, false);
  }
}

// Finds or creates the one work item of a provider. Two conflicting profiles of the same provider
// thus share an item with two pairs and are settled by one decision.
AliasAssignment::WorkPtr AliasAssignment::ConflictOf(const ProviderPtr& provider,
                                                     const std::shared_ptr<AliasArgs>& aliasArgs) {
  for (auto& work : conflicts_)
    if (work->provider == provider) return work;
  auto work = std::make_shared<ConflictWork>();
  work->provider = provider;
  work->aliasArgs = aliasArgs;
  conflicts_.push_back(work);
  return work;
}

// Each handler is removed from the provider it was added to, which is why waits_ stores the two
// together. With nothing to wait for it does nothing, so every ending can call it.
void AliasAssignment::StopWaiting() {
  for (auto& [provider, handler] : waits_) provider->RemoveDataConflictResolutionFinished(handler);
  waits_.clear();
}

// A provider listed for several containers is taken once: with the providers X, Y and X all
// resolving, the wait is for two endings. When none is resolving, the next step follows directly.
void AliasAssignment::WaitForRunningResolutions() {
  std::vector<ProviderPtr> resolving;
  for (const auto& args : request_->aliasArgs)
    if (args->dataPointDataProvider->IsResolvingConflict() &&
        std::find(resolving.begin(), resolving.end(), args->dataPointDataProvider) == resolving.end())
      resolving.push_back(args->dataPointDataProvider);
  if (resolving.empty()) {
    SignInAndCheck();
    return;
  }
  auto finished = guard_.Join(resolving.size(), Callback([this](bool) {
    // Unsubscribing from inside the event is safe: it raises a snapshot.
    StopWaiting();
    // A resolution that asks for a restart fails this request, but without passing the restart on:
    // both values of the answer are false.
    if (waitedRestart_)
      EndFinal(false, false);
    else
      SignInAndCheck();
  }));
  // The handlers are added after the join exists, as each of them reports to it.
  for (const auto& provider : resolving) {
    auto handler = Data::IDataProvider::DataConflictResolutionFinishedHandler(
                       Callback([this, finished](bool restart, const std::string&) {
                         if (restart) waitedRestart_ = true;
                         // Reports true even when a restart is needed; that outcome travels in
                         // waitedRestart_ and is read once all have finished.
                         finished(true);
                       }))
                       .Once();
    waits_.emplace_back(provider, handler);
    provider->AddDataConflictResolutionFinished(handler);
  }
}

// --- sign-in and the server check --------------------------------------------------------------

void AliasAssignment::FinishChecks() {
  // The flag pairs each StartDataConflictCheck with one FinishDataConflictCheck, although several
  // paths come through here. It is cleared before the loop, so a nested call returns at once.
  if (!checking_) return;
  checking_ = false;
  for (const auto& args : request_->aliasArgs) args->dataPointDataProvider->FinishDataConflictCheck();
}

void AliasAssignment::SignInAndCheck() {
  // Set before the providers are told, so an exception in the loop still leads to FinishChecks
  // through EndFinal.
  checking_ = true;
  for (const auto& args : request_->aliasArgs) args->dataPointDataProvider->StartDataConflictCheck();
  if (service_->IsLoggedIn()) {
    CheckServer();
    return;
  }
  // The callback holds the assignment weakly: the service keeps it, and the
  // assignment the service.
  service_->Login(::Engine::Delegate<void(bool)>(Callback([this](bool success) {
                    if (!success) {
                      EndRequest(false, false);
                      return;
                    }
                    CheckServer();
                  })).Once());
}

void AliasAssignment::CheckServer() {
  auto& service = *service_;
  const auto& request = *request_;
  // Fetched after sign-in and kept, because every alias id of this request is built from it,
  // including those made later during conflict resolution.
  uniqueIdentifier_ = service.UniqueIdentifier();
  if (uniqueIdentifier_.empty()) {
    Log::ErrorFormat("Unique identifier of service '{0}' is empty. Check service availability.",
                     request.aliasingServiceKey);
    EndRequest(false, false);
    return;
  }
  Log::Info([&] {
    std::string containers = "DataPointAliasing AssignDataPointAlias using '" + request.aliasingServiceKey +
                             "' service to Data Containers:";
    for (const auto& args : request.aliasArgs) containers += "\n" + args->dataContainerKey;
    return containers;
  });

  std::vector<AliasParameters> pairs;
  for (const auto& args : request.aliasArgs) {
    const auto& provider = *args->dataPointDataProvider;
    // One entry is made for each container and profile, so 2 containers with 3 profiles would give
    // 6 entries in args_ and 6 pairs for the server. A profile without an alias type ends the
    // whole request before anything is sent.
    for (const auto& profile : DataPointAliasing::ProfileIdentifiers()) {
      auto type = aliasing_.GetAliasType(service, profile);
      if (!type) {
        EndRequest(false, false);
        return;
      }
      auto entry = std::make_shared<AssignAliasArgs>();
      entry->aliasArgs = args;
      entry->profileIdentifier = profile;
      entry->dataPointAliasParameters =
          DataPointAliasParameters(StoredId(provider, profile), *type,
                                   DataPointAliasing::GetAliasId(provider.DataIdentifier(), uniqueIdentifier_));
      entry->profileMetadataExists = provider.ProfileMetaDataExists(profile);
      // Entries are shared pointers because toAssign_ and goingOnline_ later point to the same
      // objects; an id filled in through one list is seen through the other.
      args_.push_back(entry);
      pairs.emplace_back(entry->dataPointAliasParameters.aliasType, entry->dataPointAliasParameters.aliasId);
    }
  }
  // The later client calls need no test of their own, since they are reached only after this one.
  if (!client_) {
    EndRequest(false, false);
    return;
  }
  client_->GetDataPointsInfo(pairs, Callback([this](std::shared_ptr<DataPointResponse> reply) {
                               if (!reply || !reply->isSuccessful) {
                                 Log::Error("DataPointAliasing AssignDataPointAlias GetDataPointsInfo failed.");
                                 EndRequest(false, false);
                                 return;
                               }
                               AnalyzeGetDataPointsInfoResponse(reply);
                             }));
}

// --- the server's answer -------------------------------------------------------------------

void AliasAssignment::AnalyzeGetDataPointsInfoResponse(const std::shared_ptr<DataPointResponse>& reply) {
  Log::InfoFormat("{0} {1}", kClassName, "AnalyzeGetDataPointsInfoResponse");
  if (reply->data) serverInfo_ = reply->data->aliasParameters;
  auto& request = *request_;
  for (const auto& entry : args_) {
    const auto& mine = entry->dataPointAliasParameters;
    // Replies are matched by alias type and id rather than by position, so their order does not
    // matter.
    auto found = std::find_if(serverInfo_.begin(), serverInfo_.end(), [&](const auto& r) {
      return r.aliasType == mine.aliasType && r.aliasId == mine.aliasId;
    });
    if (found == serverInfo_.end()) continue;
    const ProviderPtr& provider = entry->aliasArgs->dataPointDataProvider;
    // The server knows the alias but ties it to no data point, so there is nothing to conflict
    // with. If there is no local id either, the entry is left alone unless the offline case below
    // applies.
    if (found->dataPointId.empty()) {
      auto cached = AsCached(provider);
      // The active profile of an offline cached provider has no data point yet. It is queued for
      // assignment now, with its id still empty; SwitchProvidersOnline fills the id in before the
      // list is sent.
      if (entry->profileIdentifier == provider->ProfileIdentifier() && mine.dataPointId.empty() && cached &&
          cached->IsOffline()) {
        goingOnline_.push_back(entry);
        toAssign_.push_back(entry);
        request.AddToAliasListUpdate(provider);
      } else if (!mine.dataPointId.empty()) {
        toAssign_.push_back(entry);
        request.AddToAliasListUpdate(provider);
      }
      continue;
    }
    // A missing local id counts as different too. With "A" stored here and "B" on the server, the
    // pair gets "A" as current and "B" as alternative; with nothing stored here, "B" is still a
    // conflict.
    if (found->dataPointId != mine.dataPointId) {
      auto work = ConflictOf(provider, entry->aliasArgs);
      ConflictWork::Pair pair;
      pair.profileIdentifier = entry->profileIdentifier;
      // The active profile uses the live provider itself. Any other profile needs a provider built
      // for it, cached or plain to match the container's own.
      if (entry->profileIdentifier == provider->ProfileIdentifier()) {
        pair.current = provider;
      } else if (auto cached = AsCached(provider)) {
        pair.current = MakeCachedProvider(*cached, entry->profileIdentifier);
      } else {
        pair.current = MakeDataPointProvider(*provider, entry->profileIdentifier, mine.dataPointId);
      }
      pair.alternative = MakeDataPointProvider(*provider, entry->profileIdentifier, found->dataPointId);
      work->pairs.push_back(pair);
      // EndFinal reads this flag to tell the provider that its resolution is over.
      entry->aliasArgs->dataConflict = true;
      continue;
    }
    // Both sides hold the same id, so the server needs no change; at most the container's own
    // alias list is brought up to date at the end.
    const AliasParameters alias(mine.aliasType, mine.aliasId);
    const auto* list = aliasing_.GetAliasList(provider);
    const bool listed =
        list && std::any_of(list->begin(), list->end(), [&](const AliasParameters& a) { return alias.Equals(a); });
    if (!listed) request.AddToAliasListUpdate(provider);
  }
  // The analysis goes on in the join callback when providers have to go online first; otherwise it
  // is finished here.
  if (!goingOnline_.empty()) {
    SwitchProvidersOnline();
    return;
  }
  Log::InfoFormat("{0} {1} finished.", kClassName, "AnalyzeGetDataPointsInfoResponse");
  AfterAnalysis(true);
}

void AliasAssignment::SwitchProvidersOnline() {
  std::vector<std::shared_ptr<CachedDataPointDataProvider>> providers;
  for (const auto& entry : goingOnline_) {
    // Collected once per provider, so that the number given to the join equals the number of
    // GoOnline calls.
    auto cached = AsCached(entry->aliasArgs->dataPointDataProvider);
    if (cached && std::find(providers.begin(), providers.end(), cached) == providers.end()) providers.push_back(cached);
  }
  Log::InfoFormat("{0} {1} switching '{2}' provider(s) to online mode.", kClassName,
                  "AnalyzeGetDataPointsInfoResponse", providers.size());
  auto online = guard_.Join(providers.size(), Callback([this, providers](bool success) {
    Log::InfoFormat("{0} {1} switching provider(s) to online mode success = '{2}'.", kClassName,
                    "AnalyzeGetDataPointsInfoResponse", Bool(success));
    // Reads the ids again now that the providers have been online; they were empty before.
    // toAssign_ shares these entries, so AfterAnalysis sends the new ids. This has to come before
    // that call.
    for (const auto& entry : goingOnline_)
      entry->dataPointAliasParameters.dataPointId =
          StoredId(*entry->aliasArgs->dataPointDataProvider, entry->profileIdentifier);
    // Puts the providers back in the offline mode they were found in, whether or not going online
    // succeeded.
    for (const auto& provider : providers) provider->GoOffline();
    Log::InfoFormat("{0} {1} finished.", kClassName, "AnalyzeGetDataPointsInfoResponse");
    AfterAnalysis(success);
  }));
  for (const auto& cached : providers) {
    // Remembered for each provider, because saving to the server is forced on only for this
    // exchange.
    const bool saveToServer = cached->SaveToServer();
    cached->SetSaveToServer(true);
    // The provider gets its own choice back whatever became of the request.
    cached->GoOnline(::Engine::Delegate<void(bool)>([cached, saveToServer, online](bool ok) {
                       cached->SetSaveToServer(saveToServer);
                       online(ok);
                     }).Once());
  }
}

void AliasAssignment::AfterAnalysis(bool success) {
  if (!success) {
    Log::Error("DataPointAliasing AssignDataPointAlias AnalyzeGetDataPointsInfoResponse failed.");
    EndRequest(false, false);
    return;
  }
  if (!conflicts_.empty()) {
    ResolveDataProvidersConflicts();
    // A decision made at once may already have ended the request, and with it the check. Otherwise
    // the check ends here, while the decisions may still be open.
    if (IsActive()) FinishChecks();
    return;
  }
  Log::InfoFormat("{0} {1} no conflicts to resolve. Assigning aliases.", kClassName, "AssignAliasInternal");
  FinishChecks();
  // Nothing to send is a success: EndFinal still adds aliases that are missing from the local
  // lists.
  if (toAssign_.empty()) {
    Log::Info("DataPointAliasing AssignDataPointAlias alias already assigned to all data points.");
    EndRequest(true, false);
    return;
  }
  DataPointClient::AliasList list;
  for (const auto& entry : toAssign_) list.push_back(entry->dataPointAliasParameters);
  Log::Info([&] {
    std::string text =
        "DataPointAliasing AssignDataPointAlias using '" + request_->aliasingServiceKey + "' service to Data Points:";
    for (const auto& entry : toAssign_) text += "\n" + entry->dataPointAliasParameters.dataPointId;
    return text;
  });
  client_->AssignAliases(list, Callback([this](std::shared_ptr<DataPointResponse> reply) {
                           const bool ok = reply && reply->isSuccessful;
                           Log::InfoFormat("DataPointAliasing AssignDataPointAlias AssignAliases success = '{0}'.",
                                           Bool(ok));
                           EndRequest(ok, false);
                         }));
}

// --- resolving the conflicts -------------------------------------------------------------------

void AliasAssignment::ResolveDataProvidersConflicts() {
  // Aliases without a conflict join the same replacement list, so one ReplaceAliases call covers
  // both kinds and AssignAliases is not used on this path.
  for (const auto& entry : toAssign_) replacement_.push_back(entry->dataPointAliasParameters);
  Log::Info([&] {
    std::string text = std::string(kClassName) + " " + "ResolveDataProvidersConflicts" + " for providers:";
    for (const auto& work : conflicts_)
      text += "\n" + std::string("DataPointDataProvider") + " with unique data id '" +
              work->provider->DataIdentifier() + "'. Has '" + std::to_string(work->pairs.size()) +
              "' conflicting profiles";
    return text;
  });
  // Counts decisions, one per provider, not per profile. Each is counted with true, and failure is
  // kept in resolutionFailed_, so the finish waits for every provider even after one has failed.
  decided_ = guard_.Join(conflicts_.size(), guard_.Wrap([this](bool) { FinishConflictResolution(); }));
  // Copied: a decision made at once may end the request while we go on.
  const auto conflicts = conflicts_;
  for (const auto& work : conflicts) {
    // Keyed by profile, so a provider gets all its conflicting profiles in a single question.
    Data::IDataProvider::ConflictingProviders pairs;
    for (const auto& pair : work->pairs)
      pairs.Set(pair.profileIdentifier, std::make_shared<Data::ConflictingDataProviders>(pair.current, pair.alternative));
    // The first of the three answers decides.
    auto decide =
        ::Engine::Delegate<void(Choice)>(Callback([this, work](Choice choice) { (this->*choice)(work); })).Once();
    // Wraps a member function as an action without arguments. All three actions share the one-shot
    // delegate above, so a second answer for the same provider has no effect.
    auto action = [decide](Choice choice) { return Data::IDataProvider::Action([decide, choice] { decide(choice); }); };
    work->provider->ResolveDataPointConflict(pairs, action(&AliasAssignment::UseCurrentProvider),
                                             action(&AliasAssignment::UseAlternativeProvider),
                                             action(&AliasAssignment::ConflictResolutionFailed));
    // Stops asking further providers when an answer given inside the call has ended the request.
    if (!IsActive()) return;
  }
}

// Keeps the local data: the aliases on the server are to point to this provider's data points. The
// log lambda reads the counters when it is called, so it must run before CountDecision for its
// number to be right.
void AliasAssignment::UseCurrentProvider(const WorkPtr& work) {
  auto log = [this, work] {
    Log::InfoFormat(
        "{0} {1} provider '{2}' use current provider. Finished '{3}/{4}' conflicts. Resolution successful = '{5}'",
        kClassName, "ResolveDataProvidersConflicts", work->provider->DataIdentifier(),
        decisions_ + 1, conflicts_.size(), Bool(!resolutionFailed_));
  };
  // The request is already bound to fail, so no data point is created for it; the decision is only
  // counted.
  if (resolutionFailed_) {
    log();
    CountDecision();
    return;
  }
  // Other profiles with local data but no data point get one first.
  std::vector<std::shared_ptr<CachedDataPointDataProvider>> withoutDataPoint;
  for (const auto& pair : work->pairs)
    if (auto cached = AsCached(pair.current); cached && cached->DataPointId().empty())
      withoutDataPoint.push_back(cached);
  if (withoutDataPoint.empty()) {
    log();
    ExtendReplacementList(work);
    CountDecision();
    return;
  }
  // The replacement list is extended only now, because it reads the stored ids and these profiles
  // had none before the upload. One failed upload fails the whole resolution.
  auto uploaded = guard_.Join(withoutDataPoint.size(), Callback([this, work, log](bool success) {
    if (!success) resolutionFailed_ = true;
    log();
    if (success) ExtendReplacementList(work);
    CountDecision();
  }));
  for (const auto& cached : withoutDataPoint) {
    const bool saveToServer = cached->SaveToServer();
    cached->SetSaveToServer(true);
    cached->Initialize(false, DataPointDataProvider::InitializationCallback(
                                  ::Engine::Delegate<void(bool, int32_t)>([cached, saveToServer, uploaded](
                                                                              bool ok, int32_t error) {
                                    // The provider gets its own choice back before the result is
                                    // reported. Success needs both values: ok with a nonzero error
                                    // counts as failed.
                                    cached->SetSaveToServer(saveToServer);
                                    uploaded(ok && error == 0);
                                  }).Once()));
  }
}

// Adds this provider's aliases to the list for ReplaceAliases. Say profile P has a conflict, Q has
// the same id on both sides and R is free on the server: P is added with its local id, Q with an
// empty id, and R is skipped.
void AliasAssignment::ExtendReplacementList(const WorkPtr& work) {
  const auto& provider = *work->provider;
  auto& service = *service_;
  const std::string aliasId = DataPointAliasing::GetAliasId(provider.DataIdentifier(), uniqueIdentifier_);
  for (const auto& profile : DataPointAliasing::ProfileIdentifiers()) {
    auto type = aliasing_.GetAliasType(service, profile);
    if (!type) continue;
    const bool hasPair = std::any_of(work->pairs.begin(), work->pairs.end(),
                                     [&](const auto& pair) { return pair.profileIdentifier == profile; });
    if (hasPair) {
      replacement_.emplace_back(StoredId(provider, profile), *type, aliasId);
      continue;
    }
    const bool listed = std::any_of(serverInfo_.begin(), serverInfo_.end(), [&](const auto& r) {
      return r.aliasType == *type && r.aliasId == aliasId && !r.dataPointId.empty();
    });
    // An alias the server ties to no data point is skipped; if the profile has a local id, it is
    // already in the list through toAssign_.
    if (!listed) continue;
    replacement_.emplace_back(std::string(), *type, aliasId);
    // Drops any id waiting to be saved for the same alias, so that the saved ids do not contradict
    // the empty entry just added.
    std::erase_if(request_->dataPointIdsToSave, [&](const std::shared_ptr<AssignAliasArgs>& entry) {
      return entry->dataPointAliasParameters.aliasType == *type && entry->dataPointAliasParameters.aliasId == aliasId;
    });
  }
  // Has EndFinal add the alias of the active profile to the local list.
  request_->AddToAliasListUpdate(work->provider);
}

// Takes the server's data point instead of the local one. The alias already points there, so
// nothing is added to replacement_; what changes is the stored id and, for a cached provider, the
// cache. Both wait until the server step has succeeded.
void AliasAssignment::UseAlternativeProvider(const WorkPtr& work) {
  Log::InfoFormat("{0} {1} provider '{2}' use alternative provider. Finished '{3}/{4}' conflicts.",
                  kClassName, "ResolveDataProvidersConflicts",
                  work->provider->DataIdentifier(), decisions_ + 1, conflicts_.size());
  restartRequired_ = true;
  // Only marked here: closing waits for all decisions, since a later failure leaves every provider
  // as it is.
  work->markedForDeinitialization = true;
  if (!resolutionFailed_) {
    for (const auto& pair : work->pairs) {
      if (!pair.alternative) continue;
      auto entry = std::make_shared<AssignAliasArgs>();
      entry->aliasArgs = work->aliasArgs;
      entry->profileIdentifier = pair.profileIdentifier;
      auto type = aliasing_.GetAliasType(*service_, pair.profileIdentifier);
      // The id comes from the alternative, so for local "A" and server "B" EndRequest stores "B"
      // for this profile.
      entry->dataPointAliasParameters = DataPointAliasParameters(
          pair.alternative->DataPointId(), type.value_or(std::string()),
          DataPointAliasing::GetAliasId(work->provider->DataIdentifier(), uniqueIdentifier_));
      entry->profileMetadataExists = work->provider->ProfileMetaDataExists(pair.profileIdentifier);
      // Only a cached provider has a cache to replace, so just these entries carry the two
      // providers for EndAfterSave.
      if (auto cached = AsCached(pair.current)) {
        entry->conflictingProviders = std::make_shared<AssignAliasArgs::ConflictingProviders>();
        entry->conflictingProviders->cachedProvider = cached;
        entry->conflictingProviders->alternativeProvider = pair.alternative;
      }
      request_->dataPointIdsToSave.push_back(entry);
    }
  }
  CountDecision();
}

// One failure fails the request for all containers, but only after the remaining providers have
// decided too.
void AliasAssignment::ConflictResolutionFailed(const WorkPtr& work) {
  Log::InfoFormat("{0} {1} provider '{2}' conflict resolution failed. Finished '{3}/{4}' conflicts.",
                  kClassName, "ResolveDataProvidersConflicts",
                  work->provider->DataIdentifier(), decisions_ + 1, conflicts_.size());
  resolutionFailed_ = true;
  CountDecision();
}

void AliasAssignment::CountDecision() {
  ++decisions_;  // the progress the log lines show
  // Comes last, because the final decision runs FinishConflictResolution and may end the request
  // inside this call.
  decided_(true);
}

void AliasAssignment::FinishConflictResolution() {
  // Tested before anything is closed, sent or saved, so a failed resolution leaves the server's
  // aliases and the stored ids as they were.
  if (resolutionFailed_) {
    Log::Error("Data Point Aliasing failed to resolve conflicts. Failing assign alias request.");
    EndRequest(false, false);
    return;
  }
  // Closed before the new ids are stored and the caches are overwritten. A provider that is not
  // open is passed over.
  for (const auto& work : conflicts_)
    if (work->markedForDeinitialization && work->provider->IsInitialized()) work->provider->Deinitialize();
  Log::Info([&] {
    std::string text = "DataPointAliasing ReplaceAliasesOnSuccessfulConflictResolution using '" +
                       request_->aliasingServiceKey + "' service to Data Points:";
    for (const auto& alias : replacement_) text += "\n" + alias.dataPointId;
    return text;
  });
  const bool restart = restartRequired_;
  // Empty when every conflict took the alternative and no other alias was to be assigned; then the
  // server already has what is wanted and only local work remains.
  if (replacement_.empty()) {
    EndRequest(true, restart);
    return;
  }
  // The stored ids change only if this succeeds, as EndRequest goes straight to the end on
  // failure.
  client_->ReplaceAliases(replacement_, Callback([this, restart](std::shared_ptr<DataPointResponse> reply) {
                            const bool ok = reply && reply->isSuccessful;
                            Log::InfoFormat(
                                "DataPointAliasing FinishConflictResolution ReplaceAliases success = '{0}'.", Bool(ok));
                            EndRequest(ok, restart);
                          }));
}

// --- ending ------------------------------------------------------------------------------------

void AliasAssignment::EndRequest(bool result, bool restart) {
  FinishChecks();
  auto& ids = request_->dataPointIdsToSave;
  auto* data = DataService();
  if (!result || ids.empty()) {
    EndFinal(result, restart);
    return;
  }
  // Ids are waiting but there is no data service to store them, so the request fails although the
  // server step succeeded.
  if (!data) {
    EndFinal(false, restart);
    return;
  }
  bool changed = false;
  for (const auto& entry : ids) {
    const auto& provider = *entry->aliasArgs->dataPointDataProvider;
    const std::string& id = entry->dataPointAliasParameters.dataPointId;
    // An id that is already stored is not written again. If none differs, the save is skipped and
    // the next step runs as if it had succeeded.
    if (StoredId(provider, entry->profileIdentifier) == id) continue;
    data->SetPropertyValue<std::string>(
        ContainerDataPointParametersProvider::DataPointIdPropertyKey(provider.DataIdentifier(), entry->profileIdentifier),
        id, data->InternalContainerKey());
    changed = true;
  }
  if (!changed) {
    EndAfterSave(true, restart);
    return;
  }
  data->SaveImmediately(data->InternalContainerKey(),
                        ::Engine::Delegate<void(const std::string&, bool)>(
                            Callback([this, restart](const std::string&, bool ok) { EndAfterSave(ok, restart); }))
                            .Once());
}

// Decides whether caches have to be replaced. Without such entries the request is done; with them,
// each alternative must be open first, as its downloaded data becomes the content of the cache.
void AliasAssignment::EndAfterSave(bool saved, bool restart) {
  if (!saved) {
    EndFinal(false, restart);
    return;
  }
  std::vector<std::shared_ptr<AssignAliasArgs::ConflictingProviders>> replacements;
  for (const auto& entry : request_->dataPointIdsToSave)
    if (entry->conflictingProviders && entry->conflictingProviders->cachedProvider &&
        entry->conflictingProviders->alternativeProvider)
      replacements.push_back(entry->conflictingProviders);
  if (replacements.empty()) {
    EndFinal(true, restart);
    return;
  }
  // The caches are replaced once every alternative is open.
  std::vector<ProviderPtr> closed;
  // Each closed provider is taken once, so the join count matches the Initialize calls below.
  for (const auto& pair : replacements)
    if (!pair->alternativeProvider->IsInitialized() &&
        std::find(closed.begin(), closed.end(), pair->alternativeProvider) == closed.end())
      closed.push_back(pair->alternativeProvider);
  if (closed.empty()) {
    ReplaceCaches(replacements, restart);
    return;
  }
  auto opened = guard_.Join(closed.size(), Callback([this, replacements, restart](bool success) {
    if (!success)
      EndFinal(false, restart);
    else
      ReplaceCaches(replacements, restart);
  }));
  for (const auto& provider : closed)
    provider->Initialize(false, DataPointDataProvider::InitializationCallback(
                                    ::Engine::Delegate<void(bool, int32_t)>([opened](bool ok, int32_t) {
                                      opened(ok);
                                    }).Once()));
}

// Overwrites each cache with the content of its alternative. The request succeeds only if all of
// them are replaced.
void AliasAssignment::ReplaceCaches(
    const std::vector<std::shared_ptr<AssignAliasArgs::ConflictingProviders>>& replacements, bool restart) {
  auto replaced = guard_.Join(replacements.size(), Callback([this, restart](bool success) {
    // Replaced caches require a restart even if no earlier step asked for one. After a failure the
    // restart does not matter, because EndFinal reports it only with a success.
    EndFinal(success, restart || success);
  }));
  for (const auto& pair : replacements) {
    // One-shot, so each pair is counted once however often its provider answers.
    auto done = ::Engine::Delegate<void(bool)>(replaced).Once();
    // Without downloaded data there is nothing to replace the cache with,
    // and no answer would come.
    if (!pair->alternativeProvider->ResponseData()) {
      done(false);
      continue;
    }
    pair->cachedProvider->OverrideCacheWithDataPointDataProviderContent(pair->alternativeProvider, done);
  }
}

// The common end of all paths except Drop. It updates the local alias lists, closes the guard,
// tells the owner, answers the callers and last of all releases the conflicting providers.
void AliasAssignment::EndFinal(bool result, bool restart) {
  // Makes a second end harmless, for example when Guarded catches an exception thrown after the
  // request was answered.
  if (!IsActive()) return;
  // ended_ may release the owner's reference while members are still in use below.
  auto self = shared_from_this();
  FinishChecks();
  StopWaiting();
  auto request = request_;
  if (result && service_) {
    for (const auto& args : request->aliasArgs) {
      const auto& provider = args->dataPointDataProvider;
      // Only providers noted during analysis or resolution are touched, and only the alias of
      // their active profile is added.
      if (!request->InAliasListUpdate(provider)) continue;
      auto* list = aliasing_.GetAliasList(provider);
      if (!list) continue;
      std::optional<std::string> type;
      // Caught here so that one failing lookup costs a single list entry; the loop goes on and the
      // callers are still answered.
      try {
        type = aliasing_.GetAliasType(*service_, provider->ProfileIdentifier());
      } catch (const std::exception& e) {
        Log::Error(e.what());
      }
      if (!type) continue;
      const AliasParameters alias(*type, DataPointAliasing::GetAliasId(provider->DataIdentifier(), uniqueIdentifier_));
      // Keeps the list free of duplicates, also when two containers of the request share a
      // provider.
      if (std::none_of(list->begin(), list->end(), [&](const AliasParameters& a) { return alias.Equals(a); }))
        list->push_back(alias);
    }
  }
  // Closed before any outside code runs, so a callback that leads back here finds the assignment
  // ended.
  guard_.End();
  if (ended_) ended_();
  // A restart is reported only with a success: result false and restart true gives false.
  const bool restartRequired = result && restart;
  if (request->callbackLegacy) request->callbackLegacy(result, restartRequired);
  if (request->callback) request->callback(result);
  // Runs after the callers have their answer. Each container with a conflict is told the outcome,
  // with an empty message on success and the failure text otherwise.
  for (const auto& args : request->aliasArgs)
    if (args->dataConflict)
      args->dataPointDataProvider->FinishDataConflictResolution(restartRequired,
                                                                result ? std::string() : kAssigningAliasFailed);
}

}  // namespace Orvandel::DataPoints::Aliasing
