"""What the game takes for granted about its tables: fixed ids, orders, and a new account's budget."""

from collections import Counter

from enums import Buff, CrowdType, Grade, ItemCategory, Part, Reward, Weapon

TABLE_COUNT = 36  # The text table, the 37th, is merged from tables/text.
COUNTED_TABLES = {
    "act": ("ActID", 20), "area": ("AreaID", 5), "coinbox": ("BoxID", 10), "config": ("ID", 76),
    "favorability": ("FavorID", 5), "league": ("LeagueID", 50), "pvptier": ("TierID", 26), "skill": ("SkillID", 46),
    "status": ("StatusID", 25), "tribe": ("TribeID", 20), "userlevel": ("Level", 37), "totembox": ("BoxLevel", 3),
    "totemprice": ("Level", 2),
}

STONE, APPLE = 1, 7
SPELLS = {19, 20, 21, 22, 24, 25, 26, 27, 28, 29}
SPELL_ITEM_TYPE = 11
BANANA_PEEL, CALLED_LIGHTNING = 2002, 2003
GOOD_ITEMS = {*range(1, 13), 15, 16, 18, 2001, *range(3001, 3008), *range(3010, 3020)}
UPRIGHT_FOOD = {10, 14, BANANA_PEEL, CALLED_LIGHTNING}
PVP_FIGHTER = 10001
MAX_TRIBE_ID = 29
STAGE_PLACES = 4
MASTER_GRADE = 4
MAX_SLOTS = 5
TOTEM_FLOORS = 5
AREA_NAMES = 5000
TICKET, TUTORIAL_TICKET, DAILY_MATERIALS = 2, 4, 22
FREE_AFTER_AN_AD = 0
PACKAGE_TOTEM_SET = 3
PRODUCTS = {f"com.quorbit.pomble.{kind}_{number}" for kind, numbers in
            (("gem", range(7)), ("pack", range(5)), ("totem", range(1, 4))) for number in numbers}

FIXED_BUFFS = {
    3: Buff.STUN, 8: Buff.SPEED, 13: Buff.TIRED, 16: Buff.IMMUNE, 22: Buff.WATERFALL, 42: Buff.SUPER_ARMOUR,
    43: Buff.DANCE, 64: Buff.SUDDEN_DEATH, 67: Buff.FROZEN, 76: Buff.LIGHTNING, 77: Buff.BURN, 92: Buff.LIFE_STEAL,
}
HARMFUL_ICONS = {1, 2, 3, *range(7, 14), 15, 18, 21, 23, 25}
HARMFUL_BUFFS = {Buff.STUN, Buff.LIGHTNING, Buff.POISON, Buff.BURN, Buff.FEAR, Buff.SLEEP, Buff.TIRED, Buff.SILENCE,
                 Buff.FROZEN, Buff.BAN_ITEM}
ONE_SHOT, PERIODIC = 1, 3
STATIC_ARMOUR = 21
FIGHTER_WIDTH = 0.8
WORKING_SET_EFFECTS = range(1, 33)
QUEST_KINDS = {11, 12, 21, 22, 23, 24, 31, 32, 41, 42, 43, 44, 45, 46, 51, 52}
DIALOGS = {*range(1, 59), *range(501, 511), *range(512, 548), *range(1001, 1024), *range(1030, 1036),
           *range(1040, 1045)}


def config(content):
    return {row["Note"]: row["Value"] for row in content.tables["config"]}


def armed_items(content):
    """The items that a fighter can hold from their first level."""
    return {row["ItemID"] for row in content.tables["equip"] if row["Level"] == 1}


def check_sizes(content):
    content.require(len(content.tables) == TABLE_COUNT, "assets/tables", f"should hold {TABLE_COUNT} data_ files")
    for table, (column, least) in COUNTED_TABLES.items():
        content.counts(content.tables[table], column)
        content.covers(table, column, range(1, least + 1))
    content.covers("dialog", "DialogID", DIALOGS)
    for name in ("COIN_CYCLE", "FIRST_COIN", "PVP_TOKEN_ADD_TIME", "PVP_FIGHTER_STATUS_WEIGHT"):
        row = content.by("config", "Note")[name]
        content.cell(row["Value"] >= 1, row, "Value", "must be at least 1")


