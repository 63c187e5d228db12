"""A tiny source-filter voice for cries: glottal pulses with a pitch contour through formant resonators."""
import math

from dsp import RATE, curve, filtered, samples

# Formant frequencies F1..F5 in Hz of an adult voice, and their bandwidths in Hz.
VOWELS = {
    "a": (800, 1200, 2500, 3400, 4400),   # "aah"
    "ae": (700, 1650, 2450, 3400, 4400),  # "aeh"
    "e": (550, 1800, 2500, 3450, 4450),   # "eh"
    "o": (500, 850, 2450, 3350, 4350),    # "oh"
    "u": (350, 750, 2400, 3300, 4300),    # "oo"
    "uh": (640, 1190, 2390, 3350, 4350),  # "uh"
}
BANDWIDTHS = (90, 110, 160, 220, 280)
# Fixed resonances above F5 stand in for the tract's higher modes; without them a five-formant cascade
# drops so steeply above 4 kHz that the voice sounds muffled.
HIGHER_POLES = ((5500, 400), (6500, 500), (7500, 600))


class Resonator:
    """A two-pole formant resonator with unity gain at 0 Hz, so a cascade keeps its level."""

    def __init__(self):
        self.y1 = self.y2 = 0.0
        self.a = self.b = self.c = 0.0

    def tune(self, freq, bandwidth):
        r = math.exp(-math.pi * bandwidth / RATE)
        self.c = -r * r
        self.b = 2.0 * r * math.cos(2.0 * math.pi * freq / RATE)
        self.a = 1.0 - self.b - self.c

    def step(self, x):
        y = self.a * x + self.b * self.y1 + self.c * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def _glottal_flow(phase, open_quotient):
    """Rosenberg pulse: a smooth opening, a faster closing, then the closed part of the period."""
    rise, fall = 0.66 * open_quotient, 0.34 * open_quotient
    if phase < rise:
        return 0.5 * (1.0 - math.cos(math.pi * phase / rise))
    if phase < rise + fall:
        return math.cos(0.5 * math.pi * (phase - rise) / fall)
    return 0.0


def _formants_at(vowel_points, t):
    """Formants linearly blended between the vowels named at the given times."""
    if t <= vowel_points[0][0]:
        return VOWELS[vowel_points[0][1]]
    for (t0, v0), (t1, v1) in zip(vowel_points, vowel_points[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0)
            return tuple(a + (b - a) * u for a, b in zip(VOWELS[v0], VOWELS[v1]))
    return VOWELS[vowel_points[-1][1]]


def cry(rng, seconds, pitch, vowels, loudness, open_quotient=0.5, breath=0.06, jitter=0.012,
        shimmer=0.08, vibrato=(5.5, 0.025), roughness=0.0, formant_shift=1.0):
    """One voiced cry.

    pitch, loudness: (time s, value) points; vowels: (time s, vowel name) points.
    jitter and shimmer are the per-period random wobble of period and loudness; roughness makes every
    other period louder and longer (the rasp of a strained voice); formant_shift scales the vocal tract.
    """
    n = samples(seconds)
    f0 = curve(n, pitch)
    level = curve(n, loudness)
    vib_rate, vib_depth = vibrato
    source, breath_noise, phase, prev_flow = [], [], 0.0, 0.0
    period_gain, period_stretch, odd = 1.0, 1.0, False
    for i in range(n):
        t = i / RATE
        freq = f0[i] * (1.0 + vib_depth * math.sin(2.0 * math.pi * vib_rate * t)) / period_stretch
        phase += freq / RATE
        if phase >= 1.0:
            phase -= 1.0
            odd = not odd
            period_stretch = (1.0 + rng.gauss(0.0, jitter)) * (1.0 + (roughness * 0.08 if odd else 0.0))
            period_gain = max(0.2, 1.0 + rng.gauss(0.0, shimmer)) * (1.0 + (roughness if odd else -roughness))
        flow = _glottal_flow(phase, open_quotient) * period_gain
        # The flow's slope, not the flow, is what leaves the lips.
        voiced = (flow - prev_flow) * RATE / 2000.0
        prev_flow = flow
        source.append(voiced * level[i])
        breath_noise.append(rng.uniform(-1.0, 1.0) * breath * (0.3 + flow) * level[i])

    resonators = [Resonator() for _ in BANDWIDTHS]
    higher = [Resonator() for _ in HIGHER_POLES]
    for r, (f, bw) in zip(higher, HIGHER_POLES):
        r.tune(f, bw)
    out = []
    for i, x in enumerate(source):
        if i % 32 == 0:
            formants = _formants_at(vowels, i / RATE)
            for r, f, bw in zip(resonators, formants, BANDWIDTHS):
                r.tune(f * formant_shift, bw)
        for r in resonators + higher:
            x = r.step(x)
        out.append(x)
    # Lip radiation lifts the highs; the breath is heard as hiss beside the voiced sound.
    voiced_out = [v - 0.92 * p for v, p in zip(out, [0.0] + out[:-1])]
    hiss = filtered(breath_noise, "bandpass", 3500.0, 0.8)
    return filtered([v + h for v, h in zip(voiced_out, hiss)], "highpass", 90.0)
