// The Fight button's shared entrance flash on a bare UI scene: the flare's
// action on its beat, the outlines' rings, the layers hidden at the end, and
// the effects' pictures flashing only where the screen asks for it.

#include "screens/FightButtonFlash.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UITestScene.h"

namespace Quenthal {
namespace {

using Engine::Testing::UITestScene;

// Builds a layer that starts inactive and fully transparent, so that being visible later can only
// come from the flash. The size of 586 by 172 is the base for the rings: the outline ends 48 wider
// and 50 taller, the mask outline 148 wider and 150 taller.
Engine::SlicedSprite* Layer(const char* name, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetActive(false);
  auto* sprite = object->AddComponent<Engine::SlicedSprite>();
  sprite->SetDimensions({586, 172});
  sprite->SetAlpha(0);
  return sprite;
}

TEST(FightButtonFlash, TheFlareComesOnItsBeatTheOutlinesRingAndTheLayersHide) {
  for (bool pictures : {true, false}) {
    SCOPED_TRACE(pictures ? "pictures flash" : "effects only play");
    UITestScene scene;
    Engine::GameObject* button = Engine::GameObject::Create("Fight");
    // Starting at half size makes the final check for scale 1 meaningful, since an untouched
    // button would still be at 0.5.
    button->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    FightButtonFlash flash;
    flash.button = button->GetTransform();
    flash.background = Layer("Background", button->GetTransform());
    flash.outline = Layer("Outline", button->GetTransform());
    flash.mask = Layer("Mask", button->GetTransform());
    flash.maskOutline = Layer("MaskOutline", button->GetTransform());
    Engine::GameObject* burst = Engine::GameObject::Create("Burst", button->GetTransform());
    flash.explodeSparksAbove = burst->AddComponent<Engine::ParticleSystem>();
    // The picture sits on the same object as the particle system handed to the flash, and starts
    // invisible so that any flash shows as alpha above zero.
    auto* picture = burst->AddComponent<Engine::Sprite>();
    picture->SetAlpha(0);
    flash.flashPictures = pictures;
    int flares = 0;
    Engine::Sequence run = Engine::Tweens::NewSequence();
    flash.Insert(run, 0.5f, [&flares] { ++flares; });
    run.SetUpdate(true);
    EXPECT_TRUE(flash.mask->GetGameObject()->ActiveSelf()) << "the layers show at once";

    // The flash was inserted at 0.5 s, so this point is 0.15 s into it, before the flare's beat.
    scene.host.StepSeconds(0.65);
    EXPECT_EQ(flares, 0);
    EXPECT_GT(flash.mask->Alpha(), 0.5f) << "fading in";
    // The clock is now at 0.85 s, just past the beat at 0.5 + 0.3 = 0.8 s.
    scene.host.StepSeconds(0.2);
    EXPECT_EQ(flares, 1) << "0.3 s after the start";
    // One comparison covers both passes: the alpha must rise when pictures are asked for and stay
    // at zero when they are not.
    EXPECT_EQ(picture->Alpha() > 0, pictures);
    scene.host.StepSeconds(1.0);
    EXPECT_EQ(flares, 1);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(flash.outline->Dimensions(), (Engine::Vector2{634, 222}));
    EXPECT_EQ(flash.maskOutline->Dimensions(), (Engine::Vector2{734, 322}));
    // The background is left out of this list because it is the one layer that stays on, at full
    // alpha.
    for (Engine::SlicedSprite* hidden : {flash.outline.Get(), flash.mask.Get(), flash.maskOutline.Get()})
      EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(flash.background->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(flash.background->Alpha(), 1);
  }
}

}  // namespace
}  // namespace Quenthal
