/*
 * Looks up a page builder by node kind, runs it, and delivers the resulting section to the preview
 * or to a batch sink. A kind must pass the fixed list in HasPage before the shared registry is
 * consulted, so builders have to be registered before the first print. The title page bypasses the
 * registry and is composed here.
 */
#include "ufrRaportPrn.h"
#include "RaportPrnShared.h"

#include "ReportPreview.h"
#include "Uapphelper.h"

#include <map>

using Report::Builder;

namespace {

using namespace RaportPrn;

std::map<int, RaportPrnPage>& pages()
{
    // Created on the first call, so a registration made during static initialisation works
    // whatever order the source files are initialised in.
    static std::map<int, RaportPrnPage> registered;
    return registered;
}

Report::Section titlePage(int p)
{
    Proceeding pst(p);
    Builder b(QStringLiteral("Strona tytułowa"));
    for (int i = 0; i < 8; ++i)
        b.space();
    b.title(QStringLiteral("Raport o stanie kontroli zarządczej za rok"));
    b.title(pst[QStringLiteral("ROK")]);
    b.space();
    b.heading(pst[QStringLiteral("NAZWA_POSTEPOWANIA")]);
    for (int i = 0; i < 4; ++i)
        b.space();
    proceedingFields(b, pst, false);
    for (int i = 0; i < 6; ++i)
        b.space();
    b.line(QStringLiteral("Opracował: ......................................................."));
    b.space();
    b.line(QStringLiteral("Data: ................................."));
    return b.section();
}

} // namespace

TfrRaportPrn::TfrRaportPrn(QWidget* owner) : m_owner(owner) {}

bool TfrRaportPrn::HasPage(int kind)
{
    switch (kind) {
    case 1: case 3: case 5: case 12: case 13: case 48: case 49: case 50:
    case 54: case 55: case 56: case 57: case 58: case 66:
        return true;
    default:
        return false;
    }
}

bool TfrRaportPrn::IsBuilt(int kind) { return HasPage(kind) && pages().count(kind) > 0; }

// A kind outside HasPage's list is stored but never reached: registering 2, for instance, leaves
// BuildPage returning no section until 2 is added there.
void TfrRaportPrn::RegisterPage(int kind, RaportPrnPage page) { pages()[kind] = std::move(page); }

std::optional<Report::Section> TfrRaportPrn::BuildPage(int p, const TTreeObject& node, const PagePrint* shown,
                                                       bool* notAvailable, QString* message)
{
    // Cleared first, so a flag left true by an earlier call cannot be mistaken for this result.
    if (notAvailable)
        *notAvailable = false;
    const int kind = node.NodeKind;
    if (!HasPage(kind))
        return std::nullopt;
    const auto page = pages().find(kind);
    if (page == pages().end()) {
        if (notAvailable)
            *notAvailable = true;
        return std::nullopt;
    }
    return page->second({p, node, message, shown});
}

std::optional<Report::Section> TfrRaportPrn::BuildFirstPage(int p) { return titlePage(p); }

TfrRaportPrn::Result TfrRaportPrn::Print(int p, const TTreeObject& node, Report::PreparedReport* sink,
                                        const PagePrint* shown, QString* batchMessage)
{
    bool notAvailable = false;
    QString message;
    const auto section = BuildPage(p, node, shown, &notAvailable, &message);
    // Without a sink the caller's string is emptied, because the message box below already shows
    // the text.
    if (batchMessage)
        *batchMessage = sink ? message : QString();
    if (!message.isEmpty() && !sink)
        AppHelper::ShowMessage(message);
    // Tested only after the message is passed on, since a builder may refuse a page and explain
    // why.
    if (!section)
        return notAvailable ? Result::NotAvailable : Result::Nothing;
    Report::PreparedReport pages;
    pages.addSection(*section);
    Report::Deliver(pages, sink, m_owner);
    return Result::Printed;
}

TfrRaportPrn::Result TfrRaportPrn::PrintFirstPage(int p, Report::PreparedReport* sink)
{
    Report::PreparedReport pages;
    // Dereferencing without a check holds because titlePage returns a section by value, so the
    // optional is never empty.
    pages.addSection(*BuildFirstPage(p));
    Report::Deliver(pages, sink, m_owner);
    return Result::Printed;
}
