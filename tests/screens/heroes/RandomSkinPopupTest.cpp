// The random outfit popup on its own: its rows and scroll length, the buy
// that closes it, the back key, and the entrance's stored flag.

#include "tests/screens/heroes/SkinsScreenFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/UIScrollArea.h"

namespace Quenthal::HeroCarouselTests {
namespace {

class RandomSkinPopup : public SkinsScreenFixture {
 protected:
  // Opens the popup and lets its entrance run for a second. The result is null when nothing is in
  // front or the front popup is of another kind, so callers assert on it before use.
  BuyRandomSkinPopupController* Show(const UISkinDataList& rows, Action buy, Action hidden = {}) {
    popups->ShowRandomSkinPopup(rows, "10", std::move(buy), {}, std::move(hidden));
    Settle();
    StepSeconds(1);
    return Front() ? Front()->GetComponent<BuyRandomSkinPopupController>() : nullptr;
  }
};

// Row i stands at -30 - 34 * i, so the ninth is at -30 - 272 = -302. The scroll length is 34 per
// row plus 20: 9 * 34 + 20 = 326, and 20 for no rows.
TEST_F(RandomSkinPopup, RowsStandFromMinus30DownAndTheScrollCountsThemPlus20) {
  UISkinDataList rows;
  for (EnumClass hero : {EnumClass::Mage, EnumClass::Archer, EnumClass::WeaponShield})
    for (const UISkinData& row : skins->GetCharacterClassSkins(hero))
      if (row.skinType == EnumSkinType::Purchasable) rows.push_back(row);
  // Three purchasable outfits for each of the three heroes.
  ASSERT_EQ(rows.size(), 9u);
  for (const auto& [list, length] : {std::pair{rows, 326.f}, std::pair{UISkinDataList{}, 20.f}}) {
    SCOPED_TRACE(list.size());
    // Set to true on each pass, so the false read below must come from this popup's entrance. That
    // read falls back to true, so a missing value fails as well.
    VARNSaveLoadManager::Instance().SetBoolFromCore("firstEntryPvp", true);
    BuyRandomSkinPopupController* popup = Show(list, {});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->skinsButtons.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      UISkinButton* row = popup->skinsButtons[i].Get();
      EXPECT_FLOAT_EQ(row->GetTransform()->LocalPosition().y, -30 - 34.f * static_cast<float>(i));
      EXPECT_TRUE(row->spriteLock->GetGameObject()->ActiveSelf()) << "a locked outfit shows its lock";
    }
    if (!list.empty()) {
      EXPECT_FLOAT_EQ(popup->skinsButtons.back()->GetTransform()->LocalPosition().y, -302);
    }
    EXPECT_FLOAT_EQ(popup->scrollArea->ContentLength(), length);
    EXPECT_EQ(Text(popup->priceLabel), "10");
    EXPECT_FALSE(VARNSaveLoadManager::Instance().GetBoolFromCore("firstEntryPvp", true))
        << "the entrance stores the flag";
    popups->Clear();
  }
}

TEST_F(RandomSkinPopup, BuyRunsTheActionAndClosesTheBackKeyOnlyCloses) {
  for (const bool buy : {true, false}) {
    SCOPED_TRACE(buy ? "buy" : "back key");
    // The popup's actions hold references to these counters, so the popup has to be gone before
    // the pass ends, as the checks below confirm.
    int bought = 0, hidden = 0;
    BuyRandomSkinPopupController* popup =
        Show({UISkinData{.skinType = EnumSkinType::Purchasable, .skinId = 1}}, Action([&] { ++bought; }),
             Action([&] { ++hidden; }));
    ASSERT_NE(popup, nullptr);
    if (buy)
      popup->buttonBuy->SimulateClick();
    else
      PressBack();
    EXPECT_EQ(bought, buy ? 1 : 0);
    // The buy action runs with the click, but the hidden action waits until the popup has left,
    // which the two seconds below allow for.
    EXPECT_EQ(hidden, 0) << "the popup is still going";
    StepSeconds(2);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(back->LockCounter(), 0);
  }
}

}  // namespace
}  // namespace Quenthal::HeroCarouselTests
