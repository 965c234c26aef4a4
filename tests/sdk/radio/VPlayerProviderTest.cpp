// The radio's provider and the game's facade: the radio exists only with
// the player's consent and where the device's country is listed, starts
// with the GDPR in effect, and a promoted track replaces the next song
// when the count on a promoting playlist comes round.

#include "sdk/radio/VPlayerProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "data/consent/ConsentTypes.h"
#include "data/consent/IConsentService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/providers/ProviderClasses.h"
#include "sdk/crosspromo/PMCrossPromoMusicDataCollection.h"
#include "sdk/radio/VPlayer.h"
#include "sdk/radio/VPlayerCrosspromo.h"
#include "tests/sdk/radio/RadioControllerHost.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace BrevundMusicStreaming {
namespace {

using PM::VPlayer;
using PM::VPlayerProvider;
using Strings = std::vector<std::string>;

// Runs the provider and the VPlayer facade over the loopback music service. The controller's
// events land in the base host's list, while what the facade tells goes into started, info and
// ready, so a test can check either side. Promoted tracks and radio songs share the one started
// list, in the order they were told.
class VPlayerProviderTest : public Testing::RadioControllerHost {
 protected:
  // The device's country is fixed here, so the parameter with the listed countries decides whether
  // a test's radio is offered.
  VPlayerProviderTest() { pm.deviceLocalization = "PL"; }

  // Consent is set before Initialize because the provider decides at its start: a
  // ChangeConsent(true) after a refused start builds no radio.
  VPlayerProvider* Provider(bool consent) {
    auto* provider = Engine::GameObject::Create("VPlayerProvider")->AddComponent<VPlayerProvider>();
    provider->SetConsent(consent);
    return provider;
  }
  // The one-element list carries the application id, which ends up in
  // BrevundPlayer::BrevundApplicationID. The provider also moves itself under the given parent.
  void Initialize(VPlayerProvider* provider) { provider->Initialize(parent->GetTransform(), {service.ApplicationId()}); }
  // The radio is a child object of the provider, found by name. Null means it was not built, which
  // is how the refusal cases are checked.
  static Engine::GameObject* Radio(VPlayerProvider* provider) {
    Engine::Transform* found = provider->GetTransform()->Find(BrevundPlayer::ObjectName);
    return found ? found->GetGameObject() : nullptr;
  }
  size_t Lines(const std::string& line) const { return log.Count(Engine::LogType::Info, "INFO : " + line); }

  // Builds the radio through the provider and waits for the facade's playlists.
  VPlayerProvider* BuildRadio() {
    // The country list has to be in place before Initialize. A provider that has started does not
    // build the radio for a list that arrives later.
    pm.remote[VPlayerProvider::AvailableLocalizationsKey] = "DE;PL";
    VPlayerProvider* provider = Provider(true);
    Initialize(provider);
    controller = VPlayerController::Instance();
    // A helper that returns a value cannot use ASSERT_TRUE, which returns void on failure. The
    // check is therefore non-fatal, and the condition below keeps a missing controller from being
    // dereferenced.
    EXPECT_TRUE(controller);
    if (controller) Listen(*controller);
    VPlayer& facade = VPlayer::Instance();
    // Listeners are attached before any wait, while the catalogue is still on its way, so the
    // ready event cannot slip past them.
    facade.PlaybackStartedEvent += [this](const std::string& song, const std::string&) { started.push_back(song); };
    // The prefix keeps a resume apart from a plain start in the same list: a paused and resumed
    // "Promo" adds "resumed Promo".
    facade.PlaybackResumedEvent += [this](const std::string& song, const std::string&) {
      started.push_back("resumed " + song);
    };
    // Records the first link's address, or "none" when no links come. Links that are present must
    // hold at least one entry, since begin() is dereferenced.
    facade.AdditionalInfoEvent += [this](const VPlayer::Links& links, const VPlayer::Banner&) {
      info.push_back(links ? links->begin()->second : "none");
    };
    // The facade is read inside the callback, so the record shows what a listener finds at that
    // very moment and not what is filled in later. One entry is added per call, so the list's size
    // also tells how often the event came.
    facade.PlaylistReadyEvent += [this] {
      const VPlayer& told = VPlayer::Instance();
      ready.push_back({told.Available(), told.Playlists().size(), told.CurrentPlaylist() != nullptr});
    };
    EXPECT_TRUE(Wait([] { return VPlayer::Instance().Available(); }));
    return provider;
  }

