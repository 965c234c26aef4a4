#include "state/SharedManager.h"

#include <algorithm>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/math/Mathf.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {
// Every gain of a wallet currency is reported as a reward from its source.
void ReportGain(const char* currency, int64_t increase, const std::string& source) {
  if (increase <= 0) return;
  if (SharedManagerNeighbours::ReportReward) SharedManagerNeighbours::ReportReward(currency, currency, increase, source);
}
}  // namespace

void SharedManager::SetGold(float gold, const std::string& source, bool save) {
  const float before = gold_;
  gold_ = gold;
  ReportGain("Gold", ::Engine::Mathf::ToLong(static_cast<double>(gold) - static_cast<double>(before)), source);
  OnGoldChanged.Raise();
  if (!save) return;
  VARNSaveLoadManager::Instance().SetFloatFromCore(GoldSaveKey, gold_);
  VARNSaveLoadManager::Instance().Save();
}

void SharedManager::SetDiamonds(int64_t diamonds, const std::string& source, bool save) {
  const int32_t before = diamonds_;
  diamonds_ = static_cast<int32_t>(std::clamp<int64_t>(diamonds, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
  ReportGain("gems", int64_t{diamonds_} - before, source);
  OnDiamondsChanged.Raise();
  if (!save) return;
  VARNSaveLoadManager::Instance().SetIntFromCore(DiamondsSaveKey, diamonds_);
  VARNSaveLoadManager::Instance().Save();
}

void SharedManager::SetRubies(int32_t rubies, const std::string& source, bool save) {
  const int32_t before = rubies_;
  rubies_ = rubies;
  ReportGain("Rubies", int64_t{rubies} - before, source);
  if (!save) return;
  VARNSaveLoadManager::Instance().SetIntFromCore(RubiesSaveKey, rubies_);
  VARNSaveLoadManager::Instance().Save();
}

void SharedManager::SetupSharedGameSave() {
  auto& save = VARNSaveLoadManager::Instance();
  using Remote = PMBindings::PM_RemoteParameters;
  // Older saves kept whole gold under another key; it moves over once.
  const int32_t legacyGold = save.GetIntFromCore(LegacyGoldSaveKey, 0);
  float gold = 0;
  if (legacyGold < 1) {
    gold = save.GetFloatFromCore(
        GoldSaveKey, static_cast<float>(Remote::GET_REMOTE_PARAMETER_INT(GoldOnStartKey, DefaultGoldOnStart)));
  } else {
    gold = save.GetFloatFromCore(GoldSaveKey, 0) + static_cast<float>(legacyGold);
    save.SetIntFromCore(LegacyGoldSaveKey, 0);
    save.SetFloatFromCore(GoldSaveKey, gold);
  }
  const int32_t diamonds =
      save.GetIntFromCore(DiamondsSaveKey, Remote::GET_REMOTE_PARAMETER_INT(DiamondsOnStartKey, DefaultDiamondsOnStart));
  const float skipTokens = save.GetFloatFromCore(SkipTokensSaveKey, 0);
  int64_t ingotsSaved = save.GetLongFromCore(IngotsSaveKey, 0);
  // Likewise the ingots, from a 32-bit key.
  if (const int32_t legacyIngots = save.GetIntFromCore(LegacyIngotsSaveKey, -1); legacyIngots >= 0) {
    ingotsSaved += legacyIngots;
    save.SetIntFromCore(LegacyIngotsSaveKey, -1);
    save.SetLongFromCore(IngotsSaveKey, ingotsSaved);
  }
  const int32_t rubies = save.GetIntFromCore(RubiesSaveKey, 0);

  gold_ = gold;
  OnGoldChanged.Raise();
  diamonds_ = diamonds;
  OnDiamondsChanged.Raise();
  ingots = ingotsSaved;
  OnIngotsChanged.Raise();
  rubies_ = rubies;
  SkipTokens = skipTokens;
}

}  // namespace Quenthal
