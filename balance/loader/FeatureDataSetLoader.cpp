#include "balance/loader/FeatureDataSetLoader.h"

namespace Quenthal {

FeatureDataSetLoader::FeatureDataSetLoader(const FeatureDataSet& dataSet)
    : DataSetLoader({dataSet.jsonPluginManagerKey, dataSet.jsonPluginManagerKey, dataSet.jsonPath, dataSet.logPrefix}) {}

DataSetLoader::Copy FeatureDataSetLoader::SourceCopy() const {
  switch (currentDataSource) {
    case DataSource::BuiltIn: return Copy::BuiltIn;
    case DataSource::Cache: return Copy::Cache;
    case DataSource::Remote: return Copy::Remote;
  }
  return Copy::Remote;
}

// Debt: each feature reads its document from jsonParsedData once the feature
// itself is built; until then any object is taken whole.
bool FeatureDataSetLoader::SetData() {
  DebugLine("Setting data.");
  currentDataStatus = DataStatus::Initialized;
  return true;
}

bool FeatureDataSetLoader::WouldApply(const Engine::JsonValue&) { return true; }

}  // namespace Quenthal
