-- Version record of a new, empty working database. The updater reads
-- WERSJA_PELNA and WERSJA_ZAPYTANIA to find the first script to run and
-- brings the schema up to date at the first start.
CREATE TABLE WERSJA (
    WERSJA_PELNA VARCHAR(20),
    WERSJA_ZAPYTANIA INTEGER DEFAULT 0,
    AKTUALIZACJA INTEGER DEFAULT 0,
    WERSJA_ALFA VARCHAR(20)
);

INSERT INTO WERSJA (WERSJA_PELNA, WERSJA_ZAPYTANIA, AKTUALIZACJA, WERSJA_ALFA) VALUES ('0.0', 0, 1, NULL);
