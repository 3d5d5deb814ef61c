#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TSysFormHtmlDoc;

// The employees' job-description and duties documents register their commands on the employee page.
void RegisterJobDocuments();

// An employee's two documents: where they are stored, which template a new
// one starts from and what it is filled with. No window, no database.
namespace JobDocs {

enum class Kind { Description, Duties };
enum class Variant { Employee, ChiefAccountant, BipAdministrator };

// The administrator of the bulletin wins over the chief accountant.
Variant VariantOf(bool chiefAccountant, bool bipAdministrator);

// "stanowisko_" or "czynnosc_".
QString Prefix(Kind kind);
// <program folder>/attach/htmldoc/<prefix><n>.htm
QString StoredPath(const QString& programFolder, Kind kind, int hdNum);
// The template's file name under htmldoc/ ("Opis stanowiska pracy.htm" ...).
QString TemplateName(Kind kind, Variant variant);
// The shipped template, also when its name was written in another case.
QString TemplatePath(const QString& programFolder, Kind kind, Variant variant);

// The file a document window loads: the stored copy unless a new document
// is wanted over it (the copy then stays until the new one is saved), else
// the variant's template; fields are filled exactly when the template is
// loaded. error: why nothing can be opened (the template is missing).
struct FileChoice {
    QString path;
    bool fillOnLoad = false;
};
FileChoice ChooseFile(const QString& programFolder, Kind kind, Variant variant, int hdNum, bool replaceStored,
                      QString* error);

// The window's caption and the default texts of a new document, in order.
using Values = QList<QPair<QString, QString>>;
QString Caption(Kind kind, Variant variant);
Values Defaults(Kind kind, Variant variant);

// The duties of the bulletin's administrator and of the chief accountant,
// as a new scope of duties lists them (a new description words a few
// differently).
QStringList BipDuties();
QStringList ChiefDuties();

// Writes the page to the stored copy, making attach/htmldoc/ when missing;
// done(true) only once the file is written (failures have been told).
void Save(TSysFormHtmlDoc& doc, Kind kind, int hdNum, std::function<void(bool ok)> done);

// Once a document of that number is stored: the employees of that number
// (and the employee given, when it has no number yet) are marked as having
// it (HD_STANOWISKO / HD_CZYNNOSC), so that the structure list shows it at
// once and not only after the employee window is saved. Without a database
// nothing is marked; a refusal is told.
void MarkStored(Kind kind, int hdNum, int employeeId);

// The employee a new document is about, as the employee page shows it
// (unsaved edits too): the new document starts from these and from the
// unit's name of its proceeding.
struct Employee {
    int proceeding = 0;
    QString name, position, positionSymbol, cell;
};

// What the chooser asks the document window to show.
struct Request {
    Kind kind = Kind::Description;
    int hdNum = 0;
    // The employee row, 0 for an employee not saved yet.
    int employeeId = 0;
    bool chiefAccountant = false;
    bool bipAdministrator = false;
    bool replaceStored = false;
    Employee employee;
};
// Shows the document window for a request (modal). Tests put a stand-in
// here; an empty function restores the real window.
using Window = std::function<void(const Request& request, QWidget* owner)>;
void SetWindow(Window window);
// Shows the document window for a request, without the chooser.
void Open(const Request& request, QWidget* owner);

// The chooser "Wybór" of the employee page (a TfmPrcEdc): edit, new from one
// of the three templates, or copy from another employee of the proceeding.
void RunChooser(QWidget* page, Kind kind);

} // namespace JobDocs
