#include "data/datapoints/DataPointResponse.h"

#include <charconv>

#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "data/datapoints/DataPointError.h"
#include "data/datapoints/DataPointRequestParameter.h"

namespace Orvandel::DataPoints {
namespace {

std::string Text(const PropertyTree& tree, const char* key) {
  auto property = tree.GetProperty(key);
  return property ? property->Value() : std::string();
}

// The elements of a JSON array, read into trees "0", "1", ... in order.
template <class F>
void ForEachElement(const PropertyTree& list, F&& visit) {
  for (size_t i = 0;; ++i) {
    auto element = list.GetPropertyTree(std::to_string(i));
    if (!element) break;
    visit(*element);
  }
}

}  // namespace

void DataPointResponse::UpdateErrorMessage() {
  GameHostResponse::UpdateErrorMessage();
  std::string message = DataPointError::GetMessage(error);
  if (!message.empty()) {
    errorMessage = message;
    Log::Error(message);
  }
}

void DataPointResponse::DeserializeFromPropertyTree(const PropertyTree& tree) {
  GameHostResponse::DeserializeFromPropertyTree(tree);
  const std::string infoText = DataPointInfo::GetMessage(info);
  if (!infoText.empty()) UpdateInfoMessage(infoText);
  accessCode = Text(tree, DataPointRequestParameter::AccessCode);

  data = std::make_shared<DataPointResponseData>();
  auto node = tree.GetPropertyTree("Data");
  if (!node) return;
  data->dataPointId = Text(*node, DataPointRequestParameter::DataPoint);
  const std::string lastSave = Text(*node, DataPointRequestParameter::DataPointLastSave);
  int64_t timestamp = 0;
  auto [end, ec] = std::from_chars(lastSave.data(), lastSave.data() + lastSave.size(), timestamp);
  data->lastUpdateTimestamp = ec == std::errc() && end == lastSave.data() + lastSave.size() ? timestamp : 0;
  if (auto list = node->GetPropertyTree(DataPointRequestParameter::DataPointsInfo))
    ForEachElement(*list, [&](const PropertyTree& e) {
      data->aliasParameters.emplace_back(Text(e, DataPointRequestParameter::DataPoint),
                                         Text(e, DataPointRequestParameter::DataPointXType),
                                         Text(e, DataPointRequestParameter::DataPointXId));
    });
  if (auto list = node->GetPropertyTree(DataPointRequestParameter::Aliases))
    ForEachElement(*list, [&](const PropertyTree& e) {
      data->aliases.emplace_back(Text(e, DataPointRequestParameter::DataPointXType),
                                 Text(e, DataPointRequestParameter::DataPointXId));
    });
  if (auto contents = node->GetPropertyTree(DataPointRequestParameter::Contents)) {
    if (auto signature = contents->GetProperty(DataPointRequestParameter::Signature)) {
      data->signature = signature->Value();
      contents->RemoveProperty(DataPointRequestParameter::Signature);
    }
    data->contents = contents;
  }
}

}  // namespace Orvandel::DataPoints
