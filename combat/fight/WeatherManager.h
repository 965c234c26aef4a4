#pragma once
// The fight's weather: on some arenas a random rain or snow, drawn once
// when the fight scene starts and created under the weather container.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

enum class EnumWeatherType : int32_t { None = 0, Rain = 1, Snow = 2, Count = 3 };

class WeatherManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<WeatherManager> {
 public:
  // Object templates by resource path.
  std::string Weather_RainPrefab;
  std::string Weather_SnowPrefab;
  ::Engine::Handle<::Engine::GameObject> WeatherContainer;
  std::map<EnumWeatherType, std::string> weatherSystems;

 protected:
  void Start() override;
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace Quenthal
