#include "game/content/RewardIconPrefabs.h"

#include <array>
#include <string>

#include "app/widgets/SpriteGrayscale.h"
#include "screens/league/ItemIconAllInOne.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconParticlesController.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIProgressBar.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIParts.h"
#include "screens/league/UITrophyRoadRewards.h"

namespace Quenthal {

namespace {

using Orvandel::Localization::TextMeshOutline;

constexpr float kCard = 140;
// The card frames' border ends 7.5 units in from each edge; the amount keeps
// a further margin for its outline, so seven digits shrink instead of
// running over the border.
constexpr float kQuantityWidth = kCard - 2 * 7.5f - 13;

Engine::GameObject* CardRoot(const char* name, float width, float height) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->SetLayer(kUILayer);
  root->AddComponent<Engine::UIHitArea>()->SetSize({width, height, 1});
  return root;
}

Engine::SlicedSprite* Glow(Engine::GameObject* root, float width, float height) {
  return AddUISlicedSprite(UIChild("OuterGlow", root->GetTransform(), {0, 0, 3}), kIconsAtlas, "iconOuterGlow",
                   width + 24, height + 24);
}

TextMeshOutline* QuantityLabel(Engine::GameObject* root, float y) {
  auto* label = AddUILabel(UIChild("Quantity", root->GetTransform(), {0, y, -1}), 30, kQuantityWidth, 36);
  label->SetColor(Engine::Color::white());
  return label;
}

ItemIconParticlesController* Particles(Engine::GameObject* root) {
  return UIChild("AppearParticles", root->GetTransform(), {0, 0, -2})->AddComponent<ItemIconParticlesController>();
}

// Frame and picture suffixes of the currency pairs, in field order.
constexpr std::array<const char*, ItemIconCurrency::PairCount> kCurrencyPairs{
    "Gold",          "Gems",          "Rubies",      "SkillPoints", "FamePoints",
    "Ingots",        "TicketSurvival", "TicketSpecialEvent", "TokensDiamond", "TokensRuby",
    "VipPoints",     "SkipTokens",    "ChestTokens", "Shared"};

Engine::GameObject* BuildCurrencyCard() {
  Engine::GameObject* root = CardRoot("ItemIconCurrency", kCard, kCard);
  auto* card = root->AddComponent<ItemIconCurrency>();
  card->buttonCollider = root->GetComponent<Engine::UIHitArea>();
  card->spriteOuterGlow = Glow(root, kCard, kCard);
  for (int pair = 0; pair < ItemIconCurrency::PairCount; ++pair) {
    const std::string kind = kCurrencyPairs[static_cast<size_t>(pair)];
    Engine::GameObject* frame = UIChild(("Frame" + kind).c_str(), root->GetTransform(), {0, 0, 2});
    AddUISlicedSprite(frame, kIconsAtlas, "frameCurrency" + kind, kCard, kCard);
    Engine::GameObject* picture = UIChild(("Icon" + kind).c_str(), root->GetTransform(), {0, 12, 1});
    AddUISprite(picture, kIconsAtlas, "iconCurrency" + kind, 96, 96);
    frame->SetActive(false);
    picture->SetActive(false);
    *card->Frame(pair) = frame;
    *card->Picture(pair) = picture;
  }
  card->labelCurrencyValue = QuantityLabel(root, -46);
  auto* particles = Particles(root);
  particles->itemIconCurrency = card;
  card->particlesController = particles;
  return root;
}

Engine::GameObject* BuildBookCard() {
  Engine::GameObject* root = CardRoot("ItemIconBook", kCard, kCard);
  auto* card = root->AddComponent<ItemIconBook>();
  card->buttonCollider = root->GetComponent<Engine::UIHitArea>();
  card->spriteOuterGlow = Glow(root, kCard, kCard);
  AddUISlicedSprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "frameBook", kCard, kCard);
  card->spriteBook = AddUISprite(UIChild("Book", root->GetTransform(), {0, 12, 1}), kIconsAtlas, "bookOfFire", 96, 96);
  card->labelBooksQuantity = QuantityLabel(root, -46);
  auto* particles = Particles(root);
  particles->itemIconBook = card;
  card->particlesController = particles;
  return root;
}

