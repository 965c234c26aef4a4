// The chest information popup as the popup manager shows it: which of its
// currency and rarity elements show, where they stand, the background's
// width by their number, their texts and the title by chest type.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/Chests.h"
#include "balance/calculator/DataHandler.h"
#include "balance/calculator/Items.h"
#include "balance/utils/VARNExtensions.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "screens/chests/ChestInfoPopupController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/TutorialProgressFake.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using InfoScreen = ChestInfoPopupController;

// Builds the data a chest popup reads before one is asked for, and keeps the remote parameters,
// the cloud save and the chest tables alive for the whole test. The order matters: the base set-up
// comes first, the items and the prepared balance data come before the chests instance is fetched,
// and the cloud save, built on the host, is dropped before the base tears down.
class ChestInfoPopup : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    cloud.emplace(host);
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    GMCalculator::Items::Instance();
    GMCalculator::DataHandler::Instance()->TryToPrepareData();
    chests = GMCalculator::Chests::Instance();
    ASSERT_NE(chests, nullptr);
  }
  void TearDown() override {
    cloud.reset();
    PopupFixture::TearDown();
  }

  // The popup does not have to be in front at once, so the host runs until it is. On reaching the
  // limit the expectation fails and null comes back, which is why each caller asserts the result
  // before using it.
  InfoScreen* Show(EnumChestType chest) {
    popups->ShowChestInfoPopup(chest, false);
    InfoScreen* info = nullptr;
    EXPECT_TRUE(host.RunUntil(
        [&] {
          PopupController* front = popups->GetCurrentPopup();
          // The type is checked before the component is fetched, so another popup in front, or
          // none, leaves the result null and the wait goes on.
          info = front && front->Type == EnumPopup::ChestInfo ? front->GetComponent<InfoScreen>() : nullptr;
          return info != nullptr;
        },
        100));
    return info;
  }
  // The local x of each shown element of a row, left to right as listed.
  static std::vector<float> ShownX(const std::vector<InfoScreen::Object>& row) {
    std::vector<float> xs;
    // Null and inactive elements are skipped, so the length of the answer also tells how many
    // elements are shown.
    for (const InfoScreen::Object& o : row)
      if (o && o->ActiveSelf()) xs.push_back(o->GetTransform()->LocalPosition().x);
    return xs;
  }
  static std::string Text(const Engine::Handle<InfoScreen::Label>& label) { return label->TextMesh()->Text(); }

  Testing::RemoteParametersFake remote;
  std::optional<Testing::CloudSaveCore> cloud;
  GMCalculator::Chests* chests = nullptr;
};

TEST_F(ChestInfoPopup, TheCurrencyRowShowsOnlyWhatTheChestHoldsAtItsPlaces) {
  struct Case {
    bool tutorialFinished;
    std::vector<float> expected;
  };
  // Before the tutorial's end a chest holds no diamonds.
  const Case cases[] = {{false, {-105, 105}}, {true, {-210, 0, 210}}};
  // Shown elements stand 210 apart around x 0. Two give -105 and 105, three give -210, 0 and 210,
  // so a hidden diamond element must leave no gap between coins and cards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorialFinished);
    Testing::TutorialProgressFake tutorial(c.tutorialFinished, true);
    InfoScreen* info = Show(EnumChestType::Regular);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ShownX({info->containerCoins, info->containerDiamonds, info->containerCards}), c.expected);
    EXPECT_EQ(info->containerDiamonds->ActiveSelf(), c.tutorialFinished);
    // Height and depth are checked only for shown elements; a hidden one may stand anywhere.
    for (const InfoScreen::Object& o : {info->containerCoins, info->containerDiamonds, info->containerCards})
      if (o->ActiveSelf()) {
        EXPECT_EQ(o->GetTransform()->LocalPosition().y, 40);
        EXPECT_FLOAT_EQ(o->GetTransform()->LocalPosition().z, -0.01f);
      }
    const int gold = chests->GetGoldProbability(0, EnumChestType::Regular);
    EXPECT_EQ(Text(info->textCoinsProbability), VARNExtensions::KiloFormat(static_cast<int32_t>(gold)));
    // Without this close the next Show would find the old popup still in front and return it, with
    // the row of the earlier case.
    CloseFront();
    Settle();
  }
}

