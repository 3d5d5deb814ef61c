-- Sample risks and goal templates a unit can adopt as they stand.
--
-- The sample risk on the standards of protection of minors concerns every
-- unit where minors stay or may stay, whatever its type: it carries no
-- label of a type, and its factors name the two registers that art. 21 of
-- the act of 13 May 2016 on counteracting threats of sexual offences and
-- protecting minors names since 15 February 2024, and the information from
-- the National Criminal Register that the person presents.
--
-- The shares of events counted against a source outside the register say
-- that the source is where all the events are known from: the events are
-- counted "among all such events known from ...", so that the source cannot
-- be read as describing the pupils, the facilities or the participants. The
-- emergency service is the emergency medical team, and the pupils' register
-- of events says, as the others do, what it is compared with.
--
-- Hospital infections and antibiotics per patient-day are measured where
-- patients stay in beds: an independent public health-care unit that runs a
-- hospital gets a subtype of its own, with the templates of every such unit
-- and those of a hospital; an outpatient one keeps its templates without
-- the hospital's. A proceeding keeps the subtype it has.
--
-- Goal templates and sample risks are only copied as text into the user's
-- records: nothing refers to their rows by key. Rows are found by their
-- text, and the script may run again.

-- Protection of minors ---------------------------------------------------------

UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = 'Niewdrożenie standardów ochrony małoletnich',
    CZYNNIK = 'Brak przyjętych standardów ochrony małoletnich, ich nieopublikowanie, brak ich przeglądu lub ich nieznajomość przez personel; zatrudnianie lub dopuszczanie osób do pracy z małoletnimi bez sprawdzenia, czy ich dane nie są zamieszczone w Rejestrze z dostępem ograniczonym ani w Rejestrze osób, w stosunku do których Państwowa Komisja do spraw przeciwdziałania wykorzystaniu seksualnemu małoletnich poniżej lat 15 wydała postanowienie o wpisie w Rejestrze, i bez informacji z Krajowego Rejestru Karnego przedstawionej przez te osoby; brak procedury reagowania na krzywdzenie dziecka; brak osoby odpowiedzialnej za przyjmowanie zgłoszeń.'
WHERE RYZYKO IN ('[Oświata, Kultura, Ochrona zdrowia, Usługi komunalne] Niewdrożenie standardów ochrony małoletnich',
                 '[Oświata] Niewdrożenie standardów ochrony małoletnich',
                 'Niewdrożenie standardów ochrony małoletnich')
  AND CZYNNIK CONTAINING 'w rejestrze publicznym';

UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = 'Niewdrożenie standardów ochrony małoletnich'
WHERE RYZYKO = '[Oświata, Kultura, Ochrona zdrowia, Usługi komunalne] Niewdrożenie standardów ochrony małoletnich';

-- Shares of events against all the events known from outside -----------------

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków, które odnotowano w rejestrze zdarzeń, wyjaśniono i o których poinformowano rodziców, wśród wszystkich takich zdarzeń znanych ze zgłoszeń rodziców, z wezwań zespołu ratownictwa medycznego lub policji albo z rejestru udzielonej pierwszej pomocy (%)'
WHERE NAZWA = 'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków znanych ze zgłoszeń rodziców, z wezwań pogotowia ratunkowego lub policji albo z rejestru udzielonej pierwszej pomocy, które odnotowano w rejestrze zdarzeń, wyjaśniono i o których poinformowano rodziców (%)';

UPDATE CELE_SZABLONY
SET MECHANIZMY = 'Rejestr zdarzeń porównywany ze zgłoszeniami rodziców, z rejestrem udzielonej pierwszej pomocy i z wezwaniami zespołu ratownictwa medycznego i policji, regulamin placówki, dyżury nocne, ewidencja wyjść, kontakt z rodzicami'
WHERE MECHANIZMY = 'Regulamin placówki, dyżury nocne, ewidencja wyjść, kontakt z rodzicami'
  AND NAZWA STARTING WITH 'Odsetek zdarzeń naruszających bezpieczeństwo wychowanków';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek wypadków na obiektach, które wpisano do rejestru zdarzeń i przeanalizowano, wśród wszystkich wypadków znanych z wezwań zespołu ratownictwa medycznego, z rejestru udzielonej pierwszej pomocy lub ze zgłoszeń użytkowników (%)'
