/*
 * Translates records to binary or JSON text and back, and hands storage, profile and event calls
 * on to one IDataProvider. SetupProvider comes first: without a provider Initialize, DeleteAll and
 * the like answer failure, and event handlers are not kept. Binary text may be encoded on a worker
 * thread; such encodings sit in pendingEncodings_ until a later frame delivers them or
 * CompletePendingWrites finishes them. Text that can't be read is logged and dumped to a file,
 * unless the caller's handler decides otherwise. Provider conflicts lead back here, where provider
 * pairs become container pairs.
 */
#include "data/containers/DataContainer.h"

#include <algorithm>
#include <type_traits>

#include "core/json/Json.h"
#include "core/platform/Application.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/utility/FileUtility.h"
#include "data/containers/BinaryText.h"
#include "data/containers/DataContainerUtility.h"
#include "data/serialization/AsyncEncoding.h"
#include "data/serialization/LastEncodedDocument.h"
#include "engine/crypto/Digest.h"

namespace Orvandel::Data {

using Utility::FileUtility;
using Utility::ReflectionUtility;
using Utility::TargetDirectory;

void DataContainer::SetupProvider(const std::string& uniqueDataIdentifier, const std::string& profileIdentifier,
                                  const std::shared_ptr<Configuration::DataContainerDefinition>& definition) {
  if (!definition) {
    Exceptions::Throw(ArgumentNullException("dataContainerDefinition"));
    return;
  }
  auto provider = ReflectionUtility::CreateInstance<IDataProvider>(definition->providerTypeName);
  if (!provider) {
    Exceptions::Throw(TypeLoadException("Could not load provider type '" + definition->providerTypeName +
                                        "'. Check configuration of Data Containers in Data Config to fix the issue."));
    return;
  }
  provider->SetDataIdentifier(uniqueDataIdentifier);
  // With profile support off the provider gets an empty profile identifier, whatever profile the
  // caller named.
  provider->SetProfileIdentifier(definition->enableProfileSupport ? profileIdentifier : std::string());
  SetupProvider(std::move(provider), definition->formatterTypeName, definition->serializationFormat);
}

void DataContainer::SetupProvider(std::shared_ptr<IDataProvider> provider, const std::string& formatterTypeName,
                                  SerializationFormat serializationFormat) {
  // Checked before the old provider is let go, so a call without a formatter changes nothing.
  if (formatterTypeName.empty()) {
    Exceptions::Throw(ArgumentNullException("formatterTypeName"));
    return;
  }
  // The old provider may live on with other owners; left subscribed, it would keep reporting its
  // conflicts to this container.
  if (provider_) provider_->RemoveDataUpdateConflict(ConflictHandler());
  provider_ = std::move(provider);
  if (!provider_) return;
  formatterTypeName_ = formatterTypeName;
  format_ = serializationFormat;
  provider_->SetSerializationFormat(serializationFormat);
  provider_->SetFormatterObject(ReflectionUtility::CreateInstance<IFormatter>(formatterTypeName));
  provider_->AddDataUpdateConflict(ConflictHandler());
}

// The provider is shared and can outlive the container, so it must not keep a handler into a
// destroyed object.
DataContainer::~DataContainer() {
  if (provider_) provider_->RemoveDataUpdateConflict(ConflictHandler());
}

// Wraps each conflicting provider pair in containers, so that listeners get records to read
// instead of stored text, and passes the three actions on untouched. With no listener it returns
// without calling any of them.
void DataContainer::OnProviderDataUpdateConflict(const IDataProvider::ConflictingProviders& conflicts,
                                                 const IDataProvider::Action& useCurrent,
                                                 const IDataProvider::Action& useAlternative,
                                                 const IDataProvider::Action& resolutionFailed) {
  if (DataConflict.Empty()) return;
  ConflictingContainers containers;
  for (const auto& [key, pair] : conflicts) {
    if (!pair) continue;
    ConflictingDataContainers copies;
    // This container already stands over its own provider. A second one would replace the
    // formatter there and subscribe another conflict handler.
    if (pair->CurrentDataProvider() == provider_)
      copies.CurrentDataContainer = std::const_pointer_cast<DataContainer>(weak_from_this().lock());
    else
      copies.CurrentDataContainer = CreateDataContainer(pair->CurrentDataProvider());
    copies.AlternativeDataContainer = CreateDataContainer(pair->AlternativeDataProvider());
    containers.Set(key, std::move(copies));
  }
  DataConflict.Raise(containers, useCurrent, useAlternative, resolutionFailed);
}

// The new container takes over formatter, format and threading setting, so it reads the provider's
// text the way this one does. A failed creation gives null, which OnProviderDataUpdateConflict
// stores in the pair, so listeners can meet a null container.
std::shared_ptr<DataContainer> DataContainer::CreateDataContainer(std::shared_ptr<IDataProvider> provider) const {
  auto container = DataContainerUtility::CreateDataContainer(formatterTypeName_);
  if (!container) {
    Log::ErrorFormat("Unable to create instance of '{0}'.", ClassName());
    return nullptr;
  }
  container->SetSerializeOnThread(serializeOnThread_);
  container->SetupProvider(std::move(provider), formatterTypeName_, format_);
  return container;
}

// Without a provider the answer is false inside this call. Otherwise the provider gets a wrapper
// that can be called even when callback is null, so the null test sits inside it; the similar
// methods below work the same way.
void DataContainer::Initialize(SuccessCallback callback) {
  if (!provider_) {
    if (callback) callback(false);
    return;
  }
  provider_->Initialize(IDataProvider::SuccessCallback([callback](bool ok) {
    if (callback) callback(ok);
  }));
}

void DataContainer::Initialize(bool readOnly, SuccessCallback callback) {
  if (!provider_) {
    if (callback) callback(false);
    return;
  }
  provider_->Initialize(readOnly, IDataProvider::SuccessCallback([callback](bool ok) {
    if (callback) callback(ok);
  }));
}

void DataContainer::Deinitialize() {
  if (provider_) provider_->Deinitialize();
}

void DataContainer::IsProfileEmpty(const std::string& profileIdentifier, std::function<void(bool, bool)> callback) {
  if (!provider_) {
    // The first value says whether the check worked, the second whether the profile is empty: with
    // false in the first, the true beside it is no finding.
    if (callback) callback(false, true);
    return;
  }
  provider_->IsProfileEmpty(profileIdentifier, IDataProvider::ProfileEmptyCallback([callback](bool ok, bool empty) {
    if (callback) callback(ok, empty);
  }));
}

void DataContainer::ClearProfileData(const std::string& profileIdentifier, SuccessCallback callback) {
  if (!provider_) {
    if (callback) callback(false);
    return;
  }
  provider_->DeleteProfileData(profileIdentifier, IDataProvider::SuccessCallback([callback](bool ok) {
    if (callback) callback(ok);
  }));
}

void DataContainer::CanSave(SuccessCallback callback) {
  if (!provider_) {
    if (callback) callback(false);
    return;
  }
  provider_->CanSave(IDataProvider::CanSaveCallback([callback](bool ok) {
    if (callback) callback(ok);
  }));
}

void DataContainer::DeleteAll(SuccessCallback callback) {
  if (!provider_) {
    if (callback) callback(false);
    return;
  }
  // Nothing encoded before the clearing may bring its records back.
  SupersedeWritesBefore(NextWriteSequence());
  provider_->DeleteAll(IDataProvider::SuccessCallback([callback](bool ok) {
    if (callback) callback(ok);
  }));
}

void DataContainer::SaveAllRecords(const std::vector<Record>& records, bool forceSynchronousSerialization,
                                   SaveCallback callback) {
  // Null entries are passed over: three records with one null reserve three places and fill two.
  PropertiesMap propertiesData;
  propertiesData.Reserve(records.size());
  for (const auto& record : records)
    if (record) propertiesData.Append(record->Key(), record);  // the registry holds each key once
  SaveAll(propertiesData, forceSynchronousSerialization, std::move(callback));
}

// Handlers are kept by the provider, not by the container. One added before SetupProvider is lost,
// and a change of provider doesn't carry handlers over, so they must be added again; the Add and
// Remove pairs below share this.
void DataContainer::AddDataUpdated(IDataProvider::DataUpdatedHandler handler) {
  if (provider_) provider_->AddDataUpdated(std::move(handler));
}
void DataContainer::RemoveDataUpdated(const IDataProvider::DataUpdatedHandler& handler) {
  if (provider_) provider_->RemoveDataUpdated(handler);
}
void DataContainer::AddPropertyDataUpdated(IDataProvider::PropertyDataUpdatedHandler handler) {
  if (provider_) provider_->AddPropertyDataUpdated(std::move(handler));
}
void DataContainer::RemovePropertyDataUpdated(const IDataProvider::PropertyDataUpdatedHandler& handler) {
  if (provider_) provider_->RemovePropertyDataUpdated(handler);
}
void DataContainer::AddWillCheckDataConflict(IDataProvider::ConflictCheckHandler handler) {
  if (provider_) provider_->AddWillCheckDataConflict(std::move(handler));
}
void DataContainer::RemoveWillCheckDataConflict(const IDataProvider::ConflictCheckHandler& handler) {
  if (provider_) provider_->RemoveWillCheckDataConflict(handler);
}
void DataContainer::AddDataConflictChecked(IDataProvider::ConflictCheckHandler handler) {
  if (provider_) provider_->AddDataConflictChecked(std::move(handler));
}
void DataContainer::RemoveDataConflictChecked(const IDataProvider::ConflictCheckHandler& handler) {
  if (provider_) provider_->RemoveDataConflictChecked(handler);
}
void DataContainer::AddDataConflictResolutionFinished(IDataProvider::DataConflictResolutionFinishedHandler handler) {
  if (provider_) provider_->AddDataConflictResolutionFinished(std::move(handler));
}
void DataContainer::RemoveDataConflictResolutionFinished(
    const IDataProvider::DataConflictResolutionFinishedHandler& handler) {
  if (provider_) provider_->RemoveDataConflictResolutionFinished(handler);
}

// Finishes the open encodings on the calling thread, so their callbacks have run when the
// outermost call returns. The flag makes Serialize encode at once meanwhile; otherwise each
// follow-up step could start another worker encoding.
void DataContainer::CompletePendingWrites() {
  // The former value is kept for nested calls: an inner call reads true and puts true back, so the
  // outer loop stays in this mode until it restores its own false.
  const bool wasCompleting = std::exchange(completingPendingWrites_, true);
  // Finishing one may start the next step of a write (the dictionary layout
  // encodes record after record); those run on this thread now.
  while (!pendingEncodings_.empty()) {
    // Moved out first, because a callback may call this method again and change the member list
    // during the loop; such an inner call finds it empty and returns.
    auto pending = std::move(pendingEncodings_);
    pendingEncodings_.clear();
    for (const auto& encoding : pending) encoding->Finish();
  }
  completingPendingWrites_ = wasCompleting;
}

// Delivered encodings may stay in the list until a later threaded Serialize removes them, so a
// list with entries doesn't yet mean open writes.
bool DataContainer::HasPendingWrites() const {
  return std::any_of(pendingEncodings_.begin(), pendingEncodings_.end(),
                     [](const auto& e) { return !e->IsDelivered(); });
}

// Made on first use and shared, so an encoding on a worker thread can hold the cache even if the
// container goes away.
const std::shared_ptr<Serialization::LastEncodedDocument>& DataContainer::LastWholeText() {
  if (!lastWholeText_) lastWholeText_ = std::make_shared<Serialization::LastEncodedDocument>();
  return lastWholeText_;
}

// Encodes by format_ and answers through callback, which must not be null; both TrySerialize
// overloads check that. Binary text may come later from a worker thread, JSON text is ready within
// the call. An unknown format or a failed encoding ends as callback(false, message).
template <class T>
void DataContainer::Serialize(const T& value, bool forceSynchronousSerialization,
                              std::function<void(bool, const std::string&)> callback) {
  try {
    switch (format_) {
      case SerializationFormat::Binary:
        if (serializeOnThread_ && !forceSynchronousSerialization && !completingPendingWrites_) {
          // The values are captured here; the callback comes on a later frame.
          std::erase_if(pendingEncodings_, [](const auto& e) { return e->IsDelivered(); });
          // Only the whole map uses the cached last text. callback is copied, not moved, since the
          // catch below still needs it if the encoding can't start.
          if constexpr (std::is_same_v<T, StoredPropertiesMap>)
            pendingEncodings_.push_back(
                BinaryText::SerializeToStringAsync(TypeRegistry::Of<T>(), &value, callback, LastWholeText()));
          else
            pendingEncodings_.push_back(BinaryText::SerializeToStringAsync(value, callback));
        } else if constexpr (std::is_same_v<T, StoredPropertiesMap>) {
          // The shared pointer keeps this text alive through callback, even if a save begun in
          // there replaces the cached one.
          const std::shared_ptr<const std::string> text =
              BinaryText::SerializeToString(TypeRegistry::Of<T>(), &value, *LastWholeText());
          callback(true, *text);
        } else {
          callback(true, BinaryText::SerializeToString(value));
        }
        return;
      case SerializationFormat::Json:
        if (serializeOnThread_ && !forceSynchronousSerialization)
          Log::Warning("Serialization on thread is not supported by JSON serializer.");
        callback(true, Serialization::Json::Json::SerializeToString(value));
        return;
    }
    throw ArgumentOutOfRangeException("serializationFormat");
  } catch (const std::exception& e) {
    Log::Error(std::string(e.what()));
    callback(false, e.what());
  }
}

void DataContainer::TrySerialize(const Record& record, bool forceSynchronousSerialization,
                                 std::function<void(bool, const std::string&)> callback) {
  if (!callback) {
    Exceptions::Throw(ArgumentNullException("callback"));
    return;
  }
  if (!record) {
    callback(false, "No property data to serialize.");
    return;
  }
  Serialize(*record, forceSynchronousSerialization, std::move(callback));
}

void DataContainer::TrySerialize(const StoredPropertiesMap& records, bool forceSynchronousSerialization,
                                 std::function<void(bool, const std::string&)> callback) {
  if (!callback) {
    Exceptions::Throw(ArgumentNullException("callback"));
    return;
  }
  Serialize(records, forceSynchronousSerialization, std::move(callback));
}

namespace {
// A record is readable only with a handle: one whose value type is unknown
// would otherwise be dropped by the next save.
bool IsComplete(const DataContainer::Record& record) { return record && record->Property(); }
}  // namespace

// Lets the handler decide what is recorded: it gets the message and a function, and calling that
// with true logs the error and dumps the text, while false does nothing. Without a handler both
// happen at once.
void DataContainer::ReportDeserializationError(const std::string& error, const std::string& serializedData,
                                               const DeserializationExceptionHandler& handler) {
  if (handler) {
    // Containers are always shared-owned; a signal fired after the container
    // is gone records nothing.
    std::weak_ptr<DataContainer> weak = weak_from_this();
    // Error and text are captured by value, because the handler may keep the function and call it
    // after this method has returned.
    handler(error, [weak, error, serializedData](bool record) {
      if (!record) return;
      if (auto alive = weak.lock()) alive->SignalSerialziationError(error, serializedData);
    });
  } else {
    SignalSerialziationError(error, serializedData);
  }
}

// On false, record is null. Empty text counts as nothing stored and is not reported; damaged text,
// an unknown format or a record without a handle goes to ReportDeserializationError.
bool DataContainer::TryDeserialize(const std::string& serializedData, Record& record,
                                   const DeserializationExceptionHandler& handler) {
  record = nullptr;
  if (serializedData.empty()) return false;
  try {
    Record read;
    switch (format_) {
      case SerializationFormat::Binary: read = BinaryText::Deserialize<PropertyData>(serializedData); break;
      case SerializationFormat::Json:
        read = Serialization::Json::Json::DeserializeFromString<PropertyData>(serializedData);
        break;
      default: throw ArgumentOutOfRangeException("serializationFormat");
    }
    if (!IsComplete(read)) throw InvalidCastException("The stored text holds no readable property data.");
    record = std::move(read);
    return true;
  } catch (const std::exception& e) {
    ReportDeserializationError(e.what(), serializedData, handler);
    return false;
  }
}

// All or nothing: ten records with one unreadable give false and an empty map, since saving the
// other nine alone would lose the tenth.
bool DataContainer::TryDeserialize(const std::string& serializedData, StoredPropertiesMap& records,
                                   const DeserializationExceptionHandler& handler) {
  records.clear();
  if (serializedData.empty()) return false;
  try {
    std::shared_ptr<StoredPropertiesMap> read;
    switch (format_) {
      case SerializationFormat::Binary: read = BinaryText::Deserialize<StoredPropertiesMap>(serializedData); break;
      case SerializationFormat::Json:
        read = Serialization::Json::Json::DeserializeFromString<StoredPropertiesMap>(serializedData);
        break;
      default: throw ArgumentOutOfRangeException("serializationFormat");
    }
    if (!read) throw InvalidCastException("The stored text holds no readable container data.");
    for (const auto& [key, record] : *read)
      if (!IsComplete(record))
        throw InvalidCastException("The stored text holds unreadable data of property '" + key + "'.");
    records = std::move(*read);
    return true;
  } catch (const std::exception& e) {
    ReportDeserializationError(e.what(), serializedData, handler);
    return false;
  }
}

void DataContainer::SignalSerialziationError(const std::string& error, const std::string& serializedData) {
  // Logged before the dump, so the message is kept even if writing the file fails.
  Log::Error(error);
  DumpInvalidData(serializedData);
}

// Puts the unreadable text aside in a file. Failures in here are logged and go no further, so a
// full disk doesn't turn a failed read into an exception.
void DataContainer::DumpInvalidData(const std::string& data) {
  try {
    // Named by the text's digest: a damaged save that fails at every start
    // keeps its one dump instead of adding another each time.
    const std::string fileName = ClassName() + "_" + Engine::Digest::SHA256Hex(data).substr(0, 16) + ".txt";
    Utility::Application::CacheRuntimeValues();
    const std::string relative = std::string(DumpFolder) + fileName;
    const std::string shown = Utility::Application::PersistentDataPath() + "/" + relative;
    if (FileUtility::FileExists(relative, TargetDirectory::PersistentDataPath)) {
      Log::Error("The invalid data is dumped already at '" + shown + "'");
      return;
    }
    FileUtility::CreateDirectory(DumpFolder, TargetDirectory::PersistentDataPath);
    FileUtility::WriteTextFile(relative, data, TargetDirectory::PersistentDataPath);
    // The write gives no result that is tested here, so the file's presence is checked before
    // success is logged.
    if (!FileUtility::FileExists(relative, TargetDirectory::PersistentDataPath))
      throw std::runtime_error("The dump file could not be written.");
    Log::Error("Saved invalid data dump at '" + shown + "'");
  } catch (const std::exception& e) {
    Log::Error(std::string("Unable to save data dump. Exception:\n") + e.what());
  }
}

}  // namespace Orvandel::Data
