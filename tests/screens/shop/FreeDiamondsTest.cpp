// The free-diamond screens: the shop incentive popup's video within the
// shop's daily limit and its countdown to the day's end, the free-diamonds
// screen's once-per-device like and rating rewards and its layout without
// them, and the free item screen's choice of content.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIParts.h"
#include "net/server/MultiplayerState.h"
#include "screens/shop/FreeDiamondsPopupController.h"
#include "screens/shop/ShopIncentivePopupController.h"
#include "screens/shop/UIShopItemDiamondPack.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using PopupTests::PopupFixture;
using Incentive = ShopIncentivePopupController;
using FreeDiamonds = FreeDiamondsPopupController;
using OPLUX::MultiplayerState;

// Adds to the popup fixture the shipped core, fake remote parameters and a SharedManager that
// holds the diamonds. Videos are never played: a test sees a request as a set VideoCallback and
// ends it with AnswerVideo.
class FreeDiamondsScreens : public PopupFixture {
 protected:
  // If the core has not started, the fatal check ends the set-up and the test body is skipped. The
  // video callback is static and may be left over from another test, so it is cleared before
  // anything can ask for a video.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    PopupFixture::SetUp();
    PluginManagerBinding::VideoCallback = nullptr;
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Step();
  }
  // The reward keys live in the save, which outlasts the fixture's objects. Left in place, a
  // reward given in one test would count as already given in the next.
  void TearDown() override {
    PluginManagerBinding::VideoCallback = nullptr;
    for (const char* key : {FreeDiamonds::FbRewardedKey, FreeDiamonds::RateRewardedKey})
      VARNSaveLoadManager::Instance().DeleteKey(key);
    PopupFixture::TearDown();
  }

  // Waits until the popup is in front and its opening has settled, as a click before that would
  // test a moving popup. The limit of 200 ends the wait if it never comes. The result can be null,
  // so callers check it before use.
  Incentive* ShowIncentive(int32_t diamonds) {
    popups->ShowShopIncentivePopup(diamonds);
    Incentive* found = nullptr;
    // A non-fatal check, because a fatal one returns without a value and cannot be used in a
    // function that gives back a pointer.
    EXPECT_TRUE(host.RunUntil(
        [&] {
          // The front popup is looked up again on every try, so a different or missing one puts
          // the result back to null.
          PopupController* front = Front();
          found = front && front->Type == EnumPopup::ShopIncentive ? front->GetComponent<Incentive>() : nullptr;
          return found && Settled();
        },
        200));
    return found;
  }
  // Reads the object's own switch only; a parent that is off does not count.
  static bool Shown(const Engine::Handle<Engine::UIItem>& button) { return button->GetGameObject()->ActiveSelf(); }
  static std::string Text(const Engine::Handle<Incentive::Label>& label) { return label->TextMesh()->Text(); }

  // The free-diamonds screen as its template binds it, built inactive so it
  // runs its set-up as it is shown.
  FreeDiamonds* MakeFreeDiamonds() {
    Engine::GameObject* root = Engine::GameObject::Create("FreeDiamonds");
    root->SetActive(false);
    auto* c = root->AddComponent<FreeDiamonds>();
    Engine::Transform* t = root->GetTransform();
    // Each part hangs under the root, so switching the root on later brings them all up together.
    auto child = [t](const char* name) { return Engine::GameObject::Create(name, t); };
    c->labelFbReward = AddUILabel(child("FbReward"), 20, 100, 30);
    c->labelRateReward = AddUILabel(child("RateReward"), 20, 100, 30);
    c->labelVideoReward = AddUILabel(child("VideoReward"), 20, 100, 30);
    c->VIDEO_GrayOut = child("VideoGrayOut");
    // Index 0 is the like offer and index 1 the rate offer; the tests rely on this order.
    c->FreeDiamondsItems_Bribes = {child("LikeOffer"), child("RateOffer")};
    c->FacebookRewards_Object = child("FacebookRewards");
    c->RateRewards_Object = child("RateRewards");
    c->Icon_Facebook = child("IconFacebook");
    c->Icon_Rate = child("IconRate");
    // Both icons start at a y of 30, so a test can tell when the screen has moved one to 0, and
    // that x and z were kept.
    for (auto* icon : {&c->Icon_Facebook, &c->Icon_Rate}) (*icon)->GetTransform()->SetLocalPosition({12, 30, -1});
    c->BG1 = AddUISlicedSprite(child("BG1"), "UI", "popupFrame", 1000, 500);
    c->CloseButton = child("CloseButton");
    c->CloseButton->GetTransform()->SetLocalPosition({300, 200, -2});
    // Activated only now, since the screen's set-up reads the remote values and fills the labels
    // bound above.
    root->SetActive(true);
    Step();
    return c;
  }
  // The unused int gives this overload its own signature, so it can stand beside the other Text
  // even if both Label names mean the same type.
  static std::string Text(const Engine::Handle<FreeDiamonds::Label>& label, int) { return label->TextMesh()->Text(); }

  // The host belongs to the base class and is therefore already built when this member is made
  // from it.
  Testing::ShippedCoreHost core{host};
  Testing::RemoteParametersFake pm;
  SharedManager* shared = nullptr;
};

