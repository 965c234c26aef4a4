#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Input {

// Input switches of the framework. Its operations come with the input
// service.
class IInputService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel::Input
