#pragma once
// A core service that an object subscribed to, held with the service's
// lifetime. The object may outlive the core that ran the service (a core
// reset, a restart), and must not ask the core for it again when it lets go:
// asking a core that is gone sets a new one up.

#include <memory>

namespace Orvandel {

class ICoreService;

// What keeps the running service alive; empty when the core does not run it.
std::weak_ptr<void> LifetimeOfService(const ICoreService* service);

template <class T>
class ServiceLink {
 public:
  ServiceLink() = default;
  // `service` should be one the core runs now (or null).
  explicit ServiceLink(T* service) : service_(service), life_(LifetimeOfService(service)) {}
  // The service while it lives, else null.
  T* Get() const { return life_.expired() ? nullptr : service_; }

 private:
  T* service_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace Orvandel
