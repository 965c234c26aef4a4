// The compact character form and the integer map text of GameUtils.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "balance/types/EnumSkeleton.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/RecordText.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonEvents.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {
namespace {

using Engine::JsonArray;

constexpr std::array<std::string_view, GameUtils::KeyPairCount> kNormalKeys = {
    "Class",          "Level",                 "Skeleton",      "Name",           "Skills",
    "Charge",         "SuperShot",             "JumpBack",      "PowerField",     "Nova",
    "Heal",           "Items",                 "Type",          "Rarity",         "Index",
    "ItemLevel",      "Tier",                  "UpgradeLimit",  "QUANTITY",       "ItemQuantity",
    "IsJunk",         "Data",                  "TYPE",          "RARITY",         "TIER",
    "CLASS",          "LEVEL",                 "POWER",         "HP",             "Damage",
    "HPRegeneration", "MovementSpeed",         "SlowChance",    "DecreaseSkillCooldown",
    "StunChance",     "LifeSteal",             "BleedingChance", "AttackSpeed",   "ID",
    "DamageBonus",    "HealthBonus",           "False",         "True",           "IsEquiped",
    "HealthRegeneration", "ChanceToStunOnHit", "IncreasedMovementSpeed", "Bleeding",
    "CooldownReduction", "IncreasedAttackSpeed", "IsNew",       "ShadowTeleport",
};

constexpr std::array<std::string_view, GameUtils::KeyPairCount> kShortKeys = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
};

// The short form of each long key, or the long form of each short one.
// Every quoted word of a record is looked up, so the table hashes by length
// and end letters into small buckets instead of hashing whole texts.
class KeyMap {
 public:
  KeyMap(const std::array<std::string_view, GameUtils::KeyPairCount>& from,
         const std::array<std::string_view, GameUtils::KeyPairCount>& to) {
    for (size_t i = 0; i < from.size(); ++i) {
      buckets_[Bucket(from[i])].emplace_back(from[i], to[i]);
      shortest_ = std::min(shortest_, from[i].size());
      longest_ = std::max(longest_, from[i].size());
    }
  }
  // The counterpart of key; none when key is no key of the table.
  std::optional<std::string_view> Find(std::string_view key) const {
    // Most quoted texts are values of another length than any key.
    if (key.size() < shortest_ || key.size() > longest_) return std::nullopt;
    for (const auto& [from, to] : buckets_[Bucket(key)])
      if (from == key) return to;
    return std::nullopt;
  }

 private:
  static constexpr size_t kBuckets = 128;
  static size_t Bucket(std::string_view key) {
    return (key.size() * 37 + static_cast<unsigned char>(key.front()) * 7 + static_cast<unsigned char>(key.back())) %
           kBuckets;
  }
  std::array<std::vector<std::pair<std::string_view, std::string_view>>, kBuckets> buckets_;
  size_t shortest_ = SIZE_MAX;
  size_t longest_ = 0;
};
const KeyMap& LongToShort() {
  static const KeyMap map(kNormalKeys, kShortKeys);
  return map;
}
const KeyMap& ShortToLong() {
  static const KeyMap map(kShortKeys, kNormalKeys);
  return map;
}

// The next '$' or double quote from `from`; npos when none.
size_t NextQuote(std::string_view text, size_t from) {
  for (; from < text.size(); ++from)
    if (text[from] == '$' || text[from] == '"') return from;
  return std::string_view::npos;
}

// Every quoted short key by its quoted long key, in one pass, with every
// quote ('$' or a double quote) written as a double quote. Every quote,
// escaped or not, is tried as an opening one, so the result is what turning
// the '$' into double quotes and then replacing each quoted key throughout
// the text in table order gives (no key holds a quote, so no replacement can
// form another match). Appends the result to out.
void ReadQuotedKeys(std::string_view text, const KeyMap& keys, std::string& out) {
  out.reserve(out.size() + text.size() + text.size() / 2);
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = NextQuote(text, pos);
    if (open == std::string_view::npos) break;
    out.append(text, pos, open - pos);
    const size_t close = NextQuote(text, open + 1);
    if (close == std::string_view::npos) {
      out += '"';
      pos = open + 1;
      break;
    }
    out += '"';
    if (const auto found = keys.Find(text.substr(open + 1, close - open - 1))) {
      out.append(*found);
      out += '"';
      pos = close + 1;
    } else {
      out.append(text, open + 1, close - open - 1);
      pos = close;
    }
  }
  out.append(text, pos, std::string_view::npos);
}

