/*
 * Shows an order as running text with editors set in its blanks, built from an OrderWording::Order
 * instead of a fixed form. BuildDocument, called by the constructor, names each editor "con" plus
 * its column; DefineFields later goes through the blanks of the same order and finds the editors
 * by that name. FlowLayout breaks words and editors into lines, and textColumnLengths asks the
 * database how long each text may be. A subclass gets another document by passing another order.
 */
#include "ufmSamoocenaEdc.h"
#include "OrderWording.h"

#include "NullableDateEdit.h"
#include "db/DbError.h"
#include "db/DbQuery.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Words and editors set as running text: each line as wide as the page
// allows, items centred on their line, every line at least one editor high
// so that lines with and without blanks keep one pitch.
class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, Qt::Alignment alignment, int wordSpacing, int lineHeight)
        : QLayout(parent), m_alignment(alignment), m_wordSpacing(wordSpacing), m_lineHeight(lineHeight)
    {
        // The layout's spacing is the gap between lines; the gap between items on a line is
        // m_wordSpacing.
        setContentsMargins(0, 0, 0, 0);
        setSpacing(2);
    }
    // Qt leaves it to a layout subclass to delete its items. The widgets in them belong to their
    // parent widget and are not deleted here.
    ~FlowLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    // An index past the end gives null, which is how Qt's walk over a layout finds its end.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        // The item taken is no longer the layout's: the caller has to delete it.
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A trial run: the lines are broken as in setGeometry, but no item is moved.
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        place(rect, true);
    }
    QSize sizeHint() const override
    {
        // One line when there is room for it.
        int width = 0;
        // The last item brings a word space too, so the width is a little more than needed and no
        // break occurs: items of 30 and 40 with a space of 4 give 78, where 74 would do.
        for (QLayoutItem* item : m_items)
            width += item->sizeHint().width() + m_wordSpacing;
        return QSize(width, heightForWidth(width));
    }
    QSize minimumSize() const override
    {
        // Everything can wrap except a single item, so the largest item sets the minimum.
        QSize size;
        for (QLayoutItem* item : m_items)
            size = size.expandedTo(item->minimumSize());
        return size.expandedTo(QSize(0, m_lineHeight));
    }

private:
    // Fills each line until the next item does not fit, and returns the height used. Measuring and
    // placing share this code, so the height promised to Qt matches the lines drawn. Two lines of
    // 20 with a spacing of 2 give 42.
    int place(const QRect& rect, bool apply) const
    {
        const int left = rect.x();
        // QRect::right() is the last pixel inside, hence the - 1 in the test below: from 0 with a
        // width of 100 it is 99, and a line needing 100 still fits.
        const int right = rect.right();
        int y = rect.y();
        QList<QLayoutItem*> line;
        int lineWidth = 0;
        // Closes the line: its tallest item sets the height, but never below m_lineHeight, and
        // lower items are centred in it. The width is known only now, which is why placing waits
        // until the line is full.
        const auto flush = [&] {
            if (line.isEmpty())
                return;
            int height = m_lineHeight;
            for (QLayoutItem* item : line)
                height = std::max(height, item->sizeHint().height());
            if (apply) {
                int x = left;
                // An item wider than the page would give a negative offset; it starts at the left
                // edge instead.
                if (m_alignment & Qt::AlignHCenter)
                    x += std::max(0, (rect.width() - lineWidth) / 2);
                for (QLayoutItem* item : line) {
                    const QSize size = item->sizeHint();
                    item->setGeometry(QRect(QPoint(x, y + (height - size.height()) / 2), size));
                    x += size.width() + m_wordSpacing;
                }
            }
            y += height + spacing();
            line.clear();
            lineWidth = 0;
        };
        for (QLayoutItem* item : m_items) {
            // A hidden widget counts as empty and takes neither room nor a word space.
            if (item->isEmpty())
                continue;
            const int width = item->sizeHint().width();
            const int needed = line.isEmpty() ? width : lineWidth + m_wordSpacing + width;
            // An item on an empty line stays there even if it is too wide, so no blank line is put
            // before it.
            if (!line.isEmpty() && left + needed - 1 > right) {
                flush();
                line << item;
                lineWidth = width;
            } else {
                line << item;
                lineWidth = needed;
            }
        }
        flush();
        // Takes off the gap added after the last line. With no items that would be below zero,
        // hence the 0.
        return std::max(0, y - spacing() - rect.y());
    }

    QList<QLayoutItem*> m_items;
    Qt::Alignment m_alignment;
    int m_wordSpacing;
    int m_lineHeight;
};

