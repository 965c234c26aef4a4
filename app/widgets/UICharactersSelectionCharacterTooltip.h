#pragma once
// A description bubble on a hero entry of the hero selection: a click on the
// entry's button opens it (only while referencedObject is active), the next
// press of the primary pointer anywhere closes it in 0.25 s. tooltipActive
// stays set until the closing ends, so a quick second tap closes the bubble
// without opening it again. Tween ids carry the object's instance id, so the
// entries' bubbles never touch each other's animations. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICharactersSelectionCharacterTooltip : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Transform> containerTooltip;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundFrame;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundInside;
  ::Engine::Handle<::Engine::Sprite> spriteArrow;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTooltipDesc;
  ::Engine::Handle<::Engine::UIItem> button;
  ::Engine::Handle<::Engine::GameObject> referencedObject;
  bool tooltipActive = false;

  // The closed look: hidden, scale 0, every part transparent.
  void Prepare();
  void Show();
  void Hide();

  std::string ShowTweenId() const;
  std::string HideTweenId() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ::Engine::Delegate<void()> showHandler_;
};

}  // namespace Quenthal
