-- The long lists of the risks and of the risk-action reports' lines read
-- their rows as they are shown: at first every row's key and the fields
-- that order it, then the other fields of the rows in view. The keys come
-- from the tables, not through the views the lists show: through V_ORZ_JDM
-- every risk costs its questionnaire's cell and employee, and through the
-- report views every line also its previous level, which no order needs;
-- read so, the keys take twice as long. The views below give them, each
-- the same rows as the views named, with their columns of the same names:
-- a change to the rows of V_ORZ_JDM2 or of the report views is made here
-- too (a test compares every such list with its view read whole).

-- The rows of V_ORZ_JDM (and V_ORZ_JDM2): every risk of a questionnaire,
-- with its proceeding, its level by the proceeding's method, its running
-- number in the questionnaire and its type.
CREATE VIEW V_ORZ_JDM_KLUCZE (
    ID, ID_KWS, ID_PST, NUMER_VAL, POZIOM_RYZYKA, RODZAJ_RYZYKA
) AS
SELECT
    ORZ.ID,
    KWS.ID,
    KWS.FK_PST_KWS,
    ORZ.NUMER_W_KWS,
    CAST(IIF(PST.METODA_SZACOWANIA = 1,
             ORZ.PRAWDOPODOBIENSTWO * ORZ.SKUTEK,
             ORZ.PRAWDOPODOBIENSTWO + ORZ.SKUTEK) AS BIGINT),
    ORZ.RODZAJ_RYZYKA
FROM OCENY_RYZYKA ORZ
JOIN KWESTIONARIUSZE KWS ON KWS.ID = ORZ.FK_KWS_ORZ
JOIN POSTEPOWANIA PST ON PST.ID = KWS.FK_PST_KWS;

-- The rows of V_RPT_OKR and V_RPT_KWR: a report's line is there when its
-- risk is there with its questionnaire (whose proceeding the database
-- keeps). The risk is the line's ID.
CREATE VIEW V_RPT_KLUCZE (ID, ID_RRL, ID_KWS, NUMER_VAL) AS
SELECT
    RLS.FK_ORZ_RLS,
    RLS.FK_RRL_RLS,
    ORZ.FK_KWS_ORZ,
    ORZ.NUMER_W_KWS
FROM RAP_REALIZACJI_SZCZEGOLY RLS
JOIN OCENY_RYZYKA ORZ ON ORZ.ID = RLS.FK_ORZ_RLS
WHERE ORZ.FK_KWS_ORZ IS NOT NULL;

-- V_RPT_OKR joined from the risk's side: the rows of given risks are found
-- by the risks' keys, where V_RPT_OKR finds them only through every line
-- of the report. The same rows and columns as V_RPT_OKR.
CREATE VIEW V_RPT_OKR_WG_RYZYKA (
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
FROM V_ORZ_JDM2 J
JOIN RAP_REALIZACJI_SZCZEGOLY RLS ON RLS.FK_ORZ_RLS = J.ID
JOIN RAPORTY_REALIZACJI_DZIALAN RRL ON RRL.ID = RLS.FK_RRL_RLS;
