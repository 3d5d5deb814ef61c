#include "WaitNotice.h"
#include "Ui.h"

#include <QObject>

namespace {
int g_lastId = 0;
}

// The interface in force is asked at each call: a test may put another one
// in place while a notice is open.
WaitNotice::WaitNotice(const QString& text, QObject* owner) : m_id(++g_lastId)
{
    ui().waitStarted(m_id, text);
    m_open = true;
    if (owner)
        m_ownerGone = QObject::connect(owner, &QObject::destroyed, [this] { end(); });
}

WaitNotice::~WaitNotice()
{
    end();
}

void WaitNotice::step(const QString& text, int done, int total)
{
    if (m_open)
        ui().waitStep(m_id, text, done, total);
}

void WaitNotice::end()
{
    QObject::disconnect(m_ownerGone);
    if (!m_open)
        return;
    m_open = false;
    ui().waitEnded(m_id);
}

void WaitNotice::KeepPainted()
{
    ui().waitGoesOn();
}
