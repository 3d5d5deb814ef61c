// tarvisto-checklist-script IN OUT: the catalogue checklists of a workbook
// as an SQL script. Exit 0 when written, 1 when not (why on stderr), 2 for
// wrong arguments.
#include "ImportListKontrolnych.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void Say(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || args[1].isEmpty() || args[2].isEmpty()) {
        Say(QStringLiteral("Użycie: tarvisto-checklist-script SKOROSZYT.xls|.xlsx SKRYPT.sql"));
        return 2;
    }
    ImportListKontrolnych converter;
    const bool ok = converter.Convert(args[1], args[2]);
    for (const QString& warning : converter.Warnings())
        Say(QStringLiteral("Uwaga: ") + warning);
    if (!ok) {
        Say(QStringLiteral("Nie utworzono skryptu list kontrolnych.\n") + converter.LastError());
        return 1;
    }
    return 0;
}
