// The mailbox screen against the loopback channel server: which mails each
// tab lists and in what order, what selecting, deleting and claiming do, and
// what reward mails pay, from their own items or from the game's tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/DateTime.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/ClanViewRaidsController.h"
#include "engine/resources/Resources.h"
#include "screens/league/ItemIconAllInOne.h"
#include "screens/league/UITrophyRoadRewards.h"
#include "screens/social/MailEntryController.h"
#include "screens/social/MailRewardTables.h"
#include "screens/social/MailboxManager.h"
#include "screens/social/MailboxPopupController.h"
#include "screens/social/SendMessagePopupController.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {
namespace {

using Mailbox = Zuli2Social::MailboxManager;
using Screen = MailboxPopupController;
using Tab = Screen::MailboxTab;
using Zuli2Social::MailRewardTables;
using Zuli2Social::RewardGrant;

// Milliseconds since the Unix epoch, as the decimal text that a mail's timestamp field carries.
// Ticks are divided by 10000 to get milliseconds, and the offset is added after that, so an offset
// of -259200000 means three days ago.
std::string NowMs(int64_t offsetMs = 0) {
  const int64_t ms = (Engine::DateTime::UtcNow().Ticks() - Engine::DateTime::UnixEpoch().Ticks()) / 10000 + offsetMs;
  return std::to_string(ms);
}

// Builds one mail as the server would store it. The pieces are joined without escaping, so the
// arguments must hold no quotes or backslashes, and data goes in bare and must be a complete JSON
// value itself. The sender serves as both id and name, which is what lets a test write "system" or
// "b2" and nothing more.
std::string Mail(const std::string& timestamp, const std::string& type, const std::string& sender,
                 const std::string& data, bool read = false) {
  return R"({"user":{"id":")" + sender + R"(","name":")" + sender + R"("},"type":")" + type +
         R"(","read":)" + (read ? "true" : "false") + R"(,"timestamp":")" + timestamp + R"(","data":)" + data + "}";
}
// A player's text mail. The avatar text travels in customData, and the body is fixed to "Hello"
// because the tests tell mails apart by timestamp.
std::string Text(const std::string& ts, const std::string& sender, const std::string& title = "Hi",
                 const std::string& avatar = "") {
  return Mail(ts, "player_message", sender,
              R"({"text":"Hello","title":")" + title + R"(","customData":")" + avatar + R"("})");
}
// A reward mail. Both items and info are raw JSON objects: items names what is paid, while info
// carries what a ranking's own table needs, such as rank, score or donations.
std::string RewardMail(const std::string& ts, const std::string& ranking, const std::string& items,
                       const std::string& info = "{}", const std::string& sender = "system") {
  return Mail(ts, "reward", sender, R"({"ranking_type":")" + ranking + R"(","items":)" + items + R"(,"info":)" + info + "}");
}

// Reads a mail with neither server nor screen, for the tests that hand a message straight to
// MailRewardTables or to an entry's Setup.
TarvoskCloud::Mailbox::Message Parse(const std::string& json) {
  return TarvoskCloud::Mailbox::Message::FromJson(Engine::JsonReader::Parse(json).value);
}

