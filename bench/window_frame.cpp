// One frame of the window renderer on Mesa's software OpenGL under a private
// Xvfb: 2,000 sprites from one atlas at mixed depths and 200 labels, in a
// 1280 x 720 window.
//   BM_GatherSortSubmit   CPU time to gather, sort, batch and submit (goal under 2 ms);
//                         the counters report the draw calls and the quads drawn
//   BM_OurShareOfTheFrame the same frame with every GL call a no-op: what our
//                         renderer costs by itself (goal under 0.5 ms for the 2,200
//                         items), beside the same frame submitted to the driver
//   BM_FrameToFinish      the whole frame until glFinish (goal under 16 ms)
//   BM_OneHandWrittenDraw the floor: the same 2,000 quads from one vertex buffer in
//                         one draw call, until glFinish
//   BM_OneHandWrittenDrawFrameQuads
//                         the floor with as many quads as the frame really draws
//                         (the sprites and every glyph of the labels)
// The ratio of BM_FrameToFinish to BM_OneHandWrittenDraw is what the
// renderer costs over the floor.
//   BM_FightFrameParticles the seed-7 sandbox fight under way, with 20 live particle
//                         systems of 50 particles each and four status effects
//                         (burning, freeze, lethal poison, lightning) on the hero:
//                         our share of the frame (GL calls no-ops; goal under 1 ms)
//                         with the particles drawn, beside the same frame with every
//                         particle system switched off, measured in the same run;
//                         the ratio is printed. Runs first, on its own host, in the
//                         game's own resources.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <utility>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/EffectBase.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/Debug.h"
#include "engine/core/RunWide.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/FightReplay.h"
#include "game/GameContent.h"
#include "tests/support/FightSceneServices.h"
#include "engine/core/GameObject.h"
#include "engine/image/ImageEncoder.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/GlFunctions.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Engine;  // the GL functions

constexpr int kSprites = 2000, kLabels = 200;
constexpr int kParticleSystems = 20, kParticlesEach = 50;

// Every GL function of the renderer replaced by one that does nothing and
// returns zero, for as long as it lives.
template <class F>
struct NullGl;
template <class R, class... A>
struct NullGl<R (*)(A...)> {
  static R Call(A...) { return R(); }
};

class NullGlScope {
 public:
  NullGlScope() {
#define QUENTHAL_GL_SWAP(type, name) \
  saved_.name = name;                \
  name = &NullGl<type>::Call;
    QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_SWAP)
#undef QUENTHAL_GL_SWAP
  }
  ~NullGlScope() {
#define QUENTHAL_GL_RESTORE(type, name) name = saved_.name;
    QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_RESTORE)
#undef QUENTHAL_GL_RESTORE
  }
  NullGlScope(const NullGlScope&) = delete;
  NullGlScope& operator=(const NullGlScope&) = delete;

 private:
  struct {
#define QUENTHAL_GL_SAVED(type, name) type name;
    QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_SAVED)
#undef QUENTHAL_GL_SAVED
  } saved_{};
};

