// The field states of the shown mask and its buttons, and the refresh of its values and totals.

#include "MaskFensterFixture.h"

#include "Conversion.h"
#include "MaskBuilderHilfen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"

using namespace maskui;

namespace {

// Reads back the stored value of a key, choosing the multiple-field form with IstMultiple so that
// it reads the same slot that Speichere writes.
vb::Variant Gespeichert(const QString& key)
{
    return LiesFeld(key, IstMultiple(key), QStringLiteral("Test"), QStringLiteral("Test"));
}

// Writes through the same multiple-or-single choice as Gespeichert, so a value stored here can be
// read back there unchanged.
void Speichere(const QString& key, const vb::Variant& wert)
{
    SchreibeFeld(key, IstMultiple(key), wert, QStringLiteral("Test"), QStringLiteral("Test"));
}

TEST_F(MaskFensterTest, AFieldCanLookOpenAndStillBeDisabled)
{
    NeueMaske(QStringLiteral("T"), {Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 300)});
    // This entry goes into BetriebFelderAktiv, not FelderAktiv. The expectations below show that
    // this table only disables the box: it is neither read-only nor locked, and its caption stays
    // enabled.
    modDaten::BetriebFelderAktiv.SetItem(QStringLiteral("Namestpfl"), vb::Variant(0));
    Waehle(QStringLiteral("T"));
    QLineEdit* box = Pic().ATextbox[0];
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_FALSE(IstGesperrt(box));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(Pic().ATextboxLabel[0]->isEnabled());
}

TEST_F(MaskFensterTest, ADisabledFieldIsLockedAndEmptiedOnScreenAndInTheRegistry)
{
    NeueMaske(QStringLiteral("T"), {Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 300),
                                    Zeile(ControlType::CheckBox, QStringLiteral("Eheg"), QStringLiteral("Eheg"), 300, 700)});
    // Both values are stored before the mask is chosen, so the expectations can show that
    // disabling the fields also clears what was stored.
    Speichere(QStringLiteral("Namestpfl"), vb::Variant(QStringLiteral("Muster")));
    Speichere(QStringLiteral("Eheg"), vb::Variant(1));
    // A "0" in FelderAktiv takes the full path. The text box becomes read-only and empty, and its
    // caption is greyed. The check box is unchecked and disabled. Both stored values are cleared.
    modDaten::FelderAktiv.SetItem(QStringLiteral("Namestpfl"), vb::Variant(QStringLiteral("0")));
    modDaten::FelderAktiv.SetItem(QStringLiteral("Eheg"), vb::Variant(QStringLiteral("0")));
    Waehle(QStringLiteral("T"));
    EXPECT_TRUE(Pic().ATextbox[0]->isReadOnly());
    EXPECT_EQ(Pic().ATextbox[0]->text(), QString());
    EXPECT_FALSE(Pic().ATextboxLabel[0]->isEnabled());
    EXPECT_TRUE(vb::IsEmptyText(Gespeichert(QStringLiteral("Namestpfl"))));
    EXPECT_FALSE(Pic().ACheckbox[0]->isChecked());
    EXPECT_FALSE(Pic().ACheckbox[0]->isEnabled());
    EXPECT_FALSE(vb::CBool(Gespeichert(QStringLiteral("Eheg"))));
}

TEST_F(MaskFensterTest, ADisabledFieldOfInstanceTwoEmptiesOnlyThatInstance)
{
    // The test needs a second instance of Kind, because it disables only the "Kind|2" copy of the
    // field.
    modMaske::EnsureInstance(QStringLiteral("Kind"), {2});
    Speichere(QStringLiteral("NameKind|1"), vb::Variant(QStringLiteral("Berta")));
    Speichere(QStringLiteral("NameKind|2"), vb::Variant(QStringLiteral("Anna")));
    QString bezeichnung;
    // FelderAktiv is keyed by a control's Bezeichnung, not its variable. The key is therefore
    // taken from the control of instance 2 whose Variable is "NameKind|2".
    for (const MaskenControl& c : modDaten::Maskentabelle()[modMaske::ErmittleBKArrInd(QStringLiteral("Kind|2"))].Controls)
        if (c.Variable == QLatin1String("NameKind|2"))
            bezeichnung = c.Bezeichnung;
    // Stops the test if no such control was found, since every check after it would then prove
    // nothing.
    ASSERT_FALSE(bezeichnung.isEmpty());
    modDaten::FelderAktiv.SetItem(bezeichnung, vb::Variant(QStringLiteral("0")));
    Waehle(QStringLiteral("Kind|2"));
    EXPECT_TRUE(vb::IsEmptyText(Gespeichert(QStringLiteral("NameKind|2"))));
    // Instance 1 keeps "Berta": clearing a field touches only the instance whose field was
    // disabled.
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("NameKind|1"))), QStringLiteral("Berta"));
}

