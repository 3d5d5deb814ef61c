-- The checklist catalogue and the answers of a filled checklist.
--
-- A filled checklist gets its answer rows from the database: one row per
-- question of its catalogue list, in the order of the questions, with no
-- answer yet. The program never copies the questions itself. The answers go
-- with their checklist through the foreign key.
--
-- The six starter lists give way to the catalogue: one system list for every
-- unit type and control standard, coded by the area letter and the number of
-- the standard (A.1 ... E.22) and named after the standard. A starter list
-- from which a checklist was filled stays, as a list of the user, so that the
-- checklist keeps its list; the others go with their questions.
--
-- The questions follow the standards of management control (Komunikat nr 23
-- Ministra Finansów z dnia 16 grudnia 2009 r.) and the acts they rest on: the
-- ustawa o finansach publicznych, the ustawa o rachunkowości, Prawo zamówień
-- publicznych, RODO, the Krajowe Ramy Interoperacyjności and the ustawa o
-- ochronie sygnalistów. Each one is a yes/no question to which "Tak" means
-- that the control works. Every list holds the questions common to all unit
-- types of its standard first, then those of its own unit type.
--
-- The new lists carry SYSTEMOWY = 2 while their questions are added, so that
-- system lists loaded earlier from generated scripts get none of them.

SET TERM ^ ;

CREATE TRIGGER LK_WYNIKI_AI FOR LK_WYNIKI
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    IF (NEW.FK_LKN_LKWN IS NOT NULL) THEN
        INSERT INTO LKP_WYNIKI (FK_LKWN_LKPW, NUMER, PYTANIE, ODPOWIEDZ)
            SELECT NEW.ID, LKP.NUMER, LKP.PYTANIE, 0
            FROM LISTY_KONTROLNE_POZYCJE LKP
            WHERE LKP.FK_LKN_LKP = NEW.FK_LKN_LKWN
            ORDER BY LKP.ID;
END^

SET TERM ; ^

UPDATE LISTY_KONTROLNE L SET SYSTEMOWY = 0
WHERE L.ID BETWEEN 1 AND 6 AND L.SYSTEMOWY = 1
  AND EXISTS (SELECT 1 FROM LK_WYNIKI W WHERE W.FK_LKN_LKWN = L.ID);

DELETE FROM LISTY_KONTROLNE WHERE ID BETWEEN 1 AND 6 AND SYSTEMOWY = 1;

INSERT INTO LISTY_KONTROLNE (KOD, NAZWA, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY)
SELECT OKN.LITERA || '.' || SKN.LP, SKN.NAZWA, RJD.ID, OKN.ID, SKN.ID, 2
FROM RODZAJE_JEDNOSTEK RJD
CROSS JOIN STANDARDY_KONTROLI SKN
JOIN OBSZARY_KONTROLI OKN ON OKN.ID = SKN.FK_OKN_SKN
WHERE RJD.ID BETWEEN 1 AND 6 AND SKN.ID BETWEEN 1 AND 22
ORDER BY RJD.ID, SKN.LP;

-- Questions for every unit type, numbered from 1 in each standard.

-- A.1 Przestrzeganie wartości etycznych
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy w jednostce przyjęto na piśmie zasady etycznego postępowania (kodeks etyki), które obowiązują kierownictwo i pracowników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy wszyscy pracownicy, także nowo zatrudnieni, zostali zapoznani z przyjętymi zasadami etycznymi i potwierdzili to na piśmie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy kierownictwo jednostki daje przykład przestrzegania zasad etycznych w codziennej pracy i przy podejmowaniu decyzji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy pracownicy wiedzą, komu i w jaki sposób zgłaszać naruszenia zasad etycznych oraz podejrzenia nadużyć?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy w jednostce ustalono procedurę zgłoszeń wewnętrznych chroniącą osoby zgłaszające naruszenia prawa, zgodną z ustawą o ochronie sygnalistów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy zgłoszone naruszenia zasad etycznych są wyjaśniane, a wyniki wyjaśnień i podjęte działania dokumentowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy osoby biorące udział w udzielaniu zamówień, naborach pracowników i kontrolach składają oświadczenia o braku konfliktu interesów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy w jednostce obowiązują znane pracownikom zasady przeciwdziałania mobbingowi i dyskryminacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1;

