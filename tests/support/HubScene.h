#pragma once
// The hub reached as a player reaches it (HubBoot.h), for tests: a test that
// needs the core's save turns the offline mode off after. Fatal failures are
// the caller's to check (ASSERT_NO_FATAL_FAILURE).

#include <gtest/gtest.h>

#include "engine/testing/TestHost.h"
#include "tests/support/HubBoot.h"

namespace Quenthal::Testing {

inline void BootToHub(Engine::TestHost& host) { ASSERT_TRUE(ReachHub(host)) << "the hub loads"; }

}  // namespace Quenthal::Testing
