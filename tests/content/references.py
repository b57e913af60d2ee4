"""Whatever a table, layout or clip names must exist."""

import re
from xml.etree import ElementTree

from content import relative
from enums import ItemCategory, Part, Reward
from files import ASSETS, ROOT

UNIQUE_KEYS = {
    "achievement": "AchievementID", "buff": "BuffID", "crowd": "CrowdID", "faith": "FaithID", "fighter": "FighterID",
    "ghost": "GhostID", "ghostitem": "ItemDeckID", "goods": "GoodsID", "item": "ItemID", "loadingtip": "TipID",
    "pvpghost": "GhostID", "quest": "QuestID", "totem": "TotemID", "totemability": "AbilityType", "tribe": "TribeID",
}

# Table, columns (a pattern), and what they name. A question mark lets the cell be 0 or empty.
REFERENCES = (
    ("achievement", "TitleText|CompleteText", "text"),
    ("achievement", "IconImage", "icons/achievement"),
    ("achievement", r"RewardType_\d", "icons/reward?"),
    ("area", "Name", "text"),
    ("area", "AreaID", "icons/area"),
    ("area", "AreaID", "lobby/altar"),
    ("buff", "IconID", "icons/buff?"),
    ("coinbox", "BoxID", "lobby/coinbox"),
    ("crowd", "LeagueID", "league.LeagueID"),
    ("crowd", r"DropItemID\d", "item.ItemID?"),
    ("dialog", "NpcName|Comment", "text"),
    ("dialog", "NpcType", "story/speaker"),
    ("equip", "ItemID", "item.ItemID"),
    ("equip", "Name", "text"),
    ("equip", "ItemImage", "fighter/item"),
    ("faith", "FaithNameText|EffectText", "text"),
    ("favorability", "Name", "text"),
    ("ghost", "Name", "text"),
    ("ghost", "LeagueID", "league.LeagueID"),
    ("ghost", "TotemDeckID", "ghosttotem.TotemDeckID"),
    ("ghost", "ItemDeckID", "ghostitem.ItemDeckID"),
    ("ghostitem", r"ItemSlot\d", "item.ItemID?"),
    ("ghosttotem", "TotemID", "totem.TotemID"),
    ("ghosttotem", r"AbilityType\d", "totemability.AbilityType?"),
    ("goods", "Name", "text"),
    ("goods", "Desc", "text?"),
    ("goods", "AssetID", "icons/goods"),
    ("goods", "GoodsID", "goodsreward.GoodsID"),
    ("goodsreward", "GoodsID", "goods.GoodsID"),
    ("goodsreward", "RewardType", "icons/reward"),
    ("item", "Name|Desc", "text"),
    ("item", "IconIndex", "icons/item"),
    ("item", "ItemImage", "fighter/item"),
    ("item", r"BuffID\d", "buff.BuffID?"),
    ("item", "PatternID", "graph?"),
    ("itemlevel", "ItemID", "item.ItemID"),
    ("itemlevel", "OpenLevel", "userlevel.Level"),
    ("league", "AreaID", "area.AreaID"),
    ("league", "OpenLeague", "league.LeagueID"),
    ("league", "TierUpLevel", "userlevel.Level"),
    ("league", "LeagueID", "ghost.GhostID"),
    ("loadingtip", "Tip", "text"),
    ("pvpghost", "Name|Comment", "text"),
    ("pvpghost", "Tier", "pvptier.TierID"),
    ("pvpghost", "TotemDeckID", "ghosttotem.TotemDeckID"),
    ("pvpghost", "ItemDeckID", "ghostitem.ItemDeckID"),
    ("pvpghost", "SelectTribeID", "tribe.TribeID"),
    ("pvptier", "Name", "text"),
    ("pvptier", "IconID", "icons/pvptier"),
    ("pvptier", "Grade", "pvp/tierframe"),
    ("quest", "TitleTextKey|DescTextKey", "text"),
    ("quest", "NpcImage", "icons/npc"),
    ("quest", r"RewardID_\d", "icons/reward?"),
    ("skill", "Name|Desc", "text"),
    ("skill", "SkillID", "icons/skill"),
    ("skill", "BuffID", "buff.BuffID?"),
    ("skill", "PatternID", "graph"),
    ("totem", "Name", "text"),
    ("totem", "LevelID", "totemlevel.LevelID"),
    ("totemability", "AbilityType", "status.StatusID"),
    ("totemset", "Name|CategoryName|Desc", "text"),
    ("totemset", "Category", "icons/set"),
    ("totemset", r"BuffID\d", "buff.BuffID?"),
    ("tribe", r"Name|Desc\d", "text"),
    ("tribe", r"PatternID\d", "graph"),
    ("tribe", r"SkillID\d", "skill.SkillID?"),
    ("tribe", "WeaponID1", "equip.ItemID"),
    ("tribe", "WeaponID2", "equip.ItemID?"),
    ("tribe", "Area", "area.AreaID"),
    ("userlevel", "Title", "text"),
    ("userlevel", "MaxTotemLevel", "totemprice.Level"),
)

