#!/usr/bin/env python3
"""Checks the pictures a run wrote: at least one, each a PNG the client wrote (8-bit RGB) in which
at least 2% of the pixels differ from its commonest colour (a screen drawn, not a blank window;
0.5% where words were drawn in it),
and the words written beside each (NAME.words.json): a picture fails that draws an object's own
name (what nothing said a person can read: the name itself, its last path part in any case, or a
word shaped as only a program names things that no table or caption gave), a markup tag as text,
words outside their box, a caption with its figures left out, a popup whose words do not say what
it asks, two controls of one screen with the same words and nothing telling them apart, a control
that draws its caption twice (the copy its chosen face or the art's second label holds, shown beside
the first), a figure with no word of what it counts (a price without its currency), or a mission's
result that names no experience.
   check_pictures.py DIR... [MIN_COUNT] [--sources GAME_DIR] [--typed WORD]... [--known TEXT]...
                     [--known-file FILE]
Several folders are the pictures of one run taken in parts (client --pictures-part), checked as one.
The words the tables and captions drew in the run, those of the client's own texts under
--sources and the --typed ones (what the run typed in, as a person names things) are words a
person reads. A finding whose line holds a --known TEXT (or a line of the --known-file, but for
its # comments) is listed as expected for now and does not fail."""
import collections
import json
import os
import re
import struct
import sys
import zlib

# Tags a rich-text label reads; drawn as text they are a fault. A '<' followed by the zero-width
# non-joiner is outside text made inert, and shows as typed.
TAG = re.compile(r"<(?!\u200c)/?(color|size|b|i|u|s|font|br|material|quad|sprite|align|alpha|mark|nobr|"
                 r"line-height|sup|sub|noparse)(?=[\s=>/])|<#[0-9a-f]{3,8}>", re.IGNORECASE)
