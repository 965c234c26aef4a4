#pragma once
// One talisman's button on the talisman selection screen: its picture on its
// rarity's background, its name, its level as "ID_LEVEL_LONG_X", the
// padlock and a grey look while locked, the wearer's class icon, and the
// upgrade arrow while an upgrade can be paid. Its details button makes it
// the group's selected button and opens the talisman's details. It scales
// in and out with its screen.
// Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "state/Talisman.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITalismanButton final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static constexpr float ScaleHidden = 0.7f;
  // The wearer's icon: "iconClass" + the class name, from the hero picker's pictures.
  static constexpr const char* WearerIconPrefix = "iconClass";

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteTalismanBackground, spriteTalisman, spriteWearer;
  ::Engine::Handle<Label> labelName, labelLevel;
  ::Engine::Handle<::Engine::GameObject> containerPadlock, containerUpgradeArrow;
  ::Engine::Handle<::Engine::UIItem> buttonDetails;

  Talisman talisman;

  void Setup(const Talisman& shown);
  // The details button: this button selected in the group, the details open.
  void ShowDetails();
  void TweenScaleOnScreenIn();
  void TweenScaleOnScreenOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::Tween scale_;
};

}  // namespace Quenthal
