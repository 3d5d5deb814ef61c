-- The catalogues as a unit can adopt them: legal references that hold,
-- sample risks that say which kind of unit they are for, goal measures
-- under which a unit that reports, detects and plans honestly scores well,
-- and unit subtypes that stand under the right type.
--
-- Sample risks, goal templates and corruption risks are only copied as text
-- into the user's records: nothing refers to their rows by key, so rows may
-- be rewritten, merged or deleted. Unit subtypes are referred to by the
-- proceedings (POSTEPOWANIA.FK_PRJD_PST): a subtype still in use stays, under
-- a name that says it is withdrawn.

-- Sample risks ---------------------------------------------------------------

UPDATE RYZYKA_PRZYKLADOWE
SET CZYNNIK = REPLACE(CZYNNIK, 'nieprowadzenie odpisów aktualizujących należności wątpliwe',
                      'niedokonywanie odpisów aktualizujących wartość należności wątpliwych')
WHERE CZYNNIK CONTAINING 'odpisów aktualizujących należności wątpliwe';

UPDATE RYZYKA_PRZYKLADOWE
SET CZYNNIK = REPLACE(CZYNNIK,
                      'zagrożenie relacji z ustawy o finansach publicznych ograniczającej obsługę długu',
                      'zagrożenie spełnienia relacji z art. 243 ustawy o finansach publicznych')
WHERE CZYNNIK CONTAINING 'zagrożenie relacji z ustawy o finansach publicznych';

UPDATE RYZYKA_PRZYKLADOWE
SET CZYNNIK = REPLACE(CZYNNIK, 'ustawa o ochronie osób zgłaszających naruszenia prawa',
                      'ustawa z dnia 14 czerwca 2024 r. o ochronie sygnalistów')
WHERE CZYNNIK CONTAINING 'ustawa o ochronie osób zgłaszających naruszenia prawa';

-- The management-control risks carried the area of the standards in front of
-- their factors, and the label went with the factors into the user's risk.
UPDATE RYZYKA_PRZYKLADOWE
SET CZYNNIK = UPPER(SUBSTRING(CZYNNIK FROM POSITION(': ' IN CZYNNIK) + 2 FOR 1))
              || SUBSTRING(CZYNNIK FROM POSITION(': ' IN CZYNNIK) + 3)
WHERE CZYNNIK STARTING WITH 'A. Środowisko wewnętrzne: '
   OR CZYNNIK STARTING WITH 'B. Cele i zarządzanie ryzykiem: '
   OR CZYNNIK STARTING WITH 'C. Mechanizmy kontroli: '
   OR CZYNNIK STARTING WITH 'D. Informacja i komunikacja: '
   OR CZYNNIK STARTING WITH 'E. Monitorowanie i ocena: ';

-- "Formalne" reads as praise; what is meant is going through the motions.
UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = REPLACE(RYZYKO, 'Formalne przeprowadz', 'Pozorne przeprowadz')
WHERE RYZYKO STARTING WITH 'Formalne przeprowadz';

UPDATE RYZYKA_PRZYKLADOWE
SET CZYNNIK = REPLACE(CZYNNIK, 'Audyt prowadzony formalnie', 'Audyt prowadzony pozornie')
WHERE CZYNNIK STARTING WITH 'Audyt prowadzony formalnie';

-- Near-duplicates become one risk each: gifts from contractors are one way
-- of taking a benefit; staff leaving, staff absent and a single IT provider
-- or administrator are one risk to continuity.
UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = 'Przyjęcie korzyści majątkowej lub osobistej przez pracownika, w tym prezentów od kontrahentów',
    CZYNNIK = 'Brak kodeksu etyki, zasad postępowania z upominkami i rejestru korzyści; brak szkoleń antykorupcyjnych; uznaniowość rozstrzygnięć bez kontroli drugiej osoby; kontakty z interesantami poza rejestrowanymi kanałami; finansowanie szkoleń i wyjazdów pracowników przez dostawców; niejasne relacje ze sponsorami; brak rotacji na stanowiskach szczególnie narażonych na korupcję.'
