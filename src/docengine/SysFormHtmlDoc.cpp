/*
 * Shows one HTML document in a dialog, fills its fields, and saves, prints or exports what the
 * page then holds. LoadTemplate builds the HTML and gives it to the view; onLoadDone fills in the
 * defaults and records the page's state as the baseline for the question about unsaved changes.
 * Saving, printing and exporting all go through SaveDocument, which asks the page for a snapshot
 * and composes a file from it. The page answers later, so m_busy keeps these chains from
 * overlapping, and the callbacks hold a QPointer because the window may be gone by then.
 */
#include "SysFormHtmlDoc.h"

#include "DocumentComposer.h"
#include "DocumentFiles.h"
#include "DocumentView.h"
#include "PdfPrintPreview.h"
#include "PrivateTemp.h"
#include "Converters.h"
#include <QPageLayout>
#include <QPageSize>
#include "ProductInfo.h"
#include "UnitName.h"
#include "uAppDM.h"
#include "ValueList.h"
#include "text/TextFile.h"
#include "ui/Ui.h"
#include "ui/WaitNotice.h"
#include "uHelper.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <memory>

namespace {

QHash<QString, TSysFormHtmlDoc::CataloguePicker>& cataloguePickers()
{
    // A static inside the function is built at its first use, so pickers can be registered
    // whatever the order of start-up. All windows share this table.
    static QHash<QString, TSysFormHtmlDoc::CataloguePicker> pickers;
    return pickers;
}

QString caption() { return Helper::AppCaption(); }

// The window's scripts (scripts/*.js, compiled in), each defining the
// function of its job; a call runs them and then the function.
QString pageCall(std::initializer_list<const char*> files, const QString& call)
{
    // The script files go along with each call, so no call depends on what an earlier one left in
    // the page or on the page being still the same.
    QString js;
    for (const char* f : files)
        js += DocumentView::Script(QString::fromLatin1(f)) + u'\n';
    return js + call + u';';
}

// Compact JSON is also a JavaScript literal, so quotes and line breaks inside a value reach the
// page intact without further escaping.
QString json(const QJsonArray& value) { return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)); }

QString stateCall() { return pageCall({"state.js"}, QStringLiteral("tvFormState()")); }

QString fillCall(const QJsonArray& ops, bool notify)
{
    // A single arg() call fills both places in one pass; with two chained calls a "%2" typed into
    // a field would be taken for a place to fill. notify says whether the page's handlers follow
    // the change as they do a typed one.
    return pageCall({"state.js", "fill.js"},
                    QStringLiteral("tvFill(%1, %2)").arg(json(ops), notify ? QStringLiteral("true") : QStringLiteral("false")));
}

QString snapshotCall(bool freeze)
{
    return pageCall({"state.js", "freeze.js"},
                    QStringLiteral("tvSnapshot(%1, %2)")
                        .arg(freeze ? QStringLiteral("true") : QStringLiteral("false"), DocumentComposer::PaperRules()));
}

// The empty page a ready page shows: the program's stylesheet loaded.
QString shellFile()
{
    static QHash<QString, QString> files; // program folder -> its shell
    const QString folder = TSysFormHtmlDoc::ProgramFolder();
    // A reference into the hash, so the assignment further down is what remembers the path. A
    // shell file deleted in the meantime is written anew.
    QString& file = files[folder];
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        const QString path = PrivateTemp::newFile(QStringLiteral("ready"), QStringLiteral("htm"));
        const QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                            "<link rel=\"stylesheet\" href=\"%1htmldoc/htmldoc.css\"></head>"
                                            "<body></body></html>")
                                 .arg(HtmlTemplate::ProgramDirUrl(folder));
        // A failed write records no new path, so the next call tries again; PrepareNextPage takes
        // the empty result as "no page to prepare".
        if (!TextFile::write(path, html))
            return {};
        file = path;
    }
    return file;
}

// Once a document is shown, a page is made ready for the next one, while
// the user reads this one.
void prepareNextPage()
{
    // With no delay and qApp as its context, the work starts from the event loop after the calling
    // handler has returned, and goes on even if the window that asked is closed.
    QTimer::singleShot(0, qApp, &TSysFormHtmlDoc::PrepareNextPage);
}

// Opens an exported file with the desktop's program for it; where none
// opens it, the user learns where the file is.
void showExported(const QString& target, const QString& kind)
{
    if (ui().shellOpen(target))
        return;
    const QString what = kind == QLatin1String("pdf")   ? QStringLiteral("PDF")
                         : kind == QLatin1String("doc") ? QStringLiteral("Word")
                                                        : QStringLiteral("HTML");
    ui().message(caption(),
                 QStringLiteral("Dokument został zapisany w pliku:\n%1\n\n"
                                "Nie udało się go otworzyć: w systemie brak programu do wyświetlania plików %2.")
                     .arg(QDir::toNativeSeparators(target), what),
                 Ui::Information);
}

