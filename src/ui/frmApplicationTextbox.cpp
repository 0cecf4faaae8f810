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
#include "Nachbarn.h"
#include "Prompt.h"
#include "SeenFlags.h"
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

// Every message of the text-box checks is an OK-only box with the given icon, titled "Pellinor
// 2015".
void Meldung(const QString& text, int icon)
{
    vb::MsgBox(text, prompt::vbOKOnly | icon, frmApplication::ProgramTitle(2014));
}

// The control row of the shown mask for a field key; nullptr for none.
const MaskenControl* ZeileZu(const QString& key)
{
    // With no valid shown mask (an index below 0 or past the node list), no row is found.
    const int index = modDaten::AktMaske.Index;
    if (index < 0 || index >= static_cast<int>(modDaten::MyBaumKnoten.size()))
        return nullptr;
    const BaumKnoten& k = modDaten::MyBaumKnoten[static_cast<std::size_t>(index)];
    // The first control row whose Variable equals the key wins, so a later duplicate is never
    // returned.
    for (int i = 0; i < k.ControlCount(); ++i) {
        if (k.Controls[static_cast<std::size_t>(i)].Variable == key)
            return &k.Controls[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

// The plain decimal form of the whole part of a number ("12", "-5").
QString GanzzahlText(double v)
{
    // std::trunc rounds toward zero: 12.7 gives "12" and -5.9 gives "-5".
    return QString::number(static_cast<qlonglong>(std::trunc(v)));
}

bool IstZahl(const QString& text)
{
    // An empty text never counts as a number or as a date, whatever vb::IsNumeric or vb::IsDate
    // would say.
    return !text.isEmpty() && vb::IsNumeric(vb::Variant(text));
}

bool IstDatum(const QString& text)
{
    return !text.isEmpty() && vb::IsDate(vb::Variant(text));
}

// A limit given: not empty. Both limits 0 is how the loader keeps a row without limits, so that
// pair means none (a row that needs 0 as a bound gives the other bound too).
bool GrenzenGesetzt(const MaskenControl& c)
{
    // Example: Min empty and Max 0 count as no limits at all, while Min 0 and Max 100 count as
    // limits.
    const bool minNull = vb::IsEmptyText(c.Min) || (c.Min.isNumber() && vb::AmountOrZero(c.Min) == 0);
    const bool maxNull = vb::IsEmptyText(c.Max) || (c.Max.isNumber() && vb::AmountOrZero(c.Max) == 0);
    return !(minNull && maxNull);
}

// -1, 0, 1 for text below, at, above the limit; nothing when they cannot be compared (a text
// that is neither a number nor a date on a field with limits passes).
std::optional<int> Vergleiche(const QString& text, const vb::Variant& grenze)
{
    // A limit counts as a date only when it is not a number and vb::IsDate accepts it; a numeric
    // limit is always compared as a number.
    const bool grenzeIstDatum = !grenze.isNumber() && vb::IsDate(grenze);
    if (grenzeIstDatum) {
        if (!IstDatum(text))
            return std::nullopt;
        const double a = vb::CDate(vb::Variant(text)).doubleValue();
        const double b = vb::CDate(grenze).doubleValue();
        // Dates are compared by their double values, so the same day in two spellings compares
        // equal.
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // If either side is not numeric there is no answer, and the caller's value_or(0) treats the
    // text as within the limit.
    if (!IstZahl(text) || !vb::IsNumeric(grenze))
        return std::nullopt;
    const double a = vb::CDbl(vb::Variant(text));
    const double b = vb::CDbl(grenze);
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool BeginntMit(const QString& key, const char* name)
{
    return key.startsWith(QLatin1String(name));
}

}  // namespace

// The checks run in order: first by validation type, then the industry code, then the row's
// Min/Max limits. Any refusal sets Cancel and returns before anything is stored. Only a value that
// passes is written by name, flags the mask, updates instance captions and triggers the follow-up
// checks. While modDaten::Beschaeftigt is set, the method does nothing, not even storing.
void frmApplication::ATextbox_Validate(int Index, bool& Cancel)
{
    if (modDaten::Beschaeftigt)
        return;
    MaskPic& pic = *Pic();
    QLineEdit* box = pic.ATextbox[Index];
    const QString key = Tag(box);
    const QString typ = vb::TextOf(modDaten::VariableValidationType.Item(key));
    // Callers return right after ablehnen, so a refused text is never stored. markieren selects
    // the text for retyping.
    auto ablehnen = [&](const QString& text, int icon, bool markieren) {
        Cancel = true;
        if (markieren)
            box->selectAll();
        Meldung(text, icon);
    };

    // Type "5" is reformatted with two decimals before its value is read, so the formatted text is
    // what gets compared and stored. An empty text skips every check of this type.
    if (typ == QLatin1String("5")) {
        if (!box->text().isEmpty()) {
            if (!IstZahl(box->text())) {
                ablehnen(QStringLiteral("Dies ist keine gültige Zahl!"), prompt::vbCritical, true);
                return;
            }
            box->setText(vb::Format(vb::Variant(box->text()), u"##,##0.00"));
            const double wert = vb::CDbl(vb::Variant(box->text()));
            if (key == QLatin1String("SoAuKirch")) {
                const vb::Variant decke = modKonstante::GetParameterValue(QStringLiteral("P_SoAKircheFB"), std::nullopt, false);
                if (wert > vb::AmountOrZero(decke)) {
                    ablehnen(QStringLiteral("Es dürfen maximal ") + vb::TextOf(decke) +
                                 QStringLiteral(" EUR der Kirchenbeiträge geltend gemacht werden!"),
                             prompt::vbExclamation, false);
                    return;
                }
            }
            // The key's suffix is stripped, so every instance of KZ9221 and KZ9221VP shares the
            // same cap.
            const QString ohne = modMaske::KeyOhneSuffix(key, true);
            if (ohne == QLatin1String("KZ9221") || ohne == QLatin1String("KZ9221VP")) {
                const vb::Variant max = modKonstante::GetParameterValue(QStringLiteral("P_GrundFBMax"), std::nullopt, false);
                if (wert > vb::AmountOrZero(max)) {
                    ablehnen(QStringLiteral("Der Grundfreibetrag darf maximal ") + vb::TextOf(max) +
                                 QStringLiteral(" EUR betragen!"),
                             prompt::vbExclamation, false);
                    return;
                }
            }
        }
    } else if (typ == QLatin1String("15")) {
        // Type "15" only reformats numbers; any other text passes unchanged, without a message.
        if (IstZahl(box->text()))
            box->setText(vb::Format(vb::Variant(box->text()), u"##,##0.00"));
    } else if (typ == QLatin1String("3")) {
        const QString text = box->text();
        if (!text.isEmpty()) {
            // The text must read back as its own whole part: "12" passes, while "12.0" (giving
            // "12") and "007" (giving "7") are refused.
            if (!IstZahl(text) || text != GanzzahlText(Val(text))) {
                ablehnen(QStringLiteral("Dies ist keine gültige Ganzzahl!"), prompt::vbCritical, true);
                return;
            }
            const double wert = vb::CDbl(vb::Variant(text));
            // Matching by prefix covers every instance of the field. A value of 12 or more is
            // refused.
            if (BeginntMit(key, "GewErmDauerGewinnermittlung") && wert > 11) {
                ablehnen(QStringLiteral("Dieses Feld muß nur befüllt werden, wenn Sie den Gewinn für weniger als 12 Monate ") +
                             QStringLiteral("ermittelt haben!"),
                         prompt::vbExclamation, false);
                return;
            }
            if (BeginntMit(key, "AuslaendEKLohnauswZahl") && wert > 99) {
                ablehnen(QStringLiteral("Die Anzahl der Lohnausweise darf. max. 99 sein!"), prompt::vbCritical, true);
                return;
            }
        }
    } else if (typ == QLatin1String("7")) {
        const QString text = box->text();
        if (!text.isEmpty()) {
            if (!modFeldValidierung::CheckSVNummer(text)) {
                ablehnen(QStringLiteral("Dies ist keine gültige SV-Nummer!"), prompt::vbCritical, true);
                return;
            }
            // A six-character number passes with only an information message; Cancel stays false.
            if (text.size() == 6)
                Meldung(QStringLiteral("Dies ist keine vollständige SV Nummer und sollte nur in Ermangelung der 10 Stelligen ") +
                            QStringLiteral("angegeben werden."),
                        prompt::vbInformation);
        }
    } else if (typ == QLatin1String("9")) {
        const QString text = box->text();
        if (!text.isEmpty()) {
            if (!IstDatum(text)) {
                ablehnen(QStringLiteral("Dies ist kein gültiges Datum!"), prompt::vbCritical, true);
                return;
            }
            // A valid date is rewritten in the short date format before it is stored.
            box->setText(vb::Format(vb::CDate(vb::Variant(text)), u"Short Date"));
        }
    } else if (typ == QLatin1String("14")) {
        const QString text = box->text();
        if (!text.isEmpty() && !IstDatum(text)) {
            // Type "14" takes a date or a whole year from 1901 to 2099: "2020" passes and "1900"
            // is refused.
            const bool jahr = IstZahl(text) && vb::CDbl(vb::Variant(text)) == std::trunc(Val(text)) &&
                              Val(text) >= 1901 && Val(text) <= 2099;
            if (!jahr) {
                ablehnen(QStringLiteral("Dies ist weder ein gültiges Datum noch eine gültige Jahreszahl!"),
                         prompt::vbCritical, true);
                return;
            }
        }
    } else if (typ != QLatin1String("12")) {
        const QString text = box->text();
        const bool null = typ == QLatin1String("0");
        if (null && BeginntMit(key, "KindECard")) {
            if (!text.isEmpty() && (text.size() != 20 || !IstZahl(text))) {
                ablehnen(QStringLiteral("Das ist keine gültige E-Card Kennnummer!"), prompt::vbCritical, false);
                return;
            }
        } else if (null && BeginntMit(key, "E17CHFKurs")) {
            if (!text.isEmpty() && !IstZahl(text)) {
                ablehnen(QStringLiteral("Der Wechselkurs muss eine Zahl sein!"), prompt::vbCritical, false);
                return;
            }
        } else if (null && (BeginntMit(key, "BetriebStaatandererAngabe") || BeginntMit(key, "PersStaatandererAngabe") ||
                            BeginntMit(key, "UCheckStaatAngabe") || BeginntMit(key, "VermStaatandererAngabe"))) {
            // Refused before it is stored: a country with a digit in it never reaches the forms.
            if (std::any_of(text.begin(), text.end(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); })) {
                ablehnen(QStringLiteral("Die Staatsangabe darf keine Zahlen enthalten!"), prompt::vbCritical, false);
                return;
            }
        }
    }

    // The industry code is three digits; refused before it is stored.
    const QString stamm = modMaske::KeyOhneSuffix(key, true).trimmed();
    if (stamm == QLatin1String("BranchenKZ") || stamm == QLatin1String("K1BranchenKZ")) {
        const QString text = box->text();
        bool abgelehnt = false;
        // Both checks run before returning, so "ab" shows two messages, while "12a" (three
        // characters but not a number) shows one.
        if (!text.isEmpty() && text.size() != 3) {
            ablehnen(QStringLiteral("Die Branchenkennzahl muss dreistellig eingegeben werden!"), prompt::vbCritical, false);
            abgelehnt = true;
        }
        if (!text.isEmpty() && !IstZahl(text)) {
            ablehnen(QStringLiteral("Die Branchenkennzahl darf nur als Zahlenwert eingegeben werden!"), prompt::vbCritical,
                     false);
            abgelehnt = true;
        }
        if (abgelehnt)
            return;
    }

    // Limits.
    const QString text = box->text();
    if (!text.isEmpty()) {
        // Limits apply only to non-empty text on a shown row that has limits; a text that cannot
        // be compared passes.
        if (const MaskenControl* zeile = ZeileZu(key); zeile != nullptr && GrenzenGesetzt(*zeile)) {
            if (!vb::IsEmptyText(zeile->Min) && Vergleiche(text, zeile->Min).value_or(0) < 0) {
                Meldung(QStringLiteral("Dieser Wert darf nicht kleiner als ") + vb::TextOf(zeile->Min) + QStringLiteral(" sein!"),
                        prompt::vbCritical);
                Cancel = true;
                box->selectAll();
                return;
            }
            if (!vb::IsEmptyText(zeile->Max) && Vergleiche(text, zeile->Max).value_or(0) > 0) {
                Meldung(QStringLiteral("Dieser Wert darf nicht größer als ") + vb::TextOf(zeile->Max) + QStringLiteral(" sein!"),
                        prompt::vbCritical);
                Cancel = true;
                box->selectAll();
                return;
            }
        }
    }

    // An empty text is stored too, so clearing a box clears its value.
    SchreibeFeld(key, IstMultiple(key), vb::Variant(text), QStringLiteral("ATextbox_Validate 1"),
                 QStringLiteral("ATextbox_Validate 2"));

    // Only when IstGesperrt(box) is false are the mask and the data flagged as changed and the
    // formula fields recomputed; the value itself is stored either way.
    if (!IstGesperrt(box)) {
        modDaten::AktMaske.Geaendert = true;
        modDaten::DatenGeaendert = true;
        modMaske::AktulisiereWertFormelFelder();
    }
    // The mask is marked as seen only by a non-empty value.
    if (!text.isEmpty())
        modMaske::SetzeGesehen(modDaten::AktMaske.Index);

    InstanzBeschriften(key, text);

    // The standard-taxation lock (an amount may change the turnover), and the boxes that follow a
    // farm's total unit value.
    modValidation::BetragGespeichert(key);
    // The anchored pattern matches only the stems P11aNVerStBetragJ1 through P11aNVerStBetragJ7.
    if (QRegularExpression(QStringLiteral("^P11aNVerStBetragJ[1-7]$")).match(stamm).hasMatch())
        modValidation::AskOverwriteKZ794();
}

void frmApplication::ATextbox_GotFocus(int Index)
{
    QLineEdit* box = Pic()->ATextbox[Index];
    box->selectAll();
    bereich_->ZeigeFeld(box);
    // The help signal is sent only while the context-help option is on.
    if (modDaten::Optionen.KontextHilfeAn)
        Q_EMIT feldHilfe(HelpContextID(box));
}

void frmApplication::ATextbox_KeyDown(int Index, int KeyCode)
{
    // Key code 13 is Enter; all other keys are ignored here. Cancel is thrown away, so a refusal
    // on Enter only shows its message.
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
    // Only the acquisition-date field of the asset masks triggers the copy.
    if (modMaske::KeyOhneSuffix(key, true).trimmed() != QLatin1String("BEAnschaffungsdatum"))
        return;
    QString name;
    QString suffix;
    modMaske::ZerlegeKey(key, name, suffix);
    clsEingabefelder& felder = modDaten::AktuelleEingabefelderGeprueft();
    // The copy happens only while the commissioning date for the same suffix is still empty, so a
    // date the user typed is never overwritten.
    if (!vb::IsEmptyText(felder.BEInbetriebnahme.item(vb::Variant(suffix))))
        return;
    // The first box with the stem BEInbetriebnahme gets the stored acquisition date, both in the
    // data and in its text, and the loop stops there.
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
    // A hidden or disabled box does not take the focus, so clicking its label does nothing.
    if (box->isVisible() && box->isEnabled())
        box->setFocus(Qt::MouseFocusReason);
}
