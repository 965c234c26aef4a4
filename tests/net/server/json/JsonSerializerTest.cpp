// Binding JSON payloads to reply models and writing models back: member
// conversions, alternative and path keys, setters, unknown members and the
// failures that fail a whole binding.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "net/server/json/JsonSerializer.h"
#include "tests/support/LogCapture.h"

namespace JsonSerializerTestModels {

using OPLUX::JsonModel;
using OPLUX::JsonModelBuilder;

// Apart from b, the defaults differ from zero, empty and null. A member no key touched can
// therefore be told from one that was bound to such a value.
struct Numbers {
  int32_t i = -1;
  int64_t l = -1;
  float f = -1;
  bool b = false;
  std::string s = "unset";
  std::optional<int32_t> maybe = 3;
  ::Quenthal::EnumClass hero = ::Quenthal::EnumClass::Mage;
};
// The overload is chosen by std::type_identity of the model and stands in the model's own
// namespace, where argument-dependent lookup can find it through the template argument. A new
// model needs such an overload beside it.
inline const JsonModel& DescribeJson(std::type_identity<Numbers>) {
  // Built once, on the first call, and then shared, so the reference returned stays valid. The
  // first text names the member in error messages; the list holds the JSON keys it is read from.
  static const JsonModel model = JsonModelBuilder<Numbers>("Numbers")
                                     .Field("i", &Numbers::i, {"I"})
                                     .Field("l", &Numbers::l, {"L"})
                                     .Field("f", &Numbers::f, {"F"})
                                     .Field("b", &Numbers::b, {"B"})
                                     .Field("s", &Numbers::s, {"S"})
                                     .Field("maybe", &Numbers::maybe, {"M"})
                                     .Field("hero", &Numbers::hero, {"H"});
  return model;
}

struct Row {
  std::string id;
  int32_t rank = 0;
};
inline const JsonModel& DescribeJson(std::type_identity<Row>) {
  // The name and the key differ here, which shows which one a message uses: a bad "Rk" is reported
  // as Row.rank.
  static const JsonModel model =
      JsonModelBuilder<Row>("Row").Field("id", &Row::id, {"id"}).Field("rank", &Row::rank, {"Rk"});
  return model;
}

struct Base {
  int32_t level = 0;
};
inline const JsonModel& DescribeJson(std::type_identity<Base>) {
  static const JsonModel model = JsonModelBuilder<Base>("Base").Field("level", &Base::level, {"Lv"});
  return model;
}

// Brings together the harder bindings: a base class, two members under one nested path, a value
// that passes through a setter, and containers of models and numbers.
struct Reply : Base {
  std::string room;
  int32_t is = 0;
  int32_t was = 0;
  int32_t doubled = 0;
  std::vector<Row> rows;
  std::map<std::string, int32_t> byHero;
  std::optional<Row> best;
};
inline const JsonModel& DescribeJson(std::type_identity<Reply>) {
  // "R" and "Room" both fill room, and the last key is the one used for writing. A slash steps
  // into a nested object. The setter has no getter beside it, so doubled can be read but is never
  // written. Inherit adds the members of Base, which are written after the model's own.
  static const JsonModel model =
      JsonModelBuilder<Reply>("Reply")
          .Field("room", &Reply::room, {"R", "Room"})
          .Field("is", &Reply::is, {"HC/G/is"})
          .Field("was", &Reply::was, {"HC/G/was"})
          .Setter<int32_t>("doubled", {"D"}, [](Reply& r, int32_t v) { r.doubled = 2 * v; })
          .Field("rows", &Reply::rows, {"Rows"})
          .Field("byHero", &Reply::byHero, {"ByHero"})
          .Field("best", &Reply::best, {"Best"})
          .Inherit<Base>();
  return model;
}

// A readable member whose setter keeps it within 0..100.
struct Volume {
  int32_t level = 50;
};
inline const JsonModel& DescribeJson(std::type_identity<Volume>) {
  // A property goes through its two functions in both directions, so the bounds hold for whatever
  // a payload brings: 250 becomes 100 and -5 would become 0.
  static const JsonModel model = JsonModelBuilder<Volume>("Volume").Property<int32_t>(
      "level", {"V"}, [](const Volume& v) { return v.level; },
      [](Volume& v, int32_t level) { v.level = level < 0 ? 0 : (level > 100 ? 100 : level); });
  return model;
}

// A session reply, whose id no log line may show.
struct Session {
  std::string id;
  std::string proof;
};
inline const JsonModel& DescribeJson(std::type_identity<Session>) {
  // The second key is a path, which shows that values inside a nested object are masked in the
  // trace too.
  static const JsonModel model = JsonModelBuilder<Session>("Session")
                                     .Field("id", &Session::id, {"sessid"})
                                     .Field("proof", &Session::proof, {"Sig/auth"});
  return model;
}

// Two members claim one key.
struct Clash {
  int32_t a = 0;
  int32_t b = 0;
};
inline const JsonModel& DescribeJson(std::type_identity<Clash>) {
  // Building this model does not fail by itself. The clash over "X" comes out as an error when a
  // payload is bound to it.
  static const JsonModel model =
      JsonModelBuilder<Clash>("Clash").Field("a", &Clash::a, {"X"}).Field("b", &Clash::b, {"Y", "X"});
  return model;
}

}  // namespace JsonSerializerTestModels

