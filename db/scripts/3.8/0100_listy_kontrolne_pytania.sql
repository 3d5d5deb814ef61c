-- Checklist questions that every unit can answer honestly.
--
-- The score of a filled checklist is the share of "Tak" among all its
-- questions, and a question can only be answered "Tak" or "Nie". A question
-- about a duty that a unit does not have would therefore lower the score of
-- a unit that does everything it must: the internal audit (only the units
-- named in the public finance act carry it out), the internal whistleblowing
-- procedure (from 50 workers), the revenue kept on a separate account (only
-- local-government budgetary units). Such questions now say when they apply
-- ("Jeżeli ..., czy ...?"), so that a unit without the duty answers "Tak",
-- or stand only in the lists of the unit types they fit.
--
-- Besides, a question that asked two things that can differ is split in two
-- or narrowed to one; near-duplicates are merged; questions that could only
-- be answered as an opinion ask for something a unit can check; the report
-- on the state of a local government moves to monitoring (E.19).
--
-- Filled checklists keep their own copies of the questions and are left
-- as they are. A question is changed only where it stands unchanged in a
-- system list, so questions a user has edited, and lists of the user, stay.

SET TERM ^ ;

-- Changes one question in the system lists wherever it stands unchanged:
-- NOWE is its new wording (NULL keeps it), DALEJ a question added right
-- after it (NULL adds none); with neither, the question goes. RJD limits
-- the change to the lists of one unit type (0: every type). A list that
-- changed is numbered 1, 2, ... again in the order of its keys, the order
-- in which a new filled checklist copies it.
CREATE OR ALTER PROCEDURE ZMIEN_PYTANIE_LISTY (
    STARE VARCHAR(500), NOWE VARCHAR(500), DALEJ VARCHAR(500), RJD SMALLINT)
AS
    DECLARE pytanie INTEGER;
    DECLARE lista INTEGER;
    DECLARE dodane INTEGER;
    DECLARE id INTEGER;
    DECLARE n INTEGER;
BEGIN
    FOR SELECT P.ID, P.FK_LKN_LKP FROM LISTY_KONTROLNE_POZYCJE P
        JOIN LISTY_KONTROLNE L ON L.ID = P.FK_LKN_LKP
        WHERE P.PYTANIE = :STARE AND L.SYSTEMOWY = 1 AND (:RJD = 0 OR L.FK_RJD_LKN = :RJD)
        ORDER BY P.ID
        INTO :pytanie, :lista
    DO
    BEGIN
        IF (NOWE IS NOT NULL) THEN
            UPDATE LISTY_KONTROLNE_POZYCJE SET PYTANIE = :NOWE WHERE ID = :pytanie;
        ELSE IF (DALEJ IS NULL) THEN
            DELETE FROM LISTY_KONTROLNE_POZYCJE WHERE ID = :pytanie;
        IF (DALEJ IS NOT NULL) THEN
        BEGIN
            -- The questions after it take new keys, behind the added one.
            dodane = NEXT VALUE FOR G_LISTY_KONTROLNE_POZYCJE_ID;
            INSERT INTO LISTY_KONTROLNE_POZYCJE (ID, FK_LKN_LKP, NUMER, PYTANIE)
                VALUES (:dodane, :lista, '', :DALEJ);
            FOR SELECT ID FROM LISTY_KONTROLNE_POZYCJE
                WHERE FK_LKN_LKP = :lista AND ID > :pytanie AND ID < :dodane
                ORDER BY ID
                INTO :id
            DO
                UPDATE LISTY_KONTROLNE_POZYCJE SET ID = NEXT VALUE FOR G_LISTY_KONTROLNE_POZYCJE_ID
                WHERE ID = :id;
        END
        n = 0;
        FOR SELECT ID FROM LISTY_KONTROLNE_POZYCJE WHERE FK_LKN_LKP = :lista ORDER BY ID INTO :id
        DO
        BEGIN
            n = n + 1;
            UPDATE LISTY_KONTROLNE_POZYCJE SET NUMER = :n WHERE ID = :id;
        END
    END
END^

SET TERM ; ^

