/*
 * Makes a team fighter into a menu figure and answers the menus' questions about it. Both ways of
 * building it end by marking the rig as UI, starting the base idle, moving the object to the UI
 * layer and switching off its colliders. Its update replaces the fight update with a countdown
 * that plays a random lobby idle and then returns to the base one. Reads of worn gear go through
 * one slot lookup, and changes of gear take the old piece off before the new one is set up.
 */
#include "combat/fighters/PlayerUIController.h"

#include "balance/utils/VARNExtensions.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"

namespace Quenthal {

// ---- set-up ----

bool PlayerUIController::InitPlayer(int32_t saveID, bool loadVoices) {
  SaveID = saveID;
  // The base finds the record and then makes a virtual call that lands in the overload below, so a
  // successful build has already been marked, settled and stripped of its shadow there. The two
  // calls after this one repeat harmlessly, and are the only ones made when no record is found.
  const bool built = PlayerController::InitPlayer(saveID, loadVoices);
  MarkRigAsUI();
  SettleAsFigure();
  return built;
}

bool PlayerUIController::InitPlayer(const Engine::JsonValue& json, int32_t saveID, bool loadSkills, bool isEnemy,
                                    bool useAI, bool, bool loadVoices, bool _isMentor, bool isPredefined) {
  const bool built =
      PlayerController::InitPlayer(json, saveID, loadSkills, isEnemy, useAI, true, loadVoices, _isMentor, isPredefined);
  MarkRigAsUI();
  SettleAsFigure();
  ShowShadow(false);
  return built;
}

void PlayerUIController::MarkRigAsUI() {
  if (SkeletonController* rig = Skeleton.Get()) {
    rig->playerInUI = true;
    rig->isUI = true;
  }
  SetBaseIdleAnimation();
}

// Runs after the build so that the objects created by it are already children and receive the
// layer too.
void PlayerUIController::SettleAsFigure() {
  VARNExtensions::ChangeLayersRecursively(GetTransform(), LayerName);
  TurnOffColliders(GetGameObject());
}

void PlayerUIController::SetBaseIdleAnimation() {
  if (SkeletonController* rig = Skeleton.Get())
    rig->SetAnimation(EnumSkeletonAnimation::Idle_LobbyBase, false, false, false, 0, 1, true,
                      Engine::PlayMode::StopSameLayer, false, 1, 0.5f);
}

// ---- life cycle ----

void PlayerUIController::Start() {
  PlayerController::Start();
  SetIsControlsAvailable(false);
  if (Skeleton) MarkRigAsUI();
  // The timer starts at 0 and Update ignores a timer at or below 0, so no random idle plays until
  // this first draw.
  DrawTimer();
}

void PlayerUIController::OnEnable() {
  PlayerController::OnEnable();
  // Enabling the figure again marks the rig once more and restarts the base idle, whatever was
  // playing when it was hidden.
  MarkRigAsUI();
}

void PlayerUIController::DrawTimer() {
  timer = Engine::PresentationRandom::Range(lobbyAnimationFrequency.x, lobbyAnimationFrequency.y);
}

// A menu figure takes no fight input: only the lobby idles move it.
void PlayerUIController::Update() {
  if (!randomLobbyAnimations || timer <= 0) return;
  timer -= Engine::Time::DeltaTime();
  if (timer > 0) return;
  // A draw of 50 or more picks Idle_Lobby02, and 49 or less picks Idle_Lobby01.
  const auto idle = Engine::PresentationRandom::Range(0, 100) > 49 ? EnumSkeletonAnimation::Idle_Lobby02
                                                          : EnumSkeletonAnimation::Idle_Lobby01;
  if (SkeletonController* rig = Skeleton.Get())
    rig->SetAnimation(idle, false, false, false, 0, 1, true, Engine::PlayMode::StopSameLayer, false, 1, 0.5f, false,
                      [self = Engine::Handle<PlayerUIController>(this)] {
                        // Called when the random idle is done; the handle covers a figure
                        // destroyed in the meantime.
                        if (PlayerUIController* figure = self.Get()) figure->SetBaseIdleAnimation();
                      });
  // The next wait counts from the start of this idle, not its end: with a draw of 10 the next
  // choice comes about 10 s from now, the idle's own length included.
  DrawTimer();
}

// ---- as a menu hero ----

EnumClass PlayerUIController::HeroClass() const { return RigClass(); }

// Weapon and shield have their own handles, so GetItem is asked only for the rest. AdditionalGear
// is a shield for shield classes and an ordinary armour piece for the others; Wear makes the same
// split, and the two must agree.
ItemBase* PlayerUIController::WornItem(EnumItemType slot) const {
  if (slot == EnumItemType::Weapon) return Weapon.Get();
  if (slot == EnumItemType::AdditionalGear && SkeletonController::IsShieldClass(HeroClass())) return Shield.Get();
  return GetItem(slot);
}

EnumItemRarity PlayerUIController::WornRarity(EnumItemType slot) const {
  const ItemBase* piece = WornItem(slot);
  // Count stands for an empty slot, so callers must test for it before using the result as an
  // index.
  return piece ? piece->Rarity : EnumItemRarity::Count;
}

std::optional<JsonEntity_Item> PlayerUIController::WornPiece(EnumItemType slot) const {
  const ItemBase* piece = WornItem(slot);
  if (!piece) return std::nullopt;
  return JsonEntity_Item::CreateFromItemBase(*piece);
}

void PlayerUIController::SetWornPieceQuantity(EnumItemType slot, int64_t quantity) {
  if (ItemBase* piece = WornItem(slot)) piece->ItemQuantity = quantity;
}

// The map is created empty on first use, so the caller gets a reference it can write to even for a
// hero with no points spent.
std::map<EnumSkillType, int32_t>& PlayerUIController::DistributedSkillPoints() {
  if (!SkillsDistributedPoints) SkillsDistributedPoints.emplace();
  return *SkillsDistributedPoints;
}

int32_t PlayerUIController::HeroOutfitID() const {
  const SkeletonController* rig = Skeleton.Get();
  // Without a rig there is no outfit, reported as -1.
  return rig ? rig->OutfitID : -1;
}

EnumSkeleton PlayerUIController::HeroBody() const {
  const SkeletonController* rig = Skeleton.Get();
  return rig ? rig->SkeletonType : EnumSkeleton::Count;
}

void PlayerUIController::SetHeroBody(EnumSkeleton body) {
  if (SkeletonController* rig = Skeleton.Get()) rig->SkeletonType = body;
}

void PlayerUIController::RebuildSkills() {
  SetupActiveSkills();
  SetupPassiveSkills();
  SetupPlayerTalismanSkills();
}

// Replaces the piece in the entry's slot: the old one comes off, the new one is set up from the
// entry's fields, and the rig's effects are refreshed. An entry without Data passes an empty
// string on.
void PlayerUIController::Wear(const JsonEntity_Item& entry, bool playBlink, bool fromUnequip) {
  const EnumClass heroClass = HeroClass();
  const bool shieldClass = SkeletonController::IsShieldClass(heroClass);
  const std::string data = entry.Data.value_or("");
  switch (entry.Type) {
    case EnumItemType::Weapon:
      if (WeaponController* weapon = Weapon.Get()) weapon->UnequipItem(this);
      SetupWeapon(entry.Index, entry.ItemQuantity, entry.IsNew, entry.IsEquiped, heroClass, entry.Rarity,
                  entry.EnchantmentType, entry.EnchantmentLevel, entry.Tier, data, entry.ItemLevel, playBlink);
      if (shieldClass)
        if (WeaponController* weapon = Weapon.Get()) weapon->ItemLevel = entry.ItemLevel;
      break;
    case EnumItemType::AdditionalGear:
      if (shieldClass) {
        if (ShieldController* shield = Shield.Get()) shield->UnequipItem(this);
        SetupShield(entry.Index, entry.IsNew, entry.IsEquiped, entry.Rarity, entry.EnchantmentType,
                    entry.EnchantmentLevel, entry.Tier, data, playBlink, 0);
        // SetupShield is not given the entry's level, so it is written to the new shield
        // afterwards.
        if (ShieldController* shield = Shield.Get()) shield->ItemLevel = entry.ItemLevel;
        break;
      }
      // For a class without a shield this gear is an armour piece and takes the general path.
      [[fallthrough]];
    default:
      // Must come before SetupItem: the armour's UnequipItem clears the slot by item type and
      // shows the covered skin again, which after the set-up would drop the new piece and uncover
      // the skin under it.
      if (ArmorController* piece = GetItem(entry.Type)) piece->UnequipItem(this);
      SetupItem(entry.Index, entry.ItemQuantity, entry.IsNew, entry.IsEquiped, entry.Type, entry.Tier, entry.Rarity,
                entry.EnchantmentType, entry.EnchantmentLevel, data, entry.ItemLevel, playBlink);
      break;
  }
  if (SkeletonController* rig = Skeleton.Get()) {
    // A piece put back on as another one came off shows no burst.
    if (!fromUnequip) rig->PlayEquipEffects(entry.Type);
    // Runs for a piece put back on as well, since the worn set has changed either way.
    rig->SetupEnchantments();
  }
}

void PlayerUIController::ShowShadow(bool shown) {
  if (SkeletonController* rig = Skeleton.Get())
    if (Engine::GameObject* shadow = rig->BlobShadow.Get()) shadow->SetActive(shown);
}

void PlayerUIController::SetUpdateShadow(bool update) {
  if (SkeletonController* rig = Skeleton.Get()) rig->UpdateBlobShadow = update;
}

void PlayerUIController::FaceRight() {
  if (SkeletonController* rig = Skeleton.Get()) rig->SetFlipX(false, true);
}

}  // namespace Quenthal