// ---- Writing the compact form -----------------------------------------------------------

// Writes records in the compact form straight from their values, in one
// pass: the bytes are those of writing each record as compact JSON with
// every character outside 32-126 escaped, replacing each quoted long key
// throughout that text, removing its spaces and turning its quotes into '$'.
// In such a text a quote opens or closes a string or follows a backslash
// inside one, so a quoted key can only be a whole string or the part of one
// after its last escaped quote; the writer applies the rule to each string.
// A '$' of a text goes as the escape \u0024, which every reader of the form
// reads back as '$' (a bare one would read as a quote).
class CompactWriter {
 public:
  explicit CompactWriter(std::string& out) : out_(out) {}

  void Value(const Engine::JsonValue& value) {
    switch (value.Kind()) {
      case Engine::JsonKind::Null: out_ += "null"; return;
      case Engine::JsonKind::Bool: out_ += value.AsBool() ? "true" : "false"; return;
      case Engine::JsonKind::Number: out_ += *value.NumberText(); return;
      case Engine::JsonKind::String: Text(*value.GetString()); return;
      case Engine::JsonKind::Array: {
        out_ += '[';
        bool first = true;
        for (const Engine::JsonValue& item : value.Items()) {
          if (!first) out_ += ',';
          first = false;
          Value(item);
        }
        out_ += ']';
        return;
      }
      case Engine::JsonKind::Object: {
        out_ += '{';
        bool first = true;
        for (const auto& [key, member] : value.Members()) {
          if (!first) out_ += ',';
          first = false;
          Text(key);
          out_ += ':';
          Value(member);
        }
        out_ += '}';
        return;
      }
    }
  }

  // A string or key in the form.
  void Text(std::string_view text) {
    // The usual string, a key of the table or a plain word, needs no escape.
    if (IsPlain(text)) {
      out_ += '$';
      const auto shortKey = LongToShort().Find(text);
      out_.append(shortKey ? *shortKey : text);
      out_ += '$';
      return;
    }
    escaped_.clear();
    Engine::JsonWriter::WriteString(escaped_, text, true);
    const std::string_view content = std::string_view(escaped_).substr(1, escaped_.size() - 2);
    size_t keep = content.size();
    std::optional<std::string_view> shortKey = LongToShort().Find(content);
    if (shortKey) {
      keep = 0;
    } else if (const size_t quote = content.rfind('"'); quote != std::string_view::npos) {
      shortKey = LongToShort().Find(content.substr(quote + 1));
      if (shortKey) keep = quote + 1;
    }
    out_ += '$';
    for (char c : content.substr(0, keep)) {
      switch (c) {
        case ' ': break;
        case '"': out_ += '$'; break;
        case '$': out_ += "\\u0024"; break;
        default: out_ += c;
      }
    }
    if (shortKey) out_.append(*shortKey);
    out_ += '$';
  }

 private:
  // Printable, and nothing the form escapes or drops.
  static bool IsPlain(std::string_view text) {
    for (char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (u <= ' ' || u >= 0x7F || c == '"' || c == '\\' || c == '$') return false;
    }
    return true;
  }

  std::string& out_;
  std::string escaped_;
};

std::optional<float> StatisticValue(const Engine::JsonValue& value) {
  const auto text = RecordText::Of(value);
  float number = 0;
  if (!text || !VARNUtils::TryParseFloat(*text, number)) return std::nullopt;
  return number;
}

