/*
 * Gives list cells their shared widgets, buttons and two looks. Bind wires both buttons here,
 * while the derived class decides through Claim and shortcut what a press does; it also calls
 * ShowRewards and SetClaimable to fill the cell.
 */
#include "game/quest/QuestCell.h"

#include "game/core/SoundManager.h"
#include "game/lobby/ShortcutMover.h"
#include "game/quest/QuestWidgets.h"
#include "game/ui/UIGaugeBar.h"

namespace pomble {
namespace {

constexpr Color kRewardColor = Color::Rgb(0xc1c875);
constexpr Color kIdleColor = Color::Rgb(0xbabaa3);

}  // namespace

void QuestCell::Bind(Binder& bind) {
  BIND(titleText, descText, iconImage, backgroundFrameImage, progressGaugeBar, redDot, rewardItemUis);
  BIND(rewardButton, shortcutButton, onRewardActivatedObjects, onIdleActivatedObjects);
  rewardButton->onClick = Guarded([this] {
    SoundManager::instance()->PlaySFX(SFXType::UIBtn);
    Claim();
  });
  shortcutButton->onClick = Guarded([this] {
    SoundManager::instance()->PlaySFX(SFXType::UIBtn);
    // The target is asked for at the press, not at binding, so it can follow what the cell holds
    // by then.
    ShortcutMover::Move(shortcut());
  });
}

void QuestCell::ShowRewards(const QuestRewards& rewards) {
  // The widgets set the count: with two of them the third reward isn't shown, and a fourth would
  // make at() throw.
  for (size_t i = 0; i < rewardItemUis.size(); ++i) rewardItemUis[i]->Set(rewards.at(i));
}

void QuestCell::SetClaimable(bool isClaimable) {
  SetAllActive(onRewardActivatedObjects, isClaimable);
  SetAllActive(onIdleActivatedObjects, !isClaimable);
  backgroundFrameImage->color = isClaimable ? kRewardColor : kIdleColor;
}

void QuestCell::SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
  for (const auto& each : nodes) each->SetActive(isActive);
}

}  // namespace pomble