WHERE NAZWA = 'Odsetek wypadków na obiektach znanych z wezwań zespołu ratownictwa medycznego, z rejestru udzielonej pierwszej pomocy lub ze zgłoszeń użytkowników, które wpisano do rejestru zdarzeń i przeanalizowano (%)';

UPDATE CELE_SZABLONY
SET NAZWA = 'Odsetek zdarzeń zagrażających bezpieczeństwu uczestników wydarzeń, które opisano w sprawozdaniu z przebiegu wydarzenia i przeanalizowano przed kolejnym wydarzeniem, wśród wszystkich takich zdarzeń znanych z dokumentacji zabezpieczenia medycznego, z interwencji policji lub straży pożarnej albo ze zgłoszeń uczestników (%)'
WHERE NAZWA = 'Odsetek zdarzeń zagrażających bezpieczeństwu uczestników wydarzeń znanych z dokumentacji zabezpieczenia medycznego, z interwencji policji lub straży pożarnej albo ze zgłoszeń uczestników, które opisano w sprawozdaniu z przebiegu wydarzenia i przeanalizowano przed kolejnym wydarzeniem (%)';

-- Hospital measures where there are beds ---------------------------------------

INSERT INTO PODRODZAJE_JEDNOSTEK (NAZWA, FK_RJD_PRJD)
SELECT 'samodzielny publiczny zakład opieki zdrowotnej prowadzący szpital', 6 FROM RDB$DATABASE
WHERE NOT EXISTS (SELECT 1 FROM PODRODZAJE_JEDNOSTEK WHERE FK_RJD_PRJD = 6
                  AND NAZWA = 'samodzielny publiczny zakład opieki zdrowotnej prowadzący szpital');

-- Every template of an independent public health-care unit, the hospital's
-- among them.
INSERT INTO CELE_SZABLONY (CEL, NAZWA, PLANOWANA_WARTOSC, ZADANIE, RYZYKO, MECHANIZMY, FK_RJD_CSZ, FK_PRJD_CSZ, VER)
SELECT CSZ.CEL, CSZ.NAZWA, CSZ.PLANOWANA_WARTOSC, CSZ.ZADANIE, CSZ.RYZYKO, CSZ.MECHANIZMY, 6, H.ID, CSZ.VER
FROM CELE_SZABLONY CSZ
JOIN PODRODZAJE_JEDNOSTEK S ON S.ID = CSZ.FK_PRJD_CSZ AND S.FK_RJD_PRJD = 6
    AND S.NAZWA = 'samodzielny publiczny zakład opieki zdrowotnej'
JOIN PODRODZAJE_JEDNOSTEK H ON H.FK_RJD_PRJD = 6
    AND H.NAZWA = 'samodzielny publiczny zakład opieki zdrowotnej prowadzący szpital'
WHERE CSZ.FK_RJD_CSZ = 6
  AND NOT EXISTS (SELECT 1 FROM CELE_SZABLONY X WHERE X.FK_RJD_CSZ = 6 AND X.FK_PRJD_CSZ = H.ID
                  AND X.NAZWA = CSZ.NAZWA AND X.CEL = CSZ.CEL AND COALESCE(X.VER, 0) = COALESCE(CSZ.VER, 0))
ORDER BY CSZ.ID;

DELETE FROM CELE_SZABLONY
WHERE FK_RJD_CSZ = 6
  AND FK_PRJD_CSZ IN (SELECT ID FROM PODRODZAJE_JEDNOSTEK WHERE FK_RJD_PRJD = 6
                      AND NAZWA = 'samodzielny publiczny zakład opieki zdrowotnej')
  AND NAZWA IN ('Liczba rozpoznanych zakażeń szpitalnych na 100 hospitalizacji',
                'Odsetek rozpoznanych zakażeń szpitalnych zarejestrowanych i przeanalizowanych przez zespół kontroli zakażeń szpitalnych (%)',
                'Zużycie antybiotyków na 100 osobodni w porównaniu z rokiem poprzednim (%)');
