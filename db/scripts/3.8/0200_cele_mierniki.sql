-- Goal measures under which a unit that records and handles what happens
-- scores better than one that records nothing.
--
-- A count of events that the unit itself records ("no medication error",
-- "no incident", "no shortfall") is best met by not recording them. Such a
-- measure now counts only the serious events, which cannot go unrecorded,
-- and a second template of the same goal measures the share of the events
-- recorded that were analysed and handled; or, where there is no serious
-- event to count, it becomes that share alone. A count of breaches found
-- "in controls" counts those of external controls, so that an internal
-- check that finds something does not lower the score.
--
-- A share of events is 0/0 in a year without any: its planned value says
-- that it is then "nie dotyczy".
--
-- Goal templates are only copied as text into the user's goals: nothing
-- refers to their rows by key. Rows are found by their text, so that a
-- database whose catalogue has other keys is changed alike, and a template
-- added here is added once, also when the script runs again.

-- Shares of events: "nie dotyczy" in a year without any ---------------------

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez naruszeń podlegających zgłoszeniu: nie dotyczy)'
WHERE NAZWA = 'Odsetek naruszeń ochrony danych osobowych podlegających zgłoszeniu, które zgłoszono Prezesowi Urzędu Ochrony Danych Osobowych w ciągu 72 godzin od ich stwierdzenia (%)'
  AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez stwierdzonych naruszeń: nie dotyczy)'
WHERE NAZWA = 'Odsetek stwierdzonych naruszeń ochrony danych osobowych, które wpisano do rejestru naruszeń, oceniono i w razie potrzeby zgłoszono Prezesowi Urzędu Ochrony Danych Osobowych w ciągu 72 godzin (%)'
  AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez zgłoszonych lub wykrytych przypadków: nie dotyczy)'
WHERE NAZWA IN ('Odsetek zgłoszonych lub wykrytych przypadków podejrzenia nadużyć lub korupcji, które wyjaśniono, a po ich potwierdzeniu podjęto działania naprawcze (%)',
                'Odsetek zgłoszonych lub wykrytych przypadków podejrzenia korupcji lub konfliktu interesów, które wyjaśniono, a po ich potwierdzeniu podjęto działania naprawcze (%)')
  AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez zdarzeń niepożądanych: nie dotyczy)'
WHERE NAZWA = 'Odsetek zdarzeń niepożądanych przeanalizowanych w ciągu 30 dni (%)' AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez skarg i wniosków: nie dotyczy)'
WHERE NAZWA = 'Odsetek skarg i wniosków rozpatrzonych w terminie (%)' AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez skarg: nie dotyczy)'
WHERE NAZWA = 'Odsetek skarg rozpatrzonych w terminie 30 dni (%)' AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez wniosków: nie dotyczy)'
WHERE NAZWA = 'Odsetek wniosków o udostępnienie informacji publicznej załatwionych w terminie (%)'
  AND PLANOWANA_WARTOSC = '100%';

UPDATE CELE_SZABLONY SET PLANOWANA_WARTOSC = '100% (w roku bez zaleceń pokontrolnych: nie dotyczy)'
WHERE NAZWA = 'Odsetek zaleceń pokontrolnych wykonanych w terminie (%)' AND PLANOWANA_WARTOSC = '100%';

-- Breaches found in controls: those of external controls ---------------------

UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba zamówień, w których kontrola zewnętrzna stwierdziła naruszenie ustawy – Prawo zamówień publicznych'
WHERE NAZWA IN ('Liczba zamówień, w których stwierdzono naruszenie ustawy – Prawo zamówień publicznych',
                'Liczba zamówień udzielonych z naruszeniem ustawy – Prawo zamówień publicznych');

UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba zamówień, w których kontrola zewnętrzna stwierdziła naruszenie przepisów'
WHERE NAZWA = 'Liczba zamówień udzielonych z naruszeniem przepisów';

UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba naruszeń dyscypliny finansów publicznych stwierdzonych w kontrolach zewnętrznych'
WHERE NAZWA = 'Liczba naruszeń dyscypliny finansów publicznych stwierdzonych w kontrolach';

UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba nieprawidłowości w dokumentacji przebiegu nauczania stwierdzonych w kontrolach zewnętrznych'
WHERE NAZWA = 'Liczba nieprawidłowości w dokumentacji przebiegu nauczania stwierdzonych w kontrolach';

-- Counts of events the unit records: the share handled -----------------------

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek stwierdzonych błędów naliczenia wynagrodzeń, które skorygowano najpóźniej przy najbliższej wypłacie (%)',
    PLANOWANA_WARTOSC = '100% (w roku bez stwierdzonych błędów: nie dotyczy)'
