/*
 * Builds the main window as a splitter with the mask tree on the left and a scrollable mask area
 * on the right. The tree is bound to the shared masks model and opens fully expanded. The window
 * title comes from ProgramTitle.
 */
#include "frmApplication.h"

#include "MaskData.h"
#include "MaskTree.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeView>

frmApplication::frmApplication(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmApplication"));
    setWindowTitle(ProgramTitle(2014));
    resize(1024, 720);

    auto* splitter = new QSplitter(this);
    trvTree_ = new QTreeView(splitter);
    trvTree_->setObjectName(QStringLiteral("trvTree"));
    trvTree_->setHeaderHidden(true);
    // The tree shows the masks model; nodes come and go with the mask records.
    trvTree_->setModel(&modDaten::MaskenBaum());
    trvTree_->expandAll();

    auto* scroll = new QScrollArea(splitter);
    maskPic_ = new QWidget;
    maskPic_->setObjectName(QStringLiteral("MaskPic"));
    scroll->setWidget(maskPic_);
    scroll->setWidgetResizable(true);

    // Index 1 is the scroll area, so it takes three parts of any extra width for each one part the
    // tree takes.
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);
    statusBar();
}

QString frmApplication::ProgramTitle(int taxYear)
{
    // The title names the year after the one passed in: ProgramTitle(2014) gives "Pellinor 2015".
    return QStringLiteral("Pellinor %1").arg(taxYear + 1);
}
