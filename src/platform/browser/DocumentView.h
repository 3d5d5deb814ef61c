#pragma once
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <functional>

class QWebChannel;

// A click on a page button, as the page reports it.
struct PageCommand {
    QString name;       // the button's name
    QString data;       // its "data" attribute
    QRectF rect;        // its place in the view (CSS pixels)
    QString fieldValue; // the current value of the field the command names
};
Q_DECLARE_METATYPE(PageCommand)

// A document as a ready page takes it: its <html> and <body> tags as
// written, the inner HTML of its head and of its body, and the text of each
// script its head loads from a file (by the address written in the head)
// and of those of its stylesheets that are to be put in place as text.
struct PageParts {
    QString htmlTag;
    QString head;
    QString bodyTag;
    QString body;
    QHash<QString, QString> scripts;
    QHash<QString, QString> styles;
};

// The object the page's buttons call through the web channel.
class PageBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void command(const QString& name, const QString& data, double x, double y,
                             double w, double h, const QString& fieldValue);
    // The page's fields were changed by the user (count: changes so far).
    Q_INVOKABLE void changed(int count);
    // A row delete button was pressed: the row's number and first text.
    Q_INVOKABLE void deleteRow(const QString& number, const QString& text);
signals:
    void commandReceived(const PageCommand& command);
    void changedCount(int count);
    void rowDeleteAsked(const QString& number, const QString& text);
};

// The page of a document: shows only the file it was given; every other
// navigation (links, form submits, scripts) is refused. Its buttons and
// the user's changes reach the program through its bridge.
class DocumentPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit DocumentPage(QObject* parent = nullptr);
    void setAllowedUrl(const QUrl& url) { m_allowed = url; }
    PageBridge* bridge() const { return m_bridge; }
    // The page process that showed it has ended: it shows nothing more.
    bool hasEnded() const { return m_ended; }

    // One page is kept ready for the next document window: created, with
    // its page process, our scripts and the program's stylesheet loaded
    // (shellFile: an empty document with that head, shown by it). Nothing
    // when one is ready already.
    static void PrepareReady(const QString& shellFile);
    // The ready page, handed over once (it then belongs to parent): a page
    // that has never shown a document. Null when there is none.
    static DocumentPage* TakeReady(QObject* parent);
    // A page is ready and has loaded its empty document.
    static bool IsReady();
    // A page made ready whose empty document has loaded (shellLoaded), or
    // is still loading: it takes a document through DocumentView::showDocument.
    bool isShell() const { return m_shell; }
    bool shellLoaded() const { return m_shellLoaded; }

signals:
    // The ready page's empty document has loaded (ok) or failed.
    void shellDone(bool ok);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    friend class DocumentView;
    QUrl m_allowed;
    QWebChannel* m_channel;
    PageBridge* m_bridge;
    bool m_ended = false;
    bool m_shell = false;
    bool m_shellLoaded = false;
};

// The browser of the document window, a thin layer over QWebEngineView:
// show one document, learn once that it is there, run scripts in a world of
// our own (never seen in the page's HTML), hear the page's buttons and the
// user's changes, learn that the page process has ended.
class DocumentView : public QWebEngineView {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr);
    ~DocumentView() override;

    // Shows the file; loadDone follows once.
    void loadFile(const QString& path);
    // Shows a document: handed to the ready page this view was given, parsed
    // once in it; where this view has no such page, or the page cannot take
    // it, fallback is called instead (it is to load the document's file).
    // loadDone follows once.
    void showDocument(const PageParts& parts, const std::function<void()>& fallback);
    bool isLoaded() const { return m_loaded; }
    // The page process has ended: the page shows nothing and answers no
    // script; the next loadFile or showDocument starts on a new page.
    bool hasEnded() const { return m_page->hasEnded(); }
    // The last document was handed to a ready page (not loaded from a file).
    bool wasHanded() const { return m_handed; }
    // Runs script in our world; callback only while this view lives (not
    // while it is being destroyed) and its page process runs.
    void runScript(const QString& script, std::function<void(const QVariant&)> callback = {});
    // The answer to rowDeleteAsked: on yes the page deletes the row (and
    // numbers the rows below it again), else it stays as it was.
    void answerRowDelete(bool yes);

    // The text of one of the program's page scripts (scripts/<name> beside
    // the code that runs it, compiled in): a function per job, called by
    // the C++ that needs it.
    static QString Script(const QString& name);

    // The script world of the engine's own scripts.
    static constexpr quint32 World = QWebEngineScript::ApplicationWorld;

signals:
    void loadDone(bool ok);
    void commandReceived(const PageCommand& command);
    // The user changed the page's fields (count: changes since it was shown).
    void changed(int count);
    // A row delete button of the page was pressed; nothing is deleted until
    // answerRowDelete(true). number: the row's number as the page shows it
    // (empty when it shows none); text: the first text typed in the row.
    void rowDeleteAsked(const QString& number, const QString& text);
    // The page process ended (a crash, the system's memory killer): what the
    // page showed is gone.
    void pageEnded();
    // Esc pressed while the page had the keyboard: the page would swallow it,
    // and the window means it as "close".
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void usePage(DocumentPage* page);
    void freshPage();
    void handOver(const PageParts& parts, const std::function<void()>& fallback);
    DocumentPage* m_page = nullptr;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_closing = false;
    bool m_handed = false;
    bool m_handing = false; // a ready page is taking the document
    QUrl m_loadingUrl;
    // Answers of scripts run on an earlier page are dropped.
    int m_generation = 0;
};
