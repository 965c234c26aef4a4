/*
 * Tests the assets service from its configuration section down to the files it caches. A test
 * writes a section, starts the service, and then asks for resources by name and variant or by URL;
 * the service answers from memory, from its cache, from shipped files or from the loopback server.
 * Request counts on the server show which source was used, and log texts confirm the path taken.
 * Start-up cleans the cache, so files meant to meet that cleaning must be written before the
 * service is initialized. The last test works without the fixture and lets the core start the
 * service from the shipped configuration.
 */
#include "core/assets/AssetsService.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/assets/AssetFileDownloadRequest.h"
#include "core/assets/AssetsRequestStatusCode.h"
#include "core/assets/AssetsUtility.h"
#include "core/assets/Cache.h"
#include "core/platform/Application.h"
#include "core/threading/ThreadUtility.h"
#include "core/utility/SystemExceptions.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/image/ImageEncoder.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "framework/FrameworkTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NetWait.h"
#include "tests/support/TempFolder.h"

namespace Orvandel::Assets {
namespace {

namespace fs = std::filesystem;
using TestSupport::ReceivedRequest;
using TestSupport::ScriptedReply;
using DownloadResult = std::shared_ptr<IAssetFileDownloadRequest>;

// The name is stored in the bundle, so a test can tell from the loaded bundle's Name() which file
// it came from.
std::string Bundle(const std::string& name) {
  Engine::ContentBundleWriter writer(name);
  writer.AddAsset("banner", "pixels of " + name);
  return writer.Build();
}

// Red, green / blue, half-transparent white.
const std::vector<uint8_t> kPixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

// PNG is lossless, so a texture decoded from these bytes can be compared with kPixels value by
// value.
std::string Png() {
  const auto png = Engine::ImageEncoder::EncodePng(2, 2, kPixels);
  return png ? std::string(png->begin(), png->end()) : std::string();
}

// A service over a test "CoreAssets" section, with the file server on the
// loopback, the persistent data folder and the shipped files in temp folders.
class AssetsServiceTest : public ::testing::Test {
 protected:
  // Only the surroundings are prepared here. The service is not started, because each test first
  // chooses its section and, where needed, fills the cache; Start or Configure does the rest.
  void SetUp() override {
    RegisterFrameworkTypes();
    Utility::ThreadUtility::Install(host.GetRuntime());
    previousData = Utility::Application::PersistentDataPath();
    previousStreaming = Utility::Application::StreamingAssetsPath();
    Utility::Application::SetPersistentDataPath(data.Path().string());
    Utility::Application::SetStreamingAssetsPath(streaming.Path().string());
    server.Route("GET", "/bundles/menu_android", [](const ReceivedRequest&) {
      return ScriptedReply::Text(200, Bundle("menu_android"), "application/octet-stream");
    });
    server.Route("GET", "/bundles/menu_ios", [](const ReceivedRequest&) {
      return ScriptedReply::Text(200, Bundle("menu_ios"), "application/octet-stream");
    });
    server.Route("GET", "/bundles/slow", [](const ReceivedRequest&) {
      // The 3000 spaces of padding alone make ten chunks of 300 bytes, 50 ms apart, so the
      // download lasts around half a second or more. The bundle still loads with the padding
      // behind it.
      auto reply = ScriptedReply::Text(200, Bundle("slow") + std::string(3000, ' '), "application/octet-stream");
      reply.chunkBytes = 300;
      reply.chunkInterval = std::chrono::milliseconds(50);
      return reply;
    });
    server.Route("GET", "/art/logo.png", [](const ReceivedRequest&) { return ScriptedReply::Text(200, Png(), "image/png"); });
    server.Route("GET", "/photos/sky.jpg", [](const ReceivedRequest&) {
      std::vector<uint8_t> sky;
      // Sixteen identical RGBA pixels fill the 4x4 picture. A single flat colour keeps the loss
      // from JPEG compression small enough to check with a narrow tolerance.
      for (int i = 0; i < 16; ++i) sky.insert(sky.end(), {40, 90, 200, 255});
      const auto jpeg = Engine::ImageEncoder::EncodeJpeg(4, 4, sky);
      return ScriptedReply::Text(200, jpeg ? std::string(jpeg->begin(), jpeg->end()) : std::string(), "image/jpeg");
    });
    server.Route("GET", "/other/logo.png", [](const ReceivedRequest&) { return ScriptedReply::Text(200, Png(), "image/png"); });
    server.Start();
  }
  void TearDown() override {
    // Some tests stop the service themselves, hence the check. It is stopped before the paths are
    // restored, so its shutdown still sees the temporary folders.
    if (service.IsInitialized()) service.Deinitialize();
    Engine::ContentBundle::UnloadAllAssetBundles(true);
    Core::Reset();
    Engine::Resources::SetRoot({});
    Utility::Application::SetPersistentDataPath(previousData);
    Utility::Application::SetStreamingAssetsPath(previousStreaming);
  }

