// The check boxes of the mask: the click of a box stores its state, runs the dependency rules
// and switches the masks it rules; a few options of the wage slip are coupled, unticking a box
// that switches masks off asks first, and a few boxes write follow-up values or delete saved form
// data of an annex.

#include "ClientFile.h"
#include "FieldKeys.h"
#include "MandantDaten.h"
#include "MaskBereich.h"
#include "Conversion.h"
#include "MaskBuilderHilfen.h"
#include "MaskPic.h"
#include "MaskData.h"
#include "MaskVisibility.h"
#include "modValidation.h"
#include "Prompt.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMaskeFenster.h"

using namespace maskui;

namespace {

// The one discard question, asked both when the pension box is ticked beside a ticked box 1 or 2
// and when a box with a mask-visibility rule is unticked.
const QString kVerwerfen = QStringLiteral("Wollen Sie wirklich diese Maske(n) ausschalten und alle Daten verwerfen?");

// Every question of this file carries the program title; the caller compares the returned button
// with the prompt constants.
int Frage(const QString& text, int buttons)
{
    return vb::MsgBox(text, buttons, frmApplication::ProgramTitle(2014));
}

// The form code of the switchable annexes of E6, by the box's field name; "" for other boxes.
QString FormularKuerzel(const QString& name)
{
    if (name == QLatin1String("E6CheckE6c"))
        return QStringLiteral("E6c");
    static const QString praefix = QStringLiteral("E6CheckE6b");
    if (!name.startsWith(praefix))
        return QString();
    bool ok = false;
    const int nr = name.mid(praefix.size()).toInt(&ok);
    // The number must be written exactly as toInt reads it back, 1 to 10: "E6CheckE6b3" gives
    // "E6bNr03", while "E6CheckE6b03" and "E6CheckE6b11" give "", so those boxes never reach the
    // form-data question.
    if (!ok || nr < 1 || nr > 10 || name.mid(praefix.size()) != QString::number(nr))
        return QString();
    return QStringLiteral("E6bNr%1").arg(nr, 2, 10, QLatin1Char('0'));
}

// The commuter box's field is "HabeWBK" while the rules and the wizard name its control
// "Habewbk": the option coupling compares the keys without regard to letter case, as the
// registry's names are matched.
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Ticking any of these boxes sets the period of profit determination to 12.
bool IstBetriebPauschale(const QString& name)
{
    static const QStringList namen{
        QStringLiteral("BetriebGewinnB41"),  QStringLiteral("BetriebGewinnB43"),  QStringLiteral("BetriebPauschBasis"),
        QStringLiteral("BetriebPauschKSH"),  QStringLiteral("BetriebPauschSonst"), QStringLiteral("BetriebPauschSport"),
        QStringLiteral("BetriebPauschDrog"), QStringLiteral("BetriebPauschGast"), QStringLiteral("BetriebPauschHV")};
    return namen.contains(name);
}

}  // namespace

// An index with no box counts as unticked instead of failing.
bool frmApplication::CheckboxGesetzt(int Index) const
{
    MaskPic& pic = *Pic();
    return pic.ACheckbox.Exists(Index) && pic.ACheckbox[Index]->isChecked();
}

