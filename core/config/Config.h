#pragma once
// The framework's one configuration: a property tree read from the built-in
// document and patched remotely. Each service reads its own section as a
// typed object; the configuration remembers (without keeping alive) the
// object it made per nested tree, so every caller of a section shares one
// object, and a merged patch is also written into those live objects.

#include <map>
#include <memory>
#include <string_view>

#include "core/config/PropertyTree.h"
#include "core/json/JsonDeserializer.h"
#include "core/reflection/TypeRegistry.h"

namespace Orvandel::Config {

class Config : public ::Orvandel::PropertyTree {
 public:
  using Object = ::Orvandel::Serialization::Json::DeserializedObject;

  Config() = default;
  // Takes over the tree's properties and nested trees (the nodes are shared).
  explicit Config(const ::Orvandel::PropertyTree& tree);

  // The section under `key` as a T; a default T (and an information line)
  // when the key is absent; nothing when the tree does not fit the type.
  template <class T>
  std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
    return GetDeserializedPropertyTree(TypeRegistry::Of<T>(), key).template As<T>();
  }
  Object GetDeserializedPropertyTree(const TypeInfo& type, std::string_view key);

  // The object for a nested tree of this configuration, through the cache.
  Object DeserializePropertyTree(const std::shared_ptr<::Orvandel::PropertyTree>& tree, const TypeInfo& type);
  template <class T>
  std::shared_ptr<T> DeserializePropertyTree(const std::shared_ptr<::Orvandel::PropertyTree>& tree) {
    return DeserializePropertyTree(tree, TypeRegistry::Of<T>()).template As<T>();
  }

  // Merges the patch, then writes its top-level sections into the live
  // section objects and tells them.
  void Update(const ::Orvandel::PropertyTree& patch) override;
  void ClearWeakReferences() { deserializedObjectsReferences.clear(); }
  // The type of the live object made for the top-level section under `key`;
  // null when none is alive.
  const TypeInfo* LiveSectionType(std::string_view key) const;
  void OnObjectChanged() override;

  // Writes a patch into a live object of the given type, by its registered
  // fields (public for tests and for sections that patch their children).
  static void UpdateContents(const TypeInfo& type, void* target, const ::Orvandel::PropertyTree& patch);

 private:
  struct Remembered {
    std::weak_ptr<::Orvandel::PropertyTree> tree;  // guards against a reused address
    std::weak_ptr<void> object;
    const TypeInfo* type = nullptr;
  };
  static Object Deserialize(const TypeInfo& type, const std::shared_ptr<::Orvandel::PropertyTree>& tree);
  static bool UpdateObject(const TypeInfo& type, void* target, const ::Orvandel::PropertyTree& patch);
  static bool UpdateSequence(const TypeInfo& type, void* target, const ::Orvandel::PropertyTree& patch);
  static bool UpdateDictionary(const TypeInfo& type, void* target, const ::Orvandel::PropertyTree& patch);
  static void UpdateSlot(const TypeInfo& slotType, void* slot, const std::shared_ptr<::Orvandel::PropertyTree>& patch);
  static void SetSlotFromText(const TypeInfo& slotType, void* slot, const std::string& text, std::string_view name);

  // Keyed by the identity of the nested tree object.
  std::map<const ::Orvandel::PropertyTree*, Remembered> deserializedObjectsReferences;
};

}  // namespace Orvandel::Config
