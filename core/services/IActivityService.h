#pragma once

#include "core/ICoreService.h"

namespace Orvandel {

// The counted busy mode and the task worker. Its operations come with the
// activity service.
class IActivityService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel
