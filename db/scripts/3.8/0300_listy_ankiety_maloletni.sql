-- Checklist and survey questions that the person asked can answer.
--
-- Since 15 August 2024 the chapter on the standards of protection of minors
-- of the act of 13 May 2016 binds every body that works with children. The
-- education units' question asked two things at once and named one register
-- only: it becomes two questions, one on the standards (adopted, made public,
-- reviewed) and one on the checks before a person is employed or admitted to
-- work with children (the information from the National Criminal Register
-- and both parts of the Register of sex offenders, the restricted-access and
-- the public one). Culture institutions, health-care units and local-
-- government budgetary establishments (which run children's sport and
-- leisure) are asked the same, with the condition under which it applies;
-- the check of a health-care unit's staff stands under the competences, its
-- list of ethics being full.
--
-- Surveys: the employees of a budgetary unit and the administration staff of
-- a health-care unit are asked about revenues, the public finance act, the
-- settlement with the National Health Fund and its reporting only where
-- these are their tasks; the managers of the organisational units of a local
-- government, heads of their units themselves, pass information to the
-- executive of the local government, not to "the head of the unit"; the
-- question of an establishment's managers on costs and grants asks the two
-- things one at a time.
--
-- Filled checklists and surveys keep their own copies of the questions. A
-- question is changed only where it stands unchanged, and the script may run
-- again.

SET TERM ^ ;

-- Changes one question in the system lists wherever it stands unchanged:
-- NOWE is its new wording (NULL keeps it), DALEJ a question added right
-- after it (NULL adds none). RJD limits the change to the lists of one unit
-- type. A list that changed is numbered 1, 2, ... again in the order of its
-- keys, the order in which a new filled checklist copies it.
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
        WHERE P.PYTANIE = :STARE AND L.SYSTEMOWY = 1 AND L.FK_RJD_LKN = :RJD
        ORDER BY P.ID
        INTO :pytanie, :lista
    DO
    BEGIN
        IF (NOWE IS NOT NULL) THEN
            UPDATE LISTY_KONTROLNE_POZYCJE SET PYTANIE = :NOWE WHERE ID = :pytanie;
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

-- Education units (type 4), A.1: the standards, then the checks.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy jednostka stosuje standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, w tym przed dopuszczeniem osoby do pracy z dziećmi sprawdza, czy nie figuruje ona w Rejestrze Sprawców Przestępstw na Tle Seksualnym?',
    'Czy jednostka przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, rodziców i dzieci oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    'Czy przed zatrudnieniem osoby lub dopuszczeniem jej do innej działalności z udziałem dzieci jednostka uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    4);

-- Local-government budgetary establishments (type 2), A.1.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy zostali zapoznani z obowiązującymi w jednostce zasadami przeciwdziałania mobbingowi i dyskryminacji?',
    NULL,
    'Jeżeli jednostka prowadzi zajęcia sportowe, rekreacyjne lub inną działalność z udziałem dzieci, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu i uczestników oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    2);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Jeżeli jednostka prowadzi zajęcia sportowe, rekreacyjne lub inną działalność z udziałem dzieci, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu i uczestników oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    NULL,
    'Jeżeli jednostka prowadzi zajęcia sportowe, rekreacyjne lub inną działalność z udziałem dzieci, czy przed zatrudnieniem osoby lub dopuszczeniem jej do tej działalności uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    2);

-- Culture institutions (type 3), A.1.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy zostali zapoznani z obowiązującymi w jednostce zasadami przeciwdziałania mobbingowi i dyskryminacji?',
    NULL,
    'Jeżeli instytucja prowadzi zajęcia, warsztaty lub inną działalność z udziałem dzieci, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu i uczestników oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    3);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Jeżeli instytucja prowadzi zajęcia, warsztaty lub inną działalność z udziałem dzieci, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu i uczestników oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    NULL,
    'Jeżeli instytucja prowadzi zajęcia, warsztaty lub inną działalność z udziałem dzieci, czy przed zatrudnieniem osoby lub dopuszczeniem jej do tej działalności uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    3);

-- Health-care units (type 6): the standards in A.1, the checks in A.2.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy informacja o prawach pacjenta jest udostępniona w miejscach udzielania świadczeń?',
    NULL,
    'Jeżeli jednostka udziela świadczeń zdrowotnych dzieciom, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, pacjentów i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    6);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy osoby wykonujące zawody medyczne mają aktualne prawo wykonywania zawodu?',
    NULL,
    'Jeżeli jednostka udziela świadczeń zdrowotnych dzieciom, czy przed zatrudnieniem osoby lub dopuszczeniem jej do pracy z dziećmi uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    6);

DROP PROCEDURE ZMIEN_PYTANIE_LISTY;

-- Survey templates -------------------------------------------------------------

SET TERM ^ ;

-- Rewords one question of a survey kind (ANKIETY_SZABLONY.STATUS) wherever
-- it stands unchanged; DALEJ, when given, is a question added right after
-- it in the same version, the questions after it moving one number on. A
-- summary kind numbers its questions as its individual kind does, so both
-- are changed alike.
CREATE OR ALTER PROCEDURE ZMIEN_PYTANIE_ANKIETY (
    RODZAJ SMALLINT, STARE VARCHAR(1000), NOWE VARCHAR(1000), DALEJ VARCHAR(1000))
AS
    DECLARE id INTEGER;
    DECLARE numer INTEGER;
    DECLARE ver INTEGER;
    DECLARE rjd INTEGER;
