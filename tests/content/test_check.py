"""The content check notices each kind of damage, and says where it is."""

import copy
import unittest

from check import Content, faults_of

INTACT = Content()
KNOWN = set(faults_of(copy.deepcopy(INTACT)))


def new_faults(damage):
    content = copy.deepcopy(INTACT)
    damage(content)
    return "\n".join(fault for fault in faults_of(content) if fault not in KNOWN)


class ContentCheck(unittest.TestCase):
    def test_names_the_damaged_cell(self):
        for table, column, value in (
            ("skill", "BuffID", 9999),
            ("tribe", "Name", 99999),
            ("tribe", "PatternID3", "nowhere"),
            ("goods", "AssetID", 999),
            ("ghostitem", "ItemSlotLevel1", 99),
            ("item", "PatternID", "item_7"),
            ("userlevel", "TotalFollower", 1),
            ("league", "WinReward", 50),
            ("totemset", "SetEffect", 33),
            ("crowd", "LeagueID", 10),
            ("area", "Name", 5003),
            ("ghosttotem", "AbilityValue1", 1.5),
            ("totemlevel", "MinLevel", 2),
            ("totembox", "MaxMat", 1),
        ):
            with self.subTest(table=table, column=column):
                faults = new_faults(lambda content: content.tables[table][0].update({column: value}))
                self.assertIn(f"data_{table}.csv:2: {column} = {value!r}", faults)

    def test_notices_a_missing_picture_or_sound_of_each_family(self):
        missing = {
            "sprites": ("fighter/mask3/10_2", "fighter/body/foot_4", "fighter/dart/2", "fighter/projectile/1",
                        "totem/9/wing_3_icon", "icons/set/9", "icons/tier/8", "lobby/coinbox/7", "crowd/extra/25",
                        "statue/4/leftleg", "select/arena/3/2", "effect/picture/helm", "pvp/season/active",
                        "arena/jungle/far", "arena/snow_master/floor"),
            "layouts": ("Prefabs/Arena/MasterArena_2", "Prefabs/Spell/SpellSwamp", "Lobby/FieldArea2",
                        "Lobby/Scenery3"),
            "sounds": (min(INTACT.sounds),),
            "tracks": (min(INTACT.tracks),),
        }

        def remove(content):
            content.layouts.remove("Prefabs/Effect/Effect_WebBody")
            content.clips.remove("Fighter_Skill_Spin")
            del content.effect_layouts["Revive"]
            for family, names in missing.items():
                getattr(content, family).difference_update(names)

        faults = new_faults(remove)
        self.assertIn("there is no effect WebBody", faults)
        self.assertIn("UnitMotion Skill_Spin has no clip", faults)
        self.assertIn("EffectType Revive has no layout of its own", faults)
        for name in (name for names in missing.values() for name in names):
            sheet, _, number = name.rpartition("/")
            self.assertTrue(name in faults or f"= {number} is not in {sheet}" in faults, name)

    def test_notices_a_picture_that_is_another_in_other_colours(self):
        def recolour(content):
            for copy, original in (("icons/skill/2", "icons/skill/1"), ("totem/3/mask_2", "totem/3/mask_1"),
                                   ("ui/kit/button_red", "ui/kit/button_green")):
                content.shapes[copy] = content.shapes[original]
            content.effect_layouts["Heal"] = content.effect_layouts["Defend"]

        faults = new_faults(recolour)
        self.assertIn("icons/skill.svg: 2 is icons/skill/1 in other colours", faults)
        self.assertIn("totem/3.svg: mask_2 is totem/3/mask_1 in other colours", faults)
        self.assertNotIn("button_red", faults)
        self.assertIn("EffectType Heal has no layout of its own", faults)

    def test_notices_bad_texts(self):
        for text, complaint in (("", "is empty"), ("{3}", "other placeholders"), ("TODO", "unfinished"),
                                 ("The Item 12 of it", "unfinished")):
            with self.subTest(text=text):
                self.assertIn(complaint, new_faults(lambda content: content.local_texts[0].update(JP=text)))

    def test_notices_a_copied_language(self):
        def copy_column(content):
            for row in content.local_texts:
                row["CHT"] = row["CHS"]

        self.assertIn("CHT is a copy of CHS", new_faults(copy_column))

    def test_notices_a_graph_that_spins(self):
        def close_loop(content):
            graph = content.graphs["ghost_default"]
            node = graph["nodeList"][0]
            graph["conList"].append({"P1": node["Out2"], "P2": node["In"]})

        self.assertIn("never acts or waits", new_faults(close_loop))


if __name__ == "__main__":
    unittest.main()
