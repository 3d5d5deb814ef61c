/*
 * Decides which HTML file an employee's job document is opened from, where it is saved and how the
 * employee's row is marked as having it. Stored copies are found purely by a path built from the
 * document kind and the employee number, so that number is the link between a person and the
 * files. RunChooser leads the dialogue: it obtains the number, shows the chooser, fills a Request,
 * checks that there is a file to open and then opens the window. The window comes back here for
 * ChooseFile, Save and MarkStored, in that order.
 */
#include "JobDocuments.h"

#include "CHtmlDocCzynnosciPracownika.h"
#include "CHtmlDocOpisStanowiskaPracy.h"
#include "DocumentFiles.h"
#include "ListTemplates.h"
#include "Uapphelper.h"
#include "db/DbConnection.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "text/FileWriter.h"
#include "ui/Ui.h"
#include "ufmPrcEdc.h"
#include "ufmPrcLst.h"
#include "uHelper.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace JobDocs {

Variant VariantOf(bool chiefAccountant, bool bipAdministrator)
{
    // The BIP administrator wins when both flags are set.
    if (bipAdministrator)
        return Variant::BipAdministrator;
    return chiefAccountant ? Variant::ChiefAccountant : Variant::Employee;
}

QString Prefix(Kind kind)
{
    // Separate prefixes keep both documents of one employee side by side: number 17 gives
    // stanowisko_17.htm and czynnosc_17.htm. Changing a prefix would cut off the copies already
    // stored.
    return kind == Kind::Description ? QStringLiteral("stanowisko_") : QStringLiteral("czynnosc_");
}

QString StoredPath(const QString& programFolder, Kind kind, int hdNum)
{
    // The number is not checked here; callers must rule out 0 and below, or employees without a
    // number would share one file.
    return DocumentFiles::StoredFolder(programFolder) + u'/' + Prefix(kind) + QString::number(hdNum) +
           QStringLiteral(".htm");
}

// These texts are also the template file names, so rewording one changes the file that
// TemplatePath looks for. The last return is reached only by a value outside the enum.
QString Caption(Kind kind, Variant variant)
{
    if (kind == Kind::Description) {
        switch (variant) {
        case Variant::Employee:
            return QStringLiteral("Opis stanowiska pracy");
        case Variant::ChiefAccountant:
            return QStringLiteral("Opis stanowiska pracy Głównego Księgowego");
        case Variant::BipAdministrator:
            return QStringLiteral("Opis stanowiska pracy administratora BIP");
        }
    }
    switch (variant) {
    case Variant::Employee:
        return QStringLiteral("Zakres czynności pracownika");
    case Variant::ChiefAccountant:
        return QStringLiteral("Zakres czynności głównego księgowego");
    case Variant::BipAdministrator:
        return QStringLiteral("Zakres czynności administratora BIP");
    }
    return {};
}

QString TemplateName(Kind kind, Variant variant)
{
    // The templates are named after the documents' captions.
    return Caption(kind, variant) + QStringLiteral(".htm");
}

QString TemplatePath(const QString& programFolder, Kind kind, Variant variant)
{
    return DocumentFiles::FindFile(QDir(programFolder).filePath(QStringLiteral("htmldoc/") + TemplateName(kind, variant)));
}

FileChoice ChooseFile(const QString& programFolder, Kind kind, Variant variant, int hdNum, bool replaceStored,
                      QString* error)
{
    FileChoice f;
    const QString stored = StoredPath(programFolder, kind, hdNum);
    // A stored copy is opened with fillOnLoad off, so that defaults do not overwrite what the user
    // entered. This branch does not need the template to exist.
    if (!replaceStored && hdNum > 0 && QFileInfo::exists(stored)) {
        f.path = stored;
        f.fillOnLoad = false;
        return f;
    }
    f.path = TemplatePath(programFolder, kind, variant);
    f.fillOnLoad = true;
    // The path is returned even when the template is missing, so the caller has to look at error
    // to know whether it can be opened.
    if (!QFileInfo(f.path).isFile() && error)
        *error = QStringLiteral("Brak wzoru dokumentu %1.\nDokument nie może zostać otwarty.")
                     .arg(QDir::toNativeSeparators(f.path));
    return f;
}

Values Defaults(Kind kind, Variant variant)
{
    // The defaults are static members of the window classes, so they can be had without creating a
    // window.
    return kind == Kind::Description ? CHtmlDocOpisStanowiskaPracy::Defaults(variant)
                                     : CHtmlDocCzynnosciPracownika::Defaults(variant);
}

