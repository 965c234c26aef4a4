#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Data {

// The data service (profiles, containers, properties). Its operations come
// with the data service itself; the module core only needs the type.
class IDataService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel::Data
