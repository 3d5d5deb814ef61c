#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

namespace Excel {

// What freexl will allocate when it opens an .xls: it gives every DIMENSION
// record rows x columns cells at once (without checking the product), and a
// sheet without one as many as its farthest cell; the shared text table as
// many entries as the file states. All of it is read here from the file's
// own records, before freexl sees the file.
// The result a formula cell holds as of the last calculation: freexl reads
// no formula cells, so the scan keeps these for the reader.
struct XlsFormulaResult {
    int row = 0;
    int column = 0;
    bool text = false; // the result is a text (value a QString, maybe empty)
    QVariant value;    // a double, a bool or a QString; null for an error
};

struct XlsSheetExtent {
    QString name;
    qint64 rows = 0;
    qint64 columns = 0;
    QVector<XlsFormulaResult> formulas;
};

struct XlsExtent {
    QList<XlsSheetExtent> sheets;
    qint64 cellsTotal = 0;  // over every DIMENSION record of every sheet
    qint64 sharedTexts = 0; // the largest count a SST record states
    bool encrypted = false; // FILEPASS: the records past it are not readable
    // Every substream closed by its EOF and no record cut short: the file
    // is whole, and what the .xls library cannot read of it another reader
    // may.
    bool complete = false;
};

// Walks the compound file and the workbook stream in it. False when that
// cannot be done (not a compound file, broken sector chains, no workbook
// stream): such a file is not handed to freexl.
bool ScanXls(const QByteArray& file, XlsExtent* out);

} // namespace Excel
