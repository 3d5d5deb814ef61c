/*
 * Shows the statement on the state of management control as a scrolling page and edits its fields,
 * which are columns of a row in POSTEPOWANIA. The constructor lays the page out from top to bottom
 * with texts from StatementTexts, so the order of its calls is the order on the screen.
 * DefineFields binds the editors. A source box may stand for several columns: AfterLoad ticks it
 * from all of them, and BeforeSave writes its state back to all of them.
 */
#include "ufmOswStnKntZrzEdc.h"
#include "StatementTexts.h"
#include "UnitName.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace T = StatementTexts;

namespace {

// The columns' own room: typing stops there instead of at the save.
constexpr int kLineRoom = 100;

// Indexed by part, 0 to 2, in step with conParts and the texts T::PartCaption and T::PartText;
// another order here would store ticks in the wrong columns.
const char* const kPartColumns[] = {"OSKZ_CZESC_A", "OSKZ_CZESC_B", "OSKZ_CZESC_C"};

// The D8 box, whose other sources are typed beside it.
constexpr int kOtherSources = 6;

} // namespace

TfmOswStnKntZrzEdc::TfmOswStnKntZrzEdc(QWidget* owner, int recordId, MVar params)
    : TxfmBaseEdit(owner, recordId, std::move(params))
{
    auto* outer = new QVBoxLayout(paMain);
    outer->setContentsMargins(0, 0, 0, 0);
    sbMain = new QScrollArea(paMain);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setWidgetResizable(true);
    sbMain->setFrameShape(QFrame::NoFrame);
    outer->addWidget(sbMain);
    // Made without a parent; setWidget hands it to the scroll area, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("paStatement"));
    sbMain->setWidget(page);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(12, 8, 12, 12);
    v->setSpacing(6);

    // Adds a label at the end of the page and returns it, so that memo can restyle its hint. Plain
    // text is forced because a label would otherwise guess the format and could read a sentence as
    // markup.
    const auto text = [page, v](const QString& words, bool bold = false, int indent = 0) {
        auto* l = new QLabel(words, page);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setIndent(indent);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        v->addWidget(l);
        return l;
    };
    // What a message calls a field: the page's captions are long official
    // sentences, so each field gets a short name of its own.
    const auto fieldName = [page](QWidget* editor, const QString& column, const QString& name) {
        editor->setObjectName(QStringLiteral("con") + column);
        // Hidden and in no layout, the label takes no room on the page. Its object name follows
        // the editor's, as lbROK does conROK.
        auto* l = new QLabel(name, page);
        l->setObjectName(QStringLiteral("lb") + column);
        l->hide();
    };
    // Stacks a bold caption, the editor and an italic hint. The caption is the long sentence on
    // the page, name the short one for messages.
    const auto memo = [this, page, v, text, fieldName](const QString& column, const QString& caption,
                                                        const QString& hint, const QString& name) {
        text(caption, true);
        auto* m = new QPlainTextEdit(page);
        m->setTabChangesFocus(true);
        m->setFixedHeight(90);
        fieldName(m, column, name);
        v->addWidget(m);
        auto* h = text(hint, false, 12);
        QFont f = h->font();
        f.setItalic(true);
        h->setFont(f);
        return m;
    };

    // heading and year
    auto* heading = new QHBoxLayout;
    auto* lbHeading = new QLabel(T::Heading(), page);
    QFont big = lbHeading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    lbHeading->setFont(big);
    heading->addWidget(lbHeading);
    conOSKZ_STAN_KONTROLI = new QLineEdit(page);
    // Qt also cuts text set by code to this length, so the limit must not be smaller than what the
    // column holds.
    conOSKZ_STAN_KONTROLI->setMaxLength(kLineRoom);
    fieldName(conOSKZ_STAN_KONTROLI, QStringLiteral("OSKZ_STAN_KONTROLI"), QStringLiteral("Oświadczenie o stanie kontroli zarządczej"));
    heading->addWidget(conOSKZ_STAN_KONTROLI, 1);
    heading->addWidget(new QLabel(T::HeadingLineNote(), page));
    v->addLayout(heading);
    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(T::YearLead(), page));
    conROK = new QLineEdit(page);
    conROK->setEnabled(false);
    conROK->setMaximumWidth(70);
    fieldName(conROK, QStringLiteral("ROK"), QStringLiteral("Rok"));
    year->addWidget(conROK);
    year->addWidget(new QLabel(T::YearCaption(), page));
    year->addStretch(1);
    v->addLayout(year);

    // Dział I
    text(T::Section1(), true);
    text(T::DeclarationLead());
    for (const QString& aim : T::ControlAims())
        text(QStringLiteral("– ") + aim, false, 16);
    text(T::DeclarationTail());
    conOSKZ_NAZWA = new QLineEdit(page);
    conOSKZ_NAZWA->setMaxLength(UnitName::Room);
    fieldName(conOSKZ_NAZWA, QStringLiteral("OSKZ_NAZWA"), QStringLiteral("Nazwa działu / jednostki"));
    v->addWidget(conOSKZ_NAZWA);
    text(T::UnitNameCaption());
    for (int part = 0; part < 3; ++part) {
        text(T::PartCaption(part), true);
        conParts[part] = new QCheckBox(T::PartText(part), page);
        conParts[part]->setObjectName(QStringLiteral("con") + QLatin1String(kPartColumns[part]));
        v->addWidget(conParts[part]);
        // Parts B and C, at index 1 and 2, carry the note on reservations; part A does not.
        if (part > 0)
            text(T::PartReservationsNote(), false, 24);
    }
    text(T::PartD(), true);
    text(T::SourcesLead());
    const QStringList sources = T::Sources();
    const QList<QStringList> columns = T::SourceColumns();
    // Texts and columns are read by the same index as conSources, so both lists need at least as
    // many entries as there are boxes; at() does not allow an index past the end. The first column
    // of a box names it and is the one bound in DefineFields.
    for (int i = 0; i < int(conSources.size()); ++i) {
        conSources[i] = new QCheckBox(sources.at(i), page);
        conSources[i]->setObjectName(QStringLiteral("con") + columns.at(i).first());
        // Index 6, the seventh box, shares its line with the editor for other sources; the rest
        // stand alone.
        if (i != kOtherSources) {
            v->addWidget(conSources[i]);
            continue;
        }
        auto* other = new QHBoxLayout;
        other->addWidget(conSources[i]);
        conOSKZ_INNE_ZRODLA_INFORMACJI = new QLineEdit(page);
        conOSKZ_INNE_ZRODLA_INFORMACJI->setMaxLength(kLineRoom);
        fieldName(conOSKZ_INNE_ZRODLA_INFORMACJI, QStringLiteral("OSKZ_INNE_ZRODLA_INFORMACJI"),
                  QStringLiteral("Inne źródła informacji"));
        other->addWidget(conOSKZ_INNE_ZRODLA_INFORMACJI, 1);
        v->addLayout(other);
    }
    // The clicked signal comes from the user's click, not from setChecked, so ticking the boxes in
    // AfterLoad does not clear the loaded text.
    connect(conSources[kOtherSources], &QCheckBox::clicked, this, [this] { conOSKZ_CZESC_D8Click(); });
    text(T::NoOtherFacts());
    text(T::SignaturePlace() + QStringLiteral("          ") + T::SignatureHead());

    // Dział II and III
    text(T::Section2(), true);
    conOSKZ_ZASTRZEZENIA_KONTROLI = memo(QStringLiteral("OSKZ_ZASTRZEZENIA_KONTROLI"), T::Reservations(),
                                         T::ReservationsHint(), QStringLiteral("Zastrzeżenia"));
    conOSKZ_PLANOWANE_DZIALANIA = memo(QStringLiteral("OSKZ_PLANOWANE_DZIALANIA"), T::PlannedActions(),
                                       T::PlannedActionsHint(), QStringLiteral("Planowane działania"));
    text(T::Section3(), true);
    text(T::Section3Lead());
    conOSKZ_ZAPLANOWANE_DZIALANIA = memo(QStringLiteral("OSKZ_ZAPLANOWANE_DZIALANIA"), T::ActionsTaken(),
                                         T::ActionsTakenHint(), QStringLiteral("Działania zaplanowane i podjęte"));
    conOSKZ_POZOSTALE_DZIALANIA = memo(QStringLiteral("OSKZ_POZOSTALE_DZIALANIA"), T::OtherActions(),
                                       T::OtherActionsHint(), QStringLiteral("Pozostałe działania"));

    // explanatory notes
    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    v->addWidget(rule);
    text(T::NotesHeading(), true);
    text(T::Asterisk());
    const QStringList notes = T::Notes();
    for (int i = 0; i < notes.size(); ++i)
        text(QStringLiteral("%1) %2").arg(i + 1).arg(notes.at(i)));
    v->addStretch(1);
    resize(900, 640);
}

void TfmOswStnKntZrzEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(T::Heading());
}

void TfmOswStnKntZrzEdc::DefineFields()
{
    BindField(QStringLiteral("OSKZ_STAN_KONTROLI"), conOSKZ_STAN_KONTROLI, QString(), CT_TEXT);
    BindField(QStringLiteral("ROK"), conROK, QString::number(QDate::currentDate().year()), CT_TEXT);
    BindField(QStringLiteral("OSKZ_NAZWA"), conOSKZ_NAZWA, QString(), CT_TEXT);
    for (int part = 0; part < 3; ++part)
        BindField(QLatin1String(kPartColumns[part]), conParts[part], 0, CT_CHECK);
    const QList<QStringList> columns = T::SourceColumns();
    // Only the first column of each box is bound; BeforeSave serves the others.
    for (int i = 0; i < int(conSources.size()); ++i)
        BindField(columns.at(i).first(), conSources[i], 0, CT_CHECK);
    BindField(QStringLiteral("OSKZ_INNE_ZRODLA_INFORMACJI"), conOSKZ_INNE_ZRODLA_INFORMACJI, QString(), CT_TEXT);
    BindField(QStringLiteral("OSKZ_ZASTRZEZENIA_KONTROLI"), conOSKZ_ZASTRZEZENIA_KONTROLI, QString(), CT_TEXT);
    BindField(QStringLiteral("OSKZ_PLANOWANE_DZIALANIA"), conOSKZ_PLANOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("OSKZ_ZAPLANOWANE_DZIALANIA"), conOSKZ_ZAPLANOWANE_DZIALANIA, QString(), CT_TEXT);
    BindField(QStringLiteral("OSKZ_POZOSTALE_DZIALANIA"), conOSKZ_POZOSTALE_DZIALANIA, QString(), CT_TEXT);
}

