#pragma once
// What the tests of the boiling backgrounds (the cauldron's, the mythic
// forge's) build their bubbles from: a one-shot sprite animation with events
// on chosen frames, a bubble template of their kind and the sizes' expected
// scales and splashes.

#include <string>
#include <vector>

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/BubblePop.h"

namespace Quenthal::Testing {

// A stopped animator on `object` with one clip of `events.size()` frames
// played once at 12 frames a second; frame i raises events[i] unless null.
inline Engine::SpriteAnimator* OneShotAnimator(Engine::GameObject* object, const char* clipName,
                                               std::vector<const char*> events) {
  auto* animator = object->AddComponent<Engine::SpriteAnimator>();
  animator->SetPlayAutomatically(false);
  std::vector<std::string> frames;
  for (size_t i = 0; i < events.size(); ++i) frames.push_back("f" + std::to_string(i));
  auto clip = Engine::SpriteAnimationClip::FromSprites(clipName, frames, 12, Engine::SpriteWrapMode::Once);
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i]) {
      clip.frames[i].triggerEvent = true;
      clip.frames[i].eventName = events[i];
    }
  animator->AddClip(clip);
  return animator;
}

// One bubble of kind `Bubble`: a body, its sprite with a four-frame burst
// whose last frame carries the kind's end event, and the two splashes, each
// named `splashName`.
template <class Bubble>
Engine::GameObject* BuildTestBubble(const char* splashName) {
  Engine::GameObject* root = Engine::GameObject::Create("Bubble");
  auto* bubble = root->AddComponent<Bubble>();
  Engine::GameObject* body = Engine::GameObject::Create("Body", root->GetTransform());
  bubble->tBubble = body->GetTransform();
  Engine::GameObject* picture = Engine::GameObject::Create("Picture", body->GetTransform());
  bubble->spriteBubble = picture->AddComponent<Engine::Sprite>();
  bubble->spriteAnimatedBubble = OneShotAnimator(picture, "burst", {nullptr, nullptr, nullptr, Bubble::EndEventName});
  for (auto* splash : {&bubble->psSplashLeft, &bubble->psSplashRight}) {
    auto* system = Engine::GameObject::Create(splashName, root->GetTransform())->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    *splash = system;
  }
  return root;
}

// How many of a background's pooled bubbles are mid-pop.
template <class Background>
int PlayingBubbles(const Background& background) {
  int n = 0;
  for (const auto& b : background.queueBubbles) n += b->isPlaying ? 1 : 0;
  return n;
}

struct BubbleSizeCase {
  BubblePop::BubbleSize size;
  float scale;
  bool splashes;
};
// Each size's sprite scale; only Big and Huge splash.
inline constexpr BubbleSizeCase kBubbleSizeCases[] = {{BubblePop::BubbleSize::VerySmall, 0.2f, false},
                                                      {BubblePop::BubbleSize::Small, 0.4f, false},
                                                      {BubblePop::BubbleSize::Medium, 0.6f, false},
                                                      {BubblePop::BubbleSize::Big, 0.8f, true},
                                                      {BubblePop::BubbleSize::Huge, 1.0f, true}};

}  // namespace Quenthal::Testing
