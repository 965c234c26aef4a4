// The record reader fills objects straight from text; reading the text's
// tree is the reference it must match: the same objects, log lines and
// errors, or it gives up and the tree decides.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/config/PropertyTree.h"
#include "core/json/ICustomJsonSerialization.h"
#include "core/json/IDeserializationCallback.h"
#include "core/json/Json.h"
#include "core/json/JsonRecordReader.h"
#include "core/reflection/TypeRegistry.h"
#include "tests/core/ExceptionPolicy.h"
#include "tests/support/LogCapture.h"

namespace RecordReaderTests {

using Orvandel::PropertyTree;
using Orvandel::TypeInfo;
using Orvandel::TypeRegistry;
using Orvandel::Serialization::Json::DeserializationArgs;
using Orvandel::Serialization::Json::DeserializedObject;
using Orvandel::Serialization::Json::Json;
using Orvandel::Serialization::Json::JsonRecordReader;

// The virtual destructor makes the class polymorphic, which std::dynamic_pointer_cast in the tests
// needs to find out whether a Number or a Text was made. Since Value is registered as abstract, a
// text has to name the derived class in its type marker.
struct Value {
  virtual ~Value() = default;
};
struct Number : Value {
  int32_t number = 0;
};
struct Text : Value {
  std::string text;
};

// Its callback leaves a trace in a written field.
struct Inner : Orvandel::IDeserializationCallback {
  int32_t a = 0;
  std::string b;
  int32_t seen = 0;
  // Overwrites what the text gave for seen, so the result shows when the callback ran. With a = 3
  // it leaves 103; a call made before the members were filled would see a = 0, and the written
  // seen would then replace the 100.
  void OnDeserialization(const void*) override { seen = a + 100; }
};

// Registers no fields of its own, so its content passes only through Serialize and Deserialize.
// The text is stored backwards: "abc" is written as "cba" and turned round again on reading, so a
// reader that bypassed these two methods would show.
struct Custom : Orvandel::Serialization::Json::ICustomJsonSerialization {
  std::string secret;
  std::shared_ptr<PropertyTree> Serialize() const override {
    auto tree = std::make_shared<PropertyTree>();
    tree->AddProperty("reversed", std::string(secret.rbegin(), secret.rend()));
    return tree;
  }
  void Deserialize(const std::shared_ptr<PropertyTree>& tree) override {
    // Without the "reversed" key secret keeps the value it had.
    if (auto property = tree->GetProperty("reversed")) secret.assign(property->Value().rbegin(), property->Value().rend());
  }
};

// Gathers one member for each kind of field the reader has to fill: a polymorphic pointer, a
// nested record, containers, an optional, a raw tree, a self-serializing type, an aliased name, an
// accessor and a pointer to its own type. A new kind of field belongs here, in RegisterTypes and
// in Sample.
struct Entry {
  std::shared_ptr<Value> value;
  uint32_t version = 0;
  Inner inner;
  std::vector<int32_t> list;
  std::map<int32_t, std::string> byId;
  std::optional<int32_t> maybe;
  std::shared_ptr<PropertyTree> tree;
  Custom custom;
  std::string aliased;
  int32_t stored = 0;  // reached through accessors only
  std::shared_ptr<Entry> next;
};

using Entries = std::map<std::string, std::shared_ptr<Entry>>;

// Runs from SetUp, so the same types are registered again before each test and each parameter. The
// module given for Number and Text is the part after the comma in a type marker such as
// "RecordReaderTests.Number, RecordReaderTests".
void RegisterTypes() {
  TypeRegistry::Register<Value>("RecordReaderTests.Value").Abstract();
  TypeRegistry::Register<Number>("RecordReaderTests.Number")
      .Module("RecordReaderTests")
      .Base<Value>()
      .Field("number", &Number::number);
  TypeRegistry::Register<Text>("RecordReaderTests.Text").Module("RecordReaderTests").Base<Value>().Field("text", &Text::text);
  TypeRegistry::Register<Inner>("RecordReaderTests.Inner")
      .Implements<Orvandel::IDeserializationCallback>()
      .Field("a", &Inner::a)
      .Field("b", &Inner::b)
      .Field("seen", &Inner::seen);
  TypeRegistry::Register<Custom>("RecordReaderTests.Custom")
      .Implements<Orvandel::Serialization::Json::ICustomJsonSerialization>();
  // The last argument of "aliased" gives the field a second name, "al", and "stored" is reached
  // through a getter and a setter instead of a member pointer. The table of documents uses these
  // exact names, so renaming a field here turns its cases into unknown-key cases.
  TypeRegistry::Register<Entry>("RecordReaderTests.Entry")
      .Field("value", &Entry::value)
      .Field("version", &Entry::version)
      .Field("inner", &Entry::inner)
      .Field("list", &Entry::list)
      .Field("byId", &Entry::byId)
      .Field("maybe", &Entry::maybe)
      .Field("tree", &Entry::tree)
      .Field("custom", &Entry::custom)
      .Field("aliased", &Entry::aliased, Orvandel::FieldFlags::None, "al")
      .Property<int32_t>(
          "stored", [](const Entry& e) { return e.stored; }, [](Entry& e, int32_t v) { e.stored = v; })
      .Field("next", &Entry::next);
}

// What one way of reading made of a text.
struct Outcome {
  std::string error;  // the exception's type and text, if one escaped
  // The object written back as JSON, or "<nothing>" if none was made. It stays empty when an
  // exception escaped before the writing was done.
  std::string written;
  std::vector<std::string> logs;  // sorted: the order of lines may differ
};

// Compares the logs as plain vectors, which works because Run has sorted them; an Outcome filled
// elsewhere would need the same sorting.
bool operator==(const Outcome& a, const Outcome& b) {
  return a.error == b.error && a.written == b.written && a.logs == b.logs;
}

// GoogleTest finds this operator through the namespace of Outcome and prints both sides of a
// failed comparison with it, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "error '" << o.error << "' written '" << o.written << "' logs";
  for (const auto& line : o.logs) out << " [" << line << "]";
  return out;
}