// Joins the loopback server to a real popup stack. SetUp builds everything except the screen; a
// test then calls Open with its mails, and drives the returned screen through the same click
// methods its buttons have. Tests compare mails by timestamp, so the timestamps within one mailbox
// must differ.
class MailboxScreenTest : public CloudClientFixture {
 protected:
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
  void SetUp() override {
    CloudClientFixture::SetUp();
    OPLUX::MultiplayerState::isInitialized = true;
    // The same id goes to both holders, and Open seeds and connects under it too. With another id
    // the seeded mails would belong to somebody else's mailbox.
    OPLUX::PlayerProfile::SetPlayerId("me");
    OPLUX::Configuration::SetPlayerId("me");
    module = Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>();
    ASSERT_NE(module, nullptr);
    RegisterUIAtlases();
    RegisterPopupTemplates();
    RegisterRewardIconTemplates();
    RegisterItemIconTemplate();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    managers = Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    // The list of claimed mails sits in the save manager's single instance, which lives longer
    // than one test. Tests reuse small timestamps, so an entry left by an earlier claim could hide
    // a mail that a later test expects to see.
    VARNSaveLoadManager::Instance().SetStringFromCore(Screen::IgnoreRewardsKey, "");
    Mailbox::Init();
  }
  void TearDown() override {
    // The ids are static state as well, so they are reset here, before the base fixture takes the
    // connection down.
    OPLUX::PlayerProfile::SetPlayerId("");
    OPLUX::Configuration::SetPlayerId("");
    CloudClientFixture::TearDown();
  }
  // Connected with these mails, the screen opened and filled.
  Screen* Open(const std::vector<std::string>& mails) {
    std::string list;
    // The comma goes in front of every mail but the first, so an empty vector gives a valid empty
    // messages array and the screen opens on an empty mailbox.
    for (const std::string& mail : mails) list += (list.empty() ? "" : ",") + mail;
    // Seeding comes before connecting, so the mails are already there when the client first asks.
    // Any failure up to the popup returns null, which is why each test asserts the result before
    // using it.
    if (!server->SeedMailbox("me", R"({"messages":[)" + list + "]}")) return nullptr;
    // A connection alone is not enough: the popup is shown only once the module holds a mailbox,
    // since the tests look at the list as soon as Open returns.
    if (!Connect("me") || !WaitNet([&] { return module->mailbox.has_value(); })) return nullptr;
    Host().SetFrameTime(0.05f);
    popups->ShowMailboxPopup();
    Host().RunUntil([] { return Screen::Instance() && Screen::Instance()->setupFinished; }, 200);
    return Screen::Instance();
  }
  // Timestamps in the order of the entries. An entry already destroyed leaves an empty handle and
  // is skipped, so the tests that index mailsObjects also check its size.
  std::vector<std::string> Listed(Screen& screen) {
    std::vector<std::string> out;
    for (const auto& e : screen.mailsObjects)
      if (const MailEntryController* entry = e.Get()) out.push_back(entry->message.timestamp);
    return out;
  }
  // Taps away the reward popups that are fully shown. One still animating is left for a later
  // call, so this is meant to be called again and again while frames run, not once.
  void DismissRewardPopups() {
    for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
      if (auto* popup = child->GetGameObject()->GetComponent<PopupController>();
          popup && popup->Type == EnumPopup::RewardClaim && popup->IsVisible() && !popup->IsWhileAnimation())
        popup->HideClick();
  }
  // A missing button counts as not shown. Only the object's own active flag is read, so a hidden
  // parent would not be noticed.
  static bool Shown(const Screen::ViewButton& b) { return b.button && b.button->GetGameObject()->ActiveSelf(); }
  // The unread number as the player sees it on a tab. "-" means no indicator is showing and "?"
  // that it shows without a text mesh, so a failed comparison tells a hidden indicator from a
  // wrong number.
  static std::string IndicatorText(const Screen::TabButton& t) {
    if (!t.indicator || !t.indicator->ActiveSelf()) return "-";
    const auto* mesh = t.indicatorLabel->GetComponent<Engine::TextMesh>();
    return mesh ? mesh->Text() : "?";
  }

  TarvoskCloud::Mailbox::MailboxModule* module = nullptr;
  Engine::GameObject* managers = nullptr;
  VARNPopupManager* popups = nullptr;
  RemoteParametersFake remote;
};

// ---- the list -------------------------------------------------------------------------------

