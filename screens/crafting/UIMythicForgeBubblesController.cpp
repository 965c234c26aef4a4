/*
 * Fills the bubble pool in Awake or, failing that, in Start, and then starts the loop that pops
 * bubbles. Each pass asks TweenSingleBubble for one or more pops, which draw on the spawn and
 * bubble queues.
 */
#include "screens/crafting/UIMythicForgeBubblesController.h"

#include "engine/random/Random.h"
#include "screens/crafting/UIMythicForgeBubblePop.h"

namespace Quenthal {

void UIMythicForgeBubblesController::Awake() {
  if (!bubbleOriginal.empty()) InstantiateBubbles();
}

void UIMythicForgeBubblesController::Start() {
  // A template that named its bubble after this object woke makes them now.
  if (queueBubbles.empty()) InstantiateBubbles();
  TweenBubbles();
}

void UIMythicForgeBubblesController::InstantiateBubbles() {
  // Lets Awake and Start both call this without making a second pool.
  if (!queueBubbles.empty() || bubbleOriginal.empty()) return;
  MakeBubblePool(queueBubbles, bubbleOriginal, parentBubbles ? parentBubbles.Get() : GetTransform(), PoolSize,
                 BubbleNamePrefix, "UIMythicForgeBubblesController: the bubble template has no UIMythicForgeBubblePop");
}

void UIMythicForgeBubblesController::TweenBubbles() { RunBubbleLoop(this); }

// The first request is certain. The odds of no further one are 1/2 * 1/2 * 2/3 * 3/4 = 1/8, and of
// all five 1/48.
void UIMythicForgeBubblesController::BubblesPass() {
  TweenSingleBubble();
  // Each further bubble by its own draw, in this order: 1/2, 1/2, 1/3, 1/4.
  for (int32_t n : {2, 2, 3, 4})
    if (::Engine::PresentationRandom::Range(0, n) == 1) TweenSingleBubble();
}

void UIMythicForgeBubblesController::PrepareBubblesSpawnPoints() {
  QueueShuffledSpawns(bubblePopSpawns, queueBubblePopSpawns);
}

void UIMythicForgeBubblesController::TweenSingleBubble() {
  PopNextBubble(queueBubblePopSpawns, queueBubbles, [this] { PrepareBubblesSpawnPoints(); });
}

}  // namespace Quenthal