// Drops the skills below one point and the statistics not above 0, which
// every reader takes as 0 anyway; false (with the reason) on a record the
// fighters would not have written.
bool StripRecord(Engine::JsonValue& record, size_t position, std::string& why) {
  if (!record.IsObject()) {
    why = fmt::format("record {} is no object", position);
    return false;
  }
  Engine::JsonValue* skills = record.Find("Skills");
  if (!skills || !skills->IsObject()) {
    why = fmt::format("record {} has no \"Skills\" object", position);
    return false;
  }
  std::vector<std::string> unused;
  for (const auto& [name, value] : skills->Members()) {
    const auto points = RecordText::Int(value);
    if (!points) {
      why = fmt::format("record {}: skill \"{}\" is no whole number", position, name);
      return false;
    }
    if (*points < 1) unused.push_back(name);
  }
  for (const auto& name : unused) skills->Remove(name);

  Engine::JsonValue* items = record.Find("Items");
  if (!items || !items->IsArray()) {
    why = fmt::format("record {} has no \"Items\" array", position);
    return false;
  }
  for (size_t i = 0; i < items->Size(); ++i) {
    Engine::JsonValue& item = *items->At(i);
    const Engine::JsonValue* type = item.IsObject() ? item.Find("Type") : nullptr;
    if (!type || !RecordText::Int(*type)) {
      why = fmt::format("record {}: item {} has no whole-number \"Type\"", position, i);
      return false;
    }
    // The item writer leaves "Data" out for an item without statistics.
    Engine::JsonValue* data = item.Find("Data");
    if (!data) continue;
    if (!data->IsObject()) {
      why = fmt::format("record {}: item {} has a \"Data\" that is no object", position, i);
      return false;
    }
    std::vector<std::string> zero;
    for (const auto& [name, value] : data->Members()) {
      const auto number = StatisticValue(value);
      if (!number) {
        why = fmt::format("record {}: item {} statistic \"{}\" is no number", position, i, name);
        return false;
      }
      if (!(*number > 0)) zero.push_back(name);
    }
    for (const auto& name : zero) data->Remove(name);
  }
  return true;
}

std::optional<std::string> EncodeArray(Engine::JsonValue records) {
  if (!records.IsArray()) {
    Engine::Debug::LogError("GameUtils: the records to encode are no JSON array.");
    return std::nullopt;
  }
  std::string out = "[";
  CompactWriter writer(out);
  JsonArray& list = *records.MutableItems();
  for (size_t i = 0; i < list.size(); ++i) {
    std::string why;
    if (!StripRecord(list[i], i, why)) {
      Engine::Debug::LogError(fmt::format("GameUtils: cannot encode the records: {}.", why));
      return std::nullopt;
    }
    if (i > 0) out += ',';
    writer.Value(list[i]);
  }
  out += ']';
  return out;
}

// ---- Reading as it goes -----------------------------------------------------------------
// A party travels with every score report, so the usual texts, sound and
// without a key given twice, are encoded and checked from the reader's
// events without building their value trees. Anything else stops the
// event reader, and the text takes the tree path, which says what is wrong
// and treats a repeated key as the tree does.

// Writes records in the compact form while reading them, dropping what
// StripRecord drops; stops at whatever StripRecord would refuse.
class CompactEncodeEvents final : public Engine::JsonEvents {
 public:
  explicit CompactEncodeEvents(std::string& out) : out_(out), writer_(out) {}

  bool Null() override { return Scalar(Engine::JsonValue(), "null"); }
  bool Bool(bool value) override { return Scalar(Engine::JsonValue(value), value ? "true" : "false"); }
  bool Number(std::string_view text) override {
    auto value = Engine::JsonValue::FromNumberText(text);
    return value && Scalar(std::move(*value), text);
  }
  bool String(std::string& text) override { return Scalar(Engine::JsonValue(std::move(text)), {}); }

  bool Key(std::string& key) override {
    Frame& frame = frames_.back();
    for (size_t k = frame.firstKey; k < keysUsed_; ++k)
      if (keys_[k] == key) return false;
    if (keysUsed_ == keys_.size()) keys_.emplace_back();
    keys_[keysUsed_++] = key;  // assigning keeps the slot's buffer
    next_ = Role::Other;
    if (frame.role == Role::Record) {
      if (key == "Skills") next_ = Role::Skills;
      if (key == "Items") next_ = Role::Items;
    } else if (frame.role == Role::Item) {
      if (key == "Type") next_ = Role::Type;
      if (key == "Data") next_ = Role::Data;
    }
    // A skill or statistic is written only once its value says it stays.
    if (frame.role == Role::Skills || frame.role == Role::Data) return true;
    Separate(frame);
    writer_.Text(key);
    out_ += ':';
    return true;
  }

  bool BeginObject() override { return Open(true); }
  bool BeginArray() override { return Open(false); }
  bool EndObject() override { return Close('}'); }
  bool EndArray() override { return Close(']'); }

 private:
  enum class Role { Top, Record, Skills, Items, Item, Type, Data, Other };
  struct Frame {
    Role role;
    bool object;
    size_t written = 0;
    bool sawSkills = false, sawItems = false, sawType = false;
    // Its keys so far: keys_[firstKey, keysUsed_).
    size_t firstKey = 0;
  };

