#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Localization {

// Texts by key in the player's language. Its operations come with the
// localization service.
class ILocalizationService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel::Localization
