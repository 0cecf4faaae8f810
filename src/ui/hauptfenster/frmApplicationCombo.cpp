// The combo boxes of the mask. An editable box stores its text when it is left, on Enter and on
// a choice from its list, once the text differs from the stored value; a list-only box stores
// every choice and runs the field's dependency rules. Both rename the instance node a field
// names, and both can show the second text of the chosen entry (a tax office's name and
// address) in another control of the mask.

#include "Conversion.h"
#include "FieldKeys.h"
#include "InfolabelHoehe.h"
#include "MaskBuilderHilfen.h"
#include "MaskPic.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "CheckDigits.h"
#include "modValidation.h"
#include "Prompt.h"
#include "SeenFlags.h"
#include "TextfeldPruefung.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMaskeFenster.h"

#include <optional>
#include <vector>

using namespace maskui;

namespace {

// The control row of the selected node whose field is the key, with the rows it fills.
struct Uebertragung {
    MaskenControl quelle;
    std::vector<MaskenControl> ziele;
    QString suffix;   // the source field's instance suffix
};

std::optional<Uebertragung> UebertragungZu(const QString& key)
{
    const int i = modMaske::ErmittleBKArrInd(modDaten::MaskenBaum().SelectedKey());
    if (i < 0)
        return std::nullopt;
    const BaumKnoten& k = modDaten::Maskentabelle()[i];
    const MaskenControl* quelle = nullptr;
    for (int r = 0; r < k.ControlCount() && quelle == nullptr; ++r) {
        if (k.Controls[static_cast<std::size_t>(r)].Variable == key)
            quelle = &k.Controls[static_cast<std::size_t>(r)];
    }
    if (quelle == nullptr || quelle->WriteTextToField.isEmpty())
        return std::nullopt;
    Uebertragung u{*quelle, {}, {}};
    QString name;
    modMaske::ZerlegeKey(key, name, u.suffix);
    for (int r = 0; r < k.ControlCount(); ++r) {
        const MaskenControl& c = k.Controls[static_cast<std::size_t>(r)];
        // The target's name without its instance suffix; a name without one is no fault here.
        if (modMaske::KeyOhneSuffix(c.Bezeichnung, true) == quelle->WriteTextToField)
            u.ziele.push_back(c);
    }
    return u;
}

// The second texts of the entries of the source's list whose text is the chosen one.
QStringList Zweittexte(std::int16_t liste, const QString& text)
{
    QStringList texte;
    const auto& eintraege = modDaten::ComboListe;
    for (std::size_t i = 0; i + 1 < eintraege.size(); ++i) {
        if (eintraege[i].ID == liste && eintraege[i].Text == text)
            texte.append(eintraege[i].Text1);
    }
    return texte;
}

// The tax-office selectors, whose empty choice empties the label that shows the office.
bool IstFinanzamtWahl(const QString& bezeichnung)
{
    static const QStringList namen{
        QStringLiteral("FA"), QStringLiteral("UFA"), QStringLiteral("K1FaAdresse"), QStringLiteral("E6FAAdresse"),
        QStringLiteral("FAEheg"), QStringLiteral("BetEinkGeFA"), QStringLiteral("E6EinkuenfteGBbFA1"),
        QStringLiteral("E6EinkuenfteLFbFA1"), QStringLiteral("E6EinkuenfteVVbFA1"), QStringLiteral("E6EinkuenfteSEbFA1"),
        QStringLiteral("EinkGwGeFA"), QStringLiteral("EinkLfGeFA"), QStringLiteral("EinkSaGeFA"), QStringLiteral("EinkVvMitFA")};
    // Compared without the instance suffix, so that the selectors on instance masks follow it too.
    return namen.contains(modMaske::KeyOhneSuffix(bezeichnung, true));
}

}  // namespace

