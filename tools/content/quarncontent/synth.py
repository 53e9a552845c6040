"""Voices of our offline sound-design renderer (all at 32 kHz, float64).

Analog voices follow the circuits of classic drum machines: a bridged-T
resonator struck by a pulse (kicks, toms, congas), filtered white noise
(snares, claps, maracas), six detuned square oscillators into band-pass
filters (hats, cymbals, cowbells) and pitch-swept oscillators (electronic
toms). Converter voices take a recording and impose a sampler's rate, bit
depth and filter. Every random value comes from a generator seeded from the
sound's name, so a render is exactly repeatable.
"""
import hashlib

import numpy as np
from scipy import signal

R = 32000


def rng_for(name):
    return np.random.default_rng(int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], 'little'))


def tvec(secs):
    return np.arange(int(secs * R)) / R


def _bp(x, lo, hi, order=2):
    hi = min(hi, R / 2 * 0.95)
    sos = signal.butter(order, [lo, hi], 'bandpass', fs=R, output='sos')
    return signal.sosfilt(sos, x)


def _hp(x, f, order=2):
    return signal.sosfilt(signal.butter(order, f, 'highpass', fs=R, output='sos'), x)


def _lp(x, f, order=2):
    return signal.sosfilt(signal.butter(order, min(f, R / 2 * 0.95), 'lowpass', fs=R, output='sos'), x)


def _phase(freq):
    return 2 * np.pi * np.cumsum(freq) / R


def _square(freq_hz, t, duty=0.5):
    ph = np.mod(freq_hz * t, 1.0)
    return np.where(ph < duty, 1.0, -1.0)


def resonator_hit(f0, decay, secs=None, sweep=0.0, sweep_t=0.01, click=0.3, drive=1.0, second=0.0,
                  rng=None, noise=0.0, noise_decay=0.01):
    """Bridged-T style struck resonator: decaying sine with a short pitch drop and a pulse click."""
    secs = secs or min(7.0, decay * 7 + 0.05)
    t = tvec(secs)
    f = f0 * (1 + sweep * np.exp(-t / sweep_t))
    ph = _phase(f)
    env = np.exp(-t / decay)
    y = np.sin(ph) * env
    if second:
        y += second * np.sin(ph * 1.5 + 0.3) * np.exp(-t / (decay * 0.5))
    pulse = np.exp(-t / 0.0012) * click
    y += _hp(pulse, 800) * 2
    if noise and rng is not None:
        y += noise * _bp(rng.standard_normal(len(t)), 1000, 9000) * np.exp(-t / noise_decay)
    if drive != 1.0:
        y = np.tanh(y * drive) / np.tanh(drive)
    return y


def noise_snare(tone_f=(180, 330), tone_decay=0.05, noise_decay=0.12, snappy=0.6, lo=1500, hi=9000,
                rng=None, secs=None, tone_mix=0.6):
    secs = secs or min(7.0, max(tone_decay, noise_decay) * 7 + 0.05)
    t = tvec(secs)
    tone = sum(np.sin(_phase(np.full(len(t), f) * (1 + 0.15 * np.exp(-t / 0.006)))) for f in tone_f) / len(tone_f)
    tone *= np.exp(-t / tone_decay) * tone_mix
    n = _bp(rng.standard_normal(len(t)), lo, hi) * np.exp(-t / noise_decay) * snappy * 1.6
    return tone + n + _hp(np.exp(-t / 0.001), 1000) * 0.4


def clap(rng, bursts=4, spacing=0.011, burst_decay=0.0035, tail=0.11, lo=800, hi=2600, secs=None):
    secs = secs or min(7.0, tail * 7 + bursts * spacing + 0.05)
    t = tvec(secs)
    env = np.zeros(len(t))
    for b in range(bursts):
        t0 = b * spacing * (1 + 0.12 * rng.standard_normal())
        t0 = max(0.0, t0)
        m = t >= t0
        env[m] += np.exp(-(t[m] - t0) / burst_decay) * (0.8 + 0.2 * rng.random())
    t_last = bursts * spacing
    m = t >= t_last
    env[m] += 0.7 * np.exp(-(t[m] - t_last) / tail)
    return _bp(rng.standard_normal(len(t)), lo, hi) * env


METAL_808 = (205.3, 304.4, 369.6, 522.7, 540.0, 800.0)


def metal(decay, freqs=METAL_808, scale=1.0, lo=7000, hi=15000, rng=None, noise=0.0, secs=None, attack=0.0):
    """Six square oscillators summed and band-passed, the hat and cymbal circuit."""
    secs = secs or min(7.0, decay * 7 + 0.03)
    t = tvec(secs)
    x = sum(_square(f * scale, t) for f in freqs) / len(freqs)
    if noise and rng is not None:
        x = x + noise * rng.standard_normal(len(t))
    y = _bp(x, lo, hi, 3)
    env = np.exp(-t / decay)
    if attack:
        env *= 1 - np.exp(-t / attack)
    return y * env


