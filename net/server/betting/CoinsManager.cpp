/*
 * Moves coins between the player's store balance and a pot, stakedMoney, over one match. BetMoney
 * takes the stake and sets the pot; WinBetMoney, LoseBetMoney or TakeBackPlayersBet then settles
 * it and sets it to 0, so a second settlement finds nothing to pay. Balances live in the store
 * service under the configured currency names. Without a running store they read as 0, and changes
 * are dropped with an error line.
 */
#include "net/server/betting/CoinsManager.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IStoreService.h"
#include "engine/core/Runtime.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/Statistics.h"
#include "net/server/betting/Boosts.h"
#include "net/server/betting/Manager.h"

namespace OPLUX::Betting {
namespace {

::Orvandel::IStoreService* Store() { return ::Engine::Runtime::Current() ? ::Orvandel::Core::Store() : nullptr; }

std::string CurrencyOf(bool secondary) {
  const BettingConfig* config = Manager::bettingConfig();
  if (!config) return {};
  return secondary ? config->bettingSecondaryCurrency : config->bettingCurrency;
}

int64_t Balance(bool secondary) {
  auto* store = Store();
  return store ? store->GetCurrencyCount(CurrencyOf(secondary)) : 0;
}

void SetBalance(bool secondary, int64_t value) {
  auto* store = Store();
  if (!store) {
    ::Orvandel::Log::Error("Betting: no store service runs; the coins are not changed");
    return;
  }
  store->SetCurrencyCount(CurrencyOf(secondary), value);
}

std::string NameOf(bool secondary) {
  auto* store = Store();
  const ::Orvandel::ICurrency* currency = store ? store->GetCurrency(CurrencyOf(secondary)) : nullptr;
  return currency ? currency->CurrencyNameLocaleKey() : std::string();
}

}  // namespace

int64_t CoinsManager::coins() { return Balance(false); }
void CoinsManager::SetCoins(int64_t value) { SetBalance(false, value); }
int64_t CoinsManager::secondaryCoins() { return Balance(true); }
void CoinsManager::SetSecondaryCoins(int64_t value) { SetBalance(true, value); }
std::string CoinsManager::coinsName() { return NameOf(false); }
std::string CoinsManager::secondaryCoinsName() { return NameOf(true); }
void CoinsManager::AddCoins(int32_t amount) { SetCoins(coins() + amount); }
void CoinsManager::TakeCoins(int32_t amount) { SetCoins(coins() - amount); }
void CoinsManager::AddSecondaryCoins(int32_t amount) { SetSecondaryCoins(secondaryCoins() + amount); }

void CoinsManager::BetMoney(int32_t amount, float tax) {
  // A free bet is used up by one call: it spares the balance, but the pot below is filled as
  // usual.
  if (isBetFree)
    isBetFree = false;
  else
    TakeCoins(amount);
  // The pot holds both players' stakes after tax. The cast drops fractions before the doubling, so
  // the pot is even: 5 coins at tax 0.25 give 3.75, then 3, then 6.
  stakedMoney = 2 * static_cast<int32_t>((1 - tax) * static_cast<float>(amount));
}

void CoinsManager::WinBetMoney(const std::string& opponentId) {
  // The boost scales the whole pot, the player's own part included: 150 at 1.5 pays 225. The
  // result is stored back so that balance, statistics and league points use the same number.
  stakedMoney = static_cast<int32_t>(Boosts::currencyBoost() * static_cast<float>(stakedMoney));
  AddCoins(stakedMoney);
  if (std::unique_ptr<Stats> stats = Statistics::GetStats()) {
    stats->SetTotalWinnings(stats->totalWinnings() + stakedMoney);
    Statistics::SetStats(*stats);
  }
  if (Manager::isLevellingEnabled())
    if (Client* client = Client::Instance())
      client->requestQueue.Add(OPLUXRequests::AddLeaguePoints({}, stakedMoney, opponentId));
  const int32_t won = stakedMoney;
  // Cleared before the event, so a handler that places a new bet does not have its pot wiped; the
  // amount lives on in won.
  stakedMoney = 0;
  Manager::CoinsWon.Raise(won);
}

void CoinsManager::LoseBetMoney() {
  // Half the pot is the player's own part, and the boost returns a share of it: a pot of 150 at
  // 0.5 gives 37.5, cut to 37. The event is raised even for 0.
  const int32_t returned =
      static_cast<int32_t>(Boosts::betSafetyBoost() * static_cast<float>(stakedMoney) * 0.5f);
  AddCoins(returned);
  stakedMoney = 0;
  Manager::CoinsReturnedByBetSafetyBoost.Raise(returned);
}

void CoinsManager::TakeBackPlayersBet() {
  // BetMoney leaves an even pot, so this integer division drops nothing.
  AddCoins(stakedMoney / 2);
  stakedMoney = 0;
}

}  // namespace OPLUX::Betting