template <class Read>
Outcome Run(Read&& read) {
  // Created before the try block so that lines logged ahead of an exception are still there to be
  // collected after the catch.
  Quenthal::Testing::LogCapture log;
  Outcome outcome;
  try {
    const DeserializedObject made = read();
    // Two objects count as equal if they are written as the same text, so a difference in a member
    // the writer leaves out goes unnoticed. The writing happens inside the try and under the log
    // capture, so its errors and log lines are part of the outcome too.
    outcome.written = made ? Json::SerializeToString(*made.type, made.object.get()) : "<nothing>";
  } catch (const std::exception& e) {
    // The dynamic type is part of the error, so two exceptions with the same message but different
    // classes do not compare equal.
    outcome.error = std::string(typeid(e).name()) + ": " + e.what();
  }
  for (const auto& line : log.Lines()) outcome.logs.push_back(line.message);
  std::sort(outcome.logs.begin(), outcome.logs.end());
  return outcome;
}

Outcome ThroughTree(const TypeInfo& type, const std::string& text) {
  // The reference way: the text becomes a tree first, and the object is filled from that.
  return Run([&] { return Json::DeserializeFromPropertyTree(type, Json::GetPropertyTreeFromJson(text)); });
}

// The reader alone; `streamed` tells whether it read the text itself.
Outcome ThroughReader(const TypeInfo& type, const std::string& text, bool& streamed) {
  streamed = false;
  return Run([&] {
    DeserializationArgs args;
    DeserializedObject made;
    // If TryRead throws, this assignment never happens and streamed stays false. ExpectSameReading
    // therefore sees an error from the reader as "not streamed, with an error text" and a plain
    // refusal as "not streamed, without one".
    streamed = JsonRecordReader::TryRead(type, text, args, made);
    return made;
  });
}