-- A.1 Przestrzeganie wartości etycznych
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy wszyscy pracownicy, także nowo zatrudnieni, zostali zapoznani z przyjętymi zasadami etycznymi i potwierdzili to na piśmie?',
    'Czy wszyscy pracownicy, także nowo zatrudnieni, potwierdzili na piśmie zapoznanie się z przyjętymi zasadami etycznymi?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy kierownictwo jednostki daje przykład przestrzegania zasad etycznych w codziennej pracy i przy podejmowaniu decyzji?',
    'Czy kierownictwo jednostki omawiało z pracownikami przyjęte zasady etyczne w ocenianym okresie, np. na naradzie lub szkoleniu?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w jednostce ustalono procedurę zgłoszeń wewnętrznych chroniącą osoby zgłaszające naruszenia prawa, zgodną z ustawą o ochronie sygnalistów?',
    'Jeżeli na rzecz jednostki wykonuje pracę zarobkową co najmniej 50 osób, czy ustalono procedurę zgłoszeń wewnętrznych zgodną z ustawą z dnia 14 czerwca 2024 r. o ochronie sygnalistów?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zgłoszone naruszenia zasad etycznych są wyjaśniane, a wyniki wyjaśnień i podjęte działania dokumentowane?',
    'Czy każde zgłoszone naruszenie zasad etycznych jest wyjaśniane?',
    'Czy wyniki wyjaśnień zgłoszonych naruszeń zasad etycznych i podjęte w ich następstwie działania są dokumentowane?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy osoby biorące udział w udzielaniu zamówień, naborach pracowników i kontrolach składają oświadczenia o braku konfliktu interesów?',
    'Czy osoby biorące udział w udzielaniu zamówień publicznych składają oświadczenia o braku konfliktu interesów?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w jednostce obowiązują znane pracownikom zasady przeciwdziałania mobbingowi i dyskryminacji?',
    'Czy pracownicy zostali zapoznani z obowiązującymi w jednostce zasadami przeciwdziałania mobbingowi i dyskryminacji?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy oświadczenia majątkowe są analizowane przez właściwe organy, a ich jawne części publikowane w Biuletynie Informacji Publicznej?',
    'Czy złożone oświadczenia majątkowe są analizowane przez właściwe organy?',
    'Czy jawne części oświadczeń majątkowych są publikowane w Biuletynie Informacji Publicznej?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy prawa pacjenta są znane personelowi i przestrzegane, a ich wykaz jest udostępniony w miejscach udzielania świadczeń?',
    'Czy personel został zapoznany z prawami pacjenta?',
    'Czy informacja o prawach pacjenta jest udostępniona w miejscach udzielania świadczeń?', 0);

-- A.2 Kompetencje zawodowe
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy nabór na wolne stanowiska jest otwarty i konkurencyjny, a jego przebieg udokumentowany?',
    'Czy nabór na wolne stanowiska jest otwarty i konkurencyjny?',
    'Czy przebieg naboru na wolne stanowiska jest udokumentowany, np. w protokole?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy potrzeby szkoleniowe pracowników są ustalane co najmniej raz w roku, a szkolenia planowane z ich uwzględnieniem?',
    'Czy szkolenia pracowników planuje się na podstawie potrzeb szkoleniowych ustalanych co najmniej raz w roku?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy przeprowadza się okresowe oceny pracowników, a ich wyniki wykorzystuje przy planowaniu rozwoju zawodowego?',
    'Czy wyniki okresowych ocen pracowników wykorzystuje się przy planowaniu ich rozwoju zawodowego?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy nowo zatrudnieni pracownicy odbywają szkolenie wstępne, w tym z bezpieczeństwa i higieny pracy oraz ochrony danych osobowych?',
    'Czy nowo zatrudnieni pracownicy odbywają szkolenie wstępne z bezpieczeństwa i higieny pracy przed dopuszczeniem do pracy?',
    'Czy nowo zatrudnieni pracownicy są szkoleni z ochrony danych osobowych przed dopuszczeniem do przetwarzania danych?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy obsługujący maszyny, urządzenia i pojazdy mają wymagane uprawnienia oraz aktualne badania lekarskie?',
    'Czy pracownicy obsługujący maszyny, urządzenia i pojazdy mają wymagane uprawnienia?',
    'Czy pracownicy obsługujący maszyny, urządzenia i pojazdy mają aktualne badania lekarskie wymagane na tych stanowiskach?', 0);
