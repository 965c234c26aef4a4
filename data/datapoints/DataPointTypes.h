#pragma once

namespace Orvandel::DataPoints {

// The data-point service as a plain core service, and its configuration.
void RegisterDataPointServices();
void RegisterDataPointConfiguration();

}  // namespace Orvandel::DataPoints
