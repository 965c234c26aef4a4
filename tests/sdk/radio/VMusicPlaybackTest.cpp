// Song playback against the loopback music service: loading and starting a
// song, starting one from the buffer, pause and resume, the end of a song
// followed at once by the buffered next one, and the errors.

#include "sdk/radio/VMusicPlayback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "sdk/radio/VCatalogue.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VStrings.h"
#include "tests/sdk/radio/RadioTestHost.h"

namespace BrevundMusicStreaming {
namespace {

// Runs a VMusicPlayback component on the request owner's game object and records its five events
// as words in one list, so that a test can compare their order. Play either fetches the song's
// source address and then its audio, or takes a song that Preload has already buffered. Stepping
// the host moves song time on, and the end of a song raises "next", which a test can answer with
// another Play. Songs are made by hand with an id, a title and a playlist; playlist 7 and id "12"
// lead to api/v2/genres/7/musics/12.
std::shared_ptr<Song> MakeSong(const std::string& id, int32_t playlist = 7) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->title = "Song " + id;
  song->playlist = playlist;
  return song;
}

class VMusicPlaybackTest : public Testing::RadioTestHost {
 protected:
  VMusicPlaybackTest() : owner(MakeOwner()), network(owner, service.ApplicationId()) {
    // The component sits on the owner's game object, which holds it. The fixture keeps only a
    // plain pointer and must not delete it.
    playback = owner->GetGameObject()->AddComponent<VMusicPlayback>();
    playback->OnPlaybackError += [this](const std::string& text) { events.push_back("error: " + text); };
    playback->OnPlaybackStarted += [this] { events.push_back("started"); };
    // This recorder is added before any handler of a test, so "next" is in the list before the
    // events that such a handler causes.
    playback->OnPlaybackGetNext += [this] { events.push_back("next"); };
    playback->OnPlaybackStopped += [this] { events.push_back("stopped"); };
    playback->OnPlaybackLoading += [this] { events.push_back("loading"); };
    // One second a song keeps the tests that wait for an end short. The step lengths further down
    // are chosen to fit it.
    service.SetSongSeconds(1);
  }

  bool Sounding() { return playback->Source()->IsPlaying(); }
  // Plays the song and waits until it sounds.
  void PlayAndWait(std::shared_ptr<Song> song) {
    playback->Play(std::move(song));
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
    // on.
    ASSERT_TRUE(Wait([this] { return playback->State() == PlayerState::Playing; }));
  }

