"""The behaviour graphs are well formed, and each kind does what the battle counts on."""

from enums import Action, NodeType, Test
from graph import PORTS

FIXED_GRAPHS = ("tuto_player", "tuto_enemy2", "ghost_default")
WAITING_NODES = (NodeType.PATTERN, NodeType.MIRACLE, NodeType.DELAY)


def place(name):
    return f"assets/Pattern/{name}.json"


def successors(graph):
    """The nodes that follow each node, by input port."""
    targets = {link["P1"]: link["P2"] for link in graph["conList"]}
    return {node["In"]: [targets[node[port]] for port in PORTS[1:] if node[port] in targets]
            for node in graph["nodeList"]}


def can_spin(graph):
    """Whether some loop holds no node that ends a decision."""
    following = successors(graph)
    left = {node["In"] for node in graph["nodeList"] if node["NodeType"] not in WAITING_NODES}
    while ends := {port for port in left if not left.intersection(following[port])}:
        left -= ends
    return bool(left)


def actions(graph):
    return {node.get(f"V{branch}") for node in graph["nodeList"] if node["NodeType"] == NodeType.PATTERN
            for branch in (1, 2, 3)}


def check_structure(content):
    for name in FIXED_GRAPHS:
        content.require(name in content.graphs, place(name), "is missing")
    for name, graph in content.graphs.items():
        nodes = graph["nodeList"]
        ports = [node[port] for node in nodes for port in PORTS]
        following = successors(graph)
        starts = [node for node in nodes if node["NodeType"] == NodeType.START]
        content.require(all(ports) and len(set(ports)) == len(ports), place(name), "has a zero or repeated port")
        content.require(len(starts) == 1 and following[starts[0]["In"]], place(name), "needs one connected start")
        content.require(all(link["P2"] in following for link in graph["conList"]), place(name), "has a loose link")
        content.require(not can_spin(graph), place(name), "has a loop that never acts or waits")
        content.require(Action.CHARGE not in actions(graph), place(name), "orders Charge, which need never end")


def check_duties(content):
    for row in content.tables["skill"]:
        if graph := content.graphs.get(row["PatternID"]):
            content.cell(Action.USE_SKILL in actions(graph), row, "PatternID", "never orders the skill")
    for row in content.tables["item"]:
        if graph := content.graphs.get(row["PatternID"]):
            tests = {(node["V1"], node["F1"]) for node in graph["nodeList"] if node["NodeType"] == NodeType.CONDITION}
            content.cell((Test.MIRACLE_READY, row["ItemID"]) in tests, row, "PatternID", "ignores the item's cooldown")


CHECKS = (check_structure, check_duties)
