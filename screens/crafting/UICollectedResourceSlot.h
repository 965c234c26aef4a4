#pragma once
// One slot of the collected-resources panel: the resource's picture and
// its count on a badge in the resource's tier colours. A tap opens the
// panel's tooltip with the resource's description; a spend bumps the badge
// and floats "-n" up from it.
// Main thread.

#include <cstdint>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICollectedResources;

class UICollectedResourceSlot final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float HiddenScale = 0.5f;

  ItemResourceType currentItemResource = ItemResourceType::Beast;
  // ---- Set by the template ----
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<::Engine::Sprite> spriteResource;
  ::Engine::Handle<::Engine::GameObject> containerQuantity;
  ::Engine::Handle<::Engine::Sprite> spriteQuantityBg, spriteQuantityInside;
  ::Engine::Handle<Label> labelQuantity;
  ::Engine::Handle<Label> labelQuantityFloating;
  ::Engine::Handle<::Engine::ParticleSystem> psFloatingResource;
  ::Engine::Handle<::Engine::UIItem> buttonResource;
  ::Engine::Color color1 = ::Engine::Color::white(), color2 = ::Engine::Color::white(),
                  color3 = ::Engine::Color::white();

  // With isInitialSetup, binds the slot to `type` and draws it; the count is redrawn either way.
  void Setup(bool isInitialSetup, ItemResourceType type);
  void Prepare();
  void PrepareAsEnabled();
  void PrepareAsDisabled();
  void Show(::Engine::Sequence& sequence, float delay);
  void Hide(::Engine::Sequence& sequence, float delay);
  void DepleteResource(int32_t depleteBy);
  void BumpContainerQuantity();
  void ShowTooltip();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::Sequence floating_;
};

}  // namespace Quenthal