// Each iteration draws the frame with particles, then without (every
// particle system disabled), both with GL switched off; the scene does not
// step in between, so both frames gather the same sprites and glyphs.
void BM_FightFrameParticles(benchmark::State& state) {
  Quenthal::Testing::VirtualDisplay& display = Quenthal::Testing::VirtualDisplay::Shared();
  if (!display.Available()) return state.SkipWithError("no display");
  const Engine::Debug::Sink previousSink = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
  Engine::RunWideState::Reset();
  Quenthal::RegisterGameContent();
  {
    Engine::TestHost host{{.frameTime = 1.0f / 60}};
    auto window = Engine::DesktopWindow::Open(host.GetRuntime(), {.vsync = false, .sound = false});
    if (!window) return state.SkipWithError("no window");
    Quenthal::Testing::FightSceneServices services;
    Quenthal::FightReplay::Options options;
    options.seed = 7;
    Quenthal::FightReplay replay(host.GetRuntime(), options);
    if (!Engine::SceneManager::LoadScene("FightScene")) return state.SkipWithError("no fight scene");
    host.RunUntil([] { return Quenthal::GameManager::Instance() && Quenthal::GameManager::Instance()->IsGameStarted(); },
                  900);
    Quenthal::GameManager* fight = Quenthal::GameManager::Instance();
    Quenthal::CharacterBase* hero = fight ? fight->Player.Get() : nullptr;
    if (!hero || !Quenthal::EffectsFactory::Instance()) return state.SkipWithError("the fight did not start");
    using Quenthal::EffectArg;
    using Quenthal::EnumEffect;
    const std::pair<EnumEffect, Quenthal::EffectData> effects[] = {
        {EnumEffect::FireField, {EffectArg(1.0f), EffectArg(0.0f)}},
        {EnumEffect::Freeze, {EffectArg(30.0f)}},
        {EnumEffect::LethalPoison, {EffectArg(0.0f)}},
        {EnumEffect::Lightning, {}}};
    for (auto [kind, data] : effects) Quenthal::EffectsFactory::Instance()->CreateEffect(kind, hero, hero, &data, false);
    // Live systems about the fighters that neither emit nor lose a particle
    // while timed: the frame stays the same from one draw to the next.
    const Engine::Vector3 at = hero->GetTransform()->Position();
    for (int i = 0; i < kParticleSystems; ++i) {
      auto* system = Engine::GameObject::Create("BenchParticles")->AddComponent<Engine::ParticleSystem>();
      system->GetTransform()->SetPosition({at.x + static_cast<float>(i % 5) * 80 - 160, at.y + static_cast<float>(i / 5) * 70, at.z - 1});
      Engine::ParticleLooks::Apply(*system, static_cast<Engine::ParticleLookKind>(i % 8));
      system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      system->SetStartLifetime(1000);
      system->Emit(kParticlesEach);
    }
    host.Step(10);
    Engine::WindowRenderer& renderer = window->Renderer();
    const int width = window->PixelWidth(), height = window->PixelHeight();
    using Clock = std::chrono::steady_clock;
    Clock::duration with{}, without{};
    Engine::RenderStats withStats, withoutStats;
    for (auto _ : state) {
      NullGlScope off;
      auto t0 = Clock::now();
      renderer.Draw(width, height);
      with += Clock::now() - t0;
      withStats = renderer.LastFrame();
      for (Engine::GameObject* object : host.GetRuntime().AllGameObjects())
        for (Engine::ParticleSystem* p : object->GetComponents<Engine::ParticleSystem>()) p->SetEnabled(false);
      t0 = Clock::now();
      renderer.Draw(width, height);
      without += Clock::now() - t0;
      withoutStats = renderer.LastFrame();
      for (Engine::GameObject* object : host.GetRuntime().AllGameObjects())
        for (Engine::ParticleSystem* p : object->GetComponents<Engine::ParticleSystem>()) p->SetEnabled(true);
    }
    const double n = static_cast<double>(state.iterations());
    const double withMs = std::chrono::duration<double, std::milli>(with).count() / n;
    const double withoutMs = std::chrono::duration<double, std::milli>(without).count() / n;
    if (withStats.particles < kParticleSystems * kParticlesEach || withoutStats.particles != 0 ||
        withoutStats.sprites != withStats.sprites)
      state.SkipWithError("the frames did not draw the particles, or the peer drew some");
    state.counters["ours_ms"] = withMs;
    state.counters["particles_off_ms"] = withoutMs;
    state.counters["ratio"] = withoutMs > 0 ? withMs / withoutMs : 0;
    state.counters["particles"] = withStats.particles;
    state.counters["sprites"] = withStats.sprites;
    state.SetLabel("goal: ours_ms < 1");
    std::printf("fight frame: %.3f ms with %d particles, %.3f ms with none: ratio %.2f\n", withMs,
                withStats.particles, withoutMs, withoutMs > 0 ? withMs / withoutMs : 0.0);
    host.GetRuntime().Shutdown();
  }
  Engine::PresentationRandom::SetSource(nullptr);
  Engine::RunWideState::Reset();
  Engine::Debug::SetSink(previousSink);
}
BENCHMARK(BM_FightFrameParticles)->Unit(benchmark::kMillisecond)->Iterations(200);

