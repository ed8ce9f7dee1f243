#!/usr/bin/env python3
"""Fails when the folders of the source tree include each other in a cycle.

Every quoted #include in a .cpp or .h makes its folder depend on the included file's folder (a
folder's own files do not count). Any cycle in that graph is printed with one include per step.

Three kinds of file stand outside the folders they sit in:
- engine/'s root: the runtime, which holds the clock, scenes, assets and modules and which every
  part of the engine reaches, and the list of modules. It is the hub the folders hang
  from, so it is left out of the graph.
- hero/'s root: the Agent, which owns the hero's detectors, states, weapons and animation, and
  which each of them reaches to find the others. It is the hero's hub, left out like engine/'s root.
- a layer's own type list (core/CoreTypes.cpp, enemies/EnemiesTypes.cpp, ...): it includes every
  folder's list, so it counts as a node of its own above them.
"""
import os
import re
import sys

ROOTS = ["engine", "core", "hero", "world", "enemies", "interface", "app", "tools", "tests", "bench", "fuzz"]
HUBS = ["engine", "hero"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(top):
    for root in ROOTS:
        for folder, _, files in os.walk(os.path.join(top, root)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(folder, name), top)


def node(path):
    """The graph node of a file, or None for a hub."""
    folder = os.path.dirname(path)
    if folder in ROOTS and os.path.basename(path).startswith(folder[0].upper() + folder[1:] + "Types."):
        return folder + " (type list)"
    if folder in HUBS:
        return None
    return folder


def folder_graph(top):
    graph = {}  # folder -> {included folder: an example "file -> included"}
    for path in sorted(sources(top)):
        here = node(path)
        if here is None:
            continue
        with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            if not os.path.exists(os.path.join(top, included)):
                continue  # a system or generated header
            there = node(included)
            if there is not None and there != here:
                graph.setdefault(here, {}).setdefault(there, path + " -> " + included)
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, without recursion; yields the components of more than one folder."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    nodes = sorted(set(graph) | {t for targets in graph.values() for t in targets})
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, {})))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def one_cycle(graph, component):
    """A shortest cycle through the component's first folder, as a list of folders."""
    members = set(component)
    start = component[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph.get(node, {})):
            if child not in members:
                continue
            if child == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if child not in previous:
                previous[child] = node
                queue.append(child)
    return component


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    graph = folder_graph(top)
    components = strongly_connected(graph)
    if not components:
        return 0
    print("Include cycles between folders:", file=sys.stderr)
    for component in components:
        cycle = one_cycle(graph, component)
        print("  " + " -> ".join(cycle), file=sys.stderr)
        for a, b in zip(cycle, cycle[1:]):
            print("      " + graph[a][b], file=sys.stderr)
        if len(component) > len(cycle) - 1:
            print("    (the cycle joins: " + ", ".join(component) + ")", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
