#pragma once
// The collected-resources panel of the cauldron and forge screens: one slot
// per crafting resource, in type order, with the count held. It opens and
// closes in pairs of slots over a dimmer; whether it is open is kept in the
// device preference "CollectedResources". After a brew or a forge every
// count is redrawn and the spent resources float their "-n". A tap on a
// slot opens a tooltip with the resource's description, closed by the next
// press anywhere.
//
// Rules it keeps:
//   - A toggle while the slots move does nothing.
//   - Closing with ignoreKeySave leaves the remembered choice as it was.
//   - A tooltip tap while a tooltip shows or is still closing does nothing.
// Main thread; on unscaled time.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICollectedResourceSlot;

class UICollectedResources final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  enum class ResourcesSlotsState : int32_t { Enabled = 0, Tweening = 1, Disabled = 2 };
  enum class Location : int32_t { PotionsCreation = 0, MythicForge = 1 };

  static constexpr const char* VisibilityKey = "CollectedResources";
  static constexpr const char* ShowSequenceId = "ShowResources";
  static constexpr const char* TooltipShowId = "TooltipInfoShow";
  static constexpr const char* TooltipHideId = "TooltipInfoHide";
  static constexpr float PairStep = 0.025f, DimmerSeconds = 0.3f;

  ResourcesSlotsState currentResourcesSlotsState = ResourcesSlotsState::Disabled;
  // ---- Set by the template ----
  Location currentLocation = Location::PotionsCreation;
  std::string resourceSlotOriginal;
  std::vector<::Engine::Handle<::Engine::Transform>> resourcesSlotsSpawnPoints;
  ::Engine::Handle<::Engine::SlicedSprite> spriteResourcesDimmer, spriteResourcesDimmer2;
  ::Engine::Handle<::Engine::GameObject> containerTooltipInfo;
  ::Engine::Handle<::Engine::SlicedSprite> spriteTooltipInfoBgFrame, spriteTooltipInfoBgInside;
  ::Engine::Handle<::Engine::Sprite> spriteTooltipInfoArrow;
  ::Engine::Handle<Label> labelTooltipInfoDesc;

  // ---- State ----
  std::vector<::Engine::Handle<UICollectedResourceSlot>> resourcesSlots;
  bool tooltipInfoIsActive = false;
  float dimmerActiveAlpha = 0.65f;

  void ToggleResourcesVisibility();
  void ShowResources();
  void HideResources(bool ignoreKeySave);
  // The player's remembered choice: the panel left open.
  static bool RememberedOpen();
  // The screen around it closing: an opening or open panel closes, its
  // opening cut short, without changing the remembered choice.
  void CloseWithScreen();
  // The counts again, and the recipe's resources floated down by what it took.
  void SetData(const std::map<ItemResourceType, int32_t>& recipe);
  // The same for a recipe kept in its own order (the mythic forge's).
  void SetData(const std::vector<std::pair<ItemResourceType, int32_t>>& recipe);
  void TooltipInfoShow(::Engine::Transform* slotParent, const std::string& localeKey, ::Engine::Color c1,
                       ::Engine::Color c2, ::Engine::Color c3);
  void TooltipInfoHide();
  void TooltipDeactivate();
  void TooltipInfoPrepare();
  void InstantiateResources();
  void InitialSetup();
  void PrepareDimmer();
  void ShowDimmer();
  void HideDimmer();
  // The set-up above, once (run when the panel starts).
  void SetUp();
  // The opening and closing delay of slot i of n: pairs 0.025 s apart, the last three together.
  static float SlotDelay(size_t index, size_t count);

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string Id(const char* kind) const;
  bool setUp_ = false;
};

}  // namespace Quenthal
