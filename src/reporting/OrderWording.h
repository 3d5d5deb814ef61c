#pragma once
#include <QString>
#include <functional>
#include <vector>

// The wording of the two orders on the self-assessment ("Zarządzenie"): the
// ordinary unit's and the local-government unit's. The page shows it with an
// editor in each blank and the print prints it, both from these tables, so
// the two never read differently. The blanks are columns of POSTEPOWANIA;
// the two orders share none.
namespace OrderWording {

enum class BlankKind { Text, Date };

struct Blank {
    QString column;
    BlankKind kind = BlankKind::Text;
    // What the blank asks for, in a few words: names the field in messages.
    QString caption;
    // Characters the page leaves for a text blank.
    int width = 30;
    // A caption the page shows under the editor; the print does not.
    QString pageCaption;
};

struct Piece {
    enum Kind { Text, Field, LineBreak };
    Kind kind = Text;
    QString text; // Text: the wording exactly as printed
    Blank blank;  // Field
};

enum class Style {
    Title,   // centred lines of the heading
    Caption, // the small centred caption under the issuer
    Heading, // a centred "§" line
    Body,    // running text
    Point,   // a numbered point: number, tab, text
};

struct Paragraph {
    Style style = Style::Body;
    QString number; // Point: "1.", "2.", "3."
    std::vector<Piece> pieces;
};

struct Order {
    QString title; // the page's title
    std::vector<Paragraph> paragraphs;
};

// The order of an ordinary unit.
const Order& Full();
// The order of a local-government unit (unit type 5).
const Order& UnitKind5();
const Order& ForUnit(bool unitKind5);

// The order's blanks from top to bottom.
std::vector<Blank> Blanks(const Order& order);
// The periods the order sets ("w terminie od ... do ..."): the columns of
// their start and end dates, as the blanks' captions name them.
std::vector<std::pair<QString, QString>> Periods(const Order& order);

// A paragraph's text with each blank filled by valueOf (an empty value
// leaves nothing between its neighbours) and "\n" for a line break; a
// point's number is not included.
QString ParagraphText(const Paragraph& paragraph, const std::function<QString(const Blank&)>& valueOf);

} // namespace OrderWording
