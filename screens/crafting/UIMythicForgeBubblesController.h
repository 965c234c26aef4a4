#pragma once
// The mythic forge's bubbling background: a pool of 20 bubbles and the
// spawn points placed in the screen's content. Every 0.3 to 0.8 s a pass
// pops one to five bubbles at the next spawn points; each spawn point is used
// once per cycle, in an order shuffled anew each cycle. A request whose next
// bubble still plays pops nothing and uses its spawn point up all the same.
// The loop runs from the controller's start until its id "TweenBubbles" is
// killed (the forge does that, with "BubblePop", when it closes).
// Draws on the presentation stream: the bubbles change nothing but the look.
// On unscaled time. Main thread.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/crafting/BubblePop.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIMythicForgeBubblePop;

// A marker in the content: where bubbles pop, their size range and depth.
class UIMythicForgeBubblePopSpawn final : public ::Engine::Behaviour {
 public:
  int32_t sizeMin = 0;
  int32_t sizeMax = 4;
  float posZvalue = 0;
};

class UIMythicForgeBubblesController final : public ::Engine::Behaviour {
 public:
  static constexpr int32_t PoolSize = 20;
  static constexpr const char* LoopId = BubblePop::LoopId;
  static constexpr const char* BubbleNamePrefix = "Container - Bubble - ";

  // ---- Set by the template ----
  std::string bubbleOriginal;
  ::Engine::Handle<::Engine::Transform> parentBubbles;
  std::vector<::Engine::Handle<UIMythicForgeBubblePopSpawn>> bubblePopSpawns;

  std::deque<::Engine::Handle<UIMythicForgeBubblePopSpawn>> queueBubblePopSpawns;
  std::deque<::Engine::Handle<UIMythicForgeBubblePop>> queueBubbles;

  // The 20 bubbles, made once.
  void InstantiateBubbles();
  // One pass, then a wait, then the next loop.
  void TweenBubbles();
  void BubblesPass();
  void TweenSingleBubble();
  // The spawn points shuffled (Fisher-Yates) and queued.
  void PrepareBubblesSpawnPoints();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Quenthal
