-- Survey questions that every person asked can answer, and answer once.
--
-- Questions about tasks that not every employee has become conditional, as
-- those on revenues and on the National Health Fund did: the grants and
-- the takings of a culture institution and the settlement of its grant, the
-- services of a budgetary establishment that it charges for. A person whom
-- the condition does not concern leaves the question unanswered, and the
-- summary's shares count only the answers given.
--
-- The manager of a budgetary establishment's cell was asked whether its
-- costs are covered by the establishment's revenues, which the law makes so
-- for every establishment: he is asked instead about the check he makes
-- himself, the substantive check of its invoices before payment.
--
-- The managers of a local government's organisational units name the
-- executive as art. 69 of the public finance act does, one way in every
-- question, and are asked three different things: the results of outside
-- controls, weaknesses as soon as found, and their unit's statement in the
-- set term (the information for the statement and the statement were asked
-- as two questions).
--
-- Filled surveys keep their own copies of the questions. A question is
-- changed only where it stands unchanged, in its kind and in the summary
-- kind that numbers its questions alike, and the script may run again.

-- Culture institutions: administration (kind 2) and subject-matter (3)
-- employees and their summaries (4, 5).
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Jeżeli na Pana/Pani zadania przeznaczono środki z dotacji celowych lub grantów, czy są one wydatkowane zgodnie z umową?'
WHERE STATUS IN (2, 4, 3, 5) AND PYTANIE = 'Czy środki z dotacji celowych i grantów przeznaczone na Pana/Pani zadania są wydatkowane zgodnie z umową?';
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Jeżeli do Pana/Pani zadań należy pobieranie wpływów ze sprzedaży biletów, udostępniania zbiorów lub wynajmu sal, czy są one dokumentowane i uzgadniane z ewidencją księgową?'
WHERE STATUS IN (2, 4) AND PYTANIE = 'Czy wpływy ze sprzedaży biletów, udostępniania zbiorów i wynajmu sal są dokumentowane i uzgadniane z ewidencją księgową?';
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Jeżeli do Pana/Pani zadań należy przygotowanie rozliczenia dotacji otrzymanej od organizatora, czy jest ono przygotowywane na podstawie dokumentów źródłowych i w terminie?'
WHERE STATUS IN (2, 4) AND PYTANIE = 'Czy rozliczenie dotacji otrzymanej od organizatora jest przygotowywane na podstawie dokumentów źródłowych i w terminie?';

-- Local-government budgetary establishments: employees (kind 17) and their
-- summary (18).
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Jeżeli wykonuje Pan/Pani usługi, za które zakład pobiera opłaty, czy są one dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?'
WHERE STATUS IN (17, 18) AND PYTANIE = 'Czy usługi wykonane przez Pana/Panią są dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?';

-- Local-government budgetary establishments: managers (kind 16).
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Czy faktury i rachunki dotyczące kosztów kierowanej przez Pana/Panią komórki są przed zapłatą sprawdzane pod względem merytorycznym?'
WHERE STATUS IN (16) AND PYTANIE = 'Czy koszty działalności kierowanej przez Pana/Panią komórki są pokrywane z przychodów zakładu?';

-- Local governments: managers of the organisational units (kind 15) and
-- their summary (14).
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa wyniki kontroli zewnętrznych przeprowadzonych w kierowanej jednostce i informacje o wykonaniu zaleceń pokontrolnych?'
WHERE STATUS IN (15, 14) AND PYTANIE = 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej jednostki samorządu terytorialnego?';
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa istotne słabości kontroli zarządczej w kierowanej jednostce niezwłocznie po ich stwierdzeniu, nie czekając na oświadczenie o stanie kontroli zarządczej?'
WHERE STATUS IN (15, 14) AND PYTANIE = 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej jednostki samorządu terytorialnego?';
UPDATE ANKIETY_SZABLONY SET PYTANIE = 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa w ustalonym terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?'
WHERE STATUS IN (15, 14) AND PYTANIE = 'Czy przekazuje Pan/Pani organowi wykonawczemu jednostki samorządu terytorialnego w terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?';
