#!/usr/bin/env python3
"""Writes the two money tables of assets/JSON from one reward curve (see assets/JSON/README.md).

The token amount of each reward is a whole number of tokens; every currency column is that amount
converted as the game converts token money, in single precision and in the same order of operations.
"""
import json
import os
import struct

ROWS = 600


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def tokens(i):
    # A quick start that shows the player what a reward is worth, then a long slope down to one token.
    quick = 300 * 0.9 ** i
    slope = max(1.0, 12 - i / 25)
    return max(1, round(quick + slope))


# The currency of each column, as (divide by, then multiply by) or a plain factor, in the game's order.
COLUMNS = [
    ("USD", lambda t: f32(t / 100)),
    ("JPY", lambda t: f32(t)),
    ("KRW", lambda t: f32(t * 10)),
    ("RUB", lambda t: f32(t)),
    ("BRL", lambda t: f32(t / 20)),
    ("THB", lambda t: f32(f32(t / 100) * 30)),
    ("PHP", lambda t: f32(t * 0.5)),
    ("IDR", lambda t: f32(t * 150)),
    ("MXI", lambda t: f32(t / 5)),
    ("VND", lambda t: f32(t * 200)),
]


def general(x):
    text = "%.7G" % x
    return text


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "JSON")
    amounts = [tokens(i) for i in range(ROWS)]
    with open(os.path.join(here, "TokenMoney.txt"), "w", newline="\n") as out:
        out.write("\n".join(str(t) for t in amounts) + "\n")
    rows = []
    for i, t in enumerate(amounts):
        rows.append("[" + ", ".join([str(i)] + [general(f(f32(t))) for _, f in COLUMNS]) + "]")
    with open(os.path.join(here, "EndlessMoney.json"), "w", newline="\n") as out:
        out.write("[\n" + ",\n".join(rows) + "\n]\n")
    total = 0
    for i, t in enumerate(amounts):
        total += t
        if total >= 5000:
            print("5000 tokens after", i + 1, "rewards")
            break
    print("total of all rows", sum(amounts), "last row", amounts[-1])
    for n in (1, 5, 10, 20, 50, 100, 200, 300, 400, 600):
        print(n, sum(amounts[:n]))


if __name__ == "__main__":
    main()
