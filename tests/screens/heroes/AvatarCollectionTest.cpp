// The avatar collection: the saved list, the unlock rules from heroes,
// skins, outfits and bosses, and the avatar string sent to the game server
// once per change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/net/server/AccountFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Type = AvatarManager::AvatarType;
using State = AvatarManager::AvatarState;

// Drives AvatarManager and checks what it does in three places: the list in memory, the text saved
// under its collection key, and the avatar string that goes out. AvatarCollection works over the
// cloud save fixture and reads the string from the log, while AvatarSend has a registered client
// post it to a fake server. Hero records, the last passed story level and the client's initialized
// flag are static, so a test or TearDown puts them back. In the sending tests of AvatarCollection
// the collection is loaded before the flag goes up, which leaves the choice of an avatar as the
// first send to look for.
class AvatarCollection : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    skins = Engine::GameObject::Create("Skins")->AddComponent<SkinsManager>();
    avatars = Engine::GameObject::Create("Avatars")->AddComponent<AvatarManager>();
  }
  void TearDown() override {
    // Static, so it would stay true for the next test, and the test that waits for the client
    // needs it to start false.
    OPLUX::MultiplayerState::isInitialized = false;
    // Loading also applies the boss rule, so a story level left over from one test would add boss
    // avatars to the lists the next one expects.
    StoryManager::SetLastPassedLevelMain(0);
    while (data && !data->pending.empty()) data->Complete(true);
    // The base goes last, once the loop above has completed the save requests still pending; the
    // check on data covers a set-up that ended before it was filled.
    CloudSaveFixture::TearDown();
  }
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Ids are positions in the list, so the result is in ascending order and expected lists must be
  // too. Only the value 1 counts: an entry of 2 is left out just like a 0.
  std::vector<int32_t> Unlocked() const {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < avatars->avatarsState.size(); ++i)
      if (avatars->avatarsState[i] == 1) ids.push_back(static_cast<int32_t>(i));
    return ids;
  }
  // Lines "Avatar sent: ..." logged so far.
  std::vector<std::string> Sent(const Testing::LogCapture& log) const {
    // A line counts only if the prefix stands at position 0. The prefix is 13 characters long, so
    // "Avatar sent: 5,0,3,0" gives "5,0,3,0".
    std::vector<std::string> sent;
    for (const auto& line : log.Lines())
      if (line.message.rfind("Avatar sent: ", 0) == 0) sent.push_back(line.message.substr(13));
    return sent;
  }
  SkinsManager* skins = nullptr;
  AvatarManager* avatars = nullptr;
};

// An unlock that comes before the collection was read reads it first: the
// saved avatars stay and the new one joins them.
TEST_F(AvatarCollection, AnUnlockBeforeTheCollectionWasReadKeepsTheSavedOnes) {
  std::vector<int32_t> saved(63, 0);
  saved[40] = 1;
  saved[41] = 1;
  std::string text;
  // The save format is the entries in id order, joined by commas with none at the end.
  for (size_t i = 0; i < saved.size(); ++i) text += (i ? "," : "") + std::to_string(saved[i]);
  Save().SetStringFromCore(AvatarManager::CollectionKey, text);
  // Nothing has been read yet at this point. Were the unlock to write from this empty list,
  // avatars 40 and 41 would be lost from the save.
  ASSERT_TRUE(avatars->avatarsState.empty());
  avatars->UnlockFromCharacters(EnumClass::Archer);
  const std::string after = Save().GetStringFromCore(AvatarManager::CollectionKey, "");
  // 63 one-digit entries and 62 commas make 125 characters, so the whole list was written and not
  // just the new entry.
  EXPECT_EQ(after.size(), 63u * 2 - 1);
  const std::vector<int32_t> unlocked = Unlocked();
  for (int32_t id : {40, 41})
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), id), unlocked.end()) << "saved avatar " << id << " kept";
  EXPECT_EQ(avatars->GetAvatarState(AvatarManager::ClassAvatarId(EnumClass::Archer)), State::Unlocked);
}

