#include "screens/fight_entry/CharacterBadgeController.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "balance/types/ItemEnums.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/ItemStats.h"
#include "combat/records/RecordText.h"
#include "config/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonValue.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The shown power steps by this much, rounded up.
constexpr float kPowerStep = 5;

// Races other than the human one are drawn in the three base builds only.
EnumClass PortraitClass(EnumSkeleton skeleton, EnumClass heroClass) {
  if (Converters::RaceToZuli2Name(skeleton) == "Human") return heroClass;
  switch (heroClass) {
    case EnumClass::Spearman:
    case EnumClass::Paladin: return EnumClass::WeaponShield;
    case EnumClass::Reaper: return EnumClass::Mage;
    case EnumClass::Assassin:
    case EnumClass::Shinobi: return EnumClass::Archer;
    default: return heroClass;
  }
}

// "HP" and "DMG" are texts in records written by the game, bare numbers in
// older ones; both read alike, anything else reads as 0.
float RecordFloat(const Engine::JsonValue& record, std::string_view key) {
  const Engine::JsonValue* value = record.Find(key);
  if (!value) return 0;
  const std::optional<std::string> text = RecordText::Of(*value);
  return text ? VARNUtils::ParseFloat(*text).value_or(0.0f) : 0.0f;
}

std::optional<int32_t> RecordInt(const Engine::JsonValue& record, std::string_view key) {
  const Engine::JsonValue* value = record.Find(key);
  return value ? RecordText::Int(*value) : std::nullopt;
}

// An item's statistics are an object in the records the game builds; an
// older writer left them as JSON text.
std::optional<ItemStats> ItemStatsOf(const Engine::JsonValue& data) {
  if (auto text = data.GetString()) return ItemStats::CreateFromJSON(*text, false, false, -1);
  return ItemStats::CreateFromJSON(data, false, false, -1);
}

}  // namespace

std::string CharacterBadgeController::PortraitName(EnumSkeleton skeleton, EnumClass heroClass, int32_t helmetRarity) {
  std::string name(Converters::RaceToZuli2Name(skeleton));
  name += Converters::ClassToZuli2NameNew(PortraitClass(skeleton, heroClass));
  name += "_big_";
  name += Engine::FormatInt32(helmetRarity, "D2");
  return name;
}

std::string CharacterBadgeController::BossPortraitName(EnumSkeleton skeleton) {
  return std::string(Converters::RaceToZuli2Name(skeleton)) + "_big_boss";
}

std::string CharacterBadgeController::ClassIconName(EnumClass heroClass) {
  return std::string(EnumName(heroClass)) + "_Icon";
}

void CharacterBadgeController::Setup(int32_t, const Engine::JsonValue& enemyData) {
  statisticHp = 0;
  statisticDmg = 0;
  int32_t helmetRarity = 0;
  EnumClass shownClass = EnumClass::Count;

  if (const Engine::JsonValue* items = enemyData.Find("Items"); items && items->IsArray()) {
    for (const Engine::JsonValue& item : items->Items()) {
      if (!item.IsObject()) continue;
      // The last helmet listed wins.
      if (RecordInt(item, "Type") == static_cast<int32_t>(EnumItemType::Helmet))
        helmetRarity = RecordInt(item, "Rarity").value_or(0);
      if (const Engine::JsonValue* data = item.Find("Data")) {
        if (const std::optional<ItemStats> stats = ItemStatsOf(*data)) {
          statisticHp += stats->HP();
          statisticDmg += stats->Damage();
        }
      }
    }
  }
  // Opponents without item statistics carry their totals in the record.
  if (statisticHp == 0) statisticHp = RecordFloat(enemyData, "HP");
  if (statisticDmg == 0) statisticDmg = RecordFloat(enemyData, "DMG");
  statisticPower =
      std::ceil(GameUtils::CalculateGameStatsPower(statisticDmg, statisticHp) / kPowerStep) * kPowerStep;
  if (::Engine::TextMesh* label = labelStatisticPower.Get()) label->SetText(VARNExtensions::KiloFormat(statisticPower));

  const std::optional<int32_t> skeleton = RecordInt(enemyData, "Skeleton");
  const std::optional<int32_t> heroClass = RecordInt(enemyData, "Class");
  const SharedManager* shared = SharedManager::Instance();
  std::string portrait;
  if (shared && shared->CheckBossArena()) {
    if (skeleton) portrait = BossPortraitName(static_cast<EnumSkeleton>(*skeleton));
  } else if (skeleton && heroClass) {
    shownClass = static_cast<EnumClass>(*heroClass);
    portrait = PortraitName(static_cast<EnumSkeleton>(*skeleton), shownClass, helmetRarity);
  }

  if (::Engine::Sprite* avatar = spriteAvatar.Get()) {
    // A badge set up again must not keep the last opponent's face.
    avatar->GetGameObject()->SetActive(!portrait.empty());
    if (!portrait.empty()) avatar->SetSprite(portrait);
  }
  if (::Engine::Sprite* icon = spriteClassIcon.Get()) {
    const bool hasClass = shownClass != EnumClass::Count && !EnumName(shownClass).empty();
    icon->GetGameObject()->SetActive(hasClass);
    if (hasClass) icon->SetSprite(ClassIconName(shownClass));
  }
}

}  // namespace Quenthal
