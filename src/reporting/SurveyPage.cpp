/*
 * Reads the facts of a survey's report from the database and builds the header and answers area
 * that the survey pages share. A derived page places its fields with the Add helpers in its
 * constructor and calls LoadSurveyHeader once its record is loaded. That call fills Facts, which
 * ShowFilledSurveys reads, so it has to come first. A list made by CreateAnswers passes through
 * PlaceAnswers, which also decides the note under it. The database readers share one connection;
 * except for CountFilled, they turn a database error into a warning and return what they have.
 */
#include "SurveyPage.h"
#include "NullableDateEdit.h"
#include "OptionalNumber.h"

#include "RadioGroup.h"
#include "SurveyWording.h"
#include "TextUtils.h"
#include "UnitName.h"
#include "db/DbError.h"
#include "db/DbQuery.h"
#include "uxfmBaseLst.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <map>

// Returns default facts, with zero ids and empty texts, when the id is below 1, there is no
// connection or the survey does not exist. Callers cannot tell these cases apart by the result.
SurveyFacts SurveyFacts::Read(int surveyId)
{
    SurveyFacts facts;
    Db::Connection* connection = Helper::Connection();
    if (surveyId < 1 || !connection)
        return facts;
    try {
        Db::Query q(*connection);
        q.setSql(QStringLiteral(
            // The cell as the report recorded it when chosen, not as the
            // register names it now.
            "SELECT RKN.ID, RKN.FK_RKN_KOR, RKN.FK_RKN_PST, PST.FK_RJD_PST, RKN.KOMORKA_ORGANIZACYJNA, "
            "PST.NAZWA_JEDNOSTKI, RJD.NAZWA "
            "FROM ANKIETY ANK "
            "LEFT JOIN RAPORTY_KONTROLI RKN ON RKN.ID = ANK.FK_ANK_RKN "
            "LEFT JOIN POSTEPOWANIA PST ON PST.ID = RKN.FK_RKN_PST "
            "LEFT JOIN RODZAJE_JEDNOSTEK RJD ON RJD.ID = PST.FK_RJD_PST "
            "WHERE ANK.ID = :ID"));
        q.setParam(QStringLiteral("ID"), surveyId);
        q.open();
        q.first();
        // The left joins keep the row of a survey that has no report, with nulls in the joined
        // columns. Only a survey id that is not in ANKIETY ends here.
        if (q.eof())
            return facts;
        facts.Report = Var::ToInt(q.value(0));
        facts.Cell = Var::ToInt(q.value(1));
        facts.Proceeding = Var::ToInt(q.value(2));
        facts.UnitType = Var::ToInt(q.value(3));
        facts.CellCode = Var::ToText(q.value(4));
        // The name is looked up by the proceeding's id, so Proceeding must be filled before this
        // line.
        facts.UnitName = UnitName::Of(facts.Proceeding);
        facts.UnitTypeName = Var::ToText(q.value(6));
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się odczytać danych ankiety.\n\n") + e.message());
    }
    return facts;
}

QString SurveyFacts::UnitKindLabel(const QString& unitTypeName)
{
    // The keys are lower case because the lookup trims and lower-cases the name first: "
    // Instytucja Kultury " finds "instytucja kultury". A key added with a capital letter would
    // never match.
    static const std::map<QString, QString> labels{
        {QStringLiteral("samorządowy zakład budżetowy"), QStringLiteral("(nazwa samorządowego zakładu budżetowego)")},
        {QStringLiteral("jednostka budżetowa"), QStringLiteral("(nazwa jednostki budżetowej)")},
        {QStringLiteral("instytucja kultury"), QStringLiteral("(nazwa instytucji kultury)")},
        {QStringLiteral("jednostka oświatowa"), QStringLiteral("(nazwa jednostki oświatowej)")},
        {QStringLiteral("jednostka samorządu terytorialnego (ii poziom)"), QStringLiteral("(nazwa jst)")},
        {QStringLiteral("zakład opieki zdrowotnej/podmiot leczniczy"), QStringLiteral("(nazwa zakładu opieki zdrowotnej)")},
    };
    const auto it = labels.find(unitTypeName.trimmed().toLower());
    return it == labels.end() ? QString() : it->second;
}

