#include "game/content/GameResultBannerContent.h"

#include <array>
#include <string>

#include "app/popups/PopupController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/ChestTokensRewardContent.h"
#include "game/content/UIParts.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"

namespace Quenthal {
namespace {

using Engine::Transform;
using Engine::Vector3;

constexpr const char* kArt = kGameResultBannerCollection;
// The dimmer covers any window shape around the panel.
constexpr float kDimmerWidth = 4000, kDimmerHeight = 2400;
constexpr float kStarSpacing = 86;
// The entry keeps the banner's container at z 0, so its parts stand in
// front of the panel from here.
constexpr float kBannerZ = -3;
// The ribbon's caption rises to the top of the ribbon from here.
constexpr float kRibbonTextStartY = 0;
// The chest widget's holder: the widget reaches 212 left and 142 right of it,
// 114 above it (the chest's top) and, with its refill panel open, 174 below.
constexpr float kChestProgressX = 35, kChestProgressY = -42;

Engine::Sprite* Picture(const char* name, Transform* parent, Vector3 at, const char* art, float w, float h) {
  return AddUISprite(UIChild(name, parent, at), kArt, art, w, h);
}

Engine::ParticleSystem* Effect(const char* name, Transform* parent, Vector3 at, const char* art, float w, float h) {
  return AddPictureBurst(Picture(name, parent, at, art, w, h));
}

GameResultPopupTweens::Label* Caption(Transform* parent, const char* key, Engine::Color color) {
  auto* label = AddUILabel(UIChild("Label", parent, {0, 4, -0.02f}), 44, 300, 56);
  label->SetText(key);
  label->SetColor(color);
  return label;
}

void BuildVictory(Transform* result, GameResultPopupTweens& t) {
  Transform* victory = UIChild("ContainerResultVictory", result, {0, 0, kBannerZ})->GetTransform();
  t.containerResultVictory = victory;

  Transform* rays = UIChild("ContainerLightRays", victory, {0, 0, 0.02f})->GetTransform();
  t.containerLightRays = rays;
  t.containerLightRaysBig = Picture("ContainerLightRaysBig", rays, {0, 0, 0.02f}, "ResultBannerRaysBig", 440, 440)
                                ->GetTransform();
  t.containerLightRaysSmall =
      Picture("ContainerLightRaysSmall", rays, {0, 0, 0.01f}, "ResultBannerRaysSmall", 300, 300)->GetTransform();
  t.particleVictoryGlowBottom = Effect("ParticleVictoryGlowBottom", victory, {0, -40, 0.015f}, "ResultBannerGlow", 360, 140);
  t.particleVictoryGlowTop = Effect("ParticleVictoryGlowTop", victory, {0, 90, 0.015f}, "ResultBannerGlow", 300, 150);

  Engine::Sprite* left = Picture("SpriteVictoryFlagLeft", victory, {-196, 24, 0.03f}, "ResultBannerFlagVictory", 140, 180);
  Engine::Sprite* right = Picture("SpriteVictoryFlagRight", victory, {196, 24, 0.03f}, "ResultBannerFlagVictory", 140, 180);
  right->SetFlipX(true);
  t.spriteVictoryFlagLeft = left;
  t.spriteVictoryFlagRight = right;
  t.spriteCrown = Picture("SpriteCrown", victory, {0, 0, 0.01f}, "ResultBannerCrown", 120, 90);

  Transform* text = UIChild("ContainerTextVictory", victory, {0, kRibbonTextStartY, -0.03f})->GetTransform();
  t.containerTextVictory = text;
  AddUISprite(text->GetGameObject(), kArt, "ResultBannerRibbonVictory", 440, 100);
  Caption(text, "ID_VICTORY", Engine::Color::FromBytes(255, 246, 200));

  Transform* stars = UIChild("ContainerStars", victory, {0, -78, -0.05f})->GetTransform();
  t.containerStars = stars;
  for (size_t i = 0; i < 3; ++i) {
    // The middle star stands a little higher.
    const Vector3 at{(static_cast<float>(i) - 1) * kStarSpacing, i == 1 ? 10.0f : 0.0f, 0};
    const std::string n = std::to_string(i + 1);
    t.spriteStarsEmpty[i] = Picture(("SpriteStarEmpty" + n).c_str(), stars, at, "ResultStarEmpty", 74, 74);
    t.spriteStarsFull[i] =
        Picture(("SpriteStarFull" + n).c_str(), stars, {at.x, at.y, -0.01f}, "ResultStarFull", 74, 74);
    t.particleStars[i] =
        Effect(("ParticleStar" + n).c_str(), stars, {at.x, at.y, -0.02f}, "ResultStarSparkle", 120, 120);
  }

  t.particleVictoryShine = Effect("ParticleVictoryShine", victory, {0, 30, -0.06f}, "ResultBannerShine", 200, 200);
  t.particleVictorySparks = Effect("ParticleVictorySparks", victory, {0, 60, -0.07f}, "ResultBannerSparks", 300, 200);
  t.particleConfettiLeft = Effect("ParticleConfettiLeft", victory, {-230, 70, -0.08f}, "ResultBannerConfetti", 180, 180);
  t.particleConfettiRight = Effect("ParticleConfettiRight", victory, {230, 70, -0.08f}, "ResultBannerConfetti", 180, 180);
}

void BuildDefeat(Transform* result, GameResultPopupTweens& t) {
  Transform* defeat = UIChild("ContainerResultDefeat", result, {0, 0, kBannerZ})->GetTransform();
  t.containerResultDefeat = defeat;

  Engine::Sprite* left = Picture("SpriteDefeatFlagLeft", defeat, {-196, 16, 0.03f}, "ResultBannerFlagDefeat", 140, 180);
  Engine::Sprite* right = Picture("SpriteDefeatFlagRight", defeat, {196, 16, 0.03f}, "ResultBannerFlagDefeat", 140, 180);
  right->SetFlipX(true);
  t.spriteDefeatFlagLeft = left;
  t.spriteDefeatFlagRight = right;

  Transform* skull = UIChild("ContainerSkull", defeat, {0, 0, 0.01f})->GetTransform();
  t.containerSkull = skull;
  Engine::Sprite* boneLeft = Picture("SpriteBoneLeft", skull, {0, -6, 0.01f}, "ResultBannerBone", 150, 40);
  boneLeft->GetTransform()->SetLocalEulerZ(30);
  Engine::Sprite* boneRight = Picture("SpriteBoneRight", skull, {0, -6, 0.005f}, "ResultBannerBone", 150, 40);
  boneRight->GetTransform()->SetLocalEulerZ(-30);
  t.spriteBoneLeft = boneLeft;
  t.spriteBoneRight = boneRight;
  t.spriteSkull = Picture("SpriteSkull", skull, {0, 0, 0}, "ResultBannerSkull", 100, 110);

  Transform* ribbon = UIChild("Ribbon", defeat, {0, 0, -0.03f})->GetTransform();
  AddUISprite(ribbon->GetGameObject(), kArt, "ResultBannerRibbonDefeat", 440, 100);
  Caption(ribbon, "ID_DEFEAT", Engine::Color::FromBytes(226, 230, 238));
}

}  // namespace

void BuildGameResultBanner(Engine::GameObject& root, GameResultPopupTweens& tweens) {
  auto* popup = root.GetComponent<PopupController>();
  Transform* panel = popup && popup->Content ? popup->Content->GetTransform() : root.GetTransform();
  tweens.gameResultPopupController = root.GetComponent<GameResultPopupController>();

  // Behind the panel, dimming the fight; the entry fades it in.
  Engine::Sprite* dimmer =
      Picture("SpriteBackground", panel, {0, 0, 0.5f}, "ResultBannerDimmer", kDimmerWidth, kDimmerHeight);
  dimmer->SetColor({0, 0, 0, 0});
  tweens.spriteBackground = dimmer;

  // The whole banner moves and scales as one; the entry places it.
  Transform* result = UIChild("ContainerResult", panel, {0, tweens.sPosContainerResult, 0})->GetTransform();
  result->SetLocalScale({0.7f, 0.7f, 0.7f});
  tweens.containerResult = result;
  BuildVictory(result, tweens);
  BuildDefeat(result, tweens);

  // Under the PvP banner when the hero's rewards are used up for today.
  auto* limited = AddUILabel(UIChild("LabelTextRewardsLimited", panel, {0, -40, -3}), 30, 700, 44);
  limited->SetText("ID_REWARDS_LIMITED");
  limited->GetGameObject()->SetActive(false);
  tweens.labelTextRewardsLimited = limited;

  // The chest widget's progress stands here on a story result: centred under
  // the stars, with room under its boost bar for the refill panel above the
  // buttons' row, and right of the token reward it fills from.
  tweens.containerChestsProgressParent =
      UIChild("ContainerChestsProgressParent", panel, {kChestProgressX, kChestProgressY, -3})->GetTransform();
  // Left of it, the tokens the story fight won count up before they fly in;
  // the right is the reward icons' column. Its plates reach 95 left of this
  // and, with the bonus out, 223 right.
  tweens.chestTokensReward = BuildChestTokensReward(panel, {-360, 60, -3});

  // Bottom right, clear of the buttons' row.
  Engine::GameObject* skip = UIChild("ButtonSkipEntryAnimation", panel, {410, -275, -4});
  AddUISprite(skip, kArt, "ResultSkipButton", 120, 56);
  tweens.buttonSkipEntryAnimation = AddTapArea(skip, 120, 56);
  auto* caption = AddUILabel(UIChild("Label", skip->GetTransform(), {-18, 0, -0.02f}), 24, 70, 40);
  caption->SetText("ID_SKIP");
  skip->SetActive(false);
}

}  // namespace Quenthal
