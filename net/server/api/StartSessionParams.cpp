/*
 * Fills the form through AnonymousWWWForm's static helper without deriving from that class and
 * inheriting its fields.
 */
#include "net/server/api/StartSessionParams.h"

#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/OPLUXNodeSettings.h"

namespace OPLUX {

StartSessionParams::StartSessionParams() {
  AnonymousWWWForm::AddHashStampAndAuthForSession(*this, OPLUXNodeSettings::SessionSecret());
}

}  // namespace OPLUX
