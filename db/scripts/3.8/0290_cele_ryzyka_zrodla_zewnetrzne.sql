-- Goal templates and sample risks a unit can adopt as they stand.
--
-- A share of events "recorded in the register and handled" that counts the
-- events of that same register always reads 100 %: the events are now those
-- known from a source outside the register (calls to the emergency medical
-- service, the police or the fire service, parents' or users' reports, the
-- first-aid log, the documentation of the medical cover of an event). The
-- accidents counted beside them are those to which the emergency medical
-- team was called, not every first aid the staff give and record
-- themselves.
--
-- The health-care templates that assume a hospital with a contract with the
-- National Health Fund (waiting times, the contract, hospital infections,
-- hospital records, antibiotics per patient-day) move from every health-care
-- unit to the subtype they fit, as the school templates did. The templates
-- shared by kindergartens and schools speak of children and pupils.
--
-- The sample risk on the standards of protection of minors is meant for
-- every unit that works with children, not for schools only, and names the
-- checks of the staff as the act requires them.
--
-- Goal templates and sample risks are only copied as text into the user's
-- records: nothing refers to their rows by key. Rows are found by their
-- text, so that a database whose catalogue has other keys is changed alike,
-- and the script may run again.

-- Shares of events: a source outside the register ----------------------------

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków znanych ze zgłoszeń rodziców, z wezwań pogotowia ratunkowego lub policji albo z rejestru udzielonej pierwszej pomocy, które odnotowano w rejestrze zdarzeń, wyjaśniono i o których poinformowano rodziców (%)'
WHERE NAZWA = 'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków, które odnotowano, wyjaśniono i o których poinformowano rodziców (%)';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek wypadków na obiektach znanych z wezwań zespołu ratownictwa medycznego, z rejestru udzielonej pierwszej pomocy lub ze zgłoszeń użytkowników, które wpisano do rejestru zdarzeń i przeanalizowano (%)'
WHERE NAZWA = 'Odsetek wypadków i zdarzeń niebezpiecznych na obiektach, które wpisano do rejestru zdarzeń i przeanalizowano (%)';

UPDATE CELE_SZABLONY
SET MECHANIZMY = 'Rejestr zdarzeń porównywany z rejestrem udzielonej pierwszej pomocy i z wezwaniami zespołu ratownictwa medycznego, analiza przyczyn, naprawa lub wyłączenie urządzeń, informacja dla ratowników i obsługi'
WHERE MECHANIZMY = 'Rejestr zdarzeń, analiza przyczyn, naprawa lub wyłączenie urządzeń, informacja dla ratowników i obsługi';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zdarzeń zagrażających bezpieczeństwu uczestników wydarzeń znanych z dokumentacji zabezpieczenia medycznego, z interwencji policji lub straży pożarnej albo ze zgłoszeń uczestników, które opisano w sprawozdaniu z przebiegu wydarzenia i przeanalizowano przed kolejnym wydarzeniem (%)'
WHERE NAZWA = 'Odsetek zdarzeń zagrażających bezpieczeństwu uczestników, które opisano w sprawozdaniu z przebiegu wydarzenia i przeanalizowano przed kolejnym wydarzeniem (%)';

UPDATE CELE_SZABLONY
SET MECHANIZMY = 'Sprawozdanie z przebiegu wydarzenia porównywane z dokumentacją zabezpieczenia medycznego i z informacjami policji i straży pożarnej, omówienie ze służbą porządkową, aktualizacja planu zabezpieczenia'
WHERE MECHANIZMY = 'Sprawozdanie z przebiegu wydarzenia, omówienie ze służbą porządkową, aktualizacja planu zabezpieczenia';

-- Accidents: those to which the emergency medical team was called -----------

UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba wypadków użytkowników obiektów, do których wezwano zespół ratownictwa medycznego'
WHERE NAZWA = 'Liczba wypadków użytkowników obiektów, w których potrzebna była pomoc medyczna';

UPDATE CELE_SZABLONY
SET NAZWA = 'Liczba wypadków uczestników wydarzeń, do których wezwano zespół ratownictwa medycznego'
WHERE NAZWA = 'Liczba wypadków uczestników wydarzeń, w których potrzebna była pomoc medyczna';

-- Templates of hospitals with a contract with the Fund -----------------------

INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
SELECT CSZ.CEL, CSZ.NAZWA, CSZ.PLANOWANA_WARTOSC, CSZ.ZADANIE, CSZ.RYZYKO, CSZ.MECHANIZMY, 6, S.ID, CSZ.VER
FROM CELE_SZABLONY CSZ
JOIN PODRODZAJE_JEDNOSTEK S ON S.FK_RJD_PRJD = 6 AND S.NAZWA = 'samodzielny publiczny zakład opieki zdrowotnej'
WHERE CSZ.FK_RJD_CSZ = 6 AND CSZ.FK_PRJD_CSZ = 0
  AND CSZ.NAZWA IN ('Średni czas oczekiwania na świadczenie dla pacjentów w stanie stabilnym (dni)',
                    'Stopień wykonania umowy z Narodowym Funduszem Zdrowia (%)',
                    'Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji',
                    'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych (%)',
                    'Odsetek skontrolowanych historii choroby bez istotnych braków (%)',
                    'Zużycie antybiotyków na 100 osobodni w porównaniu z rokiem poprzednim (%)')
  AND NOT EXISTS (SELECT 1 FROM CELE_SZABLONY X WHERE X.FK_RJD_CSZ = 6 AND X.FK_PRJD_CSZ = S.ID
                  AND X.NAZWA = CSZ.NAZWA AND X.CEL = CSZ.CEL)
ORDER BY S.ID, CSZ.ID;

DELETE FROM CELE_SZABLONY
WHERE FK_RJD_CSZ = 6 AND FK_PRJD_CSZ = 0
  AND EXISTS (SELECT 1 FROM CELE_SZABLONY X WHERE X.FK_RJD_CSZ = 6 AND X.FK_PRJD_CSZ <> 0
              AND X.NAZWA = CELE_SZABLONY.NAZWA AND X.CEL = CELE_SZABLONY.CEL)
  AND NAZWA IN ('Średni czas oczekiwania na świadczenie dla pacjentów w stanie stabilnym (dni)',
                'Stopień wykonania umowy z Narodowym Funduszem Zdrowia (%)',
                'Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji',
                'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych (%)',
                'Odsetek skontrolowanych historii choroby bez istotnych braków (%)',
                'Zużycie antybiotyków na 100 osobodni w porównaniu z rokiem poprzednim (%)');

-- Templates kindergartens share with schools ---------------------------------

UPDATE CELE_SZABLONY
SET CEL = 'Wysoka frekwencja dzieci i uczniów',
    NAZWA = 'Średnia frekwencja dzieci i uczniów na zajęciach (%)',
    RYZYKO = 'Niespełnianie obowiązku rocznego przygotowania przedszkolnego, obowiązku szkolnego lub obowiązku nauki'
WHERE FK_RJD_CSZ = 4 AND FK_PRJD_CSZ = 0
  AND CEL = 'Wysoka frekwencja uczniów' AND NAZWA = 'Średnia frekwencja uczniów na zajęciach (%)';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek dzieci i uczniów z opinią lub orzeczeniem objętych zaleconymi formami pomocy (%)',
    RYZYKO = 'Nieobjęcie dziecka lub ucznia pomocą zaleconą w opinii lub orzeczeniu'
WHERE FK_RJD_CSZ = 4 AND FK_PRJD_CSZ = 0
  AND NAZWA = 'Odsetek uczniów z opinią lub orzeczeniem objętych zaleconymi formami pomocy (%)';

UPDATE CELE_SZABLONY
SET RYZYKO = 'Wypadek dziecka lub ucznia na terenie jednostki'
WHERE FK_RJD_CSZ = 4 AND FK_PRJD_CSZ = 0
  AND NAZWA = 'Liczba ciężkich wypadków dzieci i uczniów na terenie jednostki' AND RYZYKO = 'Wypadek ucznia na terenie placówki';

-- Protection of minors wherever a unit works with children -------------------

UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = '[Oświata, Kultura, Ochrona zdrowia, Usługi komunalne] Niewdrożenie standardów ochrony małoletnich',
    CZYNNIK = 'Brak przyjętych standardów ochrony małoletnich, ich nieopublikowanie, brak ich przeglądu lub ich nieznajomość przez personel; niesprawdzanie osób przed zatrudnieniem lub dopuszczeniem do działalności z udziałem dzieci w Rejestrze Sprawców Przestępstw na Tle Seksualnym (w rejestrze z dostępem ograniczonym i w rejestrze publicznym) i nieuzyskiwanie informacji z Krajowego Rejestru Karnego; brak procedury reagowania na krzywdzenie dziecka; brak osoby odpowiedzialnej za przyjmowanie zgłoszeń.'
WHERE RYZYKO IN ('[Oświata] Niewdrożenie standardów ochrony małoletnich', 'Niewdrożenie standardów ochrony małoletnich');
