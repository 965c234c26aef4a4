/*
 * Registers builders for the icons, sparks and bursts of the currency fly-in and for its one
 * shared label, and creates the manager that uses them. The kArt table drives all of it: a row's
 * word gives both the picture name and the template paths, and its glow tints the effects.
 * Registration must come before the manager is built, because the manager makes its pools from
 * these templates when it wakes.
 */
#include "game/content/CurrencyFlyInContent.h"

#include <array>
#include <string>

#include "app/widgets/UICurrencyIconAnimationHelper.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/hub/CurrencyAnimationManager.h"

namespace Quenthal {
namespace {

using Engine::Color;
using Kind = CurrencyAnimationManager::Kind;

// Each kind's word (its pictures are "flyIn" + word) and the colour of its
// sparks and burst.
struct KindArt {
  const char* word;
  Color glow;
};
// A row's index is also its index in the manager's templates, so the rows must follow the order of
// Kind. If KindCount grows without a new row here, the last word is null and cannot be joined into
// a path.
const std::array<KindArt, CurrencyAnimationManager::KindCount> kArt{{
    {"Coin", Color::FromBytes(255, 206, 64, 255)},
    {"Diamond", Color::FromBytes(120, 250, 110, 255)},
    {"Ingot", Color::FromBytes(170, 176, 255, 255)},
    {"MissionPoints", Color::FromBytes(255, 160, 70, 255)},
    {"Ruby", Color::FromBytes(255, 96, 96, 255)},
    {"VipPoints", Color::FromBytes(255, 200, 90, 255)},
    {"ChestTokens", Color::FromBytes(140, 214, 255, 255)},
    {"SpinTokensGreen", Color::FromBytes(120, 246, 140, 255)},
    {"SpinTokensRed", Color::FromBytes(255, 110, 110, 255)},
    {"SkipTokens", Color::FromBytes(236, 130, 214, 255)},
}};

// The gained amount: warm gold on a dark brown rim, readable over any screen.
const Color kLabelColor = Color::FromBytes(255, 226, 120, 255);
const Color kLabelOutline = Color::FromBytes(70, 32, 12, 255);
constexpr int kLabelPixels = 34;

// For example "Icon" and "Coin" give "UI/CurrencyFlyIn/IconCoin". Registering, unregistering and
// the manager all go through here, so the paths cannot drift apart.
std::string PathOf(const char* part, const char* word) {
  return std::string(kCurrencyFlyInTemplateFolder) + part + word;
}
const std::string& LabelPath() {
  static const std::string path = std::string(kCurrencyFlyInTemplateFolder) + "Label";
  return path;
}

// A particle effect with its picture; the window draws no particles yet, so
// the picture is what shows.
struct EffectLook {
  // Also decides whether the effect plays on waking: a looping one starts by itself, a single one
  // waits to be played.
  bool loop;
  float rate;
  float speed;
  float size;
  float lifetime;
  float duration;
};

// Makes an object without a parent whose picture and particles both take the glow, its alpha
// included.
Engine::GameObject* BuildEffect(const char* name, const char* picture, Color glow, EffectLook look) {
  Engine::GameObject* object = UIChild(name, nullptr, {0, 0, 0});
  AddUISprite(object, kHudCollection, picture)->SetColor(glow);
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  particles->SetLoop(look.loop);
  particles->SetPlayOnAwake(look.loop);
  particles->SetRateOverTime(look.rate);
  particles->SetStartSpeed(look.speed);
  particles->SetStartSize(look.size);
  particles->SetStartLifetime(look.lifetime);
  particles->SetDuration(look.duration);
  particles->SetStartColor(glow);
  return object;
}

Engine::GameObject* BuildIcon(const KindArt& art) {
  Engine::GameObject* icon = UIChild((std::string("FlyIn") + art.word).c_str(), nullptr, {0, 0, 0});
  AddUISprite(icon, kHudCollection, std::string("flyIn") + art.word);
  icon->AddComponent<UICurrencyIconAnimationHelper>();
  return icon;
}

// The spark glints on the icon while it flies: shown with the icon.
Engine::GameObject* BuildSpark(const KindArt& art) {
  // With 20 sparks a second living 0.4 seconds each, about 8 are in the air at a time.
  return BuildEffect("Spark", "flyInSpark", art.glow, {true, 20, 30, 6, 0.4f, 1});
}

// The burst rests clear until it plays and flashes its picture.
Engine::GameObject* BuildBurst(const KindArt& art) {
  // Alpha 0 hides the picture at rest. The emission of 120 a second for 0.2 seconds comes to about
  // 24 sparks.
  Engine::GameObject* burst = BuildEffect("Burst", "flyInBurst", art.glow.WithAlpha(0), {false, 120, 140, 10, 0.4f, 0.2f});
  // BuildEffect gave the particles the clear colour as well; without this they would stay
  // invisible when the burst plays.
  burst->GetComponent<Engine::ParticleSystem>()->SetStartColor(art.glow);
  return burst;
}

// One label serves all the kinds, so its colours are fixed and do not follow a kind's glow.
Engine::GameObject* BuildLabel() {
  Engine::GameObject* object = UIChild("FlyInLabel", nullptr, {0, 0, 0});
  Orvandel::Localization::TextMeshOutline* label =
      AddUILabel(object, kLabelPixels, 320, 60, false, [](Orvandel::Localization::TextMeshOutline& l) {
        l.outlineColor = kLabelOutline;
        l.baseShift = {0.3f, 0, 0};
      });
  label->SetColor(kLabelColor);
  return object;
}

}  // namespace

void RegisterCurrencyFlyInTemplates() {
  for (const KindArt& art : kArt) {
    // The builders run after this loop has ended. Capturing by reference still holds, because it
    // refers to the row in kArt, which lasts as long as the program.
    Engine::Templates::Register(PathOf("Icon", art.word), [&art] { return BuildIcon(art); });
    Engine::Templates::Register(PathOf("Spark", art.word), [&art] { return BuildSpark(art); });
    Engine::Templates::Register(PathOf("Burst", art.word), [&art] { return BuildBurst(art); });
  }
  Engine::Templates::Register(LabelPath(), [] { return BuildLabel(); });
}

// Has to remove the same paths that RegisterCurrencyFlyInTemplates adds; a new part needs a line
// in both.
void UnregisterCurrencyFlyInTemplates() {
  for (const KindArt& art : kArt) {
    Engine::Templates::Unregister(PathOf("Icon", art.word));
    Engine::Templates::Unregister(PathOf("Spark", art.word));
    Engine::Templates::Unregister(PathOf("Burst", art.word));
  }
  Engine::Templates::Unregister(LabelPath());
}

CurrencyAnimationManager* BuildCurrencyAnimationManager(Engine::Transform& parent) {
  // The templates are set before the manager wakes and makes its pools.
  Engine::Runtime::BuildScope scope(Engine::Runtime::Require());
  // The component is added inside the scope, so it does not wake before the paths below are filled
  // in. The scope closes as the function returns.
  auto* manager = UIChild("CurrencyAnimations", &parent, {0, 0, 0})->AddComponent<CurrencyAnimationManager>();
  for (size_t k = 0; k < kArt.size(); ++k)
    manager->templates[k] = {PathOf("Icon", kArt[k].word), PathOf("Spark", kArt[k].word),
                             PathOf("Burst", kArt[k].word)};
  manager->labelTemplate = LabelPath();
  return manager;
}

}  // namespace Quenthal
