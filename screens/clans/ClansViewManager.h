#pragma once
// The clan side panel of the hub. IsActive is true from the moment the
// panel is shown until it is hidden; the back key and the idle overlay read
// it. Show does nothing while the back key is locked or the online features
// are closed. The panel's views, its slide and the guest's name question
// come with the clan screens. Instance is set when
// created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/Ranking.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ClansViewManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ClansViewManager> {
 public:
  ClansViewManager();
  ~ClansViewManager() override;

  // The chat filters whose unread counts the panel shows.
  enum class MessagesFilter { Clan, Country, World, Friends };
  // Tells the indicators a filter's count of new messages.
  static void TriggerMessagesRefreshed(MessagesFilter filter, int32_t count) { OnMessagesRefreshed.Raise(filter, count); }
  static inline ::Engine::Event<MessagesFilter, int32_t> OnMessagesRefreshed;
  static inline ::Engine::RunWide runWide_{OnMessagesRefreshed};

  // The colour of each clan role's label, as hex "RRGGBBAA"; None is white.
  static const std::map<OPLUX::ClanMemberRole, std::string> roleColor;

  bool IsActive() const { return _isActive; }
  void Show();
  void Hide() { _isActive = false; }
  // Hidden with no animation.
  void InstantHide() { _isActive = false; }
  // Moved to the world point, its own z kept; x is also where its handle
  // rests when closed.
  void PlaceAt(float x, float y);
  // The panel's closed x, in world units.
  float initialHandleXPos = 0;

 private:
  bool _isActive = false;
  NeighbourEntry<void(float, float)> placeEntry_{SharedManagerNeighbours::PlaceClansView,
                                                 [this](float x, float y) { PlaceAt(x, y); }};
  NeighbourEntry<void()> hideEntry_{SharedManagerNeighbours::HideClansViewIfOpen, [this] {
    if (IsActive()) InstantHide();
  }};
};

}  // namespace Quenthal
