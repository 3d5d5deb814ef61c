-- The lines of quarterly reports are found by their risk through the line's
-- own link to it, which has an index: the view gave the risk's key from the
-- risk joined after the line, so the quarterly levels of one risk
-- (V_RPT_KWR2 WHERE ID = ..., under every line of the annual report) read
-- the lines of every report to find them. The value is the same, as the
-- view keeps only the lines whose risk is there; the columns stay as they
-- were. The level at the end of the previous quarter is looked up through
-- the proceeding's earlier quarterly reports and the index of risk and
-- report, no longer through every line of the risk, each with its report
-- read twice.
--
-- Firebird does not alter a view that another uses: V_RPT_KWR2 is dropped
-- and created again as it was.
--
-- A report's line of one risk is looked up by both: the annual report, at
-- every visit, looks for the line of each of the unit's risks, and the
-- index of the report alone lists all its lines for each of them.
--
-- The earlier quarterly reports of a proceeding are walked newest first,
-- in the order of an index instead of sorted every time.
--
-- Both report views give the risk's questionnaire (ID_KWS, the last
-- column): the lines are numbered by questionnaire, and the risk no longer
-- has to be read a second time to find it.

CREATE INDEX IX_RLS_RYZYKO_RAPORT ON RAP_REALIZACJI_SZCZEGOLY (FK_ORZ_RLS, FK_RRL_RLS);

CREATE DESCENDING INDEX IX_RRL_KOLEJNE ON RAPORTY_REALIZACJI_DZIALAN (FK_PST_RRL, TYP_RAPORTU, NUMER);

DROP VIEW V_RPT_KWR2;

CREATE OR ALTER VIEW V_RPT_KWR (
    ID, NUMER_VAL, NUMER, OPIS, RODZAJ_RYZYKA, POZIOM_RYZYKA,
    POZIOM_RYZYKA_OBC_KWR, AKCEPTOWANE_RYZYKO, PLANOWANE_DZIALANIA,
    TERMIN_WYKONANIA_NIE_REAL_DZIAL, KOMORKA_ORGANIZACYJNA,
    OSOBA_ODPOWIEDZIALNA, UWAGI, POZIOM_RYZYKA_POP_KWR, ID_RRL, ID_PST, ID_RLS,
    ID_KWS
) AS
SELECT
    RLS.FK_ORZ_RLS, J.NUMER_VAL,
    CAST(SUBSTRING(J.NUMER FROM 1 FOR 112) AS VARCHAR(112)),
    J.OPIS, J.RODZAJ_RYZYKA, J.POZIOM_RYZYKA, RLS.POZIOM_RYZYKA_OBC_KWR,
    J.AKCEPTOWANE_RYZYKO, RLS.PLANOWANE_DZIALANIA,
    RLS.TERMIN_WYKONANIA_NIE_REAL_DZIAL, J.KOMORKA_ORGANIZACYJNA,
    RLS.OSOBA_ODPOWIEDZIALNA, RLS.UWAGI,
    CAST(COALESCE(
        -- The risk's line in the latest earlier quarterly report of the
        -- proceeding that has one. Mostly that is the report just before,
        -- found once for the report (PREV_ID) and joined by risk and
        -- report: only a risk without a line there looks further back, and
        -- the first report of the year has nothing to look at.
        IIF(P.ID IS NOT NULL, P.POZIOM_RYZYKA_OBC_KWR,
         IIF(RRL.PREV_ID IS NULL, NULL,
            (SELECT FIRST 1 RLS2.POZIOM_RYZYKA_OBC_KWR
             FROM RAPORTY_REALIZACJI_DZIALAN RRL2
             JOIN RAP_REALIZACJI_SZCZEGOLY RLS2 ON RLS2.FK_RRL_RLS = RRL2.ID AND RLS2.FK_ORZ_RLS = RLS.FK_ORZ_RLS
             WHERE RRL2.FK_PST_RRL = RRL.FK_PST_RRL
               AND RRL2.TYP_RAPORTU = 1
               AND RRL2.NUMER < RRL.NUMER
             ORDER BY RRL2.FK_PST_RRL DESC, RRL2.TYP_RAPORTU DESC, RRL2.NUMER DESC))),
        J.POZIOM_RYZYKA) AS BIGINT),
    RLS.FK_RRL_RLS, RRL.FK_PST_RRL, RLS.ID, J.ID_KWS