def check_items(content):
    content.covers("item", "ItemID", {STONE, APPLE, *GOOD_ITEMS, *UPRIGHT_FOOD, *SPELLS})
    content.covers("itemlevel", "ItemID", {BANANA_PEEL, CALLED_LIGHTNING})
    levels = content.grouped("itemlevel", "ItemID")
    armed = armed_items(content)
    for row in content.tables["item"]:
        item, kind = row["ItemID"], row["SetType"]
        content.cell((kind == ItemCategory.SPELL) == (item in SPELLS), row, "SetType", "does not match the spells' ids")
        content.cell((row["Category"] == SPELL_ITEM_TYPE) == (item in SPELLS), row, "Category",
                     "does not match the spells' ids")
        content.cell(item not in UPRIGHT_FOOD or kind == ItemCategory.FOOD, row, "SetType", "should be food")
        content.cell(kind != ItemCategory.WEAPON or item in armed, row, "ItemID", "has no level 1 weapon row")
        content.cell(row["ShopHide"] or len(levels[item]) >= 2, row, "ItemID", "needs two levels to be sold")
        content.counts(levels[item], "Level")
        content.rises(levels[item], "OpenLevel")
    for row in content.tables["equip"]:
        content.cell(row["EquipType"] in (Weapon.SWING, Weapon.SPEAR, Weapon.BOW, Weapon.THROW), row, "EquipType",
                     "cannot be held")
        content.cell(row["AtkRange"] > FIGHTER_WIDTH, row, "AtkRange", "does not reach past a fighter's body")
        for column in ("AtkRate", "Count"):
            content.cell(row[column] > 0, row, column, "must be positive")


def check_buffs(content):
    content.covers("buff", "BuffID", {*FIXED_BUFFS, content.by("skill", "SkillID")[STATIC_ARMOUR]["Value1"]})
    for row in content.tables["buff"]:
        kind = row["BuffType"]
        content.cell(FIXED_BUFFS.get(row["BuffID"], kind) == kind, row, "BuffType", "is not what the game applies")
        content.cell(1 <= row["DurationType"] <= 4, row, "DurationType", "would never start")
        content.cell(row["DurationType"] != PERIODIC or row["DotTime"] > 0, row, "DotTime", "would tick every frame")
        content.cell(kind != Buff.FROZEN or row["Duration"] > 0, row, "Duration", "would never thaw")
        is_harmful = kind in HARMFUL_BUFFS or row["DefaultValue"] < 0
        content.cell((row["IconID"] in HARMFUL_ICONS) == is_harmful, row, "IconID", "would mislead cures")


def check_fighters(content):
    content.covers("fighter", "FighterID", {PVP_FIGHTER})
    fighters = content.tables["fighter"]
    for before, row in zip(fighters, fighters[1:]):
        content.cell(row["AreaID"] >= before["AreaID"], row, "AreaID", "is out of order")
    for row in fighters:
        content.cell(1 <= row["PatternGrade"] <= 5, row, "PatternGrade", "is not 1 to 5")
        content.cell((row["Grade"] > 1) <= row["SkillCount"] <= 3, row, "SkillCount", "does not suit the grade")
    stages = Counter((row["AreaID"], row["Grade"], row["Level"]) for row in fighters)
    for row in fighters:
        stage = (row["AreaID"], row["Grade"], row["Level"])
        content.cell(stages[stage] <= STAGE_PLACES, row, "FighterID", f"is one of {stages[stage]} fighters of a stage")
    for row in content.tables["league"]:
        content.cell((row["AreaID"], row["Grade"], row["Level"]) in stages, row, "LeagueID", "has no fighters")
    carried = {row[column] for row in content.tables["tribe"] for column in row.matching(r"SkillID\d")}
    for row in content.tables["skill"]:
        content.cell(row["SkillID"] in carried, row, "SkillID", "belongs to no tribe")
    content.covers("tribe", "Area", content.by("area", "AreaID"))
    armed = armed_items(content)
    for row in content.tables["tribe"]:
        content.cell(row["TribeID"] <= MAX_TRIBE_ID, row, "TribeID", f"is above {MAX_TRIBE_ID}")
        for column in ("WeaponID1", "WeaponID2"):
            content.cell(row[column] in armed or column == "WeaponID2" and not row[column], row, column,
                         "has no level 1 weapon row")


