/*
 * Checks how scene components react to an incentive: one switches its object on or off with the
 * availability, the other writes the reward text into a label on the same object. The test
 * subclasses fetch their values from the static fields of Setup in Initialize, which runs while
 * the component is being added, so a test must fill Setup before AddComponent. SetUp starts the
 * core and prepares an available incentive worth 10. TearDown restores Setup, because its statics
 * outlive a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/incentives/ActivateWithIncentive.h"
#include "core/incentives/DisplayIncentiveReward.h"
#include "core/incentives/Incentive.h"
#include "core/localization/ILabel.h"
#include "engine/core/GameObject.h"
#include "tests/core/initialization/CoreFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Orvandel::Core;
using SocialIncentive::Incentive;
using SocialIncentive::IncentiveData;

// What the scene's subclasses hand to the components they initialise.
struct Setup {
  // Static because AddComponent takes no arguments here, so a test has no other moment to hand
  // values over before Initialize runs.
  static inline std::shared_ptr<Incentive> incentive;
  static inline bool stateWithIncentive = true;
  static inline int initializes = 0;
  static inline int deinitializes = 0;
};

// With stateWithIncentive true the object is active while the incentive is available; with false
// it is active while it is not.
struct ShareButton : SocialIncentive::ActivateWithIncentive {
  void Initialize() override {
    ++Setup::initializes;
    incentive = Setup::incentive;
    stateWithIncentive = Setup::stateWithIncentive;
  }
  void Deinitialize() override { ++Setup::deinitializes; }
  void Refresh() { OnIncentiveDataUpdate(); }
};

// Its Initialize runs only if the object already carries a label, so a missing label leaves the
// counter untouched.
struct RewardLabel : SocialIncentive::DisplayIncentiveReward {
  void Initialize() override {
    ++Setup::initializes;
    incentive = Setup::incentive;
  }
  void Deinitialize() override { ++Setup::deinitializes; }
};

// A label that keeps the last literal text it was given.
struct FakeLabel : Engine::Behaviour, Orvandel::UI::Internal::ILabel {
  using Params = const std::vector<std::string>*;
  // Calls with a key are collected in keys and calls with literal text land in text, so a test can
  // tell which family was used. Extra arguments are dropped, so only the unformatted string is
  // kept.
  void SetText(const std::string& key) override { keys.push_back(key); }
  void SetText(const std::string& key, Params) override { keys.push_back(key); }
  void SetText(const std::string& key, const std::string&) override { keys.push_back(key); }
  void SetText(const std::string& key, const std::string&, const std::string&) override { keys.push_back(key); }
  void SetText(const std::string& key, const std::string&, const std::string&, const std::string&) override {
    keys.push_back(key);
  }
  void SetTextDirectly(const std::string& t) override { text = t; }
  void SetTextDirectly(const std::string& t, Params) override { text = t; }
  void SetTextDirectly(const std::string& t, const std::string&) override { text = t; }
  void SetTextDirectly(const std::string& t, const std::string&, const std::string&) override { text = t; }
  void SetTextDirectly(const std::string& t, const std::string&, const std::string&, const std::string&) override {
    text = t;
  }
  void SetParameter(int, const std::string&) override {}
  void SetParameters(Params) override {}
  void SetParameters(const std::string&) override {}
  void SetParameters(const std::string&, const std::string&) override {}
  void SetParameters(const std::string&, const std::string&, const std::string&) override {}
  std::string text;
  std::vector<std::string> keys;
};

class IncentiveComponentsTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    WriteConfig(Fakes::ConfigDocument());
    StartHost();
    Core::Initialize();
    while (Core::IsInitializing()) Fakes::AsyncService::FinishPending();
    ASSERT_TRUE(Core::IsInitialized());
    auto data = std::make_shared<IncentiveData>();
    data->isEnabled = true;
    data->rewardCount = 10;
    Setup::incentive = std::make_shared<Incentive>();
    // Comes after the core's start because the awarded flag is a property of the data service,
    // which the core serves only while it runs.
    Setup::incentive->Initialize("incentive_follow", data);
  }
  void TearDown() override {
    // Released before the base class resets the core, so the static does not carry an incentive
    // past the services it was built on.
    Setup::incentive.reset();
    Setup::stateWithIncentive = true;
    Setup::initializes = Setup::deinitializes = 0;
    CoreFixture::TearDown();
  }
  Quenthal::Testing::LogCapture logs;
};

TEST_F(IncentiveComponentsTest, TheObjectFollowsTheAvailabilityAsConfigured) {
  struct Case {
    bool stateWithIncentive;
    bool activeWhileAvailable;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stateWithIncentive);
    // The previous case ends with the incentive awarded, so it is made available again first.
    Setup::incentive->SetWasAwarded(false);
    Setup::stateWithIncentive = c.stateWithIncentive;
    Engine::GameObject* object = Engine::GameObject::Create("share");
    auto* button = object->AddComponent<ShareButton>();
    EXPECT_EQ(object->ActiveSelf(), c.activeWhileAvailable);
    // Awarded: the owner tells the component, which reads the availability again.
    Setup::incentive->SetWasAwarded(true);
    // Both cases enter Refresh with an active object: with stateWithIncentive true it is switched
    // off, with false it stays on.
    object->SetActive(true);
    button->Refresh();
    EXPECT_EQ(object->ActiveSelf(), !c.activeWhileAvailable);
    Engine::Object::Destroy(object);
    // Gives the host a frame to carry out the destruction, so that Deinitialize has run before the
    // counts are compared.
    host->Step(1);
  }
  // Two cases with one component each give two of both; Refresh does not initialise a component
  // again.
  EXPECT_EQ(Setup::initializes, 2);
  EXPECT_EQ(Setup::deinitializes, 2);
}

TEST_F(IncentiveComponentsTest, ComponentsWithoutAnIncentiveOrALabelReportIt) {
  // Drops the incentive from SetUp, so the button's Initialize hands over null. The component logs
  // this and leaves its object active.
  Setup::incentive.reset();
  Engine::GameObject* object = Engine::GameObject::Create("share");
  object->AddComponent<ShareButton>();
  EXPECT_TRUE(logs.Contains("ActivateWithIncentive requires incentive to be set in Initialize method."));
  EXPECT_TRUE(object->ActiveSelf());

  Engine::GameObject::Create("reward")->AddComponent<RewardLabel>();
  EXPECT_TRUE(logs.Contains("DisplayIncentiveReward requires ILabel component. Initialization fail."));
  EXPECT_EQ(Setup::initializes, 1) << "no label: not initialised";
}

TEST_F(IncentiveComponentsTest, TheRewardTextGoesIntoTheLabelOnTheSameObject) {
  Engine::GameObject* object = Engine::GameObject::Create("reward");
  // The label goes on first because the reward component looks for it while being added. In the
  // other order it would find none and only log an error.
  auto* label = object->AddComponent<FakeLabel>();
  object->AddComponent<RewardLabel>();
  // SetUp sets no display format, so this is the default one applied to a count of 10.
  EXPECT_EQ(label->text, "+10");
  EXPECT_TRUE(label->keys.empty()) << "literal text, not a key";
  EXPECT_FALSE(logs.Contains("requires"));
}

}  // namespace