namespace {

using namespace JsonSerializerTestModels;
using Engine::JsonValue;
using OPLUX::JsonSerializer;
using Quenthal::Testing::LogCapture;

JsonValue Parse(const std::string& text) {
  auto read = Engine::JsonReader::Parse(text);
  // An EXPECT, because the fatal assertions of gtest can only be used in functions that return
  // void. After bad text the test therefore goes on with whatever value the reader left.
  EXPECT_TRUE(read.ok) << text;
  return read.value;
}

class JsonSerializerTest : public ::testing::Test {
 protected:
  // The serializer's debug switch is run-wide state. Resetting it here keeps a test that stops
  // early from leaving the trace on for the next one.
  void TearDown() override { Engine::RunWideState::Reset(); }
};

TEST_F(JsonSerializerTest, ScalarMembersConvertOrFailTheWholeBinding) {
  struct Case {
    const char* payload;
    bool ok;
    // Not looked at when ok is false.
    Numbers expected;
  };
  // Starts from the default model and changes one member, so each case also demands that all other
  // members keep their defaults.
  auto with = [](auto change) {
    Numbers n;
    change(n);
    return n;
  };
  // A whole number may come as text, with spaces around it, or as 7.0, but not as 7.5. 3000000000
  // is above the int32_t limit of 2147483647 and fits in int64_t. Null fails numbers and booleans,
  // empties a string and clears an optional. Enum names ignore case, numbers work as well, and an
  // unknown name or null gives WeaponShield without failing.
  const Case cases[] = {
      {R"({"I":"7"})", true, with([](Numbers& n) { n.i = 7; })},
      {R"({"I":7})", true, with([](Numbers& n) { n.i = 7; })},
      {R"({"I":" -7 "})", true, with([](Numbers& n) { n.i = -7; })},
      {R"({"I":7.0})", true, with([](Numbers& n) { n.i = 7; })},
      {R"({"I":7.5})", false, {}},
      {R"({"I":null})", false, {}},
      {R"({"I":true})", false, {}},
      {R"({"I":"seven"})", false, {}},
      {R"({"I":3000000000})", false, {}},
      {R"({"L":3000000000})", true, with([](Numbers& n) { n.l = 3000000000; })},
      {R"({"F":12.5})", true, with([](Numbers& n) { n.f = 12.5f; })},
      {R"({"F":"1,250.5"})", true, with([](Numbers& n) { n.f = 1250.5f; })},
      {R"({"F":12})", true, with([](Numbers& n) { n.f = 12; })},
      {R"({"F":null})", false, {}},
      {R"({"B":true})", true, with([](Numbers& n) { n.b = true; })},
      {R"({"B":"TRUE"})", true, with([](Numbers& n) { n.b = true; })},
      {R"({"B":1})", false, {}},
      {R"({"B":null})", false, {}},
      {R"({"S":"x"})", true, with([](Numbers& n) { n.s = "x"; })},
      {R"({"S":null})", true, with([](Numbers& n) { n.s = ""; })},
      {R"({"S":5})", false, {}},
      {R"({"M":null})", true, with([](Numbers& n) { n.maybe = std::nullopt; })},
      {R"({"M":"4"})", true, with([](Numbers& n) { n.maybe = 4; })},
      {R"({"H":"archer"})", true, with([](Numbers& n) { n.hero = Quenthal::EnumClass::Archer; })},
      {R"({"H":"ARCHER"})", true, with([](Numbers& n) { n.hero = Quenthal::EnumClass::Archer; })},
      {R"({"H":4})", true, with([](Numbers& n) { n.hero = Quenthal::EnumClass::Archer; })},
      {R"({"H":"4"})", true, with([](Numbers& n) { n.hero = Quenthal::EnumClass::Archer; })},
      {R"({"H":"Dragon"})", true, with([](Numbers& n) { n.hero = Quenthal::EnumClass::WeaponShield; })},
      {R"({"H":null})", true, with([](Numbers& n) { n.hero = Quenthal::EnumClass::WeaponShield; })},
  };
  for (const Case& c : cases) {
    auto result = JsonSerializer::Deserialize<Numbers>(Parse(c.payload));
    EXPECT_EQ(result.ok(), c.ok) << c.payload << " " << result.error;
    if (!c.ok) {
      EXPECT_FALSE(result.value) << c.payload;
      // The message must name the model and go on to a member, so a failed reply can be traced to
      // its field.
      EXPECT_NE(result.error.find("Numbers."), std::string::npos) << result.error;
      continue;
    }
    ASSERT_TRUE(result.value) << c.payload;
    const Numbers& n = *result.value;
    EXPECT_EQ(n.i, c.expected.i) << c.payload;
    EXPECT_EQ(n.l, c.expected.l) << c.payload;
    EXPECT_EQ(n.f, c.expected.f) << c.payload;
    EXPECT_EQ(n.b, c.expected.b) << c.payload;
    EXPECT_EQ(n.s, c.expected.s) << c.payload;
    EXPECT_EQ(n.maybe, c.expected.maybe) << c.payload;
    EXPECT_EQ(n.hero, c.expected.hero) << c.payload;
  }
}

TEST_F(JsonSerializerTest, AlternativeKeysPathsSettersListsMapsAndBaseMembersBind) {
  // Made before the binding, so that it catches the lines the binding logs.
  LogCapture log;
  auto result = JsonSerializer::Deserialize<Reply>(Parse(R"({
      "R": "room-1", "HC": {"G": {"is": 5, "was": 9}}, "D": 4, "Lv": 3,
      "Rows": [{"id": "a", "Rk": 1}, {"id": "b", "Rk": "2"}],
      "ByHero": {"Mage": 10, "Archer": "11"}, "Best": {"id": "a", "Rk": 1}})"));
  ASSERT_TRUE(result.ok()) << result.error;
  const Reply& reply = *result.value;
  EXPECT_EQ(reply.room, "room-1");
  EXPECT_EQ(reply.is, 5);
  EXPECT_EQ(reply.was, 9);
  // The payload holds 4 and the setter doubles it, so 8 shows that the setter ran and ran once.
  EXPECT_EQ(reply.doubled, 8);
  EXPECT_EQ(reply.level, 3);
  ASSERT_EQ(reply.rows.size(), 2u);
  EXPECT_EQ(reply.rows[1].id, "b");
  EXPECT_EQ(reply.rows[1].rank, 2);
  EXPECT_EQ(reply.byHero, (std::map<std::string, int32_t>{{"Archer", 11}, {"Mage", 10}}));
  ASSERT_TRUE(reply.best);
  EXPECT_EQ(reply.best->rank, 1);
  // The objects "HC" and "G" are not members themselves. No error line means that they count as
  // known because the paths lead through them.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

  // The other key for room works as well. Null is accepted for the optional and also at the start
  // of a path, where a number would fail the binding.
  auto other = JsonSerializer::Deserialize<Reply>(Parse(R"({"Room": "room-2", "Best": null, "HC": null})"));
  ASSERT_TRUE(other.ok());
  EXPECT_EQ(other.value->room, "room-2");
  EXPECT_FALSE(other.value->best);
}

TEST_F(JsonSerializerTest, AnUnknownMemberIsOneErrorLineAndTheRestStillBinds) {
  LogCapture log;
  auto result = JsonSerializer::Deserialize<Row>(Parse(R"({"id": "a", "Extra": 1, "Rk": 4})"));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value->id, "a");
  // "Rk" stands after the unknown key in the payload, so binding it shows that the loop over the
  // members did not stop there.
  EXPECT_EQ(result.value->rank, 4);
  ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains(R"(class Row is missing public field or property with attribute [JsonSerializable("Extra")])"));

  // An object under a key that no path starts with is unknown as a whole.
  log.Clear();
  ASSERT_TRUE(JsonSerializer::Deserialize<Row>(Parse(R"({"HC": {"G": {"is": 5}}})")).ok());
  // One line, not three: the inner "G" and "is" are not reported separately.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains(R"([JsonSerializable("HC")])"));
}

