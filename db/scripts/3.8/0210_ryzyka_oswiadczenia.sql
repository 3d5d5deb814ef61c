-- The sample risks of going through the motions speak of an ongoing
-- activity alike ("Pozorne przeprowadzanie ..."), and the corruption risk
-- of a tender committee names the statement as the procurement act's
-- practice and the other catalogues do: on the absence of a conflict of
-- interest. The rows are only copied as text into the user's records.

UPDATE RYZYKA_PRZYKLADOWE
SET RYZYKO = 'Pozorne przeprowadzanie samooceny kontroli zarządczej'
WHERE RYZYKO = 'Pozorne przeprowadzenie samooceny kontroli zarządczej';

UPDATE RYZYKA_KORUPCJI
SET OPIS = 'Udział w komisji przetargowej osoby powiązanej z wykonawcą bez złożenia oświadczenia o braku konfliktu interesów.'
WHERE OPIS = 'Udział w komisji przetargowej osoby powiązanej z wykonawcą bez złożenia oświadczenia o bezstronności.';
