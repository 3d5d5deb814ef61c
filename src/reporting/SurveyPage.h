#pragma once
#include "ListTemplates.h"
#include "uxfmBaseEdit.h"

#include <QString>
#include <QStringList>

class NullableDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class RadioGroup;
class TxfmBaseLst;

// What a survey page shows of the survey's report: its cell, its proceeding
// and the unit. A survey without a report (or a report without a cell or a
// known unit type) leaves the missing parts empty.
struct SurveyFacts {
    int Report = 0;
    int Cell = 0;
    int Proceeding = 0;
    int UnitType = 0;
    QString CellCode;
    QString UnitName;
    QString UnitTypeName;

    static SurveyFacts Read(int surveyId);
    // The label under the unit's name for a unit type of the catalogue, by
    // its name (the same names choose the survey's questions); "" for a
    // type it does not know.
    static QString UnitKindLabel(const QString& unitTypeName);
    // The version of the questions a report holds (0 basic, 1 extended):
    // that of its individual surveys, else the one chosen when it was
    // added, else the basic one.
    static int ReportVersion(int report);
    // The filled surveys a summary counts, on its page and on its print
    // alike: the surveys of one role (ANKIETY.TYP) in the report that hold
    // the questions of the version (-1: of any version). Database errors
    // throw.
    static int CountFilled(int report, int role, int version);
    // The questions of a survey, of every version.
    static QStringList Questions(int surveyId);
};

// The common ground of the survey pages: a header over the survey's answers.
// The survey is named by "FK_ANK" in the parameter map.
class TxfmSurveyEdc : public TxfmBaseEdit {
    Q_OBJECT
public:
    TxfmSurveyEdc(QWidget* owner, int recordId, MVar params);

    // "FK_ANK" as a whole number of at least 1, else 0.
    int SurveyId() const;
    // The survey prints what is stored: its header and the answer being
    // typed in the grid are stored first.
    void PrepareForPrint() override;
    // An empty year is stored as no year, not as 0.
    void BeforeSave() override;
    // The answers list, null until the survey is known.
    TxfmBaseLst* AnswerList = nullptr;
    // Under the answers of a survey with a conditional question: how to
    // answer it (SurveyWording); null for any other survey.
    QLabel* lbConditionalNote = nullptr;

    QWidget* paTop = nullptr;
    QGridLayout* grTop = nullptr;
    // The header fields every survey page has (ROK not on a local
    // government page): the unit, its kind under it, the year, the date.
    QLineEdit* conNAZWA = nullptr;
    QLineEdit* conROK = nullptr;
    QLabel* lbRodzaj = nullptr;
    NullableDateEdit* conDATA_WYPELNIENIA = nullptr;

protected:
    QLabel* AddLabel(const QString& text, int row, int column, int columnSpan = 1);
    // The small bold label under an editor.
    QLabel* AddHint(const QString& text, int row, int column, int columnSpan = 1);
    QLineEdit* AddLineEdit(const QString& name, int maxLength, int row, int column, int columnSpan = 1);
    // The line "Ankieta samooceny kontroli zarządczej w" NAZWA "przeprowadzonej
    // za rok" ROK on a row, NAZWA spanning nameSpan columns, with the label
    // of the unit kind under NAZWA.
    void AddNameAndYear(int row, int nameSpan, const QString& unitKindLabel);
    // The fill-in date at a cell of the header.
    void AddDateEdit(int row, int column, Qt::Alignment alignment = {});
    // The version selector " Wersja ": "Podstawowa" 0, "Rozszerzona" 1.
    RadioGroup* AddVersionSelector(int row, int column, int rowSpan = 1);
    // Reads the survey's report and unit, shows the cell's code and the
    // label of the unit type (a type it does not know keeps the designed
    // text) and, with replaceName, puts the unit's current name into NAZWA
    // before the page takes its snapshot. False when "FK_ANK" names no survey.
    bool LoadSurveyHeader(QLineEdit* cellCode, QLabel* unitKind, bool replaceName);
    // The answers list of the survey, placed under the header.
    template <class T>
    T* CreateAnswers(const MVar& more = {})
    {
        MVar params{{QStringLiteral("DBCOND#ANKIETA"), QStringLiteral("FK_AWN_ANK = :FK_AWN_ANK")},
                    {QStringLiteral("DBPAR#FK_AWN_ANK"), SurveyId()},
                    {QStringLiteral("TITLE#"), QString()}};
        params.insert(more.begin(), more.end());
        T* list = CreateListFrame<T>(params, paBottom);
        PlaceAnswers(list);
        return list;
    }
    void PlaceAnswers(TxfmBaseLst* list);
    // A summary page: opens its version selector on the report's version
    // and shows the filled surveys of the role for the version chosen,
    // counted again as the version changes, without that counting as an
    // edit of the page.
    void ShowFilledSurveys(RadioGroup* version, QLineEdit* count, int role);
    // Read by AfterLoad.
    SurveyFacts Facts;
};
