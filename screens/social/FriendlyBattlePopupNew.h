#pragma once
// The hub's friendly-battle popup ("Hub/FriendlyBattlePopup"): the
// friendly-battle popup that the real-time match glue shows and hides
// through its slots, which it fills while it lives. Instance is set when
// created and cleared when destroyed. Main thread.

#include "config/NeighbourSlot.h"
#include "engine/core/SceneSingleton.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "screens/social/FriendlyBattlePopup.h"

namespace Quenthal {

class FriendlyBattlePopupNew final : public FriendlyBattlePopup,
                                     public ::Engine::SceneSingleton<FriendlyBattlePopupNew> {
 private:
  NeighbourEntry<bool()> visibleEntry_{Zuli2Matchmaking::FriendlyBattlePopupVisible, [this] { return isVisible; }};
  NeighbourEntry<void(const TarvoskCloud::Matchmaking::UserMatchData&, Zuli2Matchmaking::Action,
                      Zuli2Matchmaking::Action)>
      invitationEntry_{Zuli2Matchmaking::ShowInvitationPopup,
                       [this](const TarvoskCloud::Matchmaking::UserMatchData& opponent, Zuli2Matchmaking::Action accept,
                              Zuli2Matchmaking::Action cancel) {
                         Show(&opponent, Action(std::move(accept)), Action(std::move(cancel)),
                              EnumLocation::Invitation);
                       }};
  NeighbourEntry<void(Zuli2Matchmaking::Action)> hideEntry_{
      Zuli2Matchmaking::HideFriendlyBattlePopup,
      [this](Zuli2Matchmaking::Action onHidden) { Hide(std::move(onHidden)); }};
};

}  // namespace Quenthal
