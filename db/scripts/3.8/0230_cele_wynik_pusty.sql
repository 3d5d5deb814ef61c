-- A goal's result that nobody reported is empty, not 0 %.
--
-- The items of the periodic goal reports are made without a percentage, and
-- a goal gets no yearly percentage until one is entered (CELE.PROCENT may
-- stay empty). An empty percentage means "no result": pages and prints show
-- it blank.
--
-- Items and goals stored so far started at 0. Whether a result was reported
-- is said once, by the views V_CELE_WYNIK and V_RRP_WYNIK below, which the
-- program also reads (what a delete takes along). A 0 stays wherever any
-- text of its report was entered beside it: a goal reported as not carried
-- out at all ("brak dofinansowania", 0 %) keeps its 0. Only a 0 with
-- nothing entered beside it cannot be told from one never reported, and
-- becomes empty.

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

-- WPISANO_TEKST: any text of the report beside the percentage was entered;
-- WPISANO_WYNIK: a result was reported, the percentage or any such text.

-- A goal's yearly report: the value reached, the tasks taken, the tasks not
-- carried out, the reasons for not carrying them out and the remarks. The
-- goal's measures are not part of it: their forms store 0 unasked.
CREATE OR ALTER VIEW V_CELE_WYNIK (ID, FK_PST_CEL, WPISANO_TEKST, WPISANO_WYNIK) AS
SELECT C.ID, C.FK_PST_CEL, C.WPISANO_TEKST,
       CASE WHEN C.PROCENT IS NOT NULL OR C.WPISANO_TEKST = 1 THEN 1 ELSE 0 END
FROM (SELECT ID, FK_PST_CEL, PROCENT,
             CASE WHEN COALESCE(TRIM(OSIAGNIETA_WARTOSC), '') <> ''
                    OR COALESCE(TRIM(PODJETE_ZADANIA), '') <> ''
                    OR COALESCE(TRIM(NAJW_NIEZR_ZADANIA), '') <> ''
                    OR COALESCE(TRIM(PRZYCZYNY_BRAKU_REALIZACJI), '') <> ''
                    OR COALESCE(TRIM(SPR_REALIZACJI_UWAGI), '') <> ''
                  THEN 1 ELSE 0 END AS WPISANO_TEKST
      FROM CELE) C;

-- A line of a periodic report: the value reached, the description of the
-- actions and the remedial actions.
CREATE OR ALTER VIEW V_RRP_WYNIK (ID, FK_RRL_RRP, FK_CEL_RRP, WPISANO_TEKST, WPISANO_WYNIK) AS
SELECT L.ID, L.FK_RRL_RRP, L.FK_CEL_RRP, L.WPISANO_TEKST,
       CASE WHEN L.PROCENT IS NOT NULL OR L.WPISANO_TEKST = 1 THEN 1 ELSE 0 END
FROM (SELECT ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT,
             CASE WHEN COALESCE(TRIM(WARTOSC), '') <> ''
                    OR COALESCE(TRIM(OPIS_DZIALAN), '') <> ''
                    OR COALESCE(TRIM(DZIALANIA_ZARADCZE), '') <> ''
                  THEN 1 ELSE 0 END AS WPISANO_TEKST
      FROM RAPORTY_REALIZACJI_POZYCJE) L;

UPDATE RAPORTY_REALIZACJI_POZYCJE SET PROCENT = NULL
WHERE PROCENT = 0
  AND ID IN (SELECT ID FROM V_RRP_WYNIK WHERE WPISANO_TEKST = 0);

UPDATE CELE SET PROCENT = NULL
WHERE PROCENT = 0
  AND ID IN (SELECT ID FROM V_CELE_WYNIK WHERE WPISANO_TEKST = 0);
