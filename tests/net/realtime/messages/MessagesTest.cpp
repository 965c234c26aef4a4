// The layer's message records in their byte form: the documented bytes of
// a few records, the packed int's boundaries, texts and characters at their
// limits, and the tagged values' refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/realtime/messages/ConnectionMessages.h"
#include "net/realtime/messages/CustomMessages.h"
#include "net/realtime/messages/ParameterMessages.h"
#include "net/realtime/messages/ViewMessages.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Orvandel::Networking;
using namespace Orvandel::Networking::Messages;
using Bytes = std::vector<int>;

// Runs the record's own Serialize and widens each byte through uint8_t, so a byte of 128 or more
// compares equal to a literal such as 251 instead of coming out negative where char is signed. The
// writer's Ok() is not looked at: a refused record shows only as missing bytes.
template <class Record>
Bytes Write(const Record& record) {
  MessageWriter writer;
  record.Serialize(writer);
  Bytes bytes;
  for (char c : writer.Bytes()) bytes.push_back(static_cast<uint8_t>(c));
  return bytes;
}

// The way back from Write: values 0 to 255 become chars one at a time, so zero bytes stay in the
// string instead of ending it.
std::string Raw(const Bytes& bytes) {
  std::string raw;
  for (int b : bytes) raw.push_back(static_cast<char>(b));
  return raw;
}

// Needs a record that can be default-constructed, since Deserialize fills an existing one. Neither
// Ok() nor AtEnd() is checked here, so a test that cares about leftover bytes has to drive a
// MessageReader itself.
template <class Record>
Record Read(const Bytes& bytes) {
  const std::string raw = Raw(bytes);
  MessageReader reader(raw);
  Record record;
  record.Deserialize(reader);
  return record;
}

TEST(NetworkMessages, RecordsHaveTheirDocumentedBytes) {
  PublicMessage message;
  message.messageID = 12;
  message.parameter1 = std::string("ab");
  // Byte by byte: 1 is the flags (parameter1 present), 1 the int tag, 12 0 0 0 the id with its low
  // byte first, 0 the text tag, 2 0 the length in two bytes, then 'a' and 'b'. With no parameters
  // the flags are 0 and the record ends after the id.
  EXPECT_EQ(Write(message), (Bytes{1, 1, 12, 0, 0, 0, 0, 2, 0, 97, 98}));
  EXPECT_EQ(Write(PublicMessage{.messageID = 12}), (Bytes{0, 1, 12, 0, 0, 0}));

  InputData input;
  input.playerID = 2;
  input.executeTimestamp = 1.5f;
  input.compressedInput = 300;
  // The player id 2 packs into one byte. 1.5f is 0x3FC00000, sent low byte first as 0 0 192 63.
  // The input 300 is past 240, so it packs as 241 and the remainder 300 - 240 = 60.
  EXPECT_EQ(Write(input), (Bytes{2, 0, 0, 192, 63, 241, 60}));
  // An unset id goes out as -1, the five-byte packed form, and the empty player list as a two-byte
  // count of zero.
  EXPECT_EQ(Write(ConnectingInfo{}), (Bytes{251, 255, 255, 255, 255, 0, 0}));

  const PublicMessage back = Read<PublicMessage>({1, 1, 12, 0, 0, 0, 0, 2, 0, 97, 98});
  EXPECT_EQ(IntOf(back.messageID), 12);
  EXPECT_EQ(TextOf(back.parameter1), "ab");
  EXPECT_TRUE(IsNone(back.parameter2));
}

// Each pair of neighbours sits on either side of a change of length. Up to 240 the value is its
// own byte. Up to 2287 it is 241 + (v - 240) / 256 and the remainder: 2287 gives 2047, so 248 and
// 255. Up to 67823 it is 249 and v - 2288, high byte first. Beyond that, 250 or 251 leads three or
// four bytes, low byte first. A negative int counts as its unsigned value, so -1 takes the longest
// form.
TEST(NetworkMessages, PackedIntsTakeTheirBytesAtEveryBoundary) {
  const struct {
    int32_t value;
    Bytes bytes;
  } cases[] = {{0, {0}},
               {240, {240}},
               {241, {241, 1}},
               {2287, {248, 255}},
               {2288, {249, 0, 0}},
               {67823, {249, 255, 255}},
               {67824, {250, 240, 8, 1}},
               {16777215, {250, 255, 255, 255}},
               {16777216, {251, 0, 0, 0, 1}},
               {-1, {251, 255, 255, 255, 255}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    MessageWriter writer;
    writer.PackedInt(c.value);
    Bytes bytes;
    for (char ch : writer.Bytes()) bytes.push_back(static_cast<uint8_t>(ch));
    EXPECT_EQ(bytes, c.bytes);
    MessageReader reader(writer.Bytes());
    EXPECT_EQ(reader.PackedInt(), c.value);
    // AtEnd() matters as much as the value: a reader that took one byte too few would shift every
    // field after this one.
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());
  }
}

