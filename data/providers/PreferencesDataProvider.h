#pragma once
// The provider over the device's preference store (the running engine's
// SQLite store). Every container can fall back to it. Its writes become
// durable when the store commits them; a commit the store refuses is
// reported as a failed save.

#include <string>
#include <vector>

#include "data/providers/KeysStoringDictionaryDataProvider.h"

namespace Engine {
class PreferenceStore;
}

namespace Orvandel::Data {

class PreferencesDataProvider : public KeysStoringDictionaryDataProvider {
 public:
  bool IsAvailable() const override { return true; }
  void CanSave(CanSaveCallback callback) override;

  std::string GetString(const std::string& storeKey) override;
  void SetString(const std::string& storeKey, const std::string& value) override;
  void DeleteKey(const std::string& storeKey) override;

  void PersistAll(SuccessCallback callback) override;
  void PersistSelectedKeys(const std::vector<std::string>& storeKeys, SuccessCallback callback) override;
  void PersistKey(const std::string& storeKey, SuccessCallback callback) override;

 private:
  // The current runtime's store; null when no engine runs.
  static ::Engine::PreferenceStore* Store();
};

}  // namespace Orvandel::Data
