/*
 * Checks which sprite a SpriteAnimator shows after each 0.1 s frame of the host and what it
 * reports on the way. Clips are added by name and played, the host is stepped, and the frame index
 * or sprite name is compared with a list. Frame events arrive by two routes, the animator's own
 * event and the AnimationEventReceiver on the same object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

namespace Engine {
namespace {

class SpriteAnimatorTest : public ::testing::Test {
 protected:
  TestHost host;  // 0.1 s frames
  GameObject* object = GameObject::Create("Explosion");
  SpriteAnimator* animator = object->AddComponent<SpriteAnimator>();
};

// At 10 frames per second each step advances one frame. From frame 3, Loop goes to 0, Once stays,
// and PingPong turns back without showing an end frame twice: 3, 2, 1, 0, 1.
TEST_F(SpriteAnimatorTest, FramesFollowTheRateAndWrapMode) {
  struct Case {
    SpriteWrapMode mode;
    std::vector<int> expected;  // frame after each 0.1 s, at 10 frames per second
  };
  const Case cases[] = {
      {SpriteWrapMode::Loop, {1, 2, 3, 0, 1}},
      {SpriteWrapMode::Once, {1, 2, 3, 3, 3}},
      {SpriteWrapMode::PingPong, {1, 2, 3, 2, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    // Each case adds its clip under the same name, so Play has to take the latest one and start it
    // at frame 0.
    animator->AddClip(SpriteAnimationClip::FromSprites("boom", {"f0", "f1", "f2", "f3"}, 10, c.mode));
    animator->Play("boom");
    EXPECT_EQ(animator->CurrentSpriteName(), "f0");
    std::vector<int> seen;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      host.Step(1);
      seen.push_back(animator->CurrentFrame());
    }
    EXPECT_EQ(seen, c.expected) << static_cast<int>(c.mode);
  }
  SpriteAnimationClip section = SpriteAnimationClip::FromSprites("charge", {"a", "b", "c", "d"}, 10,
                                                                 SpriteWrapMode::LoopSection);
  // The clip runs through a and b once, then returns to index 2 instead of 0: after d comes c.
  section.loopStart = 2;
  animator->AddClip(section);
  animator->Play("charge");
  std::vector<std::string> names;
  for (int i = 0; i < 5; ++i) {
    host.Step(1);
    names.push_back(animator->CurrentSpriteName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "d", "c", "d"}));
}

TEST_F(SpriteAnimatorTest, FrameEventsByIndexAndNameFireOnceEachEvenWhenFramesAreSkipped) {
  SpriteAnimationClip clip = SpriteAnimationClip::FromSprites("attack", {"idle", "open", "bite", "closed"}, 30,
                                                              SpriteWrapMode::Once);
  clip.frames[0].triggerEvent = true;
  // This frame sets a name but not triggerEvent, yet its index is expected as well: a named frame
  // raises AnimationEventTriggered besides calling the receiver, which gets eventInt as
  // intParameter.
  clip.frames[2].eventName = "bite";
  clip.frames[2].eventInt = 7;
  animator->AddClip(clip);
  std::vector<int> indices;
  animator->AnimationEventTriggered += [&](SpriteAnimator*, const SpriteAnimationClip&, int frame) {
    indices.push_back(frame);
  };
  std::vector<int> named;
  AnimationEventReceiver::On(*object).Register("bite", [&](const AnimationEvent& e) { named.push_back(e.intParameter); });
  int completed = 0;
  animator->AnimationCompleted += [&](SpriteAnimator*, const SpriteAnimationClip&) { ++completed; };
  std::vector<std::string> sprites;
  animator->SpriteChanged += [&](const std::string& name) { sprites.push_back(name); };

  // The handlers are connected before Play because the expected lists include the opening frame:
  // index 0 and the sprite idle.
  animator->Play("attack");
  host.Step(1);  // 3 frames at once: through "open" and "bite" to "closed"
  // Time past the end must add nothing: completion is reported once and the last sprite stays.
  host.Step(3);
  EXPECT_EQ(indices, (std::vector<int>{0, 2}));
  EXPECT_EQ(named, (std::vector<int>{7}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sprites, (std::vector<std::string>{"idle", "open", "bite", "closed"}));
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentSpriteName(), "closed");
}

TEST_F(SpriteAnimatorTest, PauseStopAndUnknownClips) {
  animator->AddClip(SpriteAnimationClip::FromSprites("spin", {"a", "b", "c"}, 10));
  EXPECT_FALSE(animator->Play("missing"));
  animator->Play("spin");
  animator->Pause();
  host.Step(3);
  EXPECT_EQ(animator->CurrentFrame(), 0);
  EXPECT_FALSE(animator->IsPlaying());
  animator->Resume();
  host.Step(1);
  EXPECT_EQ(animator->CurrentFrame(), 1);
  EXPECT_TRUE(animator->IsPlaying("spin"));
  animator->Stop();
  host.Step(2);
  // Stop keeps the frame reached; the later Play goes back to 0.
  EXPECT_EQ(animator->CurrentFrame(), 1);
  object->SetActive(false);
  animator->Play("spin");
  host.Step(2);
  EXPECT_EQ(animator->CurrentFrame(), 0);  // inactive objects stand still
}

}  // namespace
}  // namespace Engine
