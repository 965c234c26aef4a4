// A material's second picture ("_AtlasTex") reaching the shader that samples
// it on unit 1: each mesh its own picture though they lie side by side, a
// missing picture drawn white, and the lightning shader adding its atlas to
// the sprite.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/ImageEncoder.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "tests/engine/platform/WindowTestScene.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {
using namespace Testing;

// A 40 x 40 quad around the object's origin, tinted, with channel 1 over
// the unit square.
std::shared_ptr<Mesh> Quad(Color32 tint) {
  auto mesh = std::make_shared<Mesh>();
  // The corners run anticlockwise from the lower left, and the two triangles share the diagonal
  // from corner 0 to corner 2.
  mesh->vertices = {{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}};
  mesh->uv[0] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
  // Channel 1 repeats the picture coordinates, so the middle of the quad, where the tests read
  // pixels, has the value (0.5, 0.5).
  mesh->uv[1] = mesh->uv[0];
  mesh->colors32.assign(4, tint);
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// The colour is packed as 0xRRGGBBAA, so 0x11223344 gives the bytes 11, 22, 33, 44 for each pixel.
// With one colour throughout, it does not matter where in the picture a shader samples.
void WriteSolid(const std::filesystem::path& file, uint32_t colour) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 4 * 4; ++i)
    rgba.insert(rgba.end(), {uint8_t(colour >> 24), uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)});
  const auto png = ImageEncoder::EncodePng(4, 4, rgba);
  // An output stream does not create missing folders, so the folder has to exist before the file
  // is opened.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                              static_cast<std::streamsize>(png->size()));
}

// Writes the test's shaders and pictures into the scene's resources and registers one material for
// each case before a test draws.
class AtlasTextureTest : public ::testing::Test {
 protected:
  WindowTestScene scene;
  void SetUp() override {
    // A fatal failure leaves SetUp here and keeps the test body from running, but TearDown still
    // runs, with none of the materials registered.
    if (!scene.Ready()) GTEST_FAIL() << "no window";
    // Draws the second picture alone.
    std::filesystem::create_directories(scene.resources / "Shaders/Test");
    std::ifstream in(scene.resources / "Shaders/Custom2D/Grayscale.vert");
    // The vertex stage is a copy of a shipped one, so only the fragment stage differs and the mesh
    // data arrives in the usual way.
    std::ofstream(scene.resources / "Shaders/Test/Atlas.vert") << in.rdbuf();
    std::ofstream(scene.resources / "Shaders/Test/Atlas.frag")
        << "#version 330 core\nuniform sampler2D uAtlasTex; in vec2 vUv; out vec4 fragColor;\n"
           "void main() { fragColor = texture(uAtlasTex, vUv); }\n";
    WriteSolid(scene.resources / "Textures/red.png", kRed);
    WriteSolid(scene.resources / "Textures/green.png", kGreen);
    WriteSolid(scene.resources / "Textures/lightnings.png", kRed);
    Materials::Register({"Test Red", "Test/Atlas", {{"_AtlasTex", "red"}}});
    Materials::Register({"Test Green", "Test/Atlas", {{"_AtlasTex", "green"}}});
    // No picture called "nothing" is written, which brings out the white replacement and its
    // warning.
    Materials::Register({"Test Missing", "Test/Atlas", {{"_AtlasTex", "nothing"}}});
    Materials::Register({"Test Lightning", "Custom2D/LightningAnim", {{"_AtlasTex", "lightnings"}}});
  }
  void TearDown() override {
    // The registry is static and would carry these materials into later tests.
    for (const char* name : {"Test Red", "Test Green", "Test Missing", "Test Lightning"}) Materials::Unregister(name);
  }
  void MeshObject(Vector3 position, const std::string& material, Color32 tint = {255, 255, 255, 255}) {
    // The object has a white sprite as well, so a mesh that failed to sample its own picture would
    // not pass for red or green.
    GameObject* object = scene.MakeSprite("white", position);
    object->AddComponent<MeshFilter>()->mesh = Quad(tint);
    object->AddComponent<MeshRenderer>()->sharedMaterial = material;
  }
};

TEST_F(AtlasTextureTest, EachMeshSamplesItsMaterialsSecondPicture) {
  Quenthal::Testing::LogCapture log;
  // Side by side at one depth, in creation order: one batch each.
  MeshObject({-100, 0, 0}, "Test Red");
  MeshObject({-50, 0, 0}, "Test Green");
  MeshObject({0, 0, 0}, "Test Red");
  MeshObject({50, 0, 0}, "Test Missing");
  // Comes straight after the mesh without a picture, to show that a plain sprite is not touched by
  // the second pictures used before it.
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
    // The quads are 40 wide and 50 apart, so each centre belongs to one object only.
    const uint32_t got = WindowTestScene::At(pixels, p.x, 0);
    EXPECT_TRUE(Near(got, p.expected, 3)) << p.what << ": " << Hex(got) << ", expected " << Hex(p.expected);
  }
  // A second frame draws the missing picture again, and the warning must still have been logged
  // only once.
  scene.Frame();
  EXPECT_EQ(log.Count(LogType::Warning, "Texture 'nothing' has no picture in the resources (Textures/nothing); drawing white"),
            1u)
      << "once";
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(AtlasTextureTest, TheLightningShaderAddsItsAtlasToTheSpriteDimmedByTheTint) {
  Quenthal::Testing::LogCapture log;
  const Color32 tint{102, 77, 128, 255};
  MeshObject({-50, 0, 0}, "Test Lightning", tint);
  // The twin has the same tint but no mesh, which gives the sprite's colour without the atlas.
  scene.MakeSprite("white", {50, 0, 0}, tint.ToColor());
  const WindowPixels pixels = scene.Frame();
  // The sprite's colour plus the atlas's red times the tint's brightest channel.
  const uint32_t lit = WindowTestScene::At(pixels, -50, 0);
  // The tint is 0x66, 0x4D, 0x80 in hex, and its brightest channel is the blue 0x80. Full red
  // dimmed by that adds 0x80 to red, 0x66 + 0x80 = 0xE6, and leaves green and blue as they were.
  EXPECT_TRUE(Near(lit, 0xE64D80FF, 3)) << Hex(lit);
  EXPECT_TRUE(Near(WindowTestScene::At(pixels, 50, 0), 0x664D80FF, 3)) << "the plain twin";
  EXPECT_EQ(log.Count(LogType::Error), 0u) << "the shader builds";
}

}  // namespace
}  // namespace Engine
