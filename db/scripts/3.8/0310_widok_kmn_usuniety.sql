-- V_PRC_KMN (one employee standing for each cell name of a proceeding) is
-- read by nothing: the cell questionnaires record their cell themselves and
-- the program finds a questionnaire's cell through V_KWS_KOMORKA. No view,
-- procedure or trigger stands on it, so it goes alone.

DROP VIEW V_PRC_KMN;