Engine::GameObject* BuildResourceCard() {
  Engine::GameObject* root = CardRoot("ItemIconResource", kCard, kCard);
  auto* card = root->AddComponent<ItemIconResource>();
  card->buttonCollider = root->GetComponent<Engine::UIHitArea>();
  card->spriteOuterGlow = Glow(root, kCard, kCard);
  card->spriteFrame =
      AddUISlicedSprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "frameResource", kCard, kCard);
  card->spriteResource = AddUISprite(UIChild("Resource", root->GetTransform(), {0, 12, 1}), kIconsAtlas,
                                     "iconResourceBeastFur", 96, 96);
  Engine::GameObject* quantity = UIChild("QuantityContainer", root->GetTransform(), {0, 0, 0});
  card->quantityContainer = quantity;
  card->labelResourceQuantity = QuantityLabel(quantity, -46);
  auto* particles = Particles(root);
  particles->ItemIconResource = card;
  card->particlesController = particles;
  return root;
}

constexpr float kSkinWidth = 150;
constexpr float kSkinHeight = 190;

TextMeshOutline* Caption(Engine::GameObject* parent, const char* name, const char* key, float y, bool visible) {
  auto* label = AddUILabel(UIChild(name, parent->GetTransform(), {0, y, -1}), 24, kSkinWidth - 16, 30);
  label->SetColor(Engine::Color::white());
  if (*key) label->SetText(key);
  label->GetGameObject()->SetActive(visible);
  return label;
}

Engine::GameObject* BuildSkinCard() {
  Engine::GameObject* root = CardRoot("ItemIconSkin", kSkinWidth, kSkinHeight);
  auto* card = root->AddComponent<ItemIconSkin>();
  Engine::SlicedSprite* glow = Glow(root, kSkinWidth, kSkinHeight);
  glow->GetGameObject()->SetActive(false);
  card->spriteOuterGlow = glow;
  card->spriteFrame = AddUISlicedSprite(UIChild("Frame", root->GetTransform(), {0, 0, 2}), kSkinsAtlas,
                                "frameCurrencyFamePoints", kSkinWidth, kSkinHeight);
  Engine::GameObject* portrait = UIChild("Portrait", root->GetTransform(), {0, 16, 1});
  card->spriteSkinIcon = AddUISprite(portrait, kSkinsAtlas, "skinWarrior1", 124, 124);
  card->spriteSkinIconGrayscale = portrait->AddComponent<SpriteGrayscale>();

  Engine::GameObject* locked = UIChild("Locked", root->GetTransform(), {0, 16, 0});
  AddUISprite(locked, kSkinsAtlas, "skinLockedOverlay", 124, 124);
  locked->SetActive(false);
  card->containerSkinLocked = locked;

  Engine::GameObject* bar = UIChild("ProgressBar", root->GetTransform(), {0, -70, -0.5f});
  card->containerProgressBar = bar;
  AddUISlicedSprite(UIChild("Back", bar->GetTransform(), {0, 0, 0}), kIconsAtlas, "progressBarBack", 132, 26);
  Engine::GameObject* fill = UIChild("Fill", bar->GetTransform(), {-63, 0, -0.2f});
  auto* fillSprite = AddUISlicedSprite(fill, kIconsAtlas, "progressBarFill", 126, 18);
  fillSprite->SetAnchor(Engine::SpriteAnchor::MiddleLeft);
  auto* progress = fill->AddComponent<Engine::UIProgressBar>();
  progress->slicedSpriteBar = fillSprite;
  progress->slicedFullWidth = 126;
  card->slicedSpriteProgressBar = fillSprite;
  card->progressBar = progress;
  card->labelSkinQuantity = Caption(bar, "Quantity", "", 0, true);
  card->labelCollected = Caption(bar, "Collected", "ID_COLLECTED", 0, false);
  card->labelInUse = Caption(bar, "InUse", "ID_IN_USE", 0, false);
  card->labelUnlockedAtLevel = Caption(bar, "UnlockedAtLevel", "ID_LEVEL_LONG_X", 0, false);

  Engine::GameObject* gained = UIChild("GainedSkins", root->GetTransform(), {52, 78, -1.5f});
  AddUISlicedSprite(gained, kIconsAtlas, "gainedTag", 64, 34);
  auto* gainedLabel = AddUILabel(UIChild("Label", gained->GetTransform(), {0, 0, -0.5f}), 24, 60, 30);
  gainedLabel->SetColor(Engine::Color::white());
  card->labelGainedSkinsQuantity = gainedLabel;
  card->containerGainedSkins = gained;
  gained->SetActive(false);

  auto* burst = UIChild("ProgressBarChange", bar->GetTransform(), {0, 0, -1})->AddComponent<Engine::ParticleSystem>();
  burst->SetPlayOnAwake(false);
  burst->SetLoop(false);
  card->particleProgressBarChange = burst;
  auto* particles = Particles(root);
  particles->itemIconSkin = card;
  card->particlesController = particles;
  return root;
}

