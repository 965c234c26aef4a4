#include "data/containers/DictionaryDataContainer.h"

#include <algorithm>
#include <utility>

namespace Orvandel::Data {

void DictionaryDataContainer::SetupProvider(std::shared_ptr<IDataProvider> provider,
                                            const std::string& formatterTypeName,
                                            SerializationFormat serializationFormat) {
  DataContainer::SetupProvider(std::move(provider), formatterTypeName, serializationFormat);
  containerFormatter = provider_ ? std::dynamic_pointer_cast<IDictionaryContainerFormatter>(provider_->FormatterObject())
                                 : nullptr;
  if (!containerFormatter)
    Exceptions::Throw(Exception("Invalid Formatter type '" + formatterTypeName +
                                "'. Formatter is required to implement IDictionaryFormatter interface. Possible "
                                "invalid remote config manipulation."));
}

bool DictionaryDataContainer::TryLoadAll(PropertiesMap& propertiesData, const DeserializationExceptionHandler& handler) {
  propertiesData.Clear();
  if (!provider_ || !containerFormatter) return false;
  provider_->LoadAll();
  bool all = true;
  for (const auto& [key, text] : containerFormatter->PullAllData()) {
    Record record;
    if (!TryDeserialize(text, record, handler)) all = false;
    propertiesData.Set(key, record);
  }
  return all;
}

bool DictionaryDataContainer::TryLoad(const std::string& key, Record& record) {
  record = nullptr;
  if (!provider_ || !containerFormatter) return false;
  provider_->Load(key);
  const auto text = containerFormatter->PullData(key);
  return text && TryDeserialize(*text, record, nullptr);
}

// One sequential serialization: each record starts when the previous
// one's text has arrived (at once, or on a later frame from a worker).
struct DictionaryDataContainer::SequentialRun : std::enable_shared_from_this<SequentialRun> {
  DictionaryDataContainer* owner = nullptr;
  std::weak_ptr<DataContainer> alive;
  bool force = false;
  std::vector<std::pair<std::string, Record>> records;
  size_t next = 0;
  DataEntries texts;
  std::function<void(bool, const std::string&, DataEntries)> done;

  struct Pending {
    bool inCall = true;
    bool arrived = false;
    bool ok = false;
    std::string text;
  };

  // False when the run ended with the failure.
  bool Accept(const std::string& key, bool ok, const std::string& text) {
    if (ok) {
      texts.Set(key, text);
      return true;
    }
    Log::ErrorFormat("Unable to serialize property '{0}'. Data save will fail.", key);
    if (auto finish = std::exchange(done, nullptr)) finish(false, text, {});
    return false;
  }

  void Continue() {
    while (next < records.size()) {
      const std::string key = records[next].first;
      auto pending = std::make_shared<Pending>();
      auto self = shared_from_this();
      owner->TrySerialize(records[next].second, force, [self, pending, key](bool ok, const std::string& text) {
        if (pending->inCall) {
          pending->arrived = true;
          pending->ok = ok;
          pending->text = text;
          return;
        }
        if (self->alive.expired() || !self->Accept(key, ok, text)) return;
        ++self->next;
        self->Continue();
      });
      pending->inCall = false;
      if (!pending->arrived) return;
      if (!Accept(key, pending->ok, pending->text)) return;
      ++next;
    }
    if (auto finish = std::exchange(done, nullptr)) finish(true, std::string(), std::move(texts));
  }
};

void DictionaryDataContainer::SerializeSequentially(const PropertiesMap& propertiesData,
                                                    bool forceSynchronousSerialization,
                                                    std::function<void(bool, const std::string&, DataEntries)> done) {
  auto run = std::make_shared<SequentialRun>();
  run->owner = this;
  run->alive = weak_from_this();
  run->force = forceSynchronousSerialization;
  run->records.assign(propertiesData.begin(), propertiesData.end());
  run->done = std::move(done);
  run->Continue();
}

void DictionaryDataContainer::SaveAll(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                                      SaveCallback callback) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  SerializeSequentially(propertiesData, forceSynchronousSerialization,
                        [this, weak, callback](bool ok, const std::string& error, DataEntries texts) {
                          if (weak.expired()) return;
                          if (!ok) {
                            if (callback) callback(false, error);
                            return;
                          }
                          containerFormatter->PushAllData(std::move(texts));
                          provider_->SaveAll(IDataProvider::SuccessCallback([callback](bool saved) {
                            if (callback) callback(saved, saved ? std::string() : std::string(ProviderSaveError));
                          }));
                        });
}

void DictionaryDataContainer::SaveProperties(const PropertiesMap& propertiesData, bool forceSynchronousSerialization,
                                             SaveCallback callback) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  std::vector<std::string> keys = propertiesData.Keys();
  SerializeSequentially(propertiesData, forceSynchronousSerialization,
                        [this, weak, callback, keys](bool ok, const std::string& error, DataEntries texts) {
                          if (weak.expired()) return;
                          if (!ok) {
                            if (callback) callback(false, error);
                            return;
                          }
                          containerFormatter->PushSelectedData(texts);
                          provider_->SaveProperties(keys, IDataProvider::SuccessCallback([callback](bool saved) {
                            if (callback) callback(saved, saved ? std::string() : std::string(ProviderSaveError));
                          }));
                        });
}

void DictionaryDataContainer::SaveProperty(const Record& propertyData, bool forceSynchronousSerialization,
                                           PropertySaveCallback callback) {
  std::weak_ptr<DataContainer> weak = weak_from_this();
  TrySerialize(propertyData, forceSynchronousSerialization,
               [this, weak, propertyData, callback](bool ok, const std::string& text) {
                 if (weak.expired()) return;
                 const std::string key = propertyData ? propertyData->Key() : std::string();
                 if (!ok) {
                   Log::ErrorFormat("Unable to serialize property '{0}'. Data save will fail.", key);
                   if (callback) callback(propertyData, false, text);
                   return;
                 }
                 containerFormatter->PushData(key, text);
                 provider_->SaveProperty(key, IDataProvider::SuccessCallback([callback, propertyData](bool saved) {
                   if (callback)
                     callback(propertyData, saved, saved ? std::string() : "Data provider failed to save property.");
                 }));
               });
}

void DictionaryDataContainer::SaveWholeFormatter(SuccessCallback callback) {
  provider_->SaveAll(IDataProvider::SuccessCallback([callback](bool saved) {
    if (callback) callback(saved);
  }));
}

void DictionaryDataContainer::DeleteProperty(const std::string& key, bool, SuccessCallback callback) {
  if (!containerFormatter) {
    if (callback) callback(false);
    return;
  }
  DataEntries copy = containerFormatter->PullAllData();
  if (!copy.Remove(key)) {
    if (callback) callback(false);
    return;
  }
  containerFormatter->PushAllData(std::move(copy));
  SaveWholeFormatter(std::move(callback));
}

void DictionaryDataContainer::DeleteProperties(const std::vector<std::string>& keys, bool, SuccessCallback callback) {
  if (!containerFormatter) {
    if (callback) callback(false);
    return;
  }
  DataEntries copy = containerFormatter->PullAllData();
  for (const auto& key : keys)
    if (!copy.Contains(key)) {
      if (callback) callback(false);
      return;
    }
  for (const auto& key : keys) copy.Remove(key);
  containerFormatter->PushAllData(std::move(copy));
  SaveWholeFormatter(std::move(callback));
}

}  // namespace Orvandel::Data
