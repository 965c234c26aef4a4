#pragma once
// The party formation row: a row of hero buttons that the pre-fight summary,
// the league screen, the talisman details and the hero pickers of the world
// boss, survival tower, clan wars, events and clan chat embed. In
// ArrangeOrder it shows the party (one to three heroes) and swaps two of them,
// rewriting the roster's party slots; in SelectHero it lists candidates and
// the host reads the pick from currentlySelectedPartyMember when the player
// confirms. The buttons (UIPartyFormationMember) own taps, states and
// animation; the row owns the list, the layout, the preselection and what is
// stored.
//
// Rules it keeps:
//   - Every Setup rebuilds the buttons from the template; only the stored
//     keys survive an earlier set-up.
//   - The party slots are written at each swap; the cloud container is saved
//     once, when the row goes inactive after a change.
//   - In the picker modes Setup tells the host picker whether a fight may
//     start, and no button starts picked when none can be.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "combat/records/GameType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/fight_entry/UIPartyFormationEnums.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}

namespace Quenthal {

class UIPartyFormationMember;

class UIPartyFormationController final : public ::Engine::Behaviour {
 public:
  using FormationMode = EnumPartyFormationMode;
  using SelectionMode = EnumPartySelectionMode;

  // Every hero left to right in the picker modes, as class ids.
  static constexpr int32_t kFullRosterRow[8] = {0, 5, 6, 1, 3, 7, 2, 4};

  // Taps on the members do nothing (the talisman screen sets it for a
  // locked talisman).
  bool blockInput = false;
  // The class id the last Setup picked for its mode (-1: none): a picker
  // takes it while the player has tapped no member.
  int32_t preselectedClassId = -1;
  FormationMode currentFormationMode = FormationMode::ArrangeOrder;
  SelectionMode currentSelectionMode = SelectionMode::Default;
  // Set on the template: the template path of one member button, and the
  // parent its copies are made under.
  std::string templatePartyMemberButton;
  ::Engine::Handle<::Engine::Transform> parentPartyMemberButtons;
  // Class ids in display order; index 0 is the leftmost button.
  std::vector<int32_t> availablePartyMembers;
  // The member buttons, in the order of availablePartyMembers.
  std::vector<::Engine::Handle<UIPartyFormationMember>> partyMembers;
  // The picked hero (SelectHero) or the hero chosen to be swapped
  // (ArrangeOrder); empty when none.
  ::Engine::Handle<UIPartyFormationMember> currentlySelectedPartyMember;
  // Optional on the template.
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelTitle;
  ::Engine::Handle<::Engine::UIItem> buttonCancelSwap;
  // The party order changed since the row became active.
  bool charactersOrderChanged = false;

  // Builds the row for a host. `type` is accepted for the hosts' sake and
  // not used; `selectedOnStart` preselects a class on the talisman screen
  // (Count: none).
  void Setup(SelectionMode selectionMode, GameType type, EnumClass selectedOnStart);

  // Destroys the member buttons and makes `numberOfPartyMembers` fresh
  // copies of the template ("Button - Character - " + index); -1 makes one
  // per hero class.
  void InstantiatePartyMemberButtons(int32_t numberOfPartyMembers);
  void SetButtonPositions(bool refreshPosTweening);
  void SetButtonPosition(bool useTween, int32_t index, float finalPosition);
  // The local x of button `index` of `count` buttons at `spacing`, centred on 0.
  static float ButtonX(int32_t index, int32_t count, float spacing);
  // The spacing of the buttons for a selection mode.
  static float ButtonSpacing(SelectionMode selectionMode);

  // Swaps the heroes carrying order labels a and b and stores the party;
  // called by a member at the midpoint of a swap.
  void SetFormationOrder(int32_t a, int32_t b);
  void Select(UIPartyFormationMember* selectedPartyMember);
  void Unselect();
  // Handler of buttonCancelSwap.
  void CancelSwap();
  void EnableButtonCancelSwap();
  void DisableButtonCancelSwap();

  // The count of buttons the row holds (partyMembers' size).
  int32_t MemberCount() const { return static_cast<int32_t>(partyMembers.size()); }

  // What the row and its buttons both ask: the modes that list every hero
  // for a host picker, a hero's free world-boss fights (0 without a game
  // state), and the clan-wars line the picker fills (empty without one).
  static bool IsPickerMode(SelectionMode selectionMode);
  static int32_t WorldBossFreeFights(EnumClass hero);
  static std::string CurrentClanWarsLine();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The class id preselected for the mode (-1: none); also sets the
  // formation mode and tells a picker host whether a fight may start.
  int32_t Preselect(SelectionMode selectionMode, EnumClass selectedOnStart);
  void SetTitle();
};

}  // namespace Quenthal
