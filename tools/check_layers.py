#!/usr/bin/env python3
"""Fails when an include points the wrong way between the game's layers.

Layers, from the bottom: platform (the engine), shell, game (pieces several modes share), one folder
per mode, app (the executable's code). A file may include its own layer and the layers below it;
a mode never includes another mode. Besides that:
  - the engine's libraries (SDL, Box2D, OpenAL, curl) stay inside platform, also through other
    headers; app may use SDL, and the shell may read XML with pugixml;
  - platform/<part>/detail/ headers are the engine's own, and physics knows nothing of drawing
    (render reads physics for breakage and outlines, never the other way round);
  - headers never include each other in a circle (a class's users are never included by it);
  - no two files under src/ or assets/ have names that differ only by case.
Run from anywhere: tools/check_layers.py [repository root]. Prints one line a problem.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
BELOW = {"platform": set(), "shell": {"platform"}, "game": {"platform", "shell"}}
ENGINE_LIBS = ("SDL", "box2d/", "AL/", "curl/", "pugixml")
# Engine parts a part of the engine never includes.
ENGINE_PART_BANS = {"physics": ("render", "ui")}
# Which of the engine's libraries a layer outside platform may include itself.
OWN_LIBS = {"app": ("SDL",), "shell": ("pugixml",)}


def layer_of(rel):
    """The layer of a path relative to src/ ("platform/core/x.h" -> "platform")."""
    return rel.split("/", 1)[0]


def allowed(src_layer, dst_layer, modes):
    if src_layer == dst_layer or src_layer == "app":
        return True
    if src_layer in BELOW:
        return dst_layer in BELOW[src_layer]
    if src_layer in modes:
        return dst_layer in ("platform", "shell", "game")
    return False


def read_includes(path):
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                out.append((number, m.group(1) == "<", m.group(2)))
    return out


def source_files(src):
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith((".h", ".hpp", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")


def case_clashes(root, folders):
    problems = []
    for top in folders:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            seen = {}
            for name in dirs + names:
                other = seen.setdefault(name.lower(), name)
                if other != name:
                    rel = os.path.relpath(folder, root).replace(os.sep, "/")
                    problems.append(f"{rel}/: '{other}' and '{name}' differ only by case")
    return problems


def check(root):
    src = os.path.join(root, "src")
    layers = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    modes = {d for d in layers if d not in BELOW and d != "app"}
    files = list(source_files(src))
    includes = {rel: read_includes(os.path.join(src, rel)) for rel in files}
    problems = []

    # Direct includes between layers, detail headers and the engine's libraries.
    for rel in files:
        here = layer_of(rel)
        for number, system, target in includes[rel]:
            where = f"src/{rel}:{number}"
            if system:
                if here != "platform" and target.startswith(ENGINE_LIBS) and not target.startswith(OWN_LIBS.get(here, ())):
                    problems.append(f"{where}: <{target}> belongs to the engine layer")
                continue
            if target not in includes:
                continue
            there = layer_of(target)
            if not allowed(here, there, modes):
                kind = "another mode" if here in modes and there in modes else f"the {there} layer"
                problems.append(f"{where}: {here} code includes {kind} (\"{target}\")")
            elif "/detail/" in target and here != "platform":
                problems.append(f"{where}: \"{target}\" is the engine's own header")
            elif here == "platform" and there == "platform":
                part, other = rel.split("/")[1], target.split("/")[1]
                if other in ENGINE_PART_BANS.get(part, ()):
                    problems.append(f"{where}: engine {part} includes engine {other} (\"{target}\")")

    # The engine's libraries reached through engine headers.
    reach = {}

    def libraries_of(header, stack=()):
        if header in reach:
            return reach[header]
        reach[header] = set()
        found = set()
        for _, system, target in includes.get(header, []):
            if system and target.startswith(ENGINE_LIBS):
                found.add(target)
            elif not system and target in includes and target not in stack:
                found |= libraries_of(target, stack + (header,))
        reach[header] = found
        return found

    for rel in files:
        here = layer_of(rel)
        if here == "platform":
            continue
        for number, system, target in includes[rel]:
            if system or target not in includes or layer_of(target) != "platform":
                continue
            for lib in sorted(libraries_of(target)):
                if not lib.startswith(OWN_LIBS.get(here, ())):
                    problems.append(f"src/{rel}:{number}: \"{target}\" brings <{lib}> out of the engine layer")

    # Headers that include each other in a circle.
    headers = {rel for rel in files if rel.endswith((".h", ".hpp"))}
    state = {}

    def visit(header, path):
        state[header] = "open"
        for _, system, target in includes[header]:
            if system or target not in headers:
                continue
            if state.get(target) == "open":
                trail = path + [header]
                problems.append("include circle: " + " -> ".join(trail[trail.index(target):] + [target]))
            elif target not in state:
                visit(target, path + [header])
        state[header] = "done"

    for header in sorted(headers):
        if header not in state:
            visit(header, [])

    problems += case_clashes(root, ["src", "assets"])
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
