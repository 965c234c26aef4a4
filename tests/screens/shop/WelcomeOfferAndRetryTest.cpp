// The welcome offer's countdown, the extra level's retry popup, the claim
// of waiting subscription rewards and the event offer record.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "balance/constants/VARNConstants.h"
#include "config/NeighbourSlot.h"
#include "config/tuning/ShopTunables.h"
#include "engine/core/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIManager.h"
#include "screens/chests/ChestPopups.h"
#include "screens/shop/ExtraLevelRetryPopupController.h"
#include "screens/shop/WelcomeOfferManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/shop/ShopTestFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// The offer's state is split: the start time is kept in PlayerPrefs on the device, and the shown
// and bought flags in the core save. Tests set up both before they start a manager.
class WelcomeOffer : public Testing::ShopFixture {
 protected:
  // The start time would otherwise stay in the preferences, and the next test's manager would
  // count from it.
  void TearDown() override {
    Engine::PlayerPrefs::DeleteKey(WelcomeOfferManager::StartTimeKey);
    ShopFixture::TearDown();
  }
  void Flags(bool shown, bool bought, bool cheaperBought) {
    Save().SetBoolFromCore(std::string(VARNConstants::Quenthal_IsWelcomeOfferShown()), shown);
    Save().SetBoolFromCore(std::string(VARNConstants::Quenthal_IsWelcomeOfferBought()), bought);
    Save().SetBoolFromCore(std::string(VARNConstants::Quenthal_IsWelcomeOfferCheaperBought()), cheaperBought);
  }
  // A manager started as the scene starts it, after its first frame.
  WelcomeOfferManager* Started() {
    auto* manager = Engine::GameObject::Create("Welcome")->AddComponent<WelcomeOfferManager>();
    host->Step();
    return manager;
  }
};

