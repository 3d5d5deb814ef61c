-- Goal templates by unit type; FK_PRJD_CSZ 0 serves every subtype of the type.

INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Sprawna i terminowa obsługa mieszkańców', 'Średni czas załatwienia sprawy (dni)', 'nie więcej niż 14 dni', 'Obsługa wniosków i spraw mieszkańców', 'Przekroczenie terminów załatwienia spraw', 'Rejestr spraw z terminami, nadzór kierownika, zastępstwa', 1, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Rzetelne wykonanie budżetu jednostki', 'Stopień wykonania planu wydatków (%)', 'co najmniej 95%', 'Realizacja planu finansowego', 'Brak środków na zaplanowane wydatki', 'Bieżąca analiza wykonania budżetu, kontrola wstępna wydatków', 1, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Podnoszenie kwalifikacji pracowników', 'Liczba pracowników przeszkolonych w roku', 'co najmniej 80% pracowników', 'Plan szkoleń i jego realizacja', 'Brak środków na szkolenia', 'Roczny plan szkoleń, ocena okresowa pracowników', 1, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Bezpieczeństwo informacji w jednostce', 'Liczba incydentów naruszenia ochrony danych', '0', 'Wdrożenie polityki bezpieczeństwa informacji', 'Wyciek lub utrata danych', 'Nadawanie uprawnień, kopie zapasowe, szkolenia z ochrony danych', 1, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Wysoka jakość kształcenia', 'Średni wynik egzaminu zewnętrznego (%)', 'powyżej średniej w województwie', 'Realizacja podstawy programowej i zajęć wyrównawczych', 'Niski poziom wyników uczniów', 'Monitorowanie postępów uczniów, nadzór pedagogiczny', 4, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Bezpieczne warunki nauki', 'Liczba wypadków uczniów w roku', '0', 'Przeglądy stanu technicznego budynku i dyżury nauczycieli', 'Wypadek ucznia na terenie placówki', 'Harmonogram dyżurów, przeglądy okresowe, procedury bezpieczeństwa', 4, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Realizacja zadań inwestycyjnych zgodnie z planem', 'Stopień wykonania wydatków majątkowych (%)', 'co najmniej 90%', 'Przygotowanie i prowadzenie inwestycji', 'Opóźnienia wykonawców i przekroczenie kosztów', 'Harmonogram inwestycji, nadzór inwestorski, kary umowne', 5, 0, 0);
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
    VALUES ('Rozwój oferty kulturalnej', 'Liczba wydarzeń kulturalnych w roku', 'co najmniej 40', 'Organizacja wydarzeń i zajęć dla mieszkańców', 'Niska frekwencja uczestników', 'Badanie potrzeb odbiorców, promocja wydarzeń', 3, 0, 0);