FROM RAP_REALIZACJI_SZCZEGOLY RLS
JOIN (SELECT R0.ID, R0.FK_PST_RRL, R0.NUMER,
             (SELECT FIRST 1 R1.ID FROM RAPORTY_REALIZACJI_DZIALAN R1
              WHERE R1.FK_PST_RRL = R0.FK_PST_RRL AND R1.TYP_RAPORTU = 1 AND R1.NUMER < R0.NUMER
              ORDER BY R1.FK_PST_RRL DESC, R1.TYP_RAPORTU DESC, R1.NUMER DESC) AS PREV_ID
      FROM RAPORTY_REALIZACJI_DZIALAN R0) RRL ON RRL.ID = RLS.FK_RRL_RLS
LEFT JOIN RAP_REALIZACJI_SZCZEGOLY P ON P.FK_RRL_RLS = RRL.PREV_ID AND P.FK_ORZ_RLS = RLS.FK_ORZ_RLS
-- An outer join keeps the lines of the report the driving side: the lines of one
-- report are found by their index, each then joined to its risk by key.
LEFT JOIN V_ORZ_JDM2 J ON J.ID = RLS.FK_ORZ_RLS
WHERE J.ID IS NOT NULL;

CREATE OR ALTER VIEW V_RPT_OKR (
    ID, ID_RRL, ID_PST, NUMER_VAL, NUMER, OPIS, CELE, PROPONOWANE_DZIALANIA,
    TERMIN_WYKONANIA, ZREALIZOWANE_DZIALANIA, PRZYCZYNY_NIE_PODJECIA_DZIALAN,
    PLANOWANE_DZIALANIA, TERMIN_WYKONANIA_NIE_REAL_DZIAL, OSOBA_ODPOWIEDZIALNA,
    UWAGI, RODZAJ_RYZYKA, POZIOM_RYZYKA, POZIOM_RYZYKA_OBC_KWR,
    AKCEPTOWANE_RYZYKO, KOMORKA_ORGANIZACYJNA, ID_KWS
) AS
SELECT
    J.ID, RLS.FK_RRL_RLS, RRL.FK_PST_RRL, J.NUMER_VAL,
    CAST(J.NUMER AS VARCHAR(212)),
    J.OPIS, J.CELE, J.PROPONOWANE_DZIALANIA, J.TERMIN_WYKONANIA,
    RLS.ZREALIZOWANE_DZIALANIA, RLS.PRZYCZYNY_NIE_PODJECIA_DZIALAN,
    RLS.PLANOWANE_DZIALANIA, RLS.TERMIN_WYKONANIA_NIE_REAL_DZIAL,
    RLS.OSOBA_ODPOWIEDZIALNA, RLS.UWAGI, J.RODZAJ_RYZYKA, J.POZIOM_RYZYKA,
    RLS.POZIOM_RYZYKA_OBC_KWR, J.AKCEPTOWANE_RYZYKO, J.KOMORKA_ORGANIZACYJNA,
    J.ID_KWS
FROM RAP_REALIZACJI_SZCZEGOLY RLS
JOIN RAPORTY_REALIZACJI_DZIALAN RRL ON RRL.ID = RLS.FK_RRL_RLS
LEFT JOIN V_ORZ_JDM2 J ON J.ID = RLS.FK_ORZ_RLS
WHERE J.ID IS NOT NULL;

CREATE VIEW V_RPT_KWR2 (ID, OD_DNIA, DO_DNIA, POZIOM_RYZYKA_POP_KWR, POZIOM_RYZYKA_OBC_KWR, NUMER, ID_RLS) AS
SELECT
    K.ID, RRL.OD_DNIA, RRL.DO_DNIA, K.POZIOM_RYZYKA_POP_KWR,
    K.POZIOM_RYZYKA_OBC_KWR, RRL.NUMER, K.ID_RLS
FROM V_RPT_KWR K
JOIN RAPORTY_REALIZACJI_DZIALAN RRL ON RRL.ID = K.ID_RRL
WHERE RRL.TYP_RAPORTU = 1;
