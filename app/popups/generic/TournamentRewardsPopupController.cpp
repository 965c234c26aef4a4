/*
 * Setup fills both labels, shows the containers whose amount is above 0, adds the amounts to the
 * wallet and then places what is shown.
 */
#include "app/popups/generic/TournamentRewardsPopupController.h"

#include <string>
#include <vector>

#include "state/SharedManager.h"

namespace Quenthal {

void TournamentRewardsPopupController::Setup(int32_t diamonds, int32_t gold) {
  if (auto* label = DiamondsLabel.Get()) label->SetText(std::to_string(diamonds));
  if (auto* label = GoldLabel.Get()) label->SetText(std::to_string(gold));

  std::vector<::Engine::GameObject*> shown;
  const struct {
    ::Engine::GameObject* reward;
    int32_t amount;
  } rewards[] = {{RewardsDiamondsContainer.Get(), diamonds}, {RewardsGoldContainer.Get(), gold}};
  for (const auto& [reward, amount] : rewards) {
    if (reward) reward->SetActive(amount > 0);
    if (amount > 0 && reward) shown.push_back(reward);
  }

  // Paid once per popup: a second set-up only redraws. A set-up with
  // nothing to pay leaves the grant to a later one.
  if (SharedManager* wallet = SharedManager::Instance(); wallet && !granted_ && (diamonds > 0 || gold > 0)) {
    // Set before the wallet is touched, so a Setup reached from inside those calls could not pay
    // again.
    granted_ = true;
    if (diamonds > 0) wallet->SetDiamonds(wallet->Diamonds() + static_cast<int64_t>(diamonds), "Match_Win", true);
    if (gold > 0) wallet->SetGold(wallet->Gold() + static_cast<float>(gold), "Match_Win", true);
  }

  // Counts containers, not amounts: 50 diamonds and 20 gold without a gold container put the
  // diamonds at 5, though both are paid.
  if (shown.size() == 1) {
    shown[0]->GetTransform()->SetLocalPosition({0, positionFor1Item, 0});
    return;
  }
  // Diamonds are pushed first, so with both shown they take 34 and gold -28.
  for (size_t i = 0; i < shown.size(); ++i) shown[i]->GetTransform()->SetLocalPosition({0, positionsFor2Items[i], 0});
}

}  // namespace Quenthal
