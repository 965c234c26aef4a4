// The cross-promotion view made from its template under the overlay camera:
// which interstitials it refuses, how each kind is laid out on the screen,
// the dimness, touches and the back key through the real dispatcher, the
// camera's use count over every way a creative leaves, banner reloads, the
// store campaigns of clicks and the links that replace them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/resources/RuntimePictures.h"
#include "engine/ui/Sprite.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/providers/Ad.h"
#include "sdk/providers/PMActivityTracker.h"
#include "sdk/providers/PMAdTracker.h"
#include "tests/sdk/crosspromo/CrossPromoViewHost.h"

namespace PM::Testing {
namespace {

using Kind = PMCrossPromoCreativeType;
using Events = std::vector<std::string>;

// In screen pixels: room for float rounding in the camera's conversions, yet far below a visible
// shift.
constexpr float kTolerance = 0.01f;

// A macro and not a function, so that a failure is reported at the test's own line. The point is
// evaluated once into a local, z is left out, and the do/while makes the whole a single statement.
#define EXPECT_POINT(actual, x0, y0)               \
  do {                                             \
    const ::Engine::Vector3 point_ = (actual);     \
    EXPECT_NEAR(point_.x, (x0), kTolerance);       \
    EXPECT_NEAR(point_.y, (y0), kTolerance);       \
  } while (false)

using CrossPromoView = CrossPromoViewTest;

// A portrait screen refuses a landscape picture and the other way round. A square on either side
// fits everything, so 500x500 shows on both screens and the 1000x1000 screen takes both pictures.
TEST_F(CrossPromoView, AnInterstitialWhosePictureFacesTheOtherWayIsRefused) {
  struct Case {
    int screenWidth, screenHeight, pictureWidth, pictureHeight;
    bool shows;
  };
  for (const Case& c : {Case{1080, 1920, 1280, 720, false}, Case{1080, 1920, 720, 1280, true},
                        Case{1080, 1920, 500, 500, true}, Case{1920, 1080, 720, 1280, false},
                        Case{1920, 1080, 1280, 720, true}, Case{1920, 1080, 500, 500, true},
                        Case{1000, 1000, 1280, 720, true}, Case{1000, 1000, 720, 1280, true}}) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " on " << c.screenWidth << "x"
                                    << c.screenHeight);
    // One view serves all the rounds, so each of them also checks that the one before left it
    // ready to show again.
    if (!view) MakeView();
    SetScreen(c.screenWidth, c.screenHeight);
    events.clear();
    // Compared as a difference: a show adds exactly one use, and a refusal adds none.
    const int uses = PMCameraControler::CameraSemafor();
    view->ShowInterstitial(Creative(Kind::fullscreen), "DEFAULT", Picture(c.pictureWidth, c.pictureHeight));
    EXPECT_EQ(view->IsDisplayed(), c.shows);
    EXPECT_EQ(events, c.shows ? Events{} : Events{"InterstitialFail DEFAULT com.maker.other"});
    EXPECT_EQ(PMCameraControler::CameraSemafor(), uses + (c.shows ? 1 : 0));
    EXPECT_EQ(camera->Enabled(), c.shows);
    // Closing gives the camera use back and frees the view; a view still showing would refuse the
    // next round's picture as busy.
    if (c.shows) TapQuad("Close");
    EXPECT_FALSE(view->IsDisplayed());
  }
  // Without a picture there is nothing to show.
  events.clear();
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", nullptr);
  EXPECT_EQ(events, Events{"InterstitialFail DEFAULT com.maker.other"});
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 0);
}

