#include "ufrRaportPrn.h"
#include "RaportPrnControl.h"
#include "RaportPrnGoals.h"
#include "RaportPrnShared.h"
#include "RaportPrnStatement.h"

#include "PageDispatcher.h"
#include "ReportPreview.h"
#include "Uapphelper.h"
#include "db/DbQuery.h"
#include "uAppDM.h"

#include <QDate>

using Report::Builder;
using Report::Column;
using Report::Table;

namespace {

using namespace RaportPrn;

// V_CELE of the proceeding in the page grid's order.
Rows goalsInOrder(int p, const QString& orderBy)
{
    return rowsInOrder(QStringLiteral("SELECT * FROM V_CELE WHERE FK_PST_CEL = :P"), {{QStringLiteral("P"), p}},
                       orderBy);
}

Report::Section userPage(int p)
{
    Proceeding pst(p);
    Rows u(QStringLiteral("SELECT * FROM UZYTKOWNICY WHERE ID = :ID"),
           {{QStringLiteral("ID"), pst.post.count() ? pst[QStringLiteral("FK_UZT_PST")].toInt() : 0}});
    Builder b(QStringLiteral("Profil użytkownika"));
    b.title(QStringLiteral("Profil użytkownika:"));
    b.space();
    b.field(QStringLiteral("Imię:"), u.at(0, QStringLiteral("IMIE")));
    b.field(QStringLiteral("Nazwisko:"), u.at(0, QStringLiteral("NAZWISKO")));
    b.field(QStringLiteral("Stanowisko:"), u.at(0, QStringLiteral("STANOWISKO")));
    b.field(QStringLiteral("Komórka organizacyjna:"), u.at(0, QStringLiteral("KOMORKA")));
    b.field(QStringLiteral("Nazwa jednostki:"), u.at(0, QStringLiteral("NAZWA_JEDNOSTKI")));
    return b.section();
}

void proceedingFields(Builder& b, const Proceeding& pst, bool full)
{
    b.field(QStringLiteral("Rok:"), pst[QStringLiteral("ROK")]);
    if (full)
        b.field(QStringLiteral("Nazwa postępowania:"), pst[QStringLiteral("NAZWA_POSTEPOWANIA")]);
    b.field(QStringLiteral("Nazwa jednostki:"), pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.field(QStringLiteral("Adres:"), pst[QStringLiteral("ADRES")]);
    b.field(QStringLiteral("Typ jednostki:"), pst[QStringLiteral("TYP_JEDNOSTKI")]);
    b.field(QStringLiteral("Administracja:"), pst[QStringLiteral("ADMINISTRACJA")]);
    if (full) {
        b.field(QStringLiteral("Wersja:"), pst[QStringLiteral("WERSJA")]);
        b.field(QStringLiteral("Poziom:"), pst[QStringLiteral("POZIOM")]);
    }
}

Report::Section proceedingPage(int p)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Postępowanie"));
    b.title(QStringLiteral("Postępowanie"));
    b.heading(pst[QStringLiteral("NAZWA_POSTEPOWANIA")]);
    b.space();
    proceedingFields(b, pst, true);
    return b.section();
}

Report::Section titlePage(int p)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Strona tytułowa"));
    for (int i = 0; i < 8; ++i)
        b.space();
    b.title(QStringLiteral("Raport o stanie kontroli zarządczej za rok"));
    b.title(pst[QStringLiteral("ROK")]);
    b.space();
    b.heading(pst[QStringLiteral("NAZWA_POSTEPOWANIA")]);
    for (int i = 0; i < 4; ++i)
        b.space();
    proceedingFields(b, pst, false);
    for (int i = 0; i < 6; ++i)
        b.space();
    b.line(QStringLiteral("Opracował: ......................................................."));
    b.space();
    b.line(QStringLiteral("Data: ................................."));
    return b.section();
}