def cowbell(f1=540, f2=800, decay=0.12, rng=None):
    t = tvec(min(7.0, decay * 8 + 0.05))
    x = _square(f1, t) + _square(f2, t)
    y = _bp(x, 400, 3500, 2)
    env = 0.6 * np.exp(-t / 0.012) + 0.4 * np.exp(-t / decay)
    return y * env


def ping(f, decay, click=0.2, harmonics=((1.0, 1.0),), secs=None):
    """Struck high-Q resonator: claves, rims, woodblocks, slit drums."""
    secs = secs or min(7.0, decay * 8 + 0.03)
    t = tvec(secs)
    y = sum(a * np.sin(2 * np.pi * f * r * t) * np.exp(-t / (decay / r ** 0.5)) for r, a in harmonics)
    y += _hp(np.exp(-t / 0.0008), 2000) * click
    return y


def shaker(rng, attack=0.008, decay=0.05, lo=4000, hi=12000, grains=0, secs=None):
    secs = secs or min(7.0, attack + decay * 7 + 0.03)
    t = tvec(secs)
    env = (1 - np.exp(-t / attack)) * np.exp(-t / decay)
    n = rng.standard_normal(len(t))
    if grains:
        g = (rng.random(len(t)) < grains / R).astype(float)
        g = signal.lfilter([1], [1, -0.995], g)
        n = n * (0.4 + g)
    return _bp(n, lo, hi, 2) * env


def modal(f0, ratios, decays, amps, rng=None, strike=0.002, secs=None, noise=0.0, noise_band=(200, 2000)):
    """Sum of decaying modes (membranes, bars, plates)."""
    secs = secs or min(7.0, max(decays) * 6 + 0.05)
    t = tvec(secs)
    y = np.zeros(len(t))
    for r, d, a in zip(ratios, decays, amps):
        y += a * np.sin(2 * np.pi * f0 * r * t + 0.2 * r) * np.exp(-t / d)
    y *= 1 - np.exp(-t / strike)
    if noise and rng is not None:
        y += noise * _bp(rng.standard_normal(len(t)), *noise_band) * np.exp(-t / 0.02)
    return y


def sweep_tone(f_start, f_end, secs, shape='sine', curve=3.0, decay=None, lfo=0.0, lfo_rate=6.0):
    t = tvec(secs)
    k = t / secs
    f = f_end + (f_start - f_end) * np.exp(-curve * k)
    if lfo:
        f = f * (1 + lfo * np.sin(2 * np.pi * lfo_rate * t))
    ph = _phase(f)
    if shape == 'square':
        y = np.sign(np.sin(ph))
        y = _lp(y, 6000)
    elif shape == 'saw':
        y = 2 * np.mod(ph / (2 * np.pi), 1.0) - 1
        y = _lp(y, 7000)
    else:
        y = np.sin(ph)
    env = np.exp(-t / decay) if decay else np.minimum(1.0, (secs - t) / 0.05 + 0.0)
    return y * env


def noise_sweep(rng, secs, f_start, f_end, rising=True, q=4.0):
    """Noise through a moving band-pass (risers, falls, whooshes), block-wise."""
    t = tvec(secs)
    n = rng.standard_normal(len(t))
    out = np.zeros(len(t))
    blk = 256
    zi = None
    for b in range(0, len(t), blk):
        k = b / len(t)
        fc = f_start * (f_end / f_start) ** k
        bw = fc / q
        sos = signal.butter(2, [max(30, fc - bw), min(R / 2 * 0.95, fc + bw)], 'bandpass', fs=R, output='sos')
        if zi is None:
            zi = np.zeros((sos.shape[0], 2))
        out[b:b + blk], zi = signal.sosfilt(sos, n[b:b + blk], zi=zi)
    env = (t / secs) ** 2 if rising else np.exp(-t / (secs / 4))
    return out * env


# ------------------------------------------------------------------ converters

def converter(x, rate, bits, pre_lp=None, post_lp=None, pitch=1.0, companding=False, drive=1.0):
    """Impose a sampler's converter: optional pitch change, resampling without (or
    with) an anti-alias filter, bit reduction, output filter."""
    if pre_lp:
        x = _lp(x, pre_lp, 4)
    # playback at `pitch` and sample-and-hold at `rate`
    n_out = int(len(x) / pitch)
    pos = np.arange(n_out) * pitch
    x = np.interp(pos, np.arange(len(x)), x)
    step = R / rate
    held_idx = (np.floor(np.arange(len(x)) / step) * step).astype(int)
    x = x[np.minimum(held_idx, len(x) - 1)]
    peak = np.max(np.abs(x)) or 1.0
    x = x / peak
    if drive != 1.0:
        x = np.tanh(x * drive) / np.tanh(drive)
    q = 2 ** (bits - 1)
    if companding:
        mu = 255.0
        c = np.sign(x) * np.log1p(mu * np.abs(x)) / np.log1p(mu)
        c = np.round(c * q) / q
        x = np.sign(c) * (np.power(1 + mu, np.abs(c)) - 1) / mu
    else:
        x = np.round(x * q) / q
    if post_lp:
        x = _lp(x, post_lp, 2)
    return x * peak
