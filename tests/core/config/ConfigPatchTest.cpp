/*
 * Exercises how the configuration is loaded, cached and patched, using a real document, patch
 * files and a preferences file in temporary folders. A permanent patch is stored beside a
 * counter-patch that holds the values it replaced, and Restart shows what a later start makes of
 * both. Other tests cover refused patches, unreadable stored files, re-reading of the document and
 * updates of live section objects. Value reads through the current cached configuration, so tests
 * reset that cache or restart when a file was changed behind its back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/config/ConfigNode.h"
#include "core/config/ConfigTools.h"
#include "core/json/Json.h"
#include "core/logging/Log.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/device/PlayerPrefs.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::Config::ConfigTools;

// Serves as the failure message where errors are counted, so that a wrong count shows which errors
// came.
std::string Errors(const Quenthal::Testing::LogCapture& log) {
  std::string text;
  for (const auto& line : log.Lines())
    if (line.type == Engine::LogType::Error) text += line.message + "\n";
  return text;
}

// Covers the kinds of field a patch can meet: a plain value, a growing list, a fixed array and a
// map. The defaults differ from zero or empty where a test has to see that they were left alone.
struct TestSection : Orvandel::Config::ConfigNode {
  std::string Key() const override { return "data"; }
  int32_t n = 0;
  std::vector<int32_t> list{1, 2};
  std::array<int32_t, 2> fixed{1, 2};
  std::map<std::string, int32_t> counts{{"a", 1}};
  // Not registered as a field, so no patch can reach it; a test flips it to refuse updates.
  bool wants = true;
  bool WantsExternalUpdates() const override { return wants; }
};

class ConfigPatchTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The type has to be registered with its fields before a section can be read into it or
    // patched by name.
    Orvandel::TypeRegistry::Register<TestSection>("Tests.TestSection")
        .Base<Orvandel::Config::ConfigNode>()
        .Field("n", &TestSection::n)
        .Field("list", &TestSection::list)
        .Field("fixed", &TestSection::fixed)
        .Field("counts", &TestSection::counts);
    WriteConfig(R"({"servicesFacade":{"initializeCoreAutomatically":false},"x":{"a":"0","b":"0"},"data":{"n":1}})");
    // A file rather than an in-memory store, because Restart must find the preferences of the
    // previous run.
    prefs = (data.Path() / "prefs.sqlite").string();
    StartHost(prefs);
  }
  void TearDown() override {
    Orvandel::TypeRegistry::Unregister(Orvandel::TypeRegistry::Of<TestSection>());
    // Some tests force a digest, and it would carry over into the next test.
    ConfigTools::OverrideConfigHash(std::nullopt);
    CoreFixture::TearDown();
  }
  // A new process: nothing cached, the same files and preferences.
  void Restart() {
    // Only memory is dropped. The patch files, the preferences and a forced digest stay, and these
    // are what the next start has to judge.
    Orvandel::Core::Reset();
    host.reset();
    StartHost(prefs);
    // As in the game, the log is there before the core starts.
    Orvandel::Log::Info("log ready");
  }
  static std::string Value(const std::string& path) {
    auto property = ConfigTools::LoadConfig()->GetProperty(path);
    return property ? property->Value() : "<none>";
  }
  // A file that does not exist reads as empty text, so comparing two results also works when no
  // patch is stored.
  std::string File(const char* name) {
    std::ifstream in(data.Path() / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string prefs;
};

TEST_F(ConfigPatchTest, PermanentPatchesSurviveRestartsAndReplaceEachOther) {
  ConfigTools::ApplyPatch(R"({"x":{"a":"1"}})", true);
  EXPECT_EQ(Value("x/a"), "1");
  Restart();
  EXPECT_EQ(Value("x/a"), "1");  // the stored patch is applied at start

  // Patches replace each other instead of adding up: x/a is first taken back to "0" by the stored
  // counter-patch, then x/b is set to "2".
  ConfigTools::ApplyPatch(R"({"x":{"b":"2"}})", true);
  EXPECT_EQ(Value("x/b"), "2");
  EXPECT_EQ(Value("x/a"), "0");  // the counter-patch of A brought the built-in value back
  EXPECT_EQ(File("lastPatch.json"), R"({"x":{"b":"2"}})");
  // The counter-patch names just the keys of the current patch with the values they had before;
  // x/a, already restored, is not in it.
  EXPECT_EQ(File("lastCounterPatch.json"), R"({"x":{"b":"0"}})");
  Restart();
  EXPECT_EQ(Value("x/a"), "0");
  EXPECT_EQ(Value("x/b"), "2");

  // A program whose built-in document differs drops the stored patch.
  ConfigTools::OverrideConfigHash("another build");
  // The forced digest survives the restart and no longer matches the one saved with the patch, so
  // x/b falls back to "0".
  Restart();
  EXPECT_EQ(Value("x/b"), "0");
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "lastPatch.json"));
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "lastCounterPatch.json"));
  // The fallback "?" would show if the key were missing, so this checks that the key exists and
  // holds empty text.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(ConfigTools::LastPatchIdKey, "?"), "");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(ConfigTools::PatchedConfigHashKey, "?"), "");
}

TEST_F(ConfigPatchTest, AKeyAddedByAnEarlierPatchBecomesNull) {
  ConfigTools::ApplyPatch(R"({"x":{"k":"1"}})", true);
  ConfigTools::ApplyPatch(R"({"x":{"b":"3"}})", true);
  EXPECT_EQ(Value("x/k"), "null");
}

// Each text form builds a new configuration from its text and the stored
// patch; none of them may fall into LoadConfig(bool) and hand back the cache.
TEST_F(ConfigPatchTest, EveryTextFormLoadsItsText) {
  // The stored patch sets x/b to "2" while the texts below say "0", so a result of "7" and "2"
  // proves that both the text and the patch were used.
  ConfigTools::ApplyPatch(R"({"x":{"b":"2"}})", true);
  const auto cached = ConfigTools::LoadConfig();
  const std::string text = R"({"x":{"a":"7","b":"0"}})";
  struct Case {
    const char* form;
    std::function<std::shared_ptr<Orvandel::Config::Config>()> load;
    std::string a, b;  // "<none>" when the configuration lacks the key
  };
  const std::vector<Case> cases = {
      {"literal", [] { return ConfigTools::LoadConfig(R"({"x":{"a":"7","b":"0"}})"); }, "7", "2"},
      {"std::string", [&] { return ConfigTools::LoadConfig(text); }, "7", "2"},
      {"std::string_view", [&] { return ConfigTools::LoadConfig(std::string_view(text)); }, "7", "2"},
      {"const char*", [&] { return ConfigTools::LoadConfig(text.c_str()); }, "7", "2"},
      {"null pointer", [] { return ConfigTools::LoadConfig(static_cast<const char*>(nullptr)); }, "<none>", "<none>"},
      {"no text", [] { return ConfigTools::LoadConfig(std::optional<std::string>()); }, "<none>", "<none>"},
  };
  auto value = [](const Orvandel::Config::Config& config, const char* path) {
    auto property = config.GetProperty(path);
    return property ? property->Value() : std::string("<none>");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    auto config = c.load();
    ASSERT_TRUE(config);
    // Another object than the cached one; equal values alone could not prove that a new
    // configuration was built.
    EXPECT_NE(config, cached);
    EXPECT_EQ(value(*config, "x/a"), c.a);
    EXPECT_EQ(value(*config, "x/b"), c.b);
  }
  // The cache must come through all the text loads unchanged, still with the document's own x/a.
  EXPECT_EQ(ConfigTools::LoadConfig(false), cached);
  EXPECT_EQ(value(*cached, "x/a"), "0");
}

// A refused patch has to leave everything as it was: the values in memory, the stored patch file
// and the settings it failed on.
TEST_F(ConfigPatchTest, RefusedPatches) {
  // prepare runs before the log is captured, so only the messages of the patch under test are
  // searched.
  struct Case {
    const char* title;
    std::function<void()> prepare;
    std::string patch;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"the same patch twice", [] { ConfigTools::ApplyPatch(R"({"x":{"a":"5"}})", true); }, R"({"x":{"a":"5"}})",
       "New patch is identical to currently applied one"},
      {"a lost counter-patch",
       [this] {
         // Leaves a patch stored with no way to undo it. The next one is refused and x/a stays
         // "5".
         ConfigTools::ApplyPatch(R"({"x":{"a":"5"}})", true);
         std::filesystem::remove(data.Path() / "lastCounterPatch.json");
       },
       R"({"x":{"a":"6"}})", "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!"},
      {"text that is not JSON", [] {}, R"({"x":})", "Unable to apply patch. Invalid json format. Details in exception:"},
      {"a patch cut short", [] {}, R"({"x":{"a":"7"})", "Unable to apply patch. Invalid json format. Details in exception:"},
      {"a tree where the configuration holds a value", [] {},
       R"({"x":{"a":"7"},"servicesFacade/initializeCoreAutomatically":{"a":1}})",
       "Unable to apply patch. It does not fit the configuration:"},
      {"a tree over a value, with a patch stored",
       [] { ConfigTools::ApplyPatch(R"({"x":{"b":"5"}})", true); },
       R"({"x":{"a":"7"},"servicesFacade/initializeCoreAutomatically":{"a":1}})",
       "Unable to apply patch. It does not fit the configuration:"},
  };
  for (const auto& c : cases) {
    Restart();
    // Clears what the previous case stored. The cache is reset last, so that the next load builds
    // from the document with no patch around.
    std::filesystem::remove(data.Path() / "lastPatch.json");
    Engine::PlayerPrefs::DeleteAll();
    ConfigTools::ResetConfigCache();
    c.prepare();
    const std::string before = Value("x/a");
    const std::string storedBefore = File("lastPatch.json");
    Quenthal::Testing::LogCapture log;
    ConfigTools::ApplyPatch(c.patch, true);
    EXPECT_TRUE(log.Contains(c.message)) << c.title;
    // In the cases where a tree meets a value, x/a comes earlier in the patch than the part that
    // does not fit; finding the old value shows that the patch was not applied halfway.
    EXPECT_EQ(Value("x/a"), before) << c.title;
    EXPECT_EQ(File("lastPatch.json"), storedBefore) << c.title;
    EXPECT_EQ(Value("servicesFacade/initializeCoreAutomatically"), "false") << c.title;
  }
}

// The built-in document is read again only when its file changed. A file
// time is coarse: a file written a moment ago is read again even when its
// rewrite shows the same time and size.
TEST_F(ConfigPatchTest, TheDocumentIsReadAgainOnlyWhenItsFileChanged) {
  const std::string first = R"({"servicesFacade":{"initializeCoreAutomatically":false},"x":{"a":"1"}})";
  const std::string second = R"({"servicesFacade":{"initializeCoreAutomatically":false},"x":{"a":"2"}})";
  // Equal sizes keep the length from giving the rewrite away, so the file time alone decides.
  ASSERT_EQ(first.size(), second.size());
  const auto file = resources.Path() / "Core" / "config.json";
  const auto now = std::filesystem::file_time_type::clock::now();
  // Old enough to count as settled, in contrast to a file written just now.
  const auto longAgo = now - std::chrono::hours(2);
  struct Case {
    const char* title;
    std::filesystem::file_time_type written;   // the file's time when first read
    std::filesystem::file_time_type rewritten;  // its time after the rewrite
    const char* seen;                           // x/a after the rewrite
  };
  // The last case expects the old "1" on purpose: with a settled time and the same size, the
  // remembered document is used without reading the file.
  const Case cases[] = {
      {"written a moment ago, rewritten under the same time", now, now, "2"},
      {"settled, rewritten at another time", longAgo, longAgo + std::chrono::minutes(1), "2"},
      {"settled, rewritten under the same time and size", longAgo, longAgo, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    WriteConfig(first);
    // Set after the write, because writing stamps the file with the current time.
    std::filesystem::last_write_time(file, c.written);
    ConfigTools::ResetConfigCache();
    EXPECT_EQ(Value("x/a"), "1");
    WriteConfig(second);
    std::filesystem::last_write_time(file, c.rewritten);
    // Drops the built configuration but not the remembered document; otherwise the last case would
    // read "2".
    ConfigTools::ResetConfigCache();
    EXPECT_EQ(Value("x/a"), c.seen);
  }
  // The document known again (the first text, from the last case) is still
  // judged against the digest in force.
  ConfigTools::OverrideConfigHash(ConfigTools::GetChecksum(first));
  ConfigTools::ResetConfigCache();
  (void)ConfigTools::LoadConfig();
  // The file on disk holds the second text by now, yet the digest of the first one matches, since
  // the remembered document is what gets judged.
  EXPECT_TRUE(ConfigTools::IsHashValid());
  ConfigTools::OverrideConfigHash(ConfigTools::GetChecksum(second));
  ConfigTools::ResetConfigCache();
  (void)ConfigTools::LoadConfig();
  // The same document against the other digest: the verdict is worked out anew on each load and
  // not remembered with the text.
  EXPECT_FALSE(ConfigTools::IsHashValid());
}

TEST_F(ConfigPatchTest, AnUnreadableStoredPatchIsDroppedAtStart) {
  struct Case {
    const char* title;
    const char* stored;
    const char* message;
  };
  const Case cases[] = {
      {"not JSON", R"({"x":})", "stored configuration patch is not valid JSON"},
      {"cut short", R"({"x":{"a":"1"})", "stored configuration patch is not valid JSON"},
      {"a tree over a value", R"({"x":{"a":"1"},"servicesFacade/initializeCoreAutomatically":{"a":1}})",
       "stored configuration patch does not fit the configuration"},
  };
  // The core's log reads the configuration when first used: it is there
  // before the start, as in the game.
  Orvandel::Log::Info("log ready");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A valid patch goes first so that the preferences describe a stored patch; only then is its
    // file overwritten. Each round ends with the patch dropped, so applying the same text again is
    // not refused as identical.
    ConfigTools::ApplyPatch(R"({"x":{"a":"1"}})", true);
    { std::ofstream(data.Path() / "lastPatch.json") << c.stored; }
    // Opened before the restart, because the stored patch is read and reported while the core
    // comes up.
    Quenthal::Testing::LogCapture log;
    Restart();
    // The last case carries a fitting x/a of "1" ahead of the part that does not fit, and even
    // that must not remain.
    EXPECT_EQ(Value("x/a"), "0");
    EXPECT_EQ(Value("servicesFacade/initializeCoreAutomatically"), "false");
    EXPECT_TRUE(log.Contains(c.message));
    // One report for the whole start, however often the configuration is asked for.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << Errors(log);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "lastPatch.json"));
  }
}

TEST_F(ConfigPatchTest, AnUnreadableDocumentFailsTheStartOnce) {
  Orvandel::Log::Info("log ready");  // as in the game, the core's log is there before the start
  // The first text is broken in the middle, the second lacks its closing brace although all it
  // contains is well formed.
  for (const char* document : {R"({"servicesFacade":})",
                               R"({"servicesFacade":{"initializeCoreAutomatically":false},"data":{"n":1})"}) {
    SCOPED_TRACE(document);
    WriteConfig(document);
    // Caught from before the restart: the log reads the new document as it
    // comes back, and that read is the one that reports it.
    Quenthal::Testing::LogCapture log;
    Restart();
    int failedEvents = 0;
    Orvandel::Core::InitializationFailed() += [&] { ++failedEvents; };
    // The automatic start at set-up fails, and so does an explicit one.
    EXPECT_FALSE(Orvandel::Core::IsInitialized());
    // One failure has been told before the explicit start below; that start brings the count to 2.
    EXPECT_EQ(failedEvents, 1);
    // Empty until the callback runs, which tells a missing answer from a false one. No frames are
    // run in between, so the answer has to come before Initialize returns.
    std::optional<bool> result;
    Orvandel::Core::Initialize([&](bool ok) { result = ok; });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(failedEvents, 2);
    EXPECT_FALSE(Orvandel::Core::IsInitialized());
    // Two starts fail, but the unreadable document is reported only once.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << Errors(log);
    EXPECT_TRUE(log.Contains("Corrupted config file. Check config.json."));
  }
}

TEST_F(ConfigPatchTest, APatchIsWrittenIntoTheLiveSectionAndToldOnce) {
  auto config = ConfigTools::LoadConfig();
  // Held across the patches: the configuration must write into this very object, not replace it
  // with a new one.
  auto section = config->GetDeserializedPropertyTree<TestSection>("data");
  ASSERT_TRUE(section);
  EXPECT_EQ(section->n, 1);
  EXPECT_EQ(config->GetDeserializedPropertyTree<TestSection>("data"), section);  // one shared object
  int told = 0, changed = 0;
  section->UpdatedExternallyEvent += [&] { ++told; };
  config->ObjectChanged += [&] { ++changed; };
  // List and array elements are addressed by index, and values arrive as text and are converted.
  // Index 3 makes the list of two grow to four with a 0 in the gap, while the array of two ignores
  // it. The false keeps the patch from being permanent.
  ConfigTools::ApplyPatch(R"({"data":{"n":"5","list":{"3":"9"},"fixed":{"3":"9"},"counts":{"a":"4","b":"7"}}})", false);
  EXPECT_EQ(section->n, 5);
  EXPECT_EQ(section->list, (std::vector<int32_t>{1, 2, 0, 9}));  // lists grow to the index
  EXPECT_EQ(section->fixed, (std::array<int32_t, 2>{1, 2}));    // arrays cannot
  EXPECT_EQ(section->counts, (std::map<std::string, int32_t>{{"a", 4}}));  // patches never add entries
  // Four fields were addressed by the patch, yet the section and the configuration each tell it
  // once.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(changed, 1);

  // A section that refuses updates keeps its 5 and is not told, while the configuration itself
  // takes the 6; from here on the two differ.
  section->wants = false;
  ConfigTools::ApplyPatch(R"({"data":{"n":"6"}})", false);
  EXPECT_EQ(section->n, 5);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Value("data/n"), "6");
}

TEST_F(ConfigPatchTest, SectionLookups) {
  auto config = ConfigTools::LoadConfig();
  Quenthal::Testing::LogCapture log;
  // An unknown path gives a usable object with the type's own defaults, not null: n is 0 here,
  // where the document's data section has 1.
  auto missing = config->GetDeserializedPropertyTree<TestSection>("nowhere");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->n, 0);
  EXPECT_TRUE(log.Contains("Could not find property tree data under nowhere. Defaulting values!"));
  auto section = config->GetDeserializedPropertyTree<TestSection>("data");
  // The lookup before left a TestSection in the cache for this path. Asking for another type is
  // logged and still returns an object.
  auto other = config->GetDeserializedPropertyTree<Orvandel::Initialization::DiagnosticsConfig>("data");
  EXPECT_TRUE(log.Contains("is incompatible with instance cache (type 'Tests.TestSection')"));
  EXPECT_TRUE(other);
}

}  // namespace
