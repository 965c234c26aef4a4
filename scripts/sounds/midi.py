"""A least Standard MIDI File writer: format 1, one track per part."""

import struct

TICKS = 480  # per quarter note


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64):
        self.channel = channel
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        self.events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, 0, bytes([0xB0 | channel, 10, pan])))

    def note(self, start_beats, length_beats, pitch, velocity=90):
        on = int(round(start_beats * TICKS))
        off = max(on + 1, int(round((start_beats + length_beats) * TICKS)) - 1)
        self.events.append((on, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((off, 1, bytes([0x80 | self.channel, pitch, 0])))

    def chunk(self, end_tick):
        data = bytearray()
        last = 0
        for tick, _, payload in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += _varlen(tick - last) + payload
            last = tick
        data += _varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write(path, tempo_us, tracks, end_beats):
    end_tick = int(round(end_beats * TICKS))
    meta = bytearray()
    meta += _varlen(0) + b"\xff\x51\x03" + struct.pack(">I", tempo_us)[1:]
    meta += _varlen(0) + b"\xff\x58\x04\x04\x02\x18\x08"
    meta += _varlen(end_tick) + b"\xff\x2f\x00"
    chunks = [b"MTrk" + struct.pack(">I", len(meta)) + bytes(meta)]
    chunks += [t.chunk(end_tick) for t in tracks]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS))
        for c in chunks:
            f.write(c)
