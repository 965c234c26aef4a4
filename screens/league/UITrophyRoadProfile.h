#pragma once
// The player's card at the start of the trophy-road strip: avatar with its
// subscription frame and VIP badge, nickname in the VIP colour, the highest
// rank and trophies ever on the road, team power, real-time fights played,
// the best league position and most wins with their league badges, and the
// favourite hero (the first class with the most trophies; WeaponShield
// while none has any). Tapping the avatar opens the avatar picker.
// A VIP colour the colour table lacks paints the name white. Main thread.

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/league/TrophyRoadEnums.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIClassAvatarSetter;

class UITrophyRoadProfile : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  // The best position of a player who has never finished a league.
  static constexpr int32_t NoPosition = 10000;

  ::Engine::Handle<::Engine::UIItem> buttonProfileAvatar;
  ::Engine::Handle<::Engine::Sprite> spritePlayerAvatar;
  ::Engine::Handle<::Engine::SlicedSprite> spritePlayerAvatarFrame;
  ::Engine::Handle<::Engine::GameObject> vipBadge;
  ::Engine::Handle<Label> vipLvl;
  ::Engine::Handle<Label> labelPlayerNickname;
  ::Engine::Handle<::Engine::Sprite> spriteHighestRank;
  ::Engine::Handle<Label> labelHighestRank;
  ::Engine::Handle<Label> labelHighestTrophies;
  ::Engine::Handle<Label> labelTeamPower;
  ::Engine::Handle<Label> labelGamesPlayed;
  ::Engine::Handle<::Engine::Sprite> spriteHighestPosition;
  ::Engine::Handle<Label> labelHighestPosition;
  ::Engine::Handle<::Engine::Sprite> spriteMostWins;
  ::Engine::Handle<Label> labelMostWins;
  ::Engine::Handle<UIClassAvatarSetter> avatarFavoriteCharacter;
  ::Engine::Handle<Label> labelFavoriteCharacter;

  void SetProfileInformations();
  void SetAvatar(int32_t avatarId);
  void ChangeAvatar();
  void SetHighestRank();
  // The last rank, in the thresholds' stored order, whose threshold is at
  // most trophiesAmount; None when none is.
  static TrophyRoadRank GetHighestRank(int32_t trophiesAmount, const std::map<TrophyRoadRank, int32_t>& thresholds);
  TrophyRoadRank GetHighestRank(int32_t trophiesAmount) const;
  void SetCharacterWithMostTrophies();
  void SetAvatarFrame();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
