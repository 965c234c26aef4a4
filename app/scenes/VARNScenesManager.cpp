/*
 * Supplies the looks of a scene change as routines. TypeToTransition picks one by kind; apart from
 * Skip and Wait, each starts its tweens and then waits for a time worked out separately, so
 * whoever awaits the routine goes on by that clock and not by the tweens' completion. Empty
 * handles are passed over, but the waits still run, so a change keeps its timing without the
 * artwork. Tween lengths and waits must therefore be changed together.
 */
#include "app/scenes/VARNScenesManager.h"

#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/scenes/NoSceneChangeNeighbours.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Tweens;
using Orvandel::Localization::TextMeshOutline;

void PlaySound(const char* name) {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(name);
}

// Starts the move and returns at once; the calling routine does its own waiting. An empty handle
// is ignored.
void MoveLocalY(const Engine::Handle<Engine::GameObject>& object, float y, float time) {
  if (Engine::GameObject* o = object.Get())
    Tweens::LocalMoveY(o->GetTransform(), y, time).SetEase(Ease::Linear);
}

void MoveLocalX(const Engine::Handle<Engine::GameObject>& object, float x, float time) {
  if (Engine::GameObject* o = object.Get())
    Tweens::LocalMoveX(o->GetTransform(), x, time).SetEase(Ease::Linear);
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

VARNScenesManager::VARNScenesManager() : neighbours_(std::make_unique<NoSceneChangeNeighbours>()) {}

VARNScenesManager::~VARNScenesManager() {
  // Only the registered instance may clean up: a duplicate being destroyed must not unregister the
  // real one or clear the flag of a change it is running.
  if (!IsInstance()) return;
  ReleaseInstance();
  // Its routine goes with it; a change left half done would block every later one.
  IsWhileChangingScene = false;
}

Engine::Routine VARNScenesManager::TypeToTransition(TransitionType type, float time) {
  // The black and white kinds share one routine and differ only in colour. Count, or a number cast
  // from outside the enum, falls to the default and gets a routine that ends immediately, so the
  // caller can await any result alike.
  switch (type) {
    case TransitionType::Wait: return WaitTransition(time);
    case TransitionType::BlackIn: return FadeIn(time, Color::black());
    case TransitionType::BlackOut: return FadeOut(time, Color::black());
    case TransitionType::WhiteIn: return FadeIn(time, Color::white());
    case TransitionType::WhiteOut: return FadeOut(time, Color::white());
    case TransitionType::CurtainIn: return CurtainIn(time);
    case TransitionType::CurtainOut: return CurtainOut(time);
    case TransitionType::LeftRightCurtainIn: return LeftRightCurtainIn(time);
    case TransitionType::LeftRightCurtainOut: return LeftRightCurtainOut(time);
    case TransitionType::BackgroundIn: return BackgroundIn(time);
    case TransitionType::BackgroundOut: return BackgroundOut(time);
    default: return Skip();
  }
}

// Sets the background sprites at once, with no tween; the labels are not touched. The container is
// activated first, as sprites under an inactive object would not show.
void VARNScenesManager::SetAlphaOnBackgroundElements(float alpha) {
  if (!HasBackground()) return;
  BackgroundContainer->SetActive(true);
  for (const auto& element : BackgroundElements)
    if (Engine::Sprite* sprite = element.Get()) sprite->SetColor(Color::white().WithAlpha(alpha));
}

// --- the kinds ---------------------------------------------------------------

Engine::Routine VARNScenesManager::Skip() { co_return; }

Engine::Routine VARNScenesManager::WaitTransition(float time) { co_await Engine::WaitForSeconds{time}; }

Engine::Routine VARNScenesManager::FadeIn(float time, Color color) {
  TintOverlay(color);
  // Starts from the overlay's present alpha, so a cover begun at 0.4 goes on from 0.4 without a
  // jump to clear.
  const float from = Overlay ? Overlay->Alpha() : 0;
  co_await AlphaFade(time, from, 1);
}

Engine::Routine VARNScenesManager::FadeOut(float time, Color color) {
  TintOverlay(color);
  // TintOverlay has kept the alpha, so this still reads how covered the screen was before the
  // recolouring.
  const float from = Overlay ? Overlay->Alpha() : 1;
  co_await AlphaFade(time, from, 0);
}

// For a time of 0.25 the fade takes 0.25 s and the routine 0.275 s. Without an overlay only the
// wait remains.
Engine::Routine VARNScenesManager::AlphaFade(float time, float from, float to) {
  if (Engine::Sprite* overlay = Overlay.Get()) {
    overlay->SetAlpha(from);
    SpriteAlphaTween(Overlay, to, time)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true)
        .SetTarget(overlay);
  }
  // A little longer than the fade, so the screen is fully covered (or clear)
  // before whoever waits on the transition goes on.
  co_await Engine::WaitForSeconds{time * 1.1};
}