  // The section's resources (a JSON array) under the loopback server.
  void Configure(const std::string& resources, const std::string& extra = "") {
    fs::create_directories(config.Path() / "Core");
    // The extra text is pasted straight into the JSON object, so it must be empty or a list of
    // members that ends with a comma, such as "temporaryResourcesRetention":2, in front of
    // serverConfig.
    std::ofstream(config.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false},"CoreAssets":{"timeout":5000,)" << extra
        << R"("serverConfig":{"url":")" << server.Url("/bundles/") << R"("},"resources":)" << resources << "}}";
    Engine::Resources::SetRoot(config.Path());
    Core::Reset();
  }
  // Initializing runs the start-up cleaning of the cache. Call this after writing files that the
  // cleaning should judge, and before writing files that it should not see.
  void Start(const std::string& resources, const std::string& extra = "") {
    Configure(resources, extra);
    service.Initialize();
    ASSERT_TRUE(service.IsInitialized());
  }

  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A data file with its metadata in the cache.
  void Cached(const std::string& relative, uint32_t version, const std::string& content = "data",
              const std::string& extension = "") {
    // The extension belongs to the data file only. With "Temp/old_1" and ".png" this writes
    // Temp/old_1.png and Temp/old_1.meta, the same pairing that a real download leaves behind.
    Write(data / (relative + extension), content);
    Write(data / (relative + ".meta"), AssetMetadata{version, std::nullopt, extension}.ToJson());
  }
  bool Exists(const std::string& relative) const { return fs::exists(data / relative); }
  void LastReadDaysAgo(const std::string& relative, int days) {
    const auto when = std::chrono::system_clock::now() - std::chrono::hours(24) * days;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
    // The first entry is the access time and the second the modification time. UTIME_OMIT leaves
    // the latter as it is, so a test that passes shows that retention is judged by the last read
    // and not by the last write.
    struct timespec times[2] = {{seconds, 0}, {0, UTIME_OMIT}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (data / relative).c_str(), times, 0), 0);
  }
  template <class R>
  bool Wait(const std::shared_ptr<R>& request) {
    // Returns false when the host gives up before the request is done, so callers wrap it in
    // ASSERT_TRUE and do not go on to check a half-finished request.
    return TestSupport::RunUntilNet(host, [&] { return request->IsDone(); });
  }

  Engine::TestHost host{{.frameTime = 0.1f}};
  Quenthal::Testing::TempFolder data, streaming, config;
  TestSupport::LoopbackHttpServer server;
  std::string previousData, previousStreaming;
  // Declared last and therefore destroyed first, while the host, the server and the temporary
  // folders still exist.
  AssetsService service;
};

// A resource with two variants on the default server, one without variants
// served from its own server, and a texture.
constexpr const char* kResources = R"([
  {"identifier":"menu","variants":[
    {"identifier":"android","resourceName":"menu_android","requiredVersion":2,"serverRelativePath":"menu_android"},
    {"identifier":"ios","resourceName":"menu_ios","requiredVersion":2,"serverRelativePath":"/menu_ios"}]},
  {"identifier":"logo","defaultVariant":{"requiredVersion":1,"serverRelativePath":"logo.png",
    "customServerConfig":{"url":"@ART@"}}},
  {"identifier":"slow","variants":[{"identifier":"android","serverRelativePath":"slow"}]}
])";

std::string Resources(const TestSupport::LoopbackHttpServer& server) {
  std::string text = kResources;
  // The art server's address is known only at run time, so it replaces the marker here. The 5 is
  // the length of @ART@.
  text.replace(text.find("@ART@"), 5, server.Url("/art/"));
  return text;
}

