#!/usr/bin/env python3
"""Generates the game's sound effects as 44.1 kHz mono 16-bit WAV files.

Every sound is built from noise bursts, filters, envelopes, pitch sweeps and layered partials, with a
fixed seed per sound, so a run always writes the same files. Usage:

    python3 tools/soundgen/soundgen.py [output folder, default assets/sounds]
"""
import math
import os
import random
import sys

from dsp import (RATE, brown, curve, decay, fade, filtered, glide, mix_into, mul, normalize,
                 one_pole_lowpass, oscillator, samples, scale, soft_clip, white, write_wav)
from voice import cry


def tapered(x, seconds):
    """Ends a layer with a short ramp, so cutting its decay short never clicks."""
    return fade(x, 0.0, min(0.02, seconds * 0.3))


def burst(rng, seconds, tau, kind=None, freq=None, q=0.707, attack=0.0):
    """A noise burst with an exponential decay, optionally filtered."""
    n = samples(seconds)
    x = white(rng, n)
    if kind:
        x = filtered(x, kind, freq, q)
    return tapered(mul(x, decay(n, tau, attack)), seconds)


def ring(freq, seconds, tau, attack=0.0005, phase=0.0):
    """A decaying sine partial."""
    return tapered(mul(oscillator(lambda t: freq, seconds, phase=phase), decay(samples(seconds), tau, attack)),
                   seconds)


def chirp(f0, f1, seconds, sweep, tau, attack=0.0005):
    """A decaying sine whose pitch glides from f0 to f1 over `sweep` seconds."""
    return tapered(mul(oscillator(glide(f0, f1, sweep), seconds), decay(samples(seconds), tau, attack)), seconds)


def click(rng):
    out = burst(rng, 0.004, 0.0008, "highpass", 2500.0)
    mix_into(out, ring(2300.0, 0.045, 0.004), gain=0.8)
    mix_into(out, ring(3650.0, 0.045, 0.0025), gain=0.4)
    mix_into(out, ring(1250.0, 0.045, 0.006), gain=0.3)
    return out


def button(rng):
    out = chirp(1250.0, 620.0, 0.11, 0.05, 0.03, attack=0.001)
    mix_into(out, scale(chirp(2500.0, 1240.0, 0.11, 0.05, 0.015), 0.25))
    mix_into(out, burst(rng, 0.003, 0.0007, "highpass", 3000.0), gain=0.5)
    return out


def hit_soft(rng):
    out = scale(chirp(230.0, 110.0, 0.25, 0.06, 0.045, attack=0.002), 0.6)
    mix_into(out, burst(rng, 0.25, 0.03, "lowpass", 1500.0, attack=0.001), gain=1.4)
    mix_into(out, burst(rng, 0.12, 0.02, "bandpass", 550.0, q=1.5, attack=0.001), gain=2.2)
    mix_into(out, burst(rng, 0.03, 0.006, "bandpass", 1800.0, q=1.2), gain=0.5)
    return out


def metal_partials(rng, base, count, seconds, tau_range):
    """Inharmonic partials of struck sheet metal (spread like the modes of a plate, not a string)."""
    out = []
    for k in range(1, count + 1):
        freq = base * (k ** 1.35) * rng.uniform(0.97, 1.03)
        mix_into(out, ring(freq, seconds, rng.uniform(*tau_range), phase=rng.uniform(0, 6.28)),
                 gain=1.0 / math.sqrt(k))
    return out


def debris(rng, out, start, end, count, gain):
    """Small parts landing and rattling: ever fewer and quieter clicks and tinkles."""
    for i in range(count):
        u = (i + rng.random()) / count
        at = start + (end - start) * u ** 1.6
        level = gain * (1.0 - 0.8 * u) * rng.uniform(0.4, 1.0)
        if rng.random() < 0.6:
            piece = burst(rng, 0.012, rng.uniform(0.001, 0.004), "bandpass", rng.uniform(1800, 6000), q=2.0)
        else:
            piece = ring(rng.uniform(2800, 7500), 0.06, rng.uniform(0.008, 0.02))
        mix_into(out, piece, at=at, gain=level)


