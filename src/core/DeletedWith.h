#pragma once
#include <QList>
#include <QString>

// What a deletion takes with it, named before it happens: the entries that
// the database deletes together with the chosen one (its cascades), counted
// so that the user knows what goes and can still say "Nie".
namespace DeletedWith {

struct Count {
    QString what; // "ryzyka", "pozycje raportu „Raport okresowy 1”"
    int number = 0;
};

// The question before deleting an entry: with nothing taken along (every
// number 0) the plain question, as it always was; otherwise the lead, the
// entries taken, one line each with their number, then the question, with
// "Nie" as its default. Returns Ui::Yes or Ui::No.
int Ask(const QString& question, const QString& lead, const QList<Count>& taken);

// The lines of the risk-action reports (periodic, quarterly, annual) about
// the risks whose OCENY_RYZYKA.ID the given query selects: one count per
// report, in the order of the tree. Throws Db::Error when the database
// cannot answer.
QList<Count> RiskReportLines(const QString& riskIds);

} // namespace DeletedWith
