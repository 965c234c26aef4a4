/*
 * Plays the music service on a local HTTPS server, with one routine, Answer, choosing the reply to
 * each request it is handed. The constructor fills in default replies, starts the server and
 * points the SDK at its port; the destructor ends held replies, stops the server and hands the SDK
 * an empty host. Setters swap single replies, and Stall, Fail and Heal manage overrides by path,
 * which go before the built-in answers. mutex_ guards what the setters and Answer share.
 */
#include "tests/support/MusicServiceFake.h"

#include <regex>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "sdk/radio/VStrings.h"
#include "tests/support/SilentMpeg.h"

namespace TestSupport {
namespace {

using ::Engine::JsonValue;

// The callers' own JSON texts, read to be written back as members.
JsonValue Parsed(const std::string& json) { return ::Engine::JsonReader::Parse(json).value; }

}  // namespace

MusicServiceFake::MusicServiceFake(std::string applicationId) : applicationId_(std::move(applicationId)) {
  catalogue_ = Reply("[" + Playlist(7, "Night drive", {"1", "2", "3"}) + "]",
                     R"({"appsettings":{"session_data_frequency":180,"ad_frequency":3,"geolocation_api":""}})",
                     "session-token-1");
  geolocation_ = R"({"status":"success","country":"Iceland","countryCode":"IS","city":"Reykjavik","query":"203.0.113.9",)"
                 R"("lat":64.1,"lon":-21.9,"region":"1","regionName":"Capital","timezone":"Atlantic/Reykjavik","zip":"101"})";
  server_ = std::make_unique<TrustedHttpsServer>(folder_ / "certs");
  // Installed before Start, so that the first request already finds its answer.
  server_->SetFallback([this](const ReceivedRequest& request) { return Answer(request); });
  server_->Start();
  // The host is set for the whole process, not for this object: with two fakes alive, the one
  // built last receives the SDK's calls.
  BrevundMusicStreaming::VStrings::SetApiHost("127.0.0.1:" + std::to_string(server_->Port()));
}

MusicServiceFake::~MusicServiceFake() {
  // Raised before Stop, because replies to stalled paths carry this same flag as their holdUntil
  // and must not still be waiting on it when the server goes down.
  released_->store(true);
  server_->Stop();
  BrevundMusicStreaming::VStrings::SetApiHost({});
}

std::string MusicServiceFake::Base() const { return server_->BaseUrl() + "/"; }

// Empty settings or an empty token leave that member out altogether. With settingsAsString the
// settings become a string holding JSON text: {"a":1} is written as "{\"a\":1}" instead of as an
// object.
std::string MusicServiceFake::Reply(const std::string& catalogJson, const std::string& settingsJson,
                                    const std::string& token, bool settingsAsString) {
  JsonValue reply = JsonValue::MakeObject();
  reply.Set("catalog", Parsed(catalogJson));
  if (!settingsJson.empty()) reply.Set("settings", settingsAsString ? JsonValue(settingsJson) : Parsed(settingsJson));
  if (!token.empty()) reply.Set("token", token);
  return reply.ToJson();
}

// Song ids are written as strings, the playlist's own id as a number. Song "2" gets the title
// "Song 2" and the artist "Artist 2".
std::string MusicServiceFake::Playlist(int id, const std::string& title, const std::vector<std::string>& songIds) {
  JsonValue songs = JsonValue::MakeArray();
  for (const std::string& song : songIds) {
    JsonValue entry = JsonValue::MakeObject();
    entry.Set("id", song);
    entry.Set("title", "Song " + song);
    entry.Set("artist", "Artist " + song);
    entry.Set("site", "https://songs.invalid/" + song);
    entry.Set("album", "Album");
    entry.Set("duration", "2:00");
    // The same 99 whatever the playlist's id: the songs of playlist 7 say 99 too.
    entry.Set("playlist", 99);
    songs.Append(std::move(entry));
  }
  JsonValue playlist = JsonValue::MakeObject();
  playlist.Set("id", id);
  playlist.Set("title", title);
  playlist.Set("songs", std::move(songs));
  return playlist.ToJson();
}

void MusicServiceFake::SetCatalogueReply(std::string text) {
  std::lock_guard lock(mutex_);
  catalogue_ = std::move(text);
}

void MusicServiceFake::SetConsent(std::string text) {
  std::lock_guard lock(mutex_);
  consent_ = std::move(text);
}

void MusicServiceFake::SetGeolocation(std::string text) {
  std::lock_guard lock(mutex_);
  geolocation_ = std::move(text);
}

void MusicServiceFake::SetSongSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  songSeconds_ = seconds;
}

