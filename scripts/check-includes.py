#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when, within a layer (src/core, src/ui), one folder includes another that includes it back,
directly or round a loop of several folders. Such a loop means neither folder can be understood, built or
tested without the other, so the arrows between folders must run one way.

Includes are written relative to src/core or src/ui ("design/FabricDesign.h"); each one is resolved to the
real file it names, so the folder is the one the file lives in.

Usage: check-includes.py [--graph] [LAYER ...]   (layers default to core and ui)
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SEARCH_PATHS = [SRC / "core", SRC / "ui"]


def folder_of(path):
    """The room a file belongs to: its layer and first folder below it, e.g. ('core', 'design')."""
    rel = path.relative_to(SRC).parts
    return (rel[0], rel[1]) if len(rel) > 2 else (rel[0], "")


def resolve(source, name):
    for base in [source.parent] + SEARCH_PATHS:
        candidate = (base / name).resolve()
        if candidate.is_file() and SRC in candidate.parents:
            return candidate
    return None


def folder_graph():
    """Folder -> {included folder -> [(including file, included file)]} over everything in src."""
    graph = {}
    for source in sorted(SRC.rglob("*")):
        if source.suffix not in (".h", ".cpp") or not source.is_file():
            continue
        here = folder_of(source)
        graph.setdefault(here, {})
        for name in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            target = resolve(source, name)
            if target is None:
                continue
            there = folder_of(target)
            if there != here:
                graph[here].setdefault(there, []).append((source.relative_to(ROOT), target.relative_to(ROOT)))
    return graph


def strongly_connected(nodes, edges):
    """Tarjan's components: each component of more than one folder is a set of folders in a loop."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return result


def shortest_loop(start, members, edges):
    """A shortest path from start back to itself inside one component, to print one concrete loop."""
    frontier, came_from = [start], {start: None}
    while frontier:
        following = []
        for node in frontier:
            for nxt in sorted(edges.get(node, ())):
                if nxt not in members:
                    continue
                if nxt == start:
                    path = [node]
                    while came_from[path[-1]] is not None:
                        path.append(came_from[path[-1]])
                    return list(reversed(path)) + [start]
                if nxt not in came_from:
                    came_from[nxt] = node
                    following.append(nxt)
        frontier = following
    return [start]


def main(argv):
    show_graph = "--graph" in argv
    layers = [a for a in argv if not a.startswith("--")] or ["core", "ui"]
    graph = folder_graph()
    failed = False
    for layer in layers:
        nodes = [f for (l, f) in graph if l == layer]
        edges = {f: {t for (tl, t) in graph[(layer, f)] if tl == layer} for f in nodes}
        if show_graph:
            for f in sorted(nodes):
                print(f"{layer}/{f} -> {', '.join(sorted(edges[f])) or '-'}")
        for component in strongly_connected(nodes, edges):
            failed = True
            members = set(component)
            print(f"src/{layer}: folders in a loop: {', '.join(component)}")
            printed = set()
            for start in component:
                loop = shortest_loop(start, members, edges)
                # the same loop is found from each folder on it: print it once
                key = frozenset(zip(loop, loop[1:]))
                if key in printed:
                    continue
                printed.add(key)
                print("  loop: " + " -> ".join(loop))
                for a, b in zip(loop, loop[1:]):
                    source, target = graph[(layer, a)][(layer, b)][0]
                    more = len(graph[(layer, a)][(layer, b)]) - 1
                    print(f"    {source} includes {target}" + (f" (+{more} more)" if more else ""))
    if failed:
        print("check-includes: the arrows between folders must run one way; move what both sides need "
              "to the folder below them")
        return 1
    print(f"check-includes: no folder loops in {', '.join('src/' + l for l in layers)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
