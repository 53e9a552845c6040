"""The 288 "Original / " sounds the plug-in synthesises when it builds its catalogue.

They are not stored; the pipeline renders them the same way only to give each a
timbre entry and to count their families.
"""
import multiprocessing

import numpy as np
from scipy import signal

from . import families as F

SOURCES = ['Analog', 'Digital', 'FX']
KITS = [['Circuit', 'Velvet', 'Wire', 'Ember', 'Hollow', 'Chrome', 'Dust', 'Pulse'],
        ['Vector', 'Prism', 'Ion', 'Quartz', 'Lattice', 'Pixel', 'Alloy', 'Phase'],
        ['Debris', 'Tidal', 'Spark', 'Fault', 'Orbit', 'Glass', 'Static', 'Comet']]
VOICING = [(1.0, 1.0, 0.38, 1.2, 1.4), (0.83, 1.34, 0.16, 0.68, 1.15), (1.21, 0.69, 0.65, 1.65, 2.25),
           (0.94, 0.83, 0.85, 1.31, 1.75), (0.74, 1.73, 0.22, 1.04, 2.76), (1.32, 1.11, 0.57, 0.53, 3.12),
           (1.08, 0.61, 0.92, 0.79, 1.94), (0.91, 1.51, 0.44, 1.88, 2.46)]
INSTRUMENTS = [('Kick', 51, 0.21, F.KICK), ('Snare', 172, 0.105, F.SNARE), ('Closed Hat', 4250, 0.038, F.HAT),
               ('Rim', 730, 0.045, F.RIM), ('Low Tom', 97, 0.23, F.TOM), ('Metal Hit', 486, 0.22, F.METAL),
               ('Clap', 166, 0.11, F.CLAP), ('Open Hat', 3200, 0.21, F.HAT), ('Shaker', 2900, 0.062, F.SHAKER),
               ('Clave', 1270, 0.047, F.WOOD), ('Bell', 536, 0.31, F.BELL), ('Zap', 310, 0.17, F.FX)]
R = 32000.0


def names():
    return [KITS[a][j] + ' ' + INSTRUMENTS[k][0] for a in range(3) for j in range(8) for k in range(12)]


_FAM = {KITS[a][j] + ' ' + INSTRUMENTS[k][0]: INSTRUMENTS[k][3]
        for a in range(3) for j in range(8) for k in range(12)}


def family(name):
    return _FAM[name]


def _draws(seed, n):
    out = np.empty(n)
    s = seed & 0xFFFFFFFFFFFF
    for i in range(n):
        s = (s * 0x5DEECE66D + 11) & 0xFFFFFFFFFFFF
        out[i] = min((s >> 16) / 4294967296.0, 0.9999999)
    return out


def render(a, k, j):
    tune, dec, T, W0, Q = VOICING[j]
    _, base_f, base_d, _ = INSTRUMENTS[k]
    Fq = base_f * tune
    tau = base_d * dec
    N = int((6 * tau + 0.03) * R)
    u = _draws(31 * k + j + 137 * a + 3401, N)
    t = np.arange(N) / R
    if k == 0:
        A, W = 0.022, 3.7 * W0
    elif k == 11:
        A, W = 0.064, 5.2 * W0
    else:
        A, W = 0.022, 0.26 * W0
    C = Q + 1.41 if a == 1 else 1.13
    env = np.exp(-t / tau)
    x = 2 * u - 1
    h = np.cumsum((1 + W * np.exp(-t / A)) * Fq * 2 * np.pi / R)
    S = np.sin(h)
    click = np.exp(-t / 0.004)
    p = np.concatenate([[0.0], x[:-1]])
    d = x - p
    c = 0.12 + 0.46 * T
    s = signal.lfilter([c], [1, -(1 - c)], x)
    phi = np.arange(1, N + 1) * (Fq * 2 * np.pi * C / R)
    if k == 0:
        V = 0.15 * np.sin(2 * h) * np.exp(-t / 0.034) + np.tanh((T + 1.15) * S)
    elif k == 1:
        V = 0.55 * S * np.exp(-t / 0.06) + (T + 0.65) * s + 0.24 * d
    elif k in (2, 7):
        V = 0.25 * np.sin(1.72 * h) * np.sin(2.31 * h) + 0.45 * d + 0.17 * np.sin(1.34 * h)
    elif k == 3:
        V = 0.37 * np.sin(1.64 * h) + 0.5 * S + 0.25 * np.sin(2.43 * h)
    elif k == 4:
        V = S + 0.23 * np.sin(1.53 * h) * np.exp(-t / 0.09)
    elif k in (5, 10):
        V = 0.24 * np.sin((0.22 * Q + 3.52) * h) + 0.28 * np.sin(2.71 * h) + 0.55 * S
    elif k == 6:
        g = np.where(t < 0.038, 1.5 * np.exp(-np.mod(t, 0.012) / 0.004), 0.0)
        V = np.minimum(g + 0.55, 1.7) * s
    elif k == 8:
        V = (1 - np.exp(-t / 0.009)) * d * (0.18 * np.sin(0.12 * h) + 0.8)
    elif k == 9:
        V = 0.28 * np.sin(1.4 * h) * np.exp(-t / 0.025) + 0.74 * S
    else:
        V = np.sin(0.85 * np.sin(phi) * env + h)
    if a == 1:
        m = np.sin(np.exp(-t / (0.66 * tau)) * np.sin(phi) * (2.6 * T + 1.1) + h)
        V = 0.32 * m + 0.58 * V if k in (2, 7, 8) else 0.76 * m + 0.33 * V
    elif a == 2:
        idx = (np.arange(N) // (j + 3)) * (j + 3)
        vv = np.sin(2 * np.sin(0.73 * phi) + Q * h) + T * s
        v = vv[idx]
        cc = np.cos(2.5 * np.sin(39 * t) + 2 * np.pi * t * (6 * j + 19))
        V = 0.65 * v * (0.48 * cc + 0.52) + 0.37 * V + 0.26 * np.sin((env + 1.37) * h)
    y = np.tanh((V * env + click * d * (0.24 * T + 0.13)) * (1 + 0.65 * T)) * np.minimum(t / 0.00065, 1)
    n = np.arange(min(100, N))
    y[N - 1 - n] *= n / 100.0
    w = min(N, 5760)
    M = np.sum(y[:w] ** 2) / w if N >= 2 else np.sum(y[:w] ** 2)
    g = min(0.17 / np.sqrt(max(M, 1e-10)), 0.89 / max(np.max(np.abs(y)), 1e-5))
    return (y * g).astype(np.float32).astype(np.float64)


def _one(akj):
    return render(*akj)


def render_all(jobs):
    keys = [(a, k, j) for a in range(3) for j in range(8) for k in range(12)]
    with multiprocessing.Pool(jobs) as pool:
        bufs = pool.map(_one, keys)
    return list(zip(names(), bufs))
