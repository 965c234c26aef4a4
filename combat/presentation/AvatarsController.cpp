/*
 * Keeps one side's portraits in step with its fighters and builds the names of their art.
 * UpdateAvatars compares each fighter with the look stored in its portrait; on a difference it
 * stores the new look, marks the portrait as changed and starts the shrink of its icon. It then
 * starts UpdateIcons, which waits as long as the shrink lasts, puts new sprites on the marked
 * portraits and clears the marks. The stored look therefore serves twice, as the basis of the next
 * comparison and as the source of the art names.
 */
#include "combat/presentation/AvatarsController.h"

#include <algorithm>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/Converters.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal {
namespace {

// The class word of the art: off the human race the newer classes wear the
// bodies of the older lines, whose art they share.
EnumClass ArtClass(EnumClass heroClass, EnumSkeleton body) {
  return Converters::RaceToZuli2Name(body) == "Human" ? heroClass : Converters::NewClassToBaseClass(heroClass);
}

EnumItemRarity HelmetRarity(const CharacterBase& fighter) {
  const ArmorController* helmet = fighter.GetItem(EnumItemType::Helmet);
  // A bare head counts as Basic, as it does in Copy. If the two differed, a fighter without a
  // helmet would look changed on every update and its icon would keep shrinking.
  return helmet ? helmet->Rarity : EnumItemRarity::Basic;
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The portrait's picture from its atlas; a name the atlas lacks keeps the
// picture and is logged by the sprite.
void Show(Engine::Sprite* sprite, const std::string& name) {
  if (!sprite) return;
  // A sprite without a collection is given the portraits atlas together with the name; after that
  // the name alone is enough.
  if (!sprite->Collection())
    sprite->SetSprite(Engine::SpriteCollection::Get(AvatarsController::PortraitsCollection), name);
  else
    sprite->SetSprite(name);
}

}  // namespace

std::string AvatarsController::AvatarName(const Avatar& avatar, bool big) {
  // Bosses are settled first, so class, outfit and helmet play no part in their names.
  if (avatar.isBoss)
    return std::string(Converters::RaceToZuli2Name(avatar.currentSkeleton)) + (big ? "_big_boss" : "_mini_boss");
  const EnumClass word = ArtClass(avatar.currentClass, avatar.currentSkeleton);
  // An outfit number below 1 means no outfit, and then the helmet decides. Its rarity is held to 1
  // to 4, so a 0 asks for the art of 1 and a 5 for that of 4.
  if (avatar.skin < 1)
    return UIClassAvatarSetter::RarityPortraitName(avatar.currentSkeleton, word, !big,
                                                   std::clamp(static_cast<int32_t>(avatar.currentRarity), 1, 4));
  return UIClassAvatarSetter::SkinPortraitName(avatar.currentSkeleton, word, !big, avatar.skin);
}

std::string AvatarsController::ClassIconName(const Avatar& avatar) {
  return std::string(avatar.isBoss ? "Boss" : EnumName(avatar.currentClass)) + "_Icon";
}

void AvatarsController::Copy(Avatar& avatar, const CharacterBase& fighter, bool withDeath) {
  // The rig is used without a check, so callers must have made sure that the fighter has one, as
  // UpdateAvatars does.
  const SkeletonController& rig = *fighter.Skeleton.Get();
  const ArmorController* helmet = fighter.GetItem(EnumItemType::Helmet);
  avatar.change = true;
  avatar.currentSkeleton = rig.SkeletonType;
  avatar.currentClass = rig.Type;
  avatar.skin = rig.OutfitID;
  avatar.currentRarity = helmet ? helmet->Rarity : EnumItemRarity::Basic;
  avatar.isBoss = rig.IsBoss();
  avatar.tier = helmet ? helmet->Tier : 0;
  // Death is stored only for small portraits; the big one neither compares nor draws it.
  if (withDeath) avatar.dead = fighter.HP <= 0;
}

// force redraws the big portrait even if its fighter looks the same. Small portraits go by the
// comparison alone.
void AvatarsController::UpdateAvatars(bool force) {
  const GameManager* fight = GameManager::Instance();
  if (!fight) return;
  if (!player && GameManager::CurrentGameType == GameType::WorldBoss) return;
  const auto& side = player ? fight->Players : fight->Enemies;
  const int32_t active = player ? fight->currentPlayer : fight->currentEnemy;
  const bool colosseum = GameManager::CurrentGameType == GameType::Competitive;

  bool bigFilled = false;
  // Counts the fighters meant for small portraits and is not the index in the team, so the active
  // fighter and skipped ones leave no gap. With four fighters and number 1 active, fighters 0, 2
  // and 3 take portraits 0, 1 and 2.
  size_t n = 0;
  for (size_t i = 0; i < side.size(); ++i) {
    const CharacterBase* fighter = side[i].Get();
    // A fighter gone or without its rig has nothing to show.
    if (!fighter || !fighter->Skeleton) continue;
    const SkeletonController& rig = *fighter->Skeleton.Get();
    if (static_cast<int32_t>(i) == active) {
      bigFilled = true;
      Avatar& big = currentAvatar;
      const bool due = force || rig.SkeletonType != big.currentSkeleton || rig.OutfitID != big.skin ||
                       HelmetRarity(*fighter) != big.currentRarity;
      // A change still waiting for its icon routine stays due: only the
      // routine clears it.
      if (due) {
        Copy(big, *fighter, false);
        ReloadIcon(big.iconObject.Get());
      }
      continue;
    }
    // n stays 0 here, so the loop at the end hides all the small portraits.
    if (colosseum) continue;
    // With more fighters than portraits the extra ones are counted but not shown.
    if (n < avatars.size()) {
      Avatar& small = avatars[n];
      // Hidden once no fighter filled it, it shows again for the one that
      // does (an opponent summoned mid-fight).
      SetActive(small.avatarObject, true);
      const bool same = rig.SkeletonType == small.currentSkeleton && HelmetRarity(*fighter) == small.currentRarity &&
                        (fighter->HP <= 0) == small.dead && rig.OutfitID == small.skin;
      if (!same) {
        Copy(small, *fighter, true);
        ReloadIcon(small.iconObject.Get());
      }
    }
    ++n;
  }
  // With no active fighter that can be shown, the big portrait hides as a whole.
  SetActive(currentAvatar.avatarObject, bigFilled);

  // Started on every call, even when nothing changed; the routine passes over portraits without a
  // mark.
  StartRoutine(UpdateIcons());
  for (size_t k = n; k < avatars.size(); ++k) SetActive(avatars[k].avatarObject, false);
}

bool AvatarsController::ClassIconsHidden() const {
  return GameManager::CurrentGameType == GameType::QuickMatch ||
         GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime || player;
}

Engine::Routine AvatarsController::UpdateIcons() {
  // The same time as the shrink in ReloadIcon, so the sprites change while the icon is at its
  // smallest. Changing one duration without the other would make the swap visible.
  co_await Engine::WaitForSeconds{animationTime};
  const bool hideIcons = ClassIconsHidden();
  if (currentAvatar.change) {
    Show(currentAvatar.mainSprite.Get(), AvatarName(currentAvatar, true));
    if (Engine::Sprite* icon = currentAvatar.typeSprite.Get()) {
      // The icon's object is switched on as well as off, since an earlier update may have left it
      // in the other state.
      icon->GetGameObject()->SetActive(!hideIcons);
      if (!hideIcons) Show(icon, ClassIconName(currentAvatar));
    }
    RefreshBoostParticles();
    currentAvatar.change = false;
  }
  for (Avatar& small : avatars) {
    if (!small.change) continue;
    Show(small.mainSprite.Get(), AvatarName(small, false));
    SetActive(small.deadIcon, small.dead);
    if (Engine::Sprite* icon = small.typeSprite.Get()) {
      icon->GetGameObject()->SetActive(!hideIcons);
      if (!hideIcons) {
        // The colour is set for the living too; otherwise a portrait taken over from a dead
        // fighter would keep its grey icon.
        icon->SetColor(small.dead ? Engine::Color::gray() : Engine::Color::white());
        Show(icon, ClassIconName(small));
      }
    }
    Show(small.maskSprite.Get(), SmallBackgroundSprite);
    Show(small.xSprite.Get(), DeadCrossSprite);
    small.change = false;
  }
}

void AvatarsController::RefreshBoostParticles() {
  if (!player || !currentAvatar.avatarObject) return;
  if (GameManager::CurrentGameType == GameType::QuickMatch ||
      GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime)
    return;
  // Guards against a scene list with fewer than three marks.
  const size_t marks = std::min<size_t>(currentAvatar.boostLvl.size(), 3);
  // Mark k lights when k is below the boost level: level 2 lights marks 0 and 1 and turns mark 2
  // off, and level 0 turns them all off.
  for (size_t k = 0; k < marks; ++k)
    SetActive(currentAvatar.boostLvl[k], static_cast<int32_t>(k) < GameManager::currentBoost);
}

void AvatarsController::ReloadIcon(Engine::GameObject* go) {
  if (!go) return;
  Engine::Transform* icon = go->GetTransform();
  // A change during the last one's shrink starts over from where it is.
  Engine::Tweens::Kill(icon);
  // The tween ends later, when the controller or the icon may already be destroyed. Handles let
  // the callback notice that, where plain pointers would dangle; ShowIcon accepts the null icon.
  Engine::Handle<AvatarsController> self(this);
  Engine::Handle<Engine::GameObject> shrunk(go);
  Engine::Tweens::Scale(icon, 0.0f, animationTime)
      .SetEase(UIConstants::tweenEaseOut)
      .OnComplete([self, shrunk] {
        if (AvatarsController* owner = self.Get()) owner->ShowIcon(shrunk.Get());
      });
}

void AvatarsController::ShowIcon(Engine::GameObject* go) {
  if (!go) return;
  Engine::Tweens::Scale(go->GetTransform(), 1.0f, animationTime).SetEase(UIConstants::tweenEaseIn);
}

}  // namespace Quenthal