// The activity plan, full form: parts A, B and C by priority.
Report::Section fullPlanPage(int p)
{
    Proceeding pst(p);
    const QString rok = pst[QStringLiteral("ROK")];
    Builder b(QStringLiteral("Plan działalności"), QPageLayout::Landscape);
    b.title(QStringLiteral("Plan działalności"));
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.heading(QStringLiteral("na rok ") + rok);
    // The plan page edits CELE_DZIAL; the report's own field is SPR_DZIAL.
    b.field(QStringLiteral("Dla działów administracji rządowej"), pst[QStringLiteral("CELE_DZIAL")]);
    const QString band = QStringLiteral("Mierniki określające stopień realizacji celu");
    const struct {
        int priority;
        QString header;
        QString tasks;
        bool reference;
    } parts[] = {
        {1, QStringLiteral("CZĘŚĆ A: Najważniejsze cele do realizacji w roku ") + rok,
         QStringLiteral("Najważniejsze zadania służące realizacji celu"), true},
        {2, QStringLiteral("CZĘŚĆ B: Cele priorytetowe wynikające z budżetu państwa w układzie zadaniowym do "
                           "realizacji w roku ") + rok,
         QStringLiteral("Podzadania budżetowe służące realizacji celu"), false},
        {3, QStringLiteral("CZĘŚĆ C: Inne cele przyjęte do realizacji w roku ") + rok,
         QStringLiteral("Najważniejsze zadania służące realizacji celu"), false},
    };
    for (const auto& part : parts) {
        Rows r(QStringLiteral("SELECT * FROM CELE WHERE FK_PST_CEL = :P AND PRIORYTET = :PR ORDER BY LP, ID"),
               {{QStringLiteral("P"), p}, {QStringLiteral("PR"), part.priority}});
        QList<Column> cols{{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
                           {QStringLiteral("Cel"), 5, Qt::AlignLeft, {}},
                           {QStringLiteral("nazwa"), 4, Qt::AlignLeft, band},
                           {QStringLiteral("planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 3,
                            Qt::AlignLeft, band},
                           {part.tasks, 5, Qt::AlignLeft, {}}};
        QStringList fields{QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("NAZWA"),
                           QStringLiteral("PLANOWANA_WARTOSC"), QStringLiteral("NAJWAZNIEJSZE_ZADANIE")};
        if (part.reference) {
            cols << Column{QStringLiteral("Odniesienie do dokumentu o charakterze strategicznym"), 4, Qt::AlignLeft, {}};
            fields << QStringLiteral("ODNIESIENIE");
        }
        Table t(cols);
        t.setNumbered(true);
        addRows(t, r, fields);
        b.subheading(part.header);
        b.table(t);
    }
    headSignature(b);
    return b.section();
}

Report::Section simplifiedPlanPage(int p)
{
    Proceeding pst(p);
    const QString rok = pst[QStringLiteral("ROK")];
    Builder b(QStringLiteral("Plan działalności"));
    b.title(QStringLiteral("PLAN DZIAŁALNOŚCI"));
    b.heading(QStringLiteral("na rok ") + rok);
    b.heading(pst[QStringLiteral("NAZWA_JEDNOSTKI")]);
    b.line(QStringLiteral(" (nazwa jednostki / samorządowego zakładu budżetowego / instytucji kultury / JST)"),
           Qt::AlignHCenter);
    b.subheading(QStringLiteral("Najważniejsze cele do realizacji w roku ") + rok);
    Rows r(QStringLiteral("SELECT * FROM CELE WHERE FK_PST_CEL = :P ORDER BY LP, ID"), {{QStringLiteral("P"), p}});
    Table t({{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Cel"), 5, Qt::AlignLeft, {}},
             {QStringLiteral("nazwa"), 4, Qt::AlignLeft, QStringLiteral("Mierniki określające stopień realizacji celu")},
             {QStringLiteral("Planowana wartość do osiągnięcia na koniec roku, którego dotyczy plan"), 4, Qt::AlignLeft,
              QStringLiteral("Mierniki określające stopień realizacji celu")}});
    t.setNumbered(true);
    addRows(t, r, {QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("NAZWA"),
                                  QStringLiteral("PLANOWANA_WARTOSC")});
    b.table(t);
    b.signature(QStringLiteral("(data i podpis kierownika jednostki)"));
    return b.section();
}

Report::Section goalOwnersPage(int p, const QString& orderBy)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Właściciele celów/zadań"), QPageLayout::Landscape);
    b.heading(QStringLiteral("PRZYDZIAŁ CELÓW ZGODNIE Z PLANEM DZIAŁALNOŚCI NA ROK ") + pst[QStringLiteral("ROK")]);
    Rows r = goalsInOrder(p, orderBy);
    Table t({{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Cel"), 6, Qt::AlignLeft, {}},
             {QStringLiteral("Termin realizacji celu"), 2, Qt::AlignHCenter, {}},
             {QStringLiteral("Wykonawca\nKomórka / jednostka/ organizacyjna"), 3, Qt::AlignLeft, {}},
             {QStringLiteral("Osoba odpowiedzialna"), 3, Qt::AlignLeft, {}},
             {QStringLiteral("Uwagi "), 3, Qt::AlignLeft, {}}});
    addRows(t, r, {QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("TERMIN_REALIZACJI"),
                                  QStringLiteral("WYKONAWCA"), QStringLiteral("OSOBA_ODPOWIEDZIALNA"),
                                  QStringLiteral("UWAGI")});
    b.table(t);
    b.closing(preparedBy(p));
    b.signature(QStringLiteral("(zatwierdził)"));
    return b.section();
}

Report::Section goalRisksPage(int p, const QString& orderBy)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Zarządzanie ryzykiem w celu działalności"), QPageLayout::Landscape);
    b.heading(QStringLiteral("ZIDENTYFIKOWANE KLUCZOWE RYZYKA REALIZACJI CELÓW PRZYJĘTYCH W PLANIE DZIAŁALNOŚCI NA ROK ") +
              pst[QStringLiteral("ROK")]);
    Rows r = goalsInOrder(p, orderBy);
    Table t({{QStringLiteral("Lp."), 1, Qt::AlignRight, {}},
             {QStringLiteral("Cel"), 5, Qt::AlignLeft, {}},
             {QStringLiteral("Realizująca\nkomórka/jednostka/\norganizacyjna"), 3, Qt::AlignLeft, {}},
             {QStringLiteral("Zidentyfikowane kluczowe ryzyka"), 4, Qt::AlignLeft, {}},
             {QStringLiteral("Właściciel ryzyka"), 3, Qt::AlignLeft, {}},
             {QStringLiteral("Reakcja na ryzyko"), 3, Qt::AlignLeft, {}}});
    addRows(t, r, {QStringLiteral("LP"), QStringLiteral("CEL"), QStringLiteral("WYKONAWCA"),
                                  QStringLiteral("RYZYKA"), QStringLiteral("WLASCICIEL_RYZYKA"),
                                  QStringLiteral("REAKCJA_NA_RYZYKO")});
    b.table(t);
    b.closing(preparedBy(p));
    return b.section();
}

} // namespace

TfrRaportPrn::TfrRaportPrn(QWidget* owner) : m_owner(owner) {}

bool TfrRaportPrn::HasPage(int kind)
{
    switch (kind) {
    case 1: case 3: case 5: case 12: case 13: case 48: case 49: case 50:
    case 54: case 55: case 56: case 57: case 58: case 66:
        return true;
    default:
        return false;
    }
}

bool TfrRaportPrn::IsBuilt(int kind) { return HasPage(kind); }

namespace {

// The proceeding's administration and version as its page reads them; a
// message instead when the row is missing or the administration undefined
// (undefinedToo: the page itself decides without it).
std::optional<PageDispatcher::ProceedingFacts> proceedingVariant(int p, bool administrationRequired, QString* message)
{
    PageDispatcher::ProceedingFacts facts;
    if (!PageDispatcher::ReadProceeding(p, facts)) {
        if (message)
            *message = QStringLiteral("Nie można wczytać postępowania!");
        return std::nullopt;
    }
    if (administrationRequired && facts.Administration != 0 && facts.Administration != 1) {
        if (message)
            *message = QStringLiteral("Nie określono administracji dla postępowania");
        return std::nullopt;
    }
    return facts;
}

} // namespace

std::optional<Report::Section> TfrRaportPrn::BuildPage(int p, const TTreeObject& node, const QString& orderBy,
                                                       bool* notAvailable, QString* message)
{
    if (notAvailable)
        *notAvailable = false;
    const int kind = node.NodeKind;
    const int rid = node.RecordId;
    if (!HasPage(kind))
        return std::nullopt;
    if (!IsBuilt(kind)) {
        if (notAvailable)
            *notAvailable = true;
        return std::nullopt;
    }
    switch (kind) {
    case 1: return userPage(p);
    case 3: return proceedingPage(p);
    case 5:
    case 50: {
        // The same variant as the page on screen.
        const auto facts = proceedingVariant(p, true, message);
        if (!facts)
            return std::nullopt;
        const bool simplified = facts->Administration == 1 && facts->Version != 0;
        if (kind == 50)
            return planReportPage(p, simplified);
        return simplified ? simplifiedPlanPage(p) : fullPlanPage(p);
    }
    case 12: return goalOwnersPage(p, orderBy);
    case 13: return goalRisksPage(p, orderBy);
    case 48: return periodicGoalReportPage(p, rid, orderBy);
    case 49: return annualGoalReportPage(p);
    case 54: return periodicVerificationPage(p, rid);
    case 55:
    case 57: return checklistPage(rid);
    case 56: return annualVerificationPage(p);
    case 58: return controlReportPage(p);
    case 66: {
        // The statement's node names its proceeding.
        const auto facts = proceedingVariant(rid, false, message);
        if (!facts)
            return std::nullopt;
        return statementPage(rid, facts->Administration != 0 && facts->Version != 0);
    }
    }
    return std::nullopt;
}

std::optional<Report::Section> TfrRaportPrn::BuildFirstPage(int p) { return titlePage(p); }

TfrRaportPrn::Result TfrRaportPrn::Print(int p, const TTreeObject& node, Report::PreparedReport* sink,
                                        const QString& orderBy, QString* batchMessage)
{
    bool notAvailable = false;
    QString message;
    const auto section = BuildPage(p, node, orderBy, &notAvailable, &message);
    if (batchMessage)
        *batchMessage = sink ? message : QString();
    if (!message.isEmpty() && !sink)
        AppHelper::ShowMessage(message);
    if (!section)
        return notAvailable ? Result::NotAvailable : Result::Nothing;
    Report::PreparedReport pages;
    pages.addSection(*section);
    Report::Deliver(pages, sink, m_owner);
    return Result::Printed;
}

TfrRaportPrn::Result TfrRaportPrn::PrintFirstPage(int p, Report::PreparedReport* sink)
{
    Report::PreparedReport pages;
    pages.addSection(*BuildFirstPage(p));
    Report::Deliver(pages, sink, m_owner);
    return Result::Printed;
}
