#!/usr/bin/env python3
"""Prints the WIND_CHILL rows of rows.sql: felt temperatures from the 2001 North American
wind-chill formula, rounded half away from zero; the calm row is the air temperature itself.

Usage: python3 data/wind_chill_rows.py [HIGHEST_WIND]   (default 200 mph)
"""
import math
import sys

AIR_TEMPERATURES = [35, 30, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20]


def felt(air, wind):
    if wind == 0:
        return air
    power = wind ** 0.16
    value = 35.74 + 0.6215 * air - 35.75 * power + 0.4275 * air * power
    return int(math.copysign(math.floor(abs(value) + 0.5), value))


def main():
    highest = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    rows = []
    for wind in range(0, highest + 1, 5):
        cells = ", ".join(f"{felt(air, wind):4d}" for air in AIR_TEMPERATURES)
        rows.append(f"  ({wind:3d}, {cells})")
    print("INSERT INTO WIND_CHILL VALUES")
    print(",\n".join(rows) + ";")


if __name__ == "__main__":
    main()
