#pragma once
// The music-streaming service the radio talks to, on a loopback HTTPS server
// with its own test CA. While it lives the radio's API host points at it and
// web requests trust its CA; both go back when it ends.
//
// It answers:
//   GET  api/v3/catalog                   the catalogue-and-settings reply, only
//                                         with "Authorization" = the id and
//                                         "Content-Type" "application/json"
//                                         (401 otherwise)
//   GET  api/v3/consent                   the consent string
//   GET  api/v2/genres/<playlist>/musics/<id>
//                                         {"music":{"source":<its MP3 URL>,...}}
//   GET  media/<playlist>/<id>.mp3        silent MPEG audio of the song length
//   GET  geo                              the geolocation reply
//   POST api/v3/analytics/...             200, recorded with headers and body
// Any path can be made to stall (never answer) or to answer an error.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrustedHttpsServer.h"

namespace TestSupport {

class MusicServiceFake {
 public:
  explicit MusicServiceFake(std::string applicationId = "radio-app-7");
  ~MusicServiceFake();
  MusicServiceFake(const MusicServiceFake&) = delete;
  MusicServiceFake& operator=(const MusicServiceFake&) = delete;

  const std::string& ApplicationId() const { return applicationId_; }
  // "https://127.0.0.1:<port>/", the radio's base while the fake lives.
  std::string Base() const;
  // The base followed by a path under it.
  std::string Url(std::string_view path) const { return Base() + std::string(path); }
  std::string GeolocationUrl() const { return Url("geo"); }

  // A catalogue-and-settings reply: `catalog` as given, `settings` as given
  // (an object, or an escaped string when asked), `token` when not empty.
  static std::string Reply(const std::string& catalogJson, const std::string& settingsJson, const std::string& token,
                           bool settingsAsString = false);
  // A playlist with songs of those ids; each song's `playlist` says 99.
  static std::string Playlist(int id, const std::string& title, const std::vector<std::string>& songIds);

  void SetCatalogueReply(std::string text);
  void SetConsent(std::string text);
  void SetGeolocation(std::string text);
  void SetSongSeconds(double seconds);
  // Replaces every song-source reply (nothing: the usual one).
  void SetSongSourceReply(std::optional<std::string> text);
  // Holds every request to the path until the fake ends.
  void Stall(std::string path);
  void Fail(std::string path, int status = 500, std::string body = "");
  void Heal(const std::string& path);

  // The requests that reached a path ("" for all), in arrival order.
  std::vector<ReceivedRequest> Requests(std::string_view path = {}) const;
  size_t Count(std::string_view path) const { return Requests(path).size(); }
  // Posts to the analytics endpoints, in arrival order.
  std::vector<ReceivedRequest> AnalyticsPosts() const;

  LoopbackHttpServer& Server() { return *server_; }

 private:
  ScriptedReply Answer(const ReceivedRequest& request);

  std::string applicationId_;
  Quenthal::Testing::TempFolder folder_;
  std::unique_ptr<TrustedHttpsServer> server_;
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);

  mutable std::mutex mutex_;
  std::string catalogue_;
  std::string consent_ = "consent-from-service";
  std::string geolocation_;
  double songSeconds_ = 2;
  std::optional<std::string> songSource_;
  std::map<std::string, std::optional<ScriptedReply>> overrides_;  // nothing: stall
};

}  // namespace TestSupport
