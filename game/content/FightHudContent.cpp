#include "game/content/FightHudContent.h"

#include <string>

#include "combat/presentation/AvatarsController.h"
#include "combat/presentation/ComboCounterController.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIProgressBar.h"
#include "combat/fight/TimerInGameplay.h"
#include "game/content/FightPortraits.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/events/SpecialGameEventUI_SurvivalChallenge.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/SurvivalTowerGameplayManager.h"
#include "state/ConsumableItemType.h"

namespace Quenthal {
namespace {

using Orvandel::Localization::TextMeshOutline;

// The big bar's inner end keeps clear of the screen's middle, where the
// fight's timer sits; its outer end clears the portrait's boost marks.
constexpr float kBarOuterX = 465;
constexpr float kBarY = 305;
constexpr float kBarWidth = 380;
constexpr float kSmallBarWidth = 220;
// The small HUD's bar sits level with the top of its row's portrait.
constexpr float kRowHeight = 200;
constexpr float kSmallBarY = kBarY - kRowHeight + 10;
constexpr float kPotionSize = 44;
constexpr float kComboX = 290;
constexpr float kComboY = 225;
constexpr int kComboLabelPixels = 64;

// One cover over the bar's red, driven by its own progress bar; mirrored on
// the player's side so that it grows from the bar's inner (right) end.
Engine::UIProgressBar* Cover(const char* name, Engine::Transform* bar, const std::string& sprite, float z,
                             bool mirrored) {
  Engine::GameObject* object = UIChild(name, bar, {0, 0, z});
  auto* picture = object->AddComponent<Engine::ClippedSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kFightCollection)) picture->SetSprite(atlas, sprite);
  picture->SetFlipX(mirrored);
  auto* progress = object->AddComponent<Engine::UIProgressBar>();
  progress->clippedSpriteBar = picture;
  return progress;
}

void BuildBar(HUDController& hud, bool player, bool small) {
  const float side = player ? -1.0f : 1.0f;
  const float width = small ? kSmallBarWidth : kBarWidth;
  const float x = side * (kBarOuterX - width / 2);
  const std::string suffix = small ? "Small" : "";
  Engine::GameObject* container = UIChild("HPBar", hud.GetTransform(), {x, small ? kSmallBarY : kBarY, 0});
  AddUISprite(container, kFightCollection, "hpBarContainer" + suffix);
  hud.HPBarContainer = container;
  // The slow cover lies nearer, so the quick one shows only where it runs ahead.
  hud.HPProgressBar = Cover("Front", container->GetTransform(), "hpBarFront" + suffix, -0.1f, player);
  hud.HPBackgroundProgressBar = Cover("Trail", container->GetTransform(), "hpBarTrail" + suffix, -0.2f, player);
}

void BuildPotionIcon(HUDController& hud) {
  const float x = -(kBarOuterX - kBarWidth) + kPotionSize / 2 + 6;
  Engine::GameObject* icon = UIChild("UsedPotion", hud.GetTransform(), {x, kBarY, 0});
  hud.spriteUsedPotion = AddUISprite(icon, kFightCollection, HUDController::PotionSpriteName(ConsumableItemType::HPBoost),
                                     kPotionSize, kPotionSize);
  // Shown once a potion is drunk for the fight.
  icon->SetActive(false);
}

TextMeshOutline* ComboLabel(const char* name, Engine::Transform* parent, Engine::Vector3 at, int pixels,
                            float outline) {
  return AddUILabel(UIChild(name, parent, at), pixels, 240, static_cast<float>(pixels) * 1.3f, false,
                    [outline](TextMeshOutline& label) {
                      label.outlineColor = Engine::Color::FromBytes(34, 10, 18, 255);
                      // In font units: thick enough to hold the count against the sky.
                      label.baseShift = {outline, 0, 0};
                    });
}

// The count large, and under it the word, which like the FIGHT letters reads
// the same in every language.
void BuildComboCounter(HUDController& hud, bool player, int row) {
  const float side = player ? -1.0f : 1.0f;
  Engine::GameObject* counter =
      UIChild("ComboCounter", hud.GetTransform(), {side * kComboX, kComboY - kRowHeight * static_cast<float>(row), -1});
  auto* combo = counter->AddComponent<ComboCounterController>();
  Engine::GameObject* container = UIChild("Container", counter->GetTransform(), {0, 0, 0});
  combo->Container = container;
  combo->ComboLabel = ComboLabel("ComboLabel", container->GetTransform(), {0, 0, 0}, kComboLabelPixels, 0.45f);
  TextMeshOutline* word = ComboLabel("ComboLabelText", container->GetTransform(), {0, -44, 0}, 26, 0.25f);
  word->SetTextDirectly("COMBO");
  combo->ComboLabelText = word;
  hud.ComboCounter = combo;
}

}  // namespace

