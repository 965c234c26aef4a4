#pragma once
// A language button of the language selection: yellow when it is the chosen
// language, blue otherwise.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class SlicedSprite;
}
namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UILanguageButton final : public ::Engine::Behaviour {
 public:
  static constexpr const char* SelectedSprite = "buttonSlicedBigYellow";
  static constexpr const char* UnselectedSprite = "buttonSlicedBigBlue";

  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonBackground;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelLanguageIsoCode;

  void Select();
  void Deselect();
};

}  // namespace Quenthal
