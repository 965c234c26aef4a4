#pragma once
// A short moving picture inside a UI element: a clip is a list of frames,
// each a sprite name of the target sprite's collection, shown in turn at the
// clip's frame rate in game time. As a video player would, a clip is first
// prepared (its frames looked up) and says so through `prepared` on the next
// frame; it plays from its first frame when asked and, looping, starts over.
// Setting another clip stops the one playing. Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {

class Sprite;

class UIClipPlayer final : public Behaviour {
 public:
  struct Clip {
    std::string name;
    std::vector<std::string> frames;
    float frameRate = 8;
  };

  // The sprite that shows the frames; the object's own when not set.
  Handle<Sprite> targetSprite;
  bool isLooping = true;
  // Raised once per Prepare, the frame after it, with the clip ready.
  Event<> prepared;

  void SetClip(Clip clip);
  const Clip& GetClip() const { return clip_; }
  // Looks the frames up; `prepared` follows on the next frame. A clip
  // without frames never becomes ready.
  void Prepare();
  // Starts from the first frame; a clip not yet prepared is prepared now.
  void Play();
  void Stop();

  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return playing_; }
  // The frame shown, -1 before the first.
  int Frame() const { return frame_; }

 protected:
  void Update() override;

 private:
  Sprite* Target();
  void ShowFrame(int frame);

  Clip clip_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  int frame_ = -1;
  float elapsed_ = 0;
};

}  // namespace Engine
