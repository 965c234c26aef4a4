// Which classes the real module core starts when the configuration names
// them, by current or former names, and what stops it when a requirement of
// a real service is missing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Core.h"
#include "core/initialization/IRemoteConfigHandler.h"
#include "core/logging/ILoggerConfiguratorService.h"
#include "core/reflection/ReflectionUtility.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

// The full name of the class serving a core property.
template <class T>
std::string ServiceName(T* service) {
  // Null has its own text so that a case can expect a service to be absent after a failed start.
  if (!service) return "<none>";
  // Looks up the class of the object itself, not T, so a pointer to an interface still yields the
  // name of the class behind it.
  return Orvandel::TypeRegistry::RuntimeTypeOf(*service).type->FullName();
}

class ServiceLookupTest : public DataFixture {
 protected:
  // The first argument is pasted into the JSON as raw members after a comma, so it must not be
  // empty or begin with a comma. The second is a bare type name and may be empty.
  void WriteDocument(const std::string& servicesConfig, const std::string& remoteHandler) {
    // An output stream does not create missing folders, so the folder has to exist first.
    std::filesystem::create_directories(resources.Path() / "Core");
    // The stream is a temporary: it closes at the end of this statement, so the document is
    // complete before the resource root points to it.
    std::ofstream(resources.Path() / "Core" / "config.json")
        << R"({"servicesFacade":{"initializeCoreAutomatically":false,"remoteConfigHandlerTypeName":")" << remoteHandler
        << R"(","servicesConfig":{"engineHostServiceType":"Orvandel.Engine.EngineHostService",)" << servicesConfig
        << R"(}},"diagnostics":{"throwExceptions":"true"}}})";
    Engine::Resources::SetRoot(resources.Path());
  }
};

TEST_F(ServiceLookupTest, ConfiguredNamesFindClassesByFormerNamesAndRequirementsAreEnforced) {
  const std::string logger =
      R"("loggerConfiguratorServiceType":"Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService")";
  // The probe is a function because the service it names does not exist until the case has started
  // the core.
  struct Case {
    const char* behaviour;
    std::string servicesConfig;
    std::string remoteHandler;
    std::function<std::string()> probe;
    std::string expected;
    bool started;
    std::string logged;  // an error line that must appear; empty: no lookup or start error
  };
  // A former name added at run time is found like one declared with the class.
  Orvandel::Utility::ReflectionUtility::AddFormerTypeName("Orvandel.HttpRemoteConfig.HttpRemoteConfigHandler",
                                                          "HttpRemoteConfig.HttpRemoteConfigHandler");
  const Case cases[] = {
      {"data service named by its former name", logger + R"(,"dataServiceType":"Orvandel.Data.Data")", "",
       [] { return ServiceName(Orvandel::Core::Data()); }, "Orvandel.Data.DataService", true, ""},
      {"logger configurator by its first former name",
       R"("loggerConfiguratorServiceType":"FilteredLoggerConfigurator.LoggerConfigurator")", "",
       [] { return ServiceName(Orvandel::Core::LoggerConfigurator()); },
       "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService", true, ""},
      {"logger configurator by its second former name",
       R"("loggerConfiguratorServiceType":"FilteredLoggerConfigurator.LoggerConfiguratorService")", "",
       [] { return ServiceName(Orvandel::Core::LoggerConfigurator()); },
       "Orvandel.FilteredLoggerConfigurator.LoggerConfiguratorService", true, ""},
      {"remote handler by a former name", logger, "HttpRemoteConfig.HttpRemoteConfigHandler",
       [] { return ServiceName(Orvandel::Core::RemoteConfigHandler()); },
       "Orvandel.HttpRemoteConfig.HttpRemoteConfigHandler", true, ""},
      {"data points without a data service stop the start", logger + R"(,"dataServiceType":"Nowhere.DataService")",
       "", [] { return ServiceName(Orvandel::Core::Data()); }, "<none>", false,
       "Cannot Initialize Core. Services required by 'Orvandel.DataPoints.DataPointService' are not set up "
       "correctly.\nMissing required services: 'Orvandel.Data.IDataService'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    // The core is reached through static functions and outlives a loop pass, so each case clears
    // it before writing its own document.
    Orvandel::Core::Reset();
    WriteDocument(c.servicesConfig, c.remoteHandler);
    host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{
        .frameTime = 0.1f, .preferencesPath = ":memory:", .dataFolder = data.Path()});
    // Created before Initialize so that lookup errors logged during the start are captured.
    Quenthal::Testing::LogCapture log;
    // Kept apart from the result because a refused start must answer too: done becomes true while
    // result stays false.
    bool done = false, result = false;
    Orvandel::Core::Initialize([&](bool ok) {
      done = true;
      result = ok;
    });
    ASSERT_TRUE(host->RunUntil([&] { return done; }, 50));
    EXPECT_EQ(result, c.started);
    EXPECT_EQ(c.probe(), c.expected);
    if (c.logged.empty()) {
      // These two texts mark a failed type lookup and a refused start. Checking that they are
      // absent catches a case that ends with the right service but logs an error on the way.
      EXPECT_FALSE(log.Contains("was not found in Assembly"));
      EXPECT_FALSE(log.Contains("Cannot Initialize"));
    } else {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    StopProcess();
  }
}

}  // namespace
}  // namespace DataTests
