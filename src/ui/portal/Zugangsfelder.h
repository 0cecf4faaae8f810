#pragma once
// The caption and the entry box of the portal's access-data dialogs, placed in twips. Hidden
// boxes (user id, PIN) show "*" for each character.

#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

namespace zugang {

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