TEST_F(CrossPromoView, ABannerSpansTheWidthOrATenthOfTheHeightOnTheBottomEdge) {
  ::Engine::Screen::SetResolution(1920, 1080);
  MakeView();
  struct Case {
    int pictureWidth, pictureHeight;
    float width, height;
  };
  // At the full width of 1920, 1000x50 is 96 high and stays under the limit of 108, a tenth of
  // 1080. 1000x100 would be 192 high, so the height is held at 108 and the width becomes 1080. The
  // square ends as 108x108.
  for (const Case& c : {Case{1000, 50, 1920, 96}, Case{1000, 100, 1080, 108}, Case{400, 400, 108, 108}}) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight);
    view->ShowBanner(Creative(Kind::banner), "DEFAULT", Picture(c.pictureWidth, c.pictureHeight), false);
    ASSERT_TRUE(view->IsDisplayed());
    const ::Engine::Transform* banner = Quad("GetIt");
    EXPECT_POINT(banner->LocalScale(), c.width, c.height);
    // Centred, its bottom edge on the screen's.
    EXPECT_POINT(OnScreen(banner->Position()), 960, c.height / 2);
    // A banner has neither cross nor dimmer; both are scaled to nothing, so no size from an
    // earlier interstitial may remain.
    EXPECT_POINT(Quad("Close")->LocalScale(), 0, 0);
    EXPECT_POINT(Quad("Dimness")->LocalScale(), 0, 0);
    // Needed before the next round, since a plain banner show is refused while another banner is
    // up.
    view->HideBanner();
  }
}

TEST_F(CrossPromoView, ARectCreativeKeepsItsShapeWithinThreeQuartersAndCarriesTheCrossOnItsCorner) {
  struct Case {
    int screenWidth, screenHeight, pictureWidth, pictureHeight;
  };
  // On 1080x1920 the box is 810x1440. 600x1000 fills the width and becomes 810x1350; 300x1000
  // would be 2700 high that way, so it fills the height instead and becomes 432x1440.
  for (const Case& c : {Case{1080, 1920, 600, 1000}, Case{1080, 1920, 300, 1000}, Case{1080, 1920, 800, 800},
                        Case{1920, 1080, 1000, 600}, Case{1920, 1080, 1000, 300}, Case{1920, 1080, 800, 800}}) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " on " << c.screenWidth << "x"
                                    << c.screenHeight);
    if (!view) MakeView();
    SetScreen(c.screenWidth, c.screenHeight);
    view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(c.pictureWidth, c.pictureHeight));
    ASSERT_TRUE(view->IsDisplayed());
    const ::Engine::Vector3 size = Quad("GetIt")->LocalScale();
    const float width = 0.75f * static_cast<float>(c.screenWidth), height = 0.75f * static_cast<float>(c.screenHeight);
    EXPECT_LE(size.x, width + kTolerance);
    EXPECT_LE(size.y, height + kTolerance);
    // At least one side has to touch the box. Without this a creative that is merely small enough
    // would pass the two limits above.
    EXPECT_TRUE(std::abs(size.x - width) < kTolerance || std::abs(size.y - height) < kTolerance);
    EXPECT_NEAR(size.y / size.x, static_cast<float>(c.pictureHeight) / static_cast<float>(c.pictureWidth), 1e-4f);
    const ::Engine::Vector3 centre = OnScreen(Quad("GetIt")->Position());
    EXPECT_POINT(centre, c.screenWidth / 2.0f, c.screenHeight / 2.0f);
    // The cross is centred on the creative's top right corner, so half of it hangs outside. Screen
    // points grow upwards, hence the plus on y.
    EXPECT_POINT(OnScreen(Quad("Close")->Position()), centre.x + size.x / 2, centre.y + size.y / 2);
    // The cross is a square a tenth of the screen's width, the dimmer the whole screen.
    EXPECT_POINT(Quad("Close")->LocalScale(), c.screenWidth / 10.0f, c.screenWidth / 10.0f);
    EXPECT_POINT(Quad("Dimness")->LocalScale(), static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight));
    TapQuad("Close");
  }
}

TEST_F(CrossPromoView, AFullscreenCrossSitsFivePercentOfTheLongerSideInFromTheTopRight) {
  struct Case {
    int screenWidth, screenHeight;
    float x, y;
  };
  // Five percent of 1920 is 96 in either orientation, taken off both axes: 1080 - 96 = 984 and
  // 1920 - 96 = 1824.
  for (const Case& c : {Case{1080, 1920, 984, 1824}, Case{1920, 1080, 1824, 984}}) {
    SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
    if (!view) MakeView();
    SetScreen(c.screenWidth, c.screenHeight);
    view->ShowInterstitial(Creative(Kind::fullscreen), "DEFAULT", Picture(800, 800));
    EXPECT_POINT(OnScreen(Quad("Close")->Position()), c.x, c.y);
    // A fullscreen creative is stretched over the whole screen and does not keep its shape: the
    // square 800x800 picture takes on the screen's sides.
    EXPECT_POINT(Quad("GetIt")->LocalScale(), static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight));
    // The document's own cross takes the place of the built-in one.
    view->SetCloseButtonTexture(Picture(64, 64));
    EXPECT_EQ(::Engine::RuntimePictures::Find(PMCrossPromoObject::ClosePicture)->width, 64);
    // Nearest the viewer: a tap on the cross closes rather than clicks.
    TapQuad("Close");
    EXPECT_EQ(events, Events{"InterstitialClose DEFAULT com.maker.other"});
    events.clear();
  }
}

// The share applies to the screen's height, and the picture's shape then gives the width. Leaning
// moves the centre by 540 to either side, 960 + 540 = 1500 and 960 - 540 = 420, while the height
// of the centre stays the same.
TEST_F(CrossPromoView, AScreenAdTakesItsShareOfTheHeightAndLeansToItsSide) {
  ::Engine::Screen::SetResolution(1920, 1080);
  MakeView();
  struct Case {
    PMCrossPromoCreativeAligment aligment;
    float x;
  };
  // 0.5 of 1080 high, a 2:1 picture: 1080 wide.
  for (const Case& c : {Case{PMCrossPromoCreativeAligment::center, 960}, Case{PMCrossPromoCreativeAligment::right, 1500},
                        Case{PMCrossPromoCreativeAligment::left, 420}}) {
    view->ShowScreenAd(ScreenAd(0.5f, c.aligment), "DEFAULT", Picture(1000, 500));
    EXPECT_POINT(Quad("GetIt")->LocalScale(), 1080, 540);
    EXPECT_POINT(OnScreen(Quad("GetIt")->Position()), c.x, 540);
    view->HideScreenAd();
  }
}

// The remote text wins if it reads as a number. It is then stored as it came, while the alpha is
// limited to 0 to 1: "1.5" is stored as "1.5" but shows as 1. "dark", "NaN" and "0,5" do not count
// as numbers, so the stored value is used and left untouched.
TEST_F(CrossPromoView, TheDimnessComesFromTheRemoteParameterThenTheStoredOneThenTheTemplate) {
  MakeView();
  struct Case {
    const char* remote;
    const char* stored;
    float alpha;
    const char* storedAfter;
  };
  for (const Case& c : {Case{"1.5", "", 1, "1.5"}, Case{"-1", "", 0, "-1"}, Case{"0.25", "0.9", 0.25f, "0.25"},
                        Case{"dark", "0.4", 0.4f, "0.4"}, Case{"", "0.6", 0.6f, "0.6"},
                        Case{"NaN", "0.4", 0.4f, "0.4"}, Case{"0,5", "", 0.7f, ""}, Case{"", "", 0.7f, ""}}) {
    SCOPED_TRACE(testing::Message() << "remote \"" << c.remote << "\", stored \"" << c.stored << "\"");
    pluginManager.remote["PM_CP_DIMNESS"] = c.remote;
    ::Engine::PlayerPrefs::SetString("PM_CP_DIMNESS", c.stored);
    // Puts the template's value back, because an earlier round has changed the sprite's alpha. The
    // last two cases, with nothing usable remote or stored, rely on finding this 0.7.
    Quad("Dimness")->GetGameObject()->GetComponent<::Engine::Sprite>()->SetAlpha(0.7f);
    view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(500, 800));
    EXPECT_FLOAT_EQ(view->Dimness(), c.alpha);
    EXPECT_EQ(::Engine::PlayerPrefs::GetString("PM_CP_DIMNESS", ""), c.storedAfter);
    // Black stays black.
    EXPECT_EQ(Quad("Dimness")->GetGameObject()->GetComponent<::Engine::Sprite>()->GetColor().r, 0);
    TapQuad("Close");
  }
}

