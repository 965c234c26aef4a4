/*
 * Saves values through the data service and through single whole-text containers, then checks both
 * the raw store and what a later start reads back. The service tests write a configuration, start
 * the process, set properties, save, and then look into the store or crash and start again, so
 * that no value can come from memory. The container tests work below the service: they hand
 * records straight to a container and open a second one under the same identifier to see what was
 * really stored. Containers that encode at once answer before the save call returns; those that
 * encode on a worker need frames to run before their answer arrives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/containers/BinaryText.h"
#include "data/containers/DataContainerUtility.h"
#include "data/properties/SmartPropertyTypes.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/data/DataFixture.h"

namespace DataTests {
namespace {

using Orvandel::TypeRegistry;

// A registered struct with a text, a number and a list, so that nested fields pass through both
// formats. The defaulted comparison covers all three fields, so a field dropped on the way makes
// the records unequal.
struct HeroRecord {
  // Write and Read pass T() as the property's default, so the type must be default constructible;
  // the constructor below would otherwise suppress this one.
  HeroRecord() = default;
  HeroRecord(std::string n, int32_t l, std::vector<int64_t> i) : name(std::move(n)), level(l), items(std::move(i)) {}
  std::string name;
  int32_t level = 0;
  std::vector<int64_t> items;
  friend bool operator==(const HeroRecord&, const HeroRecord&) = default;
};

// Runs from SetUp, so tests sharing a process register the same name again each time. A field left
// out of this list would not be known by name to the registry.
void RegisterHeroRecord() {
  TypeRegistry::Register<HeroRecord>("DataTests.HeroRecord")
      .Field("name", &HeroRecord::name)
      .Field("level", &HeroRecord::level)
      .Field("items", &HeroRecord::items);
  // Game code registers the handle types of its records before the data
  // service loads them.
  Orvandel::Data::SmartPropertyTypes::Register<HeroRecord>();
}

// A container per stored format, both saved only when asked.
const char* kTwoFormats = R"({"dataContainers":[
  {"key":"Local","uniqueDataIdentifier":"0","savingMode":2,"serializeOnThread":false,
   "dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",
     "formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0}]},
  {"key":"Settings","uniqueDataIdentifier":"1","savingMode":2,"serializeOnThread":false,
   "dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",
     "formatterTypeName":"Orvandel.Data.DictionaryContainerFormatter","serializationFormat":1}]}]})";

// Registers the test's own type and leaves the rest to each test, because the configuration file
// and sometimes the host differ and both must be in place before the core starts.
class PersistenceTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    RegisterHeroRecord();
  }

  // Asking for the property creates it when the key is new, and the value is then set through the
  // handle. Storing it is left to the caller. A failed ASSERT leaves only this function, so the
  // calling test goes on to its own checks.
  template <class T>
  void Write(const std::string& container, const std::string& key, const T& value) {
    auto property = Data().GetProperty<T>(key, T(), container);
    ASSERT_NE(property, nullptr) << key;
    property->SetValue(value);
  }
  // Uses EXPECT because gtest's fatal assertions need a function returning void; a null handle
  // therefore falls back to T(). A key that was never stored also reads as T(), so a value meant
  // to prove storage must differ from the type's default.
  template <class T>
  T Read(const std::string& container, const std::string& key) {
    auto property = Data().GetProperty<T>(key, T(), container);
    EXPECT_NE(property, nullptr) << key;
    return property ? property->Value() : T();
  }
};

TEST_F(PersistenceTest, EveryValueKindSurvivesARestartInBothFormats) {
  WriteConfig(kTwoFormats);
  // The quotes need escaping in JSON, the last bytes of the name are not ASCII, and the list has a
  // negative number and one beyond 32 bits. The braces around 1 make the shift a 64-bit one;
  // shifting a plain int by 40 would be undefined.
  const HeroRecord hero{"Mira \"the Swift\" \xC3\xA9", 42, {7, -3, int64_t{1} << 40}};
  StartProcess();
  // The loop variable is a std::string so that the suffixes can be appended. Keys carry the
  // container's name because the service looks a property up by key alone, so two containers
  // cannot each have their own "int".
  for (const std::string container : {"Local", "Settings"}) {
    Write<int32_t>(container, container + ".int", -123456);
    // This is 2 to the power of 53 plus 1, which a double cannot hold: a format that passed it
    // through one would give back 9007199254740992.
    Write<int64_t>(container, container + ".long", int64_t{9007199254740993});
    // 0.15625 is 5/32, exact in binary, so the check after the restart can ask for equality
    // instead of a tolerance.
    Write<float>(container, container + ".float", 0.15625f);
    Write<bool>(container, container + ".bool", true);
    // The semicolon matters because the store's key indexes separate their entries with one;
    // inside a value it must stay plain text.
    Write<std::string>(container, container + ".string", "a;b#c \xE2\x82\xAC");
    // The empty text in the middle must keep its place: a reader that skipped it would return two
    // elements instead of three.
    Write<std::vector<std::string>>(container, container + ".list", {"x", "", "z"});
    Write<HeroRecord>(container, container + ".record", hero);
  }
  bool saved = false;
  // Both containers have serializeOnThread off, so the answer comes before SaveAll returns and can
  // be checked without running frames.
  Data().SaveAll([&](bool ok) { saved = ok; });
  EXPECT_TRUE(saved);

  // A crash after the save: the values come from the store alone.
  CrashProcess();
  // The new host opens the same prefs.sqlite and data folder as the one that crashed, so the store
  // is the only link between the two runs.
  host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
      .frameTime = 0.1f, .preferencesPath = (data.Path() / "prefs.sqlite").string(), .dataFolder = data.Path()});
  StartCore();
  for (const std::string container : {"Local", "Settings"}) {
    SCOPED_TRACE(container);
    EXPECT_EQ(Read<int32_t>(container, container + ".int"), -123456);
    EXPECT_EQ(Read<int64_t>(container, container + ".long"), int64_t{9007199254740993});
    EXPECT_EQ(Read<float>(container, container + ".float"), 0.15625f);
    EXPECT_EQ(Read<bool>(container, container + ".bool"), true);
    EXPECT_EQ(Read<std::string>(container, container + ".string"), "a;b#c \xE2\x82\xAC");
    EXPECT_EQ(Read<std::vector<std::string>>(container, container + ".list"),
              (std::vector<std::string>{"x", "", "z"}));
    EXPECT_EQ(Read<HeroRecord>(container, container + ".record"), hero);
  }
}

// Follows one value into the store's raw keys. With profile identifier "P" and container
// identifier "0", the text lies under "P#chunk_0_0", and the index "P#dict_formatter_meta_0" names
// it as "chunk_0_0", without the prefix.
TEST_F(PersistenceTest, TheStoreHoldsProfilePrefixedChunksAndKeyIndexes) {
  WriteConfig(R"({"profiles":[{"key":"Main","uniqueIdentifier":"P"}]})");
  // The stored choice of profile selects "P" from the start.
  {
    // The seeding host lives only in this block, so it is gone before StartProcess makes the real
    // one over the same preferences file.
    Engine::TestHost seed(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = (data.Path() / "prefs.sqlite").string(), .dataFolder = data.Path()});
    // The entry has the form the internal container stores: the property with its type name and
    // value, and a version. The value is the profile's identifier, "P", while CurrentProfileKey
    // later answers with its key, "Main".
    Engine::PlayerPrefs::SetString("dataServiceCurrentProfileId",
                                   R"({"property":{"core_InstanceType":"Orvandel.SmartProperty`1[[System.String]], Orvandel.Core","storedValue":"P"},"version":0})");
    // The internal container's index lists the keys it holds, separated by semicolons once there
    // are several, so the seeded entry has to be named here as well.
    Engine::PlayerPrefs::SetString("dict_formatter_meta_-1", "dataServiceCurrentProfileId");
    Engine::PlayerPrefs::Save();
  }
  StartProcess();
  EXPECT_EQ(Data().CurrentProfileKey(), "Main");
  Write<int32_t>("Local", "gold", 5);
  bool saved = false;
  // The default local container encodes on a worker thread: the answer comes on a later frame.
  Data().SaveAll([&](bool ok) { saved = ok; });
  // Checked before any frame has run: an answer already here would mean the text was not encoded
  // on a worker.
  EXPECT_FALSE(saved);
  ASSERT_TRUE(RunUntilDone([&] { return saved; }));

  EXPECT_TRUE(Store().HasKey("P#chunk_0_0"));
  EXPECT_EQ(Store().GetString("P#dict_formatter_meta_0"), "chunk_0_0");
  // The unprefixed key must stay absent, or data of this profile would also turn up where no
  // prefix is used.
  EXPECT_FALSE(Store().HasKey("chunk_0_0"));
  // The internal container has no profile support: one JSON entry per key
  // (the data-point service's list of remembered removals is there from the
  // first start).
  EXPECT_EQ(Store().GetString("dict_formatter_meta_-1"), "dataServiceCurrentProfileId;pendingClearRequests");
  // Looks for the stored value only, so the rest of the entry's text is free to differ from the
  // seeded one.
  const std::string stored = Store().GetString("dataServiceCurrentProfileId");
  EXPECT_NE(stored.find(R"("storedValue":"P")"), std::string::npos) << stored;
}

// Checks that a save which cannot reach the disk is answered with false, both for one container
// and for all, while the values set in the session stay readable.
TEST_F(PersistenceTest, SavesOnAStoreThatCannotWriteReportFailure) {
  WriteConfig(kTwoFormats);
  // A file where the store's folder should be: the store cannot write.
  { std::ofstream(data.Path() / "blocker") << "x"; }
  // The preferences path goes through "blocker", which is a plain file, so no folder can be made
  // there. The data folder stays the usual one because the configuration is read from it.
  host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
      .frameTime = 0.1f, .preferencesPath = (data.Path() / "blocker" / "prefs.sqlite").string(),
      .dataFolder = data.Path()});
  StartCore();
  EXPECT_FALSE(Engine::PlayerPrefs::IsPersistent());
  for (const std::string container : {"Local", "Settings"}) {
    SCOPED_TRACE(container);
    Write<int32_t>(container, "gold", 5);
    // An optional tells "not answered yet" from "answered false". With a bool starting at false
    // the check below would pass even if the callback never ran.
    std::optional<bool> saved;
    Data().Save(container, [&](const std::string&, bool ok) { saved = ok; });
    ASSERT_TRUE(RunUntilDone([&] { return saved.has_value(); }));
    EXPECT_FALSE(*saved);
    EXPECT_EQ(Read<int32_t>(container, "gold"), 5);  // the session keeps its values
  }
  // SaveAll gives one answer for all containers, so the failures inside it must not be lost on the
  // way.
  std::optional<bool> savedAll;
  Data().SaveAll([&](bool ok) { savedAll = ok; });
  ASSERT_TRUE(RunUntilDone([&] { return savedAll.has_value(); }));
  EXPECT_FALSE(*savedAll);
}

// Whole-container texts in both formats, each saved only when asked.
const char* kTwoWholeTexts = R"({"dataContainers":[
  {"key":"Binary","uniqueDataIdentifier":"0","savingMode":2,"serializeOnThread":false,
   "dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",
     "formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":0}]},
  {"key":"Json","uniqueDataIdentifier":"1","savingMode":2,"serializeOnThread":false,
   "dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider",
     "formatterTypeName":"Orvandel.Data.StringContainerToDictionaryProviderFormatter","serializationFormat":1}]}]})";

// Each save of a whole-container text writes the values of that moment and
// exactly the properties the container holds then: a second save of the same
// properties with a changed value, and one where a property was swapped for
// another (same count, other keys).
TEST_F(PersistenceTest, RepeatedWholeSavesWriteTheCurrentValuesAndTheCurrentProperties) {
  WriteConfig(kTwoWholeTexts);
  StartProcess();
  // SaveImmediately has to answer before it returns, since the flag is checked on the next line
  // without running a frame.
  auto save = [&](const std::string& container) {
    bool saved = false;
    Data().SaveImmediately(container, [&](const std::string&, bool ok) { saved = ok; });
    EXPECT_TRUE(saved) << container;
  };
  // For each container the saved text goes from a=1, b=2, c=3 to a=1, b=20, c=3 and then to a=1,
  // b=20, d=4. It holds three properties every time, so comparing counts would not reveal the last
  // change.
  for (const std::string container : {"Binary", "Json"}) {
    Write<int32_t>(container, container + ".a", 1);
    Write<int32_t>(container, container + ".b", 2);
    Write<int32_t>(container, container + ".c", 3);
    save(container);
    Write<int32_t>(container, container + ".b", 20);
    save(container);
    EXPECT_TRUE(Data().RemoveProperty(container + ".c"));
    Write<int32_t>(container, container + ".d", 4);
    save(container);
  }
  CrashProcess();
  StartProcess();
  for (const std::string container : {"Binary", "Json"}) {
    SCOPED_TRACE(container);
    // Asked through ContainsPropertyKey because Read goes through GetProperty, which would create
    // a missing property and so hide that it was gone.
    EXPECT_FALSE(Data().ContainsPropertyKey(container + ".c"));
    ASSERT_TRUE(Data().ContainsPropertyKey(container + ".d"));
    EXPECT_EQ(Read<int32_t>(container, container + ".a"), 1);
    EXPECT_EQ(Read<int32_t>(container, container + ".b"), 20);
    EXPECT_EQ(Read<int32_t>(container, container + ".d"), 4);
  }
}

// A whole-text container over the device store, opened the way the data
// service opens one, with int records read back as (key, value) pairs.
using StoredInts = std::vector<std::pair<std::string, int32_t>>;

// Makes a record outside any registry, so a test can hand it straight to a container and later
// change its value through the handle it carries.
std::shared_ptr<Orvandel::Data::PropertyData> IntRecord(const std::string& key, int32_t value) {
  auto made = std::make_shared<Orvandel::Data::PropertyData>();
  made->SetKey(key);
  made->SetProperty(std::make_shared<Orvandel::SmartProperty<int32_t>>(value));
  return made;
}

// Makes a new container at each call, so opening an identifier a second time shows what the store
// holds and nothing the first container kept in memory. The provider has to be set up before
// Initialize, which must answer before it returns. A failed start is only reported, as the
// function has a container to return.
std::shared_ptr<Orvandel::Data::DataContainer> OpenWholeText(const std::string& id,
                                                             Orvandel::Data::SerializationFormat format) {
  auto container = Orvandel::Data::DataContainerUtility::CreateDataContainer(
      "Orvandel.Data.StringContainerToDictionaryProviderFormatter");
  container->SetupProvider(id, "",
                           std::make_shared<Orvandel::Data::Configuration::DataContainerDefinition>(
                               "Orvandel.Data.PreferencesDataProvider",
                               "Orvandel.Data.StringContainerToDictionaryProviderFormatter", format, false));
  bool started = false;
  container->Initialize([&](bool ok) { started = ok; });
  EXPECT_TRUE(started);
  return container;
}

// Reads through a freshly opened container, so unsaved changes of another one do not show. Usable
// only where each record is an int32_t: the static cast checks nothing. The pairs keep the order
// of the loaded map, so comparing them checks the order of the keys too.
StoredInts ReadStoredInts(const std::string& id, Orvandel::Data::SerializationFormat format) {
  Orvandel::Data::DataContainer::PropertiesMap read;
  EXPECT_TRUE(OpenWholeText(id, format)->TryLoadAll(read, nullptr));
  StoredInts values;
  for (const auto& [key, r] : read)
    values.emplace_back(key, std::static_pointer_cast<Orvandel::SmartProperty<int32_t>>(r->Property())->Value());
  return values;
}

// A whole-text container saved from the registry's record list skips its
// work when the list is the one its text was last made from; any other
// change of what the container holds must make the next such save write
// every listed record again.
TEST_F(PersistenceTest, AWholeSaveFromTheSameRecordListAfterAnyOtherChangeWritesTheListAgain) {
  using Orvandel::Data::DataContainer;
  WriteConfig(kTwoWholeTexts);
  StartProcess();
  const auto record = IntRecord;
  auto open = [](Orvandel::Data::SerializationFormat format) { return OpenWholeText("list", format); };
  auto stored = [](Orvandel::Data::SerializationFormat format) { return ReadStoredInts("list", format); };
  // Saves a whole list and insists on an answer before the call returns. The records are shared
  // with the caller, who can change their values between two saves of the same list.
  auto saveAll = [](DataContainer& container, const std::vector<DataContainer::Record>& records) {
    bool saved = false;
    container.SaveAllRecords(records, true, [&](bool ok, const std::string&) { saved = ok; });
    EXPECT_TRUE(saved);
  };
  struct Case {
    const char* change;
    std::function<void(DataContainer&)> apply;
  };
  // Each entry changes what the container holds by another route than SaveAllRecords. Some take
  // "a" or "b" away, some bring in "c", and the last reads the stored text back.
  const std::vector<Case> cases = {
      {"a listed property deleted alone", [](DataContainer& c) { c.DeleteProperty("b", true, nullptr); }},
      {"listed properties deleted together", [](DataContainer& c) { c.DeleteProperties({"a", "b"}, true, nullptr); }},
      {"another property saved alone", [&](DataContainer& c) { c.SaveProperty(record("c", 3), true, nullptr); }},
      {"other properties saved together",
       [&](DataContainer& c) { c.SaveProperties({{"c", record("c", 3)}}, true, nullptr); }},
      {"a whole save of other records", [&](DataContainer& c) { c.SaveAll({{"c", record("c", 3)}}, true, nullptr); }},
      {"the stored text read again", [](DataContainer& c) {
         DataContainer::PropertiesMap read;
         c.TryLoadAll(read, nullptr);
       }},
  };
  for (const auto format : {Orvandel::Data::SerializationFormat::Binary, Orvandel::Data::SerializationFormat::Json}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.change) + (format == Orvandel::Data::SerializationFormat::Json ? ", JSON" : ", binary"));
      // A new container per case remembers nothing of the case before. Its first save also
      // replaces what that case left in the store under the same identifier.
      auto container = open(format);
      // Listed as b, a while the check below expects a, b: the text is ordered by key, not by the
      // list.
      const std::vector<DataContainer::Record> list = {record("b", 2), record("a", 1)};
      saveAll(*container, list);
      c.apply(*container);
      // The listed records changed meanwhile: a text made from a copy read
      // back would still hold the old value.
      std::static_pointer_cast<Orvandel::SmartProperty<int32_t>>(list[1]->Property())->SetValue(10);
      saveAll(*container, list);
      // The second save must undo the case's change entirely: deleted "a" and "b" are back, an
      // added "c" is gone, and "a" shows 10 rather than the 1 of the first save.
      EXPECT_EQ(stored(format), (StoredInts{{"a", 10}, {"b", 2}}));
    }
  }
}

// A whole binary save that captures the very values of the last one hands
// back that save's text without encoding; every save must still store
// exactly what encoding its values afresh gives, and read back to them.
TEST_F(PersistenceTest, EveryWholeBinarySaveStoresWhatEncodingItsValuesAfreshGives) {
  using Orvandel::Data::DataContainer;
  using Orvandel::SmartProperty;
  WriteConfig(kTwoWholeTexts);
  StartProcess();
  auto textRecord = [](const std::string& key, const std::string& value) {
    auto made = std::make_shared<Orvandel::Data::PropertyData>();
    made->SetKey(key);
    made->SetProperty(std::make_shared<SmartProperty<std::string>>(value));
    return made;
  };
  auto intOf = [](const DataContainer::Record& r) { return std::static_pointer_cast<SmartProperty<int32_t>>(r->Property()); };
  auto textOf = [](const DataContainer::Record& r) {
    return std::static_pointer_cast<SmartProperty<std::string>>(r->Property());
  };
  // The two rounds use different identifiers, so the second starts without a stored text from the
  // first.
  for (const bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "encoded on a worker" : "encoded at once");
    const std::string id = threaded ? "threaded" : "list";
    auto container = OpenWholeText(id, Orvandel::Data::SerializationFormat::Binary);
    container->SetSerializeOnThread(threaded);
    // The cases below reach into this list by position: 0 is the int "b", 1 the text and 2 the int
    // "a". The casts of intOf and textOf are unchecked, so a position must keep its value type for
    // as long as a case uses it.
    std::vector<DataContainer::Record> list = {IntRecord("b", 2), textRecord("inventory", "[{\"Type\":\"1\"}]"),
                                               IntRecord("a", 1)};
    struct Case {
      const char* change;
      std::function<void()> apply;
    };
    // The cases run in order on one list and build on each other. Growing the text gives it the
    // length that the next case keeps while changing one character, so comparing lengths would not
    // notice. Erasing the first record moves the text from position 1 to 0, which the last case
    // relies on.
    const Case cases[] = {
        {"nothing", [] {}},
        {"an int through its handle", [&] { intOf(list[0])->SetValue(20); }},
        {"an int without an event", [&] { intOf(list[2])->Update(11); }},
        {"a text grown", [&] { textOf(list[1])->SetValue(textOf(list[1])->Value() + ",{}"); }},
        {"a text of the same length", [&] { textOf(list[1])->Update("[{\"Type\":\"2\"}],{}"); }},
        {"nothing again", [] {}},
        {"changed and changed back", [&] { intOf(list[0])->SetValue(21); intOf(list[0])->SetValue(20); }},
        {"a record's version", [&] { list[2]->SetVersion(3); }},
        {"a record added that sorts first", [&] { list.push_back(IntRecord("0first", 7)); }},
        {"a record removed", [&] { list.erase(list.begin()); }},
        {"a handle replaced by an equal one",
         [&] { list[0]->SetProperty(std::make_shared<SmartProperty<std::string>>(textOf(list[0])->Value())); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.change);
      c.apply();
      // Two flags, because a save that has not answered and one that answered with failure must be
      // told apart, above all in the threaded round.
      bool answered = false, saved = false;
      container->SaveAllRecords(list, false, [&](bool ok, const std::string&) { answered = true; saved = ok; });
      if (threaded) {
        EXPECT_FALSE(answered) << "a threaded save answers on a later frame, also with nothing to encode";
        ASSERT_TRUE(RunUntilDone([&] { return answered; }));
      }
      ASSERT_TRUE(saved);
      DataContainer::StoredPropertiesMap fresh;
      // Collects the list's current records by key, so the expected text is encoded directly from
      // them and owes nothing to what the container remembers.
      for (const auto& record : list) fresh.try_emplace(record->Key()).first->second = record;
      EXPECT_EQ(Store().GetString("chunk_" + id + "_0"), Orvandel::Data::BinaryText::SerializeToString(fresh));
    }
    // The stored text is also read back through another container. The size check rules out
    // leftovers such as the erased "b"; values are compared as text because the list mixes ints
    // and strings.
    DataContainer::PropertiesMap read;
    ASSERT_TRUE(OpenWholeText(id, Orvandel::Data::SerializationFormat::Binary)->TryLoadAll(read, nullptr));
    ASSERT_EQ(read.size(), list.size());
    for (const auto& record : list) {
      const auto* found = read.Find(record->Key());
      ASSERT_NE(found, nullptr) << record->Key();
      EXPECT_EQ((*found)->Property()->ToString(), record->Property()->ToString()) << record->Key();
      EXPECT_EQ((*found)->Version(), record->Version()) << record->Key();
    }
  }
}

// Batch saves and deletes of a whole-text container land keys before,
// between and after the ones it holds; the text keeps every key once, in
// key order, and a delete naming an absent key changes nothing.
TEST_F(PersistenceTest, BatchSavesAndDeletesOfAWholeTextKeepEveryKeyOnceInOrder) {
  WriteConfig(kTwoWholeTexts);
  StartProcess();
  const auto record = IntRecord;
  for (const auto format : {Orvandel::Data::SerializationFormat::Binary, Orvandel::Data::SerializationFormat::Json}) {
    const bool json = format == Orvandel::Data::SerializationFormat::Json;
    SCOPED_TRACE(json ? "JSON" : "binary");
    const std::string id = json ? "batchJson" : "batchBinary";
    auto stored = [&] { return ReadStoredInts(id, format); };
    auto container = OpenWholeText(id, format);
    container->SaveAll({{"d", record("d", 4)}, {"b", record("b", 2)}}, true, nullptr);
    bool saved = false;
    // The container holds b=2 and d=4. The batch puts "a" before them, "c" between and "e" after,
    // and replaces d with 40, all given out of order.
    container->SaveProperties(
        {{"e", record("e", 5)}, {"a", record("a", 1)}, {"d", record("d", 40)}, {"c", record("c", 3)}}, true,
        [&](bool ok, const std::string&) { saved = ok; });
    EXPECT_TRUE(saved);
    EXPECT_EQ(stored(), (StoredInts{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 40}, {"e", 5}}));

    // Starts as true so that the false expected below can only come from the callback.
    bool deleted = true;
    container->DeleteProperties({"c", "missing"}, true, [&](bool ok) { deleted = ok; });
    EXPECT_FALSE(deleted);
    // One absent name makes a delete fail, so the success of this one also shows that the refused
    // delete left "c" in place. What remains of the five keys is b=2 and d=40.
    container->DeleteProperties({"e", "a", "c"}, true, [&](bool ok) { deleted = ok; });
    EXPECT_TRUE(deleted);
    EXPECT_EQ(stored(), (StoredInts{{"b", 2}, {"d", 40}}));
  }
}

}  // namespace
}  // namespace DataTests
