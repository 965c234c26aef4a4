/*
 * Finds a running service by pointer identity and returns a weak reference to it.
 */
#include "core/ServiceLink.h"

#include "core/Core.h"
#include "core/initialization/CoreInitializer.h"

namespace Orvandel {

std::weak_ptr<void> LifetimeOfService(const ICoreService* service) {
  // Null leaves before the core is touched.
  if (!service) return {};
  for (const auto& entry : Core::CoreInitializer().Services())
    if (entry->ServiceInstance() == service) return entry->ServiceObject();
  return {};
}

}  // namespace Orvandel
