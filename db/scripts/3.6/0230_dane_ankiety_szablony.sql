-- Survey question templates: the same starter questions for each of the
-- 23 survey kinds (STATUS), basic (VER 0) and extended (VER 1) version,
-- with the unit type that the kind belongs to.

INSERT INTO ANKIETY_SZABLONY (ID, STATUS, NUMER, PYTANIE, VER, FK_ASZ_RJD)
SELECT NEXT VALUE FOR G_ANKIETY_SZABLONY_ID, K.STATUS, Q.NUMER, Q.PYTANIE, Q.VER, K.RJD
FROM (
        SELECT 1 AS STATUS, 3 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 2 AS STATUS, 3 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 3 AS STATUS, 3 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 4 AS STATUS, 3 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 5 AS STATUS, 3 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 6 AS STATUS, 1 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 7 AS STATUS, 1 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 8 AS STATUS, 1 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 9 AS STATUS, 4 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 10 AS STATUS, 4 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 11 AS STATUS, 4 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 12 AS STATUS, 4 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 13 AS STATUS, 4 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 14 AS STATUS, 5 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 15 AS STATUS, 5 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 16 AS STATUS, 2 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 17 AS STATUS, 2 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 18 AS STATUS, 2 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 19 AS STATUS, 6 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 20 AS STATUS, 6 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 21 AS STATUS, 6 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 22 AS STATUS, 6 AS RJD FROM RDB$DATABASE
        UNION ALL SELECT 23 AS STATUS, 6 AS RJD FROM RDB$DATABASE
     ) K
CROSS JOIN (
        SELECT 0 AS VER, 1 AS NUMER, CAST('Czy zna Pan/Pani zasady etyczne obowiązujące w jednostce i stosuje je w pracy?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 0 AS VER, 2 AS NUMER, CAST('Czy zakres Pana/Pani obowiązków, uprawnień i odpowiedzialności jest określony na piśmie?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 0 AS VER, 3 AS NUMER, CAST('Czy zna Pan/Pani cele i zadania swojej komórki organizacyjnej na bieżący rok?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 0 AS VER, 4 AS NUMER, CAST('Czy zna Pan/Pani ryzyka, które mogą przeszkodzić w realizacji Pana/Pani zadań?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 0 AS VER, 5 AS NUMER, CAST('Czy ma Pan/Pani dostęp do informacji potrzebnych do wykonywania zadań?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 0 AS VER, 6 AS NUMER, CAST('Czy przełożony na bieżąco nadzoruje realizację zadań i przekazuje uwagi?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 1 AS NUMER, CAST('Czy zna Pan/Pani zasady etyczne obowiązujące w jednostce i stosuje je w pracy?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 2 AS NUMER, CAST('Czy zakres Pana/Pani obowiązków, uprawnień i odpowiedzialności jest określony na piśmie?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 3 AS NUMER, CAST('Czy zna Pan/Pani cele i zadania swojej komórki organizacyjnej na bieżący rok?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 4 AS NUMER, CAST('Czy zna Pan/Pani ryzyka, które mogą przeszkodzić w realizacji Pana/Pani zadań?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 5 AS NUMER, CAST('Czy ma Pan/Pani dostęp do informacji potrzebnych do wykonywania zadań?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 6 AS NUMER, CAST('Czy przełożony na bieżąco nadzoruje realizację zadań i przekazuje uwagi?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 7 AS NUMER, CAST('Czy w ciągu ostatniego roku uczestniczył Pan/Pani w szkoleniu podnoszącym kwalifikacje?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 8 AS NUMER, CAST('Czy w razie Pana/Pani nieobecności zadania wykonuje wyznaczony zastępca?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 9 AS NUMER, CAST('Czy dostęp do systemów informatycznych, z których Pan/Pani korzysta, jest chroniony indywidualnym hasłem?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
        UNION ALL SELECT 1 AS VER, 10 AS NUMER, CAST('Czy może Pan/Pani zgłosić nieprawidłowości przełożonemu bez obawy o negatywne konsekwencje?' AS VARCHAR(1000)) AS PYTANIE FROM RDB$DATABASE
     ) Q
ORDER BY K.STATUS, Q.VER, Q.NUMER;
