#!/usr/bin/env python3
"""Writes assets/lang/shell.xml and assets/lang/sandbox.xml from words.py, and puts a LocaleString
with its key beside every scene label whose English text is in the table (an edit of that one line,
so the hand-written layout of the scene files stays as it is). Run from the repository root."""
import json
import re
import sys
from xml.sax.saxutils import quoteattr

sys.path.insert(0, "tools/lang")
from words import SANDBOX, SHELL  # noqa: E402


def attr(text):
    return quoteattr(text).replace("\n", "&#10;")


def write_xml(path, words):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Data>"]
    for tag, index in (("EN", 0), ("RU", 1)):
        lines.append(f"  <{tag}s>")
        for key, pair in words.items():
            lines.append(f"    <{tag} Key={attr(key)} Word={attr(pair[index])}/>")
        lines.append(f"  </{tag}s>")
    lines.append("</Data>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def label_lines(path, words):
    by_text = {}
    for key, (en, _) in words.items():
        by_text.setdefault(en, key)
    text = open(path, encoding="utf-8").read()
    out = []
    for line in text.split("\n"):
        m = re.search(r'\{"type": "UiText", "text": ("(?:[^"\\]|\\.)*")', line)
        if m and '"LocaleString"' not in line:
            english = json.loads(m.group(1))
            key = by_text.get(english)
            if key:
                depth, end = 0, None
                for i in range(m.start(), len(line)):
                    depth += {"{": 1, "}": -1}.get(line[i], 0)
                    if depth == 0:
                        end = i + 1
                        break
                if end:
                    line = line[:end] + f', {{"type": "LocaleString", "Key": "{key}"}}' + line[end:]
        out.append(line)
    # Components written over several lines: the LocaleString follows the line that closes them.
    for i in range(1, len(out)):
        m = re.match(r'\s*"text": ("(?:[^"\\]|\\.)*"),?$', out[i])
        if not m or not re.match(r'\s*"type": "UiText",$', out[i - 1]):
            continue
        key = by_text.get(json.loads(m.group(1)))
        opening = out[i - 2]
        indent = len(opening) - len(opening.lstrip())
        if not key or opening.strip() != "{":
            continue
        for j in range(i + 1, len(out)):
            line = out[j]
            if len(line) - len(line.lstrip()) == indent and line.strip().startswith("}"):
                if '"LocaleString"' not in line and '"LocaleString"' not in out[j + 1]:
                    out[j] = line.replace("}", '}, {"type": "LocaleString", "Key": "%s"}' % key, 1)
                break
    new = "\n".join(out)
    if new != text:
        open(path, "w", encoding="utf-8").write(new)


write_xml("assets/lang/shell.xml", SHELL)
write_xml("assets/lang/sandbox.xml", SANDBOX)
for scene in sys.argv[1:]:
    label_lines(scene, SANDBOX if "Game" in scene or "sandbox" in scene else SHELL)
