/*
 * Supplies the Polish wording of a full and a simplified statement, piece by piece, and joins the
 * pieces into two lists of paragraphs in reading order. Lists of sources and lists of their
 * columns are tied by position alone, so an entry added, dropped or moved in one needs the same
 * change in its partner. Note numbers are typed into the captions by hand and point at positions
 * in Notes(). Ticked turns the columns of one box into its state through a reader that the caller
 * passes in. Nothing here changes after it is built, so the functions can be called in any order.
 */
#include "StatementTexts.h"

// The words of the model statement annexed to the Minister of Finance's
// regulation of 2 December 2010 (Dz. U. Nr 238, poz. 1581). Numbers in
// parentheses are the markers of the explanatory notes.
namespace StatementTexts {

namespace {
// Reads up to the terminating zero of a UTF-16 literal, so the Polish letters do not depend on the
// compiler's 8-bit character set. A text split over several u"" pieces reaches this call as one
// literal.
QString S(const char16_t* text) { return QString::fromUtf16(text); }
} // namespace

QString Heading() { return S(u"Oświadczenie o stanie kontroli zarządczej"); }
QString HeadingLineNote() { return S(u"(1)"); }
QString YearLead() { return S(u"za rok"); }
QString YearCaption() { return S(u"(rok, za który składane jest oświadczenie)"); }
QString Section1() { return S(u"Dział I(2)"); }

QString DeclarationLead()
{
    // The compiler joins adjacent literals with nothing between them, so each piece that is
    // continued must keep its trailing space or two words run together.
    return S(u"Jako osoba odpowiedzialna za zapewnienie funkcjonowania adekwatnej, skutecznej i efektywnej kontroli "
             u"zarządczej, tj. działań podejmowanych dla zapewnienia realizacji celów i zadań w sposób zgodny z prawem, "
             u"efektywny, oszczędny i terminowy, a w szczególności dla zapewnienia:");
}

QStringList ControlAims()
{
    // The items carry no dash; OfficialParagraphs puts it in front. They end in commas because
    // DeclarationTail continues the same sentence.
    return {S(u"zgodności działalności z przepisami prawa oraz procedurami wewnętrznymi,"),
            S(u"skuteczności i efektywności działania,"),
            S(u"wiarygodności sprawozdań,"),
            S(u"ochrony zasobów,"),
            S(u"przestrzegania i promowania zasad etycznego postępowania,"),
            S(u"efektywności i skuteczności przepływu informacji,"),
            S(u"zarządzania ryzykiem,")};
}

QString DeclarationTail()
{
    // The asterisks refer to the line given by Asterisk(), not to a numbered note.
    return S(u"oświadczam, że w kierowanym/kierowanych* przeze mnie dziale/działach* administracji rządowej/"
             u"jednostce sektora finansów publicznych*");
}

QString UnitNameCaption()
{
    return S(u"(nazwa/nazwy działu/działów administracji rządowej(3)/nazwa jednostki sektora finansów publicznych*)");
}

// The marker in each caption is part + 4, and its note is at index part + 3 of Notes(): part 1
// shows "(5)" and is explained by Notes().at(4). An index outside 0 to 2 gives a null string, not
// an error.
QString PartCaption(int part)
{
    switch (part) {
    case 0: return S(u"Część A(4)");
    case 1: return S(u"Część B(5)");
    case 2: return S(u"Część C(6)");
    default: return QString();
    }
}

// Uses the same index as PartCaption, so the two switches must keep the same order. SimpleChoices
// repeats these three sentences as literals of its own; a change of wording here does not reach
// the simplified form.
QString PartText(int part)
{
    switch (part) {
    case 0: return S(u"w wystarczającym stopniu funkcjonowała adekwatna, skuteczna i efektywna kontrola zarządcza.");
    case 1: return S(u"w ograniczonym stopniu funkcjonowała adekwatna, skuteczna i efektywna kontrola zarządcza.");
    case 2: return S(u"nie funkcjonowała adekwatna, skuteczna i efektywna kontrola zarządcza.");
    default: return QString();
    }
}

QString PartReservationsNote()
{
    return S(u"Zastrzeżenia dotyczące funkcjonowania kontroli zarządczej, wraz z planowanymi działaniami, które "
             u"zostaną podjęte w celu poprawy funkcjonowania kontroli zarządczej, zostały opisane w dziale II "
             u"oświadczenia.");
}

QString PartD() { return S(u"Część D"); }

QString SourcesLead()
{
    return S(u"Niniejsze oświadczenie opiera się na mojej ocenie i informacjach dostępnych w czasie sporządzania "
             u"niniejszego oświadczenia pochodzących z(7):");
}

QStringList Sources()
{
    // Seven entries, matched by index with SourceColumns(). The second is one entry written as two
    // literals; a comma between its pieces would not compile inside S(), but closing S() early
    // would split it and shift every later box by one.
    return {S(u"monitoringu realizacji celów i zadań,"),
            S(u"samooceny kontroli zarządczej przeprowadzonej z uwzględnieniem standardów kontroli zarządczej dla "
              u"sektora finansów publicznych(8),"),
            S(u"procesu zarządzania ryzykiem,"),
            S(u"audytu wewnętrznego,"),
            S(u"kontroli wewnętrznych,"),
            S(u"kontroli zewnętrznych,"),
            S(u"innych źródeł informacji:")};
}

namespace {
// Gives a one-item list, for example column(4) is {"OSKZ_CZESC_D4"}, so that a box with one column
// has the same type as the box with two.
QStringList column(int d) { return {QStringLiteral("OSKZ_CZESC_D%1").arg(d)}; }
const QStringList& selfAssessmentColumns()
{
    // Built on the first call and kept for the life of the program, which is what makes returning
    // a reference valid. Both forms take the pair from here, so they treat this box alike.
    static const QStringList columns{QStringLiteral("OSKZ_CZESC_D2"), QStringLiteral("OSKZ_CZESC_D3")};
    return columns;
}
} // namespace

// Asks valueOf for one column after another and stops at the first that holds 1, so later columns
// may not be read at all. With D2 null and D3 equal to 1 the first pass falls through and the
// second returns true. An empty column list gives false without calling valueOf, which otherwise
// must hold a callable function.
bool Ticked(const QStringList& columns, const std::function<QVariant(const QString&)>& valueOf)
{
    for (const QString& column : columns) {
        const QVariant v = valueOf(column);
        bool ok = false;
        // Null, a number other than 1 and text that is not a number all count as not ticked, while
        // the text "1" counts as ticked. toInt must stand before ok in the condition, since it is
        // the call that sets the flag.
        if (!v.isNull() && v.toInt(&ok) == 1 && ok)
            return true;
    }
    return false;
}

QList<QStringList> SourceColumns()
{
    // The self-assessment box takes two column numbers, so from index 2 on the column number is
    // the index plus 2: index 2 is D4 and index 6 is D8.
    return {column(1), selfAssessmentColumns(), column(4), column(5), column(6), column(7), column(8)};
}

QString NoOtherFacts()
{
    // Used by both OfficialParagraphs and SimpleParagraphs, so a change of wording alters both
    // forms. SignaturePlace is shared in the same way.
    return S(u"Jednocześnie oświadczam, że nie są mi znane inne fakty lub okoliczności, które mogłyby wpłynąć na "
             u"treść niniejszego oświadczenia.");
}

QString SignaturePlace() { return S(u"(miejscowość, data)"); }
QString SignatureHead() { return S(u"(podpis ministra/kierownika jednostki*)"); }
// The "(9)" here and the "(10)" in Section3 are tied to the last two entries of Notes().
QString Section2() { return S(u"Dział II(9)"); }
QString Reservations() { return S(u"1. Zastrzeżenia dotyczące funkcjonowania kontroli zarządczej w roku ubiegłym."); }

QString ReservationsHint()
{
    return S(u"Należy opisać przyczyny złożenia zastrzeżeń w zakresie funkcjonowania kontroli zarządczej.");
}

QString PlannedActions()
{
    return S(u"2. Planowane działania, które zostaną podjęte w celu poprawy funkcjonowania kontroli zarządczej.");
}

QString PlannedActionsHint()
{
    return S(u"Należy opisać kluczowe działania, które zostaną podjęte w celu poprawy funkcjonowania kontroli "
             u"zarządczej, wraz z terminem ich realizacji.");
}

QString Section3() { return S(u"Dział III(10)"); }
QString Section3Lead() { return S(u"Działania, które zostały zaplanowane na rok, którego dotyczy oświadczenie:"); }
QString ActionsTaken() { return S(u"1. Działania, które zostały zaplanowane i podjęte."); }

QString ActionsTakenHint()
{
    return S(u"Należy opisać najistotniejsze działania, które zostały podjęte w roku, którego dotyczy oświadczenie, "
             u"w celu poprawy funkcjonowania kontroli zarządczej, a zostały opisane w dziale II oświadczenia za rok "
             u"poprzedzający rok, którego dotyczy oświadczenie.");
}

QString OtherActions() { return S(u"2. Pozostałe działania."); }

QString OtherActionsHint()
{
    return S(u"Należy opisać najistotniejsze działania, niezaplanowane w oświadczeniu za rok poprzedzający rok, "
             u"którego dotyczy oświadczenie, jeżeli takie działania zostały podjęte.");
}

QString NotesHeading() { return S(u"Objaśnienia:"); }
QString Asterisk() { return S(u"* Niepotrzebne skreślić."); }

QStringList Notes()
{
    // The name of the act is in the genitive because it follows "art. ... ust. ..." in notes 4, 5,
    // 6 and 8. The text before each insertion ends in a space, and the text after it brings its
    // own punctuation or space.
    const QString act = S(u"ustawy z dnia 27 sierpnia 2009 r. o finansach publicznych");
    // Position sets the number: entry 0 becomes note 1. An entry inserted in the middle renumbers
    // those after it, and the markers typed into the captions, such as "(7)" in SourcesLead, must
    // then be changed too.
    return {
        S(u"Należy wpisać ministra kierującego działem/działami administracji rządowej albo nazwę jednostki "
          u"sektora finansów publicznych, której kierownik składa oświadczenie."),
        S(u"Dział I wypełniają wszyscy ministrowie kierujący działami administracji rządowej i kierownicy "
          u"jednostek sektora finansów publicznych; zaznacza się jedną z części A, B albo C oraz właściwe "
          u"źródła informacji w części D."),
        S(u"W przypadku ministra kierującego więcej niż jednym działem administracji rządowej należy wpisać nazwy "
          u"wszystkich działów, którymi kieruje."),
        S(u"Część A zaznacza się, jeżeli kontrola zarządcza zapewniała w wystarczającym stopniu osiągnięcie celów, "
          u"o których mowa w art. 68 ust. 2 ") + act + S(u"."),
        S(u"Część B zaznacza się, jeżeli kontrola zarządcza nie zapewniała w wystarczającym stopniu osiągnięcia "
          u"jednego lub więcej celów, o których mowa w art. 68 ust. 2 ") + act + S(u"."),
        S(u"Część C zaznacza się, jeżeli kontrola zarządcza nie zapewniała osiągnięcia żadnego z celów, o których "
          u"mowa w art. 68 ust. 2 ") + act + S(u", albo nie funkcjonowała."),
        S(u"Należy zaznaczyć źródła informacji, na których opiera się oświadczenie; można zaznaczyć więcej niż "
          u"jedno źródło."),
        S(u"Standardy kontroli zarządczej dla sektora finansów publicznych ogłosił Minister Finansów na podstawie "
          u"art. 69 ust. 3 ") + act + S(u" w komunikacie nr 23 z dnia 16 grudnia 2009 r. w sprawie standardów kontroli "
                                        u"zarządczej dla sektora finansów publicznych (Dz. Urz. Min. Fin. Nr 15, "
                                        u"poz. 84)."),
        S(u"Dział II wypełnia się, jeżeli w dziale I zaznaczono część B albo C."),
        S(u"Dział III wypełnia się, jeżeli w dziale II oświadczenia za rok poprzedzający rok, którego dotyczy "
          u"oświadczenie, zaplanowano działania, które miały zostać podjęte w roku, którego dotyczy oświadczenie, "
          u"albo jeżeli w tym roku podjęto inne działania w celu poprawy funkcjonowania kontroli zarządczej."),
    };
}

// ---- simplified form ---------------------------------------------------

QString SimpleHeading() { return S(u"Oświadczenie o stanie kontroli zarządczej za rok"); }
QString SimpleUnitLead() { return S(u"w"); }
QString SimpleUnitCaption() { return S(u"(nazwa jednostki / komórki organizacyjnej)"); }

QString SimpleDeclaration()
{
    return S(u"Będąc osobą odpowiedzialną za zapewnienie funkcjonowania adekwatnej, skutecznej i efektywnej kontroli "
             u"zarządczej, oświadczam, zgodnie z posiadaną wiedzą, że w kierowanej przeze mnie jednostce / komórce "
             u"organizacyjnej");
}

QStringList SimpleChoices()
{
    // The order is that of parts A, B and C, with the same wording as PartText.
    return {S(u"w wystarczającym stopniu funkcjonowała adekwatna, skuteczna i efektywna kontrola zarządcza."),
            S(u"w ograniczonym stopniu funkcjonowała adekwatna, skuteczna i efektywna kontrola zarządcza."),
            S(u"nie funkcjonowała adekwatna, skuteczna i efektywna kontrola zarządcza.")};
}

QString SimpleSourcesLead()
{
    return S(u"Oświadczenie to opieram na mojej ocenie i informacjach dostępnych w czasie jego sporządzania "
             u"pochodzących z:");
}

QStringList SimpleSources()
{
    // Six entries matched by index with SimpleSourceColumns(). The last ends in a full stop
    // because it closes the list. The self-assessment entry has no "(8)", as SimpleParagraphs adds
    // no explanatory notes.
    return {S(u"monitoringu realizacji celów i zadań,"), S(u"samooceny kontroli zarządczej,"),
            S(u"procesu zarządzania ryzykiem,"),         S(u"audytu wewnętrznego,"),
            S(u"kontroli wewnętrznych,"),                S(u"kontroli zewnętrznych.")};
}

QList<QStringList> SimpleSourceColumns()
{
    // Follows the official list up to D7 and leaves out D8, since SimpleSources has no entry for
    // other sources.
    return {column(1), selfAssessmentColumns(), column(4), column(5), column(6), column(7)};
}

QString SimpleClosing()
{
    // Stops after "za rok" without punctuation; SimpleParagraphs adds the space, the year and the
    // full stop.
    return S(u"Integralną częścią niniejszego oświadczenia jest stanowiące załącznik sprawozdanie z funkcjonowania "
             u"kontroli zarządczej za rok");
}

QString SimpleSignatureHead() { return S(u"(podpis kierownika jednostki / komórki organizacyjnej)"); }

QStringList SimpleParagraphs(const QString& year, const QString& unit)
{
    QStringList p;
    // Appending a QStringList adds its items one by one, so the choices and sources become
    // separate paragraphs and the result has 18 entries. The + operator binds tighter than <<, so
    // each sum is one entry: the year "2023" gives a heading ending in "za rok 2023" and a closing
    // ending in "za rok 2023.". An empty year or unit still leaves the joining space.
    p << SimpleHeading() + QLatin1Char(' ') + year << SimpleUnitLead() + QLatin1Char(' ') + unit << SimpleUnitCaption()
      << SimpleDeclaration() << SimpleChoices() << SimpleSourcesLead() << SimpleSources() << NoOtherFacts()
      << SimpleClosing() + QLatin1Char(' ') + year + QLatin1Char('.') << SignaturePlace() << SimpleSignatureHead();
    return p;
}

QStringList OfficialParagraphs()
{
    QStringList p;
    p << Heading() << Section1() << DeclarationLead();
    for (const QString& aim : ControlAims())
        p << QStringLiteral("– ") + aim;
    p << DeclarationTail() << UnitNameCaption();
    // Part A gives two paragraphs, and parts B and C three each because the reservations note
    // follows them. The bound 3 must match the cases of PartCaption and PartText, which return
    // null strings beyond it.
    for (int part = 0; part < 3; ++part) {
        p << PartCaption(part) << PartText(part);
        if (part > 0)
            p << PartReservationsNote();
    }
    // Sources go in as they are, without the dash the aims receive above.
    p << PartD() << SourcesLead() << Sources();
    p << NoOtherFacts() << SignaturePlace() << SignatureHead();
    p << Section2() << Reservations() << ReservationsHint() << PlannedActions() << PlannedActionsHint();
    p << Section3() << Section3Lead() << ActionsTaken() << ActionsTakenHint() << OtherActions() << OtherActionsHint();
    p << NotesHeading() << Asterisk();
    const QStringList notes = Notes();
    // The number is filled in first and the note's text last, so a percent sign followed by a
    // digit inside a note would not be taken for a place marker. Index 7 gives a paragraph
    // starting with "8) ".
    for (int i = 0; i < notes.size(); ++i)
        p << QStringLiteral("%1) %2").arg(i + 1).arg(notes.at(i));
    return p;
}

} // namespace StatementTexts
