#pragma once
// A scripted input source for tests and replays. Calls change what the next
// frame reports: a key pressed now reads as down in the next frame and as held
// after that until it is released. Frame steps queued with AddFrame run one
// per frame, just before that frame's input is read, so a whole sequence can
// be written up front:
//
//   auto script = std::make_shared<InputScript>();
//   input->SetSource(script);
//   script->AddFrame([](InputScript& s) { s.PressKey(KeyCode::A); });
//   script->AddFrames(3);                                    // held
//   script->AddFrame([](InputScript& s) { s.ReleaseKey(KeyCode::A); });

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/input/InputSource.h"

namespace Engine {

class InputScript final : public IInputSource {
 public:
  using Step = std::function<void(InputScript&)>;

  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // Held for exactly one frame.
  void TapKey(KeyCode key);
  void ReleaseAllKeys();

  void PressButton(const std::string& name);
  void ReleaseButton(const std::string& name);

  // Characters typed in the next frame (UTF-8; "\b" is a backspace).
  void Type(std::string_view text);

  // Fingers. A finger that begins and ends before a frame is read is still
  // reported as Began in one frame and Ended in the next.
  void BeginTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  void Tap(int fingerId, Vector2 position);
  int ActiveTouchCount() const { return static_cast<int>(touches_.size()); }

  void MoveMouse(Vector2 position);
  void PressMouse(int button = 0);
  void ReleaseMouse(int button = 0);
  void Scroll(Vector2 delta);

  // Queues steps that run one per frame, before that frame's input is read.
  void AddFrame(Step step);
  void AddFrames(int idleFrames);
  bool HasPendingFrames() const { return !steps_.empty(); }

  InputFrame Poll() override;

 private:
  struct ScriptTouch {
    int fingerId;
    Vector2 position;
    Vector2 reported;
    bool beganReported = false;
    bool ending = false;
    bool endReported = false;
    TouchPhase endPhase = TouchPhase::Ended;
  };
  ScriptTouch* FindTouch(int fingerId);

  InputFrame state_;
  std::vector<KeyCode> releaseAfterFrame_;
  std::vector<ScriptTouch> touches_;
  std::deque<Step> steps_;
};

}  // namespace Engine
