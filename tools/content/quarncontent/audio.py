"""Reading, conditioning, analysing and encoding of library sounds.

Every stored sound is 32,000 Hz mono 16-bit FLAC, between MIN_SAMPLES and
MAX_SAMPLES long, starts at its onset, ends with a short fade, has no DC
offset and peaks at PEAK (below full scale).
"""
import hashlib
import io
import os
import subprocess
import tempfile
import wave

import numpy as np
from scipy.io import wavfile
from scipy import signal

RATE = 32000
MIN_SAMPLES = 2689          # 0.084 s
MAX_SAMPLES = 224000        # 7 s
PEAK = 0.891                # -1 dBFS
FLAC_ARGS = ['flac', '--silent', '--force', '-8', '--no-padding']


def read_wav_float(path):
    rate, data = wavfile.read(path)
    if data.dtype == np.int16:
        data = data / 32768.0
    elif data.dtype == np.int32:
        data = data / 2147483648.0
    elif data.dtype == np.uint8:
        data = (data.astype(np.float64) - 128.0) / 128.0
    data = np.asarray(data, dtype=np.float64)
    if rate != RATE:
        raise ValueError('%s: rate %d' % (path, rate))
    return data


def load(path, workdir=None):
    """Decode any file sox reads to a mono float array at RATE."""
    with tempfile.TemporaryDirectory(dir=workdir) as tmp:
        out = os.path.join(tmp, 'x.wav')
        subprocess.run(['sox', '-R', '-V1', path, '-e', 'floating-point', '-b', '32', '-c', '1', out,
                        'rate', '-v', str(RATE)], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
        data = read_wav_float(out)
    if data.ndim > 1:
        data = data.mean(axis=1)
    return data


def envelope(x, ms=5.0):
    """Peak envelope in blocks of `ms` milliseconds."""
    n = max(1, int(RATE * ms / 1000))
    m = len(x) // n * n
    if m == 0:
        return np.array([np.max(np.abs(x))]) if len(x) else np.zeros(1)
    e = np.abs(x[:m]).reshape(-1, n).max(axis=1)
    if m < len(x):
        e = np.append(e, np.abs(x[m:]).max())
    return e


_HP = signal.butter(2, 12.0, 'highpass', fs=RATE, output='sos')


def condition(x, head_db=-45.0, tail_db=-60.0, fade_ms=12.0, max_len=MAX_SAMPLES):
    """Trim, fade, remove DC; returns float array (not yet level-set) or None if silent."""
    x = np.asarray(x, dtype=np.float64)
    if len(x) == 0:
        return None
    x = signal.sosfilt(_HP, x - x.mean())
    peak = np.max(np.abs(x))
    if peak < 1e-6:
        return None
    above = np.nonzero(np.abs(x) >= peak * 10 ** (head_db / 20))[0]
    start = max(0, above[0] - 16)
    x = x[start:]
    env = envelope(x, 5.0)
    live = np.nonzero(env >= peak * 10 ** (tail_db / 20))[0]
    end = min(len(x), (live[-1] + 2) * int(RATE * 0.005)) if len(live) else len(x)
    x = x[:min(end, max_len)].copy()
    x -= x.mean()
    # short fade-in over the pre-roll, tail fade
    fi = min(16, len(x))
    if fi > 1:
        x[:fi] *= np.linspace(0.0, 1.0, fi, endpoint=False)
    nf = min(len(x) // 4, int(RATE * fade_ms / 1000))
    if len(x) >= max_len - 1:
        nf = max(nf, int(RATE * 0.25))     # cut-off tails get a longer fade
    if nf > 1:
        x[-nf:] *= np.cos(np.linspace(0.0, np.pi / 2, nf)) ** 2
    x[-1] = 0.0
    if len(x) < MIN_SAMPLES:
        x = np.concatenate([x, np.zeros(MIN_SAMPLES - len(x))])
    # remove what the fades left of a DC offset with a window that is zero at both ends
    w = np.hanning(len(x))
    x -= x.sum() / w.sum() * w
    return x


def level_before_fade(x):
    """Peak level in dB below the take's peak of the stretch (30 ms, an eighth of
    the take at most) that ends where the closing fade of `condition` begins;
    the measuring tool's cut-tail check reads the stored files the same way.
    Takes of the minimum length are clicks padded up to it: not judged (-200)."""
    x = np.asarray(x, dtype=np.float64)
    end = len(x)
    peak = np.max(np.abs(x)) if end else 0.0
    if peak <= 0 or end <= MIN_SAMPLES:
        return -200.0
    fade = int(RATE * 0.25) if end >= MAX_SAMPLES - 1 else min(end // 4, int(RATE * 0.012))
    stop = end - fade
    begin = max(0, stop - min(int(RATE * 0.03), end // 8))
    level = np.max(np.abs(x[begin:stop])) if stop > begin else 0.0
    return 20 * np.log10(level / peak) if level > 0 else -200.0


CUT_TAIL_DB = -30.0


def natural_fade(x):
    """A take whose source stops while it still rings (above CUT_TAIL_DB just
    before the closing fade) gets an exponential fade to -80 dB over its last
    half (at most 0.25 s; 1 s for takes cut at the 7 s limit), as if it had
    died away; every other take is returned unchanged."""
    if level_before_fade(x) <= CUT_TAIL_DB - 1.0:   # a margin for the 16-bit files
        return x
    x = np.array(x, dtype=np.float64)
    end = len(x)
    n = RATE if len(x) >= MAX_SAMPLES - 1 else min(end // 2, int(RATE * 0.25))
    if n > 1:
        x[end - n:end] *= 10 ** (-80.0 / 20 * np.arange(n) / n)
    # the fade leaves a little DC where the waveform was lopsided: take it out
    # as `condition` does, with a window that is zero at both ends
    w = np.hanning(len(x))
    x -= x.sum() / w.sum() * w
    return x


def level(xs, peak=PEAK):
    """Scale a group of buffers (layers or alternates of one sound) by one gain so
    the loudest peaks at `peak`; keeps their relative levels."""
    m = max(np.max(np.abs(x)) for x in xs)
    return [x * (peak / m) for x in xs]


def to_int16(x):
    return np.clip(np.round(x * 32767.0), -32767, 32767).astype('<i2')


def encode_flac(pcm16):
    """FLAC bytes of a 16-bit mono buffer, fixed encoder settings."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'x.wav')
        out = os.path.join(tmp, 'x.flac')
        with wave.open(wav, 'wb') as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm16.tobytes())
        subprocess.run(FLAC_ARGS + ['-o', out, wav], check=True)
        with open(out, 'rb') as f:
            return f.read()


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def file_sha256(path):
    h = hashlib.sha256()
    with open(path, 'rb') as f:
        for chunk in iter(lambda: f.read(1 << 20), b''):
            h.update(chunk)
    return h.hexdigest()


FP_LEN = 6000


def fingerprint(x):
    """Onset-aligned, unit-energy head of a sound, for duplicate detection."""
    v = np.zeros(FP_LEN)
    n = min(FP_LEN, len(x))
    v[:n] = x[:n]
    e = np.sqrt(np.sum(v * v))
    return v / e if e > 0 else v


def is_duplicate(fp, kept, threshold=0.985, lags=(0, 1, -1, 2, -2, 3, -3)):
    """True when fp correlates at `threshold` or more with a row of the matrix `kept`."""
    if kept is None or len(kept) == 0:
        return False
    for lag in lags:
        s = np.roll(fp, lag)
        if np.max(kept @ s) >= threshold:
            return True
    return False


# ----- timbre words ---------------------------------------------------------

LENGTH_WORDS = ['short', 'short to medium', 'medium', 'medium to sustained', 'sustained',
                'short to sustained']
SPECTRUM_WORDS = ['bass-heavy', 'midrange', 'bright', 'mixed spectrum']


def decay_seconds(x):
    """Time from the peak until the envelope stays below -30 dB of it."""
    env = envelope(x, 5.0)
    p = np.argmax(env)
    below = env < env[p] * 10 ** (-30 / 20)
    above = np.nonzero(~below[p:])[0]
    last = p + (above[-1] if len(above) else 0)
    return (last + 1) * 0.005


def length_word(secs):
    if secs < 0.15:
        return 'short'
    if secs < 0.4:
        return 'short to medium'
    if secs < 0.9:
        return 'medium'
    if secs < 2.0:
        return 'medium to sustained'
    return 'sustained'


def spectrum_word(x):
    n = min(len(x), RATE)
    seg = x[:n] * np.hanning(n)
    p = np.abs(np.fft.rfft(seg, 1 << int(np.ceil(np.log2(max(n, 64)))))) ** 2
    f = np.fft.rfftfreq((len(p) - 1) * 2, 1.0 / RATE)
    tot = p.sum() + 1e-20
    low = p[f < 250].sum() / tot
    mid = p[(f >= 250) & (f < 3000)].sum() / tot
    high = p[f >= 3000].sum() / tot
    if low >= 0.6:
        return 'bass-heavy'
    if high >= 0.5:
        return 'bright'
    if mid >= 0.6:
        return 'midrange'
    return 'mixed spectrum'


def timbre(buffers):
    """Length word and spectrum word of a sound (all of its buffers)."""
    secs = [decay_seconds(b) for b in buffers]
    words = [length_word(s) for s in secs]
    if len(set(words)) > 1 and LENGTH_WORDS.index(max(words, key=LENGTH_WORDS.index)) - \
            LENGTH_WORDS.index(min(words, key=LENGTH_WORDS.index)) >= 2:
        lw = 'short to sustained'
    else:
        lw = words[-1]
    return '%s, %s' % (lw, spectrum_word(buffers[-1]))
