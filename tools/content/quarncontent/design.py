"""The design sounds: circuit studies of classic drum machines, converter studies
of our own recordings, style kits and effects."""
import json
import multiprocessing
import os

import numpy as np

from . import audio, synth as S, families as F

CIRCUIT = 'circuit model'
CONVERTER = 'converter study'
DESIGN = 'synthesis'


def knob(v, lo, hi):
    return lo + (hi - lo) * v / 100.0


# ------------------------------------------------------------------ voices

def v_kick(rng, f0=50, decay=0.3, sweep=2.5, sweep_t=0.012, click=0.4, drive=1.5, noise=0.0):
    return S.resonator_hit(f0, decay, sweep=sweep, sweep_t=sweep_t, click=click, drive=drive, rng=rng,
                           noise=noise, noise_decay=0.006)


def v_tom(rng, f0=120, decay=0.25, sweep=0.6, sweep_t=0.03, click=0.2, drive=1.2, noise=0.0, second=0.15):
    return S.resonator_hit(f0, decay, sweep=sweep, sweep_t=sweep_t, click=click, drive=drive, rng=rng,
                           noise=noise, noise_decay=0.02, second=second)


def v_snare(rng, f1=180, f2=330, tone_decay=0.05, noise_decay=0.12, snappy=0.6, lo=1500, hi=9000, tone_mix=0.6):
    return S.noise_snare((f1, f2), tone_decay, noise_decay, snappy, lo, hi, rng=rng, tone_mix=tone_mix)


def v_clap(rng, bursts=4, spacing=0.011, burst_decay=0.0035, tail=0.11, lo=800, hi=2600):
    return S.clap(rng, bursts, spacing, burst_decay, tail, lo, hi)


def v_metal(rng, decay=0.05, scale=1.0, lo=7000, hi=15000, noise=0.0, attack=0.0, freqs=None):
    return S.metal(decay, tuple(freqs) if freqs else S.METAL_808, scale, lo, hi, rng=rng, noise=noise,
                   attack=attack)


def v_cowbell(rng, f1=540, f2=800, decay=0.12):
    return S.cowbell(f1, f2, decay)


def v_ping(rng, f=2500, decay=0.03, click=0.2, harmonics=((1.0, 1.0),)):
    return S.ping(f, decay, click, tuple(tuple(h) for h in harmonics))


def v_shaker(rng, attack=0.008, decay=0.05, lo=4000, hi=12000, grains=0):
    return S.shaker(rng, attack, decay, lo, hi, grains)


def v_modal(rng, f0=100, ratios=(1,), decays=(0.3,), amps=(1,), strike=0.002, noise=0.0, band=(200, 2000)):
    return S.modal(f0, ratios, decays, amps, rng=rng, strike=strike, noise=noise, noise_band=tuple(band))


def v_simmons(rng, f0=110, decay=0.35, sweep=1.8, sweep_t=0.08, noise=0.25, lo=300, hi=4000):
    t = S.tvec(min(7.0, decay * 7))
    f = f0 * (1 + sweep * np.exp(-t / sweep_t))
    tone = np.sin(S._phase(f)) * np.exp(-t / decay)
    n = S._bp(rng.standard_normal(len(t)), lo, hi) * np.exp(-t / (decay * 0.35)) * noise
    return np.tanh((tone + n) * 1.6)


def v_sweep(rng, f_start=400, f_end=2000, secs=1.0, shape='sine', curve=3.0, decay=None, lfo=0.0, lfo_rate=6.0):
    return S.sweep_tone(f_start, f_end, secs, shape, curve, decay, lfo, lfo_rate)


def v_noise_sweep(rng, secs=1.5, f_start=300, f_end=8000, rising=True, q=4.0):
    return S.noise_sweep(rng, secs, f_start, f_end, rising, q)


def v_impact(rng, f0=45, decay=0.8, noise_decay=0.3):
    t = S.tvec(min(7.0, decay * 6))
    boom = np.sin(S._phase(f0 * (1 + 3 * np.exp(-t / 0.02)))) * np.exp(-t / decay)
    n = S._lp(rng.standard_normal(len(t)), 3000) * np.exp(-t / noise_decay) * 0.6
    return np.tanh((boom + n) * 2.0)


def v_glitch(rng, secs=0.4, grain=0.012, bits=4):
    t = S.tvec(secs)
    n = len(t)
    g = max(1, int(grain * S.R))
    y = np.zeros(n)
    for b in range(0, n, g):
        f = 200 * 2 ** (rng.random() * 5)
        seg = np.sign(np.sin(2 * np.pi * f * t[:min(g, n - b)])) * (rng.random() ** 0.5)
        y[b:b + g] = seg
    q = 2 ** (bits - 1)
    return np.round(y * np.exp(-t / (secs / 2)) * q) / q


def v_bass(rng, f0=55, decay=1.2, sweep=0.4, drive=1.3, harm=0.0):
    t = S.tvec(min(7.0, decay * 5))
    ph = S._phase(f0 * (1 + sweep * np.exp(-t / 0.015)))
    y = np.sin(ph) + harm * np.sin(2 * ph) * np.exp(-t / 0.2)
    return np.tanh(y * np.exp(-t / decay) * drive)


def v_converter(rng, source=None, rate=26040, bits=12, pre_lp=None, post_lp=None, pitch=1.0, companding=False,
                drive=1.0):
    return S.converter(source, rate, bits, pre_lp, post_lp, pitch, companding, drive)


def v_mix(rng, parts=()):
    """Sum of other voices: [(voice, params, gain)]."""
    ys = [VOICES[v](rng, **p) * g for v, p, g in parts]
    n = max(len(y) for y in ys)
    out = np.zeros(n)
    for y in ys:
        out[:len(y)] += y
    return out


