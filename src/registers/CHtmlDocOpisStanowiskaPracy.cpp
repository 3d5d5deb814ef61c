/*
 * Builds the starting texts of the job description by variant, and the two duty lists that the
 * duties document also uses. Many sentences are file-level constants, so that the description and
 * the lists from JobDocs::BipDuties and JobDocs::ChiefDuties share one wording; the others are
 * written out where they are used. Defaults pairs each text with a field name, taking the numbered
 * names of table rows from row and req, and returns the collected pairs.
 */
#include "CHtmlDocOpisStanowiskaPracy.h"

using JobDocs::Kind;
using JobDocs::Variant;

namespace {

// Shared by the bulletin administrator's description and duties.
const QString kBip1 = QStringLiteral("pełnienie funkcji Administratora Biuletynu Informacji Publicznej");
// The number in a name is the sentence's position in BipDuties. There is no kBip5: the fifth duty
// stands inline there and the description leaves it out. From kBip6 on the description's rows
// therefore lie one lower, so kBip6 is row 6 of the duties but row 5 of the description.
const QString kBip2 = QStringLiteral("administrowanie Biuletynem Informacji Publicznej");
// Adjacent literals are joined with nothing between them, so the space that ends a piece is what
// keeps its last word apart from the first word of the next.
const QString kBip3 = QStringLiteral(
    "współpraca z kierownikami komórek organizacyjnych i pracownikami na samodzielnych stanowiskach pracy "
    "w zakresie zmian informacji publicznej przekazywanych przez nich do publikacji w Biuletynie");
const QString kBip4 = QStringLiteral(
    "wprowadzanie zmian w informacji publicznej udostępnianej w Biuletynie oraz prowadzenie dziennika zmian "
    "Biuletynu");
const QString kBip6 = QStringLiteral(
    "sporządzanie kopii informacji zgromadzonych w bazie danych Biuletynu na odrębnych informatycznych "
    "nośnikach danych");
const QString kBip7 = QStringLiteral("zapewnianie poprawności funkcjonalnej Biuletynu Informacji Publicznej");
const QString kBip8 = QStringLiteral(
    "zabezpieczanie informacji udostępnionych w Biuletynie przed ich zmianą lub usunięciem przez osoby "
    "nieuprawnione");
const QString kBip9 = QStringLiteral("zapewnienie ciągłości dostępu do informacji zgromadzonych w Biuletynie");
// Kept without a dash or a full stop, because the table rows take it bare; kontakt_podzew adds
// both around it.
const QString kBip10 = QStringLiteral(
    "przekazywanie ministrowi właściwemu do spraw informatyzacji informacji o podmiotowej stronie Biuletynu "
    "niezbędnych do jej zamieszczenia na stronie głównej Biuletynu oraz zgłaszanie zmian tych informacji");
// This and the next two are not tied to the administrator: they are rows 11 to 13 of BipDuties,
// rows 10 to 12 of the administrator's description and rows 8 to 10 of the employee's. Rewording
// one changes all three places.
const QString kSelfStudy = QStringLiteral("podnoszenie kwalifikacji, także w formie samokształcenia");
const QString kLawChanges = QStringLiteral("monitorowanie zmian przepisów dotyczących wykonywanych obowiązków");
const QString kObeyLaw = QStringLiteral("przestrzeganie powszechnie obowiązujących przepisów oraz przepisów wewnętrznych");

// The chief accountant's duties (the description's wording of some items differs).
const QString kGk2 = QStringLiteral("wykonywanie dyspozycji środkami pieniężnymi");
// The kGk numbers are positions, counted from 1, in both of the chief accountant's lists.
// Positions 1, 12, 13, 19 and 20 have no constant and stand inline in each list.
const QString kGk3 = QStringLiteral(
    "dokonywanie wstępnej kontroli zgodności operacji gospodarczych i finansowych z planem finansowym oraz "
    "kompletności i rzetelności dokumentów dotyczących operacji gospodarczych i finansowych");
const QString kGk4 = QStringLiteral(
    "stosowanie przyjętych zasad rachunkowości w sposób zapewniający rzetelne i jasne przedstawienie "
    "sytuacji majątkowej i finansowej oraz wyniku finansowego jednostki");
// ChiefDuties takes this text as it is, while the description appends a full stop for its row 5.
const QString kGk5 = QStringLiteral(
    "ujmowanie zdarzeń w księgach rachunkowych i w sprawozdaniach zgodnie z ich treścią ekonomiczną");
const QString kGk6 = QStringLiteral(
    "prowadzenie ksiąg rachunkowych na podstawie dowodów księgowych w porządku chronologicznym i systematycznym");
const QString kGk7 = QStringLiteral(
    "okresowe ustalanie lub sprawdzanie drogą inwentaryzacji, wycena aktywów i pasywów oraz ustalanie "
    "wyniku finansowego");
const QString kGk8 = QStringLiteral("sporządzanie wymaganych prawem sprawozdań");
// A budgetary unit has a financial plan, not a budget of its own.
const QString kGk9 =
    QStringLiteral("opracowywanie, zgodnie z wytycznymi, projektu planu finansowego jednostki na rok następny");
const QString kGk10 = QStringLiteral(
    "gromadzenie, przechowywanie i archiwizowanie dowodów księgowych, ksiąg rachunkowych, sprawozdań oraz "
    "pozostałej dokumentacji wymaganej ustawą o rachunkowości i przepisami o finansach publicznych, zgodnie "
    "z instrukcją kancelaryjną i jednolitym rzeczowym wykazem akt");
const QString kGk11 = QStringLiteral("inicjowanie sprawdzenia drogą inwentaryzacji rzeczywistego stanu aktywów i pasywów");
const QString kGk14 = QStringLiteral("stosowanie zasad kontroli zarządczej, w tym zarządzanie ryzykiem w dziale księgowości");
const QString kGk15 = QStringLiteral("przestrzeganie dyscypliny finansów publicznych");
// The accountant has separate wordings for study and for following changes in the law (this one
// and kGk17), so an edit of kSelfStudy or kLawChanges does not reach these rows.
const QString kGk16 = QStringLiteral("stałe podnoszenie kwalifikacji również poprzez samokształcenie");
const QString kGk17 = QStringLiteral(
    "bieżące monitorowanie zmian w obowiązujących przepisach w obszarze działalności głównego księgowego");
const QString kGk18 = QStringLiteral(
    "przygotowywanie projektów wewnętrznych aktów prawnych dotyczących rachunkowości i finansów");

// Rows count from 1 and the number is written without padding: row(1) is table1_namex1, row(13) is
// table1_namex13. The range of n is not checked.
QString row(int n) { return QStringLiteral("table1_namex%1").arg(n); }
// Requirements are numbered apart from the duties, so req(1) and row(1) name different fields of
// one document.
QString req(int n) { return QStringLiteral("table2_namex%1").arg(n); }

} // namespace

