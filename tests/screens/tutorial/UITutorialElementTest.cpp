#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"

namespace {

using namespace Quenthal;

class TutorialElement : public ::testing::Test {
 protected:
  Engine::TestHost host;
  UITutorialElement* element = Engine::GameObject::Create("ButtonSkills")->AddComponent<UITutorialElement>();
};

TEST_F(TutorialElement, AFullHighlightIsActiveUntilDeactivatedAndKeepsWhatItShows) {
  EXPECT_FALSE(element->isActive);
  element->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true, false,
                    true, 0);
  EXPECT_TRUE(element->isActive);
  EXPECT_EQ(element->currentIndicator, EnumIndicatorType::Hand);
  EXPECT_EQ(element->currentIndicatorSide, EnumIndicatorSide::Bottom);
  EXPECT_EQ(element->currentIndicatorTweenType, EnumIndicatorTweenType::Point);
  EXPECT_TRUE(element->useGlow);
  EXPECT_FALSE(element->useLock);

  element->Activate(EnumIndicatorType::Arrow, EnumIndicatorSide::Top, EnumIndicatorTweenType::Swipe, false, true,
                    false, 0.5f);
  EXPECT_TRUE(element->isActive) << "a second highlight replaces the first";
  EXPECT_EQ(element->currentIndicator, EnumIndicatorType::Arrow);
  EXPECT_TRUE(element->useLock);

  element->Deactivate();
  EXPECT_FALSE(element->isActive);
}

TEST_F(TutorialElement, TheLockAloneLeavesTheHighlightAsItIs) {
  element->Activate(true);
  EXPECT_TRUE(element->useLock);
  EXPECT_FALSE(element->isActive);
  element->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Left, EnumIndicatorTweenType::Point, true, false,
                    true, 0);
  element->Activate(false);
  EXPECT_FALSE(element->useLock);
  EXPECT_TRUE(element->isActive);
}

TEST_F(TutorialElement, TheManagerReachesTheHubsElementsWhileTheyLive) {
  auto* manager = Engine::GameObject::Create("TutorialElements")->AddComponent<UITutorialElementsManager>();
  EXPECT_EQ(UITutorialElementsManager::Instance(), manager);
  manager->buttonSkills = element;
  manager->buttonSkills->Activate(true);
  EXPECT_TRUE(element->useLock);
  Engine::Object::Destroy(element->GetGameObject());
  host.Step();
  EXPECT_FALSE(manager->buttonSkills) << "a gone element is not reached";
}

}  // namespace
