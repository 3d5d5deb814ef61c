-- Which cell a questionnaire belongs to, as the proceeding recorded it, is
-- said once, in V_KWS_KOMORKA, on top of V_PRC_KOMORKA (the cell as an
-- employee row recorded it). The risk views, the procedure that keeps a
-- questionnaire's cell when its employee leaves, and the program (the
-- questionnaire pages, the cell drop-down, the prints) all read them, so
-- that they cannot tell two stories about one questionnaire.
--
-- A cell questionnaire records its cell when the cell is chosen for it, as
-- a goal and a self-assessment report do: an employee of its proceeding who
-- is given the renamed cell again no longer renumbers its risks behind its
-- back. Handed to another employee of the same cell (its employee left),
-- it keeps the cell it recorded.
--
-- Cell questionnaires stored so far record the cell they show now, when
-- their employee recorded it; nothing shown or printed changes by this
-- update.
--
-- The views keep their columns and types, so that the views built on
-- V_ORZ_JDM2 stay as they are. They join V_KWS_KOMORKA last and outer
-- (each questionnaire has its row there): joined so, the database looks
-- up one questionnaire's cell by its key; joined inner, it reads the cells
-- of all questionnaires for every look-up.

-- The cell as employee P recorded it when the cell was chosen; the
-- register's current name and symbol only for a row that recorded no name
-- (hand-made rows, or rows of very old versions).
-- ZAPISANA = 1: the row recorded the name.
CREATE VIEW V_PRC_KOMORKA (
    ID, FK_PST_PRC, FK_KOR, KOMORKA_ORGANIZACYJNA, SYMBOL_KO, ZAPISANA
) AS
SELECT
    P.ID,
    P.FK_PST_PRC,
    P.FK_PRC_KOR,
    CAST(IIF(NULLIF(TRIM(P.KOMORKA_ORGANIZACYJNA), '') IS NULL, KOR.KOD, P.KOMORKA_ORGANIZACYJNA) AS VARCHAR(255)),
    CAST(IIF(NULLIF(TRIM(P.KOMORKA_ORGANIZACYJNA), '') IS NULL, KOR.SYMBOL, P.SYMBOL_KO) AS VARCHAR(255)),
    CAST(IIF(NULLIF(TRIM(P.KOMORKA_ORGANIZACYJNA), '') IS NULL, 0, 1) AS SMALLINT)
FROM PRACOWNICY P
LEFT JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = P.FK_PRC_KOR;

-- The cell of questionnaire K: the one it recorded (a cell questionnaire
-- when its cell was chosen, a work-position one when its employee left the
-- cell), else its employee's. ZAPISANA = 1: recorded in the questionnaire.
-- The unit-level questionnaire names no employee and has no cell.
CREATE VIEW V_KWS_KOMORKA (
    ID, FK_PST_KWS, TYP_KWS, FK_PRC_KWS, FK_KOR, KOMORKA_ORGANIZACYJNA, SYMBOL_KO, ZAPISANA
) AS
SELECT
    K.ID,
    K.FK_PST_KWS,
    K.TYP_KWS,
    K.FK_PRC_KWS,
    IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, P.FK_KOR, K.FK_KOR_KWS),
    CAST(IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, P.KOMORKA_ORGANIZACYJNA, K.KOMORKA_ORGANIZACYJNA) AS VARCHAR(255)),
    CAST(IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, P.SYMBOL_KO, K.SYMBOL_KO) AS VARCHAR(255)),
    CAST(IIF(K.KOMORKA_ORGANIZACYJNA IS NULL, 0, 1) AS SMALLINT)
FROM KWESTIONARIUSZE K
LEFT JOIN V_PRC_KOMORKA P ON P.ID = K.FK_PRC_KWS;

-- The questionnaires keep the cell they have when their employee leaves
-- it: the triggers run before the employee row changes, while the views
-- still show the cell it leaves.
DROP TRIGGER PRACOWNICY_KWS_ZACHOWAJ_BD;
DROP TRIGGER PRACOWNICY_KWS_ZACHOWAJ_AU;
DROP PROCEDURE P_KWS_KOMORKA_ZACHOWAJ;

SET TERM ^ ;

-- The questionnaires standing on employee EMPLOYEE_ID that read their cell
-- through the employee record it; those that recorded one keep theirs.
CREATE PROCEDURE P_KWS_KOMORKA_ZACHOWAJ (EMPLOYEE_ID INTEGER)
AS
DECLARE ID INTEGER;
DECLARE CELL_ID INTEGER;
DECLARE NAME VARCHAR(255);
DECLARE SYMBOL VARCHAR(255);
BEGIN
    FOR SELECT ID, FK_KOR, KOMORKA_ORGANIZACYJNA, SYMBOL_KO FROM V_KWS_KOMORKA
        WHERE FK_PRC_KWS = :EMPLOYEE_ID AND TYP_KWS IN (0, 1) AND ZAPISANA = 0
        INTO :ID, :CELL_ID, :NAME, :SYMBOL
    DO
        UPDATE KWESTIONARIUSZE
        SET FK_KOR_KWS = :CELL_ID,
            KOMORKA_ORGANIZACYJNA = COALESCE(:NAME, ''),
            SYMBOL_KO = :SYMBOL
        WHERE ID = :ID;