TEST_F(MailboxScreenTest, EachTabListsItsMailsNewestFirstAndTheUnlistedStillCountAsUnread) {
  // Made before Open, because the line about the System tab is logged while the screen first
  // fills.
  LogCapture log;
  // A command that consumes itself. It appears in neither tab's list below, yet it is one of the
  // two unread mails of the system tab.
  const std::string cmdAuto = Mail("5", "cmd", "system", R"({"title":"t","text":"x","command":"new day","value":"","auto_consumable":1})");
  Screen* screen = Open({Text("1", "b2"), Mail("2", "invitation", "b3", R"({"text":"Join us","name":"Wolves","clanID":"C1","customData":"1;0;2"})"),
                         RewardMail("3", "league", R"({"gold":500})"), Mail("4", "clan_invitation", "b4", R"({"id":"C9","name":"X"})"),
                         cmdAuto, Text("6", "b2", "Later")});
  ASSERT_NE(screen, nullptr);
  // Listing and counting divide the mails differently. Invitation "2" comes from a player and is
  // listed under System, but it counts as unread under Players; clan invitation "4" and command
  // "5" are listed nowhere and still count.
  EXPECT_EQ(Listed(*screen), (std::vector<std::string>{"3", "2"})) << "the system tab: the reward and the invitation";
  ASSERT_EQ(screen->mailsObjects.size(), 2u);
  EXPECT_FLOAT_EQ(screen->mailsObjects[0]->GetTransform()->LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(screen->mailsObjects[1]->GetTransform()->LocalPosition().y, -54.5f);
  EXPECT_TRUE(log.Contains("Mailbox: tab System, 2 mails"));
  // Unread: the reward, the auto command (system); the two texts, the invitation and the clan invitation (players).
  EXPECT_EQ(IndicatorText(screen->systemTab), "2");
  EXPECT_EQ(IndicatorText(screen->playersTab), "4");

  screen->PlayersTabClick();
  EXPECT_EQ(Listed(*screen), (std::vector<std::string>{"6", "1"}));
  EXPECT_TRUE(log.Contains("Mailbox: tab Players, 2 mails"));
  screen->PlayersTabClick();
  EXPECT_EQ(Listed(*screen).size(), 2u) << "the tab already shown: nothing";

  // Deleting all on the players tab follows the counting, not the list: of six mails, the four
  // from players go, including "2", listed on the other tab, and "4", listed on none. The system's
  // "3" and "5" stay.
  screen->DeleteAllClick();
  ASSERT_TRUE(WaitNet([&] { return server->Count("remove_message") == 4; })) << "both texts, the invitation, the clan invitation";
  std::vector<std::string> removed;
  for (const auto& f : server->Frames("remove_message")) removed.push_back(f.payload["timestamp"].AsString());
  // Sorted because the order in which the removals are sent is not what is being checked.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{"1", "2", "4", "6"}));
}

TEST_F(MailboxScreenTest, SelectingAnUnreadTextMarksItReadAtOnceWhileARewardStaysUnread) {
  Screen* screen = Open({RewardMail("3", "league", R"({"gold":500})"), Text("7", "b2")});
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->mailsObjects.size(), 1u);
  // The screen opens on the system tab, so the one entry here is the reward; the text mail waits
  // behind the other tab.
  screen->mailsObjects[0]->Click();
  EXPECT_TRUE(Shown(screen->claimButton));
  EXPECT_FALSE(Shown(screen->deleteButton));
  EXPECT_EQ(IndicatorText(screen->systemTab), "1") << "the reward stays unread";
  // Lets pending traffic through before expecting none. Without it the count would be zero even if
  // a request had just been sent.
  Settle();
  EXPECT_EQ(server->Count("mark_as_read"), 0u);

  screen->PlayersTabClick();
  // Fetched only after the tab change, which fills mailsObjects with the entries of the players
  // tab.
  MailEntryController* entry = screen->mailsObjects[0].Get();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->unreadIndicator->ActiveSelf());
  entry->Click();
  // Checked before anything waits on the network: the indicator and the entry must change in the
  // click itself, not when the server answers.
  EXPECT_EQ(IndicatorText(screen->playersTab), "-") << "marked read here at once";
  EXPECT_FALSE(entry->unreadIndicator->ActiveSelf());
  EXPECT_TRUE(entry->selectionFrame->ActiveSelf());
  EXPECT_EQ(entry->background->GetColor(), entry->colors[1]);
  EXPECT_TRUE(Shown(screen->replyButton) && screen->replyButton.button->Enabled());
  ASSERT_TRUE(WaitNet([&] { return server->Count("mark_as_read") == 1; }));
  EXPECT_EQ(server->Frames("mark_as_read")[0].payload["timestamp"].AsString(), "7");
}