  void Separate(Frame& frame) {
    if (frame.written++ > 0) out_ += ',';
  }

  // The role a value takes in its container, and whether it may be there.
  bool Place(bool container, bool object, Role& role) {
    if (frames_.empty()) {
      role = Role::Top;
      return container && !object;
    }
    Frame& parent = frames_.back();
    switch (parent.role) {
      case Role::Top: role = Role::Record; return object;
      case Role::Items: role = Role::Item; return object;
      case Role::Skills:
      case Role::Data: return !container;
      case Role::Record:
      case Role::Item:
        role = next_;
        switch (next_) {
          case Role::Skills: parent.sawSkills = true; return object;
          case Role::Items: parent.sawItems = true; return container && !object;
          case Role::Data: return object;
          case Role::Type: return !container;  // its value is checked with the scalar
          default: return true;
        }
      default: role = Role::Other; return true;
    }
  }

  bool Open(bool object) {
    Role role = Role::Other;
    if (!Place(true, object, role)) return false;
    if (!frames_.empty() && !frames_.back().object) Separate(frames_.back());
    frames_.push_back(Frame{role, object, 0, false, false, false, keysUsed_});
    out_ += object ? '{' : '[';
    return true;
  }

  bool Close(char bracket) {
    const Frame& frame = frames_.back();
    if (frame.role == Role::Record && !(frame.sawSkills && frame.sawItems)) return false;
    if (frame.role == Role::Item && !frame.sawType) return false;
    out_ += bracket;
    keysUsed_ = frame.firstKey;
    frames_.pop_back();
    return true;
  }

  // `text` is the value as written; empty for a string, which the form
  // writes itself.
  bool Scalar(Engine::JsonValue value, std::string_view text) {
    Role role = Role::Other;
    if (!Place(false, false, role)) return false;
    Frame& frame = frames_.back();
    if (frame.role == Role::Skills || frame.role == Role::Data) {
      bool keep = false;
      if (frame.role == Role::Skills) {
        const auto points = RecordText::Int(value);
        if (!points) return false;
        keep = *points >= 1;
      } else {
        const auto number = StatisticValue(value);
        if (!number) return false;
        keep = *number > 0;
      }
      if (!keep) return true;
      Separate(frame);
      writer_.Text(keys_[keysUsed_ - 1]);
      out_ += ':';
    } else if (role == Role::Type) {
      if (!RecordText::Int(value)) return false;
      frame.sawType = true;
    } else if (!frame.object) {
      Separate(frame);
    }
    if (value.IsString())
      writer_.Text(*value.GetString());
    else
      out_.append(text);
    return true;
  }

  std::string& out_;
  CompactWriter writer_;
  std::vector<Frame> frames_;
  // The keys of the open objects, kept for finding a repeated one.
  std::vector<std::string> keys_;
  size_t keysUsed_ = 0;
  Role next_ = Role::Other;
};

// What IsPlayableRecord reads of each record, gathered while reading: the
// record's kind, and the values of the keys it checks.
class RecordFactsEvents final : public Engine::JsonEvents {
 public:
  std::vector<Engine::JsonValue> records;

  bool Null() override { return Place(Engine::JsonValue()); }
  bool Bool(bool value) override { return Place(Engine::JsonValue(value)); }
  bool Number(std::string_view text) override {
    auto value = Engine::JsonValue::FromNumberText(text);
    return value && Place(std::move(*value));
  }
  bool String(std::string& text) override { return Place(Engine::JsonValue(std::move(text))); }
  bool Key(std::string& key) override {
    if (depth_ == 2) checked_ = IsChecked(key) ? std::optional<std::string>(key) : std::nullopt;
    return true;
  }
  bool BeginObject() override { return Open(Engine::JsonValue::MakeObject()); }
  bool BeginArray() override { return depth_ == 0 ? (++depth_, true) : Open(Engine::JsonValue::MakeArray()); }
  bool EndObject() override { return --depth_, true; }
  bool EndArray() override { return --depth_, true; }

 private:
  static bool IsChecked(std::string_view key) {
    for (std::string_view checked : {"Class", "Skeleton", "Level", "HP", "DMG", "MAX_HP"})
      if (key == checked) return true;
    return false;
  }
  bool Place(Engine::JsonValue value) {
    if (depth_ == 0) return false;  // not an array: the tree path says so
    if (depth_ == 1) records.push_back(std::move(value));
    if (depth_ == 2 && checked_ && records.back().IsObject()) records.back().Set(*checked_, std::move(value));
    return true;
  }
  // A container stands in empty: the checks read none.
  bool Open(Engine::JsonValue container) {
    if (depth_ == 1) checked_.reset();
    if (!Place(std::move(container))) return false;
    ++depth_;
    return true;
  }

