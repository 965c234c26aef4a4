#pragma once
// The hero figure of the menus: a player fighter that takes no fight input,
// sits on the "UserInterface" layer without colliders and plays lobby idles
// (the base idle, and now and then one of two others). The central state
// holds the hub's three as menu heroes (IMenuHero). Made from the template
// "Prefabs/Players/PlayerUI". Main thread.

#include <cstdint>

#include "combat/fighters/PlayerController.h"
#include "combat/records/MenuHero.h"
#include "engine/math/Vector2.h"

namespace Quenthal {

class PlayerUIController : public PlayerController, public IMenuHero {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Players/PlayerUI";
  static constexpr const char* LayerName = "UserInterface";

  int32_t SaveID = 0;
  // Seconds between random lobby animations, drawn between x and y.
  Engine::Vector2 lobbyAnimationFrequency{4, 20};
  bool randomLobbyAnimations = true;
  float timer = 0;

  bool InitPlayer(int32_t saveID, bool loadVoices) override;
  // isUI is always taken as true.
  bool InitPlayer(const Engine::JsonValue& json, int32_t saveID, bool loadSkills, bool isEnemy, bool useAI, bool isUI,
                  bool loadVoices, bool _isMentor, bool isPredefined) override;
  void SetBaseIdleAnimation();

  // ---- as a menu hero ----
  EnumClass HeroClass() const override;
  int32_t HeroSaveID() const override { return SaveID; }
  float HeroPower() const override { return POWER(); }
  float HeroMaxHP() const override { return MaxHP(); }
  float HeroAverageDamage() const override { return AverageDamage(); }
  float HeroIncreasedAttackSpeed() const override { return IncreasedAttackSpeed(); }
  float HeroIncreasedMovementSpeed() const override { return IncreasedMovementSpeed(); }
  float HeroLifeSteal() const override { return LifeSteal(); }
  float HeroHPRegenPercent() const override { return HPRegenPercent(); }
  float HeroDecreaseSkillCooldown() const override { return DecreaseSkillCooldown(); }
  float HeroStunChance() const override { return StunChance(); }
  EnumItemRarity WornRarity(EnumItemType slot) const override;
  std::optional<JsonEntity_Item> WornPiece(EnumItemType slot) const override;
  void SetWornPieceQuantity(EnumItemType slot, int64_t quantity) override;
  int32_t HeroOutfitID() const override;
  EnumSkeleton HeroBody() const override;
  void SetHeroBody(EnumSkeleton body) override;
  bool InitFromSave(int32_t saveID) override { return InitPlayer(saveID, false); }
  Engine::JsonValue SaveRecord(int32_t level) override { return ToSaveJSON(*this, level); }
  void Wear(const JsonEntity_Item& entry, bool playBlink, bool fromUnequip) override;
  std::map<EnumSkillType, int32_t>& DistributedSkillPoints() override;
  int32_t HeroSkillPointsLeft() const override { return SkillPointsLeft(); }
  void ApplyItemsParameters() override { SetItemsParameters(); }
  void RebuildSkills() override;
  void ShowShadow(bool shown) override;
  void SetUpdateShadow(bool update) override;
  void FaceRight() override;
  Engine::GameObject* HeroObject() override { return GetGameObject(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Marks the rig as a menu figure and plays the base idle.
  void MarkRigAsUI();
  // The user-interface layer, colliders off.
  void SettleAsFigure();
  void DrawTimer();
  // The piece of that slot: the weapon, the shield for a shield class's
  // additional gear, else the armour piece; none when it wears none.
  ItemBase* WornItem(EnumItemType slot) const;
};

}  // namespace Quenthal