QPushButton* barButton(const QString& name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // Push buttons in a QDialog are auto-default of themselves, and Enter would then press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TSysFormHtmlDoc::TSysFormHtmlDoc(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("SysFormHtmlDoc"));
    setWindowTitle(caption());
    setMinimumSize(400, 300);
    // This size holds only until the first showing, when setVisible makes the window 940 by 620.
    resize(720, 413);

    paTitle = new QLabel(QStringLiteral("Dokument elektroniczny"), this);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    paTitle->setFixedHeight(20);
    paTitle->setStyleSheet(QStringLiteral("QLabel { font-family: Verdana; font-weight: bold; "
                                          "background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 #ffffff, stop:1 #dde8f4); padding-left: 4px; }"));
    wb = new DocumentView(this);
    // Escape pressed inside the page ends in the same reject() as the close button, so it asks
    // about unsaved changes as well.
    connect(wb, &DocumentView::escapePressed, this, &TSysFormHtmlDoc::reject);
    wb->setObjectName(QStringLiteral("wb"));

    auto* bar = new QWidget(this);
    bar->setFixedHeight(37);
    bar->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #ffffff, stop:1 #87ceeb);"));
    btnPrint = barButton(QStringLiteral("btnPrint"), QStringLiteral("Drukuj"), QStringLiteral("Drukuj"), bar);
    btnConverSavepdf = barButton(QStringLiteral("btnConverSavepdf"), QStringLiteral("PDF"), QStringLiteral("Zapisz jako PDF"), bar);
    btnConverSavedoc = barButton(QStringLiteral("btnConverSavedoc"), QStringLiteral("Word"), QStringLiteral("Zapisz jako plik Word"), bar);
    btnConverSavehtm = barButton(QStringLiteral("btnConverSavehtm"), QStringLiteral("HTML"), QStringLiteral("Zapisz jako HTML"), bar);
    btnSave = barButton(QStringLiteral("btnSave"), QStringLiteral("Zapisz"), QString(), bar);
    btnCancel = barButton(QStringLiteral("btnCancel"), QStringLiteral("Zamknij"), QString(), bar);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(4, 2, 4, 2);
    for (QPushButton* b : {btnPrint, btnConverSavepdf, btnConverSavedoc, btnConverSavehtm})
        bl->addWidget(b);
    bl->addStretch();
    bl->addWidget(btnSave);
    bl->addWidget(btnCancel);

    // This panel takes the place of the view when the page's process ends: onPageEnded hides the
    // one and shows the other, and ReopenDocument swaps them back.
    m_endedPanel = new QWidget(this);
    m_endedPanel->setObjectName(QStringLiteral("PageEnded"));
    m_endedPanel->setStyleSheet(QStringLiteral("QWidget#PageEnded { background: #ffffe1; }"));
    laPageEnded = new QLabel(m_endedPanel);
    laPageEnded->setObjectName(QStringLiteral("laPageEnded"));
    laPageEnded->setWordWrap(true);
    laPageEnded->setTextFormat(Qt::PlainText);
    btnReopen = barButton(QStringLiteral("btnReopen"), QStringLiteral("Otwórz ponownie"), QString(), m_endedPanel);
    auto* el = new QVBoxLayout(m_endedPanel);
    el->setContentsMargins(24, 24, 24, 24);
    el->addWidget(laPageEnded);
    el->addWidget(btnReopen, 0, Qt::AlignLeft);
    el->addStretch();
    m_endedPanel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paTitle);
    layout->addWidget(wb, 1);
    layout->addWidget(m_endedPanel, 1);
    layout->addWidget(bar);

    // reject() is virtual, so this connection reaches the override of this class with its question
    // about changes.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPrint, &QPushButton::clicked, this, &TSysFormHtmlDoc::PrintDocument);
    connect(btnConverSavepdf, &QPushButton::clicked, this, [this] { ExportDocument(QStringLiteral("pdf")); });
    connect(btnConverSavedoc, &QPushButton::clicked, this, [this] { ExportDocument(QStringLiteral("doc")); });
    connect(btnConverSavehtm, &QPushButton::clicked, this, [this] { ExportDocument(QStringLiteral("htm")); });
    connect(wb, &DocumentView::loadDone, this, &TSysFormHtmlDoc::onLoadDone);
    connect(wb, &DocumentView::commandReceived, this, &TSysFormHtmlDoc::onCommand);
    connect(wb, &DocumentView::rowDeleteAsked, this, &TSysFormHtmlDoc::onRowDelete);
    // The highest count seen is kept, so a smaller number arriving later cannot take back changes
    // already counted.
    connect(wb, &DocumentView::changed, this, [this](int count) { m_changes = qMax(m_changes, count); });
    connect(wb, &DocumentView::pageEnded, this, &TSysFormHtmlDoc::onPageEnded);
    connect(btnReopen, &QPushButton::clicked, this, &TSysFormHtmlDoc::ReopenDocument);
}

TSysFormHtmlDoc::~TSysFormHtmlDoc()
{
    // The path is empty when the document went to the view without a file.
    if (!m_pageFile.isEmpty())
        QFile::remove(m_pageFile);
}

QString TSysFormHtmlDoc::ProgramFolder() { return Helper::GetAppDir(); }

bool TSysFormHtmlDoc::NextPageReady() { return DocumentPage::IsReady(); }

void TSysFormHtmlDoc::PrepareNextPage()
{
    const QString shell = shellFile();
    if (!shell.isEmpty())
        DocumentPage::PrepareReady(shell);
}

