-- Overall result of a proceeding's annual verification: the average of the
-- control areas' yearly results, each area's result being the average of
-- its standards' yearly results (areas and standards without any result
-- are left out). 0 while nothing has been verified; two decimals.

SET TERM ^ ;

CREATE PROCEDURE P_WER_ROCZNA_PODSUMOWANIE_KON (ID_PST INTEGER)
RETURNS (WYNIK DOUBLE PRECISION)
AS
DECLARE VARIABLE SUMA DOUBLE PRECISION;
DECLARE VARIABLE ILE INTEGER;
BEGIN
    SELECT SUM(A.WYNIK_OKN), COUNT(A.WYNIK_OKN)
    FROM (
        SELECT AVG(CAST(R.WYNIK_ROK AS DOUBLE PRECISION)) AS WYNIK_OKN
        FROM V_WERYFIKACJA_ROCZNA R
        WHERE R.FK_PST = :ID_PST
        GROUP BY R.FK_OKN
    ) A
    INTO :SUMA, :ILE;
    WYNIK = ROUND(COALESCE(SUMA, 0) / IIF(COALESCE(ILE, 0) = 0, 1, ILE), 2);
END^

SET TERM ; ^