// The characters each text column of the table holds.
std::map<QString, int> textColumnLengths(const QString& table)
{
    std::map<QString, int> lengths;
    Db::Connection* connection = Helper::Connection();
    // An empty map means that no limits are known; DefineFields then sets none.
    if (!connection)
        return lengths;
    // An error halfway drops what was already read, so the caller gets all the lengths or none.
    try {
        Db::Query q(*connection);
        // System names come padded with blanks, and without TRIM the keys would not match the
        // blanks' columns. The length in characters is preferred to the one in bytes.
        q.setSql(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :TABLE_NAME AND F.RDB$FIELD_TYPE IN (14, 37)"));
        // Firebird keeps unquoted names in capitals, and the comparison is exact.
        q.setParam(QStringLiteral("TABLE_NAME"), table.toUpper());
        q.open();
        for (q.first(); !q.eof(); q.next())
            lengths[q.value(0).toString()] = q.value(1).toInt();
    } catch (const Db::Error&) {
        // The save still refuses what does not fit.
        lengths.clear();
    }
    return lengths;
}

// The colour of the order's sheet.
const QColor SheetColour(210, 232, 247);

} // namespace

TfmSamoocenaEdc::TfmSamoocenaEdc(QWidget* owner, int recordId, MVar params)
    : TfmSamoocenaEdc(owner, recordId, std::move(params), OrderWording::Full())
{
}

// The order is taken in before BuildDocument reads it, and the editors exist before DefineFields
// looks for them.
TfmSamoocenaEdc::TfmSamoocenaEdc(QWidget* owner, int recordId, MVar params, const OrderWording::Order& order)
    : TxfmBaseEdit(owner, recordId, std::move(params)), m_order(order)
{
    paMain->hide();
    auto* bottom = new QVBoxLayout(paBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    sbMain = new QScrollArea(paBottom);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    // The sheet follows the width of the window, so the text wraps anew when it is resized.
    sbMain->setWidgetResizable(true);
    sbMain->setFrameShape(QFrame::NoFrame);
    bottom->addWidget(sbMain);
    paBottom->show();
    BuildDocument();
    resize(900, 640);
}

void TfmSamoocenaEdc::BuildDocument()
{
    using namespace OrderWording;

    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("paSheet"));
    // Without this the sheet would not paint the colour set in its palette.
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, SheetColour);
    sheet->setPalette(palette);
    auto* sheetLayout = new QHBoxLayout(sheet);
    sheetLayout->setContentsMargins(16, 12, 16, 16);

    // A sheet no wider than a printed page reads as the order does.
    paDocument = new QWidget(sheet);
    paDocument->setObjectName(QStringLiteral("paDocument"));
    paDocument->setMaximumWidth(860);
    // The two outer stretches get room only once the document has reached its maximum width, and
    // then keep it centred.
    sheetLayout->addStretch(0);
    sheetLayout->addWidget(paDocument, 1);
    sheetLayout->addStretch(0);
    auto* document = new QVBoxLayout(paDocument);
    document->setContentsMargins(0, 0, 0, 0);
    document->setSpacing(6);

    const QFontMetrics metrics(font());
    // A line edit made only to be measured gives the height of an editor in the current style.
    const int lineHeight = QLineEdit().sizeHint().height();

    // Returns what goes into the line: the editor itself, or the box that holds it with its
    // caption.
    const auto makeEditor = [&](const Blank& blank, QWidget* parent) -> QWidget* {
        // A blank with a caption under it stands in a box of its own; made
        // first, so that the tab order follows the wording.
        QWidget* box = nullptr;
        if (!blank.pageCaption.isEmpty()) {
            box = new QWidget(parent);
            parent = box;
        }
        QWidget* editor = nullptr;
        if (blank.kind == BlankKind::Date) {
            auto* date = new NullableDateEdit(parent);
            // The flow layout places items by their size hint, which Qt keeps within this fixed
            // width.
            date->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 44);
            editor = date;
        } else {
            auto* edit = new QLineEdit(parent);
            edit->setFixedWidth(metrics.averageCharWidth() * blank.width + 12);
            editor = edit;
        }
        // Editor() finds the field by this name and returns one match, so a column may fill only
        // one blank of an order.
        editor->setObjectName(QStringLiteral("con") + blank.column);
        editor->setToolTip(blank.caption);
        editor->setAccessibleName(blank.caption);
        // Messages about the field name it by what it asks for.
        auto* name = new QLabel(blank.caption, this);
        name->setObjectName(QStringLiteral("lb") + blank.column);
        name->setBuddy(editor);
        name->hide();
        if (!box)
            return editor;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(editor, 0, Qt::AlignHCenter);
        auto* caption = new QLabel(blank.pageCaption, box);
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        column->addWidget(caption, 0, Qt::AlignHCenter);
        return box;
    };

    for (const Paragraph& paragraph : m_order.paragraphs) {
        const bool centred = paragraph.style == Style::Title || paragraph.style == Style::Caption ||
                             paragraph.style == Style::Heading;
        QFont paragraphFont = font();
        if (paragraph.style == Style::Title || paragraph.style == Style::Heading)
            paragraphFont.setBold(true);
        if (paragraph.style == Style::Caption) {
            paragraphFont.setItalic(true);
            paragraphFont.setPointSizeF(paragraphFont.pointSizeF() * 0.85);
        }

        // Measured in the paragraph's own font, so the gaps suit bold and small text.
        const int wordSpacing = QFontMetrics(paragraphFont).horizontalAdvance(QLatin1Char(' '));

        auto* block = new QWidget(paDocument);
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        QWidget* textArea = block;
        if (paragraph.style == Style::Point) {
            // The point's number hangs left of its text.
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            auto* number = new QLabel(paragraph.number, block);
            // One fixed width for all numbers, so the texts of points 1 and 10 start at the same
            // place.
            number->setFixedSize(metrics.horizontalAdvance(QStringLiteral("00.")) + 16, lineHeight);
            number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            row->addWidget(number, 0, Qt::AlignTop);
            textArea = new QWidget(block);
            auto* text = new QVBoxLayout(textArea);
            text->setContentsMargins(0, 0, 0, 0);
            text->setSpacing(2);
            row->addWidget(textArea, 1);
            lines->addLayout(row);
        }
        FlowLayout* flow = nullptr;
        // Starts a line and makes it the current one. It has to run once before the first piece,
        // and textArea must have a QVBoxLayout, as both kinds of block do, for the cast to hold.
        const auto newLine = [&] {
            auto* line = new QWidget(textArea);
            flow = new FlowLayout(line, centred ? Qt::AlignHCenter : Qt::AlignLeft, wordSpacing,
                                  paragraph.style == Style::Caption ? 0 : lineHeight);
            static_cast<QVBoxLayout*>(textArea->layout())->addWidget(line);
        };
        newLine();
        for (const Piece& piece : paragraph.pieces) {
            switch (piece.kind) {
            case Piece::Text:
                // The flow can break only between items, so each word is a label of its own.
                // Repeated spaces count as one.
                for (const QString& word : piece.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    auto* label = new QLabel(word, flow->parentWidget());
                    // Keeps a word with a "<" from being taken for markup.
                    label->setTextFormat(Qt::PlainText);
                    label->setFont(paragraphFont);
                    flow->addWidget(label);
                }
                break;
            case Piece::Field:
                flow->addWidget(makeEditor(piece.blank, flow->parentWidget()));
                break;
            case Piece::LineBreak:
                newLine();
                break;
            }
        }
        if (paragraph.style == Style::Heading)
            document->addSpacing(6);
        document->addWidget(block);
    }
    // Takes the spare height, so a short order stays at the top.
    document->addStretch(1);
    // The sheet has had no parent until now; the scroll area becomes its owner.
    sbMain->setWidget(sheet);
}