// A text replaces the body for every song lookup, still with status 200; nullopt brings back the
// generated one.
void MusicServiceFake::SetSongSourceReply(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  songSource_ = std::move(text);
}

// An override without a value means "hold the reply". Paths are keyed without their leading slash,
// "geo" and not "/geo", and a later Fail on the same path replaces the stall.
void MusicServiceFake::Stall(std::string path) {
  std::lock_guard lock(mutex_);
  overrides_[std::move(path)] = std::nullopt;
}

void MusicServiceFake::Fail(std::string path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  overrides_[std::move(path)] = ScriptedReply::Text(status, std::move(body), "application/json");
}

// Only later requests get the built-in answer again; one already held goes on waiting for
// released_.
void MusicServiceFake::Heal(const std::string& path) {
  std::lock_guard lock(mutex_);
  overrides_.erase(path);
}

// Takes the path without its leading slash and matches it whole; an empty path returns every
// request.
std::vector<ReceivedRequest> MusicServiceFake::Requests(std::string_view path) const {
  std::vector<ReceivedRequest> found;
  for (ReceivedRequest& request : server_->Requests())
    if (path.empty() || request.path == "/" + std::string(path)) found.push_back(std::move(request));
  return found;
}

std::vector<ReceivedRequest> MusicServiceFake::AnalyticsPosts() const {
  std::vector<ReceivedRequest> found;
  for (ReceivedRequest& request : server_->Requests())
    if (request.method == "POST" && request.path.starts_with("/api/v3/analytics/")) found.push_back(std::move(request));
  return found;
}

// The order of the checks matters: overrides first, whatever the method or headers, then the
// analytics posts, then the refusal of other methods, then the single paths.
ScriptedReply MusicServiceFake::Answer(const ReceivedRequest& request) {
  std::lock_guard lock(mutex_);
  // Drops the leading slash, so "/geo" is looked up as "geo". The path must not be empty, as
  // substr(1) would throw.
  const std::string path = request.path.substr(1);
  if (auto it = overrides_.find(path); it != overrides_.end()) {
    if (it->second) return *it->second;
    ScriptedReply stalled;
    stalled.holdUntil = released_;
    return stalled;
  }
  const auto json = [](std::string body) { return ScriptedReply::Text(200, std::move(body), "application/json"); };
  // Has to stand before the method check, which would answer these posts with 405.
  if (request.method == "POST" && path.starts_with("api/v3/analytics/")) return json("{}");
  if (request.method != "GET") return ScriptedReply::Text(405, "method not allowed");
  if (path == "api/v3/catalog") {
    // Authorization must be the bare application id, with no scheme in front; a missing or
    // different value in either header gives 401.
    if (request.Header("Authorization") != applicationId_ || request.Header("Content-Type") != "application/json")
      return ScriptedReply::Text(401, R"({"error":"unauthorised"})", "application/json");
    return json(catalogue_);
  }
  if (path == "api/v3/consent") return ScriptedReply::Text(200, consent_);
  if (path == "geo") return json(geolocation_);
  static const std::regex song(R"(api/v2/genres/(\d+)/musics/(\d+))");
  static const std::regex media(R"(media/(\d+)/(\d+)\.mp3)");
  std::smatch match;
  // The whole path must match. "api/v2/genres/7/musics/2" answers with a source ending in
  // "media/7/2.mp3", which the media branch below then serves. The id is a number here, though
  // Playlist writes it as a string.
  if (std::regex_match(path, match, song)) {
    if (songSource_) return json(*songSource_);
    JsonValue music = JsonValue::MakeObject();
    music.Set("source", Base() + "media/" + match[1].str() + "/" + match[2].str() + ".mp3");
    music.Set("id", std::stoll(match[2].str()));
    music.Set("title", "Song " + match[2].str());
    JsonValue reply = JsonValue::MakeObject();
    reply.Set("music", std::move(music));
    return json(reply.ToJson());
  }
  if (std::regex_match(path, match, media)) {
    // Any genre and song number gets the same silence, its frame count worked out from
    // songSeconds_ at the time of the request.
    ScriptedReply reply = ScriptedReply::Text(200, SilentMpeg(SilentMpegFrames(songSeconds_)), "audio/mpeg");
    return reply;
  }
  return ScriptedReply::Text(404, "Not Found");
}

}  // namespace TestSupport
