#include "balance/calculator/LeagueConfig.h"

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "core/config/Config.h"
#include "core/reflection/TypeRegistry.h"

namespace OPLUX {
namespace {
std::shared_ptr<LeagueConfig>& Kept() {
  static std::shared_ptr<LeagueConfig> config;
  return config;
}
// A reset core reads its configuration again.
void Forget() { Kept().reset(); }
}  // namespace

void RegisterLeagueTypes() {
  using ::Orvandel::TypeRegistry;
  TypeRegistry::Register<LeagueConfig::PromotionRange>("OPLUX.LeagueConfig.PromotionRange")
      .Field("from", &LeagueConfig::PromotionRange::from)
      .Field("to", &LeagueConfig::PromotionRange::to)
      .Field("promotion", &LeagueConfig::PromotionRange::promotion);
  TypeRegistry::Register<LeagueConfig::League>("OPLUX.LeagueConfig.League")
      .Field("Id", &LeagueConfig::League::Id)
      .Field("LeagueNameLocaleKey", &LeagueConfig::League::LeagueNameLocaleKey)
      .Field("Bonus", &LeagueConfig::League::Bonus)
      .Field("promotionRanges", &LeagueConfig::League::promotionRanges);
  TypeRegistry::Register<LeagueConfig>("OPLUX.LeagueConfig")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("useTheSamePromotionRangesForAllLeagues", &LeagueConfig::useTheSamePromotionRangesForAllLeagues)
      .Field("allowPromotionManualy", &LeagueConfig::allowPromotionManualy)
      .Field("demoteUserWithZeroScore", &LeagueConfig::demoteUserWithZeroScore)
      .Field("leagues", &LeagueConfig::leagues);
}

std::shared_ptr<LeagueConfig> LeagueCalculator::Config() {
  if (Kept()) return Kept();
  auto core = ::Orvandel::Core::Config();
  if (!core) return std::make_shared<LeagueConfig>();
  // Without the section this is a default one, with no leagues.
  auto read = core->GetDeserializedPropertyTree<LeagueConfig>(LeagueConfig::ConfigKey);
  Kept() = read ? read : std::make_shared<LeagueConfig>();
  ::Orvandel::Core::AddResetHandler(&Forget);
  return Kept();
}

int32_t LeagueCalculator::BestLeague() {
  return ::Quenthal::VARNSaveLoadManager::Instance().GetIntFromCore("bestLeague", 0);
}
void LeagueCalculator::SetBestLeague(int32_t league) {
  if (league <= BestLeague()) return;
  ::Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore("bestLeague", league);
}

}  // namespace OPLUX
