-- Catalogue of sensitive tasks and the corruption risks they carry, offered
-- by the corruption-risk picker. Keys come from the table's generator.

INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Udzielanie zamówień publicznych', 'Ustalanie warunków udziału w postępowaniu lub opisu przedmiotu zamówienia pod konkretnego wykonawcę.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Udzielanie zamówień publicznych', 'Dzielenie zamówienia na części w celu uniknięcia stosowania przepisów o zamówieniach publicznych.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Udzielanie zamówień publicznych', 'Ujawnianie wybranym wykonawcom informacji o postępowaniu przed terminem składania ofert.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Udzielanie zamówień publicznych', 'Udział w komisji przetargowej osoby powiązanej z wykonawcą bez złożenia oświadczenia o bezstronności.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Odbiór robót, dostaw i usług', 'Potwierdzenie odbioru prac niewykonanych lub wykonanych niezgodnie z umową w zamian za korzyść.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Realizacja umów', 'Zgoda na nieuzasadnione zmiany umowy lub aneksy zwiększające wynagrodzenie wykonawcy.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Realizacja umów', 'Odstąpienie od naliczenia kar umownych należnych od wykonawcy.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Wydawanie decyzji administracyjnych', 'Wydanie korzystnej decyzji z pominięciem przesłanek ustawowych w zamian za korzyść majątkową lub osobistą.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Wydawanie decyzji administracyjnych', 'Celowe przewlekanie postępowania w celu wymuszenia korzyści od strony.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Wydawanie zezwoleń i koncesji', 'Uznaniowe przyznawanie zezwoleń z naruszeniem kolejności lub kryteriów.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Kontrole i inspekcje zewnętrzne', 'Zaniechanie ujawnienia nieprawidłowości w kontrolowanym podmiocie w zamian za korzyść.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Kontrole i inspekcje zewnętrzne', 'Uprzedzanie kontrolowanego podmiotu o terminie i zakresie kontroli.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Udzielanie dotacji i dofinansowań', 'Przyznanie dotacji podmiotowi niespełniającemu kryteriów lub powiązanemu z osobą oceniającą wniosek.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Rozliczanie dotacji', 'Zatwierdzenie rozliczenia dotacji mimo braku dokumentów potwierdzających wydatki.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Gospodarka nieruchomościami', 'Zaniżenie wartości nieruchomości przy sprzedaży, dzierżawie lub najmie.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Gospodarka nieruchomościami', 'Sprzedaż lub oddanie w użytkowanie nieruchomości z pominięciem przetargu.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Zarządzanie mieniem jednostki', 'Wykorzystywanie mienia jednostki (pojazdów, sprzętu, materiałów) do celów prywatnych.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Zarządzanie mieniem jednostki', 'Nieuzasadnione wybrakowanie i likwidacja składników majątku w celu ich przejęcia.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Nabór na stanowiska pracy', 'Prowadzenie naboru pod z góry wybranego kandydata (nepotyzm, kumoterstwo).');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Nabór na stanowiska pracy', 'Zatrudnianie bez przeprowadzenia otwartego i konkurencyjnego naboru.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Wynagradzanie i awanse', 'Przyznawanie nagród, premii lub awansów bez obiektywnych kryteriów.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Ustalanie i pobieranie opłat oraz podatków', 'Umorzenie, odroczenie lub rozłożenie na raty należności bez spełnienia przesłanek.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Ustalanie i pobieranie opłat oraz podatków', 'Przyjmowanie gotówki bez wystawienia pokwitowania i jej przywłaszczenie.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Windykacja należności', 'Celowe zaniechanie dochodzenia należności prowadzące do ich przedawnienia.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Obsługa kasowa i płatności', 'Dokonanie płatności na podstawie nierzetelnych lub podrobionych dokumentów.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Obsługa kasowa i płatności', 'Zmiana numeru rachunku bankowego kontrahenta bez weryfikacji.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Dostęp do informacji i danych osobowych', 'Ujawnianie lub sprzedaż informacji niejawnych, handlowych lub danych osobowych osobom nieuprawnionym.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Planowanie przestrzenne i pozwolenia na budowę', 'Ustalanie warunków zabudowy korzystnych dla określonego inwestora w zamian za korzyść.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Obsługa interesantów', 'Przyjmowanie prezentów lub innych korzyści w związku z załatwieniem sprawy.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Obsługa interesantów', 'Załatwianie spraw znajomych poza kolejnością lub z pominięciem wymaganych dokumentów.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Gospodarka odpadami i ochrona środowiska', 'Wydanie pozwolenia lub odstąpienie od kary środowiskowej w zamian za korzyść.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Przyjmowanie i rozpatrywanie skarg', 'Celowe pozostawianie bez rozpoznania skarg na działalność pracowników jednostki.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Współpraca z organizacjami pozarządowymi', 'Preferowanie w konkursach ofert organizacji powiązanych z osobami decydującymi.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Ewidencja czasu pracy i delegacje', 'Poświadczanie nieprawdy w ewidencji czasu pracy lub rozliczeniach podróży służbowych.');
INSERT INTO RYZYKA_KORUPCJI (ZADANIE, OPIS) VALUES ('Zakupy poniżej progu ustawowego', 'Zakupy u jednego dostawcy bez rozeznania rynku i porównania cen.');
