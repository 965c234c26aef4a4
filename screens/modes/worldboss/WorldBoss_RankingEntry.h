#pragma once
// One leaderboard row of the world boss and colosseum screens: the rank,
// the nickname in its VIP colour, the damage or score, and the avatar with
// its frame. Tapping it opens the player's profile. Setup may run again on
// the same row (the pinned own row is set up once per board). Main thread.

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "state/Ranking.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class WorldBoss_RankingEntry final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using OutlinedLabel = ::Orvandel::Localization::TextMeshOutline;

  // ---- Set by the template ----
  ::Engine::Handle<Label> idLabel;
  ::Engine::Handle<OutlinedLabel> nameLabel;
  ::Engine::Handle<Label> dmgLabel;
  ::Engine::Handle<::Engine::Sprite> avatar;
  ::Engine::Handle<::Engine::SlicedSprite> avatarFrame;
  ::Engine::Handle<::Engine::UIItem> button;

  // ---- State ----
  // The VIP nick colour handed to the profile view.
  int32_t nickColorID = 0;
  std::optional<OPLUX::Ranking> player;

  void Setup(const OPLUX::Ranking& row);
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
};

}  // namespace Quenthal