// The result is empty both for a survey without questions and after a failed read, and
// PlaceAnswers then shows no note.
QStringList SurveyFacts::Questions(int surveyId)
{
    QStringList out;
    Db::Connection* connection = Helper::Connection();
    if (surveyId < 1 || !connection)
        return out;
    try {
        Db::Query q(*connection);
        q.setSql(QStringLiteral("SELECT PYTANIE FROM ANKIETY_WYNIKI WHERE FK_AWN_ANK = :ID"));
        q.setParam(QStringLiteral("ID"), surveyId);
        q.open();
        for (q.first(); !q.eof(); q.next())
            out << Var::ToText(q.value(0));
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się odczytać pytań ankiety.\n\n") + e.message());
    }
    return out;
}

int SurveyFacts::ReportVersion(int report)
{
    Db::Connection* connection = Helper::Connection();
    if (report < 1 || !connection)
        return 0;
    try {
        Db::Query q(*connection);
        // COALESCE tries three sources in turn: the version of the lowest-ID survey of TYP 1 or 2
        // that has one, then the report's own VER, then 0. If that survey has VER 1 and the report
        // has VER 0, the result is 1.
        q.setSql(QStringLiteral("SELECT COALESCE((SELECT FIRST 1 A.VER FROM ANKIETY A WHERE A.FK_ANK_RKN = R.ID "
                                "AND A.TYP IN (1, 2) AND A.VER IS NOT NULL ORDER BY A.ID), R.VER, 0) "
                                "FROM RAPORTY_KONTROLI R WHERE R.ID = :RAPORT"));
        q.setParam(QStringLiteral("RAPORT"), report);
        q.open();
        q.first();
        // Any stored value other than 1 counts as the basic version, so callers get only 0 or 1
        // and can use it as an index into the version selector.
        return q.eof() || Var::ToInt(q.value(0)) != 1 ? 0 : 1;
    } catch (const Db::Error& e) {
        AppHelper::ShowWarning(QStringLiteral("Nie udało się odczytać wersji ankiet.\n\n") + e.message());
        return 0;
    }
}

int SurveyFacts::CountFilled(int report, int role, int version)
{
    Db::Connection* connection = Helper::Connection();
    if (report < 1 || !connection)
        return 0;
    Db::Query q(*connection);
    // EXISTS counts a survey once however many of its answers match: a survey with 20 rows of
    // version 1 adds 1 to the count. A negative version makes the first test true, and then even a
    // survey without answers is counted.
    q.setSql(QStringLiteral("SELECT COUNT(ANK.ID) AS ILOSC FROM ANKIETY ANK "
                            "WHERE ANK.FK_ANK_RKN = :RAPORT AND ANK.TYP = :TYP AND (CAST(:VER AS INTEGER) < 0 "
                            "OR EXISTS (SELECT 1 FROM ANKIETY_WYNIKI W WHERE W.FK_AWN_ANK = ANK.ID "
                            "AND W.VER = CAST(:VER AS INTEGER)))"));
    q.setParam(QStringLiteral("RAPORT"), report);
    q.setParam(QStringLiteral("TYP"), role);
    q.setParam(QStringLiteral("VER"), version);
    q.open();
    q.first();
    return q.eof() ? 0 : Var::ToInt(q.value(0));
}

TxfmSurveyEdc::TxfmSurveyEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    paTop = MakeHeaderPanel();
    grTop = new QGridLayout(paTop);
    grTop->setContentsMargins(0, 0, 0, 0);
    grTop->setHorizontalSpacing(6);
    grTop->setVerticalSpacing(2);
    resize(1000, 640);
}

