"""Corrections of the catalogue found by measuring it (quarn-measure library and
quarn-measure duplicates, see docs/CONTENT-MEASURES.md), applied after every
sound is rendered so that no other sound changes with them.

REFILE  sounds whose spectrum contradicts their family: the family they are,
        and a new name where the old one names the wrong instrument.
DROP    sounds left out: a second copy of a recording (onset-aligned
        correlation of 0.98 or more over the whole length with an earlier
        sound, the earlier one is kept) or a sound that is unusable; each
        names the sound that replaces it.
ALIASES every name that ever shipped and no longer exists, to the name it
        resolves to now (the plug-in's `Bank::find` and the groove compiler
        use this table; source/library/SoundAliasTable.inc is written from it).

Plain Python: the groove compiler imports it without numpy.
"""

from . import families as F

REFILE = {
    # (family, new name or None to keep the name)
    'Electric Empire Hat Closed Bs': (F.KICK, 'Electric Empire Kick Bs'),       # a 50 Hz kick
    'Electric Empire Hat Ring 2': (F.KICK, 'Electric Empire Kick Ring 2'),      # a 64 Hz ring
    'Electric Empire Hat Low': (F.FX, 'Electric Empire Thud Low'),              # a thud under a little noise
    'Electric Empire Snare Low': (F.TOM, 'Electric Empire Tom Low'),            # a 140 Hz tone
    'Electric Empire Snare Ring': (F.TOM, 'Electric Empire Tom Ring'),          # a 210 Hz ring
    'Electric Empire Drum 2': (F.TOM, None),                                    # a 346 Hz tom
    'Electronic Acoustic Snare': (F.TOM, 'Electronic Tone Tom'),                # a 130 Hz tone
    'Sonic Pi Hat Len': (F.FX, 'Sonic Pi Perc Len'),                            # a low knock
    'Sonic Pi Perc Hat': (F.TOM, 'Sonic Pi Perc Mid'),                          # a mid perc
    'Sonic Pi Electro Lo Snare': (F.TOM, 'Sonic Pi Electro Lo Tom'),            # a 400 Hz drum
    'Sonic Pi Perc Swash': (F.FX, None),                                        # a dull swash
    'Rumpf Cymbal 1': (F.FX, 'Rumpf Wobble 1'),                                 # a 37 Hz wobble
    'Rumpf Cymbal 2': (F.FX, 'Rumpf Wobble 2'),                                 # a 220 Hz wobble
    'Rumpf Ride Bell': (F.BELL, None),                                          # a 450 Hz bell
    'LMMS Snare Electro 1': (F.TOM, 'LMMS Electro Tom 1'),                      # a 130 Hz tone
    'LMMS Snare Harsh 1': (F.KICK, 'LMMS Kick Harsh 1'),                        # a 45 Hz kick
    'LMMS Dong 2': (F.TUNED, None),                                             # a pitched 225 Hz dong
}