def v_crush(rng, inner='kick', params=None, rate=16000, bits=8):
    y = VOICES[inner](rng, **(params or {}))
    return S.converter(y, rate, bits)


VOICES = {k[2:]: v for k, v in globals().items() if k.startswith('v_')}


# ------------------------------------------------------------------ catalogue

def entry(name, family, category, collection, method, voice, **params):
    return dict(name=name, family=family, category=category, collection=collection, method=method,
                voice=voice, params=params)


def tr808():
    C, cat, m = 'Classic / TR-808 Study', 'Analog', CIRCUIT
    out = []
    for tone in (0, 25, 50, 75, 100):
        for dec in (25, 50, 75, 100):
            out.append(entry('TR-808 Kick %d / %d' % (tone, dec), F.KICK, cat, C, m, 'kick',
                             f0=knob(tone, 46, 58), decay=knob(dec, 0.12, 0.9), sweep=1.2, sweep_t=0.008,
                             click=knob(tone, 0.15, 0.7), drive=1.1))
    for tone in (0, 25, 50, 75, 100):
        for snappy in (0, 25, 50, 75, 100):
            out.append(entry('TR-808 Snare %d / %d' % (tone, snappy), F.SNARE, cat, C, m, 'snare',
                             f1=knob(tone, 160, 200), f2=knob(tone, 300, 360), tone_decay=knob(tone, 0.07, 0.035),
                             noise_decay=0.09, snappy=knob(snappy, 0.1, 0.9), lo=1800, hi=9000,
                             tone_mix=knob(tone, 0.75, 0.45)))
    for drum, base in (('Low Tom', 80), ('Mid Tom', 120), ('High Tom', 175),
                       ('Low Conga', 190), ('Mid Conga', 260), ('High Conga', 370)):
        conga = 'Conga' in drum
        for tune in (0, 25, 50, 75, 100):
            out.append(entry('TR-808 %s %d' % (drum, tune), F.HAND if conga else F.TOM, cat, C, m, 'tom',
                             f0=base * knob(tune, 0.8, 1.25), decay=0.18 if conga else 0.32, sweep=0.15,
                             sweep_t=0.02, click=0.25, drive=1.05, second=0.0,
                             noise=0.0 if conga else 0.05))
    for dec in (0, 25, 50, 75, 100):
        out.append(entry('TR-808 Open Hat %d' % dec, F.HAT, cat, C, m, 'metal', decay=knob(dec, 0.09, 0.5),
                         lo=7500, hi=15000))
    for tone in (0, 50, 100):
        for dec in (25, 50, 100):
            out.append(entry('TR-808 Cymbal %d / %d' % (tone, dec), F.METAL, cat, C, m, 'metal',
                             decay=knob(dec, 0.3, 1.6), lo=knob(tone, 3500, 6500), hi=15000))
    out += [entry('TR-808 Pedal Hat', F.HAT, cat, C, m, 'metal', decay=0.03, lo=7500, hi=14000, attack=0.002),
            entry('TR-808 Cowbell Study', F.BELL, cat, C, m, 'cowbell', f1=540, f2=800, decay=0.1),
            entry('TR-808 Claves', F.WOOD, cat, C, m, 'ping', f=2500, decay=0.025),
            entry('TR-808 Maracas', F.SHAKER, cat, C, m, 'shaker', attack=0.002, decay=0.025, lo=5000, hi=14000),
            entry('TR-808 Rimshot Study', F.RIM, cat, C, m, 'ping', f=1700, decay=0.012, click=0.5,
                  harmonics=((1.0, 1.0), (0.27, 0.6))),
            entry('TR-808 Hand Clap Study', F.CLAP, cat, C, m, 'clap', bursts=4, spacing=0.009, tail=0.14,
                  lo=900, hi=2400)]
    return out