TEST_F(WelcomeOffer, TheSaleRunsFromItsFirstShowingUntilBothPacksAreBought) {
  struct Case {
    const char* name;
    double hoursAgo;
    bool bought, cheaperBought;
    float left;  // about
    bool available;
  };
  // The sale lasts 86400 seconds unless the remote value changes it. Shown 23 hours ago it has
  // 86400 - 82800 = 3600 left; after 25 hours it has -3600, so the time left is not cut off at
  // zero. One bought pack changes nothing, while both together give 0 although an hour would
  // remain.
  const Case cases[] = {
      {"shown 23 h ago", 23, false, false, 3600, true},
      {"shown 25 h ago", 25, false, false, -3600, false},
      {"only the cheaper pack bought", 23, false, true, 3600, true},
      {"only the bigger pack bought", 23, true, false, 3600, true},
      {"both bought", 23, true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flags(true, c.bought, c.cheaperBought);
    // Written before the manager is started, because the manager takes up a stored start when it
    // starts.
    Engine::PlayerPrefs::SetString(WelcomeOfferManager::StartTimeKey,
                                   Engine::DateTime::Now().AddHours(-c.hoursAgo).ToString());
    WelcomeOfferManager* manager = Started();
    EXPECT_EQ(WelcomeOfferManager::Instance(), manager);
    // The 5 seconds of tolerance cover the time between the two readings of the clock and the text
    // form, which keeps whole seconds only.
    EXPECT_NEAR(manager->TimeLeft(), c.left, 5);
    EXPECT_EQ(manager->IsWelcomeOfferAvailable(), c.available);
    // The object goes away with the next step. The instance must be null by then, or the manager
    // of the next case could not become the instance.
    Engine::Object::Destroy(manager->GetGameObject());
    host->Step();
    EXPECT_EQ(WelcomeOfferManager::Instance(), nullptr);
  }
}

TEST_F(WelcomeOffer, AnOfferNeverShownWaitsForItsStartAndAShownOneWithoutOneStartsNow) {
  Flags(false, false, false);
  WelcomeOfferManager* manager = Started();
  // With neither a shown flag nor a stored start the manager leaves the start unset: the time left
  // is 0 and the offer is not available.
  EXPECT_FALSE(manager->isStartTimeSet);
  EXPECT_EQ(manager->TimeLeft(), 0);
  EXPECT_FALSE(manager->IsWelcomeOfferAvailable());
  // A second manager must not take over the instance, and the test goes on using the first one
  // after this one is destroyed.
  auto* second = Engine::GameObject::Create("Second")->AddComponent<WelcomeOfferManager>();
  host->Step();
  EXPECT_EQ(WelcomeOfferManager::Instance(), manager) << "the first one stays the instance";
  Engine::Object::Destroy(second->GetGameObject());
  host->Step();

  // The start is kept in the invariant text form.
  manager->SetStartTime(Engine::DateTime(2026, 3, 5, 14, 7, 9));
  // The month comes first, both date parts are padded to two digits and the clock runs to 24
  // hours, so 5 March 2026 becomes 03/05/2026.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(WelcomeOfferManager::StartTimeKey), "03/05/2026 14:07:09");
  // Shown, but set without a start: the popup's first showing starts it.
  manager->SetStartTime(Engine::DateTime::Now().AddHours(-1));
  // An hour has passed, so 82800 seconds are left. Time left alone does not make the offer
  // available: the shown flag is still false.
  EXPECT_NEAR(manager->TimeLeft(), 86400 - 3600, 5);
  EXPECT_FALSE(manager->IsWelcomeOfferAvailable()) << "not shown yet";
  EXPECT_FALSE(Engine::PlayerPrefs::GetString(WelcomeOfferManager::StartTimeKey).empty());
  Engine::Object::Destroy(manager->GetGameObject());
  host->Step();

  // The third state: the flag says shown but the start is gone, as if it had been lost from the
  // device. The manager then starts the countdown now and stores the new start.
  Engine::PlayerPrefs::DeleteKey(WelcomeOfferManager::StartTimeKey);
  Flags(true, false, false);
  // Set before the manager starts. It replaces the usual 86400 seconds, so a full 7200 left proves
  // both that the remote length is used and that the count begins now.
  remote.remote["_GAME_WELCOME_OFFER_SECONDS"] = "7200";
  manager = Started();
  EXPECT_NEAR(manager->TimeLeft(), 7200, 5);
  EXPECT_TRUE(manager->IsWelcomeOfferAvailable());
  EXPECT_EQ(Engine::DateTime::Parse(Engine::PlayerPrefs::GetString(WelcomeOfferManager::StartTimeKey)).has_value(), true)
      << "saved in the invariant form";
}

TEST_F(WelcomeOffer, TheShopsWelcomeOffersShowTheCountdown) {
  // This one call adds two offers, the bigger and the cheaper pack, so with the mage offer the
  // list holds three.
  shop->AddWelcomeOffer();
  shop->AddNewSpecialOffer(static_cast<int32_t>(EnumSpecialOffers::offerHelpMageSmall), false);
  ASSERT_EQ(shop->GetCurrentSpecialOffers().size(), 3u);
  std::vector<float> own;
  // These timers are read while no welcome manager exists. They are the values that the offer
  // outside the welcome sale has to keep once the manager is there.
  for (int32_t i = 0; i < 3; ++i) own.push_back(shop->GetTimeToEndSpecialOffer(i));
  Flags(true, false, false);
  Engine::PlayerPrefs::SetString(WelcomeOfferManager::StartTimeKey, Engine::DateTime::Now().AddHours(-23).ToString());
  Started();
  for (int32_t i = 0; i < 3; ++i) {
    const bool welcome = shop->GetCurrentSpecialOffers()[i] != EnumSpecialOffers::offerHelpMageSmall;
    SCOPED_TRACE(i);
    if (welcome)
      EXPECT_NEAR(shop->GetTimeToEndSpecialOffer(i), 3600, 5);
    else
      EXPECT_EQ(shop->GetTimeToEndSpecialOffer(i), own[i]) << "other offers keep their own timers";
  }
}

TEST_F(WelcomeOffer, AnUnparsableStartLogsAnErrorAndCountsFromNow) {
  Flags(true, false, false);
  Engine::PlayerPrefs::SetString(WelcomeOfferManager::StartTimeKey, "yesterday-ish");
  // The capture has to exist before the manager starts, since the bad text is read and reported
  // during the start.
  Testing::LogCapture log;
  WelcomeOfferManager* manager = Started();
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  // The unreadable text is treated like a missing start: the full day is left and the offer stays
  // available.
  EXPECT_NEAR(manager->TimeLeft(), 86400, 5);
  EXPECT_TRUE(manager->IsWelcomeOfferAvailable());
}

// The popup is put together by hand from one object and a price label, with no prefab. Its tests
// share the record of level 7.
class ExtraLevelRetry : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    Engine::GameObject* object = Engine::GameObject::Create("Retry");
    label = Engine::GameObject::Create("Price", object->GetTransform())->AddComponent<Engine::TextMesh>();
    popup = object->AddComponent<ExtraLevelRetryPopupController>();
    popup->ExtraLevelPriceLabel = label;
  }
  void TearDown() override {
    // The record is written to the device preferences, so it is removed here; the video test
    // expects that no such key exists when it begins.
    Engine::PlayerPrefs::DeleteKey(Key());
    ShopFixture::TearDown();
  }
  std::string Key() const { return SharedManager::LevelIDInSave(7, false); }
  Engine::TextMesh* label = nullptr;
  ExtraLevelRetryPopupController* popup = nullptr;
};

