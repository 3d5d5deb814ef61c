-- A cell questionnaire knows its cell only through one employee of the cell
-- (KWESTIONARIUSZE.FK_PRC_KWS). When that employee is deleted or moved to
-- another cell, another employee of the same cell in the questionnaire's
-- proceeding takes that place (the first one entered, as the cell list of
-- the questionnaire page offers it); otherwise the questionnaire would lose
-- its cell on deletion, or follow the employee into the new cell. With
-- nobody left in the cell the questionnaire has no cell; the program asks
-- before it lets that happen.
--
-- The same cell: the same row of the cell register, or for employees
-- without one the same cell name copied into the employee.

SET TERM ^ ;

-- The cell questionnaires standing on employee EMPLOYEE_ID, who leaves the
-- cell (CELL_ID, or by name CELL_NAME when the employee has no register
-- row), take the first other employee of that cell in their proceeding.
CREATE PROCEDURE P_KWS_KOMORKA_ZASTEPCA (
    EMPLOYEE_ID INTEGER,
    CELL_ID INTEGER,
    CELL_NAME VARCHAR(255))
AS
BEGIN
    UPDATE KWESTIONARIUSZE K
    SET FK_PRC_KWS = (
        SELECT MIN(P.ID) FROM PRACOWNICY P
        WHERE P.FK_PST_PRC = K.FK_PST_KWS AND P.ID <> :EMPLOYEE_ID
          AND (P.FK_PRC_KOR = :CELL_ID
               OR (:CELL_ID IS NULL AND P.FK_PRC_KOR IS NULL
                   AND P.KOMORKA_ORGANIZACYJNA = :CELL_NAME)))
    WHERE K.TYP_KWS = 1 AND K.FK_PRC_KWS = :EMPLOYEE_ID;
END^

CREATE TRIGGER PRACOWNICY_KWS_KOMORKA_BD FOR PRACOWNICY
ACTIVE BEFORE DELETE POSITION 20
AS
BEGIN
    EXECUTE PROCEDURE P_KWS_KOMORKA_ZASTEPCA(OLD.ID, OLD.FK_PRC_KOR, OLD.KOMORKA_ORGANIZACYJNA);
END^

CREATE TRIGGER PRACOWNICY_KWS_KOMORKA_AU FOR PRACOWNICY
ACTIVE AFTER UPDATE POSITION 20
AS
BEGIN
    IF (NEW.FK_PRC_KOR IS DISTINCT FROM OLD.FK_PRC_KOR
        OR NEW.FK_PST_PRC IS DISTINCT FROM OLD.FK_PST_PRC
        OR (NEW.FK_PRC_KOR IS NULL
            AND NEW.KOMORKA_ORGANIZACYJNA IS DISTINCT FROM OLD.KOMORKA_ORGANIZACYJNA)) THEN
        EXECUTE PROCEDURE P_KWS_KOMORKA_ZASTEPCA(OLD.ID, OLD.FK_PRC_KOR, OLD.KOMORKA_ORGANIZACYJNA);
END^

SET TERM ; ^
