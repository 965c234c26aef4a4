/*
 * Checks how atlas JSON becomes sprite collections, in two ways: inline text goes straight to
 * ParseUIAtlas, and files on disk go through RegisterUIAtlases and then SpriteCollection::Get. The
 * parse tests read the returned collection or the error string. The registering tests work on the
 * resource root and the collection names, which are reached through static calls. That is why the
 * last test sets the root back and unregisters its names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/UIAtlases.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(UIAtlases, TheShippedAtlasRegistersTheUICollection) {
  // A lower bound, so that adding further atlases to the shipped content does not break the test.
  EXPECT_GE(Quenthal::RegisterUIAtlases(), 1);
  auto ui = Engine::SpriteCollection::Get(Quenthal::kUICollection);
  ASSERT_NE(ui, nullptr);
  for (const char* name : {"popupOverlay", "popupFrame", "buttonBlue", "buttonYellow", "buttonClose"})
    EXPECT_NE(ui->Find(name), nullptr) << name;
  const auto* button = ui->Find("buttonBlue");
  // The anchor lies halfway along the width, so a width of 220 puts the left edge at -220 / 2 =
  // -110.
  EXPECT_FLOAT_EQ(button->bounds.width, 220);
  EXPECT_FLOAT_EQ(button->bounds.x, -110);  // centred on the anchor
}

TEST(UIAtlases, AFileThatBreaksARuleIsRefusedWithTheReason) {
  // The reason is only a fragment that the error must contain, so the wording around it may change
  // freely.
  struct Case {
    const char* text;
    const char* reason;
  };
  // Each row breaks one rule, so the fragment can be tied to that rule. An empty picture is
  // refused when it is written out, while leaving the key away is allowed and reads back as an
  // empty string, as the next test shows.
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
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": 3}]})", "picture"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": ""}]})", "picture"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": "../secret"}]})", "picture"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": "UI/../../x"}]})", "picture"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": "/etc/x"}]})", "picture"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": "UI//x"}]})", "picture"},
      {R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1, "picture": "C:\\x"}]})", "picture"},
  };
  for (const Case& c : cases) {
    // A fresh string for every row; a message left from the row before could otherwise satisfy the
    // search below.
    std::string error;
    EXPECT_EQ(Quenthal::ParseUIAtlas(c.text, error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

// Several names may draw one picture: each keeps its own size and only the
// file is shared; a name without one draws its own.
TEST(UIAtlases, SpritesNamingASharedPictureKeepItAndTheRestDrawTheirOwn) {
  const char* text = R"({"collection": "Faces", "sprites": [
    {"name": "face_00", "width": 10, "height": 10, "picture": "Screen/Faces/face"},
    {"name": "face_04", "width": 20, "height": 20, "picture": "Screen/Faces/face"},
    {"name": "plate", "width": 5, "height": 2}
  ]})";
  std::string error;
  const auto atlas = Quenthal::ParseUIAtlas(text, error);
  ASSERT_NE(atlas, nullptr) << error;
  EXPECT_EQ(atlas->Find("face_00")->picture, "Screen/Faces/face");
  EXPECT_EQ(atlas->Find("face_04")->picture, "Screen/Faces/face");
  // 20 and not 10: sharing a picture with face_00 must not carry over that sprite's size.
  EXPECT_FLOAT_EQ(atlas->Find("face_04")->bounds.width, 20);
  EXPECT_EQ(atlas->Find("plate")->picture, "");
}

// The reader takes the atlas's own keys where they stand: the same names
// deeper down are someone else's, and a key given twice counts once, with
// its last value, as in any JSON read.
TEST(UIAtlases, OnlyTheAtlasOwnKeysCountAndARepeatedKeyKeepsItsLastValue) {
  // Every value that must not count would spoil the result if it did. The inner frame's width of
  // -1 would refuse sprite a, and the first name 7 and the first width "1" would refuse sprite b.
  // The nested meta block would add a sprite or change the collection's name.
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
  // Only a and b, from the second sprites array: a repeated array replaces the earlier one and is
  // not merged with it.
  ASSERT_EQ(atlas->Count(), 2);
  EXPECT_EQ(atlas->Find("dropped"), nullptr);
  EXPECT_EQ(atlas->Find("meta"), nullptr);
  const auto* a = atlas->Find("a");
  ASSERT_NE(a, nullptr);
  // 2.5e2 is 250, so numbers in exponent form are read too.
  EXPECT_FLOAT_EQ(a->bounds.width, 250);
  EXPECT_FLOAT_EQ(a->bounds.height, 8);
  const auto* b = atlas->Find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->bounds.width, 3);

  // The last value wins even when it has the wrong type: a valid sprites array followed by {}, or
  // a valid collection name followed by 5, is refused and does not fall back to the earlier value.
  for (const char* refused : {R"(["collection", "UI"])", R"({"collection": "UI", "sprites": ["a"]})",
                              R"({"collection": "UI", "sprites": [{"name": "a", "width": 1, "height": 1}], "sprites": {}})",
                              R"({"collection": "UI", "collection": 5, "sprites": []})"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(Quenthal::ParseUIAtlas(refused, error), nullptr);
  }
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text is on disk when the function returns.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Builds a one-sprite atlas. The names go in unescaped, so they must hold no quotes or
// backslashes. Atlas("LazyBroken", "flat", 0) is well-formed JSON that breaks only the size rule.
std::string Atlas(const std::string& collection, const std::string& sprite, int width = 10) {
  return R"({"collection": ")" + collection + R"(", "sprites": [{"name": ")" + sprite + R"(", "width": )" +
         std::to_string(width) + R"(, "height": 10}]})";
}

// An atlas is read when its collection is first asked for, from the file
// the start found, and not again; a refused one is logged then, once, and its
// name answers nothing as before.
TEST(UIAtlases, AnAtlasIsReadOnFirstLookupAndARefusedOneIsLoggedThen) {
  using Engine::SpriteCollection;
  const char* names[] = {"LazyGood", "LazyBroken", "LazyMisnamed", "LazyGone"};
  Quenthal::Testing::TempFolder resources;
  const auto folder = resources / Quenthal::kUIAtlasFolder;
  // An output stream does not create missing folders, so the folder has to exist before the first
  // Write.
  std::filesystem::create_directories(folder);
  Write(folder / "LazyGood.json", Atlas("LazyGood", "before"));
  Write(folder / "LazyBroken.json", Atlas("LazyBroken", "flat", 0));
  Write(folder / "LazyMisnamed.json", Atlas("Elsewhere", "icon"));
  Write(folder / "LazyGone.json", Atlas("LazyGone", "icon"));

  Quenthal::Testing::LogCapture log;
  Engine::Resources::SetRoot(resources.Path());
  // All four count, the zero-width and the misnamed one included: registering goes by the files
  // found and does not judge what they hold, which is also why no error may be logged yet.
  EXPECT_EQ(Quenthal::RegisterUIAtlases(), 4);
  // The files found now are the ones read, wherever resources point later.
  Engine::Resources::SetRoot({});
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

  // Changed between registering and the first lookup, so finding "after" proves that the text is
  // read at the lookup.
  Write(folder / "LazyGood.json", Atlas("LazyGood", "after"));
  std::filesystem::remove(folder / "LazyGone.json");
  const auto good = SpriteCollection::Get("LazyGood");
  ASSERT_NE(good, nullptr);
  EXPECT_NE(good->Find("after"), nullptr);
  EXPECT_EQ(good->Find("before"), nullptr);
  // The file is now broken, yet the same pointer must come back: a collection once read is kept.
  Write(folder / "LazyGood.json", "{");
  EXPECT_EQ(SpriteCollection::Get("LazyGood"), good);

  struct Refused {
    const char* name;
    const char* reason;
  };
  const Refused refused[] = {
      {"LazyBroken", "(sprite \"flat\" needs a width and height above 0)"},
      {"LazyMisnamed", "(it holds the collection \"Elsewhere\", not \"LazyMisnamed\")"},
      {"LazyGone", "(unreadable)"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    // Cleared before each lookup, so the counts belong to that lookup alone: one error for the
    // first, none for the second.
    log.Clear();
    EXPECT_EQ(SpriteCollection::Get(r.name), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(std::string("The UI atlas UI/atlases/") + r.name + " is refused " + r.reason));
    log.Clear();
    EXPECT_EQ(SpriteCollection::Get(r.name), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  }
  // This name stands only inside LazyMisnamed.json. Collections are offered under their file's
  // name, so it is unknown, and asking for it logs nothing.
  EXPECT_EQ(SpriteCollection::Get("Elsewhere"), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  for (const char* name : names) SpriteCollection::Unregister(name);
}

}  // namespace