TEST_F(FreeDiamondsScreens, TheLastVideoOfTheDayGrantsThenTheUnavailableButtonCountsDownToTheDaysEnd) {
  // A limit of 1 makes the next video watched to its end the last of the day.
  SharedManager::SetadsLimitInShop(1);
  pm.videoAvailable = true;
  shared->SetDiamonds(100);
  Incentive* popup = ShowIncentive(30);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->labelFreeDiamondQuantity), "30");
  EXPECT_TRUE(popup->isVideoAdAvailable);
  EXPECT_TRUE(Shown(popup->buttonWatchAd));
  EXPECT_FALSE(Shown(popup->buttonAdUnavailable));

  // A video closed early changes nothing.
  popup->buttonWatchAd->SimulateClick();
  // A set callback is the sign that a video was asked for, and AnswerVideo needs it in place.
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(false);
  EXPECT_EQ(SharedManager::adsLimitInShop(), 1);
  EXPECT_EQ(shared->Diamonds(), 100);

  // The second click can ask again only because the early close left the limit at 1.
  popup->buttonWatchAd->SimulateClick();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(true);
  // 100 diamonds plus the popup's 30.
  EXPECT_EQ(shared->Diamonds(), 130);
  EXPECT_EQ(SharedManager::adsLimitInShop(), 0);
  EXPECT_FALSE(Shown(popup->buttonWatchAd));
  EXPECT_TRUE(Shown(popup->buttonAdUnavailable));
  EXPECT_FALSE(popup->isVideoAdAvailable);
  EXPECT_FALSE(back->isLocked()) << "the diamonds have arrived";

  // The server day ticks on by itself: a frame may take a second off.
  const std::pair<int32_t, const char*> countdown[] = {{3661, "1h 01m"}, {0, "1h 01m"}};
  // 3661 s is 1 h 1 min 1 s, and one second less still reads 1h 01m. At 0 the label keeps its last
  // text, so the order of the two rows matters.
  for (const auto& [left, text] : countdown) {
    SCOPED_TRACE(left);
    MultiplayerState::remainingDayTime = left;
    Step();
    EXPECT_EQ(Text(popup->labelTimeToNextDay), text);
  }
  // A tap on the hidden watch button's handler does nothing.
  PluginManagerBinding::VideoCallback = nullptr;
  // The handler is called directly because its button is hidden. The callback was cleared just
  // before, so a new request could not be mistaken for the old one.
  popup->OnClickWatchAd();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback);
}

