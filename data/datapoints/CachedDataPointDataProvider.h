#pragma once
// The provider of cloud containers: every value lives both in the device's
// preference store (the cache) and in the container's data point on the
// game-host server. Without network, with saving to the server switched off
// or when the server cannot be reached it works from the cache alone, and
// goes back online when a later save or session check succeeds. When it
// downloads the server copy it compares it with the cache by last-save
// timestamps and contents: it uploads the cache when the server copy is stale
// or empty and reports a conflict when both sides changed.
//
// The cache keeps its own keys index (a ProviderKeysCache over the cache
// alone, never over the data point). Cache keys and values are never logged
// in the clear: their length and a short digest stand in for them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/datapoints/DataPointConfigNode.h"
#include "data/datapoints/DataPointDataProvider.h"
#include "data/providers/IProviderKeysCacheDataProvider.h"
#include "data/providers/ProviderKeysCache.h"
#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::DataPoints {

class CachedDataPointDataProvider : public DataPointDataProvider,
                                    public std::enable_shared_from_this<CachedDataPointDataProvider> {
 public:
  static constexpr const char* ClassName = "CachedDataPointDataProvider";
  static constexpr const char* SaveToServerParameterPrefix = "saveToServer_";
  static constexpr int32_t NoInternet = 11;
  static constexpr int32_t FailedToApplyData = 50002;

  CachedDataPointDataProvider();
  ~CachedDataPointDataProvider() override;

  // --- events ---
  ::Engine::Event<> WillPersist;
  // The server part of a save ended or was skipped.
  ::Engine::Event<bool, const std::string&> PersistFinished;
  ::Engine::Event<bool> OfflineStateChanged;

  // --- state ---
  bool IsOffline() const { return isOffline; }
  bool SaveToServer();
  void SetSaveToServer(bool value);
  void GoOffline();
  // Initializes again; true when the provider is online afterwards.
  void GoOnline(std::function<void(bool online)> callback);
  // Replaces the cache with another provider's downloaded copy. Nothing
  // happens (and there is no callback) when that provider has none.
  void OverrideCacheWithDataPointDataProviderContent(const std::shared_ptr<DataPointDataProvider>& other,
                                                     std::function<void(bool success)> callback);

  Data::ProviderKeysCache& KeysCache() { return *keysCache; }

  // --- provider operations ---
  void IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) override;
  void DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) override;
  void CanSave(CanSaveCallback callback) override;
  void SaveAll(SuccessCallback callback) override;
  void SaveProperties(const std::vector<std::string>& keys, SuccessCallback callback) override;
  void SaveProperty(const std::string& key, SuccessCallback callback) override;
  std::vector<std::string> GetAllDataKeys() override;
  std::string GetString(const std::string& storeKey) override;
  void SetString(const std::string& storeKey, const std::string& value) override;
  void SetProfileString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& storeKey) override;
  void DeleteProfileKey(const std::string& key) override;
  void PersistAll(SuccessCallback callback) override;
  void PersistSelectedKeys(const std::vector<std::string>& storeKeys, SuccessCallback callback) override;
  void PersistKey(const std::string& storeKey, SuccessCallback callback) override;
  bool ProfileMetaDataExists(const std::string& profileIdentifier) const override;
  void Deinitialize() override;

  // The cache itself (the device's preference store).
  std::string GetCacheString(const std::string& storeKey) const;
  void SetCacheString(const std::string& storeKey, const std::string& value);
  void DeleteCacheKey(const std::string& storeKey);
  // Commits the preference store; false when it refused.
  bool FlushCache();

 protected:
  void OnUpdateDataPoint(const std::shared_ptr<DataPointResponse>& reply, SuccessCallback callback) override;
  void InitializeInternal(bool readOnly, InitializationCallback callback) override;
  void OnInitializationFinished(bool success, int32_t error) override;
  void UpdateData(const std::shared_ptr<DataPointResponse>& reply, bool canApply, bool raiseEvent) override;

 private:
  // The keys index's store: the cache only.
  class KeysCacheStore;

  const Configuration::CachedDataPointDataProviderConfiguration& Options() const;
  bool IsNetworkReachable() const;
  bool CacheEquals(const std::shared_ptr<PropertyTree>& contents);
  std::shared_ptr<PropertyTree> BuildContentsFromCache();
  void UploadCache(const std::shared_ptr<DataPointResponse>& reply, bool raiseEvent, std::function<void(bool)> callback);
  void ReplaceCache(const std::shared_ptr<DataPointResponseData>& data, std::function<void(bool)> callback);
  void ResolveConflict(const std::shared_ptr<DataPointResponse>& reply);
  void UseCache(const std::shared_ptr<DataPointResponse>& reply);
  void UseServerCopy(const std::shared_ptr<DataPointResponse>& reply);
  void GiveUpConflict();
  void OnOwnResolutionFinished(bool coreRestartRequired, const std::string& error);
  void StartCheck();
  void EndCheck();
  void UploadContents();

  std::unique_ptr<KeysCacheStore> keysCacheStore;
  std::unique_ptr<Data::ProviderKeysCache> keysCache;
  bool isOffline = false;
  std::optional<bool> saveToServer;
  // A conflict found while another resolution of this provider runs.
  std::shared_ptr<DataPointResponse> queuedConflict;
  // A comparison with the server copy is under way (announced to the
  // container as a conflict check).
  bool checkOpen = false;
  // The cache holds a copy chosen over the container's; nothing is written
  // until the module core restarts and the container reloads.
  bool cacheReplaced = false;
  bool RefuseStaleSave(const char* operation, const SuccessCallback& callback);
  bool keepCheckOpen = false;
};

}  // namespace Orvandel::DataPoints