Engine::Routine VARNScenesManager::CurtainIn(float time) {
  MoveLocalY(CurtainTop, curtainTopOffset, time);
  MoveLocalY(CurtainBottom, curtainBottomOffset, time);
  PlaySound(SoundEffects::SceneIn);
  // The particles are held back until the curtains have arrived. The closing half second is added
  // on top, so a time of 0.5 takes 1 s in all.
  co_await Engine::WaitForSeconds{time};
  if (Engine::ParticleSystem* particles = CurtainParticles.Get()) particles->Play();
  co_await Engine::WaitForSeconds{0.5};
}

Engine::Routine VARNScenesManager::CurtainOut(float time) {
  // Sends the halves to fixed heights, while CurtainIn brings them to the configured offsets.
  MoveLocalY(CurtainTop, 500, time);
  MoveLocalY(CurtainBottom, -500, time);
  PlaySound(SoundEffects::SceneOut);
  co_await Engine::WaitForSeconds{time};
}

Engine::Routine VARNScenesManager::LeftRightCurtainIn(float time) {
  // Activated before the moves so the halves are visible as they slide to x = 0.
  SetActive(CurtainsLeftRightContainer, true);
  MoveLocalX(CurtainLeft, 0, time);
  MoveLocalX(CurtainRight, 0, time);
  co_await Engine::WaitForSeconds{time * 1.1};
}

Engine::Routine VARNScenesManager::LeftRightCurtainOut(float time) {
  MoveLocalX(CurtainLeft, -2500, time);
  MoveLocalX(CurtainRight, 2500, time);
  co_await Engine::WaitForSeconds{time};
  // Must follow the wait: hiding the container earlier would make the curtains vanish in the
  // middle of their slide.
  SetActive(CurtainsLeftRightContainer, false);
}

Engine::Routine VARNScenesManager::BackgroundIn(float time) {
  if (HasBackground()) {
    BackgroundContainer->SetActive(true);
    FadeBackgroundSprites(0, 1, time);
    FadeBackgroundLabels(0, 1, time * 1.5f);
  }
  // Matches the labels, the slower of the two fades: with a time of 0.2 the sprites take 0.2 s,
  // the labels and the wait 0.3 s.
  co_await Engine::WaitForSeconds{time * 1.5};
}

Engine::Routine VARNScenesManager::BackgroundOut(float time) {
  if (HasBackground()) {
    BackgroundContainer->SetActive(true);
    FadeBackgroundSprites(1, 0, time);
    // The labels go in half the time, so the text is gone before the artwork behind it.
    FadeBackgroundLabels(1, 0, time * 0.5f);
  }
  co_await Engine::WaitForSeconds{time};
  // Goes through the null-tolerant helper, as the container may be absent or destroyed during the
  // wait.
  SetActive(BackgroundContainer, false);
}

// --- helpers -----------------------------------------------------------------

void VARNScenesManager::TintOverlay(Color color) {
  // Keeps the current alpha, so changing colour neither uncovers nor covers the screen.
  if (Engine::Sprite* overlay = Overlay.Get()) overlay->SetColor(color.WithAlpha(overlay->Alpha()));
}

// A container without sprites counts as no background; the labels play no part in the test.
bool VARNScenesManager::HasBackground() const { return BackgroundContainer && !BackgroundElements.empty(); }

void VARNScenesManager::FadeBackgroundSprites(float from, float to, float time) {
  // The closure owns a copy of the handle list, so the tween does not depend on this manager, and
  // a sprite destroyed midway is skipped.
  auto apply = [sprites = BackgroundElements](float alpha) {
    for (const auto& element : sprites)
      if (Engine::Sprite* sprite = element.Get()) sprite->SetColor(Color::white().WithAlpha(alpha));
  };
  // Applied now so the old alpha is not shown while the tween waits for its first step. It must
  // precede the move below, which gives the closure away.
  apply(from);
  Tweens::To([from] { return from; }, std::move(apply), to, time).SetEase(Engine::DefaultEase);
}

void VARNScenesManager::FadeBackgroundLabels(float from, float to, float time) {
  // Same scheme as the sprites, except that only alpha is set: labels keep their colour, while
  // sprites are reset to white.
  auto apply = [labels = BackgroundLabelsElements](float alpha) {
    for (const auto& element : labels)
      if (TextMeshOutline* label = element.Get()) label->SetAlpha(alpha);
  };
  apply(from);
  Tweens::To([from] { return from; }, std::move(apply), to, time).SetEase(Engine::DefaultEase);
}

}  // namespace Quenthal
