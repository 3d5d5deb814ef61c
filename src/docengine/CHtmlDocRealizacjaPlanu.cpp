#include "CHtmlDocRealizacjaPlanu.h"

#include "DocumentFiles.h"
#include "HtmlReaders.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "ui/Ui.h"
#include "uHelper.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace {

// The value columns of the three row layouts, in print order.
// Layout A: realised goals and tasks (the yes/no pairs are built apart).
const char* const kLayoutA1[] = {"CEL", "NAJWAZNIEJSZE_ZADANIE"};
const char* const kLayoutA2[] = {"STRATEG_CL", "WYDATKI_PLAN_CL", "WYDATKI_WYK_CL", "WYDATKI_REAL_CL", "NAZWA",
                                  "JEDN_MIARY_CL", "ILOSC_PLAN_CL", "ILOSC_ZREAL_CL", "WSKAZ_REAL_CL", "KLAS_BUD_CL"};
// Layout B: material implementation.
const char* const kLayoutB[] = {"CEL", "NAJWAZNIEJSZE_ZADANIE", "NAZWA", "JEDN_MIARY_CL", "ILOSC_PLAN_CL",
                                "ILOSC_ZREAL_CL", "ILOSC_POZOS_CL", "WSKAZ_REAL_CL", "RYZYKA", "ZMAT_RYZ_CL",
                                "DZIAL_NAP_CL", "MECH_OPIS_CL", "MECH_TERM_CL", "MECH_OSOB_CL"};
// Layout C: implementation with expenditure.
const char* const kLayoutC[] = {"CEL", "NAJWAZNIEJSZE_ZADANIE", "NAZWA", "JEDN_MIARY_CL", "ILOSC_PLAN_CL",
                                "ILOSC_ZREAL_CL", "ILOSC_POZOS_CL", "WSKAZ_REAL_CL", "WYDATKI_PLAN_CL",
                                "WYDATKI_WYK_CL", "WYDATKI_POZOS_CL", "WYDATKI_REAL_CL", "KLAS_BUD_CL"};

const QString kYes = QStringLiteral("[ X ]");

// A database text as HTML: escaped, so that a "<" in a goal stays text,
// its line breaks shown as such.
QString html(const QVariant& value)
{
    return HtmlTemplate::TextCell(CHtmlDocRealizacjaPlanu::CellText(value));
}

QVariant column(const QVariantMap& row, const char* name)
{
    return row.value(QString::fromLatin1(name));
}

template <size_t N>
void appendCells(QString& out, const QVariantMap& row, const char* const (&names)[N])
{
    for (const char* name : names)
        out += QStringLiteral("</td><td>") + html(column(row, name));
}

// The "yes" and "no" cells of a flag: "yes" when it is 1, "no" when it is
// 0 or empty, neither for any other value.
void appendYesNo(QString& out, const QVariantMap& row, const char* name)
{
    const QVariant v = column(row, name);
    const int flag = Var::ToInt(v);
    const bool no = Var::IsNull(v) || flag == 0;
    out += QStringLiteral("</td><td class='textcenter'>") + (flag == 1 ? kYes : QString());
    out += QStringLiteral("</td><td class='textcenter'>") + (no ? kYes : QString());
}

} // namespace

CHtmlDocRealizacjaPlanu::CHtmlDocRealizacjaPlanu(QWidget* owner)
    : TSysFormHtmlDoc(owner)
{
    setObjectName(QStringLiteral("CHtmlDocRealizacjaPlanu"));
    // Print and export only: nothing to save.
    btnSave->hide();
    paTitle->setText(Title());
}

QString CHtmlDocRealizacjaPlanu::Title() { return QStringLiteral("Realizacja planu działalności"); }

QString CHtmlDocRealizacjaPlanu::CellText(const QVariant& value)
{
    if (Var::IsNull(value))
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd.MM.yyyy"))
                                        : dt.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    }
    default:
        return Var::ToText(value);
    }
}

