/*
 * Moves text entries between a formatter, which holds them under plain keys, and a key-value
 * store, where each key carries the profile identifier as a prefix. Loading reads the store into
 * the formatter. Saving first writes entries through SetString and DeleteKey, then hands over to a
 * Persist call, which also receives the callback. The formatter must be set before loading or
 * saving; without one, a load only logs an error and a save also answers false.
 */
#include "data/providers/DictionaryDataProvider.h"

#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Data {

namespace {
// Callers may pass an empty callback, and calling an empty std::function would throw.
void Answer(const IDataProvider::SuccessCallback& callback, bool success) {
  if (callback) callback(success);
}
}  // namespace

// The base raises none of these events, so subscriptions are dropped.
void DictionaryDataProvider::AddDataUpdated(DataUpdatedHandler) {}
void DictionaryDataProvider::RemoveDataUpdated(const DataUpdatedHandler&) {}
void DictionaryDataProvider::AddPropertyDataUpdated(PropertyDataUpdatedHandler) {}
void DictionaryDataProvider::RemovePropertyDataUpdated(const PropertyDataUpdatedHandler&) {}
void DictionaryDataProvider::AddWillCheckDataConflict(ConflictCheckHandler) {}
void DictionaryDataProvider::RemoveWillCheckDataConflict(const ConflictCheckHandler&) {}
void DictionaryDataProvider::AddDataConflictChecked(ConflictCheckHandler) {}
void DictionaryDataProvider::RemoveDataConflictChecked(const ConflictCheckHandler&) {}
void DictionaryDataProvider::AddDataUpdateConflict(DataUpdateConflictHandler) {}
void DictionaryDataProvider::RemoveDataUpdateConflict(const DataUpdateConflictHandler&) {}
void DictionaryDataProvider::AddDataConflictResolutionFinished(DataConflictResolutionFinishedHandler) {}
void DictionaryDataProvider::RemoveDataConflictResolutionFinished(const DataConflictResolutionFinishedHandler&) {}

std::shared_ptr<IFormatter> DictionaryDataProvider::FormatterObject() const { return formatter_; }

void DictionaryDataProvider::SetFormatterObject(std::shared_ptr<IFormatter> formatter) {
  // Null is a valid way to detach the formatter; it skips the type check below.
  if (!formatter) {
    formatter_.reset();
    return;
  }
  // The cast comes before any assignment, so a formatter of the wrong type leaves the previous one
  // in place.
  auto typed = std::dynamic_pointer_cast<IDictionaryProviderFormatter>(formatter);
  if (!typed) {
    Exceptions::Throw(
        InvalidOperationException("Invalid formatter type. Formatter has to implement IDictionaryProviderFormatter interface"));
    return;
  }
  formatter_ = std::move(typed);
}

void DictionaryDataProvider::Initialize(SuccessCallback callback) {
  Log::InfoFormat("Initialize Dictionary Data Provider with identifier '{0}' and profile '{1}'", dataIdentifier_,
                  profileIdentifier_);
  isInitialized_ = true;
  Answer(callback, true);
}

// The qualified name runs this class's version even when a subclass overrides the other overload.
// The flag has no effect here.
void DictionaryDataProvider::Initialize(bool, SuccessCallback callback) { DictionaryDataProvider::Initialize(std::move(callback)); }

void DictionaryDataProvider::Deinitialize() { isInitialized_ = false; }

void DictionaryDataProvider::LoadAll() {
  if (!formatter_) {
    Log::ErrorFormat("Data provider '{0}' has no formatter to load into.", dataIdentifier_);
    return;
  }
  DataEntries data;
  // The prefix is used only to read the store; the entry goes to the formatter under its plain
  // key.
  for (const std::string& key : GetAllDataKeys()) data.Set(key, GetString(CreateProfileString(key)));
  // Handed over in one call once every key has been read.
  formatter_->SetAllData(std::move(data));
}

void DictionaryDataProvider::Load(const std::string& key) {
  if (!formatter_) {
    Log::ErrorFormat("Data provider '{0}' has no formatter to load into.", dataIdentifier_);
    return;
  }
  formatter_->SetData(key, GetString(CreateProfileString(key)));
}

