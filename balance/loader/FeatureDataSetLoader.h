#pragma once
// The loader of one feature's remote data set (shop, events, characters,
// missions...): a DataSetLoader whose remote parameter and cache entry share
// one key, whose document is kept parsed for the feature that reads it, and
// of which the game keeps one, on a carrier object named after it that
// outlives scene loads. FeatureDataHandler<T> gives a loader class its
// Instance; the loaders themselves are listed in FeatureDataHandlers.h.
// Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "balance/loader/DataSetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

// What tells one feature loader from another.
struct FeatureDataSet {
  // The remote parameter, and the preference key of the cached copy.
  const char* jsonPluginManagerKey;
  // The built-in document, a text resource without its extension.
  const char* jsonPath;
  // Upper case, without the colon.
  const char* logPrefix;
  // The carrier object found or made by Instance.
  const char* carrierName;
};

class FeatureDataSetLoader : public DataSetLoader {
 public:
  // Unlike the balance loader's, there is no default set of data.
  // The mode loaders name the first two Resources and PlayerPrefs.
  enum class DataSource { BuiltIn = 0, Cache = 1, Remote = 2, Resources = BuiltIn, PlayerPrefs = Cache };

  DataSource currentDataSource = DataSource::Remote;
  // Root of the document in use; none until one is prepared.
  std::optional<Engine::JsonValue> jsonParsedData;

  // The mode loaders' names for the built-in read and the comparison.
  std::string RetrieveResourcesData() { return RetrieveBuiltInData(); }
  DataSource ComparePlayerPrefsAndRemoteRevisions(const std::string& saved, const std::string& remote) {
    return CompareCachedAndRemoteRevisions(saved, remote) == Copy::Cache ? DataSource::PlayerPrefs : DataSource::Remote;
  }

  // Marks the loader Initialized; the document stays in jsonParsedData.
  bool SetData() override;
  bool WouldApply(const Engine::JsonValue& document) override;

 protected:
  explicit FeatureDataSetLoader(const FeatureDataSet& dataSet);
  // A loader left on its built-in copy is a test set-up that must not ship:
  // six error lines, the first naming the handler ("SHOP DATA HANDLER").
  void WarnIfBuiltIn(std::string_view handlerName) const;
  Copy SourceCopy() const override;
  std::optional<Engine::JsonValue>& Document() override { return jsonParsedData; }
};

// T declares `static constexpr FeatureDataSet dataSet`.
template <class T>
class FeatureDataHandler : public FeatureDataSetLoader,
                           public Engine::SceneSingleton<T, Engine::Registration::WhenFound> {
 public:
  // The registered loader, else the one on its carrier object, made (with
  // the object) when missing.
  static T* Instance() {
    return FeatureDataHandler::FindOrCreate(
        [] { return Engine::GameObject::SurvivingComponent<T>(T::dataSet.carrierName); });
  }

 protected:
  FeatureDataHandler() : FeatureDataSetLoader(T::dataSet) {}
};

}  // namespace Quenthal