HUDController* BuildFightHud(const char* name, Engine::Transform* parent, bool player, int row) {
  Engine::GameObject* side = Engine::GameObject::Create(name, parent);
  auto* hud = side->AddComponent<HUDController>();
  hud->IsRight = !player;
  hud->IsEnemy = !player;
  hud->IsSmall = row > 0;
  BuildBar(*hud, player, hud->IsSmall);
  if (player) BuildPotionIcon(*hud);
  BuildComboCounter(*hud, player, row);
  auto* avatars = Engine::GameObject::Create("Avatars", side->GetTransform())->AddComponent<AvatarsController>();
  BuildFightPortraits(*avatars, player, row);
  hud->avatars = avatars;
  // A lower HUD waits for the fighter it is for: the fight shows it then.
  if (row > 0) side->SetActive(false);
  return hud;
}

void BuildSpecialEventPanels(GameManager& fight) {
  Engine::GameObject* container = UIChild("SpecialGameEventUI_Container", fight.GetTransform(), {0, 0, 0});
  Engine::GameObject* survival = UIChild("SpecialGameEventUI_Survival", container->GetTransform(), {0, 235, 0});
  auto* counter = survival->AddComponent<SpecialGameEventUI_SurvivalChallenge>();
  counter->WinsCounter = ComboLabel("WinsCounter", survival->GetTransform(), {0, 0, 0}, 34, 0.3f);
  survival->SetActive(false);
  container->SetActive(false);
  fight.SpecialGameEventUI_Container = container;
  fight.SpecialGameEventUI_Survival = survival;
}

Engine::GameObject* BuildColosseumCounter(GameManager& fight) {
  // The run's rules live with its counter: every fight scene has them, and
  // only a colosseum fight's start shows the counter.
  Engine::GameObject* run = UIChild("CompetitiveGameplayManager", fight.GetTransform(), {0, 235, 0});
  auto* colosseum = run->AddComponent<CompetitiveGameplayManager>();
  Engine::GameObject* container = UIChild("WinsContainer", run->GetTransform(), {0, 0, 0});
  colosseum->container = container;
  colosseum->winsCounter = ComboLabel("WinsCounter", container->GetTransform(), {0, 0, 0}, 34, 0.3f);
  container->SetActive(false);
  return run;
}

Engine::GameObject* BuildSurvivalTowerLabels(GameManager& fight) {
  // As the colosseum's: every fight scene has the run's rules, and only a
  // tower fight's set-up shows its labels.
  Engine::GameObject* run = UIChild("SurvivalTowerGameplayManager", fight.GetTransform(), {0, 235, 0});
  auto* tower = run->AddComponent<SurvivalTowerGameplayManager>();
  Engine::GameObject* container = UIChild("WinsContainer", run->GetTransform(), {0, 0, 0});
  tower->container = container;
  tower->winsCounter = ComboLabel("WinsCounter", container->GetTransform(), {0, 0, 0}, 34, 0.3f);
  // The count of opponents standing and the seconds to the next walk-in,
  // two lines under the wins.
  Engine::GameObject* next = UIChild("NextEnemyContainer", run->GetTransform(), {0, -58, 0});
  tower->nextEnemyContainer = next;
  tower->nextEnemyTimer = AddUILabel(UIChild("NextEnemyTimer", next->GetTransform(), {0, 0, 0}), 24, 420, 70, false,
                                     [](TextMeshOutline& label) {
                                       label.outlineColor = Engine::Color::FromBytes(34, 10, 18, 255);
                                       label.baseShift = {0.25f, 0, 0};
                                     });
  container->SetActive(false);
  next->SetActive(false);
  return run;
}

TimerInGameplay* BuildWorldBossTimer(GameManager& fight) {
  Engine::GameObject* object = UIChild("TimerInGameplay", fight.GetTransform(), {0, 238, -1});
  auto* timer = object->AddComponent<TimerInGameplay>();
  Engine::GameObject* bar = UIChild("ProgressBar", object->GetTransform(), {0, 0, 0});
  AddUISprite(bar, kFightCollection, "worldBossTimerBar");
  timer->progressBarObject = bar;
  timer->progressBar = Cover("Fill", bar->GetTransform(), "worldBossTimerFill", -0.1f, false);
  timer->labelTime = ComboLabel("LabelTime", bar->GetTransform(), {0, 1, -0.2f}, 28, 0.3f);
  timer->labelDamageDone = ComboLabel("LabelDamageDone", object->GetTransform(), {0, -40, -0.2f}, 24, 0.3f);
  bar->SetActive(false);
  return timer;
}

}  // namespace Quenthal
