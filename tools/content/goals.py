"""Achievements and the statues of faith."""

import keys
from enums import Reward, Shortcut

# By achievement type: the five targets of its chain, and where its shortcut leads.
CHAINS = (
    ((5, 10, 20, 35, 50), Shortcut.AREA),
    ((2, 4, 6, 8, 10), Shortcut.SMITH),
    ((5, 15, 40, 80, 150), Shortcut.SHAMAN),
    ((10, 50, 150, 400, 1000), Shortcut.TOTEM),
    ((1, 10, 30, 80, 200), Shortcut.TOTEM),
    ((5, 25, 75, 200, 500), Shortcut.SMITH),
    ((100, 500, 2000, 6000, 20000), Shortcut.SMITH),
    ((100, 500, 2000, 6000, 20000), Shortcut.SMITH),
    ((100, 500, 2000, 6000, 20000), Shortcut.SMITH),
    ((2000, 15000, 75000, 250000, 1000000), Shortcut.SHAMAN),
    ((50, 200, 600, 1500, 5000), Shortcut.COIN_STORE),
    ((30, 150, 500, 1500, 5000), Shortcut.AREA),
)
STEP_GEMS = (5, 10, 20, 40, 80)
STEP_TOKENS = (1, 2, 4, 6, 10)

# By statue, whose effect is its number less one: the percentage that a limb adds. Head and body add double.
LIMB_PERCENT = (4, 3, 3, 6, 6)
STATUE_PARTS = 6
MAJOR_PARTS = 2


def achievements():
    for kind, (targets, shortcut) in enumerate(CHAINS, 1):
        for level, (target, gems, tokens) in enumerate(zip(targets, STEP_GEMS, STEP_TOKENS), 1):
            yield {
                "AchievementID": 10 * kind + level,
                "GroupID": kind,
                "Level": level,
                "IconImage": kind,
                "TitleText": keys.ACHIEVEMENT_TITLE + kind,
                "CompleteText": keys.ACHIEVEMENT_GOAL + kind,
                "GroupPriority": kind,
                "CompleteType": kind,
                "CompleteValue": 0,
                "CompleteCount": target,
                "RewardType_1": Reward.GEM,
                "RewardAmount_1": gems,
                "RewardType_2": Reward.FAITH_TOKEN,
                "RewardAmount_2": tokens,
                "RewardType_3": 0,
                "RewardAmount_3": 0,
                "ShortcutType": shortcut,
                "ClearText": 0,
            }


def faith():
    for statue, percent in enumerate(LIMB_PERCENT, 1):
        for part in range(STATUE_PARTS):
            size = 2 if part < MAJOR_PARTS else 1
            yield {
                "FaithID": 10 * statue + part,
                "GroupID": statue,
                "IconImage": statue,
                "PartsImage": part,
                "FaithNameText": keys.STATUE_NAME + statue,
                "Parts": part,
                "RequireFaithToken": size * (1 + 2 * statue),
                "EffectType": statue - 1,
                "EffectValue": 0,
                "EffectAmount": size * percent,
                "EffectText": keys.STATUE_EFFECT + statue,
            }
