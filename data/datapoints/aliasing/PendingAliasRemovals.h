#pragma once
// The alias removals that failed at the server, remembered in the internal
// container ("pendingClearRequests", once "pendingClearAliasRequests") and
// retried at the next start. A retry waits for containers that are still
// opening (a data-point container opens only after its download); a request
// that succeeds is forgotten, one that fails again stays remembered.

#include <memory>
#include <string>
#include <vector>

#include "data/datapoints/aliasing/AliasArgs.h"
#include "data/datapoints/aliasing/AssignAliasData.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel {
template <class T>
class SmartProperty;
}

namespace Orvandel::DataPoints {
class DataPointDataProvider;
}

namespace Orvandel::DataPoints::Aliasing {

class PendingAliasRemovals {
 public:
  using ProviderPtr = std::shared_ptr<DataPointDataProvider>;
  // Sends one removal of the aliases of a service; answers once.
  using Removal =
      std::function<void(const std::vector<AliasArgs>&, const std::string& serviceKey, std::function<void(bool)>)>;

  static constexpr const char* Key = "pendingClearRequests";
  static constexpr const char* LegacyKey = "pendingClearAliasRequests";

  explicit PendingAliasRemovals(Removal removal) : removal_(std::move(removal)) {}
  ~PendingAliasRemovals();
  PendingAliasRemovals(const PendingAliasRemovals&) = delete;
  PendingAliasRemovals& operator=(const PendingAliasRemovals&) = delete;

  // The remembered requests, as stored.
  std::vector<AssignAliasData> Requests() const;
  // At start: copies the requests stored by older versions under the new key,
  // or stores an empty list when there is none.
  void CopyLegacyRequests();
  // Retries every remembered request, grouped by service.
  void Retry();
  // Stops waiting for containers; retries already sent still answer.
  void Stop();
  // After a removal of these containers' aliases: forgets their requests
  // when it succeeded, remembers them when it failed, then calls back.
  void Record(const std::vector<AliasArgs>& aliasArgs, const std::string& serviceKey, bool removed,
              std::function<void()> then);

  void SetProviderLookup(std::function<ProviderPtr(const std::string& containerKey)> lookup) {
    providerLookup_ = std::move(lookup);
  }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  struct Group {
    std::string serviceKey;
    std::vector<std::string> containerKeys;
    bool started = false;
  };
  struct RetryState {
    std::vector<Group> groups;
    bool anySucceeded = false;
    bool listening = false;
    ::Engine::JoinAnswer answered;
  };

  std::shared_ptr<SmartProperty<std::vector<AssignAliasData>>> Property(bool create = false) const;
  void Save(std::function<void()> then);
  bool IsReady(const Group& group) const;
  void StartReady();
  void OnContainerReported(const std::string& containerKey);
  void StopListening();
  void OnAnswered(const std::shared_ptr<RetryState>& state, size_t group, bool success);
  void OnAllAnswered(const std::shared_ptr<RetryState>& state);

  Removal removal_;
  std::function<ProviderPtr(const std::string&)> providerLookup_;
  // The retries of this start, some waiting for their containers.
  std::shared_ptr<RetryState> retry_;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::DataPoints::Aliasing
