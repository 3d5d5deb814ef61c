-- Survey questions that each respondent can answer, second pass.
--
-- The questions written by the previous update change where a respondent
-- could not answer them honestly or they did not belong where they stood:
-- - the question whether the respondent fills in the survey according to
--   his own judgement, which every answer confirms, gives way to one on
--   whether the respondent was told what the self-assessment is for;
-- - the internal audit is asked about only where it is carried out;
-- - questions that one survey asked twice in other words are asked once
--   (access to the law, the own account in the systems, timely information,
--   written procedures, evacuation);
-- - health and safety at work is asked under the competences (standard 2)
--   and the exposure to infectious material under the continuity of
--   operation (12), not under the response to risk (9); the school statute
--   under the organisational structure (3), not under ethics (1);
-- - spending, commitments, procurement and budget reports are asked of the
--   managers, who answer for them, not of every employee; commitments are in
--   the basic managers' survey, and the basic survey of the employees of a
--   budgetary unit asks instead about the flow of financial documents and
--   the assets in their care;
-- - the school evacuation drill follows the fire rules (rozporządzenie
--   Ministra Spraw Wewnętrznych i Administracji z dnia 7 czerwca 2010 r. w
--   sprawie ochrony przeciwpożarowej budynków, innych obiektów budowlanych i
--   terenów): the practical check of the evacuation at least once in two
--   years, apart from the yearly safety inspection of the buildings;
-- - external controls are asked under supervision (11), not under the
--   internal audit (21).
--
-- Surveys made earlier keep the copies of their questions. A template of the
-- user stays and is numbered after the new questions of its kind and version;
-- one that repeats a question of the catalogue word for word gives way to it.
--
-- Q(who, unit type, standard, version, question) as in the previous update:
-- who is K (manager), P (every employee), M (subject-matter staff) or
-- A (administration staff); unit type 0 means every type; the standard is
-- its number 1-22 (areas A 1-4, B 5-9, C 10-15, D 16-18, E 19-22); version 0
-- puts the question in both versions, 1 in the extended one only. Questions
-- are numbered by standard, in the order written. The summary kinds then copy
-- the questions of their individual kinds, numbers included.

-- Questions of the previous update that are not asked any more.
DELETE FROM ANKIETY_SZABLONY WHERE PYTANIE IN (
    'Czy wie Pan/Pani, jak postępować w sytuacji nadzwyczajnej, na przykład awarii, pożaru lub ewakuacji?',
    'Czy zna Pan/Pani cel samooceny kontroli zarządczej i wypełnia ankietę zgodnie z własną oceną?',
    'Czy wie Pan/Pani, jaką rolę w jednostce pełnią audyt wewnętrzny i kontrole wewnętrzne?',
    'Czy zalecenia z audytów i kontroli, które dotyczą Pana/Pani zadań, są wykonywane w wyznaczonych terminach?',
    'Czy wydatki związane z Pana/Pani zadaniami są ponoszone wyłącznie w wysokości i na cele określone w planie finansowym jednostki?',
    'Czy przed zaciągnięciem zobowiązania sprawdza Pan/Pani, czy w planie finansowym zabezpieczono na nie środki?',
    'Czy zamówienia, które Pan/Pani przygotowuje, są udzielane zgodnie z ustawą Prawo zamówień publicznych, a poniżej progu jej stosowania zgodnie z regulaminem wewnętrznym jednostki?',
    'Czy terminowo przekazuje Pan/Pani dane potrzebne do sprawozdań budżetowych?',
    'Czy zna Pan/Pani zasady bezpieczeństwa i higieny pracy przy wykonywanych pracach i stosuje je?',
    'Czy zna Pan/Pani zasady ewakuacji widzów lub zwiedzających i swoje zadania w takiej sytuacji?',
    'Czy system sprzedaży biletów lub rejestracji uczestników, z którego Pan/Pani korzysta, ma indywidualne konta użytkowników?',
    'Czy zna Pan/Pani statut szkoły lub placówki i postępuje zgodnie z nim?',
    'Czy zna Pan/Pani procedury postępowania w sytuacjach zagrożenia bezpieczeństwa uczniów lub wychowanków i wie, jak je stosować?',
    'Czy korzysta Pan/Pani z dziennika elektronicznego i innych systemów szkoły wyłącznie z własnego konta?',
    'Czy ma Pan/Pani dostęp do aktualnych przepisów prawa oświatowego dotyczących Pana/Pani pracy?',
    'Czy informacje od dyrektora szkoły lub placówki docierają do Pana/Pani na czas, na przykład przez dziennik elektroniczny lub zebrania?',
    'Czy procedury, które Pan/Pani stosuje, są spisane i zatwierdzone przez kierownictwo podmiotu leczniczego?',
    'Czy zna Pan/Pani procedury postępowania na wypadek zdarzenia masowego, pożaru lub awarii zasilania w podmiocie leczniczym?',
    'Czy korzysta Pan/Pani z systemu informatycznego podmiotu leczniczego wyłącznie z własnego konta i wylogowuje się po zakończeniu pracy?',
    'Czy ma Pan/Pani na bieżąco dostęp do aktualnych procedur i standardów obowiązujących w podmiocie leczniczym?',
    'Czy zakupy leków, wyrobów medycznych i usług, które Pan/Pani przygotowuje, są prowadzone zgodnie z ustawą Prawo zamówień publicznych?',
    'Czy podlegli Panu/Pani pracownicy zostali zapoznani z zasadami etycznymi obowiązującymi w jednostce, a Pan/Pani daje przykład ich przestrzegania?',
    'Czy zalecenia audytu wewnętrznego i kontroli zewnętrznych dotyczące kierowanego przez Pana/Panią obszaru są wdrażane w terminach?',
    'Czy kierowana przez Pana/Panią komórka lub jednostka współpracuje z audytorem wewnętrznym i udostępnia mu potrzebne dokumenty?',
    'Czy szkoła lub placówka przeprowadza co najmniej raz w roku próbną ewakuację i przegląd bezpieczeństwa obiektów?',
    'Czy zalecenia regionalnej izby obrachunkowej i audytu wewnętrznego jednostki samorządu terytorialnego dotyczące kierowanej jednostki są wykonywane terminowo?',
    'Czy zalecenia z kontroli Narodowego Funduszu Zdrowia, inspekcji sanitarnej i audytu dotyczące kierowanej komórki są wdrażane w terminach?');

-- What remains is marked to be numbered after the new questions: the
-- questions of the previous update that stay give way to their new rows
-- as these are written, and the rest belongs to the user.
UPDATE ANKIETY_SZABLONY SET NUMER = COALESCE(NUMER, 0) + 1000000;

SET TERM ^ ;

-- Employees.
EXECUTE BLOCK AS
    DECLARE PROCEDURE Q (KTO CHAR(1), RJD SMALLINT, LP SMALLINT, OD_VER SMALLINT, T VARCHAR(1000))
    AS
    BEGIN
        DELETE FROM ANKIETY_SZABLONY WHERE PYTANIE = :T AND NUMER >= 1000000;
        INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER, FK_ASZ_RJD)
        SELECT K.STATUS, -:LP, :T, V.VER, K.RJD
        FROM (SELECT 2 AS STATUS, 3 AS RJD, 'A' AS KTO FROM RDB$DATABASE
              UNION ALL SELECT 3, 3, 'M' FROM RDB$DATABASE
              UNION ALL SELECT 7, 1, 'P' FROM RDB$DATABASE
              UNION ALL SELECT 10, 4, 'A' FROM RDB$DATABASE
              UNION ALL SELECT 11, 4, 'M' FROM RDB$DATABASE
              UNION ALL SELECT 17, 2, 'P' FROM RDB$DATABASE
              UNION ALL SELECT 19, 6, 'A' FROM RDB$DATABASE
              UNION ALL SELECT 21, 6, 'M' FROM RDB$DATABASE) K
        CROSS JOIN (SELECT 0 AS VER FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) V
        WHERE (K.KTO = :KTO OR (:KTO = 'P' AND K.KTO IN ('M', 'A')))
          AND (:RJD = 0 OR K.RJD = :RJD)
          AND V.VER >= :OD_VER
        ORDER BY K.STATUS, V.VER;
    END