QString CHtmlDocRealizacjaPlanu::GoalsSql(int idPst, int idKmo)
{
    // Only the columns the layouts print: a goal row holds some twenty texts
    // of 1000 characters, and reading all of them for a plan of 500 goals
    // took half a second. One list for every page keeps the pages in step.
    QStringList columns;
    const auto add = [&columns](const auto& names) {
        for (const char* name : names) {
            if (!columns.contains(QLatin1String(name)))
                columns.append(QString::fromLatin1(name));
        }
    };
    add(kLayoutA1);
    add(std::initializer_list<const char*>{"ZAD_PRIO_CL", "ZAD_ZGOD_CL"});
    add(kLayoutA2);
    add(kLayoutB);
    add(kLayoutC);
    add(std::initializer_list<const char*>{"KOM_ORG"});
    QString sql = QStringLiteral("SELECT %1 FROM V_CELE WHERE FK_PST_CEL = %2").arg(columns.join(QStringLiteral(", "))).arg(idPst);
    if (idKmo > 0)
        sql += QStringLiteral(" AND FK_KMO_CEL = %1").arg(idKmo);
    return sql + QStringLiteral(" ORDER BY LP");
}

QString CHtmlDocRealizacjaPlanu::BuildRows(const QString& tabNo, const QList<QVariantMap>& goals)
{
    const bool cellFirst = tabNo == QLatin1String("2") || tabNo == QLatin1String("4");
    QString out;
    int n = 1;
    for (const QVariantMap& row : goals) {
        out += QStringLiteral("<tr>");
        if (cellFirst)
            out += QStringLiteral("<td class='textcenter'>") + html(column(row, "KOM_ORG")) + QStringLiteral("</td>");
        else
            out += QStringLiteral("<td class='textcenter' style='width:30px'>%1</td>").arg(n);
        ++n;
        // Every value cell is opened by "</td><td>"; the first one's "</td>"
        // is dropped below.
        QString cells;
        if (tabNo == QLatin1String("5")) {
            appendCells(cells, row, kLayoutA1);
            appendYesNo(cells, row, "ZAD_PRIO_CL");
            appendYesNo(cells, row, "ZAD_ZGOD_CL");
            appendCells(cells, row, kLayoutA2);
        } else if (tabNo == QLatin1String("1") || tabNo == QLatin1String("2")) {
            appendCells(cells, row, kLayoutB);
        } else {
            appendCells(cells, row, kLayoutC);
        }
        out += QStringView(cells).mid(5);
        out += QStringLiteral("</td></tr>\n");
    }
    return out;
}

CHtmlDocRealizacjaPlanu::Content CHtmlDocRealizacjaPlanu::Read(const QString& tabNo, int idPst, int idKmo)
{
    Content c;
    // The cell as its goals recorded it when it was chosen for them, so that
    // a rename in the register leaves an earlier year's document as it was.
    QStringList recorded;
    {
        const auto q = Helper::NewQuery(GoalsSql(idPst, idKmo));
        QList<QVariantMap> goals;
        const QStringList names = q->fieldNames();
        for (const auto& values : q->rows()) {
            QVariantMap row;
            for (int i = 0; i < names.size() && i < values.size(); ++i)
                row.insert(names.at(i).toUpper(), values.at(i));
            goals.append(row);
            const QString name = Var::ToText(column(row, "KOM_ORG")).trimmed();
            if (idKmo > 0 && !name.isEmpty() && !recorded.contains(name))
                recorded.append(name);
        }
        c.items = BuildRows(tabNo, goals);
    }
    if (!recorded.isEmpty()) {
        c.symbKo = html(recorded.join(QStringLiteral(", ")));
        return c;
    }
    const auto cell = Helper::NewQuery(QStringLiteral("SELECT KOD FROM KOMORKA_ORGANIZACYJNA WHERE ID = %1").arg(idKmo));
    if (cell->recordCount() > 0)
        c.symbKo = html(cell->value(0));
    return c;
}

bool CHtmlDocRealizacjaPlanu::PrepareTab()
{
    Content c;
    try {
        c = Read(TabNo, IdPst, IdKmo);
    } catch (const Db::Error& e) {
        ui().message(Helper::AppCaption(),
                     QStringLiteral("Nie można odczytać celów planu działalności.\n%1").arg(e.message()),
                     Ui::Critical);
        return false;
    }
    SetMark(QStringLiteral("items"), c.items);
    SetMark(QStringLiteral("symb_ko"), c.symbKo);
    return true;
}

QString CHtmlDocRealizacjaPlanu::GetTabFileName() const
{
    return DocumentFiles::TemplatePath(ProgramFolder(), QStringLiteral("rpd"), TabNo);
}

void CHtmlDocRealizacjaPlanu::FillDocumentValues()
{
    TSysFormHtmlDoc::FillDocumentValues();
    paTitle->setText(Title());
    QueueProceeding(IdPst);
}
