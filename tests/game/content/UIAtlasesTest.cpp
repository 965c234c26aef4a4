#include <gtest/gtest.h>

#include <string>

#include "engine/ui/SpriteCollection.h"
#include "game/content/UIAtlases.h"

namespace {

TEST(UIAtlases, TheShippedAtlasRegistersTheUICollection) {
  EXPECT_GE(Quenthal::RegisterUIAtlases(), 1);
  auto ui = Engine::SpriteCollection::Get(Quenthal::kUICollection);
  ASSERT_NE(ui, nullptr);
  for (const char* name : {"popupOverlay", "popupFrame", "buttonBlue", "buttonYellow", "buttonClose"})
    EXPECT_NE(ui->Find(name), nullptr) << name;
  const auto* button = ui->Find("buttonBlue");
  EXPECT_FLOAT_EQ(button->bounds.width, 220);
  EXPECT_FLOAT_EQ(button->bounds.x, -110);  // centred on the anchor
}

TEST(UIAtlases, AFileThatBreaksARuleIsRefusedWithTheReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{", "line"},
      {R"({"sprites": []})", "collection"},
      {R"({"collection": "UI"})", "sprites"},
      {R"({"collection": "UI", "sprites": [{"width": 1, "height": 1}]})", "no name"},
      {R"({"collection": "UI", "sprites": [{"name": 5, "width": 1, "height": 1}]})", "no name"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1}, {"name": "a", "width": 1, "height": 1}]})", "twice"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 0, "height": 1}]})", "above 0"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": "1", "height": 1}]})", "above 0"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1}]})", "above 0"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Quenthal::ParseUIAtlas(c.text, error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

// The reader takes the atlas's own keys where they stand: the same names
// deeper down are someone else's, and a key given twice counts once, with
// its last value, as in any JSON read.
TEST(UIAtlases, OnlyTheAtlasOwnKeysCountAndARepeatedKeyKeepsItsLastValue) {
  const char* text = R"({
    "meta": {"collection": "Other", "sprites": [{"name": "meta", "width": 1, "height": 1}]},
    "collection": "First",
    "sprites": [{"name": "dropped", "width": 1, "height": 1}],
    "collection": "Kept",
    "sprites": [
      {"name": "a", "width": 2.5e2, "height": 8, "frame": {"name": "inner", "width": -1}, "tags": [{"name": 1}]},
      {"name": 7, "name": "b", "width": "1", "width": 3, "height": 4}
    ]
  })";
  std::string error;
  const auto atlas = Quenthal::ParseUIAtlas(text, error);
  ASSERT_NE(atlas, nullptr) << error;
  EXPECT_EQ(atlas->Name(), "Kept");
  ASSERT_EQ(atlas->Count(), 2);
  EXPECT_EQ(atlas->Find("dropped"), nullptr);
  EXPECT_EQ(atlas->Find("meta"), nullptr);
  const auto* a = atlas->Find("a");
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->bounds.width, 250);
  EXPECT_FLOAT_EQ(a->bounds.height, 8);
  const auto* b = atlas->Find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->bounds.width, 3);

  for (const char* refused : {R"(["collection", "UI"])", R"({"collection": "UI", "sprites": ["a"]})",
                              R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1}], "sprites": {}})",
                              R"({"collection": "UI", "collection": 5, "sprites": []})"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(Quenthal::ParseUIAtlas(refused, error), nullptr);
  }
}

}  // namespace
