#pragma once
// The relay's frames (relay/README.md): a payload is a kind byte and then
// its fields; ints, floats and 16-bit counts little-endian, texts as a
// byte count and UTF-8, values as a tag byte (0 to 7, 8 for none, 9 for
// a custom type's code and payload) and
// payload. A frame on a stream is a 4-byte big-endian length (1 to 65536)
// and its payload. Reading past the end or an unknown tag fails the whole
// frame: the receiver drops its sender as "bad frame". A payload that
// does not Fit() is never sent: its receiver would drop the sender.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/realtime/NetworkValue.h"
#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::Kit::Wire {

inline constexpr size_t MaxFrame = 65536;

enum class Kind : uint8_t {
  // client to relay
  Hello = 1,
  JoinRoom = 2,
  CreateRoom = 3,
  JoinOrCreateRoom = 4,
  JoinRandomRoom = 5,
  LeaveRoom = 6,
  SetRoomFlags = 7,
  SetMaster = 8,
  SetProperty = 9,
  Rpc = 10,
  Ping = 11,
  ViewSync = 12,
  SetGroup = 13,
  ViewOwner = 14,
  DestroyView = 15,
  // relay to client
  Welcome = 101,
  Joined = 102,
  OperationFailed = 103,
  PlayerEntered = 104,
  PlayerLeft = 105,
  PropertyChanged = 106,
  MasterChanged = 107,
  RpcCall = 108,
  Pong = 109,
  RoomFlags = 110,
  ActivityChanged = 111,
  Bye = 112,
  ViewState = 113,
  ViewOwnerChanged = 114,
  ViewDestroyed = 115,
};

// Which operation an OperationFailed answers.
enum class Operation : uint8_t { Join = 1, Create = 2, JoinRandom = 3 };

// Error codes of OperationFailed, as the service's kit numbers them.
inline constexpr int16_t GameFull = 32765;
inline constexpr int16_t GameClosed = 32764;
inline constexpr int16_t GameDoesNotExist = 32758;
inline constexpr int16_t GameIdAlreadyExists = 32766;
inline constexpr int16_t NoRandomMatchFound = 32760;

class Writer {
 public:
  explicit Writer(Kind kind) { bytes_.push_back(static_cast<char>(kind)); }
  Writer& Byte(uint8_t v);
  Writer& Bool(bool v) { return Byte(v ? 1 : 0); }
  // A count of what follows; the caller writes as many as Counted() says.
  Writer& Count(size_t n);
  size_t Counted() const { return counted_; }
  Writer& Int(int32_t v);
  Writer& Float(float v);
  Writer& Text(std::string_view text);
  Writer& Value(const NetworkValue& value);
  Writer& Values(const std::vector<NetworkValue>& values);
  Writer& Props(const Properties& properties);
  Writer& Options(const RoomOptions& options);
  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }
  // Within the frame's bounds, with nothing cut to fit a count.
  bool Fits() const { return !overflowed_ && bytes_.size() <= MaxFrame; }

 private:
  std::string bytes_;
  size_t counted_ = 0;
  bool overflowed_ = false;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  // False once anything failed to read; every read after that gives zeros.
  bool Ok() const { return ok_; }
  // The frame was read whole and nothing is left over.
  bool Done() const { return ok_ && at_ == bytes_.size(); }
  uint8_t Byte();
  bool Bool() { return Byte() == 1; }
  // A count of items of at least minBytes each; fails when the rest of the
  // frame is too short to hold them.
  size_t Count(size_t minBytes);
  int32_t Int();
  float Float();
  std::string Text();
  NetworkValue Value();
  std::vector<NetworkValue> Values();
  Properties Props();
  RoomOptions Options();

 private:
  bool Need(size_t n);
  std::string_view bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

// The 4-byte big-endian length before a payload on a stream.
std::string LengthPrefix(size_t length);

}  // namespace Orvandel::Networking::Kit::Wire
