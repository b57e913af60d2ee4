#!/usr/bin/env python3
"""Checks tables, texts, graphs and what they refer to. Prints each fault with its file, line and column."""

import sys

sys.dont_write_bytecode = True

from content import Content  # First, since it puts the generator's modules on the path.

import patterns
import references
import rules
import wording
from files import ASSETS
from generate import generated_files


def check_generated(content):
    for name, text in generated_files().items():
        path = ASSETS / name
        content.require(path.exists() and path.read_text("utf-8") == text, f"assets/{name}",
                        "is stale; edit tools/content and run generate.py there")


def faults_of(content):
    for check in (*references.CHECKS, *rules.CHECKS, *wording.CHECKS, *patterns.CHECKS, check_generated):
        check(content)
    return content.faults


def main():
    faults = faults_of(Content())
    for fault in faults:
        print(fault)
    print(f"content: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
