/*
 * Downloads a player's data point, serves its contents as a key-value store, and uploads the whole
 * tree when asked to persist. Initialization is a chain: wait for the client, wait for the
 * parameters store that knows the id, download, then finish and tell the waiting callers. Reads
 * and writes work on the tree inside responseData, so nothing reaches the server until PersistAll.
 * Two waiting flags record which events are subscribed, and a generation counter lets Deinitialize
 * disown replies that are still on their way.
 */
#include "data/datapoints/DataPointDataProvider.h"

#include <algorithm>

#include "core/Core.h"
#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "core/logging/TextDigest.h"
#include "data/IDataService.h"
#include "data/datapoints/ContainerDataPointParametersProvider.h"
#include "data/datapoints/DataPointClient.h"
#include "data/datapoints/DataPointService.h"
#include "data/datapoints/TemporaryDataPointParametersProvider.h"

namespace Orvandel::DataPoints {

namespace {
// Calling an empty std::function throws, so optional callbacks go through this check.
void Answer(const Data::IDataProvider::SuccessCallback& callback, bool ok) {
  if (callback) callback(ok);
}
}  // namespace

DataPointDataProvider::DataPointDataProvider() = default;

// The wrapped reply handlers capture this object, so the guard is ended before anything else.
// StopListening then removes the event subscriptions, which would otherwise keep pointing at a
// destroyed provider.
DataPointDataProvider::~DataPointDataProvider() {
  guard_.End();
  StopListening();
}

// Looks the service up on each call instead of keeping a pointer, so the result may be null at one
// step of the initialization even if it was not at the step before.
DataPointClient* DataPointDataProvider::Client() const {
  auto* service = Core::GetService<DataPointService>();
  return service ? service->Client() : nullptr;
}

// Gives null both for a missing service and for a client that is not initialized, so callers need
// a single check. Initialization uses Client instead because it can wait for the client to become
// ready.
DataPointClient* DataPointDataProvider::ReadyClient() const {
  // A client that is not initialized drops requests without an answer; the
  // caller answers for it instead.
  DataPointClient* client = Client();
  return client && client->IsInitialized() ? client : nullptr;
}

// --- life cycle ----------------------------------------------------------------

void DataPointDataProvider::Initialize(SuccessCallback callback) { Initialize(false, std::move(callback)); }

void DataPointDataProvider::Initialize(bool readOnly, SuccessCallback callback) {
  // Naming the callback type selects the overload that carries an error code; the code is dropped
  // here.
  Initialize(readOnly, InitializationCallback([callback](bool ok, int32_t) { Answer(callback, ok); }));
}

void DataPointDataProvider::Initialize(bool readOnly, InitializationCallback callback) {
  // Creates the container store only when none is set. A temporary store from an earlier
  // SetDataPointId therefore stays in use.
  if (!parametersProvider) parametersProvider = std::make_shared<ContainerDataPointParametersProvider>(*this);
  InitializeInternal(readOnly, std::move(callback));
}

// The id must be set first: the call that follows would otherwise create the container store and
// read the id from there.
void DataPointDataProvider::Initialize(const std::string& dataPointId, bool readOnly, InitializationCallback callback) {
  SetDataPointId(dataPointId);
  Initialize(readOnly, std::move(callback));
}

void DataPointDataProvider::SetDataPointId(const std::string& dataPointId) {
  parametersProvider = std::make_shared<TemporaryDataPointParametersProvider>(dataPointId);
}

void DataPointDataProvider::InitializeInternal(bool readOnly, InitializationCallback callback) {
  if (BeginInitialization(readOnly, std::move(callback))) ContinueInitialization();
}

// Returns true only to the caller that must start the chain. Later callers join the running one
// and share its outcome, including the session choice made by the first.
bool DataPointDataProvider::BeginInitialization(bool readOnly, InitializationCallback callback) {
  if (initializing) {
    // One download for every caller.
    if (callback) {
      auto previous = std::move(pendingInitializationCallback);
      // Each wrapper calls the earlier one before its own callback. If A, B and C arrive in that
      // order, C's wrapper runs B's, which runs A, so they hear in the order A, B, C.
      pendingInitializationCallback = [previous, callback](bool ok, int32_t error) {
        if (previous) previous(ok, error);
        callback(ok, error);
      };
    }
    return false;
  }
  initializing = true;
  useSeparateSession = readOnly;
  pendingInitializationCallback = std::move(callback);
  return true;
}

// First step of the chain. It either fails at once, goes on, or leaves the rest to
// OnClientInitialized.
void DataPointDataProvider::ContinueInitialization() {
  DataPointClient* client = Client();
  if (!client) {
    Log::Error("Unable to find DataPointService. Core initialization must have failed.");
    OnInitializationFinished(false, ServiceMissing);
    return;
  }
  if (!client->IsInitialized()) {
    // Set before subscribing, because the handler ignores calls made while the flag is off.
    waitingForClient = true;
    client->AddInitialized(::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnClientInitialized));
    return;
  }
  ContinueAfterClient();
}

