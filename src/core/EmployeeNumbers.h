#pragma once
#include <QSet>
#include <QString>
#include <functional>

// An employee's number names the employee's two job documents
// (attach/htmldoc/stanowisko_<n>.htm and czynnosc_<n>.htm). A number is
// handed out only when no employee of any proceeding holds it and no
// document of that number is left on disk: two employees never share
// documents, and the documents of a cancelled or deleted employee never
// pass to a newcomer. Numbers stay in the range the program has always
// used, so numbers and files of older dossiers remain valid.
class EmployeeNumbers {
public:
    static constexpr int Highest = 32767 * 32768 + 32767;

    // Random candidates, meant to lie in 1..Highest; a candidate outside
    // that range is drawn again.
    using Source = std::function<int()>;
    // Tests make the draws predictable; an empty source restores the
    // system's random generator.
    static void SetSource(Source source);

    // A free number that this allocator has not handed out before (a copy
    // or an import draws many before the rows are written); 0 when the
    // database could not be asked (the reason has been shown) or no free
    // number turned up. The numbers in the database are those of the first
    // call: one allocator serves one copy, import or edit window.
    int Next();

    // The folder of the job documents, with its closing slash, and the
    // document of that number in it.
    static QString DocumentFolder();
    static QString DocumentPath(const QString& prefix, int number);
    static bool HasDocument(const QString& prefix, int number);

private:
    QSet<int> m_given;
    // The numbers the database holds, read once: a copy or an import draws
    // thousands, and one lookup per draw made that the slow part.
    QSet<int> m_taken;
    bool m_takenRead = false;
};
