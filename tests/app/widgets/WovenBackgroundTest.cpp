/*
 * Checks a backdrop whose rows of tiles fade in one tile after another, neighbouring rows from
 * opposite sides, while three layers behind them fade on their own timing. Show and Hide take an
 * animation type, an action to run once the layers are done, and a flag for the quick variant.
 * After a normal Show the background colour keeps moving until Hide stops it. Times are measured
 * from start, which a test resets when it begins a new phase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "app/widgets/woven/UIWovenRow.h"
#include "app/widgets/woven/UIWovenTile.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Quenthal::UIWovenBackgroundController;
using Quenthal::UIWovenRow;
using Quenthal::UIWovenTile;
using Type = UIWovenBackgroundController::AnimationType;

constexpr float kFrame = 0.005f;

// A backdrop of 3 rows of 10 tiles, stepped in 5 ms frames.
class WovenBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.SetFrameTime(kFrame);
    GameObject* root = GameObject::Create("Woven");
    woven = root->AddComponent<UIWovenBackgroundController>();
    auto layer = [&](const char* name) {
      return GameObject::Create(name, root->GetTransform())->AddComponent<Engine::SlicedSprite>();
    };
    woven->spriteBackground = layer("Background");
    woven->spriteDimmer = layer("Dimmer");
    woven->spriteVignette = layer("Vignette");
    woven->colorBgStart = Color{0.2f, 0.4f, 0.6f, 1};
    woven->colorBgEnd = Color{0.6f, 0.4f, 0.2f, 1};
    woven->colorVignetteStart = Color{0.3f, 0.3f, 0.3f, 1};
    woven->colorDimmerStart = Color{0, 0, 0, 1};
    for (int r = 0; r < 3; ++r) {
      GameObject* rowObject = GameObject::Create("Row", root->GetTransform());
      auto* row = rowObject->AddComponent<UIWovenRow>();
      std::vector<UIWovenTile*> made;
      for (int t = 0; t < 10; ++t) {
        GameObject* tileObject = GameObject::Create("Tile", rowObject->GetTransform());
        tileObject->AddComponent<Engine::Sprite>();
        made.push_back(tileObject->AddComponent<UIWovenTile>());
        row->tiles.emplace_back(made.back());
      }
      tiles.push_back(made);
      woven->rows.emplace_back(row);
    }
    host.Step();
    start = Now();
  }

  double Now() const { return static_cast<double>(Engine::Time::RealtimeSinceStartup()); }
  double Since() const { return Now() - start; }
  float Alpha(int row, int tile) const { return tiles[row][tile]->spriteTile->Alpha(); }
  // Stops within half a frame of the target, so rounding in the summed time does not add or drop a
  // frame: Until(0.13) ends 26 frames of 5 ms after start.
  void Until(double seconds) {
    while (Since() < seconds - kFrame / 2) host.Step();
  }

  Engine::TestHost host;
  UIWovenBackgroundController* woven = nullptr;
  // A row can reverse its own list, so the tests address tiles through this one, whose order stays
  // as built.
  std::vector<std::vector<UIWovenTile*>> tiles;  // in template order
  double start = 0;
  int done = 0;
};

TEST_F(WovenBackgroundTest, ShowWeavesTheRowsInFromAlternatingSidesAndEndsBeforeTheLastTiles) {
  for (int r = 0; r < 3; ++r) EXPECT_FLOAT_EQ(Alpha(r, 0), 0.0f);  // transparent from creation
  woven->Show(Type::AlternatingRows, [this] { ++done; }, false);
  start = Now();
  // When each watched tile first shows and when it is fully shown.
  struct Watch {
    int row, tile;
    double begins, ends;
  };
  // These rows begin at 0.1 s, with tiles 0.025 s apart and fades of 0.3 s. The last tile of row 0
  // begins at 0.1 + 9 x 0.025 = 0.325 and ends at 0.625. Row 1 runs from the right, so its tile 9
  // comes first and tile 0 last.
  std::vector<Watch> watched = {{0, 0, 0.1, 0.4}, {0, 9, 0.325, 0.625}, {1, 9, 0.1, 0.4}, {1, 0, 0.325, 0.625},
                                {2, 0, 0.1, 0.4}};
  std::vector<double> began(watched.size(), -1), ended(watched.size(), -1);
  double completed = -1;
  while (Since() < 0.7) {
    host.Step();
    for (size_t i = 0; i < watched.size(); ++i) {
      const float a = Alpha(watched[i].row, watched[i].tile);
      if (began[i] < 0 && a > 0) began[i] = Since();
      if (ended[i] < 0 && a >= 1) ended[i] = Since();
    }
    if (completed < 0 && done > 0) completed = Since();
  }
  for (size_t i = 0; i < watched.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(watched[i].row) + " tile " + std::to_string(watched[i].tile));
    // A fade still reads 0 at the moment it begins, so the first visible alpha is due one frame
    // later.
    EXPECT_NEAR(began[i], watched[i].begins + kFrame, kFrame * 1.5);
    EXPECT_NEAR(ended[i], watched[i].ends, kFrame * 1.5);
  }
  // The action waits for the layers, done at 0.6 s, and not for the last tile, which is full at
  // 0.625 s.
  EXPECT_NEAR(completed, 0.6, kFrame * 1.5);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(woven->spriteBackground->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(woven->spriteDimmer->Alpha(), 0.8f);
  EXPECT_FLOAT_EQ(woven->spriteVignette->Alpha(), 1.0f);
  EXPECT_TRUE(Engine::Tweens::IsTweening(UIWovenBackgroundController::ShowFinishedId));

  // The background breathes towards its end colour.
  Until(2.1);
  EXPECT_GT(woven->spriteBackground->GetColor().r, 0.3f);
}

TEST_F(WovenBackgroundTest, HideStopsTheBreathingAndRunsItsActionWhenTheLayersAreGone) {
  woven->Show(Type::AlternatingRows, nullptr, false);
  Until(1.5);
  start = Now();
  woven->Hide(Type::AlternatingRows, [this] { ++done; }, false);
  EXPECT_FALSE(Engine::Tweens::IsTweening(UIWovenBackgroundController::ShowFinishedId));
  // Row 0 from the left: its last tile starts 9 x 0.015 s later, for 0.15 s.
  Until(0.13);
  EXPECT_LT(Alpha(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(0, 9), 1.0f);
  Until(0.29);
  // Tile 9 is due to be gone at 0.135 + 0.15 = 0.285 s. In row 1, hidden from the right, the last
  // is tile 0.
  EXPECT_FLOAT_EQ(Alpha(0, 9), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(1, 0), 0.0f);
  Until(0.69);
  EXPECT_EQ(done, 0);
  EXPECT_GT(woven->spriteBackground->Alpha(), 0.0f);
  Until(0.71);
  EXPECT_EQ(done, 1);
  for (auto* layer : {woven->spriteBackground.Get(), woven->spriteDimmer.Get(), woven->spriteVignette.Get()})
    EXPECT_FLOAT_EQ(layer->Alpha(), 0.0f);
  // Red and blue are back at the start colour's 0.2 and 0.6, although the breathing had begun to
  // move them.
  const Color bg = woven->spriteBackground->GetColor();
  EXPECT_NEAR(bg.r, 0.2f, 1e-5f);
  EXPECT_NEAR(bg.b, 0.6f, 1e-5f);
}

TEST_F(WovenBackgroundTest, TheQuickVariantShowsTheLayersAtOnceAndHidesIn401Milliseconds) {
  woven->Show(Type::AlternatingRows, [this] { ++done; }, true);
  // The action has run inside Show, before a frame is stepped, as the layers need no fade.
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(woven->spriteBackground->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(woven->spriteDimmer->Alpha(), 0.8f);
  EXPECT_FLOAT_EQ(woven->spriteVignette->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(0, 0), 0.0f);  // the tiles still fade in
  Until(0.5);
  EXPECT_FLOAT_EQ(Alpha(0, 0), 1.0f);
  EXPECT_FALSE(Engine::Tweens::IsTweening(UIWovenBackgroundController::ShowFinishedId));

  start = Now();
  woven->Hide(Type::AlternatingRows, [this] { ++done; }, true);
  Until(0.395);
  // Still the one call from Show: done counts both actions, and the hide's falls between 0.395 and
  // 0.41 s.
  EXPECT_EQ(done, 1);
  Until(0.41);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(woven->spriteBackground->Alpha(), 0.0f);
}

TEST_F(WovenBackgroundTest, AnotherAnimationTypeFadesOnlyTheLayers) {
  // A value other than AlternatingRows starts no row, yet the layers fade and the action runs.
  woven->Show(static_cast<Type>(3), [this] { ++done; }, false);
  Until(0.7);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(woven->spriteBackground->Alpha(), 1.0f);
  for (int r = 0; r < 3; ++r) EXPECT_FLOAT_EQ(Alpha(r, 5), 0.0f);
}

TEST_F(WovenBackgroundTest, AHideDuringTheShowLetsTheShowFinish) {
  woven->Show(Type::AlternatingRows, [this] { ++done; }, false);
  Until(0.3);
  woven->Hide(Type::AlternatingRows, nullptr, false);
  // The Hide at 0.3 s neither cancels the action due at 0.6 s nor keeps the breathing from
  // starting after it.
  Until(0.65);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Engine::Tweens::IsTweening(UIWovenBackgroundController::ShowFinishedId));
}

TEST_F(WovenBackgroundTest, ARowStartedFromTheRightIsReversedOnceForGood) {
  UIWovenRow* row = woven->rows[0].Get();
  row->Show(UIWovenRow::StartFromSide::Right, 0.025f);
  // The second call finds the row reversed and leaves the order alone; reversing again would bring
  // tile 0 back to the front. A later start from the left does not undo it either.
  row->Show(UIWovenRow::StartFromSide::Right, 0.025f);
  EXPECT_TRUE(row->isReversed);
  EXPECT_EQ(row->tiles.front().Get(), tiles[0][9]);
  row->Show(UIWovenRow::StartFromSide::Left, 0.025f);
  EXPECT_EQ(row->tiles.front().Get(), tiles[0][9]);
}

}  // namespace