void DataPointDataProvider::OnClientInitialized() {
  // A repeated event finds the flag cleared and cannot start a second download.
  if (!waitingForClient) return;
  waitingForClient = false;
  if (auto* client = Client())
    client->RemoveInitialized(::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnClientInitialized));
  ContinueAfterClient();
}

// Second step: the id can be read only once the parameters store is initialized.
void DataPointDataProvider::ContinueAfterClient() {
  if (!parametersProvider->IsInitialized()) {
    // The flag and both subscriptions come before Initialize, so that a result reported from
    // inside that call is not missed.
    waitingForParameters = true;
    parametersProvider->InitializeSucceeded().Add(
        ::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnParametersSucceeded));
    parametersProvider->InitializeFailed().Add(
        ::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnParametersFailed));
    parametersProvider->Initialize();
    return;
  }
  ContinueAfterParameters();
}

void DataPointDataProvider::OnParametersSucceeded() {
  if (!waitingForParameters) return;
  // Both subscriptions are dropped before going on, so one attempt continues only once.
  StopListening();
  ContinueAfterParameters();
}

// Ends the chain with its own error code, which lets callers tell a failed parameters store from a
// failed download.
void DataPointDataProvider::OnParametersFailed() {
  if (!waitingForParameters) return;
  StopListening();
  Log::Error("Cannot initialize Data Point Data Provider because initialization of Data Point Parameters Provider failed.");
  OnInitializationFinished(false, ParametersProviderFailed);
}

// Undoes just the subscriptions that the two flags record, so it can be called at any stage and
// more than once. Removal works by binding the same object and method again, so these pairs must
// match those used when subscribing.
void DataPointDataProvider::StopListening() {
  if (waitingForParameters && parametersProvider) {
    parametersProvider->InitializeSucceeded().Remove(
        ::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnParametersSucceeded));
    parametersProvider->InitializeFailed().Remove(
        ::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnParametersFailed));
  }
  waitingForParameters = false;
  if (waitingForClient) {
    waitingForClient = false;
    if (auto* client = Client())
      client->RemoveInitialized(::Engine::Delegate<void()>::Bind(this, &DataPointDataProvider::OnClientInitialized));
  }
}

void DataPointDataProvider::ContinueAfterParameters() { Download(); }

// Last step of the chain, with two paths. Without an id it requests a new data point and must
// store the id it receives before applying the data; with an id it applies the reply directly.
void DataPointDataProvider::Download() {
  DataPointClient* client = Client();
  if (!client) {
    OnInitializationFinished(false, ServiceMissing);
    return;
  }
  // Each reply compares this copy with the current counter. If the download starts at 3 and
  // Deinitialize raises the counter to 4, the reply sees 3 against 4 and returns without touching
  // anything.
  const uint64_t generation = initializationGeneration;
  const std::string id = parametersProvider->DataPointId();
  if (id.empty()) {
    Log::Info("Get clean data point");
    client->GetDataPoint(useSeparateSession, guard_.Wrap([this, generation](std::shared_ptr<DataPointResponse> reply) {
      if (generation != initializationGeneration) return;
      if (!reply || !reply->isSuccessful || !reply->data) {
        // A missing reply gives error 0, the same code as success, so callers must read the
        // success flag first.
        OnInitializationFinished(false, reply ? reply->error : 0);
        return;
      }
      // The id is saved before the data is used. Without a stored id, the next start would request
      // another new data point and lose the link to this one.
      parametersProvider->SetAndSaveDataPointId(reply->data->dataPointId,
                                                guard_.Wrap([this, generation, reply](bool saved) {
                                                  // Checked again because the provider may have been
                                                  // closed while the id was being saved.
                                                  if (generation != initializationGeneration) return;
                                                  UpdateData(reply, saved, false);
                                                }));
    }));
    return;
  }
  // The id is the key to the player's cloud save: the log tells it apart without showing it.
  Log::InfoFormat("Get data point '{0}'", TextDigest(id));
  client->GetDataPoint(id, useSeparateSession, guard_.Wrap([this, generation](std::shared_ptr<DataPointResponse> reply) {
    if (generation != initializationGeneration) return;
    if (!reply || !reply->isSuccessful || !reply->data) {
      OnInitializationFinished(false, reply ? reply->error : 0);
      return;
    }
    // The id was already stored, so the data can be applied, and listeners are told that it was
    // replaced.
    UpdateData(reply, true, true);
  }));
}

