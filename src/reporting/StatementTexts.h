#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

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
// The seven sources of part D as the official form has them, each with its
// box; the self-assessment source is one of them, with its note mark "(8)".
QStringList Sources();
// The columns each box of Sources() stores. The self-assessment box stores
// OSKZ_CZESC_D2 and OSKZ_CZESC_D3 alike (earlier versions kept it in two
// boxes, so a row may hold it in either).
QList<QStringList> SourceColumns();
// A box is ticked when any column it stores holds 1 (valueOf reads a column).
bool Ticked(const QStringList& columns, const std::function<QVariant(const QString&)>& valueOf);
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
QString SimpleHeading();         // "Oświadczenie o stanie kontroli zarządczej za rok", the year follows
QString SimpleUnitLead();        // "w"
QString SimpleUnitCaption();     // "(nazwa jednostki / komórki organizacyjnej)"
QString SimpleDeclaration();
QStringList SimpleChoices();     // values 0, 1, 2
QString SimpleSourcesLead();
QStringList SimpleSources();     // D1, self-assessment, D4, D5, D6, D7
// The columns each box of SimpleSources() stores: the self-assessment box
// as on the official form.
QList<QStringList> SimpleSourceColumns();
// Followed by the year and a full stop.
QString SimpleClosing();
QString SimpleSignatureHead();   // "(podpis kierownika jednostki / komórki organizacyjnej)"
// The simplified form's words in reading order, the year and the unit as
// given (for the print and for comparing with the page).
QStringList SimpleParagraphs(const QString& year, const QString& unit);

// Every word of the official model in reading order, one paragraph per
// entry (for the print and for comparing with the standard document).
QStringList OfficialParagraphs();

} // namespace StatementTexts
