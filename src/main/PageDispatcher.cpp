/*
 * Leads a selected tree node to a page on screen in stages: the proceeding's facts are read, a
 * decision is built from the node kind table and adjusted by those facts, the record is looked up
 * or inserted, and the registered factory creates the page. The decision's parameter map is shared
 * by the later stages: the register lookup reads its type from it, and the factory receives it
 * whole. Lists and documents skip the record stage, so only edit pages can cause an insert. The
 * host's buttons are set before the page is built, so they change even when no page follows.
 */
#include "PageDispatcher.h"
#include "PageRegistry.h"
#include "Uapphelper.h"
#include "ufmMainFrame.h"
#include "ufrMain.h"
#include "uxfmBaseEdit.h"
#include "uxfmBaseLst.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PageDispatcher {

using NodeKinds::PageForm;

namespace {

QString S(const char* text) { return QString::fromLatin1(text); }

// Overrides the form together with the class, because the form decides which registry the class
// name is looked up in.
void setEdit(PageDecision& d, const char* className)
{
    d.Form = PageForm::Edit;
    d.ClassName = S(className);
}

// Kinds outside the ranges below pass the node's own RecordId as IdPst. With proceeding 7 open and
// a node RecordId of 12, kind 39 gives IdPst 7 and FileSig 12, kind 40 gives IdPst 7 and FileSig
// 0, and kind 87 gives IdPst 7 with no FileSig entry at all.
void decideDocument(PageDecision& d, const NodeKinds::NodeKindInfo& info, const TTreeObject& node, int p)
{
    const int kind = info.Kind;
    int idPst = node.RecordId;
    bool withFileSig = false;
    int fileSig = 0;
    if ((kind >= 37 && kind <= 45) || (kind >= 68 && kind <= 80) || (kind >= 82 && kind <= 85)) {
        // These documents take the open proceeding, and a number for the
        // saved surveys (39, 42) and reports (80).
        idPst = p;
        withFileSig = true;
        fileSig = (kind == 39 || kind == 42 || kind == 80) ? node.RecordId : 0;
    } else if (kind >= 87 && kind <= 92) {
        idPst = p;
    }
    // RecordId and the IdPst entry must stay equal, since the document factory receives both.
    d.RecordId = idPst;
    d.Params[QStringLiteral("TabNo")] = QString::number(info.Tab);
    d.Params[QStringLiteral("IdPst")] = idPst;
    if (withFileSig)
        d.Params[QStringLiteral("FileSig")] = fileSig;
    if (info.DocCode)
        d.Params[QStringLiteral("Code")] = S(info.DocCode);
}

} // namespace

PageDecision Decide(const TTreeObject& node, int p, const ProceedingFacts& facts)
{
    // The table entry is the starting point and the switch below only changes what differs, so a
    // kind without a case opens its table page with the node's RecordId and an empty map.
    const int kind = node.NodeKind;
    const auto& info = NodeKinds::Info(kind);
    PageDecision d;
    d.Form = info.Page;
    d.ClassName = info.PageClass ? S(info.PageClass) : QString();
    d.RecordId = node.RecordId;
    MVar& m = d.Params;
    const QString idPst = QStringLiteral("ID_PST");

    // Documents leave before the switch, so a case added there for a document kind would have no
    // effect.
    if (info.Page == PageForm::Document) {
        decideDocument(d, info, node, p);
        return d;
    }

    switch (kind) {
    case 1: d.HidePrev = true; break;
    case 2:
        d.RecordId = 0;
        m[QStringLiteral("EDIT")] = QStringLiteral("YES");
        // The name after the colon is the one that follows DBPAR# in the next key; the two have to
        // be renamed together.
        m[QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA")] = QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ");
        m[QStringLiteral("DBPAR#FK_PST_PRC")] = p;
        m[idPst] = p;
        break;
    case 5:
    case 50: {
        const bool full = kind == 5;
        // Administration 0 takes the first class whatever the version; only 1 with a nonzero
        // version takes the variant with 2 in its name. For example, kind 50 with administration 1
        // and version 1 opens TfmPstSprRelPlan2Edc.
        if (facts.Administration == 0 || facts.Administration == 1) {
            const bool simplified = facts.Administration == 1 && facts.Version != 0;
            if (full)
                setEdit(d, simplified ? "TfmPstCel2Edc" : "TfmPstCelEdc");
            else
                setEdit(d, simplified ? "TfmPstSprRelPlan2Edc" : "TfmPstSprRelPlanEdc");
        } else {
            // The table's class is cleared as well, so that the decision does not name a page that
            // will not be shown.
            d.Form = PageForm::Empty;
            d.ClassName.clear();
            d.Message = full ? QStringLiteral("Nie określono administracji dla postępowania")
                             : QStringLiteral("Nie określono administracji dla postępowania!");
        }
        break;
    }
    case 7: case 8: case 9: case 10: case 11:
        m[QStringLiteral("TAB")] = info.Tab;
        m[idPst] = p;
        break;
    case 14: case 16: case 18: case 30: m[idPst] = p; break;
    case 19:
        d.Source = RecordSource::UnitQuestionnaire;
        m[idPst] = p;
        break;
    case 22: case 23:
        // TYP is more than a page parameter here: ResolveRecord reads it back to select the
        // register, so it must be set whenever the source is Register.
        d.Source = RecordSource::Register;
        m[idPst] = p;
        m[QStringLiteral("TYP")] = kind == 22 ? 0 : 1;
        break;
    case 26: case 28:
        m[idPst] = p;
        m[QStringLiteral("ID_RRL")] = node.RecordId;
        m[QStringLiteral("TYP_RAPORTU")] = kind == 26 ? 0 : 1;
        break;
    case 29:
        d.Source = RecordSource::AnnualReport;
        m[idPst] = p;
        m[QStringLiteral("TYP_RAPORTU")] = 2;
        break;
    case 15: case 17: case 25: case 27: case 47: case 53: case 60: d.ShowAdd = true; break;
    case 59: setEdit(d, facts.UnitKind5 ? "TfmSamoocena2Edc" : "TfmSamoocenaEdc"); break;
    case 62:
        // For unit kind 5 this node and kind 63 open the same class with the same FK_ANK entry;
        // the ZBIORCZA entry is what tells the two apart.
        setEdit(d, facts.UnitKind5 ? "TfmAzkEdc" : "TfmAzpEdc");
        m[QStringLiteral("FK_ANK")] = node.RecordId;
        if (facts.UnitKind5)
            m[QStringLiteral("ZBIORCZA")] = QStringLiteral("1");
        break;
    case 63:
        setEdit(d, facts.UnitKind5 ? "TfmAzkEdc" : "TfmAprEdc");
        m[QStringLiteral("FK_ANK")] = node.RecordId;
        break;
    case 64: m[QStringLiteral("FK_ANK")] = node.RecordId; break;
    case 66:
        // Here any nonzero administration counts, not just 1 as for kinds 5 and 50. With
        // administration 2 and version 1 this page still opens in its Upr form, while those kinds
        // empty the host.
        setEdit(d, facts.Administration != 0 && facts.Version != 0 ? "TfmOswStnKntZrzUprEdc" : "TfmOswStnKntZrzEdc");
        break;
    case 67: case 81: case 86: case 96: case 118: case 126: case 136: case 142: d.HidePrev = true; break;
    case 93: d.HidePrint = true; break;
    case 94:
        d.RecordId = 0;
        m[QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA")] = QStringLiteral(" FK_PST_CEL = :FK_PST_CEL ");
        m[QStringLiteral("DBPAR#FK_PST_CEL")] = p;
        m[idPst] = p;
        d.HidePrint = true;
        break;
    case 95:
        d.RecordId = 0;
        m[QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA")] = QStringLiteral(" PST_ID = :PST_ID ");
        m[QStringLiteral("DBPAR#PST_ID")] = p;
        d.HideNext = true;
        d.HidePrint = true;
        break;
    default: break;
    }
    // Has to follow the switch, because kinds 5 and 50 can turn into Empty there.
    if (d.Form == PageForm::Empty || d.Form == PageForm::Nothing)
        d.RecordId = 0;
    return d;
}

// On failure the facts are left as the caller passed them.
bool ReadProceeding(int p, ProceedingFacts& facts)
{
    MVar row;
    // Only what the decisions read: the whole row, with its many long texts,
    // is slow to hand over at every page switch.
    if (Helper::SelRec(row, QStringLiteral(" select ADMINISTRACJA, WERSJA, FK_RJD_PST from postepowania where id = ") +
                                QString::number(p)) != 1)
        return false;
    facts.Administration = Var::ToInt(Helper::MapGet(row, QStringLiteral("ADMINISTRACJA")));
    facts.Version = Var::ToInt(Helper::MapGet(row, QStringLiteral("WERSJA")));
    // The key is compared as a number after a text conversion; text that is not a number gives 0
    // and so false.
    facts.UnitKind5 = Var::ToText(Helper::MapGet(row, QStringLiteral("FK_RJD_PST"))).toInt() == 5;
    return true;
}

int ResolveRecord(const PageDecision& d, int p)
{
    const QString pst = QString::number(p);
    MVar row;
    switch (d.Source) {
    case RecordSource::Node: return d.RecordId;
    case RecordSource::UnitQuestionnaire: {
        if (Helper::SelRec(row, QStringLiteral("SELECT ID FROM KWESTIONARIUSZE WHERE TYP_KWS = 2 AND FK_PST_KWS = ") +
                                    pst) >= 1)
            return Helper::MapGetString(row, QStringLiteral("ID")).toInt();
        // The last argument carries a second condition behind the proceeding's ID, so that the
        // numbering looks at type 2 questionnaires only.
        const int number = Helper::GetMaxId(QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("NUMER"),
                                            QStringLiteral("FK_PST_KWS"), pst + QStringLiteral(" AND TYP_KWS = 2"));
        return Helper::InsertRec(MVar{{QStringLiteral("NUMER"), number},
                                      {QStringLiteral("FK_PST_KWS"), p},
                                      {QStringLiteral("TYP_KWS"), 2}},
                                 QStringLiteral("KWESTIONARIUSZE"), QStringLiteral("ID"));
    }
    case RecordSource::Register: {
        const int type = Var::ToInt(Helper::MapGet(d.Params, QStringLiteral("TYP")));
        if (Helper::SelRec(row, QStringLiteral("SELECT ID FROM REJESTRY_RYZYKA WHERE TYP = %1 AND FK_PST_RRZ = ")
                                        .arg(type) +
                                    pst) >= 1)
            return Helper::MapGetString(row, QStringLiteral("ID")).toInt();
        // Nothing is inserted for a missing register; Show accepts this 0 and opens the page on
        // it.
        return 0;
    }
    case RecordSource::AnnualReport: {
        int reportId = 0;
        // A report made just now keeps this 0, so every risk with a positive key counts as new to
        // it.
        QString seen = QStringLiteral("0");
        if (Helper::SelRec(row, QStringLiteral("SELECT ID, OSTATNIE_RYZYKO FROM RAPORTY_REALIZACJI_DZIALAN "
                                               "WHERE TYP_RAPORTU = 2 AND FK_PST_RRL = ") +
                                    pst) >= 1) {
            reportId = Helper::MapGetString(row, QStringLiteral("ID")).toInt();
            seen = QString::number(Var::ToInt(Helper::MapGet(row, QStringLiteral("OSTATNIE_RYZYKO"))));
        } else {
            reportId = Helper::InsertRec(MVar{{QStringLiteral("FK_PST_RRL"), pst}, {QStringLiteral("TYP_RAPORTU"), 2}},
                                         QStringLiteral("RAPORTY_REALIZACJI_DZIALAN"), QStringLiteral("ID"));
        }
        if (reportId < 1)
            return -1;
        // The risks of the proceeding's questionnaires added since the last
        // visit get their detail rows. Risks take their keys from one
        // generator: those added since have keys above the highest the
        // report has seen, and only they are looked at. Read from the
        // tables, not through the risk view, which works out levels and
        // numbers nobody reads here.
        const QString rid = QString::number(reportId);
        // Both statements below share this text, so the highest key and the inserted lines come
        // from the same selection. If the report has seen 40 and the risks are 38, 41 and 45, the
        // selection holds 41 and 45, and the stored key becomes 45.
        const QString newer = QStringLiteral(" FROM OCENY_RYZYKA ORZ JOIN KWESTIONARIUSZE K ON K.ID = ORZ.FK_KWS_ORZ "
                                             "WHERE K.FK_PST_KWS = ") +
                              pst + QStringLiteral(" AND ORZ.ID > ") + seen;
        if (Helper::SelRec(row, QStringLiteral("SELECT MAX(ORZ.ID) AS LAST_ID") + newer) < 1)
            return reportId;
        // MAX without grouping returns one row even when no risk matches, so it is the null value,
        // not the row count, that says there is nothing new.
        const QVariant last = Helper::MapGet(row, QStringLiteral("LAST_ID"));
        if (last.isNull())
            return reportId;
        // Each risk looks for its line in the index of risk and report: a
        // risk given its line before the report kept its key has one.
        if (Helper::DoQuery(QStringLiteral("INSERT INTO RAP_REALIZACJI_SZCZEGOLY(ID, FK_RRL_RLS, FK_ORZ_RLS, "
                                           "OSOBA_ODPOWIEDZIALNA) SELECT NEXT VALUE FOR G_RAP_REALIZACJI_SZCZEGOLY_ID, ") +
                            rid + QStringLiteral(", ORZ.ID, ORZ.OSOBA_ODPOWIEDZIALNA") + newer +
                            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM RAP_REALIZACJI_SZCZEGOLY S "
                                           "WHERE S.FK_ORZ_RLS = ORZ.ID AND S.FK_RRL_RLS = ") +
                            rid + QStringLiteral(")")))
            Helper::DoQuery(QStringLiteral("UPDATE RAPORTY_REALIZACJI_DZIALAN SET OSTATNIE_RYZYKO = ") +
                            QString::number(Var::ToInt(last)) + QStringLiteral(" WHERE ID = ") + rid);
        // The report is returned even when the insert failed. The stored key moves only after a
        // successful insert, so the same risks are tried again on the next visit.
        return reportId;
    }
    }
    return d.RecordId;
}

namespace {

// Tests the factory without calling it, so no page is created and no record is touched by the
// check.
bool isRegistered(const PageDecision& d)
{
    switch (d.Form) {
    case PageForm::List: return bool(PageRegistry::List(d.ClassName));
    case PageForm::Edit: return bool(PageRegistry::Edit(d.ClassName));
    case PageForm::Document: return bool(PageRegistry::Document(d.ClassName));
    default: return true;
    }
}

} // namespace

void Show(TfrMain& main, const TTreeObject& node)
{
    TfmMainFrame* host = main.HostFrame;
    if (!host)
        return;
    const int p = main.CurrentProceedingId;
    if (p < 1) {
        AppHelper::ShowMessage(QStringLiteral("Brak postępowania!"));
        return;
    }
    // The previous node may have hidden these buttons, so they are all shown again before this
    // decision hides its own.
    host->btPrint->setVisible(true);
    host->btPrev->setVisible(true);
    host->btNext->setVisible(true);

    ProceedingFacts facts;
    if (!ReadProceeding(p, facts)) {
        AppHelper::ShowMessage(QStringLiteral("Nie można wczytać postępowania!"));
        return;
    }
    const PageDecision d = Decide(node, p, facts);
    if (d.HidePrev)
        host->btPrev->setVisible(false);
    if (d.HideNext)
        host->btNext->setVisible(false);
    if (d.HidePrint)
        host->btPrint->setVisible(false);
    if (d.ShowAdd)
        host->btDodaj->setVisible(true);

    if (d.Form == PageForm::Nothing)
        return;
    if (d.Form == PageForm::Empty) {
        host->ClearContent();
        if (!d.Message.isEmpty())
            AppHelper::ShowMessage(d.Message);
        return;
    }
    // Nothing is written for a page this version cannot show.
    if (!isRegistered(d)) {
        host->SetContent(CreateNotAvailablePage(host));
        return;
    }

    if (d.Form == PageForm::Document) {
        // The host is not touched, so the page behind the document stays as it was.
        PageRegistry::Document(d.ClassName)(d.RecordId, d.Params, &main);
        return;
    }
    if (d.Form == PageForm::List) {
        // The old page goes before the new one is built; if the factory returns null, the host
        // stays empty.
        host->ClearContent();
        if (TxfmBaseLst* page = PageRegistry::List(d.ClassName)(d.Params, &main)) {
            host->SetContent(page);
            host->SetContentNode(node.NodeKind, node.RecordId);
        }
        return;
    }

    // The annual report empties the host before its rows are made; the
    // unit-level questionnaire keeps the page when its row cannot be made.
    if (d.Source == RecordSource::AnnualReport)
        host->ClearContent();
    const int recordId = ResolveRecord(d, p);
    // Zero stops only the two sources that insert a missing row, where it means that no row was
    // made. A register may be new, and a node decision may carry 0 on purpose; a negative number
    // stops every source.
    if (recordId < 0 || (recordId == 0 && d.Source != RecordSource::Register && d.Source != RecordSource::Node))
        return;
    host->ClearContent();
    if (TxfmBaseEdit* page = PageRegistry::Edit(d.ClassName)(recordId, d.Params, host)) {
        host->SetContent(page);
        // The host is given the node's own RecordId, not the resolved one: for kind 29 that is the
        // number in the tree, not the report's ID.
        host->SetContentNode(node.NodeKind, node.RecordId);
    }
}

QString NotAvailableText() { return QStringLiteral("Ta strona nie jest dostępna w tej wersji programu."); }

QWidget* CreateNotAvailablePage(QWidget* owner)
{
    auto* page = new QWidget(owner);
    page->setObjectName(QStringLiteral("fmNotAvailable"));
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    // This stretch and the one after the label share the spare height equally, which keeps the
    // text in the vertical middle.
    layout->addStretch();
    auto* label = new QLabel(NotAvailableText(), page);
    label->setObjectName(QStringLiteral("laNotAvailable"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
    layout->addWidget(label);
    layout->addStretch();
    return page;
}

} // namespace PageDispatcher