-- A.2 Kompetencje zawodowe
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy dla stanowisk pracy określono na piśmie wymagania dotyczące wiedzy, umiejętności i doświadczenia?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy nabór na wolne stanowiska jest otwarty i konkurencyjny, a jego przebieg udokumentowany?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy zatrudnione osoby spełniają wymagania kwalifikacyjne określone w przepisach dla zajmowanych stanowisk?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy potrzeby szkoleniowe pracowników są ustalane co najmniej raz w roku, a szkolenia planowane z ich uwzględnieniem?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy pracownicy uczestniczą w szkoleniach odpowiadających ich zadaniom i zmianom przepisów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy przeprowadza się okresowe oceny pracowników, a ich wyniki wykorzystuje przy planowaniu rozwoju zawodowego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy nowo zatrudnieni pracownicy odbywają szkolenie wstępne, w tym z bezpieczeństwa i higieny pracy oraz ochrony danych osobowych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2;

-- A.3 Struktura organizacyjna
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy jednostka ma aktualny regulamin organizacyjny określający zadania poszczególnych komórek organizacyjnych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy struktura organizacyjna jest przeglądana i dostosowywana do zmian celów i zadań jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy każdy pracownik ma pisemny zakres obowiązków, uprawnień i odpowiedzialności?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy pracownicy potwierdzili podpisem zapoznanie się ze swoim zakresem obowiązków?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy zakresy obowiązków są aktualizowane przy zmianie stanowiska lub zadań pracownika?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy obsada stanowisk pozwala na terminowe i prawidłowe wykonywanie zadań jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy schemat organizacyjny jednostki jest aktualny i dostępny dla pracowników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3;

-- A.4 Delegowanie uprawnień
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy upoważnienia i pełnomocnictwa są udzielane na piśmie, z jasnym określeniem ich zakresu?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy zakres przekazanych uprawnień jest dostosowany do wagi podejmowanych decyzji i związanego z nimi ryzyka?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy jednostka prowadzi rejestr udzielonych upoważnień i pełnomocnictw?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy upoważnienia są przeglądane i odwoływane niezwłocznie po zmianie stanowiska lub ustaniu zatrudnienia?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy osoby upoważnione rozliczają się z wykonania przekazanych uprawnień przed osobą, która ich upoważniła?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy delegowanie uprawnień pozwala podejmować decyzje w sprawach bieżących bez angażowania kierownika jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy upoważnienia do przetwarzania danych osobowych są nadawane imiennie przed dopuszczeniem pracownika do przetwarzania danych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4;

-- B.5 Misja
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy jednostka ma określoną misję?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy misja w zwięzły sposób wyjaśnia, po co jednostka istnieje i czemu służy jej działalność?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy misja jest zgodna z zadaniami jednostki określonymi w przepisach prawa i w statucie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy misja została podana do wiadomości pracowników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy misja jest dostępna dla osób i instytucji spoza jednostki, np. na stronie internetowej lub w Biuletynie Informacji Publicznej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy cele jednostki na dany rok wynikają z jej misji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy misję przegląda się przy istotnej zmianie zadań jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 5;

-- B.6 Określanie celów i zadań, monitorowanie i ocena ich realizacji
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy cele i zadania jednostki określono na piśmie co najmniej na rok?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy dla celów określono mierniki pozwalające ocenić stopień ich realizacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy dla każdego celu wskazano osoby lub komórki organizacyjne odpowiedzialne za jego realizację?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy na realizację celów i zadań zapewniono środki w planie finansowym jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy realizacja celów i zadań jest monitorowana w ciągu roku?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy po zakończeniu roku oceniono realizację celów według przyjętych mierników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy w razie zagrożenia realizacji celu podejmuje się działania naprawcze, a przy zmianie warunków aktualizuje cele?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6;

