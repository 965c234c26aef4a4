#pragma once
// One row of the skins list: the skin's portrait, its name, a lock or the
// in-use mark, and a frame coloured by selection. A race row whose race the
// story has not reached yet shows only the undiscovered text. Rows without a
// group (the random skin popup) show their lock and take no taps.
//
// Rules it keeps:
//   - A tap on the selected row does nothing; a tap on a hidden race row
//     opens the group's explaining tooltip and selects nothing.
//   - The first selection after the screen opened only marks the screen
//     initialised, so opening leaves the hub figure as it was.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "state/UISkinData.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIClassAvatarSetter;
class UISkinGroup;

class UISkinButton final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* UnavailableKey = "ID_SKINS_UNAVAILABLE";

  ::Engine::Handle<UISkinGroup> skinGroup;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::UIItem> buttonSkin;
  ::Engine::Handle<::Engine::Sprite> spriteBgFrame;
  ::Engine::Handle<::Engine::Sprite> spriteBgInside;
  ::Engine::Handle<Label> labelSkinName;
  ::Engine::Handle<Label> labelTextUndiscoveredRace;
  ::Engine::Handle<::Engine::GameObject> containerStatuses;
  ::Engine::Handle<::Engine::Sprite> spriteLock;
  ::Engine::Handle<::Engine::Sprite> spriteSelectedIndicator;
  ::Engine::Color colorBgOriginalInside;
  bool isSelected = false;
  UISkinData currentSkinData;

  void Setup(const UISkinData& data);
  void TryToSelect();
  void Select();
  void SelectSkin();
  void Deselect();
  void SetAsSelected();
  void SetAsDeselected();
  void SetSkinAsInUse();
  void EnableSpriteStatusSelected();
  void DisableSpriteStatusSelected();
  void DisableSpriteStatusLocked();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