-- The qualifications for the post are asked by the common question; the one
-- of the teachers is about the classes they are given.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy nauczyciele mają kwalifikacje wymagane do zajmowania stanowiska i prowadzenia przydzielonych zajęć?',
    'Czy nauczyciele mają kwalifikacje wymagane do prowadzenia wszystkich przydzielonych im zajęć?',
    NULL, 0);
-- Qualifications are asked by the common question.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy osoby wykonujące zawody medyczne mają aktualne prawo wykonywania zawodu i kwalifikacje wymagane do udzielanych świadczeń?',
    'Czy osoby wykonujące zawody medyczne mają aktualne prawo wykonywania zawodu?',
    NULL, 0);

-- A.3 Struktura organizacyjna
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy struktura organizacyjna jest przeglądana i dostosowywana do zmian celów i zadań jednostki?',
    'Czy strukturę organizacyjną przegląda się przy zmianie celów i zadań jednostki?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy obsada stanowisk pozwala na terminowe i prawidłowe wykonywanie zadań jednostki?',
    'Czy obsadę stanowisk ocenia się okresowo na podstawie danych o obciążeniu komórek organizacyjnych, np. liczby prowadzonych spraw i zaległości?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy schemat organizacyjny jednostki jest aktualny i dostępny dla pracowników?',
    'Czy aktualny schemat organizacyjny jednostki jest dostępny dla pracowników?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy instytucja jest wpisana do rejestru instytucji kultury prowadzonego przez organizatora, a dane w rejestrze są aktualne?',
    'Czy dane instytucji w rejestrze instytucji kultury prowadzonym przez organizatora są aktualne?',
    NULL, 0);

-- A.4 Delegowanie uprawnień
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy upoważnienia są przeglądane i odwoływane niezwłocznie po zmianie stanowiska lub ustaniu zatrudnienia?',
    'Czy upoważnienia są odwoływane niezwłocznie po zmianie stanowiska lub ustaniu zatrudnienia osoby upoważnionej?',
    NULL, 0);
-- Written authorisations and their register are asked by the common
-- questions.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy upoważnienia do wydawania decyzji administracyjnych w imieniu organu są udzielane imiennie na piśmie i ewidencjonowane?',
    'Czy decyzje administracyjne w imieniu organu wydają wyłącznie pracownicy upoważnieni do tego imiennie na piśmie?',
    NULL, 0);

-- B.6 Określanie celów i zadań, monitorowanie i ocena ich realizacji
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w razie zagrożenia realizacji celu podejmuje się działania naprawcze, a przy zmianie warunków aktualizuje cele?',
    'Czy w razie zagrożenia realizacji celu podejmuje się działania naprawcze?',
    'Czy cele i zadania aktualizuje się przy istotnej zmianie warunków działania jednostki?', 0);

-- B.7 Identyfikacja ryzyka
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w identyfikacji ryzyka uczestniczą kierownicy komórek organizacyjnych i pracownicy wykonujący zadania?',
    'Czy w identyfikacji ryzyka uczestniczą kierownicy komórek organizacyjnych?',
    'Czy w identyfikacji ryzyka uczestniczą pracownicy wykonujący zadania, których ryzyko dotyczy?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy identyfikacja obejmuje ryzyka wewnętrzne i zewnętrzne, w tym ryzyko nadużyć i korupcji?',
    'Czy identyfikacja obejmuje ryzyka wewnętrzne i zewnętrzne?',
    'Czy identyfikacja obejmuje ryzyko nadużyć i korupcji?', 0);

-- B.8 Analiza ryzyka
-- The risks are documented in the register asked for under B.7.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy wyniki analizy ryzyka udokumentowano i przedstawiono kierownikowi jednostki?',
    'Czy wyniki analizy ryzyka przedstawiono kierownikowi jednostki?',
    NULL, 0);

-- B.9 Reakcja na ryzyko
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dla zaplanowanych działań wskazano osoby odpowiedzialne i terminy realizacji?',
    'Czy dla zaplanowanych działań wskazano osoby odpowiedzialne za ich realizację?',
    'Czy dla zaplanowanych działań wyznaczono terminy ich realizacji?', 0);

-- C.10 Dokumentowanie systemu kontroli zarządczej
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dokumentacja kontroli zarządczej jest spójna i aktualizowana po zmianie przepisów lub organizacji jednostki?',
    'Czy dokumentację kontroli zarządczej aktualizuje się po zmianie przepisów lub organizacji jednostki?',
    NULL, 0);