// Needs a formatter, which SaveAll checks before calling; the same holds for the other Write
// methods and their callers.
void DictionaryDataProvider::WriteAllData() {
  for (const auto& [key, text] : formatter_->GetAllData()) SetProfileString(key, text);
  // A copy: deleting may reach the formatter again through a subclass.
  const std::vector<std::string> dropped = formatter_->KeysToRemove();
  for (const std::string& key : dropped) DeleteProfileKey(key);
  // Emptied after the deletions, so that the next full save does not repeat them.
  formatter_->KeysToRemove().clear();
}

// Keys waiting in KeysToRemove are not handled here; they stay listed until a full save.
void DictionaryDataProvider::WriteSelectedData(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) WriteData(key);
}

void DictionaryDataProvider::WriteData(const std::string& key) {
  const std::optional<std::string> text = formatter_->GetData(key);
  // A key the formatter has no data for is stored as an empty string, not deleted.
  SetProfileString(key, text ? *text : std::string());
}

std::vector<std::string> DictionaryDataProvider::ProfileStrings(const std::vector<std::string>& keys) const {
  std::vector<std::string> storeKeys;
  storeKeys.reserve(keys.size());
  for (const std::string& key : keys) storeKeys.push_back(CreateProfileString(key));
  return storeKeys;
}

void DictionaryDataProvider::SaveAll(SuccessCallback callback) {
  if (!formatter_) {
    Log::ErrorFormat("Data provider '{0}' has no formatter to save from.", dataIdentifier_);
    Answer(callback, false);
    return;
  }
  WriteAllData();
  // The callback is not answered here: the outcome is known only to the persist step, which takes
  // it over.
  PersistAll(std::move(callback));
}

void DictionaryDataProvider::SaveProperties(const std::vector<std::string>& keys, SuccessCallback callback) {
  if (!formatter_) {
    Log::ErrorFormat("Data provider '{0}' has no formatter to save from.", dataIdentifier_);
    Answer(callback, false);
    return;
  }
  WriteSelectedData(keys);
  // Writing takes plain keys and adds the prefix itself, while persisting expects finished store
  // keys, hence the conversion.
  PersistSelectedKeys(ProfileStrings(keys), std::move(callback));
}

void DictionaryDataProvider::SaveProperty(const std::string& key, SuccessCallback callback) {
  if (!formatter_) {
    Log::ErrorFormat("Data provider '{0}' has no formatter to save from.", dataIdentifier_);
    Answer(callback, false);
    return;
  }
  WriteData(key);
  PersistKey(CreateProfileString(key), std::move(callback));
}

void DictionaryDataProvider::DeleteAll(SuccessCallback callback) {
  // Works from the store's keys, so unlike saving it needs no formatter.
  for (const std::string& key : GetAllDataKeys()) DeleteProfileKey(key);
  PersistAll(std::move(callback));
}

void DictionaryDataProvider::SetProfileString(const std::string& key, const std::string& value) {
  SetString(CreateProfileString(key), value);
}

void DictionaryDataProvider::DeleteProfileKey(const std::string& key) { DeleteKey(CreateProfileString(key)); }

void DictionaryDataProvider::SetStringWithProfileKey(const std::string& key, const std::string& value) {
  SetString(CreateProfileString(key), value);
}

void DictionaryDataProvider::DeleteStringWithProfileKey(const std::string& key) {
  DeleteKey(CreateProfileString(key));
}

std::string DictionaryDataProvider::CreateProfileString(const std::string& baseString,
                                                        const std::string& profileIdentifier) {
  // Without a profile, keys are stored bare. Otherwise profile "p1" and key "gold" give "p1", the
  // separator, then "gold".
  if (profileIdentifier.empty()) return baseString;
  return profileIdentifier + ProfileStringSeparator + baseString;
}

std::string DictionaryDataProvider::CreateProfileString(const std::string& baseString) const {
  return CreateProfileString(baseString, profileIdentifier_);
}

std::string DictionaryDataProvider::StripProfileString(const std::string& profileString) const {
  if (profileIdentifier_.empty()) return profileString;
  // Cuts by length, the identifier plus one for the separator, and does not compare the text, so
  // pass only store keys of the current profile. With a two-character identifier the first 3
  // characters go: a string of 7 keeps its last 4, and one of 3 or fewer gives an empty result.
  const size_t prefix = profileIdentifier_.size() + 1;
  return profileString.size() <= prefix ? std::string() : profileString.substr(prefix);
}

}  // namespace Orvandel::Data
