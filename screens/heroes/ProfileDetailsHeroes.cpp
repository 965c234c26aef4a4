// The card's party: the viewed player's heroes as menu figures, each with
// the mark of the talisman it wears.

#include <array>
#include <string>

#include "balance/utils/GameUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Sprite.h"
#include "net/server/Clan.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/TalismanType.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

// One row per TalismanType, found by the enum's value, so the rows must follow the enum's order.
// The table is sized by Count: a type added without a row would get null sprite names.
struct TalismanLook {
  const char* background;
  ::Engine::Color colour;
  const char* icon;
};

// By TalismanType, Ice to Earthquake.
const std::array<TalismanLook, static_cast<size_t>(TalismanType::Count)> kTalismanLooks = {{
    {"backgroundRarityRare", ::Engine::Color::FromBytes(191, 118, 255, 255), "talismanIce"},
    {"backgroundRarityEpic", ::Engine::Color::FromBytes(203, 0, 147, 255), "talismanScorpion"},
    {"backgroundRarityEpic", ::Engine::Color::FromBytes(156, 120, 178, 255), "talismanNecromancy"},
    {"backgroundRarityRare", ::Engine::Color::FromBytes(84, 242, 144, 255), "talismanSpinningAxe"},
    {"backgroundRarityEpic", ::Engine::Color::FromBytes(144, 39, 199, 255), "talismanBatRush"},
    {"backgroundRarityEpic", ::Engine::Color::FromBytes(255, 0, 0, 255), "talismanFury"},
    {"backgroundRarityRare", ::Engine::Color::FromBytes(10, 104, 122, 255), "talismanHeal"},
    {"backgroundRarityLegendary", ::Engine::Color::FromBytes(75, 26, 75, 255), "talismanEarthquake"},
}};

// Null both for an index past the end and for an object that is gone, so the mark lists may be
// shorter than Players.
template <class T>
T* At(const std::vector<::Engine::Handle<T>>& list, size_t index) {
  return index < list.size() ? list[index].Get() : nullptr;
}

void SetShown(::Engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void ProfileDetailsController::SetTalisman(size_t index, const ::Engine::JsonValue& skills) {
  ::Engine::GameObject* mark = At(talismanObjects, index);
  // Hidden first, so a hero without a talisman does not keep the mark of the figure's last hero.
  SetShown(mark, false);
  if (!skills.IsObject()) return;
  for (const auto& entry : skills.Members()) {
    // Keys that name no known skill are passed over, and the search goes on.
    const auto skill = EnumByName<EnumSkillType>(entry.key);
    if (!skill) continue;
    const TalismanType type = TalismansManager::GetTalismanSkill(*skill);
    // Count stands for a skill that is no talisman's. It is one past the table's last row, so it
    // must be ruled out before the lookup.
    if (type == TalismanType::Count) continue;
    const TalismanLook& look = kTalismanLooks[static_cast<size_t>(type)];
    SetShown(mark, true);
    if (auto* background = At(spriteTalismanBackground, index)) {
      background->SetSprite(look.background);
      background->SetColor(look.colour);
    }
    if (auto* icon = At(spriteTalisman, index)) icon->SetSprite(look.icon);
    return;
  }
}

// Ends in one of three states: the note alone for null or empty data, the container with its
// figures off for a text that is no list, or the container with a figure for each hero that fits.
void ProfileDetailsController::SetHeroes(const OPLUX::ClanMember& member) {
  if (auto* container = PlayersContainer.Get()) container->SetActive(false);
  const ::Engine::JsonValue* custom = member.userData ? &member.userData->customData : nullptr;
  if (!custom || custom->IsNull()) {
    SetShown(NoData.Get(), true);
    return;
  }
  const std::string text = custom->AsString();
  if (text.empty()) {
    SetShown(NoData.Get(), true);
    return;
  }
  SetShown(PlayersContainer.Get(), true);
  SetShown(NoData.Get(), false);
  // Another player's records: the decoder keeps only those a fighter can be built from.
  const GameUtils::ReceivedParty party = GameUtils::CharacterJson_DecodeParty(text);
  // Everything is switched off before filling, as fewer heroes than last time may come: with 2
  // records and 4 figures, the last two stay hidden.
  for (size_t i = 0; i < Players.size(); ++i) {
    if (auto* figure = Players[i].Get()) figure->GetGameObject()->SetActive(false);
    SetShown(At(talismanObjects, i), false);
  }
  if (!party.isList) return;
  for (size_t i = 0; i < party.records.size() && i < Players.size(); ++i) {
    PlayerUIController* figure = Players[i].Get();
    // Records and figures share the index, so a missing figure drops its record and the others
    // keep their places.
    if (!figure) continue;
    figure->GetGameObject()->SetActive(true);
    const ::Engine::JsonValue& record = party.records[i];
    figure->InitPlayer(record, -1, true, false, false, true, false, false, true);
    figure->ShowShadow(true);
    const ::Engine::JsonValue* skills = record.Find("Skills");
    // Without skills an empty value is passed, which is no object, so the call just leaves the
    // mark hidden.
    SetTalisman(i, skills ? *skills : ::Engine::JsonValue());
  }
}

}  // namespace Quenthal
