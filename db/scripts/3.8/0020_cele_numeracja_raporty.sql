-- Goal numbers and the items of the periodic goal reports.
--
-- A goal inserted without a number (LP 0 or NULL) takes the next number of
-- its proceeding, part (PRIORYTET) and goal set (VER; a goal without VER
-- counts as the basic set). Goals already stored without a number are
-- numbered here, after the highest number of their group, in the order
-- they were entered.
--
-- Every periodic goal report holds one item per goal of its proceeding: a
-- new report gets them when it is inserted, a goal added later gets one in
-- each report of its proceeding, and reports stored before this script get
-- the items they lack. New items start at 0 %. Items go with their report
-- or goal through the foreign keys' ON DELETE CASCADE.

SET TERM ^ ;

CREATE TRIGGER CELE_BI_LP FOR CELE
ACTIVE BEFORE INSERT POSITION 1
AS
BEGIN
    IF (COALESCE(NEW.LP, 0) = 0) THEN
        NEW.LP = COALESCE((SELECT MAX(C.LP) FROM CELE C
                           WHERE C.FK_PST_CEL = NEW.FK_PST_CEL
                             AND C.PRIORYTET = COALESCE(NEW.PRIORYTET, 1)
                             AND COALESCE(C.VER, 0) = COALESCE(NEW.VER, 0)), 0) + 1;
END^

CREATE TRIGGER CELE_AI_RAPORTY FOR CELE
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT)
        SELECT NEXT VALUE FOR G_RAPORTY_REALIZACJI_POZYCJE_ID, RRL.ID, NEW.ID, 0
        FROM RAPORTY_REALIZACJI RRL
        WHERE RRL.FK_PST_RRL = NEW.FK_PST_CEL;
END^

CREATE TRIGGER RAPORTY_REALIZACJI_AI FOR RAPORTY_REALIZACJI
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT)
        SELECT NEXT VALUE FOR G_RAPORTY_REALIZACJI_POZYCJE_ID, NEW.ID, CEL.ID, 0
        FROM CELE CEL
        WHERE CEL.FK_PST_CEL = NEW.FK_PST_RRL
        ORDER BY CEL.ID;
END^

EXECUTE BLOCK AS
    DECLARE id INTEGER;
    DECLARE pst INTEGER;
    DECLARE part INTEGER;
    DECLARE ver INTEGER;
    DECLARE lp INTEGER;
BEGIN
    FOR SELECT ID, FK_PST_CEL, PRIORYTET, COALESCE(VER, 0) FROM CELE
        WHERE COALESCE(LP, 0) = 0
        ORDER BY FK_PST_CEL, PRIORYTET, COALESCE(VER, 0), ID
        INTO :id, :pst, :part, :ver
    DO
    BEGIN
        lp = COALESCE((SELECT MAX(C.LP) FROM CELE C
                       WHERE C.FK_PST_CEL = :pst AND C.PRIORYTET = :part AND COALESCE(C.VER, 0) = :ver), 0) + 1;
        UPDATE CELE SET LP = :lp WHERE ID = :id;
    END
END^

EXECUTE BLOCK AS
BEGIN
    INSERT INTO RAPORTY_REALIZACJI_POZYCJE (ID, FK_RRL_RRP, FK_CEL_RRP, PROCENT)
        SELECT NEXT VALUE FOR G_RAPORTY_REALIZACJI_POZYCJE_ID, RRL.ID, CEL.ID, 0
        FROM RAPORTY_REALIZACJI RRL
        JOIN CELE CEL ON CEL.FK_PST_CEL = RRL.FK_PST_RRL
        WHERE NOT EXISTS (SELECT 1 FROM RAPORTY_REALIZACJI_POZYCJE RRP
                          WHERE RRP.FK_RRL_RRP = RRL.ID AND RRP.FK_CEL_RRP = CEL.ID)
        ORDER BY RRL.ID, CEL.ID;
END^

SET TERM ; ^