void frmApplication::ACheckbox_Click(int Index)
{
    // Boxes set by code while Beschaeftigt is true come back through here and are ignored, so they
    // neither store nor ask.
    if (modDaten::Beschaeftigt)
        return;
    // The refusal of the discard question reaches only the click the user started and the
    // clicks it set off, not the next click of an unrelated box.
    struct Tiefe {
        frmApplication* f;
        explicit Tiefe(frmApplication* fenster) : f(fenster) { ++f->klickTiefe_; }
        ~Tiefe()
        {
            if (--f->klickTiefe_ == 0)
                f->bolVerwerfenAbgelehnt_ = false;
        }
    } tiefe(this);

    try {
        MaskPic& pic = *Pic();
        QCheckBox* box = pic.ACheckbox[Index];
        const QString key = Tag(box);
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(key, name, suffix);
        auto wert = [box] { return box->isChecked() ? 1 : 0; };

        // Ticking the commuter box or PPAG clears an earlier refusal first, so the coupled PPAG
        // box can be ticked again.
        if (wert() == 1 && (key.startsWith(QLatin1String("Habewbk"), Qt::CaseInsensitive) ||
                            key.startsWith(QLatin1String("PPAG"), Qt::CaseInsensitive))) {
            bolVerwerfenAbgelehnt_ = false;
            PPAGOptionAbgleichen(name, suffix);
        }
        // On refusal the pension box is unticked and the click ends before anything is stored.
        if (wert() == 1 && key.startsWith(QLatin1String("ZZ6Pension")) && (CheckboxGesetzt(1) || CheckboxGesetzt(2))) {
            if (Frage(kVerwerfen, prompt::vbYesNo) != prompt::vbYes) {
                box->setChecked(false);
                return;
            }
            bolVerwerfenAbgelehnt_ = false;
            // Each ticked commuter box that is unticked here is counted, so its own untick click
            // later passes without a second question.
            WerbungskostenOptionenAbwaehlen(true, 0, suffix);
            modDaten::Beschaeftigt = true;
            // wert() is 1 here, so the box is unticked, and it is ticked again only when boxes 1,
            // 2 and 3 are all unticked.
            box->setChecked(wert() == 0);
            if (!CheckboxGesetzt(1) && !CheckboxGesetzt(2) && !CheckboxGesetzt(3))
                box->setChecked(true);
            modDaten::Beschaeftigt = false;
        }
        if (wert() == 0 && !key.startsWith(QLatin1String("ZZ6Pension"))) {
            // A pending deselection is used up, one per click, in place of the question.
            if (intOffeneAbwahlen_ > 0) {
                --intOffeneAbwahlen_;
            } else if (modMaske::HatMaskeSichtbarRegel(key)) {
                if (Frage(kVerwerfen, prompt::vbYesNo) != prompt::vbYes) {
                    // The re-tick runs under Beschaeftigt so it stores nothing, and the refusal
                    // flag lasts until the outermost click ends.
                    modDaten::Beschaeftigt = true;
                    bolVerwerfenAbgelehnt_ = true;
                    box->setChecked(true);
                    modDaten::Beschaeftigt = false;
                    return;
                }
            }
        }

        SchreibeFeld(key, IstMultiple(key), vb::Variant(wert()), QStringLiteral("ACheckbox_Click 1"),
                     QStringLiteral("ACheckbox_Click 2"));
        // The three business-kind boxes have their rule looked up under the bare name, without the
        // instance suffix.
        const bool betriebsart = name == QLatin1String("BetriebLuFCheck") || name == QLatin1String("BetriebGewerbeCheck") ||
                                 name == QLatin1String("BetriebSaCheck");
        const QString regelKey = betriebsart ? name : key;
        modDaten::AktMaske.Geaendert = true;
        modDaten::SetzeDatenGeaendert(true);
        // After a refusal in this click chain the stored value is not validated, so its dependency
        // rules do not run.
        if (!bolVerwerfenAbgelehnt_)
            modValidation::ValidateField(key);
        // The masks ruled by the box are switched on or off to match the new value.
        modMaske::Maskensichtbarkeit(regelKey, wert() != 0);
        modMaske::AktulisiereWertFormelFelder();
        bereich_->cmdImport->setEnabled(true);

        clsEingabefelder& felder = modDaten::AktuelleEingabefelderGeprueft();
        // A ticked training box defaults the training to the whole year, from "Jänner" to
        // "Dezember".
        if (name == QLatin1String("HabeKindAusb") && wert() == 1) {
            felder.AusbKinVom.SetValue(vb::Variant(QStringLiteral("Jänner")), vb::Variant(suffix));
            felder.AusbKinBis.SetValue(vb::Variant(QStringLiteral("Dezember")), vb::Variant(suffix));
        } else if (IstBetriebPauschale(name) && wert() == 1) {
            felder.GewErmDauerGewinnermittlung.SetValue(vb::Variant(QStringLiteral("12")), vb::Variant(suffix));
        } else if (name == QLatin1String("Sonderpraemie")) {
            vb::Variant an(wert() != 0);
            modMain::MyCallByName(modDaten::Eingabefelder, vb::Variant(QStringLiteral("Sonderpraemie")), 4,
                                  QStringLiteral("ACheckbox_Click 3"), &an);
        } else if (wert() != 1 && !FormularKuerzel(name).isEmpty()) {
            FormulardatenPruefen(Index, name);
        }
    } catch (const vb::VbError& e) {
        LogFehler(QStringLiteral("frmApplication.ACheckbox_Click"), e, QString());
    }
}

