-- The employee that stands for a cell comes from the proceeding that offers
-- the cell: one row per proceeding and cell name, the newest employee of that
-- proceeding in the cell. A cell questionnaire then never points at another
-- proceeding's employee, whose deletion would take the questionnaire's cell
-- with it. The columns before FK_PST_PRC keep their names and order.
ALTER VIEW V_PRC_KMN (ID, KOMORKA_ORGANIZACYJNA, FK_PST_PRC) AS
SELECT
    MAX(PRC.ID),
    KOR.KOD,
    PRC.FK_PST_PRC
FROM PRACOWNICY PRC
JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = PRC.FK_PRC_KOR
GROUP BY KOR.KOD, PRC.FK_PST_PRC;

-- Cell questionnaires that chose their cell through another proceeding's
-- employee take the same cell's employee of their own proceeding, where the
-- proceeding has one in that cell.
UPDATE KWESTIONARIUSZE K
SET FK_PRC_KWS = (
    SELECT V.ID
    FROM PRACOWNICY PRC
    JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = PRC.FK_PRC_KOR
    JOIN V_PRC_KMN V ON V.KOMORKA_ORGANIZACYJNA = KOR.KOD AND V.FK_PST_PRC = K.FK_PST_KWS
    WHERE PRC.ID = K.FK_PRC_KWS)
WHERE K.TYP_KWS = 1
  AND EXISTS (
    SELECT 1
    FROM PRACOWNICY PRC
    JOIN KOMORKA_ORGANIZACYJNA KOR ON KOR.ID = PRC.FK_PRC_KOR
    JOIN V_PRC_KMN V ON V.KOMORKA_ORGANIZACYJNA = KOR.KOD AND V.FK_PST_PRC = K.FK_PST_KWS
    WHERE PRC.ID = K.FK_PRC_KWS AND PRC.FK_PST_PRC <> K.FK_PST_KWS);
