// The stored profile against the shipped core's data service: device
// fallbacks of values older versions kept on the device, the scrambled
// league, which setters save the container at once, the user data's text
// form, the country, the pictures and the player's record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "data/IDataService.h"
#include "engine/core/RunWide.h"
#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/image/ImageDecoder.h"
#include "engine/testing/TestHost.h"
#include "net/server/Client.h"
#include "net/server/LevellingManager.h"
#include "net/server/PlayerProfile.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/Statistics.h"
#include "net/server/api/Configuration.h"
#include "tests/net/server/StoredProfileFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using OPLUX::PlayerProfile;
using OPLUX::UserData;

class PlayerProfileTest : public Quenthal::Testing::StoredProfileFixture {
 protected:
  // The culture name is set on the device class and not on the fixture, so it is cleared here or
  // the next test would read the country this one chose.
  void TearDown() override { Engine::Device::SetCurrentCultureName(std::nullopt); }
};

// Reading falls back to the device key, but does not copy it over: the container gets its league
// only from a write. From then on the device's value is ignored, even if it changes.
TEST_F(PlayerProfileTest, TheLeagueReadsTheOldDeviceKeyUntilWrittenThenIsStoredXoredWithTheContainersMask) {
  Engine::PlayerPrefs::SetInt("MyLeague", 3);
  EXPECT_EQ(PlayerProfile::league(), 3);
  EXPECT_FALSE(Data().ContainsPropertyKey("oplux_league_enc"));

  PlayerProfile::SetLeague(4);
  ASSERT_TRUE(Data().ContainsPropertyKey("oplux_xor"));
  const int32_t mask = Stored<int32_t>("oplux_xor");
  // XOR undoes itself, so one mask serves both ways. With a mask of 10, league 4 is stored as 4 ^
  // 10 = 14, and 14 ^ 10 gives 4 again on reading.
  EXPECT_EQ(Stored<int32_t>("oplux_league_enc"), 4 ^ mask);
  Engine::PlayerPrefs::SetInt("MyLeague", 9);
  EXPECT_EQ(PlayerProfile::league(), 4) << "the device key is no longer read";
  // The mask must never be drawn anew while a league is stored, since the stored number can only
  // be read with the mask it was written with.
  EXPECT_EQ(PlayerProfile::xorValue(), mask) << "the mask is made once";

  PlayerProfile::SetLeague(0);
  // 0 ^ mask is the mask itself.
  EXPECT_EQ(Stored<int32_t>("oplux_league_enc"), mask) << "even league 0 is not stored in clear";
  EXPECT_EQ(PlayerProfile::league(), 0);
}

TEST_F(PlayerProfileTest, TheMasksAreDrawnOnceFromTheirWholeRanges) {
  // Both are made at first read; different containers get different masks.
  const uint16_t small = PlayerProfile::smallXor();
  // The first read stores the mask it draws, and the second must return that stored one. A getter
  // that drew each time would make earlier values unreadable.
  EXPECT_EQ(Stored<uint16_t>("oplux_small_xor"), small);
  EXPECT_EQ(PlayerProfile::smallXor(), small);
  EXPECT_LT(small, 65535);
  const int32_t mask = PlayerProfile::xorValue();
  EXPECT_EQ(PlayerProfile::xorValue(), mask);
}