TEST_F(MaskFensterTest, TheTemplateOfARepeatableMaskIsLockedWithTheAddButtonInBold)
{
    // The log count from before the choice marks where the newly logged lines begin.
    const quint64 vorher = modDaten::ErrorLog.Added();
    Waehle(QStringLiteral("Kind"));
    const auto& akt = modDaten::AktMaske;
    // Without at least one text box, the loop below would pass without checking anything.
    ASSERT_GT(akt.AnzahlTextbox, 0);
    for (int i = 0; i < akt.AnzahlTextbox; ++i) {
        EXPECT_TRUE(IstGesperrt(Pic().ATextbox[i])) << i;
        EXPECT_EQ(Pic().ATextbox[i]->text(), QString());
    }
    for (int i = 0; i < akt.AnzahlCheckbox; ++i)
        EXPECT_FALSE(Pic().ACheckbox[i]->isEnabled()) << i;
    MaskBereich& b = Bereich();
    EXPECT_FALSE(b.cmd_Hinzufuegen->isHidden());
    EXPECT_TRUE(b.cmd_Hinzufuegen->font().bold());
    EXPECT_FALSE(b.cmd_Loeschen->isHidden());
    EXPECT_FALSE(b.cmd_Loeschen->isEnabled());
    // After the choice, ErstesControl points at the add button of the template.
    EXPECT_EQ(modDaten::ErstesControl.data(), b.cmd_Hinzufuegen);
    // No let of a field with an empty name on a template.
    for (quint64 i = vorher; i < modDaten::ErrorLog.Added(); ++i) {
        const QStringList& zeilen = modDaten::ErrorLog.Entries();
        for (const QString& z : zeilen)
            EXPECT_FALSE(z.contains(QStringLiteral("Property ZZZ_ "))) << z.toStdString();
    }
}

// The failure lines of lets of a field with an empty name since the given count.
QStringList LeereNamen(quint64 vorher)
{
    QStringList zeilen;
    const QStringList& alle = modDaten::ErrorLog.Entries();
    // Only the last neu lines are scanned. For example, with 10 entries and Added going from 5 to
    // 8, neu is 3 and indices 7 to 9 are checked. The start is clamped to 0 in case the list holds
    // fewer lines than neu.
    const quint64 neu = modDaten::ErrorLog.Added() - vorher;
    for (qsizetype i = std::max<qsizetype>(0, alle.size() - static_cast<qsizetype>(neu)); i < alle.size(); ++i)
        if (alle.at(i).contains(QStringLiteral("Property ZZZ_ ")))
            zeilen << alle.at(i);
    return zeilen;
}

TEST_F(MaskFensterTest, ADisabledComboOfATemplateEmptiesNoField)
{
    // Precondition: the combo's field must be a multiple field, because that is what makes the
    // template case apply here.
    ASSERT_TRUE(IstMultiple(QStringLiteral("NameKind")));
    NeueMaske(QStringLiteral("T"), {Zeile(ControlType::ComboBox, QStringLiteral("NameKind"), QStringLiteral("NameKind"), 3000, 300)},
              true);
    // This uses the number 0 where other tests use the text "0"; both forms disable the field.
    modDaten::FelderAktiv.SetItem(QStringLiteral("NameKind"), vb::Variant(0));
    const quint64 vorher = modDaten::ErrorLog.Added();
    Waehle(QStringLiteral("T"));
    EXPECT_TRUE(IstGesperrt(Pic().ACombo[0]));
    // No empty-name line was logged, so the disabled combo on the template tried to clear no
    // field.
    EXPECT_EQ(LeereNamen(vorher), QStringList());
}