def tr909():
    C, cat, m = 'Classic / TR-909 Study', 'Analog', CIRCUIT
    out = [entry('TR-909 Study Kick', F.KICK, cat, C, m, 'kick', f0=52, decay=0.32, sweep=3.5, sweep_t=0.01,
                 click=0.8, drive=2.2, noise=0.3),
           entry('TR-909 Study Kick Short', F.KICK, cat, C, m, 'kick', f0=54, decay=0.16, sweep=3.5,
                 sweep_t=0.01, click=0.8, drive=2.4, noise=0.3),
           entry('TR-909 Study Kick Long', F.KICK, cat, C, m, 'kick', f0=48, decay=0.6, sweep=3.0, sweep_t=0.012,
                 click=0.6, drive=2.0, noise=0.2),
           entry('TR-909 Study Kick Attack', F.KICK, cat, C, m, 'kick', f0=55, decay=0.28, sweep=4.5,
                 sweep_t=0.008, click=1.2, drive=2.8, noise=0.5),
           entry('TR-909 Study Kick Low Tune', F.KICK, cat, C, m, 'kick', f0=44, decay=0.4, sweep=3.0,
                 sweep_t=0.012, click=0.7, drive=2.0, noise=0.3),
           entry('TR-909 Study Snare', F.SNARE, cat, C, m, 'snare', f1=190, f2=340, tone_decay=0.04,
                 noise_decay=0.14, snappy=0.8, lo=2000, hi=11000, tone_mix=0.7),
           entry('TR-909 Study Snare Snappy', F.SNARE, cat, C, m, 'snare', f1=200, f2=350, tone_decay=0.03,
                 noise_decay=0.2, snappy=1.0, lo=2500, hi=12000, tone_mix=0.5),
           entry('TR-909 Study Snare Tight', F.SNARE, cat, C, m, 'snare', f1=220, f2=380, tone_decay=0.025,
                 noise_decay=0.07, snappy=0.7, lo=2500, hi=12000, tone_mix=0.8),
           entry('TR-909 Study Clap', F.CLAP, cat, C, m, 'clap', bursts=4, spacing=0.01, burst_decay=0.004,
                 tail=0.16, lo=1000, hi=3200),
           entry('TR-909 Study Clap Short', F.CLAP, cat, C, m, 'clap', bursts=3, spacing=0.009,
                 burst_decay=0.003, tail=0.08, lo=1100, hi=3400),
           entry('TR-909 Study Rim', F.RIM, cat, C, m, 'ping', f=1900, decay=0.01, click=0.6,
                 harmonics=((1.0, 1.0), (0.53, 0.5), (1.62, 0.3)))]
    for drum, f0 in (('Low Tom', 95), ('Mid Tom', 135), ('High Tom', 190)):
        out.append(entry('TR-909 Study %s' % drum, F.TOM, cat, C, m, 'tom', f0=f0, decay=0.3, sweep=0.9,
                         sweep_t=0.04, click=0.3, drive=1.6, noise=0.15))
        out.append(entry('TR-909 Study %s Short' % drum, F.TOM, cat, C, m, 'tom', f0=f0 * 1.05, decay=0.15,
                         sweep=0.9, sweep_t=0.03, click=0.3, drive=1.8, noise=0.15))
    out += [entry('TR-909 Study Closed Hat', F.HAT, cat, C, m, 'crush', inner='metal',
                  params=dict(decay=0.035, scale=1.6, lo=6500, hi=15000, noise=0.6), rate=32000, bits=6),
            entry('TR-909 Study Open Hat', F.HAT, cat, C, m, 'crush', inner='metal',
                  params=dict(decay=0.3, scale=1.6, lo=6000, hi=15000, noise=0.6), rate=32000, bits=6),
            entry('TR-909 Study Ride', F.METAL, cat, C, m, 'crush', inner='metal',
                  params=dict(decay=1.1, scale=2.3, lo=3500, hi=14000, noise=0.35), rate=32000, bits=6),
            entry('TR-909 Study Crash', F.METAL, cat, C, m, 'crush', inner='metal',
                  params=dict(decay=1.4, scale=1.9, lo=2500, hi=15000, noise=0.9), rate=32000, bits=6)]
    return out


