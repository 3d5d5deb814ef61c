/*
 * Turns a tree node into printed output in three steps. GatherFacts reads the database and the
 * page on screen, Decide picks the forms and arguments from those facts alone, and Run finds each
 * form by name, calls it and then adds the combined report's page. PrintNode passes no sink, so
 * its prints preview; PrintNodeInto gives Run a report of its own and appends that to the caller's
 * once Run has succeeded. GenerateReport walks the tree, sends the nodes it does not skip through
 * PrintNodeInto, and tells the user what gave no pages.
 */
#include "PrintDispatcher.h"

#include "CZYMForm.h"
#include "NodeKinds.h"
#include "PageRegistry.h"
#include "PrintForms.h"
#include "ReportPreview.h"
#include "Uapphelper.h"
#include "UnitName.h"
#include "ProductInfo.h"
#include "db/DbError.h"
#include "uHelper.h"
#include "ufmMainFrame.h"
#include "ufmPrint.h"
#include "ufmPrintInfo.h"
#include "ufrMain.h"
#include "ufrRaportPrn.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace PrintDispatcher {

namespace {

PrintCall call(const char* form, QVariantList args) { return {QString::fromLatin1(form), std::move(args)}; }

// Gives 0 when the statement finds no row; Decide tests these ids with > 0, so 0 is how a missing
// record reaches it.
int firstId(const QString& sql)
{
    MVar row;
    if (Helper::SelRec(row, sql) < 1)
        return 0;
    return Var::ToInt(Helper::MapGet(row, QStringLiteral("ID")));
}

} // namespace

QString NotAvailableText() { return QStringLiteral("Wydruk tej strony nie jest dostępny w tej wersji programu."); }

// Copies the rows into the QVariant, so the argument no longer depends on the page. A null page
// and a page without rows at this place both give an invalid QVariant.
QVariant RowsArg(const PagePrint* page, int place)
{
    const Grid::ShownRows* rows = page ? page->rows(place) : nullptr;
    return rows ? QVariant::fromValue(*rows) : QVariant();
}

