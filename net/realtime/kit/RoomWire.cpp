/*
 * Turns room frames into bytes and back, with the Reader's calls following the Writer's in the
 * same order. Fields carry no names, so a change of order on one side needs the same change on the
 * other. The Writer keeps going past a count it cannot express and remembers that, so Fits() has
 * to be asked before the bytes are sent. The Reader holds a position and a failure flag that stays
 * set, so a caller can read a whole record and ask Done() once at the end.
 */
#include "net/realtime/kit/RoomWire.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Orvandel::Networking::Kit::Wire {

namespace {
constexpr size_t kTextLimit = 32767;
constexpr size_t kCountLimit = 0xFFFF;
// The fewest bytes an item of a count can take.
constexpr size_t kValueBytes = 1;                    // a tag (none)
constexpr size_t kPropertyBytes = 2 + kValueBytes;   // an empty key and a value
constexpr size_t kTextBytes = 2;
}  // namespace

Writer& Writer::Byte(uint8_t v) {
  bytes_.push_back(static_cast<char>(v));
  return *this;
}

Writer& Writer::Count(size_t n) {
  // More than a count can say would never fit a frame anyway.
  if (n > kCountLimit) overflowed_ = true;
  // The loops of Values, Props and Options run to this number, so count and items agree even when
  // cut: 70000 items give a count of 65535 and 65535 items.
  counted_ = std::min(n, kCountLimit);
  bytes_.push_back(static_cast<char>(counted_ & 0xFF));
  bytes_.push_back(static_cast<char>((counted_ >> 8) & 0xFF));
  return *this;
}

Writer& Writer::Int(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  return *this;
}

Writer& Writer::Float(float v) { return Int(std::bit_cast<int32_t>(v)); }

Writer& Writer::Text(std::string_view text) {
  // A longer text is cut, never sent with a count its reader refuses.
  if (text.size() > kTextLimit) text = text.substr(0, kTextLimit);
  bytes_.push_back(static_cast<char>(text.size() & 0xFF));
  bytes_.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
  bytes_.append(text);
  return *this;
}

Writer& Writer::Value(const NetworkValue& value) {
  // The variant index is the tag, so reordering NetworkValue's alternatives changes the format,
  // and the cases of Reader::Value have to follow.
  Byte(static_cast<uint8_t>(value.index()));
  std::visit(
      [this](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // A type without a branch, such as none, ends as a bare tag.
        if constexpr (std::is_same_v<T, std::string>) Text(v);
        else if constexpr (std::is_same_v<T, int32_t>) Int(v);
        else if constexpr (std::is_same_v<T, ::Engine::Vector3>) Float(v.x).Float(v.y).Float(v.z);
        else if constexpr (std::is_same_v<T, bool>) Bool(v);
        else if constexpr (std::is_same_v<T, Quaternion>) Float(v.x).Float(v.y).Float(v.z).Float(v.w);
        else if constexpr (std::is_same_v<T, ::Engine::Vector2>) Float(v.x).Float(v.y);
        else if constexpr (std::is_same_v<T, float>) Float(v);
        else if constexpr (std::is_same_v<T, char16_t>) Byte(static_cast<uint8_t>(v & 0xFF));
        else if constexpr (std::is_same_v<T, CustomValue>) Byte(v.typeCode).Text(v.payload);
      },
      value);
  return *this;
}

Writer& Writer::Values(const std::vector<NetworkValue>& values) {
  Count(values.size());
  for (size_t i = 0, n = counted_; i < n; ++i) Value(values[i]);
  return *this;
}

Writer& Writer::Props(const Properties& properties) {
  Count(properties.size());
  for (size_t i = 0, n = counted_; i < n; ++i) Text(properties[i].first).Value(properties[i].second);
  return *this;
}

