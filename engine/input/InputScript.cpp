/*
 * Keeps a scripted device state that calls edit and Poll turns into one frame's report. Keys,
 * buttons and the mouse stay as set until changed, while typed text and scrolling last for one
 * Poll. A finger passes through its phases over successive polls and leaves the list once its end
 * was reported. Poll runs a queued step before taking its snapshot, so the step's changes show in
 * that same frame.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace Engine {
namespace {
size_t Index(KeyCode key) { return static_cast<size_t>(key); }
// Keeps the index inside the bitset, whose set and reset throw on a position out of range.
bool Valid(KeyCode key) { return key != KeyCode::None && Index(key) < KeyCodeCount; }
}  // namespace

void InputScript::PressKey(KeyCode key) {
  if (Valid(key)) state_.keysHeld.set(Index(key));
}

void InputScript::ReleaseKey(KeyCode key) {
  if (Valid(key)) state_.keysHeld.reset(Index(key));
}

void InputScript::TapKey(KeyCode key) {
  if (!Valid(key)) return;
  PressKey(key);
  // Poll releases the key after copying the frame. A key already held by PressKey is let go as
  // well.
  releaseAfterFrame_.push_back(key);
}

void InputScript::ReleaseAllKeys() { state_.keysHeld.reset(); }

void InputScript::PressButton(const std::string& name) { state_.buttonsHeld.insert(name); }
void InputScript::ReleaseButton(const std::string& name) { state_.buttonsHeld.erase(name); }

void InputScript::Type(std::string_view text) { state_.typed.append(text); }

InputScript::ScriptTouch* InputScript::FindTouch(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputScript::BeginTouch(int fingerId, Vector2 position) {
  // An ending finger keeps its id until Poll has reported the end, so a second Tap with that id
  // before then is dropped.
  if (ScriptTouch* existing = FindTouch(fingerId)) {
    // A finger cannot go down twice; treat it as a move.
    if (!existing->ending) existing->position = position;
    return;
  }
  touches_.push_back({fingerId, position, position});
}

void InputScript::MoveTouch(int fingerId, Vector2 position) {
  if (ScriptTouch* t = FindTouch(fingerId); t && !t->ending) t->position = position;
}

void InputScript::EndTouch(int fingerId) {
  // The first ending wins: a cancel after an end changes nothing. The finger stays listed for Poll
  // to report.
  if (ScriptTouch* t = FindTouch(fingerId); t && !t->ending) {
    t->ending = true;
    t->endPhase = TouchPhase::Ended;
  }
}

void InputScript::CancelTouch(int fingerId) {
  if (ScriptTouch* t = FindTouch(fingerId); t && !t->ending) {
    t->ending = true;
    t->endPhase = TouchPhase::Canceled;
  }
}

void InputScript::Tap(int fingerId, Vector2 position) {
  BeginTouch(fingerId, position);
  EndTouch(fingerId);
}

void InputScript::MoveMouse(Vector2 position) { state_.mousePosition = position; }

void InputScript::PressMouse(int button) {
  if (button >= 0 && button < 3) state_.mouseButtons[static_cast<size_t>(button)] = true;
}

void InputScript::ReleaseMouse(int button) {
  if (button >= 0 && button < 3) state_.mouseButtons[static_cast<size_t>(button)] = false;
}

void InputScript::Scroll(Vector2 delta) { state_.mouseScrollDelta += delta; }

void InputScript::AddFrame(Step step) { steps_.push_back(std::move(step)); }

void InputScript::AddFrames(int idleFrames) {
  // An empty step takes up a frame and runs nothing.
  for (int i = 0; i < idleFrames; ++i) steps_.push_back(nullptr);
}

InputFrame InputScript::Poll() {
  if (!steps_.empty()) {
    Step step = std::move(steps_.front());
    // Taken off the queue before it runs, so HasPendingFrames called inside the step counts only
    // the steps after it.
    steps_.pop_front();
    if (step) step(*this);
  }

  InputFrame frame = state_;
  frame.touches.clear();
  for (auto& t : touches_) {
    Touch touch;
    touch.fingerId = t.fingerId;
    touch.position = t.position;
    touch.deltaPosition = t.position - t.reported;
    // Began is tested before ending, so a finger tapped between two polls gives Began now and its
    // end phase next time. Its first delta is zero even if it moved meanwhile; later, going from
    // (10, 10) to (14, 10) gives Moved with (4, 0).
    if (!t.beganReported) {
      touch.phase = TouchPhase::Began;
      touch.deltaPosition = {};
      t.beganReported = true;
    } else if (t.ending) {
      touch.phase = t.endPhase;
      t.endReported = true;
    } else if (touch.deltaPosition != Vector2{}) {
      touch.phase = TouchPhase::Moved;
    } else {
      touch.phase = TouchPhase::Stationary;
    }
    t.reported = t.position;
    frame.touches.push_back(touch);
  }
  // Fingers reported as lifted are gone from the next frame.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const ScriptTouch& t) { return t.endReported; }),
                 touches_.end());

  // One-frame events.
  state_.typed.clear();
  state_.mouseScrollDelta = {};
  // Runs after the copy into frame, so tapped keys are held in the returned frame and gone from
  // the next.
  for (KeyCode key : releaseAfterFrame_) ReleaseKey(key);
  releaseAfterFrame_.clear();
  return frame;
}

}  // namespace Engine
