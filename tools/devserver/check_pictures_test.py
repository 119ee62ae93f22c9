#!/usr/bin/env python3
"""The words check's rules on small made-up words files: each case is a screen's words and the
findings it must give (by a piece of their line), or none."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pictures  # noqa: E402


def run(text, node, frm="label", drawn=(10, 10, 40, 12), box=(0, 0, 400, 200), host="Canvas/Screen",
        control=None, popup=False, exit_=False):
    w = {"text": text, "from": frm, "drawn": list(drawn), "box": list(box), "node": node, "host": host,
         "popup": popup}
    if control:
        w["control"] = control
    if exit_:
        w["exit"] = True
    return w


S = "Canvas/Screen"
P = "Canvas/Popup"
R = "Canvas/Battleclear(Clone)"

CASES = [
    # (what, words, a piece of each finding expected; [] for none)
    ("a label saying what it shows", [run("Level 12", S + "/Curlevel")], []),
    ("the name the look fell back on", [run("Curlevel", S + "/Curlevel", frm="name")], ["object's name 'Curlevel'"]),
    ("a label's text that is its object's name", [run("Curlevel", S + "/Curlevel")],
     ["object's name 'Curlevel'"]),
    ("its object's name in another case, among words", [run("Lv. curlevel", S + "/Curlevel")],
     ["object's name 'curlevel'"]),
    ("a copy's name without its (Clone)", [run("Mailitem", S + "/List/Mailitem(Clone)")],
     ["object's name 'Mailitem'"]),
    ("a button's label that is its own name",
     [run("Recv", S + "/Row/Btn/Recv", control=S + "/Row/Btn")], ["object's name 'Recv'"]),
    ("the tables name a unit as its object is named", [run("Gold", S + "/Gold", frm="tables")], []),
    ("a caption named as its object", [run("Mail", S + "/Mail", frm="captions")], []),
    ("camelCase from a label", [run("LeftLevellimit", S + "/Panel/Left")], ["shaped as a program's name"]),
    ("letters run into a digit", [run("Rewardcoin0", S + "/Reward")], ["'Rewardcoin0'"]),
    ("a quest's key as its title", [run("SUB/006.Recruiter", S + "/Quest/Title")], ["'SUB/006.Recruiter'"]),
    ("snake_case", [run("ITEM_NAME", S + "/Item")], ["'ITEM_NAME'"]),
    ("an identifier the tables gave elsewhere in the run", [run("Mk2", S + "/Ship")], []),
    ("a label named for the word a caption gives elsewhere", [run("Area 6", S + "/Map/Area")], []),
    ("ordinary words with a figure and a unit", [run("120 PT", S + "/Points"), run("Arena points", S + "/Head",
                                                                                   drawn=(10, 40, 80, 12))],
     []),
    ("Korean text", [run("골드 500 획득", S + "/Get")], []),
    ("a placeholder left in", [run("Items received {0}", S + "/Got")], ["figures left out"]),
    ("a caption whose figures are missing", [run("/ Normal gate x", S + "/Gate")], ["figures left out"]),
    ("a count drawn in two runs, the second taller", [
        run("Tickets", S + "/Tickets/Cur", frm="captions", drawn=(10, 10, 40, 12)),
        run("2", S + "/Tickets/Cur", drawn=(52, 10, 8, 12)),
        run(" / 3", S + "/Tickets/Max", drawn=(60, 0, 20, 30))], []),
    ("a maximum named after its count", [
        run("Chosen", S + "/Cur", frm="captions", drawn=(10, 10, 40, 12)),
        run("1", S + "/Cur", drawn=(52, 10, 8, 12)),
        run("Tickets", S + "/Total", frm="captions", drawn=(64, 10, 40, 12)),
        run("/ 5", S + "/Total", drawn=(106, 10, 16, 12))], []),
    ("a maximum with its count missing", [run("Tickets", S + "/Head", drawn=(10, 40, 40, 12)),
                                          run(" / 3", S + "/Tickets/Max", drawn=(100, 10, 20, 12))],
     ["figures left out"]),
    ("a bracketed key left in", [run("Items received [item]", S + "/Got")], ["figures left out"]),
    # Popups
    ("a question that says what it asks",
     [run("Buy", P, popup=True, host=P), run("Buy the Crystal pack for 300 Gold?", P + "/Msg", popup=True, host=P),
      run("OK", P + "/OK/Text", popup=True, host=P, control=P + "/OK", drawn=(10, 60, 20, 12)),
      run("Cancel", P + "/Cancel/Text", popup=True, host=P, control=P + "/Cancel", drawn=(50, 60, 30, 12))], []),
    ("a question with only its title and buttons",
     [run("Notice", P, popup=True, host=P),
      run("OK", P + "/OK/Text", popup=True, host=P, control=P + "/OK"),
      run("Cancel", P + "/Cancel/Text", popup=True, host=P, control=P + "/Cancel", drawn=(50, 10, 30, 12))],
     ["does not say what it asks"]),
    ("a question whose message is its object's name",
     [run("Skillinfo", P + "/Skillinfo", popup=True, host=P),
      run("OK", P + "/OK/Text", popup=True, host=P, control=P + "/OK", drawn=(10, 60, 20, 12))],
     ["object's name 'Skillinfo'", "does not say what it asks"]),
    ("a question whose message is generic words only",
     [run("Confirm?", P + "/Msg", popup=True, host=P),
      run("OK", P + "/OK/Text", popup=True, host=P, control=P + "/OK", drawn=(10, 60, 20, 12))],
     ["does not say what it asks"]),
    # Controls with the same words
    ("five toggles that read alike, nothing beside them",
     [run("Notifications", S + "/Push%d/Toggle/Label" % i, control=S + "/Push%d/Toggle" % i,
          drawn=(10, 10 + 20 * i, 60, 12)) for i in range(2)],
     ["2 controls read 'notifications'"]),
    ("the same words on rows that say what each is",
     [r for i, name in enumerate(["Battle sounds", "Mail arrived"])
      for r in (run(name, S + "/Row%d/Title" % i, drawn=(10, 10 + 20 * i, 80, 12)),
                run("On", S + "/Row%d/Switch/Label" % i, control=S + "/Row%d/Switch" % i,
                    drawn=(100, 10 + 20 * i, 20, 12)))],
     []),
    ("the rows of a list: one control on each",
     [run("Receive", S + "/List/Mail(Clone)/Recv/Text", control=S + "/List/Mail(Clone)/Recv",
          drawn=(10, 10 + 20 * i, 50, 12)) for i in range(3)],
     []),
    ("the empty slots of a grid",
     [run("empty", S + "/Grid/Cell%d" % i, frm="captions", control=S + "/Grid/Cell%d" % i,
          drawn=(10 + 30 * i, 10, 20, 12)) for i in range(4)], []),
    ("empty slots whose words wrap over two lines",
     [r for i in range(3) for r in (
         run("Empty slot: tap it", S + "/Grid/Cell%d" % i, frm="captions", control=S + "/Grid/Cell%d" % i,
             drawn=(10 + 130 * i, 10, 120, 12)),
         run("after choosing a unit", S + "/Grid/Cell%d" % i, frm="captions", control=S + "/Grid/Cell%d" % i,
             drawn=(10 + 130 * i, 24, 120, 12)))], []),
    ("two icons of one unit the tables name",
     [run("Bram C Lv. 1", S + "/Team/Slot%d/Icon" % i, frm="tables", control=S + "/Team/Slot%d/Icon" % i,
          drawn=(10 + 90 * i, 10, 80, 12)) for i in range(2)], []),
    ("numbered filters that all read alike",
     [run("Rank filter", S + "/Filters/Rankfilter%d" % i, frm="captions", control=S + "/Filters/Rankfilter%d" % i,
          drawn=(10 + 90 * i, 10, 80, 12)) for i in range(3)], ["3 controls read 'rank filter'"]),
    ("toggles on rows whose words were left out",
     [run("Attack +5%", S + "/Stat0/Text", drawn=(10, 10, 80, 12)),
      run("On", S + "/Stat0/Toggle", frm="captions", control=S + "/Stat0/Toggle", drawn=(100, 10, 20, 12)),
      run("On", S + "/Stat1/Toggle", frm="captions", control=S + "/Stat1/Toggle", drawn=(100, 30, 20, 12)),
      run("On", S + "/Stat2/Toggle", frm="captions", control=S + "/Stat2/Toggle", drawn=(100, 50, 20, 12))],
     ["2 controls read 'on'"]),
    ("two exits that both leave",
     [run("Back", S + "/Back/Text", control=S + "/Back", exit_=True),
      run("Back", S + "/Foot/Back/Text", control=S + "/Foot/Back", exit_=True, drawn=(10, 40, 30, 12))], []),
    ("the same words on two screens",
     [run("Start", S + "/Start/Text", control=S + "/Start"),
      run("Start", P + "/Start/Text", control=P + "/Start", host=P, popup=True, drawn=(10, 40, 30, 12)),
      run("Start the mission now?", P + "/Msg", host=P, popup=True, drawn=(10, 60, 80, 12))], []),
    # A caption drawn twice by one control
    ("a chosen tab whose face repeats its caption beside it",
     [run("Packages", S + "/Tabs/Tab3/title", control=S + "/Tabs/Tab3", drawn=(10, 10, 60, 12)),
      run("Packages", S + "/Tabs/Tab3/Selected/title", control=S + "/Tabs/Tab3", drawn=(80, 10, 60, 12))],
     ["draws 'Packages' twice"]),
    ("a label's second copy over the first",
     [run("Lv.3", S + "/Icon/Level", control=S + "/Icon"), run("Lv.3", S + "/Icon/Level2", control=S + "/Icon")],
     ["draws 'Lv.3' twice"]),
    ("the shapes of a ship's slots that read alike",
     [run("Slot shape 1", S + "/Icon/Shapes/Shape%d" % i, frm="captions", control=S + "/Icon",
          drawn=(10 + 70 * i, 10, 60, 12)) for i in range(1, 3)], []),
    ("the same words on two lines of one control",
     [run("Rank up", S + "/Row/Rankup/Text", control=S + "/Row/Rankup", drawn=(10, 10, 50, 12)),
      run("Rank up", S + "/Row/Rankup/Face/Text", control=S + "/Row/Rankup", drawn=(10, 40, 50, 12))], []),
    ("a chosen face with words of its own",
     [run("Packages", S + "/Tabs/Tab3/title", control=S + "/Tabs/Tab3", drawn=(10, 10, 60, 12)),
      run("chosen", S + "/Tabs/Tab3/Selected/title", control=S + "/Tabs/Tab3", drawn=(80, 10, 60, 12))], []),
    ("an icon outside every screen for a frame",
     [run("Lv.1", "Operatoricon(Clone)/Level", control="Operatoricon(Clone)"),
      run("Lv.1", "Operatoricon(Clone)/Level2", control="Operatoricon(Clone)")], []),
    # Figures
    ("a figure with its name before it",
     [run("Gold", S + "/Goldcount", frm="captions", drawn=(10, 10, 30, 12)),
      run("350", S + "/Goldcount", drawn=(44, 10, 20, 12))], []),
    ("a figure alone", [run("350", S + "/Panel/Value", drawn=(200, 10, 20, 12))],
     ["figure '350' with no word"]),
    ("an item's count under its name in its cell",
     [run("Gold", S + "/Items/Cell", frm="tables", drawn=(10, 10, 30, 12)),
      run("1,000", S + "/Items/Cell/Count/Text", drawn=(10, 30, 30, 12))], []),
    ("a figure after a label on its line",
     [run("Tickets", S + "/Row/Name", drawn=(10, 10, 40, 12)), run("3/5", S + "/Row/Count", drawn=(60, 10, 20, 12))],
     []),
    ("a price without its currency",
     [run("Buy", S + "/Buy/Text", control=S + "/Buy", drawn=(10, 10, 30, 12)),
      run("500", S + "/Buy/Price", control=S + "/Buy", drawn=(44, 10, 20, 12))],
     ["price '500' without its currency"]),
    ("a price with its currency",
     [run("Buy", S + "/Buy/Text", control=S + "/Buy", drawn=(10, 10, 30, 12)),
      run("Gold", S + "/Buy/Price", frm="captions", control=S + "/Buy", drawn=(44, 10, 20, 12)),
      run("500", S + "/Buy/Price", control=S + "/Buy", drawn=(66, 10, 20, 12))],
     []),
    ("a price whose currency mark stands earlier on its button", [
        run("Gold", S + "/More/GoldIcon/Text", control=S + "/More", drawn=(10, 10, 30, 12)),
        run("Price", S + "/More/Text1", frm="captions", control=S + "/More", drawn=(50, 10, 30, 12)),
        run("1,000", S + "/More/Text1", control=S + "/More", drawn=(84, 10, 30, 12))], []),
    ("a price with its currency's icon after it", [
        run("Price", S + "/Card/Price", frm="captions", drawn=(100, 10, 30, 12)),
        run("90", S + "/Card/Price", drawn=(132, 10, 20, 12)),
        run("Crystal", S + "/Card/Crystalicon", frm="tables", drawn=(156, 10, 40, 12))], []),
    ("a discount on a card that also shows a price", [
        run("Price", S + "/Card/Price", frm="captions", control=S + "/Card", drawn=(100, 10, 30, 12)),
        run("Gold", S + "/Card/Price", frm="captions", control=S + "/Card", drawn=(132, 10, 30, 12)),
        run("90", S + "/Card/Price", control=S + "/Card", drawn=(164, 10, 20, 12)),
        run("10", S + "/Card/Sale/Saleper", control=S + "/Card", drawn=(10, 40, 20, 12)),
        run("%", S + "/Card/Sale/Saleper", control=S + "/Card", drawn=(30, 40, 10, 12))], []),
    ("a figure on a control that says what it does", [
        run("Sweep", S + "/Sweep/Text", control=S + "/Sweep", drawn=(10, 10, 30, 12)),
        run("x3", S + "/Sweep/Times", control=S + "/Sweep", drawn=(44, 10, 20, 12))], []),
    # Results
    ("a mission's result that names the experience it won",
     [run("Mission cleared", R + "/Title", host=R, popup=True),
      run("Gold", R + "/Gold", frm="captions", host=R, popup=True, drawn=(10, 30, 30, 12)),
      run("350", R + "/Gold", host=R, popup=True, drawn=(44, 30, 20, 12)),
      run("Experience won", R + "/Exp", frm="captions", host=R, popup=True, drawn=(10, 50, 80, 12)),
      run("120", R + "/Exp", host=R, popup=True, drawn=(94, 50, 20, 12))], []),
    ("a mission's result with its gold and kills but no experience",
     [run("Mission cleared", R + "/Title", host=R, popup=True),
      run("Gold", R + "/Gold", frm="captions", host=R, popup=True, drawn=(10, 30, 30, 12)),
      run("350", R + "/Gold", host=R, popup=True, drawn=(44, 30, 20, 12)),
      run("Kills", R + "/Kill", frm="captions", host=R, popup=True, drawn=(10, 50, 30, 12)),
      run("12", R + "/Kill", host=R, popup=True, drawn=(44, 50, 20, 12))],
     ["the result Battleclear names no experience"]),
    ("a popup over the result, not the result itself",
     [run("Rewards received", P + "/Content", host=P, popup=True),
      run("Gold", P + "/Items/Cell", frm="tables", host=P, popup=True, drawn=(10, 30, 30, 12))], []),
]


class WordsRules(unittest.TestCase):
    def test_cases(self):
        given = {"mk2", "area"}
        for what, words, expected in CASES:
            with self.subTest(what):
                faults = check_pictures.faults_of(words, given)
                for piece in expected:
                    self.assertTrue(any(piece in f for f in faults), f"{piece!r} not in {faults}")
                if not expected:
                    self.assertEqual(faults, [])

    def test_given_words_are_those_of_tables_and_captions(self):
        words = [[run("Mk2 Cruiser", S + "/A", frm="tables"), run("Xy9", S + "/B")],
                 [run("Open gate", S + "/C", frm="captions")]]
        self.assertEqual(check_pictures.given_words(words), {"mk2", "cruiser", "open", "gate"})

    def test_source_words_are_those_of_texts_not_of_lookups(self):
        import tempfile
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "csView.cpp"), "w") as f:
                f.write('SetText(label, "Area " + n);\nFindChild("Content/Curlevel");\n'
                        'Say("Tap to \\"open\\" it");\n')
            with open(os.path.join(root, "csView_test.cpp"), "w") as f:
                f.write('Expect("Made up words");\n')
            self.assertEqual(check_pictures.source_words(root), {"area", "tap", "to", "open", "it"})

    def test_pictures_of_one_run_in_parts_are_checked_as_one(self):
        import contextlib
        import io
        import json
        import struct
        import tempfile
        import zlib

        def picture(folder, name, words):
            # 8 by 8, unfiltered rows: a white half over black, a screen drawn.
            rows = b"".join(b"\0" + (b"\xff" * 24 if y < 4 else b"\0" * 24) for y in range(8))
            chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                        struct.pack(">I", zlib.crc32(kind + body)))
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0)) +
                        chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
            with open(os.path.join(folder, name + ".words.json"), "w") as f:
                json.dump({"picture": name + ".png", "words": words}, f)

        def check(*args):
            with contextlib.redirect_stdout(io.StringIO()) as out:
                status = check_pictures.main(list(args))
            return status, out.getvalue()

        with tempfile.TemporaryDirectory() as root:
            one, two = os.path.join(root, "1"), os.path.join(root, "2")
            os.mkdir(one)
            os.mkdir(two)
            # The tables give "Vexa12" in the first part's picture: the second's label may say it,
            # which alone is a word shaped as a program's name.
            picture(one, "screen-a", [run("Vexa12 Cruiser", S + "/Name", frm="tables")])
            picture(two, "screen-b", [run("Vexa12", S + "/Title")])
            self.assertEqual(check(two)[0], 1)
            status, out = check(one, two, "2")
            self.assertEqual(status, 0, out)
            self.assertIn("2 pictures, 0 blank, 0 with words a person cannot read", out)
            self.assertEqual(check(one, two, "3")[0], 1)
            # A picture two parts both took is a fault of the parts' sharing.
            picture(two, "screen-a", [])
            status, out = check(one, two)
            self.assertEqual(status, 1)
            self.assertIn("screen-a.png: in", out)


if __name__ == "__main__":
    unittest.main()