// The data is put in place before dataUpdated_ is raised, so listeners can already read the new
// contents. When the id could not be stored, the downloaded data is left unused.
void DataPointDataProvider::UpdateData(const std::shared_ptr<DataPointResponse>& reply, bool canApply,
                                       bool raiseEvent) {
  if (canApply) {
    responseData = reply->data;
    if (raiseEvent) dataUpdated_.Raise();
    OnInitializationFinished(true, 0);
  } else {
    OnInitializationFinished(false, DataPointIdNotStored);
  }
}

// Common end of the chain for success and failure. State is settled first, then the event is
// raised, and the waiting callers are answered last.
void DataPointDataProvider::OnInitializationFinished(bool success, int32_t error) {
  initializing = false;
  // The base class is named explicitly because this class's own Initialize would start the chain
  // again.
  if (success)
    DictionaryDataProvider::Initialize(SuccessCallback());
  else
    DictionaryDataProvider::Deinitialize();
  initializationError = error;
  InitializationFinished.Raise(success, error);
  // The callback is taken out of the field before it runs, so one that starts a new initialization
  // can store its own. A moved-from function has no specified content, hence the explicit reset.
  auto callback = std::move(pendingInitializationCallback);
  pendingInitializationCallback = nullptr;
  if (callback) callback(success, error);
}

// Closes the provider at whatever stage it is in. Edits that were not persisted go with
// responseData.
void DataPointDataProvider::Deinitialize() {
  StopListening();
  // Tests initializing while it is still set; it is cleared further down.
  if (auto* client = Client(); client && initializing) client->AbortRequest();
  responseData.reset();
  DictionaryDataProvider::Deinitialize();
  // A download still under way is dropped, and whoever waits for it hears
  // so now: a late reply must not initialize a provider that was closed.
  ++initializationGeneration;
  if (initializing) {
    initializing = false;
    initializationError = NotInitialized;
    auto callback = std::move(pendingInitializationCallback);
    pendingInitializationCallback = nullptr;
    if (callback) callback(false, NotInitialized);
  }
}

void DataPointDataProvider::AbortRequest() {
  if (auto* client = Client()) client->AbortRequest();
}

void DataPointDataProvider::OverrideAppId(std::function<void(bool)> callback) {
  auto* client = ReadyClient();
  if (!client) {
    if (callback) callback(false);
    return;
  }
  client->OverrideAppId(DataPointId(), std::move(callback));
}

// --- identity ------------------------------------------------------------------

std::string DataPointDataProvider::DataPointId() const {
  // An empty string means that no parameters store has been set yet, or that the store has no id.
  return parametersProvider ? parametersProvider->DataPointId() : std::string();
}

// Reads the stored id of a given profile, not the one in use, so an id given through
// SetDataPointId does not show here. No value means that the data service or the profile was not
// found; an empty string means the profile has no id.
std::optional<std::string> DataPointDataProvider::GetDataPointId(const std::string& profileKey) const {
  auto* data = Core::Data();
  if (!data) return std::nullopt;
  auto profile = data->GetProfile(profileKey);
  if (!profile) return std::nullopt;
  return ContainerDataPointParametersProvider::StoredDataPointId(DataIdentifier(), profile->UniqueIdentifier());
}

// --- conflicts -------------------------------------------------------------------

