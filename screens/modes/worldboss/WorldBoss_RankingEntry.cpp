/*
 * Shows one ranking row and opens that player's profile on a tap. Setup writes the labels and
 * avatar and keeps a copy of the row, which OnClick reads later together with the nick colour.
 */
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"

#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/device/Device.h"
#include "engine/text/NumberCulture.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/league/RankingEntry.h"
#include "state/SharedManager.h"

namespace Quenthal {

void WorldBoss_RankingEntry::Setup(const OPLUX::Ranking& row) {
  // A row built before its button was set binds it now; binding again is harmless.
  Bind(IsActiveAndEnabled());
  // A copy, so the caller's row need not outlive Setup. Until it is set, a tap does nothing.
  player = row;
  if (Label* id = idLabel.Get()) id->SetTextDirectly(row.rankText() + ".");
  if (OutlinedLabel* name = nameLabel.Get()) name->SetTextDirectly(row.nickname);
  // Digit grouping follows the device's locale: with N0 and an English culture, 12345 is shown as
  // 12,345 without decimals.
  const auto culture = ::Engine::NumberCulture::ForLocale(::Engine::Device::CurrentCultureName());
  if (Label* damage = dmgLabel.Get()) damage->SetTextDirectly(::Engine::FormatSingle(row.score, "N0", culture));
  // If no colour comes back, nickColorID keeps its former value, which is 0 on a new row.
  if (const std::optional<int32_t> colour =
          RankingEntry::ApplyAvatar(row.avatarId, avatar.Get(), avatarFrame.Get(), nameLabel.Get()))
    nickColorID = *colour;
}

void WorldBoss_RankingEntry::OnClick() {
  SharedManager* shared = SharedManager::Instance();
  if (shared && player) shared->ShowProfileDetails(player->id, player->nickname, nickColorID);
}

void WorldBoss_RankingEntry::Bind(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (WorldBoss_RankingEntry::*)()> buttons[] = {
      {&button, &WorldBoss_RankingEntry::OnClick}};
  ::Engine::BindClicks(this, buttons, bind);
}

void WorldBoss_RankingEntry::OnEnable() { Bind(true); }
void WorldBoss_RankingEntry::OnDisable() { Bind(false); }

}  // namespace Quenthal
