#pragma once
// The input of a desktop window, read from SDL events once per frame, at the
// start of the frame. The mouse is the primary pointer and also touch 0
// (press, drag, release); SDL touch fingers become touches 1, 2, ... for as
// long as they are down; keys map to KeyCode (Escape is the back key); typed
// text, Backspace ("\b") and Return ("\n") reach the typed text. A press and
// release that both arrive before a frame still reads as one press.
//
// Events that are not input (window size, focus, close) go to the window's
// handler, in the order they arrived.

#include <SDL.h>

#include <map>

#include "engine/core/StdFunction.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace Engine {

class SdlInputSource final : public IInputSource {
 public:
  using WindowEventHandler = std::function<void(const SDL_Event&)>;
  // pixelScale: window pixels per SDL point; height: the window's height in pixels.
  using Geometry = std::function<void(float& pixelScaleX, float& pixelScaleY, int& pixelWidth, int& pixelHeight)>;

  SdlInputSource(WindowEventHandler windowEvents, Geometry geometry);

  InputFrame Poll() override;
  // One event, as Poll handles it (tests and the window's own loop).
  void Handle(const SDL_Event& event);

  // The key an SDL key stands for; None for keys the game does not use.
  static KeyCode MapKey(SDL_Keycode key);

 private:
  Vector2 MousePixels(int x, int y) const;
  int FingerFor(SDL_FingerID finger, bool create);

  WindowEventHandler windowEvents_;
  Geometry geometry_;
  // The state of the frame being collected; it also keeps a finger that went
  // up before the frame was read.
  InputScript state_;
  std::map<SDL_FingerID, int> fingers_;
  std::bitset<KeyCodeCount> downSincePoll_;
  bool mouseDown_ = false;
  bool mouseDownSincePoll_ = false;
  bool releaseMouseAfterPoll_ = false;
};

}  // namespace Engine