// A kind without a case gets no calls but keeps Combined true, so Run still asks the combined
// report for its page. The same holds for a case whose id is 0, unless it sets Message.
PrintDecision Decide(const TTreeObject& node, const PrintFacts& f)
{
    PrintDecision d;
    const int kind = node.NodeKind;
    const int p = f.ProceedingId;
    const int rid = node.RecordId;
    // The page on screen counts only outside the batch.
    const PagePrint* page = !f.Batch && f.Page ? &*f.Page : nullptr;
    // The arguments, then the rows of the page's lists at those places
    // where the page shows them.
    const auto shown = [page](QVariantList args, std::initializer_list<int> places = {0}) {
        // Each place adds one entry, an invalid QVariant if the page has no rows there, so later
        // entries keep their position. Kind 14 with a page gives p, rows 0, rows 1; without a page
        // it gives p alone.
        if (page)
            for (int place : places)
                args << RowsArg(page, place);
        return args;
    };
    const int version = page ? page->SurveyVersion : -1;
    switch (kind) {
    case 2: d.Calls << call("TfrPrcPrn", shown({p})); break;
    case 14: d.Calls << call("TfrPrwPrn", shown({p}, {0, 1})); break;
    case 16: d.Calls << call("TfrKwrPrn", shown({rid})); break;
    case 18:
        // The batch reads the questionnaire's row; on screen its page tells them.
        if (f.Batch)
            d.Calls << call("TfrKwrKmnPrn", {rid, QString::number(p), f.AcceptedRisk, f.CellName});
        else if (page)
            d.Calls << call("TfrKwrKmnPrn", shown({rid, QString::number(p), page->AcceptedRisk, page->CellName}));
        break;
    case 19:
        if (f.UnitQuestionnaireId > 0)
            d.Calls << call("TfrKwrJdnPrn", shown({p, f.UnitQuestionnaireId}));
        break;
    case 22:
    case 23:
        // With RegisterId 0 on screen, the message makes PrintNode return before Run, so the
        // combined page is not printed either. In the batch only this form is left out and Run
        // goes on to the combined report.
        if (f.RegisterId > 0)
            d.Calls << call(kind == 22 ? "TfrRrzPrn" : "TfrRrzOprPrn", shown({p, f.RegisterId}));
        else if (!f.Batch)
            d.Message = QStringLiteral("Proszę o zapisanie zmian przed wydrukiem!");
        break;
    case 26: d.Calls << call("TfrRpoOkrPrn", shown({p, rid})); break;
    case 28: d.Calls << call("TfrRpoKwrPrn", shown({p, rid})); break;
    case 29:
        if (f.AnnualReportId > 0)
            d.Calls << call("TfrRpoRokPrn", shown({p, f.AnnualReportId}));
        break;
    case 30:
        // No page tells the batch which risk type to take, so it prints the table once for each of
        // these two. On screen only the page's own type is printed.
        if (f.Batch)
            d.Calls << call("TfrMapaTabelaPrn", {p, QStringLiteral("Strategiczne")})
                    << call("TfrMapaTabelaPrn", {p, QStringLiteral("Operacyjne")});
        else if (page)
            d.Calls << call("TfrMapaTabelaPrn", shown({p, page->MapRiskType}));
        break;
    case 59:
        // The only kind that turns Combined off: this form is all that Run prints for it.
        d.Calls << call(f.UnitKind5 ? "TfrSamoocenaPrn::PrintPP" : "TfrSamoocenaPrn", {p});
        d.Combined = false;
        break;
    // The surveys take the rows in the place their forms once took a sort.
    case 62:
        // The forms differ in argument order: TfrAzk2Prn takes the rows after the version,
        // TfrAnk2Prn before it. RowsArg is passed to the latter even without a page, as an invalid
        // QVariant, so that the version stays the third argument.
        d.Calls << (f.UnitKind5 ? call("TfrAzk2Prn", shown({rid, version}))
                                : call("TfrAnk2Prn", {rid, RowsArg(page), version}));
        break;
    case 63:
        d.Calls << (f.UnitKind5 ? call("TfrAkr2Prn", shown({rid})) : call("TfrAnkPrn", {rid, RowsArg(page)}));
        break;
    case 64: d.Calls << call("TfrAkrPrn", {rid, RowsArg(page)}); break;
    case 65: d.Calls << call("TfrZzbPrn", shown({p, f.UnitKind5})); break;
    case 7: case 8: case 9: case 10: case 11:
        // A document window with its own questions: never inside the batch.
        if (f.Batch)
            d.Skipped = QStringLiteral("sprawozdanie z realizacji planu drukuje się z jego strony");
        else
            d.PlanDocument = page != nullptr;
        break;
    default: break;
    }
    // A copy, because PrintNode and PrintNodeInto pass the facts as a temporary that is gone by
    // the time Run takes this page's address.
    if (page)
        d.Page = *page;
    return d;
}

// Looks up only what Decide reads for this kind; the other facts keep their defaults. If another
// case in Decide starts to read UnitKind5 or one of the ids, its kind must be added here too, or
// it sees false or 0.
PrintFacts GatherFacts(TfrMain& main, const TTreeObject& node, bool batch)
{
    PrintFacts f;
    f.ProceedingId = main.CurrentProceedingId;
    f.Batch = batch;
    const int kind = node.NodeKind;
    const QString p = QString::number(f.ProceedingId);
    if (kind == 59 || kind == 62 || kind == 63 || kind == 65)
        f.UnitKind5 = main.IsUnitKind5(f.ProceedingId);
    switch (kind) {
    case 18:
        if (batch) {
            MVar row;
            if (Helper::SelRec(row, QStringLiteral("SELECT K.AKCEPTOWANE_RYZYKO, V.KOMORKA_ORGANIZACYJNA "
                                                   "FROM KWESTIONARIUSZE K LEFT JOIN V_KWR_PRC V ON V.ID = K.ID "
                                                   "WHERE K.ID = ") +
                                        QString::number(node.RecordId)) > 0) {
                f.AcceptedRisk = Helper::MapGetString(row, QStringLiteral("AKCEPTOWANE_RYZYKO"));
                f.CellName = Helper::MapGetString(row, QStringLiteral("KOMORKA_ORGANIZACYJNA"));
            }
        }
        break;
    case 19:
        f.UnitQuestionnaireId = firstId(QStringLiteral("SELECT ID FROM KWESTIONARIUSZE WHERE TYP_KWS = 2 AND FK_PST_KWS = ") + p);
        break;
    case 22:
    case 23:
        // Kind 22 reads TYP 0 and kind 23 TYP 1; Decide picks the form by the same kind, so
        // register and form match.
        f.RegisterId = firstId(QStringLiteral("SELECT ID FROM REJESTRY_RYZYKA WHERE TYP = %1 AND FK_PST_RRZ = ")
                                   .arg(kind == 22 ? 0 : 1) + p);
        break;
    case 29:
        f.AnnualReportId = firstId(
            QStringLiteral("SELECT ID FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 2 AND FK_PST_RRL = ") + p);
        break;
    default: break;
    }
    // Only the node's own page speaks for its print.
    if (!batch && main.HostFrame && main.HostFrame->ShowsPageOf(kind, node.RecordId))
        f.Page = main.HostFrame->ContentForPrint();
    return f;
}

