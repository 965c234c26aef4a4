#pragma once
// The old place of CurrentSource: it lives with the remote parameters, the
// lowest folder that reads a current source.
#include "config/CurrentSource.h"
