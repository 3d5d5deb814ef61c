/*
 * Hosts a document frame in a top-level window of its own, building the frame on show and deleting
 * it on close. The frame takes ListFile when it is built, so the path must be set before the
 * window is shown.
 */
#include "ufrDokumenty.h"
#include "DokumentyFrameUnit.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

TfrDokumenty* frDokumenty = nullptr;

TfrDokumenty::TfrDokumenty(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frDokumenty"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(499, 431);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (owner) {
        const QRect r = owner->window()->geometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

TfrDokumenty::~TfrDokumenty()
{
    // A newer window may hold the pointer by now; an older one must not clear it.
    if (frDokumenty == this)
        frDokumenty = nullptr;
}

void TfrDokumenty::showEvent(QShowEvent* event)
{
    // Restoring a minimised window also sends a show event; the existing frame is then kept.
    if (!m_frame) {
        m_frame = new TDokumentyFrame(ListFile, this);
        layout()->addWidget(m_frame);
    }
    QWidget::showEvent(event);
}

void TfrDokumenty::closeEvent(QCloseEvent* event)
{
    delete m_frame;
    m_frame = nullptr;
    QWidget::closeEvent(event);
}