namespace {

// Runs the decision; without a sink every print previews.
NodeResult Run(TfrMain& main, const TTreeObject& node, const PrintDecision& d, Report::PreparedReport* sink)
{
    NodeResult r;
    r.Skipped = d.Skipped;
    const int before = sink ? sink->pageCount() : 0;
    // Every paper names the unit as the pages do, whichever form made it.
    const Report::UnitOnPaper unit(UnitName::Of(main.CurrentProceedingId));
    for (const PrintCall& c : d.Calls) {
        // An unregistered name is noted and the loop goes on, so one missing form does not hold
        // back the node's other calls or its combined page.
        const PrintForms::Factory form = PrintForms::Find(c.Form);
        if (!form) {
            r.Unavailable << c.Form;
            continue;
        }
        form(c.Args, sink);
        r.Printed = true;
    }
    if (d.Combined) {
        TfrRaportPrn combined(&main);
        QString said;
        const auto result =
            combined.Print(main.CurrentProceedingId, node, sink, d.Page ? &*d.Page : nullptr, &said);
        if (result == TfrRaportPrn::Result::NotAvailable)
            r.Unavailable << QStringLiteral("TfrRaportPrn");
        if (!said.isEmpty() && r.Skipped.isEmpty())
            r.Skipped = said;
        r.Printed = r.Printed || result == TfrRaportPrn::Result::Printed;
    }
    if (d.PlanDocument) {
        const auto document = PageRegistry::Document(QStringLiteral("CHtmlDocRealizacjaPlanu"));
        if (!document) {
            r.Unavailable << QStringLiteral("CHtmlDocRealizacjaPlanu");
        } else {
            const int kind = node.NodeKind;
            const int p = main.CurrentProceedingId;
            // Kinds 8 and 10 ask for no cell and pass -1 on. For 7, 9 and 11 SelectKomorkaOrg
            // gives the cell, and a 0 from it opens no document.
            int cell = -1;
            SelectedOrgCellId = -1;
            if (kind == 7 || kind == 9 || kind == 11)
                cell = SelectKomorkaOrg(p, MVar{{QStringLiteral("ID_PST"), p}}, &main);
            if (cell != 0) {
                document(p, MVar{{QStringLiteral("TabNo"), QString::number(kind - 6)},
                                 {QStringLiteral("IdPst"), p},
                                 {QStringLiteral("IdKmo"), cell}},
                         &main);
                r.Printed = true;
            }
        }
    }
    // With a sink only new pages count: a form that ran but added none leaves Printed false,
    // whatever was set above.
    if (sink)
        r.Printed = sink->pageCount() > before;
    return r;
}

// Disables the main window for a scope and enables it again on every way out.
class DisabledWindow {
public:
    explicit DisabledWindow(QWidget& w) : m_w(w) { m_w.setEnabled(false); }
    ~DisabledWindow() { m_w.setEnabled(true); }

private:
    QWidget& m_w;
};

} // namespace

