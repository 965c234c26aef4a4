#pragma once
// The skin row record the heroes' screens show. The skins collection in
// state/ builds the rows, so the record is declared beside it.

#include "state/UISkinData.h"
