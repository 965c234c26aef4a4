#pragma once
// The radio's catalogue: the playlists (the service calls them genres) of
// the catalogue-and-settings reply, each with its songs in an order shuffled
// once per build and a cursor for the next song, so songs come round in the
// same shuffled order, over and over. Every build replaces all of it:
// playlists, songs, order and cursors. Main thread.
//
// Songs and playlists are shared: the player keeps the song it plays and the
// one it buffers across a rebuild.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "engine/core/StdFunction.h"

namespace Engine {
class JsonValue;
}

namespace BrevundMusicStreaming {

struct Song {
  std::string id;  // a decimal integer, as text
  std::string title;
  std::string artist;
  std::string site;  // a page about the song
  std::string album;
  std::string duration;
  int32_t playlist = 0;  // the owning playlist's id once built
};

class Playlist {
 public:
  int32_t id = 0;
  std::string title;
  std::vector<std::shared_ptr<Song>> songs;

  // Sets every song's playlist to this one's id.
  void TagSongsWithPlaylist();
  // One shuffle with the radio's shared generator.
  void RandomizeSongOrder();
  // The song at the cursor, which then moves on and wraps at the end;
  // nothing from an empty playlist.
  std::shared_ptr<Song> GetNextSong();
  int32_t Cursor() const { return cursor_; }

 private:
  int32_t cursor_ = 0;
};

class VCatalogue {
 public:
  using PlaylistPointer = std::shared_ptr<Playlist>;

  // Told when a catalogue was built. Filled by the player controller while
  // it lives.
  static inline std::function<void()> CatalogueReady;

  // Builds the catalogue from the reply and tells CatalogueReady. False,
  // with nothing built or told, when the reply is no JSON object with a
  // "catalog" list (an error reply's body, for one).
  bool CreateCatalogue(const std::string& response);
  // The same from a reply already read.
  bool CreateCatalogue(const ::Engine::JsonValue& reply);

  const std::vector<PlaylistPointer>& GetAllPlaylists() const { return playlists_; }
  // None for an empty catalogue; the first playlist for an index at or past
  // the end (or below 0).
  PlaylistPointer GetPlaylistByIndex(int32_t index) const;
  PlaylistPointer GetPlaylistByID(int32_t id) const;

 private:
  std::vector<PlaylistPointer> playlists_;

 public:
  static inline ::Engine::RunWide runWide_{CatalogueReady};
};

}  // namespace BrevundMusicStreaming
