"""Small signal helpers for the sound generator: oscillators, envelopes, filters, mixing, WAV output.

Signals are plain lists of floats at RATE samples per second, nominally in -1..1.
"""
import math
import struct
import wave

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def white(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def brown(rng, n, leak=0.995):
    """Integrated white noise: a deep rumble with most of its energy below a few hundred Hz."""
    out, y = [], 0.0
    for _ in range(n):
        y = leak * y + rng.uniform(-1.0, 1.0) * 0.1
        out.append(y)
    return out


def oscillator(freq_at, seconds, shape=math.sin, phase=0.0):
    """A tone whose frequency in Hz is freq_at(t), t in seconds; phase is accumulated so sweeps stay smooth."""
    out = []
    for i in range(samples(seconds)):
        out.append(shape(phase))
        phase += 2.0 * math.pi * freq_at(i / RATE) / RATE
    return out


def glide(f0, f1, seconds):
    """Exponential frequency glide from f0 to f1 over `seconds`, then held at f1."""
    ratio = f1 / f0
    return lambda t: f0 * ratio ** min(t / seconds, 1.0)


def decay(n, tau, attack=0.0):
    """Exponential decay with time constant tau (s), after a linear attack of `attack` seconds."""
    a = max(1, samples(attack))
    out = []
    for i in range(n):
        t = i / RATE
        rise = min(1.0, i / a) if attack > 0 else 1.0
        out.append(rise * math.exp(-max(0.0, t - attack) / tau))
    return out


def curve(n, points):
    """Piecewise-linear envelope through (time s, level) points."""
    out, k = [], 0
    for i in range(n):
        t = i / RATE
        while k + 1 < len(points) - 1 and t > points[k + 1][0]:
            k += 1
        (t0, v0), (t1, v1) = points[k], points[min(k + 1, len(points) - 1)]
        u = 0.0 if t1 <= t0 else min(max((t - t0) / (t1 - t0), 0.0), 1.0)
        out.append(v0 + (v1 - v0) * u)
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix_into(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst when src runs past its end."""
    start = samples(at)
    need = start + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


class Biquad:
    """Second-order filter after the well-known audio-EQ cookbook formulas."""

    def __init__(self, kind, freq, q=0.707):
        self.kind = kind
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.tune(freq, q)

    def tune(self, freq, q):
        freq = min(max(freq, 10.0), RATE * 0.45)
        w = 2.0 * math.pi * freq / RATE
        cw, alpha = math.cos(w), math.sin(w) / (2.0 * q)
        if self.kind == "lowpass":
            b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        elif self.kind == "highpass":
            b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        elif self.kind == "bandpass":  # 0 dB at the centre
            b = (alpha, 0.0, -alpha)
        else:
            raise ValueError(self.kind)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = (c / a0 for c in b)
        self.a1, self.a2 = -2 * cw / a0, (1 - alpha) / a0

    def step(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def filtered(x, kind, freq, q=0.707):
    """Runs x through one filter; freq may be a number or a function of time (s), retuned every 32 samples."""
    f = freq if callable(freq) else (lambda t: freq)
    bq = Biquad(kind, f(0.0), q)
    out = []
    for i, v in enumerate(x):
        if i % 32 == 0 and callable(freq):
            bq.tune(f(i / RATE), q)
        out.append(bq.step(v))
    return out


def one_pole_lowpass(x, cutoff):
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for v in x:
        y += k * (v - y)
        out.append(y)
    return out


def soft_clip(x, drive):
    """tanh saturation that keeps small signals at their level: adds punch to blasts."""
    return [math.tanh(v * drive) / drive for v in x]


def fade(x, fade_in=0.002, fade_out=0.01):
    """Short ramps at the ends so a clip never starts or stops with a click."""
    n = len(x)
    a, b = max(1, samples(fade_in)), max(1, samples(fade_out))
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def normalize(x, peak_db=-3.0):
    peak = max(abs(v) for v in x) or 1.0
    return scale(x, 10 ** (peak_db / 20.0) / peak)


def write_wav(path, x):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in x)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
