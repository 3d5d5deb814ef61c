#include "DocumentView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// One profile for all document pages of the process, kept in memory only.
QWebEngineProfile* documentProfile()
{
    static QWebEngineProfile* profile = [] {
        // The engine starts with the first profile and reads its switches
        // then. Document windows come and go one after another: one page
        // process serves them all, instead of a new process started (some
        // 80 ms) for every window opened.
        const QByteArray switches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!switches.contains("--renderer-process-limit"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (switches + " --renderer-process-limit=1").trimmed());
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        return p;
    }();
    return profile;
}

// The page's bridge: Qt's web channel, then our part of the page.
QString bridgeScript()
{
    QFile f(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()) + u'\n' + DocumentView::Script(QStringLiteral("bridge.js"));
}

QPointer<DocumentPage>& readyPage()
{
    static QPointer<DocumentPage> page;
    return page;
}

// The ready page goes before the profile it was made with.
void discardReady()
{
    delete readyPage().data();
}

// A ready page that can no longer serve (its process ended, its shell did
// not load) is let go.
void dropReady(QWebEnginePage* page)
{
    if (readyPage() != page)
        return;
    readyPage() = nullptr;
    page->deleteLater();
}

} // namespace

DocumentPage::DocumentPage(QObject* parent)
    : QWebEnginePage(documentProfile(), parent), m_channel(new QWebChannel(this)), m_bridge(new PageBridge(this))
{
    qRegisterMetaType<PageCommand>();
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);

    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    setWebChannel(m_channel, DocumentView::World);
    QWebEngineScript script;
    script.setName(QStringLiteral("tarvisto-bridge"));
    script.setSourceCode(bridgeScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(DocumentView::World);
    script.setRunsOnSubFrames(false);
    scripts().insert(script);

    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_ended = true;
        // A ready page nobody took is of no use any more.
        dropReady(this);
    });
}

bool DocumentPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (!isMainFrame)
        return url.isLocalFile() || url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data");
    return !m_allowed.isEmpty() && url == m_allowed;
}

void DocumentPage::PrepareReady(const QString& shellFile)
{
    if (readyPage() && !readyPage()->hasEnded())
        return;
    static const bool cleanup = [] {
        qAddPostRoutine(discardReady);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &discardReady);
        return true;
    }();
    Q_UNUSED(cleanup);
    auto* page = new DocumentPage();
    page->m_shell = true;
    const QUrl url = QUrl::fromLocalFile(shellFile);
    page->setAllowedUrl(url);
    connect(page, &QWebEnginePage::loadingChanged, page, [page, url](const QWebEngineLoadingInfo& info) {
        if (page->m_shellLoaded || !page->m_shell || info.url() != url
            || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        const bool ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        page->m_shellLoaded = ok;
        if (!ok) {
            page->m_shell = false;
            dropReady(page);
        }
        emit page->shellDone(ok);
    });
    readyPage() = page;
    page->load(url);
}

DocumentPage* DocumentPage::TakeReady(QObject* parent)
{
    DocumentPage* page = readyPage();
    if (!page || page->hasEnded() || !page->m_shell)
        return nullptr;
    readyPage() = nullptr;
    page->setParent(parent);
    return page;
}

bool DocumentPage::IsReady()
{
    const DocumentPage* page = readyPage();
    return page && !page->hasEnded() && page->m_shell && page->m_shellLoaded;
}

void PageBridge::command(const QString& name, const QString& data, double x, double y, double w,
                         double h, const QString& fieldValue)
{
    emit commandReceived(PageCommand{name, data, QRectF(x, y, w, h), fieldValue});
}

void PageBridge::changed(int count) { emit changedCount(count); }

void PageBridge::deleteRow(const QString& number, const QString& text) { emit rowDeleteAsked(number, text); }

DocumentView::DocumentView(QWidget* parent)
    : QWebEngineView(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    DocumentPage* ready = DocumentPage::TakeReady(this);
    usePage(ready ? ready : new DocumentPage(this));
    // The engine's own widget inside the view takes the keys and may be
    // replaced at any time, so Esc is caught on its way to any of them.
    qApp->installEventFilter(this);
}

DocumentView::~DocumentView()
{
    // The engine answers pending scripts while the page goes: those answers
    // reach no one, as the window around this view is already gone.
    m_closing = true;
    // The page goes before the view's children that it refers to.
    setPage(nullptr);
    delete m_page;
}

void DocumentView::usePage(DocumentPage* page)
{
    m_page = page;
    setPage(page);
    connect(page->bridge(), &PageBridge::commandReceived, this, &DocumentView::commandReceived);
    connect(page->bridge(), &PageBridge::changedCount, this, &DocumentView::changed);
    connect(page->bridge(), &PageBridge::rowDeleteAsked, this, &DocumentView::rowDeleteAsked);
    connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo& info) {
        // Only the file this view loads: a ready page may still be ending
        // the load of its own empty document.
        if (page != m_page || !m_loading || m_handing || info.url() != m_loadingUrl
            || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        m_loading = false;
        m_loaded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        emit loadDone(m_loaded);
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this, page] {
        if (m_closing || page != m_page)
            return;
        ++m_generation;
        m_loaded = false;
        const bool loading = m_loading;
        m_loading = false;
        m_handing = false;
        emit pageEnded();
        if (loading)
            emit loadDone(false);
    });
}

