/*
 * Covers the helpers that need little or no engine: identifiers, digests, text casing, files,
 * pools, a queue and the platform file. Most groups compare a table of inputs with exact results.
 * Tests of refused input first switch the shared error policy to report-only, so that a refusal
 * shows as a neutral return value, often with one captured error line, instead of an exception.
 * File tests work in the data folder of a TestHost, and the platform test points the resource root
 * at a temporary folder and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/Application.h"
#include "core/platform/Platform.h"
#include "core/pools/ManagedQueue.h"
#include "core/pools/ObjectPool.h"
#include "core/utility/CryptographyUtility.h"
#include "core/utility/Exceptions.h"
#include "core/utility/FileUtility.h"
#include "core/utility/SimpleGuid.h"
#include "core/utility/SystemExceptions.h"
#include "core/utility/TextUtility.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"

namespace Orvandel::Utility {
namespace {

namespace fs = std::filesystem;

// Collects error lines for as long as it lives, so where it is declared in a test decides which
// errors are counted.
class ErrorCapture {
 public:
  ErrorCapture() {
    // The sink holds a pointer to this object, so it must stay in place until the destructor has
    // restored the previous sink.
    previous_ = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view m) {
      if (type == Engine::LogType::Error) errors.emplace_back(m);
    });
  }
  ~ErrorCapture() { Engine::Debug::SetSink(std::move(previous_)); }
  std::vector<std::string> errors;

 private:
  Engine::Debug::Sink previous_;
};

// --- identifiers -----------------------------------------------------------

TEST(SimpleGuidTest, NextGuidTable) {
  // With reporting only, a refused identifier comes back as an empty string, which the table can
  // compare.
  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);
  struct Case {
    std::string previous;
    int maximum;
    std::string expected;
  };
  // Counts through digits, capitals, then small letters, carrying to the left: in "Az" the z wraps
  // to 0 and A becomes B, giving "B0". When every place is at z the text grows by one and restarts
  // at zeros, so "zz" leads to "000" and not "100". The maximum limits the length of the result: 3
  // allows "000" after "zz", 2 refuses it, while 0 and -1 set no limit.
  const Case cases[] = {
      {"", -1, "0"},    {"0", -1, "1"},   {"9", -1, "A"},   {"Z", -1, "a"},     {"Az", -1, "B0"},
      {"zz", -1, "000"}, {"zz", 3, "000"}, {"zz", 2, ""},    {"z", 0, "00"},     {"0zz", 3, "100"},
      {"a-b", -1, ""},  // outside the alphabet: reported
  };
  for (const auto& c : cases) EXPECT_EQ(SimpleGuid::NextGuid(c.previous, c.maximum), c.expected) << c.previous;
  // A previous identifier shorter than the wanted length is not padded but replaced by the first
  // one of that length, so "1" gives "000" and not "002". At equal length it counts on as usual.
  EXPECT_EQ(SimpleGuid::NextGuidOfLength("1", 3), "000");
  EXPECT_EQ(SimpleGuid::NextGuidOfLength("", 2), "00");
  EXPECT_EQ(SimpleGuid::NextGuidOfLength("0z", 2), "10");
  EXPECT_EQ(SimpleGuid::FirstGuid(4), "0000");
  // A negative length gives an empty text.
  EXPECT_EQ(SimpleGuid::FirstGuid(-1), "");

  // The same overflow as in the table, now raised as an exception. The policy is set back
  // afterwards, because later tests share it.
  Exceptions::Initialize();
  EXPECT_THROW(SimpleGuid::NextGuid("zz", 2), InvalidOperationException);
  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);
}

TEST(SimpleGuidTest, NewGuidUsesTheAlphabet) {
  const std::string a = SimpleGuid::NewGuid(32);
  const std::string b = SimpleGuid::NewGuid(32);
  ASSERT_EQ(a.size(), 32u);
  // The values are random, but two equal ones of 32 characters are too unlikely to disturb the
  // test.
  EXPECT_NE(a, b);
  for (char c : a) EXPECT_NE(SimpleGuid::Chars.find(c), std::string_view::npos);
  // Length zero is valid and gives an empty text.
  EXPECT_EQ(SimpleGuid::NewGuid(0), "");
}

// --- digests ---------------------------------------------------------------

TEST(CryptographyUtilityTest, Md5OfTextAndBytes) {
  EXPECT_EQ(CryptographyUtility::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(CryptographyUtility::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CryptographyUtility::MD5(std::vector<uint8_t>{'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
  // Text is hashed by its UTF-8 bytes, so "é" counts as the two bytes C3 A9. Another encoding
  // would change the digests of everything outside ASCII.
  EXPECT_EQ(CryptographyUtility::MD5("é"), CryptographyUtility::MD5(std::vector<uint8_t>{0xC3, 0xA9}));
}

// --- text ------------------------------------------------------------------

TEST(TextUtilityTest, CaseFormats) {
  struct Case {
    std::string text;
    TextCaseFormat format;
    std::string culture;
    std::string expected;
  };
  // Case mapping follows the language and can change the length: "straße" grows from six letters
  // to seven, and the Turkish i becomes a dotted capital. Sentence and title case also lower the
  // remaining letters, as "WORLD" and "QUICK" show.
  const Case cases[] = {
      {"MiXed", TextCaseFormat::Raw, "", "MiXed"},
      {"straße", TextCaseFormat::UpperCase, "en", "STRASSE"},
      {"ÉCOLE", TextCaseFormat::LowerCase, "fr", "école"},
      {"istanbul", TextCaseFormat::UpperCase, "tr", "İSTANBUL"},
      {"hello WORLD. again", TextCaseFormat::SentenceCase, "en", "Hello world. Again"},
      {"the QUICK brown fox", TextCaseFormat::TitleCase, "en", "The Quick Brown Fox"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextUtility::ToCase(c.text, c.format, c.culture), c.expected) << c.text;
  EXPECT_EQ(TextUtility::GetNonWrappedVisualStringFromBdiString("abc", true, TextCaseFormat::UpperCase), "ABC");

  Exceptions::Deinitialize();
  Exceptions::Initialize(nullptr);
  // Opened only after the table, so the count below belongs to the unknown format alone.
  ErrorCapture capture;
  // A value outside the enumeration leaves the text as it is and reports one error.
  EXPECT_EQ(TextUtility::ToCase("keep", static_cast<TextCaseFormat>(9)), "keep");
  EXPECT_EQ(capture.errors.size(), 1u);
}

TEST(TextUtilityTest, SentenceCase) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Outer spaces are dropped, and a text of spaces alone becomes empty. The first letter after a
  // full stop is raised even without a space between, and the others are lowered. In "a. . b" the
  // space between the two stops disappears but the one before the letter stays, giving "A.. B".
  const Case cases[] = {
      {"", ""},
      {"    ", ""},
      {"a. b.", "A. B."},
      {"ONE.two", "One.Two"},
      {"  padded text  ", "Padded text"},
      {"a. . b", "A.. B"},
      {"émile ZOLA. über", "Émile zola. Über"},
      {".", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(TextUtility::ToSentenceCase(c.text), c.expected) << "'" << c.text << "'";
  // The sentence mark can be chosen; here the exclamation mark takes the role of the full stop.
  EXPECT_EQ(TextUtility::ToSentenceCase("one! TWO", U'!'), "One! Two");
}

TEST(TextUtilityTest, RightToLeftDetection) {
  struct Case {
    std::string text;
    bool rtl;
  };
  // One right-to-left character is enough. The bytes must be decoded to whole code points: F0 90
  // A4 80 is U+10900, which does not fit into 16 bits. Broken sequences count as not right-to-left
  // and must not be read past their end.
  const Case cases[] = {
      {"plain", false},
      {"", false},
      {"mixed \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},  // Hebrew
      {"\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A", true},          // Arabic
      {"\xE2\x80\x8F", true},                              // right-to-left mark
      {"\xF0\x90\xA4\x80", true},                          // Phoenician, outside the basic plane
      {"\xF0\x9E\xA4\x80", false},                         // beyond the scripts the labels know
      {"\xFF\xFE\xD7", false},                             // malformed bytes
      {"\xD7", false},                                     // truncated sequence
  };
  for (const auto& c : cases) EXPECT_EQ(TextUtility::IsAnyCharacterRightToLeft(c.text), c.rtl) << c.text;
  // Three bytes: 'a' at 0 and a Hebrew letter at 1 and 2. The index counts bytes, so only the
  // first byte of the letter answers true, and an index past the end answers false.
  const std::string mixed = "a\xD7\xA9";
  EXPECT_FALSE(TextUtility::IsCharacterRAndAlCat(mixed, 0));
  EXPECT_TRUE(TextUtility::IsCharacterRAndAlCat(mixed, 1));
  EXPECT_FALSE(TextUtility::IsCharacterRAndAlCat(mixed, 2)) << "inside a character";
  EXPECT_FALSE(TextUtility::IsCharacterRAndAlCat(mixed, 99));
}

// --- files -----------------------------------------------------------------

class FileUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::CacheRuntimeValues();
    // The folders are set after CacheRuntimeValues, so the test's values are the last ones
    // written. generic_string uses forward slashes on every platform, which the path comparisons
    // below rely on.
    Application::SetPersistentDataPath(host_.DataFolder().generic_string());
    Application::SetTemporaryCachePath((host_.DataFolder() / "Cache").generic_string());
    Application::SetStreamingAssetsPath((host_.DataFolder() / "Streaming").generic_string());
    fs::create_directories(host_.DataFolder() / "Streaming");
    Exceptions::Deinitialize();
    Exceptions::Initialize(nullptr);
  }
  // Supplies the data folder; as a member it exists before SetUp runs and lives until the test has
  // ended.
  Engine::TestHost host_;
};

TEST_F(FileUtilityTest, PathsByTargetDirectory) {
  const std::string data = host_.DataFolder().generic_string();
  // Global adds no folder and returns the path unchanged; the other targets put theirs in front.
  EXPECT_EQ(FileUtility::GetGlobalPathToFile("a/b.txt", TargetDirectory::Global), "a/b.txt");
  EXPECT_EQ(FileUtility::GetGlobalPathToFile("a/b.txt", TargetDirectory::PersistentDataPath), data + "/a/b.txt");
  EXPECT_EQ(FileUtility::GetGlobalPathToFile("x", TargetDirectory::Cache), data + "/Cache/x");
  ErrorCapture capture;
  // A target outside the enumeration gives an empty path and one reported error, not a guess at
  // some folder.
  EXPECT_EQ(FileUtility::GetGlobalPathToFile("x", static_cast<TargetDirectory>(7)), "");
  EXPECT_EQ(capture.errors.size(), 1u);
}

TEST_F(FileUtilityTest, WriteReadMoveDelete) {
  const auto target = TargetDirectory::PersistentDataPath;
  // An absent file gives an empty optional, which stays distinct from a file with no content.
  EXPECT_FALSE(FileUtility::ReadTextFile("missing.txt", target).has_value());
  // Neither folder exists yet, so the write has to create both.
  FileUtility::WriteTextFile("dir/sub/file.txt", "héllo", target);
  EXPECT_TRUE(FileUtility::FileExists("dir/sub/file.txt", target));
  EXPECT_TRUE(FileUtility::DirectoryExists("dir/sub", target));
  EXPECT_EQ(FileUtility::ReadTextFile("dir/sub/file.txt", target), "héllo");
  // The bytes 0 and 255 would be lost or changed if the content were handled as zero-terminated or
  // converted text.
  FileUtility::WriteBinaryFile("bin", {0, 1, 255}, target);
  EXPECT_EQ(FileUtility::ReadBinaryFile("bin", target), (std::vector<uint8_t>{0, 1, 255}));

  // Counts from here to the end of the test. The single error expected there also proves that
  // moving or deleting something absent reports nothing.
  ErrorCapture capture;
  // The target is occupied, so the move is refused and the source stays, ready for the next move.
  FileUtility::MoveFile("dir/sub/file.txt", "bin", target);
  EXPECT_EQ(capture.errors, std::vector<std::string>{"Cannot move file to the occupied path."});
  // The folder "moved" does not exist beforehand; the move creates it.
  FileUtility::MoveFile("dir/sub/file.txt", "moved/file.txt", target);
  EXPECT_FALSE(FileUtility::FileExists("dir/sub/file.txt", target));
  EXPECT_TRUE(FileUtility::FileExists("moved/file.txt", target));
  FileUtility::MoveFile("nothing", "other", target);  // a missing source does nothing
  EXPECT_FALSE(FileUtility::FileExists("other", target));

  FileUtility::DeleteFile("moved/file.txt", target);
  EXPECT_FALSE(FileUtility::FileExists("moved/file.txt", target));
  FileUtility::DeleteFile("moved/file.txt", target);
  FileUtility::CreateDirectory("made/here", target);
  EXPECT_TRUE(FileUtility::DirectoryExists("made/here", target));
  // The folder still contains "here", so deletion must include its contents.
  FileUtility::DeleteDirectory("made", target);
  EXPECT_FALSE(FileUtility::DirectoryExists("made", target));
  EXPECT_EQ(capture.errors.size(), 1u);
}

TEST_F(FileUtilityTest, StreamingAssetsAreReadOnly) {
  ErrorCapture capture;
  const auto target = TargetDirectory::StreamingAssets;
  FileUtility::WriteTextFile("a.txt", "x", target);
  FileUtility::DeleteFile("a.txt", target);
  FileUtility::CreateDirectory("d", target);
  FileUtility::DeleteDirectory("d", target);
  FileUtility::MoveFile("a", "b", target);
  // One message per call, in call order; only the write has a wording of its own. The move is
  // refused as well, although neither of its paths exists.
  EXPECT_EQ(capture.errors, (std::vector<std::string>{"You can't write to Streaming assets in runtime!",
                                                      "You can't modify Streaming Assets in runtime!",
                                                      "You can't modify Streaming Assets in runtime!",
                                                      "You can't modify Streaming Assets in runtime!",
                                                      "You can't modify Streaming Assets in runtime!"}));
  EXPECT_FALSE(FileUtility::FileExists("a.txt", target));
}

// Write, read and existence check must all refuse a path that ends up outside its target folder.
TEST_F(FileUtilityTest, PathsLeavingTheirFolderAreRefused) {
  const auto target = TargetDirectory::Cache;
  // This file lies one level above the cache folder, exactly where "../inside.txt" points. A read
  // that finds nothing there therefore shows a refusal and not just an absent file.
  FileUtility::WriteTextFile("inside.txt", "ok", TargetDirectory::PersistentDataPath);
  ErrorCapture capture;
  // Covers a direct step up, a step hidden behind a folder (one in, two out), an absolute path and
  // more steps up than the folder is likely to be deep.
  const char* escaping[] = {"../inside.txt", "a/../../inside.txt", "/etc/passwd", "../../../../../../tmp/x"};
  for (const char* path : escaping) {
    FileUtility::WriteTextFile(path, "bad", target);
    EXPECT_FALSE(FileUtility::ReadTextFile(path, target).has_value()) << path;
    EXPECT_FALSE(FileUtility::FileExists(path, target)) << path;
  }
  // The content is still "ok", so none of the writes of "bad" got through.
  EXPECT_EQ(FileUtility::ReadTextFile("inside.txt", TargetDirectory::PersistentDataPath), "ok");
  // At least one error for each path; the exact number is left open, since the reads may report
  // too.
  EXPECT_GE(capture.errors.size(), std::size(escaping));
  // Parent steps as such are allowed: this path goes into "a" and back, and so stays in the cache
  // folder.
  FileUtility::WriteTextFile("a/../fine.txt", "ok", target);
  EXPECT_TRUE(FileUtility::FileExists("fine.txt", target));
}

TEST_F(FileUtilityTest, AsyncWriteCallsBackWhenDone) {
  // Atomic because the callback sets it from another thread. The callback refers to this local, so
  // the test must not return before it has run.
  std::atomic<bool> done{false};
  FileUtility::WriteTextFileAsync("async.txt", "later", TargetDirectory::PersistentDataPath, [&] { done = true; });
  // The write happens on its own thread; wait for its callback.
  while (!done) std::this_thread::yield();
  // Read directly after the callback, so the content must already be complete when it is called.
  EXPECT_EQ(FileUtility::ReadTextFile("async.txt", TargetDirectory::PersistentDataPath), "later");
}

TEST(FilePathTextTest, CombineFixAndBasePackage) {
  // Empty parts are skipped and "b/" does not lead to a double slash.
  EXPECT_EQ(FileUtility::CombinePath({"a", "", "b/", "c"}), "a/b/c");
  EXPECT_EQ(FileUtility::CombinePath(std::vector<std::string>{"", "x"}), "x");
  // The prefix is added only to a path without a protocol, so the web address below stays as it
  // is.
  EXPECT_EQ(FileUtility::FixPathFileProtocol("/tmp/x"), "file:///tmp/x");
  EXPECT_EQ(FileUtility::FixPathFileProtocol("http://host/x"), "http://host/x");
  // Only the package name before the "!" is replaced; the folder and the path inside the package
  // stay. Text without a package is returned unchanged.
  EXPECT_EQ(FileUtility::GetFilePathInBaseApk("jar:file:///data/app/com.game-1/split_x.apk!/assets/a"),
            "jar:file:///data/app/com.game-1/base.apk!/assets/a");
  EXPECT_EQ(FileUtility::GetFilePathInBaseApk("/no/package/here"), "/no/package/here");
}

// --- pools and queues --------------------------------------------------------

TEST(ObjectPoolTest, TakingReleasingAndLimits) {
  int created = 0, destroyed = 0, reset = 0;
  // The callbacks create, destroy and reset an element, and the final 2 fills the pool in advance
  // with elements 1 and 2. Numbering them by creation lets the checks tell reuse from creation.
  ObjectPool<std::shared_ptr<int>> pool(
      [&] { return std::make_shared<int>(++created); }, [&](std::shared_ptr<int>&) { ++destroyed; },
      [&](std::shared_ptr<int>&) { ++reset; }, 2);
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.Inactive(), 2);
  auto a = pool.Get();
  auto b = pool.Get();
  auto c = pool.Get();
  // Element 2 was stored last and comes out first, then 1. The pool is now empty, so the third Get
  // has to create 3.
  EXPECT_EQ(*a, 2) << "last in, first out";
  EXPECT_EQ(*c, 3);
  EXPECT_EQ(pool.Active(), 3);

  pool.Release(a);
  pool.Release(a);  // twice: pushed once
  EXPECT_EQ(pool.Inactive(), 1);
  pool.Release(std::make_shared<int>(99));  // foreign: ignored
  EXPECT_EQ(pool.Inactive(), 1);
  // Reset ran once for five calls: three takings, a repeated release and a foreign one do not
  // trigger it.
  EXPECT_EQ(reset, 1);

  // One element is inactive already, so b fills the limit and c no longer fits. It is still reset
  // before the count of 3 is checked, and the total falls from 3 to 2.
  pool.SetMaximumInactiveElements(2);
  pool.Release(b);
  pool.Release(c);  // the third over the limit is destroyed
  EXPECT_EQ(pool.Inactive(), 2);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(reset, 3);
  EXPECT_EQ(pool.Count(), 2);

  pool.Clear();
  // The two stored elements are added to the one destroyed over the limit.
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(pool.Count(), 0);
}

TEST(ObjectPoolTest, DestroyedElementsAreDroppedOnGet) {
  // Pooled engine objects destroyed while inactive read as null handles.
  Engine::TestHost host;
  int created = 0;
  // Handles are pooled instead of raw pointers because a handle turns null when its object dies,
  // which is how a dead element can be recognised.
  ObjectPool<Engine::Handle<Engine::GameObject>> pool(
      [&] { return Engine::Handle<Engine::GameObject>(Engine::GameObject::Create("pooled " + std::to_string(++created))); },
      [](Engine::Handle<Engine::GameObject>& h) { Engine::Object::Destroy(h.Get()); });
  auto a = pool.Get();
  pool.Release(a);
  // Destroys the object without telling the pool, as unloading a scene could.
  Engine::Object::Destroy(a.Get());
  host.Step();
  ASSERT_FALSE(a);
  // The pool has not noticed yet; the dead element is counted until the next Get meets it.
  EXPECT_EQ(pool.Count(), 1);
  auto b = pool.Get();
  ASSERT_TRUE(b);
  // The name shows that a new object was made: the dead one was discarded, and the total stays 1
  // instead of rising to 2.
  EXPECT_EQ(b->Name(), "pooled 2");
  EXPECT_EQ(pool.Count(), 1) << "the destroyed element no longer counts";
  EXPECT_EQ(pool.Inactive(), 0);
}

TEST(ManagedQueueTest, QueueWithRemoval) {
  ManagedQueue<int> q;
  // An empty queue is an ordinary state: Dequeue gives an empty optional and Peek a null pointer.
  EXPECT_FALSE(q.Dequeue().has_value());
  EXPECT_EQ(q.Peek(), nullptr);
  for (int i : {1, 2, 3, 2, 4}) q.Enqueue(i);
  // Removes only the first match and keeps the order: 1, 2, 3, 2, 4 becomes 1, 3, 2, 4.
  EXPECT_TRUE(q.Remove(2));
  EXPECT_FALSE(q.Remove(9));
  EXPECT_EQ(std::vector<int>(q.begin(), q.end()), (std::vector<int>{1, 3, 2, 4}));
  // Takes out 2 and 4 and returns how many went, leaving 1 and 3.
  EXPECT_EQ(q.RemoveAllMatching([](const int& v) { return v % 2 == 0; }), 2u);
  EXPECT_EQ(*q.Peek(), 1);
  EXPECT_TRUE(q.Contains(3));
  EXPECT_EQ(q.Dequeue(), 1);
  EXPECT_EQ(q.Count(), 1u);
  q.Clear();
  EXPECT_EQ(q.Count(), 0u);
}

// --- platform ----------------------------------------------------------------

TEST(PlatformTest, ReadFromTheBuiltInResource) {
  // The resource root is shared state, so it is remembered here and restored at the end, before
  // the temporary folder is removed.
  const fs::path previous = Engine::Resources::Root();
  // The random part keeps simultaneous runs out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("platform-" + SimpleGuid::NewGuid(12));
  fs::create_directories(root / "Core/BuildDefines");
  Engine::Resources::SetRoot(root);
  // The folder exists but holds no platform file yet, which has a value of its own, apart from
  // unreadable content.
  EXPECT_EQ(Platform::Current(), Platform::MissingPlatformFile);

  struct Case {
    std::string text;
    int expected;
  };
  // Surrounding white space is accepted, but "3x" is not read as 3: trailing characters make the
  // whole text invalid and give 0, as does an empty file.
  const Case cases[] = {{"abc", Platform::Unknown}, {" 9\n", Platform::Linux}, {"3x", 0}, {"", 0}, {"12", 12}};
  int changes = 0;
  Engine::Delegate<void(int)> onChange([&](int) { ++changes; });
  Platform::platformChanged() += onChange;
  for (const auto& c : cases) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reload reads it.
    std::ofstream(root / "Core/BuildDefines/platformInfo.txt") << c.text;
    Platform::ReloadCurrentPlatformFile();
    EXPECT_EQ(Platform::Current(), c.expected) << c.text;
  }
  // The delegate refers to a local counter and must not stay in the shared event.
  Platform::platformChanged() -= onChange;
  // Five reloads but four changes: "3x" and the empty text both give 0, and the second of them
  // raises nothing.
  EXPECT_EQ(changes, 4);
  // Names the last case of the table, 12.
  EXPECT_EQ(Platform::CurrentPlatformName(), "Nintendo Switch");
  EXPECT_EQ(Platform::GetPlatformName(5), "WSAPlayer");
  EXPECT_EQ(Platform::GetPlatformName(-2), "Unknown");
  Engine::Resources::SetRoot(previous);
  fs::remove_all(root);
}

}  // namespace
}  // namespace Orvandel::Utility
