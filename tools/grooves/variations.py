"""The variations a genre base is expanded into.

A genre base gives every lane as a one-bar main pattern and a one-bar fill
(both 16 steps). Each variation rewrites those bars by instrument role, the
way a drummer would vary a part: more bars, a fill, half time, fewer or more
notes, an intro, a breakdown, a build and so on. Lanes a variation silences
stay in the kit, so every variation of a genre shares one kit and one mix.
"""

CORE = ("kick", "bassdrum", "snare", "clap", "hat", "open")
KICKS = ("kick", "bassdrum")
BACKBEAT = ("snare", "clap")
HATS = ("hat", "open")
LOW = ("kick", "bassdrum", "bass")


class Unknown(Exception):
    pass


def rest(n=16):
    return "." * n


def only(cells, keep):
    return "".join(c if i in keep else "." for i, c in enumerate(cells))


def soften(c):
    return {"X": "x", "x": "o", "o": "g", "R": "r"}.get(c, c)


def backbeat_lane(roles):
    """The lane that carries the backbeat: the first snare, else the first clap."""
    for wanted in BACKBEAT:
        if wanted in roles:
            return roles.index(wanted)
    return None


def one_bar(base, fill, roles):
    return list(base), {}


def two_bar(base, fill, roles):
    return [b + b[:12] + f[12:] for b, f in zip(base, fill)], {}


def four_bar(base, fill, roles):
    return [b * 3 + f for b, f in zip(base, fill)], {}


def fill_bar(base, fill, roles):
    return list(fill), {}


def half_time(base, fill, roles):
    lane = backbeat_lane(roles)
    out = []
    for t, (b, r) in enumerate(zip(base, roles)):
        if r in KICKS:
            out.append(b[:8] + only(b[8:], {2, 3, 6}))
        elif t == lane:
            out.append("".join("X" if i == 8 else (c if c in "gh" and i not in (4, 7, 9, 12) else ".")
                               for i, c in enumerate(b)))
        elif r in BACKBEAT:
            out.append(only(b, {8}))
        else:
            out.append(b)
    return out, {}


def sparse(base, fill, roles):
    out, extras = [], 0
    for b, r in zip(base, roles):
        if r in KICKS or r == "bass":
            out.append(b)
        elif r in BACKBEAT:
            out.append("".join(c if c in "Xx" else "." for c in b))
        elif r == "hat":
            out.append("".join(c if i % 2 == 0 else "." for i, c in enumerate(b)))
        elif extras < 2 and r not in HATS:
            extras += 1
            thin = "".join(c if c in "Xx" or (i % 8 == 0 and c != ".") else "." for i, c in enumerate(b))
            out.append(thin if thin != rest() else b)
        else:
            out.append(rest())
    return out, {}


def busy(base, fill, roles):
    out = []
    for b, r in zip(base, roles):
        if r == "hat":
            out.append("".join(c if c != "." else "h" for c in b))
        elif r in BACKBEAT:
            out.append("".join("g" if c == "." and i in (7, 10, 15) else c for i, c in enumerate(b)))
        elif r in KICKS:
            out.append("".join("o" if c == "." and i == 14 else c for i, c in enumerate(b)))
        else:
            out.append(b)
    return out, {}


def ghost_notes(base, fill, roles):
    lane = backbeat_lane(roles)
    out = list(base)
    if lane is not None:
        out[lane] = "".join("g" if c == "." and i % 4 in (1, 3) and i not in (3, 11) else c
                            for i, c in enumerate(base[lane]))
    return out, {}


def intro(base, fill, roles):
    out = []
    for b, f, r in zip(base, fill, roles):
        if r in LOW or r in ("tom", "fx"):
            first = rest()
        elif r in BACKBEAT:
            first = rest()
        else:
            first = b
        if r in BACKBEAT:
            second = rest(12) + f[12:]
        else:
            second = b
        out.append(first + second)
    return out, {}


