#pragma once
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>

class QComboBox;
class QObject;
class QWidget;

namespace Db {
class Connection;
class Query;
}

// The parameter map of every page and the row buffer of the database
// helpers. Keys compare by UTF-16 code units (case-sensitive); iteration runs
// in that order, which the composed INSERT and UPDATE statements follow.
using MVar = std::map<QString, QVariant>;

// The object behind each item of a drop-down list filled from the database.
struct TId {
    QVariant Id;
};
Q_DECLARE_METATYPE(TId)

// Variant rules shared by the helpers and the pages.
namespace Var {
// Null or unassigned.
bool IsNull(const QVariant& v);
// The variant-to-text rule: null gives "", numbers plain (a fraction with the
// Polish decimal comma), dates as yyyy-MM-dd, date-times as yyyy-MM-dd hh:mm:ss.
QString ToText(const QVariant& v);
// To an integer; null gives 0.
int ToInt(const QVariant& v);
} // namespace Var

// The database helpers and small services that every page uses.
class Helper {
public:
    // The connection, shared query and stored-procedure query the helpers run on.
    static void Bind(Db::Connection* connection, Db::Query* query, Db::Query* procedure);
    static Db::Connection* Connection();
    // Binds the helpers to the data module and opens the working database.
    static bool ConnectDatabase();

    static int SelRec(MVar& row, const QString& sql);
    static bool DoQuery(const QString& sql);
    static int InsertRec(MVar values, const QString& table, const QString& idColumn);
    static int UpdateRec(const MVar& values, const QString& table, const QVariant& id);
    static QVariant FieldById(const QString& table, const QString& keyColumn, const QVariant& keyValue,
                              const QString& column);
    static int GetMaxId(const QString& table, const QString& column, const QString& keyColumn,
                        const QString& keyValue);
    static bool ExecuteProcedure(MVar& in, MVar& out, const QString& name);
    // A new, opened query of its own; throws Db::Error when it cannot open.
    static std::unique_ptr<Db::Query> NewQuery(const QString& sql);

    // Fills a drop-down with the rows (ID, text) of a query; params are bound
    // to its named parameters.
    static void FillCombo(QComboBox* combo, const QString& sql, const MVar& params = {});
    static void SelectComboById(QComboBox* combo, const QVariant& id);
    static QVariant GetComboId(QComboBox* combo);

    static QVariant MapGet(const MVar& map, const QString& key);
    static QVariant MapGetChecked(const MVar& map, const QString& key);
    static QString MapGetString(const MVar& map, const QString& key);
    static MVar MapByPrefix(const MVar& map, const QString& prefix);
    static QString MapToText(const MVar& map);

    static QWidget* FindControl(QObject* owner, const QString& name);
    static void SplitText(const QString& text, QChar separator, QStringList& list);
    static void ShellOpen(const QString& target);

    // The program folder, with a trailing "/".
    static QString GetAppDir();
    // Tests run the program in a throwaway folder.
    static void SetAppDir(const QString& dir);
    static void SetAppCaption(QWidget* control);
    static QString AppCaption();

    // The statement texts, composed exactly as they are run.
    static QString InsertSql(const MVar& values, const QString& table);
    static QString UpdateSql(const MVar& values, const QString& table, const QVariant& id);
};
