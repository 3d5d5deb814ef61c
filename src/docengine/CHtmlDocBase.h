#pragma once
#include "DocumentFiles.h"
#include "SysFormHtmlDoc.h"

#include <QDate>
#include <QStringList>
#include <optional>

// The generic documents: one class for the families "lkit" (checklists for
// the IT department), "pku" (preparing for a data-protection inspection) and
// "dot" (grants). Each tab is a template filled by the user and stored per
// proceeding; only the grant settlements (dot tabs 3 and 4) compute
// anything, from the user's entries in the other stored tabs.
class CHtmlDocBase : public TSysFormHtmlDoc {
    Q_OBJECT
public:
    CHtmlDocBase(QWidget* owner, const QString& code);

    QString TabNo;
    int IdPst = 0;
    int FileSig = 0;
    QString Code;

    void PrepareTab();
    // The stored copy when there is one, else the template; sets FillOnLoad.
    // Empty (FillOnLoad untouched) for a code of no family, and when a
    // damaged stored copy was found and the user did not want the template
    // instead: nothing is then to be shown.
    QString GetTabFileName();
    // "<TabNo>_<IdPst>", for tab 12 with "_<FileSig>". Tab 12 holds several
    // documents: without a number it says so and gives an empty text, so
    // that no document is ever stored as number 0.
    QString GetTabFileSuffix();
    // Where "Zapisz" writes; empty when the document has no place yet.
    QString StoredCopyPath() const;
    void SaveTabFile(Done done = {});
    void FillDocumentValues() override;

    static QString FamilyTitle(const QString& code);
    static bool IsFamily(const QString& code);

    // --- without a window: files and computations that tests use alone ------
    // "<tabNo>_<idPst>", for tab 12 with "_<fileSig>"; empty for tab 12
    // without a number (tell: say so in the simple message dialog).
    static QString TabFileSuffix(const QString& tabNo, int idPst, int fileSig, bool tell);
    // The stored copy under programFolder/attach/htmldoc; empty when the
    // document has no place yet.
    static QString StoredCopyPathFor(const QString& programFolder, const QString& code, const QString& tabNo,
                                     int idPst, int fileSig);
    // The file a tab loads (the stored copy when it exists, else the
    // template) and whether its fields are filled; nothing for a code of no
    // family.
    static std::optional<DocumentFiles::TabFile> TabFileFor(const QString& programFolder, const QString& code,
                                                            const QString& tabNo, int idPst, int fileSig);

    // The marks of one tab, from the stored tabs of the proceeding under
    // programFolder/attach/htmldoc (missing files contribute nothing).
    static void PrepareMarks(const QString& programFolder, const QString& code, const QString& tabNo,
                             int idPst, HtmlTemplate::MarkList& marks);

    // Tranches of a grant: the number typed by the user, at least 1 and at
    // most MaxTranches (a wild number must not build a giant page).
    static constexpr int MaxTranches = 24;
    static int TrancheCount(const QString& text);

    // A date as users type it ("15.05.2024", "5.5.2024", "2024-05-15").
    static std::optional<QDate> ParseDate(const QString& text);
    // The cells of a difference: whole days agreed − actual (positive when
    // the actual date is not later than the agreed one) and the amount
    // agreed − actual (amounts read by Amount::Parse); empty when either
    // value is missing or unreadable.
    static QString DaysCell(const QString& agreedDate, const QString& actualDate);
    static QString AmountDifferenceCell(const QString& agreedAmount, const QString& actualAmount);

    // The rows of the grant settlement (tab 3) from the values of tabs 2
    // and 3; rows is the number of table rows of tab 2 (0: no rows).
    static QString SettlementRows(const QStringList& values, int rows);
    // The settlement per tranche (tab 4), header included, from tab 1.
    static QString TrancheTable(const QStringList& values);
};
