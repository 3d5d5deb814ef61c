#include "DocumentView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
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

QString bridgeScript()
{
    QFile f(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    f.open(QIODevice::ReadOnly);
    QString js = QString::fromUtf8(f.readAll());
    js += QStringLiteral(R"JS(
(function () {
  /* While the page is parsed its body stays hidden: a generated document of
     a few hundred rows was otherwise laid out and painted again at every
     pause of the parser (dozens of times), which cost far more than the
     parse itself. The sheet is the document's own, never in its HTML, and
     goes once the page is parsed: the page is laid out once, whole. */
  try {
    var hidden = new CSSStyleSheet();
    hidden.replaceSync('body { display: none !important; }');
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([hidden]);
    document.addEventListener('DOMContentLoaded', function () {
      document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return s !== hidden; });
    }, true);
  } catch (e) {}
})();
(function () {
  var bridge = null;
  new QWebChannel(qt.webChannelTransport, function (ch) {
    bridge = ch.objects.bridge;
    if (window.tvChanges) bridge.changed(window.tvChanges);
  });
  function fieldOf(name) {
    var m = /^_[^_]+_(.+)$/.exec(name || '');
    if (!m) return '';
    var els = document.getElementsByName(m[1]);
    return els.length && els[0].value !== undefined ? String(els[0].value) : '';
  }
  /* Every change of the user counts (typing, choices, the page's own row
     buttons): the program knows whether anything is unsaved should the
     page process end. */
  window.tvChanges = 0;
  function changed() {
    window.tvChanges++;
    if (bridge) bridge.changed(window.tvChanges);
  }
  document.addEventListener('input', changed, true);
  document.addEventListener('change', changed, true);
  document.addEventListener('click', function (e) {
    var t = e.target && e.target.closest ? e.target.closest('input[type=submit],input[type=image],button') : null;
    if (e.target && e.target.closest && e.target.closest('button,input[type=button]')) changed();
    if (!t) return;
    e.preventDefault();
    if (!bridge) return;
    var r = t.getBoundingClientRect();
    var name = t.getAttribute('name') || '';
    bridge.command(name, t.getAttribute('data') || '', r.left, r.top, r.width, r.height, fieldOf(name));
  }, true);
  document.addEventListener('submit', function (e) { e.preventDefault(); }, true);
  document.addEventListener('keydown', function (e) {
    var t = e.target;
    if (e.key === 'Enter' && t && t.tagName === 'INPUT') e.preventDefault();
  }, true);
})();
)JS");
    return js;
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

    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_ended = true; });
}

bool DocumentPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (!isMainFrame)
        return url.isLocalFile() || url.scheme() == QLatin1String("about") || url.scheme() == QLatin1String("data");
    return !m_allowed.isEmpty() && url == m_allowed;
}

void PageBridge::command(const QString& name, const QString& data, double x, double y, double w,
                         double h, const QString& fieldValue)
{
    emit commandReceived(PageCommand{name, data, QRectF(x, y, w, h), fieldValue});
}

void PageBridge::changed(int count) { emit changedCount(count); }

DocumentView::DocumentView(QWidget* parent)
    : QWebEngineView(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    usePage(new DocumentPage(this));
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
    connect(page, &QWebEnginePage::loadingChanged, this, [this, page](const QWebEngineLoadingInfo& info) {
        // Only the file this view loads.
        if (page != m_page || !m_loading || info.url() != m_loadingUrl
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
    usePage(new DocumentPage(this));
    delete old;
}

void DocumentView::loadFile(const QString& path)
{
    if (m_page->hasEnded())
        freshPage();
    const QUrl url = QUrl::fromLocalFile(path);
    m_page->setAllowedUrl(url);
    m_loadingUrl = url;
    m_loading = true;
    m_loaded = false;
    m_page->load(url);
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
