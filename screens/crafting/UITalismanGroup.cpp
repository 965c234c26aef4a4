#include "screens/crafting/UITalismanGroup.h"

#include "screens/crafting/UITalismanButton.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

const Talisman* RecordOf(const TalismansManager& talismans, TalismanType type) {
  switch (type) {
    case TalismanType::Ice: return &talismans.ice;
    case TalismanType::Scorpion: return &talismans.scorpion;
    case TalismanType::Necromancy: return &talismans.necromancy;
    case TalismanType::Spinning: return &talismans.spinning;
    case TalismanType::Bats: return &talismans.bats;
    case TalismanType::Fury: return &talismans.fury;
    case TalismanType::Heal: return &talismans.heal;
    case TalismanType::Earthquake: return &talismans.earthquake;
    case TalismanType::Count: break;
  }
  return nullptr;
}

}  // namespace

void UITalismanGroup::RefreshButtons() {
  TalismansManager* talismans = TalismansManager::Current();
  for (const auto& handle : buttons) {
    UITalismanButton* button = handle.Get();
    if (!button) continue;
    const Talisman* record = talismans ? RecordOf(*talismans, button->talisman.type) : nullptr;
    button->Setup(record ? *record : button->talisman);
  }
}

}  // namespace Quenthal