def small_machines():
    out = []
    C, cat, m = 'Classic / TR-606 Study', 'Analog', CIRCUIT
    out += [entry('TR-606 Study Kick', F.KICK, cat, C, m, 'kick', f0=60, decay=0.14, sweep=1.5, sweep_t=0.006,
                  click=0.5, drive=1.4),
            entry('TR-606 Study Snare', F.SNARE, cat, C, m, 'snare', f1=230, f2=400, tone_decay=0.03,
                  noise_decay=0.09, snappy=0.9, lo=2500, hi=12000, tone_mix=0.5),
            entry('TR-606 Study Closed Hat', F.HAT, cat, C, m, 'metal', decay=0.025, scale=1.15, lo=8000,
                  hi=15000),
            entry('TR-606 Study Open Hat', F.HAT, cat, C, m, 'metal', decay=0.2, scale=1.15, lo=8000, hi=15000),
            entry('TR-606 Study Low Tom', F.TOM, cat, C, m, 'tom', f0=105, decay=0.16, sweep=0.3, sweep_t=0.02),
            entry('TR-606 Study High Tom', F.TOM, cat, C, m, 'tom', f0=160, decay=0.14, sweep=0.3, sweep_t=0.02),
            entry('TR-606 Study Cymbal', F.METAL, cat, C, m, 'metal', decay=0.8, scale=1.15, lo=4500, hi=15000),
            entry('TR-606 Mod Siren Sweep', F.FX, 'FX', C, m, 'sweep', f_start=1800, f_end=300, secs=1.6,
                  shape='square', curve=2.0, lfo=0.25, lfo_rate=7.0),
            entry('TR-606 Mod Kick Drive', F.KICK, cat, C, m, 'kick', f0=58, decay=0.22, sweep=2.5, sweep_t=0.006,
                  click=0.9, drive=4.0),
            entry('TR-606 Mod Snare Noise', F.SNARE, cat, C, m, 'snare', f1=210, f2=380, tone_decay=0.02,
                  noise_decay=0.25, snappy=1.2, lo=1500, hi=13000, tone_mix=0.3),
            entry('TR-606 Mod Tom Zap', F.TOM, cat, C, m, 'tom', f0=140, decay=0.2, sweep=3.0, sweep_t=0.03)]
    C = 'Classic / CR-78 Study'
    out += [entry('CR-78 Study Kick', F.KICK, cat, C, m, 'kick', f0=62, decay=0.12, sweep=0.3, sweep_t=0.01,
                  click=0.2, drive=1.0),
            entry('CR-78 Study Snare', F.SNARE, cat, C, m, 'snare', f1=240, f2=480, tone_decay=0.03,
                  noise_decay=0.06, snappy=0.6, lo=1200, hi=7000, tone_mix=0.7),
            entry('CR-78 Study Rim', F.RIM, cat, C, m, 'ping', f=1500, decay=0.008, click=0.4),
            entry('CR-78 Study Closed Hat', F.HAT, cat, C, m, 'metal', decay=0.02, scale=1.4, lo=7000, hi=13000,
                  noise=0.3),
            entry('CR-78 Study Open Hat', F.HAT, cat, C, m, 'metal', decay=0.16, scale=1.4, lo=7000, hi=13000,
                  noise=0.3),
            entry('CR-78 Study Cymbal', F.METAL, cat, C, m, 'metal', decay=0.9, scale=1.3, lo=3000, hi=12000,
                  noise=0.4),
            entry('CR-78 Study Low Conga', F.HAND, cat, C, m, 'tom', f0=200, decay=0.12, sweep=0.1, sweep_t=0.01,
                  click=0.15, second=0.0),
            entry('CR-78 Study High Conga', F.HAND, cat, C, m, 'tom', f0=300, decay=0.1, sweep=0.1, sweep_t=0.01,
                  click=0.15, second=0.0),
            entry('CR-78 Study Low Bongo', F.HAND, cat, C, m, 'tom', f0=390, decay=0.06, sweep=0.1,
                  sweep_t=0.005, click=0.2, second=0.0),
            entry('CR-78 Study High Bongo', F.HAND, cat, C, m, 'tom', f0=520, decay=0.05, sweep=0.1,
                  sweep_t=0.005, click=0.2, second=0.0),
            entry('CR-78 Study Cowbell', F.BELL, cat, C, m, 'cowbell', f1=610, f2=910, decay=0.07),
            entry('CR-78 Study Claves', F.WOOD, cat, C, m, 'ping', f=2200, decay=0.03),
            entry('CR-78 Study Guiro', F.WOOD, cat, C, m, 'shaker', attack=0.03, decay=0.05, lo=1500, hi=6000,
                  grains=180),
            entry('CR-78 Study Maracas', F.SHAKER, cat, C, m, 'shaker', attack=0.003, decay=0.03, lo=6000,
                  hi=14000),
            entry('CR-78 Study Tambourine', F.SHAKER, cat, C, m, 'mix',
                  parts=[('metal', dict(decay=0.12, scale=3.1, lo=6000, hi=15000), 0.7),
                         ('shaker', dict(attack=0.002, decay=0.08, lo=5000, hi=14000), 0.6)])]
    C = 'Classic / KR-55 Study'
    out += [entry('KR-55 Study Kick', F.KICK, cat, C, m, 'kick', f0=66, decay=0.15, sweep=0.6, sweep_t=0.01,
                  click=0.3, drive=1.2),
            entry('KR-55 Study Snare', F.SNARE, cat, C, m, 'snare', f1=210, f2=410, tone_decay=0.035,
                  noise_decay=0.08, snappy=0.7, lo=1500, hi=8000, tone_mix=0.65),
            entry('KR-55 Study Rim', F.RIM, cat, C, m, 'ping', f=1650, decay=0.01, click=0.4),
            entry('KR-55 Study Closed Hat', F.HAT, cat, C, m, 'metal', decay=0.025, scale=1.25, lo=6500,
                  hi=14000, noise=0.5),
            entry('KR-55 Study Open Hat', F.HAT, cat, C, m, 'metal', decay=0.2, scale=1.25, lo=6500, hi=14000,
                  noise=0.5),
            entry('KR-55 Study Cymbal', F.METAL, cat, C, m, 'metal', decay=0.8, scale=1.25, lo=3500, hi=14000,
                  noise=0.5),
            entry('KR-55 Study Low Tom', F.TOM, cat, C, m, 'tom', f0=110, decay=0.2, sweep=0.2, sweep_t=0.02),
            entry('KR-55 Study High Tom', F.TOM, cat, C, m, 'tom', f0=170, decay=0.16, sweep=0.2, sweep_t=0.02),
            entry('KR-55 Study Cowbell', F.BELL, cat, C, m, 'cowbell', f1=560, f2=845, decay=0.09),
            entry('KR-55 Study Claves', F.WOOD, cat, C, m, 'ping', f=2400, decay=0.028),
            entry('KR-55 Study Clap', F.CLAP, cat, C, m, 'clap', bursts=3, spacing=0.012, tail=0.09)]
    C = 'Classic / SDS 7 Study'
    for drum, f0, dec in (('High Tom', 230, 0.35), ('Mid Tom', 165, 0.4), ('Low Tom', 115, 0.5),
                          ('Floor Tom', 80, 0.6)):
        out.append(entry('SDS 7 Study %s' % drum, F.TOM, cat, C, m, 'simmons', f0=f0, decay=dec, sweep=1.8,
                         sweep_t=0.09, noise=0.3))
        out.append(entry('SDS 7 Study %s Bend' % drum, F.TOM, cat, C, m, 'simmons', f0=f0 * 0.8, decay=dec,
                         sweep=3.5, sweep_t=0.18, noise=0.2))
    out += [entry('SDS 7 Study Kick', F.KICK, cat, C, m, 'simmons', f0=55, decay=0.35, sweep=2.5, sweep_t=0.03,
                  noise=0.15, lo=200, hi=2500),
            entry('SDS 7 Study Kick Hard', F.KICK, cat, C, m, 'simmons', f0=60, decay=0.3, sweep=4.0,
                  sweep_t=0.02, noise=0.3, lo=300, hi=3000),
            entry('SDS 7 Study Snare', F.SNARE, cat, C, m, 'mix',
                  parts=[('simmons', dict(f0=200, decay=0.2, sweep=1.2, sweep_t=0.04, noise=0.9, lo=800,
                                          hi=9000), 1.0)]),
            entry('SDS 7 Study Snare Electric', F.SNARE, cat, C, m, 'mix',
                  parts=[('simmons', dict(f0=240, decay=0.15, sweep=2.0, sweep_t=0.03, noise=1.2, lo=1500,
                                          hi=10000), 1.0)]),
            entry('SDS 7 Study Closed Hat', F.HAT, cat, C, m, 'metal', decay=0.03, scale=2.0, lo=6000, hi=15000,
                  noise=1.0),
            entry('SDS 7 Study Open Hat', F.HAT, cat, C, m, 'metal', decay=0.3, scale=2.0, lo=6000, hi=15000,
                  noise=1.0),
            entry('SDS 7 Study Crash', F.METAL, cat, C, m, 'metal', decay=1.5, scale=2.2, lo=2500, hi=15000,
                  noise=1.2),
            entry('SDS 7 Study Ride', F.METAL, cat, C, m, 'metal', decay=1.1, scale=2.6, lo=4000, hi=15000,
                  noise=0.5),
            entry('SDS 7 Study Clap', F.CLAP, cat, C, m, 'clap', bursts=5, spacing=0.008, tail=0.12, lo=900,
                  hi=4000)]
    return out


