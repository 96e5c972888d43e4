-- The read-only catalogue copied from the seed folder; replaced as a whole when the seed changes.
CREATE TABLE seed_state (
  key   TEXT PRIMARY KEY,
  value TEXT NOT NULL
);

CREATE TABLE categories (
  id        INTEGER PRIMARY KEY,
  name      TEXT NOT NULL UNIQUE,
  lens_name TEXT NOT NULL
);

CREATE TABLE techniques (
  id              INTEGER PRIMARY KEY,
  name_lower      TEXT    NOT NULL,
  category_id     INTEGER NOT NULL,
  lens_name       TEXT    NOT NULL,
  story_stage     TEXT    NOT NULL,
  difficulty_tier TEXT    NOT NULL,
  pacing_delta    TEXT,
  cognitive_load  TEXT,
  power_suspense  INTEGER,
  power_empathy   INTEGER,
  power_logic     INTEGER,
  search_text     TEXT    NOT NULL,
  record          TEXT    NOT NULL
);
CREATE INDEX techniques_by_category ON techniques(category_id);

CREATE TABLE psych_cards (
  id          INTEGER PRIMARY KEY,
  title_lower TEXT NOT NULL,
  area        TEXT NOT NULL,
  lens_name   TEXT NOT NULL,
  lens_color  TEXT NOT NULL,
  level       TEXT NOT NULL,
  search_text TEXT NOT NULL,
  record      TEXT NOT NULL
);

CREATE TABLE name_themes (
  slug         TEXT    PRIMARY KEY,
  display_name TEXT    NOT NULL,
  gender       TEXT    NOT NULL,
  position     INTEGER NOT NULL
);

CREATE TABLE names (
  id         INTEGER PRIMARY KEY,
  name       TEXT NOT NULL,
  name_lower TEXT NOT NULL,
  origin     TEXT NOT NULL,
  meaning    TEXT NOT NULL,
  gender     TEXT NOT NULL,
  initial    TEXT NOT NULL
);
CREATE INDEX names_by_initial ON names(gender, initial);

CREATE TABLE name_theme_members (
  theme_slug TEXT    NOT NULL,
  name_id    INTEGER NOT NULL,
  PRIMARY KEY (theme_slug, name_id)
);

CREATE TABLE clinic_problems (
  id          INTEGER PRIMARY KEY,
  slug        TEXT    NOT NULL UNIQUE,
  title       TEXT    NOT NULL,
  description TEXT    NOT NULL,
  group_name  TEXT    NOT NULL,
  group_order INTEGER NOT NULL
);

CREATE TABLE clinic_prescriptions (
  problem_id   INTEGER NOT NULL,
  position     INTEGER NOT NULL,
  technique_id INTEGER NOT NULL,
  PRIMARY KEY (problem_id, position)
);

CREATE TABLE help_sections (
  id       TEXT    PRIMARY KEY,
  label    TEXT    NOT NULL,
  position INTEGER NOT NULL
);

CREATE TABLE help_articles (
  id         TEXT    PRIMARY KEY,
  section_id TEXT    NOT NULL,
  label      TEXT    NOT NULL,
  html       TEXT    NOT NULL,
  inline     INTEGER NOT NULL,
  position   INTEGER NOT NULL
);
