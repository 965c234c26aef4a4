/*
 * Fills one row of a ranking board, either from a ranking or from a clan-war member, and opens
 * that player's profile on a tap. Each Setup stores its row first, because the reward and tap code
 * read it from there rather than from parameters. A ranking row then shows league rewards
 * (SetReward) or an event's reward (SetEventReward), two paths that share rewardContainer.
 * SetAvatar comes last among the shared steps and also settles the name's colour, whose id OnClick
 * passes on. Labels and objects missing from the template are skipped by the small helpers.
 */
#include "screens/league/RankingEntry.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/widgets/icons/AvatarSpriteNames.h"
#include "balance/utils/VARNUtils.h"
#include "config/tuning/LeaderboardsTunables.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/text/NumberCulture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/engagement/vip/VipLooks.h"
#include "state/RankingRewards.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Handle;

// Asked for at each use, so the separators follow the device's current locale.
Engine::NumberCulture DeviceCulture() {
  return Engine::NumberCulture::ForLocale(Engine::Device::CurrentCultureName());
}

template <class L>
void SetText(const Handle<L>& label, const std::string& text) {
  if (L* l = label.Get()) l->SetTextDirectly(text);
}

void Show(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

template <class C>
void ShowComponent(const Handle<C>& component, bool shown) {
  if (C* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

// Pieces of `text` between `separator`s, empty ones dropped.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  // A missing separator makes find return npos, which min turns into the text's end; start then
  // passes size() and the loop stops. "a;;b;" gives "a" and "b". The views point into `text`, so
  // the string behind it must outlive them.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// How a chest reward is drawn: `name` is matched against the reward's name, `sprite` is the
// picture, and `scale` and `y` fit that picture into the slot.
struct ChestPicture {
  const char* name;
  const char* sprite;
  float scale;
  float y;
};

constexpr std::array<ChestPicture, 16> ChestPictures = {{
    {"Regular", "chestNormal", 0.18f, 0},
    {"Big", "chestBig", 0.18f, 0},
    {"Sponsor", "chestSponsor", 0.18f, 0},
    {"Grand", "chestGrand", 0.18f, 0},
    {"Boss", "chestBoss", 0.18f, 0},
    {"Sparking", "chestSparkling", 0.17f, 0},
    {"SmallItems", "shopChestSmallItems", 0.13f, -13.5f},
    {"MediumItems", "shopChestMediumItems", 0.13f, -13.5f},
    {"BigItems", "shopChestBigItems", 0.13f, -13.5f},
    {"ClassWarrior", "shopChestWarrior", 0.15f, -11},
    {"ClassArcher", "shopChestArcher", 0.15f, -10},
    {"ClassMage", "shopChestMage", 0.15f, -10},
    {"ClassAssassin", "shopChestAssassin", 0.15f, -11},
    {"ClassSpearman", "shopChestSpearman", 0.15f, -11},
    {"ClassReaper", "shopChestReaper", 0.15f, -11},
    {"ClassPaladin", "shopChestPaladin", 0.15f, -11},
}};

}  // namespace

// ------------------------------------------------------------------ set-up

void RankingEntry::Setup(const OPLUX::Ranking& row, int32_t lastPosition, bool top, int32_t amount, bool event) {
  // Stored before anything else: SetReward, SetEventReward and OnClick read the row from here.
  player = row;
  isEvent = event;
  // `top` picks the small place label with arrows against lastPosition. Otherwise the big label is
  // used, with the full number and no arrows.
  if (top) {
    ShowComponent(idLabel, true);
    ShowComponent(idLabel_big, false);
    SetText(idLabel, PositionKiloFormat(row.rank) + ".");
    ShowArrows(row.rank, lastPosition);
  } else {
    ShowComponent(idLabel, false);
    // The small label is already off here, so a template without the big one shows no place at
    // all.
    if (idLabel_big) {
      ShowComponent(idLabel_big, true);
      SetText(idLabel_big, std::to_string(row.rank) + ".");
    }
    Show(upPosition, false);
    Show(stayPosition, false);
    Show(downPosition, false);
  }
  SetText(nameLabel, row.nickname);
  SetText(pointsLabel, Engine::FormatSingle(row.score, "N0", DeviceCulture()));
  // Only the user's own row changes the background, and isPlayer says whether it shows; other rows
  // leave it as the template has it.
  if (row.isUser) ShowComponent(background, isPlayer);
  if (isEvent)
    SetEventReward(amount);
  else
    SetReward();
  SetAvatar(row.avatarId);
}

// A smaller rank is a better place. Rank 3 after 5 shows the up arrow with "2", rank 5 after 3 the
// down arrow with "2", and equal ranks the stay mark without a number.
void RankingEntry::ShowArrows(int32_t rank, int32_t lastPosition) {
  Show(upPosition, rank < lastPosition);
  Show(stayPosition, rank == lastPosition);
  Show(downPosition, rank > lastPosition);
  if (rank < lastPosition) SetText(upPositionLabel, PositionKiloFormat(lastPosition - rank));
  if (rank > lastPosition) SetText(downPositionLabel, PositionKiloFormat(rank - lastPosition));
}

void RankingEntry::Setup(const ClanWarsUserData& row) {
  // The filtered name is kept in the stored copy, so the profile opened by OnClick carries the
  // same text as the row.
  cw_player = row;
  cw_player->userNickname = VARNUtils::FilterText(row.userNickname);
  SetText(nameLabel, cw_player->userNickname);
  SetText(pointsLabel, Engine::FormatInt32(row.score, "N0", DeviceCulture()));
  const bool mine = row.userId == OPLUX::Configuration::PlayerId();
  if (Engine::SlicedSprite* back = background.Get())
    if (auto colour = VARNUtils::HexStringToColor(mine ? "148E42FF" : "2C7EC5FF")) back->SetColor(*colour);
  SetAvatar(row.avatarId);
  SetRole(row.userRole);
}

// Text and colour are looked up separately. A role outside the table leaves the label's text and
// visibility alone, and one without a colour entry keeps the present colour.
void RankingEntry::SetRole(OPLUX::ClanMemberRole role) {
  static constexpr std::pair<OPLUX::ClanMemberRole, const char*> keys[] = {
      {OPLUX::ClanMemberRole::Leader, "ID_CLAN_LEADER"},
      {OPLUX::ClanMemberRole::CoLeader, "ID_CLAN_VICELEADER"},
      {OPLUX::ClanMemberRole::Elder, "ID_CLAN_ELDER"},
      {OPLUX::ClanMemberRole::Member, "ID_CLAN_MEMBER"},
  };
  OutlinedLabel* label = roleLabel.Get();
  if (!label) return;
  for (const auto& [member, key] : keys)
    if (member == role) {
      // The template keeps the role hidden until a row has one to show.
      label->GetGameObject()->SetActive(true);
      label->SetText(key);
    }
  const auto colour = ClansViewManager::roleColor.find(role);
  if (colour == ClansViewManager::roleColor.end()) return;
  if (auto parsed = VARNUtils::HexStringToColor(colour->second)) label->SetColor(*parsed);
}

// ------------------------------------------------------------------ number texts

std::string RankingEntry::PositionKiloFormat(int32_t n) {
  const Engine::NumberCulture culture = DeviceCulture();
  // Whole units only, as the place label is narrow on digits: 1,234 gives "1K". M begins at
  // 1,000,000, so 999,600 still counts in thousands and rounds to "1000K".
  if (n > 999999) return Engine::FormatDouble(static_cast<double>(n) / 1000000.0, "0M", culture);
  if (n >= 1000) return Engine::FormatDouble(static_cast<double>(n) / 1000.0, "0K", culture);
  return Engine::FormatInt32(n, "#,0", culture);
}

std::string RankingEntry::KiloFormat(int32_t n) {
  const Engine::NumberCulture culture = DeviceCulture();
  // Divided as a double; whole-number division would drop the decimals the formats are meant to
  // show.
  const double wide = n;
  // The tests run from the largest down because each checks only a lower bound. 1,230 gives
  // "1.2k", 12,340 "12.34k", 123,400 "123.4k" and 1,250,000 "1.25M", with the locale's own decimal
  // mark.
  if (n >= 100000000) return Engine::FormatDouble(wide / 1e6, "0.#M", culture);
  if (n >= 1000000) return Engine::FormatDouble(wide / 1e6, "0.##M", culture);
  if (n >= 100000) return Engine::FormatDouble(wide / 1e3, "0.#k", culture);
  if (n >= 10000) return Engine::FormatDouble(wide / 1e3, "0.##k", culture);
  if (n >= 1000) return Engine::FormatDouble(wide / 1e3, "0.#k", culture);
  return Engine::FormatInt32(n, "#,0", culture);
}

// ------------------------------------------------------------------ league rewards

void RankingEntry::HideRewardSlots() {
  // A row can be set up again for another player, so whatever the last one left in the slots has
  // to go before new rewards are placed.
  for (const Handle<Engine::Sprite>* chest : {&reward, &reward2, &reward3}) ShowComponent(*chest, false);
  for (const Handle<GameObject>* big : {&bigRewardCoins, &bigRewardCoins2, &bigRewardCoins3, &bigRewardDiamonds,
                                        &bigRewardDiamonds2, &bigRewardDiamonds3})
    Show(*big, false);
}

// Draws up to three league rewards. The event container is hidden first, since a row shows one
// kind or the other, and a template without all three slots gets no league rewards.
void RankingEntry::SetReward() {
  Show(rewardContainer, false);
  if (!rewardSlot1 || !rewardSlot2 || !rewardSlot3) return;
  // The totals are summed with += below and must start from zero on every setup.
  coinsValue = 0;
  diamondsValue = 0;
  chests.clear();
  HideRewardSlots();
  if (!player || player->rewards.empty()) return;
  // A player without points is shown no rewards, even if the row lists some.
  if (player->score > 0) {
    // Both names of a currency add to one total. Other names are taken as chests; their value is
    // not used, so an entry takes one slot whatever its count.
    for (const auto& [name, value] : player->rewards) {
      if (name == "Coins" || name == "Gold")
        coinsValue += value;
      else if (name == "Diamonds" || name == "Gems")
        diamondsValue += value;
      else
        chests.push_back(name);
    }
  }

  // What shows, in slot order 3, 2, 1: diamonds, coins, then chests, the
  // last of them in slot 1; whatever does not fit in three is left out.
  enum class Kind { Coins, Diamonds, Chest };
  struct Shown {
    Kind kind;
    size_t chest = 0;
  };
  std::vector<Shown> shown;
  if (diamondsValue >= 1) shown.push_back({Kind::Diamonds});
  if (coinsValue >= 1) shown.push_back({Kind::Coins});
  for (size_t i = 0; i < chests.size() && shown.size() < 3; ++i) shown.push_back({Kind::Chest, i});
  // The hook is emptied before it is called, so it runs once and not again on a later setup. It
  // comes before the slots are filled because the amounts are written into them right after, and a
  // row with chests alone does not trigger it.
  if ((diamondsValue >= 1 || coinsValue >= 1) && buildRewardAmounts) std::exchange(buildRewardAmounts, nullptr)(*this);

  // Refers to the row's own handles without copying them; it is valid for this call only.
  struct Slot {
    const Handle<Engine::Sprite>& chest;
    const Handle<GameObject>& coins;
    const Handle<Label>& coinsLabel;
    const Handle<GameObject>& diamonds;
    const Handle<Label>& diamondsLabel;
  };
  const Slot slots[] = {
      {reward, bigRewardCoins, bigRewardCoinsValue, bigRewardDiamonds, bigRewardDiamondsValue},
      {reward2, bigRewardCoins2, bigRewardCoinsValue2, bigRewardDiamonds2, bigRewardDiamondsValue2},
      {reward3, bigRewardCoins3, bigRewardCoinsValue3, bigRewardDiamonds3, bigRewardDiamondsValue3},
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    // Counts back so that the last entry lands in slot 1. Diamonds and two chests give 3 - 1 - 0 =
    // 2, the third slot, for the diamonds; a single reward gives index 0, the first slot.
    const Slot& slot = slots[shown.size() - 1 - i];
    switch (shown[i].kind) {
      case Kind::Diamonds:
        Show(slot.diamonds, true);
        SetText(slot.diamondsLabel, KiloFormat(diamondsValue));
        break;
      case Kind::Coins:
        Show(slot.coins, true);
        SetText(slot.coinsLabel, KiloFormat(coinsValue));
        break;
      case Kind::Chest:
        SetSprite(chests[shown[i].chest], slot.chest.Get());
        break;
    }
  }
}

// Switches the chest on only when its name is in the table; with an unknown name the sprite stays
// hidden, as HideRewardSlots left it.
void RankingEntry::SetSprite(const std::string& name, Engine::Sprite* sprite) {
  if (!sprite) return;
  for (const ChestPicture& picture : ChestPictures) {
    if (name != picture.name) continue;
    sprite->GetGameObject()->SetActive(true);
    sprite->SetScale({picture.scale, picture.scale, 1});
    Engine::Transform* at = sprite->GetGameObject()->GetTransform();
    // Only x and y are set; z is kept so the sprite's depth does not change.
    at->SetLocalPosition({0, picture.y, at->LocalPosition().z});
    sprite->SetSprite(picture.sprite);
    return;
  }
}

// ------------------------------------------------------------------ event reward

std::string RankingEntry::EventRewardText(int32_t rank, int32_t amount) {
  namespace T = PMBindings::Tuning::Leaderboards;
  // First place has a setting of its own and does not go through the tiers.
  if (rank == 1) return PMBindings::Tuning::Read(T::EVENTS_REWARD_VALUE_1ST);
  const std::string tiers = PMBindings::Tuning::Read(T::EVENTS_REWARD_VALUE);
  // The share of the field this rank lies within: 30 of 200 is 15. `amount` must be above 0, which
  // SetEventReward checks before calling.
  const float percentile = static_cast<float>(rank) / static_cast<float>(amount) * 100.0f;
  std::string reward;
  // Later matches overwrite earlier ones and the first miss ends the search, so tiers must run
  // from the widest threshold to the narrowest. With "50-a@20-b@5-c", rank 30 of 200 (15 percent)
  // takes a, then b, misses 5 and ends with b.
  for (std::string_view tier : Pieces(tiers, '@')) {
    const size_t dash = tier.find('-');
    const std::string_view threshold = tier.substr(0, dash);
    // Only the first dash splits a tier, so the reward text after it may contain more of them.
    const std::optional<int32_t> k = dash == std::string_view::npos ? std::nullopt : Engine::ParseInt(threshold);
    if (!k) {
      Orvandel::Log::Error("RankingEntry: the event reward tier \"" + std::string(tier) +
                           "\" has no whole-number threshold; it is skipped");
      continue;
    }
    // The threshold counts both as a percentage and as a plain rank, so in a small field rank 4 of
    // 10 still meets a threshold of 5 although it stands at 40 percent.
    if (percentile <= static_cast<float>(*k) || rank <= *k)
      reward = std::string(tier.substr(dash + 1));
    else
      break;
  }
  // Empty when no tier matched; SetEventReward then hides the container.
  return reward;
}

void RankingEntry::SetEventReward(int32_t amount) {
  if (amount <= 0 || !rewardContainer) {
    Show(rewardContainer, false);
    return;
  }
  Show(rewardContainer, true);
  // The name gets the event width first and is narrowed at the end, once there really is a reward
  // to make room for.
  if (OutlinedLabel* name = nameLabel.Get()) name->SetMaxWidth(NameWidthEvent);
  const int32_t rank = player ? player->rank : 0;
  OPLUX::RankingRewards rewards;
  // Kept in a named string because the pieces below are views into it.
  const std::string text = EventRewardText(rank, amount);
  for (std::string_view piece : Pieces(text, ';')) {
    const size_t equals = piece.find('=');
    const std::optional<int32_t> value =
        equals == std::string_view::npos ? std::nullopt : Engine::ParseInt(piece.substr(equals + 1));
    if (!value) {
      Orvandel::Log::Error("RankingEntry: the event reward \"" + std::string(piece) +
                           "\" has no whole-number amount; it is skipped");
      continue;
    }
    // A reward named twice keeps its last amount.
    rewards.insert_or_assign(std::string(piece.substr(0, equals)), *value);
  }
  if (rewards.empty()) {
    Show(rewardContainer, false);
    return;
  }
  // One amount is shown, the container's first entry, without its name.
  SetText(rewardValue, std::to_string(rewards.begin()->second));
  if (OutlinedLabel* name = nameLabel.Get()) name->SetMaxWidth(NameWidthWithEventReward);
}

// ------------------------------------------------------------------ avatar

void RankingEntry::SetAvatar(const std::string& avatarData) {
  if (const std::optional<int32_t> colour = ApplyAvatar(avatarData, avatar.Get(), avatarFrame.Get(), nameLabel.Get()))
    nickColorID = *colour;
}

// The data is a comma list read by place: avatar, frame, VIP level. "7,3,2" draws avatar 7, frame
// 2 and the name colour of level 2; a bare "7" has no frame and a white name. Sprites and label
// may be null; the colour id is returned either way.
std::optional<int32_t> RankingEntry::ApplyAvatar(const std::string& avatarData, Engine::Sprite* avatar,
                                                 Engine::SlicedSprite* avatarFrame, OutlinedLabel* name) {
  if (avatarData.empty()) return std::nullopt;
  const std::optional<std::vector<int32_t>> numbers = VARNUtils::CommaStringToIntList(avatarData);
  if (!numbers || numbers->empty()) return std::nullopt;
  const int32_t a = (*numbers)[0];
  if (avatar) avatar->SetSprite(AvatarSpriteName(a));
  // Frames are stored one higher than their sprite number so that 0 can mean no frame, hence the -
  // 1 below.
  const bool framed = numbers->size() > 1 && (*numbers)[1] >= 1;
  if (avatarFrame) {
    avatarFrame->GetGameObject()->SetActive(framed);
    if (framed) avatarFrame->SetSprite(AvatarFrameSpriteName((*numbers)[1] - 1));
  }
  // A row set up again for another player must not open that player's
  // profile in the last player's VIP colour: without a level, 0 and white.
  const int32_t colourId = numbers->size() > 2 ? VipNameColourId((*numbers)[2]) : 0;
  if (name) name->SetColor(VipNameColour(colourId));
  return colourId;
}

// ------------------------------------------------------------------ tap

void RankingEntry::OnClick() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // Which row is set tells which Setup ran; a ranking row is taken first. Before any Setup both
  // are empty and a tap does nothing.
  if (player)
    shared->ShowProfileDetails(player->id, player->nickname, nickColorID);
  else if (cw_player)
    shared->ShowProfileDetails(cw_player->userId, cw_player->userNickname, nickColorID);
}

}  // namespace Quenthal
