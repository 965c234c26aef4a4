// The cross-promotion view's two hot paths, on a 1920 x 1080 screen under
// the overlay camera made from its template.
// Showing a cached interstitial: a 1280 x 720 picture already in memory
// handed to the view, which lays it out, records the impression and puts it
// on screen; the close that follows each show is timed apart. Checked after
// the timing: every show was on screen, with the full view's size and one
// impression each. Goal: show_us < 50. The peer is a bare copy of the
// picture's pixels, which the show must not cost.
// A layout recomputation: the screen turning between landscape and portrait
// sizes with a square creative on screen, relaid by UpdateSize. Checked:
// each relay gave the creative the screen's size. Goal: < 5 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/PeerRatio.h"
#include "core/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Screen.h"
#include "sdk/crosspromo/CrossPromoTemplates.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/crosspromo/VelmoCameraScript.h"
#include "sdk/gui/ObserverColliderPMGUI.h"
#include "sdk/gui/ObserverTouchPMGUI.h"
#include "sdk/providers/PMActivityTracker.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace PM;

struct World {
  World() {
    remote.recordFetched = false;
    Engine::Screen::SetResolution(1920, 1080);
    CrossPromoTemplates::Register();
    PMActivityTracker::Create();
    Engine::Templates::Instantiate(VelmoCameraScript::TemplatePath);
    Engine::GameObject* object = Engine::Templates::Instantiate(PMCrossPromoObject::TemplatePath);
    object->SetActive(false);
    view = object->GetComponent<PMCrossPromoObject>();
    view->Initialize();
    application->appId = "com.example.other";
  }
  ~World() {
    PMActivityTracker::Destroy();
    CrossPromoTemplates::Unregister();
    Engine::Screen::SetResolution(1280, 720);
  }
  PMCrossPromoObject::CreativePointer Creative(PMCrossPromoCreativeType type) const {
    auto made = std::make_shared<PMCrossPromoCreative>(application, 1.0f, "https://img.example.test/c.png", type);
    made->Id = "1";
    return made;
  }
  float CreativeWidth() const { return view->GetTransform()->Find("GetIt")->LocalScale().x; }

  Engine::TestHost host;
  Quenthal::Testing::RemoteParametersFake remote;
  std::shared_ptr<PMCrossPromoApplication> application = std::make_shared<PMCrossPromoApplication>();
  PMCrossPromoObject* view = nullptr;
};

void BM_ShowCachedInterstitialAgainstPixelCopy(benchmark::State& state) {
  World world;
  const auto creative = world.Creative(PMCrossPromoCreativeType::fullscreen);
  const auto picture = std::make_shared<Orvandel::Assets::Texture2D>(1280, 720);
  std::vector<uint8_t> copy;
  int64_t shows = 0;
  bool shown = true;
  Bench::RunAgainstPeer(
      state, "show", "pixel_copy",
      [&] {
        world.view->ShowInterstitial(creative, "DEFAULT", picture);
        ++shows;
      },
      [&] {
        copy = picture->Pixels();
        benchmark::DoNotOptimize(copy.data());
      },
      1, "close",
      [&] {
        shown = shown && world.view->IsDisplayed() && world.CreativeWidth() == 1920.0f;
        // A tap on the cross, as the dispatcher hands it over.
        PM::ObserverTouchPMGUI touch;
        world.view->closeCollider->TouchUp.Raise(touch);
        shown = shown && !world.view->IsDisplayed();
      });
  shown = shown && PMActivityTracker::AppImpressions("com.example.other", PMImpressionType::cross_promo_interstitial) ==
                       static_cast<int>(shows);
  if (!shown) state.SkipWithError("a show was not on screen at the full view's size, or an impression is missing");
  state.SetLabel("1280x720 picture; goal: show_us < 50");
}
BENCHMARK(BM_ShowCachedInterstitialAgainstPixelCopy)->Unit(benchmark::kMicrosecond);

void BM_LayoutRecomputation(benchmark::State& state) {
  World world;
  world.view->ShowInterstitial(world.Creative(PMCrossPromoCreativeType::fullscreen), "DEFAULT",
                               std::make_shared<Orvandel::Assets::Texture2D>(800, 800));
  bool relaid = world.view->IsDisplayed();
  const Engine::Transform* creative = world.view->GetTransform()->Find("GetIt");
  bool landscape = true;
  for (auto _ : state) {
    landscape = !landscape;
    Engine::Screen::SetResolution(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    // The camera's new size, and the view laid out for it.
    VelmoCameraScript::RecalculateCameraSizeNow();
    relaid = relaid && creative->LocalScale().x == (landscape ? 1920.0f : 1080.0f);
  }
  if (!relaid) state.SkipWithError("a relay left the creative at another size than the screen's");
  state.SetLabel("goal: < 5 us");
}
BENCHMARK(BM_LayoutRecomputation)->Unit(benchmark::kMicrosecond);

}  // namespace