TRIBES_PER_SHEET = 4
GRADES = range(1, 5)
LEVELS_PER_GRADE = 3
STATUE_PARTS = ("head", "body", "lefthand", "righthand", "leftleg", "rightleg")

# The pictures that the code picks by a number which no table holds.
NUMBERED_PICTURES = {
    "collection/grade/background": GRADES, "collection/grade/icon": range(5), "collection/grade/pedestal": GRADES,
    "crowd/extra/": range(26), "fighter/body/skirt_": range(1, TRIBES_PER_SHEET + 1), "fighter/dart/": range(3),
    "fighter/projectile/": range(3), "icons/category/": range(1, 4), "icons/item/": range(1), "fighter/item/": range(1),
    "icons/reward/": range(16), "icons/totemtype/": range(1, 4), "lobby/coinpile/": range(7),
    "lobby/smith/sculpture": range(4), "pvp/grade/": GRADES, "pvp/rankframe/": range(1, 5),
    "select/arenaflag/": range(2), "select/arenatitle/": range(1, 3), "select/leaguetag/": range(2),
    "smith/fragment/": range(3), "smith/frame/": range(2), "smith/ribbon/": GRADES, "store/picture/": range(1),
    "ui/kit/card_": GRADES,
}


# The families in which every picture must be a shape of its own; the interface kit is recoloured on purpose.
OWN_SHAPES = ("arena/", "crowd/", "effect/", "fighter/", "icons/", "lobby/", "statue/", "story/", "totem/")


def known_values(content, target):
    if target == "text":
        return {row["Key"] for row in content.texts}
    if target == "graph":
        return content.graphs
    if "." in target:
        return content.by(*target.split("."))
    names = (sprite.rpartition("/") for sprite in content.sprites)
    return {int(name) for sheet, _, name in names if sheet == target and name.isdigit()}


def check_keys(content):
    for table, column in UNIQUE_KEYS.items():
        for rows in content.grouped(table, column).values():
            content.cell(len(rows) == 1, rows[-1], column, "is repeated")


def check_columns(content):
    for table, pattern, target in REFERENCES:
        name = target.removesuffix("?")
        known = known_values(content, name)
        rows = content.tables[table]
        columns = rows[0].matching(pattern)
        content.require(columns, rows[0].place, f"no column is called {pattern}")
        for row in rows:
            for column in columns:
                may_be_blank = name != target and not row[column]
                content.cell(may_be_blank or row[column] in known, row, column, f"is not in {name}")


def check_rewards(content):
    targets = {Reward.TOTEM: content.by("totem", "TotemID"), Reward.GACHA: content.by("gacha", "GachaID"),
               Reward.GRADE_TOTEM: GRADES, Reward.GRADE_TOTEM_SET: GRADES}
    for row in content.tables["goodsreward"] + content.tables["gacha"]:
        content.cell(row["RewardID"] in targets.get(row["RewardType"], (0,)), row, "RewardID", "does not suit its type")


def check_item_levels(content):
    """Rivals and crowds hold only levels that exist, no item twice, and only what they can use."""
    items = content.by("item", "ItemID")
    levels = {(row["ItemID"], row["Level"]) for row in content.tables["itemlevel"]}
    holders = (("ghostitem", "ItemSlot", "ItemSlotLevel", lambda item: item["PatternID"]),
               ("crowd", "DropItemID", "DropItemLevel", lambda item: item["SetType"] != ItemCategory.SPELL))
    for table, item_column, level_column, can_use in holders:
        for row in content.tables[table]:
            held = {slot: row[f"{item_column}{slot}"] for slot in range(1, 6) if row[f"{item_column}{slot}"] in items}
            for slot, item in held.items():
                column, level = f"{item_column}{slot}", f"{level_column}{slot}"
                content.cell(list(held.values()).count(item) == 1, row, column, "is there twice")
                content.cell(can_use(items[item]), row, column, "cannot be used from here")
                content.cell((item, row[level]) in levels, row, level, f"is not a level of item {item}")