-- B.7 Identyfikacja ryzyka
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy identyfikację ryzyka przeprowadza się co najmniej raz w roku?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy ryzyka identyfikuje się w odniesieniu do celów i zadań jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy w razie istotnej zmiany warunków działania jednostki przeprowadza się ponowną identyfikację ryzyka?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy w identyfikacji ryzyka uczestniczą kierownicy komórek organizacyjnych i pracownicy wykonujący zadania?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy identyfikacja obejmuje ryzyka wewnętrzne i zewnętrzne, w tym ryzyko nadużyć i korupcji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy zidentyfikowane ryzyka są udokumentowane, np. w rejestrze ryzyka?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy w jednostce przyjęto na piśmie zasady zarządzania ryzykiem?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 7;

-- B.8 Analiza ryzyka
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy zidentyfikowane ryzyka analizuje się, określając prawdopodobieństwo ich wystąpienia i możliwe skutki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy do oceny ryzyka stosuje się jednolite skale prawdopodobieństwa i skutków?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy określono akceptowalny poziom ryzyka?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy na podstawie analizy wyodrębniono ryzyka istotne?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy wyniki analizy ryzyka udokumentowano i przedstawiono kierownikowi jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy analizę ryzyka aktualizuje się przy zmianie warunków działania jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8;

-- B.9 Reakcja na ryzyko
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy dla ryzyk istotnych określono sposób reakcji (tolerowanie, przeniesienie, wycofanie się, działanie)?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy określono działania, które mają ograniczyć ryzyko do akceptowalnego poziomu?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy dla zaplanowanych działań wskazano osoby odpowiedzialne i terminy realizacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy realizacja działań zaplanowanych w reakcji na ryzyko jest monitorowana?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy ocenia się skuteczność podjętych działań w ograniczaniu ryzyka?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy kierownik jednostki jest informowany o ryzykach, których poziom przekracza poziom akceptowalny?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9;

-- C.10 Dokumentowanie systemu kontroli zarządczej
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy kierownik jednostki wprowadził na piśmie zasady funkcjonowania kontroli zarządczej, uwzględniające jej cele określone w ustawie o finansach publicznych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy udokumentowano procedury wewnętrzne dla kluczowych procesów jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy dokumentacja kontroli zarządczej jest spójna i aktualizowana po zmianie przepisów lub organizacji jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy dokumentacja kontroli zarządczej jest dostępna dla osób, którym jest potrzebna, np. w intranecie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy jednostka ma aktualną politykę rachunkowości, w tym zakładowy plan kont, zgodną z ustawą o rachunkowości?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy jednostka ma aktualną instrukcję obiegu i kontroli dokumentów finansowo-księgowych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy jednostka stosuje zatwierdzone zasady obiegu, przechowywania i archiwizowania dokumentacji (instrukcję kancelaryjną i archiwalną)?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy pracownicy zostali zapoznani z procedurami dotyczącymi ich stanowisk?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10;

-- C.11 Nadzór
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy przełożeni sprawują bieżący nadzór nad wykonywaniem zadań przez pracowników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy pracownicy znają oczekiwania przełożonych co do sposobu i terminu wykonania zadań?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy nadzór obejmuje sprawdzanie terminowości załatwiania spraw?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy jednostka prowadzi rejestr kontroli zewnętrznych i wewnętrznych oraz wydanych zaleceń?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy zalecenia pokontrolne są wdrażane w wyznaczonych terminach?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy dokumenty przedkładane kierownikowi jednostki do podpisu są wcześniej sprawdzane merytorycznie przez kierowników komórek?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy kierownik jednostki otrzymuje okresowe informacje o wykonaniu zadań przez komórki organizacyjne?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11;