// Each round checks one way for a creative to leave: the events it raises, and that the view gives
// up its camera use, its picture and its active state. The screen ad closed by the back key raises
// the interstitial's close event, not its own hide event.
TEST_F(CrossPromoView, EveryWayOutGivesTheCameraUseBack) {
  MakeView();
  struct Case {
    const char* name;
    Kind kind;
    std::function<void()> leave;
    Events events;
  };
  for (const Case& c :
       {Case{"cross", Kind::rect, [this] { TapQuad("Close"); },
             {"InterstitialClose DEFAULT com.maker.other"}},
        Case{"dimmer", Kind::rect,
             [this] {
               // The screen's corner, which the creative leaves bare.
               input->Tap(0, {20, 20});
               // Several frames, so that the touch can pass through the real dispatcher before the
               // events are checked.
               host.Step(3);
             },
             {"InterstitialClose DEFAULT com.maker.other"}},
        Case{"back key", Kind::rect, [this] { PressBack(); },
             {"InterstitialClose DEFAULT com.maker.other"}},
        Case{"click", Kind::rect, [this] { TapQuad("GetIt"); },
             {"InterstitialClick DEFAULT com.maker.other"}},
        Case{"banner hide", Kind::banner, [this] { view->HideBanner(); },
             {"BannerHide DEFAULT com.maker.other"}},
        Case{"banner click, then hide", Kind::banner,
             [this] {
               TapQuad("GetIt");
               EXPECT_TRUE(view->IsDisplayed()) << "a banner stays after a click";
               // A click does not end a banner, so its camera use must still be counted next to
               // the other user's.
               EXPECT_EQ(PMCameraControler::CameraSemafor(), 2);
               view->HideBanner();
             },
             {"BannerClick DEFAULT com.maker.other", "BannerHide DEFAULT com.maker.other"}},
        Case{"screen ad hide", Kind::screen_ad, [this] { view->HideScreenAd(); },
             {"ScreenAdHide DEFAULT com.maker.other"}},
        Case{"screen ad back key", Kind::screen_ad, [this] { PressBack(); },
             {"InterstitialClose DEFAULT com.maker.other"}}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Another user holds the camera throughout.
    PMCameraControler::EnableVelmoCamera();
    // The shapes matter: the tall picture suits the portrait screen, and as a rect creative it
    // leaves the dimmer uncovered at the corner that one of the cases taps.
    const auto picture = c.kind == Kind::banner ? Picture(1000, 100) : Picture(600, 1000);
    if (c.kind == Kind::banner) view->ShowBanner(Creative(c.kind), "DEFAULT", picture, false);
    else if (c.kind == Kind::screen_ad) view->ShowScreenAd(ScreenAd(0.3f, PMCrossPromoCreativeAligment::center), "DEFAULT", picture);
    else view->ShowInterstitial(Creative(c.kind), "DEFAULT", picture);
    ASSERT_TRUE(view->IsDisplayed());
    // One use from the other holder and one from the view. With a second holder, a use given back
    // twice would show as 0 after leaving instead of 1.
    EXPECT_EQ(PMCameraControler::CameraSemafor(), 2);
    EXPECT_NE(::Engine::RuntimePictures::Find(PMCrossPromoObject::CreativePicture), nullptr);
    c.leave();
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(view->IsDisplayed());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
    EXPECT_EQ(view->CreativeTexture(), nullptr);
    // The picture is registered under a fixed name, so an entry left behind would still be found
    // there after the creative has gone.
    EXPECT_EQ(::Engine::RuntimePictures::Find(PMCrossPromoObject::CreativePicture), nullptr);
    // Drops the other holder's use too. Only with the count at zero does the camera go off, and
    // the next round starts from there.
    PMCameraControler::DisableVelmoCamera();
    EXPECT_FALSE(camera->Enabled());
  }
}

TEST_F(CrossPromoView, TheBackKeyLeavesABannerAndClosesOnlyAfterTheEndOfTheFrame) {
  MakeView();
  view->ShowBanner(Creative(Kind::banner), "DEFAULT", Picture(1000, 100), false);
  // On a banner the key does nothing at all: no event, and the banner stays until it is hidden.
  PressBack();
  EXPECT_TRUE(view->IsDisplayed());
  EXPECT_EQ(events, Events{});
  view->HideBanner();

  // Seen by a late update of the key's frame: the interstitial is still there.
  struct LateProbe final : ::Engine::Behaviour {
    PMCrossPromoObject* view = nullptr;
    std::vector<bool> displayed;
    void LateUpdate() override {
      // Records only in a frame that reports the key's release, so the list has one entry for each
      // such frame.
      if (::Engine::Input::GetKeyUp(::Engine::Input::BackKey)) displayed.push_back(view->IsDisplayed());
    }
  };
  auto* probe = ::Engine::GameObject::Create("probe")->AddComponent<LateProbe>();
  // Set before the first step, because the probe reads through this pointer as soon as the key
  // comes up.
  probe->view = view;
  events.clear();
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  input->TapKey(::Engine::KeyCode::Escape);
  host.Step(2);
  // Exactly one entry, and it is true: code running late in the key's frame still finds the
  // interstitial. Closing at once in the key's own update would make it false.
  EXPECT_EQ(probe->displayed, std::vector<bool>{true});
  EXPECT_FALSE(view->IsDisplayed());
  EXPECT_EQ(events, Events{"InterstitialClose DEFAULT com.maker.other"});
}

// A picture with either side zero counts as no picture, so 1000x0 and 0x300 are refused like 0x0
// and null. Each kind has its own fail event, and no refusal may take a camera use or register a
// picture.
TEST_F(CrossPromoView, AShowWithoutAPictureIsRefusedWithItsKindsFailEvent) {
  MakeView();
  struct Case {
    const char* name;
    Texture picture;
    Kind kind;
    const char* event;
  };
  for (const Case& c : {Case{"interstitial, none", nullptr, Kind::rect, "InterstitialFail"},
                        Case{"interstitial, empty", Picture(0, 0), Kind::fullscreen, "InterstitialFail"},
                        Case{"banner, none", nullptr, Kind::banner, "BannerFail"},
                        Case{"banner reload, empty", Picture(1000, 0), Kind::banner, "BannerFail"},
                        Case{"screen ad, none", nullptr, Kind::screen_ad, "ScreenAdFail"},
                        Case{"screen ad, empty", Picture(0, 300), Kind::screen_ad, "ScreenAdFail"}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    // The reload flag is taken from the case's name, so renaming a case can change what it tests.
    const bool reload = std::string(c.name).find("reload") != std::string::npos;
    if (c.kind == Kind::banner) view->ShowBanner(Creative(c.kind), "DEFAULT", c.picture, reload);
    else if (c.kind == Kind::screen_ad) view->ShowScreenAd(ScreenAd(0.3f, PMCrossPromoCreativeAligment::center), "DEFAULT", c.picture);
    else view->ShowInterstitial(Creative(c.kind), "DEFAULT", c.picture);
    EXPECT_EQ(events, Events{std::string(c.event) + " DEFAULT com.maker.other"});
    EXPECT_FALSE(view->IsDisplayed());
    EXPECT_EQ(PMCameraControler::CameraSemafor(), 0);
    EXPECT_EQ(::Engine::RuntimePictures::Find(PMCrossPromoObject::CreativePicture), nullptr);
  }
}

TEST_F(CrossPromoView, AViewDestroyedWhileShowingGivesItsCameraUseBack) {
  MakeView();
  PMCameraControler::EnableVelmoCamera();
  auto picture = Picture(600, 1000);
  // A weak pointer watches the picture without keeping it alive. The show below gets the strong
  // one by move, so once the view is gone the pointer must be expired.
  std::weak_ptr<::Orvandel::Assets::Texture2D> seen = picture;
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", std::move(picture));
  ASSERT_EQ(PMCameraControler::CameraSemafor(), 2);
  ::Engine::Object::Destroy(view->GetGameObject());
  host.Step();
  EXPECT_EQ(PMCrossPromoObject::Instance(), nullptr);
  // Destruction has to return the view's use but not the other holder's: from 2 down to 1, not to
  // 0.
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
  EXPECT_TRUE(camera->Enabled()) << "the other user still holds it";
  EXPECT_TRUE(seen.expired());
  EXPECT_EQ(::Engine::RuntimePictures::Find(PMCrossPromoObject::CreativePicture), nullptr);
  // A later configuration change reaches no destroyed view.
  PlatformPluginManager::ConfigurationWasChangedEvent().Raise();
  // A subscription that outlived the view would be called by the event raised just before, on an
  // object that no longer exists.
  EXPECT_EQ(events, Events{});
  PMCameraControler::DisableVelmoCamera();
  EXPECT_FALSE(camera->Enabled());
}

// Every show while busy fails with the event of the kind asked for, not the kind on screen. The
// first creative keeps its location, picture and single camera use.
TEST_F(CrossPromoView, ABusyViewRefusesEveryOtherShowAndKeepsWhatItShows) {
  MakeView();
  const auto shown = Picture(600, 1000);
  view->ShowInterstitial(Creative(Kind::rect), "FIRST", shown);
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  view->ShowBanner(Creative(Kind::banner), "DEFAULT", Picture(1000, 100), false);
  // A reload replaces only a banner.
  view->ShowBanner(Creative(Kind::banner), "DEFAULT", Picture(1000, 100), true);
  view->ShowScreenAd(ScreenAd(0.3f, PMCrossPromoCreativeAligment::center), "DEFAULT", Picture(600, 300));
  EXPECT_EQ(events, (Events{"InterstitialFail DEFAULT com.maker.other", "BannerFail DEFAULT com.maker.other",
                            "BannerFail DEFAULT com.maker.other", "ScreenAdFail DEFAULT com.maker.other"}));
  EXPECT_EQ(view->Location(), "FIRST");
  EXPECT_EQ(view->CreativeTexture(), shown);
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
  // Taps, hides and the back key of other kinds while nothing fits do nothing.
  view->HideBanner();
  // The hides are bound to their kind, so neither of them closes the interstitial on screen.
  view->HideScreenAd();
  EXPECT_TRUE(view->IsDisplayed());
}

TEST_F(CrossPromoView, ABannerReloadReplacesAndDestroysThePictureAndCountsAnImpression) {
  MakeView();
  // Impressions are counted through the tracker, so it has to exist before the first show; it is
  // removed again at the end of the test.
  PMActivityTracker::Create();
  auto first = Picture(1000, 100);
  std::weak_ptr<::Orvandel::Assets::Texture2D> firstSeen = first;
  view->ShowBanner(Creative(Kind::banner), "DEFAULT", std::move(first), false);
  // Half as high as the first one. On the 1080 wide screen it comes to 1080 * 50 / 1000 = 54,
  // below the limit of 192, so the new scale shows that the reload also laid the banner out again.
  auto second = Picture(1000, 50);
  view->ShowBanner(Creative(Kind::banner), "DEFAULT", second, true);
  EXPECT_TRUE(firstSeen.expired()) << "the replaced picture is the view's to destroy";
  EXPECT_EQ(view->CreativeTexture(), second);
  EXPECT_EQ(::Engine::RuntimePictures::Find(PMCrossPromoObject::CreativePicture)->height, 50);
  // One impression for the first show and one for the reload.
  EXPECT_EQ(PMActivityTracker::AppImpressions("com.maker.other", PMImpressionType::cross_promo_banner), 2);
  // The reload takes over the use already held. Taking another would leave the camera on after the
  // single hide below.
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
  EXPECT_EQ(events, Events{});
  // The thin one spans the width now (1080 of the portrait screen).
  EXPECT_POINT(Quad("GetIt")->LocalScale(), 1080, 54);
  view->HideBanner();
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 0);
  // With no banner on screen a reload is a plain show, with its camera use.
  view->ShowBanner(Creative(Kind::banner), "DEFAULT", Picture(1000, 100), true);
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
  view->HideBanner();
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 0);
  PMActivityTracker::Destroy();
}