void frmApplication::ACombo_Validate(int Index, bool& Cancel)
{
    QComboBox* combo = Pic()->ACombo[Index];
    const QString key = Tag(combo);
    const QString text = combo->currentText();
    const bool multi = IstMultiple(key);
    const vb::Variant gespeichert = LiesFeld(key, multi, QStringLiteral("ACombo_Validate 1"),
                                             QStringLiteral("ACombo_Validate 2"));
    if (modDaten::Beschaeftigt || !WertGeaendert(gespeichert, text))
        return;
    // Of the row the check reads only the list flag, which is off for every box of this array.
    const MaskenControl editierbar{};
    const modFeldValidierung::Textpruefung p =
        modFeldValidierung::PruefeCombo(vb::TextOf(modDaten::VariableValidationType.Item(key)), text, editierbar);
    if (p.abgelehnt) {
        Cancel = true;
        if (QLineEdit* e = combo->lineEdit(); e != nullptr && p.markieren)
            e->selectAll();
        vb::MsgBox(p.Meldung(), prompt::vbOKOnly | p.symbol, ProgramTitle(2014));
        return;
    }
    if (multi || !key.isEmpty())
        SchreibeFeld(key, multi, vb::Variant(text), QStringLiteral("ACombo_Validate 5"), QStringLiteral("ACombo_Validate 6"));
    if (!modDaten::MaskeWirdAufgebaut) {
        modDaten::AktMaske.Geaendert = true;
        modDaten::SetzeDatenGeaendert(true);
    }
    InstanzBeschriften(key, text);
    if (const auto u = UebertragungZu(key)) {
        const QString& suffix = u->suffix;
        for (const MaskenControl& ziel : u->ziele) {
            if (ziel.ControlType != ControlType::ComboBox || ziel.NurWerteAusListe)
                continue;
            for (const QString& text1 : Zweittexte(u->quelle.Combo, text)) {
                Pic()->ACombo[ziel.ControlIndex]->setEditText(text1);
                // The target's field takes the text too, on single masks as on instances.
                const QString zielFeld = modMaske::KeyOhneSuffix(ziel.Variable, true);
                const bool zielMulti = IstMultiple(ziel.Variable);
                SchreibeFeld(zielMulti ? zielFeld + suffix : zielFeld, zielMulti, vb::Variant(text1),
                             QStringLiteral("ACombo_Validate 7"), QStringLiteral("ACombo_Validate 7"));
            }
        }
    }
    modMaske::AktulisiereWertFormelFelder();
}

void frmApplication::ACombo_Click(int Index)
{
    bool cancel = false;
    ACombo_Validate(Index, cancel);
}

void frmApplication::AComboNurWerte_Click(int Index)
{
    if (modDaten::Beschaeftigt)
        return;
    QComboBox* combo = Pic()->AComboNurWerte[Index];
    const QString key = Tag(combo);
    const QString text = modMaske::ComboWert(combo);
    const bool multi = IstMultiple(key);
    SchreibeFeld(key, multi, vb::Variant(text), QStringLiteral("AComboNurWerte_Click 1"),
                 QStringLiteral("AComboNurWerte_Click 2"));
    if (!modDaten::MaskeWirdAufgebaut) {
        modDaten::AktMaske.Geaendert = true;
        modDaten::SetzeDatenGeaendert(true);
        if (!text.isEmpty())
            modMaske::SetzeGesehen(modDaten::AktMaske.Index);
    }
    InstanzBeschriften(key, text);
    if (const auto u = UebertragungZu(key)) {
        const QString& suffix = u->suffix;
        for (const MaskenControl& ziel : u->ziele) {
            if (ziel.ControlType == ControlType::InfoLabel) {
                QLabel* label = Pic()->AInfolabel[ziel.ControlIndex];
                if (IstFinanzamtWahl(u->quelle.Bezeichnung) && text.isEmpty())
                    label->clear();
                else
                    for (const QString& text1 : Zweittexte(u->quelle.Combo, text))
                        label->setText(text1);
                // An address needs more lines than the mask gives the note.
                NachTextErhoehen(label, ziel.CHeight, *Pic());
            } else if (ziel.ControlType == ControlType::TextBox) {
                for (const QString& text1 : Zweittexte(u->quelle.Combo, text)) {
                    QLineEdit* box = Pic()->ATextbox[ziel.ControlIndex];
                    QPalette p = box->palette();
                    p.setColor(QPalette::Text, QColor(0, 0, 255));
                    box->setPalette(p);
                    box->setText(text1);
                    const QString key2 = Tag(box);
                    if (IstMultiple(key2))
                        SchreibeFeld(modMaske::KeyOhneSuffix(ziel.Variable, true) + suffix, true, vb::Variant(text1),
                                     QStringLiteral("AComboNurWerte_Click 3"), QString());
                    else
                        SchreibeFeld(key2, false, vb::Variant(text1), QString(), QStringLiteral("AComboNurWerte_Click 4"));
                }
            }
        }
    }
    modValidation::ValidateField(Tag(combo));
    modMaske::AktulisiereWertFormelFelder();
}
