#!/usr/bin/env python3
"""Lists, from the game's sources, what the journey measures itself against.

  list_sources.py GAME_DIR SCREENS_OUT REQUESTS_OUT

SCREENS_OUT: every screen and popup class (each class standing on csUIView, directly or through
another), outside test files, with the one it stands on among them ("" for csUIView itself).
REQUESTS_OUT: every game-server request sender of csNetworkManager with the request it sends.
Each output is rewritten only when it changed, so that an unrelated edit rebuilds nothing.
"""
import os
import re
import sys

CLASS = re.compile(r"\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
SENDER = re.compile(r"csNetworkManager::(Send\w+)\s*\(")
OPCODE = re.compile(r"\b(?:ZGSProtocol|Z)::(ZGS_\w+)")


def is_test(name):
    return name.endswith("_test.cpp") or name.endswith("Test.h")


def sources(root, ends):
    for folder, _, files in os.walk(root):
        for f in sorted(files):
            if f.endswith(ends) and not is_test(f):
                yield os.path.join(folder, f)


def screen_classes(game):
    bases = {}
    for path in sources(game, (".h", ".cpp")):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in CLASS.finditer(text):
            names = [re.sub(r"\b(public|private|protected|virtual)\b", "", b).strip() for b in m.group(2).split(",")]
            bases.setdefault(m.group(1), []).extend(names)
    screens = {"csUIView": None}
    grew = True
    while grew:
        grew = False
        for name, of in sorted(bases.items()):
            if name in screens:
                continue
            on = next((b for b in of if b in screens), None)
            if on is not None:
                screens[name] = on
                grew = True
    del screens["csUIView"]
    return sorted((name, "" if on == "csUIView" else on) for name, on in screens.items())


def request_senders(game):
    senders = []
    for path in sources(os.path.join(game, "net"), (".cpp",)):
        if not os.path.basename(path).startswith("csNetworkManager"):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        found = list(SENDER.finditer(text))
        for i, m in enumerate(found):
            body = text[m.end():found[i + 1].start() if i + 1 < len(found) else len(text)]
            op = OPCODE.search(body)
            if op and m.group(1) != "SendRequest":
                senders.append((m.group(1), op.group(1)))
    return sorted(set(senders))


def write(path, head, rows):
    text = head + "".join('{"%s", "%s"},\n' % row for row in rows)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    game, screens_out, requests_out = sys.argv[1:4]
    write(screens_out, "// Made by list_sources.py: {class, the screen class it stands on}.\n", screen_classes(game))
    write(requests_out, "// Made by list_sources.py: {sender, request}.\n", request_senders(game))


if __name__ == "__main__":
    main()