-- C.12 Ciągłość działalności
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy w jednostce ustalono zasady zastępstw na czas nieobecności pracowników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy zastępcy mają wiedzę i uprawnienia potrzebne do wykonywania zadań osób zastępowanych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy przy zmianie na stanowisku sprawy i dokumenty są przekazywane protokolarnie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy określono sposób postępowania w sytuacjach nadzwyczajnych, np. przy awarii, pożarze lub braku zasilania?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy ustalono, które zadania jednostki są kluczowe i muszą być wykonywane bez przerwy?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy pracownicy znają zasady ewakuacji, a próbną ewakuację przeprowadzono w wymaganym terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy jednostka ma plan przywrócenia działania systemów informatycznych po awarii?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12;

-- C.13 Ochrona zasobów
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy dostęp do zasobów majątkowych jednostki mają wyłącznie osoby upoważnione?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy osoby, którym powierzono mienie, przyjęły na piśmie odpowiedzialność za nie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy inwentaryzację składników majątku przeprowadza się w terminach i z częstotliwością wymaganą ustawą o rachunkowości?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy różnice inwentaryzacyjne są wyjaśniane i rozliczane w księgach rachunkowych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy pomieszczenia, w których przechowuje się dokumenty i mienie, są zabezpieczone przed kradzieżą i zniszczeniem?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy mienie jednostki jest ubezpieczone w zakresie odpowiadającym ryzyku jego utraty lub zniszczenia?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy zbędne i zużyte składniki majątku są wycofywane z użytkowania według udokumentowanej procedury?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy dostęp do danych osobowych i innych informacji prawnie chronionych mają wyłącznie osoby upoważnione?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13;

-- C.14 Szczegółowe mechanizmy kontroli dotyczące operacji finansowych i gospodarczych
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy każda operacja finansowa i gospodarcza jest udokumentowana dowodem księgowym spełniającym wymagania ustawy o rachunkowości?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy dowody księgowe są przed zatwierdzeniem do zapłaty sprawdzane pod względem merytorycznym i formalno-rachunkowym przez upoważnione osoby?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy główny księgowy dokonuje wstępnej kontroli zgodności operacji z planem finansowym oraz kompletności i rzetelności dokumentów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy zobowiązania zaciąga się wyłącznie do wysokości kwot przewidzianych w planie finansowym, a zaangażowanie wydatków jest ewidencjonowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy obowiązki są rozdzielone tak, aby ta sama osoba nie zatwierdzała, nie wykonywała i nie ewidencjonowała tej samej operacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy zamówienia są udzielane zgodnie z ustawą – Prawo zamówień publicznych oraz wewnętrznym regulaminem udzielania zamówień?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy zobowiązania jednostki są regulowane w terminach zapłaty?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy księgi rachunkowe są prowadzone rzetelnie, bezbłędnie i na bieżąco, a sprawozdania sporządzane na ich podstawie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14;

-- C.15 Mechanizmy kontroli dotyczące systemów informatycznych
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy dostęp do systemów informatycznych jest przyznawany na podstawie upoważnień i odbierany niezwłocznie po ustaniu potrzeby?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy każdy użytkownik pracuje w systemach pod własnym identyfikatorem, a hasła są zmieniane zgodnie z przyjętymi zasadami bezpieczeństwa?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy kopie zapasowe danych są wykonywane regularnie, a możliwość odtworzenia z nich danych jest sprawdzana?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy komputery i serwery są chronione oprogramowaniem antywirusowym i na bieżąco aktualizowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy jednostka ma politykę bezpieczeństwa informacji zgodną z Krajowymi Ramami Interoperacyjności?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy co najmniej raz w roku przeprowadza się audyt wewnętrzny bezpieczeństwa informacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy system finansowo-księgowy rejestruje, kto i kiedy wprowadził lub zmienił dane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy pracownicy zostali przeszkoleni z bezpiecznego korzystania z poczty elektronicznej i internetu?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 15;

