"""A small language for behaviour graphs, and its translation into the game's nodes and ports.

A behaviour is a list of rules, tried from the top at every decision until one acts:

    [when(IN_REACH, chance(0.3), then=act(ATTACK)), act(APPROACH)]

A rule is a function that adds its nodes to a graph, given the node to go on with if the rule does not apply, and
returns its first node. None stands for the end of the graph.
"""

import json
from dataclasses import dataclass

from enums import NodeType, Test

PORTS = ("In", "Out1", "Out2", "Out3")
IF_TRUE, IF_FALSE, AFTER_ACTING = PORTS[1:]
BRANCHES = 3


@dataclass(frozen=True)
class Condition:
    test: Test
    parameter: float = 0
    expected: bool = True

    def __invert__(self):
        return Condition(self.test, self.parameter, not self.expected)


class Graph:
    def __init__(self):
        self.nodes = []
        self.links = []

    def add(self, kind, values=None, **exits):
        first_port = len(self.nodes) * len(PORTS) + 1
        node = {"NodeType": kind, **{port: first_port + i for i, port in enumerate(PORTS)}, **(values or {})}
        self.nodes.append(node)
        self.links += [{"P1": node[port], "P2": target["In"]} for port, target in exits.items() if target]
        return node


def first_of(rules):
    """Joins rules into one. A single rule passes through."""
    if callable(rules):
        return rules

    def build(graph, otherwise):
        for rule in reversed(rules):
            otherwise = first_of(rule)(graph, otherwise)
        return otherwise

    return build


def when(*conditions, then):
    """Tries `then` if all the conditions hold."""

    def build(graph, otherwise):
        node = first_of(then)(graph, otherwise)
        for condition in reversed(conditions):
            passed, failed = (IF_TRUE, IF_FALSE) if condition.expected else (IF_FALSE, IF_TRUE)
            values = {"V1": condition.test, "F1": round(condition.parameter, 3)}
            node = graph.add(NodeType.CONDITION, values, **{passed: node, failed: otherwise})
        return node

    return build


def _weighted(choices):
    weights = choices if isinstance(choices, dict) else {choices: 1}
    if len(weights) > BRANCHES:
        raise ValueError(f"a node has only {BRANCHES} branches: {choices}")
    values = {}
    for branch, (choice, weight) in enumerate(weights.items(), 1):
        values |= {f"V{branch}": choice, f"F{branch}": round(weight, 3)}
    return values


def act(choices, pause=0):
    """Takes an action, or one of up to three by weight, and then decides nothing for up to `pause` seconds."""

    def build(graph, _otherwise):
        delay = graph.add(NodeType.DELAY, {"F1": round(pause, 3)}) if pause else None
        return graph.add(NodeType.PATTERN, _weighted(choices), **{AFTER_ACTING: delay})

    return build


def drop(places):
    """A rival aims the miracle at a place, or at one of up to three by weight."""
    return lambda graph, _otherwise: graph.add(NodeType.MIRACLE, _weighted(places))


def try_skill(graph, otherwise):
    """Runs the graph of one of the fighter's skills, or of the rival's current miracle."""
    return graph.add(NodeType.SKILL, **{IF_TRUE: otherwise, IF_FALSE: otherwise})


def to_json(rules):
    graph = Graph()
    graph.add(NodeType.START, **{IF_TRUE: first_of(rules)(graph, None)})

    def lines(records):
        return ",\n".join(f"    {json.dumps(record)}" for record in records)

    return f'{{\n  "nodeList": [\n{lines(graph.nodes)}\n  ],\n  "conList": [\n{lines(graph.links)}\n  ]\n}}\n'
