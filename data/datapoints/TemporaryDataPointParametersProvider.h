/*
 * Implements the parameter store with plain members, so each setter takes effect at once and each
 * save has nothing left to write. The callbacks run inside the call that was given them, with
 * true, and may be empty.
 */
#pragma once
// Data-point parameters kept in memory only: the id given at creation, a
// timestamp and free-form parameters. Used for read-only copies of other
// data points.

#include <map>
#include <string>

#include "data/datapoints/IDataPointParametersProvider.h"

namespace Orvandel::DataPoints {

class TemporaryDataPointParametersProvider : public IDataPointParametersProvider {
 public:
  explicit TemporaryDataPointParametersProvider(std::string dataPointId) : dataPointId_(std::move(dataPointId)) {}

  ::Engine::Event<>& InitializeSucceeded() override { return initializeSucceeded_; }
  // Never raised: this store cannot fail.
  ::Engine::Event<>& InitializeFailed() override { return initializeFailed_; }
  // Ready from construction on. Initialize does nothing and raises no event, so a caller has to
  // test this before waiting for InitializeSucceeded.
  bool IsInitialized() const override { return true; }
  std::string DataPointId() override { return dataPointId_; }
  void SetDataPointId(const std::string& dataPointId) override { dataPointId_ = dataPointId; }
  int64_t LastUpdateTimestamp() override { return lastUpdateTimestamp_; }
  void SetLastUpdateTimestamp(int64_t timestamp) override { lastUpdateTimestamp_ = timestamp; }
  void Initialize() override {}
  // The value is stored before the callback runs, so a callback that reads the id back sees the
  // new one. The other SetAndSave forms keep the same order.
  void SetAndSaveDataPointId(const std::string& dataPointId, Callback callback) override {
    dataPointId_ = dataPointId;
    if (callback) callback(true);
  }
  void SetAndSaveLastUpdateTimestamp(int64_t timestamp, Callback callback) override {
    lastUpdateTimestamp_ = timestamp;
    if (callback) callback(true);
  }
  // Strings and bools live in separate maps: saving "a" as a string and then as a bool keeps both
  // values, and each getter finds its own.
  void SetAndSaveStringParameter(const std::string& key, const std::string& value, Callback callback) override {
    strings_[key] = value;
    if (callback) callback(true);
  }
  void SetAndSaveBoolParameter(const std::string& key, bool value, Callback callback) override {
    bools_[key] = value;
    if (callback) callback(true);
  }
  std::optional<std::string> GetStringParameter(const std::string& key) override {
    const auto it = strings_.find(key);
    return it == strings_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // A missing key reads as false, also when the same key holds a string.
  bool GetBoolParameter(const std::string& key) override {
    const auto it = bools_.find(key);
    return it != bools_.end() && it->second;
  }
  // True when either map has the key, whatever the type of the value.
  bool ContainsParameter(const std::string& key) override { return strings_.count(key) || bools_.count(key); }
  void Save(Callback callback) override {
    if (callback) callback(true);
  }

 private:
  std::string dataPointId_;
  // Zero until a timestamp is set.
  int64_t lastUpdateTimestamp_ = 0;
  std::map<std::string, std::string> strings_;
  std::map<std::string, bool> bools_;
  ::Engine::Event<> initializeSucceeded_;
  ::Engine::Event<> initializeFailed_;
};

}  // namespace Orvandel::DataPoints
