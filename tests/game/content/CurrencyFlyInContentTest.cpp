// The fly-in as the top bar's builder makes it: every kind's icon, spark and
// burst pictured from the "Hud" atlas with an authored picture behind each
// name, the spark glinting while its icon shows, the burst clear until it
// plays, and the label in warm text on a dark outline.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/widgets/UICurrencyIconAnimationHelper.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "screens/hub/CurrencyAnimationManager.h"

namespace {

using namespace Quenthal;
using Kind = CurrencyAnimationManager::Kind;

class CurrencyFlyInContent : public ::testing::Test {
 protected:
  CurrencyFlyInContent() {
    RegisterUIAtlases();
    RegisterCurrencyFlyInTemplates();
    bar = Engine::GameObject::Create("TopHUD");
    manager = BuildCurrencyAnimationManager(*bar->GetTransform());
  }
  ~CurrencyFlyInContent() override {
    // The bar goes before the templates are unregistered, so the templates stay registered for as
    // long as the objects under it are in place.
    Engine::Object::Destroy(bar);
    UnregisterCurrencyFlyInTemplates();
  }

  // The sprite is named in the atlas and its picture is authored.
  static void ExpectPictured(const Engine::Sprite* sprite, const std::string& name) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteName(), name);
    EXPECT_EQ(sprite->Collection(), Engine::SpriteCollection::Get(kHudCollection));
    EXPECT_NE(sprite->CurrentSprite(), nullptr) << name << " is not in the atlas";
    // The atlas entry and the file are checked apart, so a failure tells which of the two is
    // absent. For Coin the name is flyInCoin and the file is flyInCoin.svg in the collection's
    // folder.
    EXPECT_TRUE(std::filesystem::exists(Engine::Resources::Root() / "Sprites" / kHudCollection / (name + ".svg")))
        << name;
  }

  Engine::TestHost host;
  Engine::GameObject* bar = nullptr;
  CurrencyAnimationManager* manager = nullptr;
};

TEST_F(CurrencyFlyInContent, EveryKindFliesItsOwnPictureWithASparkAndABurst) {
  // The order must follow the Kind enum, because k both indexes this list and is cast to Kind. A
  // new kind needs its word at the same place here.
  const char* words[] = {"Coin",      "Diamond",     "Ingot",           "MissionPoints", "Ruby",
                         "VipPoints", "ChestTokens", "SpinTokensGreen", "SpinTokensRed", "SkipTokens"};
  EXPECT_EQ(manager->GetGameObject()->Layer(), kUILayer);
  for (int k = 0; k < CurrencyAnimationManager::KindCount; ++k) {
    SCOPED_TRACE(words[k]);
    const auto& state = manager->State(static_cast<Kind>(k));
    ASSERT_EQ(state.objects.size(), 30u);
    // The first of the thirty stands for the rest, and likewise the first of the ten bursts below.
    Engine::GameObject* icon = state.objects.front().Get();
    EXPECT_NE(icon->GetComponent<UICurrencyIconAnimationHelper>(), nullptr);
    EXPECT_EQ(icon->Layer(), kUILayer);
    ExpectPictured(icon->GetComponent<Engine::Sprite>(), std::string("flyIn") + words[k]);

    // The spark is looked up by position, so it has to stay the icon's first child.
    Engine::GameObject* spark = icon->GetTransform()->GetChild(0)->GetGameObject();
    ExpectPictured(spark->GetComponent<Engine::Sprite>(), "flyInSpark");
    const auto* sparkParticles = spark->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(sparkParticles, nullptr);
    EXPECT_TRUE(sparkParticles->Loop() && sparkParticles->PlayOnAwake()) << "it shows whenever its icon does";

    ASSERT_EQ(state.sparksTopHUDParticles.size(), 10u);
    const Engine::ParticleSystem* burst = state.sparksTopHUDParticles.front().Get();
    EXPECT_FALSE(burst->PlayOnAwake());
    const auto* flash = burst->GetComponent<Engine::Sprite>();
    ExpectPictured(flash, "flyInBurst");
    EXPECT_EQ(flash->GetColor().a, 0) << "clear until it plays";
  }
}

TEST_F(CurrencyFlyInContent, TheLabelIsWarmTextOnADarkOutline) {
  ASSERT_EQ(manager->labelObjects.size(), 3u);
  const auto* label = manager->labelObjects.front().Get();
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->OutlinesObject(), nullptr) << "the outline copies are made with the label";
  const Engine::Color text = label->Color();
  EXPECT_GT(text.r, 0.9f);
  // Warmth is red well above blue: white gives a difference of 0 and fails, while red 1 with blue
  // 0.5 passes.
  EXPECT_GT(text.r, text.b + 0.3f) << "a warm colour";
  const Engine::Color outline = label->OutlineColor();
  // The limit is on the sum of the channels: 0.2 in each gives 0.6 and passes, a middle grey gives
  // 1.5 and fails.
  EXPECT_LT(outline.r + outline.g + outline.b, 0.8f) << "a dark outline";
}

}  // namespace
