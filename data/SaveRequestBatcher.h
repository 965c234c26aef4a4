#pragma once
// Gathers the deferred save requests of one container for a short time of
// real time and writes them with one store operation, so that many property
// changes in one frame cost one save. One batcher per container controller.
//
// A batch begins with the first deferred request: the batcher subscribes to
// the engine host's late per-frame event and ends the batch at the first
// frame end at least `batchingDuration` seconds of real time later. Then,
// when any whole-container request is pending, the owner saves the whole
// container once; otherwise it saves exactly the batched properties. Every
// batched callback is answered with that save's result, property callbacks
// first. The lists are taken when the write starts: a request arriving
// while a write runs is answered by the next one, which holds its changes.
//
// The owner is the container controller (ISaveRequestBatcherOwner); records
// are PropertyData, held by shared pointer. The class is a template over the
// record type only so that it can be exercised with stand-in records.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/Time.h"

namespace Orvandel::Data {

class PropertyData;

template <class TPropertyData>
class BasicSaveRequestBatcher {
 public:
  using PropertyDataPtr = std::shared_ptr<TPropertyData>;
  using SaveCallback = ::Engine::Delegate<void(bool success, const std::string& error)>;
  using SavePropertyCallback =
      ::Engine::Delegate<void(const PropertyDataPtr& propertyData, bool success, const std::string& error)>;

  // What the batcher needs of its controller.
  class IOwner {
   public:
    virtual ~IOwner() = default;
    // The container key.
    virtual std::string Key() const = 0;
    // Saves every property of the container now.
    virtual void FilterAndSavePropertiesInternal(bool forceSynchronousSerialization, SaveCallback callback) = 0;
    // Saves exactly these records now.
    virtual void SaveProperties(const std::vector<PropertyDataPtr>& propertiesData,
                                bool forceSynchronousSerialization, SaveCallback callback) = 0;
  };

  static constexpr float DefaultBatchingDuration = 0.0333f;

  BasicSaveRequestBatcher() : state_(std::make_shared<State>()) {}
  ~BasicSaveRequestBatcher() { Unsubscribe(); }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }
  BasicSaveRequestBatcher(const BasicSaveRequestBatcher&) = delete;
  BasicSaveRequestBatcher& operator=(const BasicSaveRequestBatcher&) = delete;

  // The owner is not owned; it outlives the batcher.
  void Initialize(IOwner* controller, bool saveBatchingEnabled, float saveBatchingDuration) {
    dataContainerController = controller;
    isEnabled = saveBatchingEnabled;
    batchingDuration = saveBatchingDuration;
  }
  // Turns batching off and ends a running batch without writing it; its
  // requests stay and are written with the next batch.
  void Deinitialize() {
    isEnabled = false;
    EndBatch();
  }

  bool IsEnabled() const { return isEnabled; }
  bool IsBatchInProgress() const { return isBatchInProgress; }
  float BatchingDuration() const { return batchingDuration; }
  float BatchingStartTime() const { return batchingStartTime; }
  size_t PendingContainerRequests() const { return state_->batchedSaveContainerCalls.size(); }
  size_t PendingPropertyRequests() const { return state_->batchedSavePropertyCalls.size(); }

  // The host whose late per-frame event ends batches; without one, the
  // module core's engine host.
  void SetEngineHostService(EngineHost::IEngineHostService* host) { engineHost_ = host; }

  void BatchContainerSave(SaveCallback saveCallback) {
    Log::InfoFormat("Batching save container request for container '{0}'", OwnerKey());
    BeginBatchIfNotStarted();
    state_->batchedSaveContainerCalls.push_back(std::move(saveCallback));
  }

  void BatchPropertySave(const PropertyDataPtr& propertyData, SavePropertyCallback saveCallback) {
    Log::InfoFormat("Batching save property request for property '{0}'", KeyOf(propertyData));
    BeginBatchIfNotStarted();
    AddPropertyRequest(propertyData, std::move(saveCallback));
  }

  void SaveContainerImmediate(SaveCallback saveCallback) {
    Log::InfoFormat("Saving all batched request immediately for container '{0}'", OwnerKey());
    state_->batchedSaveContainerCalls.push_back(std::move(saveCallback));
    EndBatchAndSave(true);
  }

  void SavePropertyImmediate(const PropertyDataPtr& propertyData, SavePropertyCallback saveCallback) {
    Log::InfoFormat("Saving all batched request immediately for container of property '{0}'", KeyOf(propertyData));
    AddPropertyRequest(propertyData, std::move(saveCallback));
    EndBatchAndSave(true);
  }

  void BeginBatchIfNotStarted() {
    if (isBatchInProgress) return;
    EngineHost::IEngineHostService* host = engineHost_ ? engineHost_ : Core::EngineHost();
    if (host) {
      lateUpdateHandler_ = ::Engine::Delegate<void()>::Bind(this, &BasicSaveRequestBatcher::OnLateFrameUpdate);
      host->LateFrameUpdate().Add(lateUpdateHandler_);
      subscribedHost_ = host;
    }
    isBatchInProgress = true;
    batchingStartTime = ::Engine::Time::RealtimeSinceStartup();
  }

