#!/usr/bin/env python3
"""Runs the benchmarks (build/bench/ovrettes-bench and the desktop's
bench_atelier) and prints the README's table of figures: every benchmark,
then the interactive-speed targets with their ratios, all from this one run,
with its date and machine. Options after the build folder go to both programs
(for instance --benchmark_filter=Glisser)."""

import datetime
import json
import os
import platform
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
EXTRA = sys.argv[2:]


def run(program, env=None):
    path = os.path.join(BUILD, program)
    if not os.path.exists(path):
        print(f"({path} is not built: skipped)", file=sys.stderr)
        return {}
    out = subprocess.run([path, "--benchmark_format=json", *EXTRA], check=True,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         env={**os.environ, **(env or {})}).stdout
    return {b["name"]: b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[b["time_unit"]]
            for b in json.loads(out)["benchmarks"]}


def shown(seconds):
    for unit, scale in (("s", 1), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def machine():
    model = platform.processor()
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} cores, {platform.system()} {platform.release()}"


times = {**run("bench/ovrettes-bench"),
         **run("apps/atelier/bench_atelier", {"QT_QPA_PLATFORM": "offscreen"})}

print(f"Measured {datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC "
      f"on {machine()}, Release build.\n")
print("| benchmark | time |\n|---|---|")
for name, seconds in times.items():
    print(f"| `{name}` | {shown(seconds)} |")

# (what, measured, limit in seconds or None, reference, ratio limit or None)
TARGETS = [
    ("drag event and the next hover, 30 leaders, no other paths", "BM_GlisserPuisSurvol/0",
     0.28e-3, None, None),
    ("the same over 100 000 other paths (ratio to no other paths)",
     "BM_GlisserPuisSurvol/100000", 0.28e-3, "BM_GlisserPuisSurvol/0", 1.5),
    ("one cursor-tracking message, 100 000 paths (ratio to 100 paths)",
     "BM_SuiviCurseur/100000", 0.02e-3, "BM_SuiviCurseur/100", 3),
    ("opening 10 000 labels and the first hover (ratio to rsvg-convert)",
     "BM_OuvrirEtiquettesPuisSurvol", None, "BM_RsvgConvertEtiquettes", 0.5),
    ("desktop: drag event of 30 leaders with its repaint, 10 000 paths (ratio to a full repaint)",
     "DragWithRepaint/Ovrettes/30leaders/10000paths", 4e-3,
     "FullRepaint/Ovrettes/30leaders/10000paths", 0.1),
]
print("\n| target | measured | ratio | met |\n|---|---|---|---|")
for what, name, limit, reference, most in TARGETS:
    if name not in times or (reference and reference not in times):
        print(f"| {what} | not measured | | |")
        continue
    value = times[name]
    ratio = value / times[reference] if reference else None
    met = (limit is None or value <= limit) and (most is None or ratio <= most)
    bounds = " and ".join(b for b in (limit and f"≤ {shown(limit)}",
                                      most and f"ratio ≤ {most:g}") if b)
    print(f"| {what}, {bounds} | {shown(value)} | "
          f"{'' if ratio is None else f'{ratio:.2f}'} | {'yes' if met else 'no'} |")
