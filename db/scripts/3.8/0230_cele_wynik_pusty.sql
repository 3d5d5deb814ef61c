-- A goal's result that nobody reported is empty, not 0 %.
--
-- The items of the periodic goal reports are made without a percentage, and
-- a goal gets no yearly percentage until one is entered (CELE.PROCENT may
-- stay empty). An empty percentage means "no result": pages and prints show
-- it blank.
--
-- Items and goals stored so far started at 0. A 0 with nothing else
-- entered beside it (for an item: no value reached, no description of the
-- actions, no remedial actions; for a goal: no value reached at the end of
-- the year) cannot be told from one never reported and becomes empty; a 0
-- with any of those texts was reported and stays.

ALTER TABLE CELE ALTER PROCENT DROP NOT NULL;

ALTER TABLE CELE ALTER PROCENT DROP DEFAULT;

SET TERM ^ ;

CREATE OR ALTER TRIGGER CELE_AI_RAPORTY FOR CELE
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP)
        SELECT NEXT VALUE FOR G_RAPORTY_REALIZACJI_POZYCJE_ID, RRL.ID, NEW.ID
        FROM RAPORTY_REALIZACJI RRL
        WHERE RRL.FK_PST_RRL = NEW.FK_PST_CEL;
END^

CREATE OR ALTER TRIGGER RAPORTY_REALIZACJI_AI FOR RAPORTY_REALIZACJI
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP)
        SELECT NEXT VALUE FOR G_RAPORTY_REALIZACJI_POZYCJE_ID, NEW.ID, CEL.ID
        FROM CELE CEL
        WHERE CEL.FK_PST_CEL = NEW.FK_PST_RRL
        ORDER BY CEL.ID;
END^

SET TERM ; ^

UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = NULL
WHERE PROCENT = 0
  AND COALESCE(TRIM(WARTOSC), '') = ''
  AND COALESCE(TRIM(OPIS_DZIALAN), '') = ''
  AND COALESCE(TRIM(DZIALANIA_ZARADCZE), '') = '';

UPDATE CELE SET PROCENT = NULL
WHERE PROCENT = 0 AND COALESCE(TRIM(OSIAGNIETA_WARTOSC), '') = '';
