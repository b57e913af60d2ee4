"""Every text is there in every language, and fits the numbers that the game puts into it."""

import itertools
import re

from files import LANGUAGES

PLACEHOLDER = re.compile(r"\{(\d+)[^}]*\}")
UNFINISHED = re.compile(r"\b(TODO|TBD|FIXME|[Ll]orem|(Item|Skill|Text|Totem|Tribe|Quest) \d+)\b")
# Short files may well read alike in two languages that share their characters.
ROWS_TO_TELL_A_COPY = 10
COPY_SHARE = 0.9

# The columns behind each description's placeholders, in order.
ARGUMENTS = {"skill": ("Value1", "Value2", "Value3"), "item": ("Value1", "Duration1", "Value2", "Duration2")}
UNFORMATTED_SKILLS = (30, 41)


def placeholders(text):
    return {int(index) for index in PLACEHOLDER.findall(text)}


def check_cells(content):
    for rows in (content.texts, content.local_texts):
        seen = {}
        for row in rows:
            first = seen.setdefault(row["Key"], row)
            content.cell(first is row, row, "Key", f"is also at {first.place}")
            for language in LANGUAGES:
                text = row[language]
                content.cell(text.strip(), row, language, "is empty")
                content.cell(not UNFINISHED.search(text), row, language, "is unfinished")
                content.cell(placeholders(text) == placeholders(row["US"]), row, language,
                             "has other placeholders than US")


def check_copies(content):
    for rows in (*content.text_files, content.local_texts):
        if len(rows) < ROWS_TO_TELL_A_COPY:
            continue
        for one, other in itertools.combinations(LANGUAGES, 2):
            alike = sum(row[one] == row[other] for row in rows)
            content.require(alike < COPY_SHARE * len(rows), rows[0].place, f"column {other} is a copy of {one}")


def check_arguments(content):
    """A description prints only numbers that its row has, and a dialog only the player's name."""
    used = {row["Key"]: placeholders(row["US"]) for row in content.texts}
    first_levels = {item: rows[0] for item, rows in content.grouped("itemlevel", "ItemID").items()}

    def allow(row, column, indexes):
        content.cell(used.get(row[column], set()) <= set(indexes), row, column, "prints a value that it is not given")

    def filled(values, table):
        return [index for index, column in enumerate(ARGUMENTS[table]) if values.get(column)]

    for row in content.tables["skill"]:
        allow(row, "Desc", () if row["SkillID"] in UNFORMATTED_SKILLS else filled(row, "skill"))
    for row in content.tables["item"]:
        allow(row, "Desc", filled(first_levels.get(row["ItemID"], {}), "item"))
    for row in content.tables["dialog"]:
        allow(row, "Comment", (0,))


CHECKS = (check_cells, check_copies, check_arguments)