void PrintNode(TfrMain& main, const TTreeObject& node)
{
    const PrintDecision d = Decide(node, GatherFacts(main, node, false));
    if (!d.Message.isEmpty()) {
        AppHelper::ShowMessage(d.Message);
        return;
    }
    try {
        const NodeResult r = Run(main, node, d, nullptr);
        // The notice appears only when nothing was printed at all; a combined page that came out
        // is enough to suppress it.
        if (!r.Unavailable.isEmpty() && !r.Printed)
            AppHelper::ShowMessage(NotAvailableText());
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się przygotować wydruku.\n") + e.message());
    } catch (const std::exception& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się przygotować wydruku.\n") + QString::fromLocal8Bit(e.what()));
    }
}

void PrintSelectedNode(TfrMain& main)
{
    if (TTreeNode* node = main.SelectedNode())
        PrintNode(main, node->Object);
}

// asShown is the reverse of GatherFacts' batch flag, so by default the batch rules apply. An
// exception from Run reaches the caller with sink unchanged.
NodeResult PrintNodeInto(TfrMain& main, const TTreeObject& node, Report::PreparedReport& sink, bool asShown)
{
    // A print that fails half-way leaves none of its pages behind.
    Report::PreparedReport own;
    const NodeResult r = Run(main, node, Decide(node, GatherFacts(main, node, !asShown)), &own);
    sink.append(own);
    return r;
}

namespace {

// What a ticked chapter gave the report.
struct ChapterOutcome {
    QString name;            // "SECTION › chapter"
    int pages = 0;
    bool documents = false;  // some of its pages are document windows ...
    bool otherPages = false; // ... and none is anything else
    QStringList notes;       // its pages left out, each with the reason
};

// One message about what the report left out: every ticked chapter that
// gave no page, with why where it is known, and the pages left out of the
// other chapters.
QString leftOutText(const QList<ChapterOutcome>& chapters)
{
    // Every chapter is named; of the pages left out, the first ones.
    constexpr int ShownNotes = 25;
    QStringList empty, notes;
    bool documents = false;
    int shown = 0, hidden = 0;
    const auto addNote = [&](QStringList& into, const QString& prefix, const QString& text) {
        // The limit covers the notes of both lists together, in chapter order; the chapter lines
        // are not counted. With 30 notes the first 25 are listed and hidden ends at 5.
        if (shown++ < ShownNotes)
            into << prefix + text;
        else
            ++hidden;
    };
    for (const ChapterOutcome& c : chapters) {
        if (c.pages > 0) {
            for (const QString& n : c.notes)
                addNote(notes, QStringLiteral("– "), n);
            continue;
        }
        QString line = QStringLiteral("– ") + c.name;
        // Both flags are needed: a chapter that also holds another kind of page cannot be
        // explained by its documents alone.
        if (c.documents && !c.otherPages) {
            line += QStringLiteral(" (dokumenty)");
            documents = true;
        } else if (c.notes.isEmpty()) {
            line += QStringLiteral(" (brak stron do wydrukowania)");
        }
        empty << line;
        for (const QString& n : c.notes)
            addNote(empty, QStringLiteral("    – "), n);
    }
    QStringList text;
    if (!empty.isEmpty()) {
        text << QStringLiteral("Raport nie obejmuje zaznaczonych rozdziałów, z których nie powstała żadna strona:")
             << empty;
        if (documents)
            text << QStringLiteral("Dokumenty nie wchodzą do raportu: drukuje się je przyciskiem „Drukuj” w oknie "
                                   "dokumentu.");
    }
    if (!notes.isEmpty()) {
        if (!text.isEmpty())
            text << QString();
        text << QStringLiteral("Raport nie obejmuje też stron:") << notes;
    }
    if (hidden > 0)
        text << QStringLiteral("… i jeszcze %1 pominiętych stron.").arg(hidden);
    return text.join(QLatin1Char('\n'));
}

} // namespace