WHERE RYZYKO = 'Przyjęcie korzyści majątkowej lub osobistej przez pracownika';

DELETE FROM RYZYKA_PRZYKLADOWE
WHERE RYZYKO = 'Przyjmowanie prezentów i innych korzyści od kontrahentów';

UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = 'Zakłócenie ciągłości działania z powodu odejścia lub nieobecności kluczowych pracowników albo uzależnienia od jednego dostawcy',
    CZYNNIK = 'Wiedza o procesach, hasła administracyjne i konfiguracja systemów tylko u jednej osoby; brak wyznaczonych zastępców, dokumentacji stanowiskowej i opisu procesów; kumulacja urlopów w tym samym terminie; wynagrodzenia niekonkurencyjne wobec lokalnego rynku pracy i brak ścieżek awansu; zbliżający się wiek emerytalny kluczowych pracowników bez planu następstwa; umowy z dostawcą usług informatycznych bez zapewnienia dostępu do danych po ich zakończeniu i bez procedury przekazania systemu.'
WHERE RYZYKO = 'Odejście doświadczonych pracowników i utrata wiedzy';

DELETE FROM RYZYKA_PRZYKLADOWE
WHERE RYZYKO IN ('Zakłócenie ciągłości działania przy nieobecności pracowników',
                 'Uzależnienie jednostki od jednego dostawcy lub jednego informatyka');

-- The risks of particular kinds of unit say in brackets which kind they are
-- for, so that a school is not left to guess about hospital infections or
-- cemeteries. The pickers leave the bracket out of the text they copy. The
-- grants to non-public schools and the school transport are the tasks of
-- the local government that runs the schools, not of the school.
UPDATE RYZYKA_PRZYKLADOWE SET RYZYKO = '[Oświata] ' || RYZYKO
WHERE NUMER BETWEEN 128 AND 140 AND NUMER NOT IN (138, 139) AND RYZYKO NOT STARTING WITH '[';

UPDATE RYZYKA_PRZYKLADOWE SET RYZYKO = '[Samorząd terytorialny] ' || RYZYKO
WHERE (NUMER IN (138, 139) OR NUMER BETWEEN 177 AND 193) AND RYZYKO NOT STARTING WITH '[';

UPDATE RYZYKA_PRZYKLADOWE SET RYZYKO = '[Kultura] ' || RYZYKO
WHERE NUMER BETWEEN 141 AND 152 AND RYZYKO NOT STARTING WITH '[';

UPDATE RYZYKA_PRZYKLADOWE SET RYZYKO = '[Ochrona zdrowia] ' || RYZYKO
WHERE NUMER BETWEEN 153 AND 164 AND RYZYKO NOT STARTING WITH '[';

UPDATE RYZYKA_PRZYKLADOWE SET RYZYKO = '[Usługi komunalne] ' || RYZYKO
WHERE NUMER BETWEEN 165 AND 176 AND RYZYKO NOT STARTING WITH '[';

-- The merged rows leave gaps: the catalogue is numbered from 1 again, in
-- its order.
SET TERM ^ ;

EXECUTE BLOCK AS
    DECLARE id INTEGER;
    DECLARE n INTEGER = 0;
BEGIN
    FOR SELECT ID FROM RYZYKA_PRZYKLADOWE ORDER BY NUMER, ID INTO :id DO
    BEGIN
        n = n + 1;
        UPDATE RYZYKA_PRZYKLADOWE SET NUMER = :n WHERE ID = :id;
    END
END^

SET TERM ; ^

-- Corruption risks -----------------------------------------------------------

UPDATE RYZYKA_KORUPCJI
SET OPIS = 'Wydanie pozwolenia lub odstąpienie od wymierzenia administracyjnej kary pieniężnej w zamian za korzyść.'
WHERE OPIS = 'Wydanie pozwolenia lub odstąpienie od kary środowiskowej w zamian za korzyść.';

-- Goal templates -------------------------------------------------------------

