"""The rival of each league with its decks, the PvP tiers, and the bots, who borrow the rivals' decks."""

import curves
import keys
import miracles
import totems
from curves import LEAGUES
from enums import Grade, Part, Reward
from files import ASSETS, numbered, read_rows, table_path

ABILITIES = read_rows(ASSETS / table_path("totemability"))
TRIBES = 20

# A rival lags behind a diligent player: a floor comes some levels late, and totems are a level short.
FLOOR_DELAY = 2
UPGRADE_DELAY = 1
FLOOR_GRADE_LEAD = (0.2, 0, -0.15, -0.3, -0.45)
# The first leagues' rivals have mixed floors, so that no set effect surprises a new player.
FIRST_LEAGUE_WITH_SETS = 5

# A rival takes the first miracles of its list that are open at its level; the three lists take turns.
MIRACLE_TASTES = (
    (25, 15, 28, 12, 21, 3, 19, 2, 7, 1),
    (22, 16, 24, 18, 26, 6, 20, 8, 1, 7),
    (17, 14, 27, 9, 5, 11, 4, 13, 19, 2, 7, 1),
)
MIRACLE_DELAY = 1
AIM_SECONDS_FIRST = (1.2, 2.0)
AIM_SECONDS_LAST = (0.3, 0.6)

TIER_GRADES = 5
TIERS_PER_GRADE = 5
TOP_TIER = TIER_GRADES * TIERS_PER_GRADE + 1
PVP_FIRST_LEVEL = 10

BOTS = 99
BOT_COMMENTS = 13
FIRST_BOT_DECK = 6
# More bots stand at the bottom of the ladder, where most players are.
BOT_LADDER_BEND = 1.4


def aim_time(progress):
    low, high = (first + (last - first) * progress for first, last in zip(AIM_SECONDS_FIRST, AIM_SECONDS_LAST))
    return {"AITimeMin": round(low, 2), "AITimeMax": round(high, 2)}


def rival_name(league):
    """Zura opens the story and closes each area; a hanger-on of his holds each grade in between."""
    is_zura = league.id == 1 or league.is_master or (league.grade, league.tier) == (3, 3)
    return keys.RIVAL_NAME + (0 if is_zura else 3 * (league.area - 1) + league.grade)


def ghosts():
    for league in LEAGUES:
        yield {"GhostID": league.id, "Name": rival_name(league), "LeagueID": league.id, "TotemDeckID": league.id,
               "ItemDeckID": league.id, **aim_time((league.id - 1) / (len(LEAGUES) - 1))}


def ghost_totem(league, floor, part):
    grade = max(1, min(len(Grade), int(curves.usual_totem_grade(league.level) + FLOOR_GRADE_LEAD[floor - 1])))
    if league.id < FIRST_LEAGUE_WITH_SETS:
        animal = league.id + len(Part) - part  # Falling, so that the ids still sort into body, mask, wing.
    else:
        animal = (5 * league.id + 3 * floor) % totems.ANIMALS + 1
    choices = [row["AbilityType"] for row in ABILITIES if row["TotemType"] == part]
    row = {"TotemDeckID": league.id, "Floor": floor, "TotemID": totems.totem_id(animal, grade, part)}
    for slot in range(1, 4):
        is_rolled = slot < grade
        row[f"AbilityType{slot}"] = choices[(league.id + floor + slot) % len(choices)] if is_rolled else 0
        row[f"AbilityValue{slot}"] = 0.25 * ((league.id + slot) % 4) if is_rolled else 0
    level = curves.totem_level_cap(league.level) - UPGRADE_DELAY
    return row | {"TotemLevel": max(1, min(level, totems.MAX_LEVEL[grade]))}


def ghost_totems():
    for league in LEAGUES:
        floors = max(1, curves.opened(curves.TOTEM_FLOOR_LEVELS, league.level - FLOOR_DELAY))
        for floor in range(1, floors + 1):
            for part in Part:
                yield ghost_totem(league, floor, part)


def ghost_items():
    for league in LEAGUES:
        level = max(1, league.level - MIRACLE_DELAY)
        taste = MIRACLE_TASTES[league.id % len(MIRACLE_TASTES)]
        slots = 1 if league.id == 1 else curves.opened(curves.MIRACLE_SLOT_LEVELS, level)
        deck = [item for item in taste if miracles.MIRACLES[item]["OpenLevel"] <= level][:slots]
        yield {"ItemDeckID": league.id, **numbered("ItemSlot{}", deck, 5),
               **numbered("ItemSlotLevel{}", (miracles.level_at(item, level) for item in deck), 5)}


def tier_trophies(tier):
    return 50 * (tier - 1) + 2 * (tier - 1) ** 2


def pvp_tiers():
    for tier in range(1, TOP_TIER + 1):
        grade, level = (number + 1 for number in divmod(tier - 1, TIERS_PER_GRADE))
        coins = curves.coins_per_balloon(PVP_FIRST_LEVEL + 1.5 * (tier - 1))
        yield {
            "TierID": tier,
            "Name": keys.PVP_GRADE + grade,
            "Grade": grade,
            "Level": level,
            "IconID": tier - 1,
            "NeedTrophy": tier_trophies(tier),
            "NeedRankMin": 0,
            "NeedRankMax": 0,
            "TierUpRewardType": Reward.GEM,
            "TierUpRewardValue": 0 if tier == 1 else (30 if level == 1 else 10) * grade,
            "SeasonRewardType": Reward.GEM,
            "SeasonRewardValue": 10 + 15 * tier,
            "PowerRange": 0,
            "CrowdCoin": coins,
            "RefreshPrice": coins,
            "Round": 2,
        }


def bots():
    for bot in range(1, BOTS + 1):
        progress = ((bot - 1) / (BOTS - 1)) ** BOT_LADDER_BEND
        trophies = round(progress * tier_trophies(TOP_TIER)) + bot
        deck = round(FIRST_BOT_DECK + progress * (len(LEAGUES) - FIRST_BOT_DECK))
        yield {
            "GhostID": bot,
            "Name": keys.BOT_NAME + bot,
            "Comment": keys.BOT_COMMENT + bot % BOT_COMMENTS,
            "Tier": sum(tier_trophies(tier) <= trophies for tier in range(1, TOP_TIER + 1)),
            "Trophy": trophies,
            "TotemDeckID": deck,
            "ItemDeckID": deck,
            **aim_time(progress),
            "SelectTribeID": 7 * bot % min(TRIBES, 4 + 4 * LEAGUES[deck - 1].area) + 1,
            "SelectTribeGrade": min(len(Grade), 1 + int(progress * 5)),
        }
