#pragma once
// The kinds of look a hero can wear; declared with the skins collection's
// other enumerations.

#include "state/SkinEnums.h"
