"""All the content in memory, and the faults found in it."""

import csv
import json
import re
import sys
from collections import defaultdict
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

from files import ASSETS, LANGUAGES, ROOT, parse_cell, table_path

SVG_SYMBOL = "{http://www.w3.org/2000/svg}symbol"
SVG_TITLE = "{http://www.w3.org/2000/svg}title"
# What only colours a shape, and so does not tell two shapes apart.
COLOURING = {"id", "class", "color", "fill", "stroke", "style", "opacity", "fill-opacity", "stop-color"}


class Row(dict):
    """A row that knows its file and line."""

    def __init__(self, cells, place):
        super().__init__(cells)
        self.place = place

    def matching(self, pattern):
        return [column for column in self if re.fullmatch(pattern, column)]


def relative(path):
    return str(path.relative_to(ROOT))


def shape_of(symbol):
    """A symbol's markup without its colours and words."""
    return tuple((element.tag, tuple(sorted((key, value) for key, value in element.attrib.items()
                                            if key not in COLOURING)))
                 for element in symbol.iter() if element.tag != SVG_TITLE)


class Content:
    def __init__(self):
        self.faults = []
        self.tables = {path.stem.removeprefix("data_"): self._read(path) for path in ASSETS.glob("tables/data_*.csv")}
        self.text_files = [self._read(path) for path in sorted(ASSETS.glob("tables/text/*.csv"))]
        self.local_texts = self._read(ASSETS / "LocalText.csv")
        self.graphs = {path.stem: json.loads(path.read_text("utf-8")) for path in ASSETS.glob("Pattern/*.json")}
        self.shapes = {
            f"{path.relative_to(ASSETS / 'art').with_suffix('')}/{symbol.get('id')}": shape_of(symbol)
            for path in ASSETS.glob("art/**/*.svg")
            for symbol in ElementTree.parse(path).getroot().findall(SVG_SYMBOL)
        }
        self.sprites = set(self.shapes)
        self.clips = set(re.findall(r'<clip name="(\w+)"', (ASSETS / "animations/Fighter.xml").read_text("utf-8")))
        self.effect_layouts = dict(re.findall(r'\{(\w+), "(\w+)"\}',
                                              (ROOT / "src/game/battle/EffectManager.cpp").read_text("utf-8")))
        self.layouts = {str(path.relative_to(ASSETS / "layouts").with_suffix("")) for path in
                        ASSETS.glob("layouts/**/*.xml")}
        self.sounds = {name for path in ASSETS.glob("audio/effects/*.sfx")
                       for name in re.findall(r"^(\w+):", path.read_text("utf-8"), re.MULTILINE)}
        self.tracks = {path.stem for path in ASSETS.glob("audio/music/*.abc")}

    def _read(self, path):
        """Reads line by line, as the game does: a quoted cell cannot span lines."""
        text = path.read_text("utf-8")
        self.require(text.endswith("\n"), relative(path), "the last line has no line feed")
        header, *lines = (next(csv.reader([line])) for line in text.split("\n"))
        rows = []
        for number, cells in enumerate(lines, 2):
            place = f"{relative(path)}:{number}"
            if cells and self.require(len(cells) == len(header), place, f"should have {len(header)} cells"):
                rows.append(Row(((column, cell if column in LANGUAGES else parse_cell(cell))
                                 for column, cell in zip(header, cells)), place))
        return rows

    @property
    def texts(self):
        return [row for rows in self.text_files for row in rows]

    def by(self, table, column):
        return {row[column]: row for row in self.tables[table]}

    def grouped(self, table, column):
        groups = defaultdict(list)
        for row in self.tables[table]:
            groups[row[column]].append(row)
        return groups

    def require(self, holds, place, complaint):
        if not holds:
            self.faults.append(f"{place}: {complaint}")
        return holds

    def cell(self, holds, row, column, complaint):
        return self.require(holds, row.place, f"{column} = {row[column]!r} {complaint}")

    def covers(self, table, column, wanted):
        """Some row has each of the wanted values."""
        missing = sorted(set(wanted) - set(self.by(table, column)))
        self.require(not missing, f"assets/{table_path(table)}", f"no row has {column} {missing}")

    def counts(self, rows, column, first=1):
        """The column counts up without a gap."""
        for number, row in enumerate(rows, first):
            self.cell(row[column] == number, row, column, f"should be {number}")

    def rises(self, rows, column):
        for before, row in zip(rows, rows[1:]):
            self.cell(row[column] > before[column], row, column, "is not above the row before")

    def sums(self, rows, column, total_column):
        total = 0
        for row in rows:
            total += row[column]
            self.cell(row[column] > 0, row, column, "must be positive")
            self.cell(row[total_column] == total, row, total_column, f"should be the running sum {total}")
