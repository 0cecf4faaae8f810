#include "frmL1XMLStnrFenster.h"

#include "Meldungsbox.h"
#include "modFenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace frmL1XMLStnr {

Fenster::Fenster(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmL1XMLStnr"));
    setWindowTitle(QString::fromUtf8(kTitel));
    setWindowIcon(parent ? parent->window()->windowIcon() : QApplication::windowIcon());
    setFixedSize(modFenster::Twips(0, 0, 4935, 1965).size());
    // The design's font size, which its texts were laid out for.
    QFont schrift = font();
    schrift.setPointSizeF(8.25);
    setFont(schrift);

    Label2 = new QLabel(QString::fromUtf8(kHinweis), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(modFenster::Twips(120, 120, 4695, 615));

    Label1 = new QLabel(QString::fromUtf8(kTitel), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(modFenster::Twips(120, 1005, 2655, 255));

    txtStNr = new QLineEdit(this);
    txtStNr->setObjectName(QStringLiteral("txtStNr"));
    txtStNr->setAlignment(Qt::AlignRight);
    txtStNr->setGeometry(modFenster::Twips(3000, 960, 1215, 320));

    // The texts need more room in today's fonts than in the design's: the note reaches down to
    // the caption of the box, and the box moves right of its whole caption.
    Label2->resize(Label2->width(), Label1->y() - Label2->y() - 2);
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    txtStNr->move(std::max(txtStNr->x(), Label1->geometry().right() + 6), txtStNr->y());

    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(modFenster::Twips(3480, 1560, 1335, 320));

    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(modFenster::Twips(2040, 1560, 1335, 320));

    // As wide as its title needs in a window manager's title bar (the layout's width cut it to
    // "Steuernummer für L1 Fo…"); the buttons keep their place at the right edge.
    const int mehr = std::max(0, meldungsbox::TitelBreite(*this, windowTitle()) - width());
    if (mehr > 0) {
        setFixedSize(width() + mehr, height());
        Label2->resize(Label2->width() + mehr, Label2->height());
        for (QPushButton* b : {cmdOk, cmdCancel})
            b->move(b->x() + mehr, b->y());
    }

    // OK first, so it has the focus when the window opens.
    setTabOrder(cmdOk, txtStNr);
    setTabOrder(txtStNr, cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, [this] {
        bestaetigt_ = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> Fenster::Zeigen(const QString& stnr)
{
    bestaetigt_ = false;
    txtStNr->setText(stnr);
    cmdOk->setFocus();
    exec();
    if (!bestaetigt_)
        return std::nullopt;
    return txtStNr->text();
}

void Fenster::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FensterInstallieren()
{
    SetzeAbfrage([](QString& rstrStNr) {
        Fenster fenster(modFenster::Besitzer());
        const std::optional<QString> bestaetigt = fenster.Zeigen(StNrDesMandanten());
        if (bestaetigt)
            rstrStNr = *bestaetigt;
        return bestaetigt.has_value();
    });
}

}  // namespace frmL1XMLStnr
