/*
 * Counts queue cancellations, announcing each through QueueEmpty, and creates the single client on
 * demand.
 */
#include "net/oplux/Client.h"

namespace OPLUX {

void RequestQueue::CancelAll() {
  ++cancelCount_;
  QueueEmpty.Raise();
}

void OPLUXHandler::StartOPLUXManager() {
  if (!Client::instance_) Client::instance_ = std::make_unique<Client>();
}

}  // namespace OPLUX
