/*
 * Keeps one set of rules for each watched line edit or list, in a hash keyed by the object the
 * filter sits on. Each setter registers the box on first use and sets one rule, and the one event
 * filter reads these rules on focus and Enter events. An entry leaves the hash when its object is
 * destroyed.
 */
#include "BelegEingabe.h"

#include "BelegErfassung.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

BelegEingabe::BelegEingabe(QObject* parent)
    : QObject(parent)
{
}

// Looks up or creates the box's rule. The filter and the cleanup connection are added only the
// first time, so several setters on one box share one entry and one filter.
BelegEingabe::Regel& BelegEingabe::RegelFuer(QWidget* box)
{
    // The filter sits on the box's own line edit: an editable list receives its keys there.
    QObject* ziel = box;
    if (auto* combo = qobject_cast<QComboBox*>(box); combo != nullptr && combo->lineEdit() != nullptr)
        ziel = combo->lineEdit();
    if (!regeln_.contains(ziel)) {
        ziel->installEventFilter(this);
        // Without this removal the stale pointer would stay as a key, and an object later built at
        // the same address would find the old rules.
        connect(ziel, &QObject::destroyed, this, [this, ziel] { regeln_.remove(ziel); });
    }
    return regeln_[ziel];
}

void BelegEingabe::GanzWaehlen(QWidget* box)
{
    RegelFuer(box).ganz = true;
}

void BelegEingabe::Preis(QLineEdit* box)
{
    RegelFuer(box).preis = true;
}

void BelegEingabe::BeiEnter(QWidget* box, std::function<void()> aktion)
{
    RegelFuer(box).enter = std::move(aktion);
}

void BelegEingabe::EnterSchlucken(QWidget* box)
{
    RegelFuer(box).enterSchlucken = true;
}

bool BelegEingabe::eventFilter(QObject* watched, QEvent* event)
{
    // Events of objects without a rule pass through untouched.
    const auto r = regeln_.constFind(watched);
    if (r == regeln_.cend())
        return false;
    // For an editable list the watched object is its line edit, so the cast succeeds. For a plain
    // list it is null, and the text rules are skipped.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (r->ganz && edit != nullptr)
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        break;
    case QEvent::FocusOut:
        if (r->preis && edit != nullptr)
            edit->setText(modMaske::PreisFormatiert(edit->text()));
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        // Swallowing wins over an action: a box that has both never runs its action.
        if (r->enterSchlucken)
            return true;
        if (r->enter) {
            if (r->preis && edit != nullptr)
                edit->setText(modMaske::PreisFormatiert(edit->text()));
            // The action runs from a copy, so an action that changes the rules does not destroy
            // the function while it runs.
            const auto aktion = r->enter;
            aktion();
            return true;
        }
        // Enter in a box without either Enter rule goes on to the box as usual.
        break;
    }
    default: break;
    }
    return false;
}

// Puts each caption in row 0 above its box in row 1, one column per pair; the last box's column
// stretches three times as much as the others. With an empty list nothing is placed and 0 is
// returned.
int BelegFelderAnordnen(QGridLayout* g, QWidget* eltern, const BelegFelder& felder)
{
    const QFontMetrics fm(eltern->font());
    int spalte = 0;
    for (const auto& [caption, feld] : felder) {
        feld->setParent(eltern);
        auto* l = new QLabel(QString::fromUtf8(caption), eltern);
        l->setBuddy(feld);
        g->addWidget(l, 0, spalte);
        g->addWidget(feld, 1, spalte);
        g->setColumnStretch(spalte, feld == felder.last().second ? 3 : 1);
        ++spalte;
        const QString name = feld->objectName();
        // The width rule goes by the box's object name: a name containing Datum, Preis or Wertbetr
        // gets room for a sample amount plus 12 pixels.
        if (name.contains(QLatin1String("Datum")) || name.contains(QLatin1String("Preis")) ||
            name.contains(QLatin1String("Wertbetr")))
            feld->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00.000.000,00")) + 12);
        if (auto* c = qobject_cast<QComboBox*>(feld); c != nullptr && !c->isEditable()) {
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            c->setMinimumContentsLength(18);
        }
    }
    return spalte;
}
