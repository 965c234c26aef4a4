#pragma once
// A started radio for the controller and facade tests: the loopback music
// service with a catalogue of two playlists and settings whose one ad
// network answers empty (so each ad break ends with "Response text is null
// or error"), short songs, an online device with nothing stored, and a
// record of what the controller tells.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/radio/BrevundPlayer.h"
#include "sdk/radio/VAdManager.h"
#include "sdk/radio/VAnalytics.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VPlayerController.h"
#include "sdk/radio/VSession.h"
#include "sdk/radio/VSettings.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"

namespace BrevundMusicStreaming::Testing {

class RadioControllerHost : public RadioTestHost {
 protected:
  static constexpr const char* EmptyAdError = "Response text is null or error";
  static constexpr const char* EmptyAdPath = "ads/empty";

  RadioControllerHost() {
    ::Engine::Device::SetInternetReachability(::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ::Engine::PlayerPrefs::DeleteAll();
    service.SetSongSeconds(0.5);
    service.Fail(EmptyAdPath, 200, "");
    SetCatalogue(AppSettings(3));
  }
  ~RadioControllerHost() override { ::Engine::Device::SetInternetReachability(std::nullopt); }

  // The app settings, and one ad network whose pre-roll and mid-roll go to `adPath`.
  std::string AppSettings(int adFrequency, int tickSeconds = 180, const std::string& adPath = EmptyAdPath) const {
    const std::string adUrl = service.Url(adPath + "?v=1");
    return AppSettingsWith(adFrequency, R"("adswizz":{"priority":1,"vastversion":2,"urls":[)"
                                        R"({"type":"preroll","url":")" + adUrl + R"("},{"type":"midroll","url":")" +
                                            adUrl + R"("}]})",
                           tickSeconds);
  }
  // The app settings followed by these network blocks ("" for none).
  static std::string AppSettingsWith(int adFrequency, const std::string& blocks, int tickSeconds = 180) {
    return R"({"appsettings":{"session_data_frequency":)" + std::to_string(tickSeconds) + R"(,"ad_frequency":)" +
           std::to_string(adFrequency) + R"(,"geolocation_api":""})" + (blocks.empty() ? "" : "," + blocks) + "}";
  }
  void SetCatalogue(const std::string& settings, bool empty = false) {
    const std::string catalog =
        empty ? "[]"
              : "[" + TestSupport::MusicServiceFake::Playlist(1, "Rock", {"11", "12", "13", "14"}) + "," +
                    TestSupport::MusicServiceFake::Playlist(2, "Jazz", {"21", "22", "23"}) + "]";
    service.SetCatalogueReply(TestSupport::MusicServiceFake::Reply(catalog, settings, "token-1"));
  }

  // Builds a radio player on "VPlayer" and starts it as the provider does.
  BrevundPlayer* StartRadio() {
    auto* player = ::Engine::GameObject::Create(BrevundPlayer::ObjectName)->AddComponent<BrevundPlayer>();
    player->BrevundApplicationID = service.ApplicationId();
    player->SetGDPR(false, false, "");
    host.Step(1);
    controller = VPlayerController::Instance();
    if (controller) Listen(*controller);
    CountCatalogues();
    return player;
  }
  // Starts the radio and waits for its catalogue.
  BrevundPlayer* StartRadioAndWait() {
    BrevundPlayer* player = StartRadio();
    EXPECT_TRUE(controller);
    EXPECT_TRUE(Wait([this] { return controller && controller->CurrentState().CatalogueReady; }));
    return player;
  }

  void Listen(VPlayerController& c) {
    c.controllerPlaybackStartedEvent += [this](const std::string& title, const std::string&) {
      events.push_back(title);
      ++songStarts;
    };
    c.controllerPlaybackResumedEvent += [this] { events.push_back("resumed"); };
    c.controllerErrorEvent += [this](const std::string& text) {
      events.push_back(text == EmptyAdError ? "break" : "error: " + text);
    };
    c.controllerPlaybackStoppedEvent += [this] { ++stops; };
  }

  // Paths of the analytics posts, with their bodies.
  std::vector<std::string> Posts(const std::string& endpoint) const {
    std::vector<std::string> bodies;
    for (const auto& post : service.AnalyticsPosts())
      if (post.path == "/" + endpoint) bodies.push_back(post.body);
    return bodies;
  }

  VPlayerController* controller = nullptr;
  std::vector<std::string> events;
  int songStarts = 0;
  int stops = 0;
};

}  // namespace BrevundMusicStreaming::Testing
