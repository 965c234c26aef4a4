#pragma once
// The place where a container's texts are stored. Every operation answers
// through its callback (which may be omitted, and is called at most once);
// the events tell the container about changes made from outside and about
// conflicts between two copies of the data.
//
// IDataProviderOf<F> adds typed access to the provider's formatter.

#include <memory>
#include <string>
#include <vector>

#include "data/IConflictingDataProviders.h"
#include "data/IFormatter.h"
#include "data/OrderedDictionary.h"
#include "data/SerializationFormat.h"
#include "engine/core/Delegate.h"

namespace Orvandel::Data {

class IDataProvider {
 public:
  using Action = ::Engine::Delegate<void()>;
  // From conflict key to the two providers of that copy.
  using ConflictingProviders = OrderedDictionary<std::shared_ptr<IConflictingDataProviders>>;

  using DataUpdatedHandler = ::Engine::Delegate<void()>;
  using PropertyDataUpdatedHandler = ::Engine::Delegate<void(const std::string& key)>;
  using ConflictCheckHandler = ::Engine::Delegate<void()>;
  using DataUpdateConflictHandler =
      ::Engine::Delegate<void(const ConflictingProviders& conflicts, const Action& useCurrent,
                              const Action& useAlternative, const Action& resolutionFailed)>;
  using DataConflictResolutionFinishedHandler =
      ::Engine::Delegate<void(bool requiresCoreRestart, const std::string& error)>;

  using SuccessCallback = ::Engine::Delegate<void(bool success)>;
  using ProfileEmptyCallback = ::Engine::Delegate<void(bool success, bool isEmpty)>;
  using CanSaveCallback = ::Engine::Delegate<void(bool canSave)>;

  virtual ~IDataProvider() = default;

  virtual void AddDataUpdated(DataUpdatedHandler handler) = 0;
  virtual void RemoveDataUpdated(const DataUpdatedHandler& handler) = 0;
  virtual void AddPropertyDataUpdated(PropertyDataUpdatedHandler handler) = 0;
  virtual void RemovePropertyDataUpdated(const PropertyDataUpdatedHandler& handler) = 0;
  virtual void AddWillCheckDataConflict(ConflictCheckHandler handler) = 0;
  virtual void RemoveWillCheckDataConflict(const ConflictCheckHandler& handler) = 0;
  virtual void AddDataConflictChecked(ConflictCheckHandler handler) = 0;
  virtual void RemoveDataConflictChecked(const ConflictCheckHandler& handler) = 0;
  virtual void AddDataUpdateConflict(DataUpdateConflictHandler handler) = 0;
  virtual void RemoveDataUpdateConflict(const DataUpdateConflictHandler& handler) = 0;
  virtual void AddDataConflictResolutionFinished(DataConflictResolutionFinishedHandler handler) = 0;
  virtual void RemoveDataConflictResolutionFinished(const DataConflictResolutionFinishedHandler& handler) = 0;

  virtual bool IsInitialized() const = 0;
  // The provider can work on this device now.
  virtual bool IsAvailable() const = 0;

  // The formatter, untyped. Setting an object of the wrong kind is an error.
  virtual std::shared_ptr<IFormatter> FormatterObject() const = 0;
  virtual void SetFormatterObject(std::shared_ptr<IFormatter> formatter) = 0;
  // The container's unique data identifier.
  virtual const std::string& DataIdentifier() const = 0;
  virtual void SetDataIdentifier(std::string dataIdentifier) = 0;
  // Empty when the container has no profile support.
  virtual const std::string& ProfileIdentifier() const = 0;
  virtual void SetProfileIdentifier(std::string profileIdentifier) = 0;
  virtual ::Orvandel::Data::SerializationFormat SerializationFormat() const = 0;
  virtual void SetSerializationFormat(::Orvandel::Data::SerializationFormat format) = 0;

  virtual void Initialize(SuccessCallback callback) = 0;
  virtual void Initialize(bool readOnly, SuccessCallback callback) = 0;
  virtual void Deinitialize() = 0;

  virtual void IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) = 0;
  virtual void DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) = 0;

  // Fills the formatter from the store.
  virtual void LoadAll() = 0;
  // Refreshes one formatter entry from the store.
  virtual void Load(const std::string& key) = 0;

  virtual void CanSave(CanSaveCallback callback) = 0;
  // Writes the whole formatter out.
  virtual void SaveAll(SuccessCallback callback) = 0;
  // Writes the given entries out.
  virtual void SaveProperties(const std::vector<std::string>& keys, SuccessCallback callback) = 0;
  virtual void SaveProperty(const std::string& key, SuccessCallback callback) = 0;
  // Deletes every entry of the container.
  virtual void DeleteAll(SuccessCallback callback) = 0;
};

template <class TFormatter>
class IDataProviderOf : public virtual IDataProvider {
 public:
  virtual std::shared_ptr<TFormatter> Formatter() const = 0;
  virtual void SetFormatter(std::shared_ptr<TFormatter> formatter) = 0;
};

}  // namespace Orvandel::Data