  // What the facade showed when it told its playlists were ready.
  struct Ready {
    bool available = false;
    size_t playlists = 0;
    bool current = false;
  };

  Quenthal::Testing::RemoteParametersFake pm;
  Engine::GameObject* parent = Engine::GameObject::Create("PlatformPluginManager");
  Strings started;
  Strings info;
  std::vector<Ready> ready;
};

// Goes through the plugin manager and stored consent instead of SetConsent. The same record is
// initialised twice, first with consent denied and then granted, so the stored status is what
// makes the difference.
TEST_F(VPlayerProviderTest, TheRegistryBuildsTheRadioFromItsRecordOnlyWithThePlayersGrantedConsent) {
  using Orvandel::Privacy::ConsentStatus;
  using Orvandel::Privacy::ConsentType;
  Quenthal::Testing::ShippedCoreHost core(host);
  ASSERT_TRUE(core.Started());
  PM::RegisterProviderClasses();
  pm.remote["BREVUND_APP_ID"] = service.ApplicationId();
  pm.remote[VPlayerProvider::AvailableLocalizationsKey] = "PL";
  const std::string key = "consent_status_" + Orvandel::Privacy::ToText(ConsentType::AdvertisingIdentifier);
  auto* engine = PM::PlatformPluginManager::Create(nullptr);
  // The record names the parameter, not the id itself. The id set under BREVUND_APP_ID above is
  // looked up and reaches the player, as the later check on BrevundApplicationID shows.
  const PM::PMProvider record{"BRV", "VPlayerProvider", {"BREVUND_APP_ID"}};

  Engine::PlayerPrefs::SetInt(key, static_cast<int>(ConsentStatus::Denied));
  engine->InitProvider("BRV", record);
  auto* refused = dynamic_cast<VPlayerProvider*>(engine->ProvidersManager()->Item("BRV"));
  // Refused consent still leaves a provider registered under the key; it is only the radio below
  // it that is missing.
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(Radio(refused), nullptr);
  EXPECT_EQ(Lines(VPlayerProvider::NoConsentLine), 1u);

  // Granted, a provider born anew builds the radio with the record's id.
  Engine::Object::Destroy(refused->GetGameObject());
  host.Step(1);
  Engine::PlayerPrefs::SetInt(key, static_cast<int>(ConsentStatus::Granted));
  engine->InitProvider("BRV", record);
  auto* provider = dynamic_cast<VPlayerProvider*>(engine->ProvidersManager()->Item("BRV"));
  ASSERT_NE(provider, nullptr);
  ASSERT_NE(Radio(provider), nullptr);
  EXPECT_EQ(BrevundPlayer::Instance()->BrevundApplicationID, service.ApplicationId());
  EXPECT_TRUE(Wait([] { return VPlayer::Instance().Available(); }));
  // The application id is sent as the whole Authorization value of the first catalogue request,
  // with no scheme in front.
  EXPECT_EQ(service.Requests(VStrings::CATALOGUE).at(0).Header("Authorization"), service.ApplicationId());
  EXPECT_TRUE(provider->IsProviderEnable());
}

// The country is listed, so consent is the only obstacle. Three Initialize calls, the last after
// consent was given, still leave one log line and no radio, and the provider does not count as
// initialised.
TEST_F(VPlayerProviderTest, WithoutConsentThereIsNoRadioAndOneLineSaysSo) {
  pm.remote[VPlayerProvider::AvailableLocalizationsKey] = "PL";
  VPlayerProvider* provider = Provider(false);
  Initialize(provider);
  Initialize(provider);
  provider->ChangeConsent(true);
  Initialize(provider);
  EXPECT_EQ(Radio(provider), nullptr);
  EXPECT_EQ(BrevundPlayer::Instance(), nullptr);
  EXPECT_FALSE(provider->IsProviderEnable());
  EXPECT_FALSE(VPlayerProvider::AlreadyInitialized());
  EXPECT_EQ(Lines(VPlayerProvider::NoConsentLine), 1u);
  EXPECT_TRUE(service.Requests().empty());
}

// Unlike missing consent, a country that is not offered counts as a completed start: the provider
// is enabled, marked initialised and moved under its parent, only without a radio.
TEST_F(VPlayerProviderTest, AnEmptyCountryListBuildsNoRadioButTheProviderIsEnabledAndStartsOnce) {
  VPlayerProvider* provider = Provider(true);
  Initialize(provider);
  EXPECT_EQ(Radio(provider), nullptr);
  EXPECT_TRUE(provider->IsProviderEnable());
  EXPECT_TRUE(VPlayerProvider::AlreadyInitialized());
  EXPECT_EQ(provider->GetTransform()->Parent(), parent->GetTransform());
  // Listed now, but the provider has started already.
  pm.remote[VPlayerProvider::AvailableLocalizationsKey] = "PL";
  Initialize(provider);
  EXPECT_EQ(Radio(provider), nullptr);
  EXPECT_EQ(Lines(VPlayerProvider::NotOfferedLine), 1u);
  EXPECT_TRUE(service.Requests().empty());
}

TEST_F(VPlayerProviderTest, CountryCodesAreComparedExactly) {
  struct Case {
    std::string listed;
    std::string country;
    bool offered;
  };
  // The list is split at semicolons and whole entries are compared, without trimming or case
  // folding. "DE;PLX" has no entry "PL", "DE; PL" yields " PL" with its blank, and the empty
  // entries of "DE;;" do not match an empty country.
  for (const Case& c : std::vector<Case>{{"DE;PL", "PL", true},
                                         {"PL", "PL", true},
                                         {"de;pl", "PL", false},
                                         {"", "PL", false},
                                         {"DE;PLX", "PL", false},
                                         {"DE; PL", "PL", false},
                                         {"DE;;", "", false}}) {
    EXPECT_EQ(VPlayerProvider::IsOfferedIn(c.listed, c.country), c.offered) << c.listed << " / " << c.country;
  }
  // And as the provider reads the parameter.
  pm.remote[VPlayerProvider::AvailableLocalizationsKey] = "de;pl";
  VPlayerProvider* provider = Provider(true);
  Initialize(provider);
  EXPECT_EQ(Radio(provider), nullptr);
  EXPECT_TRUE(provider->IsProviderEnable());
}

TEST_F(VPlayerProviderTest, AListedCountryBuildsTheRadioWithTheGdprInEffectAndTheConsentGiven) {
  VPlayerProvider* provider = BuildRadio();
  Engine::GameObject* radio = Radio(provider);
  ASSERT_NE(radio, nullptr);
  BrevundPlayer* player = radio->GetComponent<BrevundPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(BrevundPlayer::Instance(), player);
  EXPECT_EQ(player->BrevundApplicationID, service.ApplicationId());
  // The promoted-track player sits on the provider's own object, while the controller sits on the
  // radio's child object.
  EXPECT_NE(provider->GetGameObject()->GetComponent<PM::VPlayerCrosspromo>(), nullptr);
  EXPECT_EQ(radio->GetComponent<VPlayerController>(), controller);
  EXPECT_TRUE(VSettings::GDPRInEffect());
  EXPECT_TRUE(VSettings::GDPRConsent());
  // No string was given and none is stored: the service is asked.
  ASSERT_TRUE(Wait([this] { return service.Count(VStrings::CONSENT) == 1; }));
  EXPECT_TRUE(provider->IsProviderEnable());
  // The facade has the catalogue's playlists and the controller's choice.
  VPlayer& facade = VPlayer::Instance();
  EXPECT_EQ(facade.Playlists().size(), 2u);
  EXPECT_EQ(facade.CurrentPlaylist(), controller->CurrentPlaylist());
  // Its listeners were told once everything was in place.
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_TRUE(ready[0].available);
  EXPECT_EQ(ready[0].playlists, 2u);
  EXPECT_TRUE(ready[0].current);
  // Building the radio plays nothing.
  TestSupport::SettleNet(host);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Lines(VPlayerProvider::NotOfferedLine) + Lines(VPlayerProvider::NoConsentLine), 0u);
}

