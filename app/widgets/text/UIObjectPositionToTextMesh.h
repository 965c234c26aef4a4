#pragma once
// Keeps an icon (coin, diamond, clock) just left or right of a centred label
// whose text changes length. The width is measured from the font's advances
// once the new text is in place (after the frame), rich-text tags left out.
// The first placement jumps; later ones slide, quickly or at the usual pace,
// unless asked to jump. A placement asked for while the label or the icon is
// hidden waits until the component is enabled again; one waits at most.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Engine {
class TextMesh;
}

namespace Quenthal {

class UIObjectPositionToTextMesh final : public Engine::Behaviour {
 public:
  enum class IconSide { Left = 0, Right = 1 };
  // Quick slides share this id, so a burst of changes runs one of them.
  static constexpr const char* QuickTweenId = "UIObjectPositionToTextMesh";
  static constexpr float SlideTime = 0.15f;
  static constexpr float QuickSlideTime = 0.025f;

  IconSide selectedSide = IconSide::Left;
  Engine::Handle<Engine::TextMesh> label;
  Engine::Handle<Engine::Transform> tSprite;
  float offsetValue = 0;
  bool isInitialSet = true;
  bool queuedSetup = false;
  bool setQuickly = false;
  bool setInstantly = false;

  void SetSpritePosition(bool quickly, bool instantly);

  // The label's text width in its local units, tags left out.
  static float TextWidth(const Engine::TextMesh& mesh);

 protected:
  void OnEnable() override;

 private:
  Engine::Routine Place();
};

}  // namespace Quenthal