struct BenchScene {
  Quenthal::Testing::VirtualDisplay& display = Quenthal::Testing::VirtualDisplay::Shared();
  Quenthal::Testing::TempFolder resources;
  std::unique_ptr<Engine::TestHost> host;
  std::unique_ptr<Engine::DesktopWindow> window;

  BenchScene() {
    Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    const auto root = Engine::Resources::Root();
    std::filesystem::create_directory_symlink(root / "Shaders", resources / "Shaders");
    std::filesystem::create_directory_symlink(root / "fonts", resources / "fonts");
    // A 64 x 64 atlas of 16 pictures of 16 x 16.
    std::vector<uint8_t> rgba(64 * 64 * 4);
    for (int i = 0; i < 64 * 64; ++i) {
      rgba[i * 4] = static_cast<uint8_t>(i * 7);
      rgba[i * 4 + 1] = static_cast<uint8_t>(i * 13);
      rgba[i * 4 + 2] = static_cast<uint8_t>(i * 29);
      rgba[i * 4 + 3] = 255;
    }
    const auto png = Engine::ImageEncoder::EncodePng(64, 64, rgba);
    std::filesystem::create_directories(resources / "Sprites");
    std::ofstream(resources / "Sprites/Bench.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    Engine::Resources::SetRoot(resources.Path());

    host = std::make_unique<Engine::TestHost>();
    window = Engine::DesktopWindow::Open(host->GetRuntime(), {.vsync = false, .sound = false});
    if (!window) return;
    std::vector<Engine::SpriteDefinition> definitions;
    for (int i = 0; i < 16; ++i) {
      auto d = Engine::SpriteDefinition::Centered("p" + std::to_string(i), 24, 24);
      d.uv = {static_cast<float>(i % 4) / 4, static_cast<float>(i / 4) / 4, 0.25f, 0.25f};
      definitions.push_back(d);
    }
    auto collection = std::make_shared<Engine::SpriteCollection>("Bench", definitions);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -100});
    camera->SetOrthographicSize(360);
    for (int i = 0; i < kSprites; ++i) {
      auto* object = Engine::GameObject::Create("Sprite");
      object->GetTransform()->SetPosition(
          {static_cast<float>(i * 37 % 1240 - 620), static_cast<float>(i * 53 % 680 - 340), static_cast<float>(i % 20)});
      auto* sprite = object->AddComponent<Engine::Sprite>();
      sprite->SetSprite(collection, i % 16);
    }
    auto font = Engine::FontRegistry::Default();
    for (int i = 0; i < kLabels; ++i) {
      auto* object = Engine::GameObject::Create("Label");
      object->GetTransform()->SetPosition(
          {static_cast<float>(i * 71 % 1100 - 550), static_cast<float>(i * 29 % 640 - 320), -1});
      auto* label = object->AddComponent<Engine::TextMesh>();
      label->SetFont(font);
      label->SetFontSize(24);
      label->SetCharacterSize(10);
      label->SetText("Reward " + std::to_string(i * 17));
    }
    host->Step();  // pictures and glyphs load once
  }
};

BenchScene& Scene() {
  static BenchScene scene;
  return scene;
}

void BM_GatherSortSubmit(benchmark::State& state) {
  BenchScene& scene = Scene();
  if (!scene.window) return state.SkipWithError("no window");
  Engine::WindowRenderer& renderer = scene.window->Renderer();
  for (auto _ : state) renderer.Draw(scene.window->PixelWidth(), scene.window->PixelHeight());
  renderer.Finish();
  state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
  state.counters["items"] = renderer.LastFrame().items;
  state.counters["quads"] = renderer.LastFrame().triangles / 2;
  state.SetLabel("goal: CPU < 2 ms");
}
BENCHMARK(BM_GatherSortSubmit)->Unit(benchmark::kMillisecond);

void BM_FrameToFinish(benchmark::State& state) {
  BenchScene& scene = Scene();
  if (!scene.window) return state.SkipWithError("no window");
  Engine::WindowRenderer& renderer = scene.window->Renderer();
  for (auto _ : state) {
    renderer.Draw(scene.window->PixelWidth(), scene.window->PixelHeight());
    renderer.Finish();
  }
  state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
  state.counters["quads"] = renderer.LastFrame().triangles / 2;
  state.SetLabel("goal: < 16 ms");
}
BENCHMARK(BM_FrameToFinish)->Unit(benchmark::kMillisecond);

