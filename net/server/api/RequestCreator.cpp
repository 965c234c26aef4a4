/*
 * Builds each ghost-store form on the bare form base, so no player or session fields get in.
 */
#include "net/server/api/RequestCreator.h"

namespace OPLUX {

AnonymousWWWFormBase RequestCreator::SetGhostData(const std::optional<std::string>& data) {
  AnonymousWWWFormBase form;
  form.AddField("AD", data);
  return form;
}

AnonymousWWWFormBase RequestCreator::GetGhostData() {
  AnonymousWWWFormBase form;
  form.AddField("V", "1");
  return form;
}

}  // namespace OPLUX
