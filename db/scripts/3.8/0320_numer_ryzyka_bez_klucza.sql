-- A risk's number in its questionnaire counts the risks before it there.
-- The count took the primary key's range "ID < new key" beside the
-- questionnaire's index: that range is nearly the whole table for a new
-- risk, so every insert grew slower as the table grew (a copy of a large
-- proceeding took twice as long the third time). The key is compared
-- without its index; the questionnaire's index alone finds its few rows.

SET TERM ^ ;

ALTER TRIGGER OCENY_RYZYKA_NUMER_BI
AS
BEGIN
    NEW.NUMER_W_KWS = (SELECT COUNT(*) FROM OCENY_RYZYKA O2
                       WHERE O2.FK_KWS_ORZ = NEW.FK_KWS_ORZ AND O2.ID + 0 < NEW.ID) + 1;
END^

ALTER TRIGGER OCENY_RYZYKA_NUMER_BU
AS
BEGIN
    IF (NEW.FK_KWS_ORZ IS DISTINCT FROM OLD.FK_KWS_ORZ) THEN
        NEW.NUMER_W_KWS = (SELECT COUNT(*) FROM OCENY_RYZYKA O2
                           WHERE O2.FK_KWS_ORZ = NEW.FK_KWS_ORZ AND O2.ID + 0 < NEW.ID) + 1;
END^

SET TERM ; ^
