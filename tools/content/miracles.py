"""The levels of the miracles, from source/miracles.csv.

A cell "a>b" runs evenly from a at the first level to b at the last. `Scale` says that `Value1` is a share of a
fighter's attack or hp at the player level where the row opens, or a whole count.
"""

import curves
from enums import Reward
from files import SOURCE, read_rows

LEVELS = 10
LAST_OPEN_LEVEL = 47
# Fighters grow fastest at the start, so the early upgrades come closer together.
OPENING_BEND = 1.25
# A level stays in use for a while after it opens, so it is measured a little ahead.
LOOK_AHEAD = 1
FIRST_PRICE_BALLOONS = 4
PRICE_BALLOONS = 15

# What only the crowd throws has one level, and takes its strength from its buffs.
CROWD_ITEMS = (2001, 2002, 2003, 2004, 3008, 3009)

MIRACLES = {row["ItemID"]: row for row in read_rows(SOURCE / "miracles.csv")}


def progress(level):
    return (level - 1) / (LEVELS - 1)


def along(cell, level):
    first, _, last = str(cell).partition(">")
    return float(first) + (float(last or first) - float(first)) * progress(level)


def open_level(miracle, level):
    first = miracle["OpenLevel"]
    return max(first + level - 1, round(first + (LAST_OPEN_LEVEL - first) * progress(level) ** OPENING_BEND))


def level_at(item_id, player_level):
    """The highest level of an item that a player of this level can own; 1 if none."""
    if item_id in CROWD_ITEMS:
        return 1
    return max(1, sum(open_level(MIRACLES[item_id], level) <= player_level for level in range(1, LEVELS + 1)))


def strength(miracle, level):
    value = along(miracle["Value1"], level)
    player_level = open_level(miracle, level) + LOOK_AHEAD
    match miracle["Scale"]:
        case "attack":
            return curves.tidy(value * curves.base_attack(player_level))
        case "hp":
            return curves.tidy(value * curves.base_hp(player_level))
        case "count":
            return round(value)
    return round(value, 2)


def item_levels():
    for item_id, miracle in MIRACLES.items():
        for level in range(1, LEVELS + 1):
            opens = open_level(miracle, level)
            balloons = FIRST_PRICE_BALLOONS if level == 1 else PRICE_BALLOONS
            yield {
                "ItemID": item_id,
                "Level": level,
                "OpenLevel": opens,
                "PriceType": Reward.COIN,
                "Price": curves.tidy(balloons * curves.coins_per_balloon(opens)),
                "CoolTime": round(2 * along(miracle["CoolTime"], level)) / 2,
                "Value1": strength(miracle, level),
                "Duration1": round(2 * along(miracle["Duration1"], level)) / 2,
                "Value2": round(along(miracle["Value2"], level)),
                "Duration2": 0,
            }
    for item_id in CROWD_ITEMS:
        yield {"ItemID": item_id, "Level": 1, "OpenLevel": 1, "PriceType": Reward.COIN} | dict.fromkeys(
            ("Price", "CoolTime", "Value1", "Duration1", "Value2", "Duration2"), 0)
