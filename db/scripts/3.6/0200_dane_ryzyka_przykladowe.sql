-- Sample risks with their typical causes, offered when risks are identified.

INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (1, 'Niewykonanie zaplanowanych zadań w terminie', 'Niewystarczająca liczba pracowników, nieobecności, brak zastępstw, nierealne terminy.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (2, 'Brak środków finansowych na realizację zadań', 'Ograniczenie dochodów, nieprzewidziane wydatki, błędy w planowaniu budżetu.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (3, 'Naruszenie przepisów prawa przy realizacji zadań', 'Częste zmiany przepisów, brak szkoleń, brak dostępu do aktualnych aktów prawnych.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (4, 'Utrata lub wyciek danych osobowych', 'Brak zabezpieczeń systemów informatycznych, niska świadomość pracowników, nośniki bez szyfrowania.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (5, 'Awaria systemów informatycznych', 'Przestarzały sprzęt, brak kopii zapasowych, brak umowy serwisowej.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (6, 'Nieprawidłowe udzielenie zamówienia publicznego', 'Błędy w dokumentacji przetargowej, brak wiedzy, presja czasu.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (7, 'Odejście kluczowych pracowników', 'Niskie wynagrodzenia, brak perspektyw rozwoju, obciążenie pracą.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (8, 'Niska jakość obsługi interesantów', 'Brak standardów obsługi, niewystarczające kompetencje, złe warunki lokalowe.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (9, 'Zdarzenie korupcyjne', 'Brak rozdziału obowiązków, uznaniowość decyzji, słaby nadzór.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (10, 'Utrata lub zniszczenie mienia', 'Brak zabezpieczeń fizycznych, brak ubezpieczenia, nieaktualna inwentaryzacja.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (11, 'Nieterminowe rozliczenie dotacji', 'Brak harmonogramu rozliczeń, niekompletna dokumentacja, brak nadzoru nad beneficjentami.');
INSERT INTO RYZYKA_PRZYKLADOWE (NUMER, RYZYKO, CZYNNIK) VALUES (12, 'Negatywny wynik kontroli zewnętrznej', 'Braki w dokumentacji, nieusunięte wcześniejsze nieprawidłowości.');
