/*
 * Carries a fighter from setup through fights and rounds to its return to the pool, and turns
 * incoming messages into pushes, wounds and falls. Init must come first, since the rest reads
 * `data` and `defaultWeapon` unchecked. A Hit message goes from OnMsg to OnHit, which stores the
 * blow's stiffness and knock power in `data`, and on to Damaged, which takes the health and starts
 * the Stiff or Knock action. Being alive is derived from curHp, so everything after that
 * subtraction already sees the new answer. Dead then strips the body and takes it out of the
 * fight.
 */
#include "game/battle/UnitFighter.h"

#include "game/arena/ItemTalkbox.h"
#include "game/battle/ActBase.h"
#include "game/battle/EffectManager.h"
#include "game/battle/Impact.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/core/ResourceCommon.h"
#include "game/core/SoundManager.h"
#include "game/data/ConfigData.h"

namespace pomble {
namespace {

// SetVelocity multiplies these two pushes by ConfigData::SPEED. Being positive, they drive the
// fighter away from its nearest opponent.
constexpr float kRecoil = 0.4f;
constexpr float kBlockPush = 1;
constexpr float kBlockedInAirLift = 5;
constexpr Impact kBlockedImpact{.timeScale = 0.5f, .hold = 0.05f, .isReplace = false};
constexpr float kStaminaPerHitTaken = 5;

constexpr Color kFallenTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kHitFlash = 0.85f;
// A full flash of 0.85 is gone after 0.85 / 7, about 0.12 seconds.
constexpr float kFlashFadePerSecond = 7;
constexpr float kShadowZ = 5.15f;
constexpr float kShadowShrinkPerUnit = 0.2f;
constexpr int kTribesPerArea = 4;

}  // namespace

POMBLE_COMPONENT(UnitFighter);

void UnitFighter::Bind(Binder& bind) {
  bind.Self(rigid);
  bind.Self(colBody);
  BIND(floorDetector, anim, trnBodyPivot, trnMainArm, render, maskRenderer, mainArmRenderer, subArmRenderer);
  BIND(skirt, face, footFront, footBack, shadow);
  anim->unit = this;
  floorDetector->OnDetect = {this, &UnitFighter::OnFloor};
}

void UnitFighter::Init(const Shared<InDataFighter>& targetData) {
  data = targetData;
  defaultWeapon = ResourceCommon::GetWeapon(data->fighterData->WeaponID, 1, nullptr);
  // Cleared so that EquipWeapon finds no earlier weapon to switch off.
  weapon = nullptr;
  EquipWeapon(*defaultWeapon);

  mActDic.clear();
  for (int i = 0; i < static_cast<int>(UnitAction::MAX); ++i) {
    const auto action = static_cast<UnitAction>(i);
    mActDic[action] = ActBase::Create(action, *this);
  }
  // Replaces the Attack entry that the loop made. FindAct falls back on it unless the hand holds a
  // weapon from the floor.
  mActDic[UnitAction::Attack] = ActBase::GetWeaponAct(defaultWeapon->type(), *this);
  mSkillList.clear();
  for (const int skillID : data->skillIDList) AddSkill(skillID);

  data->curHp = data->Hp;
  anim->ChangeMotion(UnitMotion::Idle);
  Dress();
  colBody->SetEnabled(true);
}

void UnitFighter::ResetAll() {
  if (!IsDefaultWeapon()) {
    // A sub weapon stays with its fighter.
    if (!IsSubWeapon()) ResourceCommon::ReturnWeapon(weapon);
    EquipWeapon(*defaultWeapon);
  }
  RemoveAllBuffs();
  CancelAct(true);
  // The hand has just gone back to the own weapon, so this matters when something is stashed: the
  // stash then moves into the hand for the new round.
  ChangeWeapon(WeaponType::DefaultWeapon);
  ChangeColor(kWhite);
  ChangePosZ(ConfigData::NORMAL_Z);
  rigid->SetVelocity({});
  Idle();
  data->ResetData();
  // CancelAct leaves the collider off for a fighter without health, so a revived one needs it
  // switched on here.
  colBody->SetEnabled(true);
  ShowMask(true);
}

void UnitFighter::ReturnAll() {
  StopAllRoutines();
  Stop();
  mActDic.clear();
  for (const auto& [type, subWeapon] : mWeaponDic) ResourceCommon::ReturnWeapon(subWeapon);
  mWeaponDic.clear();
  // A sub weapon in the hand has gone back through mWeaponDic already, and the own weapon follows
  // below. Without this test the same weapon would be returned twice.
  if (holdsFloorWeapon()) ResourceCommon::ReturnWeapon(weapon);
  if (invenWeapon) ResourceCommon::ReturnWeapon(invenWeapon);
  ResourceCommon::ReturnWeapon(defaultWeapon);
  weapon = invenWeapon = defaultWeapon = nullptr;
  ResourceCommon::ReturnFighter(this);
}

// The shadow is left out, so tints and flashes do not touch it.
std::array<SpriteRenderer*, 8> UnitFighter::parts() const {
  return {&*render, &*maskRenderer, &*mainArmRenderer, &*subArmRenderer, &*skirt, &*face, &*footFront, &*footBack};
}

void UnitFighter::Dress() {
  const int tribeID = data->fighterData->TribeID;
  const auto part = [](std::string_view name, int variant) {
    return Sprite::Get(fmt::format("fighter/body/{}_{}", name, variant));
  };
  // Tribe IDs count from 1, in groups of four that share a skin. Tribe 7 gets skin 6 / 4 + 1 = 2
  // and skirt 6 % 4 + 1 = 3.
  const int skin = (tribeID - 1) / kTribesPerArea + 1;
  render->sprite = part("body", skin);
  mainArmRenderer->sprite = subArmRenderer->sprite = part("hand", skin);
  footFront->sprite = footBack->sprite = part("foot", skin);
  skirt->sprite = part("skirt", (tribeID - 1) % kTribesPerArea + 1);
  maskRenderer->sprite = ResourceCommon::GetMask(tribeID, data->fighterData->grade());
  ChangeColor(kWhite);
  ShowMask(true);
}

void UnitFighter::ShowMask(bool isShown) {
  maskRenderer->SetActive(isShown);
  face->SetActive(!isShown);
}

void UnitFighter::ChangeColor(Color color) {
  for (SpriteRenderer* part : parts()) part->color = color;
}

void UnitFighter::ChangePosZ(float z) { trnBodyPivot->SetZ(z); }

void UnitFighter::LateUpdate() {
  const float aboveFloor = node().drawPosition().y - ConfigData::FLOOR_POSY;
  shadow->node().SetLocalY(-aboveFloor);
  shadow->node().SetZ(kShadowZ);
  // Five units up, the shadow shrinks to 1 / (1 + 0.2 * 5) = 0.5. The clamp keeps it from growing
  // when the fighter is below floor height.
  shadow->node().SetScale(1 / (1 + kShadowShrinkPerUnit * std::max(0.0f, aboveFloor)));

  if (mFlash <= 0) return;
  // Unscaled time lets the flash fade at its usual rate in slow motion. The step that reaches 0
  // still writes to the parts, so no white remains.
  mFlash = std::max(0.0f, mFlash - kFlashFadePerSecond * Time::unscaledDelta());
  for (SpriteRenderer* part : parts()) part->flash = kWhite.WithAlpha(mFlash);
}

void UnitFighter::OnMsg(const Msg& msg) {
  switch (msg.type) {
    case MsgType::NormalAttack:
      SetVelocity(kRecoil);
      break;
    case MsgType::NormalAttackFail:
      OnBlowBlocked();
      break;
    case MsgType::Hit:
      OnHit(std::get<MsgDataAttack>(msg.data), msg.sender);
      break;
    case MsgType::Block:
      SetVelocity(kBlockPush);
      data->isBlock = true;
      break;
    default:
      break;
  }
}

void UnitFighter::OnBlowBlocked() {
  if (isAirborne()) {
    rigid->SetVelocity({rigid->velocity().x, kBlockedInAirLift});
    SoundManager::instance()->PlaySFX(SFXType::Guard, 0.75f);
  } else {
    kBlockedImpact.Play();
    // Forced, so that a lack of stamina cannot spare the fighter its stagger.
    Act(UnitAction::Crash, true);
  }
}

void UnitFighter::OnHit(const MsgDataAttack& hit, const Ref<UnitFighter>& attacker) {
  // Stored before Damaged, which starts the action that follows this blow.
  data->curStiffDelay = hit.stiffDelay;
  data->curKnockPower = hit.knockPower;
  RoleManager::RemoveBuff(*this, BuffType::ChannelingHeal);
  // Ice that this very blow has brought does not break yet.
  const auto ice = data->GetBuff(BuffType::Frozen);
  if (ice && ice->curDuration > 0) RoleManager::RemoveBuff(*this, *ice);
  mFlash = kHitFlash;
  // Ice makes the blow stiffen in spite of Superamor, even fresh ice that stays. Without ice,
  // Superamor still lets the damage in but keeps the current action running.
  Damaged(hit.dmg, ice || !data->HasBuff(BuffType::Superamor), attacker);
}

void UnitFighter::Damaged(int dmg, bool isStiff, const Ref<UnitFighter>& attacker) {
  // Dying twice would count the round twice.
  if (!isAlive()) return;
  if (!data->isImmortal) data->curHp -= dmg;
  data->isBlock = false;
  GainStamina(kStaminaPerHitTaken);

  if (!isAlive()) {
    CancelAct(true);
    // Knock is the one action that Act grants without health. Forcing it gets it past the stamina
    // and jump checks.
    Act(UnitAction::Knock, true);
    HideTalkbox();
    RoleManager::Dead(attacker, *this);
  } else if (isStiff) {
    // ExcuteSkill brings the fighter to the front, and a skill broken off here would leave it
    // there.
    ChangePosZ(ConfigData::NORMAL_Z);
    HideTalkbox();
    CancelAct(true);
    // The count rises before the comparison, and in the air too. On the ground, hit number
    // MAX_HIT_COUNT + 1 is the first to knock the fighter down.
    const bool isKnocked = ++hitCount > ConfigData::MAX_HIT_COUNT || isAirborne();
    Act(isKnocked ? UnitAction::Knock : UnitAction::Stiff, isKnocked);
  }
}

void UnitFighter::Dead() {
  RemoveAllBuffs();
  DropWeapon();
  ChangeColor(kFallenTint);
  ChangePosZ(ConfigData::BACK_Z);
  // The effect takes over the mask's place and sprite, so it must come before the mask is hidden.
  EffectManager::ShowBrokenWeapon(maskRenderer->node().position(), node().localRotation(), maskRenderer->sprite, false);
  ShowMask(false);
  // Stop ends no routine, so a fall in progress plays on.
  Stop();
}

void UnitFighter::RemoveAllBuffs() {
  for (int i = 0, count = data->BuffCount(); i < count; ++i) RoleManager::RemoveBuff(*this, *data->GetBuff(i));
}

void UnitFighter::HideMark(EffectType type) {
  // The mark leaves the map before it is hidden. A missing type or an empty reference is passed
  // over.
  if (const auto mark = effectDic.extract(type); mark && mark.mapped()) mark.mapped()->HideParticle();
}

void UnitFighter::HideTalkbox() {
  if (talkbox && talkbox->node().activeSelf()) talkbox->Hide();
}

}  // namespace pomble
