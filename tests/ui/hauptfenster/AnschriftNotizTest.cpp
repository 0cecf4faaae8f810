// The note under a tax-office selector: every shipped mask that shows the chosen office's name
// and address there, with the offices of the longest names and the longest address, each chosen
// by typing in the selector as a user does. The note shows every line of the address (a long
// office name wrapped between words) and covers no other element of the mask. With
// PELLINOR_SCREENSHOT_DIR set (a run on a real display), each case leaves a picture there.

#include "MaskFensterFixture.h"

#include "InstanceAdd.h"
#include "TreeNodes.h"

#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>

using namespace maskui;

namespace {

// A mask whose office selector writes the office's second text into a note.
struct NotizMaske {
    QString name;
    QString auswahl;   // the selector's control name, without instance suffix
    QString notiz;     // the note's control name, without instance suffix
    std::int16_t liste = 0;
};

QList<NotizMaske> MaskenMitAnschriftNotiz()
{
    QList<NotizMaske> masken;
    for (int i = 0; i < modDaten::Maskentabelle().Count(); ++i) {
        const BaumKnoten& k = modDaten::Maskentabelle()[i];
        if (k.Name.contains(QLatin1Char('|')))
            continue;
        for (const MaskenControl& quelle : k.Controls) {
            if (quelle.ControlType != ControlType::ComboBox || quelle.WriteTextToField.isEmpty())
                continue;
            for (const MaskenControl& ziel : k.Controls)
                if (ziel.ControlType == ControlType::InfoLabel &&
                    modMaske::KeyOhneSuffix(ziel.Bezeichnung, true) == quelle.WriteTextToField)
                    masken.append({k.Name, modMaske::KeyOhneSuffix(quelle.Bezeichnung, true), quelle.WriteTextToField,
                                   quelle.Combo});
        }
    }
    return masken;
}

// The entries of the list whose second text is longest: the two with the longest first line (the
// office's name, which may wrap) and the one longest as a whole.
QList<ComboEintrag> LaengsteEintraege(std::int16_t liste)
{
    QList<ComboEintrag> eintraege;
    for (const ComboEintrag& e : modDaten::ComboListe)
        if (e.ID == liste && !e.Text.isEmpty() && !e.Text1.isEmpty())
            eintraege.append(e);
    const auto name = [](const ComboEintrag& e) { return e.Text1.section(QStringLiteral("\r\n"), 0, 0).size(); };
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [&](const ComboEintrag& a, const ComboEintrag& b) { return name(a) > name(b); });
    QList<ComboEintrag> wahl = eintraege.mid(0, 2);
    const auto ganz = std::max_element(eintraege.begin(), eintraege.end(), [](const ComboEintrag& a, const ComboEintrag& b) {
        return a.Text1.size() < b.Text1.size();
    });
    if (ganz != eintraege.end() && std::none_of(wahl.begin(), wahl.end(), [&](const ComboEintrag& e) { return e.Text == ganz->Text; }))
        wahl.append(*ganz);
    return wahl;
}

QString Name(const QWidget* w)
{
    return QStringLiteral("%1(%2) \"%3\"").arg(ArrayName(w), QString::number(ArrayIndex(w)), Tag(w));
}

