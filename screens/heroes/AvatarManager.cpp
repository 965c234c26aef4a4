/*
 * Keeps the list of avatars the player has opened and reports the chosen one to the server.
 * LoadAvatarCollection reads a comma-separated save, pads it, then replays characters, skins and
 * boss progress over it and writes it back. The position in the list is the avatar id, so the Type
 * values, the tables and the saved order must stay in step. A new choice is stored first and then
 * goes through UpdateAvatar, which sends at once or waits for the client's Initialized event.
 */
#include "screens/heroes/AvatarManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/StoryManager.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {

namespace {

using Type = AvatarManager::AvatarType;
using Category = AvatarManager::AvatarCategory;

constexpr int32_t Id(Type type) { return static_cast<int32_t>(type); }

// Ties a body to its avatar. The same table sets the categories, opens avatars at load and answers
// RaceSkinAvatarId.
struct RaceSkin {
  EnumSkeleton body;
  Type avatar;
};
// In the order the load walks them.
constexpr RaceSkin kRaceSkins[] = {
    {EnumSkeleton::BeastMale, Type::BeastMale},       {EnumSkeleton::BeastMale2, Type::BeastMale2},
    {EnumSkeleton::BeastFemale, Type::BeastFemale},   {EnumSkeleton::OrcMale, Type::OrcMale},
    {EnumSkeleton::OrcMale2, Type::OrcMale2},         {EnumSkeleton::OrcFemale, Type::OrcFemale},
    {EnumSkeleton::UndeadMale, Type::UndeadMale},     {EnumSkeleton::UndeadMale2, Type::UndeadMale2},
    {EnumSkeleton::UndeadFemale, Type::UndeadFemale}, {EnumSkeleton::DrowMale, Type::DrowMale},
    {EnumSkeleton::DrowMale2, Type::DrowMale2},       {EnumSkeleton::DrowFemale, Type::DrowFemale},
    {EnumSkeleton::DemonMale, Type::DemonMale},       {EnumSkeleton::DemonMale2, Type::DemonMale2},
    {EnumSkeleton::DemonFemale, Type::DemonFemale},   {EnumSkeleton::DemonFemale2, Type::DemonFemale2},
    {EnumSkeleton::ChaosMale, Type::ChaosMale},       {EnumSkeleton::ChaosMale2, Type::ChaosMale2},
    {EnumSkeleton::ChaosFemale, Type::ChaosFemale},
};

// An avatar opens once the last passed main level reaches fromLevel. Level 35 opens the beast,
// undead and orc bosses; level 10 opens none.
struct Boss {
  int32_t fromLevel;
  Type avatar;
};
constexpr Boss kBosses[] = {{11, Type::BeastBoss}, {21, Type::UndeadBoss}, {31, Type::OrcBoss},
                            {41, Type::DrowBoss},  {51, Type::DemonBoss},  {61, Type::ChaosBoss}};

// By EnumClass value; the archer's avatars do not follow its outfit order.
constexpr int32_t kOutfitAvatars[8][3] = {
    {32, 33, 34},  // WeaponShield
    {41, 42, 43},  // Spearman
    {47, 48, 49},  // Reaper
    {44, 45, 46},  // Assassin
    {35, 37, 36},  // Archer
    {38, 39, 40},  // Mage
    {50, 51, 52},  // Paladin
    {60, 61, 62},  // Shinobi
};

// The constructor uses ClassAvatarId of each entry as an index without a check, so a class added
// here needs a case there too.
constexpr EnumClass kClasses[] = {EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Reaper,
                                  EnumClass::Assassin,     EnumClass::Archer,   EnumClass::Mage,
                                  EnumClass::Paladin,      EnumClass::Shinobi};

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

::Engine::Delegate<void()> SendOnInitialized(AvatarManager* manager) {
  // Builds an equal delegate on each call, which lets Remove find the one an earlier Add put in.
  return ::Engine::Delegate<void()>::Bind(manager, &AvatarManager::SendCurrentlySelectedAvatar);
}

}  // namespace