TEST_F(MaskFensterTest, ADisabledControlWithoutAFieldIsLoggedAndTheOthersAreStillEmptied)
{
    NeueMaske(QStringLiteral("T"), {Zeile(ControlType::ComboBox, QStringLiteral("Verwaist"), QStringLiteral("Verwaist"), 3000, 300),
                                    Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 3000, 700)});
    // Removing the mapping leaves the combo with no field behind it, so clearing it fails and is
    // logged.
    modDaten::BezeichnungZuVariable.Remove(QStringLiteral("Verwaist"));
    Speichere(QStringLiteral("Namestpfl"), vb::Variant(QStringLiteral("Muster")));
    modDaten::FelderAktiv.SetItem(QStringLiteral("Verwaist"), vb::Variant(0));
    modDaten::FelderAktiv.SetItem(QStringLiteral("Namestpfl"), vb::Variant(0));
    const quint64 vorher = modDaten::ErrorLog.Added();
    Waehle(QStringLiteral("T"));
    const QStringList zeilen = LeereNamen(vorher);
    // One line for each run of the field states: the builder's and the click's.
    ASSERT_EQ(zeilen.size(), 2) << zeilen.join('\n').toStdString();
    for (const QString& z : zeilen)
        EXPECT_TRUE(z.contains(QStringLiteral("Error in MyCallByName with Property ZZZ_ SetzeAktivSichtbarAktMaskenFelder 6")))
            << z.toStdString();
    // The failure on the orphan combo does not stop the run: the text box after it is still
    // cleared.
    EXPECT_TRUE(vb::IsEmptyText(Gespeichert(QStringLiteral("Namestpfl"))));
}

TEST_F(MaskFensterTest, TheImportButtonAndThePositionsOfAddAndDeleteFollowTheNode)
{
    struct Fall {
        QString key;
        // A null QString also counts as empty, which the isEmpty checks below rely on.
        QString caption;   // "" when hidden
        int hinzu, loeschen;
    };
    modMaske::EnsureInstance(QStringLiteral("Betrieb"), {1});
    const Fall faelle[] = {{QStringLiteral("Ust"), QStringLiteral("Import U30-Jahreswerte"), 2160, 4080},
                           {QStringLiteral("Betrieb|1"), QStringLiteral("Import E1a"), 2160, 4080},
                           {QStringLiteral("PersDaten"), QString(), 1440, 3360}};
    MaskBereich& b = Bereich();
    for (const Fall& f : faelle) {
        // The node is made visible only when the tree lacks it, so that Waehle has a node to
        // choose.
        if (!modDaten::MaskenBaum().Exists(f.key))
            modMaske::MacheSichtbarKnoten(f.key);
        Waehle(f.key);
        EXPECT_EQ(b.cmdImport->isHidden(), f.caption.isEmpty()) << f.key.toStdString();
        if (!f.caption.isEmpty())
            EXPECT_EQ(b.cmdImport->text(), f.caption);
        // With the import button shown, both buttons sit 720 further right: 2160 against 1440, and
        // 4080 against 3360.
        EXPECT_EQ(Left(b.cmd_Hinzufuegen), f.hinzu) << f.key.toStdString();
        EXPECT_EQ(Left(b.cmd_Loeschen), f.loeschen) << f.key.toStdString();
    }
    // An instance: add in bold and delete enabled; a single mask: neither.
    Waehle(QStringLiteral("Betrieb|1"));
    EXPECT_FALSE(b.cmd_Loeschen->isHidden());
    EXPECT_TRUE(b.cmd_Loeschen->isEnabled());
    Waehle(QStringLiteral("PersDaten"));
    EXPECT_TRUE(b.cmd_Hinzufuegen->isHidden());
    EXPECT_TRUE(b.cmd_Loeschen->isHidden());
}

TEST_F(MaskFensterTest, AValueMissingFromTheListIsShownMarkedAndKept)
{
    Speichere(QStringLiteral("famstand"), vb::Variant(QStringLiteral("verpartnert seit gestern")));
    const quint64 vorher = modDaten::ErrorLog.Added();
    Waehle(QStringLiteral("PersDaten"));
    QComboBox* combo = nullptr;
    for (int i = 0; i < modDaten::AktMaske.AnzahlComboNurWerte; ++i)
        if (Tag(Pic().AComboNurWerte[i]) == QStringLiteral("famstand"))
            combo = Pic().AComboNurWerte[i];
    ASSERT_NE(combo, nullptr);
    // The stored value, which is not among the entries, is shown as an extra entry in the last
    // position.
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
    EXPECT_TRUE(combo->currentText().contains(QStringLiteral("nicht in der Liste")));
    // ComboWert returns the stored text itself, not the marked text that is displayed.
    EXPECT_EQ(modMaske::ComboWert(combo), QStringLiteral("verpartnert seit gestern"));
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("famstand"))), QStringLiteral("verpartnert seit gestern"));
    EXPECT_TRUE(modDaten::ErrorLog.Entries().join('\n').contains(QStringLiteral("WARNING in AComboNurWerteSetText")));
    EXPECT_GT(modDaten::ErrorLog.Added(), vorher);
    // Choosing another entry stores it as usual.
    Zeigen();
    // Once the window is shown, an ordinary change of index replaces the kept value with the
    // chosen entry's text.
    combo->setCurrentIndex(1);
    EXPECT_EQ(vb::TextOf(Gespeichert(QStringLiteral("famstand"))), combo->itemText(1));
}