WHERE NAZWA = 'Liczba korekt list płac z powodu błędów naliczenia';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek wykrytych przypadków zastosowania nieprawidłowej stawki, które skorygowano fakturą korygującą w ciągu 30 dni od ich wykrycia (%)',
    PLANOWANA_WARTOSC = '100% (w roku bez wykrytych przypadków: nie dotyczy)'
WHERE NAZWA = 'Liczba przypadków zastosowania nieprawidłowej stawki';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek niedoborów stwierdzonych w inwentaryzacji magazynu, które wyjaśniono i rozliczono w księgach rachunkowych roku, którego dotyczy inwentaryzacja (%)',
    PLANOWANA_WARTOSC = '100% (w roku bez stwierdzonych niedoborów: nie dotyczy)'
WHERE NAZWA = 'Wartość niedoborów stwierdzonych w inwentaryzacji magazynu (zł)';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zgłoszonych incydentów dostępu uczniów do treści szkodliwych w sieci szkolnej, które przeanalizowano i po których uzupełniono zabezpieczenia sieci (%)',
    PLANOWANA_WARTOSC = '100% (w roku bez zgłoszonych incydentów: nie dotyczy)'
WHERE NAZWA = 'Liczba incydentów dostępu uczniów do treści szkodliwych w sieci szkolnej';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków, które odnotowano, wyjaśniono i o których poinformowano rodziców (%)',
    PLANOWANA_WARTOSC = '100% (w roku bez takich zdarzeń: nie dotyczy)'
WHERE NAZWA = 'Liczba zdarzeń naruszających bezpieczeństwo wychowanków';

-- Counts of events: only the serious ones, beside the share handled ----------

-- A second template of the goal of the row whose measure is OLD, with the
-- measure and the rest given here: added once for each such row.
SET TERM ^ ;

CREATE OR ALTER PROCEDURE DODAJ_MIERNIK_CELU (
    MIERNIK VARCHAR(500), NAZWA VARCHAR(500), WARTOSC VARCHAR(500),
    ZADANIE VARCHAR(500), RYZYKO VARCHAR(500), MECHANIZMY VARCHAR(500))
AS
    DECLARE cel VARCHAR(500);
    DECLARE rjd INTEGER;
    DECLARE prjd INTEGER;
    DECLARE ver INTEGER;
BEGIN
    FOR SELECT CEL, FK_RJD_CSZ, FK_PRJD_CSZ, VER FROM CELE_SZABLONY WHERE NAZWA = :MIERNIK ORDER BY ID
        INTO :cel, :rjd, :prjd, :ver
    DO
        IF (NOT EXISTS (SELECT 1 FROM CELE_SZABLONY WHERE NAZWA = :NAZWA AND CEL = :cel
                        AND FK_RJD_CSZ = :rjd AND FK_PRJD_CSZ = :prjd)) THEN
            INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY,
                                       FK_RJD_CSZ, FK_PRJD_CSZ, VER)
            VALUES (:cel, :NAZWA, :WARTOSC, :ZADANIE, :RYZYKO, :MECHANIZMY, :rjd, :prjd, :ver);
END^

SET TERM ; ^

-- Security incidents: those that cost data stay counted; every incident
-- reported is handled.
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba incydentów bezpieczeństwa skutkujących utratą lub ujawnieniem danych',
    'Odsetek zgłoszonych incydentów bezpieczeństwa informacji, które zarejestrowano, przeanalizowano i obsłużono zgodnie z procedurą reagowania na incydenty (%)',
    '100% (w roku bez zgłoszonych incydentów: nie dotyczy)',
    'Prowadzenie rejestru incydentów bezpieczeństwa informacji i zgłaszanie każdego incydentu, także udaremnionego',
    'Niezgłaszanie incydentów przez pracowników i powtarzanie się ich przyczyn',
    'Procedura zgłaszania i obsługi incydentów, rejestr incydentów, analiza przyczyn, szkolenia pracowników');

-- Medication errors.
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba zgłoszonych błędów w podawaniu leków',
    'Odsetek zgłoszonych błędów w podawaniu leków, także bez szkody dla pacjenta, które przeanalizowano i po których podjęto działania zapobiegawcze (%)',
    '100% (w roku bez zgłoszonych błędów: nie dotyczy)',
    'Prowadzenie rejestru błędów w podawaniu leków i zachęcanie personelu do ich zgłaszania',
    'Niezgłaszanie błędów w podawaniu leków z obawy przed konsekwencjami',
    'Zgłaszanie błędów bez wyciągania konsekwencji wobec zgłaszającego, analiza przyczyn, informacja zwrotna dla personelu, szkolenia');
UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba błędów w podawaniu leków, które spowodowały szkodę u pacjenta', PLANOWANA_WARTOSC = '0'
WHERE NAZWA = 'Liczba zgłoszonych błędów w podawaniu leków';

-- Accidents at work.
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba wypadków przy pracy',
    'Odsetek wypadków przy pracy, których okoliczności i przyczyny ustalił w terminie zespół powypadkowy, a wskazane przez niego działania profilaktyczne wdrożono (%)',
    '100% (w roku bez wypadków: nie dotyczy)',
    'Ustalanie okoliczności i przyczyn każdego wypadku przy pracy i wdrażanie wniosków',
    'Powtarzanie się wypadków z tych samych przyczyn',
    'Zespół powypadkowy, rejestr wypadków przy pracy, analiza przyczyn, aktualizacja oceny ryzyka zawodowego');
UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba ciężkich i śmiertelnych wypadków przy pracy'
WHERE NAZWA = 'Liczba wypadków przy pracy';

-- Accidents of the users of sports and leisure facilities.
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba wypadków użytkowników obiektów',
    'Odsetek wypadków i zdarzeń niebezpiecznych na obiektach, które wpisano do rejestru zdarzeń i przeanalizowano (%)',
    '100% (w roku bez takich zdarzeń: nie dotyczy)',
    'Prowadzenie rejestru wypadków i zdarzeń niebezpiecznych na obiektach',
    'Nieodnotowanie zdarzenia i powtórzenie się jego przyczyny',
    'Rejestr zdarzeń, analiza przyczyn, naprawa lub wyłączenie urządzeń, informacja dla ratowników i obsługi');
UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba wypadków użytkowników obiektów, w których potrzebna była pomoc medyczna'
WHERE NAZWA = 'Liczba wypadków użytkowników obiektów';

-- Accidents of pupils.
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba wypadków uczniów na terenie placówki',
    'Odsetek wypadków dzieci i uczniów, których okoliczności i przyczyny ustalił zespół powypadkowy, a wskazane przez niego działania zapobiegawcze wdrożono (%)',
    '100% (w roku bez wypadków: nie dotyczy)',
    'Ustalanie okoliczności i przyczyn każdego wypadku dziecka lub ucznia i wdrażanie wniosków',
    'Powtarzanie się wypadków z tych samych przyczyn',
    'Zespół powypadkowy, rejestr wypadków, omawianie wniosków na radzie pedagogicznej, usuwanie zagrożeń');
UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba ciężkich wypadków dzieci i uczniów na terenie jednostki'
WHERE NAZWA = 'Liczba wypadków uczniów na terenie placówki';

-- Events threatening the safety of the participants of events.
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba zdarzeń zagrażających bezpieczeństwu uczestników wydarzeń',
    'Odsetek zdarzeń zagrażających bezpieczeństwu uczestników, które opisano w sprawozdaniu z przebiegu wydarzenia i przeanalizowano przed kolejnym wydarzeniem (%)',
    '100% (w roku bez takich zdarzeń: nie dotyczy)',
    'Sporządzanie po każdym wydarzeniu sprawozdania z jego przebiegu, z opisem zdarzeń zagrażających bezpieczeństwu',
    'Powtarzanie się zagrożeń, których nie odnotowano ani nie przeanalizowano',
    'Sprawozdanie z przebiegu wydarzenia, omówienie ze służbą porządkową, aktualizacja planu zabezpieczenia');
UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba wypadków uczestników wydarzeń, w których potrzebna była pomoc medyczna'
WHERE NAZWA = 'Liczba zdarzeń zagrażających bezpieczeństwu uczestników wydarzeń';

-- Hospital infections: the rate as the outcome, and beside it the
-- completeness of their registration, without which a low rate proves
-- nothing.
UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji',
    PLANOWANA_WARTOSC = 'nie wyższa niż w roku poprzednim przy pełnej rejestracji zakażeń'
WHERE NAZWA = 'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych (%)'
  AND PLANOWANA_WARTOSC = '100%';
EXECUTE PROCEDURE DODAJ_MIERNIK_CELU(
    'Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji',
    'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych (%)',
    '100% (w roku bez rozpoznanych zakażeń: nie dotyczy)',
    'Rejestrowanie i analiza każdego rozpoznanego zakażenia szpitalnego',
    'Nierejestrowanie rozpoznanych zakażeń, przy którym niski wskaźnik zakażeń niczego nie dowodzi',
    'Zespół kontroli zakażeń, rejestr zakażeń, porównanie z wynikami badań mikrobiologicznych, informacja zwrotna dla oddziałów');