bool TSysFormHtmlDoc::SetDamagedCopyAside(const QString& path, const QString& damage)
{
    // The name is worked out before anything is moved, so that the question can tell the user
    // where the damaged file will be. True is returned only once the file has been moved and its
    // old path is free; a refusal or a failed move leaves it where it is.
    const QString kept = QFileInfo(DocumentFiles::DamagedName(path)).fileName();
    if (ui().askYesNo(Product::Title,
                      QStringLiteral("Zapisany dokument %1 jest uszkodzony (%2).\n\n"
                                     "Czy otworzyć pusty wzór dokumentu?\n"
                                     "Uszkodzony plik zostanie zachowany obok pod nazwą %3.")
                          .arg(QDir::toNativeSeparators(path), damage, kept),
                      Ui::Warning) != Ui::Yes)
        return false;
    QString error;
    if (!DocumentFiles::KeepDamaged(path, nullptr, &error)) {
        ui().message(Product::Title, error, Ui::Warning);
        return false;
    }
    return true;
}

void TSysFormHtmlDoc::SetCataloguePicker(const QString& action, CataloguePicker picker)
{
    // Stored in upper case, the form ParsePageCommand gives the action in. A second picker for the
    // same action replaces the first.
    cataloguePickers().insert(action.toUpper(), std::move(picker));
}

void TSysFormHtmlDoc::SetMark(const QString& name, const QString& value, bool append)
{
    // Marks are worked into the HTML by LoadTemplate, so they must be set before it is called. A
    // stored copy is loaded without them.
    Marks.SetMark(name, value, append);
}

void TSysFormHtmlDoc::SetFieldValue(const QString& name, const QString& value)
{
    // A value reaches the page only when it is set while FillDocumentValues runs: onLoadDone
    // empties the list right before that and plans the fill right after.
    ValueList::Set(FieldValues, name, value);
}

void TSysFormHtmlDoc::ClearFieldValues() { FieldValues.clear(); }

void TSysFormHtmlDoc::SetDocumentTitle(const QString& title)
{
    // The title is also the file name proposed for exports.
    m_title = title;
    setWindowTitle(title.isEmpty() ? caption() : title);
}

void TSysFormHtmlDoc::FillDocumentValues()
{
    const QDate today = QDate::currentDate();
    SetFieldValue(QStringLiteral("curr_date"), today.toString(QStringLiteral("dd.MM.yyyy")));
    SetFieldValue(QStringLiteral("curr_year"), today.toString(QStringLiteral("yyyy")));
}

void TSysFormHtmlDoc::QueueProceeding(int idPst)
{
    // Only a new page is filled: a saved page keeps the name it was saved
    // with, whatever the proceeding says now.
    if (idPst <= 0 || !AppDM || !AppDM->Connected())
        return;
    SetFieldValue(QStringLiteral("jednostka"), UnitName::Of(idPst));
    const int year = Var::ToInt(Helper::FieldById(QStringLiteral("POSTEPOWANIA"), QStringLiteral("ID"), idPst,
                                                  QStringLiteral("ROK")));
    // Without a positive year in the record, curr_year is left as it is.
    if (year > 0)
        SetFieldValue(QStringLiteral("curr_year"), QString::number(year));
}

void TSysFormHtmlDoc::LoadTemplate(const QString& path)
{
    // Remembered so that ReopenDocument can load the same file again after the page's process has
    // ended.
    TemplatePath = path;
    if (DocumentFiles::IsStoredCopy(ProgramFolder(), path)) {
        // The user's own document: what was typed in it is no template
        // syntax, whatever it looks like.
        TextFile::read(path, m_templateText);
        // Only a copy without a head of its own borrows one, and only when CopyTemplatePath names
        // the template to take it from.
        if (!CopyTemplatePath.isEmpty() && !HtmlTemplate::FindBody(m_templateText).hasHead)
            m_templateText = HtmlTemplate::WithHeadOf(m_templateText,
                                                      HtmlTemplate::ExpandIncludes(CopyTemplatePath, ProgramFolder()));
        HtmlText = HtmlTemplate::ForceUtf8Charset(HtmlTemplate::ExpandStoredCopy(m_templateText, ProgramFolder()));
    } else {
        // m_templateText keeps the text with its includes but before blocks and marks are
        // expanded. SaveDocument composes the saved file from it, so it must not be replaced by
        // HtmlText.
        m_templateText = HtmlTemplate::ExpandIncludes(path, ProgramFolder());
        // Blocks come before marks, so a mark that appears only in an expanded block is filled as
        // well.
        const QString withBlocks = HtmlTemplate::ExpandTemplateBlocks(m_templateText);
        HtmlText = HtmlTemplate::ForceUtf8Charset(
            HtmlTemplate::ExpandPlaceholders(withBlocks, Marks, ProgramFolder(), StripUnsetMarks));
    }
    // Determined once per load and used for both the printout and the PDF.
    m_landscape = DocumentComposer::IsLandscape(m_templateText, ProgramFolder());
    // All that was known of an earlier page is dropped before the new one loads, since
    // ReopenDocument comes through here too. While m_baselineKnown is false, closing asks no
    // question, as there is nothing yet to compare with.
    m_filled = false;
    m_ready = false;
    m_baselineKnown = false;
    m_changes = 0;
    m_savedChanges = 0;
    m_openedAt = QTime::currentTime();
    m_savedAt = QTime();
    m_savedTo.clear();
    // A page kept ready takes the document whole: parsed once, without a
    // page to create and load first. Its head's scripts come with it, and
    // its stylesheets, so that the page is laid out once with all of them
    // (one loaded after the body was in place laid a long table out again).
    // A stylesheet that refers to other files by relative address stays a
    // link: those addresses are the sheet's own.
    const HtmlTemplate::PageSplit split = HtmlTemplate::SplitPage(HtmlText);
    PageParts parts{split.htmlTag, split.head, split.bodyTag, split.body, {}, {}};
    // Stays true only while the page can be handed over whole. Otherwise it is written to a file
    // and loaded from there.
    bool handed = split.valid;
    for (const QString& src : split.scripts) {
        const QUrl url(src);
        QString text;
        // One script that is not a local file or cannot be read is enough to give up the handover,
        // as the page would have to run without it.
        if (!url.isLocalFile() || !TextFile::read(url.toLocalFile(), text)) {
            handed = false;
            break;
        }
        parts.scripts.insert(src, text);
    }
    for (const QString& href : split.styles) {
        const QUrl url(href);
        QString text;
        // Unlike a script, a stylesheet that fails one of these tests does not stop the handover:
        // it is simply not put into the parts.
        if (url.isLocalFile() && TextFile::read(url.toLocalFile(), text)
            && !text.contains(QLatin1String("url("), Qt::CaseInsensitive)
            && !text.contains(QLatin1String("@import"), Qt::CaseInsensitive))
            parts.styles.insert(href, text);
    }
    QPointer<TSysFormHtmlDoc> self(this);
    // The callback given to the view takes the way through a file; the same way is taken at once
    // when the page could not be taken apart.
    if (handed)
        wb->showDocument(parts, [self] {
            if (self)
                self->loadPageFile();
        });
    else
        loadPageFile();
}

