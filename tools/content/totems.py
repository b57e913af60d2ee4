"""Totems, their sets and prices, and the smith's boxes."""

import itertools

import curves
import keys
from curves import tidy
from enums import Grade, Part, Reward
from files import SOURCE, read_config, read_rows

CONFIG = read_config()
SETS = read_rows(SOURCE / "sets.csv")
ANIMALS = 14
STORE_ONLY_SETS = {(12, Grade.Legend), (13, Grade.Legend), (14, Grade.Legend)}

MAX_LEVEL = dict(zip(Grade, (CONFIG[f"TOTEM_MAX_LEVEL_{name}"] for name in ("COMMON", "RARE", "HERO", "LEGEND"))))
# A part's power rating at level 1, and what a level adds. All are even, since a wing gets half.
RATING = dict(zip(Grade, (4, 10, 24, 50)))
RATING_PER_LEVEL = dict(zip(Grade, (2, 4, 6, 10)))
PRICE_FACTOR = dict(zip(Grade, (1, 1.3, 1.6, 2)))
SELL_PRICE = dict(zip(Grade, (15, 80, 400, 2000)))
REFUND_SHARE = 0.6

# By box level: the materials in a box, the smith's experience to pass the level, seconds, and grade chances.
BOXES = (
    (10, 60, 8, (0.95, 0.05, 0, 0)),
    (20, 240, 60, (0.85, 0.15, 0, 0)),
    (40, 700, 60, (0.7, 0.29, 0.01, 0)),
    (70, 1400, 120, (0.52, 0.44, 0.04, 0)),
    (110, 2200, 180, (0.35, 0.55, 0.1, 0)),
    (160, 3300, 240, (0.2, 0.6, 0.19, 0.01)),
    (220, 4500, 300, (0.1, 0.56, 0.3, 0.04)),
    (300, 6000, 420, (0, 0.5, 0.42, 0.08)),
    (400, 7000, 540, (0, 0.35, 0.51, 0.14)),
    (520, 8000, 600, (0, 0.2, 0.58, 0.22)),
)
INVENTORY_STEPS = 10
INVENTORY_STEP = 5


def totem_id(animal, grade, part):
    """Falls from body to wing, since a rival's floor is sorted by id into body, mask, wing."""
    return 100 * animal + 10 * grade + len(Part) + 1 - part


def set_index(animal, grade):
    return (animal - 1) * len(Grade) + grade - 1


def name_key(animal, grade, part):
    return keys.TOTEM_NAME + set_index(animal, grade) * len(Part) + part


def level_group(grade, part):
    """A mask's group comes first in its grade, because the power rating of every part reads that one."""
    return 3 * grade - 2 + (Part.MASK, Part.WING, Part.BODY).index(part)


def stats(rating, part):
    return {
        "AtkPower": {Part.MASK: rating, Part.WING: rating // 2}.get(part, 0),
        "Hp": curves.HP_PER_ATTACK * rating if part == Part.BODY else 0,
    }


def totems():
    for row, part in itertools.product(SETS, Part):
        animal, grade = row["Category"], row["Grade"]
        yield {
            "TotemID": totem_id(animal, grade, part),
            "Grade": grade,
            "Category": animal,
            "Name": name_key(animal, grade, part),
            "AssetID": set_index(animal, grade),
            "TotemType": part,
            **stats(RATING[grade], part),
            "LevelID": level_group(grade, part),
            "SpecialType": int((animal, grade) in STORE_ONLY_SETS),
        }


def totem_levels():
    rows = ({"LevelID": level_group(grade, part), "MinLevel": 1, "MaxLevel": MAX_LEVEL[grade],
             **stats(RATING_PER_LEVEL[grade], part)} for grade, part in itertools.product(Grade, Part))
    return sorted(rows, key=lambda row: row["LevelID"])


def totem_sets():
    for row in SETS:
        index = set_index(row["Category"], row["Grade"])
        yield {
            "Category": row["Category"],
            "Priority": row["Category"],
            "Grade": row["Grade"],
            "Name": keys.SET_NAME + index,
            "CategoryName": keys.ANIMAL_NAME + row["Category"],
            "Desc": keys.SET_DESC + index,
            **{column: row[column] for column in ("SetEffect", "SetEffectValue", "BuffID1", "BuffValue1")},
            "BuffID2": 0,
            "BuffValue2": 0,
        }


def upgrade_price(grade, level):
    return tidy(PRICE_FACTOR[grade] * (16 + 5.3 * level + 5 * level**2))


def totem_prices():
    for level in range(1, curves.MAX_TOTEM_LEVEL + 1):
        row = {"Level": level}
        for grade in Grade:
            row |= {f"{grade.name}ItemType": Reward.COIN, f"{grade.name}ItemPrice": 0,
                    f"{grade.name}Price": upgrade_price(grade, level)}
        for grade in Grade:
            spent = sum(upgrade_price(grade, lower) for lower in range(1, level))
            row[f"{grade.name}Sell"] = tidy(SELL_PRICE[grade] + REFUND_SHARE * spent)
        yield row


def totem_boxes():
    total = 0
    for level, (materials, experience, seconds, chances) in enumerate(BOXES, 1):
        total += experience
        yield {
            "BoxLevel": level,
            "NeedMat": experience,
            "TotalMat": total,
            "CoolTime": seconds,
            "MinMat": materials,
            "MaxMat": BOXES[level][0] - 1 if level < len(BOXES) else 2 * materials,
            "MatCoin": 2 + level // 5,
            "TotemCount": 1,
            "MinLevel": 1,
            "MaxLevel": max(1, level - 1),
            **{f"{grade.name}Value": chance for grade, chance in zip(Grade, chances)},
        }


def inventory_sizes():
    for step in range(INVENTORY_STEPS):
        size = CONFIG["START_INVEN"] + step * INVENTORY_STEP
        yield {"BeforeInven": size, "AfterInven": size + INVENTORY_STEP, "NeedGem": 20 + 10 * step}
