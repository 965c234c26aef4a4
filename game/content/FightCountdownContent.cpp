#include "game/content/FightCountdownContent.h"

#include <array>
#include <string>

#include "combat/presentation/StartCounterController.h"
#include "engine/animation/SpriteAnimationClip.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/VARNManagers.h"

namespace Quenthal {
namespace {

// In front of the fight's HUD and controls (its siblings, which the fight
// scene moves behind the popups with it), so that the vignette darkens them
// too; the fight camera draws the arena before the UI camera.
constexpr float kCountdownDepth = -20;
// The word sits a little above the screen's middle, clear of the fighters'
// heads and the HUD's portraits.
constexpr float kWordY = 40;
constexpr float kLetterGap = 12;
constexpr float kSparksY = 70;
// The lightning's top edge lies above the screen's, so its bolts come from the sky.
constexpr float kLightningsY = 110;
constexpr float kLightningsFps = 20;
constexpr const char* kLightningsClip = "Lightnings";
// The vignette reaches past the screen's edges on any aspect.
constexpr float kVignetteMargin = 40;

// Back to front: the vignette, the glow and the blurred word, the
// lightning, the glow copies, the letters, the sparks.
constexpr float kVignetteZ = 4, kGlowZ = 3, kBlurredWordZ = 3, kLightningsZ = 2, kLetterGlowZ = 1, kLetterZ = 0,
                kSparksZ = -1;

const Engine::Color kLetterStart = Engine::Color::FromBytes(255, 120, 30, 255);
const Engine::Color kLetterBlurStart = Engine::Color::FromBytes(255, 216, 120, 255);
const Engine::Color kVignette = Engine::Color::FromBytes(30, 6, 6, 255);
const Engine::Color kSparkColor = Engine::Color::FromBytes(255, 214, 110, 255);
const Engine::Color kGlowColor = Engine::Color::FromBytes(255, 150, 60, 160);

// The letters in the word's order, each with its pictures' name.
struct LetterArt {
  StartCounterController::Letter letter;
  const char* name;
};
constexpr std::array<LetterArt, StartCounterController::LetterCount> kLetterArt{{
    {StartCounterController::Letter::F, "F"},
    {StartCounterController::Letter::I, "I"},
    {StartCounterController::Letter::G, "G"},
    {StartCounterController::Letter::H, "H"},
    {StartCounterController::Letter::T, "T"},
}};

Engine::ParticleSystem* AddParticles(const char* name, Engine::Transform* parent, Engine::Vector3 at, bool loop,
                                     float duration, float rate, float lifetime, float speed, float size,
                                     Engine::MinMaxGradient color) {
  auto* particles = UIChild(name, parent, at)->AddComponent<Engine::ParticleSystem>();
  particles->SetPlayOnAwake(false);
  particles->SetLoop(loop);
  particles->SetDuration(duration);
  particles->SetRateOverTime(rate);
  particles->SetStartLifetime(lifetime);
  particles->SetStartSpeed(speed);
  particles->SetStartSize(size);
  particles->SetStartColor(color);
  return particles;
}

Engine::ParticleSystem* AddSparks(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  return AddParticles(name.c_str(), parent, at, false, 0.1f, 160, 0.5f, 180, 10, kSparkColor);
}

// The letters side by side, centred on the word, each at the width of its
// picture (a stand-in width without the atlas).
void BuildLetters(StartCounterController& counter, Engine::Transform* word) {
  std::array<Engine::Sprite*, StartCounterController::LetterCount> sprites{};
  std::array<Engine::Sprite*, StartCounterController::LetterCount> glows{};
  std::array<float, StartCounterController::LetterCount> widths{};
  float total = -kLetterGap;
  for (size_t i = 0; i < kLetterArt.size(); ++i) {
    const std::string name = kLetterArt[i].name;
    glows[i] = AddUISprite(UIChild(("LetterBlurred" + name).c_str(), word, {0, 0, kLetterGlowZ}), kFightCollection,
                           "letterBlurred" + name);
    sprites[i] =
        AddUISprite(UIChild(("Letter" + name).c_str(), word, {0, 0, kLetterZ}), kFightCollection, "letter" + name);
    widths[i] = sprites[i]->CurrentSprite() ? sprites[i]->LocalBounds().width : 120;
    total += widths[i] + kLetterGap;
  }
  float left = -total / 2;
  for (size_t i = 0; i < kLetterArt.size(); ++i) {
    const float x = left + widths[i] / 2;
    left += widths[i] + kLetterGap;
    const std::string name = kLetterArt[i].name;
    sprites[i]->GetTransform()->SetLocalPosition({x, 0, kLetterZ});
    glows[i]->GetTransform()->SetLocalPosition({x, 0, kLetterGlowZ});
    const StartCounterController::LetterSlots slots = counter.SlotsOf(kLetterArt[i].letter);
    slots.letter = sprites[i];
    slots.blurred = glows[i];
    slots.sparksUp = AddSparks("SparksUp" + name, word, {x, kSparksY, kSparksZ});
    slots.sparksDown = AddSparks("SparksDown" + name, word, {x, -kSparksY, kSparksZ});
  }
}

void BuildLightnings(StartCounterController& counter, Engine::Transform* word) {
  Engine::GameObject* object = UIChild("Lightnings", word, {0, kLightningsY, kLightningsZ});
  counter.spriteLightnings = AddUISprite(object, kFightCollection, "lightning1");
  auto* animator = object->AddComponent<Engine::SpriteAnimator>();
  animator->SetPlayAutomatically(false);
  animator->AddClip(Engine::SpriteAnimationClip::FromSprites(
      kLightningsClip, {"lightning1", "lightning2", "lightning3", "lightning4"}, kLightningsFps));
  animator->SetDefaultClipName(kLightningsClip);
  counter.spriteAnimatorLightnings = animator;
}

}  // namespace

StartCounterController* BuildFightCountdown(Engine::Transform& parent) {
  Engine::GameObject* root = UIChild("StartCounter", &parent, {0, 0, kCountdownDepth});
  root->SetActive(false);
  auto* counter = root->AddComponent<StartCounterController>();
  counter->colorLetterStart = kLetterStart;
  counter->colorLetterBlurStart = kLetterBlurStart;
  counter->colorVignette = kVignette;

  const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  const float height = 2 * kUIHalfHeight + kVignetteMargin;
  counter->spriteBackgroundVignette = AddUISlicedSprite(UIChild("Vignette", root->GetTransform(), {0, 0, kVignetteZ}),
                                                        kFightCollection, "vignette", height * aspect, height);

  Engine::Transform* word = UIChild("Word", root->GetTransform(), {0, kWordY, 0})->GetTransform();
  counter->psGlow = AddParticles("Glow", word, {0, 0, kGlowZ}, true, 1.4f, 24, 0.9f, 30, 160, kGlowColor);
  counter->spriteLettersBlurred =
      AddUISprite(UIChild("LettersBlurred", word, {0, 0, kBlurredWordZ}), kFightCollection, "lettersBlurred");
  BuildLightnings(*counter, word);
  BuildLetters(*counter, word);
  counter->psFinishSparks =
      AddParticles("FinishSparks", word, {0, 0, kSparksZ}, false, 0.3f, 220, 0.7f, 320, 12, kSparkColor);
  return counter;
}

}  // namespace Quenthal