// With frequency 3 the count runs 1, 2, 3 over radio songs, and at 3 the next play is promoted.
// The track itself counts as 4, which is no multiple of 3, and the radio song after it makes 5.
TEST_F(VPlayerProviderTest, OnAPromotingPlaylistTheThirdSongMakesNextPlayAPromotedTrackAndTheRadioGoesOnAfter) {
  // Ad frequency 0 leaves only the pre-roll break, so no mid-roll comes between the counted songs.
  // Catalogue, parameters and track are all set before BuildRadio, because the promoted-track
  // player takes its tracks at its first frame.
  SetCatalogue(AppSettings(0));
  pm.remote["BREVUND_CP_RADIOS"] = "Jazz;Rock";
  pm.remote["BREVUND_CP_FREQUENCY"] = "3";
  PM::PMCrossPromoMusicData track;
  track.songUrl = service.Url("media/5/1.mp3");
  track.title = "Promo";
  track.artist = "Maker";
  track.additionalLinks = std::map<std::string, std::optional<std::string>>{{"store", "https://store.invalid/"}};
  PM::PMCrossPromoMusicDataCollection::musicData.push_back(track);
  VPlayerProvider* provider = BuildRadio();
  auto* crosspromo = provider->GetGameObject()->GetComponent<PM::VPlayerCrosspromo>();
  // A promoted track can play only once it is downloaded; without this wait Next could find
  // nothing ready.
  ASSERT_TRUE(Wait([&] { return crosspromo->NextSongReady(); }));
  VPlayer& facade = VPlayer::Instance();
  EXPECT_EQ(facade.CurrentPlaylist()->title, "Rock");

  facade.Play();
  ASSERT_TRUE(Wait([&] { return started.size() == 2; }));
  EXPECT_FALSE(facade.CrosspromoNext());
  ASSERT_TRUE(Wait([&] { return started.size() == 3; }));
  EXPECT_TRUE(facade.CrosspromoNext());
  EXPECT_EQ(facade.SongCounter(), 3);

  facade.Next();
  EXPECT_TRUE(controller->IsStopped());
  EXPECT_TRUE(crosspromo->Playing());
  // No frame is stepped after Next, so the promoted track must have started within the call
  // itself.
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started.back(), "Promo");
  EXPECT_EQ(info, (Strings{"https://store.invalid/"}));
  EXPECT_TRUE(facade.CurrentAdditionalLinks().has_value());
  EXPECT_FALSE(facade.CrosspromoNext());

  // The track ends by itself: the radio plays its next song, whose start
  // clears the track's links.
  ASSERT_TRUE(Wait([&] { return started.size() == 5; }));
  EXPECT_FALSE(crosspromo->Playing());
  EXPECT_FALSE(controller->IsStopped());
  EXPECT_EQ(started.back().rfind("Song 1", 0), 0u) << started.back();
  EXPECT_FALSE(facade.CurrentAdditionalLinks().has_value());
  EXPECT_EQ(facade.SongCounter(), 5);
}