SLACK = 1.5  # pixels a run may pass its box by (rounding of where it is drawn)


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                raise ValueError("not 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, prev = width * 3, [], bytearray(width * 3)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride if kind else 0):  # the client writes unfiltered rows: nothing to undo
            a = line[x - 3] if x >= 3 else 0
            b, c = prev[x], prev[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def drawn_share(path):
    width, height, rows = pixels(path)
    # Every fourth pixel of every fourth row, each colour made one 32-bit number to be counted.
    stride = width * 3
    channels = [b"".join(row[c:stride:12] for row in rows[::4]) for c in range(3)]
    packed = bytearray(4 * len(channels[0]))
    for c in range(3):
        packed[c::4] = channels[c]
    counts = collections.Counter(memoryview(packed).cast("I").tolist())
    background, most = counts.most_common(1)[0]
    return 1.0 - most / sum(counts.values())


# Words that name no question: a popup saying only these does not say what it asks.
GENERIC = {"notice", "confirm", "confirmation", "question", "message", "popup", "warning", "error", "info",
           "information", "ok", "cancel", "yes", "no", "close", "alert", "title", "text", "empty",
           "알림", "확인", "취소", "경고", "안내"}
# What a price is counted in.
CURRENCY = re.compile(r"gold|crystal|coin|ticket|point|pt\b|gem|energy|heart|essence|won\b|\$|골드|크리스탈|"
                      r"코인|티켓|포인트|\bg\b", re.IGNORECASE)
BUYING = re.compile(r"\b(buy|purchase|price|cost)\b|구매|구입", re.IGNORECASE)
FIGURE = re.compile(r"^[\d\s,./:%+\-x×()\[\]]*\d[\d\s,./:%+\-x×()\[\]]*$")
# A caption whose figures were left out: a placeholder, or an operator with nothing on one side.
UNFILLED = re.compile(r"\{\d*\}|%[sd]|(^|\s)[x×/]\s*$|^\s*/|\[[a-z_]+\]")
# Shapes only a program gives a word: camelCase, letters run into digits, snake_case, a path or
# a dotted key.
IDENTIFIER = re.compile(r"^[A-Za-z]*[a-z][A-Z][A-Za-z0-9]*$|^[A-Za-z]{3,}\d+$|^[A-Za-z]+_[A-Za-z]\w*$|"
                        r"^[A-Za-z]+(/[A-Za-z0-9]*[\d.][A-Za-z0-9.]*)+$|^[A-Za-z]+\d*\.[A-Za-z]+$")
WORD = re.compile(r"[^\s,:;!?()\[\]\u201c\u201d\"']+")
GIVEN = {"tables", "captions"}


def bare(name):
    """The last part of a path, without a copy's "(Clone)"."""
    last = name.rsplit("/", 1)[-1]
    return last.split("(Clone)")[0]


def letters(text):
    return any(c.isalpha() for c in text)


def words_of(text):
    return [w.strip(".-") for w in WORD.findall(text) if w.strip(".-")]


def own_names(w):
    """The name of the object the words were drawn for."""
    return {bare(w["node"]).lower()} - {""}


def name_faults(words, given):
    """Words that are an object's own name: its last path part (any case) or an identifier-shaped
    word, from anything but the tables and captions, that none of them gave in the run (a word they
    give is one a person reads)."""
    faults = []
    for w in words:
        text, node = w["text"], w["node"]
        if w["from"] == "name":
            faults.append(f"draws the object's name '{text}' ({node})")
            continue
        if w["from"] in GIVEN:
            continue
        names = own_names(w)
        for word in words_of(text):
            if word.lower() in names and letters(word) and word.lower() not in given:
                faults.append(f"draws the object's name '{word}' in '{text}' ({node})")
                break
            if IDENTIFIER.match(word) and word.lower() not in given:
                faults.append(f"draws '{word}', shaped as a program's name, in '{text}' ({node})")
                break
    return faults


def popup_faults(words):
    """A popup whose own words (not its title, not its buttons) say nothing it asks or tells."""
    faults = []
    hosts = {}
    for w in words:
        if w.get("popup"):
            hosts.setdefault(w["host"], []).append(w)
    for host, runs in hosts.items():
        message = [w for w in runs if not w.get("control") and w["node"] != host]
        said = [word for w in message for word in words_of(w["text"])
                if letters(word) and word.lower() not in GENERIC and word.lower() not in own_names(w)
                and not IDENTIFIER.match(word)]
        if not said:
            shown = " / ".join(w["text"] for w in message) or "nothing"
            faults.append(f"popup {host} does not say what it asks (its words: {shown})")
    return faults


def control_words(words):
    """Each control's words by its path, under its screen: the runs it draws, in reading order."""
    controls = {}
    for w in sorted(words, key=lambda w: (w["drawn"][1], w["drawn"][0])):
        if w.get("control"):
            entry = controls.setdefault((w["host"], w["control"]),
                                        {"texts": [], "from": set(), "exit": w.get("exit", False)})
            entry["texts"].append(w["text"].strip().lower())
            entry["from"].add(w["from"])
    return controls


def context_of(words, row, control):
    """The words of a row of the screen besides those of its control."""
    inside = [w["text"].strip() for w in words
              if (w["node"] == row or w["node"].startswith(row + "/")) and w.get("control") != control]
    return " ".join(sorted(t for t in inside if t))


def common_parent(a, b):
    pa, pb = a.split("/"), b.split("/")
    n = 0
    while n < min(len(pa), len(pb)) and pa[n] == pb[n]:
        n += 1
    return "/".join(pa[:n]), pa[:n + 1], pb[:n + 1]


# What a slot of a grid shows of its state: slots alike are told apart by where they are.
SLOT = re.compile(r"^(empty\b.*|new|count|[−+\-]|[\d\s,./:%+x×\-−]+)$")


def slot_like(texts, froms):
    # A slot's words wrapped over lines are read as one.
    return all(SLOT.match(t) for t in texts) or bool(SLOT.match(" ".join(texts))) or "tables" in froms


def duplicate_faults(words):
    """Two controls of one screen with the same words and nothing around them telling them apart:
    a person cannot know which does what. The rows of a list are one control on each row, the
    slots of a grid that show only their state (empty, a count) or a unit the tables name are
    told apart by where they are, and exits all leave."""
    faults = []
    by_words = {}
    for (host, path), entry in control_words(words).items():
        said = " ".join(t for t in entry["texts"] if t)
        if said and not entry["exit"] and not slot_like([t for t in entry["texts"] if t], entry["from"]):
            by_words.setdefault((host, said), []).append(path)
    for (host, said), paths in sorted(by_words.items()):
        paths = sorted(set(paths))
        alike = set()
        for i, a in enumerate(paths):
            for b in paths[i + 1:]:
                _, ra, rb = common_parent(a, b)
                row_a, row_b = "/".join(ra), "/".join(rb)
                if context_of(words, row_a, a) == context_of(words, row_b, b):
                    alike |= {a, b}
        if alike:
            shown = ", ".join(bare(p) for p in sorted(alike))
            faults.append(f"{len(alike)} controls read '{said}' and nothing tells them apart ({host}: {shown})")
    return faults


def copy_of(a, b):
    """Whether node `b` is the art's copy of node `a`: the same label inside a face of the same
    control ("Tab/title" and "Tab/Selected/title"), or its second copy beside it ("Level", "Level2")."""
    pa, pb = a.split("/"), b.split("/")
    if len(pb) == len(pa) + 1 and pb[:len(pa) - 1] == pa[:-1] and pb[-1] == pa[-1]:
        return True
    return len(pa) == len(pb) and pa[:-1] == pb[:-1] and pb[-1] == pa[-1] + "2"


def twice_faults(words):
    """A control that draws one caption twice: a person reads it twice, and the copy takes room."""
    faults = []
    # A control of a screen: an icon moved out of every screen for a frame is drawn in the world.
    runs = [w for w in words if "/" in w.get("control", "") and letters(w["text"])]
    for a in runs:
        for b in runs:
            if a is b or a["control"] != b["control"] or a["text"].strip() != b["text"].strip():
                continue
            # On one line, or over each other: the copy of what the control shows there.
            ay, ah, by, bh = a["drawn"][1], a["drawn"][3], b["drawn"][1], b["drawn"][3]
            if by >= ay + ah or ay >= by + bh or not copy_of(a["node"], b["node"]):
                continue
            faults.append(f"draws '{a['text'].strip()}' twice ({a['node']} and its copy {bare(b['node'])})")
    return faults


def neighbour(words, w, before):
    """The run drawn just before (or after) `w` on its line, if near."""
    x, y, wd, h = w["drawn"]
    best = None
    for o in words:
        ox, oy, ow, oh = o["drawn"]
        if o is w or oy >= y + h or oy + oh <= y:
            continue
        gap = x - (ox + ow) if before else ox - (x + wd)
        if gap < -2 or gap > 60:
            continue
        if best is None or (ox > best["drawn"][0] if before else ox < best["drawn"][0]):
            best = o
    return best


def split_figure(words, w):
    """A figure drawn in two runs ("2" then " / 3", "x" then "5"): each part has its figure beside."""
    text = w["text"]
    if text.strip().startswith("/"):
        # Past its own name ("1", "Tickets", "/ 5").
        near = neighbour(words, w, True)
        while near is not None and near["node"] == w["node"] and not near["text"].strip()[-1:].isdigit():
            near = neighbour(words, near, True)
        return near is not None and near["text"].strip()[-1:].isdigit()
    if re.search(r"[x×/]\s*$", text):
        near = neighbour(words, w, False)
        return near is not None and near["text"].strip()[:1].isdigit()
    return False


def figure_faults(words):
    """A figure with no word of what it counts: alone, or a price without its currency."""
    faults = []
    for w in words:
        text = w["text"].strip()
        if not FIGURE.match(text):
            continue
        # Its own name, what the cell holding it says (an item's name over its count) and what is
        # drawn before it on its line.
        cell = w["node"].split("/")
        holders = {"/".join(cell[:n]) for n in range(max(1, len(cell) - 3), len(cell))} - {w.get("host", "")}
        beside = [o["text"] for o in words if o is not w and (o["node"] == w["node"] or o["node"] in holders)]
        # Past the other runs of one figure ("2" " / 3").
        near = neighbour(words, w, True)
        for _ in range(3):
            if near is None:
                break
            beside += [near["text"]] + [o["text"] for o in words if o is not near and o["node"] == near["node"]]
            if not FIGURE.match(near["text"].strip()):
                break
            near = neighbour(words, near, True)
        # A currency may follow the price (its icon after it).
        after = neighbour(words, w, False)
        counted = beside + ([after["text"]] if after is not None else [])
        # Or anywhere on the one control the price is on (a buy button's money mark).
        if w.get("control"):
            counted += [o["text"] for o in words if o is not w and o.get("control") == w["control"]]
        if any(BUYING.search(t) for t in beside) and not any(CURRENCY.search(t) for t in counted):
            faults.append(f"shows the price '{text}' without its currency ({w['node']})")
            continue
        if w.get("control"):
            beside += [o["text"] for o in words if o is not w and o.get("control") == w["control"]]
        if not any(letters(t) for t in beside):
            faults.append(f"shows the figure '{text}' with no word of what it counts ({w['node']})")
    return faults


# The battle results that pay experience (a mission's), by their host's name: each names it.
EXPERIENCE_RESULTS = {"battleclear"}
EXPERIENCE = re.compile(r"\bexperience\b|\bexp\b|경험치", re.IGNORECASE)


def result_faults(words):
    """A mission's result that names no experience: a person is not told what the battle gave
    the commander's level."""
    hosts = {}
    for w in words:
        host = w.get("host", "")
        if bare(host).lower() in EXPERIENCE_RESULTS:
            hosts.setdefault(host, []).append(w["text"])
    return [f"the result {bare(host)} names no experience ({host})" for host, texts in sorted(hosts.items())
            if not any(EXPERIENCE.search(t) for t in texts)]


def faults_of(words, given=frozenset()):
    """The faults of one picture's words, each a line saying what and where. `given`: the words
    the tables and captions gave over the whole run, in lower case."""
    faults = []
    for w in words:
        text, node = w["text"], w["node"]
        x, y, wd, ht = w["drawn"]
        bx, by, bw, bh = w["box"]
        if TAG.search(text) or "\\n" in text:
            faults.append(f"draws markup as text '{text}' ({node})")
        if x < bx - SLACK or y < by - SLACK or x + wd > bx + bw + SLACK or y + ht > by + bh + SLACK:
            faults.append(f"draws '{text}' outside its box ({node}: drawn {w['drawn']}, box {w['box']})")
        if UNFILLED.search(text) and not split_figure(words, w):
            faults.append(f"draws '{text}' with its figures left out ({node})")
    faults += name_faults(words, given)
    faults += popup_faults(words)
    faults += duplicate_faults(words)
    faults += twice_faults(words)
    faults += figure_faults(words)
    faults += result_faults(words)
    return faults


def read_words(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["words"]


def given_words(all_words):
    return {word.lower() for words in all_words for w in words if w["from"] in GIVEN
            for word in words_of(w["text"])}


LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def source_words(root):
    """The words the client's own texts give: those of its string literals that hold a space
    (captions and sentences it writes, not the names it looks objects up by)."""
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith(".cpp") or name.endswith("_test.cpp"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                for literal in LITERAL.findall(f.read()):
                    literal = re.sub(r"\\[nt]", " ", literal).replace("\\", "")
                    if " " in literal and letters(literal):
                        found |= {word.lower() for word in words_of(literal)}
    return found


def word_faults(path, given=frozenset()):
    return faults_of(read_words(path), given)


def main(argv):
    args, known, typed, sources = [], [], [], None
    it = iter(argv)
    for a in it:
        if a == "--known":
            known.append(next(it, ""))
        elif a == "--typed":
            typed.append(next(it, "").lower())
        elif a == "--known-file":
            with open(next(it, ""), encoding="utf-8") as f:
                known += [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
        elif a == "--sources":
            sources = next(it, None)
        else:
            args.append(a)
    folders = [a for a in args if not a.isdigit()]
    counts = [a for a in args if a.isdigit()]
    need = int(counts[0]) if counts else 1
    where = {}
    for folder in folders:
        for n in os.listdir(folder):
            if n.endswith(".png"):
                if n in where:
                    print(f"{n}: in {where[n]} and in {folder}")
                    return 1
                where[n] = folder
    names = sorted(where)
    words = {}
    for name in names:
        path = os.path.join(where[name], name[:-4] + ".words.json")
        if os.path.exists(path):
            words[name] = read_words(path)
    given = given_words(words.values()) | set(typed)
    if sources:
        given |= source_words(sources)
    bad = unreadable = 0
    expected, seen = [], set()
    for name in names:
        share = drawn_share(os.path.join(where[name], name))
        # A battle in open space draws little besides its words; a window that drew nothing has none.
        if share < 0.005 or (share < 0.02 and not words.get(name)):
            print(f"{name}: only {share:.1%} of it drawn")
            bad += 1
        if name not in words:
            print(f"{name}: no words beside it")
            unreadable += 1
            continue
        failing = False
        for fault in faults_of(words[name], given):
            line = f"{name}: {fault}"
            match = next((k for k in known if k and k in line), None)
            if match is None:
                print(line)
                failing = True
            else:
                expected.append(line)
                seen.add(match)
        unreadable += 1 if failing else 0
    for line in expected:
        print(f"expected for now: {line}")
    for k in known:
        if k not in seen:
            print(f"expected but not seen: {k}")
    print(f"{len(names)} pictures, {bad} blank, {unreadable} with words a person cannot read, "
          f"{len(expected)} findings expected for now")
    if len(names) < need:
        print(f"expected at least {need} pictures")
        return 1
    return 1 if bad or unreadable else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
