#include "screens/crafting/UIMythicForgeBubblesController.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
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
  if (!queueBubbles.empty() || bubbleOriginal.empty()) return;
  ::Engine::Transform* parent = parentBubbles ? parentBubbles.Get() : GetTransform();
  for (int32_t i = 0; i < PoolSize; ++i) {
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(bubbleOriginal, parent);
    auto* bubble = made ? made->GetComponent<UIMythicForgeBubblePop>() : nullptr;
    if (!bubble) {
      ::Engine::Debug::LogError("UIMythicForgeBubblesController: the bubble template has no UIMythicForgeBubblePop");
      return;
    }
    made->SetName(BubbleNamePrefix + std::to_string(i));
    bubble->Prepare(true);
    queueBubbles.emplace_back(bubble);
  }
}

void UIMythicForgeBubblesController::TweenBubbles() { RunBubbleLoop(this); }

void UIMythicForgeBubblesController::BubblesPass() {
  TweenSingleBubble();
  // Each further bubble by its own draw, in this order: 1/2, 1/2, 1/3, 1/4.
  for (int32_t n : {2, 2, 3, 4})
    if (::Engine::PresentationRandom::Range(0, n) == 1) TweenSingleBubble();
}

void UIMythicForgeBubblesController::PrepareBubblesSpawnPoints() {
  for (size_t i = bubblePopSpawns.size(); i > 1; --i) {
    const auto j = static_cast<size_t>(::Engine::PresentationRandom::Range(0, static_cast<int32_t>(i)));
    std::swap(bubblePopSpawns[i - 1], bubblePopSpawns[j]);
  }
  queueBubblePopSpawns.assign(bubblePopSpawns.begin(), bubblePopSpawns.end());
}

void UIMythicForgeBubblesController::TweenSingleBubble() {
  PopNextBubble(queueBubblePopSpawns, queueBubbles, [this] { PrepareBubblesSpawnPoints(); });
}

}  // namespace Quenthal
