-- The protection of minors in the checklist catalogue, as the act asks it.
--
-- Art. 21 of the act of 13 May 2016 on counteracting threats of sexual
-- offences and protecting minors, as in force since 15 February 2024, asks
-- an employer or organiser, before employing a person or admitting him to
-- work with minors, to check whether his data stand in the restricted-access
-- register or in the register of the persons about whom the State Commission
-- for counteracting the sexual abuse of minors under 15 decided an entry.
-- The public register adds nothing to the restricted-access one, of which it
-- repeats a part; the Commission's register was never named. The
-- information from the National Criminal Register is presented by the
-- person. The checks now name the two registers the act names.
--
-- Every unit type is asked: the standards under the ethical values (A.1),
-- the checks under the professional competences (A.2), where the checks of
-- the health-care units already stood. Education units always; the others
-- where minors stay or may stay, as far as the act reaches (a library or a
-- public pool that children visit as much as a nursery), and a local
-- government where it runs such activity itself.
--
-- In the education lists shared with the kindergartens the children are
-- named beside the pupils.
--
-- Filled checklists keep their own copies of the questions. A question is
-- changed only where it stands unchanged, and the script may run again.

SET TERM ^ ;

-- Puts NOWE into the catalogue list of unit type RJD and standard STANDARD
-- (numbered by its LP, the list coded by the area letter and that number):
-- where STARE stands in a catalogue list of the type, it is reworded there
-- or, standing under another standard, moved to the end of this list; with
-- STARE NULL, NOWE is added at the end unless the list holds it. A list that
-- changed is numbered 1, 2, ... again in the order of its keys, the order in
-- which a new filled checklist copies it.
CREATE OR ALTER PROCEDURE PYTANIE_LISTY_KATALOGU (
    RJD SMALLINT, STANDARD SMALLINT, STARE VARCHAR(500), NOWE VARCHAR(500))
AS
    DECLARE lista INTEGER;
    DECLARE pytanie INTEGER;
    DECLARE zrodlo INTEGER;
    DECLARE PROCEDURE NUMERUJ (KTORA INTEGER)
    AS
        DECLARE id INTEGER;
        DECLARE n INTEGER = 0;
    BEGIN
        FOR SELECT ID FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = :KTORA ORDER BY ID INTO :id
        DO
        BEGIN
            n = n + 1;
            UPDATE LISTY_KONTROLNE_POZYCJE SET NUMER = :n WHERE ID = :id;
        END
    END
BEGIN
    SELECT FIRST 1 L.ID FROM LISTY_KONTROLNE L
        JOIN STANDARDY_KONTROLI S ON S.ID = L.FK_SKN_LKN
        JOIN OBSZARY_KONTROLI O ON O.ID = S.FK_OKN_SKN
        WHERE L.SYSTEMOWY = 1 AND L.FK_RJD_LKN = :RJD AND S.LP = :STANDARD AND L.KOD = O.LITERA || '.' || S.LP
        ORDER BY L.ID
        INTO :lista;
    IF (lista IS NULL) THEN
        EXIT;
    IF (STARE IS NULL) THEN
    BEGIN
        IF (NOT EXISTS (SELECT 1 FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = :lista AND PYTANIE = :NOWE)) THEN
            INSERT INTO LISTY_KONTROLNE_POZYCJE (ID, FK_LKN_LKP, NUMER, PYTANIE)
                VALUES (NEXT VALUE FOR G_LISTY_KONTROLNE_POZYCJE_ID, :lista, '', :NOWE);
    END
    ELSE
    BEGIN
        FOR SELECT P.ID, P.FK_LKN_LKP FROM LISTY_KONTROLNE_POZYCJE P
            JOIN LISTY_KONTROLNE L ON L.ID = P.FK_LKN_LKP
            JOIN STANDARDY_KONTROLI S ON S.ID = L.FK_SKN_LKN
            JOIN OBSZARY_KONTROLI O ON O.ID = S.FK_OKN_SKN
            WHERE P.PYTANIE = :STARE AND L.SYSTEMOWY = 1 AND L.FK_RJD_LKN = :RJD
              AND L.KOD = O.LITERA || '.' || S.LP
            ORDER BY P.ID
            INTO :pytanie, :zrodlo
        DO
        BEGIN
            IF (EXISTS (SELECT 1 FROM LISTY_KONTROLNE_POZYCJE
                        WHERE FK_LKN_LKP = :lista AND PYTANIE = :NOWE AND ID <> :pytanie)) THEN
                DELETE FROM LISTY_KONTROLNE_POZYCJE WHERE ID = :pytanie;
            ELSE IF (zrodlo = lista) THEN
                UPDATE LISTY_KONTROLNE_POZYCJE SET PYTANIE = :NOWE WHERE ID = :pytanie;
            ELSE
                -- The last key of its new list makes it the last question.
                UPDATE LISTY_KONTROLNE_POZYCJE
                SET ID = NEXT VALUE FOR G_LISTY_KONTROLNE_POZYCJE_ID, FK_LKN_LKP = :lista, PYTANIE = :NOWE
                WHERE ID = :pytanie;
            IF (zrodlo <> lista) THEN
                EXECUTE PROCEDURE NUMERUJ(:zrodlo);
        END
    END
    EXECUTE PROCEDURE NUMERUJ(:lista);
END^

SET TERM ; ^

-- The standards (A.1, standard 1) and the checks (A.2, standard 2) ----------

