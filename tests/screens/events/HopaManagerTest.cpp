// The hidden-object scene: the object of the day, wrong taps, the find, the
// reward once per visit, the reward table and a scene without objects.

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "screens/events/HolidaysManager.h"
#include "screens/events/HopaManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;

class HopaScene : public Testing::CloudSaveFixture {
 protected:
  // The scenes manager is created here because leaving the holiday scene goes through it, and the
  // tests read the target from its static newScene.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    pm.SetReady(true);
    scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<VARNScenesManager>();
  }

  // The scene with `objects` findable objects, started on holiday day `day`.
  HopaManager* Open(int objects, int day) {
    Engine::GameObject::Create("Holidays")->AddComponent<HolidaysManager>();
    // Stored before the scene starts, since the object to find is worked out from this day at the
    // start.
    HolidaysManager::SetlastHolidayDay(day);
    Engine::GameObject* root = Engine::GameObject::Create("HopaScene");
    // Kept inactive while the objects and the label are added, so the manager doesn't start with
    // an empty list. Activation and one frame then start it with everything in place.
    root->SetActive(false);
    auto* hopa = root->AddComponent<HopaManager>();
    for (int i = 0; i < objects; ++i) {
      Engine::GameObject* item = Engine::GameObject::Create("Item" + std::to_string(i + 1));
      item->GetTransform()->SetParent(root->GetTransform());
      item->AddComponent<Engine::UIHitArea>();
      HopaManager::Element element;
      element.object = item;
      element.sprite = item->AddComponent<Engine::Sprite>();
      element.button = item->AddComponent<Engine::UIItem>();
      hopa->allElements.push_back(element);
    }
    Engine::GameObject* name = Engine::GameObject::Create("LabelItemName");
    name->GetTransform()->SetParent(root->GetTransform());
    hopa->labelItemName = name->AddComponent<Orvandel::Localization::TextMeshOutline>();
    root->SetActive(true);
    host->Step();
    return hopa;
  }
  // Counts the lines that contain the fragment, each once. The capture runs from the fixture's
  // creation, so messages from the scene's start are included.
  size_t Logged(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.message.find(fragment) != std::string::npos;
    return n;
  }

  Testing::RemoteParametersFake pm;
  Testing::LogCapture log;
  VARNScenesManager* scenes = nullptr;
};

TEST_F(HopaScene, DayFortyFiveOfTwentyObjectsNamesTheSixthAndArmsOnlyIt) {
  HopaManager* hopa = Open(20, 45);
  // 45 modulo 20 is 5, an index from 0, while the name keys count from 1: hence
  // ID_CHRISTMAS_ITEM_6.
  EXPECT_EQ(hopa->currentElementToFind, 5);
  EXPECT_EQ(hopa->labelItemName->labelController.localizedStringKey, "ID_CHRISTMAS_ITEM_6");
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(hopa->allElements[i].object->GetComponent<Engine::UIHitArea>()->Enabled(), i == 5) << i;
  EXPECT_EQ(Logged("Holiday scene: find object 5"), 1u);

  // Raises the click directly, past the disabled hit area, so the manager itself has to ignore the
  // wrong object.
  hopa->allElements[4].button->OnClick.Raise();
  EXPECT_FALSE(hopa->itemFound) << "another object answers nothing";
  hopa->allElements[5].button->OnClick.Raise();
  EXPECT_TRUE(hopa->itemFound);
}

TEST_F(HopaScene, AWrongTapCostsTheFullPenaltyUntilTheObjectIsFound) {
  HopaManager* hopa = Open(20, 3);
  // The penalty is 5 seconds and the 6 below run it out, so the second call shows that it starts
  // again in full.
  hopa->ShowCooldown();
  EXPECT_FLOAT_EQ(hopa->cooldownCounter, 5);
  host->StepSeconds(6);
  EXPECT_LE(hopa->cooldownCounter, 0);
  hopa->ShowCooldown();
  EXPECT_FLOAT_EQ(hopa->cooldownCounter, 5) << "the next wrong tap starts a new full penalty";
  host->StepSeconds(6);

  hopa->OnItemFound();
  hopa->ShowCooldown();
  EXPECT_LE(hopa->cooldownCounter, 0) << "wrong taps after the find are ignored";
}

TEST_F(HopaScene, TheBackKeyAfterTheFindGivesTheRewardOnceAndTheDaysButtonGoesOff) {
  HopaManager* hopa = Open(20, 3);
  // Switched on by hand, so that the change to off can be seen to come from the reward.
  HolidaysManager::SetholidayButtonIsActive(true);
  hopa->OnItemFound();
  hopa->HandleBack();
  EXPECT_TRUE(hopa->RewardGiven());
  EXPECT_FALSE(HolidaysManager::holidayButtonIsActive());
  // Both ways to the reward are tried again, the back key and the direct call. The single log line
  // shows that neither pays twice.
  hopa->HandleBack();
  hopa->GiveReward();
  EXPECT_EQ(Logged("Holiday scene: reward "), 1u);
}

TEST_F(HopaScene, TheBackKeyBeforeTheFindGivesNothingAndGoesBackToTheHub) {
  HopaManager* hopa = Open(20, 3);
  HolidaysManager::SetholidayButtonIsActive(true);
  hopa->HandleBack();
  EXPECT_FALSE(hopa->RewardGiven());
  // The button stays on, so the object can still be looked for later the same day.
  EXPECT_TRUE(HolidaysManager::holidayButtonIsActive());
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
}

TEST_F(HopaScene, TheDrawsEdgesPayTheirBandsParameters) {
  // Remote parameters are strings, so the chest's number is given as text.
  pm.remote["_GAME_HOPA_REWARD_CHEST_1"] = "5";
  struct Case {
    int draw;
    bool chest;
    int diamonds;
    EnumChestType type;
  };
  // Draws run from 0 to 99. The first and last draw of a band are tried, as with 29 and 30, where
  // the chest gives way to 50 diamonds. Between 60 and 89 the amount rises from 100 to 150.
  const Case cases[] = {{0, true, 0, EnumChestType::BigItems},   {29, true, 0, EnumChestType::BigItems},
                        {30, false, 50, {}},                     {59, false, 50, {}},
                        {60, false, 100, {}},                    {89, false, 150, {}},
                        {90, true, 0, EnumChestType::SmallItems}, {99, true, 0, EnumChestType::SmallItems}};
  for (const Case& c : cases) {
    const HopaManager::Reward reward = HopaManager::RewardOfDraw(c.draw);
    EXPECT_EQ(reward.isChest, c.chest) << c.draw;
    // Only the field that belongs to the kind of reward is compared; the 0 diamonds and the empty
    // chest types in the table are fillers.
    if (c.chest)
      EXPECT_EQ(reward.chest, c.type) << c.draw;
    else
      EXPECT_EQ(reward.diamonds, c.diamonds) << c.draw;
  }
}

TEST_F(HopaScene, ASceneWithoutObjectsLogsAnErrorAndGoesBackToTheHub) {
  // With no objects the day can't be taken modulo their number, as dividing by zero is undefined.
  // The scene has to notice this first, log it and leave.
  Open(0, 3);
  EXPECT_EQ(Logged("no objects to find"), 1u);
  EXPECT_EQ(VARNScenesManager::newScene, "Main_Scene");
}

}  // namespace