void frmApplication::FormulardatenPruefen(int Index, const QString& name)
{
    const QString datei = modDaten::MandantDatei;
    // With no client file, or no saved data for this form and year, the untick simply stands.
    if (datei.isEmpty() || !modMain::FileExists(datei))
        return;
    const QString kuerzel = FormularKuerzel(name);
    // The year comes from the current computation when there is one, otherwise from the fixed
    // fallback.
    const int jahr = modDaten::Berechnung != nullptr ? modDaten::Berechnung->SteuerJahr : 2014;
    if (clientfile::FormularLesen(datei, kuerzel, jahr).empty())
        return;
    const int antwort = Frage(QStringLiteral("Es sind Daten zu diesem Formular gespeichert.") + QStringLiteral("\r\n\r\n") +
                                  QStringLiteral("Wollen Sie wirklich diese Option deaktivieren und damit die gespeicherten "
                                                 "Daten löschen?"),
                              prompt::vbYesNoCancel);
    // Only Yes deletes; No and Cancel both fall through to ticking the box again.
    if (antwort == prompt::vbYes) {
        QString grund;
        if (clientfile::FormularLoeschen(datei, kuerzel, jahr, &grund)) {
            Frage(QStringLiteral("Die Daten zu diesem Formular wurden gelöscht."), prompt::vbOKOnly);
            return;
        }
        // The box tells the user; the log keeps why, for whoever looks at the file afterwards.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.FormulardatenPruefen: %1 %2 in %3 nicht gelöscht: %4")
                                        .arg(kuerzel)
                                        .arg(jahr)
                                        .arg(datei, grund));
        vb::MsgBox(QStringLiteral("Die Daten zu diesem Formular konnten nicht gelöscht werden."),
                   prompt::vbOKOnly | prompt::vbCritical, ProgramTitle(2014));
        return;
    }
    Pic()->ACheckbox[Index]->setChecked(true);
}

// Ticking PPAG unticks the commuter box of the same suffix and ticks PPAG again unless the user
// refused; ticking the commuter box changes nothing here, because the first branch needs the name
// PPAG.
void frmApplication::PPAGOptionAbgleichen(const QString& name, const QString& suffix)
{
    MaskPic& pic = *Pic();
    bool abgewaehlt = false;
    for (int i = 0; i <= pic.ACheckbox.UBound(); ++i) {
        if (!pic.ACheckbox.Exists(i))
            continue;
        QCheckBox* box = pic.ACheckbox[i];
        if (Gleich(Tag(box), QStringLiteral("Habewbk") + suffix) && Gleich(name, QStringLiteral("PPAG"))) {
            box->setChecked(false);
            abgewaehlt = true;
        } else if (Gleich(Tag(box), QStringLiteral("PPAG") + suffix) && abgewaehlt) {
            modDaten::Beschaeftigt = true;
            box->setChecked(!bolVerwerfenAbgelehnt_);
            modDaten::Beschaeftigt = false;
        }
    }
}

// Only ticked boxes of the given suffix are touched, and with Wert 0 they are unticked.
void frmApplication::WerbungskostenOptionenAbwaehlen(bool Zaehlen, int Wert, const QString& suffix)
{
    MaskPic& pic = *Pic();
    for (int i = 0; i <= pic.ACheckbox.UBound(); ++i) {
        if (!pic.ACheckbox.Exists(i))
            continue;
        QCheckBox* box = pic.ACheckbox[i];
        if (!box->isChecked())
            continue;
        const QString tag = Tag(box);
        if (Gleich(tag, QStringLiteral("HabeWBKB") + suffix) || Gleich(tag, QStringLiteral("Habewbk") + suffix)) {
            // Only commuter boxes are counted as pending deselections; PPAG is not, so its untick
            // still goes through the usual check.
            if (Zaehlen)
                ++intOffeneAbwahlen_;
            box->setChecked(Wert != 0);
        } else if (Gleich(tag, QStringLiteral("PPAG") + suffix)) {
            box->setChecked(Wert != 0);
        }
    }
}

void frmApplication::ZZ6PensionMaskenAktualisieren()
{
    // Each wage slip by its own key: the pension value of instance n switches off the masks of
    // instance n.
    clsEingabefelder& felder = modDaten::AktuelleEingabefelderGeprueft();
    const clsKeys keys = felder.ZZ6Pension.GetMaskKeys();
    for (int i = 1; i <= keys.Count(); ++i) {
        const QString suffix = keys.getItem(i);
        const vb::Variant* wert = felder.ZZ6Pension.Stored(suffix);
        // Only a stored value of exactly 1 counts; an instance without a stored value keeps its
        // masks.
        if (wert == nullptr || vb::AmountOrZero(*wert) != 1)
            continue;
        modMaske::Maskensichtbarkeit(QStringLiteral("Habewbk") + suffix, false);
        modMaske::Maskensichtbarkeit(QStringLiteral("HabeWBKB") + suffix, false);
        // The formula fields are refreshed after each instance whose masks were switched off.
        modMaske::AktulisiereWertFormelFelder();
    }
}
