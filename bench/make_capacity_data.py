#!/usr/bin/python3
"""Writes the data of a game at full size into a folder, all of it invented.

Run by bench/start_up.py (scripts/bench) over a copy of the demo folder, whose
ini file and sheet it keeps; nothing of it is kept in the repository. It writes:

- every game table at its capacity (ITEM.TXT 5000 records, KARAKTER.TXT 9999,
  MONSTER.TXT 5000, SPELL.TXT 2000, RECEPT.TXT 300, KARAVAN.TXT 250), numbered
  from 1, so that the sheet's lines find their records as in a real game;
- MAP.LST with every feature kind 1..17 x number 0..10000 and the 1000
  landscapes (171,017 lines, names of one to three words, about 18 characters);
- an encyclopedia of 30,000 plain entries (TEXT.DTA about 14 MB, TEXT.IDX),
  the entry the bench looks up ("T2") last in both files, with the demo's
  own text of that entry;
- a 3,000-line notebook for the sheet's character (notesz/1234.not);
- the two turn reports of the demo's character, about 450 KB each.

The same seed gives the same bytes, so that runs can be compared.
"""

import argparse
import os
import random

SYLLABLES = ("ka", "ro", "vi", "len", "dor", "mé", "szá", "gal", "tö", "bér", "ár", "us", "zöld", "hegy", "víz",
             "fő", "ős", "kő", "ré", "ny", "gyö", "lő", "már", "ton", "ilo", "bence", "ágh", "ercs", "ű")


def word(rng, low=2, high=4):
    return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(low, high)))


def name(rng, target):
    """One to three words, about `target` characters, the first capitalised."""
    words = [word(rng)]
    while len(" ".join(words)) < target - 4 and len(words) < 3:
        words.append(word(rng))
    text = " ".join(words)
    return text[:1].upper() + text[1:]


def write(folder, file, text, encoding="cp1250"):
    with open(os.path.join(folder, file), "wb") as f:
        f.write(text.encode(encoding, "replace"))


def game_tables(folder, rng):
    lines = {
        "ITEM.TXT": [f"{n} 0 40 30 45 0 {name(rng, 16)}" for n in range(1, 5001)],
        "KARAVAN.TXT": [f"{180 + n // 50} {n} {1 + n % 9}" for n in range(1, 251)],
        "RECEPT.TXT": [f"{n} {5 + n % 40} {name(rng, 18)}" for n in range(1, 301)],
        "KARAKTER.TXT": [f"{n} {name(rng, 16)}" for n in range(1, 10000)],
        "MONSTER.TXT": [f"{n} {name(rng, 14)}" for n in range(1, 5001)],
        "SPELL.TXT": [f"{n} V {10 + n % 30} {n % 9} {20 + n % 50} {name(rng, 16)}" for n in range(1, 2001)],
    }
    for file, rows in lines.items():
        write(folder, file, "\r\n".join(rows) + "\r\n")


def map_list(folder, rng):
    rows = [f"{kind} {number} {name(rng, 18)}" for kind in range(1, 18) for number in range(0, 10001)]
    rows += [f"999 {number} {name(rng, 24)}" for number in range(1, 1001)]
    write(folder, "MAP.LST", "\r\n".join(rows) + "\r\n")


def demo_entry(folder, key):
    """The text of entry `key` in the demo's TEXT.DTA in `folder`, or None."""
    try:
        with open(os.path.join(folder, "TEXT.DTA"), "rb") as f:
            demo = f.read()
    except FileNotFoundError:
        return None
    header = f"#{key}\r\n".encode("ascii")
    start = demo.find(header)
    if start < 0:
        return None
    start += len(header)
    end = demo.find(b"\r\n#", start)
    return demo[start:] if end < 0 else demo[start:end + 2]


def encyclopedia(folder, rng, entries=30000, looked_up="T2"):
    # The bytes of TEXT.DTA are the DOS code page the files come in; cp852
    # holds the same Hungarian letters.
    keys = [f"T{n}" for n in range(1, entries + 2) if f"T{n}" != looked_up][:entries - 1] + [looked_up]
    # The entry the bench looks up has the demo's own text, so that the two
    # look-ups differ in the encyclopedia's size only, not in the length of
    # the text shown.
    looked_up_text = demo_entry(folder, looked_up)
    data = bytearray()
    records = bytearray(len(keys).to_bytes(2, "little"))
    for key in keys:
        data += f"#{key}\r\n".encode("ascii")
        position = len(data)
        if key == looked_up and looked_up_text is not None:
            data += looked_up_text
        else:
            lines = [f"^B{name(rng, 18)}^b"]
            while sum(len(line) + 2 for line in lines) < 440:
                lines.append(" ".join(word(rng, 1, 3) for _ in range(rng.randint(6, 12))) + ".")
            lines.append("$szerkesztői megjegyzés")
            data += ("\r\n".join(lines) + "\r\n").encode("cp852", "replace")
        raw = key.encode("ascii")
        records += bytes([len(raw)]) + raw.ljust(8, b"\0") + position.to_bytes(4, "little", signed=True)
    with open(os.path.join(folder, "TEXT.DTA"), "wb") as f:
        f.write(data)
    with open(os.path.join(folder, "TEXT.IDX"), "wb") as f:
        f.write(records)


def notebook(folder, rng, character="1234", lines=3000):
    os.makedirs(os.path.join(folder, "notesz"), exist_ok=True)
    rows = [f"{n}. forduló: " + " ".join(word(rng, 1, 3) for _ in range(rng.randint(3, 10))) for n in range(lines)]
    write(folder, os.path.join("notesz", f"{character}.not"), "\r\n".join(rows) + "\r\n")


def report(rng, turn, counts, start_counts):
    out = [f"<html>\n<head><title>Vorda forduló</title></head>\n<body BGCOLOR=#000000 TEXT=#FFFF00>\n"
           f"<h2>Kószívű Márton (#1234) - {turn}. forduló</h2>\n"]

    def section(title, items):
        out.append(f"<h3>{title}</h3>\n<table BORDER=0>\n<tr><th>db</th><th>tárgy</th><th>&nbsp;</th></tr>\n")
        for code, count in items:
            out.append(f"<tr>\n<td CLASS=tdb>{count}</td>\n<td><A HREF=\"http://vorda.example/targy.htm#{code}\">"
                       f"{name(rng, 16)}</A> (${code})</td>\n<td>&nbsp;</td>\n</tr>\n")
        out.append("</table>\n")

    section("NÁLAD LÉVŐ TÁRGYAK (*-gal jelöltek bekészítve)", counts)
    section("A FORDULÓ ELEJÉN MÉG MEGVOLT...", start_counts)
    out.append("</body>\n</html>\n")
    return "".join(out)


def turn_reports(folder, rng):
    first = [(code, rng.randint(1, 300)) for code in range(1, 2501) if rng.random() < 0.9]
    second = [(code, rng.randint(1, 300)) for code in range(1, 2501) if rng.random() < 0.9]
    first_start = [(code, rng.randint(1, 50)) for code in range(1, 2501, 2)]
    second_start = [(code, rng.randint(1, 50)) for code in range(2, 2501, 2)]
    write(folder, "1234-0011.htm", report(rng, 11, first, first_start))
    write(folder, "1234-0012.htm", report(rng, 12, second, second_start))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--seed", type=int, default=32)
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    rng = random.Random(args.seed)
    game_tables(args.folder, rng)
    map_list(args.folder, rng)
    encyclopedia(args.folder, rng)
    notebook(args.folder, rng)
    turn_reports(args.folder, rng)


if __name__ == "__main__":
    main()
