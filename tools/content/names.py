"""Texts put together from source/words.csv: totems and their sets, tribes by grade, and bots."""

import keys
import rivals
import totems
from enums import Grade, Part
from files import ASSETS, LANGUAGES, SOURCE, read_rows, table_path

WORDS = {row.pop("Word"): row for row in read_rows(SOURCE / "words.csv")}
BUFFS = {row["BuffID"]: row for row in read_rows(ASSETS / table_path("buff"))}
# These share no factor, so no two bots have the same pair.
BOT_MOODS = 11
BOT_NOUNS = 9


def phrase(word, inner=None, **numbers):
    """A word in every language, with another phrase in place of its {0} and the numbers filled in."""
    return {language: WORDS[word][language].format(inner and inner[language], **numbers) for language in LANGUAGES}


def set_effect(row):
    def percent(share):
        return round(100 * share)

    buff_chance = BUFFS[row["BuffID1"]]["Prob"] if row["BuffID1"] else 0
    return phrase(f"effect{row['SetEffect']}", value=row["SetEffectValue"], percent=percent(row["SetEffectValue"]),
                  buff=percent(row["BuffValue1"]), buffChance=percent(buff_chance))


def composed_texts():
    texts = {}
    for row in totems.SETS:
        animal, grade = row["Category"], row["Grade"]
        animal_name = phrase(f"animal{animal}")
        set_name = phrase(f"set{grade}", animal_name)
        texts[keys.ANIMAL_NAME + animal] = animal_name
        texts[keys.SET_NAME + totems.set_index(animal, grade)] = set_name
        texts[keys.SET_DESC + totems.set_index(animal, grade)] = set_effect(row)
        for part in Part:
            texts[totems.name_key(animal, grade, part)] = phrase(f"part{part.value}", set_name)
    for tribe in read_rows(ASSETS / table_path("tribe")):
        for grade in range(1, len(Grade) + 1):
            texts[tribe[f"Desc{grade}"]] = phrase(f"rank{grade}", phrase(f"tribe{tribe['TribeID']}"))
    for bot in range(1, rivals.BOTS + 1):
        texts[keys.BOT_NAME + bot] = phrase(f"botMood{bot % BOT_MOODS}", phrase(f"botNoun{bot % BOT_NOUNS}"))
    for comment in range(rivals.BOT_COMMENTS):
        texts[keys.BOT_COMMENT + comment] = phrase(f"botComment{comment}")
    return [{"Key": key, **text} for key, text in sorted(texts.items())]