// Chooses the entry as a user does with the keyboard: Home to the list's first entry, then Down
// until the entry shows.
void WaehleMitTasten(QComboBox* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < box->count() && box->currentText() != text; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

class AnschriftNotizTest : public MaskFensterMitAntwortenTest {
protected:
    void SetUp() override
    {
        MaskFensterMitAntwortenTest::SetUp();
        Zeigen();
    }

    // Shows the mask, its first instance where it repeats.
    void Oeffne(const QString& name)
    {
        QString key = name;
        const modMaske::InstanceOwner owner = modMaske::OwnerOf(name);
        if (owner.depth > 0)
            key = modMaske::EnsureInstance(name, QList<int>(owner.depth, 1));
        else if (!modDaten::MaskenBaum().Exists(key))
            modMaske::MacheSichtbarKnoten(key);
        Waehle(key);
    }

    // The shown mask's element of the control name (without instance suffix).
    QWidget* Element(const QString& name)
    {
        const BaumKnoten& k = modDaten::Maskentabelle()[modDaten::AktMaske.Index];
        for (const MaskenControl& c : k.Controls) {
            if (modMaske::KeyOhneSuffix(c.Bezeichnung, true) != name)
                continue;
            if (c.ControlType == ControlType::InfoLabel)
                return Pic().AInfolabel[c.ControlIndex];
            if (c.ControlType == ControlType::CheckBox)
                return Pic().ACheckbox[c.ControlIndex];
            if (c.ControlType == ControlType::ComboBox)
                return c.NurWerteAusListe ? static_cast<QWidget*>(Pic().AComboNurWerte[c.ControlIndex])
                                          : static_cast<QWidget*>(Pic().ACombo[c.ControlIndex]);
        }
        return nullptr;
    }

    void Foto(const QString& name)
    {
        const QString ordner = qEnvironmentVariable("PELLINOR_SCREENSHOT_DIR");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        QTest::qWait(100);
        fenster->screen()->grabWindow(0).save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

TEST_F(AnschriftNotizTest, TheChosenOfficesWholeAddressShowsInItsNoteClearOfTheOtherElements)
{
    const QList<NotizMaske> masken = MaskenMitAnschriftNotiz();
    // The masks of the return, the partnerships and the annexes that name an office.
    ASSERT_GE(masken.size(), 13);

    // A partner, ticked on the personal data, opens the partner's office to a choice.
    Oeffne(QStringLiteral("PersDaten"));
    auto* partner = qobject_cast<QCheckBox*>(Element(QStringLiteral("Eheg")));
    ASSERT_NE(partner, nullptr);
    Bereich().ZeigeFeld(partner);
    QTest::mouseClick(partner, Qt::LeftButton, {}, QPoint(6, partner->height() / 2));
    ASSERT_TRUE(partner->isChecked());

    QStringList fehler;
    int faelle = 0;
    for (const NotizMaske& m : masken) {
        const QList<ComboEintrag> aemter = LaengsteEintraege(m.liste);
        ASSERT_EQ(aemter.size(), 3) << m.name.toStdString();
        for (const ComboEintrag& amt : aemter) {
            Oeffne(m.name);
            auto* auswahl = qobject_cast<QComboBox*>(Element(m.auswahl));
            auto* notiz = qobject_cast<QLabel*>(Element(m.notiz));
            ASSERT_NE(auswahl, nullptr) << m.name.toStdString();
            ASSERT_NE(notiz, nullptr) << m.name.toStdString();
            const QString fall = m.name + QStringLiteral(" / ") + amt.Text + QStringLiteral(": ");
            ++faelle;

            Bereich().ZeigeFeld(auswahl);
            if (!auswahl->isEnabled())
                fehler << fall + QStringLiteral("die Auswahl ist gesperrt");
            auswahl->setFocus(Qt::TabFocusReason);
            WaehleMitTasten(auswahl, amt.Text);
            if (auswahl->currentText() != amt.Text) {
                fehler << fall + QStringLiteral("mit den Tasten gewählt ist \"%1\"").arg(auswahl->currentText());
                continue;
            }
            if (notiz->text() != amt.Text1) {
                fehler << fall + QStringLiteral("die Notiz zeigt \"%1\"").arg(notiz->text());
                continue;
            }
            if (!notiz->isVisibleTo(&Pic()))
                fehler << fall + QStringLiteral("die Notiz ist verborgen");

            // Every line shows, the name wrapped between its words.
            const QFontMetrics fm(notiz->font());
            const int noetig =
                fm.boundingRect(QRect(0, 0, notiz->width(), 100000), Qt::TextWordWrap, notiz->text()).height();
            if (notiz->height() < noetig)
                fehler << fall + QStringLiteral("die Notiz ist %1 Pixel hoch, ihr Text braucht %2")
                                     .arg(notiz->height())
                                     .arg(noetig);
            for (const QString& wort : notiz->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(wort) > notiz->width())
                    fehler << fall + QStringLiteral("\"%1\" ist breiter als die Notiz").arg(wort);

            // Clear of everything else the mask shows, and inside its frame.
            const QRect hier = Pic().AufFlaeche(*notiz);
            for (QWidget* w : Pic().Elemente()) {
                if (w == notiz || !w->isVisibleTo(&Pic()))
                    continue;
                if (w->isAncestorOf(notiz)) {
                    const QRect innen = w->contentsRect().translated(Pic().AufFlaeche(*w).topLeft());
                    if (!innen.contains(hier))
                        fehler << fall + QStringLiteral("die Notiz reicht über ihren Rahmen %1").arg(Name(w));
                    continue;
                }
                if (Pic().AufFlaeche(*w).intersects(hier))
                    fehler << fall + QStringLiteral("die Notiz liegt über %1").arg(Name(w));
            }
            Bereich().ZeigeFeld(notiz);
            Foto(QStringLiteral("anschrift-%1-%2").arg(m.name, amt.Text.left(2)));
        }
    }
    EXPECT_GE(faelle, 39);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

// The empty entry empties the note and gives it back the mask's height.
TEST_F(AnschriftNotizTest, TheEmptyEntryEmptiesTheNoteAndItsHeightGoesBack)
{
    Oeffne(QStringLiteral("Miteigentum"));
    auto* auswahl = qobject_cast<QComboBox*>(Element(QStringLiteral("EinkVvMitFA")));
    auto* notiz = qobject_cast<QLabel*>(Element(QStringLiteral("EinkVvMitFAAnschrift")));
    ASSERT_NE(auswahl, nullptr);
    ASSERT_NE(notiz, nullptr);
    const int leer = notiz->height();
    auswahl->setFocus(Qt::TabFocusReason);
    // An office whose name wraps and whose street a source shows: more lines than the note holds.
    QTest::keyClicks(auswahl, QStringLiteral("03"));
    ASSERT_TRUE(auswahl->currentText().startsWith(QStringLiteral("03 - ")));
    EXPECT_GT(notiz->height(), leer);
    QTest::keyClick(auswahl, Qt::Key_Home);
    ASSERT_EQ(auswahl->currentIndex(), 0);
    EXPECT_EQ(notiz->text(), QString());
    EXPECT_EQ(notiz->height(), leer);
}

}  // namespace