-- Budgetary units (type 1).
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(1, 1,
    NULL,
    'Jeżeli w jednostce przebywają lub mogą przebywać małoletni, czy jednostka przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, małoletnich i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?');
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(1, 2,
    NULL,
    'Jeżeli w jednostce przebywają lub mogą przebywać małoletni, czy przed zatrudnieniem lub dopuszczeniem osoby do pracy z małoletnimi jednostka uzyskuje od niej informację z Krajowego Rejestru Karnego i sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze?');

-- Local-government budgetary establishments (type 2).
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(2, 1,
    'Jeżeli jednostka prowadzi zajęcia sportowe, rekreacyjne lub inną działalność z udziałem dzieci, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu i uczestników oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    'Jeżeli w zakładzie lub na jego obiektach przebywają lub mogą przebywać małoletni, czy zakład przyjął standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podał je do wiadomości personelu, małoletnich i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?');
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(2, 2,
    'Jeżeli jednostka prowadzi zajęcia sportowe, rekreacyjne lub inną działalność z udziałem dzieci, czy przed zatrudnieniem osoby lub dopuszczeniem jej do tej działalności uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    'Jeżeli w zakładzie lub na jego obiektach przebywają lub mogą przebywać małoletni, czy przed zatrudnieniem lub dopuszczeniem osoby do pracy z małoletnimi zakład uzyskuje od niej informację z Krajowego Rejestru Karnego i sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze?');

-- Culture institutions (type 3).
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(3, 1,
    'Jeżeli instytucja prowadzi zajęcia, warsztaty lub inną działalność z udziałem dzieci, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu i uczestników oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    'Jeżeli w instytucji lub na jej wydarzeniach przebywają lub mogą przebywać małoletni, czy instytucja przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, małoletnich i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?');
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(3, 2,
    'Jeżeli instytucja prowadzi zajęcia, warsztaty lub inną działalność z udziałem dzieci, czy przed zatrudnieniem osoby lub dopuszczeniem jej do tej działalności uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    'Jeżeli w instytucji lub na jej wydarzeniach przebywają lub mogą przebywać małoletni, czy przed zatrudnieniem lub dopuszczeniem osoby do pracy z małoletnimi instytucja uzyskuje od niej informację z Krajowego Rejestru Karnego i sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze?');

-- Education units (type 4).
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(4, 2,
    'Czy przed zatrudnieniem osoby lub dopuszczeniem jej do innej działalności z udziałem dzieci jednostka uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    'Czy przed zatrudnieniem osoby lub dopuszczeniem jej do innej działalności z udziałem dzieci jednostka uzyskuje od tej osoby informację z Krajowego Rejestru Karnego i sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze?');

-- Local governments (type 5).
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(5, 1,
    NULL,
    'Jeżeli jednostka samorządu terytorialnego sama prowadzi działalność z udziałem małoletnich, czy przyjęła dla niej standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, małoletnich i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?');
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(5, 2,
    NULL,
    'Jeżeli jednostka samorządu terytorialnego sama prowadzi działalność z udziałem małoletnich, czy przed zatrudnieniem lub dopuszczeniem osoby do tej działalności uzyskuje od niej informację z Krajowego Rejestru Karnego i sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze?');

-- Health-care units (type 6).
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(6, 1,
    'Jeżeli jednostka udziela świadczeń zdrowotnych dzieciom, czy przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, pacjentów i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?',
    'Jeżeli w jednostce, także jako pacjenci, przebywają lub mogą przebywać małoletni, czy jednostka przyjęła standardy ochrony małoletnich wymagane ustawą z dnia 13 maja 2016 r. o przeciwdziałaniu zagrożeniom przestępczością na tle seksualnym i ochronie małoletnich, podała je do wiadomości personelu, pacjentów i ich opiekunów oraz do publicznej wiadomości i dokonuje ich przeglądu?');
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(6, 2,
    'Jeżeli jednostka udziela świadczeń zdrowotnych dzieciom, czy przed zatrudnieniem osoby lub dopuszczeniem jej do pracy z dziećmi uzyskuje informację z Krajowego Rejestru Karnego i sprawdza, czy osoba ta nie figuruje w Rejestrze Sprawców Przestępstw na Tle Seksualnym, w rejestrze z dostępem ograniczonym i w rejestrze publicznym?',
    'Jeżeli w jednostce, także jako pacjenci, przebywają lub mogą przebywać małoletni, czy przed zatrudnieniem lub dopuszczeniem osoby do pracy z małoletnimi jednostka uzyskuje od niej informację z Krajowego Rejestru Karnego i sprawdza, czy jej dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze?');

-- Education units: children beside the pupils ---------------------------------

EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(4, 18,
    'Czy rodzice są na bieżąco informowani o postępach w nauce i zachowaniu uczniów?',
    'Czy rodzice są na bieżąco informowani o rozwoju, postępach w nauce i zachowaniu dzieci i uczniów?');
EXECUTE PROCEDURE PYTANIE_LISTY_KATALOGU(4, 12,
    'Czy uczniowie mają zapewnioną opiekę podczas zajęć, przerw i wyjść poza teren szkoły lub placówki, zgodnie z ustalonymi zasadami?',
    'Czy dzieci i uczniowie mają zapewnioną opiekę podczas zajęć, przerw i wyjść poza teren przedszkola, szkoły lub placówki, zgodnie z ustalonymi zasadami?');

DROP PROCEDURE PYTANIE_LISTY_KATALOGU;
