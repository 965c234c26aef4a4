#pragma once
// The chest information screen: what a chest of a type holds at the
// player's progress, the expected gold, diamonds and item cards in a row,
// and the chance of each item rarity in a row beneath on a background sized
// by their number. Elements worth nothing stay hidden. The open-now flag is
// kept but changes nothing shown. Main thread.

#include <array>
#include <string>

#include "balance/types/EnumChestType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class SlicedSprite;
}

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}

namespace Quenthal {

class ChestTypeHelper;

class ChestInfoPopupController final : public ScreenControllerBase {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Object = ::Engine::Handle<::Engine::GameObject>;

  // Fills the screen for the chest at the player's reward level.
  void Setup(EnumChestType chest, bool openNow);

  // The title key of the six chests of the token track and the hub; empty
  // for any other, whose title stays as the template set it.
  static std::string TitleKey(EnumChestType chest);

  // ---- set by the template ----
  // The panel's title: any localized label.
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelBannerTitle;
  ::Engine::Handle<ChestTypeHelper> containerChests;
  Object containerCoins, containerDiamonds, containerCards;
  ::Engine::Handle<Label> textCoinsProbability, textDiamondsProbability, textCardsProbability;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackroundItems;
  Object containerItemsCommon, containerItemsRare, containerItemsEpic, containerItemsLegendary;
  ::Engine::Handle<Label> textCommonProbability, textRareProbability, textEpicProbability, textLegendaryProbability;

  EnumChestType chestType = EnumChestType::Regular;
  bool forceOpenNow = false;
};

}  // namespace Quenthal