def crash(rng):
    out = chirp(90.0, 38.0, 1.4, 0.2, 0.14, attack=0.002)
    mix_into(out, burst(rng, 0.9, 0.12, "lowpass", lambda t: 8000.0 * math.exp(-t * 4.0) + 1200.0,
                        attack=0.001), gain=1.4)
    mix_into(out, metal_partials(rng, 310.0, 10, 1.3, (0.15, 0.6)), gain=0.35)
    mix_into(out, burst(rng, 0.5, 0.08, "bandpass", 900.0, q=0.8, attack=0.001), at=0.11, gain=0.9)
    mix_into(out, metal_partials(rng, 455.0, 8, 1.1, (0.1, 0.4)), at=0.11, gain=0.25)
    debris(rng, out, 0.15, 1.25, 30, 0.5)
    return soft_clip(out, 1.6)


def explosion(rng):
    seconds = 2.4
    n = samples(seconds)
    out = scale(chirp(60.0, 30.0, seconds, 0.9, 0.4, attack=0.004), 0.5)
    blast = filtered(white(rng, n), "lowpass", lambda t: 350.0 + 5000.0 * math.exp(-t * 3.2), q=0.9)
    body = [a + 0.35 * b for a, b in zip(decay(n, 0.11, 0.003), decay(n, 0.75, 0.003))]
    mix_into(out, mul(blast, body), gain=2.2)
    rumble = filtered(brown(rng, n), "lowpass", 400.0)
    wobble = one_pole_lowpass(white(rng, n), 6.0)
    mix_into(out, mul(rumble, [d * (1.0 + 8.0 * w) for d, w in zip(decay(n, 0.9, 0.05), wobble)]), gain=0.7)
    debris(rng, out, 0.05, 0.9, 24, 0.3)
    return soft_clip(out, 1.5)


def cry1(rng):  # a pained "aaah!"
    return cry(rng, 0.85, pitch=[(0, 300), (0.12, 470), (0.55, 430), (0.85, 280)],
               vowels=[(0, "ae"), (0.15, "a"), (0.6, "a"), (0.85, "o")],
               loudness=[(0, 0), (0.05, 1), (0.6, 0.85), (0.85, 0)], open_quotient=0.45, roughness=0.12)


def cry2(rng):  # a short "ow!"
    return cry(rng, 0.5, pitch=[(0, 250), (0.08, 390), (0.5, 210)],
               vowels=[(0, "a"), (0.18, "a"), (0.42, "u")],
               loudness=[(0, 0), (0.03, 1), (0.3, 0.8), (0.5, 0)], open_quotient=0.5, vibrato=(6.0, 0.015))


def cry3(rng):  # a falling "whoaaa"
    return cry(rng, 1.0, pitch=[(0, 520), (0.1, 560), (1.0, 230)],
               vowels=[(0, "u"), (0.18, "o"), (0.45, "a"), (1.0, "a")],
               loudness=[(0, 0), (0.08, 1), (0.7, 0.7), (1.0, 0)], open_quotient=0.55, breath=0.09,
               vibrato=(5.0, 0.03), roughness=0.06)


