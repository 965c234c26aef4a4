/*
 * Shows what a chest holds as two rows, currencies above item rarities, with values taken from the
 * chest formulas. Setup hides the elements of both rows, then Lay switches on and places those
 * worth more than zero; the number shown picks the positions and, for rarities, the background's
 * width. The chest type, the flag and the pictures are set before the formulas are asked for, so
 * they change even when there are none and the rows keep their earlier look.
 */
#include "screens/chests/ChestInfoPopupController.h"

#include <fmt/format.h>

#include <cstddef>
#include <vector>

#include "balance/calculator/Chests.h"
#include "balance/types/ItemEnums.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/chests/ChestTypeHelper.h"

namespace Quenthal {
namespace {

using Object = ChestInfoPopupController::Object;
using Label = ChestInfoPopupController::Label;

constexpr float kCurrencyY = 40, kCurrencyZ = -0.01f;
constexpr float kRarityY = -129, kRarityZ = 0;
constexpr float kBackgroundHeight = 196;

// Local x of the shown elements, left to right, by their number.
const std::vector<float> kCurrencyX[3] = {{0}, {-105, 105}, {-210, 0, 210}};
// Entry n - 1 holds the places for n shown elements, so a row's table needs as many entries as the
// row has elements: a fifth rarity would need a fifth entry here and in kRarityBackgroundWidth.
const std::vector<float> kRarityX[4] = {{0}, {-75, 75}, {-150, 0, 150}, {-225, -75, 75, 225}};
constexpr float kRarityBackgroundWidth[4] = {662, 1124, 1446, 1756};

// One element of a row; its value both fills the label and decides whether the container shows.
struct Element {
  Object container;
  ::Engine::Handle<Label> text;
  int value;
};

// Shows the elements worth something at their row's places; none leaves the row as it was.
size_t Lay(const std::vector<Element>& all, const std::vector<float>* places, float y, float z) {
  // Points into the caller's list, which outlives this call. The order is kept, so the remaining
  // elements close up from left to right.
  std::vector<const Element*> shown;
  for (const Element& e : all)
    if (e.value > 0) shown.push_back(&e);
  // Has to come before the lookup, as size() - 1 would wrap round for an empty list.
  if (shown.empty()) return 0;
  const std::vector<float>& xs = places[shown.size() - 1];
  for (size_t i = 0; i < shown.size(); ++i) {
    ::Engine::GameObject* object = shown[i]->container.Get();
    // An element whose object is gone leaves its place empty and still counts in the number
    // returned.
    if (!object) continue;
    object->SetActive(true);
    object->GetTransform()->SetLocalPosition({xs[i], y, z});
  }
  return shown.size();
}

void Write(const ::Engine::Handle<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetTextDirectly(text);
}

}  // namespace

std::string ChestInfoPopupController::TitleKey(EnumChestType chest) {
  switch (chest) {
    case EnumChestType::Regular: return "ID_REGULARBOX";
    case EnumChestType::Big: return "ID_BIGBOX";
    case EnumChestType::Sponsor: return "ID_SPONSOREDBOX";
    case EnumChestType::Grand: return "ID_GRANDBOX";
    case EnumChestType::Sparking: return "ID_SPARKINGBOX";
    case EnumChestType::Boss: return "ID_BOSSBOX";
    default: return {};
  }
}

void ChestInfoPopupController::Setup(EnumChestType chest, bool openNow) {
  chestType = chest;
  forceOpenNow = openNow;
  HookBackButton();
  if (ChestTypeHelper* pictures = containerChests.Get()) pictures->SelectChestType(chest, false, false);

  GMCalculator::Chests* formulas = GMCalculator::Chests::Instance();
  if (!formulas) {
    ::Orvandel::Log::Error("ChestInfoPopupController: there are no chest formulas to show the chest's contents by");
    return;
  }
  const int level = StoryManager::LastPassedLevelMain_ForRewards();
  const std::vector<Element> currencies = {
      {containerCoins, textCoinsProbability, formulas->GetGoldProbability(level, chest)},
      {containerDiamonds, textDiamondsProbability, formulas->GetDiamondsProbability(level, chest)},
      {containerCards, textCardsProbability, formulas->GetCardsProbability(chest, level)},
  };
  const std::vector<Element> rarities = {
      {containerItemsCommon, textCommonProbability,
       formulas->GetItemRarityProbability(chest, EnumItemRarity::Common)},
      {containerItemsRare, textRareProbability, formulas->GetItemRarityProbability(chest, EnumItemRarity::Rare)},
      {containerItemsEpic, textEpicProbability, formulas->GetItemRarityProbability(chest, EnumItemRarity::Epic)},
      {containerItemsLegendary, textLegendaryProbability,
       formulas->GetItemRarityProbability(chest, EnumItemRarity::Legendary)},
  };
  // Lay only switches elements on, so what an earlier chest showed has to be hidden first.
  for (const std::vector<Element>* group : {&currencies, &rarities})
    for (const Element& e : *group)
      if (::Engine::GameObject* object = e.container.Get()) object->SetActive(false);

  Lay(currencies, kCurrencyX, kCurrencyY, kCurrencyZ);
  // With only commons and rares worth something, count is 2: they stand at -75 and 75 on a
  // background 1124 wide. With no rarity to show, the background keeps its size.
  if (const size_t count = Lay(rarities, kRarityX, kRarityY, kRarityZ); count > 0)
    if (::Engine::SlicedSprite* background = spriteBackroundItems.Get())
      background->SetDimensions({kRarityBackgroundWidth[count - 1], kBackgroundHeight});

  for (const Element& e : currencies) Write(e.text, VARNExtensions::KiloFormat(static_cast<int32_t>(e.value)));
  for (const Element& e : rarities) Write(e.text, std::to_string(e.value) + "%");

  if (const std::string key = TitleKey(chest); !key.empty())
    if (auto* title = labelBannerTitle.Get()) title->SetText(key);
  ::Orvandel::Log::Info(fmt::format("Chest info: {} gold {}, diamonds {}, cards {}; {}% {}% {}% {}%", EnumName(chest),
                                    currencies[0].value, currencies[1].value, currencies[2].value, rarities[0].value,
                                    rarities[1].value, rarities[2].value, rarities[3].value));
}

}  // namespace Quenthal