// Both ways agree on the text. Where the reader gives up, the public entry
// falls back to the tree, so only its result is compared; the reader's
// attempt may have logged a line twice.
void ExpectSameReading(const TypeInfo& type, const std::string& text, std::optional<bool> streams = std::nullopt) {
  // Each way reads the text afresh and captures its own log, so lines from one run do not count in
  // another.
  const Outcome tree = ThroughTree(type, text);
  bool streamed = false;
  const Outcome reader = ThroughReader(type, text, streamed);
  // Without a value in streams the caller accepts both a reader that finishes and one that gives
  // up; only the agreement with the tree is checked then.
  if (streams) {
    EXPECT_EQ(streamed, *streams) << text;
  }
  if (streamed) {
    EXPECT_EQ(reader, tree) << text;
  } else if (!reader.error.empty()) {
    // A format error: the same error, whatever was logged on the way.
    EXPECT_EQ(reader.error, tree.error) << text;
  }
  const Outcome entry = Run([&] { return Json::DeserializeFromString(type, text); });
  EXPECT_EQ(entry.error, tree.error) << text;
  EXPECT_EQ(entry.written, tree.written) << text;
  if (streamed) {
    EXPECT_EQ(entry.logs, tree.logs) << text;
  }
}

// The parameter is the exception policy: each test runs once with errors only reported and once
// with errors raised, and the two readings have to agree under both.
class JsonRecordReaderTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    RegisterTypes();
    Orvandel::Testing::SetThrowExceptions(GetParam());
  }
  // Goes back to false whichever parameter ran, so a raising policy does not carry over into tests
  // that run later in the same process.
  void TearDown() override { Orvandel::Testing::SetThrowExceptions(false); }

  // Three entries with different jobs: the first fills each field except next, the second holds
  // the other derived class and a nested record, and the third keeps the defaults, so null
  // pointers and empty containers are written too. The first leaves inner.seen at 0, which the
  // callback test relies on.
  static Entries Sample() {
    Entries entries;
    auto first = std::make_shared<Entry>();
    auto number = std::make_shared<Number>();
    number->number = 7;
    first->value = number;
    first->version = 2;
    first->inner.a = 3;
    // Holds quotes and U+2028, which the writer turns into escapes, so the reader has to decode
    // the text and cannot just copy it.
    first->inner.b = "b \"quoted\" \xE2\x80\xA8 line";
    first->list = {1, 2, 3};
    // Dictionary keys are text in JSON, so both keys, the negative one included, must convert back
    // to integers.
    first->byId = {{1, "one"}, {-2, "minus two"}};
    first->maybe = 5;
    first->tree = std::make_shared<PropertyTree>();
    first->tree->AddProperty("k", "v");
    first->custom.secret = "abc";
    first->aliased = "al";
    first->stored = 11;
    auto second = std::make_shared<Entry>();
    auto text = std::make_shared<Text>();
    text->text = "hello/world";
    second->value = text;
    second->next = std::make_shared<Entry>();
    second->next->version = 9;
    entries["Game.first"] = first;
    entries["Game.second"] = second;
    entries["Game.third"] = std::make_shared<Entry>();
    return entries;
  }
  static std::string SampleText() { return Json::SerializeToString(Sample()); }
};

// Two starting points: a dictionary whose values are held records, and a record at the very top of
// the text.
const TypeInfo& EntriesType() { return TypeRegistry::Of<Entries>(); }
const TypeInfo& EntryType() { return TypeRegistry::Of<Entry>(); }

TEST_P(JsonRecordReaderTest, ReadsWhatTheWriterWritesItselfAndAsTheTreeDoes) {
  const std::string text = SampleText();
  // Demands streaming: a text from the project's own writer must not need the tree.
  ExpectSameReading(EntriesType(), text, true);
  auto read = Json::DeserializeFromString<Entries>(text);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  ASSERT_TRUE(read->count("Game.first"));
  const Entry& first = *read->at("Game.first");
  // 3 + 100 from the callback, although the text itself says 0 for seen.
  EXPECT_EQ(first.inner.seen, 103);
  EXPECT_EQ(first.stored, 11);
  EXPECT_EQ(first.custom.secret, "abc");
  ASSERT_TRUE(std::dynamic_pointer_cast<Number>(first.value));
  EXPECT_EQ(std::dynamic_pointer_cast<Number>(first.value)->number, 7);
  // The temporary map from Sample lives until the end of this full expression, so the referenced
  // entry is still there while it is being written.
  ExpectSameReading(EntryType(), Json::SerializeToString(*Sample()["Game.first"]), true);
}

