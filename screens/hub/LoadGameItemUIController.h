#pragma once
// One save slot of the load-game popup: the ready face shows the slot's hero
// figure (scaled to 0.6 under CharacterContainer), its level and name; the
// empty face says the slot is free. The buttons are wired by the scene.
// Main thread.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class LocalizedTextMesh;
}
namespace Engine {
class GameObject;
class TextMesh;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PlayerUIController;

class LoadGameItemUIController : public ::Engine::Behaviour {
 public:
  static constexpr float FigureScale = 0.6f;
  // In front of the slot's face, so the weapon's glow is not hidden by it.
  static constexpr float WeaponParticlesZ = -100;

  // Content, set by the popup's builder.
  ::Engine::Handle<::Engine::UIItem> LoadButton;
  ::Engine::Handle<::Engine::UIItem> DeleteButton;
  ::Engine::Handle<Orvandel::Localization::LocalizedTextMesh> LabelLevel;
  ::Engine::Handle<::Engine::TextMesh> LabelName;
  ::Engine::Handle<::Engine::GameObject> CharacterContainer;
  ::Engine::Handle<::Engine::GameObject> ReadyContent;
  ::Engine::Handle<::Engine::GameObject> EmptyContent;

  // A used slot with this figure; the slot id is a whole number as text (a
  // text that is none is logged and fills nothing).
  void SetupReady(PlayerUIController* figure, const std::string& slotId);
  // The same with the hub figure the central state makes for that slot.
  void SetupReady(const std::string& slotId);
  void SetupEmpty();

  // The slot of a slot id as the slots' buttons pass it; none (logged in
  // the owner's name) for a text that is no whole number.
  static std::optional<int32_t> SlotOf(const std::string& slotId, const char* owner);
};

}  // namespace Quenthal
