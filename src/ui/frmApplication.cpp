#include "frmApplication.h"

#include <QStatusBar>

frmApplication::frmApplication(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmApplication"));
    setWindowTitle(ProgramTitle(2014));
    resize(1024, 720);
    statusBar();
}

QString frmApplication::ProgramTitle(int taxYear)
{
    return QStringLiteral("Pellinor %1").arg(taxYear + 1);
}
