-- Checklist questions that no unit of some subtype could answer "Tak":
-- the collections of a culture institution (a community centre or a theatre
-- keeps none), the local taxes of a local government (a powiat or a
-- voivodeship levies none), the settlement with the National Health Fund
-- and its waiting lists (a unit without a contract keeps none), and the
-- fuel of a budgetary establishment without vehicles. They now say when
-- they apply ("Jeżeli ..., czy ...?"), so that a unit they do not concern
-- answers "Tak" and writes "nie dotyczy" in the remarks. The culture
-- institution's public offer no longer assumes tickets, which a library
-- does not sell.
--
-- Schools, kindergartens and other education units gain a question on the
-- standards of protection of minors, which they must apply from
-- 15 August 2024, with the check of their staff in the register of sex
-- offenders.
--
-- Filled checklists keep their own copies of the questions. A question is
-- changed only where it stands unchanged in a system list of its unit type.

SET TERM ^ ;

-- Changes one question in the system lists wherever it stands unchanged:
-- NOWE is its new wording (NULL keeps it), DALEJ a question added right
-- after it (NULL adds none); with neither, the question goes. RJD limits
-- the change to the lists of one unit type (0: every type). A list that
-- changed is numbered 1, 2, ... again in the order of its keys, the order
-- in which a new filled checklist copies it.
CREATE OR ALTER PROCEDURE ZMIEN_PYTANIE_LISTY (
    STARE VARCHAR(500), NOWE VARCHAR(500), DALEJ VARCHAR(500), RJD SMALLINT)
AS
    DECLARE pytanie INTEGER;
    DECLARE lista INTEGER;
    DECLARE dodane INTEGER;
    DECLARE id INTEGER;
    DECLARE n INTEGER;
BEGIN
    FOR SELECT P.ID, P.FK_LKN_LKP FROM LISTY_KONTROLNE_POZYCJE P
        JOIN LISTY_KONTROLNE L ON L.ID = P.FK_LKN_LKP
        WHERE P.PYTANIE = :STARE AND L.SYSTEMOWY = 1 AND (:RJD = 0 OR L.FK_RJD_LKN = :RJD)
        ORDER BY P.ID
        INTO :pytanie, :lista
    DO
    BEGIN
        IF (NOWE IS NOT NULL) THEN
            UPDATE LISTY_KONTROLNE_POZYCJE SET PYTANIE = :NOWE WHERE ID = :pytanie;
        ELSE IF (DALEJ IS NULL) THEN
            DELETE FROM LISTY_KONTROLNE_POZYCJE WHERE ID = :pytanie;
        -- A list that already holds the added question gets it only once,
        -- also when the script runs again after a failure.
        IF (DALEJ IS NOT NULL AND NOT EXISTS (SELECT 1 FROM LISTY_KONTROLNE_POZYCJE
                                             WHERE FK_LKN_LKP = :lista AND PYTANIE = :DALEJ)) THEN
        BEGIN
            -- The questions after it take new keys, behind the added one.
            dodane = NEXT VALUE FOR G_LISTY_KONTROLNE_POZYCJE_ID;
            INSERT INTO LISTY_KONTROLNE_POZYCJE (ID, FK_LKN_LKP, NUMER, PYTANIE)
                VALUES (:dodane, :lista, '', :DALEJ);
            FOR SELECT ID FROM LISTY_KONTROLNE_POZYCJE
                WHERE FK_LKN_LKP = :lista AND ID > :pytanie AND ID < :dodane
                ORDER BY ID
                INTO :id
            DO
                UPDATE LISTY_KONTROLNE_POZYCJE SET ID = NEXT VALUE FOR G_LISTY_KONTROLNE_POZYCJE_ID
                WHERE ID = :id;
        END
        n = 0;
        FOR SELECT ID FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = :lista ORDER BY ID INTO :id
        DO
        BEGIN
            n = n + 1;
            UPDATE LISTY_KONTROLNE_POZYCJE SET NUMER = :n WHERE ID = :id;
        END
    END
END^

SET TERM ; ^

-- A.1 Przestrzeganie wartości etycznych: education units (type 4)
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy zostali zapoznani z obowiązującymi w jednostce zasadami przeciwdziałania mobbingowi i dyskryminacji?',
    NULL,
    'Czy jednostka stosuje standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, w tym przed dopuszczeniem osoby do pracy z dziećmi sprawdza, czy nie figuruje ona w Rejestrze Sprawców Przestępstw na Tle Seksualnym?',
    4);

