#!/usr/bin/env python3
"""Makes the game's sounds: short, quiet 16-bit mono WAV files at 44.1 kHz.

    python3 tools/make_sounds.py [OUT_DIR]      (default: assets/sounds)

Only Python's standard library, and every random choice from a generator of fixed seed, so the
same script writes the same bytes on every machine. The sounds are quiet and soft: each is scaled
to a peak well below full scale, and fades in and out so that nothing clicks.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at_seconds, gain=1.0):
    """Adds `sound` into `into` from `at_seconds` on, lengthening `into` as needed."""
    start = int(at_seconds * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain
    return into


def partials(freqs, seconds, decay, amps=None, attack=0.004):
    """A struck tone: sine partials, each dying away at its own rate, after a short soft attack."""
    amps = amps or [1.0] * len(freqs)
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for k, (f, a) in enumerate(zip(freqs, amps)):
            v += a * math.exp(-t * decay * (1 + 0.6 * k)) * math.sin(2 * math.pi * f * t)
        ramp = min(1.0, t / attack) if attack > 0 else 1.0
        out.append(v * ramp)
    return out


def noise(rng, seconds, low_pass, high_pass, decay, attack=0.003):
    """Filtered noise with a soft attack and an exponential fall: a tap, a rustle, a clank's grit."""
    n = int(seconds * RATE)
    lp_coef = math.exp(-2 * math.pi * low_pass / RATE)
    hp_coef = math.exp(-2 * math.pi * high_pass / RATE)
    lp = hp_in = hp = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1.0, 1.0)
        lp = (1 - lp_coef) * x + lp_coef * lp
        hp = hp_coef * (hp + lp - hp_in)
        hp_in = lp
        ramp = min(1.0, t / attack)
        out.append(hp * ramp * math.exp(-t * decay))
    return out


def tone(freq, seconds, harmonics=(1.0, 0.35, 0.15), attack=0.02, release=0.12, vibrato=0.0):
    """A held note with a few harmonics, swelling in and fading out: a soft horn."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        phase += 2 * math.pi * f / RATE
        v = sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics))
        env = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        out.append(v * max(0.0, env))
    return out


def finish(samples, peak_db, fade_in=0.003, fade_out=0.02):
    """Fades both ends and scales the whole to a peak of `peak_db` dB below full scale."""
    n = len(samples)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(fi, n)):
        samples[i] *= i / fi
    for i in range(min(fo, n)):
        samples[n - 1 - i] *= i / fo
    top = max(abs(v) for v in samples) or 1.0
    scale = 10 ** (peak_db / 20) / top
    return [v * scale for v in samples]


def dice(rng):
    # Two dice tumbling on a board: a handful of wooden taps, closer and softer as they settle.
    out = silence(0.05)
    at = 0.0
    gap = 0.075
    for k in range(7):
        tap = noise(rng, 0.05, 4200, 700, 90)
        body = partials([rng.uniform(1300, 1900), rng.uniform(2600, 3300)], 0.05, 80, [0.5, 0.25], 0.001)
        mix(out, [a + b for a, b in zip(tap, body)], at, 0.85 ** k)
        at += gap * rng.uniform(0.7, 1.2)
        gap *= 0.82
    return finish(out, -16, fade_out=0.03)


def step(rng):
    # A token set down on the next square: a short, low, soft tick that bears repeating.
    tap = noise(rng, 0.035, 2500, 300, 160, 0.002)
    body = partials([720], 0.035, 120, [0.6], 0.002)
    return finish([a + b for a, b in zip(tap, body)], -26, fade_in=0.002, fade_out=0.01)


def coins(rng):
    # Coins counted onto a table: bright inharmonic rings, three quick drops.
    out = []
    for k, at in enumerate((0.0, 0.07, 0.15)):
        base = rng.uniform(2300, 2700)
        ring = partials([base, base * 1.52, base * 2.31], 0.3, 14, [0.6, 0.3, 0.15], 0.002)
        mix(out, ring, at, 1.0 - 0.2 * k)
    return finish(out, -17, fade_out=0.06)


def jail_door(rng):
    # A heavy barred door swinging shut: a low metal clank with some grit, then the latch.
    clank = partials([98, 147, 233, 311], 0.6, 6, [0.8, 0.5, 0.35, 0.2], 0.004)
    grit = noise(rng, 0.25, 1800, 120, 18)
    out = mix(clank, grit, 0.0, 0.6)
    latch = partials([1250, 1900], 0.06, 70, [0.4, 0.2], 0.001)
    mix(out, latch, 0.42, 0.7)
    return finish(out, -15, fade_out=0.08)


def card(rng):
    # A card slid off the pile: a short rustle that swells and passes.
    n = int(0.22 * RATE)
    rustle = noise(rng, 0.22, 6500, 1200, 0)
    out = [v * math.sin(math.pi * i / n) ** 2 for i, v in enumerate(rustle)]
    return finish(out, -20, fade_out=0.02)


def building(rng):
    # A little house set on its square: two wooden knocks, the second lower.
    out = []
    for at, f in ((0.0, 520), (0.12, 410)):
        knock = partials([f, f * 2.7], 0.16, 35, [0.8, 0.25], 0.002)
        tap = noise(rng, 0.04, 3000, 400, 110)
        mix(out, [a + b for a, b in zip(knock, tap + [0.0] * len(knock))], at)
    return finish(out, -16, fade_out=0.04)


def bankruptcy(rng):
    # A player's fortune gone: three notes falling, soft and slow, the last held a moment.
    out = []
    for at, f, length in ((0.0, 392.0, 0.28), (0.26, 330.0, 0.28), (0.52, 262.0, 0.5)):
        mix(out, tone(f, length, (1.0, 0.25, 0.08), 0.03, 0.18, 0.004), at)
    return finish(out, -24, fade_out=0.1)


def fanfare(rng):
    # The winner's fanfare: a rising call on a soft horn, ending on a held chord.
    out = []
    notes = ((0.0, 523.25, 0.16), (0.15, 659.25, 0.16), (0.30, 783.99, 0.16))
    for at, f, length in notes:
        mix(out, tone(f, length, (1.0, 0.4, 0.2, 0.1), 0.015, 0.06), at)
    for f, gain in ((523.25, 0.6), (659.25, 0.5), (783.99, 0.5), (1046.5, 0.7)):
        mix(out, tone(f, 1.0, (1.0, 0.35, 0.15), 0.03, 0.45, 0.003), 0.46, gain)
    return finish(out, -20, fade_out=0.15)


SOUNDS = {
    "dice": dice,
    "step": step,
    "coins": coins,
    "jail_door": jail_door,
    "card": card,
    "building": building,
    "bankruptcy": bankruptcy,
    "fanfare": fanfare,
}


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for seed, (name, make) in enumerate(SOUNDS.items(), start=1):
        samples = make(random.Random(seed))
        write(os.path.join(folder, name + ".wav"), samples)
        peak = max(abs(v) for v in samples)
        print(f"{name}.wav: {len(samples) / RATE:.3f} s, peak {20 * math.log10(peak):.1f} dBFS")


if __name__ == "__main__":
    main()
