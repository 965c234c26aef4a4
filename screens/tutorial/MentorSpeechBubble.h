#pragma once
// One of the mentor's three speech bubbles (normal, video, confirmation):
// its container, its typewriter label and its four tails, named by corner
// (MR, LR, ML, LL); at most one tail shows, the one pointing at the figure.
// Main thread.

#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class TextMeshWriter;

struct MentorSpeechBubble {
  enum Tail : size_t { MR = 0, LR = 1, ML = 2, LL = 3, TailCount = 4 };

  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<TextMeshWriter> label;
  std::array<::Engine::Handle<::Engine::GameObject>, TailCount> tails;

  void SetShown(bool shown) const {
    if (::Engine::GameObject* object = container.Get()) object->SetActive(shown);
  }
  void HideTails() const {
    for (const auto& tail : tails)
      if (::Engine::GameObject* object = tail.Get()) object->SetActive(false);
  }
  void ShowTail(Tail which) const {
    if (::Engine::GameObject* object = tails[which].Get()) object->SetActive(true);
  }
};

}  // namespace Quenthal
