/*
 * Draws sprites and meshes with different materials in a test window and checks the pixels that
 * come out. The fixture writes small shaders and pictures into the scene's resources and registers
 * materials that name them; the tests place objects, render a frame and read colours at known
 * points. Since most meshes are red at every vertex, a red pixel often means that the default
 * shader drew them. Some tests draw a second frame to see that a problem is logged once, and one
 * builds the shipped shaders directly through the library.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/image/ImageEncoder.h"
#include "engine/platform/ShaderLibrary.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/platform/WindowTestScene.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {
using namespace Testing;

// A 40 x 40 quad around the object's origin with the same channel values at
// every vertex.
std::shared_ptr<Mesh> Quad(Vector4 uv1, Vector4 uv2 = {}, Vector4 uv3 = {}) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}};
  mesh->uv[0] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
  mesh->colors32.assign(4, Color32{255, 0, 0, 255});
  // With equal values at all four corners, interpolation changes nothing, and each pixel of the
  // quad sees exactly the numbers passed in.
  mesh->uv[1].assign(4, uv1);
  mesh->uv[2].assign(4, uv2);
  mesh->uv[3].assign(4, uv3);
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// A 4 x 4 picture of one colour (0xRRGGBBAA).
void WriteSolid(const std::filesystem::path& file, uint32_t colour) {
  // Each pixel takes its four bytes from the highest down, red first and alpha last, and the
  // sixteen pixels make the 64 bytes handed to the encoder.
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 4 * 4; ++i)
    rgba.insert(rgba.end(), {uint8_t(colour >> 24), uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)});
  const auto png = ImageEncoder::EncodePng(4, 4, rgba);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                              static_cast<std::streamsize>(png->size()));
}

// Prepares shaders, pictures and materials for each test, and removes the materials again
// afterwards because the registry is shared by all tests in the process.
class MeshShaderTest : public ::testing::Test {
 protected:
  WindowTestScene scene;
  void SetUp() override {
    // Without a window this ends SetUp and the test body is skipped. TearDown still runs, so it
    // has to cope with names that were not registered.
    if (!scene.Ready()) GTEST_FAIL() << "no window";
    // Writes one component of each extra channel as the colour.
    std::filesystem::create_directories(scene.resources / "Shaders/Test");
    std::ifstream in(scene.resources / "Shaders/Custom2D/Grayscale.vert");
    std::ofstream(scene.resources / "Shaders/Test/Channels.vert") << in.rdbuf();
    // Each colour output takes a different component of a different channel: x of the first, y of
    // the second, z of the third. Channels that were swapped or shifted would therefore show up as
    // a wrong colour.
    std::ofstream(scene.resources / "Shaders/Test/Channels.frag")
        << "#version 330 core\nin vec2 vUv; in vec4 vColor; in vec4 vUv1; in vec4 vUv2; in vec4 vUv3;\n"
           "out vec4 fragColor;\nvoid main() { fragColor = vec4(vUv1.x, vUv2.y, vUv3.z, 1.0); }\n";
    // Draws a material's second picture alone.
    std::ifstream again(scene.resources / "Shaders/Custom2D/Grayscale.vert");
    // The file is opened a second time because the first stream has already been read to its end.
    std::ofstream(scene.resources / "Shaders/Test/Atlas.vert") << again.rdbuf();
    std::ofstream(scene.resources / "Shaders/Test/Atlas.frag")
        << "#version 330 core\nuniform sampler2D uAtlasTex; in vec2 vUv; out vec4 fragColor;\n"
           "void main() { fragColor = texture(uAtlasTex, vUv); }\n";
    WriteSolid(scene.resources / "Textures/red.png", kRed);
    WriteSolid(scene.resources / "Textures/green.png", kGreen);
    WriteSolid(scene.resources / "Textures/lightnings.png", kRed);
    Materials::Register({"Test Red", "Test/Atlas", {{"_AtlasTex", "red"}}});
    Materials::Register({"Test Green", "Test/Atlas", {{"_AtlasTex", "green"}}});
    Materials::Register({"Test No Picture", "Test/Atlas", {{"_AtlasTex", "nothing"}}});
    Materials::Register({"Test Lightning", "Custom2D/LightningAnim", {{"_AtlasTex", "lightnings"}}});
    Materials::Register({"Test Channels", "Test/Channels"});
    Materials::Register({"Test Grey", "Custom2D/Grayscale"});
    // No shader is written under this name, so the material exists but its shader cannot be
    // loaded.
    Materials::Register({"Test Broken", "Test/Missing"});
    Materials::Register({"Test Shine", "Custom2D/BlinkAnim"});
  }
  void TearDown() override {
    // "Test Swap" is registered by a test and not in SetUp. Listing it here removes it whatever
    // state that test leaves it in.
    for (const char* name : {"Test Channels", "Test Grey", "Test Broken", "Test Shine", "Test Swap", "Test Red",
                             "Test Green", "Test No Picture", "Test Lightning"})
      Materials::Unregister(name);
  }
  // An object with a white sprite, drawing the mesh with the material.
  GameObject* MeshObject(Vector3 position, std::shared_ptr<Mesh> mesh, const std::string& material) {
    // The sprite is white and the meshes bring their own colours, so a white pixel would give away
    // the sprite's own quad.
    GameObject* object = scene.MakeSprite("white", position);
    object->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    object->AddComponent<MeshRenderer>()->sharedMaterial = material;
    return object;
  }
};

TEST_F(MeshShaderTest, MaterialsDrawTheirMeshWithTheirShaderAndChannels) {
  Quenthal::Testing::LogCapture log;
  // The channel values 0.5, 1 and 0.25 come out as the bytes 0x80, 0xFF and 0x40.
  MeshObject({-100, 0, 0}, Quad({0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.25f, 0}), "Test Channels");
  // Channel 1 z is the amount of grey. At 1 pure red becomes its brightness, 0.299 * 255 = 76 or
  // 0x4C in each colour, and at 0 in the next mesh it stays red.
  MeshObject({-50, 0, 0}, Quad({0, 0, 1, 0}), "Test Grey");
  MeshObject({0, 0, 0}, Quad({0, 0, 0, 0}), "Test Grey");
  // Two different ways to end at the default shader: here the material name is unknown, and in the
  // next mesh the material is known but its shader is missing.
  MeshObject({50, 0, 0}, Quad({0, 0, 1, 0}), "No Such Material");
  MeshObject({100, 0, 0}, Quad({0, 0, 1, 0}), "Test Broken");
  // The shine resting between sweeps (a sweep of a millisecond, a rest of
  // 1000 s), over a sprite greyed out beneath it by channel 3 z, or not.
  MeshObject({-100, -80, 0}, Quad({0, 0.1f, 0, 0}, {1, 1, 1, 1}, {0.001f, 1000, 1, 0}), "Test Shine");
  // Differs from the mesh before it only in channel 3 z, so any difference in colour between the
  // two comes from that value.
  MeshObject({-50, -80, 0}, Quad({0, 0.1f, 0, 0}, {1, 1, 1, 1}, {0.001f, 1000, 0, 0}), "Test Shine");
  // A disabled renderer hides the mesh, and the sprite with it.
  MeshObject({0, 80, 0}, Quad({}), "Test Grey")->GetComponent<MeshRenderer>()->SetEnabled(false);

  const WindowPixels pixels = scene.Frame();
  struct Probe {
    const char* what;
    float x;
    uint32_t expected;
  };
  // The grey amount is 1 for both fallback meshes, so they would turn grey if a grey shader drew
  // them. Red shows that the default one did.
  for (const Probe& p : {Probe{"channels as colour", -100, 0x80FF40FF}, Probe{"fully grey red", -50, 0x4C4C4CFF},
                         Probe{"grey amount 0", 0, kRed}, Probe{"unknown material: default shader", 50, kRed},
                         Probe{"missing shader: default shader", 100, kRed}}) {
    const uint32_t got = WindowTestScene::At(pixels, p.x, 0);
    EXPECT_TRUE(Near(got, p.expected, 3)) << p.what << ": " << Hex(got) << ", expected " << Hex(p.expected);
  }
  EXPECT_TRUE(Near(WindowTestScene::At(pixels, -100, -80), 0x4C4C4CFF, 3))
      << "grey beneath the shine: " << Hex(WindowTestScene::At(pixels, -100, -80));
  EXPECT_TRUE(Near(WindowTestScene::At(pixels, -50, -80), kRed, 3)) << Hex(WindowTestScene::At(pixels, -50, -80));
  EXPECT_EQ(WindowTestScene::At(pixels, 0, 80), kBlack);
  // The mesh ends at y = 20, so at y = 25 only the sprite's own quad could show.
  EXPECT_EQ(WindowTestScene::At(pixels, 0, 25), kBlack) << "the sprite's own quad is replaced";
  scene.Frame();
  // Two frames have been drawn with the missing shader, yet there is one error in all. It also
  // means that the unknown material name is not logged as an error.
  EXPECT_EQ(log.Count(LogType::Error), 1u) << "the missing shader is reported once";
}

// A material changed, dropped or swapped for another between frames draws
// with its new shader from the next frame on.
TEST_F(MeshShaderTest, MeshesFollowChangesToTheirMaterialFromFrameToFrame) {
  // The mesh is red with a grey amount of 1, so each frame tells the two shaders apart: red for
  // the default, 0x4C4C4C for the grey one. The material is not registered at this point.
  GameObject* object = MeshObject({0, 0, 0}, Quad({0, 0, 1, 0}), "Test Swap");
  MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
  struct Step {
    const char* what;
    std::function<void()> change;
    uint32_t expected;
  };
  // The steps build on each other and must stay in this order. Registering the same name again
  // after dropping it would show a stale lookup, and the last two change the name on the renderer
  // while the registry stays as it is.
  const std::vector<Step> steps = {
      {"not registered yet: default shader", [] {}, kRed},
      {"registered", [] { Materials::Register({"Test Swap", "Custom2D/Grayscale"}); }, 0x4C4C4CFF},
      {"unregistered", [] { Materials::Unregister("Test Swap"); }, kRed},
      {"registered again", [] { Materials::Register({"Test Swap", "Custom2D/Grayscale"}); }, 0x4C4C4CFF},
      {"another material named", [&] { renderer->sharedMaterial = "No Such Material"; }, kRed},
      {"back to the first", [&] { renderer->sharedMaterial = "Test Swap"; }, 0x4C4C4CFF},
  };
  for (const Step& step : steps) {
    step.change();
    // Just one frame is drawn after each change, so a change that took effect a frame late would
    // fail.
    const uint32_t got = WindowTestScene::At(scene.Frame(), 0, 0);
    EXPECT_TRUE(Near(got, step.expected, 3)) << step.what << ": " << Hex(got) << ", expected " << Hex(step.expected);
  }
}

TEST_F(MeshShaderTest, PlainSpritesAndChannelMeshesInterleaveInDrawOrder) {
  // Sprites and meshes without channels travel in the small vertex layout,
  // meshes whose shader reads channels in the wide one: alternating in draw
  // order, each batch must read its own vertices.
  const uint32_t meshColours[] = {0x80FF40FF, 0x4080FFFF, 0xFF4080FF};
  const Vector4 channels[][3] = {{{0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.25f, 0}},
                                 {{0.25f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 1, 0}},
                                 {{1, 0, 0, 0}, {0, 0.25f, 0, 0}, {0, 0, 0.5f, 0}}};
  const Color spriteColours[] = {Color::red(), Color::green(), Color::blue()};
  const uint32_t spritePixels[] = {kRed, kGreen, kBlue};
  // Sprites land at x -125, -25 and 75 and meshes at -75, 25 and 125. All share one depth, so
  // creation order alone makes the two layouts alternate.
  for (int i = 0; i < 3; ++i) {
    scene.MakeSprite("white", {-125.0f + 100 * i, 0, 0}, spriteColours[i]);
    MeshObject({-75.0f + 100 * i, 0, 0}, Quad(channels[i][0], channels[i][1], channels[i][2]), "Test Channels");
  }
  // Overlaps across the two layouts: the nearer one covers the other.
  scene.MakeSprite("white", {-100, 70, -1}, Color::red());
  // Created after the red sprite but farther away, so creation order alone would wrongly put this
  // mesh on top.
  MeshObject({-70, 70, 0}, Quad(channels[0][0], channels[0][1], channels[0][2]), "Test Channels");
  scene.MakeSprite("white", {70, 70, 0}, Color::green());
  MeshObject({100, 70, -1}, Quad(channels[1][0], channels[1][1], channels[1][2]), "Test Channels");

  const WindowPixels pixels = scene.Frame();
  struct Probe {
    std::string what;
    float x, y;
    uint32_t expected;
  };
  // The first mesh spans x -90 to -50 and the second 80 to 120. The probes at -80 and 85 fall
  // where sprite and mesh overlap, and those at -60 and 55 where only one of them lies.
  std::vector<Probe> probes = {{"sprite over mesh", -80, 70, kRed},
                               {"mesh beside the sprite", -60, 70, meshColours[0]},
                               {"mesh over sprite", 85, 70, meshColours[1]},
                               {"sprite beside the mesh", 55, 70, kGreen}};
  for (int i = 0; i < 3; ++i) {
    probes.push_back({"sprite " + std::to_string(i), -125.0f + 100 * i, 0, spritePixels[i]});
    probes.push_back({"mesh " + std::to_string(i), -75.0f + 100 * i, 0, meshColours[i]});
  }
  for (const Probe& p : probes) {
    const uint32_t got = WindowTestScene::At(pixels, p.x, p.y);
    EXPECT_TRUE(Near(got, p.expected, 3)) << p.what << ": " << Hex(got) << ", expected " << Hex(p.expected);
  }
}

TEST_F(MeshShaderTest, SpritesDrawnThroughTheirOwnMeshLookLikeTheirQuads) {
  // The same sprites twice, the upper row through a filter that holds each
  // sprite's own mesh: flips, slicing and colours must match.
  for (float y : {-50.0f, 50.0f}) {
    const bool viaMesh = y > 0;
    // The filter is added without a mesh and before the sprite component, which then has to supply
    // its own. The lower row has neither filter nor renderer.
    const auto make = [&](const char* name, Vector3 at) {
      GameObject* object = GameObject::Create(name);
      object->GetTransform()->SetPosition(at);
      if (viaMesh) {
        object->AddComponent<MeshFilter>();
        object->AddComponent<MeshRenderer>();
      }
      return object;
    };
    auto* split = make("Split", {-100, y, 0})->AddComponent<Sprite>();
    split->SetSprite(scene.collection, "split");
    // Flipped so that a mesh which ignored the flip would show the wrong side at one of the probes
    // left and right of the centre.
    split->SetFlipX(true);
    auto* frame = make("Frame", {20, y, 0})->AddComponent<SlicedSprite>();
    frame->SetSprite(scene.collection, "frame");
    frame->borderLeft = frame->borderRight = frame->borderTop = frame->borderBottom = 4;
    frame->SetColor({1, 1, 0, 1});
    frame->SetDimensions({80, 30});
    if (viaMesh) {
      // Compares the pointers: the filter must hold the very mesh the sliced sprite returns, not
      // an equal copy.
      ASSERT_EQ(frame->GetGameObject()->GetComponent<MeshFilter>()->mesh, frame->GetMesh());
    }
  }
  const WindowPixels pixels = scene.Frame();
  // The first two points lie on either side of the split sprite's centre. The frame spans x -20 to
  // 60 with borders of 4, so -18 and 58 fall in its side borders and -10 and 20 between them. Its
  // top border runs from 11 to 15 above the centre, which the offset of 12 reaches.
  for (float x : {-115.0f, -85.0f, -18.0f, -10.0f, 20.0f, 58.0f})
    for (float dy : {0.0f, 12.0f}) {
      const uint32_t quad = WindowTestScene::At(pixels, x, -50 + dy), mesh = WindowTestScene::At(pixels, x, 50 + dy);
      EXPECT_TRUE(Near(quad, mesh, 3)) << x << ", " << dy << ": " << Hex(mesh) << ", expected " << Hex(quad);
      // Two empty spots would match each other as well, so the points must also show something.
      EXPECT_NE(quad, kBlack) << x << ", " << dy;
    }
}

TEST_F(MeshShaderTest, ShippedShadersBuild) {
  Quenthal::Testing::LogCapture log;
  ShaderLibrary library;
  // The empty name gives the default program, which reads no extra channels. The shipped shaders
  // are compared with it below.
  const ShaderProgram* fallback = library.Get("");
  ASSERT_NE(fallback, nullptr);
  EXPECT_FALSE(fallback->readsChannels);
  for (const char* name : {"Custom2D/BlinkAnim", "Custom2D/Grayscale", "Custom2D/LightningAnim"}) {
    SCOPED_TRACE(name);
    const ShaderProgram* program = library.Get(name);
    ASSERT_NE(program, nullptr);
    // A program that is not null could still be the default one standing in for a shader that did
    // not build, so the two must differ.
    EXPECT_NE(program, fallback);
    EXPECT_TRUE(program->readsChannels) << "the effect's channels must reach it";
  }
  // Zero or more means that the program has the atlas sampler, and a negative value, as the
  // default program gives, means that it has none.
  EXPECT_GE(library.Get("Custom2D/LightningAnim")->atlasTex, 0) << "it samples the atlas";
  EXPECT_LT(fallback->atlasTex, 0);
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// A material's "_AtlasTex" reaches the shader that samples it on unit 1.
TEST_F(MeshShaderTest, EachMeshSamplesItsMaterialsSecondPicture) {
  Quenthal::Testing::LogCapture log;
  // Side by side at one depth, in creation order: each its own batch.
  MeshObject({-100, 0, 0}, Quad({}), "Test Red");
  MeshObject({-50, 0, 0}, Quad({}), "Test Green");
  // Red returns after green, so a picture left bound from the mesh before would show here as
  // green.
  MeshObject({0, 0, 0}, Quad({}), "Test Red");
  MeshObject({50, 0, 0}, Quad({}), "Test No Picture");
  scene.MakeSprite("white", {100, 0, 0}, Color::blue());
  const WindowPixels pixels = scene.Frame();
  struct Probe {
    const char* what;
    float x;
    uint32_t expected;
  };
  for (const Probe& p : {Probe{"red", -100, kRed}, Probe{"green beside it", -50, kGreen},
                         Probe{"red again", 0, kRed}, Probe{"no such picture: white", 50, kWhite},
                         Probe{"a plain sprite", 100, kBlue}}) {
    // Read at the centre of each object, 50 apart and so clear of its neighbours.
    const uint32_t got = WindowTestScene::At(pixels, p.x, 0);
    EXPECT_TRUE(Near(got, p.expected, 3)) << p.what << ": " << Hex(got) << ", expected " << Hex(p.expected);
  }
  // The missing picture is drawn once more before the log is counted, to show that the warning
  // does not repeat with each frame.
  scene.Frame();
  EXPECT_EQ(log.Count(LogType::Warning,
                      "Texture 'nothing' has no picture in the resources (Textures/nothing); drawing white"),
            1u)
      << "once";
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(MeshShaderTest, TheLightningShaderAddsItsAtlasToTheSpriteDimmedByTheTint) {
  const Color32 tint{102, 77, 128, 255};
  // Channel 1 holds 0.5, 0.5 at every corner, so the whole quad samples the middle of the atlas.
  // The helper's red is then replaced by the tint, which must happen before the frame is drawn.
  auto lit = Quad({0.5f, 0.5f, 0, 0});
  lit->colors32.assign(4, tint);
  MeshObject({-50, 0, 0}, lit, "Test Lightning");
  scene.MakeSprite("white", {50, 0, 0}, tint.ToColor());
  const WindowPixels pixels = scene.Frame();
  // The sprite's colour plus the atlas's red times the tint's brightest channel.
  const uint32_t got = WindowTestScene::At(pixels, -50, 0);
  // The atlas is plain red and the tint's brightest byte is 128, so red rises from 0x66 by 0x80 to
  // 0xE6, while 0x4D and 0x80 stay the same.
  EXPECT_TRUE(Near(got, 0xE64D80FF, 3)) << Hex(got);
  EXPECT_TRUE(Near(WindowTestScene::At(pixels, 50, 0), 0x664D80FF, 3)) << "the plain twin";
}

}  // namespace
}  // namespace Engine
