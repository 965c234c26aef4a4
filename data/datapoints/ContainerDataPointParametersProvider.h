/*
 * Keeps the data-point id and last-update timestamp behind two shared SmartProperty handles and
 * offers them through the IDataPointParametersProvider interface. DataPointDataProvider creates
 * this store for itself when no other was set, subscribes to both events, and then calls
 * Initialize. The static functions work from identifiers alone, so an id can be looked up for a
 * profile without an instance.
 */
#pragma once
// Data-point parameters kept as properties of the data service's internal
// container: "dataPointId_{0}" and "lastDataPointUpdateTimestamp_{0}" with
// the owner's data identifier, as profile strings.

#include <memory>
#include <string>
#include <vector>

#include "core/threading/Semaphore.h"
#include "core/utility/SmartProperty.h"
#include "data/datapoints/IDataPointParametersProvider.h"
#include "engine/core/LifetimeGuard.h"

namespace Orvandel::Data {
// Only a reference to the owner is held, so a forward declaration is enough here.
class IDataProvider;
}

namespace Orvandel::DataPoints {

class ContainerDataPointParametersProvider : public IDataPointParametersProvider {
 public:
  // The owner gives the data and profile identifiers; it outlives this store.
  explicit ContainerDataPointParametersProvider(const Data::IDataProvider& owner) : owner_(owner) {}
  ~ContainerDataPointParametersProvider() override;

  // Takes both identifiers as arguments because a static function has no owner to ask.
  static std::string DataPointIdPropertyKey(const std::string& dataIdentifier, const std::string& profileIdentifier);
  static std::string LastUpdateTimestampPropertyKey(const std::string& dataIdentifier,
                                                    const std::string& profileIdentifier);
  // The id stored for any profile, empty when none.
  static std::string StoredDataPointId(const std::string& dataIdentifier, const std::string& profileIdentifier);

  ::Engine::Event<>& InitializeSucceeded() override { return initializeSucceeded_; }
  ::Engine::Event<>& InitializeFailed() override { return initializeFailed_; }
  // DataPointDataProvider checks this first and skips Initialize, and the wait for its events,
  // when it is already true.
  bool IsInitialized() const override;
  // An empty id has a meaning for the caller: DataPointDataProvider then requests a data point
  // without an id and saves the one in the reply.
  std::string DataPointId() override;
  void SetDataPointId(const std::string& dataPointId) override;
  int64_t LastUpdateTimestamp() override;
  void SetLastUpdateTimestamp(int64_t timestamp) override;
  void Initialize() override;
  // The callback's flag matters: on false, DataPointDataProvider ends its initialization with
  // DataPointIdNotStored and does not apply the downloaded data.
  void SetAndSaveDataPointId(const std::string& dataPointId, Callback callback) override;
  void SetAndSaveLastUpdateTimestamp(int64_t timestamp, Callback callback) override;
  void SetAndSaveStringParameter(const std::string& key, const std::string& value, Callback callback) override;
  void SetAndSaveBoolParameter(const std::string& key, bool value, Callback callback) override;
  std::optional<std::string> GetStringParameter(const std::string& key) override;
  bool GetBoolParameter(const std::string& key) override;
  bool ContainsParameter(const std::string& key) override;
  void Save(Callback callback) override;

  std::vector<std::string> RequiredDataContainersKeys() const;
  // The guard is the last field declared, so it is destroyed before the properties and events
  // above it.
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  std::shared_ptr<SmartProperty<std::string>> IdProperty();
  std::shared_ptr<SmartProperty<int64_t>> TimestampProperty();
  void SaveProperty(const std::string& key, Callback callback);
  void OnContainerInitialized(const std::string& key);
  void OnContainerInitializationFailed(const std::string& key);
  void OnContainerReported(const std::string& key, bool succeeded);
  void Unsubscribe();

  // A reference member cannot be rebound, so a store stays with one owner and cannot be assigned
  // to another.
  const Data::IDataProvider& owner_;
  std::shared_ptr<SmartProperty<std::string>> idProperty_;
  std::shared_ptr<SmartProperty<int64_t>> timestampProperty_;
  Semaphore initializingContainers_;
  std::vector<std::string> waitingFor_;
  bool subscribed_ = false;
  ::Engine::Event<> initializeSucceeded_;
  ::Engine::Event<> initializeFailed_;

  ::Engine::LifetimeGuard guard_;
};

}  // namespace Orvandel::DataPoints