TEST(PlayerProfileFallbacks, ValuesOlderVersionsKeptOnTheDeviceAreReadUntilTheContainerHasThem) {
  // Each case runs in three steps: device puts down the old value, write stores a new one in the
  // container, and check is called before and after the write, with written saying which of the
  // two values must win.
  struct Case {
    const char* name;
    std::function<void()> device;
    std::function<void()> write;
    std::function<void(bool written)> check;
  };
  // The last two rows differ in direction. A 2 on the device does not count as chosen, so the mark
  // turns true only by the write. In the other the device says 1 and the container is given false:
  // that false must win, so "stored as false" has to be told apart from "not stored".
  const Case cases[] = {
      {"player id: the device's guest id while the container's is empty",
       [] { Engine::PlayerPrefs::SetString("GuestId", "g_old"); },
       [] { PlayerProfile::SetPlayerId("g_new"); },
       [](bool written) {
         EXPECT_EQ(PlayerProfile::playerId(), written ? "g_new" : "g_old");
         EXPECT_TRUE(PlayerProfile::isUserRegistered());
       }},
      {"nickname", [] { Engine::PlayerPrefs::SetString("MyNickname", "Ottilie"); },
       [] { PlayerProfile::SetMyNickname("Brann"); },
       [](bool written) { EXPECT_EQ(PlayerProfile::myNickname(), written ? "Brann" : "Ottilie"); }},
      {"generated name", [] { Engine::PlayerPrefs::SetString("oplux_guestName", "Guest_12345"); },
       [] { PlayerProfile::SetGeneratedName("Iris K"); },
       [](bool written) { EXPECT_EQ(PlayerProfile::generatedName(), written ? "Iris K" : "Guest_12345"); }},
      {"chosen-name mark: only 1 counts on the device",
       [] { Engine::PlayerPrefs::SetInt("oplux_nameManualySet", 2); },
       [] { PlayerProfile::SetIsNameManualySet(true); },
       [](bool written) { EXPECT_EQ(PlayerProfile::IsNameManualySet(), written); }},
      {"chosen-name mark set on the device", [] { Engine::PlayerPrefs::SetInt("oplux_nameManualySet", 1); },
       [] { PlayerProfile::SetIsNameManualySet(false); },
       [](bool written) { EXPECT_EQ(PlayerProfile::IsNameManualySet(), !written); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh install each time: its own device store and data folder.
    Engine::RunWideState::Reset();
    OPLUX::Client::Reset();
    Quenthal::Testing::ShippedCoreHost core;
    ASSERT_TRUE(core.Started());
    c.device();
    c.check(false);
    c.write();
    c.check(true);
  }
  // Runs after the last host has been destroyed, so the final case leaves nothing behind for other
  // tests.
  Engine::RunWideState::Reset();
  OPLUX::Client::Reset();
}

// Offline play runs no data service: the names chosen there stay on the
// device, where the reads find them, instead of being dropped.
TEST(PlayerProfileFallbacks, WithoutADataServiceTheNamesAreKeptOnTheDevice) {
  // The core is reset first so that no data service from an earlier test is found; the check on
  // Data() below confirms it, as the rest would prove nothing with a service running.
  Engine::RunWideState::Reset();
  Orvandel::Core::Reset();
  {
    // The inner block ends the host's life before the resets that follow it.
    Engine::TestHost host;
    ASSERT_EQ(OPLUX::PlayerProfileStore::Data(), nullptr);
    PlayerProfile::SetUserNickname("Ottilie");
    PlayerProfile::SetGeneratedName("Guest_12345");
    PlayerProfile::SetIsNameManualySet(true);
    EXPECT_EQ(PlayerProfile::myNickname(), "Ottilie");
    EXPECT_EQ(PlayerProfile::generatedName(), "Guest_12345");
    EXPECT_TRUE(PlayerProfile::IsNameManualySet());
    // Reads the device store directly, which shows where the name went and not just that the
    // getter returns it.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("MyNickname", ""), "Ottilie");
  }
  Orvandel::Core::Reset();
  Engine::RunWideState::Reset();
}

// A new install must read as defaults without a stored value being needed first.
TEST_F(PlayerProfileTest, NothingStoredReadsEmptyAndUnregistered) {
  EXPECT_EQ(PlayerProfile::playerId(), "");
  EXPECT_FALSE(PlayerProfile::isUserRegistered());
  EXPECT_EQ(PlayerProfile::myNickname(), "");
  EXPECT_FALSE(PlayerProfile::IsNameManualySet());
  EXPECT_FALSE(PlayerProfile::isLoggedInToFacebook());
  EXPECT_EQ(PlayerProfile::league(), 0);
  // An unset avatar is -1 and not 0, and the picture logic depends on it: -1 is what lets the
  // social avatar show.
  EXPECT_EQ(PlayerProfile::avatarId(), -1);
  EXPECT_FALSE(PlayerProfile::previousWeekResults());
  EXPECT_FALSE(PlayerProfile::skornLeagueStatus());
  EXPECT_TRUE(PlayerProfile::regions().empty());
}

// A value that is not saved at once can still be read back at once; saved only tells whether the
// write reaches storage immediately. Moving a setter from one group to the other changes what is
// lost if the game stops before the next save.
TEST_F(PlayerProfileTest, SavedSettersSaveTheContainerAtOnceAndTheOthersLeaveItToItsSavingMode) {
  std::vector<std::string> saves;
  // Listens for the container's save and notes its key, so both the number of saves and the
  // container are checked.
  Data().WillSaveContainer() += Engine::Delegate<void(const std::string&)>(
      [&](const std::string& key) { saves.push_back(key); });
  struct Case {
    const char* name;
    std::function<void()> write;
    std::function<bool()> readBack;
    bool saved;
  };
  const Case cases[] = {
      {"player id", [] { PlayerProfile::SetPlayerId("g_1"); }, [] { return PlayerProfile::playerId() == "g_1"; },
       true},
      {"nickname", [] { PlayerProfile::SetUserNickname("Wren"); },
       [] { return PlayerProfile::myNickname() == "Wren"; }, true},
      {"generated name", [] { PlayerProfile::SetGeneratedName("Fred Q"); },
       [] { return PlayerProfile::generatedName() == "Fred Q"; }, true},
      {"chosen-name mark", [] { PlayerProfile::SetIsNameManualySet(true); },
       [] { return PlayerProfile::IsNameManualySet(); }, true},
      {"restricted invitations", [] { PlayerProfile::SetRestrictedInvitations(true); },
       [] { return PlayerProfile::restrictedInvitations(); }, true},
      {"avatar id", [] { PlayerProfile::SetAvatarId(5); }, [] { return PlayerProfile::avatarId() == 5; }, true},
      {"avatar", [] { PlayerProfile::SetAvatar("knight"); }, [] { return PlayerProfile::avatar() == "knight"; },
       true},
      {"small custom data", [] { PlayerProfile::SetSmallCustomDataJson(R"({"power":1})"); },
       [] { return PlayerProfile::smallCustomDataJson() == R"({"power":1})"; }, true},
      {"custom data", [] { PlayerProfile::SetCustomData(std::string("party")); },
       [] { return PlayerProfile::GetCustomData<std::string>() == "party"; }, true},
      {"data point id", [] { PlayerProfile::SetPlayerProfileId("dp-1"); },
       [] { return PlayerProfile::userData().dataPointId == "dp-1"; }, true},
      {"league", [] { PlayerProfile::SetLeague(2); }, [] { return PlayerProfile::league() == 2; }, false},
      {"league week", [] { PlayerProfile::SetPreviousLeagueWeek(7); },
       [] { return PlayerProfile::previousLeagueWeek() == 7; }, false},
      {"preferred region", [] { PlayerProfile::SetPreferredRegion("eu"); },
       [] { return PlayerProfile::preferredRegion() == "eu"; }, false},
      {"regions", [] { PlayerProfile::SetRegions({"eu", "us"}); },
       [] { return PlayerProfile::regions() == std::vector<std::string>{"eu", "us"}; }, false},
      {"country", [] { PlayerProfile::SetCountry("PL"); }, [] { return PlayerProfile::country() == "PL"; }, false},
      {"last week's results",
       [] {
         // The result is stored as a whole and compared field by field after reading, so its text
         // form has to carry league, chunk id and rank.
         OPLUX::LeagueResult result;
         result.league = 3;
         result.chunkId = "c-9";
         result.rank = 2;
         PlayerProfile::SetPreviousWeekResults(result);
       },
       [] {
         const auto read = PlayerProfile::previousWeekResults();
         return read && read->league == 3 && read->chunkId == "c-9" && read->rank == 2;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before every write so that a row sees its own saves only.
    saves.clear();
    c.write();
    // The whole list is compared, so a setter that saved twice would fail just like one that did
    // not save at all.
    EXPECT_EQ(saves, c.saved ? std::vector<std::string>{"Cloud"} : std::vector<std::string>{});
    EXPECT_TRUE(c.readBack());
  }
}

// These values belong to the device and not to the player's container, so they do not travel with
// it. Being logged in to the social network follows from the stored id alone.
TEST_F(PlayerProfileTest, DeviceValuesAreWrittenToTheDeviceStore) {
  PlayerProfile::SetFacebookId("fb-1");
  PlayerProfile::SetRealName("Ann Lee");
  PlayerProfile::SetMyLink("https://example.invalid/p/1");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("oplux_facebookId"), "fb-1");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("RealName"), "Ann Lee");
  EXPECT_EQ(Engine::PlayerPrefs::GetString("MyLink"), "https://example.invalid/p/1");
  EXPECT_TRUE(PlayerProfile::isLoggedInToFacebook());
  EXPECT_FALSE(Data().ContainsPropertyKey("oplux_facebookId"));
}

// The event comes once per call and carries the new name, which is also in the container by then.
TEST_F(PlayerProfileTest, SettingTheNicknameAnnouncesItAsReadBack) {
  std::vector<std::string> heard;
  PlayerProfile::facebookNameSet += [&](const std::string& name) { heard.push_back(name); };
  PlayerProfile::SetUserNickname("Brann");
  EXPECT_EQ(heard, std::vector<std::string>{"Brann"});
  EXPECT_EQ(Stored<std::string>("oplux_nickname"), "Brann");
}

TEST_F(PlayerProfileTest, AnUnreadableStoredUserDataReadsAsANewRecordAndStaysUntilTheNextWrite) {
  // Written past the setters, as raw text that the record's parser cannot read.
  Data().SetPropertyValue<std::string>("oplux_userData", "{not json", Container());
  EXPECT_EQ(PlayerProfile::avatarId(), -1);
  // Reading hands out a default record but leaves the bad text where it is. Only the next setter
  // replaces it, with a new record holding its own change.
  EXPECT_EQ(Stored<std::string>("oplux_userData"), "{not json");
  PlayerProfile::SetAvatarId(3);
  EXPECT_EQ(PlayerProfile::avatarId(), 3);
}

// The text form is a leading "-1", the separator "|||", and the record as a JSON object. Whatever
// does not fit gives a default record and no error, so callers cannot tell a damaged text from a
// new player.
TEST(UserDataText, ATextWithoutItsRecordGivesANewOneAndToStringCarriesAllFourFields) {
  // In the fifth text two separators stand side by side: cut at "|||" it gives "-1", an empty part
  // and the object, and the empty second part is what gets read, so the 4 is never seen. The last
  // is valid JSON but an array, not an object.
  for (const char* text : {"", "no separator", "-1|||", "-1|||{broken", "-1||||||{\"A\":4}", "-1|||[1,2]"}) {
    SCOPED_TRACE(text);
    const UserData data = UserData::FromString(text);
    EXPECT_EQ(data.avatarId, -1);
    EXPECT_TRUE(data.stats.IsNull());
    EXPECT_EQ(data.dataPointId, "");
    EXPECT_TRUE(data.customData.IsNull());
  }
  UserData record;
  record.avatarId = 7;
  record.stats = Engine::JsonValue(Engine::JsonObject{{"W", Engine::JsonValue(3)}});
  record.dataPointId = "dp-9";
  record.customData = Engine::JsonValue("party");
  const std::string text = record.ToString();
  // rfind from position 0 tests for a prefix. The leading -1 is fixed text and not the avatar id,
  // which is 7 here.
  EXPECT_EQ(text.rfind("-1|||{", 0), 0u) << text;
  const UserData back = UserData::FromString(text);
  EXPECT_EQ(back.avatarId, 7);
  EXPECT_EQ(back.stats, record.stats);
  EXPECT_EQ(back.dataPointId, "dp-9");
  EXPECT_EQ(back.customData, Engine::JsonValue("party"));

  // A separator inside the record's own text cuts it, so it reads as new.
  record.customData = Engine::JsonValue("party|||records");
  // The cut falls in the middle of the JSON, so what is left does not parse. Custom data must
  // therefore not contain "|||", or the avatar, statistics and data point id are lost along with
  // it.
  EXPECT_EQ(UserData::FromString(record.ToString()).avatarId, -1);
}

// GetCountryCode asks the device each time, while country() asks it once and keeps the answer.
TEST_F(PlayerProfileTest, TheCountryIsTheDevicesUntilOneIsStoredAndZZWhenTheDeviceNamesNone) {
  struct Case {
    const char* culture;
    const char* code;
  };
  // The country is the part after the hyphen. "en" names a language only, so it gives ZZ just as
  // an empty name does.
  for (const Case& c : {Case{"pl-PL", "PL"}, Case{"en", "ZZ"}, Case{"", "ZZ"}}) {
    SCOPED_TRACE(c.culture);
    Engine::Device::SetCurrentCultureName(std::string(c.culture));
    EXPECT_EQ(PlayerProfile::GetCountryCode(), c.code);
  }
  Engine::Device::SetCurrentCultureName(std::string("de-AT"));
  EXPECT_EQ(PlayerProfile::country(), "AT") << "the first read stores the device's";
  Engine::Device::SetCurrentCultureName(std::string("pl-PL"));
  // The device has moved to PL, but the stored AT stays until SetCountry replaces it.
  EXPECT_EQ(PlayerProfile::country(), "AT");
  PlayerProfile::SetCountry("NZ");
  EXPECT_EQ(PlayerProfile::country(), "NZ");
}

TEST_F(PlayerProfileTest, ThePlayersPictureIsTheOneSetByHandElseTheSocialAvatarWhileTheAvatarIdIsMinusOne) {
  // Both images are empty; they are told apart by their pointers, so the test shows which object
  // is returned and not what is in it.
  const auto social = std::make_shared<const Engine::DecodedImage>();
  const auto chosen = std::make_shared<const Engine::DecodedImage>();
  std::vector<PlayerProfile::Picture> announced;
  PlayerProfile::facebookAvatarSet += [&](const PlayerProfile::Picture& p) { announced.push_back(p); };
  EXPECT_EQ(PlayerProfile::playerPicture(), nullptr);
  PlayerProfile::SetUserFacebookAvatar(social);
  EXPECT_EQ(announced, std::vector<PlayerProfile::Picture>{social});
  EXPECT_EQ(PlayerProfile::playerPicture(), social);
  // The avatar id 5 only hides the social picture, and no picture is returned in its place.
  PlayerProfile::SetAvatarId(5);
  EXPECT_EQ(PlayerProfile::playerPicture(), nullptr) << "an avatar of its own hides the social one";
  PlayerProfile::SetPlayerPictureManually(chosen);
  // The id is still 5, so a picture set by hand is looked at before the avatar id is.
  EXPECT_EQ(PlayerProfile::playerPicture(), chosen);
}

// The stored flag and the getter may disagree: the flag is kept as written, and the getter also
// asks whether somebody is logged in.
TEST_F(PlayerProfileTest, TheSocialAvatarFlagCountsOnlyWhileTheSocialNetworkHasAUser) {
  // The desktop's social network has no logged-in user.
  PlayerProfile::SetAvatarId(4);
  PlayerProfile::SetUserFacebookAvatarAsPlayerPicture();
  EXPECT_TRUE(Stored<bool>("BETTING_isFacebookAvatarSetAsPlayerPicture"));
  EXPECT_FALSE(PlayerProfile::isFacebookAvatarSetAsPlayerPicture());
  EXPECT_EQ(PlayerProfile::avatarId(), -1) << "the social picture stands for the player";
}

TEST_F(PlayerProfileTest, TheOtherTitlesLeagueStatusIsKeptScrambledInMemoryAndAnnounced) {
  int changes = 0;
  PlayerProfile::SkornLeagueStatusChanged += [&] { ++changes; };
  OPLUX::SkornLeagueStatus status;
  status.trophiesCount = 1200;
  status.league = 4;
  status.seasonScore = OPLUX::SeasonScore{};
  status.seasonScore->bestScore = 77;
  PlayerProfile::SetSkornLeagueStatus(status);
  EXPECT_EQ(changes, 1);
  // The status is serialized the same way here to know how long its clear text is.
  const std::string clear = OPLUX::JsonSerializer::Serialize(status).ToJson();
  // The scrambled form is exactly as long as the clear text, so the scrambling adds no prefix or
  // padding. A reader that relied on either would break.
  ASSERT_EQ(PlayerProfile::encryptedSkornLeagueStatus.size(), clear.size());
  const auto read = PlayerProfile::skornLeagueStatus();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->trophiesCount, 1200);
  EXPECT_EQ(read->league, 4);
  // The player's record takes its season score from this status, so it has none until a status is
  // set.
  EXPECT_EQ(PlayerProfile::GetPlayerData().seasonScore->bestScore, 77);
  // Clearing the status is announced like setting it, so listeners must be ready to find nothing
  // there.
  PlayerProfile::SetSkornLeagueStatus(std::nullopt);
  EXPECT_FALSE(PlayerProfile::skornLeagueStatus());
  EXPECT_EQ(changes, 2);
}

TEST_F(PlayerProfileTest, ThePlayersRecordCarriesTheProfileAndTheCurrentStatistics) {
  // The record's id comes from the configuration. The profile's own id is not set in this test,
  // yet data.id is filled.
  OPLUX::Configuration::SetPlayerId("g_42");
  PlayerProfile::SetUserNickname("Keld");
  PlayerProfile::SetFacebookId("fb-3");
  PlayerProfile::SetCountry("PL");
  PlayerProfile::SetLeague(6);
  PlayerProfile::SetPlayerProfileId("dp-5");
  OPLUX::LevellingManager::SetLevel(4);
  OPLUX::Statistics::Win();
  const OPLUX::PlayerData data = PlayerProfile::GetPlayerData();
  EXPECT_EQ(data.id, "g_42");
  EXPECT_EQ(data.name, "Keld");
  EXPECT_EQ(data.facebookId, "fb-3");
  EXPECT_EQ(data.country, "PL");
  EXPECT_EQ(data.league, 6);
  // The same level appears in two forms: 4 in the record, and 5 from PlayerProfile::level(), which
  // adds one for display. Mixing them up shifts the shown level by one.
  EXPECT_EQ(data.level, 4) << "the stored level, counted from 0";
  EXPECT_EQ(PlayerProfile::level(), 5);
  EXPECT_EQ(data.userData.dataPointId, "dp-5");
  // The one win recorded above is read from the current statistics when the record is built.
  EXPECT_EQ(data.userData.stats["W"].AsInt(), 1);
  EXPECT_FALSE(data.seasonScore);
  EXPECT_TRUE(data.isUser());
  EXPECT_TRUE(data.isFacebook());
  EXPECT_TRUE(data.pictureLink().has_value());
  // The statistics go into the copy that is handed out; the stored user data keeps its null.
  EXPECT_TRUE(PlayerProfile::userData().stats.IsNull()) << "the stored record is left as it was";
}

// Without a level there is no visible level either, so a missing one is not shown as 1.
TEST(PlayerDataRecord, TheLevelIsWidenedAndShownPlusOne) {
  const OPLUX::PlayerData none("p", "n", std::nullopt, UserData{});
  EXPECT_FALSE(none.level);
  EXPECT_FALSE(none.visibleLevel());
  EXPECT_FALSE(none.isFacebook());
  EXPECT_FALSE(none.pictureLink());
  const OPLUX::PlayerData some("p", "n", 2147483647, "fb", UserData{});
  EXPECT_EQ(some.level, 2147483647);
  // 2147483647 is the largest 32-bit value, so the one is added after widening to 64 bits. Added
  // before, it would overflow.
  EXPECT_EQ(some.visibleLevel(), 2147483648LL) << "no 32-bit overflow";
  EXPECT_TRUE(some.isFacebook());
  EXPECT_EQ(OPLUX::PlayerData().userData.avatarId, -1);
}

}  // namespace
