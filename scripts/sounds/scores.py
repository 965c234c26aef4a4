"""The game's music, as short scores of our own: a chord progression, a bass,
drums and a melody of two four-bar phrases that come back varied. Each track
is one loop of whole bars whose tempo makes it last exactly its clip length."""

import random

import midi

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
HARMONIC = [0, 2, 3, 5, 7, 8, 11]

# General MIDI programs (0-based) and drum keys.
HARP, STRINGS, SLOW_STRINGS, CHOIR, FLUTE, CLARINET, HORN, BRASS, TRUMPET = 46, 48, 49, 52, 73, 71, 60, 61, 56
PIANO, ORGAN, WARM_PAD, CONTRABASS, FINGER_BASS, SYNTH_BASS, OVERDRIVE, DISTORTION, TIMPANI = 0, 19, 89, 43, 33, 38, 29, 30, 47
PIZZICATO, SAW_LEAD, STRINGS2 = 45, 81, 49
KICK, SNARE, HAT, OPEN_HAT, CRASH, RIDE, TOM_LO, TOM_MID, TOM_HI, SHAKER = 36, 38, 42, 46, 49, 51, 45, 47, 50, 70

# Each track: key root, scale, bars, progressions (scale degrees, one a bar,
# for the A and B phrases), the plan of four-bar phrases, instruments, the
# drum style and a seed for its melody.
TRACKS = {
    "musicMenu": dict(root=62, scale=MAJOR, bars=40, progA=[0, 4, 5, 3], progB=[3, 0, 1, 4],
                      plan="AABAC" * 2, lead=FLUTE, pad=STRINGS, arp=HARP, bass=CONTRABASS,
                      drums="soft", seed=11, lead_octave=12),
    "musicCutsceneResurrection": dict(root=60, scale=MINOR, bars=24, progA=[0, 5, 3, 4], progB=[5, 2, 3, 4],
                                      plan="CABACA", lead=HORN, pad=CHOIR, arp=SLOW_STRINGS, bass=CONTRABASS,
                                      drums="timpani", seed=23, lead_octave=0, slow=True),
    "musicBoss": dict(root=64, scale=HARMONIC, bars=72, progA=[0, 5, 3, 4], progB=[0, 6, 5, 4],
                      plan="AABBCAABBCABAABBAC", lead=BRASS, pad=STRINGS, arp=OVERDRIVE, bass=SYNTH_BASS,
                      drums="driving", seed=37, lead_octave=0),
    "musicWorldBoss": dict(root=61, scale=HARMONIC, bars=64, progA=[0, 0, 5, 4], progB=[3, 5, 6, 4],
                           plan="CAABAABCAABBAABC", lead=CHOIR, pad=ORGAN, arp=DISTORTION, bass=SYNTH_BASS,
                           drums="heavy", seed=41, lead_octave=0, power=True),
    "musicGame1": dict(root=57, scale=MINOR, bars=52, progA=[0, 5, 2, 6], progB=[3, 4, 0, 0],
                       plan="AABACAABACABA", lead=TRUMPET, pad=STRINGS, arp=OVERDRIVE, bass=FINGER_BASS,
                       drums="driving", seed=53, lead_octave=12),
    "musicGame2": dict(root=65, scale=MINOR, bars=64, progA=[0, 3, 4, 0], progB=[5, 6, 4, 4],
                       plan="AABACAABACAABBAC", lead=SAW_LEAD, pad=WARM_PAD, arp=PIZZICATO, bass=SYNTH_BASS,
                       drums="driving", seed=67, lead_octave=0),
    "musicGame3": dict(root=62, scale=HARMONIC, bars=56, progA=[0, 6, 5, 4], progB=[3, 0, 5, 4],
                       plan="AABACAABABCAAC", lead=CLARINET, pad=BRASS, arp=PIZZICATO, bass=FINGER_BASS,
                       drums="driving", seed=79, lead_octave=12),
}

