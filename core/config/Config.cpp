#include "core/config/Config.h"

#include <algorithm>
#include <charconv>

#include "core/config/ConfigNode.h"
#include "core/json/Json.h"
#include "core/logging/Log.h"

namespace Orvandel::Config {

using ::Orvandel::PropertyTree;
using ::Orvandel::Serialization::Json::Json;
using ::Orvandel::Serialization::Json::JsonDeserializer;

namespace {
constexpr const char* kInstanceTypeMarker = "core_InstanceType";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

template <class I>
I* As(const TypeInfo& type, void* object) {
  return static_cast<I*>(type.Upcast(object, TypeRegistry::Of<I>()));
}

std::optional<size_t> Index(std::string_view key) {
  size_t value = 0;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (error != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
  return value;
}
}  // namespace

Config::Config(const PropertyTree& tree) {
  SetProperties(tree.Properties());
  SetPropertyTrees(tree.PropertyTrees());
  HasSequentialLayout = tree.HasSequentialLayout;
}

Config::Object Config::GetDeserializedPropertyTree(const TypeInfo& type, std::string_view key) {
  if (auto tree = GetPropertyTree(key)) {
    try {
      return DeserializePropertyTree(tree, type);
    } catch (const std::exception& e) {
      Log::Error([&] {
        return "Error while deserializing config for key " + std::string(key) + ":\n" + typeid(e).name() + "\n" +
               e.what() + "\n. Defaulting values";
      });
    }
  } else {
    Log::Info([&] { return "Could not find property tree data under " + std::string(key) + ". Defaulting values!"; });
  }
  return Object{&type, type.CreateInstance()};
}

Config::Object Config::DeserializePropertyTree(const std::shared_ptr<PropertyTree>& tree, const TypeInfo& type) {
  if (!tree) return {};
  auto it = deserializedObjectsReferences.find(tree.get());
  if (it != deserializedObjectsReferences.end() && it->second.tree.lock() == tree) {
    if (auto alive = it->second.object.lock()) {
      if (it->second.type && it->second.type->InheritsOrImplements(type)) return Object{it->second.type, alive};
      Log::Error([&] {
        return "Requested property tree as type '" + type.FullName() +
               "' is incompatible with instance cache (type '" +
               (it->second.type ? it->second.type->FullName() : std::string("null")) +
               "'). This error might be caused because an incorrect type or property tree key was selected for "
               "getting a deserialized property tree from Config.";
      });
    }
  }
  Object made = Deserialize(type, tree);
  deserializedObjectsReferences[tree.get()] = Remembered{tree, made.object, made.type};
  return made;
}

Config::Object Config::Deserialize(const TypeInfo& type, const std::shared_ptr<PropertyTree>& tree) {
  try {
    return Json::DeserializeFromPropertyTree(type, tree);
  } catch (const std::exception& e) {
    Log::Error([&] { return std::string("Json deserialization exception.\n") + e.what(); });
    return {};
  }
}

const TypeInfo* Config::LiveSectionType(std::string_view key) const {
  const TreePtr* own = PropertyTrees().Find(key);
  if (!own || !*own) return nullptr;
  auto it = deserializedObjectsReferences.find(own->get());
  if (it == deserializedObjectsReferences.end() || it->second.tree.lock() != *own || it->second.object.expired())
    return nullptr;
  return it->second.type;
}

void Config::Update(const PropertyTree& patch) {
  PropertyTree::Update(patch);
  for (const auto& [key, subPatch] : patch.PropertyTrees()) {
    const TreePtr* own = PropertyTrees().Find(key);
    if (!own || !*own || !subPatch) continue;
    auto it = deserializedObjectsReferences.find(own->get());
    if (it == deserializedObjectsReferences.end() || it->second.tree.lock() != *own) continue;
    if (auto alive = it->second.object.lock()) UpdateContents(*it->second.type, alive.get(), *subPatch);
  }
}

void Config::OnObjectChanged() {
  PropertyTree::OnObjectChanged();
  auto it = deserializedObjectsReferences.find(this);
  if (it == deserializedObjectsReferences.end()) return;
  auto alive = it->second.object.lock();
  if (!alive || !it->second.type) return;
  if (auto* watcher = As<IContainerUpdateWatcher>(*it->second.type, alive.get())) watcher->OwnerContainerUpdated();
  if (auto* watcher = As<IPropertyTreeUpdateWatcher>(*it->second.type, alive.get()))
    watcher->OwnerPropertyTreeUpdated();
}

void Config::UpdateContents(const TypeInfo& type, void* target, const PropertyTree& patch) {
  if (!target) return;
  if (auto* controller = As<IExternalUpdateController>(type, target); controller && !controller->WantsExternalUpdates())
    return;
  if (type.IsValueType()) return;
  if (type.IsListOrArray()) {
    if (!UpdateSequence(type, target, patch)) return;
  } else if (type.IsDictionary()) {
    if (!UpdateDictionary(type, target, patch)) return;
  } else {
    UpdateObject(type, target, patch);
  }
  if (auto* notifier = As<IExternalUpdateNotifier>(type, target)) notifier->UpdatedExternally();
}

bool Config::UpdateObject(const TypeInfo& type, void* target, const PropertyTree& patch) {
  // A patch that names an instance type would replace the object: the
  // object is left alone (but still told).
  if (patch.Properties().Contains(kInstanceTypeMarker)) return true;
  auto fieldSlot = [&](const std::string& key) -> std::pair<const FieldInfo*, void*> {
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      Log::Error([&] { return "Could not find field `" + key + "` for object of type <" + type.FullName() + ">"; });
      return {nullptr, nullptr};
    }
    void* owner = type.Upcast(target, field->DeclaringType());
    return {field, owner ? field->Address(owner) : nullptr};
  };
  for (const auto& [key, subPatch] : patch.PropertyTrees()) {
    auto [field, slot] = fieldSlot(key);
    if (field && slot) UpdateSlot(field->FieldType(), slot, subPatch);
  }
  for (const auto& [key, property] : patch.Properties()) {
    auto [field, slot] = fieldSlot(key);
    if (field && slot && property) SetSlotFromText(field->FieldType(), slot, property->Value(), key);
  }
  return true;
}

void Config::UpdateSlot(const TypeInfo& slotType, void* slot, const std::shared_ptr<PropertyTree>& subPatch) {
  if (!subPatch) return;
  switch (slotType.Kind()) {
    case TypeKind::Pointer: {
      const ObjectRef current = slotType.Pointer()->get(slot);
      if (current) {
        UpdateContents(*current.type, current.object, *subPatch);
      } else if (slotType.ElementType()) {
        auto made = Json::DeserializeFromPropertyTree(*slotType.ElementType(), subPatch);
        if (made) slotType.Pointer()->set(slot, made.object, *made.type);
      }
      return;
    }
    case TypeKind::Nullable: {
      if (void* value = slotType.Nullable()->value(slot)) {
        UpdateSlot(*slotType.ElementType(), value, subPatch);
      } else if (slotType.ElementType()) {
        ::Orvandel::Serialization::Json::DeserializationArgs args;
        JsonDeserializer::PopulateObject(*slotType.ElementType(), slotType.Nullable()->emplace(slot), subPatch, args);
      }
      return;
    }
    case TypeKind::Class:
    case TypeKind::List:
    case TypeKind::Array:
    case TypeKind::Dictionary:
      UpdateContents(slotType, slot, *subPatch);
      return;
    default:
      return;  // a scalar cannot take a nested tree
  }
}

void Config::SetSlotFromText(const TypeInfo& slotType, void* slot, const std::string& text, std::string_view name) {
  if (Lower(text) == "null") {
    switch (slotType.Kind()) {
      case TypeKind::Pointer: slotType.Pointer()->reset(slot); return;
      case TypeKind::Nullable: slotType.Nullable()->reset(slot); return;
      case TypeKind::String: static_cast<std::string*>(slot)->clear(); return;
      case TypeKind::List:
      case TypeKind::Array: slotType.List()->clear(slot); return;
      case TypeKind::Dictionary: slotType.Dictionary()->clear(slot); return;
      default: break;
    }
  }
  JsonDeserializer::ParseAndSetValue(slotType, slot, text, name);
}

bool Config::UpdateSequence(const TypeInfo& type, void* target, const PropertyTree& patch) {
  const ListOps* ops = type.List();
  const TypeInfo* element = type.ElementType();
  if (!ops || !element) return false;
  const size_t count = ops->size(target);
  size_t needed = 0;
  auto note = [&](const std::string& key) {
    if (auto i = Index(key)) needed = std::max(needed, *i + 1);
  };
  for (const auto& entry : patch.Properties()) note(entry.first);
  for (const auto& entry : patch.PropertyTrees()) note(entry.first);
  if (needed > count) {
    if (ops->fixedSize) {
      Log::Error("Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
      return false;
    }
    for (size_t i = count; i < needed; ++i) ops->append(target);
  }
  for (const auto& [key, subPatch] : patch.PropertyTrees())
    if (auto i = Index(key))
      if (void* item = ops->at(target, *i)) UpdateSlot(*element, item, subPatch);
  for (const auto& [key, property] : patch.Properties())
    if (auto i = Index(key))
      if (void* item = ops->at(target, *i); item && property) SetSlotFromText(*element, item, property->Value(), key);
  return true;
}

bool Config::UpdateDictionary(const TypeInfo& type, void* target, const PropertyTree& patch) {
  const DictionaryOps* ops = type.Dictionary();
  const TypeInfo* keyType = type.KeyType();
  const TypeInfo* valueType = type.ElementType();
  if (!ops || !keyType || !valueType) return false;
  if (!(keyType->Kind() == TypeKind::String || keyType->IsEnum() || keyType->IsPrimitive())) {
    Log::Error([&] {
      return "Can't update contents in dictionary of type <" + type.FullName() +
             ">. The key needs to be a string, enum, or a primitive";
    });
    return false;
  }
  // Patches never add entries: keys the dictionary lacks are skipped.
  auto find = [&](const std::string& text) -> void* {
    std::shared_ptr<void> key = keyType->CreateInstance();
    if (!key || !JsonDeserializer::TryParseValueType(*keyType, text, key.get())) return nullptr;
    return ops->find(target, key.get());
  };
  for (const auto& [key, subPatch] : patch.PropertyTrees())
    if (void* value = find(key)) UpdateSlot(*valueType, value, subPatch);
  for (const auto& [key, property] : patch.Properties())
    if (void* value = find(key); value && property) SetSlotFromText(*valueType, value, property->Value(), key);
  return true;
}

}  // namespace Orvandel::Config