DROP PROCEDURE DODAJ_MIERNIK_CELU;

-- Measures rewritten before -----------------------------------------------

-- Savings against an estimate reward a padded estimate; an estimate close to
-- the offers is what the measure rewards now.
UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek postępowań, w których cena najkorzystniejszej oferty (bez podatku od towarów i usług) mieści się w granicach ±10% wartości szacunkowej ustalonej przed ich wszczęciem na podstawie udokumentowanego rozeznania rynku (%)',
    PLANOWANA_WARTOSC = 'co najmniej 80%'
WHERE NAZWA = 'Oszczędność w postępowaniach w stosunku do wartości szacunkowej ustalonej przed ich wszczęciem na podstawie udokumentowanego rozeznania rynku (%)';

-- The published averages count those who sat the exam.
UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek absolwentów danego roku, którzy zdali egzamin maturalny, wśród absolwentów, którzy do niego przystąpili (%)'
WHERE NAZWA = 'Odsetek absolwentów danego roku, którzy zdali egzamin maturalny, wśród wszystkich absolwentów szkoły (%)';

-- The director sets the financial plan of a culture institution; the
-- organiser is informed.
UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek istotnych odchyleń od planu finansowego, które wyjaśniono, uwzględniono w zmianie planu ustalonej przez dyrektora i o których poinformowano organizatora (%)',
    PLANOWANA_WARTOSC = '100% (w roku bez istotnych odchyleń: nie dotyczy)'
WHERE NAZWA = 'Odsetek istotnych odchyleń od planu finansowego, które wyjaśniono i przedstawiono organizatorowi wraz z wnioskiem o zmianę planu przed końcem roku (%)';

-- Templates of schools, not of kindergartens --------------------------------

-- Exams, the framework teaching plan, promotion and subject competitions
-- concern schools: the templates move from every education unit to the two
-- school subtypes.
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
SELECT CSZ.CEL, CSZ.NAZWA, CSZ.PLANOWANA_WARTOSC, CSZ.ZADANIE, CSZ.RYZYKO, CSZ.MECHANIZMY, 4, S.ID, CSZ.VER
FROM CELE_SZABLONY CSZ
JOIN PODRODZAJE_JEDNOSTEK S ON S.FK_RJD_PRJD = 4 AND S.NAZWA IN ('szkoła podstawowa', 'szkoła ponadpodstawowa')
WHERE CSZ.FK_RJD_CSZ = 4 AND CSZ.FK_PRJD_CSZ = 0
  AND CSZ.NAZWA IN ('Różnica średniego wyniku egzaminu zewnętrznego względem średniej w województwie (punkty procentowe)',
                    'Odsetek zrealizowanych godzin z ramowego planu nauczania (%)',
                    'Odsetek uczniów ze specjalnymi potrzebami edukacyjnymi, którzy uzyskali promocję (%)',
                    'Liczba laureatów i finalistów konkursów przedmiotowych i olimpiad')
  AND NOT EXISTS (SELECT 1 FROM CELE_SZABLONY X WHERE X.FK_RJD_CSZ = 4 AND X.FK_PRJD_CSZ = S.ID AND X.NAZWA = CSZ.NAZWA)
ORDER BY S.ID, CSZ.ID;

DELETE FROM CELE_SZABLONY
WHERE FK_RJD_CSZ = 4 AND FK_PRJD_CSZ = 0
  AND EXISTS (SELECT 1 FROM CELE_SZABLONY X WHERE X.FK_RJD_CSZ = 4 AND X.FK_PRJD_CSZ <> 0
              AND X.NAZWA = CELE_SZABLONY.NAZWA)
  AND NAZWA IN ('Różnica średniego wyniku egzaminu zewnętrznego względem średniej w województwie (punkty procentowe)',
                'Odsetek zrealizowanych godzin z ramowego planu nauczania (%)',
                'Odsetek uczniów ze specjalnymi potrzebami edukacyjnymi, którzy uzyskali promocję (%)',
                'Liczba laureatów i finalistów konkursów przedmiotowych i olimpiad');

-- Names as they are written --------------------------------------------------

UPDATE CELE_SZABLONY
SET MECHANIZMY = REPLACE(MECHANIZMY, 'oświadczeniami o bezstronności', 'oświadczeniami o braku konfliktu interesów')
WHERE MECHANIZMY CONTAINING 'oświadczeniami o bezstronności';

UPDATE CELE_SZABLONY
SET MECHANIZMY = REPLACE(MECHANIZMY, 'systemem informacji oświatowej', 'Systemem Informacji Oświatowej')
WHERE MECHANIZMY LIKE '%systemem informacji oświatowej%';