void Save(TSysFormHtmlDoc& doc, Kind kind, int hdNum, std::function<void(bool ok)> done)
{
    // Holds done by reference, so it may be used only before done is moved into SaveDocument
    // below. Each early exit through it reports false once.
    const auto fail = [&done](const QString& text) {
        AppHelper::ShowWarning(text + QStringLiteral("\nDokument nie został zapisany."));
        if (done)
            done(false);
    };
    if (hdNum <= 0) {
        fail(QStringLiteral("Pracownik nie ma numeru, pod którym zapisuje się jego dokumenty."));
        return;
    }
    const QString folder = DocumentFiles::StoredFolder(TSysFormHtmlDoc::ProgramFolder());
    // An existing folder counts as success. A plain file standing where the folder should be makes
    // this fail, and the message then says so.
    if (!QDir().mkpath(folder)) {
        const QFileInfo blocker(folder);
        // Both values go into one arg call, so a "%2" inside the folder's path is not mistaken for
        // the second placeholder.
        fail(QStringLiteral("Nie można utworzyć folderu %1%2.")
                 .arg(QDir::toNativeSeparators(folder),
                      blocker.exists() && !blocker.isDir() ? QStringLiteral(": istnieje plik o tej nazwie")
                                                            : QString()));
        return;
    }
    doc.SaveDocument(StoredPath(TSysFormHtmlDoc::ProgramFolder(), kind, hdNum), QStringLiteral("htm"), false,
                     std::move(done));
}

void MarkStored(Kind kind, int hdNum, int employeeId)
{
    // Leaves quietly, as the file on disk does not depend on the mark.
    Db::Connection* connection = Helper::Connection();
    if (!connection || !connection->isOpen() || hdNum <= 0)
        return;
    // A column name cannot be bound as a parameter, so it is put into the SQL text from these two
    // fixed names.
    const QString flag = kind == Kind::Description ? QStringLiteral("HD_STANOWISKO") : QStringLiteral("HD_CZYNNOSC");
    try {
        // Rows already holding the number are all marked, so employees sharing a number share the
        // mark. With N = 17 and ID = 5, row 5 receives 17 if its number is null or 0, but a row 5
        // that holds 9 is left alone.
        Db::Query q(*connection);
        // An employee without a stored number keeps the one its document
        // was saved under.
        q.setSql(QStringLiteral("UPDATE PRACOWNICY SET %1 = 'Tak', HD_NUM = :N "
                                "WHERE HD_NUM = :N OR (ID = :ID AND COALESCE(HD_NUM, 0) <= 0)")
                     .arg(flag));
        q.setParam(QStringLiteral("N"), hdNum);
        q.setParam(QStringLiteral("ID"), employeeId);
        q.execute();
    } catch (const Db::Error& e) {
        // The file stays saved and the caller carries on; only the mark is missing.
        AppHelper::ShowWarning(QStringLiteral("Dokument został zapisany, ale nie udało się tego zaznaczyć "
                                              "w strukturze organizacyjnej.\n") +
                               e.message());
    }
}

