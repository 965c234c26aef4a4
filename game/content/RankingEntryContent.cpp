#include "game/content/RankingEntryContent.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal {
namespace {

using Engine::GameObject;
using Engine::Handle;
using Engine::Transform;
using Engine::Vector3;

constexpr const char* kLeague = "League";
constexpr const char* kIcons = "Icons";
constexpr const char* kAvatars = "Avatars";

// A currency amount of a reward slot: its icon with the amount beside it.
GameObject* Amount(const char* name, Transform* slot, const char* icon, Handle<RankingEntry::Label>& value) {
  GameObject* object = UIChild(name, slot, {0, 0, -0.1f});
  // Hidden before its parts go in: built into a shown row, its label would
  // otherwise wake and make its outline copies at once.
  object->SetActive(false);
  AddUISprite(UIChild("Icon", object->GetTransform(), {0, 6, 0}), kIcons, icon, 40, 40);
  value = LabelAt("Value", object->GetTransform(), {0, -22, -0.1f}, 20, 56, 22);
  return object;
}

// The coin and diamond amounts of the three reward slots, built the first
// time the row has one to show: most rows of a long list never do.
void BuildRewardAmounts(RankingEntry& entry) {
  const Handle<GameObject>* slots[] = {&entry.rewardSlot1, &entry.rewardSlot2, &entry.rewardSlot3};
  Handle<GameObject>* coins[] = {&entry.bigRewardCoins, &entry.bigRewardCoins2, &entry.bigRewardCoins3};
  Handle<RankingEntry::Label>* coinValues[] = {&entry.bigRewardCoinsValue, &entry.bigRewardCoinsValue2,
                                               &entry.bigRewardCoinsValue3};
  Handle<GameObject>* diamonds[] = {&entry.bigRewardDiamonds, &entry.bigRewardDiamonds2, &entry.bigRewardDiamonds3};
  Handle<RankingEntry::Label>* diamondValues[] = {&entry.bigRewardDiamondsValue, &entry.bigRewardDiamondsValue2,
                                                  &entry.bigRewardDiamondsValue3};
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = slots[i]->Get();
    if (!slot) continue;
    *coins[i] = Amount("Coins", slot->GetTransform(), "iconCurrencyGold", *coinValues[i]);
    *diamonds[i] = Amount("Diamonds", slot->GetTransform(), "iconCurrencyGems", *diamondValues[i]);
  }
}

GameObject* Build(bool isPlayer) {
  GameObject* root = GameObject::Create(isPlayer ? "RankingEntryPlayer" : "RankingEntry");
  root->SetLayer(kUILayer);
  Transform* row = root->GetTransform();
  // Fields first: the row works once it is set up.
  root->SetActive(false);
  auto* entry = root->AddComponent<RankingEntry>();
  entry->isPlayer = isPlayer;

  entry->background = AddUISlicedSprite(UIChild("Background", row, {0, 0, 0.2f}), kLeague,
                                        isPlayer ? "rankingRowBackgroundPlayer" : "rankingRowBackground",
                                        kRankingEntryWidth, kRankingEntryHeight, 16);
  Engine::UIItem* tap = AddTapArea(root, kRankingEntryWidth, kRankingEntryHeight);
  tap->OnClick += Engine::Delegate<void()>::Bind(entry, &RankingEntry::OnClick);

  // Place, with its movement arrows under it in top lists.
  entry->idLabel = LabelAt("Id", row, {-282, 8, 0}, 24, 64, 28);
  entry->idLabel_big = LabelAt("IdBig", row, {-282, 0, 0}, 30, 64, 36);
  // Only lists without arrows show the big place, and only clan-war rows a
  // role: both are built hidden, so a league list of many rows makes their
  // outline copies only where they are first shown.
  entry->idLabel_big->GetGameObject()->SetActive(false);
  struct Arrow {
    const char* name;
    const char* sprite;
    Handle<GameObject>* object;
    Handle<RankingEntry::Label>* label;
  };
  const Arrow arrows[] = {{"Up", "rankingArrowUp", &entry->upPosition, &entry->upPositionLabel},
                          {"Stay", "rankingArrowStay", &entry->stayPosition, nullptr},
                          {"Down", "rankingArrowDown", &entry->downPosition, &entry->downPositionLabel}};
  for (const Arrow& arrow : arrows) {
    GameObject* object = UIChild(arrow.name, row, {-292, -22, 0});
    AddUISprite(object, kLeague, arrow.sprite, 18, 18);
    if (arrow.label) *arrow.label = LabelAt("Count", object->GetTransform(), {22, 0, 0}, 16, 30, 18);
    object->SetActive(false);
    *arrow.object = object;
  }

  // Avatar in its frame, name and clan role, points.
  GameObject* avatar = UIChild("Avatar", row, {-210, 0, 0.1f});
  entry->avatar = AddUISprite(avatar, kAvatars, "playerAvatar0", 62, 62);
  GameObject* frame = UIChild("Frame", avatar->GetTransform(), {0, 0, -0.05f});
  entry->avatarFrame = AddUISlicedSprite(frame, kAvatars, "playerAvatarFrameType0", 72, 72);
  frame->SetActive(false);
  entry->nameLabel = LeftLabel("Name", row, {-168, 8, 0}, 26, RankingEntry::NameWidthEvent, 30);
  entry->roleLabel = LeftLabel("Role", row, {-168, -22, 0}, 18, 160, 20);
  entry->roleLabel->GetGameObject()->SetActive(false);
  entry->pointsLabel = LabelAt("Points", row, {70, 0, 0}, 26, 110, 30);

  // Three reward slots, slot 1 outermost.
  Handle<GameObject>* slots[] = {&entry->rewardSlot1, &entry->rewardSlot2, &entry->rewardSlot3};
  Handle<Engine::Sprite>* chests[] = {&entry->reward, &entry->reward2, &entry->reward3};
  const char* slotNames[] = {"RewardSlot1", "RewardSlot2", "RewardSlot3"};
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = UIChild(slotNames[i], row, {270.0f - 66.0f * static_cast<float>(i), 0, 0});
    *slots[i] = slot;
    GameObject* chest = UIChild("Chest", slot->GetTransform(), {0, 0, 0});
    *chests[i] = AddUISprite(chest, kIcons, "chestNormal");
    chest->SetActive(false);
  }
  entry->buildRewardAmounts = &BuildRewardAmounts;

  // The single event reward, in place of the slots.
  GameObject* event = UIChild("EventReward", row, {240, 0, 0});
  AddUISprite(UIChild("Icon", event->GetTransform(), {-30, 0, 0}), kIcons, "iconCurrencyShared", 40, 40);
  entry->rewardValue = LeftLabel("Value", event->GetTransform(), {-6, 0, 0}, 24, 80, 28);
  event->SetActive(false);
  entry->rewardContainer = event;

  root->SetActive(true);
  return root;
}

}  // namespace

void RegisterRankingEntryTemplates() {
  Engine::Templates::Register(kRankingEntryTemplate, [] { return Build(false); });
  Engine::Templates::Register(kRankingEntryPlayerTemplate, [] { return Build(true); });
}

}  // namespace Quenthal