Writer& Writer::Options(const RoomOptions& o) {
  Byte(o.MaxPlayers).Bool(o.IsVisible).Bool(o.IsOpen).Int(o.EmptyRoomTtl).Int(o.PlayerTtl).Props(o.CustomRoomProperties);
  // Props has left its own count in counted_, so this call has to come between it and the loop
  // below.
  Count(o.CustomRoomPropertiesForLobby.size());
  for (size_t i = 0, n = counted_; i < n; ++i) Text(o.CustomRoomPropertiesForLobby[i]);
  return *this;
}

bool Reader::Need(size_t n) {
  // at_ moves only after this check has passed, so it never goes beyond the end and the
  // subtraction cannot wrap.
  if (!ok_ || bytes_.size() - at_ < n) ok_ = false;
  return ok_;
}

uint8_t Reader::Byte() { return Need(1) ? static_cast<uint8_t>(bytes_[at_++]) : 0; }

size_t Reader::Count(size_t minBytes) {
  const size_t low = Byte();
  const size_t high = Byte();
  const size_t n = low | (high << 8);
  // Checked before anything is made for them: a short frame cannot ask for
  // thousands of items.
  return Need(n * minBytes) ? n : 0;
}

int32_t Reader::Int() {
  if (!Need(4)) return 0;
  uint32_t u = 0;
  // The inner cast comes first because plain char may be signed: 0xFF would widen to 0xFFFFFFFF
  // and overwrite the bytes above it.
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_++])) << (8 * i);
  return static_cast<int32_t>(u);
}

float Reader::Float() { return std::bit_cast<float>(Int()); }

std::string Reader::Text() {
  // Two statements: the low byte comes first.
  const size_t low = Byte();
  const size_t high = Byte();
  const size_t n = low | (high << 8);
  if (n > kTextLimit || !Need(n)) {
    ok_ = false;
    return {};
  }
  std::string text(bytes_.substr(at_, n));
  at_ += n;
  return text;
}

NetworkValue Reader::Value() {
  // On a reader that has already failed, Byte() gives 0, so this takes the text case and returns
  // an empty string, not none. Ask Ok() before using the value.
  switch (Byte()) {
    case 0: return Text();
    case 1: return Int();
    case 2: {
      const float x = Float(), y = Float(), z = Float();
      return ::Engine::Vector3{x, y, z};
    }
    case 3: return Bool();
    case 4: {
      const float x = Float(), y = Float(), z = Float(), w = Float();
      return Quaternion{x, y, z, w};
    }
    case 5: {
      const float x = Float(), y = Float();
      return ::Engine::Vector2{x, y};
    }
    case 6: return Float();
    case 7: return static_cast<char16_t>(Byte());
    case NoneTag: return NoValue();
    case CustomTag: {
      CustomValue custom;
      custom.typeCode = Byte();
      custom.payload = Text();
      return custom;
    }
    default: ok_ = false; return NoValue();
  }
}

std::vector<NetworkValue> Reader::Values() {
  // The size is fixed before the items are read: a failure halfway leaves a vector of full length
  // with a meaningless tail, so check Ok() first.
  std::vector<NetworkValue> values(Count(kValueBytes));
  for (NetworkValue& v : values) v = Value();
  return values;
}

Properties Reader::Props() {
  Properties properties(Count(kPropertyBytes));
  for (auto& [key, value] : properties) {
    key = Text();
    value = Value();
  }
  return properties;
}

RoomOptions Reader::Options() {
  RoomOptions o;
  o.MaxPlayers = Byte();
  o.IsVisible = Bool();
  o.IsOpen = Bool();
  o.EmptyRoomTtl = Int();
  o.PlayerTtl = Int();
  o.CustomRoomProperties = Props();
  o.CustomRoomPropertiesForLobby.resize(Count(kTextBytes));
  for (std::string& key : o.CustomRoomPropertiesForLobby) key = Text();
  return o;
}

std::string LengthPrefix(size_t length) {
  std::string prefix(4, '\0');
  // Filled from the back, since the high byte goes first here, unlike in the payload: 300 becomes
  // 00 00 01 2C.
  for (int i = 0; i < 4; ++i) prefix[static_cast<size_t>(3 - i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
  return prefix;
}

}  // namespace Orvandel::Networking::Kit::Wire
