-- Moves the served JSON out of the searchable tables: filtered scans then read narrow rows only.
CREATE TABLE technique_records (
  id     INTEGER PRIMARY KEY,
  record TEXT NOT NULL
);
CREATE TABLE psych_records (
  id     INTEGER PRIMARY KEY,
  record TEXT NOT NULL
);
INSERT INTO technique_records (id, record) SELECT id, record FROM techniques;
INSERT INTO psych_records (id, record) SELECT id, record FROM psych_cards;
ALTER TABLE techniques DROP COLUMN record;
ALTER TABLE psych_cards DROP COLUMN record;