TEST_F(ExtraLevelRetry, AMissingPriceShowsTheFallbackAndARealOneStays) {
  const struct {
    const char* before;
    // The bytes E2 82 AC are the euro sign in UTF-8. A lone currency sign counts as a missing
    // price, whatever its length: the euro sign is three bytes and gets the fallback, while "$1"
    // is only two bytes but has a digit and stays.
    const char* after;
  } cases[] = {{"", "0.99$"}, {"$", "0.99$"}, {"\xE2\x82\xAC", "0.99$"}, {"$1", "$1"}, {"1.99 \xE2\x82\xAC", "1.99 \xE2\x82\xAC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    // The text is set before each Setup, because Setup is the step that looks at the label and may
    // replace it.
    label->SetText(c.before);
    popup->Setup(7, 2);
    EXPECT_EQ(label->Text(), c.after);
  }
  EXPECT_EQ(popup->levelID, 7);
  EXPECT_EQ(popup->extraLevel, 2);
}

TEST_F(ExtraLevelRetry, OnlyAWatchedVideoResetsTheLevelOnTheDevice) {
  popup->Setup(7, 2);
  // Pins the key's form, the progress prefix followed by "extra" and the level number. The checks
  // below look under the same key, so a wrong one would let the "no record" checks pass for no
  // reason.
  ASSERT_EQ(Key(), VARNConstants::Quenthal_Save_ProgressOnLevel() + "extra7");
  // No plug-ins here: the video fails at once.
  popup->Click();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Key()));
  // Calls the answer directly, first as not watched and then as watched. Only the second may write
  // the record.
  popup->OnVideoWatched(false);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Key()));
  popup->OnVideoWatched(true);
  // The reset writes a full record of zeros, each held as text and not as a number, and does not
  // simply delete the key.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Key()), R"({"Stars":"0","Time":"0","Played":"0","Passed":"0"})");
  // "none" is the default handed to the lookup, so getting it back means that the core save has no
  // entry under this key.
  EXPECT_EQ(Save().GetStringFromCore(Key(), "none"), "none") << "the device only, never the cloud";
}

using RewardType = RewardClaimPopupController::RewardType;

// Here the popups only wait in the manager's queue. The tests read the queued request and run its
// hide callback themselves, which makes each step of the claim chain visible without frames or
// animation.
class SubscriptionClaims : public Testing::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    popups = Engine::GameObject::Create("Popups")->AddComponent<VARNPopupManager>();
  }
  // The front popup's hide callback, as if the player closed it with the
  // input still off; a claim is checked for what it shows.
  void Close(EnumPopup expected, std::optional<RewardClaimPopupController::RewardType> reward = {},
             int64_t quantity = 0) {
    ASSERT_FALSE(popups->Queue().empty());
    // Taken as a copy, because the queue is emptied below while the callback is still needed.
    const PopupAction action = popups->Queue().back();
    EXPECT_EQ(action.PopupType, expected);
    if (reward) {
      const auto* claim = action.ArgumentsAs<RewardClaimPopupRequest>();
      ASSERT_NE(claim, nullptr);
      EXPECT_EQ(claim->rewardType, *reward);
      EXPECT_EQ(claim->rewardQuantity, quantity);
    }
    // The queue is cleared before the callback runs, since the callback may queue the next popup,
    // and clearing afterwards would throw that one away. Input is switched off in between so that
    // the check below proves the callback itself turned it on again.
    popups->Clear();
    SharedManager::DisableUiInput();
    action.CallbackHide.InvokeIfSet();
    ASSERT_TRUE(Engine::UIManager::Instance());
    EXPECT_TRUE(Engine::UIManager::Instance()->InputEnabled()) << "closing a claim gives the input back";
  }
  SharedManager* shared = nullptr;
  VARNPopupManager* popups = nullptr;
};

