"""The game's sound effects as sox layers: each effect is a list of layers,
each layer the sox effects that make one mono sound from nothing (`sox -n`),
placed at its start time. Layers are mixed, cut to the clip's length and
levelled by make_sounds.py."""

import random


def tone(start, dur, wave, freq, gain=0.0, attack=0.005, release=None, extra=""):
    """An oscillator note: wave of `freq` ("440", "300:900" sweeps), faded in and out."""
    release = dur * 0.8 if release is None else release
    return start, f"synth {dur:.4f} {wave} {freq} fade q {attack:.4f} {dur:.4f} {release:.4f} {extra} gain {gain:.1f}"


def noise(start, dur, color, filters, gain=0.0, attack=0.005, release=None, curve="q"):
    """A noise burst through `filters` (sox filter effects), faded in and out."""
    release = dur * 0.8 if release is None else release
    return start, (f"synth {dur:.4f} {color} gain -8 fade {curve} {attack:.4f} {dur:.4f} {release:.4f} "
                   f"{filters} gain {gain:.1f}")


def whoosh(start, dur, centre, rising=False, gain=0.0):
    """Air rushing past: band-limited pink noise that swells and fades, with a moving notch."""
    attack, release = (dur * 0.7, dur * 0.3) if rising else (dur * 0.3, dur * 0.65)
    return start, (f"synth {dur:.4f} pinknoise gain -8 fade h {attack:.4f} {dur:.4f} {release:.4f} "
                   f"bandpass {centre} {centre * 1.6:.0f} phaser 0.8 0.74 3 0.4 {min(2.0, 1.2 / dur):.2f} -t "
                   f"gain {gain:.1f}")


def chime(start, freq, dur=0.5, gain=-6.0):
    """A struck bell-like note: a sine and its bright partials, decaying."""
    return [tone(start, dur, "sine", f"{freq}", gain, 0.002, dur * 0.95),
            tone(start, dur * 0.6, "sine", f"{freq * 2.76:.1f}", gain - 9, 0.002, dur * 0.55),
            tone(start, dur * 0.35, "sine", f"{freq * 5.4:.1f}", gain - 15, 0.001, dur * 0.33)]


def coin(start, freq, gain=-6.0):
    """A small coin landing: two inharmonic metal partials and a click."""
    return [tone(start, 0.16, "sine", f"{freq}", gain, 0.001, 0.15),
            tone(start, 0.12, "sine", f"{freq * 1.47:.1f}", gain - 4, 0.001, 0.11),
            noise(start, 0.02, "whitenoise", "highpass 5000", gain - 10, 0.001, 0.018)]


def thud(start, dur, high, low, gain=0.0):
    """A heavy body hitting: a falling low sine with a noisy crack on top."""
    return [tone(start, dur, "sine", f"{high}:{low}", gain, 0.002, dur * 0.9),
            noise(start, min(0.12, dur), "brownnoise", "lowpass 900", gain - 2, 0.001, min(0.11, dur * 0.9)),
            noise(start, 0.05, "whitenoise", "bandpass 2500 2000", gain - 8, 0.001, 0.045)]


def brass(start, dur=0.4, freq=440.0, gain=-6.0):
    """A horn-like note: a sawtooth and its octave, softened by a low-pass, with vibrato late."""
    return [tone(start, dur, "sawtooth", f"{freq}", gain, 0.03, dur * 0.35, f"lowpass {min(4000, freq * 6):.0f} tremolo 5.5 12"),
            tone(start, dur, "square", f"{freq * 2:.1f}", gain - 14, 0.04, dur * 0.35, f"lowpass {min(6000, freq * 8):.0f}")]


def notes(start, step, freqs, maker, **kw):
    layers = []
    for i, f in enumerate(freqs):
        made = maker(start + i * step, freq=f, **kw)
        layers += made if isinstance(made, list) else [made]
    return layers


def footstep(seed):
    """A soft step on grass: a dull heel thump and a rustle, different each time."""
    rng = random.Random(seed)
    heel = 0.02 + rng.random() * 0.03
    return [noise(0.0, 0.09 + rng.random() * 0.03, "brownnoise", f"lowpass {300 + rng.randint(0, 250)}", 0, 0.004, 0.08),
            tone(0.0, 0.07, "sine", f"{110 + rng.randint(0, 50)}:{60 + rng.randint(0, 20)}", -6, 0.002, 0.06),
            noise(heel, 0.12 + rng.random() * 0.06, "pinknoise", f"bandpass {2200 + rng.randint(0, 2600)} 2500",
                  -9 - rng.random() * 4, 0.01, 0.1),
            noise(heel + 0.05, 0.06, "whitenoise", f"highpass {3500 + rng.randint(0, 2500)}", -16, 0.005, 0.05)]


