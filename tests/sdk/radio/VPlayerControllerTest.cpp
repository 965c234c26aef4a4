// The radio's controller against the loopback music service: breaks before
// the first song and after every ad_frequency songs, pause and resume,
// the last played playlist, skip, relogin after a music error, the ad's
// status line and the listening-time ticks. The one ad network answers
// empty, so each break ends with its error; the last cases play real ads
// from the loopback ad networks, or have no network at all.

#include "sdk/radio/VPlayerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "sdk/radio/VMusicPlayback.h"
#include "sdk/radio/VPlayableAd.h"
#include "tests/sdk/radio/RadioControllerHost.h"
#include "tests/support/AudioAdNetworksFake.h"

namespace BrevundMusicStreaming {
namespace {

using Strings = std::vector<std::string>;

class VPlayerControllerTest : public Testing::RadioControllerHost {
 protected:
  bool WaitForSongs(int count) {
    return Wait([&] { return songStarts >= count; });
  }
  // The events with every song title turned into "song".
  Strings Shape() const {
    Strings shape;
    for (const auto& event : events) shape.push_back(event.rfind("Song ", 0) == 0 ? "song" : event);
    return shape;
  }
  std::shared_ptr<Playlist> PlaylistWithId(int32_t id) { return controller->Catalogue()->GetPlaylistByID(id); }
};

TEST_F(VPlayerControllerTest, BreaksComeBeforeTheFirstSongAndAfterEveryAdFrequencySongs) {
  StartRadioAndWait();
  EXPECT_FALSE(VSettings::IsPreRollAdPlayed());
  controller->Play();
  ASSERT_TRUE(WaitForSongs(6)) << ::testing::PrintToString(events);
  const Strings shape = Shape();
  EXPECT_EQ(Strings(shape.begin(), shape.begin() + 8),
            (Strings{"break", "song", "song", "song", "break", "song", "song", "song"}));
  // The pre-roll asked the network once, the mid-roll once more.
  EXPECT_EQ(service.Count(EmptyAdPath), 2u);
  EXPECT_TRUE(VSettings::IsPreRollAdPlayed());
  // Songs come from the playlist stored or the first one: Rock.
  EXPECT_EQ(controller->CurrentPlaylist()->id, 1);
  EXPECT_EQ(controller->CurrentSong()->playlist, 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(VStrings::LAST_PLAYED), 1);
  // Each song that ended was reported as played, not skipped.
  ASSERT_TRUE(Wait([this] { return Posts(VStrings::ANALYTICS_PLAYBACK).size() >= 5; }));
  const Strings played = Posts(VStrings::ANALYTICS_PLAYBACK);
  EXPECT_NE(played[0].find(R"("state":1)"), std::string::npos) << played[0];
}

TEST_F(VPlayerControllerTest, WithAdFrequencyZeroOnlyThePreRollPlays) {
  SetCatalogue(AppSettings(0));
  StartRadioAndWait();
  controller->Play();
  ASSERT_TRUE(WaitForSongs(5)) << ::testing::PrintToString(events);
  const Strings shape = Shape();
  EXPECT_EQ(Strings(shape.begin(), shape.begin() + 6), (Strings{"break", "song", "song", "song", "song", "song"}));
  EXPECT_EQ(service.Count(EmptyAdPath), 1u);
  EXPECT_FALSE(controller->PlayAdNext());
}

TEST_F(VPlayerControllerTest, PlayAfterPauseResumesTheSameSongButStartsAnotherPlaylistsNext) {
  service.SetSongSeconds(30);
  StartRadioAndWait();
  controller->Play();
  ASSERT_TRUE(WaitForSongs(1));
  const std::shared_ptr<Song> first = controller->CurrentSong();
  controller->Pause();
  EXPECT_TRUE(controller->IsPaused());
  EXPECT_FALSE(controller->MusicPlayback()->Source()->IsPlaying());
  events.clear();
  controller->Play();
  EXPECT_EQ(controller->CurrentSong(), first);
  EXPECT_TRUE(controller->MusicPlayback()->Source()->IsPlaying());
  // The resume tells the song's start again, then that it resumed.
  EXPECT_EQ(events, (Strings{first->title, "resumed"}));
  EXPECT_EQ(controller->SongCounter(), 1);

  controller->Pause();
  events.clear();
  controller->Play(PlaylistWithId(2));
  ASSERT_TRUE(WaitForSongs(2));
  EXPECT_EQ(controller->CurrentSong()->playlist, 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "resumed"), 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(VStrings::LAST_PLAYED), 2);
}

TEST_F(VPlayerControllerTest, TheLastPlayedPlaylistIsStoredEvenWithAnEmptyCatalogueAndTakenAtTheNextStart) {
  SetCatalogue(AppSettings(3), /*empty=*/true);
  BrevundPlayer* player = StartRadioAndWait();
  auto jazz = std::make_shared<Playlist>();
  jazz->id = 2;
  jazz->title = "Jazz";
  controller->Play(jazz);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(VStrings::LAST_PLAYED), 2);
  EXPECT_TRUE(events.empty());

