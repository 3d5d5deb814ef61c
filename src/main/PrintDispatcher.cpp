#include "PrintDispatcher.h"

#include "CZYMForm.h"
#include "NodeKinds.h"
#include "grid/GridView.h"
#include "PageRegistry.h"
#include "PrintForms.h"
#include "ReportPreview.h"
#include "Uapphelper.h"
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
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace PrintDispatcher {

namespace {

PrintCall call(const char* form, QVariantList args) { return {QString::fromLatin1(form), std::move(args)}; }

// The page class whose grid gives the order of a kind's print.
QString sortPageOf(int kind, bool unitKind5)
{
    switch (kind) {
    case 12: return QStringLiteral("TfmPstCelPrzydzialEdc");
    case 13: return QStringLiteral("TfmPstCelRyzykaEdc");
    case 48: return QStringLiteral("TfmRrlOkresEdc");
    case 62: return unitKind5 ? QString() : QStringLiteral("TfmAzpEdc");
    case 64: return QStringLiteral("TfmAkrEdc");
    default: return QString();
    }
}

QString controlText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    return w ? w->property("text").toString() : QString();
}

int firstId(const QString& sql)
{
    MVar row;
    if (Helper::SelRec(row, sql) < 1)
        return 0;
    return Var::ToInt(Helper::MapGet(row, QStringLiteral("ID")));
}

} // namespace

QString NotAvailableText() { return QStringLiteral("Wydruk tej strony nie jest dostępny w tej wersji programu."); }

PrintDecision Decide(const TTreeObject& node, const PrintFacts& f)
{
    PrintDecision d;
    const int kind = node.NodeKind;
    const int p = f.ProceedingId;
    const int rid = node.RecordId;
    const bool onOwnPage = [&] {
        switch (kind) {
        case 18: return f.PageClass == QLatin1String("TfmKwsKmnEdc");
        case 30: return f.PageClass == QLatin1String("TfmPstMapaEdc");
        default: return f.PageClass == QLatin1String("TfmPstRealizacjaPlanu");
        }
    }();
    switch (kind) {
    case 2: d.Calls << call("TfrPrcPrn", {p}); break;
    case 14: d.Calls << call("TfrPrwPrn", {p}); break;
    case 16: d.Calls << call("TfrKwrPrn", {rid}); break;
    case 18:
        // The batch reads the questionnaire's row; on screen its page holds them.
        if (f.Batch || onOwnPage)
            d.Calls << call("TfrKwrKmnPrn", {rid, QString::number(p), f.AcceptedRisk, f.CellName});
        break;
    case 19:
        if (f.UnitQuestionnaireId > 0)
            d.Calls << call("TfrKwrJdnPrn", {p, f.UnitQuestionnaireId});
        break;
    case 22:
    case 23:
        if (f.RegisterId > 0)
            d.Calls << call(kind == 22 ? "TfrRrzPrn" : "TfrRrzOprPrn", {p, f.RegisterId});
        else if (!f.Batch)
            d.Message = QStringLiteral("Proszę o zapisanie zmian przed wydrukiem!");
        break;
    case 26: d.Calls << call("TfrRpoOkrPrn", {p, rid}); break;
    case 28: d.Calls << call("TfrRpoKwrPrn", {p, rid}); break;
    case 29:
        if (f.AnnualReportId > 0)
            d.Calls << call("TfrRpoRokPrn", {p, f.AnnualReportId});
        break;
    case 30:
        if (f.Batch)
            d.Calls << call("TfrMapaTabelaPrn", {p, QStringLiteral("Strategiczne")})
                    << call("TfrMapaTabelaPrn", {p, QStringLiteral("Operacyjne")});
        else if (onOwnPage)
            d.Calls << call("TfrMapaTabelaPrn", {p, f.MapRiskType});
        break;
    case 59:
        d.Calls << call(f.UnitKind5 ? "TfrSamoocenaPrn::PrintPP" : "TfrSamoocenaPrn", {p});
        d.Combined = false;
        break;
    case 62:
        d.Calls << (f.UnitKind5 ? call("TfrAzk2Prn", {rid, f.SurveyVersion})
                                : call("TfrAnk2Prn", {rid, f.SortOrder, f.SurveyVersion}));
        break;
    case 63:
        d.Calls << (f.UnitKind5 ? call("TfrAkr2Prn", {rid}) : call("TfrAnkPrn", {rid, QString()}));
        break;
    case 64: d.Calls << call("TfrAkrPrn", {rid, f.SortOrder}); break;
    case 65: d.Calls << call("TfrZzbPrn", {p, f.UnitKind5}); break;
    case 7: case 8: case 9: case 10: case 11:
        // A document window with its own questions: never inside the batch.
        if (f.Batch)
            d.Skipped = QStringLiteral("sprawozdanie z realizacji planu drukuje się z jego strony");
        else
            d.PlanDocument = onOwnPage;
        break;
    default: break;
    }
    if (kind == 12 || kind == 13 || kind == 48)
        d.OrderBy = f.SortOrder;
    if (kind == 5 || kind == 12)
        d.GoalSets = f.GoalSets;
    return d;
}

QString GridSortOrder(const GridView* grid)
{
    if (!grid)
        return QString();
    QStringList items;
    for (const Grid::SortKey& key : grid->sortOrder()) {
        const GridColumn* column = grid->column(key.column);
        if (!column || column->field().isEmpty())
            break;
        items << column->field() + (key.order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString());
    }
    return items.join(QLatin1Char(','));
}