void TSysFormHtmlDoc::loadPageFile()
{
    // One file serves all loads of this window. It is overwritten each time and removed by the
    // destructor.
    if (m_pageFile.isEmpty())
        m_pageFile = PrivateTemp::newFile(QStringLiteral("document"), QStringLiteral("htm"));
    QString error;
    if (!TextFile::write(m_pageFile, HtmlText, &error)) {
        ui().message(caption(), QStringLiteral("Nie można przygotować dokumentu do wyświetlenia.\n%1").arg(error),
                     Ui::Critical);
        return;
    }
    wb->loadFile(m_pageFile);
}

void TSysFormHtmlDoc::onLoadDone(bool ok)
{
    // Only the first report after LoadTemplate counts. A later one would fill the defaults again,
    // over what the user has typed by then.
    if (m_filled)
        return;
    m_filled = true;
    QPointer<TSysFormHtmlDoc> self(this);
    if (!ok) {
        emit documentReady(false);
        return;
    }
    // A document made from saved content keeps its own values, so its state is only read, to serve
    // as the baseline.
    if (!FillOnLoad) {
        wb->runScript(stateCall(), [self](const QVariant& state) {
            if (!self)
                return;
            // Baseline and m_ready are set before the signal goes out, so whoever listens to it
            // finds the window already in its ready state.
            self->setBaseline(state);
            self->m_ready = true;
            emit self->documentReady(true);
            prepareNextPage();
        });
        return;
    }
    // HtmlText is the text the page was loaded from, so the controls found in it are the ones the
    // planned operations will meet.
    DefaultControls = HtmlTemplate::ScanDefaultControls(HtmlText);
    ClearFieldValues();
    FillDocumentValues();
    const QList<HtmlTemplate::FieldOp> ops = HtmlTemplate::PlanFieldFill(FieldValues, DefaultControls);
    // Each operation travels as a triple of name, value and append, the same form SetControlValue
    // uses. The defaults are filled without notifying the page's handlers, unlike a value the user
    // picks.
    QJsonArray arr;
    for (const auto& op : ops)
        arr.append(QJsonArray{op.name, op.value, op.append});
    // The fill answers with the filled fields: what the user starts from.
    wb->runScript(fillCall(arr, false), [self](const QVariant& state) {
        if (!self)
            return;
        self->setBaseline(state);
        self->m_ready = true;
        emit self->documentReady(true);
        prepareNextPage();
    });
}

void TSysFormHtmlDoc::setBaseline(const QVariant& state)
{
    // An empty answer means that the page gave no state. The baseline then counts as unknown, and
    // reject() closes without asking.
    m_baseline = state.toString();
    m_baselineKnown = !m_baseline.isEmpty();
}

void TSysFormHtmlDoc::SetControlValue(const QString& name, const QString& value, bool append)
{
    // A picked value is a change like a typed one: the page's handlers follow.
    wb->runScript(fillCall(QJsonArray{QJsonArray{name, value, append}}, true));
}

void TSysFormHtmlDoc::updateButtons()
{
    // btnCancel is not in this list: closing may be asked for while a chain runs, and reject()
    // then puts it off until the chain has ended.
    for (QPushButton* b : {btnPrint, btnConverSavepdf, btnConverSavedoc, btnConverSavehtm, btnSave})
        b->setEnabled(!m_busy && !m_pageEnded);
}

void TSysFormHtmlDoc::setBusy(bool busy)
{
    m_busy = busy;
    updateButtons();
    if (busy || !m_closeRequested)
        return;
    // A close asked for while a save or export ran: once the chain has
    // ended (its file written, its result told), the close goes on.
    QPointer<TSysFormHtmlDoc> self(this);
    // An export or a printout drops busy for a moment between writing the frozen copy and working
    // on it. The second look at m_busy makes the timer skip that gap, and the setBusy(false) at
    // the end of the chain starts another one.
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_closeRequested && !self->m_busy)
            self->checkClose();
    });
}