RHYTHMS = [
    [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
    [(0, 1.5), (1.5, 0.5), (2, 2)],
    [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 1)],
    [(0, 2), (2, 1), (3, 1)],
    [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
    [(0, 3), (3, 1)],
]
SLOW_RHYTHMS = [[(0, 2), (2, 2)], [(0, 3), (3, 1)], [(0, 4)], [(0, 1.5), (1.5, 0.5), (2, 2)]]


def pitch_of(tune, degree, octave=0):
    scale = tune["scale"]
    return tune["root"] + scale[degree % 7] + 12 * (degree // 7 + octave)


def chord(tune, degree):
    return [pitch_of(tune, degree + step) for step in (0, 2, 4)]


def phrase(tune, progression, rng):
    """A four-bar melody over the progression: (beat, length, scale degree)."""
    notes = []
    degree = progression[0] + 7
    rhythms = SLOW_RHYTHMS if tune.get("slow") else RHYTHMS
    for bar, chord_degree in enumerate(progression):
        rhythm = rng.choice(rhythms)
        for i, (start, length) in enumerate(rhythm):
            if start == 0 or start == 2:  # strong beats land on a chord tone
                tones = [chord_degree + 7 + s for s in (0, 2, 4, -3)]
                degree = min(tones, key=lambda t: abs(t - degree) + rng.random())
            else:
                degree += rng.choice([-2, -1, -1, 1, 1, 2])
            degree = max(3, min(13, degree))
            if bar == 3 and i == len(rhythm) - 1:
                length = min(length, 1.0)
            notes.append((bar * 4 + start, length, degree))
    return notes


def vary(notes, rng):
    """The phrase once more with its last bar answered another way."""
    out = [n for n in notes if n[0] < 12]
    last = [n for n in notes if n[0] >= 12]
    for beat, length, degree in last:
        out.append((beat, length, degree + rng.choice([-2, 2, 0])))
    return out


def drums(track, style, bar, beat0, section, last_of_phrase, rng):
    def hit(beat, key, vel):
        track.note(beat0 + beat, 0.25, key, max(1, min(127, vel + rng.randint(-6, 6))))

    if style == "timpani":
        hit(0, TOM_LO, 70)
        if last_of_phrase:
            for k in range(4):
                hit(2 + k * 0.5, TOM_LO, 55 + 8 * k)
        return
    if style == "soft":
        if section == "C":
            hit(0, SHAKER, 50)
            hit(2, SHAKER, 45)
            return
        for k in range(8):
            hit(k * 0.5, SHAKER if k % 2 else HAT, 38 if k % 2 else 48)
        hit(0, KICK, 62)
        hit(2.5, KICK, 50)
        if last_of_phrase:
            hit(3, SNARE, 45)
        return
    heavy = style == "heavy"
    if section == "C" and not last_of_phrase:
        hit(0, KICK, 90)
        hit(2, TOM_LO, 70)
        for k in range(4):
            hit(k, RIDE, 55)
        return
    for k in range(8):
        hit(k * 0.5, OPEN_HAT if (k == 7 and not heavy) else HAT, 70 if k % 2 == 0 else 52)
    kicks = [0, 0.75, 1.5, 2, 2.75, 3.5] if heavy else [0, 1.5, 2, 2.5]
    for b in kicks:
        hit(b, KICK, 100)
    for b in ([2] if heavy else [1, 3]):
        hit(b, SNARE, 105)
    if last_of_phrase:
        for k, key in enumerate([TOM_HI, TOM_HI, TOM_MID, TOM_MID, TOM_LO, TOM_LO, SNARE, SNARE]):
            hit(2 + k * 0.25, key, 80 + 3 * k)
    if bar == 0:
        hit(0, CRASH, 95)


def compose(name):
    tune = TRACKS[name]
    rng = random.Random(tune["seed"])
    lead = midi.Track(0, tune["lead"], volume=100, pan=64)
    pad = midi.Track(1, tune["pad"], volume=72, pan=44)
    arp = midi.Track(2, tune["arp"], volume=78, pan=84)
    bass = midi.Track(3, tune["bass"], volume=100, pan=64)
    kit = midi.Track(9, None, volume=92, pan=64)
    melody = {"A": phrase(tune, tune["progA"], rng), "B": phrase(tune, tune["progB"], rng)}
    seen = {"A": 0, "B": 0}
    driving = tune["drums"] in ("driving", "heavy")
    for index, section in enumerate(tune["plan"]):
        start = index * 16
        progression = tune["progB"] if section == "B" else tune["progA"]
        if section in melody:
            notes = melody[section] if seen[section] % 2 == 0 else vary(melody[section], rng)
            seen[section] += 1
            for beat, length, degree in notes:
                lead.note(start + beat, length * 0.95, pitch_of(tune, degree) + tune["lead_octave"],
                          88 + rng.randint(-8, 8))
        for bar, degree in enumerate(progression):
            beat0 = start + bar * 4
            tones = chord(tune, degree)
            for p in tones:
                pad.note(beat0, 3.95, p, 58 if section != "C" else 66)
            if tune.get("power"):
                root = tones[0] - 12
                for k in range(4):
                    for p in (root, root + 7):
                        arp.note(beat0 + k, 0.9, p, 92 if k % 2 == 0 else 78)
            elif driving:
                for k in range(8):
                    p = tones[[0, 1, 2, 1][k % 4]] + (12 if tune["arp"] == PIZZICATO else 0)
                    arp.note(beat0 + k * 0.5, 0.45, p, 78 if k % 2 == 0 else 62)
            else:
                step = 1.0 if tune.get("slow") else 0.5
                pattern = [0, 1, 2, 1, 0, 2, 1, 2]
                for k in range(int(4 / step)):
                    arp.note(beat0 + k * step, step * 1.8, tones[pattern[k % 8]] + 12, 55 + rng.randint(-5, 5))
            root = tones[0] - 24 if tones[0] - 24 >= 28 else tones[0] - 12
            if driving:
                for k in range(8):
                    bass.note(beat0 + k * 0.5, 0.42, root + (12 if k in (3, 7) and not tune.get("power") else 0),
                              100 if k % 2 == 0 else 84)
            elif tune.get("slow"):
                bass.note(beat0, 3.9, root, 80)
            else:
                bass.note(beat0, 1.9, root, 82)
                bass.note(beat0 + 2, 1.9, root + 7, 74)
            drums(kit, tune["drums"], bar, beat0, section, bar == 3, rng)
    beats = tune["bars"] * 4
    assert len(tune["plan"]) * 16 == beats, name
    return [lead, pad, arp, bass, kit], beats


def write_cycles(name, path, seconds, cycles):
    """Writes `cycles` repeats of the loop; returns the loop's exact length in seconds."""
    tracks, beats = compose(name)
    tempo_us = int(round(seconds * 1e6 / beats))
    repeated = []
    for t in tracks:
        r = midi.Track(t.channel)
        r.events = [e for e in t.events if e[0] == 0 and e[1] == 0]
        notes = [e for e in t.events if not (e[0] == 0 and e[1] == 0)]
        for c in range(cycles):
            shift = c * beats * midi.TICKS
            r.events += [(tick + shift, order, payload) for tick, order, payload in notes]
        repeated.append(r)
    midi.write(path, tempo_us, repeated, beats * cycles + 8)
    return beats * tempo_us / 1e6
