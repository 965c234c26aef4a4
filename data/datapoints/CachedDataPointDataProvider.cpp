/*
 * Keeps a device copy of a data point's contents beside the server copy and decides which of them
 * is used. Initialization either goes offline and reads the cache, or downloads the server copy
 * and compares timestamps and contents in UpdateData, which ends in adoption, an upload of the
 * cache or a conflict. Writes go to the cache, and while online to the server copy as well;
 * PersistAll commits the cache before it starts an upload. The keys index lists what the cache
 * holds, so it has to be updated along with the values. After ReplaceCache, saves are refused
 * until the provider is initialized anew.
 */
#include "data/datapoints/CachedDataPointDataProvider.h"

#include <algorithm>

#include "core/Core.h"
#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "core/logging/TextDigest.h"
#include "data/ConflictingDataProviders.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/NetworkReachability.h"
#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"

namespace Orvandel::DataPoints {

namespace {

void Answer(const Data::IDataProvider::SuccessCallback& callback, bool ok) {
  if (callback) callback(ok);
}

::Engine::PreferenceStore* Store() {
  ::Engine::Runtime* runtime = ::Engine::Runtime::Current();
  // Without a running engine there is no store: reads then give an empty string and writes do
  // nothing.
  return runtime ? &runtime->Preferences() : nullptr;
}

// A JSON object text as a tree; nothing for anything else.
std::shared_ptr<PropertyTree> ParseTree(const std::string& text) {
  if (text.empty()) return nullptr;
  try {
    return Serialization::Json::Json::GetPropertyTreeFromJson(text);
  } catch (const std::exception&) {
    // Text that does not parse is not an error here. The callers go on to treat it as a plain
    // string value.
    return nullptr;
  }
}

// The text of a contents value: a string property, else the compact JSON of
// a subtree, else nothing.
std::optional<std::string> ContentsValue(const PropertyTree& contents, const std::string& key) {
  if (auto property = contents.GetProperty(key)) return property->Value();
  if (auto tree = contents.GetPropertyTree(key)) return Serialization::Json::Json::GetJsonFromPropertyTree(*tree);
  return std::nullopt;
}

// Tells whether the contents hold anything besides the signature. Contents with nothing but a
// signature count as empty.
bool HasContentsKeys(const std::shared_ptr<PropertyTree>& contents) {
  if (!contents) return false;
  if (!contents->PropertyTrees().empty()) return true;
  for (const auto& [key, value] : contents->Properties())
    if (key != DataPointDataProvider::SignatureKey) return true;
  return false;
}

// The contents keys in the order of the key listing: properties other than
// the signature and subtrees, sorted together.
std::vector<std::string> SortedContentsKeys(const std::shared_ptr<PropertyTree>& contents) {
  std::vector<std::string> keys;
  if (!contents) return keys;
  for (const auto& [key, value] : contents->Properties())
    if (key != DataPointDataProvider::SignatureKey) keys.push_back(key);
  for (const auto& [key, value] : contents->PropertyTrees()) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

// The keys index reads and writes the cache only, never the data point.
class CachedDataPointDataProvider::KeysCacheStore : public Data::IProviderKeysCacheDataProvider {
 public:
  explicit KeysCacheStore(CachedDataPointDataProvider& owner) : owner_(owner) {}
  const std::string& DataIdentifier() const override { return owner_.DataIdentifier(); }
  void SetDataIdentifier(std::string dataIdentifier) override { owner_.SetDataIdentifier(std::move(dataIdentifier)); }
  const std::string& ProfileIdentifier() const override { return owner_.ProfileIdentifier(); }
  void SetProfileIdentifier(std::string profileIdentifier) override {
    owner_.SetProfileIdentifier(std::move(profileIdentifier));
  }
  std::shared_ptr<Data::IDictionaryProviderFormatter> Formatter() const override { return owner_.Formatter(); }
  void SetFormatter(std::shared_ptr<Data::IDictionaryProviderFormatter> formatter) override {
    owner_.SetFormatter(std::move(formatter));
  }
  // Goes to the cache functions and not to the owner's GetString, which refuses access before
  // initialization. The index is loaded while initialization is still under way.
  std::string GetString(const std::string& storeKey) override { return owner_.GetCacheString(storeKey); }
  void SetString(const std::string& storeKey, const std::string& value) override {
    owner_.SetCacheString(storeKey, value);
  }
  void DeleteKey(const std::string& storeKey) override { owner_.DeleteCacheKey(storeKey); }

 private:
  // The owner holds this object through a unique pointer, so the reference stays valid for the
  // object's whole life.
  CachedDataPointDataProvider& owner_;
};

CachedDataPointDataProvider::CachedDataPointDataProvider()
    : keysCacheStore(std::make_unique<KeysCacheStore>(*this)),
      keysCache(std::make_unique<Data::ProviderKeysCache>(*keysCacheStore)) {
  // The provider listens to its own event, so that a server copy queued during a conflict is
  // dropped when that conflict ends.
  AddDataConflictResolutionFinished(
      DataConflictResolutionFinishedHandler::Bind(this, &CachedDataPointDataProvider::OnOwnResolutionFinished));
}

// Defined here because destroying the unique pointer to KeysCacheStore needs the complete class,
// which exists in this source file.
CachedDataPointDataProvider::~CachedDataPointDataProvider() = default;

// Falls back to default options while the service or its configuration is not there, so callers
// can read the result without a check.
const Configuration::CachedDataPointDataProviderConfiguration& CachedDataPointDataProvider::Options() const {
  static const Configuration::CachedDataPointDataProviderConfiguration defaults;
  auto* service = Core::GetService<DataPointService>();
  if (!service || !service->ConfigNode()) return defaults;
  return service->ConfigNode()->cachedDataPointDataProviderConfiguration;
}

bool CachedDataPointDataProvider::IsNetworkReachable() const { return NetworkReachability::IsNetworkReachable(); }

// --- the cache -------------------------------------------------------------------

std::string CachedDataPointDataProvider::GetCacheString(const std::string& storeKey) const {
  ::Engine::PreferenceStore* store = Store();
  std::string value = store ? store->GetString(storeKey, "") : std::string();
  Log::InfoFormat("{0} GetCacheString '{1}':'{2}'", ClassName, TextDigest(storeKey), TextDigest(value));
  return value;
}

void CachedDataPointDataProvider::SetCacheString(const std::string& storeKey, const std::string& value) {
  Log::InfoFormat("{0} SetCacheString '{1}':'{2}'", ClassName, TextDigest(storeKey), TextDigest(value));
  // Changes the store's value without committing it. FlushCache does that once for a whole group
  // of writes.
  if (::Engine::PreferenceStore* store = Store()) store->SetString(storeKey, value);
}

void CachedDataPointDataProvider::DeleteCacheKey(const std::string& storeKey) {
  Log::InfoFormat("{0} DeleteCacheKey '{1}'", ClassName, TextDigest(storeKey));
  if (::Engine::PreferenceStore* store = Store()) store->DeleteKey(storeKey);
}

// False when there is no store as well as when the commit is refused; both are logged.
bool CachedDataPointDataProvider::FlushCache() {
  ::Engine::PreferenceStore* store = Store();
  const bool committed = store && store->Commit();
  if (!committed)
    Log::ErrorFormat("{0} preference store refused to write the cache of container '{1}'.", ClassName,
                     DataIdentifier());
  return committed;
}

// --- save-to-server choice ----------------------------------------------------------

bool CachedDataPointDataProvider::SaveToServer() {
  if (saveToServer) return *saveToServer;
  const bool fallback = Options().defaultSaveToServer;
  // This fallback is not remembered, so the stored choice can still be read once a parameters
  // provider is there.
  if (!parametersProvider) return fallback;
  const std::string key = SaveToServerParameterPrefix + DataIdentifier();
  // A stored parameter wins over the configured default. The result is kept, so later calls do not
  // look the parameter up again.
  saveToServer = parametersProvider->ContainsParameter(key) ? parametersProvider->GetBoolParameter(key) : fallback;
  return *saveToServer;
}

void CachedDataPointDataProvider::SetSaveToServer(bool value) {
  // Without a parameters provider the choice is not taken over at all, not even for the current
  // run.
  if (!parametersProvider) return;
  parametersProvider->SetAndSaveBoolParameter(SaveToServerParameterPrefix + DataIdentifier(), value, nullptr);
  saveToServer = value;
}

// --- online and offline ----------------------------------------------------------------

void CachedDataPointDataProvider::GoOffline() {
  // Set before the event is raised, so that a handler asking for the state already sees the
  // provider as offline.
  isOffline = true;
  OfflineStateChanged.Raise(true);
}

// Runs the initialization again to reach the server. The second function handed to Wrap uses the
// callback alone and never touches this object.
void CachedDataPointDataProvider::GoOnline(std::function<void(bool)> callback) {
  InitializeInternal(UsesSeparateSession(), guard_.Wrap(
                                                 [this, callback](bool ok, int32_t) {
                                                   if (ok) OfflineStateChanged.Raise(isOffline);
                                                   // An initialization can succeed and still leave the
                                                   // provider offline, when a failed connection is
                                                   // accepted by configuration. With ok true and
                                                   // isOffline true the caller is therefore told false.
                                                   if (callback) callback(ok && !isOffline);
                                                 },
                                                 [callback](bool, int32_t) {
                                                   if (callback) callback(false);
                                                 }));
}

// --- initialization ----------------------------------------------------------------------

void CachedDataPointDataProvider::InitializeInternal(bool readOnly, InitializationCallback callback) {
  // Read before BeginInitialization, because the steps below depend on the state the call found.
  const bool wasInitialized = IsInitialized();
  if (!BeginInitialization(readOnly, std::move(callback))) return;
  // Done on a first initialization but not when an open provider goes online again. In that second
  // case the container still holds its old records, so a replaced cache has to go on blocking
  // saves.
  if (!wasInitialized) {
    // The container reloads from the store: its copy is current again.
    cacheReplaced = false;
    keysCache->LoadKeys();
  }
  // Forced offline start applies to the first initialization alone. With that option set the
  // provider opens from the cache, and a later GoOnline still gets through to the server.
  if (IsNetworkReachable() && SaveToServer() && (wasInitialized || !Options().forceOfflineInitialization)) {
    // The check is opened before the request, so that it is already open whenever the answer
    // comes. OnInitializationFinished closes it.
    StartCheck();
    ContinueInitialization();
    return;
  }
  GoOffline();
  // Straight to the base: this end keeps the provider offline.
  DataPointDataProvider::OnInitializationFinished(true, NoInternet);
}

void CachedDataPointDataProvider::OnInitializationFinished(bool success, int32_t error) {
  if (success) {
    // Success from the server path means online. The offline start calls the base method directly,
    // because passing through here would clear the flag again.
    isOffline = false;
  } else if (Options().initializeOnFailedServerConnection) {
    GoOffline();
    // With this option a failed connection becomes a successful start from the cache; the error
    // code is still passed on. Without it the failure goes to the base unchanged.
    success = true;
  }
  DataPointDataProvider::OnInitializationFinished(success, error);
  if (!keepCheckOpen) EndCheck();
}

// The flag keeps the start and finish calls paired: a second StartCheck, or an EndCheck with
// nothing open, has no effect.
void CachedDataPointDataProvider::StartCheck() {
  if (checkOpen) return;
  checkOpen = true;
  StartDataConflictCheck();
}

void CachedDataPointDataProvider::EndCheck() {
  if (!checkOpen) return;
  checkOpen = false;
  FinishDataConflictCheck();
}

// Chooses between the two copies. Equal timestamps mean the server has not changed since the last
// sync, so a difference comes from the device and the cache is uploaded. With 120 on both sides
// and an edited cache, the cache goes up; with 150 on the server, 120 here and different contents,
// it is a conflict.
void CachedDataPointDataProvider::UpdateData(const std::shared_ptr<DataPointResponse>& reply, bool canApply,
                                             bool raiseEvent) {
  if (!canApply || !reply || !reply->data) {
    OnInitializationFinished(false, FailedToApplyData);
    return;
  }
  const auto& data = reply->data;
  const int64_t serverTimestamp = data->lastUpdateTimestamp;
  const int64_t localTimestamp = parametersProvider ? parametersProvider->LastUpdateTimestamp() : 0;
  // The event is raised for the first initialization only, not when an open provider goes online
  // again.
  const bool raise = raiseEvent && !IsInitialized();
  if (serverTimestamp == localTimestamp) {
    if (CacheEquals(data->contents)) {
      // Timestamps and contents agree, so the reply is adopted as it is and nothing has to be
      // uploaded.
      SetResponseData(data);
      OnInitializationFinished(true, 0);
    } else {
      UploadCache(reply, raise, nullptr);
    }
    return;
  }
  // A server copy with timestamp 0 and no contents holds nothing to lose, so the cache is uploaded
  // without asking.
  if (serverTimestamp == 0 && !HasContentsKeys(data->contents)) {
    UploadCache(reply, raise, nullptr);
    return;
  }
  // The timestamps differ but the contents match, so there is nothing to decide and the base takes
  // the server's reply.
  if (CacheEquals(data->contents)) {
    DataPointDataProvider::UpdateData(reply, true, raise);
    return;
  }
  // Both sides changed. The container opens from the cache while the
  // decision is pending; the conflict check stays open until the conflict
  // has been handed on, so that it is announced with every other
  // container's.
  keepCheckOpen = true;
  // Reported as a failure on purpose. With initializeOnFailedServerConnection set, it goes offline
  // and finishes as a success; otherwise the initialization fails.
  OnInitializationFinished(false, FailedToApplyData);
  keepCheckOpen = false;
  Log::InfoFormat("{0} {1} detected conflict between cache and remote data.", ClassName, "UpdateData");
  // This opens and closes a check of its own inside the one still held here, so the outer one ends
  // last.
  ResolveConflict(reply);
  EndCheck();
}

// Compares the indexed cache values with the server contents as text. With an empty index the two
// are equal when the server holds nothing besides the signature.
bool CachedDataPointDataProvider::CacheEquals(const std::shared_ptr<PropertyTree>& contents) {
  const std::vector<std::string> keys = keysCache->Keys();
  if (keys.empty()) return !HasContentsKeys(contents);
  const bool json = SerializationFormat() == Data::SerializationFormat::Json;
  for (const std::string& key : keys) {
    const std::string storeKey = CreateProfileString(key);
    const std::optional<std::string> remote =
        contents ? ContentsValue(*contents, storeKey) : std::optional<std::string>();
    // Leaving here on a missing value also covers null contents, so the code below may use the
    // pointer.
    if (!remote) return false;
    std::string cached = GetCacheString(storeKey);
    // A subtree comes back in the tree's own member order: the cached JSON
    // text is compared in that same form.
    if (json && contents->GetPropertyTree(storeKey))
      if (auto tree = ParseTree(cached)) cached = Serialization::Json::Json::GetJsonFromPropertyTree(*tree);
    if (*remote != cached) return false;
  }
  return true;
}

std::shared_ptr<PropertyTree> CachedDataPointDataProvider::BuildContentsFromCache() {
  auto tree = std::make_shared<PropertyTree>();
  const bool json = SerializationFormat() == Data::SerializationFormat::Json;
  for (const std::string& key : std::vector<std::string>(keysCache->Keys())) {
    const std::string storeKey = CreateProfileString(key);
    const std::string value = GetCacheString(storeKey);
    if (json) {
      // A value that parses goes up as a subtree, and any other as a plain property. ContentsValue
      // reads both forms back as text.
      if (auto subtree = ParseTree(value)) {
        tree->AddPropertyTree(storeKey, subtree);
        continue;
      }
    }
    tree->AddOrUpdateProperty(storeKey, value);
  }
  return tree;
}

// Sends the cache to the server and then takes the reply over as if it had been downloaded. The
// reply and its data must not be null.
void CachedDataPointDataProvider::UploadCache(const std::shared_ptr<DataPointResponse>& reply, bool raiseEvent,
                                              std::function<void(bool)> callback) {
  DataPointClient* client = Client();
  const auto data = reply->data;
  // Changes the reply itself, so that the base later receives the contents that were uploaded and
  // not the ones that came from the server.
  data->contents = BuildContentsFromCache();
  if (!client || !client->IsInitialized()) {
    OnInitializationFinished(false, FailedToApplyData);
    if (callback) callback(false);
    return;
  }
  // Marks the initialization this upload belongs to. An answer that arrives after another one has
  // begun reports false and leaves the newer state alone.
  const uint64_t generation = InitializationGeneration();
  const std::string id = data->dataPointId.empty() ? DataPointId() : data->dataPointId;
  // Takes any arguments, so the same function serves as the fallback of both wrapped callbacks,
  // whose parameters differ.
  auto fail = [callback](auto&&...) {
    if (callback) callback(false);
  };
  client->UpdateDataPoint(id, data->contents, guard_.Wrap([this, generation, reply, raiseEvent, callback,
                                                           fail](std::shared_ptr<DataPointResponse> answer) {
    if (generation != InitializationGeneration()) {
      if (callback) callback(false);
      return;
    }
    if (!answer || !answer->isSuccessful) {
      OnInitializationFinished(false, FailedToApplyData);
      if (callback) callback(false);
      return;
    }
    const auto& data = reply->data;
    // The signature has to belong to the uploaded contents, so the one that came with the download
    // is replaced.
    data->signature = answer->data ? answer->data->signature : std::string();
    const int64_t timestamp = answer->data ? answer->data->lastUpdateTimestamp : 0;
    // The new timestamp is stored before the reply is applied. The next download then finds equal
    // timestamps and does not take this upload for a change made elsewhere.
    parametersProvider->SetAndSaveLastUpdateTimestamp(
        timestamp, guard_.Wrap(
                       [this, generation, reply, raiseEvent, callback](bool stored) {
                         if (generation != InitializationGeneration()) {
                           if (callback) callback(false);
                           return;
                         }
                         // The base version is named explicitly, since the override would start
                         // the comparison again. If the timestamp could not be stored, the reply
                         // is passed on as not applicable.
                         DataPointDataProvider::UpdateData(reply, stored, raiseEvent);
                         if (callback) callback(stored);
                       },
                       fail));
  }, fail));
}

// --- conflicts -----------------------------------------------------------------------

void CachedDataPointDataProvider::ResolveConflict(const std::shared_ptr<DataPointResponse>& reply) {
  // One conflict is handled at a time. A later copy replaces a queued one, and
  // OnOwnResolutionFinished drops whatever is waiting.
  if (IsResolvingConflict()) {
    queuedConflict = reply;
    return;
  }
  auto self = weak_from_this().lock();
  StartDataConflictCheck();
  // A plain provider stands for the server side. It gets the same identifiers and format as this
  // one, so that both sides are read under the same keys.
  auto alternative = std::make_shared<DataPointDataProvider>();
  alternative->SetDataIdentifier(DataIdentifier());
  alternative->SetProfileIdentifier(ProfileIdentifier());
  alternative->SetSerializationFormat(SerializationFormat());
  alternative->SetDataPointId(reply->data->dataPointId.empty() ? DataPointId() : reply->data->dataPointId);
  ConflictingProviders pairs;
  pairs.Set(ProfileIdentifier(), std::make_shared<Data::ConflictingDataProviders>(self, alternative));
  // The actions hold a weak pointer, so a pending decision does not keep the provider alive
  // through them. An answer that comes after its destruction does nothing.
  std::weak_ptr<CachedDataPointDataProvider> weak = self;
  // The three actions stand for keeping the cache, taking the server copy and giving up. Each of
  // them ends in FinishDataConflictResolution, which lets the next conflict in.
  ResolveDataPointConflict(pairs, Action([weak, reply] {
                             if (auto provider = weak.lock()) provider->UseCache(reply);
                           }),
                           Action([weak, reply] {
                             if (auto provider = weak.lock()) provider->UseServerCopy(reply);
                           }),
                           Action([weak] {
                             if (auto provider = weak.lock()) provider->GiveUpConflict();
                           }));
  FinishDataConflictCheck();
}

void CachedDataPointDataProvider::UseCache(const std::shared_ptr<DataPointResponse>& reply) {
  UploadCache(reply, false, guard_.Wrap([this](bool ok) {
    // The first argument is true only when the server copy replaced the cache, so it is false here
    // after a successful upload too. Success shows in the empty message.
    FinishDataConflictResolution(false, ok ? std::string() : std::string("Failed to override DataPoint with cache."));
  }));
}

void CachedDataPointDataProvider::UseServerCopy(const std::shared_ptr<DataPointResponse>& reply) {
  ReplaceCache(reply->data, guard_.Wrap([this](bool stored) {
    if (stored)
      FinishDataConflictResolution(true, std::string());
    else
      FinishDataConflictResolution(false, "Failed to override cache with Data Point response data.");
  }));
}

void CachedDataPointDataProvider::GiveUpConflict() {
  // Ends the initialization as a failed connection, which may leave the provider offline on its
  // cache, before the conflict is reported as finished.
  OnInitializationFinished(false, FailedToApplyData);
  FinishDataConflictResolution(false, "External conflict resolution failure.");
}

void CachedDataPointDataProvider::OnOwnResolutionFinished(bool, const std::string&) {
  // A server copy that arrived while the player was choosing is from before
  // the choice: raising it now would ask again about the copy just rejected
  // (or replaced). The next download compares against the chosen copy.
  if (!queuedConflict) return;
  queuedConflict.reset();
  Log::InfoFormat("{0} {1} dropped a server copy received while a conflict was being resolved.",
                  ClassName, "OnOwnResolutionFinished");
}

// Makes the cache an exact copy of the given server data. Null data or null contents leave it
// empty.
void CachedDataPointDataProvider::ReplaceCache(const std::shared_ptr<DataPointResponseData>& data,
                                               std::function<void(bool)> callback) {
  // Loops over a copy of the key list, because RemoveExistingKey changes the index during the
  // loop.
  for (const std::string& key : std::vector<std::string>(keysCache->Keys())) {
    DeleteCacheKey(CreateProfileString(key));
    keysCache->RemoveExistingKey(key);
  }
  if (data && data->contents) {
    for (const std::string& contentsKey : SortedContentsKeys(data->contents)) {
      // The contents use keys with the profile part, the index uses them without it. The part is
      // stripped for the index and added again for the store.
      const std::string key = StripProfileString(contentsKey);
      keysCache->AddNewKey(key);
      SetCacheString(CreateProfileString(key), ContentsValue(*data->contents, contentsKey).value_or(std::string()));
    }
  }
  // The index is written after its keys are complete and before the flush, so that values and
  // index are committed together.
  keysCache->SetKeys();
  FlushCache();
  // The container still holds records from the old copy, and saving them would undo the
  // replacement. RefuseStaleSave blocks that until a fresh initialization.
  cacheReplaced = true;
  if (!parametersProvider) {
    if (callback) callback(false);
    return;
  }
  // The cache now matches the server's version, so it takes over that version's timestamp; with no
  // data it is 0.
  parametersProvider->SetAndSaveLastUpdateTimestamp(data ? data->lastUpdateTimestamp : 0, std::move(callback));
}

void CachedDataPointDataProvider::OverrideCacheWithDataPointDataProviderContent(
    const std::shared_ptr<DataPointDataProvider>& other, std::function<void(bool)> callback) {
  if (!other || !other->ResponseData()) return;
  ReplaceCache(other->ResponseData(), std::move(callback));
}

// --- values ------------------------------------------------------------------------

std::vector<std::string> CachedDataPointDataProvider::GetAllDataKeys() {
  // The index stands in for the server's key list while there is no connection.
  if (isOffline) return keysCache->Keys();
  return DataPointDataProvider::GetAllDataKeys();
}

std::string CachedDataPointDataProvider::GetString(const std::string& storeKey) {
  if (!IsInitialized()) {
    Log::WarningFormat("{0} {1} trying to access data before it was initialized.", ClassName, "GetString");
    return {};
  }
  // Offline reads come from the cache. Online reads use the base's server copy, which SetString
  // keeps in step with the cache.
  if (isOffline) return GetCacheString(storeKey);
  return DataPointDataProvider::GetString(storeKey);
}

void CachedDataPointDataProvider::SetString(const std::string& storeKey, const std::string& value) {
  if (!IsInitialized()) {
    Log::WarningFormat("{0} {1} trying to set data before it was initialized.", ClassName, "SetString");
    return;
  }
  // Online, the value goes into both copies. The cache is written in either state, so going
  // offline later loses no value set here.
  if (!isOffline) DataPointDataProvider::SetString(storeKey, value);
  SetCacheString(storeKey, value);
}

void CachedDataPointDataProvider::SetProfileString(const std::string& key, const std::string& value) {
  // A value missing from the index would sit in the store but be skipped by the offline key list,
  // CacheEquals and BuildContentsFromCache.
  keysCache->AddNewKey(key);
  SetStringWithProfileKey(key, value);
}

void CachedDataPointDataProvider::DeleteKey(const std::string& storeKey) {
  if (!IsInitialized()) {
    Log::WarningFormat("{0} {1} trying to modify data before it was initialized.", ClassName, "DeleteKey");
    return;
  }
  // The entry under the metadata key belongs to the keys index, which lives in the cache only, so
  // its deletion is not passed on to the data point.
  if (!isOffline && storeKey != keysCache->GetProfileMetadataKey(ProfileIdentifier()))
    DataPointDataProvider::DeleteKey(storeKey);
  DeleteCacheKey(storeKey);
}

void CachedDataPointDataProvider::DeleteProfileKey(const std::string& key) {
  keysCache->RemoveExistingKey(key);
  DeleteStringWithProfileKey(key);
}

// --- saving ------------------------------------------------------------------------

void CachedDataPointDataProvider::SaveAll(SuccessCallback callback) {
  if (RefuseStaleSave("SaveAll", callback)) return;
  if (!Formatter()) {
    DictionaryDataProvider::SaveAll(std::move(callback));  // reports the missing formatter
    return;
  }
  keysCache->RemoveUnusedKeys();
  WriteAllData();
  keysCache->SetKeys();
  PersistAll(std::move(callback));
}

void CachedDataPointDataProvider::SaveProperties(const std::vector<std::string>& keys, SuccessCallback callback) {
  if (RefuseStaleSave("SaveProperties", callback)) return;
  if (!Formatter()) {
    DictionaryDataProvider::SaveProperties(keys, std::move(callback));
    return;
  }
  keysCache->RemoveUnusedKeys();
  // Only the named entries are written again, but the persist step that follows still covers the
  // whole container.
  WriteSelectedData(keys);
  keysCache->SetKeys();
  PersistAll(std::move(callback));
}

void CachedDataPointDataProvider::SaveProperty(const std::string& key, SuccessCallback callback) {
  if (RefuseStaleSave("SaveProperty", callback)) return;
  if (!Formatter()) {
    DictionaryDataProvider::SaveProperty(key, std::move(callback));
    return;
  }
  keysCache->RemoveUnusedKeys();
  WriteData(key);
  keysCache->SetKeys();
  PersistAll(std::move(callback));
}

// The key list is not used: the cache is committed as one and the upload sends the complete
// contents.
void CachedDataPointDataProvider::PersistSelectedKeys(const std::vector<std::string>&, SuccessCallback callback) {
  PersistAll(std::move(callback));
}

void CachedDataPointDataProvider::PersistKey(const std::string&, SuccessCallback callback) {
  PersistAll(std::move(callback));
}

// Answers the callback itself when it refuses, so the caller just returns and must not answer a
// second time.
bool CachedDataPointDataProvider::RefuseStaleSave(const char* operation, const SuccessCallback& callback) {
  if (!cacheReplaced) return false;
  Log::WarningFormat("{0} {1} the cache was replaced with another copy; saving waits for the core restart.",
                     ClassName, operation);
  Answer(callback, false);
  return true;
}

// Saves on the device first and then starts the upload if it is possible. The callback does not
// wait for the network; the server's outcome is announced through PersistFinished.
void CachedDataPointDataProvider::PersistAll(SuccessCallback callback) {
  // Checked here too, because PersistKey and PersistSelectedKeys come straight to this method.
  if (RefuseStaleSave("PersistAll", callback)) return;
  if (!IsInitialized()) {
    Log::WarningFormat("{0} {1} trying to set data before it was initialized.", ClassName, "PersistAll");
    Answer(callback, false);
    return;
  }
  WillPersist.Raise();
  // The device copy is durable before any network work starts.
  FlushCache();
  // Read once, so that the reason given below matches the decision taken here.
  const bool reachable = IsNetworkReachable();
  if (reachable && SaveToServer()) {
    if (!isOffline) {
      UploadContents();
    } else {
      // An offline provider has to initialize against the server before it may upload. That run
      // can itself send the cache or find a conflict, and the upload follows only if it ends
      // online.
      GoOnline(guard_.Wrap([this](bool online) {
        if (!online) {
          PersistFinished.Raise(false, "Failed going online.");
          return;
        }
        UploadContents();
      }));
    }
  } else {
    PersistFinished.Raise(false, reachable ? "Saving to server disabled." : "No internet.");
  }
  Answer(callback, true);
}

void CachedDataPointDataProvider::UploadContents() {
  // Calls the base version, since the override would come back here.
  DataPointDataProvider::PersistAll(SuccessCallback(guard_.Wrap([this](bool ok) {
    // After a failed upload the provider works from the cache, and the next save tries GoOnline
    // first.
    if (!ok) GoOffline();
    PersistFinished.Raise(ok, ok ? std::string() : std::string("Failed to persist to server."));
  })));
}

// Stores a newer server timestamp before the base handles the reply. With 100 stored and 130 in
// the reply, 130 is saved, so the next download with 130 counts as unchanged. A failed reply, or
// one that is not newer, goes straight to the base.
void CachedDataPointDataProvider::OnUpdateDataPoint(const std::shared_ptr<DataPointResponse>& reply,
                                                    SuccessCallback callback) {
  const bool ok = reply && reply->isSuccessful && reply->data;
  if (ok && parametersProvider && reply->data->lastUpdateTimestamp > parametersProvider->LastUpdateTimestamp()) {
    parametersProvider->SetAndSaveLastUpdateTimestamp(
        reply->data->lastUpdateTimestamp,
        guard_.Wrap([this, reply, callback](bool) { DataPointDataProvider::OnUpdateDataPoint(reply, callback); },
                    [callback](bool) { Answer(callback, false); }));
    return;
  }
  DataPointDataProvider::OnUpdateDataPoint(reply, callback);
}

// --- checks and profiles -----------------------------------------------------------------

void CachedDataPointDataProvider::CanSave(CanSaveCallback callback) {
  Log::InfoFormat("{0} {1}", ClassName, "CanSave");
  DataPointClient* client = Client();
  if (!IsNetworkReachable() || !SaveToServer() || !client || !client->IsInitialized()) {
    // Without a usable server the save can still go to the cache, so the answer is true once the
    // provider is offline.
    if (!isOffline) GoOffline();
    if (callback) callback(true);
    return;
  }
  client->ValidateSession(std::function<void(bool, int32_t)>(guard_.Wrap(
      [this, callback](bool valid, int32_t error) {
    Log::InfoFormat("{0} {1} result = '{2}'; error = '{3}'", ClassName, "CanSave", valid, error);
    // An error means the session could not be checked, which is handled like a missing connection.
    // An invalid session with error 0 is a real refusal.
    if (error != 0) {
      if (!isOffline) GoOffline();
      if (callback) callback(true);
      return;
    }
    if (!valid) {
      if (callback) callback(false);
      return;
    }
    // Going online is started but not waited for, so the answer below may be given while the
    // provider is still offline.
    if (isOffline) GoOnline(nullptr);
    if (callback) callback(true);
      },
      [callback](bool, int32_t) {
        if (callback) callback(false);
      })));
}

void CachedDataPointDataProvider::IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) {
  if (!isOffline) {
    DataPointDataProvider::IsProfileEmpty(profileIdentifier, std::move(callback));
    return;
  }
  // Offline, a profile counts as empty when the cache has no index entry for it.
  const bool empty = !keysCache->ProfileMetadataKeyExists(profileIdentifier);
  if (callback) callback(true, empty);
}

void CachedDataPointDataProvider::DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) {
  // The cached keys are removed in both states; online, the base then deletes the server side and
  // gives the answer.
  keysCache->DeleteProfileKeys(profileIdentifier);
  if (!isOffline) {
    DataPointDataProvider::DeleteProfileData(profileIdentifier, std::move(callback));
    return;
  }
  Answer(callback, true);
}

bool CachedDataPointDataProvider::ProfileMetaDataExists(const std::string& profileIdentifier) const {
  // A profile known to just one of the two copies still exists.
  return DataPointDataProvider::ProfileMetaDataExists(profileIdentifier) ||
         keysCache->ProfileMetadataKeyExists(profileIdentifier);
}

void CachedDataPointDataProvider::Deinitialize() {
  // A server copy waiting for the current conflict belongs to the session that ends here and must
  // not reach the next one.
  queuedConflict.reset();
  DataPointDataProvider::Deinitialize();
  isOffline = false;
  // Closes a check left open by an initialization that never finished, so that its start does not
  // stay without a finish.
  EndCheck();
}

}  // namespace Orvandel::DataPoints
