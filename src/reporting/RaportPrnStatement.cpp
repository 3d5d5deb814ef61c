/*
 * Turns one POSTEPOWANIA row into a printed section, in either the full or the simplified layout.
 * The wording comes from StatementTexts and the filled-in values from row 0 of the query;
 * statementPage checks that the row exists before either layout reads it. Both layouts build top
 * to bottom on a Report::Builder, so the order of calls is the order on paper. Text placed in raw
 * HTML goes through Escape first, and check boxes are gathered in a Boxes object and printed as
 * one table.
 */
#include "RaportPrnStatement.h"
#include "PrintBlanks.h"
#include "RaportPrnShared.h"
#include "StatementTexts.h"
#include "UnitName.h"

using Report::Builder;
using Report::Escape;

namespace RaportPrn {

namespace T = StatementTexts;

QString statementMark(const QVariant& value, int ticked)
{
    // Tested before the conversion: a NULL of a numeric type converts to 0, which would tick the
    // box of choice 0.
    if (value.isNull())
        return QString();
    bool ok = false;
    // Text that is no number also converts to 0; ok keeps it from counting as choice 0.
    const int v = value.toInt(&ok);
    return ok && v == ticked ? QStringLiteral("X") : QString();
}

namespace {

// Check boxes: a bordered box with its mark before each text, the texts
// wrapping beside the boxes.
class Boxes {
public:
    // An empty mark becomes a non-breaking space so that the box's cell is not empty. Both values
    // go into one arg call, which fills the places in a single pass: a "%2" inside a mark or text
    // is printed as it stands.
    void add(const QString& mark, const QString& text)
    {
        m_rows += QStringLiteral("<tr><td width=\"26\" valign=\"top\">"
                                 "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"16\" "
                                 "style=\"border-collapse:collapse; border-color:#000000\">"
                                 "<tr><td class=\"box\" width=\"14\" align=\"center\"><b>%1</b></td></tr></table>"
                                 "</td><td valign=\"middle\">%2</td></tr>\n")
                      .arg(mark.isEmpty() ? QStringLiteral("&nbsp;") : Escape(mark), Escape(text));
    }
    // Rows gathered by add reach the page only through this call, so it comes after the last add.
    void printTo(Builder& b) const
    {
        b.rawHtml(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">\n") +
                  m_rows + QStringLiteral("</table>"));
    }

private:
    QString m_rows;
};

void indented(Builder& b, const QString& text)
{
    b.rawHtml(QStringLiteral("<p style=\"margin-left:24px\">%1</p>").arg(Escape(text)));
}

// A line that leads into what follows it (it ends with a colon): it never
// ends a page.
void lead(Builder& b, const QString& text)
{
    b.rawHtml(QStringLiteral("<p>%1</p>").arg(Escape(text)), Report::Keep::WithNext);
}

// One box may stand for several columns: T::Ticked gets their names and a reader of row 0, and its
// answer decides the mark.
QString sourceMark(const Rows& r, const QStringList& columns)
{
    return T::Ticked(columns, [&r](const QString& column) { return r.value(0, column); }) ? QStringLiteral("X")
                                                                                          : QString();
}

void italic(Builder& b, const QString& text)
{
    b.rawHtml(QStringLiteral("<p style=\"margin-left:12px\"><i>%1</i></p>").arg(Escape(text)));
}

// A memo in a frame the width of the page, its own line breaks kept.
void memo(Builder& b, const QString& text)
{
    b.rawHtml(QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
                             "style=\"border-collapse:collapse\"><tr><td>%1</td></tr></table>")
                  .arg(text.isEmpty() ? QStringLiteral("&nbsp;") : Escape(text)));
}

// The caption is held to the frame below it, so it can't be left alone at the foot of a page; the
// hint follows the frame in italics.
void memoPoint(Builder& b, const QString& caption, const QString& text, const QString& hint)
{
    b.rawHtml(QStringLiteral("<p style=\"margin-top:8px\"><b>%1</b></p>").arg(Escape(caption)), Report::Keep::WithNext);
    memo(b, text);
    italic(b, hint);
}