AvatarManager::AvatarManager() {
  // Starts from None, so an id that no table below names has a defined category.
  for (Category& category : categories_) category = Category::None;
  for (EnumClass heroClass : kClasses) categories_[ClassAvatarId(heroClass)] = Category::Character;
  for (const RaceSkin& skin : kRaceSkins) categories_[Id(skin.avatar)] = Category::SkinRace;
  for (const Boss& boss : kBosses) categories_[Id(boss.avatar)] = Category::Boss;
  for (const auto& outfits : kOutfitAvatars)
    for (int32_t avatar : outfits) categories_[avatar] = Category::SkinCharacter;
  // Takes both ends and everything between them, so the event avatars must stay consecutive in
  // Type.
  for (int32_t avatar = Id(Type::Christmas); avatar <= Id(Type::Halloween); ++avatar) categories_[avatar] = Category::Event;
}

// ===== [Collection] =====

void AvatarManager::LoadAvatarCollection() {
  const std::string saved = Save().GetStringFromCore(CollectionKey, "");
  avatarsState.clear();
  // An empty save and the text "null" both count as no list; the resize below then gives all
  // entries 0.
  if (!saved.empty() && saved != "null") {
    // Entry by entry, so one damaged number costs only itself: the rules
    // below give back what progress earned.
    bool damaged = false;
    size_t start = 0;
    // The bound includes the end so that the last entry is read too. For "1,0,1" start takes 0, 2
    // and 4, then 6, which is past the length of 5 and stops the loop.
    while (start <= saved.size()) {
      const size_t end = std::min(saved.find(',', start), saved.size());
      const std::string_view entry(saved.data() + start, end - start);
      int32_t number = 0;
      const auto [rest, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
      // The whole entry has to be a number: "1x" parses as 1 but leaves a rest, so it counts as
      // damaged.
      if (error == std::errc() && rest == entry.data() + entry.size() && !entry.empty()) {
        avatarsState.push_back(number);
      } else {
        // A 0 still takes the place, otherwise all later entries would move to the wrong avatar
        // id.
        avatarsState.push_back(0);
        damaged = true;
      }
      start = end + 1;
    }
    if (damaged) ::Orvandel::Log::Error("AvatarManager: the saved avatar list holds entries that are no numbers: " + saved);
  }
  // Only a shorter list is changed; a longer one keeps its extra entries and is saved with them.
  // This must precede SetUnlockedAvatars, because Unlock loads the collection when the list is
  // empty.
  if (avatarsState.size() < static_cast<size_t>(AvatarCount)) avatarsState.resize(AvatarCount, 0);
  SetUnlockedAvatars();
}

void AvatarManager::SaveAvatarCollection() {
  Save().SetStringFromCore(CollectionKey, VARNUtils::ToCommaString(std::span<const int32_t>(avatarsState)));
}

// Adds unlocks and takes none back: Unlock only turns 0 into 1. The four sources share one save at
// the end.
void AvatarManager::SetUnlockedAvatars() {
  SetFromCharacters();
  SetFromCollectibleSkins();
  SetFromPurchasableSkins();
  UnlockFromBoss();
  SaveAvatarCollection();
}

// Changes the list in memory only, so callers save afterwards. An id of -1, which the lookups
// return when there is no avatar, is ignored.
void AvatarManager::Unlock(int32_t avatarId) {
  // An unlock before the collection was read would save a list of one over
  // the saved one: read it first.
  if (avatarsState.empty()) LoadAvatarCollection();
  // Only a locked entry opens: other values (a later version's) stay.
  if (avatarId >= 0 && static_cast<size_t>(avatarId) < avatarsState.size() && avatarsState[avatarId] == 0)
    avatarsState[avatarId] = 1;
}

void AvatarManager::SetFromCharacters() {
  for (EnumClass heroClass : CharactersManager::GetAvailableClasses(false)) Unlock(ClassAvatarId(heroClass));
}

void AvatarManager::SetFromCollectibleSkins() {
  const SkinsManager* skins = SkinsManager::Instance();
  // Without the manager nothing is added here, and unlocks already in the list remain.
  if (!skins) return;
  for (const RaceSkin& skin : kRaceSkins)
    if (skins->GetSkeletonStatus(skin.body) == EnumSkinStatus::Normal) Unlock(Id(skin.avatar));
}

void AvatarManager::SetFromPurchasableSkins() {
  SkinsManager* skins = SkinsManager::Instance();
  if (!skins) return;
  for (EnumClass heroClass : kClasses)
    for (int32_t outfit = 0; outfit < 3; ++outfit) {
      // An outfit being worn reports InUse rather than Unlocked, so both states count as owned.
      const EnumClassSkinState state = skins->GetCurrentState(heroClass, outfit);
      if (state == EnumClassSkinState::Unlocked || state == EnumClassSkinState::InUse)
        Unlock(OutfitAvatarId(heroClass, outfit));
    }
}

void AvatarManager::UnlockFromBoss() {
  const int32_t level = StoryManager::LastPassedLevelMain();
  for (const Boss& boss : kBosses)
    if (level >= boss.fromLevel) Unlock(Id(boss.avatar));
}

void AvatarManager::UnlockFromCharacters(EnumClass characterClass) {
  Unlock(ClassAvatarId(characterClass));
  SaveAvatarCollection();
}

void AvatarManager::UnlockFromCollectibleSkins(EnumSkeleton skeleton) {
  // The second demon female opens only at load.
  if (skeleton != EnumSkeleton::DemonFemale2) Unlock(RaceSkinAvatarId(skeleton));
  SaveAvatarCollection();
}

void AvatarManager::UnlockFromPurchasableSkin(EnumClass characterClass, int32_t skinId) {
  // skinId counts from 1 and the table from 0: skin 2 of the archer is index 1, avatar 37. A
  // skinId of 0 becomes -1 and opens nothing.
  Unlock(OutfitAvatarId(characterClass, skinId - 1));
  SaveAvatarCollection();
}

AvatarManager::AvatarState AvatarManager::GetAvatarState(int32_t avatarId) const {
  // Negative ids pass as unlocked; -1 is what CurrentlySelectedAvatar gives when no choice was
  // saved.
  if (avatarId < 0) return AvatarState::Unlocked;
  if (static_cast<size_t>(avatarId) >= avatarsState.size()) {
    ::Orvandel::Log::Error("!!!!!!!! Wrong Avatar ID !!!!!!");
    return AvatarState::Locked;
  }
  // Only 1 means unlocked. Other values that Unlock leaves alone read as locked.
  return avatarsState[avatarId] == 1 ? AvatarState::Unlocked : AvatarState::Locked;
}

AvatarManager::AvatarCategory AvatarManager::GetAvatarCategory(AvatarType avatar) const {
  const int32_t id = Id(avatar);
  return id < 0 || id >= AvatarCount ? Category::None : categories_[id];
}

int32_t AvatarManager::ClassAvatarId(EnumClass characterClass) {
  switch (characterClass) {
    case EnumClass::WeaponShield: return Id(Type::Warrior);
    case EnumClass::Archer: return Id(Type::Archer);
    case EnumClass::Mage: return Id(Type::Mage);
    case EnumClass::Spearman: return Id(Type::Spearman);
    case EnumClass::Assassin: return Id(Type::Assassin);
    case EnumClass::Reaper: return Id(Type::Reaper);
    case EnumClass::Paladin: return Id(Type::Paladin);
    case EnumClass::Shinobi: return Id(Type::Shinobi);
    // Unlock ignores -1, so a class without an avatar opens nothing.
    default: return -1;
  }
}

int32_t AvatarManager::RaceSkinAvatarId(EnumSkeleton skeleton) {
  for (const RaceSkin& skin : kRaceSkins)
    if (skin.body == skeleton) return Id(skin.avatar);
  return -1;
}

int32_t AvatarManager::OutfitAvatarId(EnumClass characterClass, int32_t outfitIndex) {
  const int32_t heroClass = static_cast<int32_t>(characterClass);
  // The limits repeat the size of kOutfitAvatars, whose rows follow the EnumClass values; a new
  // class or outfit has to change both.
  if (heroClass < 0 || heroClass >= 8 || outfitIndex < 0 || outfitIndex >= 3) return -1;
  return kOutfitAvatars[heroClass][outfitIndex];
}

// ===== [Selection] =====

int32_t AvatarManager::CurrentlySelectedAvatar() const {
  return Save().GetIntFromCore(CurrentlySelectedAvatarKey, -1);
}

void AvatarManager::SetCurrentlySelectedAvatar(int32_t avatar) {
  if (avatar == CurrentlySelectedAvatar()) return;
  // Stored before UpdateAvatar, because the string to send is built from the saved value.
  Save().SetIntFromCore(CurrentlySelectedAvatarKey, avatar);
  UpdateAvatar();
  Save().Save();
}

std::string AvatarManager::GetCurrentlySelectedAvatar() const {
  const ShopManager* shop = ShopManager::Instance();
  const VipManager* vip = VipManager::Current();
  // The shift by one makes 0 stand for no frame: a missing shop gives -1 and so 0, and frame type
  // 1 becomes 2.
  const int32_t frame = (shop ? shop->subscriptionAvatarFrameType : -1) + 1;
  // Avatar 12 with frame type 1 and VIP level 3 gives "12,2,3,0". Without a VIP manager the level
  // is 0.
  return std::to_string(CurrentlySelectedAvatar()) + "," + std::to_string(frame) + "," +
         std::to_string(vip ? vip->currentVipLevel : 0) + ",0";
}

void AvatarManager::UpdateAvatar() {
  if (OPLUX::MultiplayerState::isInitialized) {
    SendCurrentlySelectedAvatar();
    return;
  }
  // One wait, however often the avatar changes before the client is up.
  OPLUX::OPLUXHandler::Initialized.Remove(SendOnInitialized(this));
  // The avatar is read when the event arrives, not now, so the latest choice is the one sent.
  OPLUX::OPLUXHandler::Initialized.Add(SendOnInitialized(this));
}

void AvatarManager::SendCurrentlySelectedAvatar() {
  // Compares the whole string, so a new frame or VIP level is sent again even when the avatar is
  // the same.
  const std::string avatar = GetCurrentlySelectedAvatar();
  // Kept even when the request fails: the same string goes once per run.
  if (avatar == lastAvatarData) return;
  lastAvatarData = avatar;
  // The profile gets the string with a comma in front, the request below without it.
  OPLUX::PlayerProfile::SetAvatar("," + avatar);
  ::Orvandel::Log::Info("Avatar sent: " + avatar);
  if (OPLUX::Client* client = OPLUX::Client::Instance()) {
    client->requestQueue.Add(OPLUX::OPLUXRequests::SetAvatarId(
        [] {
          if (SharedManager* shared = SharedManager::Instance()) shared->changeLeague = true;
        },
        avatar));
    client->UpdateUserDataRequest();
  }
  // Ends the wait UpdateAvatar may have set up, so a later Initialized does not call this again.
  OPLUX::OPLUXHandler::Initialized.Remove(SendOnInitialized(this));
}

void AvatarManager::OnDestroy() {
  // The event holds a plain pointer to this manager, so the handler must go before the object
  // does.
  OPLUX::OPLUXHandler::Initialized.Remove(SendOnInitialized(this));
  ReleaseInstance();
}

}  // namespace Quenthal
