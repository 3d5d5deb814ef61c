/*
 * Builds the whole dialog in its constructor: a tinted panel with two centred labels, and under it
 * a bar with one button. Panel and bar share a vertical layout without margins, while the labels
 * sit in the panel at fixed coordinates. The widgets have parents inside the dialog, so Qt deletes
 * them with it. A click on the button reaches sbOKClick, which closes the dialog as accepted.
 */
#include "OProgramieFormUnit.h"
#include "ProductInfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TOProgramieForm::TOProgramieForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("OProgramieForm"));
    setWindowTitle(QStringLiteral("O programie"));
    // CustomizeWindowHint drops the default title bar hints, so the bar keeps its title without a
    // system menu.
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The labels do not follow a resize: 26 + 425 leaves 30 pixels free at the right of 481.
    setFixedSize(481, 296);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The Window colour set below is painted as background because of this flag.
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(208, 219, 234));
    Panel1->setPalette(pal);
    layout->addWidget(Panel1, 1);

    laName = new QLabel(Panel1);
    laName->setObjectName(QStringLiteral("laName"));
    laName->setGeometry(26, 12, 425, 80);
    laName->setAlignment(Qt::AlignCenter);
    laName->setWordWrap(true);
    QFont nameFont = laName->font();
    nameFont.setPixelSize(18);
    laName->setFont(nameFont);
    laName->setText(Product::Title);

    Label15 = new QLabel(Panel1);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setGeometry(26, 100, 425, 20);
    Label15->setAlignment(Qt::AlignCenter);
    QFont versionFont = Label15->font();
    versionFont.setPixelSize(13);
    Label15->setFont(versionFont);
    Label15->setText(QStringLiteral("v.") + Product::Version);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlOkAnuluj"));
    bar->setFixedHeight(41);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 4, 0, 4);
    sbOK = new QPushButton(QStringLiteral("&Zamknij"), bar);
    sbOK->setObjectName(QStringLiteral("sbOK"));
    sbOK->setFixedSize(80, 32);
    sbOK->setFlat(true);
    sbOK->setDefault(true);
    barLayout->addStretch();
    barLayout->addWidget(sbOK);
    barLayout->addStretch();
    layout->addWidget(bar);

    connect(sbOK, &QPushButton::clicked, this, &TOProgramieForm::sbOKClick);
}

void TOProgramieForm::sbOKClick()
{
    done(QDialog::Accepted);
}
