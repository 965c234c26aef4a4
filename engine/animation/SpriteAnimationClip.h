#pragma once
// A flip-book clip: sprite names shown one after another at a frame rate.
// A frame may carry an event, called when the frame is entered.

#include <string>
#include <vector>

namespace Engine {

struct SpriteAnimationFrame {
  std::string spriteName;
  bool triggerEvent = false;
  std::string eventName;  // handler called on the animated object, when set
  int eventInt = 0;
  float eventFloat = 0;
};

enum class SpriteWrapMode { Loop, LoopSection, Once, PingPong };

struct SpriteAnimationClip {
  std::string name;
  std::vector<SpriteAnimationFrame> frames;
  float fps = 30;
  SpriteWrapMode wrapMode = SpriteWrapMode::Loop;
  int loopStart = 0;  // first frame of the repeated part in LoopSection

  static SpriteAnimationClip FromSprites(std::string name, const std::vector<std::string>& sprites, float fps,
                                         SpriteWrapMode wrapMode = SpriteWrapMode::Loop) {
    SpriteAnimationClip clip{std::move(name), {}, fps, wrapMode, 0};
    for (const std::string& s : sprites) {
      SpriteAnimationFrame frame;
      frame.spriteName = s;
      clip.frames.push_back(std::move(frame));
    }
    return clip;
  }
};

}  // namespace Engine