// A cancelled picker ends it with nothing printed. Otherwise the walk collects the pages, at most
// one message follows, either the error or the list of what was left out, and the preview comes
// last.
void GenerateReport(TfrMain& main)
{
    TFormPrint picker(main.trvMain, &main);
    if (ui().exec(picker) != QDialog::Accepted)
        return;

    Report::PreparedReport collected;
    QList<ChapterOutcome> chapters;
    QString error;
    {
        // The inner block ends before the messages and the preview. Its locals are destroyed in
        // reverse order, so the notice goes first and the window is enabled after it.
        DisabledWindow disabled(main);
        TFormPrintInfo info(&main);
        info.ShowNow();
        bool skip = true;
        QString section;
        QString chapterName; // "SECTION › chapter", as the notice and the message name it
        int chapter = -1; // the ticked chapter the node belongs to
        QString painted;  // the chapter the notice showed when events were last processed
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        // The iterator gives a parent before its children, so what a chapter's node sets in skip
        // and chapter holds for the nodes below it. The cast requires every item of the tree to be
        // a TTreeNode.
        for (QTreeWidgetItemIterator it(main.trvMain); *it; ++it) {
            auto* node = static_cast<TTreeNode*>(*it);
            bool title = false;
            const int level = !node->parent() ? 0 : !node->parent()->parent() ? 1 : 2;
            if (level == 0) {
                section = node->text(0);
                chapterName = section;
                chapter = -1;
                if (node->text(0) == QLatin1String("PODSTAWOWE DANE") && picker.IsTitlePageChecked()) {
                    skip = false;
                    title = true;
                }
            } else if (level == 1) {
                skip = !picker.IsChecked(node);
                chapterName = section + QStringLiteral(" › ") + node->text(0);
                chapter = -1;
                if (!skip) {
                    ChapterOutcome c;
                    c.name = chapterName;
                    chapters.append(c);
                    // Kept as an index because later appends may move the list's elements.
                    chapter = int(chapters.size()) - 1;
                }
            }
            if (skip)
                continue;
            const QString shown = title ? TFormPrint::TitlePageCaption() : chapterName;
            info.ShowProgress(shown, level >= 2 ? node->text(0) : QString());
            // The notice is painted, and the window system answered, when
            // the chapter changes and a few times a second in between: not
            // for each of a thousand questionnaires.
            if (shown != painted || sinceEvents.elapsed() >= 100) {
                // User input stays queued here, so no click or key press is handled in the middle
                // of the walk.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                painted = shown;
                sinceEvents.restart();
            }
            try {
                if (title) {
                    const Report::UnitOnPaper unit(UnitName::Of(main.CurrentProceedingId));
                    TfrRaportPrn(&main).PrintFirstPage(main.CurrentProceedingId, &collected);
                    continue;
                }
                const int before = collected.pageCount();
                const NodeResult r = PrintNodeInto(main, node->Object, collected);
                if (chapter < 0)
                    continue;
                ChapterOutcome& c = chapters[chapter];
                c.pages += collected.pageCount() - before;
                // Nothing and Empty set neither flag, so such nodes do not keep a chapter from
                // being labelled as documents.
                const NodeKinds::PageForm page = NodeKinds::Info(node->Object.NodeKind).Page;
                if (page == NodeKinds::PageForm::Document)
                    c.documents = true;
                else if (page != NodeKinds::PageForm::Nothing && page != NodeKinds::PageForm::Empty)
                    c.otherPages = true;
                // A node gives at most one note, and a reason for skipping goes before a missing
                // form. The note is kept even if the node added pages.
                if (!r.Skipped.isEmpty())
                    c.notes << node->text(0) + QStringLiteral(" – ") + r.Skipped;
                else if (!r.Unavailable.isEmpty())
                    c.notes << node->text(0) + QStringLiteral(" – wydruk niedostępny w tej wersji programu");
            } catch (const Db::Error& e) {
                // The node's name and the colon keep this text from being empty even if the
                // exception has no message, so the check below ends the walk.
                error = node->text(0) + QStringLiteral(": ") + e.message();
            } catch (const std::exception& e) {
                error = node->text(0) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
            }
            if (!error.isEmpty())
                break;
        }
    }
    // After an error the list of omissions is not shown: chapters beyond that node were not
    // reached, so it would be incomplete.
    if (!error.isEmpty())
        AppHelper::ShowWarning(QStringLiteral("Podczas generowania raportu wystąpił błąd:\n%1\n\nPodgląd pokaże "
                                              "strony przygotowane przed błędem (%2).")
                                   .arg(error)
                                   .arg(collected.pageCount()));
    else if (const QString leftOut = leftOutText(chapters); !leftOut.isEmpty())
        AppHelper::ShowMessage(leftOut);
    Report::Deliver(collected, nullptr, &main);
}

} // namespace PrintDispatcher
