/*
 * Runs the loading overlay as a counted signal: other code raises and lowers it through the
 * ShowLoadingIndicator entry, and the counter lets overlapping waits share one overlay. The first
 * instance built claims the singleton and the entry and outlives scene changes. A show call also
 * refreshes the player id and version labels, whose texts are remembered in the save store, while
 * the tip methods drive a separate container of hints.
 */
#include "screens/hub/LoadingIndicatorController.h"

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/calculator/DataHandler.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ServicesTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/text/GeneralFormat.h"
#include "engine/tween/Tweens.h"
#include "net/server/OPLUXRequests.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Engine::Ease;
using Engine::Tweens;
using Orvandel::Localization::TextMeshOutline;

VARNSaveLoadManager& Store() { return VARNSaveLoadManager::Instance(); }

Engine::Tween Fade(const Engine::Handle<TextMeshOutline>& label, float alpha, float seconds) {
  return LabelAlphaTween(label, alpha, seconds).SetEase(Ease::Linear);
}

}  // namespace

// A duplicate takes neither the singleton nor the entry, so show and hide calls keep reaching the
// first instance.
LoadingIndicatorController::LoadingIndicatorController() {
  if (Instance()) return;  // a duplicate: it destroys itself on its first frame
  ClaimInstance();
  showEntry_.emplace(SharedManagerNeighbours::ShowLoadingIndicator,
                     [this](bool shown) { shown ? EnableLoading() : DisableLoading(); });
}

// A fade still running holds only handles: it ends quietly after its owner.
LoadingIndicatorController::~LoadingIndicatorController() = default;

void LoadingIndicatorController::Start() {
  // Not in Awake: outside a frame a destroy is immediate and would pull the
  // component from under the AddComponent that made it.
  if (!IsInstance()) ::Engine::Object::Destroy(GetGameObject());
}

void LoadingIndicatorController::Awake() {
  // A duplicate is about to go, so it is not marked to outlive the scene.
  if (!IsInstance()) return;
  // Under a root that already survives scene loads (the managers) nothing is to do.
  if (GetTransform()->Root() == GetTransform()) ::Engine::GameObject::DontDestroyOnLoad(GetGameObject());
  // The tip stays hidden until SetTip is called.
  if (auto* tip = containerTip.Get()) tip->GetGameObject()->SetActive(false);
}

// Two overlapping waits take the counter from 0 to 2, but only the first builds the fade-in, since
// the second finds the object active.
void LoadingIndicatorController::EnableLoading() {
  if (SharedManager::IsOfflineGameMode) return;
  ++counter;
  // Done before the test for an overlay already up, so an id that arrives during a wait reaches
  // its label at the next show call. Without an id the version label is not filled either.
  if (SetPlayerId()) SetGameVersion();
  if (GetGameObject()->ActiveSelf()) return;

  // The fade-out's kill handler switches the overlay off, so it has to run before SetActive(true),
  // not after it.
  Tweens::Kill(::Engine::TweenId(TweenOutId));
  GetGameObject()->SetActive(true);
  // The object is active at once but the fades start only after InDelaySeconds; until then the
  // labels must be clear.
  SetLabelsClear();
  // A wait that ends within the delay shows no text, as the hide kills this sequence by its id.
  Tweens::NewSequence()
      .Insert(InDelaySeconds, Fade(labelLoading, 1, 0.25f))
      .Insert(InDelaySeconds, Fade(labelPlayerId, LabelAlpha, 0.25f))
      .Insert(InDelaySeconds, Fade(labelGameVersion, LabelAlpha, 0.25f))
      .Insert(InDelaySeconds, Fade(labelTipTitle, 1, 0.15f))
      .Insert(InDelaySeconds, Fade(labelTipBody, 1, 0.2f))
      .SetId(::Engine::TweenId(TweenInId))
      .SetUpdate(true);
}

void LoadingIndicatorController::DisableLoading() {
  --counter;
  // With two waits open, the first hide leaves the counter at 1 and returns; the second brings it
  // to 0 and starts the fade.
  if (!GetGameObject()->ActiveSelf() || counter >= 1) return;

  // A surplus hide while the overlay is up takes the counter to -1; put back to 0, it lets the
  // next show count from 1.
  counter = 0;
  // Left running, the fade-in would pull the alpha of the same labels the other way.
  Tweens::Kill(::Engine::TweenId(TweenInId));
  ::Engine::Handle<::Engine::GameObject> overlay(GetGameObject());
  Tweens::NewSequence()
      .Insert(0, Fade(labelLoading, 0, OutSeconds))
      .Insert(0, Fade(labelPlayerId, 0, OutSeconds))
      .Insert(0, Fade(labelGameVersion, 0, OutSeconds))
      .Insert(0, Fade(labelTipTitle, 0, OutSeconds))
      .Insert(0, Fade(labelTipBody, 0, OutSeconds))
      .SetId(::Engine::TweenId(TweenOutId))
      .SetUpdate(true)
      // A kill also follows the completion: the overlay goes either way.
      .OnKill([overlay] {
        // The handler tests a handle instead of using this, since the kill may come after the
        // overlay was destroyed.
        if (overlay) overlay->SetActive(false);
      });
}