  void EndBatchAndSave(bool isImmediate) {
    EndBatch();
    ExecuteBatchedCalls(isImmediate);
  }

 private:
  struct PropertyRequest {
    PropertyDataPtr propertyData;
    std::vector<SavePropertyCallback> callbacks;
  };
  struct State {
    std::vector<SaveCallback> batchedSaveContainerCalls;
    std::vector<PropertyRequest> batchedSavePropertyCalls;  // in request order, one entry per record
  };

  void AddPropertyRequest(const PropertyDataPtr& propertyData, SavePropertyCallback saveCallback) {
    auto& calls = state_->batchedSavePropertyCalls;
    auto it = std::find_if(calls.begin(), calls.end(),
                           [&](const PropertyRequest& r) { return r.propertyData == propertyData; });
    if (it == calls.end()) {
      calls.push_back({propertyData, {}});
      it = calls.end() - 1;
    }
    if (saveCallback) it->callbacks.push_back(std::move(saveCallback));
  }

  void OnLateFrameUpdate() {
    if (!isBatchInProgress) return;
    if (::Engine::Time::RealtimeSinceStartup() - batchingStartTime < batchingDuration) return;
    EndBatchAndSave(false);
  }

  void EndBatch() {
    Unsubscribe();
    isBatchInProgress = false;
  }

  void Unsubscribe() {
    if (!subscribedHost_) return;
    // The module core may have replaced its host meanwhile; only a host that
    // is still the one in use (or the injected one) is touched.
    if (subscribedHost_ == engineHost_ || subscribedHost_ == Core::EngineHost())
      subscribedHost_->LateFrameUpdate().Remove(lateUpdateHandler_);
    subscribedHost_ = nullptr;
  }

  // The write answers exactly the requests gathered before it started: a
  // request that arrives while it runs may hold changes the write did not
  // capture, so it waits for the next batch.
  struct TakenCalls {
    std::vector<PropertyRequest> propertyCalls;
    std::vector<SaveCallback> containerCalls;
  };

  void ExecuteBatchedCalls(bool isImmediate) {
    auto taken = std::make_shared<TakenCalls>();
    taken->propertyCalls = std::move(state_->batchedSavePropertyCalls);
    taken->containerCalls = std::move(state_->batchedSaveContainerCalls);
    state_->batchedSavePropertyCalls.clear();
    state_->batchedSaveContainerCalls.clear();
    if (!dataContainerController) {
      Answer(*taken, false, "Save request batcher has no data container controller.");
      return;
    }
    if (!taken->containerCalls.empty()) {
      Log::InfoFormat("Executing batched save call for container '{0}'", OwnerKey());
      dataContainerController->FilterAndSavePropertiesInternal(
          isImmediate, [taken](bool success, const std::string& error) { Answer(*taken, success, error); });
      return;
    }
    std::vector<PropertyDataPtr> records;
    records.reserve(taken->propertyCalls.size());
    for (const PropertyRequest& r : taken->propertyCalls) records.push_back(r.propertyData);
    Log::InfoFormat("Executing batched save call for '{0}' {1} in container '{2}'", records.size(),
                    records.size() == 1 ? "property" : "properties", OwnerKey());
    dataContainerController->SaveProperties(
        records, isImmediate, [taken](bool success, const std::string& error) { Answer(*taken, success, error); });
  }

  static void Answer(TakenCalls& taken, bool success, const std::string& error) {
    std::vector<PropertyRequest> propertyCalls = std::move(taken.propertyCalls);
    std::vector<SaveCallback> containerCalls = std::move(taken.containerCalls);
    taken.propertyCalls.clear();
    taken.containerCalls.clear();
    for (const PropertyRequest& r : propertyCalls)
      for (const SavePropertyCallback& callback : r.callbacks)
        if (callback) callback(r.propertyData, success, error);
    for (const SaveCallback& callback : containerCalls)
      if (callback) callback(success, error);
  }

  std::string OwnerKey() const { return dataContainerController ? dataContainerController->Key() : std::string(); }
  static std::string KeyOf(const PropertyDataPtr& propertyData) {
    return propertyData ? std::string(propertyData->Key()) : std::string();
  }

  float batchingDuration = DefaultBatchingDuration;
  float batchingStartTime = 0;
  bool isBatchInProgress = false;
  IOwner* dataContainerController = nullptr;
  bool isEnabled = false;
  std::shared_ptr<State> state_;
  EngineHost::IEngineHostService* engineHost_ = nullptr;
  EngineHost::IEngineHostService* subscribedHost_ = nullptr;
  ::Engine::Delegate<void()> lateUpdateHandler_;

  ::Engine::LifetimeGuard guard_;
};

// The batcher of the data service's container controllers.
using SaveRequestBatcher = BasicSaveRequestBatcher<PropertyData>;
using ISaveRequestBatcherOwner = SaveRequestBatcher::IOwner;

}  // namespace Orvandel::Data