UPDATE CELE_SZABLONY
SET RYZYKO = 'Stwierdzenie nieważności uchwały w sprawie planu przez wojewodę lub sąd administracyjny z powodu błędów proceduralnych'
WHERE RYZYKO = 'Uchylenie planu przez wojewodę lub sąd z powodu błędów proceduralnych';

UPDATE CELE_SZABLONY
SET RYZYKO = 'Traktowanie kontroli zarządczej jako formalności i nierzetelna identyfikacja ryzyk'
WHERE RYZYKO = 'Formalne traktowanie kontroli zarządczej i nierzetelna identyfikacja ryzyk';

UPDATE CELE_SZABLONY
SET RYZYKO = 'Nadzór sprawowany pozornie, bez wpływu na jakość pracy'
WHERE RYZYKO = 'Formalny charakter nadzoru bez wpływu na jakość pracy';

-- Measures that rewarded not reporting or not detecting: "no breach
-- reported", "no abuse found", "few infections" are best met by looking
-- away. They now measure what the unit does once something happens; the
-- savings count only against an estimate documented beforehand, the grant
-- against a plan whose deviations are explained, and the matura only where
-- the school prepares for it, over all its graduates.
UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek naruszeń ochrony danych osobowych podlegających zgłoszeniu, które zgłoszono Prezesowi Urzędu Ochrony Danych Osobowych w ciągu 72 godzin od ich stwierdzenia (%)',
    PLANOWANA_WARTOSC = '100%'
WHERE NAZWA = 'Liczba naruszeń ochrony danych osobowych zgłoszonych do Prezesa Urzędu Ochrony Danych Osobowych';

-- The same for the units that counted their breaches to reach 0: what is
-- measured is that every breach found is recorded and handled.
UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek stwierdzonych naruszeń ochrony danych osobowych, które wpisano do rejestru naruszeń, oceniono i w razie potrzeby zgłoszono Prezesowi Urzędu Ochrony Danych Osobowych w ciągu 72 godzin (%)',
    PLANOWANA_WARTOSC = '100%'
WHERE NAZWA IN ('Liczba naruszeń ochrony danych osobowych', 'Liczba naruszeń ochrony danych osobowych pacjentów')
  AND PLANOWANA_WARTOSC = '0';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zgłoszonych lub wykrytych przypadków podejrzenia nadużyć lub korupcji, które wyjaśniono, a po ich potwierdzeniu podjęto działania naprawcze (%)',
    PLANOWANA_WARTOSC = '100%'
WHERE NAZWA = 'Liczba stwierdzonych przypadków nadużyć lub korupcji';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zgłoszonych lub wykrytych przypadków podejrzenia korupcji lub konfliktu interesów, które wyjaśniono, a po ich potwierdzeniu podjęto działania naprawcze (%)',
    PLANOWANA_WARTOSC = '100%'
WHERE NAZWA = 'Liczba stwierdzonych przypadków korupcji lub konfliktu interesów';

UPDATE CELE_SZABLONY
SET NAZWA = 'Oszczędność w postępowaniach w stosunku do wartości szacunkowej ustalonej przed ich wszczęciem na podstawie udokumentowanego rozeznania rynku (%)'
WHERE NAZWA = 'Oszczędność uzyskana w postępowaniach w stosunku do wartości szacunkowej zamówień (%)';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych (%)',
    PLANOWANA_WARTOSC = '100%'
WHERE NAZWA = 'Liczba zakażeń szpitalnych na 100 hospitalizacji';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek istotnych odchyleń od planu finansowego, które wyjaśniono i przedstawiono organizatorowi wraz z wnioskiem o zmianę planu przed końcem roku (%)',
    PLANOWANA_WARTOSC = '100%'
WHERE NAZWA = 'Odsetek dotacji podmiotowej wykorzystanej zgodnie z planem finansowym (%)';

UPDATE CELE_SZABLONY
SET CEL = 'Wysoka zdawalność egzaminu maturalnego (liceum ogólnokształcące, technikum)',
    NAZWA = 'Odsetek absolwentów danego roku, którzy zdali egzamin maturalny, wśród wszystkich absolwentów szkoły (%)',
    PLANOWANA_WARTOSC = 'nie niższy niż średnia w województwie dla danego typu szkoły'