TEST_F(SubscriptionClaims, DiamondsThenGoldArePaidAsTheirPopupsCloseThenTheFinish) {
  shop->diamondsToCollect = 50;
  shop->goldToCollect = 1000;
  const int32_t diamonds = shared->Diamonds();
  const float gold = shared->Gold();
  int finished = 0;
  Testing::LogCapture log;
  // Only queues the first popup. Each later step hangs on the hide of the one before: closing the
  // diamond claim pays 50 and queues the gold claim, and closing that pays 1000 and calls the
  // finish.
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  EXPECT_EQ(shared->Diamonds(), diamonds) << "nothing is paid before the player closes the popup";
  Close(EnumPopup::RewardClaim, RewardType::Diamond, 50);
  EXPECT_TRUE(log.Contains("Subscription claim: 50 diamonds"));
  EXPECT_EQ(shared->Diamonds(), diamonds + 50);
  EXPECT_FLOAT_EQ(shared->Gold(), gold);
  Close(EnumPopup::RewardClaim, RewardType::Gold, 1000);
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 1000);
  EXPECT_EQ(finished, 1) << "no chest queued: the finish at once";
  EXPECT_TRUE(popups->Queue().empty());
}

TEST_F(SubscriptionClaims, GoldAloneStartsAtTheGoldPopup) {
  // With no diamonds waiting the diamond step is skipped entirely, so the first popup in the queue
  // is already the gold one.
  shop->goldToCollect = 1000;
  const int32_t diamonds = shared->Diamonds();
  const float gold = shared->Gold();
  int finished = 0;
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  Close(EnumPopup::RewardClaim, RewardType::Gold, 1000);
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 1000);
  EXPECT_EQ(shared->Diamonds(), diamonds);
  EXPECT_EQ(finished, 1);
}

TEST_F(SubscriptionClaims, EachClaimPaysAsAPurchaseAndTheLastQueuedChestOpensBeforeTheFinish) {
  // Declared before the entry that writes to it, so that it outlives the entry. Each reported
  // reward becomes one line of type, amount and source, such as "gems 50 INAPP".
  std::vector<std::string> gains;
  NeighbourEntry<void(const std::string&, const std::string&, const std::optional<std::string>&, int64_t,
                      const std::string&)>
      reported(SharedManagerNeighbours::ReportReward,
               [&](const std::string& type, const std::string&, const std::optional<std::string>&, int64_t amount,
                   const std::string& source) { gains.push_back(type + " " + std::to_string(amount) + " " + source); });
  shop->diamondsToCollect = 50;
  shop->goldToCollect = 1000;
  // One chest already waits in the saved queue and another is still in listToSave. Their different
  // types let the test tell which one opens.
  SharedManager::AddSpecialOfferChest(static_cast<int32_t>(EnumChestType::Regular));
  shop->listToSave = {EnumChestType::Big};
  int finished = 0;
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  Close(EnumPopup::RewardClaim);
  Close(EnumPopup::RewardClaim);
  EXPECT_EQ(gains, (std::vector<std::string>{"gems 50 INAPP", "Gold 1000 INAPP"}));
  // Both amounts are back at zero after payment, so running the claim again would not pay them
  // twice.
  EXPECT_EQ(shop->diamondsToCollect, 0);
  EXPECT_EQ(shop->goldToCollect, 0);
  EXPECT_EQ(finished, 0) << "the chest comes first";
  ASSERT_EQ(popups->Queue().size(), 1u);
  const PopupAction chest = popups->Queue().back();
  EXPECT_EQ(chest.PopupType, EnumPopup::OpenChest);
  const auto* opened = chest.ArgumentsAs<ChestOpenPopupRequest>();
  ASSERT_NE(opened, nullptr);
  // The subscription's chests go in front of the queue: the one waiting
  // from before is the last and opens first.
  EXPECT_EQ(opened->chestType, EnumChestType::Regular);
  // Both chests are still in the saved queue here: queuing the popup for the last one does not yet
  // take it out.
  EXPECT_EQ(SharedManager::specialOffertChestSave(),
            (std::vector<int32_t>{static_cast<int32_t>(EnumChestType::Big), static_cast<int32_t>(EnumChestType::Regular)}));
  EXPECT_TRUE(opened->isBought);
  EXPECT_FALSE(opened->isFromGame);
  // As in Close, the popup was copied first, so its hide callback can still run after the queue
  // has been emptied.
  popups->Clear();
  chest.CallbackHide.InvokeIfSet();
  EXPECT_EQ(finished, 1) << "the finish is the chest's hide";
  // The chest queue is static and no chest was really opened, so it is emptied here to keep it out
  // of later tests.
  SharedManager::SetspecialOffertChestSave({});
}