// The order matters: CHtmlDocCzynnosciPracownika::Defaults numbers these 15 texts from 1, so a
// text inserted in the middle moves the later ones to other field names. The list is built from
// the constants above at each call; a static object of another source file must not ask for it
// while being constructed, as the constants may not exist yet.
QStringList JobDocs::BipDuties()
{
    return {kBip1, kBip2, kBip3, kBip4,
            QStringLiteral("przeprowadzanie w każdy dzień powszedni kontroli dziennika"),
            kBip6, kBip7, kBip8, kBip9, kBip10, kSelfStudy,
            kLawChanges, kObeyLaw,
            QStringLiteral("informowanie ........... o nieprawidłowościach mogących negatywnie wpłynąć na "
                           "działalność jednostki i wykonywane obowiązki"),
            QStringLiteral("zastępowanie w przypadku nieobecności w pracy pani/pana ............. w zakresie "
                           "............")};
}

// Twenty texts, in the same positions as in the description's own list in Defaults. Texts 1, 19
// and 20 are equal literals in both, and 12 and 13 differ only in their dotted gaps, so a duty
// added, dropped or moved here needs the same change there if the rows are to keep matching.
QStringList JobDocs::ChiefDuties()
{
    return {QStringLiteral("prowadzenie rachunkowości zgodnie z obowiązującymi przepisami i zasadami "
                           "rachunkowości budżetowej"),
            kGk2, kGk3, kGk4, kGk5, kGk6, kGk7, kGk8, kGk9, kGk10, kGk11,
            QStringLiteral("bieżące informowanie ............ o przebiegu wykonania planu finansowego, stanie "
                           "należności i zobowiązań jednostki"),
            QStringLiteral("prowadzenie bieżącej analizy finansowej i składanie raportów z jej wyników"),
            kGk14, kGk15, kGk16, kGk17, kGk18,
            QStringLiteral("organizowanie i nadzorowanie pracy podległych pracowników"),
            QStringLiteral("przestrzeganie obowiązujących przepisów wewnętrznych")};
}

