#include "screens/social/FriendlyBattlePopupNew.h"

#include <utility>

#include "core/logging/Log.h"

namespace Quenthal {

void FriendlyBattlePopupNew::Show(Action accept, Action cancel, Location location, const std::string& nickname) {
  if (shown_) return;
  shown_ = Shown{location, nickname, std::move(accept), std::move(cancel)};
  ::Orvandel::Log::Info("Friendly fight: challenge to " + nickname + " asked for");
}

void FriendlyBattlePopupNew::Confirm() {
  if (!shown_) return;
  const Action accept = std::move(shown_->accept);
  shown_.reset();
  accept.InvokeIfSet();
}

void FriendlyBattlePopupNew::Cancel() {
  if (!shown_) return;
  const Action cancel = std::move(shown_->cancel);
  shown_.reset();
  cancel.InvokeIfSet();
}

}  // namespace Quenthal
