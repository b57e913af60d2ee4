#pragma once

#include "server/Player.h"

namespace pomble::server {

using TotemList = std::vector<UserTotemRecord>;

inline constexpr std::array kTotemParts = {TotemType::Body, TotemType::Mask, TotemType::Wing};

/// Draws a kind among those that are not reserved for the store.
Shared<TotemRow> DrawTotemKind(Player& player, int grade, TotemType part);

/// Draws a totem's abilities anew: one for each grade above Common, all different.
void RollAbilities(Player& player, UserTotemRecord& totem);

/// Adds a totem. Only the copy returned is marked new: the client never says when it has been looked at.
UserTotemRecord GiveTotem(Player& player, const TotemRow& kind, int level = 1);

/// Adds a body, a mask and a wing of one family, in that order.
TotemList GiveTotemSet(Player& player, int family, int grade, int level = 1);

/// Pays a reward of any type, adding the totems in it to `totems`. `id` is the totem, grade or gacha.
void GiveReward(Player& player, RewardType type, int id, int count, TotemList& totems);

/// Marks a totem as gone and takes it off the deck.
void RemoveTotem(Player& player, UserTotemRecord totem);

}  // namespace pomble::server