void DataPointDataProvider::ResolveDataPointConflict(const ConflictingProviders& alternatives, const Action& useCurrent,
                                                     const Action& useAlternative, const Action& failed) {
  // Set before the event so that handlers already see the conflict as open. It stays set until
  // FinishDataConflictResolution is called.
  isResolvingConflict = true;
  conflict_.Raise(alternatives, useCurrent, useAlternative, failed);
}

void DataPointDataProvider::FinishDataConflictResolution(bool coreRestartRequired, const std::string& error) {
  // Cleared first, so listeners to the finished event no longer see a conflict.
  isResolvingConflict = false;
  resolutionFinished_.Raise(coreRestartRequired, error);
}

// --- profiles ------------------------------------------------------------------

void DataPointDataProvider::IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) {
  Log::InfoFormat("Data Point Data Provider Is Profile Empty for Profile Identifier '{0}'", profileIdentifier);
  // The result has no other way out, so without a callback no request is made.
  if (!callback) return;
  const std::string id = ContainerDataPointParametersProvider::StoredDataPointId(DataIdentifier(), profileIdentifier);
  DataPointClient* client = ReadyClient();
  // Without an id or a ready client the answer is not ok but empty. Callers must look at the first
  // flag before they trust the second.
  if (id.empty() || !client) {
    Log::InfoFormat("Data Point Id for Profile Id '{0}' not found.", profileIdentifier);
    callback(false, true);
    return;
  }
  // Asks for a separate session. The handler captures only the callback, so it does not depend on
  // this provider still existing.
  client->GetDataPoint(id, true, [callback](std::shared_ptr<DataPointResponse> reply) {
    const bool ok = reply && reply->isSuccessful && reply->data;
    // The conditional yields a temporary pointer, and the const reference keeps it alive to the
    // end of the handler.
    const auto& contents = ok ? reply->data->contents : nullptr;
    const bool empty = !contents || (contents->Properties().size() == 0 && contents->PropertyTrees().size() == 0);
    callback(ok, empty);
  });
}

void DataPointDataProvider::DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) {
  Log::InfoFormat("Data Point Data Provider Delete Profile Data for Profile Identifier '{0}'", profileIdentifier);
  const std::string id = ContainerDataPointParametersProvider::StoredDataPointId(DataIdentifier(), profileIdentifier);
  DataPointClient* client = ReadyClient();
  if (id.empty() || !client) {
    Log::ErrorFormat("Data Point Id for Profile '{0}' not found.", profileIdentifier);
    Answer(callback, false);
    return;
  }
  // Overwrites the contents with an empty tree. The locally stored id is left alone, so
  // ProfileMetaDataExists still returns true afterwards.
  client->UpdateDataPoint(id, std::make_shared<PropertyTree>(), [callback](std::shared_ptr<DataPointResponse> reply) {
    Answer(callback, reply && reply->isSuccessful);
  });
}

// Looks only at the locally stored id; the server is not asked whether the data point exists.
bool DataPointDataProvider::ProfileMetaDataExists(const std::string& profileIdentifier) const {
  return !ContainerDataPointParametersProvider::StoredDataPointId(DataIdentifier(), profileIdentifier).empty();
}

// Judges by the session check, not by whether this provider holds data. PersistAll makes its own
// check for that.
void DataPointDataProvider::CanSave(CanSaveCallback callback) {
  Log::Info("Can save");
  DataPointClient* client = ReadyClient();
  if (!client) {
    Log::InfoFormat("Can save result '{0}'", "False");
    if (callback) callback(false);
    return;
  }
  client->ValidateSession(std::function<void(bool)>([callback](bool ok) {
    Log::InfoFormat("Can save result '{0}'", ok);
    if (callback) callback(ok);
  }));
}

// --- the store -------------------------------------------------------------------

PropertyTree* DataPointDataProvider::Contents() {
  // Null means that nothing has been downloaded, or that the provider was closed. A reply without
  // contents gets an empty tree, stored in responseData so that later writes are part of the next
  // upload.
  if (!responseData) return nullptr;
  if (!responseData->contents) responseData->contents = std::make_shared<PropertyTree>();
  return responseData->contents.get();
}

