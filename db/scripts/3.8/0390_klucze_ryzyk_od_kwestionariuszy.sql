-- The keys of a proceeding's risks (V_ORZ_JDM_KLUCZE, read by the long risk
-- lists) are read from its questionnaires down to their risks: the
-- proceeding, its questionnaires by their proceeding, the risks of each by
-- their questionnaire. Joined as equals, the three tables were put in an
-- order by the engine's guess of their sizes, and a questionnaire row that
-- grew its kept cell made it read every risk of the database and look up
-- each one's questionnaire and proceeding: three times the work for a
-- proceeding of 5,000 risks. The outer join fixes the order; a risk without
-- a questionnaire has no row here, as before. The rows and columns are
-- those of V_ORZ_JDM2, as they were.

ALTER VIEW V_ORZ_JDM_KLUCZE (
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
FROM KWESTIONARIUSZE KWS
JOIN POSTEPOWANIA PST ON PST.ID = KWS.FK_PST_KWS
LEFT JOIN OCENY_RYZYKA ORZ ON ORZ.FK_KWS_ORZ = KWS.ID
WHERE ORZ.ID IS NOT NULL;