namespace {

// A local static is created on first use, so SetWindow works however early it is called. While it
// is empty, openWindow uses the built-in windows.
Window& window()
{
    static Window w;
    return w;
}

template <class Doc>
void showDocument(const Request& r, QWidget* owner)
{
    // The fields must be filled before GetTabFileName, which chooses the file from the number, the
    // variant flags and ReplaceStored. That call also sets FillOnLoad, so it has to come before
    // LoadTemplate.
    Doc doc(owner);
    doc.HdNum = r.hdNum;
    doc.EmployeeId = r.employeeId;
    doc.ChiefAccountant = r.chiefAccountant;
    doc.BipAdministrator = r.bipAdministrator;
    doc.ReplaceStored = r.replaceStored;
    doc.About = r.employee;
    const QString file = doc.GetTabFileName();
    // GetTabFileName has already told the user why.
    if (file.isEmpty())
        return;
    doc.LoadTemplate(file);
    ui().exec(doc);
}

void openWindow(const Request& r, QWidget* owner)
{
    // A window set through SetWindow takes over the whole request, for both kinds.
    if (window()) {
        window()(r, owner);
        return;
    }
    if (r.kind == Kind::Description)
        showDocument<CHtmlDocOpisStanowiskaPracy>(r, owner);
    else
        showDocument<CHtmlDocCzynnosciPracownika>(r, owner);
}

// The chooser's window: fixed size, centred on the screen when shown. A
// click marks its button (tag 1) and closes the window with OK.
class Chooser : public QDialog {
public:
    Chooser(QWidget* owner, Kind kind, bool hasOwn) : QDialog(owner)
    {
        setObjectName(QStringLiteral("JobDocumentChooser"));
        setWindowTitle(QStringLiteral("Wybór"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(420, 250);
        const bool description = kind == Kind::Description;
        // Hidden rather than left out when there is no stored copy, so the other buttons keep
        // their places.
        add("btnEdit", 12, QStringLiteral("Edytuj istniejący dokument"))->setVisible(hasOwn);
        add("btn1", 40, description ? QStringLiteral("Opis stanowiska pracy (nowy)")
                                    : QStringLiteral("Zakres czynności pracownika (nowy)"));
        add("btn2", 68, description ? QStringLiteral("Opis stanowiska pracy Głównego Księgowego (nowy)")
                                    : QStringLiteral("Zakres czynności głównego księgowego (nowy)"));
        add("btnBip", 96, description ? QStringLiteral("Opis stanowiska pracy administratora BIP (nowy)")
                                      : QStringLiteral("Zakres czynności administratora BIP (nowy)"));
        add("btn3", 130, description ? QStringLiteral("Kopiuj z innego stanowiska")
                                     : QStringLiteral("Kopiuj z innego zakresu stanowiska"));
        auto* hint = new QLabel(QStringLiteral("Po otwarciu dokumentu, najeżdżając myszką na pola otrzymasz "
                                               "podpowiedzi"),
                                this);
        hint->setObjectName(QStringLiteral("lbHint"));
        hint->setWordWrap(true);
        hint->setGeometry(4, 158, width() - 8, 40);
        // The buttons are 310 wide unless a caption needs more in the
        // program's font.
        int w = 310;
        // Measured after all buttons exist, so that they share one width; the hidden edit button
        // counts too. The 24 leaves room around the caption.
        for (QPushButton* b : findChildren<QPushButton*>())
            w = qMax(w, b->fontMetrics().horizontalAdvance(b->text()) + 24);
        // Caps the width at 412 of the window's 420. A caption of 340 gives w = 364 and a left
        // edge of min(52, 28) = 28; at the usual 310 the edge stays at 52.
        w = qMin(w, width() - 8);
        for (QPushButton* b : findChildren<QPushButton*>())
            b->setGeometry(qMin(52, (width() - w) / 2), b->y(), w, b->height());
    }

    // The clicked button's name; empty when the window was closed otherwise.
    QString Clicked() const
    {
        // A button never clicked has no "tag" property, which reads as 0. One click closes the
        // window, so there is no second mark to choose between.
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->property("tag").toInt() == 1)
                return b->objectName();
        return {};
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // The screen's own origin is added so that a second monitor works: a 1920 by 1080 screen
        // starting at x = 1920 puts the window at 1920 + 750 = 2670 and y = 415. The lower bound
        // of 0 keeps the top left corner on a screen smaller than the window.
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect a = s->geometry();
            move(a.x() + qMax((a.width() - width()) / 2, 0), a.y() + qMax((a.height() - height()) / 2, 0));
        }
    }

private:
    QPushButton* add(const char* name, int top, const QString& caption)
    {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Buttons in a QDialog are auto-default otherwise, and Enter could then press one the user
        // did not mean.
        b->setAutoDefault(false);
        b->setGeometry(52, top, 310, 19);
        connect(b, &QPushButton::clicked, this, [this, b] {
            // Marked before accept, because RunChooser asks Clicked once the window has closed.
            b->setProperty("tag", 1);
            accept();
        });
        return b;
    }
};

const QString kReplaceQuestion = QStringLiteral("Czy na pewno zastąpić stary dokument nowym?");

// The employee number of another row of the structure; 0 when it has none.
int storedNumber(int employeeId)
{
    MVar row;
    if (Helper::SelRec(row, QStringLiteral("SELECT * FROM PRACOWNICY WHERE ID = ") + QString::number(employeeId)) <= 0)
        return 0;
    return Var::ToInt(Helper::MapGet(row, QStringLiteral("HD_NUM")));
}

// Copies another employee's document onto the own file; false when
// nothing is to be opened.
bool copyFromAnother(TfmPrcEdc* page, Kind kind, int hdNum, const QString& own)
{
    const QVariant proceeding = Var::ToInt(page->GetParam(QStringLiteral("FK_PST_PRC")));
    // The list is limited to employees of the page's proceeding.
    const int picked = PickFromList<TfmPrcLst>({{QStringLiteral("EDIT"), QStringLiteral("NO")},
                                                {QStringLiteral("DBCOND#WARUNEK_POSTEPOWANIA"),
                                                 QStringLiteral(" FK_PST_PRC = :FK_PST_PRC ")},
                                                {QStringLiteral("DBPAR#FK_PST_PRC"), proceeding},
                                                {QStringLiteral("ID_PST"), proceeding}},
                                               page);
    if (picked <= 0)
        return false;
    const QString folder = TSysFormHtmlDoc::ProgramFolder();
    // Compared with the own number before any file is copied, so a document is not copied onto
    // itself. If the numbers match but no file exists, the check below reports that there is no
    // document.
    const int source = storedNumber(picked);
    const bool hasOwn = QFileInfo::exists(own);
    // The employee itself, or one sharing its number: the document is
    // already the own one and nothing is copied.
    if (source == hdNum && hasOwn)
        return true;
    const QString from = StoredPath(folder, kind, source);
    if (source <= 0 || !QFileInfo::exists(from)) {
        AppHelper::ShowMessage(QStringLiteral("Wybrana jednostka nie posiada wypełnionego dokumentu"));
        return false;
    }
    // Asked only when there is an own document to lose; anything but Yes leaves it untouched.
    if (hasOwn && AppHelper::AskYesNoDefaultNo(kReplaceQuestion) != Ui::Yes)
        return false;
    QString error;
    // If the folder is what fails, error stays empty and the message names just the target file.
    if (!QDir().mkpath(DocumentFiles::StoredFolder(folder)) || !FileWriter::copy(from, own, &error)) {
        AppHelper::ShowWarning(QStringLiteral("Nie można skopiować dokumentu do pliku %1.%2")
                                   .arg(QDir::toNativeSeparators(own), error.isEmpty() ? QString() : u'\n' + error));
        return false;
    }
    // The copy is the employee's document from now on.
    MarkStored(kind, hdNum, page->GetRecordId());
    return true;
}

} // namespace