-- Asked under D.16, where the internal rules are made available.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dokumentacja kontroli zarządczej jest dostępna dla osób, którym jest potrzebna, np. w intranecie?',
    NULL,
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy jednostka stosuje zatwierdzone zasady obiegu, przechowywania i archiwizowania dokumentacji (instrukcję kancelaryjną i archiwalną)?',
    'Czy jednostka stosuje aktualną instrukcję kancelaryjną?',
    'Czy dokumentacja jest przechowywana i archiwizowana zgodnie z instrukcją w sprawie organizacji i zakresu działania archiwum zakładowego?', 0);

-- C.11 Nadzór
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dzienniki zajęć, także elektroniczne, są prowadzone na bieżąco i kontrolowane przez dyrektora?',
    'Czy dzienniki zajęć, także elektroniczne, są prowadzone na bieżąco?',
    'Czy dyrektor kontroluje prowadzenie dzienników zajęć?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy uchwały organu stanowiącego są wykonywane w terminach, a organ wykonawczy monitoruje ich realizację?',
    'Czy organ wykonawczy monitoruje terminowość wykonania uchwał organu stanowiącego?',
    NULL, 0);

-- C.12 Ciągłość działalności
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zastępcy mają wiedzę i uprawnienia potrzebne do wykonywania zadań osób zastępowanych?',
    'Czy zastępcy mają wiedzę potrzebną do wykonywania zadań osób zastępowanych?',
    'Czy zastępcy mają uprawnienia potrzebne do wykonywania zadań osób zastępowanych, np. upoważnienia i dostęp do systemów?', 0);
-- The fire rules ask for the practical evacuation check at least once in two
-- years, and only for some buildings.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy znają zasady ewakuacji, a próbną ewakuację przeprowadzono w wymaganym terminie?',
    'Czy pracownicy zostali zapoznani z zasadami ewakuacji z budynku, w którym pracują?',
    'Jeżeli przepisy przeciwpożarowe wymagają praktycznego sprawdzenia organizacji oraz warunków ewakuacji z budynku, czy przeprowadzono je w ciągu ostatnich dwóch lat?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zapewniono zastępstwo głównego księgowego i osób upoważnionych do dysponowania rachunkiem bankowym?',
    'Czy zapewniono zastępstwo głównego księgowego?',
    'Czy zapewniono zastępstwo osób upoważnionych do dysponowania rachunkiem bankowym?', 0);

-- C.13 Ochrona zasobów
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy składniki majątku ruchomego są ewidencjonowane i oznaczone numerami inwentarzowymi?',
    'Czy składniki majątku ruchomego są ewidencjonowane?',
    'Czy składniki majątku ruchomego są oznaczone numerami inwentarzowymi?', 0);
-- Protection against theft and damage is asked by the common question.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zbiory są przechowywane w warunkach chroniących je przed kradzieżą i zniszczeniem, z kontrolą temperatury i wilgotności?',
    'Czy w pomieszczeniach, w których przechowuje się zbiory, kontroluje się temperaturę i wilgotność?',
    NULL, 0);
-- Access to personal data is asked by the common question.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dostęp do dziennika elektronicznego oraz do danych osobowych uczniów i ich rodziców mają wyłącznie upoważnione osoby?',
    NULL,
    NULL, 0);
-- Access of the staff is asked by the common question; this one is about
-- giving the records out.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dokumentacja medyczna jest przechowywana w sposób zapewniający jej poufność i udostępniana wyłącznie osobom uprawnionym?',
    'Czy dokumentację medyczną udostępnia się wyłącznie osobom i podmiotom uprawnionym na podstawie przepisów o prawach pacjenta?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy produkty lecznicze i wyroby medyczne są ewidencjonowane, przechowywane we właściwych warunkach i kontrolowane pod względem terminów ważności?',
    'Czy produkty lecznicze i wyroby medyczne są ewidencjonowane?',
    'Czy produkty lecznicze i wyroby medyczne są przechowywane we właściwych warunkach i kontrolowane pod względem terminów ważności?', 0);