// The kind given to the base here must be the one Caption passes on, or the caption would belong
// to another kind of document.
CHtmlDocOpisStanowiskaPracy::CHtmlDocOpisStanowiskaPracy(QWidget* owner) : TJobDocument(Kind::Description, owner) {}

QString CHtmlDocOpisStanowiskaPracy::Caption(Variant variant)
{
    return JobDocs::Caption(Kind::Description, variant);
}

// A field without a starting text gets no pair at all, not an empty one: the accountant's result
// has no zastep, and only the employee's has niezbkwal. A variant without a case would give an
// empty result.
JobDocs::Values CHtmlDocOpisStanowiskaPracy::Defaults(Variant variant)
{
    JobDocs::Values v;
    switch (variant) {
    // The braces are needed: duties is initialised inside this case, and C++ does not allow the
    // jump to a later case label to pass over it while it is in scope.
    case Variant::BipAdministrator: {
        v << qMakePair(QStringLiteral("zastep"), QStringLiteral("Pracownika na stanowisku pracy ..."));
        v << qMakePair(QStringLiteral("kontakt_wewkom"),
                       QStringLiteral("Wszystkie komórki organizacyjne i samodzielne stanowiska pracy jednostki "
                                      "w zakresie zamieszczania informacji publicznej w Biuletynie Informacji "
                                      "Publicznej."));
        // The same duty is also row 9 of the table. Joining makes a new string, so the constant
        // stays bare for that row.
        v << qMakePair(QStringLiteral("kontakt_podzew"), QStringLiteral("- ") + kBip10 + u'.');
        // These are the texts of BipDuties without its fifth and its last, and with a shorter gap
        // in the sentence on irregularities. Thirteen remain.
        const QList<QString> duties{kBip1, kBip2, kBip3, kBip4, kBip6, kBip7, kBip8, kBip9, kBip10, kSelfStudy,
                                    kLawChanges, kObeyLaw,
                                    QStringLiteral("informowanie ...... o nieprawidłowościach mogących "
                                                   "negatywnie wpłynąć na działalność jednostki i wykonywane "
                                                   "obowiązki")};
        // The index starts at 0 and the row names at 1: duties[0] goes to table1_namex1 and
        // duties[12] to table1_namex13.
        for (int i = 0; i < duties.size(); ++i)
            v << qMakePair(row(i + 1), duties[i]);
        v << qMakePair(req(1), QStringLiteral("Wykształcenie ..."));
        v << qMakePair(req(2), QStringLiteral("Wykształcenie wyższe informatyczne"));
        // One field holds several items, one to a line; the two line breaks give three lines, and
        // the last item ends without a break.
        v << qMakePair(QStringLiteral("wymagumie"),
                       QStringLiteral("Znajomość zagadnień informatycznych, w tym redagowania stron internetowych.\n"
                                      "Umiejętność organizacji czasu pracy.\n"
                                      "Umiejętności interpersonalne."));
        v << qMakePair(QStringLiteral("znajomprze"),
                       QStringLiteral("Ustawa z dnia 6 września 2001 r. o dostępie do informacji publicznej.\n"
                                      "Rozporządzenie Ministra Spraw Wewnętrznych i Administracji z dnia "
                                      "18 stycznia 2007 r. w sprawie Biuletynu Informacji Publicznej."));
        v << qMakePair(QStringLiteral("predosob"),
                       QStringLiteral("sumienność, systematyczność, umiejętność pracy w zespole, umiejętność "
                                      "logicznego myślenia."));
        break;
    }
    case Variant::ChiefAccountant: {
        v << qMakePair(QStringLiteral("kontakt_wewkom"),
                       QStringLiteral("Wszystkie komórki organizacyjne i samodzielne stanowiska pracy"));
        // Only the line breaks inside the text part the five skills. The first skill runs over two
        // source lines and still makes one line of the value.
        v << qMakePair(QStringLiteral("wymagumie"),
                       QStringLiteral(
                           "Znajomość zasad rachunkowości budżetowej oraz umiejętność przeprowadzania analiz "
                           "ekonomicznych.\n"
                           "Umiejętności organizacyjne, w tym planowania i koordynowania pracy zespołu.\n"
                           "Umiejętność interpretacji przepisów z zakresu rachunkowości i finansów publicznych.\n"
                           "Znajomość zasad zarządzania długiem w jednostkach sektora finansów publicznych.\n"
                           "Umiejętność analitycznego myślenia."));
        // The acts are parted by an empty line (two line breaks), unlike the administrator's list,
        // which uses a single break. Long titles run over several source lines, so only the breaks
        // show where an act ends. The value itself ends with one line break.
        v << qMakePair(
            QStringLiteral("znajomprze"),
            QStringLiteral(
                "Ustawa z dnia 27 sierpnia 2009 r. o finansach publicznych.\n\n"
                "Ustawa z dnia 29 września 1994 r. o rachunkowości.\n\n"
                "Ustawa z dnia 17 grudnia 2004 r. o odpowiedzialności za naruszenie dyscypliny finansów "
                "publicznych.\n\n"
                "Ustawa z dnia 11 września 2019 r. – Prawo zamówień publicznych.\n\n"
                "Rozporządzenie Ministra Rozwoju i Finansów z dnia 13 września 2017 r. w sprawie rachunkowości "
                "oraz planów kont dla budżetu państwa, budżetów jednostek samorządu terytorialnego, jednostek "
                "budżetowych, samorządowych zakładów budżetowych, państwowych funduszy celowych oraz "
                "państwowych jednostek budżetowych mających siedzibę poza granicami Rzeczypospolitej "
                "Polskiej.\n\n"
                "Rozporządzenie Ministra Finansów z dnia 2 marca 2010 r. w sprawie szczegółowej klasyfikacji "
                "dochodów, wydatków, przychodów i rozchodów oraz środków pochodzących ze źródeł "
                "zagranicznych.\n\n"
                "Rozporządzenie Ministra Rozwoju i Finansów z dnia 9 stycznia 2018 r. w sprawie "
                "sprawozdawczości budżetowej.\n\n"
                "Rozporządzenie w sprawie sprawozdań jednostek sektora finansów publicznych "
                "w zakresie operacji finansowych.\n\n"
                "Rozporządzenie Ministra Finansów z dnia 7 grudnia 2010 r. w sprawie sposobu prowadzenia "
                "gospodarki finansowej jednostek budżetowych i samorządowych zakładów budżetowych.\n"));
        v << qMakePair(QStringLiteral("predosob"),
                       QStringLiteral("Obowiązkowość, rzetelność, dokładność, odpowiedzialność, samodzielność, "
                                      "odporność na stres, komunikatywność, umiejętność pracy pod presją czasu "
                                      "oraz dochowywanie tajemnicy służbowej."));
        // Each constant must sit at the position its name gives, as in ChiefDuties. Row 5 alone
        // gets a full stop added, and rows 12 and 13 have their own gaps.
        const QList<QString> duties{
            QStringLiteral("prowadzenie rachunkowości zgodnie z obowiązującymi przepisami i zasadami "
                           "rachunkowości budżetowej"),
            kGk2, kGk3, kGk4, kGk5 + u'.', kGk6, kGk7, kGk8, kGk9, kGk10, kGk11,
            QStringLiteral("bieżące informowanie ... o przebiegu wykonania planu finansowego, stanie należności "
                           "i zobowiązań jednostki"),
            QStringLiteral("prowadzenie bieżącej analizy finansowej i składanie raportów z jej wyników ..."),
            kGk14, kGk15, kGk16, kGk17, kGk18,
            QStringLiteral("organizowanie i nadzorowanie pracy podległych pracowników"),
            QStringLiteral("przestrzeganie obowiązujących przepisów wewnętrznych")};
        // The twenty duties fill table1_namex1 to table1_namex20. The count is taken from the
        // list, so a longer list needs no change here.
        for (int i = 0; i < duties.size(); ++i)
            v << qMakePair(row(i + 1), duties[i]);
        // What the public finance act requires of a chief accountant.
        v << qMakePair(req(1), QStringLiteral(
                                   "posiada obywatelstwo państwa członkowskiego Unii Europejskiej, Konfederacji "
                                   "Szwajcarskiej lub państwa członkowskiego Europejskiego Porozumienia o Wolnym "
                                   "Handlu (EFTA) – strony umowy o Europejskim Obszarze Gospodarczym"));
        // The requirement rows are numbered by hand, unlike the duties: one put in between means
        // renumbering those after it, or two pairs would carry the same name.
        v << qMakePair(req(2), QStringLiteral("ma pełną zdolność do czynności prawnych oraz korzysta z pełni praw "
                                              "publicznych"));
        v << qMakePair(req(3), QStringLiteral(
                                   "nie była prawomocnie skazana za przestępstwo przeciwko mieniu, przeciwko "
                                   "obrotowi gospodarczemu, przeciwko działalności instytucji państwowych oraz "
                                   "samorządu terytorialnego, przeciwko wiarygodności dokumentów lub za "
                                   "przestępstwo skarbowe"));
        v << qMakePair(req(4), QStringLiteral("posiada znajomość języka polskiego w mowie i piśmie w zakresie "
                                              "koniecznym do wykonywania obowiązków głównego księgowego"));
        // The introduction and conditions a) to d) are one value of five lines in a single row,
        // since meeting one condition is enough. As rows of their own they would read as further
        // requirements, each to be met.
        v << qMakePair(
            req(5),
            QStringLiteral(
                "spełnia jeden z poniższych warunków:\n"
                "a) ukończyła ekonomiczne jednolite studia magisterskie, ekonomiczne wyższe studia zawodowe, "
                "uzupełniające ekonomiczne studia magisterskie lub ekonomiczne studia podyplomowe i posiada co "
                "najmniej 3-letnią praktykę w księgowości,\n"
                "b) ukończyła średnią, policealną lub pomaturalną szkołę ekonomiczną i posiada co najmniej "
                "6-letnią praktykę w księgowości,\n"
                "c) jest wpisana do rejestru biegłych rewidentów na podstawie odrębnych przepisów,\n"
                "d) posiada certyfikat księgowy uprawniający do usługowego prowadzenia ksiąg rachunkowych albo "
                "świadectwo kwalifikacyjne uprawniające do usługowego prowadzenia ksiąg rachunkowych, wydane na "
                "podstawie odrębnych przepisów"));
        break;
    }
    // Rows 1 to 7 get no pair, and the general duties start at row 8. In the duties document the
    // same three sentences start at row 3, after two open rows.
    case Variant::Employee:
        v << qMakePair(QStringLiteral("zastep"), QStringLiteral("Pracownika na stanowisku ..."));
        // The empty line parts education from computer skills within the one field.
        v << qMakePair(QStringLiteral("niezbkwal"),
                       QStringLiteral("Wykształcenie ...\n\nObsługa komputera w zakresie ..."));
        v << qMakePair(QStringLiteral("znajomprze"), QStringLiteral("Ustawy ...\nRozporządzenia ..."));
        v << qMakePair(row(8), kSelfStudy);
        v << qMakePair(row(9), kLawChanges);
        v << qMakePair(row(10), kObeyLaw);
        // This sentence has no shared constant: each list that holds it has its own copy,
        // differing in the length of the gap or in a word, so a rewording must be repeated in
        // each.
        v << qMakePair(row(11), QStringLiteral("informowanie ... o nieprawidłowościach mogących negatywnie wpłynąć "
                                               "na działalność instytucji i wykonywane obowiązki"));
        break;
    }
    return v;
}
