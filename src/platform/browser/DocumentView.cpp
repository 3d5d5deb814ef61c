#include "DocumentView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QWebChannel>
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
  new QWebChannel(qt.webChannelTransport, function (ch) { bridge = ch.objects.bridge; });
  function fieldOf(name) {
    var m = /^_[^_]+_(.+)$/.exec(name || '');
    if (!m) return '';
    var els = document.getElementsByName(m[1]);
    return els.length && els[0].value !== undefined ? String(els[0].value) : '';
  }
  document.addEventListener('click', function (e) {
    var t = e.target && e.target.closest ? e.target.closest('input[type=submit],input[type=image],button') : null;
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
    : QWebEnginePage(documentProfile(), parent)
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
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

DocumentView::DocumentView(QWidget* parent)
    : QWebEngineView(parent), m_page(new DocumentPage(this)), m_channel(new QWebChannel(this)),
      m_bridge(new PageBridge(this))
{
    qRegisterMetaType<PageCommand>();
    setPage(m_page);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    m_page->setWebChannel(m_channel, World);

    QWebEngineScript script;
    script.setName(QStringLiteral("tarvisto-bridge"));
    script.setSourceCode(bridgeScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(World);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);

    connect(m_bridge, &PageBridge::commandReceived, this, &DocumentView::commandReceived);
    // The engine's own widget inside the view takes the keys and may be
    // replaced at any time, so Esc is caught on its way to any of them.
    qApp->installEventFilter(this);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!m_loading)
            return;
        m_loading = false;
        m_loaded = ok;
        emit loadDone(ok);
    });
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

void DocumentView::loadFile(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    m_page->setAllowedUrl(url);
    m_loading = true;
    m_loaded = false;
    m_page->load(url);
}

void DocumentView::runScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    QPointer<DocumentView> self(this);
    m_page->runJavaScript(script, World, [self, callback](const QVariant& result) {
        if (self && !self->m_closing && callback)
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
