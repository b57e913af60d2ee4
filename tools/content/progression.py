"""Player levels, leagues, their fighters and crowds, and the coin box."""

import math

import curves
import keys
from curves import LEAGUES, tidy
from enums import CrowdType, Reward
from files import numbered

LEVELS_PER_TITLE = 5
TIER_UP_WINS = 2.5
LOSS_SHARE = 0.3
MASTER_BONUS = 1.5
PVP_FIGHTER_ID = 10001

# The four fighters of a league as shares of its attack and health. Backing a weaker one pays more.
BUILDS = ((1, 1), (1.12, 0.92), (0.92, 1.12), (0.93, 0.93))

FIRST_CROWD_LEAGUE = 7
FIRST_HOSTILE_CROWD_LEAGUE = 14
GIFTS_BY_AREA = ((2001, 3009, 1), (2001, 3009, 3), (2001, 8, 5), (2001, 10, 4), (2001, 12, 15))
PRANKS_BY_AREA = ((2002, 2003), (2002, 2003), (2002, 3008), (2003, 14), (3008, 2004))
GIFT_WEIGHTS = (3, 2, 2)
PRANK_WEIGHTS = (3, 2)

COIN_BOX_LEVELS = 10


def user_levels():
    total = 0
    for level in range(1, curves.MAX_LEVEL + 1):
        total += curves.followers_needed(level)
        pays_gems = level % LEVELS_PER_TITLE == 0
        yield {
            "Level": level,
            "NeedFollower": curves.followers_needed(level),
            "TotalFollower": total,
            "SlotCount": curves.opened(curves.MIRACLE_SLOT_LEVELS, level),
            "TotemStep": curves.opened(curves.TOTEM_FLOOR_LEVELS, level),
            "RewardType": Reward.GEM if pays_gems else Reward.COIN,
            "RewardValue": 20 + 2 * level if pays_gems else tidy(10 * curves.coins_per_balloon(level)),
            "Title": keys.PLAYER_TITLE + level // LEVELS_PER_TITLE,
            "EffectFlag": 0,
            "FreeMat": curves.materials_per_win(level),
            "MaxTotemLevel": curves.totem_level_cap(level),
        }


def opening_league(league):
    """The league to reach for this one's stage: the stage's own first, or the master of the area before."""
    first_of_stage = league.id - league.tier + 1
    return max(1, first_of_stage - 1) if league.grade == 1 else first_of_stage


def fighter_count(league):
    if league.is_master or league.id <= 2:
        return 2
    return 4 if league.grade == 3 else 3


def leagues():
    for league in LEAGUES:
        bonus = MASTER_BONUS if league.is_master else 1
        win = curves.followers_per_win(league.level)
        materials = tidy(bonus * curves.materials_per_win(league.level))
        coins = curves.coins_per_balloon(league.level)
        yield {
            "LeagueID": league.id,
            "AreaID": league.area,
            "Grade": league.grade,
            "Level": league.tier,
            "OpenLeague": opening_league(league),
            "TierUpLevel": league.area * curves.TIERS_PER_AREA + 1 if league.is_master else league.level + 1,
            "WinReward": win,
            "TierUpReward": tidy(math.ceil(TIER_UP_WINS * win)),
            "LosePenalty": tidy(LOSS_SHARE * win),
            "TierUpPenalty": tidy(LOSS_SHARE * win),
            "RewardType": Reward.GEM,
            "RewardValue": 0 if league.is_master else 5 * (league.area + league.grade),
            "Round": 2 if league.is_master else 1,
            "TierUpRound": 2,
            **numbered("Mat{}", [materials] * 3 + [tidy(1 + materials / 10)], 4),
            "Coin": tidy(bonus * coins),
            "RefreshPrice": coins,
            "FighterCount": fighter_count(league),
            "TierUpFighterCount": 2,
        }


def fighter(fighter_id, league, build):
    attack, health = build
    return {
        "FighterID": fighter_id,
        "AreaID": league.area,
        "Grade": league.grade,
        "Level": league.tier,
        "AtkPower": round(attack * curves.base_attack(league.level)),
        "Hp": round(health * curves.base_hp(league.level)),
        "Stamina": 90 + 10 * league.grade,
        "CriProb": 0.03 + 0.02 * league.grade,
        "CriPower": 1.5,
        "Speed": 0.8 + 0.03 * league.grade,
        "PatternGrade": min(5, league.grade + league.area // 2),
        "SkillCount": min(3, league.grade - 1 + (league.area > 1)),
    }


def fighters():
    for league in LEAGUES:
        for place, build in enumerate(BUILDS, 1):
            # The tutorial's fights are scripted for equals.
            yield fighter(10 * league.id + place, league, BUILDS[0] if league.id == 1 else build)
    # A PvP match overwrites attack and health. No stage has this area, which keeps the row last and unlisted.
    yield fighter(PVP_FIGHTER_ID, LEAGUES[-1], BUILDS[0]) | {"AreaID": curves.AREAS + 1}


def crowd_type(league):
    if league.id < FIRST_HOSTILE_CROWD_LEAGUE:
        return CrowdType.FRIENDLY
    return (CrowdType.FRIENDLY, CrowdType.HOSTILE, CrowdType.MIXED)[league.grade - 1]


def crowds(item_level_at):
    for league in LEAGUES:
        if league.id < FIRST_CROWD_LEAGUE or league.is_master:
            continue
        drops = dict(zip(GIFTS_BY_AREA[league.area - 1], GIFT_WEIGHTS))
        if crowd_type(league) != CrowdType.FRIENDLY:
            drops |= dict(zip(PRANKS_BY_AREA[league.area - 1], PRANK_WEIGHTS))
        yield {
            "CrowdID": league.id,
            "LeagueID": league.id,
            "CrowdProb": 1,
            "CrowdType": crowd_type(league),
            "MinCoolTime": 9 - league.tier,
            "MaxCoolTime": 13 - league.tier,
            **numbered("DropItemID{}", drops, 5),
            **numbered("DropItemLevel{}", (item_level_at(item, league.level) for item in drops), 5),
            **numbered("DropItemProb{}", drops.values(), 5),
        }


def coin_boxes():
    """A row's level and materials are the price of the next box."""
    for box in range(1, COIN_BOX_LEVELS + 1):
        level = 5 * box - 2
        yield {
            "BoxID": box,
            "MaxCoin": tidy(300 * box**1.7),
            "NeedLevel": level,
            **numbered("NeedMat{}", [curves.materials_per_win(level)] * 3, 3),
            "BonusCoin": 0.2 * (box - 1),
        }
