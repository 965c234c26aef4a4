#include "combat/rig/SkeletonController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"

// Stand-ins until the rig lands.
namespace Quenthal {

SkeletonController::SkeletonController() = default;
SkeletonController::~SkeletonController() = default;

SkeletonController* SkeletonController::Create(EnumSkeleton body, int32_t outfit, const Engine::JsonValue&, bool isEnemy,
                                               bool isUI, bool) {
  Engine::GameObject* object = Engine::GameObject::Create("Skeleton");
  auto* rig = object->AddComponent<SkeletonController>();
  rig->SkeletonType = body;
  rig->Type = ClassOfBody(body);
  rig->Gender = GenderOfBody(body);
  rig->OutfitID = outfit;
  rig->IsEnemy = isEnemy;
  rig->isUI = isUI;
  rig->isWorldBoss = SharedManager::IsWorldBossCharacter(body);
  return rig;
}

EnumClass SkeletonController::ClassOfBody(EnumSkeleton body) {
  const std::string_view name = EnumName(body);
  if (body == EnumSkeleton::HumanMale5) return EnumClass::Paladin;
  if (body == EnumSkeleton::HumanMale6) return EnumClass::Shinobi;
  auto endsWith = [&](std::string_view suffix) {
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
  };
  if (endsWith("Female2")) return EnumClass::Assassin;
  if (endsWith("Female")) return EnumClass::Archer;
  if (endsWith("Male2")) return EnumClass::Mage;
  if (endsWith("Male3")) return EnumClass::Spearman;
  if (endsWith("Male4")) return EnumClass::Reaper;
  return EnumClass::WeaponShield;
}

EnumGender SkeletonController::GenderOfBody(EnumSkeleton body) {
  return EnumName(body).find("Female") != std::string_view::npos ? EnumGender::Female : EnumGender::Male;
}

bool SkeletonController::IsBoss() const {
  switch (SkeletonType) {
    case EnumSkeleton::OrcBoss:
    case EnumSkeleton::BeastBoss:
    case EnumSkeleton::UndeadBoss:
    case EnumSkeleton::HumanBoss:
    case EnumSkeleton::DemonBoss:
    case EnumSkeleton::DrowBoss:
    case EnumSkeleton::ChaosBoss:
    case EnumSkeleton::RedDragon:
    case EnumSkeleton::GreenDragon:
    case EnumSkeleton::BlueDragon:
      return true;
    default:
      return false;
  }
}

std::string SkeletonController::GetBossSufix() const {
  if (!IsBoss()) return {};
  std::string name(EnumName(SkeletonType));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return "_" + name;
}

bool SkeletonController::IsVulnerable() const { return isVulnerable; }
float SkeletonController::FightGravity() { return -2000; }

void SkeletonController::SetColor_Skin(float r, float g, float b, float a) {
  for (const auto& sprite : skinSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
}

void SkeletonController::SetColor_Other(float r, float g, float b, float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetColor(Engine::Color{r, g, b, a});
}

void SkeletonController::SetAlpha_Other(float a) {
  for (const auto& sprite : otherSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}

void SkeletonController::SetAlpha_Effect(float a) {
  for (const auto& sprite : effectSprites)
    if (auto* s = sprite.Get()) s->SetAlpha(a);
}
void SkeletonController::RefreshHeadPosition() {}
void SkeletonController::ChangeFaceState(FaceState) {}
void SkeletonController::PostSetup() {}
void SkeletonController::SkillsPostSetup() {}
void SkeletonController::SetFullCDOnSkills() {}
void SkeletonController::RefreshCDOnSkills() {}
void SkeletonController::SetupEnchantments() {}
void SkeletonController::SetHelmetEffect() {}
void SkeletonController::SetArmorEffect() {}
void SkeletonController::Run(float) {}
void SkeletonController::StopRunning() {}
void SkeletonController::Block() {}
void SkeletonController::ReleaseBlock() {}
bool SkeletonController::Jump(bool, bool, bool) { return false; }
void SkeletonController::Land() {}
void SkeletonController::Attack(bool, EnumAttackType, bool, bool, bool, bool) {}
void SkeletonController::StopAttackFromDoubleMove() {}
bool SkeletonController::UseSkill1(bool, bool) { return false; }
bool SkeletonController::UseSkill2(bool, bool) { return false; }
bool SkeletonController::UseSkill3(bool, bool) { return false; }
bool SkeletonController::UseSkillX(int32_t) { return false; }
void SkeletonController::Idle(bool) {}
void SkeletonController::Hurt(float, float, float, bool) {}
void SkeletonController::HurtStrong(float, float, float, bool) {}
void SkeletonController::Stun() {}
void SkeletonController::Freeze() {}
void SkeletonController::ForcedStand() {}
void SkeletonController::Die(float, bool, bool) {}
void SkeletonController::SetFlipX(bool value, bool) { IsFlipped = value; }
void SkeletonController::StartSpeaking() {}
void SkeletonController::StopSpeaking() {}
void SkeletonController::SetAnimation(EnumSkeletonAnimation animation, bool, float, float, std::function<void()>) {
  CurrentAnimation = animation;
}
void SkeletonController::Update() {}

}  // namespace Quenthal