// The first element of the array whose field key is the given one.
template <class W>
W* Element(const ControlArray<W>& elemente, int anzahl, const QString& key)
{
    // Missing indices are skipped with Exists. The first match is returned, or nullptr if none
    // matches, which callers assert against.
    for (int i = 0; i < anzahl; ++i)
        if (elemente.Exists(i) && Tag(elemente[i]) == key)
            return elemente[i];
    return nullptr;
}

TEST_F(MaskFensterTest, ARefreshShowsWhatTheRulesStoredBehindTheScreen)
{
    modMaske::EnsureInstance(QStringLiteral("Kind"), {2});
    struct Fall {
        QString knoten;
        QString text;   // a text box's field
        QString liste;  // a list-only combo's field, "" when the mask has none to test
    };
    const Fall faelle[] = {{QStringLiteral("PersDaten"), QStringLiteral("Namestpfl"), QStringLiteral("famstand")},
                           {QStringLiteral("Kind|2"), QStringLiteral("NameKind|2"), QString()}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knoten.toStdString());
        Waehle(f.knoten);
        const auto& akt = modDaten::AktMaske;
        QLineEdit* box = Element(Pic().ATextbox, akt.AnzahlTextbox, f.text);
        ASSERT_NE(box, nullptr);
        // The first bound check box, stored as the opposite of what it shows.
        QCheckBox* check = nullptr;
        // The loop stops at the first check box whose Tag is non-empty, meaning it is bound to a
        // field.
        for (int i = 0; i < akt.AnzahlCheckbox && check == nullptr; ++i)
            if (!Tag(Pic().ACheckbox[i]).isEmpty())
                check = Pic().ACheckbox[i];
        ASSERT_NE(check, nullptr);
        const bool vorher = check->isChecked();
        Speichere(f.text, vb::Variant(QStringLiteral("Hinterrücks")));
        // A multiple field stores the check box as "1" or an empty text, while a single field
        // stores a bool. Either way the stored value is the negation of vorher, so the refresh
        // must flip the box.
        Speichere(Tag(check), IstMultiple(Tag(check)) ? vb::Variant(vorher ? QString() : QStringLiteral("1"))
                                                      : vb::Variant(!vorher));
        QComboBox* combo = f.liste.isEmpty() ? nullptr : Element(Pic().AComboNurWerte, akt.AnzahlComboNurWerte, f.liste);
        if (!f.liste.isEmpty()) {
            ASSERT_NE(combo, nullptr);
            // More than two entries are required so that index 2 exists and differs from the first
            // entry.
            ASSERT_GT(combo->count(), 2);
            Speichere(f.liste, vb::Variant(combo->itemText(2)));
        }
        // Storing a value changes nothing on screen until the refresh runs.
        EXPECT_NE(box->text(), QStringLiteral("Hinterrücks"));
        modDaten::Beschaeftigt = true;
        // Beschaeftigt is set for this first refresh and cleared right after it, so the second
        // refresh below runs with the flag off.
        modMaske::AktualisiereMaske();
        modDaten::Beschaeftigt = false;
        EXPECT_EQ(box->text(), QStringLiteral("Hinterrücks"));
        EXPECT_EQ(check->isChecked(), !vorher);
        if (combo != nullptr) {
            EXPECT_EQ(combo->currentText(), combo->itemText(2));
            // An emptied list field leaves the shown entry as it is.
            Speichere(f.liste, vb::Variant());
            modMaske::AktualisiereMaske();
            EXPECT_EQ(combo->currentText(), combo->itemText(2));
        }
    }
}