TEST_P(JsonRecordReaderTest, ReadsATableOfDocumentsAsTheTreeDoes) {
  // A bare member without braces, so that a case can place it first, last or twice in an object.
  const std::string number = R"("core_InstanceType":"RecordReaderTests.Number, RecordReaderTests")";
  struct Case {
    const char* what;
    std::string text;
    // True demands that the reader finishes, false that it gives up, and an empty value allows
    // either.
    std::optional<bool> streams;
  };
  // Repeated or clashing keys are where the reader must give up. The clash can appear only after
  // conversion: "1" and " 1" are different texts but the same integer key. The place of a type
  // marker matters by field: for the abstract Value a late marker still streams, while for a held
  // Entry a late marker that is not empty must go to the tree.
  const std::vector<Case> cases = {
      {"empty text", "", true},
      {"empty object", "{}", true},
      {"blank around", "  \n{ \"a\" : { \"version\" : 4 } }  trailing", true},
      {"marker not first", R"({"a":{"value":{"number":3,)" + number + "}}}", true},
      {"marker naming an unrelated class", R"({"a":{"value":{"core_InstanceType":"RecordReaderTests.Inner","a":1}}})", true},
      {"unknown marker", R"({"a":{"value":{"core_InstanceType":"Nope.Nothing","number":1}}})", true},
      {"empty marker", R"({"a":{"value":{"core_InstanceType":"","number":1}}})", true},
      {"marker of the tree", R"({"a":{"value":{"core_InstanceType":"Orvandel.PropertyTree","x":1}}})", std::nullopt},
      {"values that do not convert", R"({"a":{"version":"x","maybe":"y","inner":{"a":true}}})", true},
      {"null everywhere", R"({"b":null,"a":{"value":null,"inner":null,"list":null,"maybe":null,"next":null}})", true},
      {"a record from a number", R"({"a":5})", true},
      {"a record from a list", R"({"a":[1,{"version":2}]})", true},
      {"a scalar field from an object", R"({"a":{"version":{"x":1},"aliased":["q"]}})", true},
      {"unknown keys, also nested", R"({"a":{"nope":{"deep":[1,{"x":2}]},"also":1,"version":3}})", true},
      {"dictionary keys that do not convert", R"({"a":{"byId":{"x":"1","2":"two","y":{"z":1}}}})", true},
      {"accessor from a scalar and a nested value", R"({"a":{"stored":"12"},"b":{"stored":{"x":1}}})", true},
      {"a chain of records", R"({"a":{"next":{"next":{"version":1,"inner":{"a":2}}}}})", true},
      // A record held by reference is filled as its members come; a type
      // marker after its first member could pick another class.
      {"a held record's marker first", R"({"a":{"core_InstanceType":"RecordReaderTests.Entry","version":1}})", true},
      {"a held record's marker not first", R"({"a":{"version":1,"core_InstanceType":"RecordReaderTests.Entry"}})",
       false},
      {"a nested held record's marker not first",
       R"({"a":{"next":{"version":2,"core_InstanceType":"RecordReaderTests.Entry"}}})", false},
      {"a held record's empty marker not first", R"({"a":{"version":1,"core_InstanceType":""}})", true},
      {"an improper bare value", R"({"a":{"version":abc,"aliased":def}})", true},
      {"keys with a path separator", R"({"p/q":{"version":2},"p":{"version":3}})", true},
      {"text that does not open with a brace", R"("a":{"version":3}})", true},
      {"a list at the top", R"([{"version":1},{"version":2}])", true},
      {"cut inside a record", R"({"a":{"version":1},"b":{"value":{)" + number + R"(,"number":4)", true},
      {"key given twice", R"({"a":{"version":1},"a":{"version":2}})", false},
      {"field given twice", R"({"a":{"version":1,"version":2}})", false},
      {"field under its name and its alias", R"({"a":{"aliased":"x","al":"y"}})", std::nullopt},
      {"marker given twice", R"({"a":{"value":{)" + number + "," + number + "}}}", false},
      {"scalar after a nested entry", R"({"a":{"version":1},"b":null})", false},
      {"a path key into a sibling", R"({"x":{"version":1},"x/version":{"version":2}})", false},
      {"a level standing in for another", R"({"a":{"version":1},{"b":{"version":2}}})", false},
      {"dictionary keys that do not convert, twice", R"({"a":{"byId":{"x":"1","x":"2"}}})", false},
      {"two texts of one dictionary key", R"({"a":{"byId":{"1":"a"," 1":"b"}}})", false},
      {"bad escape", R"({"a":{"inner":{"b":"\q"}}})", std::nullopt},
      {"bad unicode escape", R"({"a":{"inner":{"b":"\u12"}}})", std::nullopt},
      {"colon without a key", R"({"a":{:1}})", std::nullopt},
      {"stray quote in a bare value", R"({"a":{"version":1"2}})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameReading(EntriesType(), c.text, c.streams);
  }
  // At the top of a record, a type marker after the first member could pick
  // another class: the tree decides.
  ExpectSameReading(EntryType(), R"({"version":1,"core_InstanceType":"RecordReaderTests.Entry"})", false);
  // The same two members as in the line before with the marker in front, which is enough for the
  // reader to finish by itself.
  ExpectSameReading(EntryType(), R"({"core_InstanceType":"RecordReaderTests.Entry","version":1})", true);
  ExpectSameReading(TypeRegistry::Of<std::shared_ptr<Value>>(), "{" + number + R"(,"number":8})", true);
  // No marker and an abstract class: the reader still has to finish and give the tree's outcome,
  // whatever that is.
  ExpectSameReading(TypeRegistry::Of<std::shared_ptr<Value>>(), R"({"number":8})", true);
}

