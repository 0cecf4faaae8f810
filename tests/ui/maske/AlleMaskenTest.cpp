// Every shipped mask, and the first instance of every repeatable mask, built from the shipped
// mask database on the main window: the builder logs no error, no caption starts left of the
// mask area or lies over another visible element in the program's font, every element stays
// within the area's width, clear of the others, so that no mask scrolls sideways, and the tab
// key follows the rows.

#include "MaskFensterFixture.h"

#include "InstanceAdd.h"
#include "TreeNodes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace maskui;

namespace {

// Where an element lies on the mask area, in twips (the units the masks are laid out in, so
// that two rows that only touch do not overlap by a rounded pixel).
QRect AufFlaeche(const QWidget* w, const MaskPic& pic)
{
    int x = Left(w);
    int y = Top(w);
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != &pic; p = p->parentWidget()) {
        x += Left(p);
        y += Top(p);
    }
    return QRect(x, y, Width(w), Height(w));
}

// The captions of the shown mask with the element they belong to.
struct Beschriftung {
    QWidget* caption;
    QWidget* eigenes;
    QString name;
};

// What stays free beside a caption's text, in twips.
constexpr int kLuft = 45;

QList<Beschriftung> Beschriftungen(MaskPic& pic)
{
    const auto& akt = modDaten::AktMaske;
    QList<Beschriftung> b;
    for (int i = 0; i < akt.AnzahlTextbox; ++i)
        b.append({pic.ATextboxLabel[i], pic.ATextbox[i], QStringLiteral("ATextboxLabel(%1)").arg(i)});
    for (int i = 0; i < akt.AnzahlCombo; ++i)
        b.append({pic.AComboLabel[i], pic.ACombo[i], QStringLiteral("AComboLabel(%1)").arg(i)});
    for (int i = 0; i < akt.AnzahlComboNurWerte; ++i)
        b.append({pic.AComboNurWerteLabel[i], pic.AComboNurWerte[i], QStringLiteral("AComboNurWerteLabel(%1)").arg(i)});
    for (int i = 0; i < akt.AnzahlCheckbox; ++i)
        b.append({pic.ACheckbox[i], nullptr, QStringLiteral("ACheckbox(%1)").arg(i)});
    return b;
}

// The elements of the shown mask, hidden or not (a rule may show them later), with or without the
// caption labels of the text and combo boxes.
QList<QWidget*> Elemente(MaskPic& pic, bool mitBeschriftungen = true)
{
    const auto& akt = modDaten::AktMaske;
    QList<QWidget*> e;
    auto dazu = [&](QWidget* element, QWidget* beschriftung) {
        e << element;
        if (mitBeschriftungen)
            e << beschriftung;
    };
    for (int i = 0; i < akt.AnzahlTextbox; ++i)
        dazu(pic.ATextbox[i], pic.ATextboxLabel[i]);
    for (int i = 0; i < akt.AnzahlCombo; ++i)
        dazu(pic.ACombo[i], pic.AComboLabel[i]);
    for (int i = 0; i < akt.AnzahlComboNurWerte; ++i)
        dazu(pic.AComboNurWerte[i], pic.AComboNurWerteLabel[i]);
    for (int i = 0; i < akt.AnzahlCheckbox; ++i)
        e << pic.ACheckbox[i];
    for (int i = 0; i < akt.AnzahlInfolabel; ++i)
        e << pic.AInfolabel[i];
    return e;
}

QString Name(const QWidget* w)
{
    return QStringLiteral("%1(%2) \"%3\"").arg(ArrayName(w)).arg(ArrayIndex(w)).arg(Tag(w));
}

