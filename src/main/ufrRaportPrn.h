#pragma once
#include "PagePrint.h"
#include "PreparedReport.h"
#include "uTreeObject.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What a page of the combined report is built from: the proceeding, the
// node, where a message about the data goes instead of a page ("Nie można
// wczytać postępowania!") and what the node's page on screen shows (its
// lists' rows in the order and under the filters shown, the goal set of
// each goal list); no page in the batch: the page's defaults.
struct RaportPrnRequest {
    int proceedingId = 0;
    TTreeObject node;
    QString* message = nullptr;
    const PagePrint* page = nullptr;
};
// A page of one node kind: the section, or none when the data says so.
using RaportPrnPage = std::function<std::optional<Report::Section>(const RaportPrnRequest&)>;

// The combined report of a proceeding: one page for each of the node kinds
// 1, 3, 5, 12, 13, 48, 49, 50, 54-58 and 66, and the title page of the
// report over all pages. The pages are the subsystems' own, registered by
// kind; this class dispatches to them and builds the title page. Its pages are shown in the preview or, given a
// sink, added to the pages collected by "Generuj raport".
class TfrRaportPrn {
public:
    enum class Result {
        Printed,      // the page went to the preview or the sink
        Nothing,      // the kind has no page here, or the data says so
        NotAvailable, // the kind has a page here that this version does not build yet
    };

    explicit TfrRaportPrn(QWidget* owner = nullptr);

    // The node's page. page: what the node's page on screen shows, null when
    // it is not shown (the page's defaults). Database errors throw Db::Error.
    // A message about the data (for example an unreadable proceeding) is
    // shown when previewing; with a sink the batch must not stop for a box,
    // so it goes to batchMessage for the caller to list.
    Result Print(int proceedingId, const TTreeObject& node, Report::PreparedReport* sink,
                 const PagePrint* page = nullptr, QString* batchMessage = nullptr);
    // The title page of the report over all pages.
    Result PrintFirstPage(int proceedingId, Report::PreparedReport* sink);

    // The page as a section without showing it; nothing for a kind without a
    // page, for a page not built yet (notAvailable set), or when the data
    // forbids it (message set).
    std::optional<Report::Section> BuildPage(int proceedingId, const TTreeObject& node,
                                             const PagePrint* page = nullptr, bool* notAvailable = nullptr,
                                             QString* message = nullptr);
    std::optional<Report::Section> BuildFirstPage(int proceedingId);

    // Kinds that have a page in the combined report, and those whose page
    // is registered.
    static bool HasPage(int kind);
    static bool IsBuilt(int kind);

    // The subsystems that own the pages register them at start, each kind's
    // builder once; a later registration of a kind replaces the earlier.
    static void RegisterPage(int kind, RaportPrnPage page);

private:
    QWidget* m_owner;
};