BEGIN
    -- Every employee. A: internal environment.
    EXECUTE PROCEDURE Q('P', 0, 1, 0, 'Czy zna Pan/Pani zasady etyczne obowiązujące w jednostce i stosuje je w swojej pracy?');
    EXECUTE PROCEDURE Q('P', 0, 1, 1, 'Czy wie Pan/Pani, komu i w jaki sposób zgłosić naruszenie zasad etycznych lub podejrzenie nadużycia?');
    EXECUTE PROCEDURE Q('P', 0, 1, 1, 'Czy może Pan/Pani zgłosić nieprawidłowość lub naruszenie prawa bez obawy przed działaniami odwetowymi?');
    EXECUTE PROCEDURE Q('P', 0, 2, 0, 'Czy Pana/Pani wiedza i umiejętności wystarczają do prawidłowego wykonywania powierzonych zadań?');
    EXECUTE PROCEDURE Q('P', 0, 2, 1, 'Czy ma Pan/Pani możliwość udziału w szkoleniach związanych z wykonywanymi zadaniami i korzysta z niej?');
    EXECUTE PROCEDURE Q('P', 0, 2, 1, 'Czy przełożony omawia z Panem/Panią wyniki oceny okresowej i potrzeby w zakresie rozwoju zawodowego?');
    EXECUTE PROCEDURE Q('P', 0, 3, 0, 'Czy ma Pan/Pani pisemny zakres obowiązków, uprawnień i odpowiedzialności, który odpowiada zadaniom faktycznie wykonywanym?');
    EXECUTE PROCEDURE Q('P', 0, 3, 1, 'Czy zna Pan/Pani zadania swojej komórki organizacyjnej określone w regulaminie organizacyjnym?');
    EXECUTE PROCEDURE Q('P', 0, 4, 0, 'Czy wie Pan/Pani, jakie decyzje może podejmować samodzielnie, a jakie wymagają zgody przełożonego?');
    EXECUTE PROCEDURE Q('P', 0, 4, 1, 'Czy upoważnienia, z których Pan/Pani korzysta, na przykład do podpisywania pism lub przetwarzania danych osobowych, zostały udzielone na piśmie?');
    -- B: goals and risk management.
    EXECUTE PROCEDURE Q('P', 0, 5, 1, 'Czy zna Pan/Pani misję jednostki i wie, w jaki sposób Pana/Pani praca służy jej realizacji?');
    EXECUTE PROCEDURE Q('P', 0, 6, 0, 'Czy zna Pan/Pani cele i zadania swojej komórki organizacyjnej na bieżący rok?');
    EXECUTE PROCEDURE Q('P', 0, 6, 0, 'Czy wie Pan/Pani, na podstawie jakich mierników ocenia się wykonanie Pana/Pani zadań?');
    EXECUTE PROCEDURE Q('P', 0, 7, 0, 'Czy zna Pan/Pani ryzyka, które mogą przeszkodzić w wykonaniu Pana/Pani zadań?');
    EXECUTE PROCEDURE Q('P', 0, 7, 1, 'Czy przełożony prosi Pana/Panią o wskazanie zagrożeń dla zadań wykonywanych na Pana/Pani stanowisku?');
    EXECUTE PROCEDURE Q('P', 0, 8, 1, 'Czy wie Pan/Pani, które z ryzyk dotyczących Pana/Pani zadań zostały w jednostce uznane za istotne?');
    EXECUTE PROCEDURE Q('P', 0, 9, 1, 'Czy wie Pan/Pani, jak postąpić, gdy wystąpi zdarzenie zagrażające wykonaniu Pana/Pani zadań?');
    EXECUTE PROCEDURE Q('P', 0, 9, 1, 'Czy zgłasza Pan/Pani przełożonemu nowe zagrożenia dla wykonania zadań, gdy tylko je dostrzeże?');
    -- C: control activities.
    EXECUTE PROCEDURE Q('P', 0, 10, 0, 'Czy procedury dotyczące Pana/Pani zadań są spisane, aktualne i łatwo dostępne?');
    EXECUTE PROCEDURE Q('P', 0, 11, 0, 'Czy przełożony na bieżąco nadzoruje wykonywanie Pana/Pani zadań i przekazuje uwagi?');
    EXECUTE PROCEDURE Q('P', 0, 12, 1, 'Czy w razie Pana/Pani nieobecności zadania wykonuje wyznaczony zastępca, który zna sprawy w toku?');
    EXECUTE PROCEDURE Q('P', 0, 12, 1, 'Czy zna Pan/Pani zasady ewakuacji z budynku, w którym Pan/Pani pracuje?');
    EXECUTE PROCEDURE Q('P', 0, 13, 0, 'Czy dokumenty i powierzone Panu/Pani mienie są zabezpieczone przed zniszczeniem, utratą i dostępem osób nieuprawnionych?');
    EXECUTE PROCEDURE Q('P', 0, 14, 1, 'Czy dokumenty, które Pan/Pani przygotowuje, a które wywołują skutki finansowe, są przed zatwierdzeniem sprawdzane pod względem merytorycznym, formalnym i rachunkowym?');
    EXECUTE PROCEDURE Q('P', 0, 15, 1, 'Czy dostęp do systemów informatycznych, z których Pan/Pani korzysta, jest chroniony indywidualnym hasłem, którego nie udostępnia Pan/Pani innym osobom?');
    EXECUTE PROCEDURE Q('P', 0, 15, 1, 'Czy zna Pan/Pani zasady bezpiecznego korzystania z poczty elektronicznej, internetu i nośników danych obowiązujące w jednostce?');
    EXECUTE PROCEDURE Q('P', 0, 15, 1, 'Czy wie Pan/Pani, gdzie zapisywać dokumenty elektroniczne, aby były objęte kopią zapasową?');
    -- D: information and communication.
    EXECUTE PROCEDURE Q('P', 0, 16, 0, 'Czy ma Pan/Pani na bieżąco dostęp do informacji, w tym przepisów prawa, potrzebnych do wykonywania zadań?');
    EXECUTE PROCEDURE Q('P', 0, 16, 1, 'Czy informacje, które Pan/Pani otrzymuje, są rzetelne, kompletne i przydatne w pracy?');
    EXECUTE PROCEDURE Q('P', 0, 17, 0, 'Czy otrzymuje Pan/Pani na czas informacje o zmianach, które dotyczą Pana/Pani zadań?');
    EXECUTE PROCEDURE Q('P', 0, 17, 1, 'Czy współpraca z innymi komórkami organizacyjnymi przebiega sprawnie i bez zbędnej zwłoki?');
    EXECUTE PROCEDURE Q('P', 0, 17, 1, 'Czy może Pan/Pani przedstawić przełożonemu swoje uwagi i propozycje usprawnień?');
    EXECUTE PROCEDURE Q('P', 0, 18, 0, 'Czy wie Pan/Pani, jakie informacje może przekazywać osobom i instytucjom spoza jednostki?');
    EXECUTE PROCEDURE Q('P', 0, 18, 1, 'Czy sprawy wnoszone przez obywateli lub kontrahentów, które Pan/Pani prowadzi, są załatwiane w wymaganych terminach?');
    -- E: monitoring and evaluation.
    EXECUTE PROCEDURE Q('P', 0, 19, 0, 'Czy sygnalizuje Pan/Pani przełożonemu, gdy przyjęte rozwiązania kontrolne nie działają lub niepotrzebnie utrudniają pracę?');
    EXECUTE PROCEDURE Q('P', 0, 20, 0, 'Czy przed wypełnieniem ankiety poinformowano Pana/Panią o celu samooceny kontroli zarządczej?');
    EXECUTE PROCEDURE Q('P', 0, 20, 0, 'Czy uwagi zgłoszone przez Pana/Panią w poprzedniej samoocenie zostały wzięte pod uwagę?');
    EXECUTE PROCEDURE Q('P', 0, 21, 1, 'Jeżeli w jednostce prowadzony jest audyt wewnętrzny, czy wie Pan/Pani, czemu on służy?');
    EXECUTE PROCEDURE Q('P', 0, 21, 1, 'Jeżeli w jednostce prowadzony jest audyt wewnętrzny, czy jego zalecenia dotyczące Pana/Pani zadań są wykonywane w wyznaczonych terminach?');
    EXECUTE PROCEDURE Q('P', 0, 22, 1, 'Czy wie Pan/Pani, że kierownik jednostki składa co roku oświadczenie o stanie kontroli zarządczej, oparte między innymi na wynikach tej ankiety?');

    -- Jednostka budżetowa.
    EXECUTE PROCEDURE Q('P', 1, 3, 1, 'Czy wie Pan/Pani, jakie obowiązki w gospodarce finansowej należą do głównego księgowego jednostki, a jakie do Pana/Pani?');
    EXECUTE PROCEDURE Q('P', 1, 6, 0, 'Czy wie Pan/Pani, jak Pana/Pani zadania wpływają na wykonanie planu finansowego jednostki budżetowej?');
    EXECUTE PROCEDURE Q('P', 1, 7, 1, 'Czy zgłasza Pan/Pani przełożonemu ryzyko przekroczenia planu wydatków lub niewykonania planu dochodów?');
    EXECUTE PROCEDURE Q('P', 1, 10, 0, 'Czy zna Pan/Pani instrukcję obiegu i kontroli dokumentów finansowo-księgowych obowiązującą w jednostce?');
    EXECUTE PROCEDURE Q('P', 1, 13, 0, 'Czy składniki majątku powierzone Panu/Pani są objęte ewidencją i uczestniczą w inwentaryzacji?');
    EXECUTE PROCEDURE Q('P', 1, 14, 0, 'Czy dochody pobierane przez jednostkę w zakresie Pana/Pani zadań są ustalane i ewidencjonowane na bieżąco?');
    EXECUTE PROCEDURE Q('P', 1, 16, 0, 'Czy zna Pan/Pani przepisy ustawy o finansach publicznych w zakresie dotyczącym Pana/Pani stanowiska?');
    EXECUTE PROCEDURE Q('P', 1, 18, 1, 'Czy korespondencja z jednostką nadrzędną, którą Pan/Pani prowadzi, jest rejestrowana i terminowo załatwiana?');

    -- Samorządowy zakład budżetowy.
    EXECUTE PROCEDURE Q('P', 2, 2, 0, 'Czy ma Pan/Pani aktualne uprawnienia i badania wymagane do wykonywanej pracy, na przykład do obsługi maszyn i urządzeń?');
    EXECUTE PROCEDURE Q('P', 2, 2, 1, 'Czy zna Pan/Pani zasady bezpieczeństwa i higieny pracy obowiązujące przy wykonywanych przez Pana/Panią pracach?');
    EXECUTE PROCEDURE Q('P', 2, 6, 0, 'Czy wie Pan/Pani, jakie usługi zakład świadczy odpłatnie i jaki jest w nich udział Pana/Pani pracy?');
    EXECUTE PROCEDURE Q('P', 2, 7, 1, 'Czy zgłasza Pan/Pani przełożonemu zagrożenia dla ciągłości usług, na przykład zły stan sprzętu lub braki materiałów?');
    EXECUTE PROCEDURE Q('P', 2, 10, 1, 'Czy zna Pan/Pani obowiązujący cennik usług zakładu i zasady jego stosowania?');
    EXECUTE PROCEDURE Q('P', 2, 12, 0, 'Czy wie Pan/Pani, jak postąpić w razie awarii, która przerywa świadczenie usług mieszkańcom?');
    EXECUTE PROCEDURE Q('P', 2, 13, 0, 'Czy sprzęt i materiały, którymi Pan/Pani się posługuje, są ewidencjonowane i wydawane za pokwitowaniem?');
    EXECUTE PROCEDURE Q('P', 2, 13, 1, 'Czy pojazdy i maszyny zakładu, z których Pan/Pani korzysta, mają aktualne przeglądy techniczne?');
    EXECUTE PROCEDURE Q('P', 2, 14, 0, 'Czy usługi wykonane przez Pana/Panią są dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?');
    EXECUTE PROCEDURE Q('P', 2, 14, 1, 'Czy zużycie paliwa, materiałów i czas pracy przy wykonywanych usługach są rozliczane na bieżąco?');
    EXECUTE PROCEDURE Q('P', 2, 16, 1, 'Czy otrzymuje Pan/Pani na czas zlecenia i harmonogramy prac?');
    EXECUTE PROCEDURE Q('P', 2, 18, 0, 'Czy zgłoszenia i reklamacje odbiorców usług, które Pan/Pani przyjmuje, są rejestrowane i załatwiane w ustalonym terminie?');

    -- Instytucja kultury.
    EXECUTE PROCEDURE Q('P', 3, 2, 1, 'Czy ma Pan/Pani możliwość podnoszenia kwalifikacji w dziedzinie kultury, w której pracuje?');
    EXECUTE PROCEDURE Q('P', 3, 5, 0, 'Czy zna Pan/Pani statut instytucji kultury i wynikające z niego zadania w zakresie upowszechniania kultury?');
    EXECUTE PROCEDURE Q('P', 3, 6, 0, 'Czy zna Pan/Pani program działalności instytucji na bieżący rok w zakresie dotyczącym Pana/Pani zadań?');
    EXECUTE PROCEDURE Q('P', 3, 7, 1, 'Czy zgłasza Pan/Pani przełożonemu zagrożenia dla wydarzeń, na przykład opóźnienia wykonawców lub braki w zabezpieczeniu?');
    EXECUTE PROCEDURE Q('P', 3, 10, 1, 'Czy umowy z artystami i wykonawcami, przy których Pan/Pani pracuje, są zawierane na piśmie przed rozpoczęciem prac?');
    EXECUTE PROCEDURE Q('P', 3, 12, 0, 'Czy wie Pan/Pani, jakie zadania należą do Pana/Pani przy ewakuacji widzów lub zwiedzających?');
    EXECUTE PROCEDURE Q('P', 3, 13, 0, 'Czy zbiory, eksponaty lub sprzęt, za które Pan/Pani odpowiada, są ewidencjonowane i zabezpieczone?');
    EXECUTE PROCEDURE Q('P', 3, 13, 1, 'Czy wypożyczenia zbiorów lub sprzętu instytucji są dokumentowane i rozliczane?');
    EXECUTE PROCEDURE Q('P', 3, 14, 0, 'Czy środki z dotacji celowych i grantów przeznaczone na Pana/Pani zadania są wydatkowane zgodnie z umową?');
    EXECUTE PROCEDURE Q('P', 3, 16, 1, 'Czy wie Pan/Pani, gdzie znaleźć regulaminy udostępniania zbiorów i korzystania z obiektów instytucji?');
    EXECUTE PROCEDURE Q('P', 3, 17, 1, 'Czy harmonogram wydarzeń instytucji jest uzgadniany z Panem/Panią z odpowiednim wyprzedzeniem?');
    EXECUTE PROCEDURE Q('P', 3, 18, 0, 'Czy informacje o wydarzeniach, przy których Pan/Pani pracuje, docierają do odbiorców w odpowiednim czasie?');
    EXECUTE PROCEDURE Q('M', 3, 6, 0, 'Czy wydarzenia, wystawy lub zajęcia, które Pan/Pani przygotowuje, mają określone cele i adresatów?');
    EXECUTE PROCEDURE Q('M', 3, 13, 1, 'Czy prace przy zbiorach, takie jak konserwacja, digitalizacja i inwentaryzacja, są prowadzone według spisanych zasad?');
    EXECUTE PROCEDURE Q('M', 3, 18, 1, 'Czy przed wykorzystaniem cudzych utworów w działalności instytucji uzyskuje Pan/Pani wymagane zgody lub licencje?');
    EXECUTE PROCEDURE Q('M', 3, 19, 0, 'Czy po zakończeniu wydarzenia ocenia Pan/Pani jego frekwencję i odbiór oraz przekazuje wnioski przełożonemu?');
    EXECUTE PROCEDURE Q('A', 3, 12, 1, 'Czy obiekty instytucji mają aktualne przeglądy techniczne i przeciwpożarowe?');
    EXECUTE PROCEDURE Q('A', 3, 14, 0, 'Czy wpływy ze sprzedaży biletów, udostępniania zbiorów i wynajmu sal są dokumentowane i uzgadniane z ewidencją księgową?');
    EXECUTE PROCEDURE Q('A', 3, 14, 1, 'Czy rozliczenie dotacji otrzymanej od organizatora jest przygotowywane na podstawie dokumentów źródłowych i w terminie?');
    EXECUTE PROCEDURE Q('A', 3, 15, 0, 'Czy uprawnienia w systemie sprzedaży biletów lub rejestracji uczestników, z którego Pan/Pani korzysta, pozwalają tylko na czynności należące do Pana/Pani zadań?');

    -- Jednostka oświatowa.
    EXECUTE PROCEDURE Q('P', 4, 2, 1, 'Czy uczestniczy Pan/Pani w szkoleniach organizowanych przez szkołę lub placówkę, na przykład z zakresu bezpieczeństwa uczniów i ochrony danych?');
    EXECUTE PROCEDURE Q('P', 4, 3, 0, 'Czy zna Pan/Pani postanowienia statutu szkoły lub placówki dotyczące Pana/Pani zadań?');
    EXECUTE PROCEDURE Q('P', 4, 6, 0, 'Czy zna Pan/Pani plan pracy szkoły lub placówki na bieżący rok szkolny?');
    EXECUTE PROCEDURE Q('P', 4, 7, 1, 'Czy zgłasza Pan/Pani dyrektorowi zagrożenia dla bezpieczeństwa uczniów, na przykład usterki w budynku lub na boisku?');
    EXECUTE PROCEDURE Q('P', 4, 10, 1, 'Czy dokumentacja, którą Pan/Pani prowadzi, jest prowadzona zgodnie z przepisami i przechowywana w ustalonym miejscu?');
    EXECUTE PROCEDURE Q('P', 4, 11, 1, 'Czy dyrektor lub wicedyrektor omawia z Panem/Panią wnioski z obserwacji lub kontroli Pana/Pani pracy?');
    EXECUTE PROCEDURE Q('P', 4, 12, 0, 'Czy zna Pan/Pani procedury postępowania w sytuacjach zagrożenia bezpieczeństwa uczniów lub wychowanków?');
    EXECUTE PROCEDURE Q('P', 4, 13, 0, 'Czy dane osobowe uczniów i ich rodziców, z którymi Pan/Pani pracuje, są chronione przed dostępem osób nieuprawnionych?');
    EXECUTE PROCEDURE Q('P', 4, 18, 1, 'Czy kontakty z rodzicami uczniów, które Pan/Pani prowadzi, są dokumentowane zgodnie z przyjętymi zasadami?');
    EXECUTE PROCEDURE Q('M', 4, 6, 0, 'Czy realizuje Pan/Pani podstawę programową zgodnie z dopuszczonym programem nauczania?');
    EXECUTE PROCEDURE Q('M', 4, 10, 0, 'Czy dokumentuje Pan/Pani przebieg nauczania, wychowania i opieki w dzienniku na bieżąco?');
    EXECUTE PROCEDURE Q('M', 4, 12, 1, 'Czy zapewnia Pan/Pani bezpieczeństwo uczniów podczas zajęć, przerw i wyjść poza szkołę zgodnie z przyjętym regulaminem?');
    EXECUTE PROCEDURE Q('M', 4, 19, 1, 'Czy analizuje Pan/Pani wyniki uczniów, w tym wyniki egzaminów zewnętrznych, i wykorzystuje wnioski w swojej pracy?');
    EXECUTE PROCEDURE Q('A', 4, 13, 1, 'Czy zna Pan/Pani zasady wydawania i rozliczania kluczy do pomieszczeń szkoły lub placówki i je stosuje?');
    EXECUTE PROCEDURE Q('A', 4, 14, 0, 'Czy dokumenty dotyczące wynagrodzeń i świadczeń z zakładowego funduszu świadczeń socjalnych, które Pan/Pani przygotowuje, są sprawdzane przez drugą osobę?');
    EXECUTE PROCEDURE Q('A', 4, 14, 1, 'Czy opłaty za posiłki i korzystanie z pomieszczeń szkoły lub placówki są ewidencjonowane i terminowo rozliczane?');
    EXECUTE PROCEDURE Q('A', 4, 16, 0, 'Czy dane do Systemu Informacji Oświatowej, za które Pan/Pani odpowiada, są wprowadzane rzetelnie i w terminie?');

    -- Zakład opieki zdrowotnej, podmiot leczniczy.
    EXECUTE PROCEDURE Q('P', 6, 1, 0, 'Czy przestrzega Pan/Pani praw pacjenta, w tym prawa do poszanowania intymności, godności i tajemnicy informacji o pacjencie?');
    EXECUTE PROCEDURE Q('P', 6, 2, 0, 'Czy ma Pan/Pani aktualne szkolenia wymagane na stanowisku, na przykład z zapobiegania zakażeniom lub z pierwszej pomocy?');
    EXECUTE PROCEDURE Q('P', 6, 7, 0, 'Czy zgłasza Pan/Pani zdarzenia niepożądane i sytuacje zagrażające bezpieczeństwu pacjentów zgodnie z przyjętą procedurą?');
    EXECUTE PROCEDURE Q('P', 6, 12, 0, 'Czy zna Pan/Pani procedury postępowania na wypadek zdarzenia masowego lub awarii zasilania w podmiocie leczniczym?');
    EXECUTE PROCEDURE Q('P', 6, 12, 1, 'Czy wie Pan/Pani, jak postąpić w razie ekspozycji zawodowej na materiał zakaźny?');
    EXECUTE PROCEDURE Q('P', 6, 13, 0, 'Czy dokumentacja medyczna, do której ma Pan/Pani dostęp, jest chroniona przed wglądem osób nieuprawnionych?');
    EXECUTE PROCEDURE Q('P', 6, 15, 1, 'Czy wylogowuje się Pan/Pani z systemu informatycznego podmiotu leczniczego po zakończeniu pracy przy stanowisku?');
    EXECUTE PROCEDURE Q('P', 6, 17, 1, 'Czy przekazywanie informacji między zmianami i oddziałami przebiega według ustalonych zasad?');
    EXECUTE PROCEDURE Q('P', 6, 18, 1, 'Czy wie Pan/Pani, jakie informacje o stanie zdrowia pacjenta może przekazać i komu?');
    EXECUTE PROCEDURE Q('P', 6, 19, 1, 'Czy uczestniczy Pan/Pani w przeglądach jakości lub w omawianiu zdarzeń niepożądanych w swojej komórce?');
    EXECUTE PROCEDURE Q('M', 6, 10, 0, 'Czy prowadzi Pan/Pani dokumentację medyczną na bieżąco, zgodnie z przepisami o jej rodzajach, zakresie i wzorach?');
    EXECUTE PROCEDURE Q('M', 6, 10, 1, 'Czy procedury medyczne, które Pan/Pani stosuje, zostały zatwierdzone przez kierownictwo podmiotu leczniczego?');
    EXECUTE PROCEDURE Q('M', 6, 12, 1, 'Czy stosuje Pan/Pani procedury zapobiegania zakażeniom, w tym zasady higieny rąk i postępowania z odpadami medycznymi?');
    EXECUTE PROCEDURE Q('M', 6, 13, 1, 'Czy produkty lecznicze i wyroby medyczne, którymi Pan/Pani się posługuje, są przechowywane we właściwych warunkach i kontrolowane pod względem terminów ważności?');
    EXECUTE PROCEDURE Q('M', 6, 18, 0, 'Czy przed udzieleniem świadczenia informuje Pan/Pani pacjenta o stanie zdrowia i proponowanym postępowaniu, a jego zgodę dokumentuje?');
    EXECUTE PROCEDURE Q('A', 6, 14, 0, 'Czy świadczenia udzielone w ramach umowy z Narodowym Funduszem Zdrowia są przez Pana/Panią rozliczane rzetelnie i w terminach?');
    EXECUTE PROCEDURE Q('A', 6, 14, 1, 'Czy zakupy leków, wyrobów medycznych i usług, które Pan/Pani przygotowuje, są prowadzone zgodnie z ustawą – Prawo zamówień publicznych?');
    EXECUTE PROCEDURE Q('A', 6, 16, 0, 'Czy dane, które wprowadza Pan/Pani do systemów sprawozdawczych Narodowego Funduszu Zdrowia, są sprawdzane przed wysłaniem?');
    EXECUTE PROCEDURE Q('A', 6, 18, 1, 'Czy listy oczekujących na udzielenie świadczeń, które Pan/Pani prowadzi, są prowadzone według kryteriów medycznych i na bieżąco aktualizowane?');
