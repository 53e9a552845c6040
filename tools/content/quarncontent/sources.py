"""The recordings the library takes from the installed source packages.

`recordings()` lists candidate sounds in priority order (earlier ones win when
two candidates turn out to be the same recording). Each candidate names its
takes: files inside a package, or notes of a SoundFont preset rendered by
FluidSynth.
"""
import glob
import os
import re
import xml.etree.ElementTree as ET

from . import families as F
from .soundfont import Font

NPM_DIR = os.environ.get('QUARN_NPM_DIR', '/var/cache/quarn-content/npm/package')
H2 = '/usr/share/hydrogen/data/drumkits'
SF2 = '/usr/share/sounds/sf2'

# source key -> (package, licence (SPDX), author, page, licence text location)
SOURCES = {
    'musescore': ('musescore-general-soundfont-lossless', 'MIT', 'S. Christian Collins (MuseScore General), Frank Wen and Michael Cowgill (Fluid R3), Amir Oosman, Michael Schorsch and Sam Gossner (drumline and cymbal samples)',
                  'MuseScore General SoundFont', '/usr/share/doc/musescore-general-soundfont-lossless/copyright'),
    'fluidr3': ('fluid-soundfont-gm', 'MIT', 'Frank Wen', 'Fluid (R3) General MIDI SoundFont',
                '/usr/share/doc/fluid-soundfont-gm/copyright'),
    'fluidr3mono': ('fluidr3mono-gm-soundfont', 'MIT', 'Michael Cowgill (mono version), Frank Wen (Fluid R3), Michael Schorsch (drumline percussion)',
                    'FluidR3Mono General MIDI SoundFont', '/usr/share/doc/fluidr3mono-gm-soundfont/copyright'),
    'gmbank': ('csound-soundfont', 'public-domain', 'unknown (marked public domain, distributed with Csound)', 'sf_GMbank SoundFont',
               '/usr/share/doc/csound-soundfont/copyright'),
    'avl': ('avldrums.lv2-soundfont', 'CC-BY-SA-3.0', 'Glen MacArthur (samples), Robin Gareus (AVL Drumkits)',
            'AVL Drumkits: Black Pearl and Red Zeppelin', '/usr/share/doc/avldrums.lv2-soundfont/copyright'),
    'sonicpi': ('sonic-pi-samples', 'CC0-1.0', 'Sonic Pi contributors (freesound.org uploaders, see copyright)',
                'Sonic Pi samples', '/usr/share/doc/sonic-pi-samples/copyright'),
    'supersonic': ('npm:supersonic-scsynth-samples', 'CC0-1.0', 'Sam Aaron and Sonic Pi contributors',
                   'SuperSonic scsynth samples (npm)', 'LICENSE in the npm package'),
    'lmms': ('lmms-common', 'GPL-2.0-or-later', 'LMMS developers', 'LMMS sample collection',
             '/usr/share/doc/lmms-common/copyright'),
    'chuck': ('chuck-data', 'GPL-2.0-or-later', 'Ge Wang and Perry R. Cook (ChucK)', 'ChucK example data',
              '/usr/share/doc/chuck-data/copyright'),
    'exadrums': ('exadrums', 'BSD-3-Clause', 'Jeremy Oden', 'eXaDrums sample set', '/usr/share/doc/exadrums/copyright'),
    'h2:Audiophob': ('hydrogen-drumkits', 'CC0-1.0', 'Audiophob (soundcloud.com/audiophobdubstep)',
                     'Hydrogen drum kit Audiophob', '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:BJA_Pacific': ('hydrogen-drumkits', 'CC-BY-SA-3.0-US', 'Bransin James Anderson, Luc Tanguay',
                       'Hydrogen drum kit BJA_Pacific', '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:ColomboAcousticDrumkit': ('hydrogen-drumkits', 'GPL-2.0-or-later', 'Marcos Guglielmetti',
                                  'Hydrogen drum kit ColomboAcousticDrumkit (GPL-2+ with composition exception)',
                                  '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:ElectricEmpireKit': ('hydrogen-drumkits', 'GPL-2.0-or-later', 'Artemiy Pavlov (ArtemioLabs)',
                             'Hydrogen drum kit ElectricEmpireKit', '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:HardElectro1': ('hydrogen-drumkits', 'GPL-2.0-or-later', 'Artemiy Pavlov (ArtemioLabs)',
                        'Hydrogen drum kit HardElectro1', '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:VariBreaks': ('hydrogen-drumkits', 'GPL-2.0-or-later', 'Artemiy Pavlov (Sineshine)',
                      'Hydrogen drum kit VariBreaks', '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:circAfrique v4': ('hydrogen-drumkits', 'CC-BY-SA-3.0', 'Jim Harney', 'Hydrogen drum kit circAfrique v4',
                          '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:rumpf_kit_z01_h2': ('hydrogen-drumkits', 'CC-BY-3.0', 'Emanuel Rumpf', 'Hydrogen drum kit rumpf_kit_z01',
                            '/usr/share/doc/hydrogen-drumkits/copyright'),
    'h2:GMRockKit': ('hydrogen-data', 'GPL-2.0-or-later', 'Glen MacArthur, Sebastian Moors',
                     'Hydrogen drum kit GMRockKit', '/usr/share/doc/hydrogen-data/copyright'),
    'h2:TR808EmulationKit': ('hydrogen-data', 'GPL-2.0-or-later', 'Artemiy Pavlov (ArtemioLabs)',
                             'Hydrogen drum kit TR808EmulationKit', '/usr/share/doc/hydrogen-data/copyright'),
}

FONTS = {
    'musescore': os.path.join(SF2, 'MuseScore_General_Full.sf2'),
    'fluidr3': os.path.join(SF2, 'FluidR3_GM.sf2'),
    'fluidr3mono': '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3',
    'gmbank': os.path.join(SF2, 'sf_GMbank.sf2'),
    'avl:Black Pearl': os.path.join(SF2, 'Black_Pearl_4_LV2.sf2'),
    'avl:Red Zeppelin': os.path.join(SF2, 'Red_Zeppelin_4_LV2.sf2'),
}


def cand(doc, name, family, collection, category, takes, source, layers=False, articulation='', meta=None):
    return dict(doc=doc, name=name, family=family, collection=collection, category=category,
                takes=takes, source=source, layers=layers, articulation=articulation, meta=meta or {})


_SPDX = {'CC0': 'CC0-1.0', 'MIT': 'MIT', 'CC-BY-3.0': 'CC-BY-3.0', 'CC-BY-SA-3.0': 'CC-BY-SA-3.0'}
_sonicpi = None


def sonicpi_meta(basename):
    """Author and licence of one Sonic Pi sample from the package's copyright file
    (files not listed there fall under its "Files: *" paragraph, MIT)."""
    global _sonicpi
    if _sonicpi is None:
        _sonicpi = {}
        with open('/usr/share/doc/sonic-pi-samples/copyright', encoding='utf-8') as f:
            text = f.read()
        for para in text.split('\n\n'):
            files = re.search(r'^Files:(.*?)(?=^[A-Z][\w-]*:)', para, re.S | re.M)
            lic = re.search(r'^License:\s*(\S+)', para, re.M)
            cop = re.search(r'^Copyright:\s*(.*)$', para, re.M)
            if not files or not lic:
                continue
            for fn in files.group(1).split():
                if fn.startswith('etc/samples/'):
                    _sonicpi[os.path.basename(fn)] = (_SPDX.get(lic.group(1), lic.group(1)),
                                                      cop.group(1).strip() if cop else '')
    lic, author = _sonicpi.get(basename, ('MIT', 'Samuel Aaron'))
    return dict(licence=lic, author=author or 'Samuel Aaron')


def sf_take(font, bank, program, note, vel, channel=None, hold=None):
    """A note of a preset; `hold` is the time to the note-off (default: held to the end of the slot)."""
    if channel is None:
        channel = 9 if bank == 128 else 0
    if hold is None:
        return ('sf', font, channel, bank, program, note, vel)
    return ('sf', font, channel, bank, program, note, vel, hold)


def file_take(path):
    return ('file', path)


def title(s):
    s = re.sub(r'[_]+', ' ', s).strip()
    words = []
    for w in s.split():
        if w.isalpha() and w.isupper() and len(w) >= 3:
            w = w.lower()
        words.append(w[:1].upper() + w[1:])
    return ' '.join(words)


# ---------------------------------------------------------------- hydrogen kits

def _local(tag):
    return tag.split('}')[-1]


def h2_instruments(kit):
    """[(instrument name, [filenames softest first])] of a Hydrogen kit."""
    root = ET.parse(os.path.join(H2, kit, 'drumkit.xml')).getroot()
    out = []
    for inst in root.iter():
        if _local(inst.tag) != 'instrument':
            continue
        name, layers, direct = '', [], ''
        for ch in inst.iter():
            t = _local(ch.tag)
            if t == 'name' and not name and ch.text:
                name = ch.text.strip()
            elif t == 'layer':
                fn, lo = '', 0.0
                for c in ch:
                    if _local(c.tag) == 'filename' and c.text:
                        fn = c.text.strip()
                    elif _local(c.tag) == 'min' and c.text:
                        lo = float(c.text)
                if fn:
                    layers.append((lo, fn))
            elif t == 'filename' and ch.text and not direct:
                direct = ch.text.strip()
        files = [fn for lo, fn in sorted(layers)] or ([direct] if direct else [])
        files = [f for f in files if os.path.exists(os.path.join(H2, kit, f))]
        if files:
            out.append((name, files))
    return out


def _h2_name(raw):
    n = raw.strip()
    n = re.sub(r'^[a-g]#?\d\s*-\s*', '', n, flags=re.I)     # rumpf: "c3 - bass drum 1"
    n = re.sub(r'(?i)\bhh\b', 'Hi-Hat', n)
    n = re.sub(r'(?i)\bop\b', 'Open', n)
    n = re.sub(r'(?i)\bcl\b', 'Closed', n)
    n = re.sub(r'([a-z])(\d)', r'\1 \2', n)
    return title(n)


def hydrogen(kit, doc, collection, prefix, category, max_layers=2, family_fix=None, skip=()):
    out = []
    src = 'h2:' + kit
    for raw, files in h2_instruments(kit):
        label = _h2_name(raw)
        if not label or re.fullmatch(r'[\d ]*', label) or raw.startswith('Sample:') or label in skip:
            continue
        fam = (family_fix or {}).get(label)
        if fam is None:
            fam = F.classify(label, default=None)
        if fam is None:
            fam = F.classify(os.path.splitext(files[0])[0], default=None)
        if fam is None:
            continue
        if len(files) > max_layers:
            idx = sorted({round(i * (len(files) - 1) / (max_layers - 1)) for i in range(max_layers)}) \
                if max_layers > 1 else [len(files) - 1]
            files = [files[i] for i in idx]
        layered = len(files) > 1
        label = re.sub(r'^%s\s*' % re.escape(kit.split('_')[0]), '', label) or label
        out.append(cand(doc, '%s %s' % (prefix, label), fam, collection, category,
                        [file_take(os.path.join(H2, kit, f)) for f in files], src, layers=layered))
    return out


# ---------------------------------------------------------------- SoundFont kits

_fonts = {}


def font(key):
    if key not in _fonts:
        _fonts[key] = Font(FONTS[key])
    return _fonts[key]


ROLL_HOLD = 2.5        # seconds a roll is held before its note-off
BASS_HOLD = 1.5
EFFECT_HOLD = 3.0


def sf_kit(fontkey, source, program, prefix, doc, collection, category, keys, seen, vel=100,
           layers_vel=None, bank=128, namer=None, family_of=None):
    """Candidates for the keys of one SoundFont drum preset whose sample sets were not seen yet."""
    f = font(fontkey)
    out = []
    for note in keys:
        s = f.samples_for(bank, program, note, vel)
        if not s:
            continue
        key = (fontkey, tuple(sorted(set(s))))
        if key in seen:
            continue
        seen.add(key)
        label = namer(note, s) if namer else F.GM_DRUMS.get(note)
        if not label:
            continue
        fam = family_of(note, s) if family_of else F.gm_family(note)
        hold = ROLL_HOLD if any('roll' in x.lower() for x in s) else None
        if layers_vel:
            takes = [sf_take(FONTS[fontkey], bank, program, note, v, hold=hold) for v in layers_vel]
        else:
            takes = [sf_take(FONTS[fontkey], bank, program, note, vel, hold=hold)]
        out.append(cand(doc, ('%s %s' % (prefix, label)).strip(), fam, collection, category, takes, source,
                        layers=bool(layers_vel), articulation=F.gm_articulation(note) if doc == 'acoustic' else ''))
    return out


NOTE_NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']


def note_name(n):
    return '%s%d' % (NOTE_NAMES[n % 12], n // 12 - 1)


def sf_melodic(fontkey, source, program, label, notes, doc, collection, category, family, vel=100):
    out = []
    for n in notes:
        out.append(cand(doc, '%s %s' % (label, note_name(n)), family, collection, category,
                        [sf_take(FONTS[fontkey], 0, program, n, vel)], source, articulation=note_name(n)))
    return out


def _sample_label(s):
    n = s[0]
    n = re.sub(r'BD(\d)_?NORM', r'Bass Drum \1 Hit', n)
    n = re.sub(r'BD(\d)_?RIM', r'Bass Drum \1 Rim', n)
    n = re.sub(r'SNR_?', 'Snare ', n)
    n = re.sub(r'NORM', 'Hit', n)
    n = re.sub(r'WHOL', 'Whole', n)
    n = re.sub(r'^\d+_\d+_', '', n)
    n = re.sub(r'\((L|R)\)$', '', n)
    n = n.replace('MSnr-', 'Snare ').replace('MTnr-', 'Tenor ').replace('MBass-', 'Bass Drum ')
    n = n.replace('MCym1', 'Cymbals').replace('TNR', 'Tenor ').replace('_', ' ')
    n = re.sub(r'(?i)\bsp(\d)', r'Spock \1', n)
    n = re.sub(r'^\d+\s+', '', n.strip())
    n = re.sub(r'(\d)([A-Z][a-z])', r'\1 \2', n)
    n = re.sub(r'([A-Za-z])(\d)$', r'\1 \2', n)
    return title(n.lower()) if re.sub(r'[^A-Za-z]', '', n).isupper() else title(n)


_KEEP = ('eXaDrums', 'ChucK', 'LMMS', 'TR-808', 'SP-1200')


def polish(name):
    """Readable spelling of names taken from sources: words split, numbers without leading zeros."""
    n = name
    n = re.sub(r'\bSPK(\d) Roll', r'Tenor Spock \1 Roll', n)
    n = re.sub(r'\bSPOCK(\d?) (NO|NOR|NORM)\b', lambda m: 'Spock %s Hit' % (m.group(1) or '1'), n, flags=re.I)
    n = re.sub(r'\bSPOCK(\d?) (RI|RIM)\b', lambda m: 'Spock %s Rim' % (m.group(1) or '1'), n, flags=re.I)
    n = re.sub(r'\bBD Acou\b', 'Bass Drum Acoustic', n)
    n = re.sub(r'\bSnr Acou\b', 'Snare Acoustic', n)
    n = re.sub(r'(\d+)inch\b', r'\1in', n)
    n = n.replace('--', ' ')
    words = []
    for w in n.split(' '):
        if w not in _KEEP:
            w = re.sub(r'(?<=[a-z])(?=[A-Z])', ' ', w)          # BassDrum -> Bass Drum
            w = re.sub(r'(?<=[A-Za-z])-(?=[a-z])', ' ', w)       # Ride-crash -> Ride crash
            w = re.sub(r'(?<=[A-Za-z]{2})(?=\d+$)', ' ', w)      # Bass1 -> Bass 1
        words.append(w)
    n = ' '.join(words)
    n = ' '.join(re.sub(r'^0+(?=\d)', '', w) if w.isdigit() else w for w in n.split())
    n = n.replace('Hi Hat', 'Hi-Hat')
    return ' '.join(w[:1].upper() + w[1:] if w.islower() else w for w in n.split())


def recordings():
    out = []
    for c in _recordings():
        if not c.get('fixed'):
            c['name'] = polish(c['name'])
        out.append(c)
    return out


def _recordings():
    A, E = 'acoustic', 'expansion'
    AW = 'Acoustic / World & orchestra'
    out = []
    seen = set()

    def ms_pick(note, program=0, vel=100, fontkey='musescore'):
        return sf_take(FONTS[fontkey], 128, program, note, vel)

    # -- names the factory kits use, first so that they win over later copies
    out += [
        cand(A, 'Bass Drum 1', F.KICK, AW, 'Acoustic', [ms_pick(36)], 'musescore', articulation='pedal beater'),
        cand(A, 'Snare Drum Modern 1', F.SNARE, AW, 'Acoustic', [ms_pick(38, 16)], 'musescore',
             articulation='centre hit'),
        cand(A, 'Agogo Bells', F.BELL, AW, 'Acoustic', [ms_pick(67), ms_pick(68)], 'musescore',
             articulation='high and low bell'),
        cand(A, 'Agogo Bells Alt', F.BELL, AW, 'Acoustic',
             [ms_pick(67, fontkey='gmbank'), ms_pick(68, fontkey='gmbank')], 'gmbank',
             articulation='high and low bell'),
        cand(A, 'Cowbells', F.BELL, AW, 'Acoustic',
             [ms_pick(56), ms_pick(56, fontkey='fluidr3')], 'musescore', articulation='stick strike'),
    ]
    S = 'Studio / Session Percussion'
    out += [
        cand(E, 'Session Claves', F.WOOD, S, 'Acoustic', [ms_pick(75)], 'musescore'),
        cand(E, 'Session Low Conga', F.HAND, S, 'Acoustic', [ms_pick(64, vel=70), ms_pick(64, vel=120)],
             'musescore', layers=True),
        cand(E, 'Session Hand Clap', F.CLAP, S, 'Acoustic', [ms_pick(39)], 'musescore'),
        cand(E, 'Session Maracas Fw', F.SHAKER, S, 'Acoustic', [ms_pick(70)], 'musescore'),
        cand(E, 'Session Bongo Low Accent', F.HAND, S, 'Acoustic', [ms_pick(61, vel=127)], 'musescore'),
        cand(E, 'Session Muted Conga', F.HAND, S, 'Acoustic', [ms_pick(62)], 'musescore'),
        cand(E, 'Studio 13in Snare Side Stick', F.RIM, 'Studio / Red Zeppelin', 'Acoustic',
             [sf_take(FONTS['avl:Red Zeppelin'], 0, 0, 37, v) for v in (60, 120)], 'avl', layers=True),
    ]
    for c in out:
        c['fixed'] = True
    # the TR-808 kit of the MuseScore font is sampled from the machine
    TR = 'Hardware / TR-808'
    out += [
        cand(E, 'TR-808 Closed Hat', F.HAT, TR, 'Analog', [ms_pick(42, 25)], 'musescore'),
        cand(E, 'TR-808 Clap', F.CLAP, TR, 'Analog', [ms_pick(39, 25)], 'musescore'),
        cand(E, 'TR-808 Rim', F.RIM, TR, 'Analog', [ms_pick(37, 25, fontkey='gmbank')], 'gmbank'),
    ]

    # -- acoustic document: world and orchestral percussion
    for raw, files in h2_instruments('circAfrique v4'):
        if not raw:
            continue
        label = _h2_name(raw)
        fam = F.BELL if 'Bell' in label else F.HAND
        art = ' '.join(label.split()[1:]).lower()
        files = files[-4:]
        out.append(cand(A, label.replace('Djembe 1', 'Djembe 1'), fam, AW, 'Acoustic',
                        [file_take(os.path.join(H2, 'circAfrique v4', f)) for f in files], 'h2:circAfrique v4',
                        articulation=art))
    tabla = sorted(glob.glob('/usr/share/sonic-pi/samples/tabla_*.flac'))
    for p in tabla:
        b = os.path.basename(p)[6:-5]
        stroke = re.sub(r'\d+$', '', b).replace('_', ' ')
        num = re.sub(r'^\D+', '', b)
        out.append(cand(A, 'Tabla %s%s' % (title(stroke), (' ' + num) if num else ''), F.HAND, AW, 'Acoustic',
                        [file_take(p)], 'sonicpi', articulation=stroke + ' stroke',
                        meta=sonicpi_meta(os.path.basename(p))))
    # orchestral kit percussion (every key not yet seen)
    out += sf_kit('musescore', 'musescore', 48, 'Orchestra', A, AW, 'Acoustic',
                  [35, 38, 41, 47, 53, 55, 57, 58, 54, 56, 80, 81, 86, 87, 39, 85], seen,
                  namer=lambda n, s: {35: 'Bass Drum', 38: 'Snare', 41: 'Timpani Low', 47: 'Timpani Mid',
                                      53: 'Timpani High', 57: 'Crash Cymbals', 55: 'Splash',
                                      86: 'Taiko Short', 87: 'Taiko Long'}.get(n, F.GM_DRUMS[n]),
                  family_of=lambda n, s: F.CONCERT if n == 35 else (F.TOM if n in (41, 47, 53) else
                                                                   (F.HAND if n in (86, 87) else F.gm_family(n))))
    # percussion keys of the General MIDI kits
    perc_keys = [54, 56, 58] + list(range(60, 88))
    for fk, src, label in (('musescore', 'musescore', 'Studio'), ('fluidr3', 'fluidr3', 'Fluid'),
                           ('gmbank', 'gmbank', 'GM Bank')):
        out += sf_kit(fk, src, 0, label, A, AW, 'Acoustic', perc_keys, seen)
    out += sf_kit('fluidr3mono', 'fluidr3mono', 0, 'Mono', A, AW, 'Acoustic', perc_keys, seen)
    # timpani and tuned percussion, rendered from the melodic presets
    mel = [
        (47, 'Timpani', [41, 45, 48, 52, 55], F.TOM),
        (8, 'Celesta', [60, 67, 72, 79, 84], F.TUNED),
        (9, 'Glockenspiel', [72, 79, 84, 91], F.TUNED),
        (10, 'Music Box', [67, 72, 79, 84], F.TUNED),
        (11, 'Vibraphone', [53, 60, 67, 72, 79], F.TUNED),
        (12, 'Marimba', [48, 55, 60, 67, 72, 79], F.TUNED),
        (13, 'Xylophone', [65, 72, 79, 84, 91], F.TUNED),
        (14, 'Tubular Bells', [60, 67, 72], F.TUNED),
        (108, 'Kalimba', [60, 67, 72, 79], F.TUNED),
        (114, 'Steel Drum', [60, 67, 72, 79], F.TUNED),
        (112, 'Tinkle Bell', [72, 84], F.BELL),
        (113, 'Agogo', [60, 67], F.BELL),
        (115, 'Woodblock', [60, 72], F.WOOD),
        (116, 'Taiko Drum', [36, 43], F.HAND),
        (117, 'Melodic Tom', [43, 50, 57], F.TOM),
    ]
    for prog, label, notes, fam in mel:
        out += sf_melodic('musescore', 'musescore', prog, label, notes, A, AW, 'Acoustic', fam)
    out += sf_melodic('fluidr3', 'fluidr3', 47, 'Fluid Timpani', [43, 50], A, AW, 'Acoustic', F.TOM)
    out += sf_melodic('fluidr3', 'fluidr3', 12, 'Fluid Marimba', [60, 72], A, AW, 'Acoustic', F.TUNED)
    out += sf_melodic('fluidr3', 'fluidr3', 13, 'Fluid Xylophone', [72, 84], A, AW, 'Acoustic', F.TUNED)

    # -- expansion document
    out += hydrogen('TR808EmulationKit', E, 'Hardware / TR-808 Emulation', 'TR-808 Emulation', 'Analog')
    out += sf_kit('musescore', 'musescore', 25, 'TR-808', E, TR, 'Analog', range(35, 88), seen,
                  namer=lambda n, s: _sample_label(s).replace('808 ', '') if '808' in s[0] else None,
                  family_of=lambda n, s: F.classify(s[0], F.gm_family(n)))
    out += sf_kit('gmbank', 'gmbank', 25, 'TR-808', E, TR, 'Analog', range(35, 88), seen,
                  namer=lambda n, s: _sample_label(s).replace('808ish', '').replace('Claps', 'Clap')
                  .replace('808 ', '').replace(' 808', '').strip() + ' Alt'
                  if '808' in s[0] else None,
                  family_of=lambda n, s: F.classify(s[0], F.gm_family(n)))
    out += hydrogen('ElectricEmpireKit', E, 'Hardware / Electric Empire', 'Electric Empire', 'Analog',
                    family_fix={'Drum 1': F.KICK, 'Drum 2': F.KICK, 'Whistle': F.FX})
    out += hydrogen('HardElectro1', E, 'Hardware / Hard Electro', 'Hard Electro', 'Analog')
    out += sf_kit('musescore', 'musescore', 24, 'Electronic', E, 'Hardware / Electronic Kits', 'Analog',
                  sorted(F.KIT_KEYS), seen)
    out += sf_kit('fluidr3', 'fluidr3', 24, 'Fluid Electronic', E, 'Hardware / Electronic Kits', 'Analog',
                  sorted(F.KIT_KEYS), seen)
    out += sf_kit('fluidr3', 'fluidr3', 25, 'Fluid TR-808', E, 'Hardware / Electronic Kits', 'Analog',
                  sorted(F.KIT_KEYS) + [56, 62, 63, 64, 75], seen)
    # Sonic Pi electronic drums (deb package first, npm additions after)
    sp = '/usr/share/sonic-pi/samples'
    for group in ('bd_', 'sn_', 'hat_', 'elec_', 'drum_', 'perc_', 'ride_', 'glitch_', 'misc_', 'vinyl_',
                  'mehackit_', 'tbd_perc'):
        names = sorted(set(os.path.basename(p)[:-5] for p in glob.glob(sp + '/%s*.flac' % group)) |
                       set(os.path.basename(p)[:-5] for p in glob.glob(NPM_DIR + '/samples/%s*.flac' % group)))
        for b in names:
            p = os.path.join(sp, b + '.flac')
            src = 'sonicpi'
            if not os.path.exists(p):
                p = os.path.join(NPM_DIR, 'samples', b + '.flac')
                src = 'supersonic'
            fam = F.classify(b, default=F.FX)
            if group in ('glitch_', 'misc_', 'vinyl_', 'mehackit_') or b in ('perc_door', 'perc_swoosh',
                                                                           'perc_till', 'perc_impact1',
                                                                           'perc_impact2', 'elec_beep',
                                                                           'elec_blip', 'elec_blip2',
                                                                           'elec_blup', 'elec_flip',
                                                                           'elec_ping', 'elec_plip',
                                                                           'elec_pop', 'elec_twang',
                                                                           'elec_twip', 'elec_tick'):
                fam = F.FX
            if b in ('glitch_bass_g',):
                fam = F.BASS
            if b == 'drum_roll':
                fam = F.SNARE
            if group == 'hat_' or b in ('drum_cymbal_closed', 'drum_cymbal_pedal', 'drum_cymbal_open'):
                fam = F.HAT
            if b == 'tbd_perc_blip':
                fam = F.FX
            if b in ('elec_bell', 'perc_bell', 'perc_bell2', 'elec_chime', 'elec_bong'):
                fam = F.BELL
            if b == 'tbd_perc_tap_1' or b == 'tbd_perc_tap_2':
                fam = F.RIM
            if b == 'perc_swash':
                fam = F.METAL
            acoustic = group == 'drum_' or b in ('perc_snap', 'perc_snap2', 'perc_bell', 'perc_bell2',
                                                'perc_swash', 'perc_door', 'perc_till')
            if fam == F.FX:
                coll, cat = 'Foley / Sonic Pi', 'FX'
            elif acoustic:
                coll, cat = 'Studio / Sonic Pi Drums', 'Acoustic'
            else:
                coll, cat = 'Hardware / Sonic Pi Electronics', 'Analog'
            words = b.replace('tbd_', '').split('_')
            label = title(' '.join(words))
            label = re.sub(r'^Bd ', 'Kick ', label)
            label = re.sub(r'^Sn ', 'Snare ', label)
            label = re.sub(r'^Drum ', '', label)
            label = re.sub(r'^Elec ', 'Electro ', label)
            label = re.sub(r'^Cymbal (Closed|Pedal|Open)$', r'Hat \1', label)
            out.append(cand(E, 'Sonic Pi ' + label, fam, coll, cat, [file_take(p)], src,
                            meta=sonicpi_meta(b + '.flac') if src == 'sonicpi' else None))
    # acoustic kits with velocity layers
    for kit, label in (('avl:Black Pearl', 'Black Pearl'), ('avl:Red Zeppelin', 'Red Zeppelin')):
        f = font(kit)
        done = set()
        for note in range(35, 82):
            s = f.samples_for(0, 0, note, 120)
            if not s or tuple(s) in done:
                continue
            done.add(tuple(s))
            nm = F.GM_DRUMS.get(note)
            if not nm:
                continue
            fam = F.gm_family(note)
            out.append(cand(E, '%s %s' % (label, nm), fam, 'Studio / ' + label, 'Acoustic',
                            [sf_take(FONTS[kit], 0, 0, note, v) for v in (50, 120)], 'avl', layers=True))
    out += hydrogen('GMRockKit', E, 'Studio / Rock Kit', 'Rock Kit', 'Acoustic')
    out += hydrogen('BJA_Pacific', E, 'Studio / Pacific Kit', 'Pacific', 'Acoustic')
    out += hydrogen('ColomboAcousticDrumkit', E, 'Studio / Colombo Kit', 'Colombo', 'Acoustic')
    for prog, label in ((0, 'Standard'), (8, 'Room'), (16, 'Power'), (32, 'Jazz'), (40, 'Brush'),
                        (1, 'Standard 1'), (2, 'Standard 2'), (3, 'Standard 3'), (4, 'Standard 4'),
                        (5, 'Standard 5'), (6, 'Standard 6'), (7, 'Standard 7'), (9, 'Room 1'),
                        (17, 'Power 1'), (33, 'Jazz 1'), (41, 'Brush 1')):
        out += sf_kit('musescore', 'musescore', prog, 'Studio ' + label, E, 'Studio / General MIDI Kits',
                      'Acoustic', sorted(F.KIT_KEYS), seen)
    for prog, label in ((0, 'Standard'), (8, 'Room'), (16, 'Power'), (32, 'Jazz'), (40, 'Brush')):
        out += sf_kit('fluidr3', 'fluidr3', prog, 'Fluid ' + label, E, 'Studio / General MIDI Kits',
                      'Acoustic', sorted(F.KIT_KEYS), seen)
        out += sf_kit('gmbank', 'gmbank', prog, 'GM Bank ' + label, E, 'Studio / General MIDI Kits',
                      'Acoustic', sorted(F.KIT_KEYS), seen)
    out += hydrogen('Audiophob', E, 'Field / Audiophob', 'Audiophob', 'Acoustic')
    out += hydrogen('rumpf_kit_z01_h2', E, 'Field / Rumpf Kit', 'Rumpf', 'Acoustic')
    out += hydrogen('VariBreaks', E, 'Studio / Vari Breaks', 'Vari Breaks', 'Acoustic')
    # marching percussion
    MC = 'Concert / Marching Percussion'
    mono = [p[1] for p in __import__('quarncontent.soundfont', fromlist=['x']).presets(FONTS['fluidr3mono'])
            if p[0] == 128]
    for fk, src, label in (('musescore', 'musescore', 'Marching'), ('fluidr3mono', 'fluidr3mono', 'Mono Marching')):
        for prog, fam0 in ((59, F.CONCERT), (57, F.CONCERT), (56, F.SNARE), (96, F.TOM), (58, F.METAL)):
            if fk == 'fluidr3mono' and prog not in mono:
                continue

            def fam_of(n, s, fam0=fam0):
                lab = _sample_label(s).lower()
                if fam0 == F.CONCERT:
                    return F.CONCERT
                if 'rim' in lab or 'stick' in lab or 'click' in lab or 'shell' in lab:
                    return F.RIM
                if 'ridecym' in lab:
                    return F.METAL
                if 'hhloose' in lab or 'hhclose' in lab:
                    return F.HAT
                return fam0
            out += sf_kit(fk, src, prog, label, E, MC, 'Acoustic', range(20, 100), seen,
                          namer=lambda n, s: _sample_label(s), family_of=fam_of)
    # pitched bass one-shots
    B = 'Studio / Bass One-Shots'
    for prog, label, notes in ((33, 'Finger Bass', [28, 33, 40]), (34, 'Picked Bass', [28, 35, 40]),
                               (35, 'Fretless Bass', [31, 38]), (36, 'Slap Bass', [28, 36, 43]),
                               (32, 'Upright Bass', [28, 33, 40]), (38, 'Synth Bass', [28, 36, 43]),
                               (39, 'Synth Bass 2', [31, 38])):
        for n in notes:
            out.append(cand(E, '%s %s' % (label, note_name(n)), F.BASS, B, 'Acoustic' if prog < 38 else 'Analog',
                            [sf_take(FONTS['musescore'], 0, prog, n, 110, hold=BASS_HOLD)], 'musescore'))
    for p in sorted(glob.glob('/usr/share/lmms/samples/basses/*.ogg')):
        b = os.path.basename(p)[:-4]
        out.append(cand(E, 'LMMS ' + title(b), F.BASS, B, 'Analog', [file_take(p)], 'lmms'))
    for b in ('bass_dnb_f', 'bass_drop_c', 'bass_hard_c', 'bass_hit_c', 'bass_thick_c', 'bass_trance_c',
              'bass_voxy_c', 'bass_voxy_hit_c', 'bass_woodsy_c'):
        out.append(cand(E, 'Sonic Pi ' + title(b.replace('_', ' ')), F.BASS, B, 'Analog',
                        [file_take(os.path.join(sp, b + '.flac'))], 'sonicpi', meta=sonicpi_meta(b + '.flac')))
    # LMMS drums and effects
    for p in sorted(glob.glob('/usr/share/lmms/samples/drums/*.ogg')):
        b = os.path.basename(p)[:-4]
        fam = F.classify(b.replace('clav0', 'clave0'), default=F.FX)
        if b == 'nasty_bass01':
            fam = F.BASS
        if b.startswith('zap'):
            fam = F.FX
        label = title(re.sub(r'0(\d)$', r' \1', b))
        cat = 'Acoustic' if 'acoustic' in b else 'Analog'
        out.append(cand(E, 'LMMS ' + label, fam, 'Hardware / LMMS Drums', cat, [file_take(p)], 'lmms'))
    for sub in ('effects', 'misc'):
        for p in sorted(glob.glob('/usr/share/lmms/samples/%s/*.ogg' % sub)):
            b = os.path.basename(p)[:-4].replace('!', '')
            fam = F.FX
            if 'chime' in b:
                fam = F.SHAKER
            if 'dong' in b:
                fam = F.BELL
            if 'metronome' in b:
                fam = F.RIM
            if b == 'bass':
                fam = F.BASS
            if b == 'snaph01':
                fam = F.CLAP
            out.append(cand(E, 'LMMS ' + title(re.sub(r'0(\d)$', r' \1', b)), fam, 'Foley / LMMS',
                            'FX', [file_take(p)], 'lmms'))
    for p in sorted(glob.glob('/usr/share/exadrums/*.wav')):
        b = os.path.basename(p)[:-4]
        fam = F.classify(b, default=None)
        if fam is None:
            continue
        out.append(cand(E, 'eXaDrums ' + title(b), fam, 'Studio / eXaDrums', 'Acoustic', [file_take(p)], 'exadrums'))
    # sound effects of the General MIDI set
    for prog, label, notes in ((119, 'Reverse Cymbal', [60]), (120, 'Guitar Fret Noise', [60]),
                               (121, 'Breath Noise', [60]), (122, 'Seashore', [60]), (123, 'Bird Tweet', [72]),
                               (124, 'Telephone Ring', [60]), (125, 'Helicopter', [60]),
                               (126, 'Applause', [60]), (127, 'Gunshot', [48, 60]), (55, 'Orchestra Hit', [60, 67]),
                               (118, 'Synth Drum', [43, 55])):
        for n in notes:
            fam = F.TOM if prog == 118 else (F.METAL if prog == 119 else F.FX)
            out.append(cand(E, '%s %s' % (label, note_name(n)) if len(notes) > 1 else label, fam,
                            'Foley / General MIDI Effects', 'FX' if fam == F.FX else 'Analog',
                            [sf_take(FONTS['musescore'], 0, prog, n, 110, hold=EFFECT_HOLD)], 'musescore'))
    for p in sorted(set(glob.glob('/usr/share/doc/chuck-data/examples/**/*.wav', recursive=True))):
        b = os.path.basename(p)[:-4]
        if b in ('geetar',):
            continue
        fam = F.classify(b, default=F.FX)
        out.append(cand(E, 'ChucK ' + title(b), fam, 'Foley / ChucK', 'FX' if fam == F.FX else 'Acoustic',
                        [file_take(p)], 'chuck'))
    return out
