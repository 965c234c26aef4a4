// The hub's menu figures: the template the central state makes its hero
// views from, and a figure wearing an inventory entry in place of the piece
// of its slot, with the shipped item art.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fighters/PlayerUIController.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RunWide.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/HubHeroFigures.h"
#include "game/content/ItemArtTemplates.h"
#include "game/content/UIAtlases.h"

namespace {

using namespace Quenthal;

class HubHeroFigures : public ::testing::Test {
 protected:
  // No scene is loaded here: the atlases, the item art and the figure template are all that the
  // test registers.
  void SetUp() override {
    RegisterUIAtlases();
    RegisterItemArtTemplates();
    RegisterHubHeroFigures();
  }
  // The templates, layer names and run-wide state are shared by the whole test program, so they
  // are put back here. The body of a destructor runs before the members are destroyed, so the host
  // still exists while this happens.
  ~HubHeroFigures() override {
    UnregisterItemArtTemplates();
    Engine::Templates::Unregister(PlayerUIController::TemplatePath);
    Engine::LayerMask::ResetNames();
    Engine::RunWideState::Reset();
  }

  Engine::TestHost host;
};

TEST_F(HubHeroFigures, AFigureFromTheTemplateWearsAnEntryInPlaceOfThePieceOfItsSlot) {
  const MenuHeroView view = CreateHubHeroFigure();
  // The view offers only the menu hero's interface. The cast reaches the concrete controller,
  // whose Items are counted further down.
  auto* figure = dynamic_cast<PlayerUIController*>(view.owner.Get());
  ASSERT_NE(figure, nullptr);
  ASSERT_TRUE(figure->InitPlayer(0, false));
  host.Step();
  EXPECT_EQ(figure->GetGameObject()->Layer(), Engine::LayerMask::NameToLayer("UserInterface"));
  ASSERT_EQ(view->WornRarity(EnumItemType::Helmet), EnumItemRarity::Common);
  const std::optional<JsonEntity_Item> worn = view->WornPiece(EnumItemType::Helmet);
  ASSERT_TRUE(worn);

  // Copying the worn helmet and changing only its rarity keeps the slot the same, so wearing the
  // copy has to replace the original.
  JsonEntity_Item rare = *worn;
  rare.Rarity = EnumItemRarity::Rare;
  view->Wear(rare, true, false);
  host.Step();
  EXPECT_EQ(view->WornRarity(EnumItemType::Helmet), EnumItemRarity::Rare);
  // An entry counts only if its slot is Helmet and its piece is not null. A figure that put the
  // rare helmet on without taking the Common one off would give 2.
  size_t helmets = 0;
  for (const auto& [slot, piece] : figure->Items) helmets += slot == EnumItemType::Helmet && piece;
  EXPECT_EQ(helmets, 1u) << "the Common helmet came off";
  const std::vector<JsonEntity_Item> pieces = view->WornPieces();
  ASSERT_GE(pieces.size(), 3u) << "helmet, armour and weapon of the default warrior";
  // The order counts as well: the helmet comes first in the list, and it is the rare one.
  EXPECT_EQ(pieces.front().Type, EnumItemType::Helmet);
  EXPECT_EQ(pieces.front().Rarity, EnumItemRarity::Rare);
}

}  // namespace
