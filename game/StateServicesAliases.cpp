// The central state's neighbours for cloud save aliases and data conflicts.
#include "game/StateServices.h"

namespace Quenthal {

void RegisterAliasesServices() {}

}  // namespace Quenthal
