#pragma once

// Text slicing, regular expressions, rounding, number formatting, folder
// listing and a few facts about the running system. Stateless free
// functions; many callers rely on their exact edge behaviour, so positions
// stay 1-based (0 = not found) as the callers were written against.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QWidget;

// A list of "name=value" lines. Names are compared without regard to case;
// the value is everything after the first "=". Setting an empty value
// removes the line, which callers use to tell "absent" from "set".
class NameValueList
{
public:
    QString value(const QString& name) const;
    void setValue(const QString& name, const QString& value);

    int indexOfName(const QString& name) const; // -1 when absent
    QString nameAt(int i) const;
    QString valueAt(int i) const;

    void appendLine(const QString& line) { m_lines.append(line); }
    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    void clear() { m_lines.clear(); }
    QStringList names() const;
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// A pattern that does not compile (or an unknown modifier letter).
class RegexError : public std::runtime_error
{
public:
    RegexError(const QString& pattern, const QString& error);
    const QString& pattern() const { return m_pattern; }

private:
    QString m_pattern;
};

// --- text slicing (1-based positions) ---
QString SubText(const QString& text, int start, int count);
QString TextAfter(const QString& text, const QString& sep);
QString TextBefore(const QString& text, const QString& sep);
int PosFrom(const QString& text, const QString& sub, int start);

// --- regular expressions ---
// Modifiers: "i" ignore case, "m" ^/$ at every line, "s" dot matches line
// breaks (on by default), "g" greedy (on by default), "x" extended syntax,
// "r" accepted and ignored; a "-" switches off the letters after it.
QString RegexReplace(const QString& pattern, const QString& replacement,
                     const QString& input, const QString& modifiers);
int RegexMatchAll(const QString& pattern, const QString& input,
                  const QString& modifiers, NameValueList* out);
QString RegexFirstGroup(const QString& pattern, const QString& input,
                        const QString& modifiers, NameValueList* work = nullptr);

// --- numbers ---
long double RoundDecimals(double x, unsigned digits);
long double SafeDivide(double a, double b);
QString FormatDecimals(double x, int digits);
// A whole number typed as text (scale points, risk levels): blanks around
// the digits are ignored; anything else, a sign included, gives -1.
int WholeNumber(const QString& text);

// --- files and system ---
// Names in the order ListFolder gives them: by their upper-case form.
void SortAsListed(QStringList& names);
int ListFolder(const QString& folder, QStringList* out, bool clear,
               bool withPath, bool withDirs);
QString GetTempDir();
bool IsVistaOrLater();
QString GetEnvValue(const QString& name);
QString VirtualStorePath(const QString& path);
QString VirtualStorePathFor(const QString& path, const QString& localAppData,
                            bool vistaOrLater,
                            const std::function<bool(const QString&)>& fileExists);

QWidget* FindOwnerForm(QWidget* control);