// A caption's text as it is drawn: a check box's caption starts after its box, and a caption
// label's text ends where its text ends.
QRect TextFlaeche(const Beschriftung& b, const MaskPic& pic)
{
    QRect r = AufFlaeche(b.caption, pic);
    if (auto* box = qobject_cast<QCheckBox*>(b.caption)) {
        const int text = Twips(QFontMetrics(box->font()).horizontalAdvance(box->text()));
        r = box->layoutDirection() == Qt::RightToLeft ? QRect(r.left(), r.top(), text, r.height())
                                                      : QRect(r.left() + r.width() - text, r.top(), text, r.height());
    }
    // A caption is one line high; the row below starts lower than its control.
    r.setHeight(Twips(QFontMetrics(b.caption->font()).height()) - 30);
    return r;
}

// The keys: every mask record, with the first instance in place of a repeatable mask.
QStringList AlleMaskenKeys()
{
    QStringList keys;
    for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i) {
        // A copy: making instances adds records.
        const QString name = modDaten::Maskentabelle()[i].Name;
        if (name.contains(QLatin1Char('|')))
            continue;
        const modMaske::InstanceOwner owner = modMaske::OwnerOf(name);
        QString key = name;
        if (owner.depth > 0) {
            QList<int> nummern(owner.depth, 1);
            key = modMaske::EnsureInstance(name, nummern);
        } else if (!modDaten::MaskenBaum().Exists(key)) {
            modMaske::MacheSichtbarKnoten(key);
        }
        keys.append(key);
    }
    return keys;
}