  // The next start of the radio, with the full catalogue.
  Engine::Object::Destroy(player->GetGameObject());
  host.Step(1);
  EXPECT_EQ(VPlayerController::Instance(), nullptr);
  SetCatalogue(AppSettings(3));
  StartRadioAndWait();
  EXPECT_EQ(controller->CurrentPlaylist()->id, 2);
  EXPECT_EQ(controller->CurrentPlaylist()->title, "Jazz");
}

TEST_F(VPlayerControllerTest, SkipPlaysWhenStoppedSkipsTheAdInABreakAndPostsNoSongThere) {
  service.SetSongSeconds(30);
  // A network whose server never answers keeps the break waiting.
  service.Stall("ads/stall");
  SetCatalogue(AppSettings(3, 180, "ads/stall"));
  StartRadioAndWait();
  ASSERT_TRUE(Wait([this] { return BrevundPlayer::Instance()->GetAdManager()->Networks().size() == 1; }));
  EXPECT_TRUE(controller->IsStopped());
  controller->Skip();  // stopped: as Play, which starts the pre-roll break
  ASSERT_TRUE(Wait([this] { return service.Count("ads/stall") == 1; }));
  EXPECT_FALSE(controller->IsStopped());
  EXPECT_FALSE(controller->IsInteractable());
  EXPECT_EQ(controller->CurrentSong(), nullptr);
  controller->Skip();  // in the break: the ad's to skip; no ad yet, so the request goes on
  TestSupport::SettleNet(host);
  EXPECT_EQ(service.Count("ads/stall"), 1u);
  EXPECT_EQ(songStarts, 0);
  EXPECT_TRUE(Posts(VStrings::ANALYTICS_PLAYBACK).empty());
}

TEST_F(VPlayerControllerTest, AMusicErrorMakesTheNextPlayLogInAgainAndOnlyThePlayAfterThatPlays) {
  service.SetSongSourceReply(std::string(R"({"music":{}})"));
  StartRadioAndWait();
  controller->Play();
  ASSERT_TRUE(Wait([this] { return controller->CurrentState().IsError; }));
  EXPECT_EQ(controller->CurrentState().StatusText, "No internet connection: Could not get audio clip");
  EXPECT_EQ(events.back(), "error: No internet connection: Could not get audio clip");

  service.SetSongSourceReply(std::nullopt);
  const size_t logins = service.Count(VStrings::CATALOGUE);
  const int songsBefore = songStarts;
  controller->Play();
  EXPECT_EQ(controller->CurrentState().StatusText, "Retrying...");
  EXPECT_FALSE(controller->CurrentState().IsError);
  EXPECT_FALSE(controller->IsInteractable());
  ASSERT_TRUE(Wait([&] { return catalogues == 2; }));
  EXPECT_EQ(service.Count(VStrings::CATALOGUE), logins + 1);
  TestSupport::SettleNet(host);
  EXPECT_EQ(songStarts, songsBefore);

  // The song that failed is not resumed (its clip never came): the next one starts.
  events.clear();
  controller->Play();
  ASSERT_TRUE(WaitForSongs(songsBefore + 1)) << ::testing::PrintToString(events);
  EXPECT_FALSE(controller->CurrentState().IsError);
  EXPECT_EQ(std::count(events.begin(), events.end(), "resumed"), 0) << ::testing::PrintToString(events);
  ASSERT_TRUE(controller->CurrentSong());
  EXPECT_TRUE(controller->MusicPlayback()->Source()->IsPlaying());
}

