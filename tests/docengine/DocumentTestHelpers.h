#pragma once
// Waiting on the asynchronous page of a document window (browser tests).
#include "DocumentView.h"
#include "SysFormHtmlDoc.h"

#include <QSignalSpy>
#include <QtTest>

namespace DocTest {

// Runs a script in the page and waits for its result.
inline QVariant eval(TSysFormHtmlDoc& doc, const QString& js)
{
    QVariant result;
    bool done = false;
    doc.wb->runScript(js, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("script did not answer");
    return result;
}

inline QString field(TSysFormHtmlDoc& doc, const QString& name)
{
    return eval(doc, QStringLiteral("document.getElementsByName('%1')[0].value").arg(name)).toString();
}

inline bool waitReady(QSignalSpy& ready)
{
    return ready.wait(20000) && ready.first().first().toBool();
}

// Loads the file, shows the window and waits until its fields are filled.
inline bool openAndWait(TSysFormHtmlDoc& doc, const QString& path)
{
    QSignalSpy ready(&doc, &TSysFormHtmlDoc::documentReady);
    doc.LoadTemplate(path);
    doc.show();
    return waitReady(ready);
}

} // namespace DocTest