-- D.16 Bieżąca informacja
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy pracownicy mają bieżący dostęp do aktualnych przepisów prawa potrzebnych do wykonywania zadań?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy kierownictwo otrzymuje w odpowiednim czasie informacje potrzebne do podejmowania decyzji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy informacje przekazywane kierownictwu są rzetelne i mają właściwą formę?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy pracownicy są na bieżąco informowani o zmianach przepisów i procedur wewnętrznych dotyczących ich zadań?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy zarządzenia i procedury wewnętrzne są dostępne dla pracowników w jednym miejscu, np. w intranecie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy sprawozdania budżetowe i finansowe są sporządzane rzetelnie i przekazywane w terminach?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy kierownik jednostki otrzymuje w ustalonych okresach informację o wykonaniu planu finansowego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16;

-- D.17 Komunikacja wewnętrzna
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy w jednostce ustalono sposób przekazywania informacji między komórkami organizacyjnymi?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy kierownictwo jednostki regularnie spotyka się z kierownikami komórek organizacyjnych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy ustalenia narad są dokumentowane i przekazywane pracownikom, których dotyczą?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy pracownicy mogą przekazywać kierownictwu uwagi i propozycje usprawnień?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy w sprawach służbowych pracownicy korzystają wyłącznie ze służbowych adresów poczty elektronicznej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy pracownicy znają cele jednostki i ryzyka zagrażające ich osiągnięciu?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17;

-- D.18 Komunikacja zewnętrzna
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy jednostka prowadzi Biuletyn Informacji Publicznej i aktualizuje go na bieżąco?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy wnioski o udostępnienie informacji publicznej są załatwiane w terminie ustawowym?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy skargi i wnioski są ewidencjonowane i rozpatrywane w terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy jednostka zapewnia dostępność cyfrową strony internetowej oraz dostępność architektoniczną i informacyjno-komunikacyjną osobom ze szczególnymi potrzebami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy ustalono, kto w imieniu jednostki udziela informacji mediom?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy jednostka odbiera i wysyła korespondencję elektroniczną przez adres do doręczeń elektronicznych lub elektroniczną skrzynkę podawczą?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy osoby, których dane osobowe jednostka zbiera, otrzymują informacje wymagane przez RODO?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy ustalenia z podmiotami zewnętrznymi, od których zależy wykonanie zadań jednostki, są dokumentowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18;

-- E.19 Monitorowanie systemu kontroli zarządczej
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy kierownicy komórek organizacyjnych monitorują na bieżąco funkcjonowanie kontroli zarządczej w swoim zakresie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy w jednostce wyznaczono osobę lub zespół koordynujący kontrolę zarządczą?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy wyniki monitorowania są dokumentowane i przekazywane kierownikowi jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy stwierdzone słabości kontroli zarządczej są usuwane w ustalonych terminach?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy monitorowanie obejmuje realizację celów i zadań oraz działań zaplanowanych w reakcji na ryzyko?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy ocenę funkcjonowania kontroli zarządczej przeprowadza się co najmniej raz w roku?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy przy monitorowaniu korzysta się z list kontrolnych lub innych udokumentowanych narzędzi?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19;

-- E.20 Samoocena
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy co najmniej raz w roku przeprowadzono samoocenę kontroli zarządczej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy w samoocenie uczestniczyli kierownicy i pracownicy jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy sposób przeprowadzania samooceny (np. ankiety, warsztaty) określono na piśmie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy wyniki samooceny opracowano i przedstawiono kierownikowi jednostki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy na podstawie wyników samooceny zaplanowano działania usprawniające?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy sprawdzono wykonanie działań usprawniających zaplanowanych po poprzedniej samoocenie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy pracownicy mogli wypełnić ankietę samooceny anonimowo?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 20;

-- E.21 Audyt wewnętrzny
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy audyt wewnętrzny jest prowadzony w jednostce lub dla jednostki zgodnie z ustawą o finansach publicznych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy plan audytu na dany rok sporządzono na podstawie analizy ryzyka?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy audytorowi wewnętrznemu zapewniono niezależność organizacyjną i funkcjonalną?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy audytor ma dostęp do wszystkich dokumentów i informacji potrzebnych do przeprowadzenia audytu?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy zalecenia audytu wewnętrznego są wdrażane w ustalonych terminach?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy kierownik jednostki otrzymuje sprawozdanie z wykonania planu audytu za poprzedni rok?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy wyniki audytu wewnętrznego wykorzystuje się przy ocenie kontroli zarządczej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21;