-- C.13 Ochrona zasobów: budgetary establishments (type 2)
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zużycie paliwa oraz pracę pojazdów i sprzętu rozlicza się na podstawie kart drogowych i kart pracy?',
    'Jeżeli zakład używa pojazdów lub sprzętu zużywającego paliwo, czy zużycie paliwa oraz pracę pojazdów i sprzętu rozlicza się na podstawie kart drogowych i kart pracy?',
    NULL, 2);

-- C.13 Ochrona zasobów: culture institutions (type 3)
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zbiory instytucji (muzealia, materiały biblioteczne, dzieła sztuki) są ewidencjonowane w inwentarzach prowadzonych zgodnie z przepisami?',
    'Jeżeli instytucja gromadzi zbiory (muzealia, materiały biblioteczne, dzieła sztuki), czy są one ewidencjonowane w inwentarzach prowadzonych zgodnie z przepisami?',
    NULL, 3);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy inwentaryzację zbiorów lub skontrum materiałów bibliotecznych przeprowadzono w terminie wymaganym przepisami?',
    'Jeżeli instytucja gromadzi zbiory, czy ich inwentaryzację lub skontrum materiałów bibliotecznych przeprowadzono w terminie wymaganym przepisami?',
    NULL, 3);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w pomieszczeniach, w których przechowuje się zbiory, kontroluje się temperaturę i wilgotność?',
    'Jeżeli instytucja gromadzi zbiory, czy w pomieszczeniach, w których się je przechowuje, kontroluje się temperaturę i wilgotność?',
    NULL, 3);
-- A library lends to its readers every day; the question is about loans to
-- other institutions, e.g. for an exhibition.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy wypożyczenie i udostępnienie zbiorów poza siedzibą instytucji jest dokumentowane umową i protokołem przekazania?',
    'Jeżeli instytucja wypożycza swoje zbiory innym podmiotom, np. na wystawy, czy dokumentuje każde wypożyczenie umową i protokołem przekazania?',
    NULL, 3);

-- C.14 Szczegółowe mechanizmy kontroli: local governments (type 5)
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zaległości z tytułu podatków i opłat lokalnych są egzekwowane?',
    'Jeżeli jednostka samorządu terytorialnego pobiera podatki i opłaty lokalne (gmina, miasto na prawach powiatu), czy zaległości z ich tytułu są egzekwowane?',
    NULL, 5);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy ulgi w spłacie podatków i opłat lokalnych są udzielane wyłącznie w trybie przewidzianym przepisami?',
    'Jeżeli jednostka samorządu terytorialnego pobiera podatki i opłaty lokalne (gmina, miasto na prawach powiatu), czy ulgi w ich spłacie są udzielane wyłącznie w trybie przewidzianym przepisami?',
    NULL, 5);

-- C.14 Szczegółowe mechanizmy kontroli: health care (type 6)
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy świadczenia udzielone w ramach umów z Narodowym Funduszem Zdrowia są rozliczane rzetelnie?',
    'Jeżeli jednostka ma umowę o udzielanie świadczeń opieki zdrowotnej z Narodowym Funduszem Zdrowia, czy świadczenia udzielone w jej ramach są rozliczane rzetelnie?',
    NULL, 6);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy świadczenia udzielone w ramach umów z Narodowym Funduszem Zdrowia są rozliczane w terminach?',
    'Jeżeli jednostka ma umowę o udzielanie świadczeń opieki zdrowotnej z Narodowym Funduszem Zdrowia, czy świadczenia udzielone w jej ramach są rozliczane w terminach?',
    NULL, 6);

-- D.16 Bieżąca informacja: health care (type 6). The waiting lists are kept
-- for the services financed by the National Health Fund.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy listy oczekujących na udzielenie świadczeń są prowadzone według kryteriów medycznych?',
    'Jeżeli jednostka ma umowę o udzielanie świadczeń opieki zdrowotnej z Narodowym Funduszem Zdrowia, czy listy oczekujących na udzielenie tych świadczeń są prowadzone według kryteriów medycznych?',
    NULL, 6);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy listy oczekujących na udzielenie świadczeń są na bieżąco aktualizowane?',
    'Jeżeli jednostka ma umowę o udzielanie świadczeń opieki zdrowotnej z Narodowym Funduszem Zdrowia, czy listy oczekujących na udzielenie tych świadczeń są na bieżąco aktualizowane?',
    NULL, 6);

-- D.18 Komunikacja zewnętrzna: culture institutions (type 3)
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy oferta programowa, cennik biletów i regulaminy korzystania z usług instytucji są podawane do publicznej wiadomości?',
    'Czy oferta programowa, regulaminy korzystania z usług instytucji i ceny jej odpłatnych usług, np. biletów, są podawane do publicznej wiadomości?',
    NULL, 3);

DROP PROCEDURE ZMIEN_PYTANIE_LISTY;
