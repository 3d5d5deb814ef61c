#pragma once
#include "PageCommands.h"
#include "TemplateEngine.h"

#include <QDialog>
#include <QHash>
#include <QTime>
#include <functional>

class DocumentView;
class QLabel;
class QPushButton;
struct PageCommand;

// The window that shows, fills, saves and exports every HTML document. It
// knows nothing of proceedings or tabs: the document classes derived from
// it say what to load and where to save.
//
// The page is asynchronous: filling, snapshots and saving run as chains of
// callbacks; the buttons are disabled while one runs, and a closed window
// ends its chains (no callback touches it afterwards).
class TSysFormHtmlDoc : public QDialog {
    Q_OBJECT
public:
    explicit TSysFormHtmlDoc(QWidget* owner = nullptr);
    ~TSysFormHtmlDoc() override;

    QString TemplatePath;
    // The template a stored copy about to be loaded was made from: a copy
    // that has lost its head (doctype, styles, scripts) is shown and saved
    // with the template's. Set by the classes that load stored copies.
    QString CopyTemplatePath;
    QString HtmlText;
    HtmlTemplate::MarkList Marks;
    QString FieldValues;     // ValueList
    QString DefaultControls; // ValueList, rebuilt on each load
    QString PickedValue;
    bool FillOnLoad = true;
    bool StripUnsetMarks = false;

    QLabel* paTitle;
    DocumentView* wb;
    QPushButton* btnPrint;
    QPushButton* btnConverSavepdf;
    QPushButton* btnConverSavedoc;
    QPushButton* btnConverSavehtm;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    // In place of the page once its process has ended.
    QLabel* laPageEnded;
    QPushButton* btnReopen;

    void SetMark(const QString& name, const QString& value, bool append = false);
    void SetFieldValue(const QString& name, const QString& value);
    void ClearFieldValues();
    // Expands the file and shows it; fields are filled once it has loaded.
    void LoadTemplate(const QString& path);

    using Done = std::function<void(bool ok)>;
    // Writes the page with the user's entries to path (ext "htm", "doc" or
    // "pdf"). A frozen copy, whatever it is for, holds what the page shows
    // and prints, its fields replaced by their values (scripts/freeze.js).
    // Nothing is written when the page cannot be read; failures are told
    // to the user. done runs only while the window lives.
    void SaveDocument(const QString& path, const QString& ext, bool freeze, Done done = {});

    // Queues the values of the page's "def" fields; the base queues
    // "curr_date" and "curr_year".
    virtual void FillDocumentValues();
    // Queues what a new page of proceeding idPst starts from, as every page
    // of the proceeding shows it: the unit's name for its "def=jednostka"
    // fields, and the proceeding's year for its "def=curr_year" fields (a
    // document of the 2027 dossier is about 2027, whenever it is begun).
    void QueueProceeding(int idPst);

    // The window's title, shown whether the page was filled or not.
    void SetDocumentTitle(const QString& title);

    // Writes one value into a field of the live page (append: below its text).
    void SetControlValue(const QString& name, const QString& value, bool append = false);

    bool IsBusy() const { return m_busy; }
    // The page process that showed the document has ended: the window says
    // so and what was not saved, closes without a question and can open the
    // document again (ReopenDocument).
    bool HasPageEnded() const { return m_pageEnded; }
    // After the page process ended: the document opened again from what was
    // last saved in this window (or from the file it was opened from).
    void ReopenDocument();
    bool IsFilled() const { return m_filled; }
    // The loaded document asks for landscape sheets (print and PDF).
    bool IsLandscape() const { return m_landscape; }

    // How the document saves itself to its own place; set by the savable
    // classes. With a saver, closing the window (the "Zamknij" button, Esc,
    // the close box) asks whether to save when the page's fields differ
    // from what was loaded or last saved.
    void SetSaver(std::function<void(Done done)> saver) { m_saver = std::move(saver); }

    // Catalogue pickers of the page buttons (corruption-risk catalogue and
    // example risks), installed by the subsystems that own them; they get
    // the field's current value and return the text to add ("" = nothing).
    using CataloguePicker = std::function<QString(QWidget* owner, const QString& fieldValue)>;
    static void SetCataloguePicker(const QString& action, CataloguePicker picker);

    // A page is ready for the next document window (made once a document
    // is shown, while the user reads it).
    static bool NextPageReady();
    // Makes a page ready now, unless one is: at the start, so that the first
    // document window does not wait for the browser engine to start.
    static void PrepareNextPage();

    // The program folder, with a trailing "/".
    static QString ProgramFolder();

    // The question before a row of a document's table goes (its delete
    // button pressed), as every delete of the program asks: the row named
    // by its number and its first text, "Nie" the default.
    static QString RowDeleteQuestion(const QString& number, const QString& text);

    // A stored copy found damaged (damage says why, in Polish): the user is
    // asked whether to open the document from its template instead; only
    // then is the copy moved aside to "<name>.uszkodzony", so that nothing
    // saved later writes over what is left of the work. True when it was
    // moved aside (a failed move has been told).
    static bool SetDamagedCopyAside(const QString& path, const QString& damage);

    // The export commands of the button bar ("pdf", "doc", "htm") and print.
    // An export shows the notice below until its file is written.
    void ExportDocument(const QString& kind);
    static QString ExportNotice();
    void PrintDocument();

signals:
    // The page has loaded and (when FillOnLoad) its fields were written.
    void documentReady(bool ok);
    // A page button asked for something.
    void pageCommand(const PageCommandInfo& command);
    // A save or export chain ended.
    void saveFinished(const QString& path, bool ok);

public slots:
    // Closes the window, asking first about unsaved changes (see SetSaver).
    void reject() override;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPageFile();
    void onPageEnded();
    QString pageEndedText() const;
    void updateButtons();
    void onLoadDone(bool ok);
    void onCommand(const PageCommand& command);
    void onRowDelete(const QString& number, const QString& text);
    void runCommand(const PageCommand& command);
    void pickDate(const PageCommandInfo& info, const QString& fieldValue);
    void pickNested(const PageCommandInfo& info);
    void setBusy(bool busy);
    void setBaseline(const QVariant& state);
    void checkClose();
    void decideClose(const QString& state);
    void closeNow();
    QString askExportFileName(const QString& kind);
    QString m_templateText; // the loaded file with includes expanded: the head of saved copies
    QString m_pageFile;
    QString m_title;
    bool m_filled = false;
    bool m_ready = false; // documentReady told for this load
    // The save waiting for the page's fields, and where it writes.
    Done m_running;
    QString m_runningPath;
    bool m_busy = false;
    bool m_shownOnce = false;
    bool m_landscape = false;
    // The fields as loaded (after filling) or last saved; compared on close.
    QString m_baseline;
    bool m_baselineKnown = false;
    std::function<void(Done done)> m_saver;
    bool m_closeRequested = false; // waits for the running chain to end
    bool m_closeAllowed = false;
    // The page process has ended (see HasPageEnded).
    bool m_pageEnded = false;
    QWidget* m_endedPanel = nullptr;
    // The user's changes as the page counts them, and the count the last
    // save took in; when the document was opened and last saved, and where.
    int m_changes = 0;
    int m_savedChanges = 0;
    QTime m_openedAt;
    QTime m_savedAt;
    QString m_savedTo;
};
