#pragma once
// The caption and the entry box of the portal's access-data dialogs, placed in twips. Hidden
// boxes (user id, PIN) show "*" for each character.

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

}  // namespace zugang
