#pragma once
// The real-time layer's own message set: the type numbers of its records,
// the little-endian field encodings they are written in (MessageWriter,
// MessageReader) and the tagged values of loosely typed fields
// (WriteAsType, GetNextValue). The byte form is the layer's interface for
// transports that frame records themselves; the room-service connection
// carries values in the kit's own encoding and does not use it. The form
// is documented in README.md beside this file.
//
// Rules: a text's UTF-8 form is shorter than 32,768 bytes and an int array
// holds at most 65,535 elements, or the writer refuses it (Ok() turns
// false, and neither it nor anything after it is written, so a record read
// back is cut short, never shifted); a reader refuses a longer count the
// same way. A character keeps only the low byte of its code unit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/NetworkValue.h"

namespace Orvandel::Networking::Messages {

class MessageWriter {
 public:
  MessageWriter& Byte(uint8_t v);
  MessageWriter& Bool(bool v) { return Byte(v ? 1 : 0); }
  MessageWriter& Int(int32_t v);
  MessageWriter& Float(float v);
  MessageWriter& Vector2(::Engine::Vector2 v);
  MessageWriter& Vector3(::Engine::Vector3 v);
  MessageWriter& Quaternion(const ::Orvandel::Networking::Quaternion& q);
  MessageWriter& Char(char16_t c) { return Byte(static_cast<uint8_t>(c & 0xFF)); }
  MessageWriter& Text(std::string_view text);
  MessageWriter& PackedInt(int32_t v);
  MessageWriter& IntArray(const std::vector<int32_t>& values);
  // False once something was refused; nothing is written after that.
  bool Ok() const { return ok_; }
  // Refuses the record from here on, as a field the writer cannot take does.
  void Refuse() { ok_ = false; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  bool ok_ = true;
};

class MessageReader {
 public:
  explicit MessageReader(std::string_view bytes) : bytes_(bytes) {}
  // False once a read ran past the end or met a refused count; every read
  // after that gives zeros and empties.
  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  uint8_t Byte();
  bool Bool() { return Byte() == 1; }
  int32_t Int();
  float Float();
  ::Engine::Vector2 Vector2();
  ::Engine::Vector3 Vector3();
  ::Orvandel::Networking::Quaternion Quaternion();
  char16_t Char() { return static_cast<char16_t>(Byte()); }
  std::string Text();
  int32_t PackedInt();
  std::vector<int32_t> IntArray();

 private:
  bool Need(size_t n);
  std::string_view bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

class CustomMessages {
 public:
  // ---- record type numbers ----
  static constexpr int16_t connectingInfo = 1101;
  static constexpr int16_t playerConnected = 1102;
  static constexpr int16_t playerDisconected = 1103;
  static constexpr int16_t publicMessage = 1104;
  static constexpr int16_t internalMessage = 1105;
  static constexpr int16_t ping = 1106;
  static constexpr int16_t pong = 1107;
  static constexpr int16_t propertyChanged = 1108;
  static constexpr int16_t startGame = 1109;
  static constexpr int16_t networkViewCreate = 1110;
  static constexpr int16_t networkViewDestroy = 1111;
  static constexpr int16_t networkViewSyncData = 1112;
  static constexpr int16_t inputData = 1113;
  // Reserved numbers without records.
  static constexpr int16_t BLEserverExist = 1201;
  static constexpr int16_t BLEclientExist = 1202;
  static constexpr int16_t BLEserverExistCallback = 1203;
  static constexpr int16_t BLEclientExistRecived = 1204;
  static constexpr int16_t BLEdisconect = 1205;

  // ---- value tags: a value's tag is its index in NetworkValue ----
  static constexpr uint8_t stringType = 0;
  static constexpr uint8_t intType = 1;
  static constexpr uint8_t vector3Type = 2;
  static constexpr uint8_t boolType = 3;
  static constexpr uint8_t quaternionType = 4;
  static constexpr uint8_t vector2Type = 5;
  static constexpr uint8_t floatType = 6;
  static constexpr uint8_t charType = 7;

  static constexpr const char* UnknownTypeError = "Unknown type in network message!!!!";

  // A value of the tag table can be written; none and a kit's custom type cannot.
  static bool HasTag(const NetworkValue& value) { return value.index() <= charType; }
  // A value of the table that also fits a message (a text of at most
  // 32767 bytes); false, with the error line that says why, otherwise.
  static bool CheckWritable(const NetworkValue& value);
  // The value's tag and payload; false, with the error line and nothing
  // written, for a value CheckWritable refuses.
  static bool WriteAsType(const NetworkValue& value, MessageWriter& writer);
  // One tagged value; none, with the error line, for an unknown tag (the
  // reader then stops making sense of the rest).
  static NetworkValue GetNextValue(MessageReader& reader);
  // One tag byte's kind (its tag); none, with the error line, when unknown.
  static std::optional<uint8_t> GetNextType(MessageReader& reader);
};

}  // namespace Orvandel::Networking::Messages
