-- The annual risk report gives a line to every risk of the proceeding's
-- questionnaires, those added since it was made included: each visit of
-- its page looked for the line of every risk (five thousand look-ups on a
-- large unit, every time, when nothing was new). Risks take their keys
-- from one generator, so a risk added since the last visit has a key above
-- every key the report has seen; the report now keeps the highest of them,
-- and a visit looks only at the risks above it.
--
-- Reports made so far have none: their first visit looks at every risk, as
-- before, and keeps it.

ALTER TABLE RAPORTY_REALIZACJI_DZIALAN ADD OSTATNIE_RYZYKO INTEGER;
