#pragma once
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

// The page of a document: shows only the file it was given; every other
// navigation (links, form submits, scripts) is refused.
class DocumentPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit DocumentPage(QObject* parent = nullptr);
    void setAllowedUrl(const QUrl& url) { m_allowed = url; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    QUrl m_allowed;
};

// The object the page's buttons call through the web channel.
class PageBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void command(const QString& name, const QString& data, double x, double y,
                             double w, double h, const QString& fieldValue);
signals:
    void commandReceived(const PageCommand& command);
};

// The browser of the document window, a thin layer over QWebEngineView:
// load one local file, learn once that it loaded, run scripts in a world of
// our own (never seen in the page's HTML), hear the page's buttons.
class DocumentView : public QWebEngineView {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr);
    ~DocumentView() override;

    // Shows the file; loadDone follows once.
    void loadFile(const QString& path);
    bool isLoaded() const { return m_loaded; }
    // Runs script in our world; callback only while this view lives (not
    // while it is being destroyed).
    void runScript(const QString& script, std::function<void(const QVariant&)> callback = {});

    // The script world of the engine's own scripts.
    static constexpr quint32 World = QWebEngineScript::ApplicationWorld;

signals:
    void loadDone(bool ok);
    void commandReceived(const PageCommand& command);
    // Esc pressed while the page had the keyboard: the page would swallow it,
    // and the window means it as "close".
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DocumentPage* m_page;
    QWebChannel* m_channel;
    PageBridge* m_bridge;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_closing = false;
};
