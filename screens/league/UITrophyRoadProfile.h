#pragma once
// The player card at the start of the trophy-road strip: nickname, the
// highest rank reached on the road, the highest total of trophies, the
// team's power, the real-time fights played and the best league position.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadProfile : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  ::Engine::Handle<Label> labelNickname;
  ::Engine::Handle<::Engine::Sprite> spriteHighestRank;
  ::Engine::Handle<Label> labelTrophiesHighest;
  ::Engine::Handle<Label> labelTeamPower;
  ::Engine::Handle<Label> labelGamesPlayed;
  ::Engine::Handle<Label> labelBestLeaguePosition;

  void SetProfileInformations();
};

}  // namespace Quenthal