void TSysFormHtmlDoc::onPageEnded()
{
    // Whatever chain ran waits for an answer that never comes: it ends here.
    m_pageEnded = true;
    // Set directly and not through setBusy(false), which would go on with a close that had been
    // asked for. The window stays open instead, so that the user can read what happened.
    m_busy = false;
    m_closeRequested = false;
    // A save that was waiting for the page's fields has written nothing.
    if (m_running) {
        // The callback is moved out and m_running emptied before it is called, because it may lead
        // back into this object and must not be run twice.
        Done done = std::move(m_running);
        m_running = nullptr;
        emit saveFinished(m_runningPath, false);
        done(false);
    }
    // A page ended while it was filled is not ready.
    if (m_filled && !m_ready) {
        // Set in spite of the failure, so that a second end of the page does not send the signal
        // again.
        m_ready = true;
        emit documentReady(false);
    }
    laPageEnded->setText(pageEndedText());
    wb->hide();
    m_endedPanel->show();
    btnReopen->setVisible(!TemplatePath.isEmpty());
    updateButtons();
}

QString TSysFormHtmlDoc::pageEndedText() const
{
    const auto at = [](const QTime& t) { return t.toString(QStringLiteral("HH:mm")); };
    QString text = QStringLiteral("Dokument przestał działać: proces przeglądarki, który go wyświetlał, "
                                  "został zakończony (na przykład z braku pamięci). Tego okna nie można już "
                                  "zapisać, wydrukować ani wyeksportować.\n\n");
    // Both numbers come from the page: the highest count reported, and the count in the last
    // snapshot saved. With 7 and 5 something was changed after saving; with 5 and 5 nothing was.
    const bool unsaved = m_changes > m_savedChanges;
    if (!m_saver)
        text += QStringLiteral("Ten dokument nie jest zapisywany: nic nie zostało utracone.");
    else if (unsaved && m_savedAt.isValid())
        text += QStringLiteral("Nie zostały zapisane zmiany wprowadzone po ostatnim zapisaniu dokumentu "
                               "przyciskiem „Zapisz” o godz. %1. Zapisana wtedy wersja jest zachowana.")
                    .arg(at(m_savedAt));
    else if (unsaved)
        text += QStringLiteral("Nie zostały zapisane zmiany wprowadzone od otwarcia dokumentu o godz. %1: "
                               "dokument nie był w tym czasie zapisywany przyciskiem „Zapisz”.")
                    .arg(at(m_openedAt));
    else if (m_savedAt.isValid())
        text += QStringLiteral("Od ostatniego zapisania dokumentu o godz. %1 nie wprowadzono w nim zmian: "
                               "nic nie zostało utracone.")
                    .arg(at(m_savedAt));
    else
        text += QStringLiteral("Od otwarcia dokumentu o godz. %1 nie wprowadzono w nim zmian: nic nie zostało "
                               "utracone.")
                    .arg(at(m_openedAt));
    // A document shown without its defaults filled in was made from what
    // had been saved (its stored copy, or the saved tabs it is built from).
    const bool fromSaved = !m_savedTo.isEmpty() || !FillOnLoad;
    text += fromSaved ? QStringLiteral("\n\nZamknij okno albo wybierz „Otwórz ponownie”, aby wczytać dokument "
                                       "w ostatnio zapisanej wersji.")
                      : QStringLiteral("\n\nZamknij okno albo wybierz „Otwórz ponownie”, aby wczytać dokument "
                                       "od nowa.");
    return text;
}

void TSysFormHtmlDoc::ReopenDocument()
{
    if (!m_pageEnded || TemplatePath.isEmpty())
        return;
    // What this window last saved is the document now; else the file it
    // was opened from, with the marks it was opened with.
    const QString path = m_savedTo.isEmpty() ? TemplatePath : m_savedTo;
    // The file saved from this window already holds its values, and filling in the defaults would
    // write over them.
    if (!m_savedTo.isEmpty())
        FillOnLoad = false;
    // Cleared before updateButtons() is called, which would otherwise keep the buttons disabled.
    m_pageEnded = false;
    m_endedPanel->hide();
    wb->show();
    updateButtons();
    LoadTemplate(path);
}

void TSysFormHtmlDoc::reject()
{
    // A page whose process ended holds nothing to save: the window closes.
    if (m_closeAllowed || m_pageEnded || !m_saver || !wb->isLoaded() || !m_baselineKnown) {
        // There is no question either where no answer could be acted on: without m_saver nothing
        // can be saved, and without a loaded page or a known baseline there is nothing to compare.
        closeNow();
        return;
    }
    // While a chain runs the wish to close is only noted here; setBusy(false) takes it up when the
    // chain ends.
    m_closeRequested = true;
    if (!m_busy)
        checkClose();
}

void TSysFormHtmlDoc::closeNow()
{
    // Lets a further reject() pass without a question until showEvent clears the flag. The base
    // class is called by name below, since a plain reject() would come straight back here.
    m_closeAllowed = true;
    m_closeRequested = false;
    QDialog::reject();
}

void TSysFormHtmlDoc::checkClose()
{
    m_closeRequested = false;
    // Busy while the page is asked for its state, so that no save, export or page command starts
    // between the question to the page and its answer.
    setBusy(true);
    QPointer<TSysFormHtmlDoc> self(this);
    wb->runScript(stateCall(), [self](const QVariant& state) {
        if (!self)
            return;
        self->m_closeRequested = false; // a second "Zamknij" meanwhile asks nothing more
        // With the request cleared first, this call does not start another check of its own.
        self->setBusy(false);
        self->decideClose(state.toString());
    });
}

