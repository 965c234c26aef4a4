#pragma once
// The skins screen's scrolling list: the previewed hero's own look, his
// outfits and, under a separator, his race skins; and the bubble that tells
// why an undiscovered race cannot be picked. The list is rebuilt whenever
// the carousel previews another hero.
//
// Rules it keeps:
//   - Hidden rows are listed only for races; other hidden rows are left out.
//   - The scroll's length counts the separator when one was placed.
//   - The bubble stands beside the rows, at the tapped row's right: the list
//     shows only what lies inside it. While it is shown, the next touch
//     anywhere hides it; a refill hides it at once.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "state/UISkinData.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class SkinsSelectionPopupController;
class UICharactersSelector;
class UICharactersSelectorSlot;
class UISkinButton;

class UISkinGroup final : public ::Engine::Behaviour {
 public:
  // Row colours.
  static constexpr ::Engine::Color FrameSelected{220 / 255.f, 92 / 255.f, 28 / 255.f, 1};
  static constexpr ::Engine::Color InsideSelected{243 / 255.f, 125 / 255.f, 34 / 255.f, 1};
  static constexpr ::Engine::Color FrameDeselected{158 / 255.f, 206 / 255.f, 254 / 255.f, 1};
  static constexpr ::Engine::Color InsideNormal{23 / 255.f, 32 / 255.f, 68 / 255.f, 1};
  static constexpr ::Engine::Color InsideRace{67 / 255.f, 23 / 255.f, 68 / 255.f, 1};
  static constexpr ::Engine::Color InsideUndiscovered{35 / 255.f, 12 / 255.f, 36 / 255.f, 1};
  static constexpr ::Engine::Vector3 TooltipAtRow{258, 0, -7};

  ::Engine::Handle<SkinsSelectionPopupController> skinsSelectionPopupController;
  ::Engine::Handle<UICharactersSelector> charactersSelector;
  // Its content length follows the rows.
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> containerSkinsParent;
  // The template path every row is made from.
  std::string containerSkinTemplate;
  ::Engine::Handle<::Engine::Transform> containerSkinSeparatorStoryMode;
  ::Engine::Handle<::Engine::Transform> containerTooltipSkin;
  ::Engine::Handle<::Engine::Sprite> spriteTooltipSkinBgFrame;
  ::Engine::Handle<::Engine::Sprite> spriteTooltipSkinBgInside;
  ::Engine::Handle<::Engine::Sprite> spriteTooltipSkinArrow;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelTooltipSkinDesc;
  ::Engine::Handle<UISkinButton> currentlyInUseSkinButton;
  ::Engine::Handle<UISkinButton> currentlySelectedSkinButton;
  UISkinDataList skinsData;
  std::vector<::Engine::Handle<UISkinButton>> skinsButtons;
  float scrollElementsInitialVerticalPosition = -24;
  float scrollElementVerticalOffset = 34;
  int32_t skinsQuantity = 10;
  bool tooltipSkinInfoIsActive = false;
  // The scroll length the last fill asked for.
  float contentLength = 0;

  void PopuplateScroll();
  void TooltipSkinInfoShow(::Engine::Transform& parent, const std::string& textKey);
  void TooltipSkinInfoHide();
  void TooltipSkinDeactivate();
  void TooltipSkinInfoPrepare();
  void DeselectCurrentSkin();

  // The carousel slot of the previewed hero, if any.
  UICharactersSelectorSlot* PreviewedSlot() const;

 protected:
  void Awake() override { TooltipSkinInfoPrepare(); }
  void Update() override;
  void OnDestroy() override;

 private:
  std::string TweenId(const char* name) const;
};

}  // namespace Quenthal