TEST_F(AssetsServiceTest, ResourcesAndVariantsResolveByTheirRules) {
  Start(Resources(server));
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* error;
  };
  // Names are matched with their case: "Menu" does not find "menu". The last entry shows that
  // logo's default variant can be reached only by leaving the variant out, not by passing an empty
  // name.
  const Case cases[] = {
      {"unknown resource", [&] { service.IsResourceUpToDate("Menu"); },
       "Could not find resource named \"Menu\" in Assets config."},
      {"variants but no default variant", [&] { service.IsResourceUpToDate("menu"); },
       "Resource with identifier \"menu\" contains at least one variant. None from default variants were found. Use "
       "GetVariant with variantName instead."},
      {"unknown variant", [&] { service.LoadBundle("menu", "pc"); },
       "Variant with identifier \"pc\" does not exist in \"menu\" resource."},
      {"the default variant is never found by name", [&] { service.IsDownloadingResource("logo", ""); },
       "Variant with identifier \"\" does not exist in \"logo\" resource."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      // Reached only when the call did not throw. Without this line a missing exception would pass
      // unnoticed, since the text is compared in the handler alone.
      ADD_FAILURE() << "no error";
    } catch (const ArgumentException& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  // The first variant in configuration order that the list names wins.
  service.AddDefaultVariant("ios");
  service.AddDefaultVariant("android");
  service.AddDefaultVariant("ios");
  // The list keeps duplicates and the order of adding. That order does not matter for the choice:
  // "ios" was added first, yet "menu" resolves to android because the section lists that variant
  // first.
  EXPECT_EQ(service.GetDefaultVariants(), (std::vector<std::string>{"ios", "android", "ios"}));
  EXPECT_EQ(service.GetCachedResourcePath("menu"), (data / "AssetBundles/menu/android").string());
  EXPECT_EQ(service.GetCachedResourcePath("menu", "ios"), (data / "AssetBundles/menu/ios").string());
  EXPECT_EQ(service.GetCachedResourcePath("logo"), (data / "AssetBundles/logo").string());
  // The logo variant brings its own server, which takes precedence over the section's. The menu
  // variant has none and falls back to the shared address.
  EXPECT_EQ(service.GetServerConfig(service.GetVariant(service.FindResource("logo"))).url, server.Url("/art/"));
  EXPECT_EQ(service.GetServerConfig(service.GetVariant(service.FindResource("menu"))).url, server.Url("/bundles/"));
  // Both names reach the one service.
  IAssetsService* byInterface = &service;
  // The cast goes from one base of the service to another and must end at the same object, so that
  // a lookup by either type yields one service and not two.
  EXPECT_EQ(dynamic_cast<AssetsModule*>(byInterface), static_cast<AssetsModule*>(&service));
}

TEST_F(AssetsServiceTest, NamesThatWouldLeaveTheCacheAreRefused) {
  Start(R"([
    {"identifier":"..","defaultVariant":{"serverRelativePath":"a"}},
    {"identifier":"up","variants":[{"identifier":"../../escape","serverRelativePath":"a"}]},
    {"identifier":"nested/name","defaultVariant":{"serverRelativePath":"a"}},
    {"identifier":"/absolute","defaultVariant":{"serverRelativePath":"a"}},
    {"identifier":"back","variants":[{"identifier":"a\\b","serverRelativePath":"a"}]},
    {"identifier":"old","defaultVariant":{"serverRelativePath":"../../../etc/passwd"}}
  ])");
  // A metadata file next to the data folder, outside the cache. It must survive all the refused
  // calls below, the deletions included.
  Write(data.Path().parent_path() / "outside.meta", AssetMetadata{9, std::nullopt, ""}.ToJson());
  struct Case {
    const char* resource;
    const char* variant;  // nullptr: the default variant
  };
  for (const Case& c : {Case{"..", nullptr}, Case{"up", "../../escape"}, Case{"nested/name", nullptr},
                        Case{"/absolute", nullptr}, Case{"back", "a\\b"}}) {
    SCOPED_TRACE(c.resource);
    // Both lambdas are passed in but only one is run. The null variant is therefore never handed
    // to an overload that takes a name.
    const auto call = [&](auto&& withVariant, auto&& without) { c.variant ? withVariant() : without(); };
    EXPECT_THROW(call([&] { service.IsResourceUpToDate(c.resource, c.variant); },
                      [&] { service.IsResourceUpToDate(c.resource); }),
                 ArgumentException);
    EXPECT_THROW(call([&] { service.DeleteCachedResource(c.resource, c.variant); },
                      [&] { service.DeleteCachedResource(c.resource); }),
                 ArgumentException);
    EXPECT_THROW(call([&] { service.LoadBundle(c.resource, c.variant); }, [&] { service.LoadBundle(c.resource); }),
                 ArgumentException);
    EXPECT_THROW(call([&] { service.DownloadResource(c.resource, c.variant); },
                      [&] { service.DownloadResource(c.resource); }),
                 ArgumentException);
    EXPECT_THROW(call([&] { service.GetCachedResourcePath(c.resource, c.variant); },
                      [&] { service.GetCachedResourcePath(c.resource); }),
                 ArgumentException);
  }
  // A server path climbing out of the cache is no older cache location.
  EXPECT_THROW(service.LoadBundle("old"), ArgumentException);
  EXPECT_TRUE(fs::exists(data.Path().parent_path() / "outside.meta"));
  fs::remove(data.Path().parent_path() / "outside.meta");
  // The count is still zero, so the names were refused before any request went out.
  EXPECT_EQ(server.RequestCount(), 0u);

  // Files fetched by URL stay in the temporary folder whatever the address.
  server.SetFallback([](const ReceivedRequest&) { return ScriptedReply::Text(200, Png(), "image/png"); });
  // Success and failure both count, because only the place where the files land matters here. Four
  // addresses give four endings, which is what the wait below looks for.
  int ended = 0;
  for (const std::string& url : {server.Url("/x/.."), server.Url("/a/..%2F..%2Fevil.png"),
                                 server.Url("/a\\..\\..\\evil.png"), server.Url("/..")}) {
    SCOPED_TRACE(url);
    service.DownloadTemporaryResource(url, 1, {}, [&](const DownloadResult&) { ++ended; },
                                      [&](const DownloadResult&) { ++ended; });
  }
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return ended == 4; }));
  for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), data.Path()).generic_string();
    EXPECT_EQ(relative.rfind("Temp/", 0), 0u) << relative;
    // Exactly one slash means the file lies directly in Temp. An address with encoded or backward
    // slashes must not create subfolders either.
    EXPECT_EQ(std::count(relative.begin(), relative.end(), '/'), 1) << relative;
  }
  for (const auto& entry : fs::directory_iterator(data.Path().parent_path())) {
    EXPECT_EQ(entry.path().filename().string().find("evil"), std::string::npos) << entry.path();
  }
}

