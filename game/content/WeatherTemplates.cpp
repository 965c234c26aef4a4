#include "game/content/WeatherTemplates.h"

#include <array>

#include "combat/presentation/FallingSheets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"

namespace Quenthal {
namespace {

// One layer of sheets: how fast it falls and sways, how strongly it shows.
struct SheetLayer {
  const char* name;
  float fallSpeed;
  float swayAmplitude;
  float swayPeriod;
  float alpha;
  // The far layer shows the picture turned half round (the streaks keep
  // their slant), so the two never line up.
  bool turned;
};

struct Weather {
  const char* name;
  const char* picture;
  std::array<SheetLayer, 2> layers;
};

const Weather kRain = {"Weather_Rain",
                       "weatherRain",
                       {{{"Far", 1100, 0, 1, 0.45f, true}, {"Near", 1600, 0, 1, 0.8f, false}}}};
const Weather kSnow = {"Weather_Snow",
                       "weatherSnow",
                       {{{"Far", 90, 18, 5.5f, 0.6f, true}, {"Near", 160, 30, 4, 0.95f, false}}}};

constexpr int kSheetsPerLayer = 2;
// Slightly in front of the far layer, so near drops cover far ones.
constexpr float kLayerDepthStep = 0.5f;

Engine::GameObject* Build(const Weather& weather) {
  Engine::GameObject* root = Engine::GameObject::Create(weather.name);
  float depth = 0;
  for (const SheetLayer& layer : weather.layers) {
    Engine::GameObject* holder = Engine::GameObject::Create(layer.name, root->GetTransform());
    holder->GetTransform()->SetLocalPosition({0, 0, depth});
    depth -= kLayerDepthStep;
    auto* falling = holder->AddComponent<FallingSheets>();
    for (int i = 0; i < kSheetsPerLayer; ++i) {
      Engine::GameObject* sheet = Engine::GameObject::Create("Sheet", holder->GetTransform());
      Engine::Sprite* picture = AddUISprite(sheet, kArenasCollection, weather.picture);
      picture->SetColor(Engine::Color::white().WithAlpha(layer.alpha));
      picture->SetFlipX(layer.turned);
      picture->SetFlipY(layer.turned);
      const Engine::SpriteDefinition* definition = picture->CurrentSprite();
      falling->sheetHeight = definition ? definition->bounds.height : 0;
      sheet->GetTransform()->SetLocalPosition({0, falling->sheetHeight * static_cast<float>(i), 0});
      falling->sheets.emplace_back(sheet->GetTransform());
    }
    falling->fallSpeed = layer.fallSpeed;
    falling->swayAmplitude = layer.swayAmplitude;
    falling->swayPeriod = layer.swayPeriod;
  }
  return root;
}

}  // namespace

void RegisterWeatherTemplates() {
  Engine::Templates::Register(kRainTemplatePath, [] { return Build(kRain); });
  Engine::Templates::Register(kSnowTemplatePath, [] { return Build(kSnow); });
}

}  // namespace Quenthal
