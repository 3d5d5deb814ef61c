#pragma once
// Which fields of a document page hold the unit's name, whatever they are
// called, and whether the page is signed: the template check and the
// browser tests find them alike.
#include "TemplateEngine.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace UnitFields {

struct Field {
    QString name;
    QString tag; // the opening tag
};

// The text of a piece of markup, tags left out, blanks joined.
inline QString plainText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return html.remove(tag).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).simplified();
}

// A field holds the unit's name when the label of its row says so
// ("Jednostka:", "Nazwa jednostki:", "Centrum usług wspólnych:"), when the
// caption under it in its cell does ("(pieczęć / nazwa jednostki)"), or
// when it is named as the unit's fields are.
inline QList<Field> Of(const QString& page)
{
    static const QRegularExpression script(QStringLiteral("<script\\b.*?</script\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    QString text = page;
    for (auto it = script.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        text.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), u' '));
    }
    static const QRegularExpression unitLabel(
        QStringLiteral("^(nazwa jednostki|jednostka|centrum usług wspólnych)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unitCaption(QStringLiteral("\\bnazwa jednostki\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unitName(QStringLiteral("^(jednostka|jednostka_zest|jed_name)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QList<Field> out;
    for (qsizetype pos = 0;;) {
        QString open, close;
        const qsizetype at = HtmlTemplate::FindNextControl(text, open, close, pos);
        if (at < 0)
            break;
        const qsizetype end = HtmlTemplate::TagEnd(text, at);
        if (end <= at)
            break;
        pos = end;
        const QString tag = text.mid(at, end - at);
        const QString name = HtmlTemplate::GetTagAttribute(tag, QStringLiteral("name"));
        const QString type = HtmlTemplate::GetTagAttribute(tag, QStringLiteral("type")).toLower();
        if (name.isEmpty() || type == QLatin1String("submit") || type == QLatin1String("button")
            || type == QLatin1String("radio") || type == QLatin1String("hidden"))
            continue;
        // The label cell of the field's row, before the field.
        const qsizetype rowStart = text.lastIndexOf(QStringLiteral("<tr"), at, Qt::CaseInsensitive);
        const qsizetype labelAt = text.lastIndexOf(QStringLiteral("class=\"label\""), at, Qt::CaseInsensitive);
        QString label;
        if (labelAt > rowStart && rowStart >= 0) {
            const qsizetype from = text.indexOf(u'>', labelAt) + 1;
            const qsizetype to = text.indexOf(QStringLiteral("</td"), from, Qt::CaseInsensitive);
            if (from > 0 && to > from && to < at)
                label = plainText(text.mid(from, to - from));
        }
        // The caption after the field, in its cell.
        const qsizetype cellEnd = text.indexOf(QStringLiteral("</td"), end, Qt::CaseInsensitive);
        const QString caption = cellEnd < 0 ? QString() : plainText(text.mid(end, cellEnd - end));
        if (unitLabel.match(label).hasMatch() || unitCaption.match(caption).hasMatch() || unitName.match(name).hasMatch())
            out << Field{name, tag};
    }
    return out;
}

// A signed page: it has the lines its signatures go on, whatever their
// markup, captioned "(... podpis ...)".
inline bool IsSigned(const QString& page)
{
    static const QRegularExpression caption(QStringLiteral("\\((?:[^()<>]*\\s)?podpis\\w*\\b[^()<>]*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return page.contains(QStringLiteral("class=\"signatures\""), Qt::CaseInsensitive) || caption.match(page).hasMatch();
}

} // namespace UnitFields
