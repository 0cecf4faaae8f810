#pragma once
// The caption and the entry box of the portal's access-data dialogs, placed in twips. Hidden
// boxes (user id, PIN) show "*" for each character.

#include "modFenster.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

namespace zugang {

// A narrow sans serif at the design's 8.25 points, for which the captions and the hint were laid
// out in twips: the desktop's wider and larger default cut the hint's last line and pushed the
// captions' colons under the boxes.
inline void Schrift(QWidget* dialog)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    dialog->setFont(f);
}

inline QLabel* Beschriftung(QWidget* dialog, const char* name, const QString& text, const QRect& platz)
{
    auto* l = new QLabel(text, dialog);
    l->setObjectName(QLatin1String(name));
    l->move(platz.topLeft());
    l->adjustSize();
    return l;
}

inline QLineEdit* Feld(QWidget* dialog, const char* name, const QRect& platz, bool verdeckt)
{
    auto* t = new QLineEdit(dialog);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(platz);
    if (verdeckt) {
        t->setEchoMode(QLineEdit::Password);
        t->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));   // "*"
    }
    return t;
}

// The three rows both dialogs ask in: participant id (at most 12 characters), user id and PIN
// hidden. The dialogs carry them as their own controls.
struct Zeilen {
    QLabel* lblTeilnID = nullptr;
    QLineEdit* txtTeilnID = nullptr;
    QLabel* lblBenutzerID = nullptr;
    QLineEdit* txtBenutzerID = nullptr;
    QLabel* lblPIN = nullptr;
    QLineEdit* txtPIN = nullptr;
};

// Makes the three rows on `dialog`, the first row's top at `oben` twips, a row every 360 twips.
inline void ZeilenAnlegen(QWidget* dialog, Zeilen& z, int oben)
{
    using modFenster::Twips;
    z.lblTeilnID = Beschriftung(dialog, "lblTeilnID", QStringLiteral("Teilnehmer ID:"), Twips(120, oben, 1035, 195));
    z.txtTeilnID = Feld(dialog, "txtTeilnID", Twips(1320, oben, 3375, 285), false);
    z.txtTeilnID->setMaxLength(12);
    z.lblBenutzerID =
        Beschriftung(dialog, "lblBenutzerID", QStringLiteral("Benutzer ID:"), Twips(120, oben + 360, 885, 195));
    z.txtBenutzerID = Feld(dialog, "txtBenutzerID", Twips(1320, oben + 360, 3375, 285), true);
    z.lblPIN = Beschriftung(dialog, "lblPIN", QStringLiteral("PIN:"), Twips(120, oben + 720, 315, 195));
    z.txtPIN = Feld(dialog, "txtPIN", Twips(1320, oben + 720, 3375, 285), true);
}

}  // namespace zugang