END^

CREATE TRIGGER PRACOWNICY_KWS_ZACHOWAJ_BD FOR PRACOWNICY
ACTIVE BEFORE DELETE POSITION 10
AS
BEGIN
    EXECUTE PROCEDURE P_KWS_KOMORKA_ZACHOWAJ(OLD.ID);
END^

CREATE TRIGGER PRACOWNICY_KWS_ZACHOWAJ_BU FOR PRACOWNICY
ACTIVE BEFORE UPDATE POSITION 10
AS
BEGIN
    IF (NEW.FK_PRC_KOR IS DISTINCT FROM OLD.FK_PRC_KOR
        OR NEW.FK_PST_PRC IS DISTINCT FROM OLD.FK_PST_PRC
        OR (NEW.FK_PRC_KOR IS NULL
            AND NEW.KOMORKA_ORGANIZACYJNA IS DISTINCT FROM OLD.KOMORKA_ORGANIZACYJNA)) THEN
        EXECUTE PROCEDURE P_KWS_KOMORKA_ZACHOWAJ(OLD.ID);
END^

-- A cell questionnaire given an employee records that employee's cell,
-- unless the employee is of the cell it recorded (the database hands it to
-- another employee of its cell when its own leaves). An employee row that
-- recorded no name (rows of very old versions) is followed, as its own
-- work-position questionnaires follow it, lest the two levels of one cell
-- be numbered apart. A work-position questionnaire given another employee
-- follows that one's cell again.
DROP TRIGGER KWESTIONARIUSZE_KOMORKA_BU^

CREATE TRIGGER KWESTIONARIUSZE_KOMORKA_BIU FOR KWESTIONARIUSZE
ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
DECLARE CELL_ID INTEGER;
DECLARE NAME VARCHAR(255);
DECLARE SYMBOL VARCHAR(255);
DECLARE RECORDED SMALLINT;
BEGIN
    IF (NEW.FK_PRC_KWS IS NOT NULL
        AND (INSERTING OR NEW.FK_PRC_KWS IS DISTINCT FROM OLD.FK_PRC_KWS)) THEN
    BEGIN
        IF (NEW.TYP_KWS = 1) THEN
        BEGIN
            SELECT FK_KOR, KOMORKA_ORGANIZACYJNA, SYMBOL_KO, ZAPISANA FROM V_PRC_KOMORKA WHERE ID = NEW.FK_PRC_KWS
            INTO :CELL_ID, :NAME, :SYMBOL, :RECORDED;
            IF (RECORDED IS DISTINCT FROM 1) THEN
                NAME = NULL;
            IF (NAME IS NOT NULL
                AND (INSERTING OR NEW.KOMORKA_ORGANIZACYJNA IS NULL
                     OR CELL_ID IS NULL OR CELL_ID IS DISTINCT FROM NEW.FK_KOR_KWS)) THEN
            BEGIN
                NEW.FK_KOR_KWS = CELL_ID;
                NEW.KOMORKA_ORGANIZACYJNA = NAME;
                NEW.SYMBOL_KO = SYMBOL;
            END
            ELSE IF (NAME IS NULL) THEN
            BEGIN
                NEW.FK_KOR_KWS = NULL;
                NEW.KOMORKA_ORGANIZACYJNA = NULL;
                NEW.SYMBOL_KO = NULL;
            END
        END
        ELSE IF (UPDATING) THEN
        BEGIN
            NEW.FK_KOR_KWS = NULL;
            NEW.KOMORKA_ORGANIZACYJNA = NULL;
            NEW.SYMBOL_KO = NULL;
        END
    END
END^

SET TERM ; ^

UPDATE KWESTIONARIUSZE K SET
    FK_KOR_KWS = (SELECT C.FK_KOR FROM V_KWS_KOMORKA C WHERE C.ID = K.ID),
    SYMBOL_KO = (SELECT C.SYMBOL_KO FROM V_KWS_KOMORKA C WHERE C.ID = K.ID),
    KOMORKA_ORGANIZACYJNA = (SELECT C.KOMORKA_ORGANIZACYJNA FROM V_KWS_KOMORKA C WHERE C.ID = K.ID)
WHERE K.TYP_KWS = 1 AND K.KOMORKA_ORGANIZACYJNA IS NULL
  AND EXISTS (SELECT 1 FROM V_PRC_KOMORKA P WHERE P.ID = K.FK_PRC_KWS AND P.ZAPISANA = 1);