def engine_loop(rng):
    """One second of a small engine at idle that loops without a seam.

    The exhaust pops repeat a whole number of times per second and the filters run over three laps
    of the same second (the last lap is kept), so the end runs straight into the start.
    """
    n = RATE
    firing = 45  # exhaust pops per second: 980 samples apart
    period = n // firing
    # Uneven pops, swelling three times a second, as a small engine sounds at idle.
    pops = [1.0 + 0.18 * math.sin(2 * math.pi * 3 * k / firing) + rng.uniform(-0.12, 0.12) for k in range(firing)]
    excitation = [0.0] * n
    grit = white(rng, n)
    for k, level in enumerate(pops):
        for i in range(period):
            excitation[k * period + i] = level * math.exp(-i / (0.004 * RATE)) * (0.6 + 0.4 * grit[k * period + i])
    laps = excitation * 3
    # Resonances of the exhaust pipe; a phone speaker plays little below 200 Hz, so the body stays low.
    body = filtered(laps, "bandpass", 140.0, q=2.5)
    mouth = filtered(laps, "bandpass", 420.0, q=3.0)
    pipe = filtered(laps, "bandpass", 950.0, q=4.0)
    rasp = filtered(filtered(laps, "lowpass", 1800.0), "highpass", 160.0)
    exhaust = [0.3 * a + 1.0 * b + 0.6 * c + 0.7 * d for a, b, c, d in zip(body, mouth, pipe, rasp)][2 * n:]
    whine_noise = filtered(white(rng, n) * 3, "bandpass", 3100.0, q=4.0)[2 * n:]
    out = soft_clip([e + 0.04 * w for e, w in zip(exhaust, whine_noise)], 2.5)
    mean = sum(out) / n  # the pops push one way; a loop must not carry an offset
    return [v - mean for v in out]


def wind_loop(rng):
    """Two seconds of wind rushing past a flyer that loop without a seam: noise filtered over three
    laps of the same two seconds (the last lap kept), swelling once a second."""
    n = 2 * RATE
    laps = white(rng, n) * 3
    rush = filtered(filtered(laps, "lowpass", 900.0), "highpass", 180.0)[2 * n:]
    whistle = filtered(laps, "bandpass", 1500.0, q=6.0)[2 * n:]
    swell = [0.75 + 0.25 * math.sin(2 * math.pi * i / RATE) for i in range(n)]
    return [w * (r + 0.3 * h) for w, r, h in zip(swell, rush, whistle)]


def sweep_noise(rng, seconds, centre, q, envelope):
    n = samples(seconds)
    return mul(filtered(white(rng, n), "bandpass", centre, q), curve(n, envelope))


def swoosh(rng):
    seconds = 0.5
    centre = lambda t: 400.0 * (2600.0 / 400.0) ** math.sin(math.pi * min(t / 0.42, 1.0) * 0.5)
    out = sweep_noise(rng, seconds, centre, 2.2, [(0, 0), (0.26, 1), (0.5, 0)])
    mix_into(out, sweep_noise(rng, seconds, lambda t: 2 * centre(t), 3.0, [(0, 0), (0.3, 0.35), (0.5, 0)]))
    return out


def whoosh_throw(rng):
    seconds = 0.35
    centre = lambda t: 300.0 + 1100.0 * math.sin(math.pi * min(t / seconds, 1.0))
    out = sweep_noise(rng, seconds, centre, 1.6, [(0, 0), (0.16, 1), (0.35, 0)])
    mix_into(out, sweep_noise(rng, seconds, lambda t: centre(t) * 0.5, 1.2, [(0, 0), (0.15, 0.6), (0.35, 0)]))
    return out


def ice_crack(rng):
    out = burst(rng, 0.03, 0.0015, "highpass", 1500.0)
    mix_into(out, burst(rng, 0.08, 0.012, "highpass", 2500.0), gain=0.6)
    mix_into(out, ring(210.0, 0.15, 0.035, attack=0.001), gain=0.5)
    at = 0.004
    for k in range(18):  # the crack running through the block, slowing down
        at += rng.uniform(0.003, 0.02) * (1 + k * 0.08)
        mix_into(out, burst(rng, 0.01, rng.uniform(0.0006, 0.002), "highpass", rng.uniform(1500, 4000)),
                 at=at, gain=rng.uniform(0.25, 0.8) * (1 - k / 22))
        if rng.random() < 0.5:
            mix_into(out, ring(rng.uniform(2500, 7000), 0.05, rng.uniform(0.006, 0.02)), at=at, gain=0.3)
    for k in range(7):  # shards tinkling
        mix_into(out, ring(rng.uniform(3500, 8500), 0.2, rng.uniform(0.03, 0.08), phase=rng.uniform(0, 6.28)),
                 at=rng.uniform(0.05, 0.35), gain=rng.uniform(0.1, 0.25))
    return out


