// InventoryPopupControllerNew: the ingot balance and the talisman view (see
// the header's file list).

#include <array>
#include <string>

#include "balance/utils/VARNExtensions.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

using Look = InventoryPopupControllerNew::TalismanLook;
// Maps 0–255 channel values to the 0–1 floats of the engine's colour, so 191 becomes about 0.749.
// Being constexpr, it lets kLooks be built at compile time.
constexpr ::Engine::Color Rgba(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

// In TalismanType order.
constexpr std::array<Look, 8> kLooks = {{
    {"ID_TALISMAN_NAME_ICE", "backgroundRarityRare", Rgba(191, 118, 255, 255), "talismanIce", "skillIce"},
    {"ID_TALISMAN_NAME_SCORPION", "backgroundRarityEpic", Rgba(203, 0, 147, 255), "talismanScorpion",
     "skillScorpion"},
    {"ID_TALISMAN_NAME_NECROMANCY", "backgroundRarityEpic", Rgba(156, 120, 178, 255), "talismanNecromancy",
     "skillNecromancy"},
    {"ID_TALISMAN_NAME_SPINNING", "backgroundRarityRare", Rgba(84, 242, 144, 255), "talismanSpinningAxe",
     "skillSpinningAxe"},
    {"ID_TALISMAN_NAME_BATS", "backgroundRarityEpic", Rgba(144, 39, 199, 255), "talismanBatRush", "skillBatRush"},
    {"ID_TALISMAN_NAME_FURY", "backgroundRarityEpic", Rgba(255, 0, 0, 255), "talismanFury", "skillFury"},
    {"ID_TALISMAN_NAME_HEAL", "backgroundRarityRare", Rgba(10, 104, 122, 255), "talismanHeal", "skillHeal"},
    {"ID_TALISMAN_NAME_EARTHQUAKE", "backgroundRarityLegendary", Rgba(75, 26, 75, 255), "talismanEarthquake",
     "skillEarthquake"},
}};
// Checks the number of rows, not their order. TalismanLookOf indexes by the enum value, so a new
// talisman needs its row at the matching position or it takes another one's look.
static_assert(kLooks.size() == static_cast<size_t>(TalismanType::Count), "one look per talisman");

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Takes component handles and switches the whole game object that carries the component. An empty
// handle is skipped, as in the overload above.
template <class T>
void SetActive(const ::Engine::Handle<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject()->SetActive(active);
}

}  // namespace

// Gives null for any value outside 0 to 7. That includes TalismanType::Count, which is 8 and
// stands for "no talisman" in SetCurrentlySelectedTalisman. The pointer leads into the static
// table, so it stays valid and is not the caller's to free.
const Look* InventoryPopupControllerNew::TalismanLookOf(int32_t talismanType) {
  return talismanType >= 0 && talismanType < static_cast<int32_t>(kLooks.size())
             ? &kLooks[static_cast<size_t>(talismanType)]
             : nullptr;
}

// ---- Ingots ----------------------------------------------------------------------------------

void InventoryPopupControllerNew::SetIngots() {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  const int64_t ingots = shared->ingots();
  if (ingots == lastIngots) return;
  // A lastIngots of -1 means no balance has been shown yet, so the first one is written at once
  // instead of counting up to it.
  if (lastIngots == -1) {
    ShowIngots(ingots);
    lastIngots = ingots;
    return;
  }
  // A change during a count counts again from the value last settled.
  ingotsCount_.Kill();
  const int64_t from = lastIngots;
  // The getter and the setter both run after this method has returned, so they share the progress
  // value on the heap.
  auto progress = std::make_shared<float>(0);
  ::Engine::Handle<InventoryPopupControllerNew> self(this);
  ingotsCount_ = ::Engine::Tweens::To([progress] { return *progress; },
                                      [self, progress, from, ingots](float share) {
                                        *progress = share;
                                        // The difference is scaled in double to keep large
                                        // balances exact where float would round them, then cut
                                        // towards zero. Going from 100 to 250, a share of 0.5
                                        // shows 100 + 75 = 175. A falling balance works the same
                                        // way with a negative difference.
                                        if (self)
                                          self->ShowIngots(from + static_cast<int64_t>(
                                                                      static_cast<double>(ingots - from) * share));
                                      },
                                      1.0f, IngotsCountSeconds)
                     .SetDelay(IngotsCountDelay)
                     .SetTarget(this)
                     .OnComplete([self, ingots] {
                       // lastIngots moves only here, once the count has run to its end. A count
                       // killed halfway therefore leaves the old settled value as the next
                       // starting point.
                       if (!self) return;
                       self->ShowIngots(ingots);
                       self->lastIngots = ingots;
                     });
}

