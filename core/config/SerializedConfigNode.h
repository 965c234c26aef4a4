#pragma once
// A configuration section that also carries free-form generic data. The data
// is kept as compact JSON text (the stored form) and parsed into a tree on
// first use; marking it dirty writes the tree back before the section is
// stored.

#include <memory>
#include <string>
#include <string_view>

#include "core/config/ConfigNode.h"
#include "core/config/IGenericDataProvider.h"
#include "core/config/PropertyTree.h"

namespace Orvandel::Config {

class SerializedConfigNode : public ConfigNode, public IGenericDataProvider {
 public:
  std::shared_ptr<PropertyTree> GenericData() override;
  // Sets the dirty flag and clears isUpToDateWithConfig.
  void MarkDirty();
  // When dirty: writes a parsed tree back as compact JSON; clears the flag.
  void UpdateIfDirty();
  std::shared_ptr<PropertyTree> GetGenericData(std::string_view path) override;
  std::shared_ptr<PropertyTree> GetOrCreateGenericData(std::string_view path) override;

  bool IsDirty() const { return isDirty; }

  std::string serializedGenericData;
  std::shared_ptr<PropertyTree> genericData;
  bool isDirty = false;

 private:
  std::shared_ptr<PropertyTree> Walk(std::string_view path, bool create);
};

}  // namespace Orvandel::Config
