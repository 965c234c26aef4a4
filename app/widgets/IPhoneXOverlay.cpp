/*
 * Each part polls the shared settings holder in its Update and applies one flag, so a setting
 * changed at run time shows without any event. A part whose overlayManager is empty leaves its
 * canvas or image as it is.
 */
#include "app/widgets/IPhoneXOverlay.h"

#include "engine/core/Application.h"

namespace Quenthal {
namespace {

void ShowCanvas(const Engine::Handle<Engine::GameObject>& canvas, bool on) {
  // Calls SetActive only on a change, since this runs every frame.
  if (Engine::GameObject* object = canvas.Get(); object && object->ActiveSelf() != on) object->SetActive(on);
}

void ShowImage(const Engine::Handle<Engine::Sprite>& image, Engine::Color color, bool on) {
  Engine::Sprite* sprite = image.Get();
  if (!sprite) return;
  // The colour is set even while the image is off, so it is already right when shown.
  sprite->SetColor(color);
  sprite->SetEnabled(on);
}

}  // namespace

void IPhoneXOverlay::Awake() {
  // The check keeps the holder an ordinary scene object when the application is not playing.
  if (Engine::Application::IsPlaying()) Engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void IPhoneXOverlayLandscapeComponent::Update() {
  if (const IPhoneXOverlay* settings = overlayManager.Get()) ShowCanvas(canvas, settings->landscapeOverlay);
}

void IPhoneXOverlayPortraitComponent::Update() {
  if (const IPhoneXOverlay* settings = overlayManager.Get()) ShowCanvas(canvas, settings->portraitOvelay);
}

void IPhoneXOverlayFrameComponent::Update() {
  if (const IPhoneXOverlay* s = overlayManager.Get()) ShowImage(imageDisplay, s->frameColor, s->showFrame);
}

void IPhoneXOverlaySafeComponent::Update() {
  if (const IPhoneXOverlay* s = overlayManager.Get()) ShowImage(imageDisplay, s->safeColor, s->showSafeArea);
}

void IPhoneXOverlayDangerComponent::Update() {
  if (const IPhoneXOverlay* s = overlayManager.Get()) ShowImage(imageDisplay, s->dangerColor, s->showDangerArea);
}

}  // namespace Quenthal
