#!/usr/bin/env python3
"""Reads what bench/run.sh kept of its runs and prints one markdown table of every figure
against its goal, as ranges over the runs; a goal that any run missed is marked "missed".
   summarize.py RESULTS_FOLDER RUNS LOAD_BEFORE LOAD_AFTER"""
import glob
import json
import os
import re
import sys

folder, runs, load_before, load_after = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
rows = []


def texts(name):
    return [open(p, encoding="utf-8").read() for p in sorted(glob.glob(os.path.join(folder, name + "-*.txt")))]


def span(values, fmt):
    if not values:
        return "not measured"
    # The unit once, after the range: "25.01 – 25.04 ms".
    number, _, unit = fmt.partition(" ")
    lo, hi = number.format(min(values)), number.format(max(values))
    return (lo if lo == hi else lo + " – " + hi) + (" " + unit if unit else "")


def row(what, values, fmt, goal=None, ok=None):
    """ok: a test of one value against the goal; every run's value must pass."""
    if ok is None or not values:
        verdict = "" if values else "missed (not measured)" if goal else ""
    else:
        verdict = "met" if all(ok(v) for v in values) else "missed"
    rows.append((what, span(values, fmt), goal or "", verdict))


def floats(pattern, text_list, group=1):
    out = []
    for t in text_list:
        out += [float(m.group(group).replace(",", "")) for m in re.finditer(pattern, t)]
    return out


# The walks: both walks of every run; the per-walk lines' shape is read by other scripts too.
frame = r"frame min ([\d.]+) ms, mean ([\d.]+) ms, max ([\d.]+) ms"
cpu = r"= ([\d.]+) % of one core during the walk"
for key, label, cpu_goal in (("walk100", "at 100 %", True), ("walk200", "at 200 %", True),
                             ("walklog", "with the game log open", False),
                             ("walkslow", "with a slow disk (20 ms per journal write)", False)):
    t = texts(key)
    row(f"walk {label}: shortest frame", floats(frame, t, 1), "{:.3f} ms", "≥ 25.000 ms", lambda v: v >= 25.0)
    row(f"walk {label}: mean frame", floats(frame, t, 2), "{:.3f} ms", "≤ 25.15 ms", lambda v: v <= 25.15)
    row(f"walk {label}: longest frame", floats(frame, t, 3), "{:.3f} ms")
    if cpu_goal:
        row(f"walk {label}: CPU", floats(cpu, t), "{:.2f} % of one core", "≤ 1.5 %", lambda v: v <= 1.5)
    else:
        row(f"walk {label}: CPU", floats(cpu, t), "{:.2f} % of one core")
    row(f"walk {label}: CPU before the walk (the click that rolled, its repaint, the pause)",
        floats(r"CPU before the walk \(the click that rolled, its repaint, the pause\): ([\d.]+) ms", t), "{:.1f} ms")
    row(f"walk {label}: CPU of forty bare 25 ms waits (the floor)",
        floats(r"CPU of those bare waits [\d.]+ ms = ([\d.]+) % of one core", t), "{:.2f} % of one core")
    wake = r"timerfd waits end min ([\d.]+) us, mean ([\d.]+) us"
    row(f"walk {label}: the machine's own timer wake-up after 25 ms, least", floats(wake, t, 1), "{:.0f} µs")
    row(f"walk {label}: the machine's own timer wake-up after 25 ms, mean", floats(wake, t, 2), "{:.0f} µs")
    if key == "walkslow":
        row("walk with a slow disk: journal writes inside the walk",
            floats(r"journal writes: (\d+) inside the walk", t), "{:.0f}", "0", lambda v: v == 0)
        row("walk with a slow disk: journal writes around the walks",
            floats(r"inside the walk, (\d+) in all", t), "{:.0f}")

# The rules core, from Google Benchmark's JSON.
core = {}
for path in sorted(glob.glob(os.path.join(folder, "core-*.json"))):
    for b in json.load(open(path, encoding="utf-8")).get("benchmarks", []):
        core.setdefault(b["name"], []).append(b)


def core_values(name, field="real_time", scale=1.0):
    return [b[field] * scale for b in core.get(name, []) if field in b]


def to_ms(b):
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]


row("resume a game of 1,000 turns (rules core)", [to_ms(b) for b in core.get("ResumeThousandTurns", [])],
    "{:.2f} ms", "≤ 50 ms", lambda v: v <= 50)
row("an undo in a game of 1,000 turns (rules core)", [to_ms(b) for b in core.get("UndoInThousandTurns", [])],
    "{:.3f} ms", "≤ 50 ms", lambda v: v <= 50)
row("random play: turns per second", core_values("RandomPlay", "turns/s"), "{:,.0f}", "≥ 100,000",
    lambda v: v >= 100000)
row("random play: commands per second", core_values("RandomPlay", "commands/s"), "{:,.0f}")
for name, label in (("WalkFrame", "a walk's frame (rules core)"), ("Landing", "a landing"),
                    ("UpdateOperations/0", "UpdateOperations, first rule set"),
                    ("UpdateOperations/1", "UpdateOperations, second rule set"), ("SettleDebts", "SettleDebts")):
    row(label, [to_ms(b) * 1e6 for b in core.get(name, [])], "{:.0f} ns")

