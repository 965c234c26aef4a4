// Template families: a folder of paths one rule answers for, below the paths
// registered one by one, and gone with their family.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

// "Test/Family/{n}" for n in 0..count-1; each builds an object named by its path.
class Numbered final : public TemplateFamily {
 public:
  explicit Numbered(int count) : count_(count) {}
  Templates::Builder Find(std::string_view path) const override {
    // The comparison covers the whole string, so with a count of 2 both "Test/Family/2" and
    // "Test/Family/1/" fall through. The builder takes its own copy of the name, because known
    // refers into the temporary vector from Paths(), which is gone once Find returns.
    for (const std::string& known : Paths())
      if (known == path) return [name = known] { return GameObject::Create(name); };
    // An empty Builder is the family's way of saying it has no such path.
    return {};
  }
  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    for (int i = 0; i < count_; ++i) paths.push_back("Test/Family/" + std::to_string(i));
    return paths;
  }

 private:
  int count_;
};

constexpr const char* kFolder = "Test/Family/";

class TemplateFamilies : public ::testing::Test {
 protected:
  // Registrations go through static calls and would outlive the test, so both the family and the
  // single path are dropped here, also after a failed ASSERT. Tests that registered only one of
  // them rely on the other call doing nothing.
  ~TemplateFamilies() override {
    Templates::UnregisterFamily(kFolder);
    Templates::Unregister("Test/Family/1");
  }
  TestHost host;
};

TEST_F(TemplateFamilies, AFamilyAnswersForItsOwnPathsOnlyAndAMissStillLogs) {
  Templates::RegisterFamily(kFolder, std::make_shared<Numbered>(2));
  EXPECT_TRUE(Templates::Contains("Test/Family/0"));
  EXPECT_TRUE(Templates::Contains("Test/Family/1"));
  GameObject* made = Templates::Instantiate("Test/Family/1");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Test/Family/1");

  // Capture starts after the successful lookups. It is shared by all the misses below, which works
  // because each expected message holds the full quoted path.
  Quenthal::Testing::LogCapture log;
  // The misses are an index past the count, the bare folder, a trailing slash, a cut-off folder
  // name and another folder.
  for (const char* path : {"Test/Family/2", "Test/Family/", "Test/Family/1/", "Test/Famil", "Other/Family/1"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Templates::Contains(path));
    EXPECT_EQ(Templates::Instantiate(path), nullptr);
    EXPECT_TRUE(log.Contains(std::string("No object template at '") + path + "'"));
  }
}

TEST_F(TemplateFamilies, APathRegisteredByItselfComesFirstAndUnregisteringItLeavesTheFamilysOne) {
  Templates::RegisterFamily(kFolder, std::make_shared<Numbered>(2));
  Templates::Register("Test/Family/1", [] { return GameObject::Create("own"); });
  EXPECT_EQ(Templates::Instantiate("Test/Family/1")->Name(), "own");
  // Only the single registration goes. The family was never changed, so its builder answers for
  // the path again.
  Templates::Unregister("Test/Family/1");
  EXPECT_EQ(Templates::Instantiate("Test/Family/1")->Name(), "Test/Family/1");
  // Forgetting one of the family's paths by itself leaves it to the family.
  Templates::Unregister("Test/Family/0");
  EXPECT_TRUE(Templates::Contains("Test/Family/0"));
}

TEST_F(TemplateFamilies, ASecondFamilyForTheFolderReplacesTheFirstAndUnregisteringEndsIt) {
  Templates::RegisterFamily(kFolder, std::make_shared<Numbered>(1));
  // A count of 1 covers path 0 only. After the replacement with a count of 3, path 2 must appear.
  EXPECT_FALSE(Templates::Contains("Test/Family/2"));
  Templates::RegisterFamily(kFolder, std::make_shared<Numbered>(3));
  EXPECT_TRUE(Templates::Contains("Test/Family/2"));
  ASSERT_NE(Templates::FamilyAt(kFolder), nullptr);
  EXPECT_EQ(Templates::FamilyAt(kFolder)->Paths().size(), 3u);
  EXPECT_EQ(Templates::FamilyAt("Test/"), nullptr) << "families are found by their exact folder";

  Templates::UnregisterFamily(kFolder);
  EXPECT_FALSE(Templates::Contains("Test/Family/0"));
  EXPECT_EQ(Templates::FamilyAt(kFolder), nullptr);
}

}  // namespace
}  // namespace Engine
