#pragma once
// The upgrades view of the clan screen (the Upgrades entry): the clan's
// fourteen upgrades, 140 apart, each with its level, bonus and progress,
// and under it a details panel with the three donation tiers. At most one
// panel is open: opening another first closes the open one; an open panel
// lengthens the list by 65 and sinks the entries below it. The list is
// rebuilt from the server's totals whenever the own clan changes while the
// view is enabled, and the label under it says how many points the player
// may still donate today. Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class UIScrollArea;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanUpgradeEntryController;

class ClanViewUpgradesController final : public ClanView {
 public:
  static constexpr float kContentCorrection = 515;
  static constexpr float kDetailsLength = 65;
  static constexpr float kMoveSeconds = 0.2f;

  std::string UpgradeEntryPrefab;
  ::Engine::Handle<::Engine::Transform> ClanUpgradeEntriesContainer;
  ::Engine::Handle<::Engine::UIScrollArea> ClanUpgradeEntriesArea;
  float DistanceBetweenElements = 140;
  ::Engine::Handle<ClanUpgradeEntryController> CurrentClanUpgradeListEntry;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> MaxDonationInformation;
  static constexpr std::array<const char*, 14> IconNames{
      "iconBaseStatisticDamage",     "iconBaseStatisticDefense",       "iconEffectAttackSpeed",
      "iconEffectHpRegeneration",    "iconEffectMovementSpeed",        "iconEffectSlow",
      "iconEffectCooldownReduction", "iconEffectStun",                 "iconEffectVamp",
      "iconEffectBleeding",          "iconEffectDodgeChance",          "iconEffectImmobilityTimeReduction",
      "iconEffectDamagePercentReduction", "iconIncreaseGoldGained"};

  void Show(Callback callback = {}) override;
  void Refresh();
  void SetupUpgrades(const OPLUX::Clan& clan);
  void ClearEntries();
  void SetupDonationsAvailable();
  void ShowUpgradeDetails(ClanUpgradeEntryController* entry, int32_t position, Callback callback);
  void HideUpgradeDetails(ClanUpgradeEntryController* entry, int32_t position, Callback callback);
  int32_t EntriesCount() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenDetails(ClanUpgradeEntryController* entry, int32_t position, const Callback& callback);
  // The entries after `position` at their share `v` (0 to 1) of the way
  // from `from` to `to` units below their places.
  void PlaceBelow(int32_t position, float from, float to, float v);
  void AddLength(float by);

  ::Engine::Tween move_;
};

}  // namespace Quenthal
