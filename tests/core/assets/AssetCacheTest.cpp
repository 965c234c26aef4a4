/*
 * Checks the asset cache on a real temporary folder: how names and addresses become paths, and how
 * files are found, versioned, moved, listed and deleted. A cached entry is a data file plus a
 * .meta file holding its version, MIME type and extension, and much of the cache's behaviour
 * depends on both being there. The fixture points the persistent data path at its own folder, and
 * its helpers write entries directly, so the cache can be tested against states it did not create
 * itself.
 */
#include "core/assets/Cache.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/assets/AssetsRequestStatusCode.h"
#include "core/assets/AssetsUtility.h"
#include "core/platform/Application.h"
#include "core/utility/SystemExceptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Orvandel::Assets {
namespace {

namespace fs = std::filesystem;

class AssetCacheTest : public ::testing::Test {
 protected:
  // The data path is shared by the whole process, so the old value is kept and put back in
  // TearDown.
  void SetUp() override {
    previous = Utility::Application::PersistentDataPath();
    Utility::Application::SetPersistentDataPath(folder.Path().string());
  }
  void TearDown() override { Utility::Application::SetPersistentDataPath(previous); }

  void Write(const std::string& relative, const std::string& text) {
    const fs::path p = folder / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  bool Exists(const std::string& relative) const { return fs::exists(folder / relative); }
  // The metadata name leaves out the extension: pic with .png gives pic.png and pic.meta, and the
  // extension is stored inside the metadata.
  void Cached(const std::string& relative, uint32_t version, const std::string& extension = "") {
    Write(relative + extension, "data");
    Write(relative + ".meta", AssetMetadata{version, std::nullopt, extension}.ToJson());
  }

  Quenthal::Testing::TempFolder folder;
  std::string previous;
};

TEST(AssetsUtilityTest, CachePathsAndAddresses) {
  EXPECT_EQ(AssetsUtility::GetFilePathInCache("/menu"), "AssetBundles/menu");
  // Leading slashes and backslashes are both stripped before the cache folder is put in front.
  EXPECT_EQ(AssetsUtility::GetFilePathInCache("\\/events/e1"), "AssetBundles/events/e1");
  EXPECT_EQ(AssetsUtility::GetVariantCachePath("menu_christmas", "android"), "AssetBundles/menu_christmas/android");
  // Without a variant the path is that of the resource itself, with no trailing slash.
  EXPECT_EQ(AssetsUtility::GetVariantCachePath("menu_christmas", ""), "AssetBundles/menu_christmas");

  struct Uri {
    const char* base;
    const char* relative;
    const char* joined;
  };
  // Slashes at the seam are reduced to exactly one, which is added even when the relative part is
  // empty.
  for (const Uri& c : {Uri{"http://h/", "/a/b", "http://h/a/b"}, Uri{"http://h///", "a", "http://h/a"},
                       Uri{"http://h", "", "http://h/"}}) {
    EXPECT_EQ(AssetsUtility::CombineUri(c.base, c.relative), c.joined) << c.base << " + " << c.relative;
  }
  try {
    AssetsUtility::CombineUri("", "a");
    ADD_FAILURE() << "an empty base must fail";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Server url cannot be empty.");
  }
}

TEST(AssetsUtilityTest, NamesThatClimbOutOfTheCacheAreRefused) {
  // Counted in levels below the cache folder, a/../../b goes 1, 0, -1 and is refused. Backslashes
  // separate levels just as slashes do.
  for (const char* name : {"../outside", "a/../../b", "/../x", "..", "a\\..\\..\\b"}) {
    EXPECT_THROW(AssetsUtility::GetFilePathInCache(name), ArgumentException) << name;
  }
  EXPECT_THROW(AssetsUtility::GetVariantCachePath("menu", "../../x"), ArgumentException);
  // This one goes 1, 0, 1 and never leaves the folder, so it is accepted and returned as written,
  // with the dots still in it.
  EXPECT_EQ(AssetsUtility::GetFilePathInCache("a/../b"), "AssetBundles/a/../b");
}

TEST_F(AssetCacheTest, TemporaryPathFromUrl) {
  const std::string url = "http://cdn.example/img/logo.png?v=3";
  const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url);
  // The extension and the query are cut from the visible name, and an underscore and a suffix
  // follow.
  EXPECT_EQ(path.rfind("Temp/logo_", 0), 0u) << path;
  EXPECT_EQ(path, AssetsUtility::GetTemporaryCachePathForUrl(url)) << "the same address gives the same name";
  // Both addresses end in logo.png, so the suffix has to depend on more than the file name.
  EXPECT_NE(path, AssetsUtility::GetTemporaryCachePathForUrl("http://cdn.example/other/logo.png"));
  // A stored extension is added once its metadata exists.
  Write(path + ".png", "x");
  Write(path + ".meta", AssetMetadata{4, "image/png", ".png"}.ToJson());
  std::optional<AssetMetadata> metadata;
  // The same address now gives a longer path than before, because the metadata supplies .png. This
  // form also hands the metadata back to the caller.
  EXPECT_EQ(AssetsUtility::GetTemporaryCachePathForUrl(url, metadata), path + ".png");
  ASSERT_TRUE(metadata);
  EXPECT_EQ(metadata->fileVersion, 4u);
  // A hostile file name stays inside the temporary folder.
  const std::string hostile = AssetsUtility::GetTemporaryCachePathForUrl("http://h/..");
  EXPECT_EQ(hostile.rfind("Temp/_", 0), 0u) << hostile;
}

TEST_F(AssetCacheTest, VersionsAndPresence) {
  Quenthal::Testing::LogCapture log;
  Cached("AssetBundles/a", 3);
  Write("AssetBundles/nometa", "data");
  EXPECT_TRUE(Cache::ContainsFile("AssetBundles/a"));
  EXPECT_FALSE(Cache::ContainsFile("AssetBundles/nometa")) << "a file without metadata is not cached";
  EXPECT_EQ(Cache::GetFileVersion("AssetBundles/a"), 3u);
  try {
    Cache::GetFileVersion("AssetBundles/nometa");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "File \"AssetBundles/nometa\" could not be found in cache.");
  }
  struct Case {
    uint32_t required;
    bool upToDate;
    bool warns;
  };
  // The cached version is 3. A lower requirement is met but logged, an equal one is met silently,
  // and a higher one is not met.
  for (const Case& c : {Case{2, true, true}, Case{3, true, false}, Case{4, false, false}}) {
    // The capture keeps its lines, so a warning from one case would otherwise count for the next.
    log.Clear();
    EXPECT_EQ(Cache::IsCachedVersionUpToDate("AssetBundles/a", c.required), c.upToDate) << c.required;
    EXPECT_EQ(log.Contains("version is higher than required"), c.warns) << c.required;
  }
  // A file without metadata is not up to date even when version 0 is asked for.
  EXPECT_FALSE(Cache::IsCachedVersionUpToDate("AssetBundles/nometa", 0));
}