  size_t depth_ = 0;
  std::optional<std::string> checked_;
};

// What a fighter's set-up relies on in a record from another player: a
// record that would build a fighter of no class or body, or with health
// that cannot be drawn, is refused here rather than in the middle of a fight.
bool IsPlayableRecord(const Engine::JsonValue& record, std::string& why) {
  if (!record.IsObject()) {
    why = "no object";
    return false;
  }
  const Engine::JsonValue* classValue = record.Find("Class");
  const auto classId = classValue ? RecordText::Int(*classValue) : std::nullopt;
  if (!classId || *classId < 0 || *classId >= static_cast<int32_t>(EnumClass::Count)) {
    why = "\"Class\" is missing or no class";
    return false;
  }
  if (const Engine::JsonValue* skeleton = record.Find("Skeleton")) {
    const auto body = RecordText::Int(*skeleton);
    if (!body || *body == static_cast<int32_t>(EnumSkeleton::Count) ||
        EnumName(static_cast<EnumSkeleton>(*body)).empty()) {
      why = "\"Skeleton\" is no known body";
      return false;
    }
  }
  if (const Engine::JsonValue* level = record.Find("Level")) {
    const auto value = RecordText::Int(*level);
    if (!value || *value < 0) {
      why = "\"Level\" is no level";
      return false;
    }
  }
  for (std::string_view key : {"HP", "DMG", "MAX_HP"}) {
    if (const Engine::JsonValue* value = record.Find(key)) {
      const auto number = StatisticValue(*value);
      if (!number || !std::isfinite(*number) || *number < 0) {
        why = fmt::format("\"{}\" is no finite amount of 0 or more", key);
        return false;
      }
    }
  }
  return true;
}

// ---- Reading a damaged text -------------------------------------------------------------

// Whether the quote before `at` closes a string: in text as the form is
// written, structure or the end follows a closing quote. An older writer
// left a '$' of a name bare, which reads as a stray quote inside the string.
bool ClosesString(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at == text.size() || std::string_view(",:}]").find(text[at]) != std::string_view::npos;
}

// The texts of the elements of the array that `text` opens with '[',
// found by their brackets and commas; the last one may be cut short.
std::vector<std::string_view> ArrayElements(std::string_view text) {
  std::vector<std::string_view> elements;
  size_t start = 1;
  int depth = 0;
  bool inString = false;
  auto element = [&](size_t end) {
    const std::string_view piece = text.substr(start, end - start);
    if (piece.find_first_not_of(" \t\r\n") != std::string_view::npos) elements.push_back(piece);
  };
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"' && ClosesString(text, i + 1)) {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '{':
      case '[': ++depth; break;
      case '}':
      case ']':
        if (depth == 0) {
          element(i);
          return elements;
        }
        --depth;
        break;
      case ',':
        if (depth == 0) {
          element(i);
          start = i + 1;
        }
        break;
      default: break;
    }
  }
  element(text.size());
  return elements;
}

// A text that does not read whole: each record is read on its own, so only
// the ones that cannot be read are lost, not the party.
std::string DecodeDamaged(std::string_view text, const std::string& error, size_t& dropped) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || text[first] != '[') {
    Engine::Debug::LogError(fmt::format("GameUtils: a received character text is no array of records{}{}",
                                        error.empty() ? "" : ": ", error));
    return "[]";
  }
  Engine::JsonValue kept = Engine::JsonValue::MakeArray();
  const std::vector<std::string_view> elements = ArrayElements(text.substr(first));
  for (size_t i = 0; i < elements.size(); ++i) {
    auto record = Engine::JsonReader::Parse(elements[i]);
    std::string why;
    if (!record) {
      why = "it cannot be read: " + record.error;
    } else if (IsPlayableRecord(record.value, why)) {
      kept.Append(std::move(record.value));
      continue;
    }
    Engine::Debug::LogError(fmt::format("GameUtils: received character record {} dropped: {}.", i, why));
    ++dropped;
  }
  return kept.ToJson();
}