END^

-- Managers of a cell, or of an organisational unit of a local government.
EXECUTE BLOCK AS
    DECLARE PROCEDURE Q (KTO CHAR(1), RJD SMALLINT, LP SMALLINT, OD_VER SMALLINT, T VARCHAR(1000))
    AS
    BEGIN
        DELETE FROM ANKIETY_SZABLONY WHERE PYTANIE = :T AND NUMER >= 1000000;
        INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER, FK_ASZ_RJD)
        SELECT K.STATUS, -:LP, :T, V.VER, K.RJD
        FROM (SELECT 1 AS STATUS, 3 AS RJD, 'K' AS KTO FROM RDB$DATABASE
              UNION ALL SELECT 6, 1, 'K' FROM RDB$DATABASE
              UNION ALL SELECT 9, 4, 'K' FROM RDB$DATABASE
              UNION ALL SELECT 15, 5, 'K' FROM RDB$DATABASE
              UNION ALL SELECT 16, 2, 'K' FROM RDB$DATABASE
              UNION ALL SELECT 20, 6, 'K' FROM RDB$DATABASE) K
        CROSS JOIN (SELECT 0 AS VER FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) V
        WHERE K.KTO = :KTO
          AND (:RJD = 0 OR K.RJD = :RJD)
          AND V.VER >= :OD_VER
        ORDER BY K.STATUS, V.VER;
    END