def check_pictures(content):
    def has(names, name, row, column):
        content.cell(name in names, row, column, f"needs {name}")

    for row in content.tables["tribe"]:
        tribe = row["TribeID"]
        for grade in GRADES:
            has(content.sprites, f"fighter/mask{(tribe - 1) // TRIBES_PER_SHEET + 1}/{tribe}_{grade}", row, "TribeID")
    for row in content.tables["totem"]:
        animal, grade = (number + 1 for number in divmod(row["AssetID"], len(GRADES)))
        part = Part(row["TotemType"]).name.lower()
        for suffix in ("", "_icon"):
            has(content.sprites, f"totem/{animal}/{part}_{grade}{suffix}", row, "AssetID")
    for row in content.tables["faith"]:
        for name in ("whole", "back", *STATUE_PARTS, *(f"{part}_selected" for part in STATUE_PARTS)):
            has(content.sprites, f"statue/{row['GroupID']}/{name}", row, "GroupID")
    for row in content.tables["league"]:
        has(content.sprites, f"icons/tier/{(row['Grade'] - 1) * LEVELS_PER_GRADE + row['Level']}", row, "Level")
        has(content.sprites, f"select/arena/{row['AreaID']}/{row['Grade']}", row, "Grade")
    for row in content.tables["area"]:
        for part in ("body", "hand", "foot"):
            has(content.sprites, f"fighter/body/{part}_{row['AreaID']}", row, "AreaID")
        for kind in ("Arena", "MasterArena"):
            has(content.layouts, f"Prefabs/Arena/{kind}_{row['AreaID']}", row, "AreaID")
    for grade, row in content.by("pvptier", "Grade").items():
        has(content.layouts, f"Prefabs/Arena/Arena_PvP{grade}", row, "Grade")


def check_numbered_pictures(content):
    for prefix, numbers in NUMBERED_PICTURES.items():
        for name in (f"{prefix}{number}" for number in numbers):
            content.require(name in content.sprites, f"assets/art/{name.rpartition('/')[0]}.svg", f"needs {name}")


def check_own_shapes(content):
    first = {}
    for sprite in sorted(content.shapes):
        if not sprite.startswith(OWN_SHAPES):
            continue
        sheet, _, name = sprite.rpartition("/")
        original = first.setdefault((sheet, content.shapes[sprite]), sprite)
        content.require(original == sprite, f"assets/art/{sheet}.svg", f"{name} is {original} in other colours")


def enum_members(header, enum):
    return re.findall(r"\w+", re.search(rf"enum class {enum} {{(.*?)}}", header, re.DOTALL)[1])


def check_motions_and_effects(content):
    """Each motion of the fighter has its clip, and each battle effect a layout of its own."""
    enums = (ROOT / "src/model/Enums.h").read_text("utf-8")
    for motion in enum_members(enums, "UnitMotion"):
        content.require(f"Fighter_{motion}" in content.clips, "assets/animations/Fighter.xml",
                        f"UnitMotion {motion} has no clip")
    layouts = list(content.effect_layouts.values())
    # Damage numbers and weapon shards have pools of their own.
    for effect in set(enum_members(enums, "EffectType")) - {"None", "BrokenWeapon", "Damage"}:
        name = content.effect_layouts.get(effect)
        content.require(name is not None and layouts.count(name) == 1, "src/game/battle/EffectManager.cpp",
                        f"EffectType {effect} has no layout of its own")


def check_sounds(content):
    header = ROOT / "src/game/core/SoundTypes.h"
    for enum, known in (("SFXType", content.sounds), ("BGMType", content.tracks)):
        members = re.search(rf"enum class {enum} {{(.*?)}}", header.read_text("utf-8"), re.DOTALL)[1]
        for name in re.findall(r"\w+", members):
            content.require(name in known, relative(header), f"{enum} {name} has no source")