def bubbles(length, seed, low=300, high=900, count=14, gain=-4.0):
    """Bubbles rising and popping at random moments: short upward sine chirps."""
    rng = random.Random(seed)
    layers = []
    for _ in range(count):
        at = rng.random() * length
        dur = 0.03 + rng.random() * 0.05
        f = rng.randint(low, high)
        layers.append(tone(at, dur, "sine", f"{f}:{f * (1.6 + rng.random()):.0f}", gain - rng.random() * 6, 0.003, dur * 0.7))
    return layers


C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88
C5, D5, E5, G5, A5, C6, E6, G6 = 523.25, 587.33, 659.26, 783.99, 880.0, 1046.5, 1318.5, 1568.0
EB4, AB3, G3, C3 = 311.13, 207.65, 196.0, 130.81

# (layers, peak dBFS, loops): soft sounds sit below the loud ones.
EFFECTS = {
    "clickButton": ([tone(0, 0.05, "sine", "1900:1200", 0, 0.001, 0.045),
                     noise(0, 0.012, "whitenoise", "highpass 3000", -12, 0.001, 0.01)], -6, False),
    "SceneIn": ([whoosh(0, 0.6, 900, rising=True)], -3, False),
    "SceneOut": ([whoosh(0, 0.6, 600)], -3, False),
    "ShowPopup": ([tone(0, 0.2, "sine", "320:950", 0, 0.004, 0.15),
                   tone(0.02, 0.25, "triangle", "640:1900", -10, 0.004, 0.2)], -4, False),
    "SpecialOffer": (notes(0, 0.12, [C5, E5, G5, C6, E6, G6], chime, dur=0.9) +
                     [noise(0.1, 1.4, "whitenoise", "highpass 7000 tremolo 14 60", -22, 0.2, 1.0)], -2, False),
    "Diamonds_Received": (notes(0, 0.09, [2637, 3136, 3520, 2793, 3951, 4186, 3322], chime, dur=0.5, gain=-8) +
                          [tone(0, 1.1, "sine", "1760", -16, 0.01, 1.0)], -2, False),
    "Tickets": ([noise(0, 0.35, "pinknoise", "bandpass 3000 3000 tremolo 30 80", -4, 0.01, 0.3)] +
                chime(0.32, A5, 0.55, -4), -3, False),
    "NewItem": (notes(0, 0.1, [G4, C5, E5, G5, C6], chime, dur=1.0) +
                [whoosh(0, 0.5, 2000, rising=True, gain=-10)], -2, False),
    "Spear_Throw_Throw": ([whoosh(0, 0.35, 1400, gain=0), tone(0, 0.3, "sine", "500:260", -18, 0.01, 0.25)], -3, False),
    "Spear_Throw_Hit": ([tone(0, 0.3, "sine", "190:70", 0, 0.001, 0.28),
                         noise(0, 0.08, "whitenoise", "bandpass 1100 900", -3, 0.001, 0.07),
                         tone(0.01, 0.4, "triangle", "620", -14, 0.002, 0.38, "tremolo 38 70")], -2, False),
    "Chest_Show": (chime(0.25, 784, 1.2, -8) + chime(0.45, 1175, 1.1, -10) +
                   [whoosh(0, 0.7, 1200, rising=True, gain=-4),
                    tone(0.55, 0.5, "sine", "90:50", -3, 0.002, 0.45),
                    noise(0.5, 1.0, "whitenoise", "highpass 6000 tremolo 11 70", -20, 0.1, 0.8)], -2, False),
    "VOC_Fight": (brass(0, 0.35, G3 * 2, 0) + brass(0.3, 0.85, C4 * 2, 0) + brass(0.3, 0.85, G4, -4) +
                  [tone(0.3, 0.3, "sine", "70:45", -4, 0.002, 0.28)], -2, False),
    "FinalBlow": (thud(0, 0.85, 95, 28, 0) +
                  [noise(0, 0.3, "whitenoise", "lowpass 3000 overdrive 20", -8, 0.001, 0.28),
                   tone(0.02, 0.6, "square", "58:36", -14, 0.002, 0.55, "lowpass 400")], -1.5, False),
    "Heal": ([tone(0, 1.0, "sine", "520:1560", -2, 0.15, 0.6, "tremolo 9 40"),
              tone(0.05, 0.95, "sine", "780:2340", -8, 0.15, 0.6, "tremolo 11 50"),
              noise(0.1, 0.85, "whitenoise", "highpass 6500 tremolo 17 70", -20, 0.2, 0.6)] +
             notes(0.4, 0.1, [E6, G6, 2093.0], chime, dur=0.5, gain=-14), -3, False),
    "Popup_Defeat": (notes(0, 0.42, [G4, F4, EB4], brass, gain=-4) + brass(1.26, 0.9, C4, -2) +
                     [tone(1.26, 0.9, "sine", f"{C3}", -8, 0.05, 0.6)], -3, False),
    "Popup_Win": (brass(0, 0.18, C5, -4) + brass(0.2, 0.18, C5, -4) + brass(0.4, 0.18, C5, -4) +
                  brass(0.62, 0.5, AB3 * 2, -2) + brass(1.15, 0.4, 466.16, -2) + brass(1.55, 0.8, C5, 0) +
                  notes(1.55, 0.0, [E5, G5], brass, gain=-6) +
                  [noise(1.55, 0.8, "whitenoise", "highpass 6000 tremolo 12 60", -22, 0.05, 0.7)], -2, False),
    "Skill_Whirldwind": ([noise(0, 1.4, "pinknoise", "bandpass 900 1200 tremolo 7 85 phaser 0.8 0.7 3 0.5 1.5 -t",
                                0, 0.3, 0.7, "h"),
                          noise(0.1, 1.2, "pinknoise", "bandpass 2500 1500 tremolo 9 80", -6, 0.3, 0.6, "h")], -2, False),
    "Weapon_Upgrade": ([tone(0, 0.3, "square", "1320", -6, 0.001, 0.29, "lowpass 5000"),
                        tone(0, 0.3, "sine", "1980", -4, 0.001, 0.29), tone(0, 0.2, "sine", "3140", -12, 0.001, 0.19),
                        noise(0, 0.02, "whitenoise", "highpass 2000", -6, 0.001, 0.018)], -2, False),
    "Chest_Scale": ([whoosh(0, 0.9, 1600, rising=True, gain=0), tone(0.1, 0.9, "sine", "400:1200", -10, 0.1, 0.4)] +
                    chime(0.85, 1568, 0.2, -8), -3, False),
    "DeathHit": (thud(0, 0.8, 130, 35, 0) +
                 [noise(0.02, 0.35, "brownnoise", "lowpass 500 overdrive 10", -4, 0.002, 0.33),
                  tone(0.05, 0.7, "sawtooth", "160:55", -16, 0.01, 0.6, "lowpass 600")], -1.5, False),
    "UnlockCharacter": ([whoosh(0, 0.3, 1800, rising=True, gain=-4)] +
                        notes(0.2, 0.08, [G5, C6, E6], chime, dur=0.3, gain=-4), -2, False),
    "Chest_Move": ([noise(0, 1.2, "brownnoise", "bandpass 350 300 tremolo 23 60", 0, 0.1, 0.3, "h"),
                    noise(0, 1.2, "pinknoise", "bandpass 1400 800 tremolo 31 90", -12, 0.1, 0.3, "h"),
                    tone(1.05, 0.15, "sine", "120:70", -4, 0.002, 0.13)], -3, False),
    "Chest_Open": ([tone(0, 0.3, "sawtooth", "180:240", -8, 0.02, 0.1, "lowpass 900 tremolo 40 80"),
                    tone(0.3, 0.2, "sine", "110:60", 0, 0.002, 0.18),
                    noise(0.3, 0.1, "brownnoise", "lowpass 800", -2, 0.001, 0.09)] +
                   notes(0.35, 0.06, [C6, E6, G6], chime, dur=0.35, gain=-12), -2, False),
    "Chest_ItemMove": ([whoosh(0, 0.8, 2200, gain=0)] + notes(0.1, 0.15, [2093.0, 2349.3, 2637.0, 3136.0], chime,
                                                                  dur=0.35, gain=-12), -3, False),
    "Chest_Out": ([whoosh(0, 0.7, 700, gain=0), tone(0, 0.6, "sine", "500:180", -12, 0.02, 0.5)], -3, False),
    "Chest_ItemOut": ([tone(0, 0.1, "sine", "400:1200", 0, 0.002, 0.08)] +
                      notes(0.08, 0.1, [C6, G6, 2093.0], chime, dur=0.6, gain=-8), -2, False),
    "Free_Chest_Move": ([noise(0, 0.44, "brownnoise", "bandpass 450 400 tremolo 27 60", 0, 0.05, 0.2, "h"),
                         noise(0, 0.4, "pinknoise", "bandpass 1800 900 tremolo 33 90", -12, 0.05, 0.2, "h")], -4, False),
    "Counter_Gold": (sum((coin(i * 0.075, 2300 + (i * 379) % 700) for i in range(10)), []), -3, False),
    "Evolve": ([tone(0, 1.0, "sawtooth", "110:880", -10, 0.3, 0.2, "lowpass 2500 phaser 0.8 0.7 3 0.5 2 -t"),
                tone(0, 1.0, "sine", "220:1760", -4, 0.3, 0.2),
                noise(0.3, 0.75, "whitenoise", "highpass 6000 tremolo 15 70", -20, 0.3, 0.4)] +
               chime(0.85, 1760, 0.22, -6), -2, False),
    "Counter_Diamonds": (sum((chime(i * 0.07, 3500 + (i * 613) % 1800, 0.12, -6) for i in range(10)), []), -3, False),
    "Inventory_Set_Item": ([tone(0, 0.12, "sine", "160:90", 0, 0.001, 0.11),
                            noise(0, 0.05, "whitenoise", "bandpass 1800 1500", -6, 0.001, 0.045)] +
                           chime(0.12, 1318.5, 0.8, -8), -3, False),
    "Inventory_Upgrade_Item": (notes(0, 0.12, [880, 1108.7, 1318.5], lambda s, freq: [
        tone(s, 0.55, "square", f"{freq}", -10, 0.002, 0.5, "lowpass 4000"), tone(s, 0.55, "sine", f"{freq * 1.5}", -8, 0.002, 0.5)]),
        -3, False),
    "DeadIndicator": ([tone(0, 0.3, "square", "240:120", -4, 0.005, 0.25, "lowpass 1200"),
                       tone(0, 0.3, "sine", "120:60", -4, 0.005, 0.25)], -4, False),
    "whoosh_v1": ([whoosh(0, 0.95, 700)], -3, False),
    "whoosh_v3": ([whoosh(0, 0.8, 1000)], -3, False),
    "whoosh_v4": ([whoosh(0, 0.55, 1300)], -3, False),
    "whoosh_v5": ([whoosh(0, 0.32, 1700)], -3, False),
    "notification": (chime(0, 988, 0.35, -4) + chime(0.15, 1319, 0.45, -4), -3, False),
    "Map_unlock_boss": ([tone(0, 0.7, "sine", "98", 0, 0.002, 0.65), tone(0, 0.7, "sine", "233", -8, 0.002, 0.6),
                         tone(0, 0.5, "sine", "371", -14, 0.002, 0.45),
                         tone(0.1, 0.6, "sawtooth", "196:392", -16, 0.2, 0.3, "lowpass 1500")], -2, False),
    "Map_unlock": ([noise(0, 0.03, "whitenoise", "bandpass 3000 2000", -2, 0.001, 0.025),
                    noise(0.08, 0.03, "whitenoise", "bandpass 2500 2000", -4, 0.001, 0.025)] +
                   notes(0.15, 0.1, [E5, A5, C6 * 1.26], chime, dur=0.6, gain=-6), -3, False),
    "Map_fall_boss": ([tone(0, 0.6, "sine", "1800:300", -10, 0.01, 0.2)] + thud(0.55, 0.54, 80, 30, 0), -1.5, False),
    "Map_fall": ([tone(0, 0.55, "sine", "2200:500", -8, 0.01, 0.2)] + thud(0.5, 0.44, 140, 60, -2), -2, False),
    "Promotion": (notes(0, 0.13, [C5, E5, G5], brass, gain=-4) + brass(0.39, 0.7, C5 * 2, 0) +
                  chime(0.39, 2093.0, 0.7, -12), -2, False),
    "Stay": (brass(0, 0.25, G4, -2) + brass(0.3, 0.35, G4, -2), -3, False),
    "Relegation": (notes(0, 0.2, [G4, EB4], brass, gain=-4) + brass(0.4, 0.6, C4, -2), -3, False),
    "Pulse": ([tone(0, 0.12, "sine", "70:45", 0, 0.004, 0.1), tone(0.2, 0.14, "sine", "64:40", -3, 0.004, 0.12)], -4, False),
    "CounterReady": (notes(0, 0.1, [A4, C5 * 1.06, E5, A5], chime, dur=0.8, gain=-4) +
                     [whoosh(0, 0.4, 2500, rising=True, gain=-12)], -2, False),
    "NewBest": (notes(0, 0.09, [G5, A5, 987.8, D5 * 2], chime, dur=0.7, gain=-4) +
                [noise(0.3, 0.75, "whitenoise", "highpass 7000 tremolo 13 70", -20, 0.05, 0.6)], -2, False),
    "MedalEarned": (chime(0, 1760, 0.38, 0) + chime(0.02, 2637, 0.3, -8), -2, False),
    "ItemSplash1": ([noise(0, 0.4, "whitenoise", "bandpass 1800 2500", 0, 0.002, 0.37),
                     tone(0, 0.1, "sine", "300:900", -6, 0.002, 0.09)] + chime(0.05, 2349, 0.35, -12), -3, False),
    "ItemSplash2": ([noise(0, 0.48, "whitenoise", "bandpass 1300 2000", 0, 0.002, 0.45),
                     tone(0, 0.12, "sine", "250:700", -6, 0.002, 0.1)] + chime(0.06, 1976, 0.42, -12), -3, False),
    "Potion_check": (chime(0, 2637, 0.3, -2) + chime(0.12, 2960, 0.3, -4) +
                     bubbles(0.9, 5, 500, 1200, 9, -6), -3, False),
    "Potion_creation": (bubbles(0.45, 7, 300, 900, 10, -4) + [tone(0.45, 0.22, "sine", "500:1500", -2, 0.003, 0.18)], -3, False),
    "Boiling": ([noise(0, 2.4, "brownnoise", "lowpass 600 tremolo 6 40", -8, 0.0, 0.0)] + bubbles(2.4, 9, 180, 600, 40, -2),
                -4, True),
    # The world boss dragon: a heavy foot, the ground shaking, the fire it
    # breathes (a loop), its roar, its tail's swing and the breath it draws.
    "DragonStomp": (thud(0, 0.8, 90, 28, 0) + [noise(0.02, 0.6, "brownnoise", "lowpass 300", -6, 0.002, 0.55)], -1, False),
    "DragonEarthquake": ([noise(0, 2.3, "brownnoise", "lowpass 180 tremolo 9 60", -2, 0.15, 1.2),
                          tone(0, 2.2, "sine", "48:32", -4, 0.1, 1.2, "tremolo 7 50")] +
                         thud(0.05, 0.7, 70, 25, -2) + thud(0.9, 0.6, 60, 24, -6), -1, False),
    "DragonFire": ([noise(0, 2.9, "pinknoise", "lowpass 2200 highpass 120 tremolo 17 35", -2, 0.2, 0.3),
                    noise(0, 2.9, "brownnoise", "lowpass 500 tremolo 5 40", -4, 0.2, 0.3)], -3, True),
    "DragonRoar": ([tone(0, 2.0, "sawtooth", "150:95", -4, 0.25, 1.2, "lowpass 900 tremolo 23 45 overdrive 12"),
                    tone(0, 2.0, "square", "75:48", -10, 0.25, 1.2, "lowpass 500"),
                    noise(0, 2.0, "pinknoise", "bandpass 700 900 tremolo 19 50", -10, 0.3, 1.1)], -1, False),
    "DragonTailSlap": ([whoosh(0, 0.35, 900, rising=True, gain=-4)] + thud(0.32, 0.3, 160, 60, 0) +
                       [noise(0.32, 0.08, "whitenoise", "bandpass 3000 2500", -6, 0.001, 0.07)], -2, False),
    "DragonBeforeFire": ([noise(0, 1.1, "pinknoise", "bandpass 500 700", -6, 0.7, 0.3),
                          tone(0, 1.1, "sawtooth", "60:90", -12, 0.6, 0.3, "lowpass 400")], -3, False),
}

for index in range(8):
    EFFECTS[f"Footstep_grass_{index:03d}"] = (footstep(100 + index), -8, False)
