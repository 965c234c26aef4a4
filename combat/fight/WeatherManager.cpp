#include "combat/fight/WeatherManager.h"

#include "combat/fight/GameManager.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

namespace {

// The first arenas never have weather.
constexpr int32_t LastArenaWithoutWeather = 3;

}  // namespace

void WeatherManager::Start() {
  const GameManager* fight = GameManager::Instance();
  if (!fight || (fight->EnvironmentID >= 0 && fight->EnvironmentID <= LastArenaWithoutWeather)) return;
  weatherSystems = {{EnumWeatherType::Rain, Weather_RainPrefab}, {EnumWeatherType::Snow, Weather_SnowPrefab}};
  // The weather only changes the look: drawn from the presentation stream,
  // it moves no fight.
  const auto weather = static_cast<EnumWeatherType>(
      ::Engine::PresentationRandom::Range(0, static_cast<int32_t>(EnumWeatherType::Count)));
  const auto found = weatherSystems.find(weather);
  if (found == weatherSystems.end()) return;
  ::Engine::Transform* parent = WeatherContainer ? WeatherContainer->GetTransform() : nullptr;
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(found->second, parent);
  if (!made) return;
  ::Engine::Transform* t = made->GetTransform();
  t->SetLocalScale(::Engine::Vector3::one());
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalEulerZ(0);
}

}  // namespace Quenthal
