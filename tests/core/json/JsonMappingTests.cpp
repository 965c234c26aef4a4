/*
 * Pins down how registered C++ types are written to JSON and read back, including the exact text.
 * RegisterTypes describes the sample structs to the type registry, and Json works from those
 * registrations: field order, flags, aliases and class names there decide the output. The fixture
 * registers them before each test, turns exceptions off and captures the log, so a value that does
 * not fit shows up as a logged message and an unchanged field. Several tests compare complete
 * texts, so reordering a field or changing a flag in RegisterTypes breaks them.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/PropertyTree.h"
#include "core/json/ICustomJsonSerialization.h"
#include "core/json/IDeserializationCallback.h"
#include "core/json/InvalidJsonFormatException.h"
#include "core/json/Json.h"
#include "core/json/JsonProperty.h"
#include "core/reflection/TypeRegistry.h"
#include "core/utility/SortedVectorMap.h"
#include "tests/core/ExceptionPolicy.h"
#include "tests/support/LogCapture.h"

namespace MappingTests {

using Orvandel::FieldFlags;
using Orvandel::PropertyTree;
using Orvandel::TypeFlags;
using Orvandel::TypeRegistry;
using Orvandel::Serialization::Json::Json;

// Written as its number unless the field asks for names, as Item::namedColour does: colour Blue
// gives 2, namedColour Green gives "Green".
enum class Colour : int32_t { Red = 0, Green = 1, Blue = 2 };
enum class Mood : int32_t { Calm = 0, Angry = 5 };  // written by name wherever it appears

// The virtual destructor makes the type polymorphic, so an Item passed as Base& can still be
// recognised as an Item at run time.
struct Base {
  virtual ~Base() = default;
  int32_t baseValue = 0;
};

struct Item : Base {
  std::string name;
  int32_t count = 0;
  float weight = 0;
  double ratio = 0;
  bool active = false;
  Colour colour = Colour::Red;
  Colour namedColour = Colour::Red;
  Mood mood = Mood::Calm;
  char16_t letter = 0;
  int32_t hidden = 0;
  int32_t shown = 0;
  int32_t skipped = 0;
  int32_t transientValue = 0;
  int32_t forcedValue = 0;
  std::string aliased;
};

// Abstract only by registration: C++ could create a Shape, but the mapping is told not to, so a
// Shape slot needs a marker to be filled.
struct Shape {
  virtual ~Shape() = default;
  std::string label;
};
struct Circle : Shape {
  double radius = 0;
};
struct Square : Shape {
  double side = 0;
};
struct Unrelated {
  int32_t x = 0;
};

struct Holder {
  std::shared_ptr<Shape> shape;
  std::vector<std::shared_ptr<Shape>> shapes;
  std::shared_ptr<Circle> circle;  // a concrete slot: no marker
  std::shared_ptr<PropertyTree> extra;
};

struct Containers {
  std::vector<int32_t> numbers;
  std::vector<std::string> texts;
  std::map<int32_t, std::string> byId;
  std::map<std::string, Item> byName;
  std::array<std::array<int32_t, 2>, 2> grid{};
  // Stays without elements in the tests to show that an empty list is written as [], while an
  // optional without a value is written as null.
  std::vector<int32_t> empty;
  std::optional<int32_t> maybe;
  std::optional<int32_t> unset;
};

// Maps itself: it is registered without fields, so its JSON consists of what Serialize returns.
// Reversing the text makes it visible that these methods ran, as a plain field copy would give
// "abc" and not "cba".
struct Custom : Orvandel::Serialization::Json::ICustomJsonSerialization {
  std::string secret;
  std::shared_ptr<PropertyTree> Serialize() const override {
    auto tree = std::make_shared<PropertyTree>();
    tree->AddProperty("reversed", std::string(secret.rbegin(), secret.rend()));
    return tree;
  }
  void Deserialize(const std::shared_ptr<PropertyTree>& tree) override {
    auto property = tree->GetProperty("reversed");
    if (property) secret.assign(property->Value().rbegin(), property->Value().rend());
  }
};

struct Wrapper {
  Custom custom;
  int32_t after = 0;
};

struct Notified : Orvandel::IDeserializationCallback {
  int32_t value = 0;
  // Starts at -1, a value the test never supplies, so it tells whether the callback ran and
  // whether value was already filled in by then.
  int32_t seenValue = -1;
  int calls = 0;
  void OnDeserialization(const void* sender) override {
    ++calls;
    seenValue = value;
    EXPECT_EQ(sender, nullptr);
  }
};

// Runs before every test and nothing here removes the types again, so registering the same type
// repeatedly in one process must work. The order of the Field calls is the order in the written
// text.
void RegisterTypes() {
  TypeRegistry::Register<Colour>("MappingTests.Colour")
      .Value("Red", Colour::Red)
      .Value("Green", Colour::Green)
      .Value("Blue", Colour::Blue);
  TypeRegistry::Register<Mood>("MappingTests.Mood")
      .Flags(TypeFlags::SerializeToJsonAsString)
      .Value("Calm", Mood::Calm)
      .Value("Angry", Mood::Angry);
  TypeRegistry::Register<Base>("MappingTests.Base").Field("baseValue", &Base::baseValue);
  // hidden is left out as non-public, while shown is non-public but written because of
  // SerializeToJson. The same flag brings back forcedValue despite NonSerialized, whereas
  // DontSerializeToJson beats it for skipped. The field aliased appears under the key al.
  TypeRegistry::Register<Item>("MappingTests.Item")
      .Base<Base>()
      .Field("name", &Item::name)
      .Field("count", &Item::count)
      .Field("weight", &Item::weight)
      .Field("ratio", &Item::ratio)
      .Field("active", &Item::active)
      .Field("colour", &Item::colour)
      .Field("namedColour", &Item::namedColour, FieldFlags::SerializeToJsonAsString)
      .Field("mood", &Item::mood)
      .Field("letter", &Item::letter)
      .Field("hidden", &Item::hidden, FieldFlags::NonPublic)
      .Field("shown", &Item::shown, FieldFlags::NonPublic | FieldFlags::SerializeToJson)
      .Field("skipped", &Item::skipped, FieldFlags::DontSerializeToJson | FieldFlags::SerializeToJson)
      .Field("transientValue", &Item::transientValue, FieldFlags::NonSerialized)
      .Field("forcedValue", &Item::forcedValue, FieldFlags::NonSerialized | FieldFlags::SerializeToJson)
      .Field("aliased", &Item::aliased, FieldFlags::None, "al");
  TypeRegistry::Register<Shape>("MappingTests.Shape").Abstract().Field("label", &Shape::label);
  // The module becomes the second half of the marker, "MappingTests.Circle, MappingTests". The
  // former name is accepted when reading, but writing uses the current one.
  TypeRegistry::Register<Circle>("MappingTests.Circle")
      .Module("MappingTests")
      .FormerlyKnownAs("OldGame.Round")
      .Base<Shape>()
      .Field("radius", &Circle::radius);
  TypeRegistry::Register<Square>("MappingTests.Square").Module("MappingTests").Base<Shape>().Field("side", &Square::side);
  TypeRegistry::Register<Unrelated>("MappingTests.Unrelated").Field("x", &Unrelated::x);
  TypeRegistry::Register<Holder>("MappingTests.Holder")
      .Field("shape", &Holder::shape)
      .Field("shapes", &Holder::shapes)
      .Field("circle", &Holder::circle)
      .Field("extra", &Holder::extra);
  TypeRegistry::Register<Containers>("MappingTests.Containers")
      .Field("numbers", &Containers::numbers)
      .Field("texts", &Containers::texts)
      .Field("byId", &Containers::byId)
      .Field("byName", &Containers::byName)
      .Field("grid", &Containers::grid)
      .Field("empty", &Containers::empty)
      .Field("maybe", &Containers::maybe)
      .Field("unset", &Containers::unset);
  TypeRegistry::Register<Custom>("MappingTests.Custom")
      .Implements<Orvandel::Serialization::Json::ICustomJsonSerialization>();
  TypeRegistry::Register<Wrapper>("MappingTests.Wrapper").Field("custom", &Wrapper::custom).Field("after", &Wrapper::after);
  TypeRegistry::Register<Notified>("MappingTests.Notified")
      .Implements<Orvandel::IDeserializationCallback>()
      .Field("value", &Notified::value);
}

class JsonMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTypes();
    Orvandel::Testing::SetThrowExceptions(false);
  }
  // googletest builds a new fixture for each test, so no messages carry over between tests; loops
  // inside a test must call Clear themselves.
  Quenthal::Testing::LogCapture log;
};

// Fields that must not be written also get nonzero values, hidden 1, skipped 3 and transientValue
// 4, so they would be noticed if they reached the text. The quote and the slash in the name both
// need escaping.
Item SampleItem() {
  Item item;
  item.baseValue = 9;
  item.name = "Sword \"Edge\"/1";
  item.count = -3;
  item.weight = 0.1f;
  item.ratio = 1e-7;
  item.active = true;
  item.colour = Colour::Blue;
  item.namedColour = Colour::Green;
  item.mood = Mood::Angry;
  item.letter = u'A';
  item.hidden = 1;
  item.shown = 2;
  item.skipped = 3;
  item.transientValue = 4;
  item.forcedValue = 5;
  item.aliased = "x";
  return item;
}

// Serves as expected output and as input. The slash is escaped as \/, the double has an upper-case
// exponent of two digits, the letter is its code 65, and baseValue comes last because inherited
// fields follow the class's own.
const char* const SampleText =
    R"({"name":"Sword \"Edge\"\/1","count":-3,"weight":0.1,"ratio":1E-07,"active":true,"colour":2,)"
    R"("namedColour":"Green","mood":"Angry","letter":65,"shown":2,"forcedValue":5,"al":"x","baseValue":9})";

TEST_F(JsonMapping, WritesDeclaredFieldsInOrderOwnBeforeInherited) {
  EXPECT_EQ(Json::SerializeToString(SampleItem()), SampleText);
  // Through a reference to the base the object is still written as what it is.
  const Item item = SampleItem();
  const Base& base = item;
  EXPECT_EQ(Json::SerializeToString(base), SampleText);
}

TEST_F(JsonMapping, ReadsBackWhatItWrites) {
  auto read = Json::DeserializeFromString<Item>(SampleText);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->baseValue, 9);
  EXPECT_EQ(read->name, "Sword \"Edge\"/1");
  EXPECT_EQ(read->count, -3);
  EXPECT_EQ(read->weight, 0.1f);
  EXPECT_EQ(read->ratio, 1e-7);
  EXPECT_TRUE(read->active);
  EXPECT_EQ(read->colour, Colour::Blue);
  EXPECT_EQ(read->namedColour, Colour::Green);
  EXPECT_EQ(read->mood, Mood::Angry);
  EXPECT_EQ(read->shown, 2);
  EXPECT_EQ(read->forcedValue, 5);
  EXPECT_EQ(read->aliased, "x");
  // A char is written as its code; that text is not one character.
  EXPECT_EQ(read->letter, 0);
  EXPECT_TRUE(log.Contains("Can't parse and match type for field: letter with value '65'"));
  // The letter did not survive reading, so it is written as its default 0; replacing "65" by "0"
  // in the sample gives the expected text, with the other fields unchanged.
  EXPECT_EQ(Json::SerializeToString(*read), std::string(SampleText).replace(std::string(SampleText).find("65"), 2, "0"));
}

TEST_F(JsonMapping, NumberAndEnumerationTexts) {
  struct Case {
    float weight;
    double ratio;
    const char* weightText;
    const char* ratioText;
  };
  // Float texts carry seven significant digits here, so 12345678 rounds to 1.234568E+07. Doubles
  // switch to an exponent at the extremes: 123456789012 stays plain, while 1e15 becomes 1E+15 and
  // 1.5e-5 becomes 1.5E-05.
  for (const Case& c : {Case{0.1f, 0.1, "0.1", "0.1"}, Case{12345678.0f, 1.5e-5, "1.234568E+07", "1.5E-05"},
                        Case{-2.5f, 123456789012.0, "-2.5", "123456789012"}, Case{0.0f, 1e15, "0", "1E+15"}}) {
    Item item;
    item.weight = c.weight;
    item.ratio = c.ratio;
    auto tree = Json::SerializeToPropertyTree(item);
    EXPECT_EQ(tree->GetProperty("weight")->Value(), c.weightText);
    EXPECT_EQ(tree->GetProperty("ratio")->Value(), c.ratioText);
  }
  // Both enumeration forms read, and so do numbers outside the named members.
  struct EnumCase {
    const char* text;
    Colour colour;
    bool fits;
  };
  // Quoted and bare numbers are both accepted, and 7 is kept although no member has it. Names must
  // match in case, so "blue" is refused and the field keeps its default Red.
  for (const EnumCase& c : {EnumCase{"\"Blue\"", Colour::Blue, true}, EnumCase{"1", Colour::Green, true},
                            EnumCase{"\"2\"", Colour::Blue, true}, EnumCase{"7", static_cast<Colour>(7), true},
                            EnumCase{"\"blue\"", Colour::Red, false}, EnumCase{"\"Purple\"", Colour::Red, false}}) {
    // Without the Clear, the "Purple" case would be satisfied by the message that "blue" left
    // behind.
    log.Clear();
    auto item = Json::DeserializeFromString<Item>(std::string(R"({"colour":)") + c.text + "}");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->colour, c.colour) << c.text;
    EXPECT_EQ(log.Contains("Can't parse and match type for field: colour"), !c.fits) << c.text;
  }
}

TEST_F(JsonMapping, ValueConversionRules) {
  struct Case {
    const char* json;
    const char* field;
    bool fits;
  };
  // Integers allow outer spaces and a plus sign but no decimal point, and must fit int32_t:
  // 2147483648 is one too large, while -2147483648 is the smallest value that fits. Floats allow
  // thousands separators but not "inf". Booleans ignore case and outer spaces, and a string field
  // takes a number or boolean as its text.
  const std::vector<Case> cases = {
      {R"({"count":" +42 "})", "count", true},        {R"({"count":"4.0"})", "count", false},
      {R"({"count":"abc"})", "count", false},         {R"({"count":"2147483648"})", "count", false},
      {R"({"count":"-2147483648"})", "count", true},  {R"({"weight":" 1,234.5 "})", "weight", true},
      {R"({"weight":"1e"})", "weight", false},        {R"({"weight":"inf"})", "weight", false},
      {R"({"active":" TRUE "})", "active", true},     {R"({"active":"yes"})", "active", false},
      {R"({"name":5})", "name", true},                {R"({"name":true})", "name", true},
  };
  for (const auto& c : cases) {
    log.Clear();
    auto item = Json::DeserializeFromString<Item>(c.json);
    ASSERT_TRUE(item) << c.json;
    EXPECT_EQ(!log.Contains(std::string("Can't parse and match type for field: ") + c.field), c.fits) << c.json;
  }
  EXPECT_EQ(Json::DeserializeFromString<Item>(R"({"count":" +42 "})")->count, 42);
  EXPECT_EQ(Json::DeserializeFromString<Item>(R"({"count":"abc","name":"n"})")->count, 0);
  EXPECT_EQ(Json::DeserializeFromString<Item>(R"({"weight":" 1,234.5 "})")->weight, 1234.5f);
  EXPECT_EQ(Json::DeserializeFromString<Item>(R"({"name":5})")->name, "5");
  // null empties a field; unknown keys and the marker are ignored.
  auto item = Json::DeserializeFromString<Item>(R"({"core_InstanceType":"MappingTests.Item","nope":1,"name":null,"count":null})");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->name, "");
  EXPECT_EQ(item->count, 0);
}

TEST_F(JsonMapping, AbstractSlotsRoundTripWithTheInstanceTypeFirst) {
  Holder holder;
  auto circle = std::make_shared<Circle>();
  circle->label = "c";
  circle->radius = 2.5;
  holder.shape = circle;
  auto square = std::make_shared<Square>();
  square->label = "s";
  square->side = 3;
  // The same circle is used three times and written out in full each time, so sharing is not
  // recorded in the text.
  holder.shapes = {square, circle};
  holder.circle = circle;

  const std::string text = Json::SerializeToString(holder);
  EXPECT_EQ(text,
            R"({"shape":{"core_InstanceType":"MappingTests.Circle, MappingTests","radius":2.5,"label":"c"},)"
            R"("shapes":[{"core_InstanceType":"MappingTests.Square, MappingTests","side":3,"label":"s"},)"
            R"({"core_InstanceType":"MappingTests.Circle, MappingTests","radius":2.5,"label":"c"}],)"
            R"("circle":{"radius":2.5,"label":"c"},"extra":null})");

  auto read = Json::DeserializeFromString<Holder>(text);
  ASSERT_TRUE(read);
  auto readCircle = std::dynamic_pointer_cast<Circle>(read->shape);
  ASSERT_TRUE(readCircle);
  EXPECT_EQ(readCircle->radius, 2.5);
  EXPECT_EQ(readCircle->label, "c");
  ASSERT_EQ(read->shapes.size(), 2u);
  ASSERT_TRUE(std::dynamic_pointer_cast<Square>(read->shapes[0]));
  EXPECT_EQ(std::dynamic_pointer_cast<Square>(read->shapes[0])->side, 3);
  ASSERT_TRUE(std::dynamic_pointer_cast<Circle>(read->shapes[1]));
  ASSERT_TRUE(read->circle);
  EXPECT_FALSE(read->extra);
  EXPECT_EQ(Json::SerializeToString(*read), text);
}

TEST_F(JsonMapping, TheMarkerOnlyPicksAmongTheClassesTheSlotAccepts) {
  // A former name still resolves.
  auto former = Json::DeserializeFromString<Holder>(R"({"shape":{"core_InstanceType":"OldGame.Round, Old","radius":1}})");
  // The text gives the module Old, not the registered MappingTests, yet the former name is enough
  // to find Circle.
  ASSERT_TRUE(former);
  EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(former->shape));
  // A class outside the slot's family is not made; an abstract slot then stays empty.
  auto foreign = Json::DeserializeFromString<Holder>(R"({"shape":{"core_InstanceType":"MappingTests.Unrelated","x":1}})");
  ASSERT_TRUE(foreign);
  EXPECT_FALSE(foreign->shape);
  EXPECT_TRUE(log.Contains("MappingTests.Unrelated"));
  // Unknown names leave the declared type.
  auto unknown = Json::DeserializeFromString<Holder>(R"({"circle":{"core_InstanceType":"No.Such","radius":4}})");
  ASSERT_TRUE(unknown && unknown->circle);
  EXPECT_EQ(unknown->circle->radius, 4);
  // At the top level the marker picks the class too.
  auto top = Json::DeserializeFromString<Shape>(R"({"core_InstanceType":"MappingTests.Square","side":7})");
  // Shape itself is registered as abstract, so the marker is what makes a result possible at the
  // top level.
  ASSERT_TRUE(std::dynamic_pointer_cast<Square>(top));
}

TEST_F(JsonMapping, ContainersDictionariesAndArrays) {
  Containers value;
  value.numbers = {3, 1, 2};
  value.texts = {"a", "b\"c"};
  // Inserted as 2 then 1, but std::map sorts by key, so the text lists "1" first; the integer keys
  // become quoted strings in JSON.
  value.byId = {{2, "two"}, {1, "one"}};
  Item item;
  item.name = "i";
  value.byName = {{"k\"ey", item}};
  value.grid = {{{1, 2}, {3, 4}}};
  value.maybe = 7;
  const std::string text = Json::SerializeToString(value);
  EXPECT_EQ(text.substr(0, text.find("\"byName\"")),
            R"({"numbers":[3,1,2],"texts":["a","b\"c"],"byId":{"1":"one","2":"two"},)");
  EXPECT_NE(text.find(R"("byName":{"k\"ey":{"name":"i",)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("grid":[[1,2],[3,4]],"empty":[],"maybe":7,"unset":null})"), std::string::npos) << text;

  auto read = Json::DeserializeFromString<Containers>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->numbers, value.numbers);
  EXPECT_EQ(read->texts, value.texts);
  EXPECT_EQ(read->byId, value.byId);
  ASSERT_EQ(read->byName.count("k\"ey"), 1u);
  EXPECT_EQ(read->byName.at("k\"ey").name, "i");
  EXPECT_EQ(read->grid, value.grid);
  EXPECT_EQ(read->maybe, 7);
  EXPECT_FALSE(read->unset);

  // Scalars of a list come before its objects; a short array keeps defaults.
  auto mixed = Json::DeserializeFromString<Containers>(R"({"numbers":[1,{},2],"grid":[[5],[6,7,8]],"byId":{"x":"bad","3":"ok"}})");
  ASSERT_TRUE(mixed);
  // The scalars 1 and 2 are taken first, then the object {} yields a default 0, so the input order
  // is not kept.
  EXPECT_EQ(mixed->numbers, (std::vector<int32_t>{1, 2, 0}));
  // [5] fills one element and leaves the other at 0; from [6,7,8] the surplus 8 is dropped.
  EXPECT_EQ(mixed->grid, (std::array<std::array<int32_t, 2>, 2>{{{5, 0}, {6, 7}}}));
  EXPECT_EQ(mixed->byId, (std::map<int32_t, std::string>{{3, "ok"}}));
  EXPECT_TRUE(log.Contains("Can't parse and match type for field: key with value 'x'"));
}

// A sorted vector map is written and read as the same dictionary as
// std::map, whatever order the text gives its keys in.
TEST_F(JsonMapping, ASortedVectorMapReadsAndWritesAsStdMapDoes) {
  using Flat = Orvandel::SortedVectorMap<std::string, int32_t>;
  const std::map<std::string, int32_t> tree = {{"b", 2}, {"a", 1}, {"c", 3}};
  Flat flat;
  for (const auto& [key, value] : tree) flat[key] = value;
  EXPECT_EQ(Json::SerializeToString(flat), Json::SerializeToString(tree));

  for (const char* text : {R"({"c":3,"a":1,"b":2})", R"({"a":1,"b":2,"c":3})", R"({"b":2,"c":3,"a":1})"}) {
    SCOPED_TRACE(text);
    auto read = Json::DeserializeFromString<Flat>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::vector<Flat::value_type>(read->begin(), read->end()),
              (std::vector<Flat::value_type>{{"a", 1}, {"b", 2}, {"c", 3}}));
  }
}

TEST_F(JsonMapping, TreesCustomMappingAndTheDeserializationCallback) {
  Holder holder;
  holder.extra = Json::GetPropertyTreeFromJson(R"({"free":[1,"two",{"x":null}]})");
  const std::string text = Json::SerializeToString(holder);
  EXPECT_NE(text.find(R"("extra":{"free":[1,"two",{"x":null}]})"), std::string::npos) << text;
  auto tree = Json::GetPropertyTreeFromJson(text);
  // Reads from a tree that the test holds on to, so the next checks can compare pointers: extra
  // shares the node of the source tree, and a later change to one shows in the other.
  auto read = Json::DeserializeFromPropertyTree<Holder>(tree);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->extra, tree->GetPropertyTree("extra"));  // the tree itself
  // Asking for a PropertyTree returns the argument itself, with no mapping or copy.
  EXPECT_EQ(Json::DeserializeFromPropertyTree<PropertyTree>(tree), tree);

  Wrapper wrapper;
  wrapper.custom.secret = "abc";
  wrapper.after = 1;
  EXPECT_EQ(Json::SerializeToString(wrapper), R"({"custom":{"reversed":"cba"},"after":1})");
  auto readWrapper = Json::DeserializeFromString<Wrapper>(R"({"custom":{"reversed":"zyx"},"after":2})");
  ASSERT_TRUE(readWrapper);
  EXPECT_EQ(readWrapper->custom.secret, "xyz");

  auto notified = Json::DeserializeFromString<Notified>(R"({"value":4})");
  ASSERT_TRUE(notified);
  EXPECT_EQ(notified->calls, 1);
  EXPECT_EQ(notified->seenValue, 4);  // called once the fields are in place
}

TEST_F(JsonMapping, ErrorsOfTheCallerGoThroughTheExceptionPolicy) {
  EXPECT_FALSE(Json::DeserializeFromPropertyTree<Item>(nullptr));
  EXPECT_TRUE(log.Contains("Property tree cannot be null"));
  // A marker of another family is ignored: the requested type is made.
  EXPECT_FALSE(Json::DeserializeFromString<Item>(R"({"core_InstanceType":"MappingTests.Circle"})") == nullptr);
  Orvandel::Testing::SetThrowExceptions(true);
  EXPECT_THROW(Json::DeserializeFromPropertyTree<Item>(nullptr), Orvandel::ArgumentNullException);
  // The key a has no value, which makes the text malformed JSON rather than a mapping error.
  EXPECT_THROW(Json::DeserializeFromString<Item>("{\"a\":}"),
               Orvandel::Serialization::Json::InvalidJsonFormatException);
  // The setting outlasts this test, so it is switched back for those that follow. The EXPECT
  // checks above do not end the test on failure, so this line is still reached.
  Orvandel::Testing::SetThrowExceptions(false);
}

}  // namespace MappingTests