TEST_F(AssetsServiceTest, StartUpKeepsConfiguredVariantsAndDropsTheRest) {
  // Start-up asks only whether the section still knows the variant, not whether the copy is
  // current: menu/ios has version 1 where 2 is required and is kept. menu/pc belongs to a known
  // resource but is no configured variant, so it goes.
  Cached("AssetBundles/menu/android", 2);
  Cached("AssetBundles/menu/ios", 1);
  Cached("AssetBundles/logo", 1);
  Cached("AssetBundles/retired/android", 4);
  Cached("AssetBundles/retired/ios", 4);
  Cached("AssetBundles/menu/pc", 1);
  // A data file without metadata is left alone by the cleaning, even though no resource matches
  // it.
  Write(data / "AssetBundles/loose", "no metadata");
  Quenthal::Testing::LogCapture log;
  Start(Resources(server));
  for (const char* kept : {"AssetBundles/menu/android", "AssetBundles/menu/ios", "AssetBundles/logo",
                           "AssetBundles/logo.meta", "AssetBundles/loose"}) {
    EXPECT_TRUE(Exists(kept)) << kept;
  }
  // The list includes the folder AssetBundles/retired itself, which has to disappear once its last
  // file is gone.
  for (const char* gone : {"AssetBundles/retired/android", "AssetBundles/retired/ios.meta", "AssetBundles/retired",
                           "AssetBundles/menu/pc", "AssetBundles/menu/pc.meta"}) {
    EXPECT_FALSE(Exists(gone)) << gone;
  }
  EXPECT_TRUE(log.Contains("Removed undefined assets resource from the cache: AssetBundles/retired/android"));
  // An up-to-date copy counts, an older one does not.
  service.AddDefaultVariant("android");
  // With android as default variant, "menu" has version 2 against a required 2 and counts as
  // current. Its ios copy has 1 against 2 and does not; the logo has 1 against 1 and does.
  EXPECT_TRUE(service.IsResourceUpToDate("menu"));
  EXPECT_FALSE(service.IsResourceUpToDate("menu", "ios"));
  EXPECT_TRUE(service.IsResourceUpToDate("logo"));
  service.DeleteCachedResource("menu", "android");
  EXPECT_FALSE(Exists("AssetBundles/menu/android.meta"));
  // The same question was answered with yes a few lines above, so deleting a resource must also
  // drop whatever the service remembered about it.
  EXPECT_FALSE(service.IsResourceUpToDate("menu"));
}

TEST_F(AssetsServiceTest, TemporaryFilesUnreadLongerThanTheRetentionGoAtStartUp) {
  // The first start has no retention in its section, so the default applies: a file last read
  // eight days ago is removed with its metadata, one read six days ago stays.
  for (const auto& [name, days] : std::vector<std::pair<std::string, int>>{{"Temp/old_1", 8}, {"Temp/recent_2", 6}}) {
    Cached(name, 1, "x", ".png");
    LastReadDaysAgo(name + ".png", days);
  }
  Cached("Temp/custom_3", 1, "x");
  LastReadDaysAgo("Temp/custom_3", 3);
  Quenthal::Testing::LogCapture log;
  Start("[]");
  EXPECT_FALSE(Exists("Temp/old_1.png"));
  EXPECT_FALSE(Exists("Temp/old_1.meta"));
  EXPECT_TRUE(Exists("Temp/recent_2.png"));
  EXPECT_TRUE(Exists("Temp/custom_3"));
  // The folder itself remains, and it does so below as well, when the last file in it has been
  // removed.
  EXPECT_TRUE(fs::is_directory(data / "Temp"));
  EXPECT_TRUE(log.Contains("Removed unused assets temporary file from the cache: Temp/old_1.png"));
  service.Deinitialize();

  // A shorter retention, read from the section.
  Configure("[]", R"("temporaryResourcesRetention":2,)");
  service.Initialize();
  EXPECT_FALSE(Exists("Temp/custom_3"));
  EXPECT_FALSE(Exists("Temp/recent_2.png"));
  EXPECT_TRUE(fs::is_directory(data / "Temp"));
}