// Lists text values and trees together, since a data key may be held as either. The signature
// property is left out because it is not a data key.
std::vector<std::string> DataPointDataProvider::GetAllDataKeys() {
  PropertyTree* contents = Contents();
  if (!contents) {
    Log::Warning("Trying to access data before it was initialized.");
    return {};
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : contents->Properties())
    if (key != SignatureKey) keys.push_back(key);
  for (const auto& [key, value] : contents->PropertyTrees()) keys.push_back(key);
  // Sorted by the full store keys, before the profile part is stripped.
  std::sort(keys.begin(), keys.end());
  for (auto& key : keys) key = StripProfileString(key);
  return keys;
}

// A missing key and a provider without data both give an empty string; only the latter logs a
// warning. A tree is turned back into JSON text, so its spacing may differ from what was passed to
// SetString.
std::string DataPointDataProvider::GetString(const std::string& storeKey) {
  PropertyTree* contents = Contents();
  if (!contents) {
    Log::Warning("Trying to access data before it was initialized.");
    return {};
  }
  if (auto tree = contents->GetPropertyTree(storeKey)) return Serialization::Json::Json::GetJsonFromPropertyTree(*tree);
  if (auto property = contents->GetProperty(storeKey)) return property->Value();
  return {};
}

void DataPointDataProvider::SetString(const std::string& storeKey, const std::string& value) {
  PropertyTree* contents = Contents();
  if (!contents) {
    Log::Warning("Trying to save data before it was initialized.");
    return;
  }
  if (SerializationFormat() == Data::SerializationFormat::Json) {
    // The old tree goes first because GetString prefers trees. If "hello" replaced {"a":1} without
    // this, the old object would still be returned.
    contents->RemovePropertyTree(storeKey);
    std::shared_ptr<PropertyTree> tree;
    try {
      tree = Serialization::Json::Json::GetPropertyTreeFromJson(value);
    } catch (const std::exception&) {
      tree.reset();  // not a JSON object: kept as text
    }
    if (tree) {
      // Removes an earlier text value, so the key is not held in both forms and listed twice by
      // GetAllDataKeys.
      contents->RemoveProperty(storeKey);
      contents->AddPropertyTree(storeKey, tree);
      return;
    }
  }
  contents->AddOrUpdateProperty(storeKey, value);
}

void DataPointDataProvider::DeleteKey(const std::string& storeKey) {
  PropertyTree* contents = Contents();
  if (!contents) {
    Log::Warning("Trying to modify data before it was initialized.");
    return;
  }
  // The key may be held as a tree or as text, so both are removed. The change stays local until
  // the next upload.
  contents->RemovePropertyTree(storeKey);
  contents->RemoveProperty(storeKey);
}

// Uploads the complete tree under the current id. It needs an initialized provider, downloaded
// data and a ready client; otherwise the callback hears false at once.
void DataPointDataProvider::PersistAll(SuccessCallback callback) {
  DataPointClient* client = ReadyClient();
  if (!IsInitialized() || !responseData || !client) {
    Log::Warning("Trying to save data before it was initialized.");
    Answer(callback, false);
    return;
  }
  // UpdateDataPoint refuses a null tree, so missing contents are sent as an empty one. The second
  // wrapped function uses only the callback and answers false without touching this provider.
  client->UpdateDataPoint(
      DataPointId(), responseData->contents ? responseData->contents : std::make_shared<PropertyTree>(),
      guard_.Wrap([this, callback](std::shared_ptr<DataPointResponse> reply) { OnUpdateDataPoint(reply, callback); },
                  [callback](const std::shared_ptr<DataPointResponse>&) { Answer(callback, false); }));
}

// The client sends updates as full contents, so the key list is ignored and the other pending
// edits are uploaded as well.
void DataPointDataProvider::PersistSelectedKeys(const std::vector<std::string>&, SuccessCallback callback) {
  PersistAll(std::move(callback));
}
void DataPointDataProvider::PersistKey(const std::string&, SuccessCallback callback) { PersistAll(std::move(callback)); }

void DataPointDataProvider::OnUpdateDataPoint(const std::shared_ptr<DataPointResponse>& reply,
                                              SuccessCallback callback) {
  const bool ok = reply && reply->isSuccessful;
  // Takes over only the signature and keeps the local contents, which may have been edited since
  // the upload began. responseData is tested because the provider may have been closed in the
  // meantime.
  if (ok && reply->data && responseData) responseData->signature = reply->data->signature;
  Answer(callback, ok);
}

}  // namespace Orvandel::DataPoints
