/*
 * Builds the sprite name of a hero portrait from body, class, size and a two-digit number, then
 * shows it on the avatar sprite. SetAvatar starts from a class and looks up the body, outfit and
 * helmet rarity in the player's data, while SetSpecificAvatar is given the body and skin and
 * derives the class. Both call Place before showing the portrait.
 */
#include "app/widgets/icons/UIClassAvatarSetter.h"

#include <algorithm>

#include "balance/utils/Converters.h"
#include "combat/records/PlayersDataController.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Sprite.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

const char* SizeWord(bool mini) { return mini ? "_mini_" : "_big_"; }

std::string Base(EnumSkeleton body, EnumClass characterClass, bool mini) {
  std::string name(Converters::RaceToZuli2Name(body));
  name += Converters::ClassToZuli2NameNew(characterClass);
  name += SizeWord(mini);
  return name;
}

}  // namespace

bool UIClassAvatarSetter::IsHumanBody(EnumSkeleton body) { return SkinsManager::IsHumanBody(body); }

// Reaper, Spearman and Assassin are each tied to one body; on another body they fall back to the
// matching basic class. Reaper on OrcMale2 becomes Mage, while on HumanMale4 it stays. Other
// classes pass through.
EnumClass UIClassAvatarSetter::SubstituteClass(EnumClass characterClass, EnumSkeleton body) {
  if (characterClass == EnumClass::Reaper && body != EnumSkeleton::HumanMale4) return EnumClass::Mage;
  if (characterClass == EnumClass::Spearman && body != EnumSkeleton::HumanMale3) return EnumClass::WeaponShield;
  if (characterClass == EnumClass::Assassin && body != EnumSkeleton::HumanFemale2) return EnumClass::Archer;
  return characterClass;
}

std::string UIClassAvatarSetter::RarityPortraitName(EnumSkeleton body, EnumClass characterClass, bool mini,
                                                    int32_t rarity) {
  // D2 pads to two digits, so a big portrait of rarity 3 ends in _big_03.
  return Base(body, characterClass, mini) + ::Engine::FormatInt32(rarity, "D2");
}

std::string UIClassAvatarSetter::SkinPortraitName(EnumSkeleton body, EnumClass characterClass, bool mini,
                                                  int32_t skin) {
  // The extra word keeps skins apart from rarities: skin 3 ends in _big_skin_03.
  return Base(body, characterClass, mini) + "skin_" + ::Engine::FormatInt32(skin, "D2");
}

void UIClassAvatarSetter::Start() {
  if (setupOnStart) SetAvatar(currentClass);
}

void UIClassAvatarSetter::SetAvatar(EnumClass characterClass) {
  // Count is no real class, so the portrait and currentClass stay as they are.
  if (characterClass == EnumClass::Count) return;
  currentClass = characterClass;
  const EnumSkeleton body = PlayersDataController::GetSkeletonType(currentClass);
  Place();
  const int32_t outfit = PlayersDataController::GetOutfit(currentClass);
  // An outfit of 0, or a body that is not human, falls through to the portrait by helmet rarity.
  if (IsHumanBody(body) && outfit >= 1) {
    ShowPortrait(SkinPortraitName(body, currentClass, useMiniAvatar, outfit));
    return;
  }
  const auto rarity = static_cast<int32_t>(PlayersDataController::GetHelmetRarity(currentClass, true));
  // The substitute goes into the name alone, and currentClass keeps the class asked for. The clamp
  // turns rarity 0 into 1 and 6 into 4.
  ShowPortrait(RarityPortraitName(body, SubstituteClass(currentClass, body), useMiniAvatar, std::clamp(rarity, 1, 4)));
}

void UIClassAvatarSetter::SetSpecificAvatar(EnumSkeleton characterSkeleton, bool mini, EnumSkinType skinType,
                                            int32_t skinId) {
  currentClass = Converters::SkeletonToClass(characterSkeleton);
  Place();
  // Unlike in SetAvatar, the substitute is stored, so the helmet rarity below is also looked up
  // for it.
  currentClass = SubstituteClass(currentClass, characterSkeleton);
  std::string name;
  switch (skinType) {
    case EnumSkinType::Purchasable:
    case EnumSkinType::Event:
      // The size comes from the caller's mini here, not from useMiniAvatar.
      name = SkinPortraitName(characterSkeleton, currentClass, mini, skinId);
      break;
    case EnumSkinType::Base:
    case EnumSkinType::Collectible: {
      const auto rarity = static_cast<int32_t>(PlayersDataController::GetHelmetRarity(currentClass, false));
      name = RarityPortraitName(characterSkeleton, currentClass, mini, std::clamp(rarity, 0, 3));
      break;
    }
  }
  ShowPortrait(name);
}

void UIClassAvatarSetter::Place() {
  GetTransform()->SetLocalPosition(avatarPos);
  if (auto* sprite = spriteAvatar.Get()) sprite->SetScale(avatarScale);
}

void UIClassAvatarSetter::ShowPortrait(const std::string& name) {
  if (auto* sprite = spriteAvatar.Get()) sprite->SetSprite(name);
}

}  // namespace Quenthal
