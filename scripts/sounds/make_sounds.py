#!/usr/bin/env python3
"""Makes every clip of resources/Audio/clips.json as resources/Sounds/<name>.ogg:
effects from the sox layers of effects.py, music from the scores of scores.py
rendered with FluidSynth. Run through scripts/make-sounds."""

import array
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import zlib

import effects
import scores

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "resources", "Sounds")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
MUSIC_LUFS = -16.0
MUSIC_PEAK_DB = -1.5
EFFECT_QUALITY, MUSIC_QUALITY = "3", "0"
LOOP_CROSSFADE = 0.3  # seconds of a looping effect's tail folded onto its start


def run(*args):
    # sox's -R: the same noise on every run, so the files come out the same.
    if args[0] == "sox":
        args = ("sox", "-R", "-V1") + args[1:]
    subprocess.run(args, check=True)


def stats(path, *effects_before):
    """sox's overall peak and RMS, in dB, after `effects_before`."""
    text = subprocess.run(["sox", "-R", path, "-n", *effects_before, "stats"], check=True,
                          capture_output=True, text=True).stderr
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", text).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", text).group(1))
    return peak, rms


def loudness(path):
    """Integrated loudness, LUFS, without gating: the K-weighting filters, then the
    channels' mean squares summed. Our music never falls silent, so gating would
    not change it by more than a fraction of a unit."""
    _, rms = stats(path, "highpass", "38.1", "treble", "4", "1682")
    channels = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True, text=True).stdout)
    return -0.691 + rms + 10 * math.log10(channels)


def quietest_join(rendered, samples):
    """The frame in the second repeat's first two seconds where a loop of
    `samples` frames joins its end to its start with the smallest step, in a
    calm spot: the encoder's error grows with what happens around the join."""
    raw = subprocess.run(["sox", rendered, "-t", "f32", "-"], check=True, capture_output=True).stdout
    pcm = array.array("f")
    pcm.frombytes(raw)
    channels, span, around = 2, 2 * RATE, 2048

    def activity_sums(first):
        # Running sums of the sample steps from `first` on, both channels.
        sums = [0.0]
        for i in range(first, first + span + 2 * around):
            sums.append(sums[-1] + sum(abs(pcm[i * channels + c] - pcm[(i - 1) * channels + c]) for c in range(channels)))
        return sums

    head = activity_sums(samples - around)
    tail = activity_sums(samples + samples - 1 - around)

    def cost(k):
        p = samples + k
        step = max(abs(pcm[(p + samples - 1) * channels + c] - pcm[p * channels + c]) for c in range(channels))
        calm = (head[k + 2 * around] - head[k] + tail[k + 2 * around] - tail[k]) / (4 * around * channels)
        return step + 2 * calm

    return samples + min(range(span), key=cost)


def encode(wav, name, quality):
    # A stream serial of the name's own, so a remade file is the same file.
    serial = str(zlib.crc32(name.encode()) & 0x7FFFFFFF)
    run("oggenc", "-Q", "-q", quality, "-s", serial, "-o", os.path.join(OUT, name + ".ogg"), wav)


def make_effect(name, length, work):
    layers, peak, loops = effects.EFFECTS[name]
    span = length + (LOOP_CROSSFADE if loops else 0)
    parts = []
    for i, (start, chain) in enumerate(layers):
        part = os.path.join(work, f"{name}-{i}.wav")
        run("sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", part, *chain.split(), "pad", f"{start:.4f}")
        parts.append(part)
    mixed = os.path.join(work, name + "-mix.wav")
    if len(parts) == 1:
        run("sox", parts[0], mixed, "pad", "0", f"{span:.4f}", "trim", "0", f"{span:.4f}")
    else:
        run("sox", "-m", *parts, mixed, "pad", "0", f"{span:.4f}", "trim", "0", f"{span:.4f}")
    cut = os.path.join(work, name + "-cut.wav")
    if loops:
        # The tail fades out over the start as the start fades in: the end then runs into the start.
        head = os.path.join(work, name + "-head.wav")
        tail = os.path.join(work, name + "-tail.wav")
        run("sox", mixed, head, "trim", "0", f"{length:.4f}", "fade", "t", f"{LOOP_CROSSFADE}")
        run("sox", mixed, tail, "trim", f"{length:.4f}", "fade", "t", "0", f"{LOOP_CROSSFADE}", f"{LOOP_CROSSFADE}",
            "pad", "0", f"{length - LOOP_CROSSFADE:.4f}")
        run("sox", "-m", "-v", "1", head, "-v", "1", tail, cut, "trim", "0", f"{length:.4f}")
    else:
        run("sox", mixed, cut, "fade", "t", "0", f"{length:.4f}", "0.01")
    levelled = os.path.join(work, name + ".wav")
    run("sox", cut, "-b", "16", levelled, "gain", "-n", str(peak - 0.5))
    encode(levelled, name, EFFECT_QUALITY)


def make_music(name, length, work):
    mid = os.path.join(work, name + ".mid")
    loop = scores.write_cycles(name, mid, length, 3)
    rendered = os.path.join(work, name + "-render.wav")
    run("fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", rendered, SOUNDFONT, mid)
    # One loop's length from the middle of three repeats: what rings on from one
    # repeat is in the next one's start, so the end runs into the start as it would
    # in a longer piece. The cut goes where the join's step is smallest.
    samples = int(round(loop * RATE))
    start = quietest_join(rendered, samples)
    middle = os.path.join(work, name + "-loop.wav")
    run("sox", rendered, "-b", "32", "-e", "floating-point", middle, "trim", f"{start}s", f"{samples}s")
    gain = MUSIC_LUFS - loudness(middle)
    peak, _ = stats(middle)
    if peak + gain > MUSIC_PEAK_DB:
        print(f"{name}: peak {peak + gain:.1f} dB at {MUSIC_LUFS} LUFS; limited", file=sys.stderr)
    levelled = os.path.join(work, name + ".wav")
    # The compander only touches the rare peaks above the ceiling, so the loudness stays.
    run("sox", middle, "-b", "16", levelled, "gain", f"{gain:.2f}",
        "compand", "0,0.05", f"6:-60,-60,{MUSIC_PEAK_DB - 1:.1f},{MUSIC_PEAK_DB - 1:.1f},0,{MUSIC_PEAK_DB:.1f}", "0", "-90", "0")
    print(f"{name}: {loop:.3f} s, {loudness(levelled):.1f} LUFS, peak {stats(levelled)[0]:.1f} dB")
    encode(levelled, name, MUSIC_QUALITY)


def main(only):
    with open(os.path.join(ROOT, "resources", "Audio", "clips.json")) as f:
        table = json.load(f)
    lengths = {c["name"]: float(c["length"]) for c in table["clips"]}
    music = set(table["music"][k] for k in ("menu", "cutSceneResurrection", "boss", "worldBoss"))
    music |= set(table["music"]["game"])
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, length in lengths.items():
            if only and name not in only:
                continue
            if name in music:
                make_music(name, length, work)
            elif name in effects.EFFECTS:
                make_effect(name, length, work)
            else:
                sys.exit(f"no source for the clip {name}")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
