#pragma once
// A developer overlay of a notched screen's safe area. The settings holder
// survives scene loads while the game runs; each overlay part copies its
// setting every frame: the landscape and portrait parts switch their canvas
// object, the frame, safe and danger parts colour their image and switch it.
// The canvases and images are content; a part without one does nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class IPhoneXOverlay final : public Engine::Behaviour {
 public:
  bool landscapeOverlay = true;
  bool portraitOvelay = false;
  bool showFrame = true;
  bool showSafeArea = true;
  bool showDangerArea = true;
  Engine::Color frameColor{0.5f, 0.5f, 0.5f, 1};
  Engine::Color safeColor{0, 1, 0, 1};
  Engine::Color dangerColor{1, 0, 0, 1};

 protected:
  void Awake() override;
};

// A canvas of one orientation, on while its setting is.
class IPhoneXOverlayLandscapeComponent final : public Engine::Behaviour {
 public:
  Engine::Handle<IPhoneXOverlay> overlayManager;
  Engine::Handle<Engine::GameObject> canvas;

 protected:
  void Update() override;
};

class IPhoneXOverlayPortraitComponent final : public Engine::Behaviour {
 public:
  Engine::Handle<IPhoneXOverlay> overlayManager;
  Engine::Handle<Engine::GameObject> canvas;

 protected:
  void Update() override;
};

// One image of the overlay, in its colour and shown while its setting is.
class IPhoneXOverlayFrameComponent final : public Engine::Behaviour {
 public:
  Engine::Handle<IPhoneXOverlay> overlayManager;
  Engine::Handle<Engine::Sprite> imageDisplay;

 protected:
  void Update() override;
};

class IPhoneXOverlaySafeComponent final : public Engine::Behaviour {
 public:
  Engine::Handle<IPhoneXOverlay> overlayManager;
  Engine::Handle<Engine::Sprite> imageDisplay;

 protected:
  void Update() override;
};

class IPhoneXOverlayDangerComponent final : public Engine::Behaviour {
 public:
  Engine::Handle<IPhoneXOverlay> overlayManager;
  Engine::Handle<Engine::Sprite> imageDisplay;

 protected:
  void Update() override;
};

}  // namespace Quenthal