TEST_F(CrossPromoView, WithTheDimmerNoColliderOnlyTheCrossAndTheBackKeyClose) {
  // Set before the view is made, so the dimmer starts without its touch.
  pluginManager.remote["PM_DIMNESS_IS_COLLIDER"] = "FALSE";
  MakeView();
  // A rect leaves the dimmer bare around it.
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  events.clear();
  // The creative is 810x1350 in the middle of 1080x1920, which leaves 135 free at the sides and
  // 285 above and below. This point therefore lies on the dimmer and not on the creative.
  input->Tap(0, {20, 20});
  host.Step(3);
  EXPECT_TRUE(view->IsDisplayed());
  EXPECT_EQ(events, Events{});
  TapQuad("Close");
  EXPECT_EQ(events, Events{"InterstitialClose DEFAULT com.maker.other"});

  // A later configuration that says otherwise does not restore it.
  pluginManager.remote["PM_DIMNESS_IS_COLLIDER"] = "TRUE";
  PlatformPluginManager::ConfigurationWasChangedEvent().Raise();
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  input->Tap(0, {20, 20});
  host.Step(3);
  // Turning the touch off is one-way for a view: the changed configuration was announced, yet the
  // same tap still closes nothing.
  EXPECT_TRUE(view->IsDisplayed());
}

