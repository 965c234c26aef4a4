/*
 * Builds creatives by passing the constructor arguments down to the one constructor that takes the
 * enumerated type and sets the four members; Id stays empty until the maker of the creative fills
 * it in.
 */
#include "sdk/crosspromo/PMCrossPromoCreative.h"

#include <utility>

namespace PM {

// The cast checks no range, so the caller has to pass a number that the enumeration knows.
PMCrossPromoCreative::PMCrossPromoCreative(AppLink app, float chance, std::string link, int32_t type)
    : PMCrossPromoCreative(std::move(app), chance, std::move(link), static_cast<PMCrossPromoCreativeType>(type)) {}

PMCrossPromoCreative::PMCrossPromoCreative(AppLink app, float chance, std::string link, PMCrossPromoCreativeType type)
    : App(std::move(app)), PercentageChance(chance), Link(std::move(link)), Type(type) {}

PMCrossPromoCreative::PMCrossPromoCreative(AppLink app, float chance, std::string link, int32_t type,
                                           const ::Engine::JsonValue&)
    : PMCrossPromoCreative(std::move(app), chance, std::move(link), type) {}

PMCrossPromoCreative::PMCrossPromoCreative(AppLink app, float chance, std::string link, PMCrossPromoCreativeType type,
                                           const ::Engine::JsonValue&)
    : PMCrossPromoCreative(std::move(app), chance, std::move(link), type) {}

// The screen advertisement adds its own three members after the base is built. The alignment
// number is cast as unchecked as the type, and the shares are stored without being turned into
// pixels.
PMCrossPromoScreenAd::PMCrossPromoScreenAd(AppLink app, float chance, std::string link, int32_t type,
                                           ::Engine::Vector2 position, float screenAdHeight, int32_t aligment)
    : PMCrossPromoCreative(std::move(app), chance, std::move(link), type),
      ScreenAdHeight(screenAdHeight),
      Aligment(static_cast<PMCrossPromoCreativeAligment>(aligment)),
      Position(position) {}

}  // namespace PM