TEST_F(MailboxScreenTest, WithRewardsListedClaimAllTakesTheDeleteAllButtonsPlaceUnlessSwitchedOff) {
  struct Case {
    const char* claimAll;
    bool deleteAllShown, claimAllShown;
  };
  // The order matters. The first case needs the parameter unset, and the second sets it and reuses
  // the screen that the first one opened, so only the parameter differs between them.
  for (const Case& c : {Case{nullptr, false, true}, Case{"false", true, false}}) {
    SCOPED_TRACE(c.claimAll ? c.claimAll : "default");
    if (c.claimAll) remote.remote["_GAME_CLAIM_ALL"] = c.claimAll;
    Screen* screen = Screen::Instance();
    if (!screen) screen = Open({RewardMail("3", "league", R"({"gold":500})"), Mail("8", "text", "system", R"({"text":"t","title":"","customData":""})")});
    ASSERT_NE(screen, nullptr);
    // The buttons are chosen again on a refresh. On the second pass this is what makes the already
    // open screen take up the changed parameter.
    screen->MailboxRefreshed();
    EXPECT_EQ(Shown(screen->deleteAllButton), c.deleteAllShown);
    EXPECT_EQ(Shown(screen->claimAllButton), c.claimAllShown);
  }
}

TEST_F(MailboxScreenTest, EntryTitlesFollowTheMailsKind) {
  struct Case {
    std::string mail, title;
  };
  // Most expected titles are text ids. A custom reward shows its own category text, or ID_NO_TITLE
  // when that is empty, and a ranking the screen does not know ("someday") falls back to
  // ID_REWARD. The last cases carry badge and avatar texts that cannot be read, which must not
  // disturb the title.
  const Case cases[] = {
      {RewardMail("1", "league", "{}"), "ID_LEAGUE_REWARD_TITLE"},
      {RewardMail("1", "tp_cwars", "{}"), "ID_CLAN_WARS_REWARD"},
      {RewardMail("1", "custom", "{}", R"({"category":""})"), "ID_NO_TITLE"},
      {RewardMail("1", "custom", "{}", R"({"category":"VIP gift"})"), "VIP gift"},
      {RewardMail("1", "world_boss", "{}"), "ID_WORLD_BOSS_REWARD_TITLE"},
      {RewardMail("1", "someday", "{}"), "ID_REWARD"},
      {Mail("1", "boss_reward", "system", R"({"rank":1,"level":3})"), "ID_BOSS_REWARD_TITLE"},
      {Mail("1", "invitation", "b3", R"({"text":"","name":"Wolves","clanID":"C1","customData":"x;y"})"), "ID_CLAN_INVITATION"},
      {Text("1", "b2", ""), "ID_NO_TITLE"},
      {Text("1", "b2", "Hey", "not,numbers"), "Hey"},
  };
  Screen* screen = Open({});
  ASSERT_NE(screen, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mail);
    // The entry is made by hand from the screen's own prefab, under its own container, so Setup
    // runs as in the real list but without sending each mail through the server.
    Engine::GameObject* object = Engine::Templates::Instantiate(screen->entryPrefab, screen->entryContainer.Get());
    auto* entry = object->GetComponent<MailEntryController>();
    entry->Setup(Parse(c.mail), *screen);
    EXPECT_EQ(entry->title, c.title);
    EXPECT_FALSE(entry->avatarContainer->ActiveSelf()) << "an avatar text that does not read is no avatar";
    Engine::Object::Destroy(object);
  }
}

TEST_F(MailboxScreenTest, AMailOfTodayShowsOnlyItsTimeAndOfAnotherDayItsDateToo) {
  const std::string today = Screen::DateText(NowMs());
  // Five characters with a colon in the middle, such as "10:11": hours and minutes, no date.
  EXPECT_EQ(today.size(), 5u) << today;
  EXPECT_EQ(today[2], ':');
  // Three whole days back is another calendar day in every time zone, which a few hours would not
  // guarantee.
  const std::string older = Screen::DateText(NowMs(-3LL * 24 * 3600 * 1000));
  // Only the length is compared, since the date changes with each run. The sample text is there to
  // be counted: 19 characters.
  EXPECT_EQ(older.size(), std::string("01/02/2027 10:11:12").size()) << older;
}

// ---- reward mails ---------------------------------------------------------------------------

TEST_F(MailboxScreenTest, AMailOfEightItemsShowsAndClaimsOnlyTheFirstSixTheRewardWidgetKnows) {
  // Eight items, one of them with a name the widget does not know. If the list were cut to six
  // first and the unknown dropped afterwards, five icons would remain; the six expected below show
  // that "nonsense" takes no place.
  const std::string items =
      R"({"gold":1,"nonsense":5,"gems":2,"rubies":3,"regular":1,"skillpoints":4,"mystery":1,"vippoints":7})";
  Screen* screen = Open({RewardMail("11", "league", items)});
  ASSERT_NE(screen, nullptr);
  screen->mailsObjects[0]->Click();
  EXPECT_EQ(screen->itemIcon.size(), 6u);
  EXPECT_TRUE(Shown(screen->claimButton) && screen->claimButton.button->Enabled());
}