BEGIN
    FOR SELECT ID, NUMER, COALESCE(VER, 0), FK_ASZ_RJD FROM ANKIETY_SZABLONY
        WHERE STATUS = :RODZAJ AND PYTANIE = :STARE
        ORDER BY ID
        INTO :id, :numer, :ver, :rjd
    DO
    BEGIN
        UPDATE ANKIETY_SZABLONY SET PYTANIE = :NOWE WHERE ID = :id;
        IF (DALEJ IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ANKIETY_SZABLONY WHERE STATUS = :RODZAJ
                                             AND COALESCE(VER, 0) = :ver AND PYTANIE = :DALEJ)) THEN
        BEGIN
            UPDATE ANKIETY_SZABLONY SET NUMER = NUMER + 1
            WHERE STATUS = :RODZAJ AND COALESCE(VER, 0) = :ver AND NUMER > :numer;
            INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER, FK_ASZ_RJD)
            VALUES (:RODZAJ, :numer + 1, :DALEJ, :ver, :rjd);
        END
    END
END^

SET TERM ; ^

-- Budgetary units, employees (kind 7) and their summary (8).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(7, 'Czy składniki majątku powierzone Panu/Pani są objęte ewidencją i uczestniczą w inwentaryzacji?', 'Czy składniki majątku powierzone Panu/Pani są objęte ewidencją i inwentaryzacją?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(8, 'Czy składniki majątku powierzone Panu/Pani są objęte ewidencją i uczestniczą w inwentaryzacji?', 'Czy składniki majątku powierzone Panu/Pani są objęte ewidencją i inwentaryzacją?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(7, 'Czy dochody pobierane przez jednostkę w zakresie Pana/Pani zadań są ustalane i ewidencjonowane na bieżąco?', 'Jeżeli do Pana/Pani zadań należy ustalanie lub pobieranie dochodów jednostki, czy są one ustalane i ewidencjonowane na bieżąco?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(8, 'Czy dochody pobierane przez jednostkę w zakresie Pana/Pani zadań są ustalane i ewidencjonowane na bieżąco?', 'Jeżeli do Pana/Pani zadań należy ustalanie lub pobieranie dochodów jednostki, czy są one ustalane i ewidencjonowane na bieżąco?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(7, 'Czy zna Pan/Pani przepisy ustawy o finansach publicznych w zakresie dotyczącym Pana/Pani stanowiska?', 'Jeżeli Pana/Pani zadania dotyczą gospodarki finansowej jednostki, czy zna Pan/Pani przepisy ustawy o finansach publicznych, które ich dotyczą?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(8, 'Czy zna Pan/Pani przepisy ustawy o finansach publicznych w zakresie dotyczącym Pana/Pani stanowiska?', 'Jeżeli Pana/Pani zadania dotyczą gospodarki finansowej jednostki, czy zna Pan/Pani przepisy ustawy o finansach publicznych, które ich dotyczą?', NULL);

-- Health-care units, administration staff (kind 19) and their summary (22).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(19, 'Czy świadczenia udzielone w ramach umowy z Narodowym Funduszem Zdrowia są przez Pana/Panią rozliczane rzetelnie i w terminach?', 'Jeżeli do Pana/Pani zadań należy rozliczanie świadczeń udzielonych w ramach umowy z Narodowym Funduszem Zdrowia, czy są one rozliczane rzetelnie i w terminach?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(22, 'Czy świadczenia udzielone w ramach umowy z Narodowym Funduszem Zdrowia są przez Pana/Panią rozliczane rzetelnie i w terminach?', 'Jeżeli do Pana/Pani zadań należy rozliczanie świadczeń udzielonych w ramach umowy z Narodowym Funduszem Zdrowia, czy są one rozliczane rzetelnie i w terminach?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(19, 'Czy dane, które wprowadza Pan/Pani do systemów sprawozdawczych Narodowego Funduszu Zdrowia, są sprawdzane przed wysłaniem?', 'Jeżeli wprowadza Pan/Pani dane do systemów sprawozdawczych Narodowego Funduszu Zdrowia, czy są one sprawdzane przed wysłaniem?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(22, 'Czy dane, które wprowadza Pan/Pani do systemów sprawozdawczych Narodowego Funduszu Zdrowia, są sprawdzane przed wysłaniem?', 'Jeżeli wprowadza Pan/Pani dane do systemów sprawozdawczych Narodowego Funduszu Zdrowia, czy są one sprawdzane przed wysłaniem?', NULL);

-- Local governments: the managers of the organisational units (kind 15) and
-- their summary (14).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(15, 'Czy przekazuje Pan/Pani kierownikowi jednostki informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej?', 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej jednostki samorządu terytorialnego?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(14, 'Czy przekazuje Pan/Pani kierownikowi jednostki informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej?', 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej jednostki samorządu terytorialnego?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(15, 'Czy zgłasza Pan/Pani kierownikowi jednostki istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej?', 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej jednostki samorządu terytorialnego?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(14, 'Czy zgłasza Pan/Pani kierownikowi jednostki istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej?', 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej jednostki samorządu terytorialnego?', NULL);

-- Local-government budgetary establishments, managers (kind 16): costs and
-- grants one at a time.
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(16, 'Czy koszty działalności kierowanej przez Pana/Panią komórki są pokrywane z przychodów zakładu, a dotacje z budżetu jednostki samorządu terytorialnego wykorzystywane zgodnie z przeznaczeniem?', 'Czy koszty działalności kierowanej przez Pana/Panią komórki są pokrywane z przychodów zakładu?', 'Jeżeli zakład otrzymuje dotacje z budżetu jednostki samorządu terytorialnego, czy kierowana przez Pana/Panią komórka wykorzystuje je zgodnie z przeznaczeniem?');

DROP PROCEDURE ZMIEN_PYTANIE_ANKIETY;