TEST_F(FreeDiamondsScreens, TheFreePackOpensThePopupWithItsDiamondsOnlyWhileTheRemoteSwitchAllows) {
  // The refused case comes first: the allowed one leaves its popup in front, which would spoil the
  // check that none appears.
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    pm.remote["_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED"] = allowed ? "true" : "false";
    auto* card = Engine::GameObject::Create("FreePack")->AddComponent<UIShopItemDiamondPack>();
    card->Setup(SpecialOfferLocation::Shop, -1, 5, true, false, 0);
    EXPECT_EQ(card->useIncentivePopup, allowed);
    card->TryToBuy();
    Settle();
    PopupController* front = Front();
    // The front may be null when nothing opened, so it is tested before its type is read.
    const bool shown = front && front->Type == EnumPopup::ShopIncentive;
    EXPECT_EQ(shown, allowed);
    if (shown) {
      // The 5 given to Setup must arrive in the popup as its reward.
      EXPECT_EQ(front->GetComponent<Incentive>()->freeDiamondQuantity, 5);
    }
  }
}

TEST_F(FreeDiamondsScreens, TheFreePackPaysAVideoWithinTheShopsLimitAndIsMaskedWhileNoVideoCanBeShown) {
  // With the switch off the pack plays the video itself instead of opening the incentive popup.
  pm.remote["_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED"] = "false";
  SharedManager::SetadsLimitInShop(1);
  pm.videoAvailable = false;
  shared->SetDiamonds(100);
  Engine::GameObject* root = Engine::GameObject::Create("FreePack");
  auto* card = root->AddComponent<UIShopItemDiamondPack>();
  card->maskVideoUnavailable = Engine::GameObject::Create("Mask", root->GetTransform());
  card->containerVideo = Engine::GameObject::Create("Video", root->GetTransform());
  // Switched off beforehand, so finding it on after Setup shows that Setup did it.
  card->containerVideo->SetActive(false);
  card->Setup(SpecialOfferLocation::Shop, -1, 30, false, false, 0);
  EXPECT_TRUE(card->containerVideo->ActiveSelf());
  EXPECT_TRUE(card->maskVideoUnavailable->ActiveSelf()) << "no video ready";
  pm.videoAvailable = true;
  // Availability is polled once a second, so 1.1 s is just enough for one more check.
  StepSeconds(1.1);
  EXPECT_FALSE(card->maskVideoUnavailable->ActiveSelf()) << "checked again a second later";

  // A video closed early changes nothing.
  card->TryToBuy();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(false);
  EXPECT_EQ(SharedManager::adsLimitInShop(), 1);
  EXPECT_EQ(shared->Diamonds(), 100);

  // The refused video used up nothing, so the single video of the day is still there to be paid.
  card->TryToBuy();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback);
  PluginManagerBinding::AnswerVideo(true);
  EXPECT_EQ(shared->Diamonds(), 130) << "the free pack has no VIP bonus";
  EXPECT_EQ(SharedManager::adsLimitInShop(), 0);
  EXPECT_TRUE(card->maskVideoUnavailable->ActiveSelf()) << "the day's videos are used up";
  EXPECT_FALSE(back->isLocked()) << "the diamonds have arrived";

  // With the limit used up a tap asks for no video, and the mask is not checked again.
  PluginManagerBinding::VideoCallback = nullptr;
  card->TryToBuy();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback);
  StepSeconds(1.1);
  // A video is still available at this point, so it is the used-up limit alone that keeps the mask
  // on.
  EXPECT_TRUE(card->maskVideoUnavailable->ActiveSelf());
}