-- E.22 Uzyskanie zapewnienia o stanie kontroli zarządczej
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '1',
    'Czy kierownik jednostki uzyskuje zapewnienie o stanie kontroli zarządczej z wyników monitorowania, samooceny, audytu wewnętrznego i kontroli?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '2',
    'Czy oświadczenie o stanie kontroli zarządczej za poprzedni rok sporządzono i podpisano w terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '3',
    'Czy oświadczenie o stanie kontroli zarządczej opiera się na udokumentowanych źródłach informacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '4',
    'Czy w oświadczeniu wskazano zastrzeżenia dotyczące kontroli zarządczej i działania planowane w celu jej poprawy?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '5',
    'Czy działania zaplanowane w poprzednim oświadczeniu zostały zrealizowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '6',
    'Czy przy ocenie stanu kontroli zarządczej uwzględniono wyniki kontroli zewnętrznych, np. regionalnej izby obrachunkowej lub Najwyższej Izby Kontroli?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy oświadczenie lub informację o stanie kontroli zarządczej przekazano w terminie organowi, który tego wymaga?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22;

-- Questions of one unit type, numbered after the common ones of their standard.

-- jednostka budżetowa
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy główny księgowy spełnia wymagania kwalifikacyjne określone w ustawie o finansach publicznych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy plan finansowy jednostki jest zgodny z kwotami wynikającymi z uchwały budżetowej lub ustawy budżetowej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy przy planowaniu wydatków uwzględniono ryzyko ich niedoszacowania, np. wskutek zawartych umów wieloletnich lub wzrostu wynagrodzeń?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy zapewniono zastępstwo głównego księgowego i osób upoważnionych do dysponowania rachunkiem bankowym?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy składniki majątku ruchomego są ewidencjonowane i oznaczone numerami inwentarzowymi?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy pobrane dochody budżetowe są odprowadzane na rachunek budżetu w terminach określonych w przepisach?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy zmiany w planie finansowym jednostki wprowadzają wyłącznie osoby do tego upoważnione, a każda zmiana jest udokumentowana?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '11',
    'Czy dochody gromadzone na wydzielonym rachunku są wydatkowane wyłącznie na cele wskazane w uchwale organu stanowiącego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy sprawozdania budżetowe z wykonania planu dochodów i wydatków są przed przekazaniem uzgadniane z księgami rachunkowymi?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16 AND FK_RJD_LKN = 1;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy komórki merytoryczne przekazują dokumenty finansowe do księgowości w terminach określonych w instrukcji obiegu dokumentów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 17 AND FK_RJD_LKN = 1;

-- samorządowy zakład budżetowy
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy pracownicy obsługujący maszyny, urządzenia i pojazdy mają wymagane uprawnienia oraz aktualne badania lekarskie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy plan finansowy zakładu określa przychody, koszty, stan środków obrotowych oraz rozliczenia z budżetem jednostki samorządu terytorialnego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy przeanalizowano ryzyko spadku przychodów własnych zakładu, np. wskutek utraty odbiorców lub zmiany cen?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 8 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy kierownik zakładu co miesiąc analizuje koszty i przychody poszczególnych rodzajów działalności?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy zakład ma plan zapewnienia ciągłości świadczenia usług w razie awarii sieci, sprzętu lub pojazdów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy zużycie paliwa oraz pracę pojazdów i sprzętu rozlicza się na podstawie kart drogowych i kart pracy?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy ceny i opłaty za usługi zakładu są ustalane na podstawie kalkulacji kosztów i zatwierdzane przez właściwy organ?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy przychody z opłat za usługi są fakturowane i ewidencjonowane na bieżąco?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '11',
    'Czy należności od odbiorców usług są monitorowane, a zaległości windykowane bez zbędnej zwłoki?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '12',
    'Czy dotacja przedmiotowa z budżetu jednostki samorządu terytorialnego jest rozliczana w terminie i w wysokości zgodnej z faktycznie wykonanymi usługami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy odbiorcy usług są informowani o cenach, opłatach i zasadach składania reklamacji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 2;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy reklamacje odbiorców usług są rejestrowane i rozpatrywane w ustalonym terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 2;

