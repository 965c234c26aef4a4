#include "combat/records/JsonEntity_Item.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/records/ItemStats.h"
#include "combat/records/RecordText.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Quenthal {
namespace {

template <class V, class Read>
bool ReadIfPresent(const Engine::JsonValue& json, std::string_view key, V& out, Read read) {
  const Engine::JsonValue* value = json.Find(key);
  if (!value) return true;
  const auto parsed = read(*value);
  if (!parsed) {
    Engine::Debug::LogError(fmt::format("JsonEntity_Item: \"{}\" does not read; the item is not read.", key));
    return false;
  }
  out = static_cast<V>(*parsed);
  return true;
}

std::string_view Flag(bool value) { return value ? "True" : "False"; }

// The record's members that are texts, in the order they are saved; the
// value tree and the direct text both come from this one list.
template <class Add>
void ForEachTextMember(const JsonEntity_Item& entity, Add&& add) {
  using RecordText::IntText;
  add("Type", IntText(static_cast<int>(entity.Type)));
  add("Class", IntText(static_cast<int>(entity.ItemClass)));
  add("Rarity", IntText(static_cast<int>(entity.Rarity)));
  add("Index", IntText(entity.Index));
  add("ItemLevel", IntText(entity.ItemLevel));
  add("ItemQuantity", IntText(entity.ItemQuantity));
  add("EnchantmentType", IntText(static_cast<int>(entity.EnchantmentType)));
  add("EnchantmentLevel", IntText(entity.EnchantmentLevel));
  add("Tier", IntText(entity.Tier));
  add("IsEquiped", Flag(entity.IsEquiped));
  add("IsNew", Flag(entity.IsNew));
}

}  // namespace

std::optional<JsonEntity_Item> JsonEntity_Item::CreateFromJSON(std::string_view jsonString,
                                                               EnumClass referencedClass) {
  const Engine::JsonReadResult parsed = Engine::JsonReader::Parse(jsonString);
  if (!parsed) {
    Engine::Debug::LogError("JsonEntity_Item: the item is not JSON: " + parsed.error);
    return std::nullopt;
  }
  return CreateFromJSON(parsed.value, referencedClass, false);
}

std::optional<JsonEntity_Item> JsonEntity_Item::CreateFromJSON(const Engine::JsonValue& json, EnumClass, bool) {
  if (!json.IsObject()) {
    Engine::Debug::LogError("JsonEntity_Item: the item is not a JSON object.");
    return std::nullopt;
  }
  JsonEntity_Item item;
  const bool ok = ReadIfPresent(json, "Type", item.Type, RecordText::Int) &&
                  ReadIfPresent(json, "Class", item.ItemClass, RecordText::Int) &&
                  ReadIfPresent(json, "Rarity", item.Rarity, RecordText::Int) &&
                  ReadIfPresent(json, "Index", item.Index, RecordText::Int) &&
                  ReadIfPresent(json, "ItemLevel", item.ItemLevel, RecordText::Int) &&
                  ReadIfPresent(json, "ItemQuantity", item.ItemQuantity, RecordText::Long) &&
                  ReadIfPresent(json, "EnchantmentLevel", item.EnchantmentLevel, RecordText::Int) &&
                  ReadIfPresent(json, "EnchantmentType", item.EnchantmentType, RecordText::Int) &&
                  ReadIfPresent(json, "Tier", item.Tier, RecordText::Int) &&
                  ReadIfPresent(json, "IsNew", item.IsNew, RecordText::Bool) &&
                  ReadIfPresent(json, "IsEquiped", item.IsEquiped, RecordText::Bool);
  if (!ok) return std::nullopt;
  if (const Engine::JsonValue* data = json.Find("Data")) {
    // Read once only to refuse a malformed record; the text is what is kept.
    if (!ItemStats::IsReadable(*data)) return std::nullopt;
    item.Data = data->ToJson();
  }
  if (const Engine::JsonValue* theme = json.Find("Theme")) item.Theme = RecordText::Of(*theme).value_or("");
  return item;
}

Engine::JsonValue JsonEntity_Item::CreateJSON(const JsonEntity_Item& entity) {
  Engine::JsonValue object = Engine::JsonValue::MakeObject();
  object.MutableMembers()->reserve(12);
  ForEachTextMember(entity, [&object](std::string_view key, std::string_view text) {
    // The record's keys are written once each, so a member goes last
    // without a search for the key.
    object.MutableMembers()->push_back(Engine::JsonMember{std::string(key), Engine::JsonValue(text)});
  });
  if (entity.Data && !entity.Data->empty()) {
    Engine::JsonReadResult data = Engine::JsonReader::Parse(*entity.Data);
    object.MutableMembers()->push_back(Engine::JsonMember{
        "Data", data && data.value.IsObject() ? std::move(data.value) : Engine::JsonValue(nullptr)});
  }
  return object;
}

void JsonEntity_Item::AppendJSON(std::string& out, const JsonEntity_Item& entity) {
  AppendJSONHead(out, entity);
  AppendJSONTail(out, entity);
}

void JsonEntity_Item::AppendJSONHead(std::string& out, const JsonEntity_Item& entity) {
  // Every key is a plain name and every value digits or True/False, so
  // nothing needs escaping: the head is put together on the stack (eleven
  // members of at most 50 characters) and added in one piece, as the
  // writer would write it.
  char buffer[600];
  char* p = buffer;
  *p++ = '{';
  ForEachTextMember(entity, [&p, &buffer](std::string_view key, std::string_view text) {
    if (p != buffer + 1) *p++ = ',';
    *p++ = '"';
    p = std::copy(key.begin(), key.end(), p);
    *p++ = '"';
    *p++ = ':';
    *p++ = '"';
    p = std::copy(text.begin(), text.end(), p);
    *p++ = '"';
  });
  out.append(buffer, p);
}

void JsonEntity_Item::AppendJSONTail(std::string& out, const JsonEntity_Item& entity) {
  if (entity.Data && !entity.Data->empty()) {
    out += ",\"Data\":";
    // Stats texts are mostly the writer's own: those are copied as they are.
    if (Engine::JsonWriter::IsWrittenStringObject(*entity.Data)) {
      out += *entity.Data;
      out += '}';
      return;
    }
    // Any other is read and written again, as CreateJSON does: a stored text
    // that is no object is saved as null, any other in the writer's form.
    const Engine::JsonReadResult data = Engine::JsonReader::Parse(*entity.Data);
    if (data && data.value.IsObject())
      Engine::JsonWriter::WriteTo(out, data.value);
    else
      out += "null";
  }
  out += '}';
}

bool JsonEntity_Item::Compare(const JsonEntity_Item& item1, const JsonEntity_Item& item2) {
  return item1.Data == item2.Data && item1.Index == item2.Index && item1.ItemLevel == item2.ItemLevel &&
         item1.Rarity == item2.Rarity && item1.Type == item2.Type && item1.ItemClass == item2.ItemClass;
}

}  // namespace Quenthal