TEST_F(AvatarCollection, ANewPlayerGetsZerosThenWhatProgressEarned) {
  for (EnumClass hero : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Count})
    if (hero != EnumClass::Count) CharactersManager::GetCharacterInfo(hero).state = 1;
  // Progress from each source is set before the load, because the load is what turns it into
  // avatars.
  StoryManager::SetLastPassedLevelMain(25);
  skins->SetSkinState(EnumClass::Archer, EnumClassSkinState::Unlocked, 1, 0, EnumCurrencyType::Gold, true);
  skins->SetSkinState(EnumClass::Mage, EnumClassSkinState::InUse, 0, 0, EnumCurrencyType::Gold, true);
  // Adds exactly the amount needed, the smallest number that makes the skin usable; the assertion
  // below confirms it before the avatar rule relies on it.
  skins->AddCollectedSkin(EnumSkeleton::OrcFemale, SkinsManager::GetSkinAmountNeededToUnlock(EnumSkeleton::OrcFemale));
  ASSERT_EQ(skins->GetSkeletonStatus(EnumSkeleton::OrcFemale), EnumSkinStatus::Normal);
  avatars->LoadAvatarCollection();
  ASSERT_EQ(avatars->avatarsState.size(), 63u);
  // Avatar 0 belongs to the WeaponShield hero, 10 and 22 to bosses behind level 25, and 12 to the
  // collected OrcFemale skin.
  std::vector<int32_t> expected{0, 1, 10, 12, 22, 37, 38};
  EXPECT_EQ(Unlocked(), expected);
  EXPECT_EQ(Save().GetStringFromCore(AvatarManager::CollectionKey, "").size(), 63u * 2 - 1) << "written back";
  // With nothing chosen the selected id is -1, and the avatar string still starts with it.
  EXPECT_EQ(avatars->CurrentlySelectedAvatar(), -1);
  EXPECT_EQ(avatars->GetCurrentlySelectedAvatar().rfind("-1,", 0), 0u);
  for (EnumClass hero : {EnumClass::WeaponShield, EnumClass::Archer}) CharactersManager::GetCharacterInfo(hero).state = 0;
}

// The same manager loads each case in turn, so a load has to replace the previous list completely:
// the 1 at id 53 must be gone when the third case is read.
TEST_F(AvatarCollection, SavedListsAreReadEntryByEntryAndPadded) {
  struct Case {
    const char* name;
    std::string saved;
    std::vector<int32_t> unlocked;
    size_t errors;
  };
  std::string older;
  // Only entry 53 of 59 is set. The load keeps it at id 53 and adds four zeros at the end to reach
  // 63.
  for (int i = 0; i < 59; ++i) older += (i ? "," : "") + std::string(i == 53 ? "1" : "0");
  const Case cases[] = {
      {"null", "null", {}, 0},
      {"59 entries from an older version", older, {53}, 0},
      {"a damaged entry", "1,x,1", {0, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save().SetStringFromCore(AvatarManager::CollectionKey, c.saved);
    // A fresh capture for each case keeps the error of one from being counted in another. In
    // "1,x,1" the bad entry logs one error and still takes up its place, so the last 1 lands on id
    // 2 and not on id 1.
    Testing::LogCapture log;
    avatars->LoadAvatarCollection();
    EXPECT_EQ(avatars->avatarsState.size(), 63u);
    EXPECT_EQ(Unlocked(), c.unlocked);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
  }
  // A value a later version wrote is neither opened nor closed.
  Save().SetStringFromCore(AvatarManager::CollectionKey, "2");
  // Owning this hero opens avatar 0 when its entry is 0. Here the entry is 2, and the load must
  // leave it as it is.
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 1;
  avatars->LoadAvatarCollection();
  EXPECT_EQ(avatars->avatarsState[0], 2);
  CharactersManager::GetCharacterInfo(EnumClass::WeaponShield).state = 0;
}

TEST_F(AvatarCollection, BossLevelsOutfitsAndRaceSkinsUnlockTheirAvatars) {
  avatars->LoadAvatarCollection();
  const struct {
    int32_t level;
    // Level 10 opens nothing and level 11 opens avatar 10, which pins the edge of the first boss.
    // The ids do not follow the level order: 22 is open by level 40, but 18 only by 61.
    std::vector<int32_t> bosses;
  } levels[] = {{10, {}}, {11, {10}}, {40, {10, 14, 22}}, {61, {10, 14, 18, 22, 27, 31}}};
  for (const auto& c : levels) {
    SCOPED_TRACE(c.level);
    // Clears the list in memory so that a row shows only its own unlocks, not those of the rows
    // before it.
    avatars->avatarsState.assign(63, 0);
    StoryManager::SetLastPassedLevelMain(c.level);
    avatars->UnlockFromBoss();
    EXPECT_EQ(Unlocked(), c.bosses);
  }
  StoryManager::SetLastPassedLevelMain(0);
  const struct {
    EnumClass hero;
    int32_t skinId;
    int32_t avatar;  // -1: nothing
  } outfits[] = {{EnumClass::Archer, 2, 37},   {EnumClass::Archer, 3, 36}, {EnumClass::Shinobi, 1, 60},
                 {EnumClass::WeaponShield, 3, 34}, {EnumClass::Mage, 0, -1}, {EnumClass::Mage, 4, -1},
                 {EnumClass::Count, 1, -1}};
  for (const auto& c : outfits) {
    SCOPED_TRACE(c.skinId);
    avatars->avatarsState.assign(63, 0);
    Save().SetStringFromCore(AvatarManager::CollectionKey, "");
    avatars->UnlockFromPurchasableSkin(c.hero, c.skinId);
    // Rows with -1 expect an empty list: the two Mage outfits and the Count value open no avatar.
    EXPECT_EQ(Unlocked(), c.avatar < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.avatar});
    EXPECT_FALSE(Save().GetStringFromCore(AvatarManager::CollectionKey, "").empty()) << "saved either way";
  }
  avatars->avatarsState.assign(63, 0);
  avatars->UnlockFromCollectibleSkins(EnumSkeleton::OrcFemale);
  avatars->UnlockFromCollectibleSkins(EnumSkeleton::DemonFemale2);
  avatars->UnlockFromCollectibleSkins(EnumSkeleton::HumanMale);
  EXPECT_EQ(Unlocked(), std::vector<int32_t>{12}) << "the second demon female opens only at load";
  // The hero's own avatar is 59, apart from the 60 that the Shinobi outfit 1 opens above.
  avatars->UnlockFromCharacters(EnumClass::Shinobi);
  EXPECT_EQ(Unlocked(), (std::vector<int32_t>{12, 59}));
}

TEST_F(AvatarCollection, StatesAndCategories) {
  avatars->LoadAvatarCollection();
  Testing::LogCapture log;
  // Ids run from 0 to 62, so 63 is the first one past the end. It reads as locked and logs an
  // error, while -2, below the list, reads as unlocked.
  EXPECT_EQ(avatars->GetAvatarState(63), State::Locked);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "!!!!!!!! Wrong Avatar ID !!!!!!"), 1u);
  EXPECT_EQ(avatars->GetAvatarState(-2), State::Unlocked);
  EXPECT_EQ(avatars->GetAvatarState(5), State::Locked);
  using C = AvatarManager::AvatarCategory;
  const std::pair<Type, C> categories[] = {{Type::Shinobi, C::Character},    {Type::DemonFemale2, C::SkinRace},
                                           {Type::ChaosBoss, C::Boss},       {Type::ArcherSkin3NightAmbush, C::SkinCharacter},
                                           {Type::Halloween, C::Event},      {Type::Count, C::None}};
  for (const auto& [type, category] : categories) EXPECT_EQ(avatars->GetAvatarCategory(type), category);
}