WHERE NAZWA = 'Odsetek absolwentów, którzy zdali egzamin maturalny (%)';

-- Unit subtypes --------------------------------------------------------------

-- A shared-services centre is a budgetary unit: a local-government budgetary
-- establishment may not run shared accounting services. The centre gets its
-- subtype under "jednostka budżetowa", with the goal templates it had.
INSERT INTO PODRODZAJE_JEDNOSTEK (NAZWA, FK_RJD_PRJD)
SELECT 'centrum usług wspólnych', 1 FROM RDB$DATABASE
WHERE NOT EXISTS (SELECT 1 FROM PODRODZAJE_JEDNOSTEK WHERE FK_RJD_PRJD = 1 AND NAZWA = 'centrum usług wspólnych');

INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
SELECT CSZ.CEL, CSZ.NAZWA, CSZ.PLANOWANA_WARTOSC, CSZ.ZADANIE, CSZ.RYZYKO, CSZ.MECHANIZMY, 1,
       (SELECT MIN(ID) FROM PODRODZAJE_JEDNOSTEK WHERE FK_RJD_PRJD = 1 AND NAZWA = 'centrum usług wspólnych'),
       CSZ.VER
FROM CELE_SZABLONY CSZ
WHERE CSZ.FK_RJD_CSZ = 2 AND CSZ.FK_PRJD_CSZ = 6
ORDER BY CSZ.ID;

-- The old subtype goes where no proceeding uses it; where one does, it stays
-- with its templates so that the proceeding keeps both, and says that it is
-- withdrawn.
DELETE FROM CELE_SZABLONY
WHERE FK_RJD_CSZ = 2 AND FK_PRJD_CSZ = 6
  AND NOT EXISTS (SELECT 1 FROM POSTEPOWANIA WHERE FK_PRJD_PST = 6);

DELETE FROM PODRODZAJE_JEDNOSTEK
WHERE ID = 6 AND NOT EXISTS (SELECT 1 FROM POSTEPOWANIA WHERE FK_PRJD_PST = 6);

UPDATE PODRODZAJE_JEDNOSTEK
SET NAZWA = 'zakład usług wspólnych (podtyp wycofany: centrum usług wspólnych jest jednostką budżetową)'
WHERE ID = 6 AND NAZWA = 'zakład usług wspólnych';

-- A company running a medical entity is outside the public finance sector,
-- to which management control applies: its subtype is withdrawn the same way.
DELETE FROM CELE_SZABLONY
WHERE FK_RJD_CSZ = 6 AND FK_PRJD_CSZ = 22
  AND NOT EXISTS (SELECT 1 FROM POSTEPOWANIA WHERE FK_PRJD_PST = 22);

DELETE FROM PODRODZAJE_JEDNOSTEK
WHERE ID = 22 AND NOT EXISTS (SELECT 1 FROM POSTEPOWANIA WHERE FK_PRJD_PST = 22);

UPDATE PODRODZAJE_JEDNOSTEK
SET NAZWA = 'spółka prowadząca podmiot leczniczy (podtyp wycofany: spółka nie należy do sektora finansów publicznych)'
WHERE ID = 22 AND NAZWA = 'spółka prowadząca podmiot leczniczy';

-- Standards of management control --------------------------------------------

-- The descriptions keep to the standards: they set no yearly rhythm for the
-- self-assessment, and internal audit only where a unit has one.
UPDATE STANDARDY_KONTROLI
SET OPIS = 'Osoby zarządzające i pracownicy jednostki dokonują samooceny kontroli zarządczej.'
WHERE ID = 20 AND LP = 20;

UPDATE STANDARDY_KONTROLI
SET OPIS = 'W jednostkach, w których prowadzony jest audyt wewnętrzny, audyt ten dostarcza niezależnej i obiektywnej oceny adekwatności, skuteczności i efektywności kontroli zarządczej.'
WHERE ID = 21 AND LP = 21;