TEST_P(JsonRecordReaderTest, CutAndDamagedTextsReadAsTheTreeReadsThem) {
  const std::string text = SampleText();
  // Runs up to and including the full size, so both the empty and the whole text are among the
  // cuts. No streaming expectation is passed, because where a cut falls decides whether the reader
  // can finish.
  for (size_t n = 0; n <= text.size(); ++n) {
    SCOPED_TRACE(n);
    ExpectSameReading(EntriesType(), text.substr(0, n));
  }
  // The standard fixes the output of mt19937 for a given seed, and plain modulo is used instead of
  // a distribution, whose results may differ between libraries. A failing round therefore comes
  // back on the next run.
  std::mt19937 random(4242);
  // Structural characters, escape letters and digits, which change the meaning of the text, plus
  // bytes of a two-byte character and 0xFF. Single bytes are picked, so half a character can land
  // in the text.
  const std::string alphabet = "{}[]\":,\\/ntrfu0123456789-+.e \xC3\xA9\xFF";
  for (int round = 0; round < 400; ++round) {
    std::string damaged = text;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      // The position may equal the size: an insertion then appends, while erasing and replacing do
      // nothing.
      const size_t at = random() % (damaged.size() + 1);
      switch (random() % 3) {
        case 0: damaged.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 1: if (at < damaged.size()) damaged.erase(at, 1); break;
        default: if (at < damaged.size()) damaged[at] = alphabet[random() % alphabet.size()]; break;
      }
    }
    // Puts the damaged text itself into the failure message, so the input can be copied into the
    // table of cases.
    SCOPED_TRACE(damaged);
    ExpectSameReading(EntriesType(), damaged);
  }
}

// The second half of the name tells which policy failed: "Raising" for true, "Reporting" for
// false.
INSTANTIATE_TEST_SUITE_P(ExceptionPolicies, JsonRecordReaderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Raising") : std::string("Reporting");
                         });

}  // namespace RecordReaderTests