TEST_F(VPlayerControllerTest, AnAdsLinkTextOfUpToThreeCharactersIsTheStatusLine) {
  StartRadioAndWait();
  struct Case {
    std::string linkText;
    std::string status;
  };
  for (const Case& c : std::vector<Case>{{"Ad!", "Ad!"},
                                         {"Ads!", "Advertisement playing..."},
                                         {"Åäö", "Åäö"},
                                         {"Visit us", "Advertisement playing..."}}) {
    SCOPED_TRACE(c.linkText);
    auto ad = std::make_shared<VPlayableAd>();
    ad->LinkText = c.linkText;
    controller->OnAdPlaybackStarted(ad);
    EXPECT_EQ(controller->CurrentState().StatusText, c.status);
    EXPECT_EQ(controller->CurrentAd(), ad);
    EXPECT_FALSE(controller->IsInteractable());
  }
  // An empty link text leaves the line as it was.
  controller->OnAdPlaybackStarted(std::make_shared<VPlayableAd>());
  EXPECT_EQ(controller->CurrentState().StatusText, "Advertisement playing...");
}

TEST_F(VPlayerControllerTest, ListeningTicksPostTheGrowingListeningTimeFromTheFirstPlayOn) {
  SetCatalogue(AppSettings(3), /*empty=*/true);
  StartRadioAndWait();
  host.StepSeconds(400);
  EXPECT_TRUE(Posts(VStrings::ANALYTICS_SESSION).empty());
  controller->Play();  // an empty catalogue plays nothing, but the session runs
  controller->Stop();
  host.StepSeconds(540.05);
  ASSERT_TRUE(Wait([this] { return Posts(VStrings::ANALYTICS_SESSION).size() >= 3; }));
  EXPECT_EQ(Posts(VStrings::ANALYTICS_SESSION),
            (Strings{R"({"duration":180})", R"({"duration":360})", R"({"duration":540})"}));
  EXPECT_EQ(controller->TimeCounter(), 3);
}

TEST_F(VPlayerControllerTest, WithoutAConnectionPlayChangesNothing) {
  StartRadioAndWait();
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  controller->Play();
  EXPECT_FALSE(controller->PlayerSessionActive());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(VStrings::LAST_PLAYED));
  TestSupport::SettleNet(host);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(controller->IsStopped());
}

TEST_F(VPlayerControllerTest, WithoutAdNetworksEveryBreakEndsAtOnceAndTheSongsGoOn) {
  SetCatalogue(AppSettingsWith(2, ""));
  StartRadioAndWait();
  controller->Play();
  // The pre-roll and the breaks after songs 2 and 4 find no network to ask.
  ASSERT_TRUE(WaitForSongs(5)) << ::testing::PrintToString(events);
  EXPECT_TRUE(VSettings::IsPreRollAdPlayed());
  EXPECT_EQ(controller->CurrentSong()->playlist, 1);
}