QWidget* TfmSamoocenaEdc::Editor(const QString& column) const
{
    // Searches all levels below the page, as the editors sit deep inside the lines and boxes. The
    // result is null when no editor has the name.
    return findChild<QWidget*>(QStringLiteral("con") + column);
}

void TfmSamoocenaEdc::InitTable()
{
    TableName = QStringLiteral("POSTEPOWANIA");
    SetTitle(m_order.title);
}

void TfmSamoocenaEdc::DefineFields()
{
    // Needs the TableName that InitTable sets.
    const std::map<QString, int> lengths = textColumnLengths(TableName);
    for (const OrderWording::Blank& blank : OrderWording::Blanks(m_order)) {
        QWidget* editor = Editor(blank.column);
        if (blank.kind == OrderWording::BlankKind::Date) {
            BindField(blank.column, editor, QVariant(), CT_DATE);
            continue;
        }
        BindField(blank.column, editor, QString(), CT_TEXT);
        // A text the column cannot hold is stopped as it is typed.
        const auto length = lengths.find(blank.column);
        // A column missing from the map, as after a failed query, leaves its editor without a
        // limit.
        if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && length != lengths.end() && length->second > 0)
            edit->setMaxLength(length->second);
    }
    // Runs after the loop, when both ends of each period are bound.
    for (const auto& [from, to] : OrderWording::Periods(m_order))
        DeclarePeriod(from, to);
}