TEST_F(MailboxScreenTest, TheRewardParentScalesAndMovesByTheNumberOfIcons) {
  struct Case {
    std::string items;
    float scale, x;
  };
  // All cases share one screen, so each call has to replace the scale and position that the one
  // before it left.
  Screen* screen = Open({});
  ASSERT_NE(screen, nullptr);
  // One icon is drawn large and centred. More icons shrink the parent and move it left: three give
  // 1.6 at -112.5, seven give 0.85 at -149.
  for (const Case& c : {Case{R"({"gold":1})", 1.85f, 0}, Case{R"({"gold":1,"gems":1,"rubies":1})", 1.6f, -112.5f},
                        Case{R"({"gold":1,"gems":1,"rubies":1,"ingots":1,"regular":1,"big":1,"grand":1})", 0.85f, -149}}) {
    SCOPED_TRACE(c.items);
    screen->SetRewardsIcons(MailRewardTables::Resolve(Parse(RewardMail("12", "league", c.items))), true);
    EXPECT_FLOAT_EQ(screen->rewardParent->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(screen->rewardParent->LocalScale().y, c.scale);
    EXPECT_FLOAT_EQ(screen->rewardParent->LocalPosition().x, c.x);
  }
}

TEST_F(MailboxScreenTest, ADrawnTypeIsTheSameEachTimeTheMailShowsAndTheOneItGrants) {
  const auto mail = Parse(RewardMail("1700000000123", "league", R"({"random_resource":3,"random_toms":2})"));
  const Zuli2Social::RewardsData data = MailRewardTables::Resolve(mail);
  ASSERT_TRUE(data.items);
  // Seeds the generator afresh before each draw. Without that, the second draw would carry on in
  // the random sequence and could give another type than the one the mail showed.
  auto draw = [&](const std::string& name) {
    Engine::Random::InitState(data.seed);
    return MailRewardTables::Grant(name, 1)->type;
  };
  const int32_t resource = draw("random_resource");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(draw("random_resource"), resource);
  EXPECT_GE(resource, 0);
  EXPECT_LT(resource, 15) << "only the fifteen resource types";
  const int32_t book = draw("random_toms");
  EXPECT_GE(book, 1);
  EXPECT_LE(book, 4);

  // Over many seeds every resource type comes up.
  std::vector<int> seen(15, 0);
  // 2999 seeds over fifteen types make about 200 draws each, and the check below asks for more
  // than 100. The seeds are fixed, so the outcome does not vary from run to run.
  for (int32_t seed = 1; seed < 3000; ++seed) {
    Engine::Random::InitState(seed);
    ++seen[static_cast<size_t>(MailRewardTables::Grant("random_resource", 1)->type)];
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 100; }));
}