-- instytucja kultury
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy instytucja jest wpisana do rejestru instytucji kultury prowadzonego przez organizatora, a dane w rejestrze są aktualne?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy regulamin organizacyjny instytucji nadano w trybie określonym w ustawie o organizowaniu i prowadzeniu działalności kulturalnej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy plan finansowy instytucji ustalono z zachowaniem wysokości dotacji organizatora?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy przy organizacji wydarzeń zapewnia się bezpieczeństwo uczestników, w tym zgodnie z ustawą o bezpieczeństwie imprez masowych, gdy ma ona zastosowanie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy zbiory instytucji (muzealia, materiały biblioteczne, dzieła sztuki) są ewidencjonowane w inwentarzach prowadzonych zgodnie z przepisami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy inwentaryzację zbiorów lub skontrum materiałów bibliotecznych przeprowadzono w terminie wymaganym przepisami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '11',
    'Czy zbiory są przechowywane w warunkach chroniących je przed kradzieżą i zniszczeniem, z kontrolą temperatury i wilgotności?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '12',
    'Czy wypożyczenie i udostępnienie zbiorów poza siedzibą instytucji jest dokumentowane umową i protokołem przekazania?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy umowy z artystami i twórcami określają wynagrodzenie oraz przeniesienie autorskich praw majątkowych lub licencję potrzebną instytucji?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy dotacje celowe otrzymane od organizatora i z innych źródeł są wykorzystywane zgodnie z przeznaczeniem i rozliczane w terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy oferta programowa, cennik biletów i regulaminy korzystania z usług instytucji są podawane do publicznej wiadomości?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 3;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy roczne sprawozdanie finansowe instytucji zostało przedłożone organizatorowi i przez niego zatwierdzone?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22 AND FK_RJD_LKN = 3;

-- jednostka oświatowa
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy nauczyciele mają kwalifikacje wymagane do zajmowania stanowiska i prowadzenia przydzielonych zajęć?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy doskonalenie zawodowe nauczycieli jest planowane z uwzględnieniem potrzeb szkoły lub placówki i wniosków z nadzoru pedagogicznego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy oceny pracy nauczycieli są dokonywane w trybie i terminach określonych w Karcie Nauczyciela?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy arkusz organizacji szkoły lub placówki został zatwierdzony przez organ prowadzący w terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy statut szkoły lub placówki jest zgodny z obowiązującymi przepisami prawa oświatowego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy dyrektor przedstawił radzie pedagogicznej plan nadzoru pedagogicznego na rok szkolny w wymaganym terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy dyrektor przedstawia radzie pedagogicznej wyniki i wnioski ze sprawowanego nadzoru pedagogicznego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy dzienniki zajęć, także elektroniczne, są prowadzone na bieżąco i kontrolowane przez dyrektora?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy co najmniej raz w roku skontrolowano obiekty szkoły lub placówki pod kątem zapewnienia bezpiecznych i higienicznych warunków korzystania z nich?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy uczniowie mają zapewnioną opiekę podczas zajęć, przerw i wyjść poza teren szkoły lub placówki, zgodnie z ustalonymi zasadami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy dostęp do dziennika elektronicznego oraz do danych osobowych uczniów i ich rodziców mają wyłącznie upoważnione osoby?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy dane szkoły lub placówki w Systemie Informacji Oświatowej są aktualizowane w terminach i zgodne z dokumentacją?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16 AND FK_RJD_LKN = 4;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy rodzice są na bieżąco informowani o postępach w nauce i zachowaniu uczniów?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 4;

