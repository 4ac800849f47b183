#!/usr/bin/env python3
"""Writes tests/data/golden/queries.txt: a large mixed set of batch lines of every kind
(bands, value, code, smd, nearest, combine, divider), good and bad, from a fixed seed, so
that the command line's answers to them can be kept as they are today and compared after
any change (tests/tst_commandline.cpp, goldenAnswersStayAsTheyWere).

    python3 tools/golden-queries.py > tests/data/golden/queries.txt
"""
import random

rng = random.Random(20270104)
COLOURS = ["black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey",
           "white", "gold", "silver", "pink", "none"]
SPANISH = ["Negro", "Marron", "Rojo", "Naranjo", "Amarillo", "Verde", "Azul", "Violeta",
           "Gris", "Blanco", "Dorado", "Plateado"]
UNITS = ["", "R", "k", "K", "M", "G", " k", " kΩ", "Ω", " ohm", " ohms", "m", "kohm"]
SERIES = ["E3", "E6", "E12", "E24", "E48", "E96", "E192", "E7", "e24"]


def value():
    pick = rng.random()
    if pick < 0.2:
        return rng.choice(["4k7", "4R7", "R47", "2M2", "1G", "470", "0", "10", "4,7k", "4.7k",
                           "1,000", "4.700k", "999G", "1T", "0.001", "0.0001", "1e3", "-5",
                           "abc", "4x7", "33 k", "5k6", "100K", "4.99k"])
    digits = rng.choice(["1", "2.2", "4.7", "10", "15", "33", "47", "68", "100", "120",
                         "4.32", "1.05", "9.76", "487", "0.68", "0.047"])
    return digits + rng.choice(UNITS)


def line():
    kind = rng.choice(["bands", "value", "code", "smd", "nearest", "combine", "divider"])
    if kind == "bands":
        n = rng.choice([1, 3, 4, 4, 4, 5, 5, 6, 2, 7])
        names = COLOURS if rng.random() < 0.85 else SPANISH
        return "bands " + " ".join(rng.choice(names) for _ in range(n))
    if kind == "value":
        extra = ""
        if rng.random() < 0.4:
            extra += " tolerance " + rng.choice(["5", "1", "0.5", "2", "10", "20", "0.05",
                                                 "0.25", "3", "±5%", "1%"])
        if rng.random() < 0.3:
            extra += " bands-count " + rng.choice(["4", "5", "6", "3"])
        if rng.random() < 0.1:
            extra += " ppm " + rng.choice(["50", "100", "15", "7"])
        return "value " + value() + extra
    if kind == "code":
        return "code " + rng.choice(["4K7J", "R47", "1M0F", "4K7", "100RG", "2M2K", "4R7M",
                                     "1K00F", "XYZ", "47KJ", "0R", "10KB", "1G0J"])
    if kind == "smd":
        return "smd " + rng.choice(["472", "4702", "4R7", "01C", "R47", "000", "96X", "1001",
                                    "102", "68A", "R010", "ZZZ", "49C"])
    if kind == "nearest":
        rest = ""
        if rng.random() < 0.5:
            rest = " " + rng.choice(SERIES)
        elif rng.random() < 0.5:
            rest = " tolerance " + rng.choice(["5", "1", "10", "20", "2"])
        return "nearest " + value() + rest
    if kind == "combine":
        rest = ""
        if rng.random() < 0.5:
            rest += " series " + rng.choice(SERIES[:7])
        if rng.random() < 0.6:
            rest += " parts " + rng.choice(["1", "2", "3", "4", "5"])
        if rng.random() < 0.2:
            rest += " from " + rng.choice(["1k", "100", "10", "0"]) + " to " + \
                rng.choice(["10k", "1M", "100k", "5"])
        if rng.random() < 0.15:
            rest += " exclude " + rng.choice(["4k7", "1k", "2k2"])
        if rng.random() < 0.15:
            rest += " top " + rng.choice(["1", "2", "3"])
        return "combine " + value() + rest
    ratio = rng.choice(["0.275", "0.5", "12:3.3", "5:3.3", "0,66", "1.5", "0", "9:1",
                        "24:5", "3.3:5", "0.1", "0.9"])
    rest = ""
    if rng.random() < 0.5:
        rest += " series " + rng.choice(SERIES[:7])
    if rng.random() < 0.4:
        rest += " parts " + rng.choice(["2", "3", "4"])
    if rng.random() < 0.2:
        rest += " total-from 1k total-to 100k"
    return "divider " + ratio + rest


for _ in range(2000):
    print(line())
