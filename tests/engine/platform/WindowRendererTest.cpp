/*
 * Draws small scenes into a real window and compares the pixels read back with the colours
 * expected at chosen points. A test builds objects in its scene, asks for a frame, and hands the
 * picture with a list of probes to a shared check. Where pixels cannot tell the whole story, the
 * tests also read the renderer's counts for the last frame, the number of particle quads laid out,
 * or the captured log. Several tests change the scene between frames, so what they expect depends
 * on the order of their steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIClipArea.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/resources/RuntimePictures.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/engine/platform/WindowTestScene.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {
using namespace Testing;

// One point to check, in world units with the origin at the window's centre and y upward.
struct Probe {
  const char* what;
  float x, y;
  // Packed with red in the highest byte and alpha in the lowest: 0x008080FF is no red, half green,
  // half blue, opaque.
  uint32_t expected;
};

// Uses EXPECT, so one wrong probe does not hide the others; the tolerance of 4 leaves room for
// rounding in the blending.
void ExpectPixels(const WindowPixels& pixels, const std::vector<Probe>& probes) {
  for (const Probe& p : probes) {
    const uint32_t got = WindowTestScene::At(pixels, p.x, p.y);
    EXPECT_TRUE(Near(got, p.expected, 4)) << p.what << " at (" << p.x << ", " << p.y << "): " << Hex(got)
                                           << ", expected " << Hex(p.expected);
  }
}

class WindowRendererTest : public ::testing::Test {
 protected:
  WindowTestScene scene;
  void SetUp() override {
    if (!scene.Ready()) GTEST_FAIL() << "no window";
  }
};

// The white squares are 60 units wide, so red covers x -60..0, green -30..30 and blue 0..60. The
// probes at -20 and 15 lie in the overlaps, where the nearer sprite must win or blend. Half
// transparent blue over green gives 0x008080FF, and over the black background 0x000080FF.
TEST_F(WindowRendererTest, SpritesDrawFarthestFirstWithBlendingSlicingAndFlips) {
  // Red is farthest, blue nearest and half transparent.
  scene.MakeSprite("white", {-30, 30, 0}, Color::red());
  scene.MakeSprite("white", {0, 30, -5}, Color::green());
  scene.MakeSprite("white", {30, 30, -10}, Color(0, 0, 1, 0.5f));
  scene.MakeSprite("split", {120, -60, 0});
  scene.MakeSprite("split", {-100, -60, 0})->GetComponent<Sprite>()->SetFlipX(true);
  // 80 x 30 with 4-unit borders: the red ring keeps its width.
  GameObject* framed = GameObject::Create("Framed");
  framed->GetTransform()->SetPosition({0, -60, 0});
  auto* sliced = framed->AddComponent<SlicedSprite>();
  sliced->SetSprite(scene.collection, "frame");
  // With the sprite covering x -40..40 and y -75..-45, the ring is x -40..-36 on the left and y
  // -49..-45 at the top. The probe at -26 checks that stretching has not widened it.
  sliced->borderLeft = sliced->borderRight = sliced->borderTop = sliced->borderBottom = 4;
  sliced->SetDimensions({80, 30});

  const WindowPixels pixels = scene.Frame();
  ExpectPixels(pixels, {
                           {"red alone", -50, 30, kRed},
                           {"green over red", -20, 30, kGreen},
                           {"half blue over green", 15, 30, 0x008080FF},
                           {"half blue over black", 50, 30, 0x000080FF},
                           {"nothing", 0, 100, kBlack},
                           {"picture's left", 110, -60, kRed},
                           {"picture's right", 130, -60, kBlue},
                           {"flipped left", -110, -60, kBlue},
                           {"flipped right", -90, -60, kRed},
                           {"sliced border", -38, -60, kRed},
                           {"sliced inside near the border", -26, -60, kGreen},
                           {"sliced centre", 0, -60, kGreen},
                           {"sliced top border", 0, -47, kRed},
                       });
  // Three squares, two split pictures and the sliced sprite, which counts as one item although it
  // is drawn in pieces.
  EXPECT_EQ(scene.window->Renderer().LastFrame().items, 6);
}

TEST_F(WindowRendererTest, EqualDepthsDrawInTheCreationOrderOfTheirSprites) {
  // The object listed first may get its sprite last: the later sprite is on top either way.
  GameObject* early = GameObject::Create("Early");
  // Early covers x -50..10 and the red square -10..50, so the probe at 0 lies where both could
  // show. Early is the older object but has the newer sprite, which tells the two possible orders
  // apart.
  early->GetTransform()->SetPosition({-20, 0, 3});
  scene.MakeSprite("white", {20, 0, 3}, Color::red());
  Sprite* late = early->AddComponent<Sprite>();
  late->SetSprite(scene.collection, "white");
  late->SetColor(Color::green());
  // The plain case beside it: objects and sprites are made in the same order, and the two overlap
  // at x -10..30.
  scene.MakeSprite("white", {0, 60, 3}, Color::red());
  scene.MakeSprite("white", {20, 60, 3}, Color::blue());

  const WindowPixels pixels = scene.Frame();
  ExpectPixels(pixels, {
                           {"sprite added last to the first object, on top", 0, 0, kGreen},
                           {"the other alone", 40, 0, kRed},
                           {"made in order, the later on top", 10, 60, kBlue},
                       });
}

TEST_F(WindowRendererTest, ClippedRadialAndScrolledSpritesShowOnlyTheirPart) {
  // A list whose visible area is 100 x 40 around the origin.
  GameObject* list = GameObject::Create("List");
  GameObject* background = GameObject::Create("Background", list->GetTransform());
  background->AddComponent<UIHitArea>()->SetSize({100, 40, 0});
  UIItem* backgroundItem = background->AddComponent<UIItem>();
  GameObject* content = GameObject::Create("Content", list->GetTransform());
  // The visible part runs over x -50..50, the size of the background's hit area. The row spans
  // -90..90, so the probes at 60 and -60 would be white without the clipping.
  auto* area = list->AddComponent<UIScrollArea>();
  area->contentContainer = content->GetTransform();
  area->backgroundUIItem = backgroundItem;
  GameObject* row = scene.MakeSprite("white", {0, 0, 0}, Color::white(), content->GetTransform());
  row->GetComponent<Sprite>()->SetScale({3, 0.5f, 1});  // 180 x 30, wider than the list

  // Beside the list, a row that doesn't scroll cut by the list's own area.
  GameObject* tabs = GameObject::Create("Tabs");
  auto* cut = tabs->AddComponent<UIClipArea>();
  cut->contentContainer = tabs->GetTransform();
  // The clip area borrows the hit area of another object outside its own tree. The tab reaches
  // from 10 to 70 and is cut at 50, so 45 stays green and 60 is black.
  cut->bounds = background->GetComponent<UIHitArea>();
  GameObject* tab = scene.MakeSprite("white", {40, 10, 0}, Color::green(), tabs->GetTransform());
  tab->GetComponent<Sprite>()->SetScale({1, 0.25f, 1});  // 60 x 15: x 10..70, y 2.5..17.5

  GameObject* half = GameObject::Create("Half");
  half->GetTransform()->SetPosition({0, 80, 0});
  auto* clipped = half->AddComponent<ClippedSprite>();
  clipped->SetSprite(scene.collection, "white");
  clipped->SetClipRect({0, 0, 0.5f, 1});  // the left half: x -30..0

  GameObject* clock = GameObject::Create("Clock");
  clock->GetTransform()->SetPosition({100, 80, 0});
  auto* radial = clock->AddComponent<RadialFillSprite>();
  radial->SetSprite(scene.collection, "white");
  // The square covers x 70..130 and y 50..110; the four probes lie 15 units from its centre on
  // both axes, one in each quarter.
  radial->SetFillAmount(0.75f);  // the top-right quarter is gone

  const WindowPixels pixels = scene.Frame();
  ExpectPixels(pixels, {
                           {"row inside the list", 45, 0, kWhite},
                           {"row outside the list", 60, 0, kBlack},
                           {"row outside on the left", -60, 0, kBlack},
                           {"tab inside the list's area", 45, 10, kGreen},
                           {"tab cut at the area's edge", 60, 10, kBlack},
                           {"clipped's shown half", -15, 80, kWhite},
                           {"clipped's hidden half", 15, 80, kBlack},
                           {"radial's top left", 85, 95, kWhite},
                           {"radial's bottom left", 85, 65, kWhite},
                           {"radial's bottom right", 115, 65, kWhite},
                           {"radial's hidden top right", 115, 95, kBlack},
                       });
}

TEST_F(WindowRendererTest, LabelGlyphsLieInsideTheLabelsBoundsInItsColours) {
  GameObject* object = GameObject::Create("Label");
  object->GetTransform()->SetPosition({0, 40, 0});
  auto* label = object->AddComponent<TextMesh>();
  label->SetFont(FontRegistry::Default());
  label->SetFontSize(32);
  // Makes up for the larger font size: 10 * 24 / 32 is 7.5, so the glyphs are rasterised at 32 and
  // shown at 24.
  label->SetCharacterSize(10 * 24.0f / 32);  // 24 pixels high on screen
  label->SetAnchor(TextAnchor::MiddleCenter);
  label->SetText("W<color=#00FF00>W</color>");

  const WindowPixels pixels = scene.Frame();
  const Rect local = label->LocalBounds();
  // LocalBounds is relative to the object, which stands at y 40, so the bounds are moved up by the
  // same amount before they are compared with world points.
  const Rect bounds{local.x, local.y + 40, local.width, local.height};
  // The counter red takes the white W: it counts pixels with a strong red channel, which white has
  // and the tag's green has not.
  int red = 0, green = 0, outside = 0;
  // Scans well beyond the label, so that stray glyph pixels are found too. The half unit added
  // below samples the middle of each pixel.
  for (float y = -60; y < 110; ++y)
    for (float x = -150; x < 150; ++x) {
      const uint32_t c = WindowTestScene::At(pixels, x + 0.5f, y + 0.5f);
      // Nearly black pixels count as background, which also passes over the faintest smoothed
      // edges.
      if (Near(c, kBlack, 8)) continue;
      // One unit of slack on each side allows for edges that fall between pixels.
      const bool inside = x >= bounds.xMin() - 1 && x < bounds.xMax() + 1 && y >= bounds.yMin() - 1 &&
                          y < bounds.yMax() + 1;
      if (!inside) ++outside;
      // The first W in the label's colour (white), the second in the tag's green.
      else if (x < bounds.center().x && ((c >> 24) & 0xFF) > 128) ++red;
      else if (x >= bounds.center().x && ((c >> 16) & 0xFF) > 128 && ((c >> 24) & 0xFF) < 64) ++green;
    }
  // These minimums matter for the last check as well: a label that drew nothing would have no
  // pixel outside its bounds either.
  EXPECT_GT(red, 20);
  EXPECT_GT(green, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(WindowRendererTest, CamerasDrawByDepthInTheirViewports) {
  struct Case {
    float mainDepth, cornerDepth;
    uint32_t cornerCentre;
  };
  // Cameras draw in rising depth. With main at 0 the corner camera comes later and its green
  // square is on top; with main at 2 the main view's red backdrop covers it again.
  for (const Case& c : {Case{0, 1, kGreen}, Case{2, 1, kRed}}) {
    SCOPED_TRACE(testing::Message() << "main depth " << c.mainDepth << ", corner depth " << c.cornerDepth);
    scene.camera->SetDepth(c.mainDepth);
    // The main camera sees layer 0 alone and the corner camera layer 5 alone, so each colour can
    // be traced to one camera.
    scene.camera->SetCullingMask(1 << 0);
    GameObject* backdrop = scene.MakeSprite("white", {0, 0, 0}, Color::red());
    backdrop->GetComponent<Sprite>()->SetScale({6, 5, 1});
    // A camera on the upper right quarter, looking at a green square far away on layer 5.
    GameObject* cornerObject = GameObject::Create("Corner");
    cornerObject->GetTransform()->SetPosition({1000, 0, -20});
    auto* corner = cornerObject->AddComponent<Camera>();
    corner->SetViewportRect({0.5f, 0.5f, 0.5f, 0.5f});
    // The viewport is half as high as the window and the size is half the height shown, so one
    // unit stays one pixel. The square is then 30 pixels wide, and the probe 25 beside its centre
    // misses it.
    corner->SetOrthographicSize(WindowTestScene::kHeight / 4.0f);
    corner->SetCullingMask(1 << 5);
    corner->SetDepth(c.cornerDepth);
    GameObject* square = scene.MakeSprite("white", {1000, 0, 0}, Color::green());
    square->SetLayer(5);
    square->GetComponent<Sprite>()->SetScale({0.5f, 0.5f, 1});

    const WindowPixels pixels = scene.Frame();
    // The upper right quarter has its centre at (80, 60). Red beside the square in the first case
    // shows that the corner camera leaves the main view's picture standing where it draws nothing.
    ExpectPixels(pixels, {
                             {"corner viewport centre", 80, 60, c.cornerCentre},
                             {"corner viewport beside the square", 80 + 25, 60, kRed},
                             {"main view", -80, -60, kRed},
                         });
    Object::Destroy(backdrop);
    Object::Destroy(cornerObject);
    Object::Destroy(square);
    // Runs a frame so the destroyed objects are gone before the next case builds its own; a
    // leftover corner camera would draw into the same quarter.
    scene.host->Step();
  }
}

// A view shake moves what the camera shows, also the objects it carries,
// which a move of the camera itself would take along and leave still.
TEST_F(WindowRendererTest, AViewShakeMovesTheWholePictureAlsoWhatTheCameraCarries) {
  scene.MakeSprite("white", {-60, 0, 0}, Color::red());
  GameObject* carried = scene.MakeSprite("white", {0, 0, 0}, Color::green(), scene.camera->GetTransform());
  // The position is relative to the camera, and z 20 puts the square in front of it, covering x
  // 30..90 on the picture.
  carried->GetTransform()->SetLocalPosition({60, 0, 20});
  ExpectPixels(scene.Frame(), {{"the world's sprite", -40, 0, kRed},
                               {"left of the carried one", 20, 0, kBlack},
                               {"the carried one", 80, 0, kGreen}});
  // Shifting the view 20 to the right moves the picture 20 to the left: red goes from -90..-30 to
  // -110..-50 and green from 30..90 to 10..70. Each probe below sits where one of these edges has
  // passed.
  scene.camera->SetViewShake({20, 0, 0}, 0);
  ExpectPixels(scene.Frame(), {{"the world's sprite's old right", -40, 0, kBlack},
                               {"the world's sprite, moved left", -100, 0, kRed},
                               {"the carried one, moved left", 20, 0, kGreen},
                               {"its old right", 80, 0, kBlack}});
  // A zero offset must bring back the first picture exactly, with nothing left over from the
  // shake.
  scene.camera->SetViewShake({}, 0);
  ExpectPixels(scene.Frame(), {{"back", -40, 0, kRed}, {"the carried one back", 80, 0, kGreen}});
}

TEST_F(WindowRendererTest, MissingPicturesDrawAFramedPlaceholderAndWarnOnce) {
  Quenthal::Testing::LogCapture log;
  scene.MakeSprite("missing", {-50, 0, 0});
  scene.MakeSprite("missing", {50, 0, 0});
  // Drawn through its own mesh, it looks the same.
  GameObject* viaMesh = scene.MakeSprite("missing", {-50, 70, 0});
  viaMesh->AddComponent<MeshFilter>();
  viaMesh->AddComponent<MeshRenderer>();
  // Builds the mesh now that the filter and renderer are there, so the frame below draws this
  // sprite through them.
  viaMesh->GetComponent<Sprite>()->ForceBuild();
  const WindowPixels first = scene.Frame();
  // A second frame with the picture still missing: together with three sprites of the same name it
  // must not add to the single warning counted at the end.
  scene.Frame();
  // A point 19 units left of the centre falls on the placeholder's frame, the centre itself on its
  // fill.
  const uint32_t frame = WindowTestScene::At(first, -50 - 19, 0);
  const uint32_t inside = WindowTestScene::At(first, -50, 0);
  EXPECT_FALSE(Near(frame, kBlack, 40)) << Hex(frame);
  EXPECT_FALSE(Near(inside, kBlack, 10)) << Hex(inside);
  EXPECT_FALSE(Near(frame, inside, 10)) << "the frame stands out from the fill";
  // Compared exactly, without a tolerance, because the colour must depend on the name and not on
  // the object or its place.
  EXPECT_EQ(WindowTestScene::At(first, 50 - 19, 0), frame) << "the same name gives the same colour";
  EXPECT_TRUE(Near(WindowTestScene::At(first, -50 - 19, 70), frame)) << Hex(WindowTestScene::At(first, -69, 70));
  EXPECT_TRUE(Near(WindowTestScene::At(first, -50, 70), inside)) << Hex(WindowTestScene::At(first, -50, 70));
  EXPECT_EQ(log.Count(LogType::Warning, "Sprite 'Test/missing' has no picture in the resources; drawing a placeholder"),
            1u);
}

TEST_F(WindowRendererTest, APictureMadeAtRunTimeDrawsInPlaceOfItsFileAndFollowsItsChanges) {
  Quenthal::Testing::LogCapture log;
  // Left half red, right half green, as a file of the sprite would be.
  std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255};
  // The key is the path the sprite's file would have under the resources; 2 x 1 pixels at four
  // bytes each make the eight bytes given.
  ASSERT_TRUE(RuntimePictures::Register("Sprites/Test/missing", 2, 1, pixels));
  // A 2 x 2 picture needs sixteen bytes, so these eight are refused.
  EXPECT_FALSE(RuntimePictures::Register("Sprites/Test/short", 2, 2, pixels)) << "too few pixels";
  scene.MakeSprite("missing", {0, 0, 0});
  ExpectPixels(scene.Frame(), {{"left", -15, 0, kRed}, {"right", 15, 0, kGreen}});
  pixels = {0, 0, 255, 255, 0, 0, 255, 255};
  // Registering the same path again replaces the picture. The sprite is not touched, so the next
  // frame has to notice the change by itself.
  RuntimePictures::Register("Sprites/Test/missing", 2, 1, pixels);
  ExpectPixels(scene.Frame(), {{"changed", -15, 0, kBlue}});
  EXPECT_EQ(log.Count(LogType::Warning, "Sprite 'Test/missing' has no picture in the resources; drawing a placeholder"),
            0u);
  // The registration belongs to no object, so it is taken back here and not left to the end of the
  // scene.
  RuntimePictures::Unregister("Sprites/Test/missing");
}

// A run-time picture not given yet draws nothing and names no missing file;
// once given it draws, and cleared it goes again.
TEST_F(WindowRendererTest, ARawImageDrawsOnlyWhileItHasAPicture) {
  Quenthal::Testing::LogCapture log;
  GameObject* object = GameObject::Create("Raw");
  object->GetTransform()->SetLocalPosition({0, 0, 0});
  auto* image = object->AddComponent<RawImage>();
  image->SetSize({40, 40});
  ExpectPixels(scene.Frame(), {{"no picture", 0, 0, kBlack}});
  const std::vector<uint8_t> red = {255, 0, 0, 255};
  ASSERT_TRUE(RuntimePictures::Register(image->PicturePath(), 1, 1, red));
  // Tells the image that its path now has a picture; it comes after the registration, so there is
  // something to draw when it is called.
  image->TextureShown();
  ExpectPixels(scene.Frame(), {{"given", 0, 0, kRed}});
  image->ClearTexture();
  ExpectPixels(scene.Frame(), {{"cleared", 0, 0, kBlack}});
  // Looks at the log over all three frames, the two without a picture included.
  EXPECT_FALSE(log.Contains("has no picture in the resources"));
}

// Draws one box straight on the screen and one inside a window, to compare the two coordinate
// origins.
class StyledPanel final : public ImmediateGuiBehaviour {
 public:
  void DrawImmediateGui() override {
    GUIStyle red;
    red.background = Color{1, 0, 0, 1};
    GUI::Box(GUI::Pixels(10, 10, 100, 60), "", red);
    GUI::Window(1, GUI::Pixels(170, 120, 120, 100), [](int) {
      GUIStyle blue;
      blue.background = Color{0, 0, 1, 1};
      // Counted from the window's corner, not the screen's: the box starts at pixel (180, 170),
      // and its middle is half its size further, at (210, 185).
      GUI::Box(GUI::Pixels(10, 50, 60, 30), "", blue);
    }, "");
  }
};

TEST_F(WindowRendererTest, ImmediateModeBoxesShowTheirBackgroundWhereTheyAreListedAlsoInsideAWindow) {
  // The immediate-mode GUI draws its controls with the game's box picture.
  std::filesystem::create_directories(scene.resources.Path() / "Sprites" / "ImmediateGui");
  // Copied before the first frame, so that the box picture is there when the panel first draws.
  std::filesystem::copy_file(scene.ShippedResources() / "Sprites" / "ImmediateGui" / "box.svg",
                             scene.resources.Path() / "Sprites" / "ImmediateGui" / "box.svg");
  GameObject::Create("panel")->AddComponent<StyledPanel>();
  scene.Frame();
  const WindowPixels pixels = scene.Frame();
  // Pixels from the top left: the red box's middle, the blue box's middle
  // (window corner (170, 120) plus (40, 65)), and outside both.
  const auto at = [&](int x, int y) { return pixels.At(x, y); };
  EXPECT_TRUE(Near(at(60, 40), kRed, 8)) << Hex(at(60, 40));
  EXPECT_TRUE(Near(at(210, 185), kBlue, 8)) << Hex(at(210, 185));
  EXPECT_FALSE(Near(at(140, 100), kRed, 40)) << Hex(at(140, 100));
}

TEST_F(WindowRendererTest, SpritesNamingOneSharedPictureAllDrawItAndTheOthersKeepTheirOwn) {
  Quenthal::Testing::LogCapture log;
  // "Faces" has no pictures of its own: both names draw the test's split picture.
  std::vector<SpriteDefinition> faces{SpriteDefinition::Centered("face_00", 40, 40),
                                      SpriteDefinition::Centered("face_04", 40, 40)};
  // Set before the definitions move into the collection, which leaves the local vector without
  // them.
  for (SpriteDefinition& face : faces) face.picture = "Test/split";
  const auto collection = std::make_shared<SpriteCollection>("Faces", std::move(faces));
  float x = -60;
  for (const char* name : {"face_00", "face_04"}) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition({x, 0, 0});
    object->AddComponent<Sprite>()->SetSprite(collection, name);
    // Places the two objects at x -60 and 60, so their 40-unit pictures do not touch and each half
    // has its own probe.
    x += 120;
  }
  scene.MakeSprite("white", {0, 70, 0}, Color::green());

  const WindowPixels pixels = scene.Frame();
  ExpectPixels(pixels, {
                           {"first name's left", -70, 0, kRed},
                           {"first name's right", -50, 0, kBlue},
                           {"second name's left", 50, 0, kRed},
                           {"second name's right", 70, 0, kBlue},
                           {"a sprite without one, its own picture", 0, 70, kGreen},
                       });
  // No file carries the sprite's own name, so a warning here would mean the lookup had ignored the
  // shared picture.
  EXPECT_EQ(log.Count(LogType::Warning, "Sprite 'Faces/face_00' has no picture in the resources; drawing a placeholder"),
            0u);
}

// Runs a change once, in its first update: inside the frame, before it draws.
class ChangeInUpdate final : public Behaviour {
 public:
  std::function<void()> change;

 protected:
  void Update() override {
    // Emptying the member before the call makes the change run once, and a change that sets a new
    // one would keep it for the next update. With nothing set, the update does nothing.
    if (auto run = std::exchange(change, nullptr)) run();
  }
};

// What draws is found again after every change to the object tree, made
// between frames or inside one, and never kept past it.
TEST_F(WindowRendererTest, WhatDrawsFollowsTheObjectTreeFromFrameToFrame) {
  GameObject* left = scene.MakeSprite("white", {-100, 40, 0}, Color::red());
  GameObject* middle = scene.MakeSprite("white", {0, 40, 0}, Color::green());
  GameObject* plain = GameObject::Create("Plain");
  plain->GetTransform()->SetPosition({100, 40, 0});
  GameObject* off = GameObject::Create("Off");
  // Inactive from the start, so that moving a visible sprite under it is enough to hide that
  // sprite.
  off->SetActive(false);
  ChangeInUpdate* changer = GameObject::Create("Changer")->AddComponent<ChangeInUpdate>();
  Sprite* added = nullptr;

  // One change and the colours expected after it at four fixed points. The steps build on each
  // other: each starts from the tree the one before left, so moving or removing one alters what
  // the later ones must expect.
  struct Step {
    const char* what;
    std::function<void()> change;
    // True runs the change inside the next frame's update, false applies it before that frame
    // begins.
    bool inFrame;
    uint32_t left, middle, right, below;
  };
  const std::vector<Step> steps = {
      {"as made", [] {}, false, kRed, kGreen, kBlack, kBlack},
      {"a sprite added to a plain object",
       [&] {
         // Kept outside the lambda because a later step destroys this very sprite.
         added = plain->AddComponent<Sprite>();
         added->SetSprite(scene.collection, "white");
         added->SetColor(Color::blue());
       },
       false, kRed, kGreen, kBlue, kBlack},
      {"an object switched off", [&] { left->SetActive(false); }, false, kBlack, kGreen, kBlue, kBlack},
      {"moved under an inactive parent", [&] { middle->GetTransform()->SetParent(off->GetTransform()); }, false,
       kBlack, kBlack, kBlue, kBlack},
      {"the parent switched on", [&] { off->SetActive(true); }, false, kBlack, kGreen, kBlue, kBlack},
      {"a sprite destroyed", [&] { Object::Destroy(added); }, false, kBlack, kGreen, kBlack, kBlack},
      {"a layer the camera does not see", [&] { middle->SetLayer(5); scene.camera->SetCullingMask(~(1 << 5)); },
       false, kBlack, kBlack, kBlack, kBlack},
      {"back on a seen layer, the first object on again",
       [&] {
         // The culling mask stays as the step before set it, so the object returns through its
         // layer alone.
         middle->SetLayer(0);
         left->SetActive(true);
       },
       false, kRed, kGreen, kBlack, kBlack},
      {"made in an update", [&] { scene.MakeSprite("white", {0, -60, 0}, Color::blue()); }, true, kRed, kGreen,
       kBlack, kBlue},
      {"destroyed in an update, gone the same frame", [&] { Object::Destroy(left); }, true, kBlack, kGreen,
       kBlack, kBlue},
      {"a second sprite takes over from the first, destroyed in an update",
       [&] {
         // The old sprite is destroyed and the new one added within the same update, so for a
         // moment the object may carry both. Red in the same frame shows that the new one draws.
         Object::Destroy(middle->GetComponent<Sprite>());
         Sprite* second = middle->AddComponent<Sprite>();
         second->SetSprite(scene.collection, "white");
         second->SetColor(Color::red());
       },
       true, kBlack, kRed, kBlack, kBlue},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.inFrame) {
      // Handed over, not called: the frame requested below runs it during its update, before
      // drawing.
      changer->change = step.change;
    } else {
      step.change();
    }
    const WindowPixels pixels = scene.Frame();
    ExpectPixels(pixels, {
                             {"left", -100, 40, step.left},
                             {"middle", 0, 40, step.middle},
                             {"right", 100, 40, step.right},
                             {"below", 0, -60, step.below},
                         });
  }
}

// A particle system draws its particles in its look's picture and colour,
// counted apart from sprites; one that is stopped and cleared, or that
// lies beyond the camera's view, lays out no particle at all.
TEST_F(WindowRendererTest, ParticlesDrawInTheirColourAndStoppedOrUnseenSystemsCostNothing) {
  GameObject* object = GameObject::Create("Sparks");
  object->GetTransform()->SetPosition({60, 0, 0});
  auto* sparks = object->AddComponent<ParticleSystem>();
  sparks->SetPlayOnAwake(false);
  // No spread, no speed, a long life and an unchanged end size and alpha keep the three particles
  // on one spot at full colour, so a single probe can stand for them.
  sparks->SetLook({.picture = "Test/white", .spread = 0, .endSize = 1, .endAlpha = 1});
  sparks->SetStartSpeed(0);
  sparks->SetStartSize(30);
  sparks->SetStartLifetime(100);
  sparks->SetStartColor(Color::green());
  sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);  // only the three emitted below
  sparks->Emit(3);
  scene.MakeSprite("white", {-60, 0, 0}, Color::red());

  WindowPixels pixels = scene.Frame();
  ExpectPixels(pixels, {{"the particles", 60, 0, kGreen}, {"the sprite", -60, 0, kRed}, {"between", 0, 0, kBlack}});
  const RenderStats& drawn = scene.window->Renderer().LastFrame();
  // Three particles come from the one Emit call, and the sprite count stays at 1 because particles
  // are not added to it.
  EXPECT_EQ(drawn.particles, 3);
  EXPECT_EQ(drawn.sprites, 1);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The second case first moves the system back into view, so that its empty result comes from the
  // clearing and not from the culling.
  for (const Case& c : {Case{"moved out of the view", [&] { object->GetTransform()->SetPosition({5000, 0, 0}); }},
                        Case{"stopped and cleared", [&] {
                               object->GetTransform()->SetPosition({60, 0, 0});
                               sparks->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
                             }}}) {
    SCOPED_TRACE(c.what);
    c.change();
    // A running total, so it is read just before the frame and compared after it. A particle count
    // of 0 alone would not show whether quads were laid out and then dropped.
    const uint64_t laidOut = ParticleSystem::QuadsBuilt();
    pixels = scene.Frame();
    EXPECT_EQ(ParticleSystem::QuadsBuilt(), laidOut);
    EXPECT_EQ(scene.window->Renderer().LastFrame().particles, 0);
    ExpectPixels(pixels, {{"no particles", 60, 0, kBlack}});
  }
}

// A world-space system's particles stay where they were born: they draw
// there after the system has left the view, and are culled while they lie
// outside it even with the system in the middle of it.
TEST_F(WindowRendererTest, AWorldSpaceSystemIsSeenWhereItsParticlesWereBornNotWhereItStands) {
  GameObject* object = GameObject::Create("Trail");
  object->GetTransform()->SetPosition({60, 0, 0});
  auto* trail = object->AddComponent<ParticleSystem>();
  trail->SetPlayOnAwake(false);
  trail->SetLook({.picture = "Test/white", .spread = 0, .endSize = 1, .endAlpha = 1,
                  .space = ParticleSimulationSpace::World});
  trail->SetStartSpeed(0);
  trail->SetStartSize(30);
  trail->SetStartLifetime(100);
  trail->SetStartColor(Color::green());
  trail->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  trail->Emit(3);

  // The particles were born at x 60 and must stay there. Culling by the system's own position
  // would lose them now.
  object->GetTransform()->SetPosition({5000, 0, 0});
  WindowPixels pixels = scene.Frame();
  EXPECT_EQ(scene.window->Renderer().LastFrame().particles, 3);
  ExpectPixels(pixels, {{"where they were born", 60, 0, kGreen}});

  trail->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  // Emitted while the system still stands at x 5000, so these three are born out of sight. Moving
  // it to the centre afterwards must not bring them into view.
  trail->Emit(3);
  object->GetTransform()->SetPosition({0, 0, 0});
  const uint64_t laidOut = ParticleSystem::QuadsBuilt();
  pixels = scene.Frame();
  EXPECT_EQ(ParticleSystem::QuadsBuilt(), laidOut) << "laid out though born out of sight";
  EXPECT_EQ(scene.window->Renderer().LastFrame().particles, 0);
}

// Every shipped look's picture reads and draws: a burst of each, held
// still, lights its place on the black window.
TEST_F(WindowRendererTest, EveryParticleLookDrawsItsShippedPicture) {
  // Links the shipped pictures into the test's resources under a folder of their own, which is why
  // each look's picture gets the matching prefix below.
  std::filesystem::create_directory_symlink(scene.ShippedResources() / "Sprites", scene.resources / "Sprites/Shipped");
  const ParticleLookKind kinds[] = {ParticleLookKind::Spark,  ParticleLookKind::Smoke, ParticleLookKind::Flame,
                                    ParticleLookKind::Ice,    ParticleLookKind::Bubble, ParticleLookKind::Bolt,
                                    ParticleLookKind::Star,   ParticleLookKind::Glow};
  std::vector<ParticleSystem*> systems;
  for (size_t i = 0; i < std::size(kinds); ++i) {
    GameObject* object = GameObject::Create("Look");
    // Eight looks, 40 apart, stand at x -140 to 140; at size 30 they leave gaps of 10, so no look
    // lights its neighbour's probe.
    object->GetTransform()->SetPosition({-140.0f + 40.0f * static_cast<float>(i), 0, 0});
    auto* system = object->AddComponent<ParticleSystem>();
    ParticleLooks::Apply(*system, kinds[i]);
    // A changed copy of the applied look: its picture is kept, while the radius, fading, shrinking
    // and flicker that could move or dim the particle are taken out.
    ParticleLook look = system->Look();
    look.picture = "Shipped/" + look.picture;
    look.radius = 0;
    look.endAlpha = 1;
    look.endSize = 1;
    look.flicker = 0;
    system->SetLook(look);
    // These come after Apply, so that they replace whatever the look itself has set.
    system->SetStartSpeed(0);
    system->SetStartSize(30);
    system->SetStartLifetime(100);
    system->SetStartColor(Color::white());
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    system->Emit(1);
  }
  // Starts capturing after the setup, so the count covers the frame alone.
  Quenthal::Testing::LogCapture log;
  const WindowPixels pixels = scene.Frame();
  EXPECT_EQ(log.Count(LogType::Warning), 0u) << "a picture did not read";
  for (size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(std::string(ParticleLooks::Picture(kinds[i])));
    const uint32_t centre = WindowTestScene::At(pixels, -140.0f + 40.0f * static_cast<float>(i), 0);
    // Adds up red, green and blue and leaves out alpha, because the looks differ in colour: 200
    // out of a possible 765 shows that something was lit, whatever its hue.
    EXPECT_GT((centre >> 24) + ((centre >> 16) & 0xFF) + ((centre >> 8) & 0xFF), 200u) << Hex(centre);
  }
}

}  // namespace
}  // namespace Engine