def shot(rng):
    out = burst(rng, 0.06, 0.01, attack=0.0002)
    mix_into(out, burst(rng, 0.3, 0.05, "lowpass", lambda t: 600.0 + 4000.0 * math.exp(-t * 25.0)), gain=1.3)
    mix_into(out, burst(rng, 0.2, 0.03, "bandpass", 1100.0, q=1.0), gain=1.0)
    mix_into(out, chirp(150.0, 60.0, 0.3, 0.06, 0.04, attack=0.0005), gain=0.35)
    tail = burst(rng, 0.7, 0.18, "bandpass", 1000.0, q=0.7, attack=0.01)
    for delay, gain in ((0.0, 0.3), (0.023, 0.2), (0.041, 0.15), (0.067, 0.1)):  # early echoes
        mix_into(out, tail, at=0.01 + delay, gain=gain)
    out = soft_clip(out, 3.0)
    mix_into(out, ring(2900.0, 0.02, 0.003), at=0.0, gain=0.15)  # the action
    return out


def rifle_shot(rng):
    out = burst(rng, 0.05, 0.008, attack=0.0002)  # the crack
    mix_into(out, burst(rng, 0.45, 0.08, "lowpass", lambda t: 400.0 + 3000.0 * math.exp(-t * 18.0)), gain=1.6)
    mix_into(out, chirp(110.0, 45.0, 0.4, 0.08, 0.07, attack=0.0005), gain=0.5)  # the boom
    tail = burst(rng, 1.0, 0.3, "bandpass", 700.0, q=0.6, attack=0.02)
    for delay, gain in ((0.0, 0.35), (0.05, 0.25), (0.11, 0.18), (0.19, 0.1)):  # echoes off far walls
        mix_into(out, tail, at=0.02 + delay, gain=gain)
    out = soft_clip(out, 3.5)
    mix_into(out, ring(2100.0, 0.03, 0.004), at=0.0, gain=0.2)  # the bolt
    return out


def bullet_hit(rng):
    out = burst(rng, 0.01, 0.0015, "highpass", 2000.0)  # the strike
    mix_into(out, burst(rng, 0.12, 0.02, "bandpass", 900.0, q=1.2, attack=0.0005), gain=1.5)
    mix_into(out, chirp(320.0, 120.0, 0.12, 0.04, 0.025, attack=0.001), gain=0.7)  # the thud behind it
    mix_into(out, scale(chirp(3400.0, 2100.0, 0.25, 0.22, 0.08, attack=0.01), 0.18), at=0.015)  # ricochet whine
    for k in range(4):  # chips flying
        mix_into(out, burst(rng, 0.02, 0.004, "bandpass", rng.uniform(2500, 5000), q=2.0),
                 at=rng.uniform(0.01, 0.08), gain=rng.uniform(0.2, 0.4))
    return out


def balloon_pop(rng):
    out = [0.0] * samples(0.3)
    n_wave = samples(0.0012)
    for i in range(n_wave):  # the shock: a sharp push, then the pull back
        out[i] = 0.6 * math.sin(2 * math.pi * i / n_wave) * (1 - i / n_wave)
    mix_into(out, burst(rng, 0.05, 0.006, "highpass", 400.0), gain=1.0)
    mix_into(out, burst(rng, 0.12, 0.025, "bandpass", 1800.0, q=0.9), gain=0.8)
    mix_into(out, burst(rng, 0.3, 0.06, "lowpass", 700.0, attack=0.002), gain=0.3)
    return soft_clip(out, 2.5)


def fruit_pickup(rng):
    out = chirp(380.0, 950.0, 0.12, 0.07, 0.05, attack=0.003)  # a juicy "bloop"
    for at, freq in ((0.06, 1318.5), (0.13, 1760.0)):  # then a bright two-note chime
        for ratio, gain in ((1.0, 1.0), (2.0, 0.25), (2.76, 0.12)):
            mix_into(out, ring(freq * ratio, 0.25, 0.12 / ratio, attack=0.002), at=at, gain=0.5 * gain)
    mix_into(out, burst(rng, 0.02, 0.004, "bandpass", 3000.0, q=1.5), gain=0.15)
    return out


