#!/usr/bin/env python3
"""Writes the generated tables, texts and behaviour graphs into assets/. See docs/content.md."""

import sys

sys.dont_write_bytecode = True

import behaviours
import goals
import graph
import miracles
import names
import progression
import rivals
import story
import totems
from files import ASSETS, format_rows, table_path


def generated_files():
    """The text of every generated file, by its path under assets/."""
    tables = {
        "userlevel": progression.user_levels(),
        "league": progression.leagues(),
        "fighter": progression.fighters(),
        "crowd": progression.crowds(miracles.level_at),
        "coinbox": progression.coin_boxes(),
        "itemlevel": miracles.item_levels(),
        "totem": totems.totems(),
        "totemlevel": totems.totem_levels(),
        "totemset": totems.totem_sets(),
        "totemprice": totems.totem_prices(),
        "totembox": totems.totem_boxes(),
        "toteminven": totems.inventory_sizes(),
        "ghost": rivals.ghosts(),
        "ghosttotem": rivals.ghost_totems(),
        "ghostitem": rivals.ghost_items(),
        "pvptier": rivals.pvp_tiers(),
        "pvpghost": rivals.bots(),
        "achievement": goals.achievements(),
        "faith": goals.faith(),
        "dialog": story.dialogs(),
    }
    files = {table_path(name): format_rows(rows) for name, rows in tables.items()}
    files["tables/text/generated_names.csv"] = format_rows(names.composed_texts())
    files["tables/text/generated_story.csv"] = format_rows(story.texts())
    files |= {f"Pattern/{name}.json": graph.to_json(rules) for name, rules in behaviours.graphs().items()}
    return files


def main():
    files = generated_files()
    for path in (ASSETS / "Pattern").glob("*.json"):
        if f"Pattern/{path.name}" not in files:
            path.unlink()
    for name, text in files.items():
        (ASSETS / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