void TSysFormHtmlDoc::decideClose(const QString& state)
{
    // An empty state means that the page did not answer. The user is then asked, rather than
    // having changes dropped without a word.
    if (!state.isEmpty() && state == m_baseline) {
        closeNow();
        return;
    }
    // An answer that is neither yes nor no leaves the window open and the document as it is.
    const int answer = ui().askYesNoCancel(Product::Title, QStringLiteral("Czy zapisać zmiany w dokumencie?"),
                                           Ui::Question);
    if (answer == Ui::No) {
        closeNow();
    } else if (answer == Ui::Yes) {
        // Closes only once the document is really written; a failed save
        // has told why and leaves the window open.
        QPointer<TSysFormHtmlDoc> self(this);
        m_saver([self](bool ok) {
            if (self && ok)
                self->closeNow();
        });
    }
}

void TSysFormHtmlDoc::SaveDocument(const QString& path, const QString& ext, bool freeze, Done done)
{
    // A second save during a running chain is refused without a message; a page that is not loaded
    // is explained to the user. In both cases done hears false, but saveFinished is not emitted.
    if (m_busy || !wb->isLoaded()) {
        if (!m_busy)
            ui().message(caption(), QStringLiteral("Nie można odczytać dokumentu: strona nie została wczytana. "
                                                   "Dokument nie został zapisany."),
                         Ui::Critical);
        if (done)
            done(false);
        return;
    }
    // Until the page answers, m_running is set even if the caller gave no done: onPageEnded takes
    // it as the sign that a snapshot is still awaited.
    setBusy(true);
    // Ended here if the page never answers (its process ended).
    m_running = done ? done : Done([](bool) {});
    m_runningPath = path;
    // Every frozen copy, whatever it becomes (print, PDF, Word, HTML), holds
    // what the page shows and prints: one rule, in the page's freeze.
    Q_UNUSED(ext);
    QPointer<TSysFormHtmlDoc> self(this);
    wb->runScript(snapshotCall(freeze), [self, path, freeze, done](const QVariant& result) {
        if (!self)
            return;
        // The page has answered, so onPageEnded must no longer report this save as failed. Busy
        // ends here too; exporting and printing set it again in their own done for the step that
        // follows.
        self->m_running = nullptr;
        self->setBusy(false);
        // The answer is JSON text with ok, error, body, state and changes. Anything else, an empty
        // answer included, parses to an object without ok and is treated as a failure.
        const QJsonObject snap = QJsonDocument::fromJson(result.toString().toUtf8()).object();
        if (!snap.value(QStringLiteral("ok")).toBool()) {
            QString why = snap.value(QStringLiteral("error")).toString();
            ui().message(caption(),
                         QStringLiteral("Nie można odczytać treści dokumentu. Dokument nie został zapisany.%1")
                             .arg(why.isEmpty() ? QString() : u'\n' + why),
                         Ui::Critical);
            emit self->saveFinished(path, false);
            if (done)
                done(false);
            return;
        }
        // The file is made of two parts: the template text remembered at loading and the body as
        // the page holds it now.
        QString text = DocumentComposer::Compose(self->m_templateText, snap.value(QStringLiteral("body")).toString(),
                                                 freeze, ProgramFolder());
        // A frozen copy is meant to stay as it was taken, and a script running in it could change
        // it again.
        if (freeze)
            HtmlTemplate::RemoveScripts(text);
        QString error;
        const bool ok = TextFile::write(path, text, &error);
        if (!ok)
            ui().message(caption(), QStringLiteral("Nie można zapisać dokumentu w pliku %1.\n%2")
                                        .arg(QDir::toNativeSeparators(path), error),
                         Ui::Critical);
        else if (!freeze) {
            // Only a real save moves the baseline: after a frozen copy for print or export the
            // document itself is still unsaved. State and change count are those of the snapshot,
            // not of the live page, so whatever was typed while the answer was on its way still
            // counts as unsaved.
            self->setBaseline(snap.value(QStringLiteral("state")).toString());
            self->m_savedChanges = snap.value(QStringLiteral("changes")).toInt();
            self->m_savedAt = QTime::currentTime();
            self->m_savedTo = path;
        }
        emit self->saveFinished(path, ok);
        if (done)
            done(ok);
    });
}

