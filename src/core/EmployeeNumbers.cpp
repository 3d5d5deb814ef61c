/*
 * Draws random candidates and passes over those already handed out, held in the database or naming
 * a document on disk. The source of draws is shared by all allocators, while each keeps its own
 * sets of given and taken numbers. A number is only remembered here; storing it in a row is left
 * to the caller.
 */
#include "EmployeeNumbers.h"

#include "Uapphelper.h"
#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uHelper.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

EmployeeNumbers::Source& source()
{
    static EmployeeNumbers::Source s;
    return s;
}

int draw()
{
    if (source())
        return source()();
    // The upper bound is exclusive: the + 1 lets Highest itself, 1073741823, be drawn.
    return int(QRandomGenerator::global()->bounded(1, EmployeeNumbers::Highest + 1));
}

// Enough for any dossier: with a billion numbers, running out of tries
// means the candidates are not random.
constexpr int kTries = 1000;

} // namespace

void EmployeeNumbers::SetSource(Source s)
{
    source() = std::move(s);
}

QString EmployeeNumbers::DocumentFolder()
{
    return Helper::GetAppDir() + QStringLiteral("attach/htmldoc/");
}

QString EmployeeNumbers::DocumentPath(const QString& prefix, int number)
{
    return DocumentFolder() + prefix + QString::number(number) + QStringLiteral(".htm");
}

bool EmployeeNumbers::HasDocument(const QString& prefix, int number)
{
    return QFileInfo::exists(DocumentPath(prefix, number));
}

int EmployeeNumbers::Next()
{
    Db::Connection* connection = Helper::Connection();
    if (!connection)
        return 0;
    try {
        if (!m_takenRead) {
            Db::Query q(*connection);
            q.setSql(QStringLiteral("SELECT HD_NUM FROM PRACOWNICY WHERE HD_NUM IS NOT NULL"));
            q.open();
            for (const auto& row : q.rows())
                m_taken.insert(row.at(0).toInt());
            // Set only after the last row, so a read that throws is repeated by the next call.
            m_takenRead = true;
        }
        for (int i = 0; i < kTries; ++i) {
            const int n = draw();
            if (n < 1 || n > Highest || m_given.contains(n) || m_taken.contains(n))
                continue;
            // The disk is asked last, only for candidates that passed the set lookups.
            if (HasDocument(QStringLiteral("stanowisko_"), n) || HasDocument(QStringLiteral("czynnosc_"), n))
                continue;
            m_given.insert(n);
            return n;
        }
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(e.message());
    }
    return 0;
}
