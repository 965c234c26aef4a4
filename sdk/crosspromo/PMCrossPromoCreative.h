#pragma once
// One creative of a promoted application: an interstitial picture, a banner
// or a screen advertisement, with its weight in the application's draw and
// the address of the one image that suits this screen. A creative refers to
// its application without owning it: the application owns its creatives,
// and a creative kept past a newer document finds its application gone.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "sdk/crosspromo/PMCrossPromoTypes.h"

namespace Engine {
class JsonValue;
}

namespace PM {

class PMCrossPromoApplication;

class PMCrossPromoCreative {
 public:
  using AppLink = std::weak_ptr<PMCrossPromoApplication>;

  PMCrossPromoCreative(AppLink app, float chance, std::string link, int32_t type);
  PMCrossPromoCreative(AppLink app, float chance, std::string link, PMCrossPromoCreativeType type);
  // The extra data a document may give is not kept.
  PMCrossPromoCreative(AppLink app, float chance, std::string link, int32_t type, const ::Engine::JsonValue& data);
  PMCrossPromoCreative(AppLink app, float chance, std::string link, PMCrossPromoCreativeType type,
                       const ::Engine::JsonValue& data);
  virtual ~PMCrossPromoCreative() = default;

  // The entry's 1-based place in the application's creative list.
  std::string Id;
  AppLink App;
  // The weight: the document's percentage divided by 100.
  float PercentageChance = 0;
  // domain + the chosen image's path.
  std::string Link;
  PMCrossPromoCreativeType Type = PMCrossPromoCreativeType::rect;
};

class PMCrossPromoScreenAd final : public PMCrossPromoCreative {
 public:
  PMCrossPromoScreenAd(AppLink app, float chance, std::string link, int32_t type, ::Engine::Vector2 position,
                       float screenAdHeight, int32_t aligment);

  // A share of the screen height.
  float ScreenAdHeight = 0;
  PMCrossPromoCreativeAligment Aligment = PMCrossPromoCreativeAligment::center;
  // Shares of the screen: horizontal, vertical.
  ::Engine::Vector2 Position;
};

}  // namespace PM
