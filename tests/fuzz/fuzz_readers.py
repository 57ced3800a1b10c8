#!/usr/bin/env python3
"""Fuzzes the readers of the four database files and of the settings file through vidorama-cli.

Each run takes a fixture of tests/fixtures (a movie, artist, borrower or loan file, or a settings
file), damages it and hands it to the real tool:

- database files are restored line by line with a port of the program's line scrambling, their
  plain lines are damaged (bytes changed, lines dropped, doubled, swapped or cut, counts replaced
  by empty, negative, huge or non-numeric values), then scrambled again; now and then the stored
  bytes themselves are damaged instead;
- settings files get damaged values (list counts such as BonusNb of 2147483647, bytes, lines) and
  are read with `vidorama-cli --settings FILE dump` of a fixture.

What must hold, however damaged the input:

- the tool never hangs (a run has a time limit) and never crashes: its exit status is one of its
  own (0 to 4), and no sanitizer report appears on its error output;
- a file the program wrote is stable: `rewrite` of a damaged file gives a file that reads back to
  the same records and rewrites to the same bytes.

A failing input is kept in the output folder (default: a new temporary folder, printed at the end)
with the command that failed.

Run briefly by CTest (the test `fuzz_readers`, about 20 seconds with a fixed seed). Run it longer
by hand from the build tree, for instance for ten minutes with a random seed:

    python3 tests/fuzz/fuzz_readers.py --cli build/ci/cli/vidorama-cli --seconds 600

Options: --seed N repeats a run, --keep FOLDER keeps the failing inputs there.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURES = HERE.parent / "fixtures"
sys.path.insert(0, str(FIXTURES))
from make_movie_fixtures import KEY_START, scramble  # noqa: E402

DATABASE_SUFFIXES = (".fil", ".rea", ".emp", ".pre")
TOOL_STATUSES = {0, 1, 2, 3, 4}
SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"runtime error:", b"ERROR: LeakSanitizer", b"SUMMARY: ")
TIME_LIMIT = 20
INTERESTING_LINES = [b"", b"0", b"-1", b"-2", b"1", b"65535", b"65536", b"2147483647", b"-2147483648",
                     b"99999999999", b"abc", b" 3", b"3x", b"\xe8", b"\xe8\x80\x81\x9a", b"True", b"O",
                     b"\x00", b"\x7f\xff" * 40, b"x" * 5000]
INTERESTING_VALUES = [b"2147483647", b"-1", b"-2147483648", b"", b"abc", b"0x7fffffff", b"$FFFFFFFF",
                      b"99999999999", b"1e9", b"\xff\xfe"]


def unscramble(stored: bytes) -> bytes:
    """The plain line of a stored line: a space means that the next byte is the plain byte."""
    key = KEY_START
    out = bytearray()
    i = 0
    while i < len(stored):
        if stored[i] == 32:
            if i + 1 >= len(stored):
                break
            c = stored[i + 1]
            w = c
            i += 2
        else:
            w = stored[i]
            c = w ^ (key >> 8)
            i += 1
        out.append(c)
        key = ((key + w) * 38209 + 50371) & 0xFFFF
    return bytes(out)


def split_lines(data: bytes):
    """The stored lines as the reader cuts them: at CR LF, CR or LF."""
    return data.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n")[:-1] if data else []


def join_scrambled(plain_lines):
    return b"".join(scramble(line) + b"\r\n" for line in plain_lines)


def damage_line(rng, line: bytes) -> bytes:
    choice = rng.randrange(6)
    if choice == 0:
        return rng.choice(INTERESTING_LINES)
    if choice == 1 and line:
        at = rng.randrange(len(line))
        return line[:at] + bytes([rng.randrange(256)]) + line[at + 1:]
    if choice == 2:
        at = rng.randrange(len(line) + 1)
        return line[:at] + bytes(rng.randrange(256) for _ in range(rng.randrange(1, 8))) + line[at:]
    if choice == 3 and line:
        at = rng.randrange(len(line))
        return line[:at] + line[at + rng.randrange(1, 8):]
    if choice == 4:
        return line * rng.randrange(2, 5)
    return bytes([rng.choice([0x80, 0x81, 0x8d, 0x8f, 0x90, 0x96, 0x97, 0x9d, 0xe8, 0xff])]) + line


def damage_database(rng, data: bytes) -> bytes:
    if rng.random() < 0.1:
        return damage_bytes(rng, data)
    lines = [unscramble(line) for line in split_lines(data)]
    for _ in range(rng.randrange(1, 4)):
        if not lines:
            lines = [b""]
        choice = rng.randrange(6)
        at = rng.randrange(len(lines))
        if choice <= 1:
            lines[at] = damage_line(rng, lines[at])
        elif choice == 2:
            del lines[at]
        elif choice == 3:
            lines.insert(at, rng.choice(INTERESTING_LINES + [lines[at]]))
        elif choice == 4:
            other = rng.randrange(len(lines))
            lines[at], lines[other] = lines[other], lines[at]
        else:
            lines = lines[:at]
    return join_scrambled(lines)


def damage_bytes(rng, data: bytes) -> bytes:
    data = bytearray(data)
    for _ in range(rng.randrange(1, 6)):
        if not data:
            break
        at = rng.randrange(len(data))
        choice = rng.randrange(3)
        if choice == 0:
            data[at] = rng.randrange(256)
        elif choice == 1:
            del data[at:at + rng.randrange(1, 16)]
        else:
            data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 16)))
    return bytes(data)


def damage_settings(rng, data: bytes) -> bytes:
    lines = data.split(b"\r\n")
    for _ in range(rng.randrange(1, 5)):
        choice = rng.randrange(5)
        if choice <= 1:
            key = rng.choice([b"BonusNb", b"ReminderSimpleBodyNb", b"ReminderMultipleBodyNb", b"PictureSize",
                              b"RatingType", b"LinksStorage", b"ColumnCount", b"Bonus2147483647",
                              b"ReminderSimpleBody2147483647"])
            lines.insert(rng.randrange(len(lines) + 1), key + b"=" + rng.choice(INTERESTING_VALUES))
        elif choice == 2 and lines:
            at = rng.randrange(len(lines))
            if b"=" in lines[at]:
                key = lines[at].split(b"=", 1)[0]
                lines[at] = key + b"=" + rng.choice(INTERESTING_VALUES)
        elif choice == 3 and lines:
            at = rng.randrange(len(lines))
            lines[at] = damage_line(rng, lines[at])
        elif lines:
            del lines[rng.randrange(len(lines))]
    return b"\r\n".join(lines)


class Failure(Exception):
    pass


def run(cli, arguments, what):
    # A sanitizer report ends the run with a status of its own, which the tool never gives.
    sanitizer = {name: ":".join(filter(None, [os.environ.get(name, ""), options]))
                 for name, options in (("ASAN_OPTIONS", "exitcode=86"),
                                       ("UBSAN_OPTIONS", "halt_on_error=1:exitcode=87"))}
    env = dict(os.environ, LC_ALL=os.environ.get("LC_ALL", "fr_FR.UTF-8"), **sanitizer)
    try:
        done = subprocess.run([cli] + arguments, capture_output=True, timeout=TIME_LIMIT, env=env)
    except subprocess.TimeoutExpired:
        raise Failure(f"{what}: no end after {TIME_LIMIT} s")
    if done.returncode not in TOOL_STATUSES:
        raise Failure(f"{what}: exit status {done.returncode}\n{done.stderr.decode(errors='replace')[-3000:]}")
    if any(mark in done.stderr for mark in SANITIZER_MARKS):
        raise Failure(f"{what}: sanitizer report\n{done.stderr.decode(errors='replace')[-3000:]}")
    return done.returncode, done.stdout.split(b"\n")


def check_database(cli, work, suffix, data):
    source = work / ("input" + suffix)
    source.write_bytes(data)
    status, _ = run(cli, ["dump", str(source)], "dump")
    if status not in (0, 3):
        return
    first = work / ("first" + suffix)
    second = work / ("second" + suffix)
    for path in (first, second):
        for stale in (path, Path(str(path) + ".old")):
            if stale.exists():
                stale.unlink()
    if run(cli, ["rewrite", str(source), str(first)], "rewrite")[0] == 4:
        raise Failure("rewrite: the file could not be written")
    written_status, written = run(cli, ["dump", str(first)], "dump of the written file")
    if written_status != 0:
        raise Failure(f"dump of the written file: status {written_status}")
    run(cli, ["rewrite", str(first), str(second)], "rewrite of the written file")
    if first.read_bytes() != second.read_bytes():
        raise Failure("a written file does not rewrite to the same bytes")
    if run(cli, ["dump", str(second)], "dump of the rewritten file")[1] != written:
        raise Failure("a written file does not read back to the same records")


def check_settings(cli, work, data, database):
    settings = work / "settings.ini"
    settings.write_bytes(data)
    run(cli, ["--settings", str(settings), "dump", str(database)], "dump with the settings")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", required=True, help="path of vidorama-cli")
    parser.add_argument("--seconds", type=float, default=20, help="how long to run")
    parser.add_argument("--seed", type=int, default=None, help="seed of the damage (random by default)")
    parser.add_argument("--keep", default=None, help="folder for the failing inputs")
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    databases = sorted(p for p in FIXTURES.iterdir() if p.suffix.lower() in DATABASE_SUFFIXES)
    settings = sorted(FIXTURES.glob("settings-*.ini"))
    keep = Path(options.keep) if options.keep else Path(tempfile.mkdtemp(prefix="vr-fuzz-failures-"))
    keep.mkdir(parents=True, exist_ok=True)
    failures = 0
    runs = 0
    deadline = time.monotonic() + options.seconds
    with tempfile.TemporaryDirectory(prefix="vr-fuzz-") as folder:
        work = Path(folder)
        while time.monotonic() < deadline:
            runs += 1
            if rng.random() < 0.2:
                fixture = rng.choice(settings)
                data = damage_settings(rng, fixture.read_bytes())
                check = lambda: check_settings(options.cli, work, data, rng.choice(databases))
            else:
                fixture = rng.choice(databases)
                data = damage_database(rng, fixture.read_bytes())
                check = lambda: check_database(options.cli, work, fixture.suffix, data)
            try:
                check()
            except Failure as failure:
                failures += 1
                kept = keep / f"failure-{failures}{fixture.suffix}"
                kept.write_bytes(data)
                print(f"run {runs} ({fixture.name}): {failure}\n  input kept as {kept}", file=sys.stderr)
    print(f"fuzz_readers: seed {seed}, {runs} runs, {failures} failures"
          + (f", inputs in {keep}" if failures else ""))
    if not failures:
        shutil.rmtree(keep, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