TEST_F(AssetsServiceTest, DownloadedVariantIsCachedAndThenServedWithoutTheServer) {
  Start(Resources(server));
  std::vector<float> progress;
  DownloadResult succeeded, failed;
  bool slotFreeOnSuccess = false;
  service.DownloadResource(
      "menu", "android", [&](float p) { progress.push_back(p); },
      [&](const DownloadResult& r) {
        succeeded = r;
        // The slot must be free before the success callback runs, so that a caller can start the
        // next step for the same variant from inside it.
        slotFreeOnSuccess = !service.IsDownloadingResource("menu", "android");
      },
      [&](const DownloadResult& r) { failed = r; });
  EXPECT_TRUE(service.IsDownloadingResource("menu", "android"));
  // Keeps the request alive past its slot: the service lets go of it at the end, while the test
  // still reads its final state.
  auto running = service.GetCurrentDownloadRequest("menu", "android");
  ASSERT_TRUE(running);
  EXPECT_EQ(running->State(), AssetRequestState::Downloading);
  // Waits for either outcome, so a failed download ends the wait at once and is reported by the
  // next check instead of by a timeout.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return succeeded || failed; }));
  ASSERT_TRUE(succeeded);
  EXPECT_TRUE(succeeded->IsSuccessful());
  EXPECT_TRUE(slotFreeOnSuccess);
  EXPECT_TRUE(running->IsDone());
  EXPECT_TRUE(running->IsSuccessful());
  EXPECT_EQ(running->State(), AssetRequestState::Idle);
  EXPECT_FALSE(progress.empty());
  EXPECT_TRUE(Exists("AssetBundles/menu/android"));
  EXPECT_TRUE(service.IsResourceUpToDate("menu", "android"));
  EXPECT_EQ(server.Requests().back().path, "/bundles/menu_android");

  // Up to date now: the server is not asked again, and the load reads the
  // cached file.
  const size_t asked = server.RequestCount();
  DownloadResult again;
  // Both downloads append to the same vector, so it is emptied to let the check below see only the
  // reports of the second one.
  progress.clear();
  service.DownloadBundle("menu", "android", [&](float p) { progress.push_back(p); },
                         [&](const DownloadResult& r) { again = r; }, {});
  // No frame has been stepped since the call. For a variant that is up to date, the progress of 1
  // and the success callback arrive before DownloadBundle returns.
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsDone());
  EXPECT_TRUE(again->IsSuccessful());
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  Quenthal::Testing::LogCapture log;
  int ended = 0;
  auto load = service.LoadBundle("menu", "android", [&](BundleRequest&) { ++ended; });
  ASSERT_TRUE(Wait(load));
  EXPECT_TRUE(load->IsSuccessful()) << load->Error();
  ASSERT_TRUE(load->Bundle());
  EXPECT_EQ(load->Bundle()->Name(), "menu_android");
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("Loading resource \"menu\" variant \"android\" from local cache..."));
  EXPECT_EQ(server.RequestCount(), asked);

  // Loaded already: the engine's bundle is handed over at once.
  log.Clear();
  auto fromMemory = service.LoadBundle("menu", "android");
  // There is no wait here: a bundle that the engine already holds completes the request inside the
  // call, and both requests then share that one bundle.
  EXPECT_TRUE(fromMemory->IsDone());
  EXPECT_TRUE(fromMemory->IsSuccessful());
  EXPECT_EQ(fromMemory->Bundle(), load->Bundle());
  EXPECT_TRUE(log.Contains("Loading asset bundle \"menu_android\" from memory..."));
}

TEST_F(AssetsServiceTest, AVariantDeletedFromOutsideIsFetchedAgain) {
  Start(Resources(server));
  const auto download = [&] {
    DownloadResult result;
    // Either callback stores its request, so the wait ends in both cases and the return value
    // tells success from failure.
    service.DownloadResource("menu", "android", {}, [&](const DownloadResult& r) { result = r; },
                             [&](const DownloadResult& r) { result = r; });
    EXPECT_TRUE(TestSupport::RunUntilNet(host, [&] { return result != nullptr; }));
    return result && result->IsSuccessful();
  };
  ASSERT_TRUE(download());
  ASSERT_TRUE(service.IsResourceUpToDate("menu", "android"));  // now remembered as up to date
  const size_t asked = server.RequestCount();

  // Only the data file is removed and its metadata stays. The metadata alone must therefore not be
  // enough for the variant to count as up to date.
  fs::remove(data / "AssetBundles/menu/android");
  host.Step();  // the memo trusts a file it saw in the same frame
  EXPECT_FALSE(service.IsResourceUpToDate("menu", "android"));
  ASSERT_TRUE(download());
  // Exactly one more request: the lost file is fetched again once, and the remembered state does
  // not get in the way.
  EXPECT_EQ(server.RequestCount(), asked + 1);
  EXPECT_TRUE(Exists("AssetBundles/menu/android"));
}

TEST_F(AssetsServiceTest, ASecondDownloadOfARunningVariantIsRefused) {
  Start(Resources(server));
  auto first = service.LoadBundle("slow", "android");
  EXPECT_EQ(first->State(), AssetRequestState::Downloading);
  // A load that has to download first occupies the variant's slot itself, so it is the object
  // returned here, and a plain DownloadResource for that variant is refused too.
  EXPECT_EQ(service.GetCurrentDownloadRequest("slow", "android"), first);

  int ended = 0;
  // The refused load is a separate request that is already finished when it is returned, with its
  // callback run. The one in progress is not touched, as its success further down shows.
  auto second = service.LoadBundle("slow", "android", [&](BundleRequest&) { ++ended; });
  EXPECT_TRUE(second->IsDone());
  EXPECT_FALSE(second->IsSuccessful());
  EXPECT_EQ(second->StatusCode(), AssetsRequestStatusCode::AlreadyDownloading);
  EXPECT_EQ(second->Error(),
            "Another request is already downloading the resource variant. Check if any request is downloading the "
            "variant before starting the download. ");
  EXPECT_EQ(ended, 1);

  DownloadResult refused;
  std::vector<float> progress;
  // A refused download is reported differently from a refused load: the failure callback gets a
  // finished request with status 0 and no error text. Callers have to ask IsSuccessful, since
  // neither the code nor the text explains the refusal.
  service.DownloadResource("slow", "android", [&](float p) { progress.push_back(p); }, {},
                           [&](const DownloadResult& r) { refused = r; });
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->IsDone());
  EXPECT_FALSE(refused->IsSuccessful());
  EXPECT_EQ(refused->StatusCode(), 0);
  EXPECT_TRUE(refused->Error().empty());
  EXPECT_EQ(progress, std::vector<float>{1.0f});

  ASSERT_TRUE(Wait(first));
  EXPECT_TRUE(first->IsSuccessful()) << first->Error();
  EXPECT_FALSE(service.IsDownloadingResource("slow", "android"));
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(AssetsServiceTest, CancellingEndsTheRunningDownloadAndFreesTheVariant) {
  Start(Resources(server));
  {
    Quenthal::Testing::LogCapture log;
    // Cancelling when nothing runs only writes to the log. The text names the variant when one was
    // given and leaves that part out otherwise.
    service.CancelDownload("slow", "android");
    EXPECT_TRUE(log.Contains("There is no asset download request being active for the resource: slow with variant "
                             "android."));
    service.CancelDownload("logo");
    EXPECT_TRUE(log.Contains("There is no asset download request being active for the resource: logo."));
  }
  DownloadResult failed;
  service.DownloadResource("slow", "android", {}, {}, [&](const DownloadResult& r) { failed = r; });
  auto running = service.GetCurrentDownloadRequest("slow", "android");
  ASSERT_TRUE(running);
  host.Step(2);
  service.CancelDownload("slow", "android");
  // The request is finished as soon as CancelDownload returns, but the failure callback may come
  // later, so the test goes on stepping until it has arrived.
  EXPECT_TRUE(running->IsDone());
  EXPECT_EQ(running->StatusCode(), AssetsRequestStatusCode::ClientClosedRequest);
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return failed != nullptr; }));
  EXPECT_FALSE(service.IsDownloadingResource("slow", "android"));
  EXPECT_EQ(running->StatusCode(), AssetsRequestStatusCode::ClientClosedRequest) << "ended once";
  // A cancelled transfer leaves neither a partial data file nor metadata, so the variant cannot be
  // mistaken for a cached one.
  EXPECT_FALSE(Exists("AssetBundles/slow/android"));
  EXPECT_FALSE(Exists("AssetBundles/slow/android.meta"));
}

