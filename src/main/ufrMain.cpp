#include "ufrMain.h"
#include "ProductInfo.h"
#include "Uaktualizator.h"
#include "uHelper.h"

#include <QLabel>
#include <QVBoxLayout>

TfrMain* frMain = nullptr;

TfrMain::TfrMain(QWidget* parent) : QMainWindow(parent)
{
    frMain = this;
    setObjectName(QStringLiteral("frMain"));
    resize(1024, 720);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* m_title = new QLabel(Product::Title, central);
    m_title->setObjectName(QStringLiteral("lbTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    QFont f = m_title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    m_title->setFont(f);
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addStretch();
    setCentralWidget(central);

    // The database is brought up to date before the window shows anything.
    TAktualizator updater;
    if (!updater.Run())
        return;

    Helper::SetAppCaption(this);
    m_started = true;
}

TfrMain::~TfrMain()
{
    if (frMain == this)
        frMain = nullptr;
}
