/*
 * Drives a small DataSetLoader subclass through its choice between built-in, cached and remote
 * texts. A typical test plants texts in a temporary resource folder, the preference store and a
 * fake plug-in manager, calls TryToPrepareData, then checks the tags applied, the revision, the
 * status and the stored text. What is applied and what is stored are separate results: a cached
 * copy can win while the remote text takes its place in the store for the next start. Readiness
 * decides the path: while it is off, a local copy is applied and the full choice waits until
 * SetReady(true).
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "balance/loader/DataSetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TempFolder.h"

namespace Quenthal {
namespace {

constexpr const char* kKey = "TEST_DATA";

// A loader as a feature would write one: its own key, path and numbering of
// the source, and an apply step that keeps what it was given. A document
// with "refuse" is refused whole.
class TestLoader : public DataSetLoader {
 public:
  enum class DataSource { BuiltIn = 0, Cache = 1, Remote = 2, Default = 3 };

  TestLoader() : DataSetLoader({kKey, kKey, "JSONs/test_data", "TEST"}) {}

  DataSource currentDataSource = DataSource::Remote;
  std::optional<Engine::JsonValue> jsonParsedData;
  // The "tag" of every document applied, in order.
  std::vector<std::string> applied;

 protected:
  // Translates this loader's own numbering into the base class's Copy, the form the base can work
  // with. The switch has no default label, so a compiler that warns about unhandled enumerators
  // can point at a newly added one; the return after it serves values outside the enumeration.
  Copy SourceCopy() const override {
    switch (currentDataSource) {
      case DataSource::BuiltIn: return Copy::BuiltIn;
      case DataSource::Cache: return Copy::Cache;
      case DataSource::Remote: return Copy::Remote;
      case DataSource::Default: return Copy::Default;
    }
    return Copy::Remote;
  }
  // Returned by reference so that the base class can fill the slot; SetData then reads the parsed
  // document from the same member.
  std::optional<Engine::JsonValue>& Document() override { return jsonParsedData; }
  // Judges the document passed in, not jsonParsedData, and changes no state, so a text can be
  // tested before it is stored anywhere. It has to give the same answer as SetData for the same
  // document.
  bool WouldApply(const Engine::JsonValue& document) override { return !document.Find("refuse"); }
  // Dereferences jsonParsedData unchecked, so a document must be in place before the call. A
  // refusal returns before the tag is recorded and before the status becomes Initialized, which
  // lets the tests tell a refused run by both.
  bool SetData() override {
    if (jsonParsedData->Find("refuse")) return false;
    const Engine::JsonValue* tag = jsonParsedData->Find("tag");
    applied.push_back(tag ? tag->AsString() : "?");
    currentDataStatus = DataStatus::Initialized;
    return true;
  }
};

// The revision is pasted in raw, so the caller picks its JSON type: 5 gives a number, while "4.5"
// with its own quotes gives a string. The tag is quoted here but not escaped, so it must hold no
// quotes or backslashes.
std::string Doc(const std::string& tag, const std::string& revision) {
  return R"({"jsonRevision":)" + revision + R"(,"tag":")" + tag + R"("})";
}
const std::string kBuiltIn = Doc("built-in", "1");
// A document that parses and that the apply step refuses.
std::string Refused(const std::string& revision) {
  return R"({"jsonRevision":)" + revision + R"(,"tag":"refused","refuse":true})";
}

class DataSetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(resources / "JSONs");
    std::ofstream(resources / "JSONs" / "test_data.json") << kBuiltIn;
    Engine::Resources::SetRoot(resources.Path());
  }
  // Runs before the fixture's members are destroyed, so the resource root no longer points into
  // the temporary folder when that folder goes.
  void TearDown() override { Engine::Resources::SetRoot({}); }

  // The fallback text tells a key that is absent from one that holds an empty string.
  static std::string Cached() { return Engine::PlayerPrefs::GetString(kKey, "<none>"); }

  Testing::TempFolder resources;
  // Members are initialised in declaration order, so the host and the fake exist before the loader
  // component is created below. SetUp runs later still, so the resource root is set only after the
  // loader exists.
  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  TestLoader* loader = Engine::GameObject::Create("Loader")->AddComponent<TestLoader>();
};

// With the plug-in manager ready: which copy is applied and what the cache
// holds afterwards.
TEST_F(DataSetLoaderTest, ReadyChoosesByRevisionAndCachesTheRemoteText) {
  struct Case {
    const char* name;
    std::optional<std::string> cached;
    std::string remote;
    std::string appliedTag;
    float revision;
    DataSetLoader::Copy from;
    std::string cachedAfter;
  };
  using C = DataSetLoader::Copy;
  // The last column often differs from the applied copy. With cache 6 and remote 5, the cache is
  // applied at revision 6 but the store ends with the remote text. A missing revision counts as 0,
  // so a remote 0.5 beats a cache without one, and 0 against 0 is a tie that the cache wins. An
  // empty remote text lets the built-in one be stored, whereas an unusable remote text leaves the
  // store as it was.
  const std::vector<Case> cases = {
      {"first start", std::nullopt, Doc("remote", "5"), "remote", 5, C::Remote, Doc("remote", "5")},
      {"empty remote", std::nullopt, "", "built-in", 1, C::BuiltIn, kBuiltIn},
      {"tie keeps the cache", Doc("cache", "5"), Doc("remote", "5"), "cache", 5, C::Cache, Doc("remote", "5")},
      {"newer cache", Doc("cache", "6"), Doc("remote", "5"), "cache", 6, C::Cache, Doc("remote", "5")},
      {"older cache", Doc("cache", "4"), Doc("remote", "5"), "remote", 5, C::Remote, Doc("remote", "5")},
      {"revision as text", Doc("cache", "4"), Doc("remote", "\"4.5\""), "remote", 4.5f, C::Remote,
       Doc("remote", "\"4.5\"")},
      {"cache without revision", R"({"tag":"cache"})", Doc("remote", "0.5"), "remote", 0.5f, C::Remote,
       Doc("remote", "0.5")},
      {"remote without revision", Doc("cache", "0"), R"({"tag":"remote"})", "cache", 0, C::Cache,
       R"({"tag":"remote"})"},
      // A broken remote text never replaces the copy that works.
      {"malformed remote", Doc("cache", "2"), R"({"tag":)", "cache", 2, C::Cache, Doc("cache", "2")},
      {"remote array", std::nullopt, "[1,2]", "built-in", 1, C::BuiltIn, "<none>"},
      // Nor does one the apply step refuses, whichever copy wins.
      {"refused newer remote", Doc("cache", "10"), Refused("11"), "cache", 10, C::Cache, Doc("cache", "10")},
      {"refused older remote", Doc("cache", "10"), Refused("9"), "cache", 10, C::Cache, Doc("cache", "10")},
      {"refused first remote", std::nullopt, Refused("11"), "built-in", 1, C::BuiltIn, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One loader serves all the cases, so the store, the remote text and the list of tags are
    // reset for each; a leftover cached copy would otherwise compete in the next case.
    Engine::PlayerPrefs::DeleteAll();
    if (c.cached) Engine::PlayerPrefs::SetString(kKey, *c.cached);
    plugins.remote[kKey] = c.remote;
    loader->applied.clear();

    loader->TryToPrepareData();

    EXPECT_EQ(loader->applied, std::vector<std::string>{c.appliedTag});
    // Exact comparison works here because the fractional revisions used, 4.5 and 0.5, have exact
    // binary float values.
    EXPECT_EQ(loader->jsonRevisionNumber, c.revision);
    EXPECT_EQ(loader->AppliedCopy(), c.from);
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
    EXPECT_EQ(Cached(), c.cachedAfter);
  }
}

// The first run applies cache 6 but stores the remote text of revision 5. The second run then
// compares 5 with 5, and the tie goes to the cached copy, which by now is the remote text, hence
// the tag "remote".
TEST_F(DataSetLoaderTest, ANewerCacheWinsOnceAndTheRemoteRevisionAtTheNextStart) {
  Engine::PlayerPrefs::SetString(kKey, Doc("cache", "6"));
  plugins.remote[kKey] = Doc("remote", "5");
  loader->TryToPrepareData();
  loader->TryToPrepareData();
  EXPECT_EQ(loader->applied, (std::vector<std::string>{"cache", "remote"}));
  EXPECT_EQ(loader->jsonRevisionNumber, 5);
}

TEST_F(DataSetLoaderTest, ARemoteTextThatDoesNotParseSaysWhyAndAppliesTheCachedCopy) {
  Testing::LogCapture log;
  Engine::PlayerPrefs::SetString(kKey, Doc("cache", "3"));
  plugins.remote[kKey] = "not json";
  loader->TryToPrepareData();
  EXPECT_EQ(loader->applied, std::vector<std::string>{"cache"});
  EXPECT_EQ(Cached(), Doc("cache", "3"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("TEST: the remote copy of the document does not parse to an object")) << Cached();
  EXPECT_TRUE(log.Contains("it is not cached, the cached copy is used instead.")) << Cached();
}

// A refused remote text is told in one line, after the apply step's own
// reason; the cached copy stays and is applied.
TEST_F(DataSetLoaderTest, ARefusedRemoteTextIsToldOnceAndNeverCached) {
  // Revision 10 lies below the refused 11 and 12 above it, so the remote text would win one
  // comparison and lose the other. The warning and the untouched store must be the same both ways.
  for (const std::string cached : {"10", "12"}) {
    SCOPED_TRACE("cached revision " + cached);
    Engine::PlayerPrefs::SetString(kKey, Doc("cache", cached));
    plugins.remote[kKey] = Refused("11");
    Testing::LogCapture log;
    loader->TryToPrepareData();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "the apply step tells its own reason";
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "TEST: the remote copy of the document is refused by the apply step; it is not cached, the "
                        "cached copy is used instead."),
              1u);
    EXPECT_EQ(Cached(), Doc("cache", cached));
    EXPECT_EQ(loader->AppliedCopy(), DataSetLoader::Copy::Cache);
  }
}

// Texts from outside above the limit are refused unread; a cached one is
// dropped. The built-in text is not held to it.
TEST_F(DataSetLoaderTest, TextsAboveTheLimitAreRefusedUnreadAndACachedOneIsDropped) {
  EXPECT_EQ(loader->maxTextBytes, size_t{1} << 20);
  // The tag is 103 characters long and the whole text 131 bytes, so the limit set below is 130 and
  // the text exceeds it by exactly one byte. Revision 50 would beat both 3 and 5 if the text were
  // read, so a winning "big" tag would show at once.
  const std::string big = Doc("big" + std::string(100, 'g'), "50");
  const std::string dropped = "TEST: the cached copy of the document is " + std::to_string(big.size()) +
                              " bytes, above the limit of " + std::to_string(big.size() - 1) + "; it is dropped unread.";
  loader->maxTextBytes = big.size() - 1;
  {
    SCOPED_TRACE("remote above the limit");
    Engine::PlayerPrefs::SetString(kKey, Doc("cache", "3"));
    plugins.remote[kKey] = big;
    Testing::LogCapture log;
    loader->TryToPrepareData();
    EXPECT_EQ(loader->applied, std::vector<std::string>{"cache"});
    EXPECT_EQ(Cached(), Doc("cache", "3"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("TEST: the remote copy of the document is " + std::to_string(big.size()) +
                             " bytes, above the limit of " + std::to_string(big.size() - 1) +
                             ", and is not read; it is not cached, the cached copy is used instead."));
  }
  // Ready first: readiness would run the choice of a loader that waits for it.
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "cached above the limit, ready" : "cached above the limit, not ready");
    loader->applied.clear();
    Engine::PlayerPrefs::SetString(kKey, big);
    plugins.remote[kKey] = Doc("remote", "5");
    plugins.SetReady(ready);
    Testing::LogCapture log;
    loader->TryToPrepareData();
    // The oversized cached text is dropped either way. When ready, the remote text is applied and
    // stored; when not, the built-in one is applied and the store stays empty, because a start
    // before readiness does not write to it.
    EXPECT_EQ(loader->applied, std::vector<std::string>{ready ? "remote" : "built-in"});
    EXPECT_EQ(Cached(), ready ? Doc("remote", "5") : "<none>");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(dropped));
  }
  {
    SCOPED_TRACE("built-in above the limit");
    // The last loop pass left the loader waiting for readiness, so SetReady(true) runs its choice
    // at once. The remote text is emptied before that, and the tags are cleared after it so that
    // this extra run is not counted. The built-in text is 35 bytes, well above the limit of 4.
    plugins.remote[kKey] = "";
    plugins.SetReady(true);
    loader->applied.clear();
    loader->maxTextBytes = 4;
    loader->TryToPrepareData();
    EXPECT_EQ(loader->applied, std::vector<std::string>{"built-in"});
    EXPECT_EQ(Cached(), kBuiltIn);
  }
}

// Nothing of a refused or unreadable document reaches the loader's state.
TEST_F(DataSetLoaderTest, ADocumentThatIsRefusedOrNoObjectChangesNothing) {
  plugins.remote[kKey] = Doc("remote", "5");
  loader->TryToPrepareData();
  ASSERT_EQ(loader->jsonRevisionNumber, 5);
  const std::string good = loader->jsonParsedData->ToJson();

  // With this source the file's text goes straight to the loader with no other copy to fall back
  // on, so each bad text below meets the state left by the good document.
  loader->currentDataSource = TestLoader::DataSource::BuiltIn;
  for (const std::string text : {R"({"jsonRevision":9,"refuse":true})", "[]", "", R"({"jsonRevision":)"}) {
    SCOPED_TRACE(text);
    std::ofstream(resources / "JSONs" / "test_data.json", std::ios::trunc) << text;
    loader->TryToPrepareData();

    EXPECT_EQ(loader->applied, std::vector<std::string>{"remote"});
    EXPECT_EQ(loader->jsonRevisionNumber, 5);
    ASSERT_TRUE(loader->jsonParsedData);
    EXPECT_EQ(loader->jsonParsedData->ToJson(), good);
    // The status stops at Retrieving because SetData, which sets Initialized, was refused or not
    // reached. The earlier document stays in use all the same.
    EXPECT_EQ(loader->currentDataStatus, DataStatus::Retrieving);
  }
  loader->PrepareJSON("[5]");
  EXPECT_EQ(loader->jsonRevisionNumber, 5);
  EXPECT_EQ(loader->jsonParsedData->ToJson(), good);
}

// Before readiness: the cached or built-in copy at once, on every start;
// the readiness event (raised once per plug-in manager) runs the choice once.
struct BeforeReadiness {
  // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
  // only letters, digits and underscores.
  const char* name;
  std::optional<std::string> cached;
  std::string atOnce;
  std::string atReadiness;
};

class DataSetLoaderBeforeReadiness : public DataSetLoaderTest,
                                     public ::testing::WithParamInterface<BeforeReadiness> {};

TEST_P(DataSetLoaderBeforeReadiness, AppliesAtOnceAndChoosesAgainOnceAtReadiness) {
  const BeforeReadiness& c = GetParam();
  if (c.cached) Engine::PlayerPrefs::SetString(kKey, *c.cached);
  plugins.remote[kKey] = Doc("remote", "5");
  plugins.SetReady(false);

  // Two starts before readiness show that the loader does not register twice: the list grows by
  // two here and by just one more when SetReady(true) raises the event.
  loader->TryToPrepareData();
  loader->TryToPrepareData();
  EXPECT_EQ(loader->applied, (std::vector<std::string>{c.atOnce, c.atOnce}));
  EXPECT_FALSE(plugins.Fetched(kKey));
  EXPECT_EQ(Cached(), c.cached.value_or("<none>"));

  plugins.SetReady(true);
  EXPECT_EQ(loader->applied, (std::vector<std::string>{c.atOnce, c.atOnce, c.atReadiness}));
  EXPECT_EQ(Cached(), Doc("remote", "5"));
}

INSTANTIATE_TEST_SUITE_P(Copies, DataSetLoaderBeforeReadiness,
                         ::testing::Values(BeforeReadiness{"NoCache", std::nullopt, "built-in", "remote"},
                                           BeforeReadiness{"NewerCache", Doc("cache", "6"), "cache", "cache"},
                                           BeforeReadiness{"OlderCache", Doc("cache", "2"), "cache", "remote"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The order of the sources matters: the first two must leave nothing applied and jsonParsedData
// empty, which could not be checked once the built-in run has filled it. The cached revision 7 is
// never used, and it is still in the store at the end.
TEST_F(DataSetLoaderTest, SourcesOtherThanRemote) {
  Engine::PlayerPrefs::SetString(kKey, Doc("cache", "7"));
  plugins.remote[kKey] = Doc("remote", "5");

  loader->currentDataSource = TestLoader::DataSource::Cache;
  loader->TryToPrepareData();
  EXPECT_EQ(loader->currentDataStatus, DataStatus::Preparing);
  EXPECT_TRUE(loader->applied.empty());

  loader->currentDataSource = TestLoader::DataSource::Default;
  loader->TryToPrepareData();
  EXPECT_EQ(loader->currentDataStatus, DataStatus::Initialized);
  EXPECT_TRUE(loader->applied.empty());
  EXPECT_FALSE(loader->jsonParsedData);

  loader->currentDataSource = TestLoader::DataSource::BuiltIn;
  loader->TryToPrepareData();
  EXPECT_EQ(loader->applied, std::vector<std::string>{"built-in"});
  EXPECT_EQ(loader->jsonRevisionNumber, 1);
  EXPECT_FALSE(plugins.Fetched(kKey));
  EXPECT_EQ(Cached(), Doc("cache", "7"));
}

TEST_F(DataSetLoaderTest, AMissingBuiltInDocumentIsLoggedAndAppliesNothing) {
  Testing::LogCapture log;
  std::filesystem::remove(resources / "JSONs" / "test_data.json");
  loader->currentDataSource = TestLoader::DataSource::BuiltIn;
  loader->TryToPrepareData();
  EXPECT_TRUE(loader->applied.empty());
  EXPECT_EQ(loader->currentDataStatus, DataStatus::Retrieving);
  EXPECT_TRUE(log.Contains("TEST: the built-in document \"JSONs/test_data\" is missing."));
}

// A text that does not parse loses to a readable one on either side. The revision cases share one
// loader, so the 0 expected for "1,5" right after 2.5 also shows that an unreadable revision
// overwrites the former number instead of leaving it.
TEST_F(DataSetLoaderTest, ComparisonAndRevisionReading) {
  using C = DataSetLoader::Copy;
  EXPECT_EQ(loader->CompareCachedAndRemoteRevisions(Doc("c", "4"), Doc("r", "5")), C::Remote);
  EXPECT_EQ(loader->CompareCachedAndRemoteRevisions(Doc("c", "5"), Doc("r", "5")), C::Cache);
  EXPECT_EQ(loader->CompareCachedAndRemoteRevisions("garbage", Doc("r", "5")), C::Remote);
  EXPECT_EQ(loader->CompareCachedAndRemoteRevisions(Doc("c", "1"), "garbage"), C::Cache);

  // The balance document's float rule: exponent allowed, comma not.
  for (const auto& [revision, expected] : std::vector<std::pair<std::string, float>>{
           {"1.5e1", 15}, {"\"15\"", 15}, {"\" 2.5 \"", 2.5f}, {"\"1,5\"", 0}, {"true", 0}, {"[3]", 0}}) {
    loader->PrepareJSON(R"({"jsonRevision":)" + revision + "}");
    EXPECT_EQ(loader->jsonRevisionNumber, expected) << revision;
  }
  EXPECT_EQ(DataSetLoader::GetRevisionData(nullptr), 0);
}

// The loader leaves the readiness event when it goes, so readiness after it
// calls nothing that is gone.
TEST_F(DataSetLoaderTest, ADestroyedLoaderIsNotCalledAtReadiness) {
  // Held by reference, so each Count() below reads the live event. Counts are compared with the
  // one taken at the start, since other handlers may be registered.
  auto& readiness = PM::PluginManager::PluginManagerIsReadyEvent();
  const size_t before = readiness.Count();
  plugins.SetReady(false);
  loader->TryToPrepareData();
  EXPECT_EQ(readiness.Count(), before + 1);
  Engine::Object::Destroy(loader->GetGameObject());
  host.Step();
  EXPECT_EQ(readiness.Count(), before);
  // Nothing is expected of this call except that it returns: a handler left behind would run on a
  // destroyed loader. The loader pointer must not be used after the destruction above.
  plugins.SetReady(true);
}

}  // namespace
}  // namespace Quenthal