-- C.14 Szczegółowe mechanizmy kontroli dotyczące operacji finansowych i gospodarczych
-- Only budgetary units record the commitment of expenditure: asked below for
-- their type.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zobowiązania zaciąga się wyłącznie do wysokości kwot przewidzianych w planie finansowym, a zaangażowanie wydatków jest ewidencjonowane?',
    'Czy zobowiązania zaciąga się wyłącznie do wysokości kwot przewidzianych w planie finansowym?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zamówienia są udzielane zgodnie z ustawą – Prawo zamówień publicznych oraz wewnętrznym regulaminem udzielania zamówień?',
    'Czy zamówienia są udzielane zgodnie z ustawą – Prawo zamówień publicznych, a zamówienia o wartości poniżej progu jej stosowania zgodnie z wewnętrznym regulaminem udzielania zamówień?',
    NULL, 0);
-- The reports are asked under D.16.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy księgi rachunkowe są prowadzone rzetelnie, bezbłędnie i na bieżąco, a sprawozdania sporządzane na ich podstawie?',
    'Czy księgi rachunkowe są prowadzone rzetelnie, bezbłędnie, sprawdzalnie i bieżąco?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zmiany w planie finansowym jednostki wprowadzają wyłącznie osoby do tego upoważnione, a każda zmiana jest udokumentowana?',
    'Czy zmiany w planie finansowym jednostki są wprowadzane wyłącznie na podstawie udokumentowanych decyzji osób do tego upoważnionych?',
    NULL, 0);
-- Only local-government budgetary units may keep such an account.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dochody gromadzone na wydzielonym rachunku są wydatkowane wyłącznie na cele wskazane w uchwale organu stanowiącego?',
    'Jeżeli jednostka gromadzi dochody na wydzielonym rachunku, czy wydatkuje je wyłącznie na cele wskazane w uchwale organu stanowiącego jednostki samorządu terytorialnego?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Jeżeli jednostka gromadzi dochody na wydzielonym rachunku, czy wydatkuje je wyłącznie na cele wskazane w uchwale organu stanowiącego jednostki samorządu terytorialnego?',
    NULL,
    'Czy zaangażowanie wydatków budżetowych jest ewidencjonowane na bieżąco?', 1);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy ceny i opłaty za usługi zakładu są ustalane na podstawie kalkulacji kosztów i zatwierdzane przez właściwy organ?',
    'Czy ceny i opłaty za usługi zakładu są ustalane przez właściwy organ na podstawie kalkulacji kosztów?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy przychody z opłat za usługi są fakturowane i ewidencjonowane na bieżąco?',
    'Czy przychody z opłat za usługi są fakturowane na bieżąco?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy należności od odbiorców usług są monitorowane, a zaległości windykowane bez zbędnej zwłoki?',
    'Czy zaległe należności od odbiorców usług są windykowane bez zbędnej zwłoki?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dotacja przedmiotowa z budżetu jednostki samorządu terytorialnego jest rozliczana w terminie i w wysokości zgodnej z faktycznie wykonanymi usługami?',
    'Jeżeli zakład otrzymuje dotację przedmiotową z budżetu jednostki samorządu terytorialnego, czy rozlicza ją w wysokości odpowiadającej faktycznie wykonanym usługom?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dotacje celowe otrzymane od organizatora i z innych źródeł są wykorzystywane zgodnie z przeznaczeniem i rozliczane w terminie?',
    'Jeżeli instytucja otrzymuje dotacje celowe, czy wykorzystuje je zgodnie z przeznaczeniem?',
    'Jeżeli instytucja otrzymuje dotacje celowe, czy rozlicza je w terminie?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dotacje dla organizacji pozarządowych są udzielane w otwartych konkursach ofert i rozliczane zgodnie z zawartymi umowami?',
    'Czy dotacje dla organizacji pozarządowych są udzielane w trybie określonym w ustawie o działalności pożytku publicznego i o wolontariacie?',
    'Czy dotacje udzielone organizacjom pozarządowym są rozliczane zgodnie z zawartymi umowami?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zaległości z tytułu podatków i opłat lokalnych są egzekwowane, a ulgi w ich spłacie udzielane wyłącznie w trybie przewidzianym przepisami?',
    'Czy zaległości z tytułu podatków i opłat lokalnych są egzekwowane?',
    'Czy ulgi w spłacie podatków i opłat lokalnych są udzielane wyłącznie w trybie przewidzianym przepisami?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy świadczenia udzielone w ramach umów z Narodowym Funduszem Zdrowia są rozliczane rzetelnie i w terminach?',
    'Czy świadczenia udzielone w ramach umów z Narodowym Funduszem Zdrowia są rozliczane rzetelnie?',
    'Czy świadczenia udzielone w ramach umów z Narodowym Funduszem Zdrowia są rozliczane w terminach?', 0);