// The reward must not depend on the object that asked for the video. Each screen is closed between
// the request and the answer, and the diamonds and the limit must change all the same.
TEST_F(FreeDiamondsScreens, AFreeVideoEndingAfterItsScreenIsGoneStillPaysTheDiamonds) {
  pm.remote["_GAME_RATE_FB_IN_FREE_DIAMONDS_SHOP_ENABLED"] = "false";
  pm.videoAvailable = true;
  // Each screen that plays the free pack's video: it starts the video and
  // gives back the object that goes when the player closes it.
  struct Case {
    const char* name;
    std::function<Engine::GameObject*()> start;
    std::function<void(Engine::GameObject*)> close;
  };
  const Case screens[] = {
      {"the shop's free pack",
       [] {
         Engine::GameObject* root = Engine::GameObject::Create("FreePack");
         auto* card = root->AddComponent<UIShopItemDiamondPack>();
         card->Setup(SpecialOfferLocation::Shop, -1, 30, false, false, 0);
         card->TryToBuy();
         return root;
       },
       [this](Engine::GameObject* root) {
         // The frame after the Destroy call gives the engine time to finish the removal before the
         // handle is checked.
         Engine::Object::Destroy(root);
         Step();
       }},
      {"the incentive popup",
       [this]() -> Engine::GameObject* {
         Incentive* popup = ShowIncentive(30);
         // Null is handed on to the caller, whose fatal check stops the test there.
         if (!popup) return nullptr;
         popup->buttonWatchAd->SimulateClick();
         return popup->GetGameObject();
       },
       [this](Engine::GameObject*) { CloseFront(); }},
  };
  for (const Case& c : screens) {
    SCOPED_TRACE(c.name);
    // Limit and diamonds are put back for each screen. One payment takes 2 to 1 and 100 to 130; a
    // reward paid twice would show as 0 and 160.
    SharedManager::SetadsLimitInShop(2);
    shared->SetDiamonds(100);
    PluginManagerBinding::VideoCallback = nullptr;
    Engine::GameObject* object = c.start();
    ASSERT_NE(object, nullptr);
    // The raw pointer dangles once the screen is closed. The handle turns false instead, so it can
    // be asked whether the object is gone.
    const Engine::Handle<Engine::GameObject> screen(object);
    ASSERT_TRUE(PluginManagerBinding::VideoCallback);
    c.close(object);
    ASSERT_FALSE(screen) << "closed during the video";
    // The answer comes only after the screen has been destroyed, so the reward has to be paid
    // without touching it.
    PluginManagerBinding::AnswerVideo(true);
    EXPECT_EQ(shared->Diamonds(), 130);
    EXPECT_EQ(SharedManager::adsLimitInShop(), 1);
    EXPECT_FALSE(back->isLocked()) << "nothing is left waiting for a flight";
    // Lets the running animations end before the next screen starts on the same fixture.
    Settle();
  }
}

// A video that is allowed but not ready keeps the watch button in place, only greyed and masked.
// The separate unavailable button is for a used-up limit, which is not the case here with 3 left.
TEST_F(FreeDiamondsScreens, AVideoAllowedButNotReadyLooksInactiveUntilOneIs) {
  SharedManager::SetadsLimitInShop(3);
  pm.videoAvailable = false;
  Incentive* popup = ShowIncentive(20);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->buttonWatchAd));
  EXPECT_FALSE(Shown(popup->buttonAdUnavailable));
  EXPECT_EQ(popup->spriteButtonAdBackground->SpriteName(), "buttonSlicedBigBW");
  EXPECT_TRUE(popup->containerFreeDiamondsAdUnavailableMask->ActiveSelf());
  // The greyed button can still be clicked, so its handler has to turn the request down itself.
  popup->buttonWatchAd->SimulateClick();
  EXPECT_FALSE(PluginManagerBinding::VideoCallback) << "no video is asked for";

  pm.videoAvailable = true;
  // The popup checks once a second too, and one check must bring back the colour, the flag and the
  // unmasked reward together.
  StepSeconds(1.1);
  EXPECT_TRUE(popup->isVideoAdAvailable);
  EXPECT_EQ(popup->spriteButtonAdBackground->SpriteName(), "buttonSlicedBigYellow");
  EXPECT_FALSE(popup->containerFreeDiamondsAdUnavailableMask->ActiveSelf());
}

