/*
 * Gives the general loader what a feature data set needs: its keys and path, its configured source
 * and an apply step that takes any object. The base class picks and parses a copy, then calls
 * SetData.
 */
#include "balance/loader/FeatureDataSetLoader.h"

#include <string>

#include "core/logging/Log.h"

namespace Quenthal {

// The same key is passed twice, as remote parameter and as cache entry.
FeatureDataSetLoader::FeatureDataSetLoader(const FeatureDataSet& dataSet)
    : DataSetLoader({dataSet.jsonPluginManagerKey, dataSet.jsonPluginManagerKey, dataSet.jsonPath, dataSet.logPrefix}) {}

DataSetLoader::Copy FeatureDataSetLoader::SourceCopy() const {
  switch (currentDataSource) {
    case DataSource::BuiltIn: return Copy::BuiltIn;
    case DataSource::Cache: return Copy::Cache;
    case DataSource::Remote: return Copy::Remote;
  }
  // A value matching no case above is treated as Remote.
  return Copy::Remote;
}

// Debt: each feature reads its document from jsonParsedData once the feature
// itself is built; until then any object is taken whole.
bool FeatureDataSetLoader::SetData() {
  DebugLine("Setting data.");
  // Overrides call this step last, so Initialized is set after their own tables are filled.
  currentDataStatus = DataStatus::Initialized;
  return true;
}

void FeatureDataSetLoader::WarnIfBuiltIn(std::string_view handlerName) const {
  if (currentDataSource != DataSource::BuiltIn) return;
  const std::string dashes = "<color=red>" + std::string(38, '-') + "</color>";
  for (const std::string& line :
       {"^<color=yellow>" + std::string(handlerName) + "</color>^", dashes, std::string("^<color=red>!IMPORTANT!</color>^"),
        std::string("^<color=red>DATA SOURCE IS SET TO RESOURCES FOR TESTING PURPOSES</color>^"),
        std::string("^<color=red>CHANGE TO REMOTE</color>^"), dashes})
    ::Orvandel::Log::Error(line);
}

// Must agree with SetData: when the cached copy wins, this answer alone decides whether a
// differing remote text replaces it in the cache.
bool FeatureDataSetLoader::WouldApply(const Engine::JsonValue&) { return true; }

}  // namespace Quenthal