QString TSysFormHtmlDoc::askExportFileName(const QString& kind)
{
    // Shared by all document windows while the program runs. It changes when a file is chosen and
    // stays as it was when the user cancels.
    static QString lastFolder;
    if (lastFolder.isEmpty())
        lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // These are the characters Windows refuses in file names: the title "Plan 1/2" is proposed as
    // "Plan 1-2".
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|]"));
    QString name = m_title.isEmpty() ? QStringLiteral("Dokument") : m_title;
    name.replace(bad, QStringLiteral("-"));
    QString path = ui().saveFileName(QStringLiteral("Zapisz jako"), QDir(lastFolder).filePath(name + u'.' + kind),
                                     QStringLiteral("Dokument (*.%1)").arg(kind), kind);
    if (path.isEmpty())
        return {};
    // A name typed without an extension gets the one of its kind; an extension the user typed is
    // kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + kind;
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void TSysFormHtmlDoc::ExportDocument(const QString& kind)
{
    if (m_busy)
        return;
    const QString target = askExportFileName(kind);
    if (target.isEmpty())
        return;
    QPointer<TSysFormHtmlDoc> self(this);
    // Up until the file is written; it goes with the window if that closes first.
    auto wait = std::make_shared<WaitNotice>(ExportNotice(), this);
    // HTML needs no second step: the frozen copy is written straight to the target, and
    // SaveDocument itself emits saveFinished for it.
    if (kind == QLatin1String("htm")) {
        SaveDocument(target, kind, true, [target, kind, wait](bool ok) {
            wait->end();
            if (ok)
                showExported(target, kind);
        });
        return;
    }
    // PDF and Word files are converted from a temporary frozen copy. saveFinished therefore comes
    // twice, first with the path of this copy and then with the target, so a listener has to look
    // at the path.
    const QString source = PrivateTemp::newFile(QStringLiteral("export"), QStringLiteral("htm"));
    SaveDocument(source, kind, true, [self, source, target, kind, wait](bool ok) {
        if (!ok || !self) {
            wait->end();
            return;
        }
        // SaveDocument has ended its own busy time by now. The conversion needs one of its own, or
        // the buttons could start a second chain beside it.
        self->setBusy(true);
        QString error;
        const bool converted = kind == QLatin1String("pdf")
            ? Converters::htmlToPdf(source, target, ProgramFolder(), &error,
                                    self->m_landscape ? Converters::Orientation::Landscape
                                                      : Converters::Orientation::Portrait)
            : Converters::htmlToDoc(source, target, ProgramFolder(), &error);
        wait->end();
        QFile::remove(source);
        // The window may be gone by the time the converter returns, so it is checked again before
        // it is used.
        if (!self)
            return;
        self->setBusy(false);
        if (converted)
            showExported(target, kind);
        else
            ui().message(caption(), QStringLiteral("Nie udało się utworzyć dokumentu %1.\n%2")
                                        .arg(QDir::toNativeSeparators(target), error),
                         Ui::Critical);
        emit self->saveFinished(target, converted);
    });
}

QString TSysFormHtmlDoc::ExportNotice()
{
    return QStringLiteral("Trwa generowanie dokumentu. Proszę czekać ...");
}

void TSysFormHtmlDoc::PrintDocument()
{
    if (m_busy)
        return;
    // The frozen copy is rendered to PDF by a page of its own and shown in
    // the print preview with its page numbers.
    const QString source = PrivateTemp::newFile(QStringLiteral("print"), QStringLiteral("htm"));
    QPointer<TSysFormHtmlDoc> self(this);
    SaveDocument(source, QStringLiteral("htm"), true, [self, source](bool ok) {
        if (!ok || !self)
            return;
        self->setBusy(true);
        auto* page = new DocumentPage(self);
        page->setAllowedUrl(QUrl::fromLocalFile(source));
        const QString pdf = PrivateTemp::newFile(QStringLiteral("print"), QStringLiteral("pdf"));
        const auto orientation = self->m_landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        // The signals are connected before load() is called, so that none is missed. The page is
        // their context object, so the connections end with it.
        connect(page, &QWebEnginePage::loadFinished, page, [self, page, pdf, orientation](bool loaded) {
            if (!loaded) {
                self->setBusy(false);
                // Deleted later and not on the spot, because the page is still in the middle of
                // emitting this very signal.
                page->deleteLater();
                ui().message(caption(), QStringLiteral("Nie można przygotować wydruku."), Ui::Critical);
                return;
            }
            // The margins are left, top, right and bottom in millimetres. The call returns at
            // once; the outcome arrives through pdfPrintingFinished.
            page->printToPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), orientation,
                                               QMarginsF(15, 15, 15, 20), QPageLayout::Millimeter));
        });
        connect(page, &QWebEnginePage::pdfPrintingFinished, page, [self, page, source](const QString& file, bool done) {
            QFile::remove(source);
            page->deleteLater();
            self->setBusy(false);
            QString error;
            const bool shown = done && PdfPrintPreview::show(file, self, &error);
            // Removed only after the preview has returned, since that is what it shows.
            QFile::remove(file);
            if (!shown)
                ui().message(caption(), QStringLiteral("Nie można przygotować wydruku.%1")
                                            .arg(error.isEmpty() ? QString() : u'\n' + error),
                             Ui::Critical);
            // The window may have gone while the preview was open.
            if (self)
                emit self->saveFinished(file, shown);
        });
        // The page process ended before the copy was printed: the window
        // says so itself when its own page went with it.
        connect(page, &QWebEnginePage::renderProcessTerminated, page, [self, page, source] {
            QFile::remove(source);
            page->deleteLater();
            if (!self)
                return;
            self->setBusy(false);
            if (!self->m_pageEnded)
                ui().message(caption(), QStringLiteral("Nie można przygotować wydruku."), Ui::Critical);
        });
        page->load(QUrl::fromLocalFile(source));
    });
}

void TSysFormHtmlDoc::setVisible(bool visible)
{
    // The window takes its size before its page is shown: a page shown at
    // another size first was laid out twice (a table of a few hundred rows
    // takes a good part of a second each time).
    if (visible && !m_shownOnce)
        resize(940, 620);
    QDialog::setVisible(visible);
}

void TSysFormHtmlDoc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window shown again asks about unsaved changes again, even though its last closing had been
    // allowed.
    m_closeAllowed = false;
    // Size and place are given only at the first showing, so a later showing keeps what the user
    // has chosen since.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (QScreen* s = screen()) {
        const QRect a = s->availableGeometry();
        // frameGeometry counts the title bar and the borders in. qMax keeps the upper left corner
        // on the screen when the window is larger than it: a width of 940 on a screen of 800 would
        // give -70 and becomes 0.
        move(a.x() + qMax(0, (a.width() - frameGeometry().width()) / 2),
             a.y() + qMax(0, (a.height() - frameGeometry().height()) / 2));
    }
}