# converter studies of our own recordings: (machine, rate, bits, pre-lp, post-lp, pitch, companding, drive)
MACHINES = [
    ('SP-1200', 26040, 12, None, 13000, 1.0, False, 1.2),
    ('MPC60', 40000, 12, 15000, 14000, 1.0, False, 1.3),
    ('MPC3000', 44100, 16, 15000, 13500, 1.0, False, 1.5),
    ('LinnDrum', 28000, 8, 11000, 11000, 1.0, True, 1.0),
    ('TR-626', 25000, 8, 10000, 10000, 1.0, True, 1.0),
    ('SP-12', 27500, 12, None, 12000, 0.94, False, 1.1),
    ('S900', 30000, 12, 12000, 12000, 1.0, False, 1.0),
    ('Mirage', 22000, 8, 8000, 9000, 1.0, False, 1.2),
]
# instrument of the study -> (family, preferred recording collections, name words to look for)
PIECES = [
    ('Kick', F.KICK, ('Studio / Rock Kit', 'Studio / Pacific Kit', 'Studio / Black Pearl', 'Studio / Red Zeppelin',
                      'Studio / General MIDI Kits'), ()),
    ('Snare', F.SNARE, ('Studio / Rock Kit', 'Studio / Pacific Kit', 'Studio / Red Zeppelin', 'Studio / Black Pearl',
                        'Studio / General MIDI Kits'), ('Snare',)),
    ('Closed Hat', F.HAT, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ('Closed',)),
    ('Open Hat', F.HAT, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ('Open',)),
    ('Rim', F.RIM, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ()),
    ('Clap', F.CLAP, ('Studio / Session Percussion', 'Studio / General MIDI Kits', 'Field / Audiophob',
                      'Hardware / LMMS Drums'), ()),
    ('Low Tom', F.TOM, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ('Floor', 'Low')),
    ('Mid Tom', F.TOM, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ('Tom 2', 'Mid')),
    ('High Tom', F.TOM, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'),
     ('Tom 1', 'High', 'Hi')),
    ('Ride', F.METAL, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ('Ride',)),
    ('Crash', F.METAL, ('Studio / Rock Kit', 'Studio / Black Pearl', 'Studio / General MIDI Kits'), ('Crash',)),
    ('Cowbell', F.BELL, ('Acoustic / World & orchestra', 'Studio / Rock Kit'), ('Cowbell',)),
    ('Maracas', F.SHAKER, ('Acoustic / World & orchestra', 'Studio / Session Percussion'), ('Maracas',)),
    ('Tambourine', F.SHAKER, ('Acoustic / World & orchestra',), ('Tambourine',)),
    ('Conga', F.HAND, ('Acoustic / World & orchestra', 'Studio / Session Percussion'), ('Conga',)),
    ('Woodblock', F.WOOD, ('Acoustic / World & orchestra',), ('Wood Block', 'Woodblock')),
    ('Claves', F.WOOD, ('Acoustic / World & orchestra', 'Studio / Session Percussion'), ('Claves',)),
]


def converter_studies(recordings):
    """Entries for each machine and piece; the k-th machine takes the k-th matching recording,
    so the machines colour different recordings."""
    out = []
    for mi, (mach, rate, bits, pre, post, pitch, comp, drive) in enumerate(MACHINES):
        C = 'Classic / %s Study' % mach
        for piece, fam, colls, words in PIECES:
            pool = []
            for coll in colls:
                for r in recordings:
                    rc = r['collection'] if r['doc'] == 'expansion' else 'Acoustic / World & orchestra'
                    if rc == coll and r['family'] == fam and (not words or any(w in r['name'] for w in words)):
                        pool.append(r)
            if not pool:
                continue
            picks = [pool[mi % len(pool)]]
            if piece in ('Kick', 'Snare'):
                picks.append(pool[(mi + 3) % len(pool)])
            for k, r in enumerate(picks):
                name = '%s Study %s' % (mach, piece) + ('' if k == 0 else ' %d' % (k + 1))
                e = entry(name, fam, 'Digital', C, CONVERTER, 'converter', rate=rate, bits=bits, pre_lp=pre,
                          post_lp=post, pitch=pitch, companding=comp, drive=drive)
                e['source_of'] = r
                out.append(e)
    return out


