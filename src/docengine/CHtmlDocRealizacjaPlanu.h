#pragma once
#include "SysFormHtmlDoc.h"

#include <QList>
#include <QVariantMap>

// The printable report of the plan-implementation pages: one table row per
// goal of the proceeding (optionally of one organisational cell) put into
// the template htmldoc/rpd_tab<N>.htm. Shown for printing and export only;
// it is never saved.
class CHtmlDocRealizacjaPlanu : public TSysFormHtmlDoc {
    Q_OBJECT
public:
    explicit CHtmlDocRealizacjaPlanu(QWidget* owner = nullptr);

    QString TabNo = QStringLiteral("1"); // report page "1" to "5"
    int IdPst = 0;
    int IdKmo = 0; // organisational cell; 0 or less: all cells

    // Sets the marks "items" (the table rows) and "symb_ko" (the cell's
    // name as its goals recorded it, the register's for a cell without
    // goals; empty for all cells). False, after telling the user, when the
    // goals could not be read; the report is then not to be shown.
    bool PrepareTab();
    // Always the template: the report is rebuilt at every opening.
    QString GetTabFileName() const;
    void FillDocumentValues() override;

    static QString Title();

    // --- without a window: the parts that tests use alone ------------------
    struct Content {
        QString items;
        QString symbKo; // escaped for HTML
    };
    // Reads the goals and the cell; throws Db::Error.
    static Content Read(const QString& tabNo, int idPst, int idKmo);
    static QString GoalsSql(int idPst, int idKmo);
    // The rows of the page's layout over goals given as column name (upper
    // case) to value, in the order given; values are escaped for HTML and
    // their line breaks become "<br>".
    static QString BuildRows(const QString& tabNo, const QList<QVariantMap>& goals);
    // A column's value as the report prints it.
    static QString CellText(const QVariant& value);
};
