// The catalogue built from the service's reply: songs tagged with their
// playlist and coming round in one shuffled order, lookups by index and id,
// song addresses, and replies that hold no catalogue.

#include "sdk/radio/VCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"
#include "sdk/radio/VMusicPlayback.h"
#include "sdk/radio/VStrings.h"
#include "tests/support/MusicServiceFake.h"

namespace BrevundMusicStreaming {
namespace {

using TestSupport::MusicServiceFake;

// Feeds reply texts straight into a VCatalogue, with no network in between, and reads back its
// playlists and songs. Reply wraps playlist JSON in a full service reply, CreateCatalogue parses
// it, and the lookups then show what was built. The ready callback is set on the class rather than
// on the object and captures the fixture, so each test installs its own and counts the successful
// builds. Run-wide state is reset when the fixture goes.
class VCatalogueTest : public ::testing::Test {
 protected:
  VCatalogueTest() {
    VCatalogue::CatalogueReady = [this] { ++ready; };
  }
  ~VCatalogueTest() override { Engine::RunWideState::Reset(); }

  static std::string Reply(const std::vector<std::string>& playlists) {
    std::string list;
    // Puts a comma before each entry but the first: "a" and "b" end up as [a,b], and no playlists
    // as [].
    for (const auto& p : playlists) list += (list.empty() ? "" : ",") + p;
    return MusicServiceFake::Reply("[" + list + "]", "", "");
  }
  static std::vector<std::string> Ids(Playlist& playlist, size_t count) {
    std::vector<std::string> ids;
    // Each call moves the playlist's cursor on. The result is used without a null check, so the
    // playlist must hold at least one song.
    for (size_t i = 0; i < count; ++i) ids.push_back(playlist.GetNextSong()->id);
    return ids;
  }

  VCatalogue catalogue;
  int ready = 0;
};

TEST_F(VCatalogueTest, SongsComeInTheirShuffledOrderOverAndOverTaggedWithTheirPlaylist) {
  ASSERT_TRUE(catalogue.CreateCatalogue(
      Reply({MusicServiceFake::Playlist(7, "Night drive", {"1", "2", "3"}), MusicServiceFake::Playlist(8, "Empty", {})})));
  EXPECT_EQ(ready, 1);
  const auto seven = catalogue.GetPlaylistByID(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->title, "Night drive");
  // The reply said 99 for every song.
  for (const auto& song : seven->songs) EXPECT_EQ(song->playlist, 7);
  // The shuffled order is not known in advance, so the first round is compared as a set. The two
  // rounds after it must then repeat the same sequence, which shows that the songs are not
  // shuffled again.
  const auto first = Ids(*seven, 3);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), (std::set<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Ids(*seven, 3), first);
  EXPECT_EQ(Ids(*seven, 3), first);
  EXPECT_EQ(catalogue.GetPlaylistByID(8)->GetNextSong(), nullptr);

  // The front song differs with the shuffle, so the expected address and title are built from its
  // own id.
  const auto song = seven->songs.front();
  EXPECT_EQ(VMusicPlayback::SongUrl(*song), VStrings::BaseUrl() + "api/v2/genres/7/musics/" + song->id);
  EXPECT_EQ(song->title, "Song " + song->id);
  EXPECT_EQ(song->site, "https://songs.invalid/" + song->id);
}

TEST_F(VCatalogueTest, PlaylistsAreFoundByIndexWithTheFirstPastTheEndAndByIdOrNot) {
  // Before the first build there is no first playlist to fall back on, so an index gives null.
  EXPECT_EQ(catalogue.GetPlaylistByIndex(0), nullptr);
  EXPECT_EQ(catalogue.GetPlaylistByIndex(5), nullptr);
  ASSERT_TRUE(catalogue.CreateCatalogue(
      Reply({MusicServiceFake::Playlist(7, "A", {"1"}), MusicServiceFake::Playlist(9, "B", {"2"})})));
  struct Case {
    int32_t index;
    int32_t id;
  };
  // Index 0 gives id 7 and index 1 gives id 9. Indexes 2, 5 and -1 are out of range and fall back
  // to the first playlist, id 7.
  for (const Case& c : std::vector<Case>{{0, 7}, {1, 9}, {2, 7}, {5, 7}, {-1, 7}})
    EXPECT_EQ(catalogue.GetPlaylistByIndex(c.index)->id, c.id) << c.index;
  EXPECT_EQ(catalogue.GetPlaylistByID(9)->title, "B");
  EXPECT_EQ(catalogue.GetPlaylistByID(3), nullptr);
  EXPECT_EQ(catalogue.GetAllPlaylists().size(), 2u);
}

TEST_F(VCatalogueTest, ARebuildReplacesEverythingAndARepliesWithoutACatalogueBuildNothing) {
  ASSERT_TRUE(catalogue.CreateCatalogue(Reply({MusicServiceFake::Playlist(7, "A", {"1", "2"})})));
  // Moves the cursor to 1 so that the rebuild from the same reply can be seen to start again at 0.
  catalogue.GetPlaylistByID(7)->GetNextSong();
  EXPECT_EQ(catalogue.GetPlaylistByID(7)->Cursor(), 1);
  ASSERT_TRUE(catalogue.CreateCatalogue(Reply({MusicServiceFake::Playlist(7, "A", {"1", "2"})})));
  EXPECT_EQ(catalogue.GetPlaylistByID(7)->Cursor(), 0);
  EXPECT_EQ(ready, 2);

  // Text that is not JSON, an object without a catalogue, a bare array, and a catalogue that is an
  // object instead of an array. Each returns false, keeps the playlist built before and does not
  // raise the ready callback, so the count stays at 2.
  for (const std::string& reply : {std::string("not json"), std::string(R"({"error":"down"})"), std::string("[]"),
                                   std::string(R"({"catalog":{"id":1}})")}) {
    EXPECT_FALSE(catalogue.CreateCatalogue(reply)) << reply;
    EXPECT_EQ(catalogue.GetAllPlaylists().size(), 1u) << reply;
  }
  EXPECT_EQ(ready, 2);
  // A service that sends ids as numbers is read the same.
  ASSERT_TRUE(catalogue.CreateCatalogue(R"({"catalog":[{"id":3,"songs":[{"id":42,"title":"t"}]}]})"));
  EXPECT_EQ(catalogue.GetPlaylistByID(3)->songs.front()->id, "42");
}

}  // namespace
}  // namespace BrevundMusicStreaming
