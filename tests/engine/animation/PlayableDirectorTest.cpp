/*
 * Checks that a PlayableDirector calls its timeline's markers through the AnimationEventReceiver
 * on the same object, and how it plays, pauses, stops and jumps. The fixture builds a one-second
 * timeline and a receiver that appends each marker's name to calls. The tests then step the host
 * in 0.1 s frames and compare that list with the director's state and time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

class PlayableDirectorTest : public ::testing::Test {
 protected:
  TestHost host;  // 0.1 s frames
  GameObject* object = GameObject::Create("Cutscene");
  PlayableDirector* director = object->AddComponent<PlayableDirector>();
  std::vector<std::string> calls;

  void SetUp() override {
    auto timeline = TimelineAsset::Create("Intro", 1.0);
    // 0.35 falls between two frames and 0.4 on one, so a single frame has to call both, in time
    // order.
    for (auto [time, name] : {std::pair{0.0f, "begin"}, {0.35f, "showText1"}, {0.4f, "shake"}, {1.0f, "end"}})
      timeline->AddMarker(time, name);
    director->SetAsset(timeline);
    auto& receiver = AnimationEventReceiver::On(*object);
    for (const char* n : {"begin", "showText1", "shake", "end"})
      receiver.Register(n, [this](const AnimationEvent& e) { calls.push_back(e.functionName); });
  }
};

TEST_F(PlayableDirectorTest, MarkersFireOncePerPassInTimeOrder) {
  struct Case {
    DirectorWrapMode mode;
    int frames;
    std::vector<std::string> expected;
    PlayState state;
  };
  const std::vector<std::string> pass = {"begin", "showText1", "shake", "end"};
  std::vector<std::string> again = pass;  // 1.5 s: the second pass is half done
  again.insert(again.end(), {"begin", "showText1", "shake"});
  const Case cases[] = {
      {DirectorWrapMode::Hold, 15, pass, PlayState::Playing},
      {DirectorWrapMode::None, 15, pass, PlayState::Stopped},
      {DirectorWrapMode::Loop, 15, again, PlayState::Playing},
  };
  for (const Case& c : cases) {
    calls.clear();
    // Hold is still playing after its 15 frames, so each case stops first and Play begins again
    // from 0.
    director->Stop();
    director->SetWrapMode(c.mode);
    director->Play();
    host.Step(c.frames);
    EXPECT_EQ(calls, c.expected) << static_cast<int>(c.mode);
    EXPECT_EQ(director->State(), c.state) << static_cast<int>(c.mode);
  }
}

TEST_F(PlayableDirectorTest, PauseResumeStopAndTime) {
  int stopped = 0;
  director->Stopped += [&](PlayableDirector*) { ++stopped; };
  director->Play();
  host.Step(3);
  EXPECT_NEAR(director->Time(), 0.3, 1e-6);
  EXPECT_EQ(director->Duration(), 1.0);
  director->Pause();
  host.Step(5);
  EXPECT_NEAR(director->Time(), 0.3, 1e-6);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
  director->Resume();
  // From 0.3 to 0.4 s: a marker exactly at the frame's end time belongs to that frame, so shake
  // comes with showText1.
  host.Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "showText1", "shake"}));
  director->Stop();
  EXPECT_EQ(director->Time(), 0.0);
  EXPECT_EQ(stopped, 1);
  director->SetTime(0.9);  // jumping does not call the markers passed
  // Play goes on from the time set while stopped: one frame takes 0.9 to 1.0 and reaches the end
  // marker.
  director->Play();
  host.Step(1);
  EXPECT_EQ(calls.back(), "end");
}

}  // namespace
}  // namespace Engine
