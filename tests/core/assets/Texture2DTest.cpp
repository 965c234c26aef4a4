// A picture shown by the window shares its pixels with it: what the window
// draws stays as it was shown, whatever then happens to the picture, until
// it is shown again.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/assets/Texture2D.h"
#include "engine/resources/RuntimePictures.h"

namespace {

using Orvandel::Assets::Texture2D;
using Pixels = std::vector<uint8_t>;

constexpr const char* kPath = "Textures/texture2d_test";
const std::array<uint8_t, 4> kGreen{0, 255, 0, 255};
const std::array<uint8_t, 4> kRed{255, 0, 0, 255};

// Dereferences the result of Find, so a picture must be registered under kPath when this is
// called.
const Pixels& Shown() { return Engine::RuntimePictures::Find(kPath)->Rgba(); }

// Each case shows a green pixel, makes its change and expects the window still to draw green.
// Where the picture survives, it is red by then, and showing it again must bring the red through.
TEST(Texture2D, WhatIsShownOutlivesEveryChangeToThePictureUntilItIsShownAgain) {
  // Declared outside the loop because the decoding case captures it by reference; it is filled
  // anew each round before the change runs.
  std::unique_ptr<Texture2D> red;
  struct Case {
    const char* what;
    // Takes the owning pointer by reference so that a case can destroy the picture.
    std::function<void(std::unique_ptr<Texture2D>&)> change;
  };
  for (const Case& c : {
           Case{"a pixel set", [](auto& picture) { picture->SetPixel(0, 0, kRed); }},
           Case{"the picture destroyed", [](auto& picture) { picture.reset(); }},
           Case{"another picture decoded into it",
                [&red](auto& picture) {
                  // An ASSERT in a lambda leaves the lambda only; the checks after the change
                  // still run.
                  ASSERT_TRUE(picture->LoadImage(*red->EncodeToPNG()));
                  EXPECT_EQ(picture->GetPixel(0, 0), kRed);
                }},
           Case{"a copy changed, then the picture destroyed",
                [](auto& picture) {
                  // Sharing has to break both ways: writing to the copy leaves the picture green,
                  // and destroying the picture leaves the copy red.
                  Texture2D copy = *picture;
                  copy.SetPixel(0, 0, kRed);
                  EXPECT_EQ(picture->GetPixel(0, 0), kGreen) << "a copy's change is its own";
                  picture.reset();
                  EXPECT_EQ(copy.GetPixel(0, 0), kRed);
                }},
       }) {
    SCOPED_TRACE(c.what);
    red = std::make_unique<Texture2D>(1, 1);
    red->SetPixel(0, 0, kRed);
    auto picture = std::make_unique<Texture2D>(1, 1);
    picture->SetPixel(0, 0, kGreen);
    ASSERT_TRUE(picture->ShowAs(kPath));
    c.change(picture);
    EXPECT_EQ(Shown(), (Pixels{0, 255, 0, 255}));
    if (picture) {
      // Shown again, the window takes the change.
      ASSERT_TRUE(picture->ShowAs(kPath));
      EXPECT_EQ(Shown(), (Pixels{255, 0, 0, 255}));
    }
    // Drops the entry so that the next round cannot pass on a picture left by this one.
    Engine::RuntimePictures::Unregister(kPath);
  }
}

TEST(Texture2D, ShownTwiceUnderOnePathTheLastShowIsDrawn) {
  // The differing widths show which of the two pictures the path holds.
  Texture2D first(1, 1), second(2, 1);
  first.SetPixel(0, 0, kGreen);
  second.SetPixel(1, 0, kRed);
  ASSERT_TRUE(first.ShowAs(kPath));
  ASSERT_TRUE(second.ShowAs(kPath));
  ASSERT_TRUE(first.ShowAs("Textures/texture2d_test_other"));
  EXPECT_EQ(Engine::RuntimePictures::Find(kPath)->width, 2);
  // Two pixels of four bytes: the one that was not set is all zero, the second is red.
  EXPECT_EQ(Shown(), (Pixels{0, 0, 0, 0, 255, 0, 0, 255}));
  first.SetPixel(0, 0, kRed);
  // The second path took its picture before the change to red, so it stays green.
  EXPECT_EQ(Engine::RuntimePictures::Find("Textures/texture2d_test_other")->Rgba(), (Pixels{0, 255, 0, 255}));
  // With a width of 0 there are no pixels; ShowAs must refuse without disturbing the entry already
  // there.
  EXPECT_FALSE(Texture2D(0, 3).ShowAs(kPath)) << "an empty picture is not shown";
  EXPECT_EQ(Engine::RuntimePictures::Find(kPath)->width, 2) << "and leaves the last one";
  Engine::RuntimePictures::Unregister(kPath);
  Engine::RuntimePictures::Unregister("Textures/texture2d_test_other");
}

}  // namespace