BEGIN
    -- Every manager. A: internal environment.
    EXECUTE PROCEDURE Q('K', 0, 1, 0, 'Czy podlegli Panu/Pani pracownicy zostali zapoznani z zasadami etycznymi obowiązującymi w jednostce?');
    EXECUTE PROCEDURE Q('K', 0, 1, 1, 'Czy zgłoszenia naruszeń zasad etycznych w kierowanym przez Pana/Panią obszarze są wyjaśniane, a wnioski z nich wykorzystywane?');
    EXECUTE PROCEDURE Q('K', 0, 1, 1, 'Czy podlegli Panu/Pani pracownicy, którzy biorą udział w zamówieniach, naborach lub kontrolach, składają oświadczenia o braku konfliktu interesów?');
    EXECUTE PROCEDURE Q('K', 0, 2, 0, 'Czy wiedza i umiejętności podległych Panu/Pani pracowników odpowiadają wymaganiom ich stanowisk?');
    EXECUTE PROCEDURE Q('K', 0, 2, 1, 'Czy co najmniej raz w roku ustala Pan/Pani potrzeby szkoleniowe podległych pracowników i kieruje ich na szkolenia?');
    EXECUTE PROCEDURE Q('K', 0, 2, 1, 'Czy oceny okresowe podległych Panu/Pani pracowników są przeprowadzane w terminach wynikających z przepisów lub regulacji wewnętrznych?');
    EXECUTE PROCEDURE Q('K', 0, 3, 0, 'Czy każdy podległy Panu/Pani pracownik ma aktualny, pisemny zakres obowiązków, uprawnień i odpowiedzialności?');
    EXECUTE PROCEDURE Q('K', 0, 3, 1, 'Czy zadania kierowanej przez Pana/Panią komórki lub jednostki są aktualnie opisane w regulaminie organizacyjnym?');
    EXECUTE PROCEDURE Q('K', 0, 3, 1, 'Czy liczba i kwalifikacje pracowników pozwalają na terminowe wykonywanie zadań kierowanej przez Pana/Panią komórki lub jednostki?');
    EXECUTE PROCEDURE Q('K', 0, 4, 0, 'Czy uprawnienia przekazane podległym pracownikom są określone na piśmie i dostosowane do wagi podejmowanych przez nich decyzji?');
    EXECUTE PROCEDURE Q('K', 0, 4, 1, 'Czy osoby, którym przekazano uprawnienia w kierowanym przez Pana/Panią obszarze, rozliczają się z ich wykonania?');
    -- B: goals and risk management.
    EXECUTE PROCEDURE Q('K', 0, 5, 1, 'Czy cele kierowanej przez Pana/Panią komórki lub jednostki wynikają z misji jednostki i z jej planu działalności?');
    EXECUTE PROCEDURE Q('K', 0, 6, 0, 'Czy cele i zadania kierowanej przez Pana/Panią komórki lub jednostki na bieżący rok są określone na piśmie wraz z miernikami ich realizacji?');
    EXECUTE PROCEDURE Q('K', 0, 6, 0, 'Czy podlegli Panu/Pani pracownicy znają cele i zadania na bieżący rok oraz swój udział w ich realizacji?');
    EXECUTE PROCEDURE Q('K', 0, 6, 1, 'Czy realizacja celów i zadań jest monitorowana w ciągu roku, a w razie opóźnień podejmowane są działania naprawcze?');
    EXECUTE PROCEDURE Q('K', 0, 7, 0, 'Czy co najmniej raz w roku identyfikuje Pan/Pani ryzyka zagrażające realizacji celów i zadań kierowanej komórki lub jednostki?');
    EXECUTE PROCEDURE Q('K', 0, 7, 1, 'Czy przy identyfikacji ryzyka uwzględnia Pan/Pani uwagi pracowników, wyniki kontroli oraz zmiany przepisów?');
    EXECUTE PROCEDURE Q('K', 0, 7, 1, 'Czy ryzyka kierowanej przez Pana/Panią komórki lub jednostki są ponownie identyfikowane przy istotnej zmianie warunków działania?');
    EXECUTE PROCEDURE Q('K', 0, 8, 1, 'Czy zidentyfikowane ryzyka są oceniane pod względem prawdopodobieństwa wystąpienia i możliwych skutków?');
    EXECUTE PROCEDURE Q('K', 0, 8, 1, 'Czy określono akceptowalny poziom ryzyka dla zadań kierowanej przez Pana/Panią komórki lub jednostki?');
    EXECUTE PROCEDURE Q('K', 0, 9, 0, 'Czy dla ryzyk istotnych określono działania zaradcze i osoby odpowiedzialne za ich podjęcie?');
    EXECUTE PROCEDURE Q('K', 0, 9, 1, 'Czy sprawdza Pan/Pani, czy zaplanowane działania zaradcze zostały wykonane i czy ograniczyły ryzyko?');
    -- C: control activities.
    EXECUTE PROCEDURE Q('K', 0, 10, 0, 'Czy procedury wykonywania zadań w kierowanej przez Pana/Panią komórce lub jednostce są spisane, aktualne i znane pracownikom?');
    EXECUTE PROCEDURE Q('K', 0, 10, 1, 'Czy dokumentacja kontroli zarządczej, taka jak regulaminy, procedury i rejestry ryzyk, jest przechowywana w sposób umożliwiający jej sprawdzenie?');
    EXECUTE PROCEDURE Q('K', 0, 11, 0, 'Czy sprawuje Pan/Pani bieżący nadzór nad wykonywaniem zadań przez podległych pracowników?');
    EXECUTE PROCEDURE Q('K', 0, 11, 1, 'Czy podlegli Panu/Pani pracownicy wiedzą, czego Pan/Pani od nich oczekuje i według jakich kryteriów ocenia ich pracę?');
    EXECUTE PROCEDURE Q('K', 0, 12, 0, 'Czy dla każdego stanowiska w kierowanej przez Pana/Panią komórce lub jednostce wyznaczono zastępstwo?');
    EXECUTE PROCEDURE Q('K', 0, 12, 1, 'Czy w kierowanej przez Pana/Panią komórce lub jednostce obowiązują znane pracownikom zasady postępowania w sytuacjach nadzwyczajnych?');
    EXECUTE PROCEDURE Q('K', 0, 13, 1, 'Czy dostęp do zasobów majątkowych i informacyjnych w kierowanym przez Pana/Panią obszarze mają wyłącznie osoby upoważnione?');
    EXECUTE PROCEDURE Q('K', 0, 14, 1, 'Czy operacje finansowe i gospodarcze w kierowanym przez Pana/Panią obszarze zatwierdzają osoby upoważnione, a ich przygotowanie, zatwierdzanie i sprawdzanie rozdzielono między różne osoby?');
    EXECUTE PROCEDURE Q('K', 0, 14, 0, 'Czy zobowiązania w kierowanym przez Pana/Panią obszarze są zaciągane wyłącznie w granicach planu finansowego?');
    EXECUTE PROCEDURE Q('K', 0, 15, 1, 'Czy uprawnienia pracowników w systemach informatycznych są odbierane niezwłocznie po zmianie stanowiska lub ustaniu zatrudnienia?');
    EXECUTE PROCEDURE Q('K', 0, 15, 1, 'Czy dane przetwarzane w systemach informatycznych kierowanej przez Pana/Panią komórki lub jednostki są chronione kopiami zapasowymi i kontrolą dostępu?');
    -- D: information and communication.
    EXECUTE PROCEDURE Q('K', 0, 16, 0, 'Czy podlegli Panu/Pani pracownicy mają bieżący dostęp do informacji i przepisów potrzebnych do wykonywania zadań?');
    EXECUTE PROCEDURE Q('K', 0, 16, 1, 'Czy otrzymuje Pan/Pani od kierownictwa jednostki w odpowiednim czasie informacje potrzebne do kierowania komórką lub jednostką?');
    EXECUTE PROCEDURE Q('K', 0, 17, 0, 'Czy organizuje Pan/Pani narady lub spotkania, na których omawia z pracownikami zadania, problemy i zmiany?');
    EXECUTE PROCEDURE Q('K', 0, 17, 1, 'Czy współpraca z innymi komórkami i jednostkami przebiega sprawnie, a obieg dokumentów jest jasno określony?');
    EXECUTE PROCEDURE Q('K', 0, 18, 0, 'Czy sprawy kierowanej przez Pana/Panią komórki lub jednostki z podmiotami zewnętrznymi są załatwiane sprawnie i terminowo?');
    EXECUTE PROCEDURE Q('K', 0, 18, 1, 'Czy skargi i wnioski dotyczące kierowanej przez Pana/Panią komórki lub jednostki są rozpatrywane terminowo, a ich przyczyny analizowane?');
    EXECUTE PROCEDURE Q('K', 0, 18, 1, 'Czy informacja publiczna dotycząca kierowanego przez Pana/Panią obszaru jest udostępniana zgodnie z ustawą o dostępie do informacji publicznej?');
    -- E: monitoring and evaluation.
    EXECUTE PROCEDURE Q('K', 0, 19, 0, 'Czy na bieżąco ocenia Pan/Pani, czy mechanizmy kontroli w kierowanym obszarze działają skutecznie, i usprawnia je w razie potrzeby?');
    EXECUTE PROCEDURE Q('K', 0, 19, 1, 'Czy słabości kontroli zarządczej wskazane w poprzedniej samoocenie zostały usunięte?');
    EXECUTE PROCEDURE Q('K', 0, 20, 0, 'Czy co najmniej raz w roku przeprowadza Pan/Pani samoocenę kontroli zarządczej z udziałem podległych pracowników?');
    EXECUTE PROCEDURE Q('K', 0, 20, 1, 'Czy wyniki samooceny są omawiane z pracownikami, a wnioski z niej wykorzystywane do usprawnień?');
    EXECUTE PROCEDURE Q('K', 0, 21, 1, 'Jeżeli w jednostce prowadzony jest audyt wewnętrzny, czy jego zalecenia dotyczące kierowanego przez Pana/Panią obszaru są wdrażane w terminach?');
    EXECUTE PROCEDURE Q('K', 0, 21, 1, 'Jeżeli w jednostce prowadzony jest audyt wewnętrzny, czy kierowana przez Pana/Panią komórka lub jednostka udostępnia audytorowi wewnętrznemu potrzebne dokumenty?');
    EXECUTE PROCEDURE Q('K', 0, 22, 0, 'Czy przekazuje Pan/Pani kierownikowi jednostki informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej?');
    EXECUTE PROCEDURE Q('K', 0, 22, 1, 'Czy zgłasza Pan/Pani kierownikowi jednostki istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej?');

    -- Jednostka budżetowa.
    EXECUTE PROCEDURE Q('K', 1, 4, 1, 'Czy upoważnienia do zaciągania zobowiązań i dysponowania środkami publicznymi w kierowanej komórce są udzielone na piśmie?');
    EXECUTE PROCEDURE Q('K', 1, 6, 0, 'Czy plan finansowy jednostki budżetowej uwzględnia środki potrzebne na zadania kierowanej przez Pana/Panią komórki?');
    EXECUTE PROCEDURE Q('K', 1, 8, 1, 'Czy ocenia Pan/Pani ryzyko naruszenia dyscypliny finansów publicznych w zadaniach kierowanej komórki?');
    EXECUTE PROCEDURE Q('K', 1, 11, 0, 'Czy kontroluje Pan/Pani wykonanie planu finansowego w części dotyczącej kierowanej komórki i reaguje na odchylenia?');
    EXECUTE PROCEDURE Q('K', 1, 11, 1, 'Czy wyniki kontroli jednostki nadrzędnej, regionalnej izby obrachunkowej lub Najwyższej Izby Kontroli dotyczące kierowanej komórki są wykorzystywane do usprawnień?');
    EXECUTE PROCEDURE Q('K', 1, 13, 1, 'Czy inwentaryzacja składników majątku używanych przez kierowaną komórkę jest przeprowadzana w terminach określonych w ustawie o rachunkowości?');
    EXECUTE PROCEDURE Q('K', 1, 14, 0, 'Czy wydatki kierowanej przez Pana/Panią komórki są dokonywane w sposób celowy i oszczędny, z zachowaniem zasad określonych w ustawie o finansach publicznych?');
    EXECUTE PROCEDURE Q('K', 1, 14, 1, 'Czy zamówienia przygotowywane w kierowanej przez Pana/Panią komórce są udzielane zgodnie z ustawą – Prawo zamówień publicznych albo, poniżej progu jej stosowania, z regulaminem wewnętrznym jednostki?');
    EXECUTE PROCEDURE Q('K', 1, 18, 0, 'Czy sprawozdania przekazywane jednostce nadrzędnej przez kierowaną komórkę są rzetelne i terminowe?');

    -- Samorządowy zakład budżetowy.
    EXECUTE PROCEDURE Q('K', 2, 6, 0, 'Czy plan finansowy zakładu określa przychody i koszty kierowanej przez Pana/Panią komórki, a ich wykonanie jest na bieżąco porównywane z planem?');
    EXECUTE PROCEDURE Q('K', 2, 7, 1, 'Czy ocenia Pan/Pani ryzyko spadku przychodów lub wzrostu kosztów usług świadczonych przez kierowaną komórkę?');
    EXECUTE PROCEDURE Q('K', 2, 12, 0, 'Czy zakład ma plan postępowania na wypadek awarii, który zapewnia ciągłość usług świadczonych mieszkańcom przez kierowaną komórkę?');
    EXECUTE PROCEDURE Q('K', 2, 13, 1, 'Czy stan techniczny pojazdów, maszyn i urządzeń kierowanej komórki jest okresowo sprawdzany i dokumentowany?');
    EXECUTE PROCEDURE Q('K', 2, 14, 0, 'Czy koszty działalności kierowanej przez Pana/Panią komórki są pokrywane z przychodów zakładu, a dotacje z budżetu jednostki samorządu terytorialnego wykorzystywane zgodnie z przeznaczeniem?');
    EXECUTE PROCEDURE Q('K', 2, 14, 0, 'Czy należności za usługi wykonane przez kierowaną komórkę są terminowo fakturowane i dochodzone?');
    EXECUTE PROCEDURE Q('K', 2, 16, 1, 'Czy przekazuje Pan/Pani dyrekcji zakładu rzetelne dane o kosztach usług, potrzebne do ustalenia cen i stawek dotacji przedmiotowych?');
    EXECUTE PROCEDURE Q('K', 2, 18, 1, 'Czy jakość usług świadczonych przez kierowaną komórkę jest oceniana na podstawie skarg i opinii odbiorców?');

    -- Instytucja kultury.
    EXECUTE PROCEDURE Q('K', 3, 6, 0, 'Czy program działalności instytucji kultury, uzgodniony z organizatorem, został przełożony na zadania kierowanej przez Pana/Panią komórki?');
    EXECUTE PROCEDURE Q('K', 3, 8, 1, 'Czy ocenia Pan/Pani ryzyko finansowe wydarzeń, w tym niewykonania zakładanych przychodów ze sprzedaży biletów?');
    EXECUTE PROCEDURE Q('K', 3, 10, 1, 'Czy ewidencja zbiorów prowadzona przez kierowaną komórkę jest zgodna z przepisami dotyczącymi danego rodzaju zbiorów?');
    EXECUTE PROCEDURE Q('K', 3, 12, 0, 'Czy dla wydarzeń z udziałem publiczności zapewniono wymagane zabezpieczenie i plan ewakuacji?');
    EXECUTE PROCEDURE Q('K', 3, 13, 0, 'Czy zbiory i wyposażenie kierowanej komórki są objęte ewidencją, inwentaryzacją i zabezpieczeniem przed kradzieżą oraz zniszczeniem?');
    EXECUTE PROCEDURE Q('K', 3, 14, 0, 'Czy dotacja podmiotowa i dotacje celowe są wykorzystywane przez kierowaną komórkę zgodnie z przeznaczeniem i terminowo rozliczane?');
    EXECUTE PROCEDURE Q('K', 3, 18, 1, 'Czy umowy o współorganizację wydarzeń i umowy sponsorskie określają obowiązki stron i sposób rozliczenia?');
    EXECUTE PROCEDURE Q('K', 3, 19, 1, 'Czy frekwencja i opinie odbiorców są wykorzystywane przy planowaniu kolejnych wydarzeń?');

    -- Jednostka oświatowa.
    EXECUTE PROCEDURE Q('K', 4, 2, 0, 'Czy nauczyciele mają kwalifikacje wymagane do prowadzenia przydzielonych im zajęć?');
    EXECUTE PROCEDURE Q('K', 4, 6, 1, 'Czy arkusz organizacji szkoły lub placówki jest przygotowany w terminie i zatwierdzony przez organ prowadzący?');
    EXECUTE PROCEDURE Q('K', 4, 11, 0, 'Czy nadzór pedagogiczny w kierowanym przez Pana/Panią obszarze jest prowadzony zgodnie z planem nadzoru na bieżący rok szkolny?');
    EXECUTE PROCEDURE Q('K', 4, 12, 0, 'Czy w ciągu ostatnich dwóch lat przeprowadzono w szkole lub placówce praktyczne sprawdzenie organizacji oraz warunków ewakuacji (próbną ewakuację)?');
    EXECUTE PROCEDURE Q('K', 4, 12, 0, 'Czy co najmniej raz w roku kontroluje się obiekty szkoły lub placówki pod kątem bezpiecznych i higienicznych warunków korzystania z nich?');
    EXECUTE PROCEDURE Q('K', 4, 14, 0, 'Czy środki przyznane szkole lub placówce przez organ prowadzący są wydatkowane zgodnie z planem finansowym, w tym środki na doskonalenie zawodowe nauczycieli?');
    EXECUTE PROCEDURE Q('K', 4, 16, 1, 'Czy dane w Systemie Informacji Oświatowej, od których zależy wysokość subwencji, są zgodne ze stanem faktycznym?');
    EXECUTE PROCEDURE Q('K', 4, 18, 1, 'Czy współpraca z rodzicami, radą rodziców i organem prowadzącym przebiega według ustalonych zasad?');
    EXECUTE PROCEDURE Q('K', 4, 19, 1, 'Czy wyniki egzaminów zewnętrznych i ewaluacji wewnętrznej są analizowane, a wnioski z nich wdrażane?');

    -- Jednostka samorządu terytorialnego: managers of its organisational units.
    EXECUTE PROCEDURE Q('K', 5, 4, 1, 'Czy zakres pełnomocnictw udzielonych Panu/Pani przez organ wykonawczy jednostki samorządu terytorialnego jest jasno określony na piśmie?');
    EXECUTE PROCEDURE Q('K', 5, 6, 0, 'Czy cele kierowanej przez Pana/Panią jednostki organizacyjnej są spójne z celami jednostki samorządu terytorialnego określonymi w jej strategii i budżecie?');
    EXECUTE PROCEDURE Q('K', 5, 7, 1, 'Czy ryzyka kierowanej jednostki organizacyjnej są uwzględniane w analizie ryzyka prowadzonej na poziomie jednostki samorządu terytorialnego?');
    EXECUTE PROCEDURE Q('K', 5, 11, 0, 'Czy uwagi organu wykonawczego i komórek urzędu nadzorujących kierowaną jednostkę są wykorzystywane do usprawnień?');
    EXECUTE PROCEDURE Q('K', 5, 11, 1, 'Czy zalecenia pokontrolne regionalnej izby obrachunkowej dotyczące kierowanej jednostki są wykonywane terminowo?');
    EXECUTE PROCEDURE Q('K', 5, 13, 1, 'Czy mienie jednostki samorządu terytorialnego przekazane w zarząd lub użytkowanie kierowanej jednostce jest ewidencjonowane i chronione?');
    EXECUTE PROCEDURE Q('K', 5, 14, 0, 'Czy plan finansowy kierowanej jednostki organizacyjnej jest zgodny z uchwałą budżetową i wykonywany z zachowaniem zasad ustawy o finansach publicznych?');
    EXECUTE PROCEDURE Q('K', 5, 17, 1, 'Czy współpraca kierowanej jednostki z urzędem gminy, starostwem powiatowym lub urzędem marszałkowskim przebiega według ustalonych zasad?');
    EXECUTE PROCEDURE Q('K', 5, 18, 0, 'Czy sprawozdania budżetowe i finansowe kierowanej jednostki są przekazywane jednostce samorządu terytorialnego rzetelnie i w terminach?');
    EXECUTE PROCEDURE Q('K', 5, 22, 0, 'Czy przekazuje Pan/Pani organowi wykonawczemu jednostki samorządu terytorialnego w terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?');

    -- Zakład opieki zdrowotnej, podmiot leczniczy.
    EXECUTE PROCEDURE Q('K', 6, 2, 0, 'Czy personel medyczny kierowanej komórki ma aktualne prawo wykonywania zawodu i kwalifikacje wymagane do udzielanych świadczeń?');
    EXECUTE PROCEDURE Q('K', 6, 6, 0, 'Czy umowy z Narodowym Funduszem Zdrowia są wykonywane przez kierowaną komórkę w zakresie i wartości, na jakie zostały zawarte?');
    EXECUTE PROCEDURE Q('K', 6, 8, 1, 'Czy ocenia Pan/Pani ryzyko nieprawidłowego rozliczenia świadczeń i kar umownych nakładanych przez Narodowy Fundusz Zdrowia?');
    EXECUTE PROCEDURE Q('K', 6, 11, 1, 'Czy zalecenia z kontroli Narodowego Funduszu Zdrowia i inspekcji sanitarnej dotyczące kierowanej komórki są wdrażane w terminach?');
    EXECUTE PROCEDURE Q('K', 6, 12, 0, 'Czy kierowana przez Pana/Panią komórka ma plan zapewnienia ciągłości udzielania świadczeń, w tym obsady dyżurów i zastępstw?');
    EXECUTE PROCEDURE Q('K', 6, 13, 1, 'Czy aparatura i sprzęt medyczny kierowanej komórki mają aktualne przeglądy techniczne i są obsługiwane przez przeszkolone osoby?');
    EXECUTE PROCEDURE Q('K', 6, 18, 1, 'Czy skargi pacjentów dotyczące kierowanej komórki są wyjaśniane, a pacjenci otrzymują odpowiedź w ustalonym terminie?');
    EXECUTE PROCEDURE Q('K', 6, 19, 0, 'Czy zdarzenia niepożądane w kierowanej komórce są rejestrowane, analizowane i wykorzystywane do zapobiegania ich powtórzeniu?');
