/*
 * Writes one ranking row from values the caller has already worked out, skipping each part whose
 * handle gives null.
 */
#include "screens/clans/ClanBossLBEntryController.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

void ClanBossLBEntryController::Setup(int32_t rank, const std::string& name, float value, int32_t reward,
                                      ::Engine::Color colour, bool isDiamonds) {
  // The rank is printed as passed, so the caller counts from 1 if the first row is to read "1.".
  if (Label* label = rankLabel.Get()) label->SetTextDirectly(std::to_string(rank) + ".");
  // The label lays a right-to-left name out in its own direction.
  if (Label* label = nameLabel.Get()) label->SetTextDirectly(name);
  // The value is already in percent: 12.5 reads "12.50%".
  if (Label* label = valueLabel.Get()) label->SetTextDirectly(::Engine::FormatNumber(value, "N2") + "%");
  if (Label* label = rewardLabel.Get()) label->SetTextDirectly("+" + ::Engine::FormatNumber(reward, "N0"));
  // The two icons get opposite states, so one currency shows at a time.
  if (::Engine::GameObject* icon = diamondIcon.Get()) icon->SetActive(isDiamonds);
  if (::Engine::GameObject* icon = goldIcon.Get()) icon->SetActive(!isDiamonds);
  if (::Engine::SlicedSprite* back = background.Get()) back->SetColor(colour);
}

}  // namespace Quenthal
