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

}  // namespace
