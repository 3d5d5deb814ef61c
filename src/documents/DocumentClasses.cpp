#include "DocumentClasses.h"

namespace DocumentShell {

namespace {

QList<DocumentClass>& table()
{
    static QList<DocumentClass> classes;
    return classes;
}

} // namespace

void RegisterClass(DocumentClass documentClass)
{
    for (DocumentClass& c : table()) {
        if (c.name == documentClass.name) {
            c = std::move(documentClass);
            return;
        }
    }
    table().append(std::move(documentClass));
}

const QList<DocumentClass>& Classes() { return table(); }

const DocumentClass* Find(const QString& name)
{
    for (const DocumentClass& c : Classes()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

} // namespace DocumentShell