// Whether the long-key text is a list of records by its brackets alone, as
// the damaged-text reader splits it: no record can be read from anything else.
bool IsRecordList(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || text[first] != '[') return false;
  for (std::string_view element : ArrayElements(text.substr(first))) {
    const size_t start = element.find_first_not_of(" \t\r\n");
    if (element[start] != '{') return false;
  }
  return true;
}

// The long-key text with only the playable records kept; counts the dropped ones.
std::string KeepPlayable(std::string text, size_t& dropped) {
  RecordFactsEvents facts;
  if (Engine::JsonReader::Scan(text, facts)) {
    std::string why;
    const bool allPlayable = std::all_of(facts.records.begin(), facts.records.end(),
                                         [&](const Engine::JsonValue& record) { return IsPlayableRecord(record, why); });
    // The usual case, every record sound, needs no tree.
    if (allPlayable) return text;
  }

  auto parsed = Engine::JsonReader::Parse(text);
  if (!parsed || !parsed.value.IsArray()) return DecodeDamaged(text, parsed.error, dropped);
  JsonArray& records = *parsed.value.MutableItems();
  size_t kept = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    std::string why;
    if (IsPlayableRecord(records[i], why)) {
      if (kept != i) records[kept] = std::move(records[i]);
      ++kept;
    } else {
      Engine::Debug::LogError(fmt::format("GameUtils: received character record {} dropped: {}.", i, why));
      ++dropped;
    }
  }
  // The usual case, every record sound, needs no second writing.
  if (kept == records.size()) return text;
  records.resize(kept);
  return parsed.value.ToJson();
}

}  // namespace

const std::array<std::string_view, GameUtils::KeyPairCount>& GameUtils::normalKeys() { return kNormalKeys; }
const std::array<std::string_view, GameUtils::KeyPairCount>& GameUtils::shortKeys() { return kShortKeys; }

std::optional<std::string> GameUtils::CharacterJson_Encode(std::string_view recordsJson) {
  std::string out;
  CompactEncodeEvents events(out);
  if (Engine::JsonReader::Scan(recordsJson, events)) return out;

  auto parsed = Engine::JsonReader::Parse(recordsJson);
  if (!parsed) {
    Engine::Debug::LogError(fmt::format("GameUtils: the records to encode do not parse: {}", parsed.error));
    return std::nullopt;
  }
  return EncodeArray(std::move(parsed.value));
}

std::optional<std::string> GameUtils::CharacterJson_Encode(const Engine::JsonValue& record) {
  Engine::JsonValue records = Engine::JsonValue::MakeArray();
  records.Append(record);
  return EncodeArray(std::move(records));
}

std::string GameUtils::CharacterJson_Decode(std::string_view compact) {
  std::string text;
  ReadQuotedKeys(compact, ShortToLong(), text);
  size_t dropped = 0;
  return KeepPlayable(std::move(text), dropped);
}

GameUtils::ReceivedParty GameUtils::CharacterJson_DecodeParty(std::string_view compact) {
  ReceivedParty party;
  std::string text;
  ReadQuotedKeys(compact, ShortToLong(), text);
  if (!IsRecordList(text)) return party;
  party.isList = true;
  auto kept = Engine::JsonReader::Parse(KeepPlayable(std::move(text), party.dropped));
  if (kept && kept.value.IsArray()) party.records = std::move(*kept.value.MutableItems());
  return party;
}

// ---- Integer map text -------------------------------------------------------------------

std::string GameUtils::GetString(const IntMap& map) {
  std::string out;
  for (const auto& [key, value] : map) out += fmt::format("{}:{},", key, value);
  while (!out.empty() && out.back() == ',') out.pop_back();
  return out;
}

std::optional<GameUtils::IntMap> GameUtils::GetDict(std::string_view text) {
  std::vector<int32_t> numbers;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of(":,", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      const auto number = Engine::ParseInt(piece, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign);
      if (!number) {
        Engine::Debug::LogError(fmt::format("GameUtils: \"{}\" in an integer map text is no whole number.", piece));
        return std::nullopt;
      }
      numbers.push_back(*number);
    }
    start = end + 1;
  }
  if (numbers.size() % 2 != 0) {
    Engine::Debug::LogError("GameUtils: an integer map text holds a key without its value.");
    return std::nullopt;
  }
  IntMap map;
  for (size_t i = 0; i < numbers.size(); i += 2) map[numbers[i]] = numbers[i + 1];
  return map;
}

}  // namespace Quenthal