// Breaks that play real ads: the one network is the loopback ad networks'
// AdsWizz, its pre-roll and mid-roll replies scripted per test; web pages
// the radio opens are recorded, not opened.
class VPlayerControllerAdTest : public VPlayerControllerTest {
 protected:
  VPlayerControllerAdTest() {
    Engine::Device::SetURLOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~VPlayerControllerAdTest() override { Engine::Device::SetURLOpener(nullptr); }

  void Serve(const std::string& roll, const TestSupport::ScriptedAudioAd& ad) {
    ads.SetVast(std::string(TestSupport::AudioAdNetworksFake::AdsWizzPath) + "/" + roll, ads.Inline(ad));
  }
  static TestSupport::ScriptedAudioAd LongAd(const std::string& id) {
    TestSupport::ScriptedAudioAd ad = TestSupport::ScriptedAudioAd::Named(id);
    ad.duration = "00:00:30.000";
    return ad;
  }
  void StartWithTheAdNetwork(int adFrequency) {
    const std::string path = TestSupport::AudioAdNetworksFake::AdsWizzPath;
    SetCatalogue(AppSettingsWith(adFrequency, TestSupport::AudioAdNetworksFake::NetworkBlock(
                                                  "adswizz", ads.Url(path + "/pre?"), ads.Url(path + "/mid?"))));
    StartRadioAndWait();
    ASSERT_TRUE(Wait([] { return BrevundPlayer::Instance()->GetAdManager()->Networks().size() == 1; }));
    controller->controllerAdStartedEvent += [this] { ++adStarts; };
    controller->controllerAdFinishedEvent += [this] { ++adFinishes; };
  }
  bool Hit(const std::string& hit) {
    return Wait([&] { return !ads.Hits(hit).empty(); });
  }

  TestSupport::AudioAdNetworksFake ads;
  Strings opened;
  int adStarts = 0;
  int adFinishes = 0;
};

TEST_F(VPlayerControllerAdTest, SkipInAMidRollSkipsThePlayingAdAndPostsNoSong) {
  ads.SetAdSeconds(30);
  Serve("mid", LongAd("mid"));
  StartWithTheAdNetwork(1);
  controller->Play();  // the pre-roll finds no ad; song 1, then the mid-roll's ad
  ASSERT_TRUE(Wait([&] { return adStarts == 1; })) << ::testing::PrintToString(events);
  EXPECT_EQ(songStarts, 1);
  EXPECT_EQ(controller->CurrentSong(), nullptr);
  EXPECT_TRUE(controller->AdPlayback()->Source()->IsPlaying());
  EXPECT_FALSE(controller->IsStopped());

  controller->Skip();
  EXPECT_EQ(adFinishes, 1);
  EXPECT_EQ(controller->CurrentAd(), nullptr);
  ASSERT_TRUE(WaitForSongs(2));
  ASSERT_TRUE(Hit("track/mid/skip"));
  // Song 2 ends and the next mid-roll plays: only the two songs played out
  // were posted, as played; the skip in the break posted nothing.
  ASSERT_TRUE(Wait([&] { return adStarts == 2 && Posts(VStrings::ANALYTICS_PLAYBACK).size() >= 2; }));
  const Strings posts = Posts(VStrings::ANALYTICS_PLAYBACK);
  for (const std::string& post : posts) EXPECT_NE(post.find(R"("state":1)"), std::string::npos) << post;
}

TEST_F(VPlayerControllerAdTest, APlayingAdIsTheStatusLineAndItsLinkOpensWhileTheAdWaits) {
  ads.SetAdSeconds(30);
  TestSupport::ScriptedAudioAd ad = LongAd("pre");
  ad.linkText = "Ad!";  // too short for the ad: it reads "Advertisement"
  ad.clickThrough = "https://spot.invalid/offer";
  Serve("pre", ad);
  StartWithTheAdNetwork(3);
  controller->Stop();
  controller->OpenURL();  // the idle title links to the service's site
  EXPECT_EQ(opened, Strings{"https://radio.placeholder.invalid/"});

  controller->Play();
  ASSERT_TRUE(Wait([&] { return adStarts == 1; })) << ::testing::PrintToString(events);
  EXPECT_EQ(controller->CurrentState().StatusText, "Advertisement playing...");
  EXPECT_FALSE(controller->IsInteractable());
  controller->OpenURL();
  EXPECT_EQ(opened.back(), "https://spot.invalid/offer");
  EXPECT_FALSE(controller->AdPlayback()->Source()->IsPlaying());
  ASSERT_TRUE(Hit("track/pre/pause"));

  // Pause and Play take the break up where it waits, and it plays out.
  controller->Pause();
  controller->Play();
  EXPECT_TRUE(controller->AdPlayback()->Source()->IsPlaying());
  ASSERT_TRUE(Hit("track/pre/resume"));
  ASSERT_TRUE(Wait([&] { return adFinishes == 1; }));
  ASSERT_TRUE(WaitForSongs(1));
  EXPECT_EQ(songStarts, 1);
  ASSERT_TRUE(Wait([&] { return controller->CurrentState().StatusText.rfind("Rock: ", 0) == 0; }));
  controller->OpenURL();  // a song links to its page
  EXPECT_EQ(opened.back(), controller->CurrentSong()->site);
  EXPECT_EQ(opened.size(), 3u);
}

}  // namespace
}  // namespace BrevundMusicStreaming