TEST_F(FreeDiamondsScreens, ALikeRewardAlreadyGivenShowsNothingAndHidesItsObject) {
  // Saved before the screen is built, because the set-up reads it. It outweighs the remote reward
  // of 10, which would otherwise be shown.
  VARNSaveLoadManager::Instance().SetBool(FreeDiamonds::FbRewardedKey, true);
  pm.remote["_GAME_REWARD_FACEBOOK"] = "10";
  FreeDiamonds* screen = MakeFreeDiamonds();
  EXPECT_EQ(screen->fbReward, 0);
  EXPECT_EQ(Text(screen->labelFbReward, 0), "0");
  EXPECT_FALSE(screen->FacebookRewards_Object->ActiveSelf());
  // With its reward hidden the icon drops from y 30 to 0, while x and z stay as the template set
  // them.
  EXPECT_EQ(screen->Icon_Facebook->GetTransform()->LocalPosition(), (Engine::Vector3{12, 0, -1}));
  // The rating's default of 0 hides it too; the video keeps its reward.
  EXPECT_FALSE(screen->RateRewards_Object->ActiveSelf());
  EXPECT_EQ(Text(screen->labelVideoReward, 0), "5");
  // Offers switched off: the narrow background and the close button moved in.
  EXPECT_FALSE(screen->FreeDiamondsItems_Bribes[0]->ActiveSelf());
  // Only the width changes; the height keeps the template's 500. In the same way the close button
  // moves in x alone.
  EXPECT_EQ(screen->BG1->Dimensions().x, FreeDiamonds::NoOffersWidth);
  EXPECT_EQ(screen->BG1->Dimensions().y, 500);
  EXPECT_EQ(screen->CloseButton->GetTransform()->LocalPosition(), (Engine::Vector3{FreeDiamonds::NoOffersCloseX, 200, -2}));
  EXPECT_TRUE(screen->VIDEO_GrayOut->ActiveSelf()) << "no video ready";
}

TEST_F(FreeDiamondsScreens, RatingGrantsItsRewardOnceWhenThePopupShows) {
  // Both remote values are set before the screen is built: the reward makes the rating worth
  // something and the switch brings up its offer.
  pm.remote["_GAME_REWARD_RATE"] = "7";
  pm.remote["_GAME_BRIBES_ENABLED"] = "true";
  shared->SetDiamonds(10);
  FreeDiamonds* screen = MakeFreeDiamonds();
  EXPECT_TRUE(screen->RateRewards_Object->ActiveSelf());
  EXPECT_TRUE(screen->FreeDiamondsItems_Bribes[1]->ActiveSelf());
  screen->rateGameClick();
  // The grant comes when the popup shows and not at the click, so the test waits for it: 10 + 7 =
  // 17.
  ASSERT_TRUE(host.RunUntil([&] { return shared->Diamonds() == 17; }, 200));
  // The saved flag is what makes the reward a single one, since the screen reads it again after
  // the popup closes.
  EXPECT_TRUE(VARNSaveLoadManager::Instance().GetBool(FreeDiamonds::RateRewardedKey, false));
  CloseFront();
  EXPECT_EQ(screen->rateReward, 0) << "read again once the popup closed";
  EXPECT_FALSE(screen->RateRewards_Object->ActiveSelf());
  screen->rateGameClick();
  // A second grant would also come late, so the popups are given time to settle before the total
  // is compared.
  Settle();
  EXPECT_EQ(shared->Diamonds(), 17);
}

TEST_F(FreeDiamondsScreens, TheFreeItemScreenShowsOnlyTheContentOfItsType) {
  auto* screen = Engine::GameObject::Create("FreeItem")->AddComponent<FreeItemReadyPopupController>();
  // The contents are added before Setup, which picks among them by index. The type counts from 0,
  // so type 1 is the middle one, with a neighbour on either side that must go dark.
  for (int i = 0; i < 3; ++i)
    screen->ContentsPerType.push_back(Engine::GameObject::Create("Content", screen->GetTransform()));
  screen->Setup(1);
  EXPECT_FALSE(screen->ContentsPerType[0]->ActiveSelf());
  EXPECT_TRUE(screen->ContentsPerType[1]->ActiveSelf());
  EXPECT_FALSE(screen->ContentsPerType[2]->ActiveSelf());
}

}  // namespace