TEST_F(ChestInfoPopup, TheRarityRowAndItsBackgroundFollowTheChancesAboveZero) {
  struct Case {
    GMCalculator::Chests::ValuesRarityChances chances;
    std::vector<float> expected;
    float width;
  };
  // Common is shown in each case, and each chance above zero adds one element, 150 apart and
  // centred: four give -225, -75, 75 and 225. The widths grow by 462, 322 and 310, not evenly, so
  // they are listed and not computed.
  const Case cases[] = {
      {{0, 0, 0}, {0}, 662},
      {{35, 0, 0}, {-75, 75}, 1124},
      {{30, 10, 0}, {-150, 0, 150}, 1446},
      {{30, 10, 5}, {-225, -75, 75, 225}, 1756},
  };
  Testing::TutorialProgressFake tutorial(true, true);
  InfoScreen* info = Show(EnumChestType::Big);
  ASSERT_NE(info, nullptr);
  // Each set-up lays the row out anew on the shown popup.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The chances go into the chest's data before Setup, which lays out the row from them.
    chests->GetChestData(EnumChestType::Big).rarityChances = c.chances;
    info->Setup(EnumChestType::Big, false);
    EXPECT_EQ(ShownX({info->containerItemsCommon, info->containerItemsRare, info->containerItemsEpic,
                      info->containerItemsLegendary}),
              c.expected);
    EXPECT_EQ(info->spriteBackroundItems->Dimensions().x, c.width);
    EXPECT_EQ(info->spriteBackroundItems->Dimensions().y, 196);
    EXPECT_EQ(info->containerItemsCommon->GetTransform()->LocalPosition().y, -129);
    // Common takes what the other chances leave: 100 - 35 - 0 - 0 = 65.
    if (c.chances.rareItem == 35) {
      EXPECT_EQ(Text(info->textRareProbability), "35%");
      EXPECT_EQ(Text(info->textCommonProbability), "65%");
    }
  }
}

TEST_F(ChestInfoPopup, TheSixChestsOfTheTrackNameTheTitleAndAnyOtherKeepsTheTemplates) {
  // The last two rows are chests outside the track, which have no title key of their own.
  const std::pair<EnumChestType, const char*> cases[] = {
      {EnumChestType::Regular, "ID_REGULARBOX"},   {EnumChestType::Big, "ID_BIGBOX"},
      {EnumChestType::Sponsor, "ID_SPONSOREDBOX"}, {EnumChestType::Grand, "ID_GRANDBOX"},
      {EnumChestType::Sparking, "ID_SPARKINGBOX"}, {EnumChestType::Boss, "ID_BOSSBOX"},
      {EnumChestType::ClassArcher, ""},            {EnumChestType::BigItems, ""},
  };
  for (const auto& [chest, key] : cases) EXPECT_EQ(InfoScreen::TitleKey(chest), key);
  Testing::TutorialProgressFake tutorial(true, true);
  InfoScreen* info = Show(EnumChestType::ClassArcher);
  ASSERT_NE(info, nullptr);
  // The text is copied, because the popup it came from is closed before the comparison. A chest
  // outside the track leaves the template's title in place, so this is the title the Grand chest
  // must replace.
  const std::string editorTitle = info->labelBannerTitle->TextMesh()->Text();
  EXPECT_FALSE(editorTitle.empty());
  CloseFront();
  Settle();
  info = Show(EnumChestType::Grand);
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->labelBannerTitle->TextMesh()->Text(), editorTitle);
}

}  // namespace
