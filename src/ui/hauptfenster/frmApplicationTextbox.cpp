// The text boxes of the mask: the check of the typed text by the field's validation type and
// limits, its German messages, storing the value by name, the modified flags, the captions of
// instance nodes that follow a field, and the small events (focus, Enter, label click, the copy
// rule of the asset masks).

#include "Conversion.h"
#include "FieldKeys.h"
#include "Format.h"
#include "MaskBereich.h"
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
#include "VariantOps.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modKonstante.h"
#include "modMaskeFenster.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace maskui;

namespace {

void Meldung(const QString& text, int icon)
{
    vb::MsgBox(text, prompt::vbOKOnly | icon, frmApplication::ProgramTitle(2014));
}

// The control row of the shown mask for a field key; nullptr for none.
const MaskenControl* ZeileZu(const QString& key)
{
    const int index = modDaten::AktMaske.Index;
    if (index < 0 || index >= modDaten::Maskentabelle().Count())
        return nullptr;
    const BaumKnoten& k = modDaten::Maskentabelle()[index];
    for (int i = 0; i < k.ControlCount(); ++i) {
        if (k.Controls[static_cast<std::size_t>(i)].Variable == key)
            return &k.Controls[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

}  // namespace

void frmApplication::ATextbox_Validate(int Index, bool& Cancel)
{
    if (modDaten::Beschaeftigt)
        return;
    MaskPic& pic = *Pic();
    QLineEdit* box = pic.ATextbox[Index];
    const QString key = Tag(box);
    const QString typ = vb::TextOf(modDaten::VariableValidationType.Item(key));

    // The check is the one the tools that enter a client from text run too.
    const modFeldValidierung::Textpruefung p = modFeldValidierung::PruefeTextfeld(key, typ, box->text(), ZeileZu(key));
    if (box->text() != p.text)
        box->setText(p.text);
    if (p.abgelehnt) {
        Cancel = true;
        if (p.markieren)
            box->selectAll();
    }
    for (const QString& meldung : p.meldungen)
        Meldung(meldung, p.symbol);
    if (p.abgelehnt)
        return;

    const QString text = box->text();
    const QString stamm = modMaske::KeyOhneSuffix(key, true).trimmed();
    // Leaving a field, or a command run while it has the focus, checks it; only a text that
    // differs from the stored value is a change. Otherwise a save was followed by "Die Daten
    // wurden verändert" at the next command, and ending the program saved a second time.
    if (!key.isEmpty() &&
        !WertGeaendert(LiesFeld(key, IstMultiple(key), QStringLiteral("ATextbox_Validate 1"), QStringLiteral("ATextbox_Validate 2")), text))
        return;
    SchreibeFeld(key, IstMultiple(key), vb::Variant(text), QStringLiteral("ATextbox_Validate 1"),
                 QStringLiteral("ATextbox_Validate 2"));

    if (!IstGesperrt(box)) {
        modDaten::AktMaske.Geaendert = true;
        modDaten::SetzeDatenGeaendert(true);
        modMaske::AktulisiereWertFormelFelder();
    }
    if (!text.isEmpty())
        modMaske::SetzeGesehen(modDaten::AktMaske.Index);

    InstanzBeschriften(key, text);

    // The standard-taxation lock (an amount may change the turnover), and the boxes that follow a
    // farm's total unit value.
    modValidation::BetragGespeichert(key);
    if (QRegularExpression(QStringLiteral("^P11aNVerStBetragJ[1-7]$")).match(stamm).hasMatch())
        modValidation::AskOverwriteKZ794();
}

void frmApplication::ATextbox_GotFocus(int Index)
{
    QLineEdit* box = Pic()->ATextbox[Index];
    box->selectAll();
    bereich_->ZeigeFeld(box);
    if (modDaten::Optionen.KontextHilfeAn)
        Q_EMIT feldHilfe(HelpContextID(box));
}

void frmApplication::ATextbox_KeyDown(int Index, int KeyCode)
{
    if (KeyCode != 13)
        return;
    // Enter checks and stores; it never keeps or moves the focus itself.
    bool c = false;
    ATextbox_Validate(Index, c);
}

void frmApplication::ATextbox_LostFocus(int Index)
{
    if (Index < 1)
        return;
    MaskPic& pic = *Pic();
    const QString key = Tag(pic.ATextbox[Index]);
    if (modMaske::KeyOhneSuffix(key, true).trimmed() != QLatin1String("BEAnschaffungsdatum"))
        return;
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(key, name, suffix);
    clsEingabefelder& felder = modDaten::AktuelleEingabefelderGeprueft();
    if (!vb::IsEmptyText(felder.BEInbetriebnahme.item(vb::Variant(suffix))))
        return;
    for (int i = 1; i < modDaten::AktMaske.AnzahlTextbox; ++i) {
        QLineEdit* ziel = pic.ATextbox[i];
        if (modMaske::KeyOhneSuffix(Tag(ziel), true).trimmed() != QLatin1String("BEInbetriebnahme"))
            continue;
        const vb::Variant wert = felder.BEAnschaffungsdatum.item(vb::Variant(suffix));
        felder.BEInbetriebnahme.SetValue(wert, vb::Variant(suffix));
        ziel->setText(vb::TextOf(wert));
        break;
    }
}

void frmApplication::ATextboxLabel_Click(int Index)
{
    QLineEdit* box = Pic()->ATextbox[Index];
    if (box->isVisible() && box->isEnabled())
        box->setFocus(Qt::MouseFocusReason);
}
