#include "core/config/PropertyTree.h"

#include <utility>
#include <vector>

#include "core/logging/Log.h"
#include "core/utility/Exceptions.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel {

namespace {

struct PathSplit {
  std::string_view head;
  std::string_view rest;
};

// Splits at the first separator; false when the key is not a path.
bool SplitPath(std::string_view key, PathSplit& split) {
  const size_t at = key.find(PropertyTree::ConfigTreeSeparatorChar);
  if (at == std::string_view::npos) return false;
  split.head = key.substr(0, at);
  split.rest = key.substr(at + 1);
  return true;
}

std::string PropertyExistsMessage(std::string_view key) {
  return "A property with the same key '" + std::string(key) +
         "' already exists in the property tree. Consider using AddOrUpdateProperty method if you want different behaviour.";
}

std::string TreeExistsMessage(std::string_view key) {
  return "A property tree with the same key '" + std::string(key) + "' already exists in the property tree.";
}

// Clears the merge flag however the merge ends (the exception policy may throw).
class EventHold {
 public:
  explicit EventHold(bool& flag) : flag_(flag) { flag_ = true; }
  ~EventHold() { flag_ = false; }
  EventHold(const EventHold&) = delete;
  EventHold& operator=(const EventHold&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void PropertyTree::SetProperties(const PropertyMap& value) {
  PropertyMap kept;
  for (const auto& [key, property] : value)
    if (property) kept.Append(key, property);
  properties = std::move(kept);
}

void PropertyTree::SetPropertyTrees(const TreeMap& value) {
  TreeMap kept;
  for (const auto& [key, tree] : value)
    if (tree) kept.Append(key, tree);
  propertyTrees = std::move(kept);
}

bool PropertyTree::ContainsKey(std::string_view key) const {
  return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key);
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
  PathSplit split;
  if (SplitPath(key, split)) {
    const TreePtr nested = GetPropertyTree(split.head);
    return nested && nested->ContainsPropertyKey(split.rest);
  }
  return properties.Contains(key);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
  if (propertyTrees.empty()) return false;
  PathSplit split;
  if (SplitPath(key, split)) {
    const TreePtr nested = GetPropertyTree(split.head);
    return nested && nested->ContainsPropertyTreeKey(split.rest);
  }
  return propertyTrees.Contains(key);
}

PropertyTree::PropertyPtr PropertyTree::GetProperty(std::string_view key) const {
  if (const PropertyPtr* found = properties.Find(key)) return *found;
  PathSplit split;
  if (!SplitPath(key, split)) return nullptr;
  const TreePtr nested = GetPropertyTree(split.head);
  return nested ? nested->GetProperty(split.rest) : nullptr;
}

PropertyTree::PropertyPtr PropertyTree::GetProperty(std::string_view key, std::string_view defaultValue) {
  if (const PropertyPtr* found = properties.Find(key)) return *found;
  PathSplit split;
  if (SplitPath(key, split)) {
    TreePtr nested = GetPropertyTree(split.head);
    if (!nested) {
      nested = std::make_shared<PropertyTree>();
      AddPropertyTree(split.head, nested);
      // A property already holds the head: the new tree was refused, and a
      // property of a tree nobody holds would be a silent dead end.
      if (GetPropertyTree(split.head) != nested) return nullptr;
    }
    return nested->GetProperty(split.rest, defaultValue);
  }
  return AddProperty(key, defaultValue);
}

PropertyTree::TreePtr PropertyTree::GetPropertyTree(std::string_view key) const {
  if (const TreePtr* found = propertyTrees.Find(key)) return *found;
  PathSplit split;
  if (!SplitPath(key, split)) return nullptr;
  const TreePtr* head = propertyTrees.Find(split.head);
  if (!head) {
    Log::Warning("Requested path " + std::string(key) + " cannot be resolved in property tree ");
    return nullptr;
  }
  return (*head)->GetPropertyTree(split.rest);
}

PropertyTree::PropertyPtr PropertyTree::AddProperty(std::string_view key, std::string_view value) {
  if (ContainsPropertyTreeKey(key) || properties.Contains(key)) {
    Exceptions::Throw(ArgumentException(PropertyExistsMessage(key), "key"));
    return nullptr;
  }
  auto property = std::make_shared<Property>(std::string(value));
  properties.Append(std::string(key), property);
  RaiseObjectChanged();
  return property;
}

void PropertyTree::AddProperty(std::string_view key, PropertyPtr property) {
  if (!property) {
    Exceptions::Throw(ArgumentNullException("property"));
    return;
  }
  if (ContainsPropertyTreeKey(key) || !properties.TryAppend(key, std::move(property))) {
    Exceptions::Throw(ArgumentException(PropertyExistsMessage(key), "key"));
    return;
  }
  RaiseObjectChanged();
}

PropertyTree::PropertyPtr PropertyTree::AddOrUpdateProperty(std::string_view key, std::string_view value) {
  if (PropertyPtr existing = GetProperty(key)) {
    existing->SetValue(std::string(value));
    RaiseObjectChanged();
    return existing;
  }
  return AddProperty(key, value);
}

bool PropertyTree::RemoveProperty(std::string_view key) {
  if (!properties.Erase(key)) return false;
  RaiseObjectChanged();
  return true;
}

void PropertyTree::AddPropertyTree(std::string_view key, TreePtr tree) {
  if (!tree) {
    Exceptions::Throw(ArgumentNullException("propertyTree"));
    return;
  }
  if (ContainsPropertyKey(key) || propertyTrees.Contains(key)) {
    Exceptions::Throw(ArgumentException(TreeExistsMessage(key), "key"));
    return;
  }
  propertyTrees.Append(std::string(key), std::move(tree));
  RaiseObjectChanged();
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
  if (!propertyTrees.Erase(key)) return false;
  RaiseObjectChanged();
  return true;
}

void PropertyTree::Update(const PropertyTree& patch) {
  struct Changed {
    PropertyPtr property;
    std::string oldValue;
  };
  std::vector<Changed> changed;
  {
    EventHold hold(disableEvents);
    // Snapshots: the patch may share nodes with this tree, so its maps can
    // change while we walk them.
    const std::vector<TreeMap::Entry> patchTrees(patch.propertyTrees.begin(), patch.propertyTrees.end());
    const std::vector<PropertyMap::Entry> patchProperties(patch.properties.begin(), patch.properties.end());

    for (const auto& [key, subPatch] : patchTrees) {
      if (const TreePtr found = GetPropertyTree(key)) {
        found->Update(*subPatch);
      } else {
        if (ContainsPropertyKey(key)) RemoveProperty(key);
        AddPropertyTree(key, subPatch);
      }
    }

    for (const auto& [key, patchProperty] : patchProperties) {
      if (ContainsPropertyTreeKey(key)) {
        if (patchProperty->Value() == "null") {
          RemovePropertyTree(key);
          AddProperty(key, patchProperty);
        } else {
          Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
        }
      } else if (const PropertyPtr existing = GetProperty(key)) {
        if (existing->Value() != patchProperty->Value()) {
          std::string oldValue = existing->Value();
          existing->Update(patchProperty->Value());
          changed.push_back({existing, std::move(oldValue)});
        }
      } else {
        AddProperty(key, patchProperty);
      }
    }
  }
  for (const auto& change : changed) change.property->SendUpdateEvent(change.oldValue);
  OnObjectChanged();
}

void PropertyTree::OnObjectChanged() {
  if (!ObjectChanged.Empty()) ObjectChanged.Raise();
}

void PropertyTree::RaiseObjectChanged() {
  if (!disableEvents) OnObjectChanged();
}

}  // namespace Orvandel
