"""Reading SoundFont preset tables and rendering notes through FluidSynth.

Notes are rendered in one FluidSynth run per preset: every note gets its own
fixed-length slot in a generated MIDI file, and the slots are cut apart again
afterwards. Chorus and reverb are off and the output is float, so a render is
exactly repeatable.
"""
import os
import struct
import subprocess
import tempfile

import numpy as np

from . import audio

SLOT_SECONDS = 8.0
HOLD_SECONDS = 6.5
RATE = audio.RATE


def presets(path):
    """List of (bank, program, name) of a SoundFont's preset headers."""
    f = Font(path)
    return [(b, p, Font._name(n)) for n, p, b, *_ in f.phdr[:-1]]


def _next(buf, off, size, end):
    """Offset after a chunk; RIFF pads odd sizes, some SF3 writers do not."""
    nxt = off + 8 + size
    if size & 1:
        def plausible(o):
            cid = buf[o:o + 4]
            return len(cid) == 4 and all(48 <= c < 123 for c in cid)
        if nxt >= end or plausible(nxt) and not plausible(nxt + 1):
            return nxt
        return nxt + 1
    return nxt


def _chunks(buf):
    """The pdta sub-chunks of a SoundFont as {name: bytes}."""
    off, pd = 12, {}
    while off + 8 <= len(buf):
        cid, size = struct.unpack_from('<4sI', buf, off)
        if cid == b'LIST' and buf[off + 8:off + 12] == b'pdta':
            o, end = off + 12, off + 8 + size
            while o + 8 <= end:
                sid, ss = struct.unpack_from('<4sI', buf, o)
                pd[sid.decode('latin1')] = buf[o + 8:o + 8 + ss]
                o = _next(buf, o, ss, end)
        off = _next(buf, off, size, len(buf))
    return pd


class Font:
    """Preset, instrument and sample tables of a SoundFont, enough to tell which
    samples a note of a preset plays."""

    def __init__(self, path):
        with open(path, 'rb') as f:
            pd = _chunks(f.read())

        def recs(name, fmt):
            n = struct.calcsize(fmt)
            d = pd[name]
            return [struct.unpack_from(fmt, d, i * n) for i in range(len(d) // n)]
        self.phdr = recs('phdr', '<20sHHHIII')
        self.pbag = recs('pbag', '<HH')
        self.pgen = recs('pgen', '<HH')
        self.inst = recs('inst', '<20sH')
        self.ibag = recs('ibag', '<HH')
        self.igen = recs('igen', '<HH')
        self.shdr = recs('shdr', '<20sIIIIIBbHH')

    @staticmethod
    def _name(b):
        return b.split(b'\0')[0].decode('latin1', 'replace').strip()

    def _zones(self, bags, gens, b0, b1):
        zones, glob = [], {}
        for k, b in enumerate(range(b0, b1)):
            d = {op: amt for op, amt in gens[bags[b][0]:bags[b + 1][0]]}
            zones.append(d)
        return zones

    def samples_for(self, bank, program, note, velocity):
        """Names of the samples that sound for (note, velocity) of the preset."""
        for i in range(len(self.phdr) - 1):
            if self.phdr[i][2] == bank and self.phdr[i][1] == program:
                break
        else:
            return []
        out = []

        def inside(d, key, val):
            if key not in d:
                return True
            lo, hi = d[key] & 0xFF, d[key] >> 8
            return lo <= val <= hi
        pz = self._zones(self.pbag, self.pgen, self.phdr[i][3], self.phdr[i + 1][3])
        pglob = pz[0] if pz and 41 not in pz[0] else {}
        for d in pz:
            if 41 not in d:
                continue
            dd = dict(pglob); dd.update(d)
            if not (inside(dd, 43, note) and inside(dd, 44, velocity)):
                continue
            ii = dd[41]
            iz = self._zones(self.ibag, self.igen, self.inst[ii][1], self.inst[ii + 1][1])
            iglob = iz[0] if iz and 53 not in iz[0] else {}
            for z in iz:
                if 53 not in z:
                    continue
                zz = dict(iglob); zz.update(z)
                if inside(zz, 43, note) and inside(zz, 44, velocity):
                    out.append(self._name(self.shdr[zz[53]][0]))
        return out


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _midi(channel, bank, program, notes):
    """Type-0 MIDI file: one note per slot. notes: list of (note, velocity[, hold seconds])."""
    tpq = 480                      # ticks per quarter at 120 bpm: 960 ticks per second
    per_sec = 960
    ev = []                        # (tick, bytes)
    if channel != 9:
        ev.append((0, bytes([0xB0 | channel, 0, bank & 0x7F])))
        ev.append((0, bytes([0xB0 | channel, 32, 0])))
    ev.append((0, bytes([0xC0 | channel, program & 0x7F])))
    ev.append((0, bytes([0xB0 | channel, 7, 127])))
    ev.append((0, bytes([0xB0 | channel, 10, 64])))
    ev.append((0, bytes([0xB0 | channel, 91, 0])))
    ev.append((0, bytes([0xB0 | channel, 93, 0])))
    for k, item in enumerate(notes):
        note, vel = item[0], item[1]
        hold = item[2] if len(item) > 2 else HOLD_SECONDS
        t0 = int(round((k * SLOT_SECONDS + 0.25) * per_sec))
        ev.append((t0, bytes([0x90 | channel, note, vel])))
        ev.append((t0 + int(hold * per_sec), bytes([0x80 | channel, note, 0])))
        ev.append((int(round(((k + 1) * SLOT_SECONDS + 0.15) * per_sec)), bytes([0xB0 | channel, 120, 0])))
    ev.sort(key=lambda e: e[0])
    track = bytearray(bytes([0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20]))   # 500000 us per quarter
    last = 0
    for t, b in ev:
        track += _vlq(t - last) + b
        last = t
    track += _vlq(per_sec) + bytes([0xFF, 0x2F, 0x00])
    return b'MThd' + struct.pack('>IHHH', 6, 0, 1, tpq) + b'MTrk' + struct.pack('>I', len(track)) + bytes(track)


def render(font, channel, bank, program, notes, workdir=None):
    """Render notes [(note, velocity[, hold seconds])] of a preset; returns one float array per note
    (SLOT_SECONDS - 0.25 s long, starting at the note-on)."""
    with tempfile.TemporaryDirectory(dir=workdir) as tmp:
        mid = os.path.join(tmp, 'in.mid')
        wav = os.path.join(tmp, 'out.wav')
        with open(mid, 'wb') as f:
            f.write(_midi(channel, bank, program, notes))
        subprocess.run(['fluidsynth', '-n', '-i', '-q', '-R', '0', '-C', '0', '-g', '0.6',
                        '-o', 'synth.sample-rate=%d' % RATE, '-o', 'synth.polyphony=256',
                        '-o', 'synth.cpu-cores=1', '-o', 'audio.file.format=float',
                        '-o', 'audio.file.type=wav', '-F', wav, font, mid],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        data = audio.read_wav_float(wav)
    if data.ndim > 1:
        data = data.mean(axis=1)
    out = []
    for k in range(len(notes)):
        a = int(round((k * SLOT_SECONDS + 0.25) * RATE))
        b = a + int((SLOT_SECONDS - 0.3) * RATE)
        seg = data[a:b]
        if len(seg) < b - a:
            seg = np.concatenate([seg, np.zeros(b - a - len(seg))])
        out.append(seg.astype(np.float64))
    return out
