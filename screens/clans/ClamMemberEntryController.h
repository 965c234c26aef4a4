#pragma once
// One player in the clan members list: online or offline, place, name,
// role in its colour, donated points, team power, how long ago the player
// was last seen, and the avatar with its frame and VIP badge; a VIP level
// with a name colour paints the name. A tap opens the player's profile
// card, which offers the role actions. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "net/server/Clan.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanViewMembersController;

class ClamMemberEntryController final : public ::Engine::Behaviour {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  H<::Engine::Sprite> Background;
  H<::Engine::GameObject> StatusOnline, StatusOffline;
  H<Label> Rank, Name, Role, DonatedGold, TeamPower, LastOnline;
  H<::Engine::Sprite> avatar;
  H<::Engine::SlicedSprite> avatarFrame;
  H<::Engine::GameObject> vipBadge;
  H<Label> vipLvl;
  H<::Engine::UIItem> buttonClick;
  // The VIP name colour id, for the profile card; 0 for the plain name.
  int32_t nickColorID = 0;

  void Setup(const OPLUX::ClanMember& member, ::Engine::Color bgColor, ClanViewMembersController* parentView,
             int32_t index);
  void SetAvatar();
  void Click();
  const OPLUX::ClanMember& Member() const { return _member; }

  // How long ago `lastOnline` (Unix seconds) was at `now`: "2w", "7d 03h",
  // "02h 05m", "05m", or "1m" under a minute.
  static std::string LastSeenText(int64_t lastOnline, int64_t now);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);

  ::Engine::Handle<ClanViewMembersController> _parentView;
  OPLUX::ClanMember _member;
};

}  // namespace Quenthal