void TSysFormHtmlDoc::onCommand(const PageCommand& command)
{
    // Modal pickers are opened from the event loop, not inside the page's call.
    QPointer<TSysFormHtmlDoc> self(this);
    // m_busy is read when the timer fires. A command that meets a running chain is dropped, not
    // kept for later.
    QTimer::singleShot(0, this, [self, command] {
        if (self && !self->m_busy)
            self->runCommand(command);
    });
}

QString TSysFormHtmlDoc::RowDeleteQuestion(const QString& number, const QString& text)
{
    // The number "3" and the text "abc" give "Wiersz 3: „abc”"; a blank number gives "Wybrany
    // wiersz" and a blank text " (pusty)".
    const QString row = number.trimmed().isEmpty() ? QStringLiteral("Wybrany wiersz")
                                                   : QStringLiteral("Wiersz %1").arg(number.trimmed());
    // simplified() also turns line breaks into spaces, so a cell of several lines takes one line
    // of the question.
    const QString shown = text.simplified();
    return row + (shown.isEmpty() ? QStringLiteral(" (pusty)") : QStringLiteral(": „%1”").arg(shown)) +
           QStringLiteral("\n\nCzy na pewno usunąć ten wiersz? Zostanie usunięte wszystko, co w nim wpisano, a dalsze "
                          "wiersze otrzymają numery o jeden mniejsze.");
}

void TSysFormHtmlDoc::onRowDelete(const QString& number, const QString& text)
{
    // Asked from the event loop, not inside the page's call.
    QPointer<TSysFormHtmlDoc> self(this);
    QTimer::singleShot(0, this, [self, number, text] {
        if (!self)
            return;
        // While a chain runs the question is skipped and the answer is no, but the page is still
        // told, as its row waits for an answer. The window is checked again afterwards, since it
        // may close while the question is open.
        const bool yes = !self->m_busy &&
                         ui().askYesNoDefaultNo(Product::Title, RowDeleteQuestion(number, text), Ui::Question) == Ui::Yes;
        if (self)
            self->wb->answerRowDelete(yes);
    });
}

void TSysFormHtmlDoc::runCommand(const PageCommand& command)
{
    const PageCommandInfo info = ParsePageCommand(command.name);
    // Listeners hear of each command before it is carried out, including one that was not
    // recognised.
    emit pageCommand(info);
    switch (info.kind) {
    case PageCommandInfo::None:
        return;
    case PageCommandInfo::ValuePicker:
        // This happens in a picker document: pickNested, which opened the window, reads
        // PickedValue after accept(). Accepting does not pass through reject(), so nothing is
        // asked about changes.
        PickedValue = command.data;
        accept();
        return;
    case PageCommandInfo::Date:
        pickDate(info, command.fieldValue);
        return;
    case PageCommandInfo::Catalogue: {
        const auto picker = cataloguePickers().value(info.action);
        // An action for which no picker has been registered does nothing.
        if (!picker)
            return;
        const QString picked = picker(this, command.fieldValue);
        // The text is appended to what the field holds. An empty result means that nothing was
        // chosen and leaves the field alone.
        if (!picked.isEmpty())
            SetControlValue(info.field, picked, true);
        return;
    }
    case PageCommandInfo::NestedPick:
    case PageCommandInfo::NestedShow:
        pickNested(info);
        return;
    }
}

void TSysFormHtmlDoc::pickDate(const PageCommandInfo& info, const QString& fieldValue)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("DatePicker"));
    dialog.setWindowTitle(QStringLiteral("Wybierz datę"));
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("calendar"));
    // Only a text in the form dd.MM.yyyy sets the day the calendar opens on; an empty field or any
    // other text opens it on today.
    const QDate current = QDate::fromString(fieldValue.trimmed(), QStringLiteral("dd.MM.yyyy"));
    calendar->setSelectedDate(current.isValid() ? current : QDate::currentDate());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click or Enter on a day counts as OK.
    connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    auto* l = new QVBoxLayout(&dialog);
    l->addWidget(calendar);
    l->addWidget(buttons);
    QPointer<TSysFormHtmlDoc> self(this);
    const int result = ui().exec(dialog);
    // Cancelling leaves the field as it was.
    if (self && result == QDialog::Accepted)
        SetControlValue(info.field, calendar->selectedDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void TSysFormHtmlDoc::pickNested(const PageCommandInfo& info)
{
    QPointer<TSysFormHtmlDoc> self(this);
    // The nested document is a window of this same class. It is given no m_saver here, so closing
    // it asks nothing.
    TSysFormHtmlDoc child(this);
    child.btnSave->hide();
    // The action names the file: CUW1RYZYKO1 opens htmldoc/cuw1ryzyko1.htm of the program folder.
    child.LoadTemplate(QDir(ProgramFolder()).filePath(QStringLiteral("htmldoc/") + info.action.toLower()
                                                      + QStringLiteral(".htm")));
    const int result = ui().exec(child);
    // A NestedShow document was opened only to be read, so nothing is taken over from it, whatever
    // was pressed there.
    if (!self || info.kind != PageCommandInfo::NestedPick)
        return;
    if (result == QDialog::Accepted && !child.PickedValue.isEmpty())
        SetControlValue(info.field, child.PickedValue, true);
}
