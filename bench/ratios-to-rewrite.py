#!/usr/bin/env python3
"""Times the commands of vidorama-cli on 100 000 generated movies against a rewrite of the same
file, all in one run, and prints each as a ratio to the rewrite.

usage: bench/ratios-to-rewrite.py [BUILD] [FOLDER] [RUNS]
  BUILD   the release build tree (build/release)
  FOLDER  where the generated files go, kept between runs (/tmp/vr-ratios)
  RUNS    runs of each command (3); the best is kept

The commands take turns (one run of each, then again), so that a change of the machine's load
touches them all alike. Times are wall-clock; the peak resident memory of each command is given
beside the size of the database file. The load average is printed before and after.
"""
import os
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
work = sys.argv[2] if len(sys.argv) > 2 else "/tmp/vr-ratios"
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3

env = dict(os.environ)
env.setdefault("LC_ALL", "fr_FR.UTF-8")
env.setdefault("QT_QPA_PLATFORM", "offscreen")
cli = os.path.join(build, "cli", "vidorama-cli")
generate = os.path.join(build, "bench", "vr-generate")
os.makedirs(work, exist_ok=True)


def path(name):
    return os.path.join(work, name)


def remove(*names):
    for name in names:
        try:
            os.remove(path(name))
        except FileNotFoundError:
            pass


def run(args, out=subprocess.DEVNULL):
    """Runs a command; returns its wall seconds and peak resident memory in bytes."""
    start = time.monotonic()
    child = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - start
    error = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{' '.join(args)} failed ({child.returncode}): {error}")
    return seconds, usage.ru_maxrss * 1024


for count, name in ((100000, "movies-100k.fil"), (1000, "movies-1k.fil")):
    if not os.path.exists(path(name)):
        run([generate, str(count), path(name)])
if not os.path.exists(path("movies-100k.xml")):
    run([cli, "export", "--format", "xml", path("movies-100k.fil"), path("movies-100k.xml")])
with open(path("print.ini"), "wb") as ini:
    ini.write(b"[PRINTING]\r\nPrintMultiPage=1\r\nPortrait=0\r\n")
database = path("movies-100k.fil")
size = os.path.getsize(database)

# name, files removed before each run, command
commands = [
    ("rewrite", ("out.fil", "out.fil.old"), [cli, "rewrite", database, path("out.fil")]),
    ("export xml", ("out.xml",), [cli, "export", "--format", "xml", database, path("out.xml")]),
    ("export csv", ("out.csv",), [cli, "export", "--format", "csv", database, path("out.csv")]),
    ("import xml into an empty base", ("in.fil", "in.fil.old", "in.PRE"),
     [cli, "import", path("in.fil"), path("movies-100k.xml")]),
    ("print the list of 100 000 movies to PDF", ("list.pdf",),
     [cli, "--settings", path("print.ini"), "print", "--list", "movies", "--pdf", path("list.pdf"), database]),
    ("print the sheets of 1 000 movies to PDF", ("sheets.pdf",),
     [cli, "print", "--sheets", "--pdf", path("sheets.pdf"), path("movies-1k.fil")]),
]

print("load average before:", open("/proc/loadavg").read().strip())
best = {}
for _ in range(runs):
    for name, removed, args in commands:
        remove(*removed)
        seconds, memory = run(args)
        previous = best.get(name)
        best[name] = (min(seconds, previous[0]) if previous else seconds,
                      max(memory, previous[1]) if previous else memory)
print("load average after: ", open("/proc/loadavg").read().strip())
print(f"database: {size} bytes; best of {runs} runs")
rewrite = best["rewrite"][0]
for name, _, args in commands:
    seconds, memory = best[name]
    print(f"{name:42} {seconds * 1000:8.0f} ms  {seconds / rewrite:5.2f} x rewrite"
          f"  peak memory {memory / size:4.2f} x file")