-- C.15 Mechanizmy kontroli dotyczące systemów informatycznych
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dostęp do systemów informatycznych jest przyznawany na podstawie upoważnień i odbierany niezwłocznie po ustaniu potrzeby?',
    'Czy dostęp do systemów informatycznych jest przyznawany na podstawie upoważnień?',
    'Czy dostęp do systemów informatycznych jest odbierany niezwłocznie po ustaniu potrzeby?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy każdy użytkownik pracuje w systemach pod własnym identyfikatorem, a hasła są zmieniane zgodnie z przyjętymi zasadami bezpieczeństwa?',
    'Czy każdy użytkownik pracuje w systemach pod własnym identyfikatorem?',
    'Czy hasła do systemów spełniają przyjęte w jednostce zasady bezpieczeństwa?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy kopie zapasowe danych są wykonywane regularnie, a możliwość odtworzenia z nich danych jest sprawdzana?',
    'Czy kopie zapasowe danych są wykonywane regularnie?',
    'Czy możliwość odtworzenia danych z kopii zapasowych jest okresowo sprawdzana?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy komputery i serwery są chronione oprogramowaniem antywirusowym i na bieżąco aktualizowane?',
    'Czy komputery i serwery są chronione oprogramowaniem antywirusowym?',
    'Czy oprogramowanie komputerów i serwerów jest na bieżąco aktualizowane?', 0);
-- Not the internal audit of the public finance act, which not every unit has.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy co najmniej raz w roku przeprowadza się audyt wewnętrzny bezpieczeństwa informacji?',
    'Czy co najmniej raz w roku przeprowadza się audyt bezpieczeństwa informacji wymagany przez Krajowe Ramy Interoperacyjności?',
    NULL, 0);

-- D.16 Bieżąca informacja
-- One question instead of two that could only be answered as opinions.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy kierownictwo otrzymuje w odpowiednim czasie informacje potrzebne do podejmowania decyzji?',
    'Czy ustalono, jakie informacje, w jakiej formie i w jakich terminach komórki organizacyjne przekazują kierownictwu jednostki?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy informacje przekazywane kierownictwu są rzetelne i mają właściwą formę?',
    NULL,
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zarządzenia i procedury wewnętrzne są dostępne dla pracowników w jednym miejscu, np. w intranecie?',
    'Czy zarządzenia, procedury wewnętrzne i inna dokumentacja kontroli zarządczej są dostępne dla pracowników w jednym miejscu, np. w intranecie?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy sprawozdania budżetowe i finansowe są sporządzane rzetelnie i przekazywane w terminach?',
    'Czy sprawozdania budżetowe i finansowe są przekazywane w terminach?',
    'Czy dane w sprawozdaniach budżetowych i finansowych są przed przekazaniem uzgadniane z księgami rachunkowymi?', 0);
-- Asked now of every unit type.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy sprawozdania budżetowe z wykonania planu dochodów i wydatków są przed przekazaniem uzgadniane z księgami rachunkowymi?',
    NULL,
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy dane szkoły lub placówki w Systemie Informacji Oświatowej są aktualizowane w terminach i zgodne z dokumentacją?',
    'Czy dane szkoły lub placówki w Systemie Informacji Oświatowej są aktualizowane w terminach?',
    'Czy dane szkoły lub placówki w Systemie Informacji Oświatowej są zgodne z dokumentacją?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy listy oczekujących na udzielenie świadczeń są prowadzone według kryteriów medycznych i na bieżąco aktualizowane?',
    'Czy listy oczekujących na udzielenie świadczeń są prowadzone według kryteriów medycznych?',
    'Czy listy oczekujących na udzielenie świadczeń są na bieżąco aktualizowane?', 0);