void Open(const Request& request, QWidget* owner) { openWindow(request, owner); }

void SetWindow(Window w)
{
    window() = std::move(w);
}

void RunChooser(QWidget* widget, Kind kind)
{
    // Gives null for a null widget or one of another class, and the action then does nothing.
    auto* page = qobject_cast<TfmPrcEdc*>(widget);
    if (!page)
        return;
    const int hdNum = page->GetHdNum();
    if (hdNum <= 0)
        return; // the allocator has said why
    const QString folder = TSysFormHtmlDoc::ProgramFolder();
    const QString own = StoredPath(folder, kind, hdNum);
    // Looked up once, before the chooser, and used both for showing the edit button and for
    // deciding whether to ask about replacing.
    const bool hasOwn = QFileInfo::exists(own);

    Chooser chooser(page, kind, hasOwn);
    if (ui().exec(chooser) != QDialog::Accepted)
        return;
    const QString clicked = chooser.Clicked();
    if (clicked.isEmpty())
        return;

    Request r;
    r.kind = kind;
    r.hdNum = hdNum;
    r.employeeId = page->GetRecordId();
    // Reads the page's controls, so a new document shows what is on the page, without surrounding
    // spaces.
    const auto shown = [page](const char* column) {
        return Var::ToText(page->GetValueFromControl(QString::fromLatin1(column))).trimmed();
    };
    // The page's parameter comes first; its own value serves when the parameter gives no positive
    // id.
    int proceeding = Var::ToInt(page->GetParam(QStringLiteral("FK_PST_PRC")));
    if (proceeding <= 0)
        proceeding = Var::ToInt(page->GetValue(QStringLiteral("FK_PST_PRC")));
    // The values are matched by position, so their order must follow the members of Employee.
    r.employee = {proceeding, shown("IMIE_NAZWISKO"), shown("STANOWISKO_PRACY"), shown("SYMBOL_SP"),
                  shown("KOMORKA_ORGANIZACYJNA")};
    // After a successful copy the request keeps its default flags, just as for "btnEdit", and the
    // own file is opened as a stored copy.
    if (clicked == QLatin1String("btn3")) {
        if (!copyFromAnother(page, kind, hdNum, own))
            return;
    } else if (clicked != QLatin1String("btnEdit")) {
        // Only the "(nowy)" buttons choose a variant.
        r.chiefAccountant = clicked == QLatin1String("btn2");
        r.bipAdministrator = clicked == QLatin1String("btnBip");
        // The stored copy stays until the new document is saved over it.
        r.replaceStored = hasOwn && AppHelper::AskYesNoDefaultNo(kReplaceQuestion) == Ui::Yes;
    }

    QString error;
    // Run here for its error alone, since the window chooses the file again. After a No to the
    // replace question replaceStored is false, so this finds the stored copy and the old document
    // is opened instead of a new one.
    ChooseFile(folder, kind, VariantOf(r.chiefAccountant, r.bipAdministrator), hdNum, r.replaceStored, &error);
    if (!error.isEmpty()) {
        AppHelper::ShowWarning(error);
        return;
    }
    openWindow(r, page);
}

} // namespace JobDocs

void RegisterJobDocuments()
{
    // Both actions run the same chooser and differ only in the kind, which sets the captions, file
    // prefix, window class and marked column.
    RegisterStructureAction(TfmPrcEdc::JobDescriptionAction,
                            [](QWidget* page) { JobDocs::RunChooser(page, JobDocs::Kind::Description); });
    RegisterStructureAction(TfmPrcEdc::DutiesAction,
                            [](QWidget* page) { JobDocs::RunChooser(page, JobDocs::Kind::Duties); });
}
