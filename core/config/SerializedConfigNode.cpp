#include "core/config/SerializedConfigNode.h"

#include "core/json/Json.h"

namespace Orvandel::Config {

std::shared_ptr<PropertyTree> SerializedConfigNode::GenericData() {
  if (!genericData) {
    genericData = serializedGenericData.empty()
                      ? nullptr
                      : Serialization::Json::Json::GetPropertyTreeFromJson(serializedGenericData);
    if (!genericData) genericData = std::make_shared<PropertyTree>();
  }
  return genericData;
}

void SerializedConfigNode::MarkDirty() {
  isDirty = true;
  isUpToDateWithConfig = false;
}

void SerializedConfigNode::UpdateIfDirty() {
  if (!isDirty) return;
  if (genericData) serializedGenericData = Serialization::Json::Json::GetJsonFromPropertyTree(*genericData);
  isDirty = false;
}

std::shared_ptr<PropertyTree> SerializedConfigNode::GetGenericData(std::string_view path) { return Walk(path, false); }

std::shared_ptr<PropertyTree> SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
  return Walk(path, true);
}

std::shared_ptr<PropertyTree> SerializedConfigNode::Walk(std::string_view path, bool create) {
  std::shared_ptr<PropertyTree> node = GenericData();
  while (node) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    auto next = node->GetPropertyTree(segment);
    if (!next && create) {
      next = std::make_shared<PropertyTree>();
      node->AddPropertyTree(segment, next);
    }
    node = std::move(next);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return node;
}

}  // namespace Orvandel::Config
