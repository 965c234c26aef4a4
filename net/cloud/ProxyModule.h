#pragma once
// The cloud client's proxy module (desktop stand-in: it starts and stops).

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Proxy {

class ProxyModule : public TarvoskCloudModule {};

}  // namespace TarvoskCloud::Proxy
