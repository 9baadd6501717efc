#!/usr/bin/env python3
"""Prints the benchmark medians next to their targets, from Google Benchmark JSON files.

Usage: bench_targets.py CURRENT_JSON... [--baseline BASELINE_JSON...] [--cli-ms MS]
A baseline (the same benchmarks built from an older tree, run in the same session) adds the
speed-up of each fresh 32,767-day run."""
import json
import sys


def medians(paths):
    found = {}
    for path in paths:
        with open(path) as file:
            for row in json.load(file)["benchmarks"]:
                if row.get("aggregate_name") == "median":
                    found[row["run_name"]] = row
    return found


def main(argv):
    current_paths, baseline_paths, cli_ms, target = [], [], None, None
    for arg in argv:
        if arg in ("--baseline", "--cli-ms"):
            target = arg
        elif target == "--baseline":
            baseline_paths.append(arg)
        elif target == "--cli-ms":
            cli_ms = float(arg)
            target = None
        else:
            current_paths.append(arg)
    now = medians(current_paths)
    before = medians(baseline_paths)

    def verdict(ok):
        return "met" if ok else "NOT MET"

    print("== Figures against their targets (medians)")
    for name, row in sorted(now.items()):
        kind, *case, days = name.split("/")
        ms = row["real_time"]
        if kind == "Generate" and days == "32767":
            line = f"{name}: {ms:.1f} ms, target at most 15 ms: {verdict(ms <= 15)}"
            if name in before:
                speedup = before[name]["real_time"] / ms
                line += (f"; before {before[name]['real_time']:.1f} ms, {speedup:.1f}x faster,"
                         f" target at least 4x: {verdict(speedup >= 4)}")
            print(line)
        if kind in ("Generate", "GenerateAgain") and days == "32767":
            short = now.get("/".join([kind, *case, "1000"]))
            if short:
                ratio = row["per_day"] / short["per_day"]
                print(f"{kind}/{'/'.join(case)} per day: {row['per_day'] * 1e9:.0f} ns at 32767"
                      f" against {short['per_day'] * 1e9:.0f} ns at 1000 days ({ratio:.2f}x),"
                      f" target at most 1.25x: {verdict(ratio <= 1.25)}")
        if kind == "ReportIntoBox":
            print(f"{name}: {ms:.1f} ms, target at most 60 ms: {verdict(ms <= 60)}")
        if kind == "ClickToReport":
            print(f"{name}: {ms:.1f} ms, target at most 100 ms: {verdict(ms <= 100)}")
    if cli_ms is not None:
        print(f"weathergen-cli, 32767 days to /dev/null, whole process: {cli_ms:.1f} ms,"
              f" target at most 25 ms: {verdict(cli_ms <= 25)}")


if __name__ == "__main__":
    main(sys.argv[1:])
