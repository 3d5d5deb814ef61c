#include "DocumentPages.h"

#include "CHtmlDocBase.h"
#include "PageRegistry.h"
#include "ui/Ui.h"

namespace {

QVariant param(const MVar& params, const char* name)
{
    const auto it = params.find(QString::fromLatin1(name));
    return it == params.end() ? QVariant() : it->second;
}

} // namespace

void RegisterDocuments()
{
    PageRegistry::RegisterDocument(QStringLiteral("CHtmlDocBase"), [](int idPst, const MVar& params, QWidget* owner) {
        CHtmlDocBase doc(owner, param(params, "Code").toString());
        doc.TabNo = param(params, "TabNo").toString();
        const QVariant id = param(params, "IdPst");
        doc.IdPst = id.isValid() ? id.toInt() : idPst;
        doc.FileSig = param(params, "FileSig").toInt();
        doc.PrepareTab();
        doc.LoadTemplate(doc.GetTabFileName());
        ui().exec(doc);
    });
}