Report::Section fullStatement(const Rows& r)
{
    const auto v = [&r](const char* field) { return r.at(0, QLatin1String(field)); };
    const auto mark = [&r](const QString& field) { return statementMark(r.value(0, field)); };

    Builder b(T::Heading());
    b.title(T::Heading());
    b.heading(PrintBlanks::Or(v("OSKZ_STAN_KONTROLI")) + T::HeadingLineNote());
    b.line(T::YearLead() + QLatin1Char(' ') + PrintBlanks::Year(r.value(0, QStringLiteral("ROK"))) + QLatin1Char(' ') +
               T::YearCaption(),
           Qt::AlignHCenter);
    b.space();

    b.subheading(T::Section1());
    lead(b, T::DeclarationLead());
    for (const QString& aim : T::ControlAims())
        indented(b, QStringLiteral("– ") + aim);
    b.line(T::DeclarationTail());
    b.heading(PrintBlanks::Or(v("OSKZ_NAZWA")));
    b.rawHtml(QStringLiteral("<p align=\"center\"><span style=\"font-size:7pt\">%1</span></p>")
                  .arg(Escape(T::UnitNameCaption())));

    // The position in this array is also the index given to PartCaption and PartText, so the
    // columns must keep the order of those texts.
    const char* const parts[] = {"OSKZ_CZESC_A", "OSKZ_CZESC_B", "OSKZ_CZESC_C"};
    for (int part = 0; part < 3; ++part) {
        b.subheading(T::PartCaption(part));
        Boxes box;
        box.add(mark(QLatin1String(parts[part])), T::PartText(part));
        box.printTo(b);
        // Part 0 prints without the reservations note; parts 1 and 2 carry it.
        if (part > 0)
            indented(b, T::PartReservationsNote());
    }

    b.subheading(T::PartD());
    lead(b, T::SourcesLead());
    // Sources and SourceColumns run in parallel: entry i of one belongs to entry i of the other,
    // and both need the same length.
    const QStringList sources = T::Sources();
    const QList<QStringList> columns = T::SourceColumns();
    Boxes box;
    for (int i = 0; i < sources.size(); ++i) {
        QString text = sources.at(i);
        // The source backed by this column takes the typed-in description after its text; when
        // that is empty, the trimming below drops the space left over.
        if (columns.at(i).contains(QLatin1String("OSKZ_CZESC_D8")))
            text += QLatin1Char(' ') + v("OSKZ_INNE_ZRODLA_INFORMACJI");
        box.add(sourceMark(r, columns.at(i)), text.trimmed());
    }
    box.printTo(b);
    b.space();
    b.line(T::NoOtherFacts());
    b.signatures({T::SignaturePlace(), T::SignatureHead()});
    b.space();

    b.subheading(T::Section2());
    memoPoint(b, T::Reservations(), v("OSKZ_ZASTRZEZENIA_KONTROLI"), T::ReservationsHint());
    memoPoint(b, T::PlannedActions(), v("OSKZ_PLANOWANE_DZIALANIA"), T::PlannedActionsHint());
    b.space();
    b.subheading(T::Section3());
    lead(b, T::Section3Lead());
    memoPoint(b, T::ActionsTaken(), v("OSKZ_ZAPLANOWANE_DZIALANIA"), T::ActionsTakenHint());
    memoPoint(b, T::OtherActions(), v("OSKZ_POZOSTALE_DZIALANIA"), T::OtherActionsHint());
    b.space();

    b.rawHtml(QStringLiteral("<hr>"));
    QString notes = QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(Escape(T::NotesHeading()), Escape(T::Asterisk()));
    const QStringList list = T::Notes();
    // Notes count from 1, so the item at index 0 prints as "1) " and its text. Number and text are
    // joined before escaping, and the tags are added after it.
    for (int i = 0; i < list.size(); ++i)
        notes += QStringLiteral("<p>%1</p>").arg(Escape(QStringLiteral("%1) %2").arg(i + 1).arg(list.at(i))));
    b.rawHtml(QStringLiteral("<div style=\"font-size:7.5pt\">%1</div>").arg(notes));
    return b.section();
}

// The unit as the page names it (UnitName::Of): the proceeding's own name
// may be blank where its user's stands.
Report::Section simplifiedStatement(const Rows& r, const QString& unitName)
{
    const QString rok = PrintBlanks::Year(r.value(0, QStringLiteral("ROK")));
    Builder b(T::Heading(), QPageLayout::Landscape);
    b.title(T::SimpleHeading() + QLatin1Char(' ') + rok);
    b.heading(T::SimpleUnitLead() + QLatin1Char(' ') + PrintBlanks::Or(unitName));
    b.rawHtml(QStringLiteral("<p align=\"center\"><span style=\"font-size:7pt\">%1</span></p>")
                  .arg(Escape(T::SimpleUnitCaption())));
    b.space();
    lead(b, T::SimpleDeclaration());
    Boxes choice;
    // The choice's index is the stored value it stands for: with 1 stored, i = 0 stays empty and i
    // = 1 gets the "X". Reordering SimpleChoices would therefore move the marks of stored
    // statements.
    const QVariant how = r.value(0, QStringLiteral("OSKZU_FUNKCJONOWANIE_KONTROLI"));
    const QStringList choices = T::SimpleChoices();
    for (int i = 0; i < choices.size(); ++i)
        choice.add(statementMark(how, i), choices.at(i));
    choice.printTo(b);
    b.space();
    lead(b, T::SimpleSourcesLead());
    Boxes sources;
    const QStringList texts = T::SimpleSources();
    const QList<QStringList> columns = T::SimpleSourceColumns();
    for (int i = 0; i < texts.size(); ++i)
        sources.add(sourceMark(r, columns.at(i)), texts.at(i));
    sources.printTo(b);
    b.space();
    b.line(T::NoOtherFacts());
    b.line(T::SimpleClosing() + QLatin1Char(' ') + rok + QLatin1Char('.'));
    b.signatures({T::SignaturePlace(), T::SimpleSignatureHead()});
    return b.section();
}

} // namespace

// The unit's name is looked up for the simplified form alone; the full form prints OSKZ_NAZWA from
// the row itself.
Report::Section statementPage(int proceedingId, bool simplified)
{
    const Rows r(QStringLiteral("SELECT * FROM POSTEPOWANIA WHERE ID = :ID"), {{QStringLiteral("ID"), proceedingId}});
    if (r.count() != 1)
        return Builder().section();
    return simplified ? simplifiedStatement(r, UnitName::Of(proceedingId)) : fullStatement(r);
}

} // namespace RaportPrn
