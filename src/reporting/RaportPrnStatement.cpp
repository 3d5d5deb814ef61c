#include "RaportPrnStatement.h"
#include "RaportPrnShared.h"
#include "StatementTexts.h"

using Report::Builder;
using Report::Escape;

namespace RaportPrn {

namespace T = StatementTexts;

QString statementMark(const QVariant& value, int ticked)
{
    if (value.isNull())
        return QString();
    bool ok = false;
    const int v = value.toInt(&ok);
    return ok && v == ticked ? QStringLiteral("X") : QString();
}

namespace {

// An unfilled blank of the form prints as the dotted line one writes on.
QString blank(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("..............................................................") : value;
}

// Check boxes: a bordered box with its mark before each text, the texts
// wrapping beside the boxes.
class Boxes {
public:
    void add(const QString& mark, const QString& text)
    {
        m_rows += QStringLiteral("<tr><td width=\"26\" valign=\"top\">"
                                 "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"16\" "
                                 "style=\"border-collapse:collapse; border-color:#000000\">"
                                 "<tr><td class=\"box\" width=\"14\" align=\"center\"><b>%1</b></td></tr></table>"
                                 "</td><td valign=\"middle\">%2</td></tr>\n")
                      .arg(mark.isEmpty() ? QStringLiteral("&nbsp;") : Escape(mark), Escape(text));
    }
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

void memoPoint(Builder& b, const QString& caption, const QString& text, const QString& hint)
{
    b.rawHtml(QStringLiteral("<p style=\"margin-top:8px\"><b>%1</b></p>").arg(Escape(caption)));
    memo(b, text);
    italic(b, hint);
}

// The two places of the signature side by side, each under its dotted line.
void signatures(Builder& b)
{
    const QString place = QStringLiteral("<td width=\"50%\" align=\"center\">"
                                         "..................................................<br>"
                                         "<span style=\"font-size:7pt\">%1</span></td>");
    b.rawHtml(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\" "
                             "style=\"margin-top:24px\"><tr>") +
              place.arg(Escape(T::SignaturePlace())) + place.arg(Escape(T::SignatureHead())) +
              QStringLiteral("</tr></table>"));
}

Report::Section fullStatement(const Rows& r)
{
    const auto v = [&r](const char* field) { return r.at(0, QLatin1String(field)); };
    const auto mark = [&r](const QString& field) { return statementMark(r.value(0, field)); };

    Builder b(T::Heading());
    b.title(T::Heading());
    b.heading(blank(v("OSKZ_STAN_KONTROLI")) + T::HeadingLineNote());
    b.line(T::YearLead() + QLatin1Char(' ') + v("ROK") + QLatin1Char(' ') + T::YearCaption(), Qt::AlignHCenter);
    b.space();

    b.subheading(T::Section1());
    b.line(T::DeclarationLead());
    for (const QString& aim : T::ControlAims())
        indented(b, QStringLiteral("– ") + aim);
    b.line(T::DeclarationTail());
    b.heading(blank(v("OSKZ_NAZWA")));
    b.rawHtml(QStringLiteral("<p align=\"center\"><span style=\"font-size:7pt\">%1</span></p>")
                  .arg(Escape(T::UnitNameCaption())));

    const char* const parts[] = {"OSKZ_CZESC_A", "OSKZ_CZESC_B", "OSKZ_CZESC_C"};
    for (int part = 0; part < 3; ++part) {
        b.subheading(T::PartCaption(part));
        Boxes box;
        box.add(mark(QLatin1String(parts[part])), T::PartText(part));
        box.printTo(b);
        if (part > 0)
            indented(b, T::PartReservationsNote());
    }

    b.subheading(T::PartD());
    b.line(T::SourcesLead());
    const QStringList sources = T::Sources();
    const auto source = [](int d) { return QStringLiteral("OSKZ_CZESC_D%1").arg(d); };
    Boxes box;
    box.add(mark(source(1)), sources.at(0).trimmed());
    // The page splits the self-assessment source over two boxes (D2, D3);
    // on paper it is one source with one box.
    const bool selfAssessment = !mark(source(2)).isEmpty() || !mark(source(3)).isEmpty();
    box.add(selfAssessment ? QStringLiteral("X") : QString(), T::SelfAssessmentSource());
    for (int d = 4; d <= 7; ++d)
        box.add(mark(source(d)), sources.at(d - 1).trimmed());
    box.add(mark(source(8)), sources.at(7) + v("OSKZ_INNE_ZRODLA_INFORMACJI"));
    box.printTo(b);
    b.space();
    b.line(T::NoOtherFacts());
    signatures(b);
    b.space();

    b.subheading(T::Section2());
    memoPoint(b, T::Reservations(), v("OSKZ_ZASTRZEZENIA_KONTROLI"), T::ReservationsHint());
    memoPoint(b, T::PlannedActions(), v("OSKZ_PLANOWANE_DZIALANIA"), T::PlannedActionsHint());
    b.space();
    b.subheading(T::Section3());
    b.line(T::Section3Lead());
    memoPoint(b, T::ActionsTaken(), v("OSKZ_ZAPLANOWANE_DZIALANIA"), T::ActionsTakenHint());
    memoPoint(b, T::OtherActions(), v("OSKZ_POZOSTALE_DZIALANIA"), T::OtherActionsHint());
    b.space();

    b.rawHtml(QStringLiteral("<hr>"));
    QString notes = QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(Escape(T::NotesHeading()), Escape(T::Asterisk()));
    const QStringList list = T::Notes();
    for (int i = 0; i < list.size(); ++i)
        notes += QStringLiteral("<p>%1</p>").arg(Escape(QStringLiteral("%1) %2").arg(i + 1).arg(list.at(i))));
    b.rawHtml(QStringLiteral("<div style=\"font-size:7.5pt\">%1</div>").arg(notes));
    return b.section();
}

Report::Section simplifiedStatement(const Rows& r)
{
    const QString rok = r.at(0, QStringLiteral("ROK"));
    Builder b(T::Heading(), QPageLayout::Landscape);
    b.title(T::SimpleHeading().trimmed() + QLatin1Char(' ') + rok);
    b.heading(T::SimpleUnitLead() + QLatin1Char(' ') + r.at(0, QStringLiteral("NAZWA_JEDNOSTKI")));
    b.rawHtml(QStringLiteral("<p align=\"center\"><span style=\"font-size:7pt\">%1</span></p>")
                  .arg(Escape(T::SimpleUnitCaption())));
    b.space();
    b.line(T::SimpleDeclaration());
    Boxes choice;
    const QVariant how = r.value(0, QStringLiteral("OSKZU_FUNKCJONOWANIE_KONTROLI"));
    const QStringList choices = T::SimpleChoices();
    for (int i = 0; i < choices.size(); ++i)
        choice.add(statementMark(how, i), choices.at(i));
    choice.printTo(b);
    b.space();
    b.line(T::SimpleSourcesLead());
    Boxes sources;
    const QStringList texts = T::SimpleSources();
    const int columns[] = {1, 2, 4, 5, 6, 7};
    for (int i = 0; i < texts.size(); ++i)
        sources.add(statementMark(r.value(0, QStringLiteral("OSKZ_CZESC_D%1").arg(columns[i]))), texts.at(i));
    sources.printTo(b);
    b.space();
    b.line(T::SimpleClosing() + rok);
    return b.section();
}

} // namespace

Report::Section statementPage(int proceedingId, bool simplified)
{
    const Rows r(QStringLiteral("SELECT * FROM POSTEPOWANIA WHERE ID = :ID"), {{QStringLiteral("ID"), proceedingId}});
    if (r.count() != 1)
        return Builder().section();
    return simplified ? simplifiedStatement(r) : fullStatement(r);
}

} // namespace RaportPrn