// A trophy road widget: a plate, the reward's picture and its amount.
template <class W>
Engine::GameObject* BuildTrophyReward(const char* name, const char* picture) {
  Engine::GameObject* root = CardRoot(name, kCard, kCard);
  auto* widget = root->AddComponent<W>();
  AddUISlicedSprite(UIChild("Plate", root->GetTransform(), {0, 0, 2}), kIconsAtlas, "rewardPlate", kCard, kCard);
  widget->spriteReward = AddUISprite(UIChild("Reward", root->GetTransform(), {0, 10, 1}), kIconsAtlas, picture, 96, 96);
  auto* label = AddUILabel(UIChild("Quantity", root->GetTransform(), {0, -48, -1}), 28, kCard - 10, 34);
  label->SetColor(Engine::Color::white());
  widget->labelQuantity = label;
  if constexpr (std::is_same_v<W, UITrophyRoadRewardCurrency>) {
    Engine::GameObject* sparkle = UIChild("Particles", root->GetTransform(), {0, 0, -2});
    sparkle->AddComponent<Engine::ParticleSystem>();
    sparkle->SetActive(false);
    widget->particles = sparkle;
  }
  return root;
}

template <class W>
void RegisterTrophyReward(const char* name, const char* picture) {
  Engine::Templates::Register(std::string(kTrophyRoadRewardFolder) + name,
                              [name, picture] { return BuildTrophyReward<W>(name, picture); });
}

Engine::GameObject* BuildAllInOne() {
  Engine::GameObject* root = Engine::GameObject::Create("ItemIconAllInOne");
  root->SetLayer(kUILayer);
  auto* slot = root->AddComponent<ItemIconAllInOne>();
  slot->itemContainer = UIChild("ItemContainer", root->GetTransform(), {0, 0, 0})->GetTransform();
  const std::string folder = kTrophyRoadRewardFolder;
  slot->prefabCharacter = folder + "UITrophyRoadRewardCharacter";
  slot->prefabChest = folder + "UITrophyRoadRewardChest";
  slot->prefabCurrency = folder + "UITrophyRoadRewardCurrency";
  slot->prefabItem = folder + "UITrophyRoadRewardItem";
  slot->prefabSkillPoint = folder + "UITrophyRoadRewardSkillPoint";
  slot->prefabTalisman = folder + "UITrophyRoadRewardTalisman";
  slot->prefabResources = folder + "UITrophyRoadRewardResources";
  slot->prefabVipPoints = folder + "UITrophyRoadRewardVipPoints";
  slot->prefabToms = folder + "UITrophyRoadRewardToms";
  slot->prefabTickets = folder + "UITrophyRoadRewardTickets";
  return root;
}

}  // namespace

void RegisterRewardIconTemplates() {
  Engine::Templates::Register(kItemIconCurrencyTemplate, BuildCurrencyCard);
  Engine::Templates::Register(kItemIconBookTemplate, BuildBookCard);
  Engine::Templates::Register(kItemIconResourceTemplate, BuildResourceCard);
  Engine::Templates::Register(kItemIconSkinTemplate, BuildSkinCard);
  Engine::Templates::Register(kItemIconAllInOneTemplate, BuildAllInOne);
  RegisterTrophyReward<UITrophyRoadRewardChest>("UITrophyRoadRewardChest", "iconRewardChest");
  RegisterTrophyReward<UITrophyRoadRewardCurrency>("UITrophyRoadRewardCurrency", "iconCurrencyGold");
  RegisterTrophyReward<UITrophyRoadRewardItem>("UITrophyRoadRewardItem", "iconRewardItem");
  RegisterTrophyReward<UITrophyRoadRewardCharacter>("UITrophyRoadRewardCharacter", "iconRewardHero");
  RegisterTrophyReward<UITrophyRoadRewardTalisman>("UITrophyRoadRewardTalisman", "iconRewardTalisman");
  RegisterTrophyReward<UITrophyRoadRewardSkillPoint>("UITrophyRoadRewardSkillPoint", "iconCurrencySkillPoints");
  RegisterTrophyReward<UITrophyRoadRewardResources>("UITrophyRoadRewardResources", "iconResourceBeastFur");
  RegisterTrophyReward<UITrophyRoadRewardVipPoints>("UITrophyRoadRewardVipPoints", "iconCurrencyVipPoints");
  RegisterTrophyReward<UITrophyRoadRewardToms>("UITrophyRoadRewardToms", "bookOfFire");
  RegisterTrophyReward<UITrophyRoadRewardTickets>("UITrophyRoadRewardTickets", "iconSpecialEventTicket");
}

}  // namespace Quenthal
