/*
 * Separates changing a value from storing it: the plain setters report nothing, while the
 * SetAndSave forms and Save report success through a callback. Initialize answers through the two
 * events instead.
 */
#pragma once
// Where a data-point provider remembers which data point it uses and when
// it last saved it, plus free-form parameters of the same store.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints {

// The id and the timestamp have accessors of their own; other values go by key.
class IDataPointParametersProvider {
 public:
  using Callback = std::function<void(bool success)>;

  virtual ~IDataPointParametersProvider() = default;
  virtual ::Engine::Event<>& InitializeSucceeded() = 0;
  virtual ::Engine::Event<>& InitializeFailed() = 0;
  virtual bool IsInitialized() const = 0;
  // Not const, as the other getters below, so an implementation may change its own state while
  // answering.
  virtual std::string DataPointId() = 0;
  virtual void SetDataPointId(const std::string& dataPointId) = 0;
  virtual int64_t LastUpdateTimestamp() = 0;
  virtual void SetLastUpdateTimestamp(int64_t timestamp) = 0;
  virtual void Initialize() = 0;
  virtual void SetAndSaveDataPointId(const std::string& dataPointId, Callback callback) = 0;
  virtual void SetAndSaveLastUpdateTimestamp(int64_t timestamp, Callback callback) = 0;
  virtual void SetAndSaveStringParameter(const std::string& key, const std::string& value, Callback callback) = 0;
  virtual void SetAndSaveBoolParameter(const std::string& key, bool value, Callback callback) = 0;
  virtual std::optional<std::string> GetStringParameter(const std::string& key) = 0;
  // A plain bool cannot tell a missing key from a stored false; ContainsParameter can.
  virtual bool GetBoolParameter(const std::string& key) = 0;
  virtual bool ContainsParameter(const std::string& key) = 0;
  virtual void Save(Callback callback) = 0;
};

}  // namespace Orvandel::DataPoints
