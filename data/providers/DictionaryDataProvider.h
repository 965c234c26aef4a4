#pragma once
// The base of every provider of the data service: the container's texts kept
// as flat key-value entries in some store, every entry key prefixed with the
// profile ("<profile>#<key>", or the key alone without a profile), read and
// written through a dictionary formatter.
//
// Subclasses supply the store (GetString, SetString, DeleteKey, the Persist
// operations) and may override the virtual operations; the event
// subscriptions of this base are dropped, since it never raises them.

#include <memory>
#include <string>
#include <vector>

#include "data/IDataProvider.h"
#include "data/IDictionaryProviderFormatter.h"

namespace Orvandel::Data {

class DictionaryDataProvider : public IDataProviderOf<IDictionaryProviderFormatter> {
 public:
  static constexpr const char* ProfileStringSeparator = "#";

  DictionaryDataProvider() = default;
  ~DictionaryDataProvider() override = default;
  DictionaryDataProvider(const DictionaryDataProvider&) = delete;
  DictionaryDataProvider& operator=(const DictionaryDataProvider&) = delete;

  // --- events (dropped here) ---
  void AddDataUpdated(DataUpdatedHandler handler) override;
  void RemoveDataUpdated(const DataUpdatedHandler& handler) override;
  void AddPropertyDataUpdated(PropertyDataUpdatedHandler handler) override;
  void RemovePropertyDataUpdated(const PropertyDataUpdatedHandler& handler) override;
  void AddWillCheckDataConflict(ConflictCheckHandler handler) override;
  void RemoveWillCheckDataConflict(const ConflictCheckHandler& handler) override;
  void AddDataConflictChecked(ConflictCheckHandler handler) override;
  void RemoveDataConflictChecked(const ConflictCheckHandler& handler) override;
  void AddDataUpdateConflict(DataUpdateConflictHandler handler) override;
  void RemoveDataUpdateConflict(const DataUpdateConflictHandler& handler) override;
  void AddDataConflictResolutionFinished(DataConflictResolutionFinishedHandler handler) override;
  void RemoveDataConflictResolutionFinished(const DataConflictResolutionFinishedHandler& handler) override;

  // --- state and identity ---
  bool IsInitialized() const override { return isInitialized_; }
  bool IsAvailable() const override = 0;

  std::shared_ptr<IFormatter> FormatterObject() const override;
  // Accepts only an IDictionaryProviderFormatter (an empty one clears it).
  void SetFormatterObject(std::shared_ptr<IFormatter> formatter) override;
  std::shared_ptr<IDictionaryProviderFormatter> Formatter() const override { return formatter_; }
  void SetFormatter(std::shared_ptr<IDictionaryProviderFormatter> formatter) override {
    formatter_ = std::move(formatter);
  }
  const std::string& DataIdentifier() const override { return dataIdentifier_; }
  void SetDataIdentifier(std::string dataIdentifier) override { dataIdentifier_ = std::move(dataIdentifier); }
  const std::string& ProfileIdentifier() const override { return profileIdentifier_; }
  void SetProfileIdentifier(std::string profileIdentifier) override {
    profileIdentifier_ = std::move(profileIdentifier);
  }
  ::Orvandel::Data::SerializationFormat SerializationFormat() const override { return serializationFormat_; }
  void SetSerializationFormat(::Orvandel::Data::SerializationFormat format) override {
    serializationFormat_ = format;
  }

  // --- life cycle ---
  void Initialize(SuccessCallback callback) override;
  void Initialize(bool readOnly, SuccessCallback callback) override;
  void Deinitialize() override;

  void IsProfileEmpty(const std::string& profileIdentifier, ProfileEmptyCallback callback) override = 0;
  void DeleteProfileData(const std::string& profileIdentifier, SuccessCallback callback) override = 0;
  void CanSave(CanSaveCallback callback) override = 0;

  // --- loading and saving (not virtual) ---
  void LoadAll() final;
  void Load(const std::string& key) final;

  void SaveAll(SuccessCallback callback) override;
  void SaveProperties(const std::vector<std::string>& keys, SuccessCallback callback) override;
  void SaveProperty(const std::string& key, SuccessCallback callback) override;
  void DeleteAll(SuccessCallback callback) override;

  // Entry keys without the profile prefix.
  virtual std::vector<std::string> GetAllDataKeys() = 0;

  // --- the store ---
  virtual std::string GetString(const std::string& storeKey) = 0;
  virtual void SetString(const std::string& storeKey, const std::string& value) = 0;
  virtual void SetProfileString(const std::string& key, const std::string& value);
  virtual void DeleteKey(const std::string& storeKey) = 0;
  virtual void DeleteProfileKey(const std::string& key);
  // Makes the written entries durable; false when the store refused them.
  virtual void PersistAll(SuccessCallback callback) = 0;
  virtual void PersistSelectedKeys(const std::vector<std::string>& storeKeys, SuccessCallback callback) = 0;
  virtual void PersistKey(const std::string& storeKey, SuccessCallback callback) = 0;

  // The plain forms of SetProfileString and DeleteProfileKey, for subclasses
  // that override those but still need the base behaviour.
  void SetStringWithProfileKey(const std::string& key, const std::string& value);
  void DeleteStringWithProfileKey(const std::string& key);

  // --- profile strings ---
  static std::string CreateProfileString(const std::string& baseString, const std::string& profileIdentifier);
  std::string CreateProfileString(const std::string& baseString) const;
  std::string StripProfileString(const std::string& profileString) const;

 protected:
  // Writes every cached entry, deletes the formatter's dropped keys and
  // empties that list.
  void WriteAllData();
  // Writes the cached entries of these keys.
  void WriteSelectedData(const std::vector<std::string>& keys);
  void WriteData(const std::string& key);
  std::vector<std::string> ProfileStrings(const std::vector<std::string>& keys) const;

 private:
  bool isInitialized_ = false;
  std::shared_ptr<IDictionaryProviderFormatter> formatter_;
  std::string dataIdentifier_;
  ::Orvandel::Data::SerializationFormat serializationFormat_ = ::Orvandel::Data::SerializationFormat::Binary;
  std::string profileIdentifier_;
};

}  // namespace Orvandel::Data
