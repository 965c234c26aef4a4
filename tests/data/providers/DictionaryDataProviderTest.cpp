/*
 * Checks how a dictionary provider maps a formatter's entries to single keys in a store, with an
 * index entry that lists them. A save takes the entries from the formatter, writes them under
 * profile-prefixed keys, updates the index and then persists; a load reads the index first and
 * fetches what it lists. Most tests use a provider over an in-memory map, whose whole contents can
 * be compared. The last ones use the device's preference store through a test host. Callbacks run
 * before the call returns, so there is no waiting.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reflection/ReflectionUtility.h"
#include "core/utility/Exceptions.h"
#include "data/IDataProvider.h"
#include "data/providers/DataProviderTypes.h"
#include "data/providers/DictionaryDataProvider.h"
#include "data/providers/PreferencesDataProvider.h"
#include "data/providers/ProviderKeysCache.h"
#include "engine/device/PreferenceStore.h"
#include "engine/testing/TestHost.h"
#include "tests/data/providers/ProviderFakes.h"
#include "tests/support/TempFolder.h"

namespace {

using Orvandel::Data::DataEntries;
using Orvandel::Data::DictionaryDataProvider;
using Orvandel::Data::IDataProvider;
using Orvandel::Data::PreferencesDataProvider;
using Orvandel::Data::ProviderKeysCache;
using ProviderFakes::FakeFormatter;
using ProviderFakes::MemoryDataProvider;
using Store = std::map<std::string, std::string>;

// Gives each test a fresh provider for data D and profile P, so expected store keys begin with P#
// and the index is P#dict_formatter_meta_D.
class ProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvandel::Exceptions::Initialize();
    Make(provider, "P");
  }
  // Identifiers and formatter are set before any save or load, as both the store keys and the
  // index key are built from them.
  static void Make(MemoryDataProvider& p, const std::string& profile, std::shared_ptr<FakeFormatter> f = nullptr) {
    p.SetDataIdentifier("D");
    p.SetProfileIdentifier(profile);
    p.SetFormatter(f ? f : std::make_shared<FakeFormatter>());
  }
  // The cast holds because Make installs a FakeFormatter. A test that sets the formatter to null
  // must not call this.
  FakeFormatter& Formatter() { return static_cast<FakeFormatter&>(*provider.Formatter()); }
  // Saves the entries as a container's full save does.
  bool SaveAll(MemoryDataProvider& p, DataEntries entries) {
    p.Formatter()->SetAllData(std::move(entries));
    bool result = false;
    int calls = 0;
    // The callback captures locals by reference, which works because it runs before SaveAll
    // returns. The count of 1 also catches an answer given twice or not at all.
    p.SaveAll([&](bool ok) {
      result = ok;
      ++calls;
    });
    EXPECT_EQ(calls, 1);
    return result;
  }

  MemoryDataProvider provider;
};

// Only the profile in front is stripped: p1#a#b gives a#b back, although the key holds the same
// sign. With no profile there is no sign in front, and an empty key still gives P#.
TEST(ProfileStrings, PrefixWithProfileAndStripItAgain) {
  struct Case {
    std::string key, profile, expected;
  };
  for (const Case& c : {Case{"gold", "", "gold"}, Case{"gold", "P", "P#gold"}, Case{"a#b", "p1", "p1#a#b"},
                        Case{"", "P", "P#"}, Case{"chunk_D_0", "7f3a", "7f3a#chunk_D_0"}}) {
    EXPECT_EQ(DictionaryDataProvider::CreateProfileString(c.key, c.profile), c.expected);
    MemoryDataProvider p;
    p.SetProfileIdentifier(c.profile);
    EXPECT_EQ(p.CreateProfileString(c.key), c.expected);
    EXPECT_EQ(p.StripProfileString(p.CreateProfileString(c.key)), c.key) << c.expected;
  }
}

TEST_F(ProviderTest, StoreKeysCarryTheProfileAndTheIndexListsTheEntries) {
  struct Case {
    const char* profile;
    Store expected;
  };
  // The index is prefixed like the entries, so two profiles in one store keep separate lists.
  // Without a profile both go unprefixed.
  for (const Case& c : {Case{"", {{"a", "1"}, {"b", "2"}, {"dict_formatter_meta_D", "a;b"}}},
                        Case{"P", {{"P#a", "1"}, {"P#b", "2"}, {"P#dict_formatter_meta_D", "a;b"}}}}) {
    MemoryDataProvider p;
    Make(p, c.profile);
    EXPECT_TRUE(SaveAll(p, {{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(p.store, c.expected) << "profile '" << c.profile << "'";
    // Entries and index are persisted together, in one call for the whole save.
    EXPECT_EQ(p.persists, std::vector<std::string>{"all"});
  }
}

TEST_F(ProviderTest, LoadAllReadsTheIndexedEntriesInIndexOrder) {
  // The index alone decides what is loaded, and in which order: z, a, m and not sorted. P#unlisted
  // and the entry of profile Q lie in the same store but are not picked up.
  provider.store = {{"P#dict_formatter_meta_D", "z;a;m"}, {"P#z", "26"}, {"P#a", "1"}, {"P#m", "13"},
                    {"P#unlisted", "x"}, {"Q#a", "other profile"}};
  provider.LoadAll();
  EXPECT_EQ(Formatter().cache, (DataEntries{{"z", "26"}, {"a", "1"}, {"m", "13"}}));
  EXPECT_EQ(provider.GetAllDataKeys(), (std::vector<std::string>{"z", "a", "m"}));
  // A listed key with no stored value reads as the empty text.
  provider.store.erase("P#a");
  provider.Load("a");
  EXPECT_EQ(Formatter().GetData("a"), std::optional<std::string>(""));
}

TEST_F(ProviderTest, DroppedKeysAreDeletedAndLeaveTheIndexOnTheNextSave) {
  ASSERT_TRUE(SaveAll(provider, {{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  // b and c are missing from the new set, so this save deletes their entries and shortens the
  // index from a;b;c to a.
  ASSERT_TRUE(SaveAll(provider, {{"a", "1+"}}));
  EXPECT_EQ(provider.store, (Store{{"P#a", "1+"}, {"P#dict_formatter_meta_D", "a"}}));
  EXPECT_TRUE(Formatter().keysToRemove.empty());
  // Dropping a key twice before a save is harmless.
  ASSERT_TRUE(SaveAll(provider, {{"a", "1"}, {"x", "9"}}));
  // x now is marked for removal by the first call and added again by hand below. The save has to
  // cope with the repeated key and still end with a alone.
  Formatter().SetAllData({{"a", "1"}});
  Formatter().SetAllData({{"a", "1"}});
  Formatter().keysToRemove.push_back("x");
  bool ok = false;
  provider.SaveAll([&](bool r) { ok = r; });
  EXPECT_TRUE(ok);
  EXPECT_EQ(provider.store, (Store{{"P#a", "1"}, {"P#dict_formatter_meta_D", "a"}}));
}

TEST_F(ProviderTest, RemovingTheLastKeyDeletesTheIndexAtOnce) {
  ASSERT_TRUE(SaveAll(provider, {{"only", "1"}}));
  // No SaveAll follows: with its last key gone the index is deleted in the same call, so no empty
  // index stays behind.
  provider.DeleteProfileKey("only");
  EXPECT_EQ(provider.store, Store{}) << "entry and index gone before any save";
  EXPECT_TRUE(provider.GetAllDataKeys().empty());
}

TEST_F(ProviderTest, SelectiveSavesWriteTheirEntriesAndTheIndex) {
  Formatter().SetAllData({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  bool ok = false;
  // The formatter holds a as well, but it was not asked for. It appears neither in the store nor
  // in the index until it is saved itself.
  provider.SaveProperties({"b", "c"}, [&](bool r) { ok = r; });
  EXPECT_TRUE(ok);
  EXPECT_EQ(provider.store, (Store{{"P#b", "2"}, {"P#c", "3"}, {"P#dict_formatter_meta_D", "b;c"}}));
  // Only the entries are named to the store as persisted keys; the index is written but not listed
  // here.
  EXPECT_EQ(provider.persistedKeys.back(), (std::vector<std::string>{"P#b", "P#c"}));
  provider.SaveProperty("a", [&](bool r) { ok = r; });
  EXPECT_TRUE(ok);
  // A new key goes to the end of the index, so the order is that of saving and not the formatter's
  // a, b, c.
  EXPECT_EQ(provider.store.at("P#dict_formatter_meta_D"), "b;c;a");
  EXPECT_EQ(provider.persistedKeys.back(), (std::vector<std::string>{"P#a"}));
  // An unchanged key set does not rewrite the index.
  const int writes = provider.writes;
  provider.SaveProperty("a", {});
  // One write for the entry itself. With a new key there would be a second one for the index.
  EXPECT_EQ(provider.writes, writes + 1);
}

TEST_F(ProviderTest, AStoreThatRefusesToPersistFailsEverySave) {
  // Writes still go to the map; what fails is the step that makes them lasting, and each of the
  // four calls has to report that.
  provider.refusePersist = true;
  Formatter().SetAllData({{"a", "1"}});
  std::vector<bool> results;
  const IDataProvider::SuccessCallback record = [&](bool ok) { results.push_back(ok); };
  provider.SaveAll(record);
  provider.SaveProperties({"a"}, record);
  provider.SaveProperty("a", record);
  provider.DeleteAll(record);
  EXPECT_EQ(results, (std::vector<bool>{false, false, false, false}));
}

TEST_F(ProviderTest, ASaveWithoutFormatterFails) {
  provider.SetFormatter(nullptr);
  std::vector<bool> results;
  const IDataProvider::SuccessCallback record = [&](bool ok) { results.push_back(ok); };
  provider.SaveAll(record);
  provider.SaveProperties({"a"}, record);
  provider.SaveProperty("a", record);
  // LoadAll has no callback to report through, so it just has to return without touching the
  // missing formatter. That is why three results are expected from four calls.
  provider.LoadAll();
  EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(provider.store.empty());
}

TEST_F(ProviderTest, DeleteAllClearsTheStoreButNotTheFormatter) {
  ASSERT_TRUE(SaveAll(provider, {{"a", "1"}, {"b", "2"}}));
  bool ok = false;
  provider.DeleteAll([&](bool r) { ok = r; });
  EXPECT_TRUE(ok);
  EXPECT_EQ(provider.store, Store{});
  EXPECT_EQ(provider.persists.back(), "all");
  // The formatter still holds both entries, so the next full save brings everything back, index
  // included.
  EXPECT_EQ(Formatter().cache.size(), 2u);
  provider.SaveAll({});
  EXPECT_EQ(provider.store, (Store{{"P#a", "1"}, {"P#b", "2"}, {"P#dict_formatter_meta_D", "a;b"}}));
}

TEST_F(ProviderTest, ProfilesAreEmptyUntilSavedAndAfterTheirDataIsDeleted) {
  // Returns whether the profile is empty and checks on the way that the question itself succeeded,
  // as the callback reports the two separately.
  auto isEmpty = [&](const std::string& profile) {
    bool success = false, empty = false;
    provider.IsProfileEmpty(profile, [&](bool s, bool e) {
      success = s;
      empty = e;
    });
    EXPECT_TRUE(success);
    return empty;
  };
  EXPECT_TRUE(isEmpty("P"));
  ASSERT_TRUE(SaveAll(provider, {{"a", "1"}}));
  MemoryDataProvider other;  // another profile of the same container, in the same store
  Make(other, "Q");
  // Each fake has its own map, so the contents are copied over and back to stand for one shared
  // store.
  other.store = provider.store;
  ASSERT_TRUE(SaveAll(other, {{"b", "2"}}));
  provider.store = other.store;
  EXPECT_FALSE(isEmpty("P"));
  EXPECT_FALSE(isEmpty("Q"));
  EXPECT_TRUE(isEmpty("R"));

  bool deleted = false;
  // The provider itself is set to P and has not held Q's keys, so what to delete must come from
  // Q's index in the store. P's entries have to survive.
  provider.DeleteProfileData("Q", [&](bool ok) { deleted = ok; });
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(isEmpty("Q"));
  EXPECT_EQ(provider.store, (Store{{"P#a", "1"}, {"P#dict_formatter_meta_D", "a"}}));

  // Deleting the current profile's data leaves the keys in memory: a save
  // with a dirty set writes the index again.
  provider.DeleteProfileData("P", {});
  EXPECT_EQ(provider.store, Store{});
  Formatter().SetData("n", "new");
  provider.SaveProperty("n", {});
  EXPECT_EQ(provider.store, (Store{{"P#n", "new"}, {"P#dict_formatter_meta_D", "a;n"}}));
}

TEST_F(ProviderTest, KeysWithTheSeparatorComeBackAsOneKey) {
  // Covers a key with the index separator, one with the escape character, an ordinary one and the
  // empty key. The second provider starts with nothing but the store, so the keys must come from
  // the index text.
  ASSERT_TRUE(SaveAll(provider, {{"a;b", "1"}, {"back\\slash", "2"}, {"plain", "3"}, {"", "4"}}));
  MemoryDataProvider reread;
  Make(reread, "P");
  reread.store = provider.store;
  reread.LoadAll();
  EXPECT_EQ(static_cast<FakeFormatter&>(*reread.Formatter()).cache,
            (DataEntries{{"a;b", "1"}, {"back\\slash", "2"}, {"plain", "3"}, {"", "4"}}));
}

TEST(ProviderKeysIndex, OldIndexesReadAsBeforeAndOrdinaryKeysWriteAsBefore) {
  struct Case {
    const char* title;
    std::vector<std::string> keys;
    std::string text;
  };
  // A leading 0x1B marks an escaped index. It is written only when needed: a;b and c become the
  // marker, then a\;b;c. A first key that itself begins with 0x1B gets another one in front, so
  // that reading drops just the marker. The literals are split after \x1B because a hex escape
  // would take in a following a or c as another digit.
  const Case cases[] = {
      {"ordinary keys", {"gold", "chunk_D_0", "a b"}, "gold;chunk_D_0;a b"},
      {"empty pieces kept", {"a", "", "b"}, "a;;b"},
      {"one key", {"x"}, "x"},
      {"separator escaped", {"a;b", "c"}, "\x1B" "a\\;b;c"},
      {"escape character escaped", {"c:\\dir", "d"}, "\x1B" "c:\\\\dir;d"},
      {"key starting with the marker", {"\x1Bk"}, "\x1B\x1Bk"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProviderKeysCache::SerializeKeys(c.keys), c.text) << c.title;
    EXPECT_EQ(ProviderKeysCache::DeserializeKeys(c.text), c.keys) << c.title;
  }
  // Indexes written before keys were escaped split at every separator, as they always did.
  EXPECT_EQ(ProviderKeysCache::DeserializeKeys("a\\b;c"), (std::vector<std::string>{"a\\b", "c"}));
  // A lone separator stands between two empty keys, while an empty text means no keys at all.
  EXPECT_EQ(ProviderKeysCache::DeserializeKeys(";"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(ProviderKeysCache::DeserializeKeys("").empty());
}

TEST_F(ProviderTest, TheBaseDropsEventSubscriptions) {
  int raised = 0;
  // The three kinds of subscription are accepted but not kept. Code that relies on these events
  // gets none from this base on a save or a load.
  provider.AddDataUpdated([&] { ++raised; });
  provider.AddPropertyDataUpdated([&](const std::string&) { ++raised; });
  provider.AddDataUpdateConflict([&](const IDataProvider::ConflictingProviders&, const IDataProvider::Action&,
                                     const IDataProvider::Action&, const IDataProvider::Action&) { ++raised; });
  ASSERT_TRUE(SaveAll(provider, {{"a", "1"}}));
  provider.LoadAll();
  EXPECT_EQ(raised, 0);
}

TEST_F(ProviderTest, InitializationAndFormatterKinds) {
  bool ok = false;
  EXPECT_FALSE(provider.IsInitialized());
  provider.Initialize(true, [&](bool r) { ok = r; });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(provider.IsInitialized());
  provider.Deinitialize();
  EXPECT_FALSE(provider.IsInitialized());

  struct NotADictionaryFormatter : Orvandel::Data::IFormatter {};
  const auto before = provider.Formatter();
  // The kind is checked before anything is replaced, so after the exception the old formatter is
  // still in place and usable.
  EXPECT_THROW(provider.SetFormatterObject(std::make_shared<NotADictionaryFormatter>()), std::exception);
  EXPECT_EQ(provider.Formatter(), before) << "a rejected formatter changes nothing";
  auto replacement = std::make_shared<FakeFormatter>();
  provider.SetFormatterObject(replacement);
  EXPECT_EQ(provider.FormatterObject(), replacement);
}

// --- the device's preference store ------------------------------------------------

TEST(PreferencesProvider, IsCreatedByItsConfiguredName) {
  // The types have to be registered before one can be created by name. The abstract base yields
  // null there and no exception.
  Orvandel::Data::RegisterDataProviderTypes();
  auto made = Orvandel::Utility::ReflectionUtility::CreateInstance<IDataProvider>("Orvandel.Data.PreferencesDataProvider");
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsAvailable());
  EXPECT_TRUE(std::dynamic_pointer_cast<PreferencesDataProvider>(made));
  EXPECT_FALSE(Orvandel::Utility::ReflectionUtility::CreateInstance<IDataProvider>("Orvandel.Data.DictionaryDataProvider"))
      << "the abstract base cannot be created";
}

TEST(PreferencesProvider, EntriesSurviveARestartOfTheEngine) {
  Quenthal::Testing::TempFolder folder;
  const std::string prefs = (folder.Path() / "prefs.db").string();
  // Both runs build the provider with the same identifiers. With others the second would look
  // under different store keys and find nothing.
  auto makeProvider = [] {
    auto p = std::make_unique<PreferencesDataProvider>();
    p->SetDataIdentifier("7");
    p->SetProfileIdentifier("prof");
    p->SetFormatter(std::make_shared<FakeFormatter>());
    return p;
  };
  {
    // This host lives only to the end of the block. Its destruction is the engine's shutdown, and
    // the host below opens the same preference file, so what is read there comes from disk.
    Engine::TestHost host({.frameTime = 0.1f, .preferencesPath = prefs, .dataFolder = folder.Path()});
    auto p = makeProvider();
    p->Formatter()->SetAllData({{"gold", "100"}, {"name;with;separators", "Ann"}});
    bool ok = false;
    p->SaveAll([&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
  }
  Engine::TestHost host({.frameTime = 0.1f, .preferencesPath = prefs, .dataFolder = folder.Path()});
  auto& store = host.GetRuntime().Preferences();
  EXPECT_EQ(store.GetString("prof#gold"), "100");
  // One key with separators is enough to mark the whole index as escaped. The separator after gold
  // stays bare, those inside the second name get a backslash, and the suffix 7 is the data
  // identifier.
  EXPECT_EQ(store.GetString("prof#dict_formatter_meta_7"), "\x1B" "gold;name\\;with\\;separators");
  auto p = makeProvider();
  p->LoadAll();
  EXPECT_EQ(p->Formatter()->GetAllData(), (DataEntries{{"gold", "100"}, {"name;with;separators", "Ann"}}));
}

TEST(PreferencesProvider, WithoutAnEngineNothingIsReportedAsSaved) {
  PreferencesDataProvider p;
  p.SetDataIdentifier("x");
  p.SetFormatter(std::make_shared<FakeFormatter>());
  p.Formatter()->SetAllData({{"a", "1"}});
  int calls = 0;
  // Starts as true, so the false expected below must have come from the callback.
  bool ok = true;
  p.SaveAll([&](bool r) {
    ++calls;
    ok = r;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);
  // Without an engine a read gives the empty text, the same as for a key that has no stored value.
  EXPECT_EQ(p.GetString("a"), "");
  bool canSave = false;
  p.CanSave([&](bool r) { canSave = r; });
  // CanSave still answers true without an engine, so it is no promise that a save will succeed;
  // the callback of the save decides that.
  EXPECT_TRUE(canSave);
}

}  // namespace