TEST(NetworkMessages, EveryRecordReadsBackWhatItWrote) {
  ConnectingInfo info;
  info.myID = 3;
  info.playersIDs = {1, 3, 5000, -1};
  // Written and read by hand rather than through Write and Read, because those give no access to
  // the reader and its AtEnd().
  MessageWriter w;
  info.Serialize(w);
  MessageReader r(w.Bytes());
  ConnectingInfo infoBack;
  infoBack.Deserialize(r);
  EXPECT_EQ(infoBack.playersIDs, info.playersIDs);
  EXPECT_TRUE(r.AtEnd());

  NetworkViewSyncData sync;
  sync.networkViewID = 2001;
  sync.position = {1, 2, 3};
  // Deliberately not of unit length: a reader that normalised rotations would bring back about
  // 0.55 and 0.83 instead of 0.5 and 0.75.
  sync.rotation = {0, 0, 0.5f, 0.75f};
  sync.velocity = {4, 5, 6};
  sync.angularVelocity = {7, 8, 9};
  sync.timestamp = 12.25f;
  const auto syncBack = Read<NetworkViewSyncData>(Write(sync));
  EXPECT_EQ(syncBack.networkViewID, 2001);
  EXPECT_EQ(syncBack.rotation, sync.rotation);
  EXPECT_EQ(syncBack.angularVelocity, sync.angularVelocity);
  EXPECT_FLOAT_EQ(syncBack.timestamp, 12.25f);

  PropertyChanged property;
  property.playerProperty = true;
  property.playerID = 2;
  property.propertyName = "ping";
  property.propertyValue = ::Engine::Vector2{1, 2};
  const auto propertyBack = Read<PropertyChanged>(Write(property));
  EXPECT_EQ(propertyBack.propertyName, "ping");
  EXPECT_EQ(propertyBack.propertyValue, property.propertyValue);

  InternalMessage internal;
  internal.messageID = 1000;
  internal.parameter1 = 7;
  internal.parameter2 = true;
  internal.parameter4 = Quaternion{0, 0, 1, 0};
  const Bytes internalBytes = Write(internal);
  // The flags lead the record, one bit per parameter: 1, 2 and 8 for the first, second and fourth.
  // The third is unset, so its 4 is missing and the reader must give none there without consuming
  // a byte.
  EXPECT_EQ(internalBytes.front(), 1 + 2 + 8);
  const auto internalBack = Read<InternalMessage>(internalBytes);
  EXPECT_EQ(internalBack.parameter2, NetworkValue(true));
  EXPECT_TRUE(IsNone(internalBack.parameter3));
  EXPECT_EQ(internalBack.parameter4, internal.parameter4);

  Pong pong{.playerID = 4, .timestamp = 1, .serverTime = 2};
  EXPECT_FLOAT_EQ(Read<Pong>(Write(pong)).serverTime, 2);
  EXPECT_EQ(Read<StartGame>(Write(StartGame{.startGameTime = 123456})).startGameTime, 123456);
}

TEST(NetworkMessages, CharactersAndTextsKeepToTheirLimits) {
  MessageWriter w;
  // A character travels as tag 7 and its low byte alone, so 0x0141 goes out as 0x41 and reads back
  // as 'A'. Only characters up to 0xFF survive the trip.
  CustomMessages::WriteAsType(char16_t{0x0141}, w);
  EXPECT_EQ(w.Bytes(), std::string("\x07\x41", 2));
  MessageReader r(w.Bytes());
  EXPECT_EQ(CustomMessages::GetNextValue(r), NetworkValue(char16_t{0x41}));

  // A missing text is an empty one.
  NetworkViewCreate create;
  create.networkViewID = 5;
  const auto createBack = Read<NetworkViewCreate>(Write(create));
  EXPECT_EQ(createBack.prefabPath, "");
  EXPECT_EQ(createBack.networkViewID, 5);
  EXPECT_EQ(createBack.rotation, Quaternion{});

  Quenthal::Testing::LogCapture log;
  MessageWriter big;
  big.Text(std::string(32767, 'a'));
  EXPECT_TRUE(big.Ok());
  big.Text(std::string(32768, 'a'));
  EXPECT_FALSE(big.Ok()) << "a text of 32,768 bytes cannot be written";
  // The refused text adds neither its count nor part of its bytes: only the first text's two-byte
  // count and 32767 bytes are there.
  EXPECT_EQ(big.Bytes().size(), 2u + 32767u);
  // The count is 0x8000, low byte first, and the literal needs its explicit length because it
  // starts with a zero byte. All 32768 bytes really follow, so the refusal comes from the count
  // and not from running out of input.
  const std::string tooLong = std::string("\x00\x80", 2) + std::string(32768, 'a');
  MessageReader refused(tooLong);
  EXPECT_EQ(refused.Text(), "");
  EXPECT_FALSE(refused.Ok()) << "a count of 32,768 is refused";
}