TEST_F(MaskFensterTest, ARefreshOfTheComputedFieldsFormatsAmountsAndWaitsForBuildAndOpen)
{
    MaskenControl betrag = Zeile(ControlType::TextBox, QStringLiteral("EinkEheg"), QStringLiteral("EinkEheg"), 300, 300);
    // A value-formula field is filled by the refresh. With Waehrung also set, it is shown as an
    // amount.
    betrag.WertFormel = true;
    betrag.Waehrung = true;
    MaskenControl text = Zeile(ControlType::TextBox, QStringLiteral("Namestpfl"), QStringLiteral("Namestpfl"), 300, 700);
    text.WertFormel = true;
    MaskenControl eingabe = Zeile(ControlType::TextBox, QStringLiteral("Vornamestpfl"), QStringLiteral("Vornamestpfl"), 300, 1100);
    NeueMaske(QStringLiteral("T"), {betrag, text, eingabe});
    Waehle(QStringLiteral("T"));
    QLineEdit* b = Element(Pic().ATextbox, modDaten::AktMaske.AnzahlTextbox, QStringLiteral("EinkEheg"));
    QLineEdit* t = Element(Pic().ATextbox, modDaten::AktMaske.AnzahlTextbox, QStringLiteral("Namestpfl"));
    QLineEdit* e = Element(Pic().ATextbox, modDaten::AktMaske.AnzahlTextbox, QStringLiteral("Vornamestpfl"));
    ASSERT_TRUE(b != nullptr && t != nullptr && e != nullptr);
    Speichere(QStringLiteral("EinkEheg"), vb::Variant(1234.5));
    Speichere(QStringLiteral("Namestpfl"), vb::Variant(QStringLiteral("Muster")));
    Speichere(QStringLiteral("Vornamestpfl"), vb::Variant(QStringLiteral("Eva")));
    // While a client is opened, nothing is refreshed.
    modDaten::LadeVorgang = true;
    modMaske::AktulisiereWertFormelFelder();
    modDaten::LadeVorgang = false;
    EXPECT_EQ(b->text(), QString());
    EXPECT_EQ(t->text(), QString());
    modMaske::AktulisiereWertFormelFelder();
    // 1234.5 becomes "1.234,50": a dot groups the thousands, a comma separates the decimals, and
    // there are always two decimal places.
    EXPECT_EQ(b->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(t->text(), QStringLiteral("Muster"));
    // An input field is not the refresh's business.
    EXPECT_EQ(e->text(), QString());
}

// An engine whose run gives fixed results, for the status-bar totals.
class FesteBerechnung : public clsBerechnung {
public:
    using clsBerechnung::clsBerechnung;
    // Public inputs to the override. The test sets them before handing over the engine.
    double einkommen = 0, nachzahlung = 0, nichtFestsetzbar = 0;

protected:
    // Ignores its bool and copies the three fixed numbers into the results, so the status bar
    // shows exactly these values.
    void BerechnungVarianten(bool) override
    {
        VerstEinkEcht = einkommen;
        SteuerNachzahlung = nachzahlung;
        BAOnichtfestsetzbar = nichtFestsetzbar;
    }
};

// s1 and s2 are the texts expected in the S1 and S2 panels for the three fixed results.
struct SummenFall {
    double einkommen, nachzahlung, nichtFestsetzbar;
    const char* s1;
    const char* s2;
};

class Statusleiste : public MaskFensterTest, public ::testing::WithParamInterface<SummenFall> {};

TEST_P(Statusleiste, ShowsIncomeAndTaxInCentsRoundedAsOnTheNotice)
{
    const SummenFall& f = GetParam();
    auto engine = std::make_unique<FesteBerechnung>(modDaten::AktuelleEingabefelder());
    engine->einkommen = f.einkommen;
    engine->nachzahlung = f.nachzahlung;
    engine->nichtFestsetzbar = f.nichtFestsetzbar;
    // The engine is moved in, so it belongs to modDaten from this point on.
    modDaten::SetzeBerechnung(std::move(engine));
    modMaske::AktualisiereStatusleiste(false);
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S1")), QString::fromUtf8(f.s1));
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S2")), QString::fromUtf8(f.s2));
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S3")), QStringLiteral("0,00"));
    EXPECT_EQ(fenster->PanelText(QStringLiteral("S1t")), QStringLiteral("  Einkommen"));
}

// The second case shows S2 as the back payment minus the non-assessable amount: 1000 minus 20
// gives "980,00". At 0.125, the half cent rounds up to "0,13".
INSTANTIATE_TEST_SUITE_P(Faelle, Statusleiste,
                         ::testing::Values(SummenFall{12345.6, 0, 0, "12.345,60", "0,00"},
                                           SummenFall{0, 1000, 20, "0,00", "980,00"},
                                           SummenFall{0, -250, 0, "0,00", "-250,00"},
                                           // Half a cent goes up, by the decimal value.
                                           SummenFall{2.675, 0, 0, "2,68", "0,00"},
                                           SummenFall{0.125, 0, 0, "0,13", "0,00"}));

}  // namespace