TEST_F(AvatarCollection, TheAvatarStringIsSentOncePerChange) {
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  vip->currentVipLevel = 3;
  avatars->LoadAvatarCollection();
  OPLUX::MultiplayerState::isInitialized = true;
  Testing::LogCapture log;
  const size_t savesBefore = data->saveRequests.size();
  avatars->SetCurrentlySelectedAvatar(5);
  // The first field is the chosen avatar and the third the VIP level.
  EXPECT_EQ(Sent(log), std::vector<std::string>{"5,0,3,0"});
  const size_t saves = data->saveRequests.size();
  EXPECT_GT(saves, savesBefore) << "a new choice is saved";
  avatars->SetCurrentlySelectedAvatar(5);
  EXPECT_EQ(data->saveRequests.size(), saves) << "choosing the selected avatar saves nothing";
  EXPECT_EQ(Sent(log), std::vector<std::string>{"5,0,3,0"}) << "and sends nothing";
  EXPECT_EQ(OPLUX::PlayerProfile::avatar(), ",5,0,3,0");
  EXPECT_EQ(Save().GetIntFromCore(AvatarManager::CurrentlySelectedAvatarKey, 0), 5);

  // Set directly, so nothing announces the change. The first UpdateAvatar finds a new string and
  // sends it; the second builds the same one and stays silent.
  vip->currentVipLevel = 4;
  avatars->UpdateAvatar();
  avatars->UpdateAvatar();  // a realm change with nothing else new
  avatars->SetCurrentlySelectedAvatar(5);
  EXPECT_EQ(Sent(log), (std::vector<std::string>{"5,0,3,0", "5,0,4,0"}));

  // A subscription frame 0 is sent as 1.
  auto* shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
  // This field was 0 in the strings above, when the test had not yet created a ShopManager.
  shop->subscriptionAvatarFrameType = 0;
  EXPECT_EQ(avatars->GetCurrentlySelectedAvatar(), "5,1,4,0");
}