def breakdown(base, fill, roles):
    out = []
    for b, r in zip(base, roles):
        if r in LOW:
            out.append(rest())
        elif r in BACKBEAT:
            out.append("".join(soften(c) if c != "." else c for c in b))
        else:
            out.append(b)
    return out, {}


def build(base, fill, roles):
    lane = backbeat_lane(roles)
    out = []
    for t, (b, r) in enumerate(zip(base, roles)):
        if t == lane:
            out.append(b + b + "x...x...x...x..." + "o.o.x.x.x.X.RRRR")
        elif r in KICKS:
            out.append(b + b + b + "X...X...X...X...")
        else:
            out.append(b * 4)
    return out, {}


def shuffle(base, fill, roles):
    """Hats fall into a swung eighth-and-a-sixteenth figure; the swing deepens."""
    out = []
    for b, r in zip(base, roles):
        if r == "hat":
            out.append("".join("." if i % 4 == 1 else ("h" if c == "." and i % 4 == 3 else c)
                               for i, c in enumerate(b)))
        else:
            out.append(b)
    return out, {"swing": 16}


def outro(base, fill, roles):
    out = []
    for b, r in zip(base, roles):
        if r in KICKS:
            out.append(b + b[:8] + rest(8))
        elif r in BACKBEAT or r == "bass":
            out.append(b + rest())
        elif r == "cymbal":
            out.append(b + "X" + rest(15))
        else:
            out.append(b + b)
    return out, {}


def accents(base, fill, roles):
    """Beats lean in, everything else steps back, and the hats add a 3-3-2
    accent figure across the bar."""
    def lift(i, c):
        if c == ".":
            return c
        if i % 4 == 0:
            return "X" if c in "xo" else c
        return soften(c) if c in "xo" else ("h" if c == "g" else c)
    out = []
    for b, r in zip(base, roles):
        lane = "".join(lift(i, c) for i, c in enumerate(b))
        if r == "hat":
            lane = "".join("X" if i in (0, 3, 6, 8, 11, 14) else c for i, c in enumerate(lane))
        out.append(lane)
    return out, {}


def drop(base, fill, roles):
    out = []
    for b, f, r in zip(base, fill, roles):
        first = rest() if r in LOW else f
        second = "X" + b[1:] if r == "cymbal" else b
        out.append(first + second)
    return out, {}


def stripped(base, fill, roles):
    keep = set()
    for wanted in ("kick", "bassdrum", "snare", "clap", "hat"):
        if wanted in roles and not (wanted == "clap" and "snare" in roles) and not (wanted == "bassdrum" and "kick" in roles):
            keep.add(roles.index(wanted))
    return [b if t in keep else rest() for t, b in enumerate(base)], {}


def offbeat(base, fill, roles):
    out = []
    for b, r in zip(base, roles):
        if r == "open":
            out.append("..X...x...X...x.")
        elif r == "hat":
            out.append("".join("." if i % 4 == 2 else c for i, c in enumerate(b)))
        else:
            out.append(b)
    return out, {}


RULES = {
    "One Bar": one_bar, "Two Bar": two_bar, "Four Bar": four_bar, "Fill": fill_bar,
    "Half Time": half_time, "Sparse": sparse, "Busy": busy, "Ghost Notes": ghost_notes,
    "Intro": intro, "Breakdown": breakdown, "Build": build, "Shuffle": shuffle, "Outro": outro,
    "Accents": accents, "Drop": drop, "Stripped": stripped, "Offbeat": offbeat,
}


def apply(variation, cells, roles):
    """Lanes and extra settings ({"swing": +n}) of one variation."""
    if variation not in RULES:
        raise Unknown(f"unknown variation {variation!r}; known: {', '.join(RULES)}")
    for c in cells:
        if not isinstance(c, tuple) or len(c[0]) != 16 or len(c[1]) != 16:
            raise Unknown("every genre-base lane needs a 16-step main bar and a 16-step fill (main || fill)")
    base = [c[0] for c in cells]
    fill = [c[1] for c in cells]
    return RULES[variation](base, fill, roles)