def styles():
    out = []
    A, D = 'Analog', 'Digital'
    kits = {
        'Techno': dict(kf=50, kd=0.35, kdrive=3.0, sf=200, sn=0.13, hat=1.3, cat=A),
        'House': dict(kf=55, kd=0.3, kdrive=2.0, sf=190, sn=0.16, hat=1.0, cat=A),
        'Trap': dict(kf=42, kd=1.4, kdrive=1.4, sf=230, sn=0.1, hat=1.8, cat=D),
        'Electro': dict(kf=48, kd=0.5, kdrive=1.6, sf=250, sn=0.09, hat=1.15, cat=A),
        'Drum & Bass': dict(kf=58, kd=0.2, kdrive=2.5, sf=260, sn=0.12, hat=1.5, cat=D),
        'Dub': dict(kf=45, kd=0.6, kdrive=1.2, sf=170, sn=0.2, hat=0.9, cat=A),
        'Industrial': dict(kf=52, kd=0.4, kdrive=5.0, sf=210, sn=0.22, hat=2.2, cat=D),
        'Minimal': dict(kf=60, kd=0.15, kdrive=1.3, sf=300, sn=0.06, hat=1.7, cat=A),
        'Lo-Fi': dict(kf=54, kd=0.25, kdrive=1.8, sf=200, sn=0.12, hat=1.1, cat=D),
        'Synth Pop': dict(kf=56, kd=0.28, kdrive=1.6, sf=220, sn=0.15, hat=1.3, cat=A),
    }
    for style, p in kits.items():
        C = 'Style / ' + style
        cat = p['cat']
        crush = style in ('Lo-Fi', 'Industrial')

        def e(name, fam, voice, **kw):
            if crush:
                return entry('%s %s' % (style, name), fam, cat, C, DESIGN, 'crush', inner=voice, params=kw,
                             rate=16000 if style == 'Lo-Fi' else 22000, bits=8 if style == 'Lo-Fi' else 6)
            return entry('%s %s' % (style, name), fam, cat, C, DESIGN, voice, **kw)
        out += [e('Kick', F.KICK, 'kick', f0=p['kf'], decay=p['kd'], sweep=3.0, sweep_t=0.01, click=0.6,
                  drive=p['kdrive']),
                e('Kick Alt', F.KICK, 'kick', f0=p['kf'] * 1.1, decay=p['kd'] * 0.7, sweep=4.0, sweep_t=0.008,
                  click=0.9, drive=p['kdrive'] * 1.3, noise=0.3),
                e('Snare', F.SNARE, 'snare', f1=p['sf'], f2=p['sf'] * 1.8, tone_decay=0.04, noise_decay=p['sn'],
                  snappy=0.8, lo=1800, hi=11000),
                e('Snare Alt', F.SNARE, 'snare', f1=p['sf'] * 1.15, f2=p['sf'] * 2.0, tone_decay=0.03,
                  noise_decay=p['sn'] * 1.4, snappy=1.0, lo=2500, hi=12000, tone_mix=0.4),
                e('Clap', F.CLAP, 'clap', bursts=4, spacing=0.010, tail=p['sn'] * 1.2, lo=900, hi=3000),
                e('Closed Hat', F.HAT, 'metal', decay=0.03, scale=p['hat'], lo=7000, hi=15000, noise=0.4),
                e('Open Hat', F.HAT, 'metal', decay=0.25, scale=p['hat'], lo=7000, hi=15000, noise=0.4),
                e('Rim', F.RIM, 'ping', f=1600 * p['hat'] ** 0.3, decay=0.012, click=0.5,
                  harmonics=((1.0, 1.0), (0.5, 0.4))),
                e('Tom', F.TOM, 'tom', f0=p['kf'] * 2.4, decay=0.25, sweep=1.0, sweep_t=0.04, drive=1.5),
                e('Perc', F.WOOD, 'ping', f=900 * p['hat'], decay=0.04, click=0.3,
                  harmonics=((1.0, 1.0), (2.7, 0.3))),
                e('Cymbal', F.METAL, 'metal', decay=1.0, scale=p['hat'] * 1.4, lo=3000, hi=15000, noise=0.6),
                e('Shaker', F.SHAKER, 'shaker', attack=0.01, decay=0.04, lo=5000, hi=13000),
                e('Bell', F.BELL, 'cowbell', f1=540 * p['hat'], f2=800 * p['hat'], decay=0.15),
                e('Zap', F.FX, 'sweep', f_start=3000 * p['hat'], f_end=80, secs=0.25, curve=6.0, decay=0.08),
                e('Sub Bass', F.BASS, 'bass', f0=p['kf'] * 1.1, decay=0.9, sweep=0.6, drive=p['kdrive'] * 0.8)]
    # acoustic instruments the sources do not hold, made by physical modelling
    C = 'Style / Session Percussion Models'
    out += [entry('Session Egg Shaker Soft', F.SHAKER, 'Acoustic', C, DESIGN, 'shaker', attack=0.018, decay=0.045,
                  lo=3500, hi=11000, grains=900),
            entry('Session Egg Shaker Fast', F.SHAKER, 'Acoustic', C, DESIGN, 'shaker', attack=0.004, decay=0.025,
                  lo=4500, hi=13000, grains=1500),
            entry('Session Egg Shaker Accent', F.SHAKER, 'Acoustic', C, DESIGN, 'shaker', attack=0.006,
                  decay=0.06, lo=3000, hi=12000, grains=1200),
            entry('Session Cajón Flamenco 1', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=78,
                  ratios=(1, 1.58, 2.3, 3.1), decays=(0.2, 0.09, 0.05, 0.03), amps=(1, 0.5, 0.3, 0.2),
                  noise=0.9, band=(1500, 7000)),
            entry('Session Cajón Flamenco 2', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=92,
                  ratios=(1, 1.58, 2.3, 3.1), decays=(0.12, 0.07, 0.04, 0.03), amps=(0.6, 0.5, 0.4, 0.3),
                  noise=1.4, band=(2000, 8000)),
            entry('Session Cajón Bass', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=68, ratios=(1, 1.6, 2.4),
                  decays=(0.28, 0.1, 0.05), amps=(1, 0.3, 0.1), noise=0.3, band=(800, 4000)),
            entry('Session Darbuka Doum', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=115,
                  ratios=(1, 1.59, 2.14, 2.65), decays=(0.35, 0.15, 0.1, 0.07), amps=(1, 0.4, 0.25, 0.15),
                  noise=0.15),
            entry('Session Darbuka Tak', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=420,
                  ratios=(1, 1.59, 2.14, 2.65, 3.5), decays=(0.06, 0.05, 0.04, 0.03, 0.02),
                  amps=(0.6, 0.5, 0.5, 0.4, 0.3), noise=0.6, band=(2500, 9000), strike=0.0005),
            entry('Session Darbuka Ka', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=380,
                  ratios=(1, 1.59, 2.14, 2.65), decays=(0.04, 0.03, 0.025, 0.02), amps=(0.5, 0.5, 0.4, 0.3),
                  noise=0.8, band=(2000, 8000), strike=0.0005)]
    C = 'Style / World Percussion Models'
    out += [entry('Frame Drum', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=72, ratios=(1, 1.59, 2.14, 2.3, 2.65),
                  decays=(0.5, 0.25, 0.15, 0.12, 0.1), amps=(1, 0.45, 0.3, 0.2, 0.15), noise=0.2),
            entry('Frame Drum Rim', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=310, ratios=(1, 1.59, 2.14, 2.65),
                  decays=(0.08, 0.06, 0.05, 0.04), amps=(0.6, 0.5, 0.4, 0.3), noise=0.5, band=(1500, 6000)),
            entry('Frame Drum Low', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=58, ratios=(1, 1.59, 2.14),
                  decays=(0.7, 0.3, 0.15), amps=(1, 0.4, 0.2), noise=0.15),
            entry('Slit Drum', F.WOOD, 'Acoustic', C, DESIGN, 'modal', f0=290, ratios=(1, 2.76, 5.4),
                  decays=(0.35, 0.08, 0.03), amps=(1, 0.3, 0.1), strike=0.001, noise=0.1),
            entry('Slit Drum High', F.WOOD, 'Acoustic', C, DESIGN, 'modal', f0=410, ratios=(1, 2.76, 5.4),
                  decays=(0.28, 0.07, 0.03), amps=(1, 0.3, 0.1), strike=0.001, noise=0.1),
            entry('Slit Drum Low', F.WOOD, 'Acoustic', C, DESIGN, 'modal', f0=205, ratios=(1, 2.76, 5.4),
                  decays=(0.4, 0.09, 0.03), amps=(1, 0.3, 0.1), strike=0.001, noise=0.1),
            entry('Brake Drum', F.METAL, 'Acoustic', C, DESIGN, 'modal', f0=610,
                  ratios=(1, 1.47, 2.09, 2.56, 3.21, 4.1), decays=(0.9, 0.7, 0.5, 0.4, 0.3, 0.2),
                  amps=(1, 0.8, 0.7, 0.5, 0.4, 0.3), strike=0.0003, noise=0.3, band=(3000, 12000)),
            entry('Brake Drum Muted', F.METAL, 'Acoustic', C, DESIGN, 'modal', f0=610,
                  ratios=(1, 1.47, 2.09, 2.56, 3.21), decays=(0.12, 0.1, 0.08, 0.06, 0.05),
                  amps=(1, 0.8, 0.7, 0.5, 0.4), strike=0.0003, noise=0.3, band=(3000, 12000)),
            entry('Udu Drum', F.HAND, 'Acoustic', C, DESIGN, 'modal', f0=95, ratios=(1, 2.05), decays=(0.5, 0.2),
                  amps=(1, 0.3), strike=0.01),
            entry('Log Drum', F.WOOD, 'Acoustic', C, DESIGN, 'modal', f0=180, ratios=(1, 3.9), decays=(0.45, 0.05),
                  amps=(1, 0.2), strike=0.001)]
    C = 'Style / Concert Hall Models'
    for name, f0, dec, noise in (('Concert Bass Drum Soft', 48, 1.6, 0.1), ('Concert Bass Drum Hit', 52, 1.8, 0.3),
                                 ('Concert Bass Drum Forte', 55, 2.2, 0.5), ('Concert Bass Drum Muffled', 50, 0.6, 0.2),
                                 ('Concert Bass Drum Low', 42, 2.6, 0.2), ('Gran Cassa Hit', 45, 2.4, 0.35),
                                 ('Gran Cassa Muted', 46, 0.8, 0.25), ('Concert Bass Drum Roll Start', 50, 2.8, 0.6),
                                 ('Concert Bass Drum Mallet Edge', 58, 1.4, 0.45), ('Concert Bass Drum Dampened', 51, 0.35, 0.3),
                                 ('Gran Cassa Piano', 44, 2.0, 0.08), ('Gran Cassa Fortissimo', 47, 3.0, 0.7)):
        out.append(entry(name, F.CONCERT, 'Acoustic', C, DESIGN, 'modal', f0=f0, ratios=(1, 1.5, 1.98, 2.44, 2.9),
                         decays=(dec, dec * 0.6, dec * 0.4, dec * 0.3, dec * 0.2),
                         amps=(1, 0.5, 0.35, 0.25, 0.15), strike=0.004, noise=noise, band=(80, 1200)))
    C = 'Style / Mallet Models'
    for inst, ratios, dec in (('Bar Chime', (1, 2.76, 5.4), 1.2), ('Tuned Pipe', (1, 2.0, 3.0, 4.2), 2.0),
                              ('Wood Marimba', (1, 3.99, 10.6), 0.6)):
        for note, f0 in (('C4', 261.6), ('G4', 392.0), ('C5', 523.3)):
            out.append(entry('%s %s' % (inst, note), F.TUNED, 'Acoustic', C, DESIGN, 'modal', f0=f0, ratios=ratios,
                             decays=tuple(dec / (1 + i) for i in range(len(ratios))),
                             amps=tuple(1.0 / (1 + i) for i in range(len(ratios))), strike=0.0008))
    return out