// The pending answer is posted before the header is saved. An exception from posting does not keep
// Save from running.
void TxfmSurveyEdc::PrepareForPrint()
{
    if (AnswerList && AnswerList->HasRecords()) {
        try {
            AnswerList->PostPendingEdits();
        } catch (...) {
        }
    }
    Save();
}

void TxfmSurveyEdc::BeforeSave() { OptionalNumber::StoreEmptyAsNull(Values, QStringLiteral("ROK")); }

int TxfmSurveyEdc::SurveyId() const
{
    // A negative number becomes 0, which Read, Questions and LoadSurveyHeader all treat as no
    // survey.
    return qMax(0, WholeNumber(Var::ToText(GetParam(QStringLiteral("FK_ANK")))));
}

QLabel* TxfmSurveyEdc::AddLabel(const QString& text, int row, int column, int columnSpan)
{
    auto* label = new QLabel(text, paTop);
    grTop->addWidget(label, row, column, 1, columnSpan);
    return label;
}

QLabel* TxfmSurveyEdc::AddHint(const QString& text, int row, int column, int columnSpan)
{
    auto* label = new QLabel(text, paTop);
    QFont f = label->font();
    f.setBold(true);
    // The size follows the label's own font: 10 points become 8.5.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grTop->addWidget(label, row, column, 1, columnSpan);
    return label;
}

QLineEdit* TxfmSurveyEdc::AddLineEdit(const QString& name, int maxLength, int row, int column, int columnSpan)
{
    auto* edit = new QLineEdit(paTop);
    edit->setObjectName(name);
    // A maxLength of 0 leaves Qt's default limit in place, as for a field that only shows a text.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    grTop->addWidget(edit, row, column, 1, columnSpan);
    return edit;
}

// Uses columns 0 to nameSpan + 2 and two rows. With nameSpan 1 the heading is in column 0, NAZWA
// in 1, the year's label in 2 and ROK in 3. The unit kind takes row + 1, so the next free row is
// row + 2.
void TxfmSurveyEdc::AddNameAndYear(int row, int nameSpan, const QString& unitKindLabel)
{
    QLabel* heading = AddLabel(QStringLiteral("Ankieta samooceny kontroli zarządczej w "), row, 0);
    conNAZWA = AddLineEdit(QStringLiteral("conNAZWA"), UnitName::Room, row, 1, nameSpan);
    heading->setBuddy(conNAZWA);
    QLabel* year = AddLabel(QStringLiteral("przeprowadzonej za rok"), row, nameSpan + 1);
    conROK = AddLineEdit(QStringLiteral("conROK"), 4, row, nameSpan + 2);
    year->setBuddy(conROK);
    conROK->setMaximumWidth(70);
    lbRodzaj = AddHint(unitKindLabel, row + 1, 1, nameSpan);
    lbRodzaj->setObjectName(QStringLiteral("lbRodzaj"));
}

void TxfmSurveyEdc::AddDateEdit(int row, int column, Qt::Alignment alignment)
{
    conDATA_WYPELNIENIA = new NullableDateEdit(paTop);
    conDATA_WYPELNIENIA->setObjectName(QStringLiteral("conDATA_WYPELNIENIA"));
    grTop->addWidget(conDATA_WYPELNIENIA, row, column, alignment);
}

RadioGroup* TxfmSurveyEdc::AddVersionSelector(int row, int column, int rowSpan)
{
    auto* group = new RadioGroup(paTop);
    group->setObjectName(QStringLiteral("rgVer"));
    // The two versions side by side.
    delete group->layout();
    // Qt refuses a second layout on a widget that already has one, so the group's own layout has
    // to be deleted before this one is installed.
    new QHBoxLayout(group);
    group->setTitle(QStringLiteral(" Wersja "));
    group->setItems({QStringLiteral("Podstawowa"), QStringLiteral("Rozszerzona")});
    group->setItemIndex(0);
    grTop->addWidget(group, row, column, rowSpan, 1);
    return group;
}

