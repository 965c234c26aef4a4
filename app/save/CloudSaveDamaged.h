#pragma once
// Whether the cloud save is damaged: the data service's default cloud
// container is marked as holding data of a bad format. Such a container
// cannot become ready until the core starts again, so whatever waits for the
// save gives up or asks to start over.

#include "core/Core.h"
#include "data/IDataService.h"

namespace Quenthal {

inline bool IsCloudSaveDamaged(const Orvandel::Data::IDataService& data) {
  return !data.IsDataFormatCorrect(data.DefaultCloudContainerKeyRef());
}

// The running core's; false while no core runs.
inline bool IsCloudSaveDamaged() {
  if (!Orvandel::Core::IsInitialized()) return false;
  const Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  return data && IsCloudSaveDamaged(*data);
}

}  // namespace Quenthal