void InventoryPopupControllerNew::ShowIngots(int64_t value) {
  if (auto* label = labelCurrencyIngots.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(value));
}

// ---- The talisman view -----------------------------------------------------------------------

void InventoryPopupControllerNew::SetupTalismanView() {
  const TalismansManager* talismans = TalismansManager::Current();
  auto* inside = spriteContainerSelectedTalismanBgInside.Get();
  auto setInsideHeight = [inside](float height) {
    if (!inside) return;
    ::Engine::Vector2 size = inside->Dimensions();
    size.y = height;
    inside->SetDimensions(size);
  };
  // The unlocked branch switches containerSelectedTalisman on before calling
  // SetCurrentlySelectedTalisman, which only ever switches it off. With the two swapped, a hero
  // without a talisman would show both the selected and the empty container.
  if (talismans && talismans->CheckIfAnyTalismanIsUnlocked()) {
    SetActive(containerTalismansLocked, false);
    SetActive(containerSelectedTalisman, true);
    SetActive(containerNoTalismanSelected, false);
    SetActive(buttonSelectTalisman, true);
    setInsideHeight(TalismanInsideHeightUnlocked);
    SetCurrentlySelectedTalisman();
    return;
  }
  SetActive(containerTalismansLocked, true);
  SetActive(containerSelectedTalisman, false);
  SetActive(containerNoTalismanSelected, false);
  SetActive(buttonSelectTalisman, false);
  setInsideHeight(TalismanInsideHeightLocked);
  if (auto* label = labelTalismanName.Get()) label->SetText("ID_TALISMAN");
  if (auto* label = labelTextTalismanUnlock.Get()) label->SetText("ID_FIRST_TALISMAN_REQS", FirstTalismanLevelText);
}

void InventoryPopupControllerNew::SetCurrentlySelectedTalisman() {
  // Cleared first, so the early return for a hero without a talisman leaves no flag from the hero
  // shown before.
  isTalismanUpgradeAvailable = false;
  TalismansManager* talismans = TalismansManager::Current();
  const TalismanType type =
      talismans ? talismans->GetTalismanTypeByPlayerClass(currentlySelectedClass) : TalismanType::Count;
  const Look* look = TalismanLookOf(static_cast<int32_t>(type));
  // Reached when the hero wears nothing and also when there is no manager, as both end in Count.
  // Past this block talismans is therefore not null and is used without another check.
  if (!look) {
    SetActive(containerSelectedTalisman, false);
    SetActive(containerTalismansLocked, false);
    SetActive(containerNoTalismanSelected, true);
    if (auto* label = labelTalismanName.Get()) label->SetText("ID_TALISMAN");
    return;
  }
  if (auto* background = spriteTalismanBackground.Get()) {
    background->SetColor(look->backgroundColor);
    background->SetSprite(look->backgroundSprite);
  }
  if (auto* picture = spriteTalisman.Get()) picture->SetSprite(look->talismanSprite);
  if (auto* skill = spriteTalismanSkill.Get()) skill->SetSprite(look->skillSprite);
  const Talisman* worn = talismans->GetTalismanByPlayerClass(currentlySelectedClass);
  // Levels are stored from zero and shown from one: a stored 3 reads as 4. Without a record the
  // label shows 1.
  if (auto* label = labelTalismanLevel.Get())
    label->SetText("ID_LEVEL_LONG_X", std::to_string((worn ? worn->level : 0) + 1));
  if (auto* label = labelTalismanName.Get()) label->SetText(look->nameKey);

  isTalismanUpgradeAvailable = talismans->IsUpgradeTalismanAvailable(type);
  if (isTalismanUpgradeAvailable) {
    SetActive(spriteUpgradeArrow, true);
    // The earlier wait is stopped before a new one starts, so repeated calls leave one pending
    // start of the particles instead of several.
    StopRoutine(talismanParticles_);
    talismanParticles_ = StartRoutine(PlayParticlesTalismanUpgradeReadyDelayed());
    TweenTalismanUpgradeArrow();
  } else {
    SetActive(spriteUpgradeArrow, false);
    if (auto* ps = psTalismanUpgradeReady.Get()) ps->Stop();
  }
}

