// The story map's selector as the hub builds it: wired to the screen and its
// animations, every picture authored, the row in once the map has opened,
// its arrows the screen's map buttons, and the row out again on closing.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "game/content/ArenaMapSelectorContent.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapPopupTweens.h"
#include "screens/fight_entry/ArenaMapSelector.h"
#include "screens/fight_entry/ArenaMapSelectorDot.h"
#include "state/SharedManager.h"
#include "tests/support/StoryMapHub.h"

namespace {

using namespace Quenthal;
using Map = ArenaMapPopupController;

// The base fixture is built with true, and SetUp then takes the selector out of the screen the
// base made. GoogleTest skips the test body after a fatal failure in SetUp, so the tests use
// selector without checking it again.
class StoryMapSelectorContent : public Testing::StoryMapHubFixture {
 protected:
  StoryMapSelectorContent() : StoryMapHubFixture(true) {}
  void SetUp() override {
    // A fatal assertion only leaves the function it stands in. Without this wrapper a failed base
    // SetUp would carry on to the next line and read through map.
    ASSERT_NO_FATAL_FAILURE(StoryMapHubFixture::SetUp());
    selector = map->mapSelector.Get();
    ASSERT_NE(selector, nullptr);
  }
  // Reads the x scale alone, which stands for the whole slot. The index is not checked, so callers
  // stay from 0 to SlotsCount - 1.
  float SlotScale(int i) const { return selector->slots[static_cast<size_t>(i)]->LocalScale().x; }

  // Borrowed from the map screen, so the fixture never deletes it.
  ArenaMapSelector* selector = nullptr;
};

TEST_F(StoryMapSelectorContent, TheRowIsWiredToTheScreenAndEveryPictureIsAuthored) {
  ASSERT_NE(map->tweensController.Get(), nullptr);
  EXPECT_EQ(map->tweensController->mapSelector.Get(), selector) << "the screen's animations move the same row";
  EXPECT_EQ(selector->arenaMapPopupController.Get(), map);
  ASSERT_TRUE(map->buttonMapChangePrevious && map->buttonMapChangeNext);
  EXPECT_EQ(map->buttonMapChangePrevious->GetTransform(), selector->tButtonPrevious.Get());
  EXPECT_EQ(map->buttonMapChangeNext->GetTransform(), selector->tButtonNext.Get());

  // Each sprite the row can show is in its atlas and has its picture.
  auto collection = Engine::SpriteCollection::Get(kArenaMapSelectorCollection);
  ASSERT_NE(collection, nullptr);
  for (const char* name : {ArenaMapSelectorDot::SpriteNormal, ArenaMapSelectorDot::SpriteHard, "buttonCircleYellow",
                           ArenaMapSelector::ArrowNormal, ArenaMapSelector::ArrowHard, "selectorPartyIndicator"}) {
    // The trace names the sprite in any failure below, as both checks let the loop go on to the
    // next one.
    SCOPED_TRACE(name);
    EXPECT_NE(collection->Find(name), nullptr);
    EXPECT_TRUE(Engine::Resources::Exists(std::string("Sprites/") + kArenaMapSelectorCollection + "/" + name + ".svg"));
  }
  for (const auto& dot : selector->mapSelectorDots) {
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->spriteBackground->SpriteName(), ArenaMapSelectorDot::SpriteNormal);
    EXPECT_EQ(dot->spriteBackgroundCurrent->SpriteName(), "buttonCircleYellow");
    EXPECT_TRUE(dot->buttonMapSelect && dot->labelMapId);
  }
  EXPECT_EQ(selector->spriteNext->SpriteName(), ArenaMapSelector::ArrowNormal);
  EXPECT_EQ(selector->spriteBottomGradient->SpriteName(), "mapSelectorShade");
}

TEST_F(StoryMapSelectorContent, TheRowComesInWithTheMapFollowsItsArrowsAndGoesOutOnClosing) {
  Open(0);
  EXPECT_FALSE(selector->slots[0]->GetGameObject()->ActiveSelf()) << "the tutorial is over";
  // Slot 0 is left out here and after closing, because it is switched off rather than scaled in.
  for (int i = 1; i < ArenaMapSelector::SlotsCount; ++i) EXPECT_FLOAT_EQ(SlotScale(i), 1.0f) << i;
  EXPECT_FLOAT_EQ(selector->tButtonNext->LocalPosition().y, 0.0f);
  EXPECT_EQ(selector->currentSlot, 1);

  map->buttonMapChangeNext->OnClick.Raise();
  // Both conditions count: the map change must be over and the back button unlocked again before
  // the state is read. The wait is bounded, so a change that never ends fails here instead of
  // hanging.
  ASSERT_TRUE(host.RunUntil([this] { return !map->isMapChanging && !back->isLocked(); }, 100));
  EXPECT_EQ(map->currentArenaMap, 2);
  // One press moves one slot on, from 1 to 2, and the slot index matches the map number.
  EXPECT_EQ(selector->currentSlot, 2);
  EXPECT_TRUE(selector->mapSelectorDots[2]->spriteBackgroundCurrent->GetGameObject()->ActiveSelf());

  Close();
  for (int i = 1; i < ArenaMapSelector::SlotsCount; ++i) EXPECT_FLOAT_EQ(SlotScale(i), 0.0f) << i;
  // The arrows rest at y 0 while the row is shown and leave by moving, whereas the slots leave by
  // shrinking to scale 0.
  EXPECT_FLOAT_EQ(selector->tButtonNext->LocalPosition().y, ArenaMapSelector::ArrowsHiddenY);
}

}  // namespace
