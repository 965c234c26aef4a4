// Sections with free-form generic data, the spreadsheet link kept with every
// section, and the writing of generic fields by the object mapper.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/SerializedConfigNode.h"
#include "core/json/Json.h"
#include "core/reflection/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"

namespace GenericTests {

using Orvandel::FieldFlags;
using Orvandel::TypeRegistry;
using Orvandel::Serialization::Json::Json;

struct Reward {
  virtual ~Reward() = default;
  std::string id;
  int32_t amount = 0;
};
// bonus is declared as a pointer to Reward, so generic data that describes this class has to name
// it in a type marker. Without the marker the writer has just the declared type to go by.
struct BigReward : Reward {
  int32_t tier = 0;
};

class Section : public Orvandel::Config::SerializedConfigNode {
 public:
  std::string Key() const override { return "generic"; }
  int32_t level = 1;
  std::shared_ptr<Reward> bonus;  // empty: written from the generic data
  std::string note;               // always from the generic data
  std::vector<int32_t> picks;     // always from the generic data
};

// Not a provider: its generic field cannot be written.
struct Plain {
  int32_t x = 2;
  std::string note;
};

// Both tests that use Section call this first, so the same names can be registered more than once
// in one process.
void Register() {
  Orvandel::RegisterFrameworkTypes();
  TypeRegistry::Register<Reward>("GenericTests.Reward").Field("id", &Reward::id).Field("amount", &Reward::amount);
  TypeRegistry::Register<BigReward>("GenericTests.BigReward").Base<Reward>().Field("tier", &BigReward::tier);
  // The order of the Field calls is the order in which level, bonus, note and picks appear in the
  // expected texts. note and picks carry the GenericObject flag. bonus does not, and falls back on
  // the generic data when its pointer is empty.
  TypeRegistry::Register<Section>("GenericTests.Section")
      .Base<Orvandel::Config::SerializedConfigNode>()
      .Field("level", &Section::level)
      .Field("bonus", &Section::bonus)
      .Field("note", &Section::note, FieldFlags::GenericObject)
      .Field("picks", &Section::picks, FieldFlags::GenericObject);
  TypeRegistry::Register<Plain>("GenericTests.Plain")
      .Field("x", &Plain::x)
      .Field("note", &Plain::note, FieldFlags::GenericObject);
}

TEST(GenericData, ASectionWritesItsGenericFieldsFromItsGenericData) {
  Register();
  struct Case {
    const char* behaviour;
    std::string genericData;
    bool bonusInObject;
    // The base class fields follow the ones listed here, so just the beginning of the output is
    // compared. Each start ends in a comma to prove that the last listed value is complete.
    std::string writtenStart;
  };
  // Stored values are all strings, and the declared field type decides how they are written: "3"
  // becomes 3 for the int32_t amount, while "gem" keeps its quotes. The keys "0" and "1" under
  // picks become the array [4,5]. With a type marker the fields follow the order of the data, so
  // tier comes before id, and the amount that has no entry is written as null at the end.
  const Case cases[] = {
      {"every generic field from its entry",
       R"({"bonus":{"id":{"core_InstanceValue":"gem"},"amount":{"core_InstanceValue":"3"}},)"
       R"("note":{"core_InstanceValue":"say \"hi\""},"picks":{"0":{"core_InstanceValue":"4"},"1":{"core_InstanceValue":"5"}}})",
       false, R"({"level":1,"bonus":{"id":"gem","amount":3},"note":"say \"hi\"","picks":[4,5],)"},
      {"a stored marker names the concrete class",
       R"({"bonus":{"core_InstanceType":"GenericTests.BigReward","tier":{"core_InstanceValue":"2"},)"
       R"("id":{"core_InstanceValue":"orb"}}})",
       false, R"({"level":1,"bonus":{"core_InstanceType":"GenericTests.BigReward","tier":2,"id":"orb","amount":null},)"
              R"("note":null,"picks":null,)"},
      {"no generic data writes null", "", false, R"({"level":1,"bonus":null,"note":null,"picks":null,)"},
      {"a filled object field is written from the object", R"({"bonus":{"id":{"core_InstanceValue":"gem"}}})", true,
       R"({"level":1,"bonus":{"id":"own","amount":7},"note":null,"picks":null,)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    Section section;
    section.serializedGenericData = c.genericData;
    // The object and the generic data disagree here on purpose: "own" and 7 must win over "gem".
    if (c.bonusInObject) {
      section.bonus = std::make_shared<Reward>();
      section.bonus->id = "own";
      section.bonus->amount = 7;
    }
    const std::string written = Json::SerializeToString(section);
    EXPECT_EQ(written.substr(0, c.writtenStart.size()), c.writtenStart) << written;
  }

  Quenthal::Testing::LogCapture log;
  // The field that cannot be written is left out entirely, not written as null, and the rest of
  // the object still comes out.
  EXPECT_EQ(Json::SerializeToString(Plain{}), R"({"x":2})");
  EXPECT_TRUE(log.Contains("Could not serialize generic data of the note"));
}