def check_leagues(content):
    for row in content.tables["league"]:
        area, place = divmod(row["LeagueID"] - 1, 10)
        for column, value in (("AreaID", area + 1), ("Grade", place // 3 + 1), ("Level", place % 3 + 1)):
            content.cell(row[column] == value, row, column, f"should be {value}")
        content.cell(row["OpenLeague"] <= row["LeagueID"], row, "OpenLeague", "cannot be reached first")
        for column, low, high in (("FighterCount", 2, 4), ("TierUpFighterCount", 2, 4), ("Round", 1, 3),
                                  ("TierUpRound", 1, 3), ("TierUpLevel", 2, len(content.tables["userlevel"]))):
            content.cell(low <= row[column] <= high, row, column, f"is not {low} to {high}")
    for row in content.tables["ghost"]:
        content.cell(row["GhostID"] == row["LeagueID"], row, "GhostID", "must equal LeagueID")
    for row in content.tables["area"]:
        content.cell(0 < row["MinAppearTime"] <= row["MaxAppearTime"], row, "MinAppearTime", "is no interval")
        content.cell(row["Name"] == AREA_NAMES + row["AreaID"], row, "Name", f"should be {AREA_NAMES + row['AreaID']}")
    leagues = content.by("league", "LeagueID")
    for row in content.tables["crowd"]:
        league = leagues.get(row["LeagueID"], {})
        content.cell(league.get("Grade", MASTER_GRADE) < MASTER_GRADE, row, "LeagueID",
                     "is a master stage, whose crowd never meddles")
        content.cell(row["CrowdType"] in set(CrowdType), row, "CrowdType", "is no kind of crowd")
    content.sums(content.tables["userlevel"], "NeedFollower", "TotalFollower")
    for row in content.tables["userlevel"]:
        for column, high in (("SlotCount", MAX_SLOTS), ("TotemStep", TOTEM_FLOORS)):
            content.cell(1 <= row[column] <= high, row, column, f"is not 1 to {high}")
    content.covers("userlevel", "TotemStep", range(1, 6))
    content.covers("userlevel", "SlotCount", {5})


def check_totems(content):
    totems = content.by("totem", "TotemID")
    kinds = {(row["Category"], row["Grade"], row["TotemType"]): row["TotemID"] for row in totems.values()}
    content.covers("totemset", "SetEffect", WORKING_SET_EFFECTS)
    for set_kinds in content.grouped("totem", "Category").values():
        for grade in Grade:
            parts = {row["TotemType"]: row for row in set_kinds if row["Grade"] == grade}
            if len(parts) != len(Part):
                continue
            body, mask, wing = (parts[part] for part in Part)
            content.cell(body["TotemID"] > mask["TotemID"] > wing["TotemID"], body, "TotemID",
                         "must be above its mask's, and that above its wing's, as rivals sort them")
            content.cell(body["Hp"] > 0 and body["AtkPower"] == 0, body, "Hp", "should give health alone")
            for row in (mask, wing):
                content.cell(row["AtkPower"] > 0 and row["Hp"] == 0, row, "AtkPower", "should give attack alone")
    for row in content.tables["totemset"]:
        content.cell(row["SetEffect"] in WORKING_SET_EFFECTS, row, "SetEffect", "does nothing in battle")
        content.cell(all((row["Category"], row["Grade"], part) in kinds for part in Part), row, "Category",
                     "lacks a part")
    for rows in content.grouped("ghosttotem", "TotemDeckID").values():
        for floor in range(1, max(row["Floor"] for row in rows) + 1):
            ids = sorted((row["TotemID"] for row in rows if row["Floor"] == floor), reverse=True)
            parts = [totems[totem]["TotemType"] for totem in ids if totem in totems]
            content.cell(parts == list(Part), rows[0], "TotemDeckID", f"floor {floor} is not body, mask, wing")
        for row in rows:
            for column in row.matching(r"AbilityValue\d"):
                content.cell(0 <= row[column] <= 1, row, column, "is no roll from 0 to 1")
    for brackets in content.grouped("totemlevel", "LevelID").values():
        for before, row in zip([{"MaxLevel": 1}, *brackets], brackets):
            content.cell(row["MinLevel"] == before["MaxLevel"] < row["MaxLevel"], row, "MinLevel",
                         "should be where the bracket before ends, and below MaxLevel")
    content.covers("totemlevel", "LevelID", (3 * grade - 2 for grade in Grade))
    content.covers("totemprice", "Level", {config(content)["TOTEM_MAX_LEVEL_LEGEND"]})


def check_smith(content):
    boxes = content.tables["totembox"]
    content.sums(boxes, "NeedMat", "TotalMat")
    for before, row in zip(boxes, boxes[1:]):
        content.cell(row["MinMat"] == before["MaxMat"] + 1, row, "MinMat", "does not adjoin the row before")
    for row in boxes:
        content.cell(row["MinMat"] <= row["MaxMat"], row, "MaxMat", "is below MinMat")
        chances = sum(row[f"{grade.name}Value"] for grade in Grade)
        content.cell(abs(chances - 1) < 1e-6, row, "CommonValue", "and the other chances do not add up to 1")
    size = config(content)["START_INVEN"]
    for row in content.tables["toteminven"]:
        content.cell(row["BeforeInven"] == size, row, "BeforeInven", f"should be {size}")
        size = row["AfterInven"]


def check_store(content):
    content.covers("goods", "GoodsID", {TICKET, TUTORIAL_TICKET, DAILY_MATERIALS})
    content.covers("goods", "ProductID", PRODUCTS)
    daily = content.by("goods", "GoodsID")[DAILY_MATERIALS]
    content.cell(daily["BuyType"] == FREE_AFTER_AN_AD, daily, "BuyType", "should be free after an ad")
    contents = content.grouped("goodsreward", "GoodsID")
    for row in content.tables["goods"]:
        content.cell((row["BuyType"] == Reward.CASH) == (row["ProductID"] in PRODUCTS), row, "ProductID",
                     "does not suit BuyType")
        content.cell(1 <= row["ConditionType"] <= 3 and row["OpenValue"] < row["CloseValue"], row, "ConditionType",
                     "never opens")
        content.cell(not row["Group"] or row["BuyLimit"] or row["Repeat"], row, "BuyLimit", "closes the offer for good")
        if row["PanelType"] == PACKAGE_TOTEM_SET and contents[row["GoodsID"]]:
            first = contents[row["GoodsID"]][0]
            content.cell(first["RewardType"] == Reward.TOTEM, first, "RewardType", "should be the totem of the set")


def check_goals(content):
    content.covers("achievement", "CompleteType", range(1, 13))
    for chain in content.grouped("achievement", "GroupID").values():
        content.counts(chain, "Level")
        content.rises(chain, "CompleteCount")
    content.covers("faith", "GroupID", range(1, 6))
    effects = Counter()
    for parts in content.grouped("faith", "GroupID").values():
        content.counts(parts, "Parts", first=0)
        content.cell(len(parts) == 6, parts[0], "GroupID", "needs six parts")
        for row in parts:
            content.cell(row["EffectType"] == parts[0]["EffectType"], row, "EffectType", "differs from its head's")
        effects[parts[0]["EffectType"]] += 1
    for row in content.tables["faith"]:
        content.cell(effects[row["EffectType"]] == 1, row, "EffectType", "is given by another statue too")
    content.covers("quest", "RewardID_1", {Reward.FAITH_TOKEN})
    content.covers("quest", "CompleteType", QUEST_KINDS)


def check_pvp(content):
    for table, column in (("pvptier", "NeedTrophy"), ("favorability", "NeedExp")):
        rows = content.tables[table]
        content.cell(rows[0][column] == 0, rows[0], column, "should be 0")
        content.rises(rows, column)
    content.counts(content.tables["pvptier"], "IconID", first=0)
    content.rises(content.tables["pvpghost"], "Trophy")
    for row in content.tables["pvpghost"]:
        content.cell(0 < row["GhostID"] < 1000, row, "GhostID", "could be a player's id")
        content.cell(1 <= row["SelectTribeGrade"] <= 4, row, "SelectTribeGrade", "is not 1 to 4")


def check_tutorial_followers(content):
    """Two wins bring level 2, a tier-up is lost and then won, and the script tells where it is by the count."""
    league = content.tables["league"][0]
    first, second = content.tables["userlevel"][:2]
    after_two_wins = 2 * league["WinReward"]
    after_loss = max(first["TotalFollower"], after_two_wins - league["TierUpPenalty"])
    content.cell(league["WinReward"] < first["TotalFollower"] <= after_two_wins, league, "WinReward",
                 "must reach level 2 with the second win")
    content.cell(after_loss <= 10 < after_loss + league["TierUpReward"] < second["TotalFollower"], league,
                 "TierUpReward", "must be what takes the player past 10 followers, still at level 2")
    content.cell(league["TierUpLevel"] == 2, league, "TierUpLevel", "should be 2")
    content.cell(league["TierUpRound"] >= 2, league, "TierUpRound", "must be at least 2")
    content.cell(first["SlotCount"] >= 2, first, "SlotCount", "leaves no slot for the stone")
    content.cell(second["MaxTotemLevel"] >= 2, second, "MaxTotemLevel", "forbids the tutorial's upgrade")
    area = content.tables["area"][0]
    content.cell(area["AreaATime"] == 0, area, "AreaATime", "would hold up the tutorial's fights")


def check_tutorial_budget(content):
    settings = content.by("config", "Note")
    stone = content.grouped("itemlevel", "ItemID")[STONE][0]
    box = content.tables["totembox"][0]
    bill = stone["Price"] + box["MinMat"] * box["MatCoin"] + content.tables["totemprice"][0]["RarePrice"]
    content.cell(stone["OpenLevel"] == 1, stone, "OpenLevel", "should be 1")
    content.cell(settings["START_COIN"]["Value"] >= bill, settings["START_COIN"], "Value", f"does not cover {bill}")
    content.cell(settings["START_MAT1"]["Value"] >= box["MinMat"], settings["START_MAT1"], "Value", "fills no box")
    weapon = content.by("equip", "ItemID")[STONE]
    content.cell(weapon["EquipType"] == Weapon.THROW, weapon, "EquipType", "must be thrown")
    apple = content.by("item", "ItemID")[APPLE]
    healing = content.by("buff", "BuffID").get(apple["BuffID1"], {})
    content.cell((healing.get("BuffType"), healing.get("DurationType")) == (Buff.HEAL, ONE_SHOT), apple, "BuffID1",
                 "must heal at once")

    goods = content.by("goods", "GoodsID")
    listed = [row for row in goods.values() if row["PanelType"] == 0]
    first_cell = min(listed, key=lambda row: (-row["Group"], row["Category"], row["Priority"]))
    content.cell(first_cell["GoodsID"] == TICKET, first_cell, "Priority", "comes before the ticket")
    gift = goods[TUTORIAL_TICKET]
    content.cell(gift["Price"] == 0 and gift not in listed, gift, "GoodsID", "must be free and unlisted")
    content.cell(goods[DAILY_MATERIALS]["OpenValue"] > 2, goods[DAILY_MATERIALS], "OpenValue", "opens in the tutorial")


CHECKS = (check_sizes, check_items, check_buffs, check_fighters, check_leagues, check_totems, check_smith, check_store,
          check_goals, check_pvp, check_tutorial_followers, check_tutorial_budget)
