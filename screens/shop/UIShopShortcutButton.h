#pragma once
// One shortcut under the shop's list: a tile with a caption that scrolls
// the list to its section. Enabling it puts it in its hidden start; Show
// and Hide play its rise and fall. Main thread, unscaled time.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/tween/Sequence.h"
#include "screens/shop/ShopPopupController.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIShopShortcutButton final : public ::Engine::Behaviour {
 public:
  static constexpr float PreparedTileScale = 0.7f;
  static constexpr float PreparedY = -130;
  static constexpr float HiddenY = -640;
  static constexpr float LabelHiddenY = -52;
  static constexpr float LabelShownY = -32;
  static constexpr float LabelSeconds = 0.2f;
  static constexpr float LabelHideSeconds = 0.1f;

  EnumShopStartingTab currentShortcut = EnumShopStartingTab::SpecialOffers;
  ::Engine::Handle<::Engine::UIItem> buttonShortcut;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelShortcut;
  ::Engine::Handle<::Engine::Transform> tButtonTile;

  void Prepare();
  void Show(float delay, std::function<void()> onComplete = {});
  void Hide(float delay, std::function<void()> onComplete = {});
  void GoToShortcut();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  ::Engine::Sequence motion_;
};

}  // namespace Quenthal