// CreateAnswers calls this for the list it has just made. AnswerList is what PrepareForPrint later
// posts, so a list placed by another way would miss that step.
void TxfmSurveyEdc::PlaceAnswers(TxfmBaseLst* list)
{
    AnswerList = list;
    AddPrintedList(list);
    PlaceDetailList(list);
    // The questions of a survey never change on its page: the note is
    // decided once, over every version, as the print decides it.
    const QString note = SurveyWording::NoteFor(SurveyFacts::Questions(SurveyId()));
    if (note.isEmpty())
        return;
    lbConditionalNote = new QLabel(note, paBottom);
    lbConditionalNote->setObjectName(QStringLiteral("lbConditionalNote"));
    lbConditionalNote->setWordWrap(true);
    lbConditionalNote->setContentsMargins(4, 4, 4, 4);
    // The cast requires paBottom to have a QVBoxLayout. Adding the label after the list was placed
    // puts it below the answers.
    static_cast<QVBoxLayout*>(paBottom->layout())->addWidget(lbConditionalNote);
}

// Needs Facts from LoadSurveyHeader: with Report still 0, the version opens as basic and the count
// is 0.
void TxfmSurveyEdc::ShowFilledSurveys(RadioGroup* version, QLineEdit* count, int role)
{
    const QString column = QStringLiteral("ILOSC_WYPELNIONYCH");
    // A report holds one version of the questions: its summary opens on it.
    version->setItemIndex(SurveyFacts::ReportVersion(Facts.Report));
    // The lambda runs again on later version changes, after this method has returned, so it
    // captures its values by copy. Both widgets must live as long as the connection does.
    const auto show = [this, version, count, role, column] {
        int n = 0;
        try {
            // With no version selected the index is -1, which CountFilled would take as any
            // version; qMax turns it into the basic one.
            n = SurveyFacts::CountFilled(Facts.Report, role, qMax(0, version->itemIndex()));
        } catch (const Db::Error& e) {
            AppHelper::ShowWarning(QStringLiteral("Nie udało się policzyć ankiet.\n\n") + e.message());
        }
        // Must be worked out before the new count is set, while the control still holds the old
        // one. If both the original and the control say 5 and the new count is 7, both end at 7
        // and the field does not differ. If they differed already, the original stays and the
        // field still counts as edited.
        const bool unchanged = OrigValues.count(column) > 0 &&
                               Var::ToText(GetValueFromControl(column)) == Var::ToText(OrigValues[column]);
        SetValueToControl(column, QString::number(n));
        // Counted, not typed: the page is no more edited than it was.
        if (unchanged)
            OrigValues[column] = GetValueFromControl(column);
    };
    show();
    // Connected after the selector was set and the first count shown, so opening the page does not
    // count twice. With the page as context, Qt drops the connection when the page is destroyed.
    connect(version, &RadioGroup::itemIndexChanged, this, show);
}

bool TxfmSurveyEdc::LoadSurveyHeader(QLineEdit* cellCode, QLabel* unitKind, bool replaceName)
{
    const int survey = SurveyId();
    if (survey < 1)
        return false;
    // Facts is replaced as a whole before anything is shown, so no part of an earlier survey
    // remains in it.
    Facts = SurveyFacts::Read(survey);
    if (cellCode)
        cellCode->setText(Facts.CellCode);
    const QString kind = SurveyFacts::UnitKindLabel(Facts.UnitTypeName);
    // An unknown unit type gives an empty label, and the text set in the page's constructor then
    // stays.
    if (unitKind && !kind.isEmpty())
        unitKind->setText(kind);
    if (replaceName)
        SetValueToControl(QStringLiteral("NAZWA"), Facts.UnitName);
    // A year left empty was stored as 0 before: it shows empty, as printed.
    OptionalNumber::ShowZeroAsEmpty(conROK);
    return true;
}
