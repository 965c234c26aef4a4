/*
 * Answers social requests with log lines and passes the service's ready signal from PluginsSocial
 * to the desktop network it owns, which then counts as initialised.
 */
#include "sdk/plugins/PluginsFacebook.h"

#include <utility>

#include "core/logging/Log.h"

namespace PM::CoreModule {

void PluginsFacebook::Login() {
  ::Orvandel::Log::Info("Facebook: no social network on the desktop, login not available");
}

void PluginsFacebook::Logout() {
  ::Orvandel::Log::Info("Facebook: no social network on the desktop, nothing to log out of");
}

void PluginsFacebook::GraphRequest(const std::string& path, Completion) {
  ::Orvandel::Log::Info("Facebook: no social network on the desktop, graph request not sent: " + path);
}

void PluginsFacebook::AppRequest(const std::string&, const std::vector<std::string>&, const std::string&,
                                 const std::string&, const std::vector<std::string>&, int, Completion) {
  ::Orvandel::Log::Info("Facebook: no social network on the desktop, app request not sent");
}

void PluginsFacebook::Invite(const std::string&, const std::string&, const std::string&,
                             const std::vector<std::string>&) {
  ::Orvandel::Log::Info("Facebook: no social network on the desktop, invitation not sent");
}

void PluginsFacebook::PluginsReady() {
  if (initialized_) return;
  // Set before raising, so handlers see IsInitialized as true and a nested call returns at the
  // check above.
  initialized_ = true;
  initializedEvent_.Raise();
}

PluginsSocial::PluginsSocial() : facebook_(std::make_unique<PluginsFacebook>()) {}

PluginsSocial::~PluginsSocial() = default;

// The previous network is destroyed here, so pointers obtained earlier from Facebook() dangle. The
// ready signal is not repeated for the new one.
void PluginsSocial::SetFacebook(std::unique_ptr<IFacebook> facebook) { facebook_ = std::move(facebook); }

void PluginsSocial::PluginsReady() {
  // The cast gives null for another implementation or an empty pointer, and the signal is then
  // skipped.
  if (auto* desktop = dynamic_cast<PluginsFacebook*>(facebook_.get())) desktop->PluginsReady();
}

}  // namespace PM::CoreModule