# The game log over 1,000 turns in the window, closed -> open.
t = texts("log")
for what in ("open the game", "an action", "undo", "redo"):
    pattern = re.escape(what) + r":\s+([\d.]+) ms -> +([\d.]+) ms"
    goal = ("≤ 50 ms", lambda v: v <= 50) if what in ("open the game", "undo") else (None, None)
    row(f"game log, 1,000 turns: {what}, log closed", floats(pattern, t, 1), "{:.2f} ms", *goal)
    row(f"game log, 1,000 turns: {what}, log open", floats(pattern, t, 2), "{:.2f} ms", *goal)
# The same with the log on its capital chart: every step's worst, against the 50 ms a step may take.
for what in ("open the game", "new game", "undo", "redo"):
    row(f"game log on its chart, 1,000 turns: {what}, worst",
        floats(r"chart, " + re.escape(what) + r":\s+[\d.]+ ms, worst\s+([\d.]+) ms", t), "{:.2f} ms",
        "≤ 50 ms", lambda v: v <= 50)

# Saved games from anywhere: every file opens or is refused within 2 s and 200 MiB over the bare
# window that opened nothing.
t = texts("load")
bare = floats(r"bare window\s+[\d.]+ ms\s+peak\s+([\d.]+) MiB", t)
base = min(bare) if bare else 0
for what in ("new games x20000 (480 KB)", "new games, 8 MiB", "turns, 8 MiB", "undo and redo, 8 MiB",
             "blank lines, 8 MiB", "help on and off, 8 MiB", "NUL bytes, no line end, 1 MiB", "a game of 1,000 turns"):
    pattern = re.escape(what) + r"\s+([\d.]+) ms\s+peak\s+([\d.]+) MiB"
    row(f"open a saved game: {what}: time", floats(pattern, t, 1), "{:.1f} ms", "≤ 2000 ms", lambda v: v <= 2000)
    row(f"open a saved game: {what}: peak over the bare window", [v - base for v in floats(pattern, t, 2)],
        "{:+.1f} MiB", "≤ +200 MiB", lambda v: v <= 200)

# Start-up against the bare window of the same run, seen by the X server: each run's medians,
# with the spread of its single launches after them.
t = texts("startup")
ms = r"([\d.]+) ms \(([\d.]+) - ([\d.]+)\)"


def launches(pattern):
    """Each run's median, and every launch's least and greatest, of a figure 'M ms (lo - hi)'."""
    medians, lows, highs = floats(pattern, t, 1), floats(pattern, t, 2), floats(pattern, t, 3)
    spread = f" (launches {min(lows):.1f} – {max(highs):.1f} ms)" if lows else ""
    return medians, spread


frame = r"first whole frame \(launch to the window's last change before 400 ms of stillness, seen by the X server\): "
row("first whole frame seen by the X server / bare window", floats(frame + r".*ratio ([\d.]+)", t), "{:.2f} ×",
    "≤ 1.4 ×", lambda v: v <= 1.4)
for who, pattern in (("game", frame + "game " + ms), ("bare window", frame + r".*bare window " + ms)):
    medians, spread = launches(pattern)
    row(f"first whole frame seen by the X server ({who}), median", medians, "{:.1f} ms")
    rows[-1] = rows[-1][:1] + (rows[-1][1] + spread,) + rows[-1][2:]
mapped = r"window mapped: "
for who, pattern in (("game", mapped + "game " + ms), ("bare window", mapped + r".*bare window " + ms)):
    medians, spread = launches(pattern)
    row(f"window mapped ({who}), median", medians, "{:.1f} ms")
    rows[-1] = rows[-1][:1] + (rows[-1][1] + spread,) + rows[-1][2:]
row("VmRSS 1 s after start, log closed, over the bare window",
    floats(r"VmRSS after 1 s: .*difference ([+-][\d.]+) MiB", t), "{:+.1f} MiB", "≤ +15 MiB", lambda v: v <= 15)
row("VmRSS 1 s after start, game log open (its chart tab not shown), over the bare window",
    floats(r"VmRSS with the game log open after 1 s: .*difference ([+-][\d.]+) MiB", t), "{:+.1f} MiB",
    "≤ +30 MiB", lambda v: v <= 30)
row("VmRSS with the game log and its chart shown, over the bare window",
    floats(r"VmRSS with the log and chart shown: .*difference ([+-][\d.]+) MiB", t), "{:+.1f} MiB", "≤ +30 MiB",
    lambda v: v <= 30)


def cpu_model():
    try:
        for line in open("/proc/cpuinfo", encoding="utf-8"):
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown cpu"


print()
print(f"Machine: {cpu_model()}, {os.cpu_count()} cores. Runs: {runs}. "
      f"Load (/proc/loadavg) before: {load_before}; after: {load_after}.")
print()
print("| what | measured (range over runs) | goal | |")
print("|---|---|---|---|")
for what, measured, goal, verdict in rows:
    print(f"| {what} | {measured} | {goal} | {verdict} |")
