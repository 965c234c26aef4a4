/*
 * Fills one ranking row from text values. Setup splits the rank text into three cases, empty,
 * unreadable and numeric, and only the numeric one goes on to the colour and the crown. One
 * setupReward overload turns the reward texts into integers, and the other shows the slots whose
 * amount is positive and places a lone one.
 */
#include "app/popups/generic/RankingEntryUIController.h"

#include <optional>

#include "balance/utils/VARNUtils.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {
namespace {

// Whitespace and a sign are accepted, so "-5" gives -5, which setupReward later skips like a 0; an
// empty text gives 0.
int32_t IntOrZero(const std::string& text) {
  return Engine::ParseInt(text, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign).value_or(0);
}

void SetText(const Engine::Handle<Engine::TextMesh>& label, std::string text) {
  if (Engine::TextMesh* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void RankingEntryUIController::Setup(const std::string& rank, const std::string& pvpPoints, const std::string& name,
                                     int32_t /*level*/, const std::string& r_diamonds, const std::string& r_power,
                                     const std::string& r_gold) {
  if (rank.empty()) {
    SetLabels("-", pvpPoints, name);
    setupReward(RankingRewardStruct(0, 0, 0));
    return;
  }
  const std::optional<int32_t> number = Engine::ParseInt(VARNUtils::TrimToNumber(rank));
  if (!number) {
    // No rank can be read from it: shown as it came, without rank colour or crown.
    setupReward(r_diamonds, r_power, r_gold);
    SetLabels(rank, pvpPoints, name);
    return;
  }
  if (SetupBG) setupColor(*number);
  setupReward(r_diamonds, r_power, r_gold);
  setupCrown(*number);
  // The label gets the text as it came plus a dot, not the parsed number: "12" shows as "12.".
  SetLabels(rank + ".", pvpPoints, name);
}

void RankingEntryUIController::SetLabels(const std::string& rank, const std::string& pvpPoints,
                                         const std::string& name) {
  SetText(Label_Rank, rank);
  SetText(Label_PVPPoints, pvpPoints);
  SetText(Label_Name, name);
}

void RankingEntryUIController::setupColor(int32_t rank) {
  // Comparing with 0 instead of 1 also puts negative odd ranks at index 1, since -3 % 2 is -1 in
  // C++.
  if (Engine::Sprite* bg = BG.Get()) bg->SetColor(Colors[rank % 2 != 0 ? 1 : 0]);
}

void RankingEntryUIController::setupCrown(int32_t rank) {
  // Crowns has three entries, so ranks 1 to 3 map to indices 0 to 2 and any other rank must stop
  // here.
  if (rank < 1 || rank > 3) return;
  if (Engine::GameObject* crown = Crowns[static_cast<size_t>(rank - 1)].Get()) crown->SetActive(true);
}

void RankingEntryUIController::setupReward(const std::string& diamonds, const std::string& boost,
                                           const std::string& gold) {
  setupReward(RankingRewardStruct(IntOrZero(diamonds), IntOrZero(boost), IntOrZero(gold)));
}

void RankingEntryUIController::setupReward(const RankingRewardStruct& reward) {
  // A slot refers to the row's handles without copying them, so the table must not outlive this
  // call.
  struct Slot {
    int32_t amount;
    const Engine::Handle<Engine::GameObject>& object;
    const Engine::Handle<Engine::TextMesh>& label;
    const char* suffix;
  };
  const Slot slots[] = {{reward.Diamonds, RewardDiamondsObject, RewardDiamonds_Label, ""},
                        {reward.PVPBoost, RewardPVPBoostObject, RewardPVPBoost_Label, "%"},
                        {reward.Gold, RewardGoldObject, RewardGold_Label, ""}};
  int shown = 0;
  Engine::GameObject* lone = nullptr;
  for (const Slot& slot : slots) {
    if (slot.amount <= 0) continue;
    ++shown;
    if (Engine::GameObject* object = slot.object.Get()) {
      object->SetActive(true);
      // Holds the last object switched on; it is used only when shown is 1, and then it is the
      // only one.
      lone = object;
    }
    SetText(slot.label, "+" + Engine::FormatInt32(slot.amount, "N0") + slot.suffix);
  }
  if (shown == 1 && lone) {
    Engine::Transform* t = lone->GetTransform();
    Engine::Vector3 at = t->LocalPosition();
    // With the default of 75, a lone diamond reward goes to x = 90 and a lone boost or gold reward
    // to x = 75; y and z stay as they were.
    at.x = reward.Diamonds > 0 ? _xPositionRewardSingle + 15 : _xPositionRewardSingle;
    t->SetLocalPosition(at);
  }
  // Set both ways on every call, so the no-reward object also disappears when a reused row gains a
  // reward.
  if (Engine::GameObject* none = Reward_NONE_Object.Get()) none->SetActive(shown == 0);
}

}  // namespace Quenthal
