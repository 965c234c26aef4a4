/*
 * Reads the service's reply into playlists of shared songs and hands them out by index, by id or
 * song by song. The text overload parses and passes on to the JSON one, which builds a whole new
 * list, swaps it in and then calls CatalogueReady, so a listener sees the finished catalogue.
 */
#include "sdk/radio/VCatalogue.h"

#include "engine/json/JsonReader.h"
#include "sdk/radio/VUtils.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {
namespace {

// Song ids are texts of digits; a service that sends them as numbers is read the same.
std::string IdText(const ::Engine::JsonValue& value) {
  if (value.IsNumber()) return std::string(value.NumberText().value_or(""));
  return value.AsString();
}

}  // namespace

void Playlist::TagSongsWithPlaylist() {
  for (const auto& song : songs) song->playlist = id;
}

void Playlist::RandomizeSongOrder() { VUtils::Shuffle(songs); }

std::shared_ptr<Song> Playlist::GetNextSong() {
  if (songs.empty()) return nullptr;
  // The cursor wraps on the next call, not when the last song is handed out: with three songs it
  // stands at 3 after the third, and the fourth call returns song 0. The test also covers a list
  // that has shrunk since.
  if (cursor_ < 0 || static_cast<size_t>(cursor_) >= songs.size()) cursor_ = 0;
  return songs[static_cast<size_t>(cursor_++)];
}

bool VCatalogue::CreateCatalogue(const std::string& response) {
  const auto read = ::Engine::JsonReader::Parse(response);
  if (!read) {
    PM::QZLogger::Warning("VCatalogue: the reply holds no catalogue: " + read.error);
    return false;
  }
  return CreateCatalogue(read.value);
}

bool VCatalogue::CreateCatalogue(const ::Engine::JsonValue& reply) {
  if (!reply.IsObject() || !reply["catalog"].IsArray()) {
    PM::QZLogger::Warning("VCatalogue: the reply holds no catalogue");
    return false;
  }
  // Built aside, so a refused reply leaves the earlier catalogue in place.
  std::vector<PlaylistPointer> built;
  for (const ::Engine::JsonValue& entry : reply["catalog"].Items()) {
    auto playlist = std::make_shared<Playlist>();
    playlist->id = entry["id"].AsInt();
    playlist->title = entry["title"].AsString();
    for (const ::Engine::JsonValue& s : entry["songs"].Items()) {
      playlist->songs.push_back(std::make_shared<Song>(Song{IdText(s["id"]), s["title"].AsString(),
                                                            s["artist"].AsString(), s["site"].AsString(),
                                                            s["album"].AsString(), s["duration"].AsString(),
                                                            s["playlist"].AsInt()}));
    }
    // Overwrites the playlist number read from the song entry; song URLs and play reports use this
    // id.
    playlist->TagSongsWithPlaylist();
    playlist->RandomizeSongOrder();
    built.push_back(std::move(playlist));
  }
  playlists_ = std::move(built);
  // A copy: the controller may be replaced while it answers.
  if (const auto ready = CatalogueReady) ready();
  return true;
}

VCatalogue::PlaylistPointer VCatalogue::GetPlaylistByIndex(int32_t index) const {
  if (playlists_.empty()) return nullptr;
  if (index < 0 || static_cast<size_t>(index) >= playlists_.size()) return playlists_.front();
  return playlists_[static_cast<size_t>(index)];
}

// The first match in reply order wins if ids repeat. An unknown id gives null, with no fallback to
// the first playlist as for an index.
VCatalogue::PlaylistPointer VCatalogue::GetPlaylistByID(int32_t id) const {
  for (const auto& playlist : playlists_)
    if (playlist->id == id) return playlist;
  return nullptr;
}

}  // namespace BrevundMusicStreaming
