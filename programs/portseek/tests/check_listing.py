#!/usr/bin/env python3
"""Checks portseek's listing against an independent scan of apt.dat.

Reads the 95-byte airport records itself, finds the text in the name (running on into the
city when the name fills its slot) or else in the city, formats each match, and compares the
result byte for byte with what portseek writes into a pipe. Run by hand on the national data:

    python3 programs/portseek/tests/check_listing.py [--data build/run] [--bin build/bin] [--random N] [TEXT ...]

--random N adds N pieces of names and cities picked at random from the file (lower-cased
now and then, as a pilot might type them).
"""
import argparse
import os
import random
import subprocess
import sys

RECORD = 95
IDENT, NAME, CITY, STATE = (0, 4), (4, 42), (46, 26), 77
STATES = ("AL AR AZ CA CO CT DC DE FL GA IA ID IL IN KS KY LA MA MD ME MI MN MO MS MT NE "
          "NC ND NH NJ NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY").split() + [""]
DEFAULT_TEXTS = ["SPRINGS", "MUNI", "INTL", "SAINT", "LAKE", "A", "", "ZQXJ", "NEW YORK",
                 "ST ", "COUNTY", "FIELD", "spr", "-", "'", "AIRPARK",
                 "---", "OWINGSVILLE---"]  # full cities run on into the fss


def c_string(record, offset):
    """The bytes from offset to the first NUL, or to the end of the record."""
    end = record.find(b"\0", offset)
    return record[offset:end if end >= 0 else len(record)]


def slot_text(record, field):
    offset, width = field
    return c_string(record[:offset + width], offset)


def contains(field, text):
    return len(field) > 0 and text in field


def shown(text):
    return bytes(b if b >= 0x20 and b != 0x7F else ord("?") for b in text)


def expected_listing(apt, text):
    out = [b"Searching " + shown(text) + b"\n"]
    for pos in range(0, len(apt) - RECORD + 1, RECORD):
        record = apt[pos:pos + RECORD]
        if not (contains(c_string(record, NAME[0]), text) or contains(c_string(record, CITY[0]), text)):
            continue
        state = STATES[record[STATE]].encode() if record[STATE] < len(STATES) else b""
        out.append(b"%-4s %-42s %s, %s\n" % (shown(slot_text(record, IDENT)),
                                            shown(slot_text(record, NAME)),
                                            shown(slot_text(record, CITY)), state))
    return b"".join(out), len(out) - 1


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", default=os.path.join(root, "build", "run"))
    parser.add_argument("--bin", default=os.path.join(root, "build", "bin"))
    parser.add_argument("--random", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("texts", nargs="*")
    args = parser.parse_args()
    args.bin = os.path.abspath(args.bin)

    path = os.path.join(args.data, "apt.dat")
    if not os.path.isfile(path):
        print(f"no {path}: nothing to check")
        return 0
    with open(path, "rb") as f:
        apt = f.read()
    env = dict(os.environ, LC_ALL="C", LANG="C")  # code page 437 bytes as they are
    failures = 0
    texts = list(args.texts) or list(DEFAULT_TEXTS)
    rng = random.Random(args.seed)
    for _ in range(args.random):
        record = apt[rng.randrange(len(apt) // RECORD) * RECORD:][:RECORD]
        field = slot_text(record, rng.choice((NAME, CITY)))
        if not field:
            continue
        start = rng.randrange(len(field))
        piece = field[start:start + rng.randint(1, 8)].decode("latin-1")
        texts.append(piece.lower() if rng.random() < 0.3 else piece)
    for text in texts:
        wanted_text = os.fsencode(text).upper()[:255]  # a-z only, as portseek does
        want, count = expected_listing(apt, wanted_text)
        got = subprocess.run([os.path.join(args.bin, "portseek"), text], cwd=args.data, env=env,
                             stdin=subprocess.DEVNULL, capture_output=True, check=False)
        same = got.returncode == 0 and got.stdout == want and got.stderr == b""
        failures += not same
        print(f"{'same' if same else 'DIFFERENT'}: {text!r}: {count} airports")
        if not same:
            want_lines, got_lines = want.splitlines(), got.stdout.splitlines()
            for i, (w, g) in enumerate(zip(want_lines, got_lines)):
                if w != g:
                    print(f"  line {i + 1}: want {w!r}\n           got  {g!r}")
                    break
            print(f"  lines: want {len(want_lines)}, got {len(got_lines)}; status {got.returncode}")
    print(f"{len(apt) // RECORD} records, {failures} texts differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
