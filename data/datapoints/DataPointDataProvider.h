#pragma once
// A provider whose store is a data point on the game-host server: the data
// point is downloaded when the provider initializes, the container's values
// are served from the downloaded contents, and every save uploads the whole
// contents. Which data point it uses is remembered by a parameters provider
// (the internal container by default).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/datapoints/DataPointResponse.h"
#include "data/datapoints/IDataPointParametersProvider.h"
#include "data/datapoints/IDataPointProviderSource.h"
#include "data/providers/DictionaryDataProvider.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints {

class DataPointClient;

class DataPointDataProvider : public Data::DictionaryDataProvider, public IDataPointDataProvider {
 public:
  using InitializationCallback = std::function<void(bool success, int32_t error)>;

  static constexpr int32_t ParametersProviderFailed = 50001;
  static constexpr int32_t DataPointIdNotStored = 50002;
  static constexpr int32_t ServiceMissing = 50003;
  static constexpr int32_t NotInitialized = 900;
  static constexpr const char* SignatureKey = "_sig";

  DataPointDataProvider();
  ~DataPointDataProvider() override;

  // --- events ---
  ::Engine::Event<bool, int32_t> InitializationFinished;
  void AddDataUpdated(DataUpdatedHandler handler) override { dataUpdated_.Add(std::move(handler)); }
  void RemoveDataUpdated(const DataUpdatedHandler& handler) override { dataUpdated_.Remove(handler); }
  void AddWillCheckDataConflict(ConflictCheckHandler handler) override { willCheck_.Add(std::move(handler)); }
  void RemoveWillCheckDataConflict(const ConflictCheckHandler& handler) override { willCheck_.Remove(handler); }
  void AddDataConflictChecked(ConflictCheckHandler handler) override { checked_.Add(std::move(handler)); }
  void RemoveDataConflictChecked(const ConflictCheckHandler& handler) override { checked_.Remove(handler); }
  void AddDataUpdateConflict(DataUpdateConflictHandler handler) override { conflict_.Add(std::move(handler)); }
  void RemoveDataUpdateConflict(const DataUpdateConflictHandler& handler) override { conflict_.Remove(handler); }
  void AddDataConflictResolutionFinished(DataConflictResolutionFinishedHandler handler) override {
    resolutionFinished_.Add(std::move(handler));
  }
  void RemoveDataConflictResolutionFinished(const DataConflictResolutionFinishedHandler& handler) override {
    resolutionFinished_.Remove(handler);
  }

  bool IsAvailable() const override { return true; }

  // --- life cycle ---
  void Initialize(SuccessCallback callback) override;
  void Initialize(bool readOnly, SuccessCallback callback) override;
  void Initialize(bool readOnly, InitializationCallback callback);
  // Opens the given data point (a read-only copy of another data point).
  void Initialize(const std::string& dataPointId, bool readOnly, InitializationCallback callback);
  void Deinitialize() override;

  // --- identity ---
  void SetDataPointId(const std::string& dataPointId);
  void SetParametersProvider(std::shared_ptr<IDataPointParametersProvider> parameters) {
    parametersProvider = std::move(parameters);
  }
  const std::shared_ptr<IDataPointParametersProvider>& ParametersProvider() const { return parametersProvider; }
  std::string DataPointId() const override;
  std::optional<std::string> GetDataPointId(const std::string& profileKey) const override;
  const std::shared_ptr<DataPointResponseData>& ResponseData() const { return responseData; }
  std::shared_ptr<DataPointResponseData> GetResponseData() const { return responseData; }
  int32_t InitializationError() const { return initializationError; }
  bool IsResolvingConflict() const { return isResolvingConflict; }

  // --- conflicts ---
  void ResolveDataPointConflict(const ConflictingProviders& alternatives, const Action& useCurrent,
                                const Action& useAlternative, const Action& failed);
  void FinishDataConflictResolution(bool coreRestartRequired, const std::string& error);
  void StartDataConflictCheck() { willCheck_.Raise(); }
  void FinishDataConflictCheck() { checked_.Raise(); }

  void AbortRequest();
  void OverrideAppId(std::function<void(bool)> callback);

  // --- profiles ---
  void IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) override;
  void DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) override;
  virtual bool ProfileMetaDataExists(const std::string& profileIdentifier) const;
  void CanSave(CanSaveCallback callback) override;

  // --- the store ---
  std::vector<std::string> GetAllDataKeys() override;
  std::string GetString(const std::string& storeKey) override;
  void SetString(const std::string& storeKey, const std::string& value) override;
  void DeleteKey(const std::string& storeKey) override;
  void PersistAll(SuccessCallback callback) override;
  void PersistSelectedKeys(const std::vector<std::string>& storeKeys, SuccessCallback callback) override;
  void PersistKey(const std::string& storeKey, SuccessCallback callback) override;
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 protected:
  virtual void OnUpdateDataPoint(const std::shared_ptr<DataPointResponse>& reply, SuccessCallback callback);
  virtual void InitializeInternal(bool readOnly, InitializationCallback callback);
  virtual void OnInitializationFinished(bool success, int32_t error);
  virtual void UpdateData(const std::shared_ptr<DataPointResponse>& reply, bool canApply, bool raiseEvent);

  // The two halves of InitializeInternal: taking the caller (false when an
  // initialization already runs and the caller joined it), then the
  // service lookup and the download.
  bool BeginInitialization(bool readOnly, InitializationCallback callback);
  void ContinueInitialization();
  bool IsInitializing() const { return initializing; }
  uint64_t InitializationGeneration() const { return initializationGeneration; }

  DataPointClient* Client() const;
  // The client when it can send now, else null.
  DataPointClient* ReadyClient() const;
  bool UsesSeparateSession() const { return useSeparateSession; }
  void SetResponseData(std::shared_ptr<DataPointResponseData> data) { responseData = std::move(data); }
  void RaiseDataUpdated() { dataUpdated_.Raise(); }

  std::shared_ptr<IDataPointParametersProvider> parametersProvider;
  // Guards replies that arrive after the provider is gone; ended first
  // thing in the destructor.
  ::Engine::LifetimeGuard guard_;

 private:
  void ContinueAfterClient();
  void ContinueAfterParameters();
  void OnClientInitialized();
  void OnParametersSucceeded();
  void OnParametersFailed();
  void StopListening();
  void Download();
  // The contents tree of the downloaded copy, created on demand.
  PropertyTree* Contents();

  std::shared_ptr<DataPointResponseData> responseData;
  bool useSeparateSession = false;
  InitializationCallback pendingInitializationCallback;
  bool initializing = false;
  // Counts de-initializations; replies of an earlier one are dropped.
  uint64_t initializationGeneration = 0;
  int32_t initializationError = 0;
  bool isResolvingConflict = false;
  bool waitingForClient = false;
  bool waitingForParameters = false;

  ::Engine::Event<> dataUpdated_, willCheck_, checked_;
  ::Engine::Event<const ConflictingProviders&, const Action&, const Action&, const Action&> conflict_;
  ::Engine::Event<bool, const std::string&> resolutionFinished_;
};

}  // namespace Orvandel::DataPoints