def effects():
    out = []
    C = 'FX / Sweeps'
    for i, (a, b, secs, shape, lfo) in enumerate([(200, 4000, 1.5, 'saw', 0.0), (4000, 200, 1.5, 'saw', 0.0),
                                                  (100, 2000, 2.5, 'square', 0.1), (1500, 60, 0.8, 'sine', 0.0),
                                                  (800, 900, 2.0, 'square', 0.4), (3000, 300, 3.0, 'sine', 0.2),
                                                  (60, 600, 1.2, 'saw', 0.0), (5000, 1000, 0.6, 'square', 0.0)]):
        out.append(entry('FX Sweep %d' % (i + 1), F.FX, 'FX', C, DESIGN, 'sweep', f_start=a, f_end=b, secs=secs,
                         shape=shape, curve=2.5, lfo=lfo, lfo_rate=5.0 + i))
    C = 'FX / Risers and Falls'
    for i, (a, b, secs, rising) in enumerate([(200, 9000, 2.0, True), (400, 12000, 3.5, True), (100, 4000, 5.0, True),
                                              (9000, 200, 2.0, False), (12000, 800, 1.2, False),
                                              (3000, 300, 0.7, False)]):
        out.append(entry('FX %s %d' % ('Riser' if rising else 'Fall', i + 1), F.FX, 'FX', C, DESIGN, 'noise_sweep',
                         secs=secs, f_start=a, f_end=b, rising=rising))
    C = 'FX / Impacts'
    for i, (f0, dec, nd) in enumerate([(40, 1.2, 0.4), (55, 0.6, 0.2), (35, 2.0, 0.8), (70, 0.4, 0.15),
                                       (45, 1.5, 1.0), (30, 2.5, 0.6)]):
        out.append(entry('FX Impact %d' % (i + 1), F.FX, 'FX', C, DESIGN, 'impact', f0=f0, decay=dec,
                         noise_decay=nd))
    C = 'FX / Glitch'
    for i, (secs, grain, bits) in enumerate([(0.3, 0.01, 4), (0.5, 0.02, 3), (0.2, 0.005, 5), (0.8, 0.03, 4),
                                             (0.4, 0.008, 2), (0.25, 0.015, 6), (0.6, 0.004, 3), (1.0, 0.05, 4)]):
        out.append(entry('FX Glitch %d' % (i + 1), F.FX, 'FX', C, DESIGN, 'glitch', secs=secs, grain=grain,
                         bits=bits))
    C = 'FX / Zaps and Lasers'
    for i, (a, b, secs, dec) in enumerate([(4000, 100, 0.2, 0.06), (6000, 300, 0.35, 0.1), (2500, 60, 0.5, 0.15),
                                           (8000, 1000, 0.15, 0.05), (1200, 40, 0.9, 0.3), (3000, 2000, 0.3, 0.1)]):
        out.append(entry('FX Zap %d' % (i + 1), F.FX, 'FX', C, DESIGN, 'sweep', f_start=a, f_end=b, secs=secs,
                         shape='square' if i % 2 else 'sine', curve=5.0, decay=dec))
    return out


