#pragma once
// The game's remote data sets prepared in the order the game state's set-up
// takes them: the balance tables first, then each feature's data set, each
// by its loader's TryToPrepareData. Main thread.

namespace Quenthal {

void PrepareAllDataSets();

}  // namespace Quenthal
