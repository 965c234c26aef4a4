#include "screens/inventory/EQManager.h"

namespace Quenthal {

void EQManager::Play() {
  ++plays_;
  playing_ = true;
  StopRoutine(stopping_);
  stopping_ = StartRoutine(StopAfterPlay());
}

::Engine::Routine EQManager::StopAfterPlay() {
  co_await ::Engine::WaitForSeconds{PlaySeconds};
  playing_ = false;
}

}  // namespace Quenthal
