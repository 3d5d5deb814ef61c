-- Checklists that come with the database (SYSTEMOWY = 1), for the default
-- unit type, one per control area, with their questions.

INSERT INTO LISTY_KONTROLNE (ID, NAZWA, KOD, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) VALUES (1, 'Przestrzeganie wartości etycznych', 'A.1', 1, 1, 1, 1);
INSERT INTO LISTY_KONTROLNE (ID, NAZWA, KOD, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) VALUES (2, 'Struktura organizacyjna', 'A.3', 1, 1, 3, 1);
INSERT INTO LISTY_KONTROLNE (ID, NAZWA, KOD, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) VALUES (3, 'Identyfikacja ryzyka', 'B.7', 1, 2, 7, 1);
INSERT INTO LISTY_KONTROLNE (ID, NAZWA, KOD, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) VALUES (4, 'Ochrona zasobów', 'C.13', 1, 3, 13, 1);
INSERT INTO LISTY_KONTROLNE (ID, NAZWA, KOD, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) VALUES (5, 'Bieżąca informacja', 'D.16', 1, 4, 16, 1);
INSERT INTO LISTY_KONTROLNE (ID, NAZWA, KOD, FK_RJD_LKN, FK_OKN_LKN, FK_SKN_LKN, SYSTEMOWY) VALUES (6, 'Samoocena', 'E.20', 1, 5, 20, 1);

INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (1, '1', 'Czy w jednostce wprowadzono kodeks etyki lub zasady postępowania etycznego?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (1, '2', 'Czy pracownicy zostali zapoznani z przyjętymi zasadami etycznymi?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (1, '3', 'Czy ustalono sposób zgłaszania naruszeń zasad etycznych?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (1, '4', 'Czy kierownictwo reaguje na przypadki naruszenia zasad etycznych?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (2, '1', 'Czy regulamin organizacyjny jest aktualny?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (2, '2', 'Czy zakresy czynności pracowników są określone na piśmie?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (2, '3', 'Czy pracownicy potwierdzili zapoznanie się z zakresem czynności?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (2, '4', 'Czy struktura organizacyjna była przeglądana w ciągu ostatniego roku?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (3, '1', 'Czy w ciągu roku przeprowadzono identyfikację ryzyk dla celów i zadań jednostki?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (3, '2', 'Czy w identyfikacji ryzyka uczestniczyli kierownicy komórek organizacyjnych?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (3, '3', 'Czy zidentyfikowane ryzyka zostały udokumentowane?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (4, '1', 'Czy dostęp do pomieszczeń z dokumentacją jest ograniczony do osób upoważnionych?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (4, '2', 'Czy przeprowadzono inwentaryzację składników majątku zgodnie z harmonogramem?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (4, '3', 'Czy mienie jednostki jest ubezpieczone?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (5, '1', 'Czy pracownicy mają dostęp do aktualnych przepisów prawa potrzebnych w pracy?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (5, '2', 'Czy informacje o zmianach w jednostce są przekazywane pracownikom na bieżąco?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (5, '3', 'Czy jednostka prowadzi aktualną stronę internetową lub BIP?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (6, '1', 'Czy w jednostce przeprowadzono samoocenę kontroli zarządczej w tym roku?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (6, '2', 'Czy wyniki samooceny zostały omówione z kierownictwem?');
INSERT INTO LISTY_KONTROLNE_POZYCJE (FK_LKN_LKP, NUMER, PYTANIE) VALUES (6, '3', 'Czy na podstawie samooceny zaplanowano działania usprawniające?');