void TfmOswStnKntZrzEdc::AfterLoad()
{
    const QVariant d8 = GetValue(QStringLiteral("OSKZ_CZESC_D8"));
    // Null and any value but 1 hide the editor for other sources.
    conOSKZ_INNE_ZRODLA_INFORMACJI->setVisible(!Var::IsNull(d8) && Var::ToInt(d8) == 1);
    // A source kept in more than one column shows ticked when any holds it.
    const QList<QStringList> columns = T::SourceColumns();
    // The binding knows the first column alone, so the ticks are set again from all of them: with
    // 0 in the first column and 1 in the second, the box ends up ticked.
    for (int i = 0; i < int(conSources.size()); ++i)
        conSources[i]->setChecked(T::Ticked(columns.at(i), [this](const QString& c) { return GetValue(c); }));
}

// Needs the box's state to be in Values already, under its first column. A box whose two columns
// hold 0 and 1 is shown ticked and saves 1 in both; once unticked it saves 0 in both. Were only
// the first written, the second would keep its 1 and the box would come back ticked.
void TfmOswStnKntZrzEdc::BeforeSave()
{
    // Every column of a box stores what the box shows.
    for (const QStringList& columns : T::SourceColumns())
        for (const QString& column : columns)
            Values[column] = Helper::MapGet(Values, columns.first());
}

void TfmOswStnKntZrzEdc::conOSKZ_CZESC_D8Click()
{
    // Unticking clears the text as well as hiding it, so no unseen text is left to be saved;
    // ticking again shows an empty line.
    const bool ticked = conSources[kOtherSources]->isChecked();
    if (!ticked)
        conOSKZ_INNE_ZRODLA_INFORMACJI->clear();
    conOSKZ_INNE_ZRODLA_INFORMACJI->setVisible(ticked);
}