TEST_F(AssetCacheTest, CachedFileForUrl) {
  const std::string url = "http://h/pic.jpg";
  // Starts as true so that the check below proves a miss sets it to false.
  bool upToDate = true;
  EXPECT_FALSE(Cache::GetCachedFilePathForUrl(url, 1, upToDate));
  EXPECT_FALSE(upToDate);
  // Taken before any metadata exists, so it is the bare path without an extension. Both files are
  // named from it.
  const std::string base = AssetsUtility::GetTemporaryCachePathForUrl(url);
  Write(base + ".meta", AssetMetadata{2, "image/jpeg", ".jpg"}.ToJson());
  EXPECT_FALSE(Cache::GetCachedFilePathForUrl(url, 1, upToDate)) << "metadata without its data file";
  Write(base + ".jpg", "x");
  EXPECT_EQ(Cache::GetCachedFilePathForUrl(url, 2, upToDate), base + ".jpg");
  EXPECT_TRUE(upToDate);
  // An outdated file is still returned, and only the flag tells the caller: version 2 is cached
  // and 3 is wanted.
  EXPECT_TRUE(Cache::GetCachedFilePathForUrl(url, 3, upToDate));
  EXPECT_FALSE(upToDate);
}

TEST_F(AssetCacheTest, MetaFilesAndDeletion) {
  try {
    // Metadata is only written next to an existing data file, so this must throw.
    Cache::CreateFileMeta("Temp/missing", 1, std::nullopt, "");
    ADD_FAILURE();
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Meta file cannot be created for non existing file: \"Temp/missing\".");
  }
  Write("Temp/logo_42", "png");
  Cache::CreateFileMeta("Temp/logo_42", 7, "image/png", ".png");
  std::ifstream meta(folder / "Temp/logo_42.meta");
  const std::string text((std::istreambuf_iterator<char>(meta)), {});
  // Compares the exact text, so the names, the order of the fields and the lack of spaces are all
  // fixed here.
  EXPECT_EQ(text, R"({"fileVersion":7,"mimeType":"image/png","fileExtension":".png"})");
  // Deleting the data file with its extension finds the metadata named
  // without it, and the emptied folders go too.
  fs::rename(folder / "Temp/logo_42", folder / "Temp/logo_42.png");
  // The second argument asks for folders left empty to be removed as well.
  Cache::DeleteFile("Temp/logo_42.png", true);
  EXPECT_FALSE(Exists("Temp/logo_42.png"));
  EXPECT_FALSE(Exists("Temp/logo_42.meta"));
  EXPECT_FALSE(Exists("Temp"));
  EXPECT_TRUE(fs::exists(folder.Path())) << "never climbs above the data folder";

  Cached("AssetBundles/r/v", 1);
  Write("AssetBundles/r/other", "keep");
  // The folder r still holds another file, so removal stops there.
  Cache::DeleteFile("AssetBundles/r/v", true);
  EXPECT_FALSE(Exists("AssetBundles/r/v"));
  EXPECT_TRUE(Exists("AssetBundles/r/other")) << "a folder with entries stays";
}