def check_mentions(content):
    """Follows the text keys, sprites and sounds that layouts, clips and code name outright."""
    texts = {str(row["Key"]) for row in content.texts} | {"0"}
    local_texts = {str(row["Key"]) for row in content.local_texts} | {"0"}
    markup = [*ASSETS.glob("layouts/**/*.xml"), *ASSETS.glob("animations/**/*.xml")]
    code = [*ROOT.glob("src/game/**/*.cpp"), *ROOT.glob("src/game/**/*.h")]
    sheets = {sprite.rpartition("/")[0] for sprite in content.sprites}
    # A whole word that names something on a sheet, whichever attribute or string holds it.
    on_a_sheet = rf'''(?<=[" ])((?:{"|".join(sorted(sheets))})/[\w-]+)(?=[" ])'''
    pictures = content.sprites | sheets | set(NUMBERED_PICTURES)
    effect_names = [ROOT / "src/game/battle/EffectManager.cpp"]
    effects = {layout.removeprefix("Prefabs/Effect/Effect_") for layout in content.layouts}
    mentions = (
        (markup, r'\bkey="(\d+)"', texts, "text"),
        (markup, r'\blocalKey="(\d+)"', local_texts, "local text"),
        (markup, r'\bsprite="(\w+/[\w/-]+)"', content.sprites, "sprite"),
        (markup + code, on_a_sheet, pictures, "sprite"),
        (markup + code, r'"(Prefabs/[\w/]*\w)"', content.layouts, "layout"),
        (effect_names, r'\{\w+, "(\w+)"\}', effects, "effect"),
        (markup, r'name="PlaySound" arg="(\w+)"', content.sounds, "sound"),
        (code, r"\bint kText\w+ = (\d+);", texts, "text"),
        (code, r"\bstd::array k\w*(?:Keys|Texts\w*)\{([\d,\s]+)\}", texts, "text"),
        (code, r"\bint kLocal\w+ = (\d+);", local_texts, "local text"),
    )
    for paths, pattern, known, kind in mentions:
        for path in paths:
            source = path.read_text("utf-8")
            for match in re.finditer(pattern, source):
                # A list of keys names each of them.
                for name in (name.strip() for name in match[1].split(",")):
                    if name not in known:
                        line = source.count("\n", 0, match.start()) + 1
                        content.require(False, f"{relative(path)}:{line}", f"there is no {kind} {name}")


def _fill(text, given):
    return re.sub(r"\$\{?(\w+)\}?", lambda match: given.get(match[1], match[0]), text)


def _templates_in(path):
    """Each template's defaults, and the sprite names in it that its parameters complete, with the condition on each."""
    templates = {}
    for template in ElementTree.parse(path).getroot().iter("Template"):
        defaults = {key: value for key, value in template.attrib.items() if key != "name"}
        names = [(name, element.get("if", "")) for element in template.iter() for key in ("sprite", "sprites")
                 for name in element.get(key, "").split() if "$" in name]
        templates[template.get("name")] = (defaults, names)
    return templates


def check_composed_sprites(content):
    """Follows the sprites that a template puts together from what a use of it gives, as the arenas' planes."""
    paths = list(ASSETS.glob("layouts/**/*.xml"))
    kits = {}
    for path in paths:
        if path.name.endswith(".kit.xml"):
            kits.update(_templates_in(path))
    for path in paths:
        # A template in a layout's own file serves that layout alone.
        templates = kits if path.name.endswith(".kit.xml") else {**kits, **_templates_in(path)}
        source = path.read_text("utf-8")
        openings = {}
        for use in ElementTree.fromstring(source).iter():
            opening = openings.setdefault(use.tag, iter(re.finditer(rf"<{use.tag}\b", source)))
            place = next(opening, None)
            defaults, names = templates.get(use.tag, ({}, ()))
            given = {**defaults, **use.attrib}
            for pattern, condition in names:
                name = _fill(pattern, given)
                # An element whose condition is empty is left out, and so is a sprite that comes out empty; what an
                # enclosing template completes is checked where that one is used.
                if (condition and _fill(condition, given) in ("", "false")) or not name or "$" in name:
                    continue
                line = source.count("\n", 0, place.start()) + 1 if place else 1
                content.require(name in content.sprites, f"{relative(path)}:{line}", f"there is no sprite {name}")


def _numbered(name, element, parents):
    """The names that a Repeat around the element makes of one with `$i` in it."""
    repeat = parents.get(element)
    while repeat is not None and repeat.tag != "Repeat":
        repeat = parents.get(repeat)
    if repeat is None or not re.search(r"\$\{?i\b", name) or not repeat.get("count", "").isdigit():
        return [name]
    first = int(repeat.get("from", "0"))
    return [_fill(name, {"i": str(i)}) for i in range(first, first + int(repeat.get("count")))]


def check_included_layouts(content):
    """Each layout that another includes exists, also those that a Repeat numbers."""
    for path in ASSETS.glob("layouts/**/*.xml"):
        source = path.read_text("utf-8")
        root = ElementTree.fromstring(source)
        parents = {child: parent for parent in root.iter() for child in parent}
        openings = re.finditer(r"<Include\b", source)
        for include in root.iter("Include"):
            place = next(openings, None)
            line = source.count("\n", 0, place.start()) + 1 if place else 1
            for name in _numbered(include.get("layout", ""), include, parents):
                # What a template's parameter completes is checked where the template is used.
                if name and "$" not in name:
                    content.require(name in content.layouts, f"{relative(path)}:{line}", f"there is no layout {name}")


CHECKS = (check_keys, check_columns, check_rewards, check_item_levels, check_pictures, check_numbered_pictures,
          check_own_shapes, check_motions_and_effects, check_sounds, check_mentions, check_composed_sprites,
          check_included_layouts)
