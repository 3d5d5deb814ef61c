#pragma once
#include "ReportBuilder.h"

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QWidget;

namespace Db {
class Query;
}

namespace Report {
class PreparedReport;
}

// A print form told as data: the heading lines over one master row, one or
// more tables of detail rows, and the closing lines. Texts of lines take the
// master row's values in braces: "Sporządził: {SPORZADZIL}".
namespace TablePrint {

using Params = QList<QPair<QString, QVariant>>;

// A statement with its bound parameters (":NAME").
struct Query {
    QString sql;
    Params params;
    bool isEmpty() const { return sql.isEmpty(); }
};

struct Column {
    QString caption; // "\n" breaks it into lines
    QString field;   // empty: the running number 1..n of the row
    int width = 1;   // relative to the other columns
    QString band;    // adjacent columns with one band share a caption above
    Qt::Alignment align = Qt::AlignLeft;
};

struct Line {
    enum Style {
        Title,    // large, bold, centred: the page heading
        Heading,  // bold, centred
        Text,     // plain, left
        Closing,  // plain with space above: "Sporządził: ..."
        Caption,  // small, under the line before it: "(Kierownik jednostki)"
        Footnote, // small, left: "* Niepotrzebne skreślić"
    };
    QString text;
    Style style = Text;
    Qt::Alignment align = Qt::AlignLeft;
};

struct Table {
    QString heading; // a bold line above the table, when given
    Query rows;
    QList<Column> columns;
    // Whole-number fields that put the rows in order once read, where an
    // ORDER BY would have the database sort every long text of every row.
    QStringList order;
    // Which of the rows read are listed, in which order (their positions);
    // when set, in place of order.
    std::function<std::vector<int>(const Db::Query&)> arrange;
    // A page that numbers its rows itself (its "Lp." counted in this order,
    // whole-number fields as order): a column without a field prints that
    // number, whichever order and rows the print lists, as the page shows
    // it. Empty: the running number 1..n of the rows printed.
    QStringList pageNumbering;
};

struct Description {
    QString title; // names the pages in the preview's outline
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    Query master; // its first row fills the braces of the lines
    QList<Line> heading;
    QList<Table> tables;
    QList<Line> closing;
    int tableFontPt = 0; // smaller type for wide tables; 0 keeps the report's own
};

// The text with each "{FIELD}" replaced by that field of the row; the
// values themselves are never expanded again. blanks: a value that is
// empty prints as the dotted line (Report::OrBlank; short for a date).
QString Expand(const QString& text, const QHash<QString, QString>& row, bool blanks = false);

// Reads the statements and lays out the section; database errors throw.
Report::Section Build(const Description& description);

// Builds the pages and previews them (no sink) or adds them to the sink.
void Print(const Description& description, Report::PreparedReport* sink, QWidget* parent = nullptr);

} // namespace TablePrint
