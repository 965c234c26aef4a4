#pragma once
// The collected-resources panel of the cauldron and forge screens: one slot
// per crafting resource with the count held. Shown or hidden by sliding its
// slots (the choice is kept in the device preference "CollectedResources");
// after a brew or a forge it refreshes the counts and floats "-" and the
// spent quantity above each slot the recipe took from.
//
// Rules it keeps:
//   - A toggle while the slots slide does nothing.
//   - Hiding with ignoreKeySave leaves the stored choice as it was.
// Main thread; the slides run on unscaled time.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UICollectedResources final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  enum class ResourcesSlotsState : int32_t { Enabled = 0, Tweening = 1, Disabled = 2 };

  static constexpr const char* VisibilityKey = "CollectedResources";
  static constexpr const char* ShowSequenceId = "ShowResources";
  static constexpr const char* HideSequenceId = "HideResources";
  static constexpr float SlideSeconds = 0.3f;
  static constexpr float SpentRise = 30, SpentSeconds = 0.8f;

  struct Slot {
    ItemResourceType type = ItemResourceType::Beast;
    ::Engine::Handle<Label> labelCount;
    // Floated above the slot after a spend; hidden otherwise.
    ::Engine::Handle<Label> labelSpent;
  };

  // ---- Set by the template ----
  std::vector<Slot> slots;
  ::Engine::Handle<::Engine::Transform> containerSlots;
  float shownY = 0, hiddenY = -120;

  ResourcesSlotsState currentResourcesSlotsState = ResourcesSlotsState::Enabled;

  void ShowResources();
  void HideResources(bool ignoreKeySave);
  void ToggleResourcesVisibility();
  // The counts again, and the recipe's spent quantities floated up.
  void SetData(const std::map<ItemResourceType, int32_t>& recipe);
  // The same for a recipe kept in its own order (the mythic forge's).
  void SetData(const std::vector<std::pair<ItemResourceType, int32_t>>& recipe);

 private:
  void Slide(bool show);
  void RefreshCounts();
  ::Engine::Sequence slide_;
  std::vector<::Engine::Sequence> floats_;
};

}  // namespace Quenthal
