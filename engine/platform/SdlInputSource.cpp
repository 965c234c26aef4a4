/*
 * Translates SDL events into the engine's input state and hands that state out one frame at a
 * time. Poll drains SDL's queue through Handle, which feeds state_ or passes the event on to the
 * window's handler, and then takes the frame from state_. Three flags and a key set remember what
 * went down since the last Poll, so that a press shorter than a frame is still seen. Mouse and
 * finger positions are both converted with the current geometry to pixels counted from the bottom
 * left.
 */
#include "engine/platform/SdlInputSource.h"

#include <algorithm>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/SdlLibrary.h"

namespace Engine {

SdlInputSource::SdlInputSource(WindowEventHandler windowEvents, Geometry geometry)
    : windowEvents_(std::move(windowEvents)), geometry_(std::move(geometry)) {}

// The three ranges rely on letters, digits and F-keys being consecutive in both enumerations:
// SDLK_c is SDLK_a + 2 and so becomes KeyCode::A + 2.
KeyCode SdlInputSource::MapKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_MENU: case SDLK_APPLICATION: return KeyCode::Menu;
    default: return KeyCode::None;
  }
}

// Asks for the geometry on each call, so a resized window or a changed scale applies at once. With
// a scale of 2 and a height of 1200 pixels, y = 100 gives 1200 - 200 = 1000.
Vector2 SdlInputSource::MousePixels(int x, int y) const {
  float sx = 1, sy = 1;
  int width = 0, height = 0;
  geometry_(sx, sy, width, height);
  // SDL counts from the top; the engine's screen from the bottom.
  return {static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
}

// Only a finger going down may create an id; a motion or release of an unknown finger gets -1 and
// is dropped by the caller. With ids 1 and 3 in use, the next finger gets 2.
int SdlInputSource::FingerFor(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Touch 0 is the mouse; fingers take the lowest free id above it.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlInputSource::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: {
      // Key repeat is left out so that a held key counts as one press; this also means a held
      // Backspace or Return types its character once.
      if (e.key.repeat) break;
      const KeyCode key = MapKey(e.key.keysym.sym);
      if (key != KeyCode::None) {
        state_.PressKey(key);
        downSincePoll_.set(static_cast<size_t>(key));
      }
      // SDL sends no text event for these keys, so their characters are typed here.
      if (key == KeyCode::Backspace) state_.Type("\b");
      if (key == KeyCode::Return || key == KeyCode::KeypadEnter) state_.Type("\n");
      break;
    }
    case SDL_KEYUP: {
      const KeyCode key = MapKey(e.key.keysym.sym);
      if (key == KeyCode::None) break;
      // Down and up before one frame: held for that frame, then released.
      if (downSincePoll_.test(static_cast<size_t>(key))) state_.TapKey(key);
      else state_.ReleaseKey(key);
      break;
    }
    case SDL_TEXTINPUT:
      state_.Type(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      // SDL also reports fingers as a made-up mouse. Those events are skipped here and below,
      // otherwise one finger would be both touch 0 and its own touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vector2 p = MousePixels(e.motion.x, e.motion.y);
      state_.MoveMouse(p);
      // Touch 0 exists only while the left button is down, so plain hovering moves the mouse but
      // no touch.
      if (mouseDown_) state_.MoveTouch(0, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
      if (button < 0) break;
      const Vector2 p = MousePixels(e.button.x, e.button.y);
      state_.MoveMouse(p);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (button != 0) {
        if (down) state_.PressMouse(button);
        else state_.ReleaseMouse(button);
        break;
      }
      // Only the left button doubles as touch 0; the right and middle ones returned above with a
      // plain press or release.
      if (down) {
        mouseDown_ = true;
        mouseDownSincePoll_ = true;
        // A down, up and down again within one frame ends with the button held. Without this
        // reset, the release left over from the first click would let go of it after Poll.
        releaseMouseAfterPoll_ = false;
        state_.PressMouse(0);
        state_.BeginTouch(0, p);
      } else if (mouseDown_) {
        mouseDown_ = false;
        state_.MoveTouch(0, p);
        state_.EndTouch(0);
        // The touch ends now, but the button's release waits until Poll has handed out a frame in
        // which it is down.
        if (mouseDownSincePoll_) releaseMouseAfterPoll_ = true;
        else state_.ReleaseMouse(0);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      state_.Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      float sx = 1, sy = 1;
      int width = 0, height = 0;
      geometry_(sx, sy, width, height);
      // Finger positions arrive as fractions of the window, with y from the top. At a height of
      // 1200, y = 0.25 becomes 0.75 * 1200 = 900.
      const Vector2 p{e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * static_cast<float>(height)};
      const int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        state_.BeginTouch(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        state_.MoveTouch(id, p);
      } else {
        // The release carries a position of its own, so the touch is moved there before it ends.
        state_.MoveTouch(id, p);
        state_.EndTouch(id);
        // Frees the id for the next finger that goes down.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    default:
      if (windowEvents_) windowEvents_(e);
      break;
  }
}

InputFrame SdlInputSource::Poll() {
  // An opened on-screen keyboard wants typed text.
  if (auto keyboard = TouchScreenKeyboard::Current(); keyboard && keyboard->Active() && !Sdl().SDL_IsTextInputActive())
    Sdl().SDL_StartTextInput();
  // Everything queued now, also what was pushed after the last pump (which
  // SDL_PollEvent would leave for the next frame).
  Sdl().SDL_PumpEvents();
  SDL_Event event;
  while (Sdl().SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(event);
  // The frame is taken before the marks are cleared and the delayed release is applied. In the
  // other order, a quick click would already be up in the frame that should show it.
  InputFrame frame = state_.Poll();
  downSincePoll_.reset();
  mouseDownSincePoll_ = false;
  if (releaseMouseAfterPoll_) {
    state_.ReleaseMouse(0);
    releaseMouseAfterPoll_ = false;
  }
  return frame;
}

}  // namespace Engine
