-- Control areas A-E and the 22 standards of management control for the
-- public finance sector (Komunikat nr 23 Ministra Finansów z dnia
-- 16 grudnia 2009 r.). LP numbers the standards across the areas.

INSERT INTO OBSZARY_KONTROLI (ID, NAZWA, KOD, LITERA) VALUES (1, 'Środowisko wewnętrzne', 'Obszar A', 'A');
INSERT INTO OBSZARY_KONTROLI (ID, NAZWA, KOD, LITERA) VALUES (2, 'Cele i zarządzanie ryzykiem', 'Obszar B', 'B');
INSERT INTO OBSZARY_KONTROLI (ID, NAZWA, KOD, LITERA) VALUES (3, 'Mechanizmy kontroli', 'Obszar C', 'C');
INSERT INTO OBSZARY_KONTROLI (ID, NAZWA, KOD, LITERA) VALUES (4, 'Informacja i komunikacja', 'Obszar D', 'D');
INSERT INTO OBSZARY_KONTROLI (ID, NAZWA, KOD, LITERA) VALUES (5, 'Monitorowanie i ocena', 'Obszar E', 'E');

INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (1, 1, 1, 'Przestrzeganie wartości etycznych',
 'Osoby zarządzające i pracownicy znają wartości etyczne przyjęte w jednostce i przestrzegają ich przy wykonywaniu zadań. Kierownictwo daje w tym przykład.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (2, 2, 1, 'Kompetencje zawodowe',
 'Osoby zarządzające i pracownicy mają wiedzę, umiejętności i doświadczenie potrzebne do skutecznego wykonywania zadań. Nabór jest otwarty i konkurencyjny, a rozwój kompetencji jest planowany.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (3, 3, 1, 'Struktura organizacyjna',
 'Struktura organizacyjna odpowiada aktualnym celom i zadaniom. Zakres zadań, uprawnień i odpowiedzialności komórek i stanowisk jest określony na piśmie.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (4, 4, 1, 'Delegowanie uprawnień',
 'Zakres przekazanych uprawnień jest jasno określony na piśmie i dostosowany do wagi decyzji i ryzyka. Osoby upoważnione rozliczają się z ich wykonania.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (5, 5, 2, 'Misja',
 'Jednostka ma określoną misję, która w zwięzły sposób wyjaśnia, po co jednostka istnieje i czemu służy jej działalność.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (6, 6, 2, 'Określanie celów i zadań, monitorowanie i ocena ich realizacji',
 'Cele i zadania jednostki są określone co najmniej na rok, wraz z miernikami ich realizacji i osobami odpowiedzialnymi. Ich realizacja jest monitorowana i oceniana.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (7, 7, 2, 'Identyfikacja ryzyka',
 'Co najmniej raz w roku, a także przy istotnej zmianie warunków działania, identyfikuje się ryzyka związane z celami i zadaniami jednostki.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (8, 8, 2, 'Analiza ryzyka',
 'Zidentyfikowane ryzyka analizuje się, określając prawdopodobieństwo ich wystąpienia i możliwe skutki, a także akceptowalny poziom ryzyka.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (9, 9, 2, 'Reakcja na ryzyko',
 'Dla ryzyk istotnych określa się sposób reakcji (tolerowanie, przeniesienie, wycofanie się, działanie) oraz działania, które należy podjąć.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (10, 10, 3, 'Dokumentowanie systemu kontroli zarządczej',
 'System kontroli zarządczej, w tym procedury i mechanizmy kontroli, jest udokumentowany, a dokumentacja jest dostępna dla osób, którym jest potrzebna.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (11, 11, 3, 'Nadzór',
 'Nad realizacją zadań sprawuje się nadzór, który zapewnia osiąganie celów. Pracownicy znają oczekiwania przełożonych.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (12, 12, 3, 'Ciągłość działalności',
 'Jednostka stosuje mechanizmy zapewniające ciągłość działalności, w tym zastępstwa i sposób postępowania w sytuacjach nadzwyczajnych.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (13, 13, 3, 'Ochrona zasobów',
 'Dostęp do zasobów majątkowych i informacyjnych mają wyłącznie upoważnione osoby. Zasoby są zabezpieczone przed utratą, zniszczeniem i nieuprawnionym użyciem.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (14, 14, 3, 'Szczegółowe mechanizmy kontroli dotyczące operacji finansowych i gospodarczych',
 'Operacje finansowe i gospodarcze są dokumentowane, zatwierdzane przez upoważnione osoby, rozdzielone między różne osoby i sprawdzane przed wykonaniem.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (15, 15, 3, 'Mechanizmy kontroli dotyczące systemów informatycznych',
 'Systemy informatyczne chronią integralność, poufność i dostępność danych. Stosuje się kontrolę dostępu, kopie zapasowe i ślad zmian.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (16, 16, 4, 'Bieżąca informacja',
 'Osoby zarządzające i pracownicy mają bieżący dostęp do informacji potrzebnych do wykonywania zadań, we właściwej formie i w odpowiednim czasie.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (17, 17, 4, 'Komunikacja wewnętrzna',
 'W jednostce działa skuteczny system komunikacji, który ułatwia przepływ informacji między komórkami i szczeblami zarządzania.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (18, 18, 4, 'Komunikacja zewnętrzna',
 'Jednostka skutecznie porozumiewa się z podmiotami zewnętrznymi, które mają wpływ na realizację jej celów i zadań.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (19, 19, 5, 'Monitorowanie systemu kontroli zarządczej',
 'Funkcjonowanie systemu kontroli zarządczej jest na bieżąco monitorowane, a jego skuteczność oceniana.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (20, 20, 5, 'Samoocena',
 'Osoby zarządzające i pracownicy co najmniej raz w roku dokonują samooceny kontroli zarządczej w swoim zakresie działania.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (21, 21, 5, 'Audyt wewnętrzny',
 'Audyt wewnętrzny dostarcza niezależnej i obiektywnej oceny adekwatności, skuteczności i efektywności kontroli zarządczej.');
INSERT INTO STANDARDY_KONTROLI (ID, LP, FK_OKN_SKN, NAZWA, OPIS) VALUES (22, 22, 5, 'Uzyskanie zapewnienia o stanie kontroli zarządczej',
 'Kierownik jednostki uzyskuje zapewnienie o stanie kontroli zarządczej z monitorowania, samooceny, audytu i kontroli, co potwierdza oświadczenie o stanie kontroli zarządczej.');