TEST_F(MailboxScreenTest, RankingRewardsPayWhatTheirTablesGive) {
  using Items = Zuli2Social::RewardItems;
  // An event mail with empty items: what it pays has to come from the rank and the number of
  // fighters in its info.
  auto event = [](int rank, int fighters) {
    return RewardMail("1", "event", "{}",
                      R"({"rank":)" + std::to_string(rank) + R"(,"custom_data":{"fighters_amount":)" +
                          std::to_string(fighters) + "}}");
  };
  // Searches for a donation sum that gives clan level 37. The sum required "on" a level need not
  // map back to that same number, so levels 30 to 39 are tried and the result is read back through
  // GetClanLevel. If none fits, donations stays 0 and the assertion below stops the test.
  int64_t donations = 0;
  for (int32_t level = 30; level < 40 && !donations; ++level)
    if (ClanUtils::GetClanLevel(ClanUtils::GetDonationRequiredOnClanLevel(level)) == 37)
      donations = ClanUtils::GetDonationRequiredOnClanLevel(level);
  ASSERT_EQ(ClanUtils::GetClanLevel(donations), 37);
  // Nine points against four makes this a won war, and the donations put the clan at level 37; the
  // expected items depend on both.
  const std::string war = RewardMail("1", "tp_cwars", "{}",
                                     R"({"custom_data":{"two_phase_clan_wars":{"my_clan_points":9,"opp_clan_points":4,"my_clan_donations":)" +
                                         std::to_string(donations) + "}}}");
  // Replaces the first-place reward with name=amount pairs split by semicolons. The rank 1 case
  // must pay exactly these, while ranks 3 and 500 are paid from other entries.
  remote.remote["_GAME_EVENTS_REWARD_VALUE_1ST"] = "shared_currency=250;gold=10";
  struct Case {
    const char* name;
    std::string mail;
    Items items;
  };
  const Case cases[] = {
      {"event rank 1", event(1, 1000), Items{{"shared_currency", 250}, {"gold", 10}}},
      {"event rank 3 of 1000", event(3, 1000), Items{{"shared_currency", 100}}},
      {"event rank 500 of 1000", event(500, 1000), Items{{"shared_currency", 15}}},
      {"clan war won at level 37", war,
       Items{{"gold", 15000}, {"diamonds", 45}, {"random_minion_resource", 1}, {"random_boss_resource", 1}}},
      {"league", RewardMail("1", "league", R"({"gold":500})"), Items{{"gold", 500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Zuli2Social::RewardsData data = MailRewardTables::Resolve(Parse(c.mail));
    ASSERT_TRUE(data.items);
    // Compares names, amounts and also the order of the items.
    EXPECT_EQ(*data.items, c.items);
  }

  // The text is an optional second result. A highscore mail without items resolves to no items at
  // all, yet its message and parameters are still filled, with the score 999 first.
  Zuli2Social::RewardMailText text;
  EXPECT_FALSE(MailRewardTables::Resolve(Parse(RewardMail("1", "highscore", "{}", R"({"score":999})")), &text).items);
  EXPECT_EQ(text.text, "ID_TROPHIES_REWARD_MESSAGE");
  EXPECT_EQ(text.parameters, (std::vector<std::string>{"999", ""}));

  // The same level 4 as in the mail below, so the expected amount comes from the raid's own data
  // and not from a number copied into the test.
  const auto raid = ClanViewRaidsController::getRaidDataRewards(4);
  const auto boss30 = MailRewardTables::Resolve(Parse(Mail("1", "boss_reward", "system", R"({"rank":30,"level":4})")));
  ASSERT_TRUE(boss30.items);
  const int32_t full = ClanViewRaidsController::GetReward(1, raid);
  EXPECT_EQ(full, raid.diamonds);
  // The tolerance covers the rounding of an odd amount: for 45 the half is 22.5, and both 22 and
  // 23 pass.
  EXPECT_NEAR(boss30.items->front().second, full / 2.0, 0.5) << "less half at rank 30";
  EXPECT_EQ(boss30.source, "boss_reward");
}

TEST_F(MailboxScreenTest, AnUnreadableRewardTextLosesThatPieceWithOneWarning) {
  LogCapture log;
  // Tiers are split by @, the threshold from its items by -, and items by semicolons. "0-gold=1"
  // is kept; the second tier repeats threshold 0 and the third has no number for one, so both go.
  // In the last tier the repeated gold and the unreadable gems go, leaving gold 4 and diamonds 6.
  const auto tiers = MailRewardTables::ParseTiers("0-gold=1@0-gold=2@x-gold=3@5-gold=4;gold=5;gems=z;diamonds=6", "test");
  ASSERT_EQ(tiers.size(), 2u);
  EXPECT_EQ(tiers[0].items, (Zuli2Social::RewardItems{{"gold", 1}}));
  EXPECT_EQ(tiers[1].threshold, 5);
  EXPECT_EQ(tiers[1].items, (Zuli2Social::RewardItems{{"gold", 4}, {"diamonds", 6}}));
  EXPECT_EQ(log.Count(Engine::LogType::Warning,
                      "Mailbox: the reward text test has a piece that does not read (\"0-gold=2\"); it is skipped"),
            1u);
  // Four pieces were dropped, but only the first of them is named in a warning.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << "one warning for the whole text";
}

TEST_F(MailboxScreenTest, ClaimAllSumsLikeItemsAndKeepsEachDrawnItemWithItsOwnMailsSeed) {
  Screen* screen = Open({RewardMail("21", "league", R"({"gold":100,"gems":5,"random_toms":1})"),
                         RewardMail("22", "custom", R"({"coins":50,"diamonds":7,"random_toms":2})")});
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->mailsObjects.size(), 2u);
  // The two mails name the same currencies differently: gold and coins add up to 150, gems and
  // diamonds to 12. The books are drawn at random, so each mail's share keeps its own icon and
  // seed; adding them up would give a single icon of 3.
  screen->ClaimAllClick();
  // The icons of the claim, made before the first grant ends.
  int32_t gold = 0, diamonds = 0;
  std::vector<int32_t> books;
  for (const auto& handle : screen->itemIcon) {
    ItemIconAllInOne* icon = handle.Get();
    ASSERT_NE(icon, nullptr);
    if (auto* c = icon->rewardControllerCurrency.Get())
      (c->currencyType == EnumCurrencyType::Gold ? gold : diamonds) += c->quantity;
    if (auto* t = icon->rewardControllerToms.Get()) books.push_back(t->quantity);
  }
  EXPECT_EQ(screen->itemIcon.size(), 4u) << "one gold, one diamonds, a book icon per mail";
  EXPECT_EQ(gold, 150);
  EXPECT_EQ(diamonds, 12);
  EXPECT_EQ(books, (std::vector<int32_t>{2, 1})) << "in list order, newest first";
  // The player taps each reward away as it shows.
  Host().RunUntil([&] {
    // Done inside the wait condition so that it repeats as frames run: the rewards come up one
    // after another, and each has to be tapped away before the claim can finish.
    DismissRewardPopups();
    // The screen holds timestamps while a claim is under way, so their absence marks its end.
    return !screen->timestamps;
  }, 2000);
  EXPECT_FALSE(screen->timestamps);
  EXPECT_EQ(Screen::GetIgnoreReward(), (std::vector<std::string>{"22", "21"}));
}

TEST_F(MailboxScreenTest, AFailedSaveAfterAClaimRebuildsTheScreenAndKeepsTheClaimedMailsHidden) {
  LogCapture log;
  Screen* screen = Open({RewardMail("31", "league", R"({"gold":500})"), Text("32", "system")});
  ASSERT_NE(screen, nullptr);
  // Fixes the order before index 1 is clicked: the newer text from the system stands first, the
  // reward second.
  ASSERT_EQ(Listed(*screen), (std::vector<std::string>{"32", "31"}));
  screen->mailsObjects[1]->Click();
  // Another holder keeps the save back: the claim's save cannot start.
  VARNSaveLoadManager::Instance().SetSave_Lock(true);
  screen->ClaimClick();
  // The wait can also end by running out, which is why the same log line is expected again below.
  Host().RunUntil([&] { return log.Contains("Mailbox: claimed 1 mails"); }, 600);
  Host().Step(2);
  // The lock belongs to the shared save manager. No assertion that could leave the test stands
  // between taking it and giving it back, so it cannot stay held for the tests that follow.
  VARNSaveLoadManager::Instance().SetSave_Lock(false);
  EXPECT_TRUE(log.Contains("Mailbox: claimed 1 mails"));
  EXPECT_EQ(Screen::GetIgnoreReward(), (std::vector<std::string>{"31"}));
  EXPECT_EQ(Listed(*screen), (std::vector<std::string>{"32"})) << "rebuilt without the claimed mail";
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow()) << "the claim gave the back key back";
  // Gives a removal request time to reach the server, so that the zero below means none was sent.
  Settle();
  EXPECT_EQ(server->Count("remove_message"), 0u) << "asked again at the next opening";
}

}  // namespace
}  // namespace Quenthal::Testing