TEST_F(JsonSerializerTest, PayloadsThatDoNotFitTheirModelFailWithTheirReason) {
  struct Case {
    const char* payload;
    const char* reason;
  };
  // The reason names the innermost member that failed: a bad "Rk" in a list is Row.rank, not
  // Reply.rows. An inherited member goes by the model being bound, so "Lv" is Reply.level although
  // Base declares it. A number in the middle of a path is reported by its key.
  const Case cases[] = {
      {R"({"Rows": {"id": "a"}})", "Reply.rows"},
      {R"({"Rows": [{"Rk": "x"}]})", "Row.rank"},
      {R"({"ByHero": [1, 2]})", "Reply.byHero"},
      {R"({"ByHero": {"Mage": null}})", "Reply.byHero"},
      {R"({"HC": 5})", "\"HC\" is 5"},
      {R"({"Lv": 1.5})", "Reply.level"},
  };
  for (const Case& c : cases) {
    auto result = JsonSerializer::Deserialize<Reply>(Parse(c.payload));
    EXPECT_FALSE(result.ok()) << c.payload;
    EXPECT_FALSE(result.value) << c.payload;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.payload << ": " << result.error;
  }
  // The payload does not contain "X" at all, and the binding still fails: the clash lies in the
  // model, not in the data.
  auto clash = JsonSerializer::Deserialize<Clash>(Parse(R"({"Y": 1})"));
  EXPECT_FALSE(clash.ok());
  EXPECT_NE(clash.error.find("\"X\""), std::string::npos) << clash.error;
}

