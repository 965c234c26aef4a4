#pragma once
// A data-point service whose alias answers the test gives: it reports the
// alias as present or not, records every assignment and clearing asked for
// and answers the last one of each when the test says; a container the test
// names has a data-point provider with the test's id. It talks to no server.
// Install it in place of the real service before the core starts; Remove
// puts the real one back.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/DataPointTypes.h"
#include "data/datapoints/IDataPointProviderSource.h"

namespace Quenthal::Testing {

class DataPointAliasesFake : public Orvandel::DataPoints::DataPointService {
 public:
  static constexpr const char* TypeName = "Tests.DataPointAliasesFake";
  static DataPointAliasesFake*& Current() {
    static DataPointAliasesFake* current = nullptr;
    return current;
  }
  DataPointAliasesFake() { Current() = this; }
  ~DataPointAliasesFake() override {
    if (Current() == this) Current() = nullptr;
  }

  static void Install() {
    Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<Orvandel::DataPoints::DataPointService>());
    Orvandel::TypeRegistry::Register<DataPointAliasesFake>(TypeName)
        .Base<Orvandel::CoreService>()
        .Declare<Orvandel::RequiredServicesAttribute>(std::vector<std::string>{});
  }
  static void Remove() {
    Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<DataPointAliasesFake>());
    Orvandel::DataPoints::RegisterDataPointServices();
  }

  using DataPointService::AssignAlias;
  using DataPointService::HasAlias;
  bool HasAlias(const std::string& containerKey, const std::string& serviceKey) override {
    return aliased && containerKey == aliasedContainer && serviceKey == aliasedService;
  }
  void AssignAlias(const std::string& containerKey, const std::string& serviceKey,
                   AssignAliasCallback callback) override {
    requests.emplace_back(containerKey, serviceKey);
    pending = std::move(callback);
  }

  using DataPointService::ClearAlias;
  void ClearAlias(const std::string& containerKey, const std::string& serviceKey,
                  SuccessCallback callback) override {
    clearRequests.emplace_back(containerKey, serviceKey);
    pendingClear = std::move(callback);
  }
  // Answers the last clearing asked for; a cleared alias is gone.
  void AnswerClear(bool cleared) {
    auto callback = std::move(pendingClear);
    pendingClear = nullptr;
    if (cleared) aliased = false;
    if (callback) callback(cleared);
  }

  // Answers the last assignment asked for.
  void Answer(bool isSuccessful, bool requiresCoreRestart) {
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(isSuccessful, requiresCoreRestart);
  }

  // From now on the container's provider answers with that data-point id.
  void ProvideDataPoint(const std::string& containerKey, const std::string& id) {
    source_.providers[containerKey] = std::make_shared<Provider>(id);
    SetProviderSource(&source_);
  }

  // Which container already carries which alias, when aliased.
  bool aliased = false;
  std::string aliasedContainer;
  std::string aliasedService;
  // (container key, alias) of every assignment, in order.
  std::vector<std::pair<std::string, std::string>> requests;
  AssignAliasCallback pending;
  // (container key, alias) of every clearing, in order.
  std::vector<std::pair<std::string, std::string>> clearRequests;
  SuccessCallback pendingClear;

 protected:
  // No aliasing of its own to start or stop.
  void OnInitialize() override {}
  void OnDeinitialize() override {}

 private:
  class Provider : public Orvandel::DataPoints::IDataPointDataProvider {
   public:
    explicit Provider(std::string id) : id_(std::move(id)) {}
    std::string DataPointId() const override { return id_; }
    std::optional<std::string> GetDataPointId(const std::string&) const override { return std::nullopt; }

   private:
    std::string id_;
  };
  class Source : public Orvandel::DataPoints::IDataPointProviderSource {
   public:
    std::shared_ptr<Orvandel::DataPoints::IDataPointDataProvider> GetDataPointProvider(
        const std::string& containerKey) override {
      auto it = providers.find(containerKey);
      return it == providers.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<Orvandel::DataPoints::IDataPointDataProvider>> providers;
  };
  Source source_;
};

}  // namespace Quenthal::Testing