namespace Quenthal::Testing {
namespace {

TEST_F(MailboxScreenTest, CommandsShowTheirButtonOnlyFromTheServiceAndAnInvitationsUnreadableBadgeIsNone) {
  const std::string cmd = R"({"title":"Fix","text":"Support","command":"new day","value":"","auto_consumable":0})";
  // "41" and "42" carry the same command and differ only in sender, and "43" and "44" differ in
  // whether the badge text can be read. Each pair therefore tests one rule alone.
  Screen* screen = Open({Mail("41", "cmd", "system", cmd), Mail("42", "cmd", "b2", cmd),
                         Mail("43", "invitation", "b3", R"({"text":"Join","name":"Wolves","clanID":"C1","customData":"x;0;1"})"),
                         Mail("44", "invitation", "b3", R"({"text":"Join","name":"Ravens","clanID":"C2","customData":"2;0;5"})")});
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(Listed(*screen), (std::vector<std::string>{"44", "43", "41"}));
  struct Case {
    size_t entry;
    bool command, badge, reply;
  };
  // Index 2 is the command "41", 1 the invitation "43" with the unreadable badge, 0 the invitation
  // "44". The command button shows for the invitations as well. The readable badge comes last, so
  // it has to be switched on again after two mails without one.
  for (const Case& c : {Case{2, true, false, false}, Case{1, true, false, false}, Case{0, true, true, false}}) {
    SCOPED_TRACE(c.entry);
    screen->mailsObjects[c.entry]->Click();
    EXPECT_EQ(Shown(screen->commandButton), c.command);
    EXPECT_EQ(screen->clanBadge->GetGameObject()->ActiveSelf(), c.badge);
    EXPECT_FALSE(screen->replyButton.button->Enabled());
    EXPECT_TRUE(Shown(screen->deleteButton) && screen->deleteButton.button->Enabled());
  }
  screen->PlayersTabClick();
  ASSERT_EQ(Listed(*screen), (std::vector<std::string>{"42"}));
  screen->mailsObjects[0]->Click();
  EXPECT_FALSE(Shown(screen->commandButton)) << "another sender's command never runs";
}

TEST_F(MailboxScreenTest, TheBackKeyClosesTheScreenAndGivesEveryLockBack) {
  Screen* screen = Open({Text("51", "b2")});
  ASSERT_NE(screen, nullptr);
  // The handle turns empty when the screen is destroyed. The raw pointer cannot tell, and must not
  // be used after the back key.
  Engine::Handle<Screen> handle(screen);
  auto* back = VARNBackButtonManager::Instance();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->LockCounter(), 0) << "unlocked once the entrance is over";
  back->PerformBack();
  Host().RunUntil([&] { return !handle; }, 200);
  EXPECT_FALSE(handle) << "destroyed on hide";
  // Closing must leave neither the back key nor the save locked, or the next screen could not use
  // them.
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_FALSE(VARNSaveLoadManager::Instance().Save_Lock());
}

TEST_F(MailboxScreenTest, ReplyOpensTheMessageFormWhichTheBackKeyClosesAndThenTheScreen) {
  Screen* screen = Open({Text("52", "b2")});
  ASSERT_NE(screen, nullptr);
  Engine::Handle<Screen> handle(screen);
  auto* back = VARNBackButtonManager::Instance();
  ASSERT_NE(back, nullptr);
  screen->PlayersTabClick();
  ASSERT_EQ(screen->mailsObjects.size(), 1u);
  screen->mailsObjects[0]->Click();
  screen->ReplyClick();
  Engine::Handle<SendMessagePopupController> form;
  // The form is looked for on each pass, because it appears under the popup parent some time after
  // the click. The wait goes on until its entrance has ended, since the back key is held during
  // it.
  Host().RunUntil(
      [&] {
        for (Engine::Transform* child : popups->PopupsParent->GetTransform()->Children())
          if (auto* f = child->GetGameObject()->GetComponent<SendMessagePopupController>()) form = f;
        return form && !form->tweensController->isTweening;
      },
      200);
  ASSERT_TRUE(form) << "Reply opens the message form";
  EXPECT_EQ(form->playerID, "b2");
  // Two more frames, so that the entrance's end can release the back key before the counter is
  // read.
  Host().Step(2);
  EXPECT_EQ(back->LockCounter(), 0) << "the form's entrance gave every level back";
  back->PerformBack();
  Host().RunUntil([&] { return !form; }, 200);
  EXPECT_FALSE(form) << "the back key closes the form";
  ASSERT_TRUE(handle) << "and leaves the mailbox open";
  back->PerformBack();
  Host().RunUntil([&] { return !handle; }, 200);
  EXPECT_FALSE(handle) << "the next one closes the mailbox";
}

}  // namespace
}  // namespace Quenthal::Testing
