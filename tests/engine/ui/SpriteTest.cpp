/*
 * Checks how sprites choose a picture, report changes and work out their rectangles. The fixture
 * builds a two-picture collection and reroutes the debug log, so a test can count the warnings
 * that rejected calls leave behind. Each test makes its sprite on a fresh game object, drives it
 * through its setters and reads back names, bounds or counters. Change events and the build
 * version are compared together, because an effective change must move both by one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

class SpriteTest : public ::testing::Test {
 protected:
  // Ids follow the order of adding: "icon" gets 0 and "bar" gets 1, and the tests rely on those
  // numbers.
  SpriteTest() {
    atlas->Add(SpriteDefinition::Centered("icon", 40, 20));
    SpriteDefinition bar;
    bar.name = "bar";
    bar.bounds = {0, 0, 100, 10};  // anchored at its lower-left corner
    atlas->Add(bar);
    // The sink captures this and writes into warnings, so it must not stay installed once the
    // fixture is gone.
    oldSink = Debug::SetSink([this](LogType type, std::string_view line) {
      if (type == LogType::Warning) warnings.emplace_back(line);
    });
  }
  // The body runs before the members are destroyed, so the old sink is back in place while
  // warnings still exists.
  ~SpriteTest() override { Debug::SetSink(oldSink); }

  template <class T>
  T* Make(const char* name = "Sprite") {
    return GameObject::Create(name)->AddComponent<T>();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  TestHost host;
  std::shared_ptr<SpriteCollection> atlas = std::make_shared<SpriteCollection>("Items");
  std::vector<std::string> warnings;
  Debug::Sink oldSink;
};

// The tolerance absorbs float rounding, for instance from rotating by 90 degrees. The checks are
// non-fatal, so one call can report several wrong fields.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.width, expected.width, 1e-4f);
  EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

TEST_F(SpriteTest, PicksByNameAndKeepsThePictureWhenTheNameIsUnknown) {
  auto* sprite = Make<Sprite>();
  EXPECT_EQ(sprite->CurrentSprite(), nullptr);
  EXPECT_TRUE(sprite->SetSprite(atlas, "bar"));
  EXPECT_EQ(sprite->SpriteId(), 1);
  EXPECT_EQ(sprite->SpriteName(), "bar");
  EXPECT_TRUE(sprite->SetSprite("icon"));
  EXPECT_EQ(sprite->SpriteId(), 0);

  // An unknown name, an id beyond the two pictures and a null collection each return false, log
  // one warning and leave "icon" showing.
  EXPECT_FALSE(sprite->SetSprite("missing"));
  EXPECT_FALSE(sprite->SetSprite(7));
  EXPECT_FALSE(sprite->SetSprite(nullptr, "icon"));
  EXPECT_EQ(sprite->SpriteName(), "icon");
  EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(SpriteTest, ChangesRebuildAndAnnounceThemselvesOnce) {
  auto* sprite = Make<Sprite>();
  sprite->SetSprite(atlas, "icon");
  int changes = 0;
  sprite->SpriteChanged += [&changes](Sprite*) { ++changes; };
  const uint64_t version = sprite->BuildVersion();
  sprite->SetColor(Color(1, 0, 0, 0.5f));
  sprite->SetColor(Color(1, 0, 0, 0.5f));
  sprite->SetAlpha(0.25f);
  sprite->SetFlipX(true);
  sprite->SetFlipX(true);
  sprite->SetScale({2, 2, 1});
  sprite->ForceBuild();
  // Color, alpha, flip, scale and ForceBuild make five; the repeated color and the repeated flip
  // add nothing. ForceBuild counts although no value changed.
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(sprite->BuildVersion(), version + 5);
  EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0, 0.25f));
}

TEST_F(SpriteTest, BoundsFollowScaleFlipAndTransform) {
  auto* sprite = Make<Sprite>();
  sprite->SetSprite(atlas, "bar");
  ExpectRect(sprite->LocalBounds(), {0, 0, 100, 10});
  sprite->SetFlipX(true);
  // Flipping mirrors about the anchor, not the picture's centre, so x 0 to 100 becomes -100 to 0.
  ExpectRect(sprite->LocalBounds(), {-100, 0, 100, 10});
  sprite->SetScale({0.5f, 2, 1});
  ExpectRect(sprite->LocalBounds(), {-50, 0, 50, 20});

  Transform* t = sprite->GetTransform();
  t->SetPosition({10, 20, 5});
  t->SetLocalScale({2, 2, 1});
  t->SetLocalEulerZ(90);
  // The transform's scale makes {-50, 0, 50, 20} into {-100, 0, 100, 40}. Turning by 90 degrees
  // maps (x, y) to (-y, x), giving x -40 to 0 and y -100 to 0, and the position then adds (10,
  // 20).
  ExpectRect(sprite->WorldBounds(), {-30, -80, 40, 100});
  EXPECT_EQ(sprite->Depth(), 5.0f);
}

TEST_F(SpriteTest, SlicedSpriteHasItsOwnSizeAroundItsAnchor) {
  auto* sliced = Make<SlicedSprite>();
  sliced->SetSprite(atlas, "icon");
  EXPECT_EQ(sliced->Dimensions(), (Vector2{40, 20}));  // the picture's size until set
  int changes = 0;
  sliced->SpriteChanged += [&changes](Sprite*) { ++changes; };
  sliced->SetDimensions({200, 60});
  sliced->SetDimensions({200, 60});
  EXPECT_EQ(changes, 1);

  struct Case {
    SpriteAnchor anchor;
    Rect bounds;
  };
  // The anchor names the point of the 200 x 60 rectangle that sits at the origin, so UpperRight
  // puts the lower-left corner at (-200, -60).
  const Case cases[] = {
      {SpriteAnchor::MiddleCenter, {-100, -30, 200, 60}},
      {SpriteAnchor::LowerLeft, {0, 0, 200, 60}},
      {SpriteAnchor::UpperRight, {-200, -60, 200, 60}},
      {SpriteAnchor::MiddleLeft, {0, -30, 200, 60}},
      {SpriteAnchor::LowerCenter, {-100, 0, 200, 60}},
  };
  for (const Case& c : cases) {
    sliced->SetAnchor(c.anchor);
    ExpectRect(sliced->LocalBounds(), c.bounds);
  }
}

TEST_F(SpriteTest, ClippedSpriteShowsOnlyItsClipRectangle) {
  auto* clipped = Make<ClippedSprite>();
  clipped->SetSprite(atlas, "bar");
  struct Case {
    Rect clip;
    Rect visible;  // of the unit square
    Rect bounds;
  };
  // Clip rectangles are fractions of the picture and are cut to the unit square. The last one
  // spans 0.5 to 2.5, of which 0.5 to 1 remains, so the 100 x 10 bar shows {50, 5, 50, 5}. Without
  // overlap the result is the zero rectangle.
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 100, 10}},
      {{0, 0, 0.25f, 1}, {0, 0, 0.25f, 1}, {0, 0, 25, 10}},
      {{-0.4f, 0, 1, 1}, {0, 0, 0.6f, 1}, {0, 0, 60, 10}},  // shifted left: the right part is cut
      {{-1, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{0.5f, 0.5f, 2, 2}, {0.5f, 0.5f, 0.5f, 0.5f}, {50, 5, 50, 5}},
  };
  for (const Case& c : cases) {
    clipped->SetClipRect(c.clip);
    ExpectRect(clipped->VisibleClipRect(), c.visible);
    ExpectRect(clipped->LocalBounds(), c.bounds);
    ExpectRect(clipped->FullBounds(), {0, 0, 100, 10});
  }
  // Reads the clip left by the last case: the corner is 0.5 + 2, not cut to 1.
  EXPECT_EQ(clipped->ClipTopRight(), (Vector2{2.5f, 2.5f}));
}

TEST_F(SpriteTest, CollectionsRegisteredByName) {
  SpriteCollection::Register(atlas);
  EXPECT_EQ(SpriteCollection::Get("Items"), atlas);
  EXPECT_EQ(SpriteCollection::Get("Other"), nullptr);
  // "icon" was added without a collider box, and its bounds stand in for one.
  EXPECT_EQ(atlas->Find("icon")->ColliderBox(), atlas->Find("icon")->bounds);
  SpriteCollection::Unregister("Items");
  EXPECT_EQ(SpriteCollection::Get("Items"), nullptr);
}

}  // namespace
}  // namespace Engine
