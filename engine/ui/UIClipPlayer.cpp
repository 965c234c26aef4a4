/*
 * Steps a sprite through a clip's frame names by adding up game time. Prepare only raises a flag,
 * which the next Update turns into the prepared event; Play shows frame 0 at once and later
 * Updates move on from there. SetClip stops playback before it swaps the clip, so a frame index of
 * the old clip is not used on the new one.
 */
#include "engine/ui/UIClipPlayer.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace Engine {

void UIClipPlayer::SetClip(Clip clip) {
  Stop();
  clip_ = std::move(clip);
  preparing_ = prepared_ = false;
}

void UIClipPlayer::Prepare() {
  if (clip_.frames.empty()) {
    Debug::LogWarning("UIClipPlayer: clip '" + clip_.name + "' has no frames to prepare");
    return;
  }
  preparing_ = true;
}

void UIClipPlayer::Play() {
  if (clip_.frames.empty()) return;
  prepared_ = true;
  preparing_ = false;
  playing_ = true;
  elapsed_ = 0;
  ShowFrame(0);
}

void UIClipPlayer::Stop() {
  playing_ = false;
  frame_ = -1;
  elapsed_ = 0;
}

void UIClipPlayer::Update() {
  if (preparing_) {
    preparing_ = false;
    prepared_ = true;
    prepared.Raise();
    return;
  }
  if (!playing_ || clip_.frameRate <= 0) return;
  elapsed_ += Time::DeltaTime();
  const float frameTime = 1.0f / clip_.frameRate;
  const int count = static_cast<int>(clip_.frames.size());
  int next = frame_;
  // A long frame may pass several pictures at once.
  while (elapsed_ >= frameTime) {
    // Keeping the remainder holds the average rate: at 8 frames a second a frame lasts 0.125 s, so
    // 0.3 s steps two frames and leaves 0.05 s.
    elapsed_ -= frameTime;
    ++next;
  }
  if (next == frame_) return;
  if (next >= count) {
    if (!isLooping) {
      playing_ = false;
      return ShowFrame(count - 1);
    }
    // With 4 frames, index 5 wraps to 1, so a long step keeps its place in the loop.
    next %= count;
  }
  ShowFrame(next);
}

Sprite* UIClipPlayer::Target() {
  if (Sprite* sprite = targetSprite.Get()) return sprite;
  return GetGameObject()->GetComponent<Sprite>();
}

void UIClipPlayer::ShowFrame(int frame) {
  frame_ = frame;
  if (Sprite* sprite = Target()) sprite->SetSprite(clip_.frames[static_cast<size_t>(frame)]);
}

}  // namespace Engine
