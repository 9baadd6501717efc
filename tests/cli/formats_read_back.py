"""Reads weathergen-cli's JSON and CSV back with Python's own parsers and checks them against
the text report of the same run.

Usage: formats_read_back.py WEATHERGEN_CLI DATABASE
"""
import csv
import io
import json
import subprocess
import sys

RUNS = [
    ("Mountains", "1", "7", "400"),
    ("At Sea", "1", "99", "400"),
    ("Desert", "7", "5", "60"),
]

COLUMNS = ["day", "sky", "high", "low", "record", "record_days_left", "precipitation",
           "hours_left", "rainbow", "wind_speed", "wind_chill", "temperature_notice"]


def run(cli, database, terrain, month, seed, days, fmt):
    args = [cli, "--database", database, "--terrain", terrain, "--month", month, "--seed", seed,
            "--days", days, "--format", fmt]
    return subprocess.run(args, check=True, capture_output=True).stdout


def boolean(value):
    return "true" if value else "false"


def expected_row(day):
    record = day["record"]
    precipitation = day["precipitation"]
    return [
        str(day["day"]), day["sky"], str(day["high"]), str(day["low"]),
        record["kind"] if record else "", str(record["days_left"]) if record else "",
        precipitation["type"] if precipitation else "",
        str(precipitation["hours_left"]) if precipitation else "",
        boolean(precipitation and precipitation["rainbow"]), str(day["wind_speed"]),
        "" if day["wind_chill"] is None else str(day["wind_chill"]),
        boolean(day["temperature_notice"]),
    ]


def check(cli, database, terrain, month, seed, days):
    name = f"{terrain}, month {month}, seed {seed}"
    text = run(cli, database, terrain, month, seed, days, "text")
    document = json.loads(run(cli, database, terrain, month, seed, days, "json").decode("utf-8"))
    raw_csv = run(cli, database, terrain, month, seed, days, "csv")

    problems = []
    if document["seed"] != int(seed):
        problems.append("seed")
    if document["inputs"]["terrain"] != terrain or document["inputs"]["days"] != days:
        problems.append("inputs")
    texts = [day["text"] for day in document["days"]]
    if "".join(texts).encode("utf-8") != text:
        problems.append("day texts joined differ from the report")
    if [day["day"] for day in document["days"]] != list(range(1, int(days) + 1)):
        problems.append("day numbers")
    for day in document["days"]:
        precipitation = day["precipitation"]
        if precipitation and "  Precipitation:" + precipitation["text"] not in day["text"]:
            problems.append(f"day {day['day']}: precipitation text not in the entry")

    if raw_csv.count(b"\r\n") != int(days) + 1 or not raw_csv.endswith(b"\r\n"):
        problems.append("CSV line ends")
    rows = list(csv.reader(io.StringIO(raw_csv.decode("utf-8"), newline="")))
    if rows[0] != COLUMNS:
        problems.append(f"CSV header {rows[0]}")
    for row, day in zip(rows[1:], document["days"]):
        if row != expected_row(day):
            problems.append(f"CSV day {day['day']}: {row} against {expected_row(day)}")
    if len(rows) - 1 != len(document["days"]):
        problems.append("CSV row count")

    if not any(day["precipitation"] for day in document["days"]) and terrain != "Desert":
        problems.append("no precipitation to compare")
    for problem in problems[:10]:
        print(f"{name}: {problem}")
    return not problems


def main():
    cli, database = sys.argv[1], sys.argv[2]
    results = [check(cli, database, *run_args) for run_args in RUNS]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
