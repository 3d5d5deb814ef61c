#pragma once
// Waiting on the asynchronous page of a document window (browser tests).
#include "DocumentView.h"
#include "PageRegistry.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SysFormHtmlDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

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

// The shipped templates: staged beside the tests when built, else the source.
inline QString stagedTemplates()
{
    const QString staged = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tarvisto/htmldoc"));
    if (QFileInfo::exists(staged + QStringLiteral("/htmldoc.js")))
        return staged;
    return QStringLiteral(TV_TESTS_DIR "/../dist/htmldoc");
}

// A throwaway program folder holding the shipped templates and an empty
// folder of stored copies.
inline std::unique_ptr<ProgramFolder> documentFolder()
{
    auto folder = std::make_unique<ProgramFolder>(ProgramFolder::NoDatabase);
    QDir().mkpath(folder->file(QStringLiteral("htmldoc")));
    QDir().mkpath(folder->file(QStringLiteral("attach/htmldoc")));
    const QDir dist(stagedTemplates());
    for (const QString& f : dist.entryList(QDir::Files))
        QFile::copy(dist.filePath(f), folder->file(QStringLiteral("htmldoc/") + f));
    return folder;
}

// Opens a document window modally as the program does (open), and runs work
// on it once its page is ready; false when no window came or its page
// never got ready.
inline bool workInDocument(RecordingUi& rui, const std::function<void()>& open,
                           const std::function<void(TSysFormHtmlDoc&)>& work)
{
    bool ran = false;
    rui.dialogs.append([&](QDialog& d) {
        auto* doc = qobject_cast<TSysFormHtmlDoc*>(&d);
        if (!doc)
            return int(QDialog::Rejected);
        QSignalSpy ready(doc, &TSysFormHtmlDoc::documentReady);
        doc->show();
        if (!waitReady(ready))
            return int(QDialog::Rejected);
        ran = true;
        work(*doc);
        return int(QDialog::Accepted);
    });
    open();
    return ran;
}

// Opens a proceeding's document tab through its registered class, as the
// tree does, and runs work on it (workInDocument); false when the class is
// not registered or the page never got ready.
inline bool workInTab(RecordingUi& rui, const QString& className, int pst, const MVar& params,
                      const std::function<void(TSysFormHtmlDoc&)>& work)
{
    const auto open = PageRegistry::Document(className);
    return open && workInDocument(rui, [&] { open(pst, params, nullptr); }, work);
}

// A text as a single-quoted script literal.
inline QString js(const QString& text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")).replace(u'\n', QStringLiteral("\\n"));
    return u'\'' + out + u'\'';
}

// "Zapisz", and whether the page was written.
inline bool save(TSysFormHtmlDoc& doc)
{
    QSignalSpy saved(&doc, &TSysFormHtmlDoc::saveFinished);
    doc.btnSave->click();
    return saved.wait(15000) && saved.first().at(1).toBool();
}

// A field's value set in the page (no events fire).
inline void setField(TSysFormHtmlDoc& doc, const QString& name, const QString& value)
{
    eval(doc, QStringLiteral("document.getElementsByName('%1')[0].value = %2; true").arg(name, js(value)));
}

// Presses a row's delete button (click: a script that clicks it) and gives
// the question that follows the answer; the question as it was shown (an
// empty one when none came). Once this returns the page has the answer.
inline RecordingUi::Shown deleteRow(TSysFormHtmlDoc& doc, RecordingUi& rui, const QString& click, int answer)
{
    const qsizetype before = rui.shown.size();
    rui.answers.append(answer);
    eval(doc, click);
    if (!QTest::qWaitFor([&] { return rui.shown.size() > before; }, 10000))
        return {};
    // Scripts run in order: this one runs after the answer's.
    eval(doc, QStringLiteral("true"));
    return rui.shown.at(before);
}

} // namespace DocTest
