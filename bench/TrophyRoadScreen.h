#pragma once
// The trophy road's screen built from its shipped template for the
// benchmarks, without its popup frame: the road's model with the shipped
// sections, the screen, and the strip emptied between runs.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/TrophyRoadContent.h"
#include "game/content/UIAtlases.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/TrophyRoadPopupController.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Bench {

// The road's model with `document`; null when it does not read.
inline Quenthal::TrophyRoadManager* TrophyRoadWith(const std::string& document) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(document);
  if (!read.ok) return nullptr;
  auto* road = Engine::GameObject::Create("TrophyRoadManager")->AddComponent<Quenthal::TrophyRoadManager>();
  road->SetSectionsData(read.value);
  road->SetRewardFallbacks(read.value);
  return road;
}

inline Quenthal::TrophyRoadManager* ShippedTrophyRoad() {
  const std::optional<std::string> shipped =
      Engine::Resources::LoadText(Quenthal::TrophyRoadDataHandler::dataSet.jsonPath);
  return TrophyRoadWith(shipped.value_or(""));
}

inline Quenthal::TrophyRoadPopupController* BuildTrophyRoadScreen() {
  Quenthal::RegisterUIAtlases();
  Quenthal::RegisterRewardIconTemplates();
  Quenthal::PopupFinish finish = Quenthal::TrophyRoadScreenParts();
  Engine::GameObject* root = Engine::GameObject::Create("TrophyRoad");
  finish(*root);
  return root->GetComponent<Quenthal::TrophyRoadPopupController>();
}

// The strip's sections gone, as before its first build.
inline void ClearTrophyRoadStrip(Quenthal::UITrophyRoadSectionsController& strip, Engine::TestHost& host) {
  for (auto& section : strip.sections)
    if (auto* s = section.Get()) Engine::Object::Destroy(s->GetGameObject());
  strip.sections.clear();
  strip.posHorizLastSectionRightEdge = 0;
  strip.isSetFirstSection = false;
  host.Step();
}

}  // namespace Bench