def catalogue(recordings):
    return tr808() + tr909() + small_machines() + converter_studies(recordings) + styles() + effects()


# ------------------------------------------------------------------ rendering

def _render(args):
    name, voice, params, source = args
    rng = S.rng_for(name)
    p = dict(params)
    if source is not None:
        p['source'] = source
    y = VOICES[voice](rng, **p)
    return audio.condition(y)


def _recipe(e):
    p = dict(e['params'])
    return json.dumps(dict(voice=e['voice'], **p), sort_keys=True, separators=(',', ':'))


def render_all(jobs, recordings, log):
    cat = catalogue(recordings)
    args = []
    for e in cat:
        src = e.get('source_of')
        args.append((e['name'], e['voice'], e['params'], src['buffers'][-1] if src else None))
    with multiprocessing.Pool(jobs) as pool:
        bufs = pool.map(_render, args, chunksize=4)
    out = []
    for e, b in zip(cat, bufs):
        if b is None:
            continue
        d = dict(name=e['name'], family=e['family'], category=e['category'], collection=e['collection'],
                 method=e['method'], recipe=_recipe(e), buffer=audio.level([b])[0])
        src = e.get('source_of')
        if src:
            d['from'] = [(t, src['source'], src.get('meta')) for t in src['takes'][-1:]]
            d['recipe'] = json.dumps(dict(json.loads(d['recipe']), recording=src['name']), sort_keys=True,
                                     separators=(',', ':'))
        out.append(d)
    log('design: %d sounds rendered' % len(out))
    return out


def check(resources, jobs, log):
    """Re-render every design sound and compare its FLAC's sha256 with design.json."""
    from . import build, sources
    with open(os.path.join(resources, 'design.json'), encoding='utf-8') as f:
        doc = json.load(f)
    cands = sources.recordings()
    kept = build.select(cands, build.load_takes(cands, jobs), log)
    designed = render_all(jobs, kept, log)
    with multiprocessing.Pool(jobs) as pool:
        flacs = pool.map(build._encode, [audio.natural_fade(d['buffer']) for d in designed])
    fresh = {}
    for d, fl in zip(designed, flacs):
        fresh.setdefault(d['recipe'], []).append(audio.sha256(fl))
    bad = 0
    for row in doc:
        recipe = row['sources'][0]['recipe']
        if row['sha256'] not in fresh.get(recipe, []):
            log('MISMATCH %s' % row['name'])
            bad += 1
    log('%d design sounds checked, %d mismatches' % (len(doc), bad))
    return 1 if bad else 0
