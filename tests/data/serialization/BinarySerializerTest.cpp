/*
 * Checks the binary serializer from both ends: values must survive a round trip as bytes and as
 * text, and damaged, foreign or mismatched input must end in an exception. Hand-built documents
 * get a correct checksum from local helpers, so a refusal comes from what they contain and not
 * from the checksum. Type registrations, the argument-error policy, the type name converter and
 * the size limit are set through static calls and outlive a test, so the fixture puts them back
 * around each one. A second fixture adds a test host whose frames must be stepped before
 * asynchronous callbacks arrive.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/threading/ThreadUtility.h"
#include "core/utility/SortedVectorMap.h"
#include "core/utility/Exceptions.h"
#include "data/serialization/BinaryObjectSerializer.h"
#include "data/serialization/BinarySerializer.h"
#include "data/serialization/FormerlyKnownAsSupportingTypeNameConverter.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/testing/TestHost.h"
#include "tests/data/serialization/BinaryTestTypes.h"
#include "tests/support/NetWait.h"

namespace {

using namespace BinaryTests;
using Orvandel::ArgumentNullException;
using Orvandel::Exceptions;
using Orvandel::InvalidCastException;
using Orvandel::TypeRegistry;
using Orvandel::Serialization::BinaryObjectSerializer;
using Orvandel::Serialization::BinarySerializer;
using Orvandel::Serialization::SerializationException;
using Bytes = std::vector<uint8_t>;

class BinarySerializerTest : public ::testing::Test {
 protected:
  // Registering again and dropping the converter gives a test the common names even if the one
  // before changed them, and Initialize brings back raising after a test that ended early in
  // report-only mode.
  void SetUp() override {
    RegisterBinaryTestTypes();
    Exceptions::Initialize();  // raise argument errors
    BinarySerializer::SetTypeNameConverter(nullptr);
  }
  void TearDown() override {
    // A limit lowered by one test would otherwise make documents of later tests fail as too large.
    BinarySerializer::SetMaxDocumentSize(BinaryObjectSerializer::DefaultMaxDocumentSize);
    BinarySerializer::SetTypeNameConverter(nullptr);
  }
};

// Picks edge values that a narrow or signed conversion would spoil: 4000000000 exceeds the int32_t
// maximum of 2147483647, -0.0f differs from 0 just in its sign bit, and 1e-308 lies below the
// smallest normal double. Each call builds new shape objects, so two results share no pointers.
Record FilledRecord() {
  Record r;
  r.i = std::numeric_limits<int32_t>::min();
  r.l = std::numeric_limits<int64_t>::max();
  r.f = -0.0f;
  r.d = 1e-308;
  r.b = true;
  // The explicit length keeps the embedded zero byte: 6 bytes before it, the zero itself and 5
  // after it make 12. Without the length the string would end at the zero.
  r.s = std::string("h\xC3\xA9llo\0world", 12);
  r.u8 = 255;
  r.u16 = 65535;
  r.u32 = 4000000000u;
  r.u64 = std::numeric_limits<uint64_t>::max();
  r.i8 = -128;
  r.i16 = -32768;
  r.ch = u'\u00e9';
  r.color = Color::Blue;
  r.tiny = Tiny::Max;
  r.list = {0, -1, 1, 1 << 30};
  r.texts = {"", "a;b", "ü"};
  r.dict = {{"gold", 1234567890123}, {"", -5}};
  r.byNumber = {{-3, Inner{7, "seven"}}, {9, Inner{}}};
  r.inner = Inner{42, "answer"};
  r.inners = {Inner{1, "x"}, Inner{2, "y"}};
  r.fixed = {1, -2, 3};
  r.maybe = 17;
  auto circle = std::make_shared<Circle>();
  circle->radius = 2.5f;
  r.shape = circle;
  auto square = std::make_shared<Square>();
  square->side = 4;
  // The last element is the same object as r.shape, so a change through one shows through the
  // other. The null in between checks that an empty slot keeps its place.
  r.shapes = {square, nullptr, circle};
  r.note = "not stored";
  r.hidden = 99;
  r.skipped = 5;
  return r;
}

// Compares what the stored form carries; note and skipped are left to the caller because they
// aren't stored. A failed ASSERT leaves just this helper, and the calling test goes on.
void ExpectSame(const Record& expected, const Record& actual) {
  EXPECT_EQ(actual.i, expected.i);
  EXPECT_EQ(actual.l, expected.l);
  // Compares bit patterns because == would treat -0.0 and 0.0 as equal and a NaN as different from
  // itself.
  EXPECT_EQ(std::bit_cast<uint32_t>(actual.f), std::bit_cast<uint32_t>(expected.f));
  EXPECT_EQ(std::bit_cast<uint64_t>(actual.d), std::bit_cast<uint64_t>(expected.d));
  EXPECT_EQ(actual.b, expected.b);
  EXPECT_EQ(actual.s, expected.s);
  EXPECT_EQ(actual.u8, expected.u8);
  EXPECT_EQ(actual.u16, expected.u16);
  EXPECT_EQ(actual.u32, expected.u32);
  EXPECT_EQ(actual.u64, expected.u64);
  EXPECT_EQ(actual.i8, expected.i8);
  EXPECT_EQ(actual.i16, expected.i16);
  EXPECT_EQ(actual.ch, expected.ch);
  EXPECT_EQ(actual.color, expected.color);
  EXPECT_EQ(actual.tiny, expected.tiny);
  EXPECT_EQ(actual.list, expected.list);
  EXPECT_EQ(actual.texts, expected.texts);
  EXPECT_EQ(actual.dict, expected.dict);
  EXPECT_EQ(actual.byNumber, expected.byNumber);
  EXPECT_EQ(actual.inner, expected.inner);
  EXPECT_EQ(actual.inners, expected.inners);
  EXPECT_EQ(actual.fixed, expected.fixed);
  EXPECT_EQ(actual.maybe, expected.maybe);
  ASSERT_EQ(static_cast<bool>(actual.shape), static_cast<bool>(expected.shape));
  if (expected.shape) {
    auto* circle = dynamic_cast<Circle*>(actual.shape.get());
    ASSERT_NE(circle, nullptr) << "the runtime type of a reference survives";
    // A non-null expected.shape has to be a Circle here, as the reference cast throws
    // std::bad_cast for another class.
    EXPECT_EQ(circle->radius, dynamic_cast<Circle&>(*expected.shape).radius);
  }
  ASSERT_EQ(actual.shapes.size(), expected.shapes.size());
  for (size_t k = 0; k < expected.shapes.size(); ++k) {
    ASSERT_EQ(static_cast<bool>(actual.shapes[k]), static_cast<bool>(expected.shapes[k])) << k;
    if (expected.shapes[k]) {
      // Compares the runtime class alone, not the radius or side of the elements.
      EXPECT_EQ(typeid(*actual.shapes[k]), typeid(*expected.shapes[k])) << k;
    }
  }
  EXPECT_EQ(actual.hidden, expected.hidden);
}

TEST_F(BinarySerializerTest, RecordsRoundTripThroughBytesAndText) {
  struct Case {
    const char* title;
    Record record;
  };
  Record nan;
  nan.f = std::numeric_limits<float>::quiet_NaN();
  nan.d = -std::numeric_limits<double>::infinity();
  nan.maybe.reset();
  for (const Case& c : {Case{"defaults", Record{}}, Case{"every kind filled", FilledRecord()},
                        Case{"non-finite numbers and an empty optional", nan}}) {
    SCOPED_TRACE(c.title);
    const auto fromBytes = BinarySerializer::Deserialize<Record>(BinarySerializer::Serialize(c.record));
    ASSERT_TRUE(fromBytes);
    ExpectSame(c.record, *fromBytes);
    const std::string text = BinarySerializer::SerializeToString(c.record);
    const auto fromText = BinarySerializer::Deserialize<Record>(text);
    ASSERT_TRUE(fromText);
    ExpectSame(c.record, *fromText);
    // Fields left out of the stored form come back as defaults.
    EXPECT_EQ(fromText->note, "");
    EXPECT_EQ(fromText->skipped, 0);
  }
}

TEST_F(BinarySerializerTest, TextIsPlainPaddedBase64OfTheBytes) {
  const Record r = FilledRecord();
  const std::string text = BinarySerializer::SerializeToString(r);
  const auto decoded = Engine::Base64::Decode(text);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, BinarySerializer::Serialize(r));
  // Base64 writes four characters for each started group of three bytes, so 10 bytes become 16
  // characters, padding included.
  EXPECT_EQ(text.size() % 4, 0u);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(std::string(decoded->begin(), decoded->begin() + 4), "ORVB");
}

TEST_F(BinarySerializerTest, MapsOfRecordsAndAccessorFieldsRoundTrip) {
  std::map<std::string, std::shared_ptr<Holder>> map;
  for (const char* key : {"alpha", "beta", "a#b"}) {
    map[key] = std::make_shared<Holder>();
    map[key]->SetValue(std::string("value of ") + key);
  }
  // A null value must come back as a present key with a null pointer, hence the size of 4 below.
  map["none"] = nullptr;
  const auto back = BinarySerializer::Deserialize<std::map<std::string, std::shared_ptr<Holder>>>(
      BinarySerializer::SerializeToString(map));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 4u);
  EXPECT_EQ(back->at("a#b")->Value(), "value of a#b");
  EXPECT_EQ(back->at("alpha")->Value(), "value of alpha");
  EXPECT_EQ(back->at("none"), nullptr);
}

// The data containers keep their stored maps in a sorted vector; the stored
// form must stay the one std::map writes, so texts written before read back
// and texts written now read in older builds.
TEST_F(BinarySerializerTest, ASortedVectorMapIsStoredAsTheSameDictionaryAsStdMap) {
  using Tree = std::map<std::string, std::shared_ptr<Holder>>;
  using Flat = Orvandel::SortedVectorMap<std::string, std::shared_ptr<Holder>>;
  Tree tree;
  Flat flat;
  // Given out of key order, so the flat map must insert in the middle.
  for (const char* key : {"m", "b", "z", "a#b", "c"}) {
    auto holder = std::make_shared<Holder>();
    holder->SetValue(std::string("value of ") + key);
    tree[key] = holder;
    // Both maps point to the same holders, so a difference in the texts can come only from key
    // order or from how the map itself is written.
    flat[key] = holder;
  }
  const std::string fromTree = BinarySerializer::SerializeToString(tree);
  // Equal text also proves the order: the flat map has to be written sorted, with "a#b" first,
  // although "m" was inserted first.
  EXPECT_EQ(BinarySerializer::SerializeToString(flat), fromTree);
  const auto back = BinarySerializer::Deserialize<Flat>(fromTree);
  ASSERT_TRUE(back);
  std::vector<std::string> keys;
  for (const auto& [key, holder] : *back) keys.push_back(key + "=" + holder->Value());
  EXPECT_EQ(keys, (std::vector<std::string>{"a#b=value of a#b", "b=value of b", "c=value of c", "m=value of m",
                                            "z=value of z"}));
}

TEST_F(BinarySerializerTest, ScalarRootsRoundTrip) {
  EXPECT_EQ(*BinarySerializer::Deserialize<int32_t>(BinarySerializer::Serialize(int32_t{-7})), -7);
  EXPECT_EQ(*BinarySerializer::Deserialize<int64_t>(BinarySerializer::Serialize(int64_t{1} << 62)), int64_t{1} << 62);
  EXPECT_EQ(*BinarySerializer::Deserialize<std::string>(BinarySerializer::Serialize(std::string("x"))), "x");
  EXPECT_EQ(*BinarySerializer::Deserialize<std::vector<double>>(BinarySerializer::Serialize(std::vector<double>{0.1, -2})),
            (std::vector<double>{0.1, -2}));
  // A number reads into a wider field, and a float into a double.
  EXPECT_EQ(*BinarySerializer::Deserialize<int64_t>(BinarySerializer::Serialize(int32_t{-7})), -7);
  // 0.5 is exact in both float and double, so plain equality holds; 0.1f would widen to a double
  // other than 0.1.
  EXPECT_EQ(*BinarySerializer::Deserialize<double>(BinarySerializer::Serialize(0.5f)), 0.5);
}

// Two kinds of mismatch are told apart: a record of another registered class is a cast error,
// while a different kind of value or a number out of range is a serialization error.
TEST_F(BinarySerializerTest, ValuesOfAnotherTypeAreRefused) {
  const Bytes record = BinarySerializer::Serialize(FilledRecord());
  EXPECT_THROW(BinarySerializer::Deserialize<Inner>(record), InvalidCastException);
  EXPECT_THROW(BinarySerializer::Deserialize<std::vector<int32_t>>(record), SerializationException);
  EXPECT_THROW(BinarySerializer::Deserialize<std::string>(BinarySerializer::Serialize(int32_t{1})),
               SerializationException);
  // Too large a number for the field it is read into.
  EXPECT_THROW(BinarySerializer::Deserialize<int32_t>(BinarySerializer::Serialize(int64_t{1} << 40)),
               SerializationException);
  // Numbers out of range must not wrap: a plain cast would turn -1 into 255 here, and 256 into
  // Tiny::Zero on the next line.
  EXPECT_THROW(BinarySerializer::Deserialize<uint8_t>(BinarySerializer::Serialize(int32_t{-1})), SerializationException);
  EXPECT_THROW(BinarySerializer::Deserialize<Tiny>(BinarySerializer::Serialize(int32_t{256})), SerializationException);
  // A reference slot only takes records of its class.
  std::map<std::string, std::shared_ptr<Inner>> inners{{"k", std::make_shared<Inner>()}};
  EXPECT_THROW((BinarySerializer::Deserialize<std::map<std::string, std::shared_ptr<Holder>>>(
                   BinarySerializer::Serialize(inners))),
               InvalidCastException);
}

// --- damaged and foreign input ---------------------------------------------------

uint32_t Crc32(const Bytes& data) {
  // Works bit by bit and without the serializer's help: a byte is mixed into the low bits, then
  // eight shifts fold in the polynomial whenever a one drops out. The ASCII digits "123456789"
  // give 0xCBF43926, and empty data gives 0.
  uint32_t c = 0xFFFFFFFFu;
  for (const uint8_t byte : data) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// A document with a correct header and checksum around `body`.
Bytes Document(const Bytes& body, uint8_t version = 1) {
  // The header takes 6 bytes and the checksum 4, which is why the tests cut a body out with
  // begin() + 6 and end() - 4.
  Bytes doc{'O', 'R', 'V', 'B', version, 0};
  doc.insert(doc.end(), body.begin(), body.end());
  // Covers the header as well as the body, and has to be computed before its own bytes are
  // appended.
  const uint32_t crc = Crc32(doc);
  // Appends the lowest byte first: 0x11223344 is written as 44 33 22 11.
  for (int i = 0; i < 4; ++i) doc.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return doc;
}

TEST_F(BinarySerializerTest, EveryTruncationAndEveryFlippedBitIsRefused) {
  const Bytes good = BinarySerializer::Serialize(FilledRecord());
  // If this failed, the hand-built documents of the other tests would be refused for their
  // checksum and prove nothing about their bodies.
  ASSERT_EQ(good, Document(Bytes(good.begin() + 6, good.end() - 4))) << "the test's checksum matches the format's";
  // Starts at 1 because empty input is an argument error and not a damaged document.
  for (size_t n = 1; n < good.size(); ++n) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(BinarySerializer::Deserialize<Record>(cut), SerializationException) << "cut at " << n;
  }
  for (size_t at = 0; at < good.size(); ++at) {
    // Tries the lowest and the highest bit of each byte, those of the checksum included. A single
    // flipped bit always changes a CRC-32, so the damage can be detected wherever it falls.
    for (const uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}}) {
      Bytes bad = good;
      bad[at] ^= flip;
      EXPECT_THROW(BinarySerializer::Deserialize<Record>(bad), SerializationException) << "byte " << at;
    }
  }
}

TEST_F(BinarySerializerTest, ForeignAndMalformedDocumentsAreRefused) {
  // Opens 100 lists of one element each around a stored null, so depth is what sets this body
  // apart from a valid one.
  const Bytes deep = [] {
    Bytes body;
    for (int i = 0; i < 100; ++i) body.insert(body.end(), {0x11, 0x01});  // a list holding a list ...
    body.push_back(0x00);
    return body;
  }();
  struct Case {
    const char* title;
    Bytes bytes;
  };
  // The first three cases have no proper frame. Those built with Document pass the checksum, so
  // the refusal has to come from the version or from decoding the body; the string case, for
  // instance, announces 127 bytes (0x7F) and supplies one.
  const Case cases[] = {
      {"plain text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"JSON", Bytes{'{', '"', 'a', '"', ':', '1', '}', ' ', ' ', ' ', ' '}},
      {"zeros", Bytes(32, 0)},
      {"a future version", Document({0x08, 0x02}, 2)},
      {"unknown tag", Document({0x13})},
      {"count larger than the data", Document({0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x08, 0x02})},
      {"string longer than the data", Document({0x0E, 0x7F, 'a'})},
      {"name defined nowhere", Document({0x10, 0x05, 0x00})},
      {"unknown type", Document({0x10, 0x00, 0x03, 'N', 'o', 'X', 0x00})},
      {"varint too long", Document({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
      {"bytes after the value", Document({0x08, 0x02, 0x00})},
      {"nested too deeply", Document(deep)},
      {"duplicate dictionary key", Document({0x12, 0x02, 0x0E, 0x01, 'k', 0x0A, 0x02, 0x0E, 0x01, 'k', 0x0A, 0x04})},
  };
  for (const Case& c : cases) {
    // Read as a record, a well-formed value of another kind is a cast error instead.
    EXPECT_THROW(BinarySerializer::Deserialize<Record>(c.bytes), Orvandel::Exception) << c.title;
    // With a map as the target, the duplicate-key case has the right kinds of key and value, so
    // the second "k" is what must be refused.
    EXPECT_THROW((BinarySerializer::Deserialize<std::map<std::string, int64_t>>(c.bytes)), SerializationException)
        << c.title;
  }
  // The well-formed twin of the last case reads.
  EXPECT_EQ((*BinarySerializer::Deserialize<std::map<std::string, int64_t>>(
                Document({0x12, 0x02, 0x0E, 0x01, 'k', 0x0A, 0x02, 0x0E, 0x01, 'j', 0x0A, 0x04}))),
            (std::map<std::string, int64_t>{{"k", 1}, {"j", 2}}));

  // Four Base64 characters decode to at most three bytes, fewer than the four-byte magic, so
  // "QUJD" and "ORVB" must fail although their characters are valid.
  for (const char* text : {"not base64!", "QUJD", "====", "ORVB"})
    EXPECT_THROW(BinarySerializer::Deserialize<Record>(std::string(text)), SerializationException) << text;
}

TEST_F(BinarySerializerTest, RandomlyDamagedBodiesWithAValidChecksumNeverCrash) {
  // Damage that a checksum cannot see (bytes changed before it was computed)
  // must still end in a clean error or a well-formed value.
  const Bytes good = BinarySerializer::Serialize(FilledRecord());
  const Bytes body(good.begin() + 6, good.end() - 4);
  // A fixed seed repeats the same damage in each run, so a failure can be reproduced.
  uint64_t seed = 12345;
  auto next = [&seed] {
    // Arithmetic modulo 2^64 leaves the low bits of the seed with short cycles, so the result is
    // taken from the top 31 bits.
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(seed >> 33);
  };
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = body;
    const int edits = 1 + static_cast<int>(next() % 4);
    for (int e = 0; e < edits; ++e) damaged[next() % damaged.size()] = static_cast<uint8_t>(next());
    // In 1000 of the 3000 rounds the body is also cut to a random shorter length, which may be
    // zero.
    if (round % 3 == 0) damaged.resize(next() % damaged.size());
    try {
      // Either outcome is accepted, since a changed byte may still spell a valid value. An
      // exception of another type gets past the catch below and fails the test.
      BinarySerializer::Deserialize<Record>(Document(damaged));
    } catch (const Orvandel::Exception&) {
      ++refused;
    }
  }
  // Guards against a reader that accepts nearly everything: more than two thirds of the rounds
  // must be refused.
  EXPECT_GT(refused, 2000);
}

TEST_F(BinarySerializerTest, MissingInputIsAnArgumentErrorOrNothingByThePolicy) {
  EXPECT_THROW(BinarySerializer::Deserialize<Record>(Bytes{}), ArgumentNullException);
  EXPECT_THROW(BinarySerializer::Deserialize<Record>(std::string()), ArgumentNullException);
  EXPECT_THROW(BinarySerializer::Serialize(std::shared_ptr<Record>()), ArgumentNullException);
  // Under this policy the calls that raised above must return null or empty results. The setting
  // would outlive the test, so it is put back below.
  Exceptions::Initialize(nullptr);  // report only
  EXPECT_EQ(BinarySerializer::Deserialize<Record>(Bytes{}), nullptr);
  EXPECT_EQ(BinarySerializer::Deserialize<Record>(std::string()), nullptr);
  EXPECT_TRUE(BinarySerializer::Serialize(std::shared_ptr<Record>()).empty());
  EXPECT_EQ(BinarySerializer::SerializeToString(std::shared_ptr<Record>()), "");
  Exceptions::Initialize();
  // A stored null reads as none.
  EXPECT_EQ(BinarySerializer::Deserialize<Record>(Document({0x00})), nullptr);
}

TEST_F(BinarySerializerTest, AReferenceCycleIsRefusedInsteadOfRecursingForever) {
  auto a = std::make_shared<Node>();
  auto b = std::make_shared<Node>();
  a->next = b;
  b->next = a;
  EXPECT_THROW(BinarySerializer::Serialize(a), SerializationException);
  // Cuts the cycle, which leaves a storable chain of a and then b and also lets the shared
  // pointers free both nodes.
  b->next.reset();
  const auto back = BinarySerializer::Deserialize<Node>(BinarySerializer::Serialize(a));
  ASSERT_TRUE(back && back->next);
  EXPECT_EQ(back->next->next, nullptr);
}

// --- type names -------------------------------------------------------------------

struct Renamed {
  int32_t value = 0;
};
// Registered twice by its test with different fields to play two builds, so it stays out of the
// common registration.
struct Evolving {
  int32_t a = 0;
  std::string b;
  std::vector<int32_t> c;
};

TEST_F(BinarySerializerTest, RenamedTypesReadUnderTheirFormerNameAndWriteTheCurrentOne) {
  TypeRegistry::Register<Renamed>("BinaryTests.OldName").Field("value", &Renamed::value);
  BinarySerializer::SetTypeNameConverter(nullptr);
  const Bytes old = BinarySerializer::Serialize(Renamed{31});

  // Registering the same type again replaces its name, so the bytes in old now carry one that is
  // known just as a former name.
  TypeRegistry::Register<Renamed>("BinaryTests.NewName").FormerlyKnownAs("BinaryTests.OldName").Field("value", &Renamed::value);
  BinarySerializer::SetTypeNameConverter(nullptr);  // the name cache lives as long as its converter
  const auto back = BinarySerializer::Deserialize<Renamed>(old);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->value, 31);
  const Bytes now = BinarySerializer::Serialize(Renamed{1});
  // Type names are stored as plain characters, so a search through the raw bytes shows which one
  // was written.
  const std::string text(now.begin(), now.end());
  EXPECT_NE(text.find("BinaryTests.NewName"), std::string::npos);
  EXPECT_EQ(text.find("BinaryTests.OldName"), std::string::npos);
}

TEST_F(BinarySerializerTest, FieldsAreMatchedByNameAcrossVersionsOfARecord) {
  TypeRegistry::Register<Evolving>("BinaryTests.Evolving").Field("a", &Evolving::a).Field("b", &Evolving::b);
  Evolving before;
  before.a = 5;
  before.b = "kept";
  const Bytes stored = BinarySerializer::Serialize(before);
  // The next build drops "a" and adds "c".
  TypeRegistry::Register<Evolving>("BinaryTests.Evolving").Field("b", &Evolving::b).Field("c", &Evolving::c);
  // The stored "a" has no field to go to and is dropped, while "c" has no stored value and keeps
  // its default. Matching by position would instead pair the stored 5 with b.
  const auto after = BinarySerializer::Deserialize<Evolving>(stored);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->a, 0);
  EXPECT_EQ(after->b, "kept");
  EXPECT_TRUE(after->c.empty());
}

TEST_F(BinarySerializerTest, TheConverterNamesTypesAndResolvesThem) {
  Orvandel::Serialization::FormerlyKnownAsSupportingTypeNameConverter converter;
  EXPECT_EQ(converter.ConvertToTypeName(nullptr), "");
  const auto& inner = TypeRegistry::Of<Inner>();
  EXPECT_EQ(converter.ConvertToTypeName(&inner), "BinaryTests.Inner");
  EXPECT_EQ(converter.ConvertToType("BinaryTests.Inner"), &inner);
  // The text from the first comma on plays no part in the lookup, so a name with module details
  // finds the same type object. Unknown and empty names give null below and don't raise.
  EXPECT_EQ(converter.ConvertToType("BinaryTests.Inner, SomeModule, Version=1.0.0.0, Culture=neutral"), &inner);
  EXPECT_EQ(converter.ConvertToType("BinaryTests.Missing"), nullptr);
  EXPECT_EQ(converter.ConvertToType(""), nullptr);
}

// --- on a worker thread -------------------------------------------------------------

class BinarySerializerAsyncTest : public BinarySerializerTest {
 protected:
  void SetUp() override {
    BinarySerializerTest::SetUp();
    // Ties ThreadUtility to this fixture's host, so a test has to step that host's frames to
    // receive its callbacks.
    Orvandel::Utility::ThreadUtility::Install(host.GetRuntime());
  }
  // Waits before the base class resets the size limit and the converter, so those settings don't
  // change under an operation still pending. The host is a member and therefore still alive here.
  void TearDown() override {
    // Nothing may be left to call back into a later test.
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [] { return BinarySerializer::PendingAsyncOperations() == 0; }));
    BinarySerializerTest::TearDown();
  }
  Engine::TestHost host{{.frameTime = 0.1f}};
};

TEST_F(BinarySerializerAsyncTest, CallsBackOnALaterFrameWithTheValuesOfTheCall) {
  Record r = FilledRecord();
  // Built separately and not copied from r: a copy would share its Circle, and setting the radius
  // to 100 below would change the expected value too.
  const Record atCall = FilledRecord();
  struct Result {
    int calls = 0;
    bool success = false;
    std::string text;
    int64_t frame = -1;
  };
  Result first, second;
  host.Step();
  const int64_t callFrame = Engine::Time::FrameCount();
  BinarySerializer::SerializeToStringAsync(r, [&](bool ok, const std::string& text) {
    ++first.calls;
    // Replaces the whole struct, so the count has to be carried over for a second callback to
    // show.
    first = {first.calls, ok, text, Engine::Time::FrameCount()};
  });
  // Changes after the call never reach the bytes of the call.
  r.i = 1;
  r.s = "changed";
  r.list.clear();
  r.inners[0].s = "changed";
  // Reaches through the shared pointer, so the Circle in r.shapes changes as well. The first call
  // passes only if it captured the contents of the object and not just the pointer.
  std::dynamic_pointer_cast<Circle>(r.shape)->radius = 100;
  BinarySerializer::SerializeToStringAsync(r, [&](bool ok, const std::string& text) {
    ++second.calls;
    second = {second.calls, ok, text, Engine::Time::FrameCount()};
  });
  EXPECT_EQ(first.calls, 0) << "never within the call";
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return first.calls && second.calls; }));
  EXPECT_GT(first.frame, callFrame);
  ASSERT_TRUE(first.success);
  ExpectSame(atCall, *BinarySerializer::Deserialize<Record>(first.text));
  ASSERT_TRUE(second.success);
  // r hasn't changed since the second call, so it serves as that call's expected value.
  ExpectSame(r, *BinarySerializer::Deserialize<Record>(second.text));
  // Extra frames give a repeated callback time to show up before the counts are checked.
  host.Step(3);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(BinarySerializerAsyncTest, BytesFormMatchesTheImmediateForm) {
  const Record r = FilledRecord();
  Bytes bytes;
  bool done = false;
  BinarySerializer::SerializeAsync(r, [&](bool ok, const Bytes& b, const std::string& error) {
    EXPECT_TRUE(ok) << error;
    bytes = b;
    done = true;
  });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return done; }));
  // Comparing bytes and not decoded values shows that the worker writes exactly the format of the
  // immediate call.
  EXPECT_EQ(bytes, BinarySerializer::Serialize(r));
}

TEST_F(BinarySerializerAsyncTest, AnEncodingFailureOnTheWorkerReachesTheCallback) {
  // Header and checksum already take 10 bytes, so a filled record can't fit into 16. TearDown
  // restores the limit.
  BinarySerializer::SetMaxDocumentSize(16);
  int calls = 0;
  // Starts as the opposite of the expected outcome, so the check below can't pass on an untouched
  // variable.
  bool success = true;
  std::string error;
  BinarySerializer::SerializeToStringAsync(FilledRecord(), [&](bool ok, const std::string& textOrError) {
    ++calls;
    success = ok;
    // The same string parameter carries the text on success and the message on failure.
    error = textOrError;
  });
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return calls > 0; }));
  EXPECT_FALSE(success);
  EXPECT_NE(error.find("largest document size"), std::string::npos) << error;
  // The immediate form reports the same failure by raising.
  EXPECT_THROW(BinarySerializer::Serialize(FilledRecord()), SerializationException);
  host.Step(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(BinarySerializerAsyncTest, MissingInputOrCallbackIsRefusedAtOnce) {
  EXPECT_THROW(BinarySerializer::SerializeToStringAsync(std::shared_ptr<Record>(), [](bool, const std::string&) {}),
               ArgumentNullException);
  EXPECT_THROW(BinarySerializer::SerializeToStringAsync(Record{}, BinarySerializer::TextCallback{}),
               ArgumentNullException);
  // What cannot be captured fails on the calling thread, before any thread starts.
  auto a = std::make_shared<Node>();
  // Forms the shortest possible cycle, a node that follows itself.
  a->next = a;
  EXPECT_THROW(BinarySerializer::SerializeAsync(a, [](bool, const Bytes&, const std::string&) {}),
               SerializationException);
  // Without this the node would own itself and never be freed.
  a->next.reset();
  // Refused calls must leave the pending count at zero, or TearDown would wait for work that never
  // started.
  EXPECT_EQ(BinarySerializer::PendingAsyncOperations(), 0);
}

}  // namespace
