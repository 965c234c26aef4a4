/*
 * Switches one chest picture on after switching the others off, and remembers the top and body
 * parts of the one now shown. Selecting starts from a full hide, so two pictures are not left on
 * together.
 */
#include "screens/chests/ChestTypeHelper.h"

namespace Quenthal {
namespace {

// Handles whose object is unset or gone are skipped, which lets callers pass optional pictures.
void SetActive(const ChestTypeHelper::Object& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ChestTypeHelper::DisableAllChests() {
  for (const Object* o : {&containerChestNormal, &containerChestBig, &containerChestSponsor}) SetActive(*o, false);
  // The Sparking container answers for its group: when it is unset, Grand and Boss are not touched
  // either. The Normal no-slot container does the same for the six below.
  if (containerChestSparking)
    for (const Object* o : {&containerChestSparking, &containerChestGrand, &containerChestBoss}) SetActive(*o, false);
  if (containerChestNormalNoSlot)
    for (const Object* o : {&containerChestNormalNoSlot, &containerChestBigNoSlot, &containerChestSponsorNoSlot,
                            &containerChestSparkingNoSlot, &containerChestGrandNoSlot, &containerChestBossNoSlot})
      SetActive(*o, false);
}

void ChestTypeHelper::SelectChestType(EnumChestType type, bool disableAll, bool noSlot) {
  if (!containerChestNormal) return;
  DisableAllChests();
  struct Picture {
    EnumChestType type;
    const Object* container;
    const Object* top;
    const Object* body;
    const Object* noSlot;
  };
  const Picture pictures[] = {
      {EnumChestType::Regular, &containerChestNormal, &containerChestNormalTop, &containerChestNormalBody,
       &containerChestNormalNoSlot},
      {EnumChestType::Big, &containerChestBig, &containerChestBigTop, &containerChestBigBody, &containerChestBigNoSlot},
      {EnumChestType::Sponsor, &containerChestSponsor, &containerChestSponsorTop, &containerChestSponsorBody,
       &containerChestSponsorNoSlot},
      {EnumChestType::Sparking, &containerChestSparking, &containerChestSparkingTop, &containerChestSparkingBody,
       &containerChestSparkingNoSlot},
      {EnumChestType::Grand, &containerChestGrand, &containerChestGrandTop, &containerChestGrandBody,
       &containerChestGrandNoSlot},
      {EnumChestType::Boss, &containerChestBoss, &containerChestBossTop, &containerChestBossBody,
       &containerChestBossNoSlot},
  };
  // A type without a row in the table leaves everything hidden.
  for (const Picture& p : pictures) {
    if (p.type != type) continue;
    // This is tested before disableAll, so with both flags set the no-slot picture still shows.
    // Either flag returns before the current top and body are replaced, so those keep the parts of
    // the last slot picture.
    if (noSlot) {
      SetActive(*p.noSlot, true);
      return;
    }
    if (disableAll) return;
    SetActive(*p.container, true);
    containerCurrentChestTop = *p.top;
    containerCurrentChestBody = *p.body;
    return;
  }
}

}  // namespace Quenthal
