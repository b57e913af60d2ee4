/*
 * Runs the life of the buffs on each unit, frame by frame. A first pass starts new buffs and
 * advances running ones, moving buffStat from Start to Duration to End; a one-shot buff jumps
 * straight to End. A second pass calls EndBuff for what is over and removes it, so a one-shot buff
 * is applied and dropped in the same frame. What an application does is left to SetBuff, which
 * StartBuff and DurationProcess call. A dead unit skips the first pass and loses its buffs in the
 * second.
 */
#include "game/battle/EffectManager.h"
#include "game/battle/Impact.h"
#include "game/battle/IngameEnv.h"
#include "game/battle/RoleManager.h"
#include "game/battle/Systems.h"
#include "game/battle/UnitFighter.h"
#include "game/core/SoundManager.h"

namespace pomble {
namespace {

/// What follows endless stamina.
constexpr int kExhaustionBuffID = 13;
constexpr float kBurnFadeSeconds = 0.5f;
constexpr Impact kIceBreakImpact{.timeScale = 0.1f, .hold = 0.4f, .shakeTime = 0.5f, .shakePower = 3};

/// Adds this frame to the buff's tick timer, and answers whether a tick is due.
bool IsTickDue(InDataBuff& buff) {
  buff.curDotTime += Time::delta();
  if (buff.curDotTime < buff.data->DotTime) return false;
  // Subtracting keeps the remainder, so ticks don't drift. With a DotTime of 1, a timer at 0.98
  // and a frame of 0.05 give a tick and leave 0.03. At most one tick comes per call.
  buff.curDotTime -= buff.data->DotTime;
  return true;
}

void BreakIce(UnitFighter& unit, const InDataBuff& ice) {
  // Ice that lasted its full time hurts as it breaks: a buffValue of 0.25 on an Hp status of 130
  // is 32.5, cut to 32. Ice that ended earlier takes the other branch and does no damage.
  if (ice.curDuration >= ice.duration) {
    RoleManager::Damaged(nullptr, unit, static_cast<int>(ice.buffValue * unit.GetStatus(UnitStatus::Hp)), true);
    unit.Act(UnitAction::Knock, true);
  } else if (unit.isHeld()) {
    // The ice was lifted without a blow, so nothing else would end the action that it caught.
    unit.CancelAct(true);
    unit.Idle();
  }
  // Ice on which no time was counted goes without the effect, the sound and the impact.
  if (ice.curDuration <= 0) return;
  EffectManager::ShowEffect(EffectType::FrozenBreak, unit.position());
  SoundManager::instance()->PlaySFX(SFXType::IceBreak);
  kIceBreakImpact.Play();
}

/// A buff that is replaced gets no end handling, which would leave its mark behind if the new one wears another.
void HideOrphanedMark(UnitFighter& unit) {
  for (const auto& [type, mark] : unit.effectDic) {
    bool isWorn = false;
    for (int i = 0; i < unit.data->BuffCount(); ++i) isWorn |= unit.data->GetBuff(i)->data->effectType() == type;
    // Returning at once ends the walk over effectDic before HideMark can change it under the loop.
    // A second orphan is dealt with in the next frame.
    if (!isWorn) return unit.HideMark(type);
  }
}

}  // namespace

void SystemBuff::UpdateSystem() {
  for (const auto& unit : IngameEnv::instance->unitList) {
    InDataFighter& data = *unit->data;
    // Buffs that are added meanwhile wait for the next frame.
    const int count = data.BuffCount();
    // Read once for both passes: a unit that a tick kills in the first pass still counts as living
    // for this frame, and its remaining buffs are cleared in the next one.
    const bool isAlive = unit->isAlive();
    for (int i = 0; isAlive && i < count; ++i) {
      const auto buff = data.GetBuff(i);
      if (buff->buffStat == BuffState::Duration) {
        DurationProcess(*unit, *buff);
      } else if (buff->buffStat == BuffState::Start) {
        StartBuff(*unit, *buff);
      }
    }
    // Going backwards keeps the lower indexes valid while entries are removed.
    for (int i = count - 1; i >= 0; --i) {
      const auto buff = data.GetBuff(i);
      if (isAlive && buff->buffStat != BuffState::End) continue;
      EndBuff(*unit, *buff);
      data.RemoveBuff(i);
    }
    HideOrphanedMark(*unit);
  }
}

void SystemBuff::StartBuff(UnitFighter& unit, InDataBuff& buff) {
  if (const EffectType type = buff.data->effectType(); type != EffectType::None) {
    // The reference points into the dictionary, so the assignment below stores the new mark there.
    // A mark that is already shown is reset instead of being doubled.
    if (Ref<EffectItem>& mark = unit.effectDic[type]) {
      mark->ResetState();
    } else {
      mark = EffectManager::ShowBuff(unit, type);
    }
  }
  const BuffDurationType kind = buff.data->durationType();
  if (kind == BuffDurationType::None) return;
  // A Dot buff isn't applied at the start; its effect comes from the ticks in DurationProcess.
  if (kind != BuffDurationType::Dot) SetBuff(unit, buff);
  buff.buffStat = kind == BuffDurationType::OneShot ? BuffState::End : BuffState::Duration;
}

void SystemBuff::DurationProcess(UnitFighter& unit, InDataBuff& buff) {
  switch (buff.data->durationType()) {
    case BuffDurationType::Dot:
      buff.curDuration += Time::delta();
      // The tick comes before the expiry check below, so one that falls due in the buff's last
      // frame still lands.
      if (IsTickDue(buff)) SetBuff(unit, buff);
      break;
    case BuffDurationType::Maintain:
      // A duration of 0 means endless: no time is counted, and the check below lets the buff run
      // on.
      if (buff.duration != 0) buff.curDuration += Time::delta();
      break;
    case BuffDurationType::Equip:
      // This kind depends on the weapon and not on time. It ends once the unit is down to its
      // default weapon with none in reserve, and it returns before the duration check.
      if (unit.IsDefaultWeapon() && !unit.invenWeapon) {
        buff.buffStat = BuffState::End;
      } else if (buff.data->DotTime > 0 && IsTickDue(buff)) {
        SetBuff(unit, buff);
      }
      return;
    default:
      return;
  }
  if (buff.duration != 0 && buff.curDuration >= buff.duration) buff.buffStat = BuffState::End;
}

void SystemBuff::EndBuff(UnitFighter& unit, InDataBuff& buff) {
  buff.buffStat = BuffState::End;
  switch (buff.type()) {
    case BuffType::Burn:
      SoundManager::instance()->EndLoop(SFXType::FireLoop, kBurnFadeSeconds);
      break;
    case BuffType::Sleep:
      SoundManager::instance()->EndLoop(SFXType::BuffSleep);
      if (const auto set = unit.data->GetTotemSet(TotemSetEffect::Sleep)) RoleManager::ApplySetBuff(*set, unit, 1);
      break;
    case BuffType::InfinityStamina:
      RoleManager::ApplyBuff(unit, InDataBuff::Create(unit, kExhaustionBuffID));
      break;
    case BuffType::LifeSteal:
      // SetBuff raised DrainPower by a lasting amount, so it has to be taken back here.
      unit.data->WithdrawLifeSteal(buff);
      break;
    case BuffType::Frozen:
      BreakIce(unit, buff);
      break;
    default:
      break;
  }
  unit.HideMark(buff.data->effectType());
}

}  // namespace pomble