void InventoryPopupControllerNew::PlayParticlesTalismanUpgradeReady() {
  StopRoutine(talismanParticles_);
  talismanParticles_ = StartRoutine(PlayParticlesTalismanUpgradeReadyDelayed());
}

::Engine::Routine InventoryPopupControllerNew::PlayParticlesTalismanUpgradeReadyDelayed() {
  co_await ::Engine::WaitForSeconds{TalismanParticlesDelay};
  ::Engine::ParticleSystem* ps = psTalismanUpgradeReady.Get();
  // The particle system is looked up after the wait, not before, because it may have been
  // destroyed in the meantime.
  if (!ps) co_return;
  ::Engine::Transform* t = ps->GetTransform();
  ::Engine::Vector3 at = t->LocalPosition();
  at.z = -8.9f;
  t->SetLocalPosition(at);
  ps->SetLoop(true);
  ps->SetSimulationSpeed(1.2f);
  ps->Play();
}

// The instance id keeps the tween id distinct for each object, so killing one screen's arrow loop
// leaves another's running.
std::string InventoryPopupControllerNew::TalismanArrowTweenId() const {
  return "TweenTalismanUpgradeArrow" + std::to_string(GetGameObject()->GetInstanceID());
}

void InventoryPopupControllerNew::TweenTalismanUpgradeArrow() {
  using ::Engine::Ease;
  using ::Engine::Tweens;
  const std::string id = TalismanArrowTweenId();
  // Has to come before p0 is read. Killing the loop puts the arrow back at its resting place; read
  // mid-motion, the position would be up to 5 units too high, and the arrow would climb with each
  // call.
  Tweens::Kill(id);
  ::Engine::Sprite* arrow = spriteUpgradeArrow.Get();
  if (!arrow) return;
  ::Engine::Transform* t = arrow->GetTransform();
  const ::Engine::Vector3 p0 = t->LocalPosition();
  t->SetLocalScale({1, 1, 1});
  ::Engine::Handle<::Engine::Transform> target(t);
  // One round lasts 2 seconds: 1 second rising by 5 units while narrowing to 0.85 and flattening
  // to 0.95, 0.7 seconds back to rest, then a pause of 0.3. It repeats until killed by its id.
  Tweens::NewSequence()
      .Join(Tweens::LocalMoveY(t, p0.y + 5, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleX(t, 0.85f, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleY(t, 0.95f, 1).SetEase(Ease::OutCubic))
      .Append(Tweens::LocalMoveY(t, p0.y, 0.7f).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(t, 1, 0.7f).SetEase(Ease::OutQuint))
      .AppendInterval(0.3f)
      .SetId(id)
      .SetAutoKill(false)
      .SetLoops(-1, ::Engine::LoopType::Restart)
      .OnKill([target, p0] {
        // The arrow rests where it started when the loop stops.
        if (::Engine::Transform* arrowTransform = target.Get()) {
          arrowTransform->SetLocalPosition(p0);
          arrowTransform->SetLocalScale({1, 1, 1});
        }
      });
}

}  // namespace Quenthal
