/*
 * Ties document windows to the names the page registry opens them by, and gives the document
 * window two pickers for its page buttons. Each opener builds its window on the stack, copies the
 * parameters into it, prepares the tab, loads the chosen file and runs the window, so the window
 * does not outlive the call.
 */
#include "DocumentPages.h"

#include "CHtmlDocBase.h"
#include "CHtmlDocRealizacjaPlanu.h"
#include "CGridRyzykaKorupcji.h"
#include "PageRegistry.h"
#include "ui/Ui.h"
#include "uHelper.h"

void RegisterDocuments()
{
    PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocBase"), [](int idPst, const MVar& params, QWidget* owner) {
        CHtmlDocBase doc(owner, Helper::MapGet(params, QStringLiteral("Code")).toString());
        doc.TabNo = Helper::MapGet(params, QStringLiteral("TabNo")).toString();
        const QVariant id = Helper::MapGet(params, QStringLiteral("IdPst"));
        // An IdPst among the parameters wins over the one handed in, even when it is 0: validity
        // is tested, not the value.
        doc.IdPst = id.isValid() ? id.toInt() : idPst;
        doc.FileSig = Helper::MapGet(params, QStringLiteral("FileSig")).toInt();
        doc.PrepareTab();
        const QString file = doc.GetTabFileName();
        if (file.isEmpty())
            return; // no such family, or a damaged copy the user kept closed
        doc.LoadTemplate(file);
        ui().exec(doc);
    });
    PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocRealizacjaPlanu"), [](int idPst, const MVar& params, QWidget* owner) {
        CHtmlDocRealizacjaPlanu doc(owner);
        const QVariant tab = Helper::MapGet(params, QStringLiteral("TabNo"));
        if (tab.isValid())
            doc.TabNo = tab.toString();
        const QVariant id = Helper::MapGet(params, QStringLiteral("IdPst"));
        doc.IdPst = id.isValid() ? id.toInt() : idPst;
        doc.IdKmo = Helper::MapGet(params, QStringLiteral("IdKmo")).toInt();
        // A report whose goals could not be read is not shown.
        if (!doc.PrepareTab())
            return;
        doc.LoadTemplate(doc.GetTabFileName());
        ui().exec(doc);
    });

    // The page buttons that fill a field from the catalogue of sensitive
    // tasks and corruption risks.
    TSysFormHtmlDoc::SetCataloguePicker(QStringLiteral("RYZYKAKORUPCJIOPIS"), [](QWidget* owner, const QString&) {
        // The field's present text, the second argument, is not needed: the window appends what is
        // picked to it.
        return PickCorruptionRiskField(QStringLiteral("OPIS"), owner);
    });
    TSysFormHtmlDoc::SetCataloguePicker(QStringLiteral("RYZYKAKORUPCJIZADANIE"), [](QWidget* owner, const QString&) {
        return PickCorruptionRiskField(QStringLiteral("ZADANIE"), owner);
    });
}
