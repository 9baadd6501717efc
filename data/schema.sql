-- The six tables of the weather database. Columns read by position keep these positions;
-- columns read by name may move.

CREATE TABLE TERRAIN_EFFECTS (
  terrain_type     TEXT,
  temperature      TEXT,     -- degrees added to the base, or "*" for a rule of its own
  chance_of_precip INTEGER,  -- points added to the month's chance of precipitation
  wind_speed       TEXT      -- widens the wind roll, or "*" for a rule of its own
);

CREATE TABLE BASELINE (
  month              INTEGER,  -- 0
  month_name         TEXT,     -- 1
  base_temperature   INTEGER,  -- 2
  high_adj_min       INTEGER,  -- 3
  high_adj_max       INTEGER,  -- 4
  low_adj_min        INTEGER,  -- 5
  low_adj_max        INTEGER,  -- 6
  partly_cloudy_roll INTEGER,  -- 7
  cloudy_roll        INTEGER,  -- 8
  precip_chance      INTEGER,  -- 9
  record_high        INTEGER,  -- 10, not read by any rule
  record_low         INTEGER   -- 11, not read by any rule
);

CREATE TABLE PRECIPITATION (
  dice_roll_low   INTEGER,  -- 0
  dice_roll_high  INTEGER,  -- 1
  type            TEXT,     -- 2
  min_temp        INTEGER,  -- 3
  max_temp        INTEGER,  -- 4
  continue_chance INTEGER,  -- 5
  rainbow_chance  INTEGER,  -- 6
  not_allowed     TEXT      -- terrain names where this type cannot fall
);

CREATE TABLE SPECIAL (
  terrain_type   TEXT,
  dice_roll_low  INTEGER,
  dice_roll_high INTEGER,
  phenomena      TEXT
);

CREATE TABLE PRECIP_EFFECTS (
  precipitation TEXT,     -- 0, the type or phenomenon name
  amount_min    INTEGER,  -- 1
  amount_max    INTEGER,  -- 2
  amount_unit   TEXT,     -- 3
  duration_min  INTEGER,  -- 4
  duration_max  INTEGER,  -- 5
  duration_unit TEXT,     -- 6, "days", an hours unit, or empty
  movement_rate TEXT,     -- 7
  normal_vision TEXT,     -- 8
  infravision   TEXT,     -- 9
  tracking      TEXT,     -- 10
  getting_lost  TEXT,     -- 11
  wind_min      INTEGER,  -- 12
  wind_max      INTEGER   -- 13
);

CREATE TABLE WIND_CHILL (
  wind_speed    INTEGER,
  temp_35       INTEGER,
  temp_30       INTEGER,
  temp_25       INTEGER,
  temp_20       INTEGER,
  temp_15       INTEGER,
  temp_10       INTEGER,
  temp_5        INTEGER,
  temp_0        INTEGER,
  temp_minus_5  INTEGER,
  temp_minus_10 INTEGER,
  temp_minus_15 INTEGER,
  temp_minus_20 INTEGER
);
