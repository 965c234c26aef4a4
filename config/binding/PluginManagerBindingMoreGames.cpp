// The plug-in manager binding as the host of the more-games window: after
// each cross-promotion document it refills the window's lists from the
// "DEFAULT" campaign, and it logs what the window does. The back key is
// held while the window is open, so that it closes the window alone.

#include <string>

#include "config/binding/PluginManagerBinding.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCampaign.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoMechanism.h"
#include "sdk/crosspromo/PMCrossPromoStandardLogic.h"
#include "sdk/crosspromo/PMMGAppList.h"
#include "sdk/crosspromo/VelmoMoreGamesWindowManager.h"
#include "sdk/manager/PlatformPluginManager.h"
#include "sdk/utilities/PMNewResourceManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using PM::PMMGAppList;
using PM::VelmoMoreGamesWindowManager;
using Handler = ::Engine::Delegate<void()>;

constexpr const char* kCampaign = "DEFAULT";

}  // namespace

void PluginManagerBinding::setupMoreGames(::Engine::Transform* parent) {
  VelmoMoreGamesWindowManager* window = VelmoMoreGamesWindowManager::Instance();
  if (!window) return;
  // Under the platform engine, so that it outlives the scene it was made in.
  window->Initialize(parent);
  if (moreGamesWindow_.Get() == window) return;
  stopListeningToMoreGames();
  moreGamesWindow_ = window;
  window->MoreGamesOpened() += Handler::Bind(this, &PluginManagerBinding::OnMoreGamesOpened);
  window->MoreGamesClosed() += Handler::Bind(this, &PluginManagerBinding::OnMoreGamesClosed);
  window->MoreGamesFailed() += Handler::Bind(this, &PluginManagerBinding::OnMoreGamesFailed);
}

void PluginManagerBinding::stopListeningToMoreGames() {
  moreGamesBackKey_.Release();
  VelmoMoreGamesWindowManager* window = moreGamesWindow_.Get();
  moreGamesWindow_ = nullptr;
  if (!window) return;
  window->MoreGamesOpened() -= Handler::Bind(this, &PluginManagerBinding::OnMoreGamesOpened);
  window->MoreGamesClosed() -= Handler::Bind(this, &PluginManagerBinding::OnMoreGamesClosed);
  window->MoreGamesFailed() -= Handler::Bind(this, &PluginManagerBinding::OnMoreGamesFailed);
}

// The lists follow the document: its "DEFAULT" campaign's applications in
// the order its choice walks them, an icon each, a banner for those that
// have one. Pictures are fetched when the window asks for them.
void PluginManagerBinding::refillMoreGamesLists() {
  PMMGAppList::ClearMGAppList();
  const PM::PMCrossPromoMechanism* mechanism = PM::PMCrossPromoMechanism::Instance();
  if (!mechanism) return;
  const auto found = mechanism->Campaigns().find(kCampaign);
  if (found == mechanism->Campaigns().end() || !found->second) return;
  auto* logic = dynamic_cast<PM::PMCrossPromoStandardLogic*>(&found->second->LogicModule());
  if (!logic) return;
  int32_t icons = 0, banners = 0;
  for (int32_t key : logic->Queue()) {
    const auto application = logic->Application(key);
    if (!application || application->appId.empty()) continue;
    const std::string& id = application->appId;
    const int32_t priority = application->Priority();
    PMMGAppList::AddMGApp(id, priority, id, "", 0);
    ++icons;
    if (!application->creatives.empty() && application->creatives.front())
      PM::PMNewResourceManager::RegisterRemoteResource(PMMGAppList::II_PREFIX + id,
                                                       application->creatives.front()->Link);
    if (application->banners.empty() || !application->banners.front()) continue;
    PMMGAppList::AddMGBanner(id, priority, 0);
    ++banners;
    PM::PMNewResourceManager::RegisterRemoteResource(PMMGAppList::IB_PREFIX + id, application->banners.front()->Link);
  }
  Orvandel::Log::Info("More games: " + std::to_string(icons) + " applications, " + std::to_string(banners) +
                      " banners");
}

void PluginManagerBinding::OnMoreGamesOpened() {
  Orvandel::Log::Info("More games: opened");
  if (const auto& hold = SharedManagerNeighbours::HoldBackKey) moreGamesBackKey_ = hold("More games window");
}

void PluginManagerBinding::OnMoreGamesClosed() {
  moreGamesBackKey_.Release();
  Orvandel::Log::Info("More games: closed");
}

void PluginManagerBinding::OnMoreGamesFailed() {
  moreGamesBackKey_.Release();
  Orvandel::Log::Info("More games: failed");
}

}  // namespace Quenthal
