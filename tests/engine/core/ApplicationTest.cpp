#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Application.h"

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

}  // namespace