ALTER VIEW V_KWR_PRC (
    ID, FK_PST_KWS, FK_PRC_KWS, IMIE_NAZWISKO, STANOWISKO_PRACY, SYMBOL_SP,
    KOMORKA_ORGANIZACYJNA, SYMBOL_KO, AKCEPTOWANE_RYZYKO, DATA_DODANIA,
    SPORZADZIL, NUMER, ZATWIERDZIL, AKCEPTOWANE_RYZYKO_STR, NAZWA_JEDNOSTKI
) AS
SELECT
    KWS.ID,
    KWS.FK_PST_KWS,
    KWS.FK_PRC_KWS,
    PRC.IMIE_NAZWISKO,
    PRC.STANOWISKO_PRACY,
    PRC.SYMBOL_SP,
    CAST(C.KOMORKA_ORGANIZACYJNA AS VARCHAR(255)),
    CAST(SUBSTRING(C.SYMBOL_KO FROM 1 FOR 100) AS VARCHAR(100)),
    KWS.AKCEPTOWANE_RYZYKO,
    KWS.DATA_DODANIA,
    CAST(KWS.SPORZADZIL AS VARCHAR(200)),
    KWS.NUMER,
    KWS.ZATWIERDZIL,
    KWS.AKCEPTOWANE_RYZYKO_STR,
    CAST(SUBSTRING(COALESCE(NULLIF(TRIM(PST.NAZWA_JEDNOSTKI), ''), UZT.NAZWA_JEDNOSTKI) FROM 1 FOR 200) AS VARCHAR(200))
FROM KWESTIONARIUSZE KWS
JOIN POSTEPOWANIA PST ON PST.ID = KWS.FK_PST_KWS
LEFT JOIN UZYTKOWNICY UZT ON UZT.ID = PST.FK_UZT_PST
LEFT JOIN PRACOWNICY PRC ON PRC.ID = KWS.FK_PRC_KWS
LEFT JOIN V_KWS_KOMORKA C ON C.ID = KWS.ID;

ALTER VIEW V_ORZ_JDM2 (
    ID, ID_KWS, ID_PST, ID_PRC, TYP_KWS, POZIOM_RYZYKA, NUMER, NUMER_VAL,
    OPIS, PRAWDOPODOBIENSTWO, SKUTEK, MECHANIZMY_KONTROLNE,
    PROPONOWANE_DZIALANIA, KOMORKA_ORGANIZACYJNA, TERMIN_WYKONANIA,
    OSOBA_ODPOWIEDZIALNA, RODZAJ_RYZYKA, KATEGORIA_RYZYKA, UWAGI,
    AKCEPTOWANE_RYZYKO, CELE, TERMIN_WYKONANIA_WERYFIKACJI
) AS
SELECT
    ORZ.ID,
    KWS.ID,
    KWS.FK_PST_KWS,
    KWS.FK_PRC_KWS,
    KWS.TYP_KWS,
    CAST(IIF(PST.METODA_SZACOWANIA = 1,
             ORZ.PRAWDOPODOBIENSTWO * ORZ.SKUTEK,
             ORZ.PRAWDOPODOBIENSTWO + ORZ.SKUTEK) AS BIGINT),
    CAST(SUBSTRING(
        COALESCE(SUBSTRING(NULLIF(TRIM(C.SYMBOL_KO), '') FROM 1 FOR 70) || '/', '')
        || CASE KWS.TYP_KWS WHEN 2 THEN 'J' WHEN 1 THEN 'K' ELSE 'S' END
        || KWS.NUMER || '.'
        || ORZ.NUMER_W_KWS
        FROM 1 FOR 112) AS VARCHAR(112)),
    ORZ.NUMER_W_KWS,
    ORZ.OPIS,
    ORZ.PRAWDOPODOBIENSTWO,
    ORZ.SKUTEK,
    ORZ.MECHANIZMY_KONTROLNE,
    ORZ.PROPONOWANE_DZIALANIA,
    CAST(SUBSTRING(C.KOMORKA_ORGANIZACYJNA FROM 1 FOR 100) AS VARCHAR(100)),
    ORZ.TERMIN_WYKONANIA,
    ORZ.OSOBA_ODPOWIEDZIALNA,
    ORZ.RODZAJ_RYZYKA,
    ORZ.KATEGORIA_RYZYKA,
    ORZ.UWAGI,
    IIF(KWS.TYP_KWS = 2 AND ORZ.RODZAJ_RYZYKA = 'Strategiczne',
        KWS.AKCEPTOWANE_RYZYKO_STR, KWS.AKCEPTOWANE_RYZYKO),
    ORZ.CELE,
    ORZ.TERMIN_WYKONANIA_WERYFIKACJI
FROM OCENY_RYZYKA ORZ
JOIN KWESTIONARIUSZE KWS ON KWS.ID = ORZ.FK_KWS_ORZ
JOIN POSTEPOWANIA PST ON PST.ID = KWS.FK_PST_KWS
LEFT JOIN V_KWS_KOMORKA C ON C.ID = KWS.ID;
