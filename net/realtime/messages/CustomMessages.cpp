/*
 * Encodes record fields into a byte string, decodes them from a view of one, and handles values
 * whose type is known only at run time by putting a tag before them. Writer and reader each keep a
 * flag that goes from true to false and never back, so calls can be chained and Ok() asked once at
 * the end. CustomMessages sits on top of both: it checks a value before its tag goes out, and on
 * the way back lets the tag choose the read.
 */
#include "net/realtime/messages/CustomMessages.h"

#include <bit>

#include "engine/core/Debug.h"

namespace Orvandel::Networking::Messages {

namespace {
constexpr size_t kTextLimit = 32767;
constexpr size_t kArrayLimit = 0xFFFF;
// The largest value of each packed length. Lead bytes 241 to 248 with one more byte give 8 * 256 =
// 2048 values from 240 on, so two bytes end at 2287; three bytes add 65536 from 2288 on and end at
// 67823; the fourth limit is 24 full bits.
constexpr uint32_t kOneByte = 240, kTwoBytes = 2287, kThreeBytes = 67823, kFourBytes = 16777215;
}  // namespace

// ---- writer ----

MessageWriter& MessageWriter::Byte(uint8_t v) {
  // Int, Float and the vectors end up here and need no test of their own. Text appends to bytes_
  // directly, so it has to test the flag itself.
  if (!ok_) return *this;
  bytes_.push_back(static_cast<char>(v));
  return *this;
}

MessageWriter& MessageWriter::Int(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(u >> (8 * i)));
  return *this;
}

MessageWriter& MessageWriter::Float(float v) { return Int(std::bit_cast<int32_t>(v)); }
MessageWriter& MessageWriter::Vector2(::Engine::Vector2 v) { return Float(v.x).Float(v.y); }
MessageWriter& MessageWriter::Vector3(::Engine::Vector3 v) { return Float(v.x).Float(v.y).Float(v.z); }
MessageWriter& MessageWriter::Quaternion(const ::Orvandel::Networking::Quaternion& q) {
  return Float(q.x).Float(q.y).Float(q.z).Float(q.w);
}

namespace {
void LogTextTooLong(size_t size) {
  ::Engine::Debug::LogError("Network message: a text of " + std::to_string(size) +
                            " bytes is over the 32767 a message holds; it is not written");
}
}  // namespace

MessageWriter& MessageWriter::Text(std::string_view text) {
  if (!ok_) return *this;
  if (text.size() > kTextLimit) {
    LogTextTooLong(text.size());
    // Refused before the count is written, so the bytes end cleanly after the previous field.
    ok_ = false;
    return *this;
  }
  Byte(static_cast<uint8_t>(text.size() & 0xFF)).Byte(static_cast<uint8_t>(text.size() >> 8));
  bytes_.append(text);
  return *this;
}

MessageWriter& MessageWriter::PackedInt(int32_t value) {
  // As unsigned, a negative number is larger than all the limits and takes the five-byte form: -1
  // becomes 251 and four bytes of FF.
  const auto v = static_cast<uint32_t>(value);
  if (v <= kOneByte) return Byte(static_cast<uint8_t>(v));
  // For 500, v - 240 is 260, which gives the bytes 242 and 4; the reader computes 240 + 256 * 1 +
  // 4.
  if (v <= kTwoBytes) return Byte(static_cast<uint8_t>(241 + (v - 240) / 256)).Byte(static_cast<uint8_t>((v - 240) % 256));
  // For 3000, v - 2288 is 712, which gives 249, 2 and 200.
  if (v <= kThreeBytes)
    return Byte(249).Byte(static_cast<uint8_t>((v - 2288) / 256)).Byte(static_cast<uint8_t>((v - 2288) % 256));
  if (v <= kFourBytes) return Byte(250).Byte(static_cast<uint8_t>(v)).Byte(static_cast<uint8_t>(v >> 8)).Byte(static_cast<uint8_t>(v >> 16));
  return Byte(251).Int(value);
}

MessageWriter& MessageWriter::IntArray(const std::vector<int32_t>& values) {
  if (!ok_) return *this;
  if (values.size() > kArrayLimit) {
    ::Engine::Debug::LogError("Network message: an array of " + std::to_string(values.size()) +
                              " elements is over the 65535 a message holds; it is not written");
    ok_ = false;
    return *this;
  }
  // The count is a plain 16-bit number, low byte first, while the elements are packed and take one
  // to five bytes each.
  Byte(static_cast<uint8_t>(values.size() & 0xFF)).Byte(static_cast<uint8_t>(values.size() >> 8));
  for (int32_t v : values) PackedInt(v);
  return *this;
}

// ---- reader ----

bool MessageReader::Need(size_t n) {
  if (!ok_ || bytes_.size() - at_ < n) ok_ = false;
  return ok_;
}

uint8_t MessageReader::Byte() { return Need(1) ? static_cast<uint8_t>(bytes_[at_++]) : 0; }