void LoadingIndicatorController::SetLabelsClear() {
  for (const auto& label : {labelLoading, labelPlayerId, labelGameVersion, labelTipTitle, labelTipBody})
    if (TextMeshOutline* l = label.Get()) l->SetColor(::Engine::Color::white().WithAlpha(0));
}

// Returns whether there is an id to show. With "A" remembered and "B" from the server, "B" is
// stored and shown; with an empty server id "A" stays; with both empty the label is left as it
// was.
bool LoadingIndicatorController::SetPlayerId() {
  std::string id = Store().GetString(PlayerIdKey, "");
  const std::string& client = OPLUX::OPLUXRequests::playerID();
  // The game server's id wins over the one remembered from an earlier run.
  if (!client.empty() && client != id) {
    id = client;
    Store().SetString(PlayerIdKey, id);
  }
  if (id.empty()) return false;
  if (TextMeshOutline* label = labelPlayerId.Get()) label->SetTextDirectly(id);
  return true;
}

std::string LoadingIndicatorController::BuildLabel(const std::string& version, float balanceRevision,
                                                   float shopRevision, bool groupB, int32_t realm) {
  return "V" + version + "." + ::Engine::FloatToText(balanceRevision) + "." + ::Engine::FloatToText(shopRevision) +
         (groupB ? "B" : "A") + std::to_string(realm);
}

// A data handler that does not exist counts as revision 0, so the label can be built without the
// balance or shop data.
void LoadingIndicatorController::SetGameVersion() {
  const GMCalculator::DataHandler* balance = GMCalculator::DataHandler::Instance();
  const ShopDataHandler* shop = ShopDataHandler::Instance();
  const std::string text =
      BuildLabel(::Engine::Application::Version(), balance ? balance->jsonRevisionNumber : 0,
                 shop ? shop->jsonRevisionNumber : 0, PMBindings::PM_RemoteParameters::IsAB_B_User(),
                 SharedManager::realmId());
  // Written only when the text differs, so repeated showings do not rewrite the same value.
  if (Store().GetString(GameVersionKey, "") != text) Store().SetString(GameVersionKey, text);
  if (TextMeshOutline* label = labelGameVersion.Get()) label->SetTextDirectly(text);
}

void LoadingIndicatorController::SetTip() {
  if (::Engine::Transform* tip = containerTip.Get()) {
    if (!tip->GetGameObject()->ActiveSelf()) tip->GetGameObject()->SetActive(true);
    // Back to the starting place, which undoes an earlier MoveTipUp.
    tip->SetLocalPosition(initTipPosition);
  }
  // Zero means that no tip was picked yet: the first pick is random, and later ones follow in
  // order from there.
  if (lastTime == 0) {
    lastTime = ::Engine::Time::RealtimeSinceStartup();
    tipId = ::Engine::PresentationRandom::Range(1, tipCount + 1);
  } else {
    const int32_t period = PMBindings::Tuning::Read(PMBindings::Tuning::Services::TIP_TIME_IN_SECONDS);
    if (::Engine::Time::RealtimeSinceStartup() - lastTime < static_cast<float>(period)) return;
    // The ids run from 1 to tipCount and wrap: with a tipCount of 20, 19 is followed by 20 and 20
    // by 1.
    tipId = tipId >= tipCount ? 1 : tipId + 1;
  }
  if (TextMeshOutline* body = labelTipBody.Get()) body->SetText("ID_TIP_" + std::to_string(tipId));
}

// This move and MoveTipDown name a target height, not a distance, so calling one twice does not
// carry the tip further.
void LoadingIndicatorController::MoveTipUp() {
  if (::Engine::Transform* tip = containerTip.Get()) Tweens::LocalMoveY(tip, TipUpY, 0.2f).SetEase(Ease::Linear);
}

void LoadingIndicatorController::MoveTipDown() {
  if (::Engine::Transform* tip = containerTip.Get()) Tweens::LocalMoveY(tip, 0, 0.4f).SetEase(Ease::Linear);
}

}  // namespace Quenthal
