/*
 * Passes game events to PM::Exponea and gives access to the play counters and common attributes.
 * The counters live in VARNSaveLoadManager, not in this object, while the attributes are a member
 * handed to the provider by address. The newest manager constructed becomes the shared instance.
 */
#include "config/ExponeaManager.h"

#include "app/save/VARNSaveLoadManager.h"
#include "engine/device/PlayerPrefs.h"
#include "sdk/providers/Exponea.h"

namespace Quenthal {

// ===== [Component and send path] =====

ExponeaManager::ExponeaManager() { instance_ = this; }

// Clears the pointer only if it is still this object's: when a second manager was built before the
// first ends, the second stays registered.
ExponeaManager::~ExponeaManager() {
  if (instance_ == this) instance_ = nullptr;
}

void ExponeaManager::TrackEvent(const std::string& eventName, const PropertyMap& properties) {
  PM::Exponea::TrackEvent(eventName, properties);
}

// ===== [Play counters] =====

#define QUENTHAL_PLAY_COUNTER(name, defaultValue)                                                   \
  int32_t ExponeaManager::name() { return VARNSaveLoadManager::Instance().GetInt(#name, defaultValue); } \
  void ExponeaManager::Set##name(int32_t value) { VARNSaveLoadManager::Instance().SetInt(#name, value); }

// The counter's name is also its save key, so renaming one loses its stored count. Only
// consecutive_attempts defaults to -1, which tells "never stored" from a stored 0.
QUENTHAL_PLAY_COUNTER(wins_total, 0)
QUENTHAL_PLAY_COUNTER(losses_total, 0)
QUENTHAL_PLAY_COUNTER(matches_total, 0)
QUENTHAL_PLAY_COUNTER(win_streak, 0)
QUENTHAL_PLAY_COUNTER(best_win_streak, 0)
QUENTHAL_PLAY_COUNTER(loss_streak, 0)
QUENTHAL_PLAY_COUNTER(exit_total, 0)
QUENTHAL_PLAY_COUNTER(consecutive_attempts, -1)
QUENTHAL_PLAY_COUNTER(attempts_amount, 0)
QUENTHAL_PLAY_COUNTER(attempts_amount_free, 0)
QUENTHAL_PLAY_COUNTER(attempts_amount_paid, 0)
QUENTHAL_PLAY_COUNTER(attempts_total, 0)

#undef QUENTHAL_PLAY_COUNTER

// ===== [Common attributes] =====

void ExponeaManager::UpdateCommonAtribiutes() { PM::Exponea::UpdateExponeaParemeters(&GetCommonAtributes()); }

const PropertyMap& ExponeaManager::GetCommonAtributes() { return commonAtributes_; }

// ===== [Exceptions] =====

void ExponeaManager::LogException(const std::string& message, const std::string& stacktrace) {
  TrackEvent("exception", {{"message", message}, {"current_scene", nullptr}, {"previous_scene", nullptr},
                           {"stacktrace", stacktrace}});
}

void ExponeaManager::ClearExceptionsHistory() {}

}  // namespace Quenthal