int32_t MessageReader::Int() {
  if (!Need(4)) return 0;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_++])) << (8 * i);
  return static_cast<int32_t>(u);
}

float MessageReader::Float() { return std::bit_cast<float>(Int()); }

::Engine::Vector2 MessageReader::Vector2() {
  const float x = Float(), y = Float();
  return {x, y};
}

::Engine::Vector3 MessageReader::Vector3() {
  const float x = Float(), y = Float(), z = Float();
  return {x, y, z};
}

::Orvandel::Networking::Quaternion MessageReader::Quaternion() {
  const float x = Float(), y = Float(), z = Float(), w = Float();
  return {x, y, z, w};
}

std::string MessageReader::Text() {
  const size_t low = Byte();
  const size_t n = low | (static_cast<size_t>(Byte()) << 8);
  if (n > kTextLimit || !Need(n)) {
    ok_ = false;
    return {};
  }
  std::string text(bytes_.substr(at_, n));
  at_ += n;
  return text;
}

int32_t MessageReader::PackedInt() {
  const uint32_t b0 = Byte();
  // A failed reader also leaves here, with 0, because Byte() then gives 0.
  if (b0 < 241) return static_cast<int32_t>(b0);
  if (b0 <= 248) return static_cast<int32_t>(240 + 256 * (b0 - 241) + Byte());
  if (b0 == 249) {
    // Read in a statement of its own: two Byte() calls within one sum would have no fixed order.
    const uint32_t b1 = Byte();
    return static_cast<int32_t>(2288 + 256 * b1 + Byte());
  }
  if (b0 == 250) {
    const uint32_t b1 = Byte(), b2 = Byte(), b3 = Byte();
    return static_cast<int32_t>(b1 | (b2 << 8) | (b3 << 16));
  }
  // Lead bytes 252 to 255 are read like 251, though PackedInt of the writer does not produce them.
  return Int();
}

std::vector<int32_t> MessageReader::IntArray() {
  const size_t low = Byte();
  const size_t n = low | (static_cast<size_t>(Byte()) << 8);
  // Each element takes a byte at least: a short message cannot ask for thousands.
  if (!Need(n)) return {};
  std::vector<int32_t> values(n);
  for (int32_t& v : values) v = PackedInt();
  // The check above allows for one byte per element, so longer ones can still run out. The whole
  // array is then dropped instead of returned with zeros at its end.
  if (!ok_) return {};
  return values;
}

// ---- tagged values ----

bool CustomMessages::CheckWritable(const NetworkValue& value) {
  if (!HasTag(value)) {
    ::Engine::Debug::LogError(UnknownTypeError);
    return false;
  }
  // Refused before its tag is written: a bare tag would be read as a value.
  if (const auto* text = std::get_if<std::string>(&value); text && text->size() > kTextLimit) {
    LogTextTooLong(text->size());
    return false;
  }
  return true;
}

bool CustomMessages::WriteAsType(const NetworkValue& value, MessageWriter& writer) {
  if (!CheckWritable(value)) return false;
  writer.Byte(static_cast<uint8_t>(value.index()));
  std::visit(
      [&writer](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // No branch is needed for none or a custom type, since CheckWritable has turned them away.
        if constexpr (std::is_same_v<T, std::string>) writer.Text(v);
        else if constexpr (std::is_same_v<T, int32_t>) writer.Int(v);
        else if constexpr (std::is_same_v<T, ::Engine::Vector3>) writer.Vector3(v);
        else if constexpr (std::is_same_v<T, bool>) writer.Bool(v);
        else if constexpr (std::is_same_v<T, ::Orvandel::Networking::Quaternion>) writer.Quaternion(v);
        else if constexpr (std::is_same_v<T, ::Engine::Vector2>) writer.Vector2(v);
        else if constexpr (std::is_same_v<T, float>) writer.Float(v);
        else if constexpr (std::is_same_v<T, char16_t>) writer.Char(v);
      },
      value);
  // True speaks for the value alone: a writer that had refused an earlier field drops these bytes
  // too, which its Ok() shows.
  return true;
}

std::optional<uint8_t> CustomMessages::GetNextType(MessageReader& reader) {
  const uint8_t tag = reader.Byte();
  // Ok() has to be asked as well, because a read past the end gives 0, which is the tag of a text.
  if (reader.Ok() && tag <= charType) return tag;
  ::Engine::Debug::LogError(UnknownTypeError);
  return std::nullopt;
}

NetworkValue CustomMessages::GetNextValue(MessageReader& reader) {
  const std::optional<uint8_t> tag = GetNextType(reader);
  if (!tag) return NoValue();
  switch (*tag) {
    case stringType: return reader.Text();
    case intType: return reader.Int();
    case vector3Type: return reader.Vector3();
    case boolType: return reader.Bool();
    case quaternionType: return reader.Quaternion();
    case vector2Type: return reader.Vector2();
    case floatType: return reader.Float();
    // Stands for charType, the one tag left that GetNextType lets through.
    default: return reader.Char();
  }
}

}  // namespace Orvandel::Networking::Messages