PrintFacts GatherFacts(TfrMain& main, const TTreeObject& node, bool batch)
{
    PrintFacts f;
    f.ProceedingId = main.CurrentProceedingId;
    f.Batch = batch;
    const int kind = node.NodeKind;
    const QString p = QString::number(f.ProceedingId);
    QWidget* page = main.HostFrame ? main.HostFrame->Content() : nullptr;
    f.PageClass = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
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
        } else if (page && f.PageClass == QLatin1String("TfmKwsKmnEdc")) {
            f.AcceptedRisk = controlText(page->findChild<QWidget*>(QStringLiteral("conAKCEPTOWANE_RYZYKO")));
            f.CellName = controlText(page->findChild<QWidget*>(QStringLiteral("conFK_PRC_KWS")));
        }
        break;
    case 19:
        f.UnitQuestionnaireId = firstId(QStringLiteral("SELECT ID FROM KWESTIONARIUSZE WHERE TYP_KWS = 2 AND FK_PST_KWS = ") + p);
        break;
    case 22:
    case 23:
        f.RegisterId = firstId(QStringLiteral("SELECT ID FROM REJESTRY_RYZYKA WHERE TYP = %1 AND FK_PST_RRZ = ")
                                   .arg(kind == 22 ? 0 : 1) + p);
        break;
    case 29:
        f.AnnualReportId = firstId(
            QStringLiteral("SELECT ID FROM RAPORTY_REALIZACJI_DZIALAN WHERE TYP_RAPORTU = 2 AND FK_PST_RRL = ") + p);
        break;
    case 30:
        if (page && f.PageClass == QLatin1String("TfmPstMapaEdc")) {
            auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("pgMain"));
            const bool operational = tabs && tabs->currentWidget() &&
                tabs->currentWidget()->objectName() == QLatin1String("tsOperacyjne");
            f.MapRiskType = operational ? QStringLiteral("Operacyjne") : QStringLiteral("Strategiczne");
        }
        break;
    default: break;
    }
    if (kind == 62 && !batch && page &&
        (f.PageClass == QLatin1String("TfmAzpEdc") || f.PageClass == QLatin1String("TfmAzkEdc"))) {
        // The summary's list says which version it shows.
        for (const QObject* child : page->findChildren<QObject*>()) {
            const QVariant version = child->property("printVersion");
            if (version.isValid()) {
                f.SurveyVersion = version.toInt();
                break;
            }
        }
    }
    const bool goalPage = (kind == 5 && (f.PageClass == QLatin1String("TfmPstCelEdc") ||
                                         f.PageClass == QLatin1String("TfmPstCel2Edc"))) ||
                          (kind == 12 && f.PageClass == QLatin1String("TfmPstCelPrzydzialEdc"));
    if (!batch && page && goalPage) {
        // Each goal list says which part it holds and which goal set it shows.
        for (const QObject* child : page->findChildren<QObject*>()) {
            const QVariant set = child->property("printGoalSet");
            if (set.isValid())
                f.GoalSets.insert(child->property("printGoalPart").toInt(), set.toInt());
        }
    }
    const QString sortPage = sortPageOf(kind, f.UnitKind5);
    if (page && !sortPage.isEmpty() && f.PageClass == sortPage)
        f.SortOrder = GridSortOrder(page->findChild<GridView*>());
    return f;
}

namespace {

// Runs the decision; without a sink every print previews.
NodeResult Run(TfrMain& main, const TTreeObject& node, const PrintDecision& d, Report::PreparedReport* sink)
{
    NodeResult r;
    r.Skipped = d.Skipped;
    const int before = sink ? sink->pageCount() : 0;
    for (const PrintCall& c : d.Calls) {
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
        const auto result = combined.Print(main.CurrentProceedingId, node, sink, d.OrderBy, &said, d.GoalSets);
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

NodeResult PrintNodeInto(TfrMain& main, const TTreeObject& node, Report::PreparedReport& sink)
{
    // A print that fails half-way leaves none of its pages behind.
    Report::PreparedReport own;
    const NodeResult r = Run(main, node, Decide(node, GatherFacts(main, node, true)), &own);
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

void GenerateReport(TfrMain& main)
{
    TFormPrint picker(main.trvMain, &main);
    if (ui().exec(picker) != QDialog::Accepted)
        return;

    Report::PreparedReport collected;
    QList<ChapterOutcome> chapters;
    QString error;
    {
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
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                painted = shown;
                sinceEvents.restart();
            }
            try {
                if (title) {
                    TfrRaportPrn(&main).PrintFirstPage(main.CurrentProceedingId, &collected);
                    continue;
                }
                const int before = collected.pageCount();
                const NodeResult r = PrintNodeInto(main, node->Object, collected);
                if (chapter < 0)
                    continue;
                ChapterOutcome& c = chapters[chapter];
                c.pages += collected.pageCount() - before;
                const NodeKinds::PageForm page = NodeKinds::Info(node->Object.NodeKind).Page;
                if (page == NodeKinds::PageForm::Document)
                    c.documents = true;
                else if (page != NodeKinds::PageForm::Nothing && page != NodeKinds::PageForm::Empty)
                    c.otherPages = true;
                if (!r.Skipped.isEmpty())
                    c.notes << node->text(0) + QStringLiteral(" – ") + r.Skipped;
                else if (!r.Unavailable.isEmpty())
                    c.notes << node->text(0) + QStringLiteral(" – wydruk niedostępny w tej wersji programu");
            } catch (const Db::Error& e) {
                error = node->text(0) + QStringLiteral(": ") + e.message();
            } catch (const std::exception& e) {
                error = node->text(0) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
            }
            if (!error.isEmpty())
                break;
        }
    }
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
