#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The wording of the statement on management control: the official model
// (the declaration of Dział I, the instructions under the memos of Dział II
// and III, the explanatory notes the captions' numbers refer to) and the
// simplified form. The pages and the print take their words from here, so
// that screen, paper and the standard document say the same.
namespace StatementTexts {

// ---- full form ---------------------------------------------------------
QString Heading();               // "Oświadczenie o stanie kontroli zarządczej"
QString HeadingLineNote();       // the marker of note 1 after the heading line
QString YearLead();              // "za rok"
QString YearCaption();           // "(rok, za który składane jest oświadczenie)"
QString Section1();              // "Dział I(2)"
// The declaration up to the list of aims, the aims (art. 68 ust. 2 of the
// public finance act, in the act's order) and what follows them.
QString DeclarationLead();
QStringList ControlAims();
QString DeclarationTail();
QString UnitNameCaption();       // under OSKZ_NAZWA
QString PartCaption(int part);   // 0 A, 1 B, 2 C: "Część A(4)" ...
QString PartText(int part);      // the check box of A, B, C
QString PartReservationsNote();  // under parts B and C
QString PartD();                 // "Część D"
QString SourcesLead();           // "Niniejsze oświadczenie opiera się ..."
// The eight check boxes of part D, D1..D8 (D2 and D3 are the two lines of
// the self-assessment source).
QStringList Sources();
// The self-assessment source as the official form prints it: one line with
// one box, where the page splits it over D2 and D3.
QString SelfAssessmentSource();
QString NoOtherFacts();          // "Jednocześnie oświadczam ..."
QString SignaturePlace();        // "(miejscowość, data)"
QString SignatureHead();         // "(podpis ministra/kierownika jednostki*)"
QString Section2();              // "Dział II(9)"
QString Reservations();          // point 1
QString ReservationsHint();      // the instruction under point 1
QString PlannedActions();        // point 2
QString PlannedActionsHint();
QString Section3();              // "Dział III(10)"
QString Section3Lead();
QString ActionsTaken();          // point 1
QString ActionsTakenHint();
QString OtherActions();          // point 2
QString OtherActionsHint();
QString NotesHeading();          // "Objaśnienia:"
QString Asterisk();              // "* Niepotrzebne skreślić."
// The explanatory notes 1..10, each without its number.
QStringList Notes();

// ---- simplified form ---------------------------------------------------
QString SimpleHeading();         // "Oświadczenie o stanie kontroli zarządczej za rok  "
QString SimpleUnitLead();        // "w"
QString SimpleUnitCaption();     // "( nazwa jednostki / komórki organizacyjnej)"
QString SimpleDeclaration();
QStringList SimpleChoices();     // values 0, 1, 2
QString SimpleSourcesLead();
QStringList SimpleSources();     // D1, D2, D4, D5, D6, D7
QString SimpleClosing();         // followed by the year

// Every word of the official model in reading order, one paragraph per
// entry (for the print and for comparing with the standard document).
QStringList OfficialParagraphs();

} // namespace StatementTexts
