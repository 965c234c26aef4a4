/*
 * Reads and writes entries in the preference store of the running engine, which is looked up again
 * on each call, so an engine that starts or stops later is noticed. Writes and deletions go to
 * that store at once, and the Persist methods all end in the same commit.
 */
#include "data/providers/PreferencesDataProvider.h"

#include "core/logging/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"

namespace Orvandel::Data {

::Engine::PreferenceStore* PreferencesDataProvider::Store() {
  ::Engine::Runtime* runtime = ::Engine::Runtime::Current();
  return runtime ? &runtime->Preferences() : nullptr;
}

void PreferencesDataProvider::CanSave(CanSaveCallback callback) {
  if (callback) callback(true);
}

std::string PreferencesDataProvider::GetString(const std::string& storeKey) {
  ::Engine::PreferenceStore* store = Store();
  // Without an engine the result is the same empty text as for a key the store lacks.
  return store ? store->GetString(storeKey, "") : std::string();
}

void PreferencesDataProvider::SetString(const std::string& storeKey, const std::string& value) {
  if (::Engine::PreferenceStore* store = Store()) store->SetString(storeKey, value);
}

void PreferencesDataProvider::DeleteKey(const std::string& storeKey) {
  if (::Engine::PreferenceStore* store = Store()) store->DeleteKey(storeKey);
}

void PreferencesDataProvider::PersistAll(SuccessCallback callback) {
  ::Engine::PreferenceStore* store = Store();
  // A commit the database refuses keeps the changes pending for the next
  // one; the save that asked for it has not happened and says so.
  const bool committed = store && store->Commit();
  // False both for a refused commit and for no running engine.
  if (!committed)
    Log::ErrorFormat("Preference store refused to write the data of container '{0}'.", DataIdentifier());
  if (callback) callback(committed);
}

// The commit takes no keys, so it covers whatever is pending, not just these entries.
void PreferencesDataProvider::PersistSelectedKeys(const std::vector<std::string>&, SuccessCallback callback) {
  PersistAll(std::move(callback));
}

void PreferencesDataProvider::PersistKey(const std::string&, SuccessCallback callback) {
  PersistAll(std::move(callback));
}

}  // namespace Orvandel::Data