TEST_F(JsonSerializerTest, NullGivesNoModelAndAScalarWhereAModelBelongsLeavesTheDefault) {
  // A default JsonValue is null. The result is good but empty, so callers must check value as well
  // as ok before using it.
  auto none = JsonSerializer::Deserialize<Row>(JsonValue());
  EXPECT_TRUE(none.ok());
  EXPECT_FALSE(none.value);

  LogCapture log;
  // A list or map of the wrong kind fails the whole reply, but a number in the place of a model
  // does not. The model is still created with its defaults, so best is present with an empty id,
  // the list keeps its one row, and the log tells what was skipped.
  auto result = JsonSerializer::Deserialize<Reply>(Parse(R"({"Best": 5, "Rows": [7]})"));
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_TRUE(result.value->best);
  EXPECT_EQ(result.value->best->id, "");
  ASSERT_EQ(result.value->rows.size(), 1u);
  EXPECT_TRUE(log.Contains("cannot deserialize 5 into Row ; unsupported format"));
}

TEST_F(JsonSerializerTest, WritingNamesEachReadableMemberByItsLastKey) {
  Reply reply;
  reply.room = "r9";
  reply.is = 5;
  reply.doubled = 6;
  reply.level = 2;
  reply.rows = {{"a", 1}};
  reply.byHero = {{"Mage", 3}};
  // The path keys are written flat, as one name with slashes, and not as nested objects. The 6 in
  // doubled is missing because that member has no getter. Empty optionals are written as null, and
  // the order is that of the description with the base last.
  EXPECT_EQ(JsonSerializer::Serialize(reply).ToJson(),
            R"({"Room":"r9","HC/G/is":5,"HC/G/was":0,"Rows":[{"id":"a","Rk":1}],"ByHero":{"Mage":3},)"
            R"("Best":null,"Lv":2})");

  Numbers numbers;
  // One half is exact in binary, so both the text and the comparison after reading back can be
  // exact.
  numbers.f = 0.5f;
  numbers.maybe = std::nullopt;
  EXPECT_EQ(JsonSerializer::Serialize(numbers).ToJson(),
            R"({"I":-1,"L":-1,"F":0.5,"B":false,"S":"unset","M":null,"H":"Mage"})");
  // What is written reads back as the same model.
  auto again = JsonSerializer::Deserialize<Numbers>(JsonSerializer::Serialize(numbers));
  // The round trip covers the enum, which is written as its name, and the empty optional, which is
  // written as null and accepted again.
  ASSERT_TRUE(again.ok()) << again.error;
  EXPECT_EQ(again.value->hero, Quenthal::EnumClass::Mage);
  EXPECT_EQ(again.value->f, 0.5f);
}

