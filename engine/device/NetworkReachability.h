#pragma once
// What the platform says about the device's network: none, mobile data or a
// local network (wired or wireless). It says nothing of whether any server
// answers.

#include <cstdint>

namespace Engine {

enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

}  // namespace Engine
