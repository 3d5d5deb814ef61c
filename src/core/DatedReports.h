#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <tuple>

// What the reports of a proceeding print of its risks and goals, and what a
// write would change in it, found before the write happens: the write is
// carried out inside a savepoint (a transaction when none is open), the
// reports are read before and after through the views they print from,
// and the write is undone. The database's own definitions (triggers,
// views) decide what changes, so a trigger or a view added later is taken
// into account without a word here. Nothing but statements runs while the
// write is tried.
//
// Every save of an edit page, every grid edit of a list and every delete
// (lists and tree alike) asks through here.
namespace DatedReports {

// One line of a report: what it prints of a risk or a goal.
struct Line {
    QString number; // "WF/S2.1", goal "A.3"
    QList<QPair<QString, QString>> fields; // the other printed values: what, value
    bool operator==(const Line& o) const { return number == o.number && fields == o.fields; }
    bool operator!=(const Line& o) const { return !(*this == o); }
};

struct Report {
    QString name; // „Raport okresowy 1” z dnia 02.04.2025
};

// What a proceeding's reports print, and where its assessed risks stand
// on the risk map.
struct Printed {
    QList<QString> order; // report keys
    QMap<QString, Report> reports;
    bool goalReports = false;
    // What a report line prints of each risk and goal, and their order on
    // paper.
    QMap<int, Line> risks;
    QMap<int, Line> goals;
    QHash<int, std::tuple<int, int, int>> riskOrder;
    QHash<int, std::tuple<int, int, int>> goalOrder;
    // risk → its place ("„Możliwe” × „Duży”", "poza mapą") and its number
    QMap<int, QPair<QString, QString>> map;
};

// What a proceeding's reports print before a change and as they would
// after it, the change undone (alsoRead reads more while it stands). Both
// hold every report, and the risks and goals the change may reach: those
// whose rows the change writes (the database's triggers included), or all
// when it writes something else their views read or the scales. Throws
// Db::Error when the database cannot answer, with the change undone.
struct Trial {
    Printed before;
    Printed after;
};
Trial Tried(int proceeding, const std::function<void()>& change, const std::function<void()>& alsoRead = {});

// The changes from before to after, one line per report (old → new), and
// one for the risk map; a line or report that is gone is not named (the
// delete question names it). Reads which report lines print what changed. ownRisk: a risk whose place on the map is
// the user's own edit and not named.
QStringList Changes(const Printed& before, const Printed& after, int ownRisk = 0);

// The proceedings whose reports a write of the row may change: the one it
// belongs to up its foreign keys; every proceeding with reports for a row
// of a register shared by them; none for a proceeding being deleted or a
// row above the proceedings (deleting: true for a delete).
QList<int> ProceedingsOf(const QString& table, int id, bool deleting);

// What the write of the row would change in the reports of its
// proceedings; empty when nothing, or when the write itself fails (it
// then fails for real and says why).
QStringList Of(const QString& table, int id, bool deleting, const std::function<void()>& write);

// At most `shown` items, then how many more.
QString ShortList(const QStringList& items, int shown = 12);

// The paragraph a question adds for those changes; empty for none.
QString Paragraph(const QStringList& changes);

// Asks before a write of a row that would change what reports print:
// the changes named, then question ("Nie" is the default). True when
// nothing printed changes or the user said "Tak". A database that cannot
// answer is said and false returned.
bool Confirm(const QString& table, int id, const std::function<void()>& write, const QString& question);

} // namespace DatedReports
