"""Checks a compiled song against what the show needs of it, and describes it.

    python3 check_song.py Bgm.Mid

The show's clock is the song position in sixteenth notes: MIDI ticks divided by
a quarter of the file's ticks per quarter note, counted in whole sixteenths.
Each scene begins where the melody channel changes instrument, so those changes
must fall within the scenes' first positions (abc2midi starts every track one
tick late, so they come one tick into them), and the song must run a few bars
past the last item of the final curtain. Two tracks must not play on one
channel but the drums', or the instrument of one would take over the other. Exits non-zero
when any of this fails.
"""

import struct
import sys

SECTION_STARTS = [22, 272, 450, 716, 1190, 1584, 1934]
LAST_ITEM = 1943  # the final curtain's tenth item
SPARE = 48  # three bars of 4/4 past it
MELODY_CHANNEL = 0
DRUM_CHANNEL = 9
SECONDS_PER_SIXTEENTH = (1 / 8, 1 / 6)


def read_chunks(data):
    at = 0
    while at + 8 <= len(data):
        kind, length = struct.unpack(">4sI", data[at : at + 8])
        yield kind, data[at + 8 : at + 8 + length]
        at += 8 + length


def read_varlen(track, at):
    value = 0
    while True:
        byte = track[at]
        at += 1
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value, at


def events(track):
    """Yields (tick, status, payload) for every event of one track."""
    tick, at, status = 0, 0, 0
    while at < len(track):
        delta, at = read_varlen(track, at)
        tick += delta
        if track[at] & 0x80:
            status = track[at]
            at += 1
        if status == 0xFF:
            kind = track[at]
            length, at = read_varlen(track, at + 1)
            yield tick, (0xFF, kind), track[at : at + length]
            at += length
        elif status in (0xF0, 0xF7):
            length, at = read_varlen(track, at)
            at += length
        else:
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            yield tick, status, track[at : at + size]
            at += size


def main(path):
    data = open(path, "rb").read()
    chunks = list(read_chunks(data))
    if not chunks or chunks[0][0] != b"MThd":
        sys.exit(f"{path}: not a Standard MIDI File")
    fmt, ntracks, division = struct.unpack(">HHh", chunks[0][1][:6])
    if division <= 0 or division % 4:
        sys.exit(f"{path}: division {division} is not a PPQN divisible by 4")
    per_sixteenth = division // 4

    end, tempos, programs, players = 0, [], [], {}
    tracks = [track for kind, track in chunks[1:] if kind == b"MTrk"]
    for number, track in enumerate(tracks):
        for tick, status, payload in events(track):
            end = max(end, tick)
            if status == (0xFF, 0x51):
                tempos.append((tick, int.from_bytes(payload, "big")))
            elif isinstance(status, int) and status & 0xF0 == 0xC0:
                if status & 0x0F == MELODY_CHANNEL:
                    programs.append((tick / per_sixteenth, payload[0]))
            elif isinstance(status, int) and status & 0xF0 == 0x90 and payload[1] > 0:
                players.setdefault(status & 0x0F, set()).add(number)

    failures = []
    length = end / per_sixteenth
    if len(tempos) != 1:
        failures.append(f"expected one tempo, found {tempos}")
    microseconds = tempos[0][1] if tempos else 500000
    sixteenth = microseconds / 4e6
    low, high = SECONDS_PER_SIXTEENTH
    if not low <= sixteenth <= high:
        failures.append(f"a sixteenth lasts {sixteenth:.3f} s")
    if length < LAST_ITEM + SPARE:
        failures.append(f"the song ends at {length} sixteenths")
    turns = {int(position) for position, _ in programs}
    for start in SECTION_STARTS:
        if start not in turns:
            failures.append(f"no section begins at {start}")
    for channel, numbers in sorted(players.items()):
        if len(numbers) > 1 and channel != DRUM_CHANNEL:
            failures.append(f"channel {channel + 1} is played by tracks {sorted(numbers)}")

    print(f"format {fmt}, {ntracks} tracks, {division} ticks per quarter note")
    print(f"tempo {60e6 / microseconds:.1f} quarter notes a minute, "
          f"{sixteenth:.4f} s a sixteenth ({1 / sixteenth:.2f} a second)")
    print(f"length {length:g} sixteenths, {length * sixteenth:.1f} s")
    print(f"channels {sorted(c + 1 for c in players)}")
    print("melody instruments at:", ", ".join(f"{p:g} ({n})" for p, n in programs))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