// Playing and Paused are separate states of the promoted track: Stop ends the first and keeps the
// second. The next Play is spent on clearing the pause, with no sound and the radio still stopped,
// and the one after that starts a radio song.
TEST_F(VPlayerProviderTest, StopOfAPausedTrackLeavesItsPauseForTheNextPlayAndThePlayAfterStartsTheRadio) {
  service.SetSongSeconds(30);
  SetCatalogue(AppSettings(0));
  pm.remote["BREVUND_CP_RADIOS"] = "Rock";
  // Frequency 1 makes every count due, so a single radio song is enough to reach the promoted
  // track. The 30-second songs keep anything from ending by itself meanwhile.
  pm.remote["BREVUND_CP_FREQUENCY"] = "1";
  PM::PMCrossPromoMusicData track;
  track.songUrl = service.Url("media/5/1.mp3");
  track.title = "Promo";
  PM::PMCrossPromoMusicDataCollection::musicData.push_back(track);
  VPlayerProvider* provider = BuildRadio();
  auto* crosspromo = provider->GetGameObject()->GetComponent<PM::VPlayerCrosspromo>();
  ASSERT_TRUE(Wait([&] { return crosspromo->NextSongReady(); }));
  VPlayer& facade = VPlayer::Instance();
  facade.Play();
  ASSERT_TRUE(Wait([&] { return started.size() == 1; }));
  ASSERT_TRUE(facade.CrosspromoNext());
  facade.Next();
  ASSERT_TRUE(crosspromo->Playing());
  facade.Pause();
  EXPECT_TRUE(crosspromo->Paused());
  facade.Stop();
  EXPECT_FALSE(crosspromo->Playing());
  EXPECT_TRUE(crosspromo->Paused());
  EXPECT_TRUE(controller->IsStopped());

  const size_t before = started.size();
  facade.Play();  // only takes the stopped track's pause away
  EXPECT_FALSE(crosspromo->Paused());
  ASSERT_EQ(started.size(), before + 1);
  EXPECT_EQ(started.back(), "resumed Promo");
  EXPECT_FALSE(crosspromo->Source()->IsPlaying());
  EXPECT_TRUE(controller->IsStopped());
  facade.Play();
  ASSERT_TRUE(Wait([&] { return started.size() == before + 2; }));
  EXPECT_EQ(started.back().rfind("Song 1", 0), 0u) << started.back();
}