TEST_F(SubscriptionClaims, AChestGrantedWhileTheClaimShowsOpensOnceTheClaimCloses) {
  shop->diamondsToCollect = 50;
  int finished = 0;
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  // A subscription bought (or a day granted) while the claim is up: its
  // chest waits in listToSave, not yet in the offer chests' queue.
  shop->listToSave = {EnumChestType::Big};
  // The list is looked at when the claim closes and not when the claims began. So the late chest
  // moves into the saved queue and opens, and the finish waits for it.
  Close(EnumPopup::RewardClaim, RewardType::Diamond, 50);
  EXPECT_TRUE(shop->listToSave.empty());
  EXPECT_EQ(SharedManager::specialOffertChestSave(), std::vector<int32_t>{static_cast<int32_t>(EnumChestType::Big)});
  ASSERT_EQ(popups->Queue().size(), 1u);
  const PopupAction chest = popups->Queue().back();
  ASSERT_EQ(chest.PopupType, EnumPopup::OpenChest);
  EXPECT_EQ(chest.ArgumentsAs<ChestOpenPopupRequest>()->chestType, EnumChestType::Big);
  EXPECT_EQ(finished, 0);
  popups->Clear();
  chest.CallbackHide.InvokeIfSet();
  EXPECT_EQ(finished, 1);
  SharedManager::SetspecialOffertChestSave({});
}

// The claims on the real popups, closed by the player's taps: the gold
// claim comes up once the diamond one has gone.
class SubscriptionClaimPopups : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    // The cloud core needs the host that the base set-up prepares, so it is made after the base
    // SetUp and dropped before the base TearDown.
    cloud.emplace(host);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    shop = Engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
  }
  void TearDown() override {
    cloud.reset();
    PopupFixture::TearDown();
  }
  // The claim at the front once its entrance is over, other than the one of
  // `previousId`; null when none comes.
  RewardClaimPopupController* ShownClaim(int previousId = 0) {
    // Looks at the front popup anew on every call, as it can change while frames run. The id keeps
    // a diamond claim that is still closing from being mistaken for the gold one.
    const auto claim = [&]() -> RewardClaimPopupController* {
      PopupController* front = Front();
      auto* shown = front && front->Type == EnumPopup::RewardClaim ? front->GetComponent<RewardClaimPopupController>()
                                                                   : nullptr;
      return shown && shown->GetInstanceID() != previousId ? shown : nullptr;
    };
    // Steps until a new claim is in front, the popups have settled and the back button is
    // unlocked. The wait may also run out, so the last line checks again and gives null instead of
    // a claim that is not ready.
    host.RunUntil([&] { return claim() && Settled() && !back->isLocked(); }, 200);
    return claim() && !back->isLocked() ? claim() : nullptr;
  }

  std::optional<Testing::CloudSaveCore> cloud;
  Testing::RemoteParametersFake remote;
  SharedManager* shared = nullptr;
  ShopManager* shop = nullptr;
};