TEST_F(AssetsServiceTest, StoppingTheServiceMidDownloadCancelsItSafely) {
  Start(Resources(server));
  auto load = service.LoadBundle("slow", "android");
  host.Step(1);
  // Stopping the service ends the running load with the same status as a cancel by the caller, and
  // does so before this call returns.
  service.Deinitialize();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->StatusCode(), AssetsRequestStatusCode::ClientClosedRequest);
  // The download's own report arrives after the section is gone.
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return load->FileDownloadRequest->IsDone(); }));
  // Further frames let the late report run its course against a stopped service. Calls made after
  // that throw, because the service is no longer initialized.
  host.Step(2);
  EXPECT_THROW(service.IsResourceUpToDate("menu", "ios"), InvalidOperationException);
}

TEST_F(AssetsServiceTest, AFileAtTheOldCacheLocationIsMovedAndUsed) {
  Start(Resources(server));
  // The older layout is flat, AssetBundles/menu_android, where the present one is
  // AssetBundles/menu/android. Version 3 is above the required 2, which is logged but does not
  // prevent the use of the file.
  Cached("AssetBundles/menu_android", 3, Bundle("menu_android"));
  Quenthal::Testing::LogCapture log;
  auto load = service.LoadBundle("menu", "android");
  ASSERT_TRUE(Wait(load));
  EXPECT_TRUE(load->IsSuccessful()) << load->Error();
  EXPECT_TRUE(log.Contains("Moving resource \"menu\" variant \"android\" to the new path..."));
  EXPECT_TRUE(log.Contains("Cached resource 'AssetBundles/menu_android' version is higher than required."));
  EXPECT_FALSE(Exists("AssetBundles/menu_android"));
  EXPECT_FALSE(Exists("AssetBundles/menu_android.meta"));
  EXPECT_TRUE(Exists("AssetBundles/menu/android"));
  // The metadata moves together with the data: the version at the new path is still 3 and has not
  // been reset to the required 2.
  EXPECT_EQ(Cache::GetFileVersion("AssetBundles/menu/android"), 3u);
  EXPECT_EQ(server.RequestCount(), 0u);

  // The download path moves it as well and reports success at once.
  Cached("AssetBundles/menu_ios", 2);
  DownloadResult succeeded;
  service.DownloadResource("menu", "ios", {}, [&](const DownloadResult& r) { succeeded = r; }, {});
  ASSERT_TRUE(succeeded);
  EXPECT_TRUE(succeeded->IsSuccessful());
  EXPECT_TRUE(Exists("AssetBundles/menu/ios.meta"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetsServiceTest, AShippedCopyServesWhenItsVersionSuffices) {
  Start(R"([
    {"identifier":"newer","defaultVariant":{"requiredVersion":1,"versionInStreamingAssets":2,
      "streamingAssetsPath":"Bundles/shipped","serverRelativePath":"menu_android"}},
    {"identifier":"older","defaultVariant":{"requiredVersion":2,"versionInStreamingAssets":1,
      "streamingAssetsPath":"Bundles/shipped_ios","serverRelativePath":"menu_ios"}}
  ])");
  // Shipped files need no metadata. Their version comes from the section: 2 against a required 1
  // serves "newer", while 1 against 2 sends "older" to the server.
  Write(streaming / "Bundles/shipped", Bundle("shipped"));
  Write(streaming / "Bundles/shipped_ios", Bundle("shipped_ios"));
  EXPECT_TRUE(service.IsResourceUpToDate("newer"));
  EXPECT_FALSE(service.IsResourceUpToDate("older"));

  Quenthal::Testing::LogCapture log;
  auto shipped = service.LoadBundle("newer");
  ASSERT_TRUE(Wait(shipped));
  ASSERT_TRUE(shipped->Bundle());
  // The name gives the source away: the server's file for this resource would have been called
  // menu_android.
  EXPECT_EQ(shipped->Bundle()->Name(), "shipped");
  EXPECT_TRUE(log.Contains("Resource \"newer\" version in streaming assets is higher than required. It can cause "
                           "unexpected error in future updates."));
  EXPECT_TRUE(log.Contains("Loading resource \"newer\" from streaming assets..."));
  EXPECT_EQ(server.RequestCount(), 0u);

  auto downloaded = service.LoadBundle("older");
  ASSERT_TRUE(Wait(downloaded));
  ASSERT_TRUE(downloaded->Bundle());
  EXPECT_EQ(downloaded->Bundle()->Name(), "menu_ios");
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(Exists("AssetBundles/older"));
}

TEST_F(AssetsServiceTest, TexturesArriveDecoded) {
  Start(Resources(server));
  auto texture = service.LoadTexture("logo");
  ASSERT_TRUE(Wait(texture));
  ASSERT_TRUE(texture->IsSuccessful()) << texture->Error();
  // A reference into the request, so the texture request has to stay alive as long as the picture
  // is used.
  const auto& picture = texture->LoadedTexture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 2);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_EQ(picture->GetPixel(0, 0), (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(picture->GetPixel(1, 1), (std::array<uint8_t, 4>{255, 255, 255, 128}));
  // The whole buffer must match, alpha included: the half-transparent pixel keeps its 128.
  EXPECT_EQ(picture->Pixels(), kPixels);
  EXPECT_EQ(server.Requests().back().path, "/art/logo.png");
  EXPECT_TRUE(Exists("AssetBundles/logo.png"));
  EXPECT_TRUE(Exists("AssetBundles/logo.meta"));
  // The cached picture counts as up to date under its metadata name: a second
  // load and a restart of the service neither fetch nor remove it.
  EXPECT_TRUE(service.IsResourceUpToDate("logo"));
  const size_t asked = server.RequestCount();
  // A restart runs the cleaning again. The picture is stored as logo.png while its metadata is
  // logo.meta, so the cleaning must match it by the name without extension or it would remove a
  // configured resource.
  service.Deinitialize();
  service.Initialize();
  EXPECT_TRUE(Exists("AssetBundles/logo.png"));
  auto again = service.LoadTexture("logo");
  ASSERT_TRUE(Wait(again));
  ASSERT_TRUE(again->IsSuccessful()) << again->Error();
  EXPECT_EQ(again->LoadedTexture()->Pixels(), kPixels);
  EXPECT_EQ(server.RequestCount(), asked);

  // A JPEG by URL: cached with its extension, decoded to opaque pixels.
  auto photo = service.LoadTemporaryTexture(server.Url("/photos/sky.jpg"), 1);
  ASSERT_TRUE(Wait(photo));
  ASSERT_TRUE(photo->IsSuccessful()) << photo->Error();
  ASSERT_EQ(photo->LoadedTexture()->Width(), 4);
  const auto pixel = photo->LoadedTexture()->GetPixel(3, 3);
  // JPEG is lossy, so the colours may be off by up to 6. Alpha is compared exactly, because the
  // format has none and the decoder fills in 255.
  EXPECT_NEAR(pixel[0], 40, 6);
  EXPECT_NEAR(pixel[1], 90, 6);
  EXPECT_NEAR(pixel[2], 200, 6);
  EXPECT_EQ(pixel[3], 255);
  const std::string photoPath = AssetsUtility::GetTemporaryCachePathForUrl(server.Url("/photos/sky.jpg"));
  EXPECT_EQ(photoPath.substr(photoPath.size() - 4), ".jpg");
  EXPECT_TRUE(Exists(photoPath));

  // A picture that does not decode ends the request with the load error.
  Write(streaming / "broken.png", "\x89PNG\r\n\x1a\nnot really");
  Configure(R"([{"identifier":"broken","defaultVariant":{"streamingAssetsPath":"broken.png"}}])");
  // The new section was written while the service was running on the old one, so a restart is
  // needed for "broken" to be known.
  service.Deinitialize();
  service.Initialize();
  auto broken = service.LoadTexture("broken");
  // Done without a single frame: a shipped texture is loaded inside the call, and a failure to
  // decode it ends the request there as well.
  ASSERT_TRUE(broken->IsDone());
  EXPECT_FALSE(broken->IsSuccessful());
  EXPECT_EQ(broken->StatusCode(), AssetsRequestStatusCode::ResourceLoadFailed);
  EXPECT_EQ(broken->Error(), "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
  EXPECT_FALSE(broken->LoadedTexture());
}

TEST_F(AssetsServiceTest, TemporaryResourcesByUrl) {
  Start("[]");
  const std::string url = server.Url("/other/logo.png");
  {
    Quenthal::Testing::LogCapture log;
    bool failedWithNothing = false;
    std::vector<float> progress;
    // With an empty address there is no request to hand over, so the failure callback receives a
    // null pointer. Callbacks for temporary resources must check for that before reading the
    // error.
    service.DownloadTemporaryResource("", 1, [&](float p) { progress.push_back(p); }, {},
                                      [&](const DownloadResult& r) { failedWithNothing = r == nullptr; });
    EXPECT_TRUE(failedWithNothing);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_TRUE(log.Contains("Invalid url ``."));
  }
  EXPECT_FALSE(service.GetCachedTemporaryResourcePath(url));
  EXPECT_FALSE(service.IsTemporaryResourceUpToDate(url, 1));

  DownloadResult done;
  service.DownloadTemporaryResource(url, 1, {}, [&](const DownloadResult& r) { done = r; }, {});
  ASSERT_TRUE(TestSupport::RunUntilNet(host, [&] { return done != nullptr; }));
  EXPECT_TRUE(done->IsSuccessful());
  // The cache path depends on the URL alone and not on the version, which is why the same address
  // can be looked up, replaced and deleted later without keeping the request.
  const std::string base = AssetsUtility::GetTemporaryCachePathForUrl(url);
  EXPECT_EQ(base.substr(base.size() - 4), ".png");
  EXPECT_TRUE(Exists(base));
  ASSERT_TRUE(service.GetCachedTemporaryResourcePath(url));
  EXPECT_EQ(*service.GetCachedTemporaryResourcePath(url), (data / base).string());
  EXPECT_TRUE(service.IsTemporaryResourceUpToDate(url, 1));
  // The cached copy has version 1, so it suffices for a caller that asks for 1 and not for one
  // that asks for 2.
  EXPECT_FALSE(service.IsTemporaryResourceUpToDate(url, 2));

  // From the cache: no second request.
  auto cached = service.LoadTemporaryTexture(url, 1);
  ASSERT_TRUE(Wait(cached));
  EXPECT_TRUE(cached->IsSuccessful()) << cached->Error();
  EXPECT_EQ(cached->LoadedTexture()->Pixels(), kPixels);
  EXPECT_EQ(server.RequestCount(), 1u);

  // A newer version replaces the copy in place.
  auto newer = service.LoadTemporaryTexture(url, 2);
  ASSERT_TRUE(Wait(newer));
  EXPECT_TRUE(newer->IsSuccessful()) << newer->Error();
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_TRUE(service.IsTemporaryResourceUpToDate(url, 2));
  // After the second download the path is unchanged, and no file with a doubled extension such as
  // logo.png.png has appeared beside it.
  EXPECT_EQ(AssetsUtility::GetTemporaryCachePathForUrl(url), base);
  EXPECT_FALSE(Exists(base + ".png"));

  service.DeleteTemporaryResource(url);
  EXPECT_FALSE(Exists(base));
  EXPECT_FALSE(service.GetCachedTemporaryResourcePath(url));
}

TEST_F(AssetsServiceTest, AnEmptyServerUrlIsTheCallersError) {
  Start(R"([{"identifier":"nowhere","defaultVariant":{"serverRelativePath":"x"}}])");
  // Cleared in the live section after the start, so the service must look at the address when a
  // download begins and not only while initializing.
  service.ConfigNode()->serverConfig.url.clear();
  try {
    // This error is thrown straight to the caller and does not arrive through a callback, since no
    // request has been started yet.
    service.DownloadResource("nowhere");
    ADD_FAILURE() << "no error";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Server url cannot be empty.");
  }
  EXPECT_THROW(service.LoadTexture("nowhere"), ArgumentException);
  // The throw must not leave the variant marked as downloading, or later attempts would be
  // refused.
  EXPECT_FALSE(service.IsDownloadingResource("nowhere"));
}

// The shipped configuration starts the real service, reached by both names.
TEST(AssetsServiceInCore, TheCoreStartsItFromTheShippedConfiguration) {
  RegisterFrameworkTypes();
  Core::Reset();
  Quenthal::Testing::TempFolder folder;
  Engine::TestHost host({.frameTime = 0.1f, .dataFolder = folder.Path()});
  Utility::ThreadUtility::Install(host.GetRuntime());
  const std::string previous = Utility::Application::PersistentDataPath();
  Utility::Application::SetPersistentDataPath(folder.Path().string());
  (void)Core::IsInitialized();
  // The core starts over several frames, so the host is run until it reports itself ready, with a
  // limit that turns a stalled start into a failed check.
  ASSERT_TRUE(host.RunUntil([] { return Core::IsInitialized(); }, 200));
  auto* assets = dynamic_cast<AssetsService*>(Core::Assets());
  ASSERT_NE(assets, nullptr);
  EXPECT_TRUE(assets->IsInitialized());
  // The service must be found under its module type too, and as the same object that Core::Assets
  // returns.
  EXPECT_EQ(Core::GetService<AssetsModule>(), static_cast<AssetsModule*>(assets));
  ASSERT_TRUE(assets->ConfigNode());
  EXPECT_FALSE(assets->ConfigNode()->resources.empty()) << "the shipped built-in bundles are listed";
  EXPECT_EQ(assets->ConfigNode()->timeout, 60000);
  EXPECT_EQ(assets->ConfigNode()->temporaryResourcesRetention, 7);
  bool stopped = false;
  Core::Deinitialize([&] { stopped = true; });
  // Stopping also takes frames. The host runs until the callback reports the end, so that the
  // services are down before the core is reset and the temporary folder goes away.
  host.RunUntil([&] { return stopped; }, 200);
  Core::Reset();
  Utility::Application::SetPersistentDataPath(previous);
}

}  // namespace
}  // namespace Orvandel::Assets