TEST_F(AvatarCollection, TheRealmAndTheVipLevelReSendOnlyAChangedString) {
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  vip->vipLevels.resize(6);
  // Thresholds are 0, 100, 200 and so on up to 500, so 300 points make level 3 and 400 points
  // level 4.
  for (size_t i = 0; i < vip->vipLevels.size(); ++i) vip->vipLevels[i].vipPointsNeeded = static_cast<int32_t>(i) * 100;
  vip->SetVipPoints(300);
  vip->SetCurrentVipLevel(true);
  ASSERT_EQ(vip->currentVipLevel, 3);
  avatars->LoadAvatarCollection();
  OPLUX::MultiplayerState::isInitialized = true;
  Testing::LogCapture log;
  avatars->SetCurrentlySelectedAvatar(5);
  SharedManager::SetrealmId(4);
  EXPECT_EQ(Sent(log), std::vector<std::string>{"5,0,3,0"}) << "a realm change alone sends nothing new";

  vip->SetVipPoints(400);
  vip->SetCurrentVipLevel(true);
  EXPECT_EQ(Sent(log), (std::vector<std::string>{"5,0,3,0", "5,0,4,0"})) << "the VIP level's change sends";

  // A level nothing announced goes with the next realm change.
  vip->currentVipLevel = 5;
  // The string is built again at the realm change and so picks up level 5.
  SharedManager::SetrealmId(6);
  EXPECT_EQ(Sent(log), (std::vector<std::string>{"5,0,3,0", "5,0,4,0", "5,0,5,0"}));
}

TEST_F(AvatarCollection, BeforeTheClientRunsTheSendWaitsOnceForIt) {
  avatars->LoadAvatarCollection();
  Testing::LogCapture log;
  avatars->SetCurrentlySelectedAvatar(7);
  avatars->UpdateAvatar();
  EXPECT_TRUE(Sent(log).empty());
  // The flag goes up before the event is raised, since a send made while it is false is held back,
  // as the check above shows.
  OPLUX::MultiplayerState::isInitialized = true;
  OPLUX::OPLUXHandler::Initialized.Raise();
  // The second raise must find no subscriber left. Two calls waited, yet only one string goes out.
  OPLUX::OPLUXHandler::Initialized.Raise();
  EXPECT_EQ(Sent(log), std::vector<std::string>{"7,0,0,0"}) << "subscribed once, and gone after the send";
}

// The avatar string at the loopback game server: the request carries it, a
// success has the league reload, and a failed one is not sent again.
class AvatarSend : public Testing::AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    // A fatal assertion in the base only leaves the base's SetUp, so without this check the set-up
    // would go on with a fixture that is not ready.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(fake->DeclareAnyValuesFromTable("SetAvatarId"));
    client = StartRegistered();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(OPLUX::MultiplayerState::isInitialized);
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    avatars = Engine::GameObject::Create("Avatars")->AddComponent<AvatarManager>();
    // Lets the new components start before a test changes their fields.
    host.Step();
  }
  // Checks that nothing more was posted mean something only once the client's queue is empty. A
  // failed wait ends Drain but not the calling test.
  void Drain() {
    ASSERT_TRUE(WaitNet([&] { return client->requestQueue.IsEmpty(); }));
    Settle();
  }
  // Reads what arrived at the server, in contrast to Sent, which reads what the manager logged.
  std::vector<std::string> Posted() const {
    std::vector<std::string> sent;
    for (const auto& exchange : fake->Exchanges("SetAvatarId")) sent.push_back(exchange.Field("AvId"));
    return sent;
  }
  Client* client = nullptr;
  SharedManager* shared = nullptr;
  AvatarManager* avatars = nullptr;
};

TEST_F(AvatarSend, AFailedSendIsNotRepeatedAndASuccessfulOneReloadsTheLeague) {
  fake->Script("SetAvatarId", Fake::Reply::Failure("500"));
  // Cleared first, so that a true value at the end can only come after the successful send.
  shared->changeLeague = false;
  avatars->SetCurrentlySelectedAvatar(5);
  Drain();
  EXPECT_EQ(Posted(), std::vector<std::string>{"5,0,0,0"});
  EXPECT_FALSE(shared->changeLeague);
  // The string counts as sent from the attempt on, not from a success, so the same one does not go
  // out again after the failure.
  avatars->UpdateAvatar();
  Drain();
  EXPECT_EQ(Posted(), std::vector<std::string>{"5,0,0,0"}) << "the same string, once per run";
  EXPECT_EQ(OPLUX::PlayerProfile::avatar(), ",5,0,0,0");

  fake->Script("SetAvatarId", Fake::Reply::Success());
  // A different id changes the string, which is what lets a second request out.
  avatars->SetCurrentlySelectedAvatar(6);
  Drain();
  EXPECT_EQ(Posted(), (std::vector<std::string>{"5,0,0,0", "6,0,0,0"}));
  EXPECT_TRUE(shared->changeLeague) << "the league list shows the new avatar at its next opening";
}

}  // namespace