TEST_F(SubscriptionClaimPopups, TheGoldClaimComesUpOnceTheDiamondOneHasGone) {
  shop->diamondsToCollect = 50;
  shop->goldToCollect = 1000;
  const int32_t diamonds = shared->Diamonds();
  const float gold = shared->Gold();
  int finished = 0;
  shop->ExecuteSubscriptionRewards([&] { ++finished; });
  RewardClaimPopupController* claim = ShownClaim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->currentRewardType, RewardType::Diamond);
  EXPECT_EQ(claim->currentRewardQuantity, 50);
  // The id is read before the click, because the popup may be gone by the time the next claim is
  // awaited.
  const int first = claim->GetInstanceID();
  claim->buttonClaim->SimulateClick();

  claim = ShownClaim(first);
  ASSERT_NE(claim, nullptr) << "the gold claim follows the diamond one";
  // At this point exactly one reward is paid: the diamonds have arrived, while the gold waits for
  // its own popup to close.
  EXPECT_EQ(shared->Diamonds(), diamonds + 50);
  EXPECT_FLOAT_EQ(shared->Gold(), gold);
  EXPECT_EQ(claim->currentRewardType, RewardType::Gold);
  EXPECT_EQ(claim->currentRewardQuantity, 1000);
  EXPECT_EQ(finished, 0);
  claim->buttonClaim->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return finished > 0 && Settled(); }, 200));
  EXPECT_FLOAT_EQ(shared->Gold(), gold + 1000);
  EXPECT_EQ(shop->goldToCollect, 0);
  EXPECT_EQ(finished, 1);
  // A further second with no popup left shows that nothing is queued again after the finish.
  StepSeconds(1);
  EXPECT_EQ(Children(), 0);
}

class OfferTimerLoader : public Testing::ShopFixture {
 protected:
  void TearDown() override {
    // The time scale is global, so a test that pauses the game has to set it back or the following
    // tests would run paused.
    Engine::Time::SetTimeScale(1);
    ShopFixture::TearDown();
  }
};

TEST_F(OfferTimerLoader, APausedGameStillLoadsTheTimersAfterASecondOfRealTime) {
  // The saved text holds pairs that each begin with an offer id, here 13 and then 6.
  Save().SetStringFromCore(ShopManager::SpecialOffersKey, "13,5000,6,5000");
  Engine::Time::SetTimeScale(0);
  shop->Init();
  // At 0.8 seconds the timers must not be loaded yet; at 0.8 + 0.5 = 1.3 seconds they must be.
  // With a time scale of 0 a wait in game time would never end, so this shows that the wait uses
  // real time.
  host->StepSeconds(0.8);
  EXPECT_FALSE(shop->_timeToEndSpecialOffer_set);
  EXPECT_EQ(shop->justAddedSpecialOfferId, -1);
  host->StepSeconds(0.5);
  EXPECT_TRUE(shop->_timeToEndSpecialOffer_set);
  EXPECT_EQ(shop->justAddedSpecialOfferId, 13) << "the first active offer";

  // An offer already waiting to be presented keeps its place.
  auto* later = Engine::GameObject::Create("Later")->AddComponent<ShopManager>();
  // Set before Init. The first offer in the saved text is 13, so finding 6 afterwards proves that
  // loading fills this field only when no offer is waiting there.
  later->justAddedSpecialOfferId = 6;
  later->Init();
  host->StepSeconds(1.3);
  EXPECT_EQ(later->justAddedSpecialOfferId, 6);
}

TEST(EventOfferRecord, ANewRecordAndTheRemoteDefault) {
  const ShopManager::EventOffer made;
  EXPECT_EQ(made.id, 0);
  EXPECT_EQ(made.iterator, -1);
  EXPECT_EQ(made.graphicId, 0);
  // A new record lasts one day, 86400 seconds. The remote default read below sets 259200, which is
  // three days.
  EXPECT_EQ(made.maxTime, 86400);
  const int32_t spenders[] = {made.idSpecialOfferSpender1, made.idSpecialOfferSpender2, made.idSpecialOfferSpender3,
                              made.idSpecialOfferSpender4, made.idSpecialOfferSpender5};
  // The five spender offers have ids in a row, 23 to 27.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(spenders[i], 23 + i);

  const std::string remoteDefault{PMBindings::Tuning::Shop::SPECIAL_OFFER_EVENT_PARAMS.defaultValue};
  const std::optional<ShopManager::EventOffer> read = ShopManager::EventOffer::FromJson(remoteDefault);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->id, 3);
  EXPECT_EQ(read->iterator, -1);
  EXPECT_EQ(read->graphicId, 3);
  EXPECT_EQ(read->maxTime, 259200);
  // Levels count from 1, not 0: level 1 gives offer 23 and level 5 gives 27, the same ids as in a
  // new record.
  for (int32_t level = 1; level <= 5; ++level) EXPECT_EQ(read->SpenderOffer(level), 22 + level);
}

}  // namespace