-- D.17 Komunikacja wewnętrzna
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy ustalenia narad są dokumentowane i przekazywane pracownikom, których dotyczą?',
    'Czy ustalenia narad są dokumentowane?',
    'Czy ustalenia narad są przekazywane pracownikom, których dotyczą?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy mogą przekazywać kierownictwu uwagi i propozycje usprawnień?',
    'Czy ustalono sposób, w jaki pracownicy mogą przekazywać kierownictwu uwagi i propozycje usprawnień?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pracownicy znają cele jednostki i ryzyka zagrażające ich osiągnięciu?',
    'Czy pracownicy zostali zapoznani z celami jednostki na dany rok?',
    'Czy pracownicy zostali poinformowani o istotnych ryzykach zagrażających osiągnięciu celów jednostki?', 0);

-- D.18 Komunikacja zewnętrzna
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy jednostka prowadzi Biuletyn Informacji Publicznej i aktualizuje go na bieżąco?',
    'Czy informacje w Biuletynie Informacji Publicznej jednostki są aktualizowane na bieżąco?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy skargi i wnioski są ewidencjonowane i rozpatrywane w terminie?',
    'Czy skargi i wnioski są rozpatrywane w terminie?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy jednostka zapewnia dostępność cyfrową strony internetowej oraz dostępność architektoniczną i informacyjno-komunikacyjną osobom ze szczególnymi potrzebami?',
    'Czy strona internetowa jednostki spełnia wymagania dostępności cyfrowej?',
    'Czy jednostka zapewnia osobom ze szczególnymi potrzebami dostępność architektoniczną i informacyjno-komunikacyjną?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy reklamacje odbiorców usług są rejestrowane i rozpatrywane w ustalonym terminie?',
    'Czy reklamacje odbiorców usług są rozpatrywane w ustalonym terminie?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy obrady sesji organu stanowiącego są transmitowane i utrwalane, a nagrania udostępniane w Biuletynie Informacji Publicznej?',
    'Czy obrady sesji organu stanowiącego są transmitowane i utrwalane za pomocą urządzeń rejestrujących obraz i dźwięk?',
    'Czy nagrania obrad sesji organu stanowiącego są udostępniane w Biuletynie Informacji Publicznej?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy pacjent otrzymuje informację o stanie zdrowia i proponowanym leczeniu, a jego zgoda na udzielenie świadczenia jest dokumentowana?',
    'Czy pacjent otrzymuje informację o stanie zdrowia i proponowanym leczeniu?',
    'Czy zgoda pacjenta na udzielenie świadczenia jest dokumentowana?', 0);

-- E.19 Monitorowanie systemu kontroli zarządczej
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy wyniki monitorowania są dokumentowane i przekazywane kierownikowi jednostki?',
    'Czy wyniki monitorowania są dokumentowane?',
    'Czy wyniki monitorowania są przekazywane kierownikowi jednostki?', 0);
-- The monitoring of goals and of the responses to risk is asked under B.6 and
-- B.9.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy monitorowanie obejmuje realizację celów i zadań oraz działań zaplanowanych w reakcji na ryzyko?',
    NULL,
    NULL, 0);
-- The yearly assessment is the self-assessment of E.20.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy ocenę funkcjonowania kontroli zarządczej przeprowadza się co najmniej raz w roku?',
    NULL,
    NULL, 0);
-- The report on the state of the local government moves from E.22 to E.19.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy organ wykonawczy przedstawia organowi stanowiącemu coroczny raport o stanie jednostki samorządu terytorialnego?',
    NULL,
    NULL, 0);
-- It sums up how the policies, programmes and resolutions were carried out in
-- the year.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy przy monitorowaniu korzysta się z list kontrolnych lub innych udokumentowanych narzędzi?',
    NULL,
    'Czy organ wykonawczy przedstawia organowi stanowiącemu coroczny raport o stanie jednostki samorządu terytorialnego?', 5);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zdarzenia niepożądane są rejestrowane i analizowane w celu zapobiegania ich powtórzeniu?',
    'Czy zdarzenia niepożądane są rejestrowane?',
    'Czy zarejestrowane zdarzenia niepożądane są analizowane w celu zapobiegania ich powtórzeniu?', 0);

-- E.20 Samoocena
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w samoocenie uczestniczyli kierownicy i pracownicy jednostki?',
    'Czy w samoocenie uczestniczyli kierownicy komórek organizacyjnych?',
    'Czy w samoocenie uczestniczyli pracownicy jednostki?', 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy wyniki samooceny opracowano i przedstawiono kierownikowi jednostki?',
    'Czy opracowane wyniki samooceny przedstawiono kierownikowi jednostki?',
    NULL, 0);

