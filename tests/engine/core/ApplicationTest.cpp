#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Application.h"
#include "engine/testing/ScopedDeveloperBuild.h"

namespace {

// The build gives both: a version of three numbers and a store identifier
// of dotted lower-case words, which support mails and the build label show.
TEST(Application, VersionAndIdentifierComeFromTheBuild) {
  const std::string version = Engine::Application::Version();
  int dots = 0;
  for (char c : version) {
    if (c == '.')
      ++dots;
    else
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << version;
  }
  EXPECT_EQ(dots, 2) << version;

  const std::string identifier = Engine::Application::Identifier();
  ASSERT_FALSE(identifier.empty());
  EXPECT_TRUE(identifier.front() != '.' && identifier.back() != '.') << identifier;
  EXPECT_NE(identifier.find('.'), std::string::npos) << identifier;
  EXPECT_EQ(identifier.find(".."), std::string::npos) << identifier;
  for (char c : identifier)
    EXPECT_TRUE(c == '.' || std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))
        << identifier;
}

// A release build is one compiled with NDEBUG, as this test is whenever the
// engine is; a test plays the other kind only while its scope lasts, and
// nested scopes give back the answer each replaced.
TEST(Application, TheBuildsOwnKindIsDeveloperWithoutNDEBUGAndATestMayPlayTheOther) {
#ifdef NDEBUG
  constexpr bool builtForDevelopers = false;
#else
  constexpr bool builtForDevelopers = true;
#endif
  EXPECT_EQ(Engine::Application::IsDeveloperBuild(), builtForDevelopers);
  {
    Engine::ScopedDeveloperBuild release(false);
    EXPECT_FALSE(Engine::Application::IsDeveloperBuild());
    {
      Engine::ScopedDeveloperBuild developer(true);
      EXPECT_TRUE(Engine::Application::IsDeveloperBuild());
    }
    EXPECT_FALSE(Engine::Application::IsDeveloperBuild());
  }
  EXPECT_EQ(Engine::Application::IsDeveloperBuild(), builtForDevelopers);
}

}  // namespace
