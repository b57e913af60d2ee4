"""The dialog table and its texts, from the script in source/story.csv."""

from collections import Counter

import keys
from files import LANGUAGES, SOURCE, read_rows

LEFT, RIGHT = 0, 1
# NpcType, side and the key of the name. Pip's face goes by which of his names is used.
SPEAKERS = {
    "oola": (1, LEFT, 15971),
    "bonk": (2, RIGHT, 15972),
    "pip": (3, LEFT, 15973),
    "pip_sad": (3, LEFT, 146),
    "pip_happy": (3, LEFT, 147),
    "crowd": (4, LEFT, 15974),
    "zura": (5, RIGHT, 15975),
}
LINES = dict(enumerate(read_rows(SOURCE / "story.csv"), keys.STORY_LINE))


def dialogs():
    spoken = Counter()
    for key, line in LINES.items():
        dialog = line["DialogID"]
        spoken[dialog] += 1
        npc, side, name = SPEAKERS[line["Speaker"]]
        yield {"DialogID": dialog, "Index": spoken[dialog], "NpcType": npc, "PosType": side, "NpcName": name,
               "Comment": key}


def texts():
    return [{"Key": key, **{language: line[language] for language in LANGUAGES}} for key, line in LINES.items()]
