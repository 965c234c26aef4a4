#pragma once
// What the templates of screens that run their own entrance and exit share:
// the finish that links the screen, its animation and its popup, and the
// screen mask that sweeps across as the screen opens and closes.

#include <array>

#include "app/popups/PopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/PopupPrefabs.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Quenthal {

template <class Screen, class Tweens>
struct ScreenParts {
  Screen* screen = nullptr;
  Tweens* tweens = nullptr;
  PopupController* popup = nullptr;
  // Where the screen's insides go: the popup's panel, or the root without one.
  Engine::Transform* panel = nullptr;
};

// Adds the screen and its animation (ScreenPair) and links them both ways,
// the animation through `backReference`, and the screen to its popup.
template <class Screen, class Tweens>
ScreenParts<Screen, Tweens> LinkScreenPair(Engine::GameObject& root,
                                           Engine::Handle<Screen> Tweens::*backReference) {
  ScreenPair<Screen, Tweens>()(root);
  ScreenParts<Screen, Tweens> parts;
  parts.screen = root.GetComponent<Screen>();
  parts.tweens = parts.screen->tweensController.Get();
  parts.tweens->*backReference = parts.screen;
  parts.popup = root.GetComponent<PopupController>();
  parts.screen->popupController = parts.popup;
  parts.panel = parts.popup && parts.popup->Content ? parts.popup->Content->GetTransform() : root.GetTransform();
  return parts;
}

// LinkScreenPair for a screen that also fades the popup's overlay itself and
// takes the frame's close button as its own (HandMotionToScreen).
template <class Screen, class Tweens>
ScreenParts<Screen, Tweens> LinkSelfAnimatedScreen(Engine::GameObject& root,
                                                   Engine::Handle<Screen> Tweens::*backReference) {
  ScreenParts<Screen, Tweens> parts = LinkScreenPair(root, backReference);
  if (parts.popup) {
    parts.tweens->spriteBackground = parts.popup->Overlay;
    parts.screen->buttonClose = HandMotionToScreen(parts.popup);
  }
  return parts;
}

struct ScreenMask {
  Engine::GameObject* mask = nullptr;
  std::array<Engine::ParticleSystem*, 2> particles{};
};

// The screen-wide mask, hidden at `hiddenX` off screen, that swallows taps
// while it sweeps; its two particle trails wait for the sweep to play them.
ScreenMask BuildScreenMask(Engine::Transform* root, float hiddenX, const char* collection, const char* sprite,
                           std::array<const char*, 2> particleNames = {"Particles1", "Particles2"});

}  // namespace Quenthal
