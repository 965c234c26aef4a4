#include "screens/chests/UIButtonFreeRewards.h"

#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

constexpr const char* kChampionsChestWinsKey = "ChampionsChestWins";

void SetActive(::Engine::Handle<::Engine::GameObject>& container, bool active) {
  if (auto* object = container.Get()) object->SetActive(active);
}

}  // namespace

void UIButtonFreeRewards::SetCurrentButtonState(bool /*force*/) {
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->currentTutorialSponsorChest == EnumTutorialSponsorChest::None)
    GetGameObject()->SetActive(false);

  // Debt: an unshown champions chest point, which the chests' tokens keep,
  // comes first; until then it is never there.
  SetActive(containerChampionChest, false);
  SetActive(containerSponsorChest, false);
  const FreePacksManager* packs = FreePacksManager::Instance();
  if (packs && packs->IsFreePackReady_02()) {
    currentLook = Look::SponsorChest;
    highlighted = true;
    SetActive(containerSponsorChest, true);
  } else if (VARNSaveLoadManager::Instance().GetIntFromCore(kChampionsChestWinsKey, 0) <
             PMBindings::PM_RemoteParameters::CHAMPIONS_CHEST_WINS_NEEDED_TO_UNLOCK()) {
    // Debt: highlighted once the free rewards' day has come, which comes
    // with the free rewards.
    currentLook = Look::FreePack;
    highlighted = false;
    SetActive(containerSponsorChest, true);
  } else {
    currentLook = Look::ChampionsChest;
    highlighted = true;
    SetActive(containerChampionChest, true);
  }
  ::Orvandel::Log::Info([&] {
    return "UIButtonFreeRewards: look " + std::to_string(static_cast<int32_t>(currentLook)) +
           (highlighted ? ", highlighted" : "") + " (sprites not drawn yet)";
  });
}

}  // namespace Quenthal