  Testing::RequestOwner* owner;
  VNetwork network;
  VMusicPlayback* playback = nullptr;
  std::vector<std::string> events;
};

TEST_F(VMusicPlaybackTest, ASongIsLoadedThenStartedFromItsSourceAddress) {
  PlayAndWait(MakeSong("12"));
  // "stopped" is raised even for the first song, with nothing playing before it.
  EXPECT_EQ(events, (std::vector<std::string>{"stopped", "loading", "started"}));
  EXPECT_TRUE(Sounding());
  // Loading takes two requests: one to the song's address for its source, then one for the audio
  // file named in the reply.
  ASSERT_EQ(service.Count("api/v2/genres/7/musics/12"), 1u);
  EXPECT_EQ(service.Requests("api/v2/genres/7/musics/12")[0].Header("Authorization"), service.ApplicationId());
  EXPECT_EQ(service.Count("media/7/12.mp3"), 1u);
  EXPECT_EQ(playback->CurrentSong()->id, "12");
}

TEST_F(VMusicPlaybackTest, ASongIdStaysOneSegmentOfItsAddress) {
  struct Case {
    std::string id;
    std::string segment;
  };
  // A slash, question mark, hash or space in an id is percent-encoded. Dots stay as they are
  // inside a longer id, but an id of just "." or ".." has them encoded too, as it would otherwise
  // be read as a step within the path.
  for (const Case& c : std::vector<Case>{
           {"12", "12"}, {"../12?x#y", "..%2F12%3Fx%23y"}, {"..", "%2E%2E"}, {".", "%2E"}, {"a b", "a%20b"}}) {
    EXPECT_EQ(VMusicPlayback::SongUrl(*MakeSong(c.id)), VStrings::BaseUrl() + "api/v2/genres/7/musics/" + c.segment);
  }
  // As the service receives it: one segment, nothing cut off as a query.
  playback->Play(MakeSong("../12?x#y"));
  ASSERT_TRUE(Wait([this] { return !service.Requests("api/v2/genres/7/musics/..%2F12%3Fx%23y").empty(); }));
  EXPECT_EQ(service.Requests("api/v2/genres/7/musics/..%2F12%3Fx%23y")[0].target,
            "/api/v2/genres/7/musics/..%2F12%3Fx%23y");
}

TEST_F(VMusicPlaybackTest, ABufferedSongStartsAtOnceWithoutLoading) {
  PlayAndWait(MakeSong("1"));
  playback->Preload(MakeSong("2"));
  ASSERT_TRUE(Wait([this] { return playback->HasBufferedAudioClip(); }));
  events.clear();
  // Counted once the buffer is full, so an equal count afterwards proves that starting song 2 sent
  // no request.
  const size_t requests = service.Requests().size();
  // This is a new Song object with the same id as the one preloaded, so the buffered clip cannot
  // be matched by pointer. The checks follow without stepping the host: the switch happens inside
  // the call.
  playback->Play(MakeSong("2"));
  EXPECT_EQ(events, (std::vector<std::string>{"stopped", "started"}));
  EXPECT_EQ(playback->State(), PlayerState::Playing);
  EXPECT_TRUE(Sounding());
  EXPECT_FALSE(playback->HasBufferedAudioClip());
  EXPECT_EQ(playback->BufferedSong(), nullptr);
  EXPECT_EQ(service.Requests().size(), requests);

  // A failed download in advance leaves the buffer empty.
  service.Fail("media/7/3.mp3", 500);
  playback->Preload(MakeSong("3"));
  // Waits until the service has seen the request and then settles. Without this the buffer might
  // be empty only because the download was still running.
  ASSERT_TRUE(Wait([this] { return service.Count("media/7/3.mp3") == 1; }));
  TestSupport::SettleNet(host);
  EXPECT_FALSE(playback->HasBufferedAudioClip());
}

TEST_F(VMusicPlaybackTest, PauseStopsOnlyWhatSoundsAndResumeStartsItAgain) {
  // With nothing playing, both calls must leave the state alone and raise no event.
  playback->Pause();
  playback->Resume();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(playback->State(), PlayerState::Standby);

  PlayAndWait(MakeSong("1"));
  host.StepSeconds(0.5);
  events.clear();
  playback->Pause();
  EXPECT_EQ(playback->State(), PlayerState::Standby);
  EXPECT_FALSE(Sounding());
  // Three seconds is well past the end of a one second song, so a pause mistaken for an end would
  // raise "next" here.
  host.StepSeconds(3);
  EXPECT_TRUE(events.empty()) << "a paused song has not ended";
  playback->Resume();
  EXPECT_EQ(events, std::vector<std::string>{"started"});
  EXPECT_EQ(playback->State(), PlayerState::Playing);
  EXPECT_TRUE(Sounding());
  // The half second left of it plays out.
  host.StepSeconds(0.3);
  // About 0.8 of the song's 1 second has now played. The next half second takes it to 1.3, past
  // the end, so "next" must come.
  EXPECT_TRUE(Sounding());
  host.StepSeconds(0.5);
  EXPECT_EQ(events.back(), "next");
}

TEST_F(VMusicPlaybackTest, ASongThatEndsWithTheNextBufferedIsFollowedAtOnce) {
  // As the controller answers: the next song at once, the one after it buffered.
  std::vector<std::shared_ptr<Song>> queue = {MakeSong("2"), MakeSong("3")};
  // Runs inside the event, after the fixture's recorder. Play comes before Preload because it
  // takes the buffered song and empties the buffer, which Preload then fills with the following
  // one.
  playback->OnPlaybackGetNext += [&] {
    if (queue.empty()) return;
    playback->Play(queue.front());
    queue.erase(queue.begin());
    if (!queue.empty()) playback->Preload(queue.front());
  };
  // Song time stands still while the next one downloads, however slow the
  // machine: the song ends only once the next is buffered.
  auto bufferWithTheClockStopped = [this] {
    // With a frame time of 0 the host still runs frames, so the download gets on while the playing
    // song does not. The frame time is put back to 0.1 seconds whether or not the wait succeeded.
    host.SetFrameTime(0);
    const bool buffered = Wait([this] { return playback->HasBufferedAudioClip(); });
    host.SetFrameTime(0.1f);
    return buffered;
  };
  PlayAndWait(MakeSong("1"));
  playback->Preload(MakeSong("2"));
  ASSERT_TRUE(bufferWithTheClockStopped());
  events.clear();
  ASSERT_TRUE(host.RunUntil([this] { return !events.empty(); }, 100));
  // "next" comes first because the end of song 1 triggers the handler. Its Play then stops and
  // starts within the same event, with no "loading" as song 2 was buffered.
  EXPECT_EQ(events, (std::vector<std::string>{"next", "stopped", "started"}));
  EXPECT_EQ(playback->CurrentSong()->id, "2");
  // Song 3 is buffered while 2 plays, and 2's end is seen in turn.
  ASSERT_TRUE(bufferWithTheClockStopped());
  ASSERT_TRUE(host.RunUntil([this] { return playback->CurrentSong()->id == "3"; }, 100));
  // One "next" for the end of song 1 and one for the end of song 2. Neither change had to load
  // anything.
  EXPECT_EQ(std::count(events.begin(), events.end(), "next"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "loading"), 0);
}

TEST_F(VMusicPlaybackTest, FailuresRaiseTheirErrors) {
  struct Case {
    std::string name;
    std::function<void()> serve;
    std::shared_ptr<Song> song;
    std::string error;
  };
  // The cases fail at different stages: no song at all, a source reply without an address or that
  // is not JSON, a missing audio file, and an HTTP error for the source itself. Apart from the
  // first, all give the same error text.
  const std::vector<Case> cases = {
      {"no song", [] {}, nullptr, "error: No song specified"},
      {"no source", [this] { service.SetSongSourceReply(R"({"music":{"id":5,"title":"t"}})"); }, MakeSong("5"),
       "error: Could not get audio clip"},
      {"source not json", [this] { service.SetSongSourceReply("<html>"); }, MakeSong("5"), "error: Could not get audio clip"},
      {"audio missing", [this] { service.Fail("media/7/6.mp3", 404); }, MakeSong("6"), "error: Could not get audio clip"},
      {"song source failing", [this] { service.Fail("api/v2/genres/7/musics/8", 500); }, MakeSong("8"),
       "error: Could not get audio clip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the source reply set by an earlier case, which would otherwise make songs 6 and 8
    // fail for the wrong reason. The failing addresses need no such reset, as each belongs to one
    // song.
    service.SetSongSourceReply(std::nullopt);
    c.serve();
    events.clear();
    playback->Play(c.song);
    // Other events may come before the error, so the wait looks at the last one. rfind with
    // position 0 tests for a prefix.
    ASSERT_TRUE(Wait([this] { return !events.empty() && events.back().rfind("error", 0) == 0; }));
    EXPECT_EQ(events.back(), c.error);
    EXPECT_EQ(playback->State(), PlayerState::Standby);
  }
}

}  // namespace
}  // namespace BrevundMusicStreaming