void DocumentView::freshPage()
{
    DocumentPage* old = m_page;
    disconnect(old, nullptr, this, nullptr);
    disconnect(old->bridge(), nullptr, this, nullptr);
    DocumentPage* ready = DocumentPage::TakeReady(this);
    usePage(ready ? ready : new DocumentPage(this));
    delete old;
}

void DocumentView::loadFile(const QString& path)
{
    if (m_page->hasEnded())
        freshPage();
    if (m_page->isShell() && !m_page->shellLoaded()) {
        // A ready page still loading its empty document would drop a load
        // asked for now: the file follows that load.
        m_loading = true;
        m_loaded = false;
        m_handing = false;
        m_loadingUrl.clear();
        QPointer<DocumentView> self(this);
        DocumentPage* page = m_page;
        connect(
            page, &DocumentPage::shellDone, this,
            [self, page, path](bool) {
                if (self && page == self->m_page && self->m_loading)
                    self->loadFile(path);
            },
            Qt::SingleShotConnection);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    m_page->m_shell = false;
    m_page->setAllowedUrl(url);
    m_loadingUrl = url;
    m_loading = true;
    m_loaded = false;
    m_handed = false;
    m_handing = false;
    m_page->load(url);
}

void DocumentView::showDocument(const PageParts& parts, const std::function<void()>& fallback)
{
    if (m_page->hasEnded())
        freshPage();
    if (!m_page->isShell()) {
        fallback();
        return;
    }
    m_loading = true;
    m_loaded = false;
    m_handed = false;
    m_handing = true;
    if (m_page->shellLoaded()) {
        handOver(parts, fallback);
        return;
    }
    // Still loading its empty document: the document follows it.
    QPointer<DocumentView> self(this);
    DocumentPage* page = m_page;
    connect(
        page, &DocumentPage::shellDone, this,
        [self, page, parts, fallback](bool ok) {
            if (!self || page != self->m_page || !self->m_loading)
                return;
            if (ok) {
                self->handOver(parts, fallback);
            } else {
                self->m_loading = false;
                self->m_handing = false;
                fallback();
            }
        },
        Qt::SingleShotConnection);
}

void DocumentView::handOver(const PageParts& parts, const std::function<void()>& fallback)
{
    m_page->m_shell = false; // a page takes one document only
    // Files by their address, as the page looks them up.
    const auto byAddress = [](const QHash<QString, QString>& files) {
        QJsonObject out;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            out.insert(it.key(), it.value());
        return out;
    };
    const QJsonObject arg{{QStringLiteral("htmlTag"), parts.htmlTag.isEmpty() ? QStringLiteral("<html>") : parts.htmlTag},
                          {QStringLiteral("head"), parts.head},
                          {QStringLiteral("bodyTag"), parts.bodyTag.isEmpty() ? QStringLiteral("<body>") : parts.bodyTag},
                          {QStringLiteral("body"), parts.body},
                          {QStringLiteral("scripts"), byAddress(parts.scripts)},
                          {QStringLiteral("styles"), byAddress(parts.styles)}};
    const QString js = Script(QStringLiteral("handover.js")) + QStringLiteral("\ntvHandOver(")
        + QString::fromUtf8(QJsonDocument(arg).toJson(QJsonDocument::Compact)) + QStringLiteral(");");
    runScript(js, [this, fallback](const QVariant& result) {
        if (!m_loading)
            return;
        m_loading = false;
        m_handing = false;
        if (result.toString() != QLatin1String("ok")) {
            fallback();
            return;
        }
        m_loaded = true;
        m_handed = true;
        // The page's address is its empty document's: going there again
        // (a reload) would show nothing.
        m_page->setAllowedUrl(QUrl());
        emit loadDone(true);
    });
}

QString DocumentView::Script(const QString& name)
{
    static QHash<QString, QString> texts;
    const auto it = texts.constFind(name);
    if (it != texts.cend())
        return it.value();
    QFile f(QStringLiteral(":/tarvisto/scripts/") + name);
    // Compiled in: missing only from a broken build, whose pages then
    // answer nothing and say so where they are used.
    if (!f.open(QIODevice::ReadOnly))
        qWarning("The page script %s is missing from the program", qPrintable(name));
    return texts.insert(name, QString::fromUtf8(f.readAll())).value();
}

void DocumentView::runScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    // A page whose process has ended answers nothing.
    if (m_page->hasEnded())
        return;
    QPointer<DocumentView> self(this);
    const int generation = m_generation;
    m_page->runJavaScript(script, World, [self, generation, callback](const QVariant& result) {
        if (self && !self->m_closing && self->m_generation == generation && callback)
            callback(result);
    });
}

void DocumentView::answerRowDelete(bool yes)
{
    runScript(QStringLiteral("window.tvAnswerRowDelete(%1)").arg(yes ? QStringLiteral("true") : QStringLiteral("false")));
}

bool DocumentView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window() && (widget == this || isAncestorOf(widget))) {
            emit escapePressed();
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}
