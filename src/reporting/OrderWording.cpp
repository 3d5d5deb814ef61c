/*
 * Builds the two orders as tables of paragraphs made of text, blank and line-break pieces, and
 * reads those tables back in three ways. Small helpers keep the tables legible as a running
 * document, makeFull and makeUnitKind5 assemble them, and Full and UnitKind5 hold one built copy
 * of each. Blanks lists the fields, Periods pairs start and end dates, and ParagraphText joins one
 * paragraph into a string. Periods finds its dates by how their captions end, so the captions are
 * data as well as labels.
 */
#include "OrderWording.h"

#include <utility>

namespace OrderWording {

namespace {

// UTF-8, because the wording holds Polish letters and "§", which Latin-1 decoding would garble.
// The blank stays at its defaults and is not read for this kind.
Piece T(const char* text)
{
    Piece p;
    p.kind = Piece::Text;
    p.text = QString::fromUtf8(text);
    return p;
}

// Column names are plain ASCII, so Latin-1 is enough for them, while both captions may hold Polish
// letters. The tables pass a width of 6 for a paragraph number, 12 for an order's number and 36
// for the names in the title lines.
Piece F(const char* column, const char* caption, int width = 30, const char* pageCaption = "")
{
    Piece p;
    p.kind = Piece::Field;
    p.blank.column = QString::fromLatin1(column);
    p.blank.kind = BlankKind::Text;
    p.blank.caption = QString::fromUtf8(caption);
    p.blank.width = width;
    p.blank.pageCaption = QString::fromUtf8(pageCaption);
    return p;
}

// A blank is a date because it is made here, not because of its column's prefix: SO11, SJ1 and SJ2
// are dates among text columns that start the same way.
Piece D(const char* column, const char* caption)
{
    Piece p;
    p.kind = Piece::Field;
    p.blank.column = QString::fromLatin1(column);
    p.blank.kind = BlankKind::Date;
    p.blank.caption = QString::fromUtf8(caption);
    // A date such as 01.01.2025 takes ten characters.
    p.blank.width = 10;
    return p;
}

Piece Br()
{
    Piece p;
    p.kind = Piece::LineBreak;
    return p;
}

// The number stays empty, as only Point sets it. The braces fill Paragraph by position, so
// reordering its members means changing this line and the one in Point.
Paragraph P(Style style, std::vector<Piece> pieces)
{
    return Paragraph{style, QString(), std::move(pieces)};
}

// Numbers are typed by hand with their full stop and start again at "1." under each "§", so
// inserting a point means renumbering those after it.
Paragraph Point(const char* number, std::vector<Piece> pieces)
{
    return Paragraph{Style::Point, QString::fromLatin1(number), std::move(pieces)};
}

Paragraph Heading(const char* text)
{
    return P(Style::Heading, {T(text)});
}

// Spaces and punctuation around a blank belong to the neighbouring text pieces, since joining adds
// nothing: in § 1, with 01.03.2025 in DO3 and 31.03.2025 in DO4, the end reads "w terminie od
// 01.03.2025 do 31.03.2025.". The captions of these two must keep ending in "początek terminu" and
// "koniec terminu", or Periods no longer finds them.
Order makeFull()
{
    Order o;
    o.title = QStringLiteral("Samoocena kontroli zarządczej ");
    // This sequence is both the document's and that of the list Blanks returns. The "§" numbers
    // are fixed text, so a section put in between means renumbering the later headings and the
    // captions that cite them.
    o.paragraphs = {
        P(Style::Title, {T("Zarządzenie Nr "), F("SO1", "Numer zarządzenia", 12)}),
        P(Style::Title, {F("SO2", "Kierownik jednostki", 36)}),
        P(Style::Caption, {T("/kierownik jednostki/")}),
        P(Style::Title, {T("z dnia "), D("DO1", "Data zarządzenia")}),
        P(Style::Title, {T("w sprawie przeprowadzenia samooceny kontroli zarządczej w "),
                         F("SO5", "Jednostka, której dotyczy zarządzenie", 36)}),
        P(Style::Body,
          {T("Na podstawie art. 69 ust. 1 pkt 3 ustawy z dnia 27 sierpnia 2009 r. o finansach publicznych (Dz. U. z "
             "2009 r. Nr 157, poz. 1240, z późn. zm.) oraz § "), F("SO6", "Paragraf regulaminu organizacyjnego", 6),
           T(" regulaminu organizacyjnego "), F("SO7", "Jednostka, której regulamin dotyczy"), T(" w "),
           F("SO8", "Miejscowość", 20), T(" stanowiącego załącznik do zarządzenia Nr "),
           F("SO9", "Numer zarządzenia w sprawie regulaminu", 12), Br(),
           F("SO10", "Wydający zarządzenie w sprawie regulaminu"), T(" z dnia "),
           D("SO11", "Data zarządzenia w sprawie regulaminu"), T(" w sprawie ustalenia regulaminu organizacyjnego "),
           F("SO12", "Jednostka w sprawie ustalenia regulaminu"), T(" – zarządza się, co następuje:")}),
        Heading("§ 1."),
        P(Style::Body, {T("Zarządza się przeprowadzenie samooceny kontroli zarządczej we wszystkich komórkach "
                          "organizacyjnych "),
                        F("SO13", "§ 1: jednostka"), T(" w terminie od "), D("DO3", "§ 1: początek terminu"),
                        T(" do "), D("DO4", "§ 1: koniec terminu"), T(".")}),
        Heading("§ 2."),
        Point("1.", {T("Samoocena zostanie przeprowadzona za pomocą ankiet w formie kwestionariuszy, wypełnianych "
                       "anonimowo przez wszystkich pracowników, i obejmować będzie wszystkie obszary działalności "),
                     F("SO16", "§ 2 ust. 1: jednostka"), T(".")}),
        Point("2.", {T("Kierownicy komórek organizacyjnych odpowiedzialni są za zorganizowanie procesu samooceny w "
                       "swojej komórce organizacyjnej.")}),
        Point("3.", {T("Na podstawie wypełnionych przez pracowników ankiet kierownicy sporządzają zbiorcze "
                       "zestawienie i dokonują analizy.")}),
        Heading("§ 3."),
        Point("1.", {T("Przygotowanie dokumentacji związanej z procesem samooceny, w tym ankiet, powierza się "),
                     F("SO17", "§ 3 ust. 1: komu powierza się przygotowanie dokumentacji"), T(".")}),
        Point("2.", {T("Kierownicy komórek organizacyjnych wypełnione ankiety, zbiorcze zestawienie wraz z pisemną "
                       "analizą przekazują "),
                     F("SO18", "§ 3 ust. 2: komu przekazuje się ankiety"), T(".")}),
        Point("3.", {T("Na podstawie otrzymanej dokumentacji od kierowników komórek organizacyjnych oraz "
                       "przeprowadzonej wnikliwej analizy "),
                     F("SO19", "§ 3 ust. 3: kto sporządza Raport"),
                     T(" sporządza Raport z przeprowadzonej samooceny kontroli zarządczej w "),
                     F("SO20", "§ 3 ust. 3: jednostka w tytule Raportu"),
                     T(", który przekazuje kierownikowi jednostki do dnia "),
                     D("DO5", "§ 3 ust. 3: termin przekazania Raportu"), T(".")}),
        // A paragraph of one provision has no number of it.
        Heading("§ 4."),
        P(Style::Body, {T("Wyniki samooceny będą wykorzystane do poprawy funkcjonowania jednostki oraz uzyskania "
                          "przez "),
                        F("SO22", "§ 4: kto uzyskuje zapewnienie"),
                        T(" zapewnienia o stanie kontroli zarządczej niezbędnego do sporządzenia oświadczenia o stanie "
                          "kontroli zarządczej.")}),
        Heading("§ 5."),
        P(Style::Body, {T("Wykonanie zarządzenia powierza się kierownikom komórek organizacyjnych "),
                        F("SO23", "§ 5: jednostka"), T(" oraz "),
                        F("SO24", "§ 5: komu jeszcze powierza się wykonanie"), T(".")}),
        Heading("§ 6."),
        P(Style::Body, {T("Zarządzenie wchodzi w życie z dniem "), D("DO2", "§ 6: data wejścia w życie"), T(".")}),
    };
    return o;
}

// After the dates in the numbered sections the text itself supplies " r.", which makeFull does not
// do, so a value must be the bare date: § 1 reads "w terminie od 01.03.2025 r. do 31.03.2025 r.".
Order makeUnitKind5()
{
    // Stands under the issuer as a caption paragraph. The blank SJ19 repeats the same words in a
    // literal of its own, as its page caption, so a change of wording has to be made in both
    // places.
    const char* const head = "/Wójt, Burmistrz, Prezydent Miasta, Przewodniczący Zarządu jst/";
    Order o;
    o.title = QStringLiteral("Samoocena kontroli zarządczej ");
    o.paragraphs = {
        P(Style::Title, {T("Zarządzenie Nr "), F("SJ3", "Numer zarządzenia", 12)}),
        P(Style::Title, {F("SJ4", "Wydający zarządzenie", 36)}),
        P(Style::Caption, {T(head)}),
        P(Style::Title, {T("z dnia "), D("DJ1", "Data zarządzenia")}),
        P(Style::Title, {T("w sprawie przeprowadzenia samooceny kontroli zarządczej w "),
                         F("SJ7", "Jednostka samorządu terytorialnego", 36)}),
        P(Style::Body, {T("Na podstawie art. 69 ust. 1 pkt 2 ustawy z dnia 27 sierpnia 2009 r. o finansach publicznych (Dz. U. "
                          "z 2009 r. Nr 157, poz. 1240, z późn. zm.)"),
                        Br(), T("– zarządzam, co następuje:")}),
        // The order speaks in its issuer's person, as its opening does.
        Heading("§ 1."),
        P(Style::Body, {T("Zarządzam przeprowadzenie samooceny kontroli zarządczej we wszystkich jednostkach "
                          "organizacyjnych "),
                        F("SJ8", "§ 1: jednostka"), T(" w terminie od "), D("SJ1", "§ 1: początek terminu"),
                        T(" r. do "), D("SJ2", "§ 1: koniec terminu"), T(" r.")}),
        Heading("§ 2."),
        Point("1.", {T("Samoocena zostanie przeprowadzona za pomocą ankiet wypełnianych przez wszystkich "
                       "kierowników jednostek organizacyjnych "),
                     F("SJ9", "§ 2 ust. 1: jednostka"), T(".")}),
        Point("2.", {T("Sekretarz "), F("SJ10", "§ 2 ust. 2: jednostka Sekretarza"),
                     T(" odpowiedzialny jest za zorganizowanie procesu samooceny w jednostkach organizacyjnych "),
                     F("SJ11", "§ 2 ust. 2: jednostka"), T(".")}),
        Point("3.", {T("Na podstawie ankiet wypełnionych przez kierowników jednostek organizacyjnych Sekretarz "
                       "sporządza zbiorcze zestawienie i dokonuje analizy.")}),
        Heading("§ 3."),
        Point("1.", {T("Przygotowanie dokumentacji związanej z procesem samooceny, w tym ankiet, powierza się "
                       "Sekretarzowi "),
                     F("SJ12", "§ 3 ust. 1: jednostka Sekretarza"), T(".")}),
        Point("2.", {T("Kierownicy jednostek organizacyjnych wypełnione ankiety przekazują Sekretarzowi "),
                     F("SJ13", "§ 3 ust. 2: jednostka Sekretarza"), T(" w terminie do "),
                     D("DJ2", "§ 3 ust. 2: termin przekazania ankiet"), T(" r.")}),
        Point("3.",
              {T("Na podstawie zbiorczego zestawienia oraz przeprowadzonej wnikliwej analizy Sekretarz "),
               F("SJ16", "§ 3 ust. 3: jednostka Sekretarza"),
               T(" sporządza Raport z przeprowadzonej samooceny kontroli zarządczej w "),
               F("SJ17", "§ 3 ust. 3: jednostka w tytule Raportu"),
               T(", który dołącza do Raportu z przeprowadzonej samooceny kontroli zarządczej w Urzędzie "),
               F("SJ18", "§ 3 ust. 3: Urząd"), T(" i przekazuje "),
               F("SJ19", "§ 3 ust. 3: komu przekazuje się Raport", 36,
                 "/Wójt, Burmistrz, Prezydent Miasta, Przewodniczący Zarządu jst/"),
               T(" do dnia "), D("DJ3", "§ 3 ust. 3: termin przekazania Raportu"),
               T(" r. wraz z projektem oświadczenia o stanie kontroli zarządczej w "),
               F("SJ21", "§ 3 ust. 3: jednostka w projekcie oświadczenia"), T(".")}),
        Heading("§ 4."),
        P(Style::Body, {T("Wykonanie zarządzenia powierza się kierownikom jednostek organizacyjnych "),
                        F("SJ22", "§ 4: jednostka"), T(" oraz Sekretarzowi "),
                        F("SJ23", "§ 4: jednostka Sekretarza"), T(".")}),
        Heading("§ 5."),
        P(Style::Body, {T("Zarządzenie wchodzi w życie z dniem "), D("DJ4", "§ 5: data wejścia w życie"), T(" r.")}),
    };
    return o;
}

} // namespace

// Built on the first call and then shared; C++ runs this initialisation once even when several
// threads arrive together. Callers can keep the reference without copying the tables.
const Order& Full()
{
    static const Order order = makeFull();
    return order;
}

// Has its own static, so asking for one order does not build the other.
const Order& UnitKind5()
{
    static const Order order = makeUnitKind5();
    return order;
}

const Order& ForUnit(bool unitKind5)
{
    return unitKind5 ? UnitKind5() : Full();
}

// Returns copies in reading order and does not remove repeats: a column used in two places would
// be listed twice.
std::vector<Blank> Blanks(const Order& order)
{
    std::vector<Blank> out;
    for (const Paragraph& paragraph : order.paragraphs)
        for (const Piece& piece : paragraph.pieces)
            if (piece.kind == Piece::Field)
                out.push_back(piece.blank);
    return out;
}

// As the tables stand, this gives (DO3, DO4) for Full and (SJ1, SJ2) for UnitKind5, both from § 1.
// Other dates, such as "§ 3 ust. 3: termin przekazania Raportu", have neither ending and are
// passed over.
std::vector<std::pair<QString, QString>> Periods(const Order& order)
{
    std::vector<std::pair<QString, QString>> out;
    for (const Paragraph& paragraph : order.paragraphs) {
        // Starts empty for each paragraph, so a start never pairs with an end in a later one.
        QString start;
        for (const Piece& piece : paragraph.pieces) {
            if (piece.kind != Piece::Field || piece.blank.kind != BlankKind::Date)
                continue;
            // A second start before an end replaces the first. An end counts only while a start is
            // waiting, and std::exchange clears that start on use, so one start gives at most one
            // pair.
            if (piece.blank.caption.endsWith(u"początek terminu"))
                start = piece.blank.column;
            else if (!start.isEmpty() && piece.blank.caption.endsWith(u"koniec terminu"))
                out.emplace_back(std::exchange(start, QString()), piece.blank.column);
        }
    }
    return out;
}

QString ParagraphText(const Paragraph& paragraph, const std::function<QString(const Blank&)>& valueOf)
{
    QString text;
    for (const Piece& piece : paragraph.pieces) {
        switch (piece.kind) {
        case Piece::Text:
            text += piece.text;
            break;
        case Piece::Field:
            // Calling an empty std::function would throw, so without valueOf the blanks add
            // nothing and only the fixed wording comes out.
            if (valueOf)
                text += valueOf(piece.blank);
            break;
        case Piece::LineBreak:
            text += QLatin1Char('\n');
            break;
        }
    }
    return text;
}

} // namespace OrderWording
