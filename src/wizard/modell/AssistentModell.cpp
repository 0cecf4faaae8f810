// The controls' state and reactions, and the page flow of the wizard.

#include "AssistentModell.h"

#include "Conversion.h"
#include "Format.h"
#include "Prompt.h"
#include "Settings.h"
#include "VbError.h"
#include "modDaten.h"
#include "modMandant.h"

#include <QtCore/qnamespace.h>
#include <stdexcept>

namespace assistent {

namespace {

// The third button's two caption and tooltip pairs: the first is used while pages remain, the
// second once the closing page is reached. KnoepfeFuerSeite and panSymbol_ButtonClick switch
// between them.
const QString kAbschliessen = QStringLiteral("Abschließen");
const QString kAbschliessenTip = QStringLiteral("Werte übernehmen und abschließen");
const QString kFertigstellen = QStringLiteral("Fertigstellen");
const QString kFertigstellenTip = QStringLiteral("Werte übernehmen und Fenster schließen");

// Whether a box still says what it said when loaded. The number check fills an empty box with
// "0", and the check of a purchase date writes the date in its short form: neither is an answer
// of the user.
bool GleicheAntwort(const QString& name, const QString& vorher, const QString& jetzt)
{
    // Identical texts count as unchanged, whatever the box.
    if (vorher == jetzt)
        return true;
    // Empty and "0" count as the same in either direction, so a box the number check filled with
    // "0" does not show up as a change.
    if ((vorher.isEmpty() && jetzt == QLatin1String("0")) || (jetzt.isEmpty() && vorher == QLatin1String("0")))
        return true;
    // Only boxes whose names start with txtWerbKauf and end with Ab get the date comparison. Any
    // other difference in text counts as a change.
    if (!name.startsWith(QLatin1String("txtWerbKauf")) || !name.endsWith(QLatin1String("Ab")))
        return false;
    const vb::Variant a(vorher);
    const vb::Variant b(jetzt);
    // Both texts must parse as dates, and they compare equal when their short-date forms match. If
    // either text is not a date, the answer counts as changed.
    return vb::IsDate(a) && vb::IsDate(b) && vb::Format(vb::CDate(a), u"Short Date") == vb::Format(vb::CDate(b), u"Short Date");
}

}  // namespace

// Returns the title for a page index held in seite_. An index outside 0 to kSeiten-1, such as the
// lead-in page -1, gives an empty string.
QString SeitenTitel(int seite)
{
    static const char* const titel[kSeiten] = {
        "Persönliche Daten",
        "Absetzbeträge",
        "Einkünfte als Angestellter/Arbeiter/Pensionist",
        "Arbeitslosengeld, Notstandshilfe und Waffenübungen",
        "Werbungskosten I - Kilometergeld/Reisekosten",
        "Werbungskosten II - Telefon/Internet",
        "Werbungskosten III - Anschaffungen",
        "Werbungskosten IV - Anschaffungen/Fachliteratur",
        "Werbungskosten V - Büromaterial/Fortbildung",
        "Sonderausgaben I - Kirchenbeitrag/Steuerberater",
        "Sonderausgaben II - Versicherungen/Versicherungszeiten",
        "Sonderausgaben III - Genossenschaftsbeitrag",
        "Sonderausgaben IV - Hausbau",
        "Sonderausgaben V - Fenstertausch",
        "Sonderausgaben VI - Heizungsanlage",
        "Sonderausgaben VII - Sicherheits-Eingangstür",
        "Sonderausgaben VIII - Außenisolierung",
        "Außergewöhnliche Belastung",
        "Assistent erfolgreich abgeschlossen!",
    };
    return seite >= 0 && seite < kSeiten ? QString::fromUtf8(titel[seite]) : QString();
}

// Builds the lookup tables and rejects bad rule data at once, so later lookups by rule name cannot
// miss. The runtime_error names the file and the unknown name. The buttons start with back off,
// forward on, and the third button labelled as for pages that still remain.
AssistentModell::AssistentModell(AssistentZiel* ziel) : ziel_(ziel), elemente_(LadeSteuerelemente()), regeln_(LadeFolgeregeln())
{
    // Maps each control name to its position in elemente_. A later duplicate name replaces the
    // earlier entry.
    for (std::size_t i = 0; i < elemente_.size(); ++i)
        index_.insert(elemente_[i].name, i);
    for (std::size_t i = 0; i < regeln_.size(); ++i) {
        const Folgeregel& r = regeln_[i];
        if (!index_.contains(r.box))
            throw std::runtime_error(("data/wizard/folgeregeln.tsv: unbekannte Box " + r.box).toStdString());
        // Both the controls a rule shows and the ones it clears must exist.
        for (const QString& n : r.folge + r.geleert)
            if (!index_.contains(n))
                throw std::runtime_error(("data/wizard/folgeregeln.tsv: unbekanntes Steuerelement " + n).toStdString());
        // One rule per box; a second rule for the same box replaces the first in the lookup.
        regelIndex_.insert(r.box, i);
    }
    knoepfe_[0] = {false, QStringLiteral("Zurück"), QStringLiteral("Eine Maske zurück (F6)")};
    knoepfe_[1] = {true, QStringLiteral("Weiter"), QStringLiteral("Eine Maske weiter (F7)")};
    knoepfe_[2] = {true, kAbschliessen, kAbschliessenTip};
}

// Every access by name goes through this lookup, so a misspelt name throws out_of_range instead of
// touching a wrong control. Geschuetzt reports such errors when the call runs inside it.
const Steuerelement& AssistentModell::S(const QString& name) const
{
    const auto it = index_.constFind(name);
    if (it == index_.constEnd())
        throw std::out_of_range(("Steuerelement unbekannt: " + name).toStdString());
    return elemente_[*it];
}

Steuerelement& AssistentModell::E(const QString& name)
{
    // Casting away const is sound here: the function is non-const and elemente_ belongs to this
    // model.
    return const_cast<Steuerelement&>(S(name));
}

// --- values ----------------------------------------------------------------------------------

bool AssistentModell::Klick(const QString& name)
{
    const Steuerelement& s = S(name);
    // Hidden or disabled controls ignore clicks and report false, as do kinds that are neither
    // check nor option.
    if (!s.sichtbar || !s.aktiviert)
        return false;
    if (s.art == Art::Check)
        SetzeCheck(name, s.wert != 0 ? 0 : 1);
    else if (s.art == Art::Option)
        Waehle(name);
    else
        return false;
    return true;
}

void AssistentModell::SetzeCheck(const QString& name, int wert)
{
    Steuerelement& s = E(name);
    // Setting the value a box already holds runs no reaction. This ends chains early: an Eltern
    // rule that unticks its children triggers each child's own rule only if that child was ticked.
    if (s.wert == wert)
        return;
    s.wert = wert;
    Reaktion(name);
}

void AssistentModell::Waehle(const QString& name)
{
    Steuerelement& s = E(name);
    // Selecting the option that is already selected does nothing.
    if (s.wert != 0)
        return;
    // Clears every option of the same group without running their reactions. Only the newly
    // selected option reacts.
    for (Steuerelement& andere : elemente_)
        if (andere.art == Art::Option && andere.gruppe == s.gruppe)
            andere.wert = 0;
    s.wert = 1;
    Reaktion(name);
}

void AssistentModell::Abwaehlen(const QString& name)
{
    // Clears the value directly, with no reaction and no group handling.
    E(name).wert = 0;
}

void AssistentModell::SetzeText(const QString& name, const QString& text)
{
    // Text changes trigger no reaction.
    E(name).text = text;
}

void AssistentModell::SetzeListenPosition(const QString& name, int position, bool benutzer)
{
    Steuerelement& s = E(name);
    // -1 means no entry. Any other position outside the list is ignored silently.
    if (position < -1 || position >= s.eintraege.size())
        return;
    const bool geaendert = s.position != position;
    s.position = position;
    // A combined input list mirrors the chosen entry in its text, and is emptied for -1.
    if (s.art == Art::EingabeListe)
        s.text = position >= 0 ? s.eintraege.at(position) : QString();
    // The pay-slip list reacts when its position changes, or on a user choice even of the same
    // entry.
    if (name == QLatin1String("cboEinkLohnz") && (geaendert || benutzer))
        cboEinkLohnz_Click();
}

void AssistentModell::SetzeListenText(const QString& name, const QString& text)
{
    Steuerelement& s = E(name);
    s.text = text;
    // indexOf gives -1 for a text not in the list, so typed free text leaves no position.
    s.position = static_cast<int>(s.eintraege.indexOf(text));
}

// --- the answers as loaded --------------------------------------------------------------------

void AssistentModell::MerkeStand(const QStringList& namen)
{
    // Snapshot of each control's value, text and list position, used later by Geaendert.
    const auto merke = [this](const Steuerelement& s) { geladen_.insert(s.name, Stand{s.wert, s.text, s.position}); };
    // With names given, only those entries are recorded or overwritten. An empty list rebuilds the
    // whole snapshot from every control that is not a label.
    if (!namen.isEmpty()) {
        for (const QString& n : namen)
            merke(S(n));
        return;
    }
    geladen_.clear();
    for (const Steuerelement& s : elemente_)
        if (s.art != Art::Label)
            merke(s);
}

bool AssistentModell::Geaendert(std::initializer_list<QString> namen) const
{
    return Geaendert(QStringList(namen));
}

bool AssistentModell::Geaendert(const QStringList& namen) const
{
    for (const QString& n : namen) {
        const Steuerelement& s = S(n);
        const auto it = geladen_.constFind(n);
        // Nothing loaded (a model that never opened over a client): every answer is new.
        if (it == geladen_.constEnd())
            return true;
        // Any difference in value, list position or text counts as a change. Text is compared with
        // the allowances of GleicheAntwort.
        if (s.wert != it->wert || s.position != it->position || !GleicheAntwort(n, it->text, s.text))
            return true;
    }
    return false;
}

// --- reactions -------------------------------------------------------------------------------

void AssistentModell::Reaktion(const QString& name)
{
    // A rule for this box takes precedence. Without one, options go to OptionReaktion, and any
    // other control has no reaction.
    const auto it = regelIndex_.constFind(name);
    if (it != regelIndex_.constEnd())
        CheckReaktion(regeln_[*it]);
    else if (S(name).art == Art::Option)
        OptionReaktion(name);
}

void AssistentModell::CheckReaktion(const Folgeregel& regel)
{
    // The box's state after the change that triggered this reaction.
    const bool an = Ticked(regel.box);
    switch (regel.art) {
    case RegelArt::Folge:
    case RegelArt::Kauf:
        // Follow-up controls appear while the box is ticked and disappear when it is unticked.
        for (const QString& f : regel.folge)
            Zeige(f, an);
        // A purchase starts afresh at every click; other answers keep their text while ticked.
        if (!an || regel.art == RegelArt::Kauf)
            for (const QString& t : regel.geleert)
                Leere(t);
        break;
    case RegelArt::Eltern:
        // Unticking a parent also unticks its children. Each child's own rule then runs through
        // SetzeCheck.
        for (const QString& f : regel.folge)
            Zeige(f, an);
        if (!an)
            for (const QString& f : regel.folge)
                SetzeCheck(f, 0);
        break;
    // Only ticking a band clears the others listed. Unticking leaves the rest as they are.
    case RegelArt::Entfernung:
        // At most one distance band.
        if (an)
            for (const QString& f : regel.folge)
                SetzeCheck(f, 0);
        break;
    }
}

void AssistentModell::OptionReaktion(const QString& name)
{
    const auto zeige = [this](std::initializer_list<const char*> namen, bool an) {
        for (const char* n : namen)
            Zeige(QString::fromLatin1(n), an);
    };
    static const std::initializer_list<const char*> einkommen = {"lblEinkPendler", "optEinkPendlerJa", "optEinkPendlerNein",
                                                                  "lblEinkBerufsgr", "cboEinkBerufGr", "lblEinkLohnz",
                                                                  "cboEinkLohnz"};
    static const std::initializer_list<const char*> entfernungen = {"chkEink2KM", "chkEink20KM", "chkEink40KM", "chkEink60KM"};
    // Partner-income answers appear only when married. On "no", "optPersEinkNein" is selected so
    // that a hidden answer cannot keep a yes.
    if (name == QLatin1String("optPersHeiratJa")) {
        zeige({"optPersEinkJa", "optPersEinkNein", "optPersEinkJaMehr", "lblPersEink"}, true);
    } else if (name == QLatin1String("optPersHeiratNein")) {
        zeige({"optPersEinkJa", "optPersEinkNein", "optPersEinkJaMehr"}, false);
        Waehle(QStringLiteral("optPersEinkNein"));
        zeige({"lblPersEink"}, false);
    } else if (name == QLatin1String("optPersKindJa")) {
        zeige({"txtPersKindAnz", "lblPersFamBeihilfe", "txtPersFamBeihilfe", "lblPersAlimente", "txtPersAlimente",
               "chkPersAlimentKindKinderfreibetrag", "chkPersFBKindKinderfreibetrag", "lblHinweisKinderfreibetrag"},
              true);
    } else if (name == QLatin1String("optPersKindNein")) {
        for (const char* t : {"txtPersKindAnz", "lblPersFamBeihilfe", "txtPersFamBeihilfe", "lblPersAlimente", "txtPersAlimente"}) {
            Zeige(QString::fromLatin1(t), false);
            // Only the text boxes (names starting with 't') are emptied; the labels are only
            // hidden.
            if (t[0] == 't')
                Leere(QString::fromLatin1(t));
        }
        // The hint label stays visible when there are no children.
        Zeige(QStringLiteral("lblHinweisKinderfreibetrag"), true);
        for (const char* c : {"chkPersAlimentKindKinderfreibetrag", "chkPersFBKindKinderfreibetrag"}) {
            SetzeCheck(QString::fromLatin1(c), 0);
            Zeige(QString::fromLatin1(c), false);
        }
    } else if (name == QLatin1String("optEinkJa")) {
        // Showing the income answers preselects a pay slip. Renumbering follows because
        // MitWerbungskosten may now be true, which changes the page count in the status text.
        zeige(einkommen, true);
        LohnzettelVorwaehlen();
        SeitenNummerieren(seite_);
    } else if (name == QLatin1String("optEinkNein")) {
        zeige(einkommen, false);
        Waehle(QStringLiteral("optEinkPendlerNein"));
        // -1 clears the profession group choice.
        SetzeListenPosition(QStringLiteral("cboEinkBerufGr"), -1);
        SeitenNummerieren(seite_);
    } else if (name == QLatin1String("optEinkPendlerJa")) {
        zeige({"lblEinkOeffentl", "optEinkOeffentlJa", "optEinkOeffentlNein"}, true);
        zeige(entfernungen, true);
        zeige({"lblPendler", "lblKZ916", "txtKZ916"}, true);
    } else if (name == QLatin1String("optEinkPendlerNein")) {
        zeige({"lblEinkOeffentl", "optEinkOeffentlJa", "optEinkOeffentlNein"}, false);
        Waehle(QStringLiteral("optEinkOeffentlNein"));
        for (const char* c : entfernungen) {
            Zeige(QString::fromLatin1(c), false);
            SetzeCheck(QString::fromLatin1(c), 0);
        }
        zeige({"lblPendler", "lblKZ916", "txtKZ916"}, false);
        Leere(QStringLiteral("txtKZ916"));
    } else if (name == QLatin1String("optEinkOeffentlJa")) {
        // The band of 2 to 20 km can be claimed only while public transport is not reasonable.
        if (Gewaehlt(QStringLiteral("optEinkOeffentlJa"))) {
            E(QStringLiteral("chkEink2KM")).aktiviert = false;
            SetzeCheck(QStringLiteral("chkEink2KM"), 0);
        }
    } else if (name == QLatin1String("optEinkOeffentlNein")) {
        // The 2 km box is enabled exactly while "no" is selected.
        E(QStringLiteral("chkEink2KM")).aktiviert = Gewaehlt(QStringLiteral("optEinkOeffentlNein"));
    } else if (name == QLatin1String("optArbLosJa") || name == QLatin1String("optWaffenuebJa")) {
        // chopped(2) drops "Ja" and mid(3) drops "opt". For example, "optWaffenuebJa" gives
        // "Waffenueb", which addresses lblWaffenuebTage, txtWaffenuebTage, lblWaffenuebHoehe and
        // txtWaffenuebHoehe.
        const QString stamm = name.chopped(2);   // "optArbLos"
        const QString s = stamm.mid(3);
        for (const QString& n : {QStringLiteral("lbl") + s + QStringLiteral("Tage"), QStringLiteral("txt") + s + QStringLiteral("Tage"),
                                 QStringLiteral("lbl") + s + QStringLiteral("Hoehe"), QStringLiteral("txt") + s + QStringLiteral("Hoehe")})
            Zeige(n, true);
        SeitenNummerieren(seite_);
    } else if (name == QLatin1String("optArbLosNein") || name == QLatin1String("optWaffenuebNein")) {
        // chopped(4) drops "Nein", giving the same stem as the yes branch. The two text boxes are
        // also emptied.
        const QString s = name.chopped(4).mid(3);
        for (const QString& n : {QStringLiteral("lbl") + s + QStringLiteral("Tage"), QStringLiteral("txt") + s + QStringLiteral("Tage"),
                                 QStringLiteral("lbl") + s + QStringLiteral("Hoehe"), QStringLiteral("txt") + s + QStringLiteral("Hoehe")})
            Zeige(n, false);
        Leere(QStringLiteral("txt") + s + QStringLiteral("Tage"));
        Leere(QStringLiteral("txt") + s + QStringLiteral("Hoehe"));
        SeitenNummerieren(seite_);
    }
}

void AssistentModell::LohnzettelVorwaehlen()
{
    const QString liste = QStringLiteral("cboEinkLohnz");
    // With two or more entries, the entry at index 1 is chosen; with exactly one, index 0. An
    // empty list is left as it is.
    const qsizetype n = S(liste).eintraege.size();
    if (n > 1)
        SetzeListenPosition(liste, 1);
    else if (n == 1)
        SetzeListenPosition(liste, 0);
}

// --- the page flow ---------------------------------------------------------------------------

bool AssistentModell::MitWerbungskosten() const
{
    // The expense pages apply when at least one of employment income, unemployment benefit or
    // military exercises is answered yes.
    return Gewaehlt(QStringLiteral("optEinkJa")) || Gewaehlt(QStringLiteral("optArbLosJa"))
           || Gewaehlt(QStringLiteral("optWaffenuebJa"));
}

void AssistentModell::Oeffnen()
{
    knoepfe_[0].aktiviert = false;
    // Autostart is on only when the stored setting is exactly "1". Form_Unload writes it back.
    autostart_ = vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Assistent")) == QLatin1String("1");
    // -2 makes the following ZeigeSeite(true) land on the lead-in page -1, with help hidden.
    seite_ = -2;
    LadeWerte();
    SetzeFragetexte();
    ZeigeSeite(true);
}

void AssistentModell::ZeigeSeite(bool vorwaerts)
{
    // Going back from page 9 jumps to the last expense page, or to page 3 when the expense pages
    // do not apply. Going forward from page 3 mirrors this.
    int p = seite_;
    if (!vorwaerts) {
        if (p == 9)
            p = MitWerbungskosten() ? kLetzteWerbungskostenSeite : 3;
        else
            --p;
    } else if (p == 3) {
        p = MitWerbungskosten() ? kErsteWerbungskostenSeite : 9;
    } else if (p == -2) {
        vorschalt_ = true;
        hilfeSichtbar_ = false;
        p = -1;
    } else {
        vorschalt_ = false;
        hilfeSichtbar_ = true;
        ++p;
    }
    seite_ = p;
    // The help number is the page index plus one; the lead-in page -1 gets 0.
    hilfeNummer_ = p + 1;
    SeitenNummerieren(p);
    SetzeAbsetzbetraege();
}

void AssistentModell::SeitenNummerieren(int seitenNr)
{
    if (seitenNr >= 0 && seitenNr < kSeiten) {
        // Help is hidden on the closing page.
        hilfeSichtbar_ = seitenNr != kSchlussSeite;
        hilfeNummer_ = seitenNr + 1;
    }
    // Negative pages (the lead-in) show no status text.
    if (seitenNr < 0) {
        status_.clear();
        return;
    }
    int n = seitenNr + 1;
    int von = kSeiten;
    // Without the expense pages, five pages drop out of the count, and pages after them move down
    // by five. For example, page 9 shows n = 9 - 4 = 5, against a total of kSeiten - 5.
    if (!MitWerbungskosten()) {
        von = kSeiten - 5;
        if (seitenNr >= kErsteWerbungskostenSeite)
            n = seitenNr - 4;
    }
    status_ = QStringLiteral("Seite %1 von %2").arg(n).arg(von);
}

void AssistentModell::KnoepfeFuerSeite(int seite)
{
    // Back is available from page 1 on, and forward until the closing page. The closing page
    // switches the third button to its finishing caption.
    knoepfe_[0].aktiviert = seite >= 1;
    knoepfe_[1].aktiviert = seite < kSchlussSeite;
    knoepfe_[2].text = seite < kSchlussSeite ? kAbschliessen : kFertigstellen;
    knoepfe_[2].tip = seite < kSchlussSeite ? kAbschliessenTip : kFertigstellenTip;
}

// Jumps straight to a page without the skip logic of ZeigeSeite. PruefeAlleSeiten uses it to show
// the page whose check failed.
void AssistentModell::ZeigeSeiteDirekt(int seite)
{
    vorschalt_ = false;
    seite_ = seite;
    SeitenNummerieren(seite);
    SetzeAbsetzbetraege();
    KnoepfeFuerSeite(seite);
}

bool AssistentModell::PruefeAlleSeiten()
{
    const int gezeigt = seite_;
    // Checks pages in order up to the closing page, skipping the expense pages when they do not
    // apply. It stops at the first failure and shows that page unless it is already shown.
    for (int p = 0; p < kSchlussSeite; ++p) {
        if (p >= kErsteWerbungskostenSeite && p <= kLetzteWerbungskostenSeite && !MitWerbungskosten())
            continue;
        if (!PruefeSeite(p)) {
            if (p != gezeigt)
                ZeigeSeiteDirekt(p);
            return false;
        }
    }
    return true;
}

bool AssistentModell::panSymbol_ButtonClick(const QString& key)
{
    // The page at the moment of the click decides which buttons change; ZeigeSeite moves seite_
    // afterwards.
    const int p = seite_;
    fokus_.clear();
    if (key == QLatin1String("zurueck")) {
        if (!PruefeEingaben())
            return false;
        // Stepping back from page 1 or 0 reaches page 0 or the lead-in, so back is switched off.
        // Any other step back leaves the closing page region, so forward and the first caption
        // return.
        if (p <= 1) {
            knoepfe_[0].aktiviert = false;
        } else {
            knoepfe_[1].aktiviert = true;
            knoepfe_[2].text = kAbschliessen;
            knoepfe_[2].tip = kAbschliessenTip;
        }
        ZeigeSeite(false);
    } else if (key == QLatin1String("vor")) {
        if (!PruefeEingaben())
            return false;
        // Moving on from page 17 or later reaches the closing page, so forward is switched off and
        // the third button gets its finishing caption. From the lead-in page -1, back stays off
        // because the step only reaches page 0.
        if (p >= 17) {
            knoepfe_[1].aktiviert = false;
            knoepfe_[2].text = kFertigstellen;
            knoepfe_[2].tip = kFertigstellenTip;
        } else if (p >= 0) {
            knoepfe_[0].aktiviert = true;
        }
        ZeigeSeite(true);
    } else if (key == QLatin1String("schliessen")) {
        // Nothing is written before every page the run applies has passed its checks: the answers
        // of pages never left by a step would otherwise reach the client unchecked.
        if (!PruefeAlleSeiten())
            return false;
        // Only on the closing page does the third button write the answers, returning true so the
        // caller can close.
        if (p == kSchlussSeite) {
            ApplyValues();
            return true;
        }
        // On any other page the third button first jumps to the closing page. Setting 17 and
        // stepping forward lands there through the normal path.
        seite_ = 17;
        knoepfe_[0].aktiviert = true;
        knoepfe_[1].aktiviert = false;
        knoepfe_[2].text = kFertigstellen;
        knoepfe_[2].tip = kFertigstellenTip;
        ZeigeSeite(true);
    }
    // Navigation keeps the window open.
    return false;
}

bool AssistentModell::Form_KeyDown(int key)
{
    // F6 and F7 are always reported as handled, even when no step is possible.
    if (key == Qt::Key_F6) {
        if (seite_ >= 1)
            panSymbol_ButtonClick(QStringLiteral("zurueck"));
        return true;
    }
    if (key == Qt::Key_F7) {
        if (seite_ <= 17)
            panSymbol_ButtonClick(QStringLiteral("vor"));
        return true;
    }
    return false;
}

bool AssistentModell::Form_QueryUnload()
{
    fokus_.clear();
    const QString titel = modMandant::ProgrammTitel();
    const int antwort = vb::MsgBox(QStringLiteral("Wollen Sie die Werte des Assistenten in den ") + titel + QStringLiteral(" übernehmen?"),
                                   prompt::vbYesNoCancel | prompt::vbQuestion, titel);
    // Cancel keeps the window open. No closes without writing. Yes writes only after every
    // applicable page passes its checks.
    if (antwort == prompt::vbCancel)
        return false;
    if (antwort == prompt::vbYes) {
        // A failing check keeps the window open on its page, with the answers as they are.
        if (!PruefeAlleSeiten())
            return false;
        ApplyValues();
    }
    return true;
}

void AssistentModell::Form_Unload()
{
    vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("Assistent"),
                    autostart_ ? QStringLiteral("1") : QStringLiteral("0"));
}

// Runs fn and turns a VbError (its number with its description, or the standard text when the
// description is empty) or a std::exception into a log entry and a critical message box. It
// returns false after an error. Other exception types pass through uncaught.
bool AssistentModell::Geschuetzt(const QString& prozedur, const std::function<void()>& fn)
{
    QString text;
    try {
        fn();
        return true;
    } catch (const vb::VbError& e) {
        text = QString::number(e.number()) + QStringLiteral(" - ") + (e.description().isEmpty() ? vb::ErrorText(e.number()) : e.description());
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    }
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmAssistent.") + prozedur + QStringLiteral(": ") + text);
    vb::MsgBox(QStringLiteral("Fehler in frmAssistent.") + prozedur + QStringLiteral(":\r\n\r\n") + text,
               prompt::vbOKOnly | prompt::vbCritical, modMandant::ProgrammTitel());
    return false;
}

}  // namespace assistent