// Each iteration draws the frame once with GL switched off (ours) and once
// submitted to the driver (the driver's work waits for glFinish outside the
// timing, so it never runs under our half). Both must gather every item and
// make the same draw calls.
void BM_OurShareOfTheFrame(benchmark::State& state) {
  BenchScene& scene = Scene();
  if (!scene.window) return state.SkipWithError("no window");
  WindowRenderer& renderer = scene.window->Renderer();
  const int width = scene.window->PixelWidth(), height = scene.window->PixelHeight();
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, withDriver{};
  RenderStats oursStats, driverStats;
  for (auto _ : state) {
    {
      NullGlScope off;
      const auto t0 = Clock::now();
      renderer.Draw(width, height);
      ours += Clock::now() - t0;
    }
    oursStats = renderer.LastFrame();
    const auto t0 = Clock::now();
    renderer.Draw(width, height);
    withDriver += Clock::now() - t0;
    driverStats = renderer.LastFrame();
    renderer.Finish();
  }
  if (oursStats.items != kSprites + kLabels || driverStats.items != oursStats.items ||
      oursStats.drawCalls != driverStats.drawCalls || oursStats.triangles != driverStats.triangles ||
      oursStats.drawCalls == 0)
    return state.SkipWithError("the frame without GL did not gather or batch what the driver's frame did");
  const double n = static_cast<double>(state.iterations());
  const double oursMs = std::chrono::duration<double, std::milli>(ours).count() / n;
  const double driverMs = std::chrono::duration<double, std::milli>(withDriver).count() / n;
  state.counters["ours_ms"] = oursMs;
  state.counters["with_driver_ms"] = driverMs;
  state.counters["ratio"] = driverMs > 0 ? oursMs / driverMs : 0;
  state.counters["us_per_item"] = oursMs * 1000 / oursStats.items;
  state.counters["items"] = oursStats.items;
  state.SetLabel("goal: ours_ms < 0.5");
}
BENCHMARK(BM_OurShareOfTheFrame)->Unit(benchmark::kMillisecond);

const char* kFloorVertex =
    "#version 330 core\nlayout(location = 0) in vec2 p;\nvoid main() { gl_Position = vec4(p, 0.0, 1.0); }\n";
const char* kFloorFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0, 0.5, 0.25, 1.0); }\n";

// The quads one frame of the scene draws.
int FrameQuads(BenchScene& scene) {
  Engine::WindowRenderer& renderer = scene.window->Renderer();
  renderer.Draw(scene.window->PixelWidth(), scene.window->PixelHeight());
  renderer.Finish();
  return renderer.LastFrame().triangles / 2;
}

void HandWrittenDraw(benchmark::State& state, int count) {
  GLuint program = glCreateProgram();
  for (auto [stage, source] : {std::pair{GL_VERTEX_SHADER, kFloorVertex}, std::pair{GL_FRAGMENT_SHADER, kFloorFragment}}) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  std::vector<float> quads;
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i * 37 % 1240 - 620) / 640, y = static_cast<float>(i * 53 % 680 - 340) / 360;
    const float w = 12.0f / 640, h = 12.0f / 360;
    quads.insert(quads.end(), {x - w, y - h, x + w, y - h, x + w, y + h, x - w, y - h, x + w, y + h, x - w, y + h});
  }
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glUseProgram(program);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(float)), quads.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size() / 2));
    glFinish();
  }
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program);
  state.counters["quads"] = count;
}

void BM_OneHandWrittenDraw(benchmark::State& state) {
  BenchScene& scene = Scene();
  if (!scene.window) return state.SkipWithError("no window");
  HandWrittenDraw(state, kSprites);
}
BENCHMARK(BM_OneHandWrittenDraw)->Unit(benchmark::kMillisecond);

void BM_OneHandWrittenDrawFrameQuads(benchmark::State& state) {
  BenchScene& scene = Scene();
  if (!scene.window) return state.SkipWithError("no window");
  HandWrittenDraw(state, FrameQuads(scene));
}
BENCHMARK(BM_OneHandWrittenDrawFrameQuads)->Unit(benchmark::kMillisecond);

}  // namespace
