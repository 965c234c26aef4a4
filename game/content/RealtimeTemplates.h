#pragma once
// The real-time layer's object template "PhotonConnector": the connection
// component on an object of its own, which the facade instantiates at each
// connect.

namespace Quenthal {

void RegisterRealtimeTemplates();

}  // namespace Quenthal