END^

-- Numbers 1, 2, ... in each kind and version, by standard and in the order
-- written.
EXECUTE BLOCK AS
    DECLARE id INTEGER;
    DECLARE kind INTEGER;
    DECLARE ver INTEGER;
    DECLARE last_kind INTEGER = -1;
    DECLARE last_ver INTEGER = -1;
    DECLARE n INTEGER = 0;
BEGIN
    FOR SELECT ID, STATUS, COALESCE(VER, 0) FROM ANKIETY_SZABLONY
        WHERE NUMER < 0
        ORDER BY STATUS, COALESCE(VER, 0), NUMER DESC, ID
        INTO :id, :kind, :ver
    DO
    BEGIN
        IF (kind <> last_kind OR ver <> last_ver) THEN
        BEGIN
            n = 0;
            last_kind = kind;
            last_ver = ver;
        END
        n = n + 1;
        UPDATE ANKIETY_SZABLONY SET NUMER = :n WHERE ID = :id;
    END
END^

SET TERM ; ^

-- Summary kinds: the questions of their individual kind, numbers included,
-- because a summary matches the answers by number and version.
INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER, FK_ASZ_RJD)
SELECT Z.ZBIORCZA, A.NUMER, A.PYTANIE, A.VER, A.FK_ASZ_RJD
FROM ANKIETY_SZABLONY A
JOIN (SELECT 17 AS JEDNOSTKOWA, 18 AS ZBIORCZA FROM RDB$DATABASE
      UNION ALL SELECT 7, 8 FROM RDB$DATABASE
      UNION ALL SELECT 3, 5 FROM RDB$DATABASE
      UNION ALL SELECT 2, 4 FROM RDB$DATABASE
      UNION ALL SELECT 11, 13 FROM RDB$DATABASE
      UNION ALL SELECT 10, 12 FROM RDB$DATABASE
      UNION ALL SELECT 21, 23 FROM RDB$DATABASE
      UNION ALL SELECT 19, 22 FROM RDB$DATABASE
      UNION ALL SELECT 15, 14 FROM RDB$DATABASE) Z ON Z.JEDNOSTKOWA = A.STATUS
WHERE A.NUMER < 1000000
ORDER BY Z.ZBIORCZA, A.VER, A.NUMER;

SET TERM ^ ;

-- Templates of the user follow the new questions of their kind and version.
EXECUTE BLOCK AS
    DECLARE id INTEGER;
    DECLARE kind INTEGER;
    DECLARE ver INTEGER;
BEGIN
    FOR SELECT ID, STATUS, COALESCE(VER, 0) FROM ANKIETY_SZABLONY
        WHERE NUMER >= 1000000
        ORDER BY STATUS, COALESCE(VER, 0), NUMER, ID
        INTO :id, :kind, :ver
    DO
        UPDATE ANKIETY_SZABLONY SET NUMER = COALESCE((SELECT MAX(S.NUMER) FROM ANKIETY_SZABLONY S
                                                      WHERE S.STATUS = :kind AND COALESCE(S.VER, 0) = :ver
                                                        AND S.NUMER < 1000000), 0) + 1
        WHERE ID = :id;
END^

SET TERM ; ^
