#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Audio {

// The framework's audio service; this system has no implementation.
class IAudioService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel::Audio
