#pragma once
// The framework's document model: a node maps string keys to string
// properties and to nested trees. Every JSON document the framework handles
// lives in memory as a PropertyTree, and the configuration is one.
//
// The tree holds references: adding a property or a tree stores that very
// object, and a merge (Update) moves the patch's own nodes into the target
// wherever the target lacks the key, so target and patch share them
// afterwards. A merged patch is not to be changed or reused.
//
// Keys are compared byte for byte. Adding stores a key verbatim even when it
// contains "/"; only the lookups and the collision checks read "/" as a path
// separator (split at the first "/", head names a nested tree).

#include <memory>
#include <string>
#include <string_view>

#include "core/config/OrderedMap.h"
#include "core/utility/SmartProperty.h"
#include "engine/core/Event.h"

namespace Orvandel {

class PropertyTree {
 public:
  using Property = SmartProperty<std::string>;
  using PropertyPtr = std::shared_ptr<Property>;
  using TreePtr = std::shared_ptr<PropertyTree>;
  using PropertyMap = OrderedMap<PropertyPtr>;
  using TreeMap = OrderedMap<TreePtr>;

  static constexpr char ConfigTreeSeparatorChar = '/';

  PropertyTree() = default;
  virtual ~PropertyTree() = default;
  PropertyTree(const PropertyTree&) = delete;
  PropertyTree& operator=(const PropertyTree&) = delete;

  const PropertyMap& Properties() const { return properties; }
  // Replacing a map drops empty entries: every stored node is a real object.
  void SetProperties(const PropertyMap& value);
  const TreeMap& PropertyTrees() const { return propertyTrees; }
  void SetPropertyTrees(const TreeMap& value);

  // The node stands for a JSON array: its keys are "0", "1", ... and the
  // writer drops them.
  bool HasSequentialLayout = false;

  // Raised after a structural change of this node (not of nested trees) and
  // once at the end of each merge.
  Engine::Event<> ObjectChanged;

  bool ContainsKey(std::string_view key) const;
  bool ContainsPropertyKey(std::string_view key) const;
  bool ContainsPropertyTreeKey(std::string_view key) const;

  // The property under the whole key, else under the path; null when absent.
  PropertyPtr GetProperty(std::string_view key) const;
  // Get-or-create: missing trees along the path and the property itself are
  // added (the property holding `defaultValue`). Null when a nested tree
  // already holds the key.
  PropertyPtr GetProperty(std::string_view key, std::string_view defaultValue);
  TreePtr GetPropertyTree(std::string_view key) const;

  // Adds a new plain property; null when the key is taken.
  PropertyPtr AddProperty(std::string_view key, std::string_view value);
  // Adds the given property object itself.
  void AddProperty(std::string_view key, PropertyPtr property);
  PropertyPtr AddOrUpdateProperty(std::string_view key, std::string_view value);
  // Removes from this node only; keys are not read as paths.
  bool RemoveProperty(std::string_view key);

  // Adds the given tree object itself.
  void AddPropertyTree(std::string_view key, TreePtr tree);
  bool RemovePropertyTree(std::string_view key);

  // Merges a patch into this tree. Nested trees merge first (with their own
  // notifications); then this node's properties change, their observers are
  // told (with the old values) once every change is in place, and
  // ObjectChanged is raised once.
  virtual void Update(const PropertyTree& patch);
  virtual void OnObjectChanged();

 protected:
  // True while Update runs on this node: the single edits raise no event.
  bool disableEvents = false;

 private:
  void RaiseObjectChanged();

  PropertyMap properties;
  TreeMap propertyTrees;
};

}  // namespace Orvandel