TEST(GenericData, PathsWalkAndCreateNestedTreesAndDirtyDataIsWrittenBack) {
  Register();
  Section section;
  section.serializedGenericData = R"({"a":{"b":{"k":"v"}}})";
  // The last path segment must name a tree, and k is then read as a property of it. A missing
  // segment gives null, whether it is in the middle of the path or at its end.
  EXPECT_EQ(section.GetGenericData("a/b")->GetProperty("k")->Value(), "v");
  EXPECT_EQ(section.GetGenericData("a/missing/b"), nullptr);
  EXPECT_EQ(section.GetGenericData("a/b/c"), nullptr);

  // The existing "a" is reused, while x and y are both created. The result is the node inside the
  // section's tree and not a copy, so the property added to it shows up in later lookups.
  auto created = section.GetOrCreateGenericData("a/x/y");
  ASSERT_NE(created, nullptr);
  created->AddProperty("n", "1");
  EXPECT_EQ(section.GetGenericData("a/x/y"), created);
  // Nothing is written back until the section is marked dirty.
  section.UpdateIfDirty();
  EXPECT_EQ(section.serializedGenericData, R"({"a":{"b":{"k":"v"}}})");
  section.MarkDirty();
  EXPECT_FALSE(section.isUpToDateWithConfig);
  section.UpdateIfDirty();
  EXPECT_FALSE(section.IsDirty());
  EXPECT_EQ(section.serializedGenericData, R"({"a":{"b":{"k":"v"},"x":{"y":{"n":"1"}}}})");

  // Sections ignore container-update subscriptions.
  section.ContainerUpdated += [] { FAIL() << "never raised"; };
  section.ContainerUpdated -= [] {};
}

TEST(GenericData, ThePreferredSheetGuidIsTheGuidAtTheNamesIndex) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> guids;
    std::string preferred;
    std::string guid;
  };
  // The guid is taken from the position of the first matching name: "Extra" is at index 1 and
  // gives g2, and a repeated "Main" gives g1. The match is case-sensitive. An unknown name, or an
  // index past the end of the guids, gives an empty string.
  const Case cases[] = {
      {{"Main", "Extra"}, {"g1", "g2"}, "Extra", "g2"},
      {{"Main", "Main"}, {"g1", "g2"}, "Main", "g1"},
      {{"Main", "Extra"}, {"g1"}, "Extra", ""},
      {{"Main"}, {"g1"}, "main", ""},
      {{}, {"g1"}, "Main", ""},
      {{"Main"}, {}, "Main", ""},
  };
  for (const Case& c : cases) {
    // Names and guids have the same type, so swapping them in this list would still compile.
    Orvandel::Config::GoogleSheetsCache cache{"https://sheets.example/doc", c.names, c.guids, c.preferred};
    EXPECT_EQ(cache.PreferredSheetGuid(), c.guid) << c.preferred;
  }
}

}  // namespace GenericTests