-- E.21 Audyt wewnętrzny: only where it is carried out
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy audyt wewnętrzny jest prowadzony w jednostce lub dla jednostki zgodnie z ustawą o finansach publicznych?',
    'Jeżeli jednostka jest obowiązana do prowadzenia audytu wewnętrznego, czy jest on prowadzony w jednostce lub dla jednostki zgodnie z ustawą o finansach publicznych?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy plan audytu na dany rok sporządzono na podstawie analizy ryzyka?',
    'Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy plan audytu na dany rok sporządzono na podstawie analizy ryzyka?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy audytorowi wewnętrznemu zapewniono niezależność organizacyjną i funkcjonalną?',
    'Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy audytorowi wewnętrznemu zapewniono niezależność organizacyjną i funkcjonalną?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy audytor ma dostęp do wszystkich dokumentów i informacji potrzebnych do przeprowadzenia audytu?',
    'Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy audytor wewnętrzny ma dostęp do wszystkich dokumentów i informacji potrzebnych do przeprowadzenia audytu?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy zalecenia audytu wewnętrznego są wdrażane w ustalonych terminach?',
    'Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy zalecenia audytu wewnętrznego są wdrażane w ustalonych terminach?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy kierownik jednostki otrzymuje sprawozdanie z wykonania planu audytu za poprzedni rok?',
    'Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy kierownik jednostki otrzymuje sprawozdanie z wykonania planu audytu za poprzedni rok?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy wyniki audytu wewnętrznego wykorzystuje się przy ocenie kontroli zarządczej?',
    'Jeżeli w jednostce lub dla jednostki prowadzony jest audyt wewnętrzny, czy wyniki audytu wewnętrznego wykorzystuje się przy ocenie stanu kontroli zarządczej?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy audyt wewnętrzny obejmuje także jednostki organizacyjne jednostki samorządu terytorialnego?',
    'Jeżeli w jednostce samorządu terytorialnego prowadzony jest audyt wewnętrzny, czy obejmuje on także jej jednostki organizacyjne?',
    NULL, 0);

-- E.22 Uzyskanie zapewnienia o stanie kontroli zarządczej
-- One question for the sources of the assurance: the internal audit is asked
-- under E.21, the external controls below.
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy kierownik jednostki uzyskuje zapewnienie o stanie kontroli zarządczej z wyników monitorowania, samooceny, audytu wewnętrznego i kontroli?',
    'Czy oświadczenie o stanie kontroli zarządczej opiera się na udokumentowanych źródłach informacji, np. wynikach monitorowania i samooceny?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy oświadczenie o stanie kontroli zarządczej opiera się na udokumentowanych źródłach informacji?',
    NULL,
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy oświadczenie o stanie kontroli zarządczej za poprzedni rok sporządzono i podpisano w terminie?',
    'Czy oświadczenie o stanie kontroli zarządczej za poprzedni rok podpisano w terminie?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy w oświadczeniu wskazano zastrzeżenia dotyczące kontroli zarządczej i działania planowane w celu jej poprawy?',
    'Jeżeli w oświadczeniu o stanie kontroli zarządczej zgłoszono zastrzeżenia, czy wskazano w nim działania planowane w celu poprawy kontroli zarządczej?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy działania zaplanowane w poprzednim oświadczeniu zostały zrealizowane?',
    'Jeżeli w poprzednim oświadczeniu o stanie kontroli zarządczej zaplanowano działania, czy zostały one zrealizowane?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy oświadczenie lub informację o stanie kontroli zarządczej przekazano w terminie organowi, który tego wymaga?',
    'Jeżeli oświadczenie lub informację o stanie kontroli zarządczej trzeba przekazać innemu organowi, czy przekazano je w terminie?',
    NULL, 0);
EXECUTE PROCEDURE ZMIEN_PYTANIE_LISTY(
    'Czy roczne sprawozdanie finansowe instytucji zostało przedłożone organizatorowi i przez niego zatwierdzone?',
    'Czy roczne sprawozdanie finansowe instytucji zatwierdził organizator?',
    NULL, 0);

DROP PROCEDURE ZMIEN_PYTANIE_LISTY;