DROP = {
    # unusable
    'Audiophob Cowbell': 'GM Bank Cowbell',                  # a 67 Hz buzz cut off at -4 dB
    'Hard Electro Closed Hi-Hat 3': 'Hard Electro Closed Hi-Hat 2',  # a thud, not a hat
    # bit-identical copies
    'Synth Pop Rim': 'Techno Rim',
    'Synth Pop Perc': 'Techno Perc',
    'Synth Pop Bell': 'Techno Bell',
    'Synth Pop Zap': 'Techno Zap',
    'MPC3000 Study Mid Tom': 'MPC3000 Study High Tom',
    # the same recording from two sound fonts: the factory kits play the one kept
    'Fluid Maracas': 'Session Maracas Fw',
    'Mono Low Bongo': 'Session Bongo Low Accent',
    'Mono Mute Hi Conga': 'Session Muted Conga',
    # the same recording (onset-aligned correlation of 0.98 or more); converter
    # studies that the factory kits play stay for now (docs/CONTENT-MEASURES.md)
    'Mono High Agogo': 'Agogo Bells',
    'Timpani F2': 'Orchestra Timpani Low',
    'Fluid Tambourine': 'Orchestra Tambourine',
    'Mono Tambourine': 'Orchestra Tambourine',
    'Mono Hi Bongo': 'Studio Hi Bongo',
    'Fluid Open Hi Conga': 'Studio Open Hi Conga',
    'Mono Open Hi Conga': 'Studio Open Hi Conga',
    'SP-1200 Study Conga': 'Studio Open Hi Conga',
    'MPC60 Study Conga': 'Studio Open Hi Conga',
    'S900 Study Conga': 'Studio Open Hi Conga',
    'Mono Hi Wood Block': 'Studio Hi Wood Block',
    'LinnDrum Study Woodblock': 'Studio Hi Wood Block',
    'S900 Study Woodblock': 'Studio Hi Wood Block',
    'Mono Low Wood Block': 'Studio Low Wood Block',
    'MPC60 Study Woodblock': 'Studio Low Wood Block',
    'Mirage Study Woodblock': 'Studio Low Wood Block',
    'MPC60 Study Cowbell': 'GM Bank Cowbell',
    'TR-626 Study Cowbell': 'GM Bank Cowbell',
    'Mirage Study Cowbell': 'GM Bank Cowbell',
    'LinnDrum Study Conga': 'GM Bank Open Hi Conga',
    'TR-626 Study Conga': 'GM Bank Low Conga',
    'TR-626 Study Claves': 'GM Bank Claves',
    'S900 Study Claves': 'GM Bank Claves',
    'MPC3000 Study Woodblock': 'GM Bank Hi Wood Block',
    'LinnDrum Study Claves': 'Session Claves',
    'Mirage Study Claves': 'Session Claves',
    'Mirage Study Conga': 'Session Low Conga',
    'Mirage Study Snare': 'Black Pearl Acoustic Snare',
    'MPC60 Study High Tom': 'Black Pearl High Floor Tom',
    'LinnDrum Study Low Tom': 'Black Pearl Low Tom',
    'TR-626 Study Low Tom': 'Black Pearl Low-Mid Tom',
    'LinnDrum Study High Tom': 'Black Pearl High Tom',
    'S900 Study Ride': 'Black Pearl Ride Cymbal 1',
    'LinnDrum Study Ride': 'Black Pearl Ride Cymbal 2',
    'LinnDrum Study Snare 2': 'Red Zeppelin Electric Snare',
    'S900 Study Snare': 'Red Zeppelin Electric Snare',
    'S900 Study Rim': 'Rock Kit Stick',
    'Mirage Study Mid Tom': 'Rock Kit Tom 2',
    'SP-1200 Study High Tom': 'Rock Kit Tom 1',
    'S900 Study Crash': 'Rock Kit Crash',
    'SP-1200 Study Snare 2': 'Pacific Snare Roll',
    'LinnDrum Study Snare': 'Pacific Snare Roll',
    'MPC60 Study Snare 2': 'Pacific Snare Dry',
    'TR-626 Study Snare': 'Pacific Snare Dry',
    'S900 Study Snare 2': 'Studio Standard Acoustic Snare',
    'TR-626 Study High Tom': 'Studio Standard High Floor Tom',
    'S900 Study Low Tom': 'Studio Standard High Floor Tom',
    'LinnDrum Study Mid Tom': 'Studio Standard Low-Mid Tom',
    'TR-626 Study Mid Tom': 'Studio Standard Hi-Mid Tom',
    'Fluid Power Acoustic Bass Drum': 'Studio Power Acoustic Bass Drum',
    'Fluid Power Bass Drum 1': 'Studio Power Bass Drum 1',
    'TR-808 Kick 0 / 50': 'TR-808 Kick 0 / 100',
    'TR-808 Kick 0 / 75': 'TR-808 Kick 0 / 100',
    'TR-808 Kick 25 / 50': 'TR-808 Kick 25 / 100',
    'TR-808 Kick 25 / 75': 'TR-808 Kick 25 / 100',
    'TR-808 Kick 50 / 50': 'TR-808 Kick 50 / 100',
    'TR-808 Kick 50 / 75': 'TR-808 Kick 50 / 100',
    'TR-808 Kick 75 / 50': 'TR-808 Kick 75 / 100',
    'TR-808 Kick 75 / 75': 'TR-808 Kick 75 / 100',
    'TR-808 Kick 100 / 50': 'TR-808 Kick 100 / 100',
    'TR-808 Kick 100 / 75': 'TR-808 Kick 100 / 100',
    'TR-808 Mid Conga 25': 'TR-808 Low Conga 100',
    'TR-808 High Conga 0': 'TR-808 Mid Conga 75',
    'TR-808 Open Hat 75': 'TR-808 Open Hat 50',
    'TR-808 Open Hat 100': 'TR-808 Open Hat 50',
    'TR-626 Study Kick': 'MPC60 Study Kick 2',
    'S900 Study Kick': 'LinnDrum Study Kick 2',
    'S900 Study Cowbell': 'LinnDrum Study Cowbell',
    'Mirage Study Kick': 'TR-626 Study Kick 2',
    'Mirage Study High Tom': 'S900 Study Mid Tom',
}

# Renamed before these corrections.
_EARLIER = {'TR-606 Mod Bass 01': 'TR-606 Mod Siren Sweep'}


def _aliases():
    table = dict(_EARLIER)
    for old, (_, new) in REFILE.items():
        if new:
            table[old] = new
    for old, new in DROP.items():
        while new in DROP:
            new = DROP[new]
        table[old] = REFILE[new][1] or new if new in REFILE else new
    return table


ALIASES = _aliases()


def apply(sounds, name_key='name'):
    """Re-files and drops in a list of sound dicts (each with 'name' and
    'family'); returns the list that stays, in its order."""
    kept = []
    for s in sounds:
        if s[name_key] in DROP:
            continue
        if s[name_key] in REFILE:
            family, new = REFILE[s[name_key]]
            s = dict(s, family=family)
            if new:
                s[name_key] = new
        kept.append(s)
    return kept


def check(names):
    """Faults of the tables against the names the build produced."""
    faults = []
    present = set(names)
    gone = [old for old, (_, new) in REFILE.items() if new] + list(DROP)
    for old in gone:
        if old in present:
            faults.append('%s: still in the catalogue after the corrections' % old)
    for old, new in ALIASES.items():
        if new not in present:
            faults.append('%s: its alias %s is not in the catalogue' % (old, new))
    return faults


def cxx_table():
    """The alias table for source/library/SoundAliasTable.inc."""
    lines = ['// Written by tools/content/build-library from quarncontent/corrections.py: edit that.',
             '// Names that shipped once and no longer exist, and the sound each resolves to now.']
    for old in sorted(ALIASES):
        lines.append('{ "%s", "%s" },' % (old, ALIASES[old]))
    return '\n'.join(lines) + '\n'
