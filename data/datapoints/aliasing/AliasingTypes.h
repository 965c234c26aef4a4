#pragma once
// Registration of the aliasing services, the records stored for remembered
// removals (the legacy one too) and their property handle types.

namespace Orvandel::DataPoints::Aliasing {

void RegisterAliasingTypes();

}  // namespace Orvandel::DataPoints::Aliasing