// The counterpart of the test before: the same creative and the same tap, but without the
// parameter the dimmer does close.
TEST_F(CrossPromoView, TheDimmerClosesWhenTheConfigurationSaysNothing) {
  MakeView();
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  input->Tap(0, {20, 20});
  host.Step(3);
  EXPECT_EQ(events, Events{"InterstitialClose DEFAULT com.maker.other"});
}

TEST_F(CrossPromoView, AClickOpensTheStorePageUnderItsKindsCampaignOrTheApplicationsLink) {
  MakeView();
  // The campaign is built from the last ad of the matching kind: "inter_" with "inter-7",
  // "banner_" with "ban-3". A screen ad uses its fixed name and no ad id.
  PlatformPluginManager::SetLastAd(Ad("AA", "inter-7"));
  PlatformPluginManager::SetLastBanner(Ad("AA", "ban-3"));
  pluginManager.local["appId"] = "com.maker.quenthal";
  struct Case {
    Kind kind;
    const char* campaign;
    PMAdType tracked;
  };
  // A screen ad's click is tracked as an interstitial one, although its campaign is its own.
  for (const Case& c : {Case{Kind::rect, "inter_inter-7", PMAdType::interstitial},
                        Case{Kind::fullscreen, "inter_inter-7", PMAdType::interstitial},
                        Case{Kind::banner, "banner_ban-3", PMAdType::banner},
                        Case{Kind::screen_ad, "screen_ad", PMAdType::interstitial}}) {
    SCOPED_TRACE(c.campaign);
    pluginManager.storePages.clear();
    pluginManager.storeCampaigns.clear();
    // Read anew each round, because three of the four cases add to the same interstitial count.
    const int clicks = PMAdTracker::Clicks("AA", c.tracked);
    if (c.kind == Kind::banner) view->ShowBanner(Creative(c.kind), "DEFAULT", Picture(1000, 100), false);
    else if (c.kind == Kind::screen_ad) view->ShowScreenAd(ScreenAd(0.3f, PMCrossPromoCreativeAligment::center), "DEFAULT", Picture(600, 300));
    else view->ShowInterstitial(Creative(c.kind), "DEFAULT", Picture(600, 1000));
    TapQuad("GetIt");
    EXPECT_EQ(pluginManager.storePages, std::vector<std::string>{"com.maker.other"});
    EXPECT_EQ(pluginManager.storeCampaigns, std::vector<std::string>{c.campaign});
    EXPECT_EQ(PMAdTracker::Clicks("AA", c.tracked), clicks + 1);
    // A banner survives its click, so it has to be hidden before the next round. Calling both
    // hides for every kind is harmless, as each ignores what is not its own.
    view->HideBanner();
    view->HideScreenAd();
    EXPECT_FALSE(view->IsDisplayed());
  }
  EXPECT_EQ(openedUrls, std::vector<std::string>{});

  pluginManager.storePages.clear();
  // With a link of its own, the application opens that address in place of the store page, not in
  // addition to it.
  application->link = "https://maker.test/other";
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  TapQuad("GetIt");
  EXPECT_EQ(openedUrls, std::vector<std::string>{"https://maker.test/other"});
  EXPECT_EQ(pluginManager.storePages, std::vector<std::string>{});
}

// The close event must come when the view has already let go of the old creative. Raised earlier,
// the show inside it would be refused as busy, or the rest of the closing would remove the new
// picture and its camera use.
TEST_F(CrossPromoView, AListenerMayShowTheNextCreativeWhileTheLastOneCloses) {
  MakeView();
  const auto next = Picture(600, 1000);
  view->InterstitialCloseEvent.Add([&](const std::string&, const auto&) {
    view->ShowInterstitial(Creative(Kind::rect), "NEXT", next);
  });
  view->ShowInterstitial(Creative(Kind::rect), "DEFAULT", Picture(600, 1000));
  TapQuad("Close");
  EXPECT_TRUE(view->IsDisplayed());
  EXPECT_EQ(view->Location(), "NEXT");
  EXPECT_EQ(view->CreativeTexture(), next);
  EXPECT_NE(::Engine::RuntimePictures::Find(PMCrossPromoObject::CreativePicture), nullptr);
  // The first creative's use was returned and the next one took its own, so exactly one remains.
  EXPECT_EQ(PMCameraControler::CameraSemafor(), 1);
}

}  // namespace
}  // namespace PM::Testing