TEST(NetworkMessages, AWriterStopsAtItsFirstRefusalSoNoRecordReadsBackShifted) {
  Quenthal::Testing::LogCapture log;
  const std::string tooLong(40000, 'p');
  NetworkViewCreate create;
  create.prefabPath = tooLong;
  // Set although it must not be sent: were the id written after the refused path, a reader would
  // take its bytes for the path's count.
  create.networkViewID = 7;
  MessageWriter path;
  create.Serialize(path);
  EXPECT_FALSE(path.Ok());
  EXPECT_TRUE(path.Bytes().empty()) << "nothing after the refused path";

  MessageWriter array;
  // 70000 entries are more than a two-byte count can express (65535). The four bytes left are
  // Int(1); Int(2) is dropped because the writer has already refused.
  array.Int(1).IntArray(std::vector<int32_t>(70000, 3)).Int(2);
  EXPECT_FALSE(array.Ok());
  EXPECT_EQ(array.Bytes().size(), 4u);

  // No id: the first parameter is not written to be read as one.
  InternalMessage noId;
  noId.messageID = NoValue();
  noId.parameter1 = 5;
  MessageWriter message;
  noId.Serialize(message);
  EXPECT_FALSE(message.Ok());
  // Even the flags byte, which otherwise leads the record, must not be left behind.
  EXPECT_TRUE(message.Bytes().empty());
}

TEST(NetworkMessages, AnUnknownTagOrAnUntaggedValueIsLoggedAndNothingMore) {
  Quenthal::Testing::LogCapture log;
  // Tag 9 has no entry in the table. Since its length is unknown the reader cannot skip the value,
  // so it stops right after the tag and the next byte read is 1.
  const std::string unknown("\x09\x01\x02", 3);
  MessageReader reader(unknown);
  EXPECT_TRUE(IsNone(CustomMessages::GetNextValue(reader)));
  EXPECT_EQ(log.Count(Engine::LogType::Error, CustomMessages::UnknownTypeError), 1u);
  EXPECT_EQ(reader.Byte(), 1) << "nothing past the tag was read";

  MessageWriter writer;
  EXPECT_FALSE(CustomMessages::WriteAsType(NoValue(), writer));
  EXPECT_TRUE(writer.Bytes().empty());
  // The log was not cleared in between: one error from the read above, one from this write.
  EXPECT_EQ(log.Count(Engine::LogType::Error, CustomMessages::UnknownTypeError), 2u);

  // A parameter that cannot be written is absent, flag and all: the reader
  // takes the next one as the next one.
  log.Clear();
  PublicMessage message;
  message.messageID = 3;
  message.parameter2 = 9;
  const Bytes bytes = Write(message);
  // Only the second parameter's bit is set. The none before it costs no byte, so 9 must come back
  // as parameter2 and not slide into parameter1.
  EXPECT_EQ(bytes.front(), 2);
  EXPECT_EQ(IntOf(Read<PublicMessage>(bytes).parameter2), 9);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "a none parameter is simply absent";

  // A kind outside the table (a kit's custom type) is left out flag and
  // all, with the error line, so the parameter after it reads whole.
  InternalMessage internal;
  internal.messageID = 1000;
  internal.parameter1 = CustomValue{65, "xyz"};
  internal.parameter2 = true;
  const Bytes internalBytes = Write(internal);
  EXPECT_EQ(internalBytes.front(), 2);
  EXPECT_EQ(log.Count(Engine::LogType::Error, CustomMessages::UnknownTypeError), 1u);
  const auto back = Read<InternalMessage>(internalBytes);
  EXPECT_TRUE(IsNone(back.parameter1));
  EXPECT_EQ(back.parameter2, NetworkValue(true));

  // So is a text too long for a message: no bare tag is left behind.
  log.Clear();
  internal.parameter1 = std::string(40000, 'x');
  const Bytes longBytes = Write(internal);
  EXPECT_EQ(longBytes.front(), 2);
  // Exactly one error of whatever kind: the text's length is reported, and no unknown-type line
  // comes on top of it.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("a text of 40000 bytes is over the 32767 a message holds"));
  const auto longBack = Read<InternalMessage>(longBytes);
  EXPECT_TRUE(IsNone(longBack.parameter1));
  EXPECT_EQ(longBack.parameter2, NetworkValue(true));
  // The same text written directly, without a record around it: the text tag must be gone as well,
  // or a reader would take whatever follows for a length.
  MessageWriter bare;
  EXPECT_FALSE(CustomMessages::WriteAsType(std::string(40000, 'x'), bare));
  EXPECT_TRUE(bare.Bytes().empty());
}

}  // namespace