-- jednostka samorządu terytorialnego
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy radni, członkowie organu wykonawczego i inne osoby obowiązane przepisami ustaw samorządowych składają oświadczenia majątkowe w terminie?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy oświadczenia majątkowe są analizowane przez właściwe organy, a ich jawne części publikowane w Biuletynie Informacji Publicznej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy upoważnienia do wydawania decyzji administracyjnych w imieniu organu są udzielane imiennie na piśmie i ewidencjonowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 4 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy uchwała budżetowa jest zgodna z wieloletnią prognozą finansową?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 6 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy uchwały organu stanowiącego są wykonywane w terminach, a organ wykonawczy monitoruje ich realizację?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy uchwały organu stanowiącego są przekazywane organowi nadzoru w terminie wymaganym przepisami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy organ wykonawczy nadzoruje kontrolę zarządczą w jednostkach organizacyjnych, np. na podstawie corocznych oświadczeń ich kierowników?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 11 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy dotacje dla organizacji pozarządowych są udzielane w otwartych konkursach ofert i rozliczane zgodnie z zawartymi umowami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy zaległości z tytułu podatków i opłat lokalnych są egzekwowane, a ulgi w ich spłacie udzielane wyłącznie w trybie przewidzianym przepisami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy akty prawa miejscowego są ogłaszane w wojewódzkim dzienniku urzędowym?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy obrady sesji organu stanowiącego są transmitowane i utrwalane, a nagrania udostępniane w Biuletynie Informacji Publicznej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy audyt wewnętrzny obejmuje także jednostki organizacyjne jednostki samorządu terytorialnego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 21 AND FK_RJD_LKN = 5;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy organ wykonawczy przedstawia organowi stanowiącemu coroczny raport o stanie jednostki samorządu terytorialnego?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 22 AND FK_RJD_LKN = 5;

-- zakład opieki zdrowotnej, podmiot leczniczy
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy prawa pacjenta są znane personelowi i przestrzegane, a ich wykaz jest udostępniony w miejscach udzielania świadczeń?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 1 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy osoby wykonujące zawody medyczne mają aktualne prawo wykonywania zawodu i kwalifikacje wymagane do udzielanych świadczeń?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 2 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy regulamin organizacyjny podmiotu leczniczego zawiera elementy wymagane ustawą o działalności leczniczej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 3 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '7',
    'Czy podmiot leczniczy ma obowiązkowe ubezpieczenie odpowiedzialności cywilnej na cały okres udzielania świadczeń?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 9 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy dokumentacja medyczna jest prowadzona zgodnie z przepisami o jej rodzajach, zakresie i wzorach, w tym w postaci elektronicznej?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 10 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy wdrożono procedury zapobiegania zakażeniom i chorobom zakaźnym związanym z udzielaniem świadczeń zdrowotnych?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 12 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy dokumentacja medyczna jest przechowywana w sposób zapewniający jej poufność i udostępniana wyłącznie osobom uprawnionym?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '10',
    'Czy produkty lecznicze i wyroby medyczne są ewidencjonowane, przechowywane we właściwych warunkach i kontrolowane pod względem terminów ważności?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '11',
    'Czy odpady medyczne są segregowane, przechowywane i przekazywane do unieszkodliwienia zgodnie z przepisami?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 13 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy świadczenia udzielone w ramach umów z Narodowym Funduszem Zdrowia są rozliczane rzetelnie i w terminach?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 14 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy listy oczekujących na udzielenie świadczeń są prowadzone według kryteriów medycznych i na bieżąco aktualizowane?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 16 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '9',
    'Czy pacjent otrzymuje informację o stanie zdrowia i proponowanym leczeniu, a jego zgoda na udzielenie świadczenia jest dokumentowana?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 18 AND FK_RJD_LKN = 6;
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) SELECT ID, '8',
    'Czy zdarzenia niepożądane są rejestrowane i analizowane w celu zapobiegania ich powtórzeniu?'
    FROM LISTY_KONTROLNE WHERE SYSTEMOWY = 2 AND FK_SKN_LKN = 19 AND FK_RJD_LKN = 6;

-- The catalogue is complete: its lists become system lists.
UPDATE LISTY_KONTROLNE SET SYSTEMOWY = 1 WHERE SYSTEMOWY = 2;