// A resume tells the song's start again and then the resume, so started holds the title, the title
// again and "resumed" with the title. The count stays at 1, so a repeated start of the same song
// is not counted twice.
TEST_F(VPlayerProviderTest, PauseAndResumeOfARadioSongLeaveTheCountAndRepeatNoLinks) {
  service.SetSongSeconds(30);
  pm.remote["BREVUND_CP_RADIOS"] = "Rock";
  pm.remote["BREVUND_CP_FREQUENCY"] = "3";
  BuildRadio();
  VPlayer& facade = VPlayer::Instance();
  facade.Play();
  ASSERT_TRUE(Wait([&] { return started.size() == 1; }));
  EXPECT_EQ(facade.SongCounter(), 1);
  facade.Pause();
  EXPECT_TRUE(controller->IsPaused());
  facade.Play();
  EXPECT_EQ(facade.SongCounter(), 1);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[2], "resumed " + started[0]);
  EXPECT_TRUE(info.empty());
  // Another playlist is no promoting one: its songs do not count.
  facade.ChangePlaylist(facade.Playlists()[1]);
  ASSERT_TRUE(Wait([&] { return started.size() == 4; }));
  EXPECT_EQ(facade.CurrentPlaylist()->title, "Jazz");
  EXPECT_EQ(facade.SongCounter(), 1);
  EXPECT_FALSE(facade.CrosspromoNext());
}

}  // namespace
}  // namespace BrevundMusicStreaming
