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
-- changed only where it stands unchanged, and the script may run again.

SET TERM ^ ;

-- Rewords one question of a survey kind (ANKIETY_SZABLONY.STATUS) wherever
-- it stands unchanged; DALEJ, when given, is a question added right after
-- it in the same version, the questions after it moving one number on. A
-- summary kind numbers its questions as its individual kind does, so both
-- are changed alike.
CREATE OR ALTER PROCEDURE ZMIEN_PYTANIE_ANKIETY (
    RODZAJ SMALLINT, STARE VARCHAR(1000), NOWE VARCHAR(1000), DALEJ VARCHAR(1000))
AS
    DECLARE id INTEGER;
    DECLARE numer INTEGER;
    DECLARE ver INTEGER;
    DECLARE rjd INTEGER;
BEGIN
    FOR SELECT ID, NUMER, COALESCE(VER, 0), FK_ASZ_RJD FROM ANKIETY_SZABLONY
        WHERE STATUS = :RODZAJ AND PYTANIE = :STARE
        ORDER BY ID
        INTO :id, :numer, :ver, :rjd
    DO
    BEGIN
        UPDATE ANKIETY_SZABLONY SET PYTANIE = :NOWE WHERE ID = :id;
        IF (DALEJ IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ANKIETY_SZABLONY WHERE STATUS = :RODZAJ
                                             AND COALESCE(VER, 0) = :ver AND PYTANIE = :DALEJ)) THEN
        BEGIN
            UPDATE ANKIETY_SZABLONY SET NUMER = NUMER + 1
            WHERE STATUS = :RODZAJ AND COALESCE(VER, 0) = :ver AND NUMER > :numer;
            INSERT INTO ANKIETY_SZABLONY (STATUS, NUMER, PYTANIE, VER, FK_ASZ_RJD)
            VALUES (:RODZAJ, :numer + 1, :DALEJ, :ver, :rjd);
        END
    END
END^

SET TERM ; ^


-- Culture institutions: administration (kind 2) and subject-matter (3) employees and their summaries (4, 5).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(2, 'Czy środki z dotacji celowych i grantów przeznaczone na Pana/Pani zadania są wydatkowane zgodnie z umową?', 'Jeżeli na Pana/Pani zadania przeznaczono środki z dotacji celowych lub grantów, czy są one wydatkowane zgodnie z umową?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(4, 'Czy środki z dotacji celowych i grantów przeznaczone na Pana/Pani zadania są wydatkowane zgodnie z umową?', 'Jeżeli na Pana/Pani zadania przeznaczono środki z dotacji celowych lub grantów, czy są one wydatkowane zgodnie z umową?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(3, 'Czy środki z dotacji celowych i grantów przeznaczone na Pana/Pani zadania są wydatkowane zgodnie z umową?', 'Jeżeli na Pana/Pani zadania przeznaczono środki z dotacji celowych lub grantów, czy są one wydatkowane zgodnie z umową?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(5, 'Czy środki z dotacji celowych i grantów przeznaczone na Pana/Pani zadania są wydatkowane zgodnie z umową?', 'Jeżeli na Pana/Pani zadania przeznaczono środki z dotacji celowych lub grantów, czy są one wydatkowane zgodnie z umową?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(2, 'Czy wpływy ze sprzedaży biletów, udostępniania zbiorów i wynajmu sal są dokumentowane i uzgadniane z ewidencją księgową?', 'Jeżeli do Pana/Pani zadań należy pobieranie wpływów ze sprzedaży biletów, udostępniania zbiorów lub wynajmu sal, czy są one dokumentowane i uzgadniane z ewidencją księgową?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(4, 'Czy wpływy ze sprzedaży biletów, udostępniania zbiorów i wynajmu sal są dokumentowane i uzgadniane z ewidencją księgową?', 'Jeżeli do Pana/Pani zadań należy pobieranie wpływów ze sprzedaży biletów, udostępniania zbiorów lub wynajmu sal, czy są one dokumentowane i uzgadniane z ewidencją księgową?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(2, 'Czy rozliczenie dotacji otrzymanej od organizatora jest przygotowywane na podstawie dokumentów źródłowych i w terminie?', 'Jeżeli do Pana/Pani zadań należy przygotowanie rozliczenia dotacji otrzymanej od organizatora, czy jest ono przygotowywane na podstawie dokumentów źródłowych i w terminie?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(4, 'Czy rozliczenie dotacji otrzymanej od organizatora jest przygotowywane na podstawie dokumentów źródłowych i w terminie?', 'Jeżeli do Pana/Pani zadań należy przygotowanie rozliczenia dotacji otrzymanej od organizatora, czy jest ono przygotowywane na podstawie dokumentów źródłowych i w terminie?', NULL);

-- Local-government budgetary establishments: employees (kind 17) and their summary (18).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(17, 'Czy usługi wykonane przez Pana/Panią są dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?', 'Jeżeli wykonuje Pan/Pani usługi, za które zakład pobiera opłaty, czy są one dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(18, 'Czy usługi wykonane przez Pana/Panią są dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?', 'Jeżeli wykonuje Pan/Pani usługi, za które zakład pobiera opłaty, czy są one dokumentowane w sposób pozwalający na terminowe wystawienie faktury lub rachunku?', NULL);

-- Local-government budgetary establishments: managers (kind 16).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(16, 'Czy koszty działalności kierowanej przez Pana/Panią komórki są pokrywane z przychodów zakładu?', 'Czy faktury i rachunki dotyczące kosztów kierowanej przez Pana/Panią komórki są przed zapłatą sprawdzane pod względem merytorycznym?', NULL);

-- Local governments: managers of the organisational units (kind 15) and their summary (14).
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(15, 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej jednostki samorządu terytorialnego?', 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa wyniki kontroli zewnętrznych przeprowadzonych w kierowanej jednostce i informacje o wykonaniu zaleceń pokontrolnych?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(14, 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa informacje potrzebne do złożenia oświadczenia o stanie kontroli zarządczej jednostki samorządu terytorialnego?', 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa wyniki kontroli zewnętrznych przeprowadzonych w kierowanej jednostce i informacje o wykonaniu zaleceń pokontrolnych?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(15, 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej jednostki samorządu terytorialnego?', 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa istotne słabości kontroli zarządczej w kierowanej jednostce niezwłocznie po ich stwierdzeniu, nie czekając na oświadczenie o stanie kontroli zarządczej?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(14, 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta) albo przewodniczącemu zarządu powiatu lub województwa istotne słabości kontroli zarządczej, które mogą wymagać wykazania w oświadczeniu o stanie kontroli zarządczej jednostki samorządu terytorialnego?', 'Czy zgłasza Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa istotne słabości kontroli zarządczej w kierowanej jednostce niezwłocznie po ich stwierdzeniu, nie czekając na oświadczenie o stanie kontroli zarządczej?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(15, 'Czy przekazuje Pan/Pani organowi wykonawczemu jednostki samorządu terytorialnego w terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?', 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa w ustalonym terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?', NULL);
EXECUTE PROCEDURE ZMIEN_PYTANIE_ANKIETY(14, 'Czy przekazuje Pan/Pani organowi wykonawczemu jednostki samorządu terytorialnego w terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?', 'Czy przekazuje Pan/Pani wójtowi (burmistrzowi, prezydentowi miasta), staroście albo marszałkowi województwa w ustalonym terminie oświadczenie o stanie kontroli zarządczej kierowanej jednostki?', NULL);

DROP PROCEDURE ZMIEN_PYTANIE_ANKIETY;