def coin(rng):
    out = []
    for at, freq, length, tau in ((0.0, 987.8, 0.08, 0.2), (0.075, 1318.5, 0.4, 0.16)):  # B5, then E6
        for ratio, gain, shorter in ((1.0, 1.0, 1.0), (2.0, 0.3, 0.4), (3.0, 0.15, 0.25), (4.2, 0.08, 0.2)):
            mix_into(out, ring(freq * ratio, length, tau * shorter, attack=0.002), at=at, gain=gain)
    mix_into(out, burst(rng, 0.01, 0.002, "highpass", 4000.0), gain=0.2)
    return out


def blood_splat(rng):
    out = scale(chirp(140.0, 80.0, 0.2, 0.05, 0.035, attack=0.002), 0.5)
    for k in range(7):  # the spatter, the first at once
        at = 0.0 if k == 0 else rng.uniform(0.0, 0.12)
        mix_into(out, burst(rng, 0.08, rng.uniform(0.01, 0.035), "lowpass", rng.uniform(1200, 3500),
                            attack=0.001), at=at, gain=rng.uniform(0.5, 1.0))
    for k in range(5):  # wet drops: tiny bubbles rising in pitch
        f = rng.uniform(250, 650)
        mix_into(out, chirp(f, f * 1.8, 0.03, 0.02, 0.008, attack=0.001), at=rng.uniform(0.08, 0.33),
                 gain=rng.uniform(0.15, 0.35))
    return out


def bone_break(rng):
    out = ring(720.0, 0.1, 0.02, attack=0.0005)  # woody body of the bone
    at = 0.0
    for k in range(5):  # the snaps
        mix_into(out, burst(rng, 0.003, 0.0005), at=at, gain=1.0 - k * 0.12)
        mix_into(out, burst(rng, 0.03, 0.008, "bandpass", rng.uniform(1500, 3500), q=1.5), at=at, gain=0.7)
        at += rng.uniform(0.006, 0.014)
    crunch = [0.0] * samples(0.3)
    for i in range(len(crunch)):  # grains of the crunch
        if rng.random() < 400.0 / RATE:
            crunch[i] = rng.uniform(-1, 1)
    crunch = mul(filtered(crunch, "bandpass", 2200.0, q=0.8), decay(len(crunch), 0.06))
    mix_into(out, crunch, at=0.005, gain=2.5)
    mix_into(out, chirp(160.0, 90.0, 0.12, 0.05, 0.03, attack=0.001), gain=0.6)
    return out


SOUNDS = {
    "click": (click, 1),
    "button": (button, 2),
    "hit_soft": (hit_soft, 3),
    "crash": (crash, 4),
    "explosion": (explosion, 5),
    "cry1": (cry1, 6),
    "cry2": (cry2, 7),
    "cry3": (cry3, 8),
    "engine_loop": (engine_loop, 9),
    "swoosh": (swoosh, 10),
    "whoosh_throw": (whoosh_throw, 11),
    "ice_crack": (ice_crack, 12),
    "shot": (shot, 13),
    "balloon_pop": (balloon_pop, 14),
    "fruit_pickup": (fruit_pickup, 15),
    "coin": (coin, 16),
    "blood_splat": (blood_splat, 17),
    "bone_break": (bone_break, 18),
    "wind_loop": (wind_loop, 19),  # seeds may repeat: each sound has its own generator
    "rifle_shot": (rifle_shot, 19),
    "bullet_hit": (bullet_hit, 20),
}
LOOPS = {"engine_loop", "wind_loop"}  # no fades: they must join end to start


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, (make, seed) in SOUNDS.items():
        x = make(random.Random(seed))
        if name not in LOOPS:
            x = fade(x)
        write_wav(os.path.join(out_dir, name + ".wav"), normalize(x, -3.0))
        print(f"{name}.wav  {len(x) / RATE:.2f} s")


if __name__ == "__main__":
    main()
