"""Instrument families of the catalogue and a keyword classifier for source names."""
import re

FAMILY_NAMES = ['Kick', 'Snare', 'Hi-hat', 'Rim / Stick', 'Tom / Timpani', 'Metal / Cymbal', 'Clap',
                'Shaker / Jingle', 'Wood / Clave', 'Bell', 'Tuned percussion', 'Hand drum',
                'FX / Texture', 'Pitched bass', 'Concert bass drum']
(KICK, SNARE, HAT, RIM, TOM, METAL, CLAP, SHAKER, WOOD, BELL, TUNED, HAND, FX, BASS, CONCERT) = range(15)

# checked in order; the first rule whose pattern matches the lower-cased name wins
_RULES = [
    (CONCERT, r'orch(estral)? ?bass ?drum|concert bass|mbass|marching bass|bd\d_(norm|rim)|gran cassa'),
    (TUNED, r'marimba|xylo|vibra(phone)?\b|glock|celest|kalimba|steel ?drum|tubular|music ?box|tinkle|carillon|chimes\b'),
    (HAND, r'conga|bongo|tumba|djembe|tabla|cuica|quica|surdo|dununba|sangban|kenkeni.*head|darbuk|cajon|quinto|taiko|udu'),
    (CLAP, r'clap|snap'),
    (HAT, r'hi-?hat|hihat|\bhat|hh\b|_hh|chh|ohh|hat_'),
    (KICK, r'kick|bass ?drum|bassdrum|\bbd\b|bd_|\bkik|drum_bass|drum_heavy_kick'),
    (SNARE, r'snare|\bsn_|\bsnr|msnr|sn\d|\bsd\b'),
    (RIM, r'rim|stick|click|sidestick'),
    (TOM, r'\btom|tom\b|tom_|timpani|tnr|tenor|timbale'),
    (METAL, r'cymbal|crash|ride|splash|china|\bcym|mcym|gong|sizzle|zing|smash|choke'),
    (SHAKER, r'shak|maraca|cabasa|tambourine|tombourine|jingle|sleigh|bell ?tree|belltree|rattle|shekere'),
    (WOOD, r'clave|wood|block|castanet|guiro|temple|clav0'),
    (BELL, r'cowbell|cow bell|agogo|bell|triangle|gankogui'),
    (BASS, r'bass'),
]


def classify(name, default=FX):
    n = name.lower().replace('_', ' ')
    n2 = name.lower()
    for fam, pat in _RULES:
        if re.search(pat, n) or re.search(pat, n2):
            return fam
    return default


# General MIDI percussion keys
GM_DRUMS = {
    27: 'High Q', 28: 'Slap', 29: 'Scratch Push', 30: 'Scratch Pull', 31: 'Sticks', 32: 'Square Click',
    33: 'Metronome Click', 34: 'Metronome Bell', 35: 'Acoustic Bass Drum', 36: 'Bass Drum 1',
    37: 'Side Stick', 38: 'Acoustic Snare', 39: 'Hand Clap', 40: 'Electric Snare', 41: 'Low Floor Tom',
    42: 'Closed Hi-Hat', 43: 'High Floor Tom', 44: 'Pedal Hi-Hat', 45: 'Low Tom', 46: 'Open Hi-Hat',
    47: 'Low-Mid Tom', 48: 'Hi-Mid Tom', 49: 'Crash Cymbal 1', 50: 'High Tom', 51: 'Ride Cymbal 1',
    52: 'Chinese Cymbal', 53: 'Ride Bell', 54: 'Tambourine', 55: 'Splash Cymbal', 56: 'Cowbell',
    57: 'Crash Cymbal 2', 58: 'Vibraslap', 59: 'Ride Cymbal 2', 60: 'Hi Bongo', 61: 'Low Bongo',
    62: 'Mute Hi Conga', 63: 'Open Hi Conga', 64: 'Low Conga', 65: 'High Timbale', 66: 'Low Timbale',
    67: 'High Agogo', 68: 'Low Agogo', 69: 'Cabasa', 70: 'Maracas', 71: 'Short Whistle',
    72: 'Long Whistle', 73: 'Short Guiro', 74: 'Long Guiro', 75: 'Claves', 76: 'Hi Wood Block',
    77: 'Low Wood Block', 78: 'Mute Cuica', 79: 'Open Cuica', 80: 'Mute Triangle', 81: 'Open Triangle',
    82: 'Shaker', 83: 'Jingle Bell', 84: 'Bell Tree', 85: 'Castanets', 86: 'Mute Surdo', 87: 'Open Surdo'}


def gm_family(note):
    if note in (35, 36):
        return KICK
    if note in (38, 40):
        return SNARE
    if note in (42, 44, 46):
        return HAT
    if note in (31, 37):
        return RIM
    if note in (41, 43, 45, 47, 48, 50, 65, 66):
        return TOM
    if note in (49, 51, 52, 55, 57, 59):
        return METAL
    if note in (39,):
        return CLAP
    if note in (54, 69, 70, 82, 83, 84):
        return SHAKER
    if note in (75, 76, 77, 85, 73, 74):
        return WOOD
    if note in (53, 56, 67, 68, 80, 81, 34):
        return BELL
    if note in (60, 61, 62, 63, 64, 78, 79, 86, 87, 28):
        return HAND
    return FX


# keys of a kit played by its drum set (the rest are percussion instruments)
KIT_KEYS = set(range(35, 54)) | {55, 57, 59}


def gm_articulation(note):
    return {37: 'side stick', 40: 'electric', 44: 'pedal', 46: 'open', 42: 'closed', 53: 'bell',
            62: 'muted', 63: 'open', 78: 'muted', 79: 'open', 80: 'muted', 81: 'open', 86: 'muted',
            87: 'open', 73: 'short', 74: 'long'}.get(note, '')
