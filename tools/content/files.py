"""Where content lives, and the game's CSV dialect."""

import csv
import io
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
SOURCE = Path(__file__).resolve().parent / "source"
LANGUAGES = ("KR", "US", "JP", "CHS", "CHT")


def parse_cell(text):
    """A number where the cell holds one, else the text."""
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as file:
        return [{column: parse_cell(cell) for column, cell in row.items()} for row in csv.DictReader(file)]


def table_path(name):
    """A table's file, relative to the assets folder."""
    return f"tables/data_{name}.csv"


def format_cell(value):
    return f"{round(value, 4):g}" if isinstance(value, float) else value


def format_rows(rows):
    """The CSV text of rows that all have the first one's columns."""
    rows = list(rows)
    text = io.StringIO()
    writer = csv.DictWriter(text, rows[0].keys(), lineterminator="\n")
    writer.writeheader()
    writer.writerows({column: format_cell(value) for column, value in row.items()} for row in rows)
    return text.getvalue()


def numbered(column, values, count, empty=0):
    """Spreads values over `count` columns named like "Slot{}", filling the rest with `empty`."""
    values = list(values)
    return {column.format(i + 1): values[i] if i < len(values) else empty for i in range(count)}


def read_config():
    """The configuration values by name."""
    return {row["Note"]: row["Value"] for row in read_rows(ASSETS / table_path("config"))}