TEST_F(MaskFensterTest, EveryShippedMaskBuildsWithItsCaptionsInsideTheAreaAndClearOfOtherElements)
{
    const QStringList keys = AlleMaskenKeys();
    ASSERT_GE(keys.size(), 120);

    QStringList fehler;
    for (const QString& key : keys) {
        const int vorher = modDaten::ErrorLog.Count();
        modDaten::ErrorLog.Clear();
        (void)vorher;
        Waehle(key);
        for (const QString& zeile : modDaten::ErrorLog.Entries())
            if (zeile.contains(QStringLiteral("Error in modMaske.MaskeAufbauen")))
                fehler << key + QStringLiteral(": ") + zeile;
        MaskPic& pic = Pic();
        const QList<QWidget*> elemente = Elemente(pic);
        for (const Beschriftung& b : Beschriftungen(pic)) {
            if (b.caption->isHidden() || QFontMetrics(b.caption->font()).horizontalAdvance(
                                             qobject_cast<QLabel*>(b.caption) ? qobject_cast<QLabel*>(b.caption)->text()
                                                                              : qobject_cast<QCheckBox*>(b.caption)->text()) == 0)
                continue;
            const QRect text = TextFlaeche(b, pic);
            if (text.left() < 0)
                fehler << QStringLiteral("%1: %2 beginnt links der Maske").arg(key, Name(b.caption));
            for (QWidget* anderes : elemente) {
                if (anderes == b.caption || anderes == b.eigenes || anderes->isHidden())
                    continue;
                // A caption that touches the box before it ("KZ 215" at the edge of KZ 210's
                // box) reads as that box's: three pixels stay free on either side.
                if (text.adjusted(-kLuft, 0, kLuft, 0).intersects(AufFlaeche(anderes, pic)))
                    fehler << QStringLiteral("%1: %2 %3 liegt über %4").arg(key, Name(b.caption), b.name, Name(anderes));
            }
        }
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The masks are laid out for the fixed area: every element and caption ends inside its width (a
// mask reaching past it widens the area and scrolls sideways), no two input elements or notes
// cover each other, and a note's wrapped text fits its height.
TEST_F(MaskFensterTest, EveryShippedMaskFitsTheAreaWidthWithItsElementsApart)
{
    const QStringList keys = AlleMaskenKeys();
    ASSERT_GE(keys.size(), 120);

    QStringList fehler;
    for (const QString& key : keys) {
        Waehle(key);
        MaskPic& pic = Pic();
        QList<QWidget*> alle = Elemente(pic);
        for (int i = 0; i < modDaten::AktMaske.AnzahlFrame; ++i)
            alle << pic.AFrame[i];
        for (const QWidget* w : alle) {
            const QRect r = AufFlaeche(w, pic);
            if (r.x() + r.width() > kFlaecheBreite)
                fehler << QStringLiteral("%1: %2 endet bei %3, die Fläche bei %4")
                              .arg(key, Name(w))
                              .arg(r.x() + r.width())
                              .arg(kFlaecheBreite);
        }
        if (pic.width() != Px(kFlaecheBreite))
            fehler << QStringLiteral("%1: die Fläche ist %2 Pixel breit statt %3").arg(key).arg(pic.width()).arg(Px(kFlaecheBreite));

        // The input elements and notes, empty ones too (an office's address fills its note
        // when the office is chosen).
        const QList<QWidget*> eingaben = Elemente(pic, false);
        for (qsizetype i = 0; i < eingaben.size(); ++i)
            for (qsizetype j = i + 1; j < eingaben.size(); ++j)
                if (AufFlaeche(eingaben[i], pic).intersects(AufFlaeche(eingaben[j], pic)))
                    fehler << QStringLiteral("%1: %2 und %3 überdecken sich").arg(key, Name(eingaben[i]), Name(eingaben[j]));
        for (int i = 0; i < modDaten::AktMaske.AnzahlInfolabel; ++i) {
            QLabel* note = pic.AInfolabel[i];
            if (note->text().isEmpty())
                continue;
            const int noetig = QFontMetrics(note->font())
                                   .boundingRect(QRect(0, 0, note->width(), 100000), Qt::TextWordWrap, note->text())
                                   .height();
            if (noetig > note->height())
                fehler << QStringLiteral("%1: %2 braucht %3 Pixel Höhe, hat %4").arg(key, Name(note)).arg(noetig).arg(note->height());
        }
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The room a combo box gives the text of its chosen entry: its line edit less the two pixels it
// keeps free on either side, or, in a box without one, the field its label is drawn in less one
// pixel on either side.
int TextRaum(QComboBox* c)
{
    if (c->lineEdit() != nullptr)
        return c->lineEdit()->width() - 4;
    QStyleOptionComboBox o;
    o.initFrom(c);
    return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width() - 2;
}

// Every combo box of every shipped mask shows its entries whole. The open list is as wide as its
// widest entry. The closed box shows each entry it can choose whole where the mask leaves room
// beside it ("Verheiratet/Eingetragene …" was cut, the tax office "…Schwec"); where the next
// element or the edge of its frame or of the area stands closer than the entry needs, the box
// reaches up to it and names the chosen entry whole in its tooltip.
TEST_F(MaskFensterTest, EveryShippedMasksListsShowTheirEntriesWhole)
{
    Zeigen();
    const QStringList keys = AlleMaskenKeys();
    ASSERT_GE(keys.size(), 120);
    // What stays free between a box and the element after it, in twips.
    constexpr int kAbstand = 90;

    QStringList fehler;
    int kisten = 0;
    for (const QString& key : keys) {
        Waehle(key);
        MaskPic& pic = Pic();
        QList<QComboBox*> listen;
        for (int i = 0; i < modDaten::AktMaske.AnzahlCombo; ++i)
            listen << pic.ACombo[i];
        for (int i = 0; i < modDaten::AktMaske.AnzahlComboNurWerte; ++i)
            listen << pic.AComboNurWerte[i];
        QList<QWidget*> andere = Elemente(pic);
        for (int i = 0; i < modDaten::AktMaske.AnzahlFrame; ++i)
            andere << pic.AFrame[i];
        for (QComboBox* c : listen) {
            ++kisten;
            const QRect box = AufFlaeche(c, pic);
            // The edge of what holds the box: its frame, or the area.
            const int rand = c->parentWidget() == &pic ? kFlaecheBreite
                                                       : AufFlaeche(c->parentWidget(), pic).right() + 1;
            const int vorher = c->currentIndex();
            const QString vorherText = c->currentText();
            // Chosen by code: nothing is stored, no rule runs.
            modDaten::Beschaeftigt = true;
            for (int j = 0; j < c->count(); ++j) {
                const QString text = c->itemText(j);
                c->setCurrentIndex(j);
                const int fehlt = c->fontMetrics().horizontalAdvance(text) - TextRaum(c);
                if (fehlt <= 0)
                    continue;
                // Cut: the box may not grow, and its tooltip holds the text.
                const QRect weiter = box.adjusted(0, 0, Twips(fehlt) + kAbstand, 0);
                bool eng = weiter.right() + 1 > rand;
                for (QWidget* w : andere)
                    eng = eng || (w != c && !w->isAncestorOf(c) && AufFlaeche(w, pic).intersects(weiter));
                if (!eng)
                    fehler << QStringLiteral("%1: %2 zeigt \"%3\" nicht ganz, %4 Pixel fehlen, daneben ist Platz")
                                  .arg(key, Name(c), text)
                                  .arg(fehlt);
                if (c->toolTip() != text)
                    fehler << QStringLiteral("%1: %2 zeigt \"%3\" nicht ganz, der Tooltip sagt \"%4\"")
                                  .arg(key, Name(c), text, c->toolTip());
            }
            if (c->count() > 0) {
                c->showPopup();
                QAbstractItemView* liste = c->view();
                for (int j = 0; j < c->count(); ++j) {
                    const int noetig = liste->sizeHintForIndex(c->model()->index(j, 0)).width();
                    if (noetig > liste->viewport()->width())
                        fehler << QStringLiteral("%1: %2 offen zeigt \"%3\" nicht ganz: %4 Pixel, hat %5")
                                      .arg(key, Name(c), c->itemText(j))
                                      .arg(noetig)
                                      .arg(liste->viewport()->width());
                }
                c->hidePopup();
            }
            c->setCurrentIndex(vorher);
            if (c->isEditable())
                c->setEditText(vorherText);
            modDaten::Beschaeftigt = false;
        }
    }
    // The 48 combo rows of the shipped masks.
    EXPECT_GE(kisten, 48);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The tab key walks a mask's input elements in its rows, from top to bottom and, within a row,
// from left to right. Two elements are in one row where their tops lie less than a row apart. A
// group of the same questions beside the first (the second proof of a child's disability) comes
// after the whole first one: the walk may go back up only into a column right of all it passed.
TEST_F(MaskFensterTest, EveryShippedMaskTabsThroughItsRowsInReadingOrder)
{
    const QStringList keys = AlleMaskenKeys();
    ASSERT_GE(keys.size(), 120);
    constexpr int kZeile = 200;

    QStringList fehler;
    for (const QString& key : keys) {
        Waehle(key);
        MaskPic& pic = Pic();
        const QList<QWidget*> eingaben = Elemente(pic, false);
        QList<QWidget*> folge;
        for (QWidget* w : pic.TabFolge())
            if (w->focusPolicy() != Qt::NoFocus && eingaben.contains(w))
                folge.append(w);
        int rechtsteKante = folge.isEmpty() ? 0 : AufFlaeche(folge[0], pic).right();
        for (qsizetype i = 1; i < folge.size(); ++i) {
            const QRect a = AufFlaeche(folge[i - 1], pic);
            const QRect b = AufFlaeche(folge[i], pic);
            const bool neueGruppe = b.x() > rechtsteKante;
            rechtsteKante = std::max(rechtsteKante, b.right());
            const bool weiter = neueGruppe || b.y() - a.y() >= kZeile || (std::abs(b.y() - a.y()) < kZeile && b.x() > a.x());
            if (!weiter)
                fehler << QStringLiteral("%1: %2 kommt nach %3").arg(key, Name(folge[i]), Name(folge[i - 1]));
        }
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