TEST_F(AssetCacheTest, MoveNeedsBothFiles) {
  Cached("AssetBundles/old", 2);
  // The target folder does not exist yet and is created by the move.
  Cache::MoveFile("AssetBundles/old", "AssetBundles/res/v");
  EXPECT_TRUE(Exists("AssetBundles/res/v"));
  EXPECT_TRUE(Exists("AssetBundles/res/v.meta"));
  EXPECT_FALSE(Exists("AssetBundles/old"));
  Write("AssetBundles/lonely", "x");
  // Without metadata nothing is moved and nothing is thrown; the file stays where it was.
  Cache::MoveFile("AssetBundles/lonely", "AssetBundles/moved");
  EXPECT_TRUE(Exists("AssetBundles/lonely"));
  EXPECT_FALSE(Exists("AssetBundles/moved"));
}

TEST_F(AssetCacheTest, ListingFindsDataFilesByMetadata) {
  Cached("AssetBundles/a/android", 1);
  Cached("AssetBundles/pic", 1, ".png");
  // Neither of these two is listed: bare has no metadata, and empty.meta has no content and no
  // data file.
  Write("AssetBundles/bare", "x");
  Write("AssetBundles/empty.meta", "");
  std::vector<std::string> paths;
  for (const auto& f : Cache::GetFilesInDirectory("AssetBundles")) paths.push_back(f.path);
  // Subfolders are searched too, and pic is listed under its full name because the metadata holds
  // the extension. The order is part of the comparison.
  EXPECT_EQ(paths, (std::vector<std::string>{"AssetBundles/a/android", "AssetBundles/pic.png"}));
  // A folder that does not exist gives an empty list and no error.
  EXPECT_TRUE(Cache::GetFilesInDirectory("Nowhere").empty());
}

TEST_F(AssetCacheTest, LastAccessTime) {
  Write("Temp/f", "x");
  // The first entry is the access time and the second the modification time, each in seconds and
  // nanoseconds. Setting them by hand keeps the result independent of how the file system records
  // reads.
  const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder / "Temp/f").c_str(), times, 0), 0);
  EXPECT_EQ(std::chrono::system_clock::to_time_t(Cache::GetLastAccessTimeToFile("Temp/f")), 1000000000);
}

TEST(AssetsRequestStatusCodeTest, MessagesAndDownloaderCodes) {
  EXPECT_EQ(AssetsRequestStatusCode::GetMessage(402), "Already downloading the assets resource by another request.");
  EXPECT_EQ(AssetsRequestStatusCode::GetMessage(499), "Client closed the request.");
  // A code without a message gives an empty result, not a default text.
  EXPECT_FALSE(AssetsRequestStatusCode::GetMessage(403));
  struct Case {
    int32_t downloader;
    int32_t asset;
  };
  // Most codes here pass through unchanged. 102 becomes 100, while 2, 404 and -3 all become 1.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{100, 100}, Case{101, 101}, Case{102, 100},
                        Case{400, 400}, Case{401, 401}, Case{500, 500}, Case{404, 1}, Case{-3, 1}}) {
    EXPECT_EQ(AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(c.downloader), c.asset) << c.downloader;
  }
}

}  // namespace
}  // namespace Orvandel::Assets