TEST_F(JsonSerializerTest, APropertyIsReadThroughItsSetterAndWrittenThroughItsGetter) {
  auto loud = JsonSerializer::Deserialize<Volume>(Parse(R"({"V": 250})"));
  ASSERT_TRUE(loud.ok());
  EXPECT_EQ(loud.value->level, 100);
  EXPECT_EQ(JsonSerializer::Serialize(*loud.value).ToJson(), R"({"V":100})");
  // Without the key the setter is not called and the default of 50 stays.
  EXPECT_EQ(JsonSerializer::Deserialize<Volume>(Parse("{}")).value->level, 50);
}

TEST_F(JsonSerializerTest, TheDebugSwitchTracesEachBoundKey) {
  LogCapture log;
  JsonSerializer::debug = true;
  ASSERT_TRUE(JsonSerializer::Deserialize<Row>(Parse(R"({"id": "a", "Rk": 4})")).ok());
  EXPECT_TRUE(log.Contains(">>>> Deserializing Row"));
  EXPECT_TRUE(log.Contains("Rk -> Row.rank  :  4"));
  EXPECT_TRUE(log.Contains(">>>> done Row"));

  // Masking concerns the trace alone: the model still receives the full values. For a path the
  // trace shows the last part of the key, here "auth".
  auto session = JsonSerializer::Deserialize<Session>(Parse(R"({"sessid": "s-secret-9", "Sig": {"auth": "d1g3st"}})"));
  ASSERT_TRUE(session.ok());
  EXPECT_EQ(session.value->id, "s-secret-9");
  EXPECT_EQ(session.value->proof, "d1g3st");
  EXPECT_TRUE(log.Contains("sessid -> Session.id  :  ***"));
  EXPECT_TRUE(log.Contains("auth -> Session.proof  :  ***"));
  EXPECT_FALSE(log.Contains("s-secret-9"));
  EXPECT_FALSE(log.Contains("d1g3st"));
  // A number does not fit a string member, so this fails. The error is a second way a value could
  // reach a log, so it must name Session.id without repeating what the payload held.
  auto malformed = JsonSerializer::Deserialize<Session>(Parse(R"({"sessid": 987654321})"));
  ASSERT_FALSE(malformed.ok());
  EXPECT_NE(malformed.error.find("Session.id"), std::string::npos) << malformed.error;
  EXPECT_EQ(malformed.error.find("987654321"), std::string::npos) << malformed.error;
  // The reset must switch the trace off again, which is what TearDown relies on.
  Engine::RunWideState::Reset();
  EXPECT_FALSE(JsonSerializer::debug);
}

}  // namespace
