// Loading the answers from the open client when the wizard opens. Only control states are set;
// each change runs the control's reaction as a click would, so the order of the steps matters:
// a box is ticked before its follow-up texts are filled.

#include "Arten.h"
#include "AssistentModell.h"
#include "Instanzen.h"
#include "Zahltext.h"

#include "Conversion.h"
#include "clsEingabefelder.h"
#include "modMain.h"

namespace assistent {

namespace {

// Turns a stored Variant into the text a control shows, through vb::TextOf.
QString TextVon(const vb::Variant& v)
{
    return vb::TextOf(v);
}

}  // namespace

// An option from a stored answer: selected when it holds, its selection cleared when not.
void AssistentModell::Option(const char* name, bool an)
{
    // A false answer only clears this option and selects no partner, so each option of a pair
    // needs its own call, as LadePerson makes for the married pair.
    if (an)
        Waehle(QString::fromLatin1(name));
    else
        Abwaehlen(QString::fromLatin1(name));
}

// Records the box's source field for the later number check before the field-formatted whole
// number is written into the box.
void AssistentModell::SetzeZahl(const QString& box, const QString& feld, const vb::Variant& wert)
{
    zahlFelder_.insert(box, feld);
    SetzeText(box, GanzzahlText(feld, wert));
}

// Forgets the sources and number fields of an earlier load, then loads in this order because later
// steps read states the earlier ones set: LadeAusgaben reads optEinkJa, which LadeEinkuenfte sets.
void AssistentModell::LadeWerte()
{
    herkunft_.clear();
    zahlFelder_.clear();
    LadePerson();
    LadeEinkuenfte();
    LadeAusgaben();
    LadeTexte();
    // The snapshot comes last so that it holds every state the loading reactions set; ApplyValues
    // compares against it.
    MerkeStand();
}

void AssistentModell::LadePerson()
{
    auto& f = modDaten::AktuelleEingabefelder();
    Option("optPersHeiratJa", f.Eheg);
    Option("optPersHeiratNein", !f.Eheg);
    Option("optPersEinkJa", f.hEinkEheg);
    Option("optPersEinkNein", f.kEinkEheg);
    // With neither spouse-income flag set, the third answer optPersEinkJaMehr is selected.
    if (!f.hEinkEheg && !f.kEinkEheg)
        Waehle(QStringLiteral("optPersEinkJaMehr"));

    // Children by their instance keys: after a deletion the n-th stored value is not child n's.
    const QStringList kinder = Suffixe(f.NameKind);
    if (!kinder.isEmpty()) {
        Waehle(QStringLiteral("optPersKindJa"));
        // The count is the number of existing instances: suffixes "|1" and "|3" give 2.
        SetzeText(QStringLiteral("txtPersKindAnz"), QString::number(kinder.size()));
        // Reads the box as a whole number (empty or unreadable counts as 0) and raises it by one
        // per matching child.
        const auto zaehle = [this](const char* box) {
            const QString name = QString::fromLatin1(box);
            SetzeText(name, QString::number(modMain::ToIntegerOrZero(vb::Variant(T(name))) + 1));
        };
        for (const QString& k : kinder) {
            const bool beihilfe = vb::IsTicked(Wert(f.FBBezug, k));
            if (beihilfe)
                zaehle("txtPersFamBeihilfe");
            if (vb::IsTicked(Wert(f.AlimBezahlt, k))) {
                zaehle("txtPersAlimente");
                // Any child with maintenance paid ticks this box; for a second such child the
                // value is already 1, so no reaction runs again.
                SetzeCheck(QStringLiteral("chkPersAlimentKindKinderfreibetrag"), 1);
            }
            // The test reads the family-allowance count just raised for this child, so it only
            // passes for a child that has family allowance and one of the two allowance flags.
            if (beihilfe && (vb::IsTicked(Wert(f.KinderFreiBAllein, k)) || vb::IsTicked(Wert(f.KinderFreiBStpfl, k)))
                && modMain::ToIntegerOrZero(vb::Variant(T(QStringLiteral("txtPersFamBeihilfe")))) > 0)
                SetzeCheck(QStringLiteral("chkPersFBKindKinderfreibetrag"), 1);
        }
    } else {
        // Without instances the counts and the child-allowance boxes are left as they are.
        Waehle(QStringLiteral("optPersKindNein"));
    }

    // The credit boxes, from the states the steps above left.
    const double beihilfe = modMain::ToDoubleOrZero(vb::Variant(T(QStringLiteral("txtPersFamBeihilfe"))));
    // A disabled box is forced to 0; an enabled one takes wert when it is 0 or 1, and keeps its
    // state when wert is -1.
    const auto absetz = [this](const char* name, bool an, int wert) {
        Steuerelement& s = E(QString::fromLatin1(name));
        s.aktiviert = an;
        if (!an)
            SetzeCheck(s.name, 0);
        else if (wert >= 0)
            SetzeCheck(s.name, wert);
    };
    // Enabled only for a married person with a spouse-income answer of Ja or Nein, ticked from the
    // stored AVAB flag; with optPersEinkJaMehr it is disabled and cleared.
    absetz("chkAbsetzAV",
           Gewaehlt(QStringLiteral("optPersHeiratJa")) && (Gewaehlt(QStringLiteral("optPersEinkJa")) || Gewaehlt(QStringLiteral("optPersEinkNein"))),
           f.AVAB ? 1 : 0);
    // Enabled for an unmarried person with children of whom at least one has family allowance; its
    // current tick is kept.
    absetz("chkAbsetzAE", Gewaehlt(QStringLiteral("optPersHeiratNein")) && Gewaehlt(QStringLiteral("optPersKindJa")) && beihilfe >= 1, -1);
    // Enabled from three children with family allowance on: a count of 2 disables and clears it.
    absetz("chkAbsetzSonder", beihilfe >= 3, -1);
}

void AssistentModell::LadeEinkuenfte()
{
    auto& f = modDaten::AktuelleEingabefelder();
    // Entries, data and position are reset first, so a second load does not append to the slips of
    // the first.
    Steuerelement& liste = E(QStringLiteral("cboEinkLohnz"));
    liste.eintraege.clear();
    liste.daten.clear();
    liste.position = -1;
    if (f.HabeEinkNsa)
        Waehle(QStringLiteral("optEinkJa"));
    else
        Abwaehlen(QStringLiteral("optEinkJa"));
    // Each entry keeps its wage slip's suffix: the slip written into is the one chosen, also
    // after a deletion left a gap in the numbers.
    liste.eintraege.append(QStringLiteral("[Neuen Lohnzettel anlegen]"));
    liste.daten.append(QString());
    const QStringList zettel = Suffixe(f.EinkNsaAg);
    for (const QString& k : zettel) {
        liste.eintraege.append(TextVon(Wert(f.EinkNsaAg, k)));
        liste.daten.append(k);
    }
    // Position 1 is the lowest-numbered existing slip; moving the list there runs the wage-slip
    // handler, which brings in that slip's answers.
    if (!zettel.isEmpty())
        SetzeListenPosition(liste.name, 1);

    // Each of the two options is only selected or cleared; the day boxes go through SetzeZahl so
    // their fields are known to the number check.
    Option("optArbLosJa", f.ArbeitslosUnt);
    Option("optWaffenuebJa", f.EinkNsaBh);
    SetzeZahl(QStringLiteral("txtArbLosTage"), QStringLiteral("ArbeitslosUntTag"), f.ArbeitslosUntTag);
    SetzeText(QStringLiteral("txtArbLosHoehe"), TextVon(f.ArbeitslosUntH));
    SetzeZahl(QStringLiteral("txtWaffenuebTage"), QStringLiteral("ZZ8EinkNsaBHTag"), f.ZZ8EinkNsaBHTag);
    SetzeText(QStringLiteral("txtWaffenuebHoehe"), TextVon(f.EinkNsaBhH));
}

void AssistentModell::LadeAusgaben()
{
    auto& f = modDaten::AktuelleEingabefelder();
    // Every income-related expense below is loaded only when optEinkJa was selected by
    // LadeEinkuenfte.
    const bool beschaeftigt = Gewaehlt(QStringLiteral("optEinkJa"));
    // Ticks the box, then sets the amount; a null anteil skips the share box, as for the insurance
    // kinds, and every share box is formatted by the field WBKAufwPrz.
    const auto fuelle = [this](const char* box, const char* betrag, const char* anteil, const vb::Variant& b, const vb::Variant& a) {
        SetzeCheck(QString::fromLatin1(box), 1);
        SetzeText(QString::fromLatin1(betrag), TextVon(b));
        if (anteil != nullptr)
            SetzeZahl(QString::fromLatin1(anteil), QStringLiteral("WBKAufwPrz"), a);
    };

    if (beschaeftigt && f.HabeKM) {
        SetzeCheck(QStringLiteral("chkWerbPrivatauto"), 1);
        SetzeZahl(QStringLiteral("txtWerbPrivatKM"), QStringLiteral("Kmg08"), vb::Variant(modMain::ToDoubleOrZero(f.Kmg08)));
    }
    // The suffixes come in number order, so first and last below mean the lowest and the highest
    // instance number of a kind.
    const QStringList werbung = Suffixe(f.WbkArt);
    // Travel costs take the first instance of their kind; the other kinds the last one.
    if (beschaeftigt && f.HabeSAW) {
        const WerbungskostenArt& reise = kWerbungskosten[0];
        // The break keeps the lowest-numbered travel instance; later ones of that kind are not
        // loaded.
        for (const QString& k : werbung) {
            if (TextVon(Wert(f.WbkArt, k)) != Text(reise.art))
                continue;
            fuelle(reise.box, reise.betrag, reise.anteil, Wert(f.WBKAufwBrutto, k), Wert(f.WBKAufwPrz, k));
            herkunft_.insert(Text(reise.box), k);
            break;
        }
    }
    // Matches each instance against kinds von to bis−1; with no break, a later instance of the
    // same kind overwrites the amount and its source, so the highest number wins.
    const auto artenDurchgang = [&](std::size_t von, std::size_t bis) {
        if (!beschaeftigt || !f.HabeSAW)
            return;
        for (const QString& k : werbung) {
            const QString art = TextVon(Wert(f.WbkArt, k));
            for (std::size_t i = von; i < bis; ++i)
                if (art == Text(kWerbungskosten[i].art)) {
                    fuelle(kWerbungskosten[i].box, kWerbungskosten[i].betrag, kWerbungskosten[i].anteil, Wert(f.WBKAufwBrutto, k),
                           Wert(f.WBKAufwPrz, k));
                    herkunft_.insert(Text(kWerbungskosten[i].box), k);
                }
        }
    };
    // Kinds 1 and 2 are filled before the purchases, kinds 3 to 6 after them.
    artenDurchgang(1, 3);
    if (beschaeftigt && f.HabeAbsetz) {
        SetzeCheck(QStringLiteral("chkWerbKauf"), 1);
        // The k-th purchase is the k-th instance in number order.
        const QStringList kaeufe = Suffixe(f.Wirtschaftsgut);
        // At most three purchases load: suffixes "|2" and "|5" fill WerbKauf1 from "|2" and
        // WerbKauf2 from "|5"; a fourth instance is not shown.
        for (int n = 1; n <= 3 && n <= kaeufe.size(); ++n) {
            const QString k = kaeufe.at(n - 1);
            // Builds the names chkWerbKauf1, txtWerbKauf1Ab, txtWerbKauf1Preis, txtWerbKauf1Verw
            // and txtWerbKauf1Anteil for n = 1.
            const QString p = QStringLiteral("WerbKauf") + QString::number(n);
            SetzeCheck(QStringLiteral("chk") + p, 1);
            SetzeText(QStringLiteral("txt") + p + QStringLiteral("Ab"), TextVon(Wert(f.Anschaffungsdatum, k)));
            SetzeText(QStringLiteral("txt") + p + QStringLiteral("Preis"), TextVon(Wert(f.Anschaffungskosten, k)));
            SetzeZahl(QStringLiteral("txt") + p + QStringLiteral("Verw"), QStringLiteral("Nutzungsdauer"), Wert(f.Nutzungsdauer, k));
            // Only True itself hides the share; 1, 0 and an empty value let it show.
            const vb::Variant lgp = Wert(f.VerwendeLoGePe, k);
            if (!(lgp.type() == vb::VarType::Boolean && vb::CBool(lgp)))
                SetzeZahl(QStringLiteral("txt") + p + QStringLiteral("Anteil"), QStringLiteral("LoGePeProzentLoGePe"),
                          Wert(f.LoGePeProzentLoGePe, k));
        }
    }
    artenDurchgang(3, 5);
    artenDurchgang(5, 7);

    if (f.HabeSoSonst) {
        // The box is ticked only for an amount above 0, while the amount text is loaded in either
        // case.
        SetzeCheck(QStringLiteral("chkSonderKirche"), modMain::ToDoubleOrZero(f.SoAuKirch) > 0 ? 1 : 0);
        SetzeText(QStringLiteral("txtSonderKirche"), TextVon(f.SoAuKirch));
        SetzeCheck(QStringLiteral("chkSonderSteuer"), modMain::ToDoubleOrZero(f.SoAuStB) > 0 ? 1 : 0);
        SetzeText(QStringLiteral("txtSonderSteuer"), TextVon(f.SoAuStB));
    }
    if (f.HabeSoVers) {
        const QStringList privat = Suffixe(f.VersAnst);
        // Only the lowest-numbered private insurance instance is loaded, and only with
        // HabePrivPens set.
        if (f.HabePrivPens && !privat.isEmpty()) {
            const QString k = privat.first();
            // The source is recorded before the tick runs the box's reaction.
            herkunft_.insert(QStringLiteral("chkSonderVers"), k);
            SetzeCheck(QStringLiteral("chkSonderVers"), modMain::ToDoubleOrZero(Wert(f.VersPraem, k)) > 0 ? 1 : 0);
            SetzeText(QStringLiteral("txtSonderVers"), TextVon(Wert(f.VersAnst, k)));
            SetzeText(QStringLiteral("txtSonderVersPraemie"), TextVon(Wert(f.VersPraem, k)));
        }
        // Each voluntary insurance instance is matched to its kind by text; a later instance of a
        // kind overwrites an earlier one's amount and source.
        if (f.HabeFreiPens)
            for (const QString& k : Suffixe(f.FreiwVersArt2))
                for (const VersicherungsArt& v : kVersicherungen)
                    if (TextVon(Wert(f.FreiwVersArt2, k)) == Text(v.art)) {
                        fuelle(v.box, v.betrag, nullptr, Wert(f.FreiwVersZahl2, k), vb::Variant());
                        herkunft_.insert(Text(v.box), k);
                    }
    }
    if (f.HabeSoWohnr) {
        const QStringList eigen = Suffixe(f.WohnrFirma);
        const QStringList kredite = Suffixe(f.DWohnrBank);
        // Each housing kind looks through the own-funds instances by their kind text and through
        // the loan instances by the kind's identifier inside the bank text.
        for (const WohnraumArt& w : kWohnraum) {
            const QString stamm = QStringLiteral("Sonder") + Text(w.stamm);
            for (const QString& k : eigen) {
                if (TextVon(Wert(f.WohnrArt, k)) != Text(w.art))
                    continue;
                // The kind's main box is ticked before its own-funds box, so the main box's
                // reaction has run when the sub-box is set.
                SetzeCheck(QStringLiteral("chk") + stamm, 1);
                SetzeCheck(QStringLiteral("chk") + stamm + QStringLiteral("Eigen"), 1);
                SetzeText(Text(w.firma), TextVon(Wert(f.WohnrFirma, k)));
                SetzeText(QStringLiteral("txt") + stamm + QStringLiteral("Hoehe"), TextVon(Wert(f.WohnrZahl, k)));
                herkunft_.insert(QStringLiteral("chk") + stamm + QStringLiteral("Eigen"), k);
            }
            for (const QString& k : kredite) {
                const QString bank = TextVon(Wert(f.DWohnrBank, k));
                // A loan belongs to this kind when the bank text contains the kind's identifier;
                // the identifier's position splits off the bank name.
                const qsizetype stelle = bank.indexOf(Kennung(w));
                if (stelle < 0)
                    continue;
                SetzeCheck(QStringLiteral("chk") + stamm, 1);
                SetzeCheck(QStringLiteral("chk") + stamm + QStringLiteral("Kredit"), 1);
                // Only the text before the identifier is shown as the bank name: "Bank" followed
                // by the identifier shows "Bank".
                SetzeText(QStringLiteral("txt") + stamm + QStringLiteral("Kredit"), bank.left(stelle));
                SetzeText(QStringLiteral("txt") + stamm + QStringLiteral("KreditHoehe"), TextVon(Wert(f.DWohnrRueckz, k)));
                herkunft_.insert(QStringLiteral("chk") + stamm + QStringLiteral("Kredit"), k);
            }
        }
    }
    // Every instance whose kind text matches the sickness costs loads; the highest-numbered one
    // leaves its amount and source.
    if (f.HabeKrankh)
        for (const QString& k : Suffixe(f.ArtDerBelastung))
            if (TextVon(Wert(f.ArtDerBelastung, k)) == Text(kKrankheitskosten)) {
                SetzeCheck(QStringLiteral("chkAussergew"), 1);
                SetzeText(QStringLiteral("txtAussergew"), TextVon(Wert(f.AgBelErs, k)));
                herkunft_.insert(QStringLiteral("chkAussergew"), k);
            }
}

}  // namespace assistent

namespace assistent {

// Sets the fixed welcome text and the four closing-page texts; nothing here reads the client.
void AssistentModell::LadeTexte()
{
    // Two CRLF pairs leave one empty line between paragraphs.
    const QString absatz = QStringLiteral("\r\n\r\n");
    vorschaltText_ = QStringLiteral("Sie möchten aus Ihrer Steuererklärung das bestmöglichste Ergebnis herausholen ")
                     + QStringLiteral("und wissen aber nicht, was Sie alles absetzen können? Hier hilft unser Assistent!") + absatz
                     + QStringLiteral("Der Assistent zeigt Ihnen die aus unseren Erfahrungen häufigsten und wichtigsten Absetzpositionen. ")
                     + QStringLiteral("Klicken Sie einfach durch die verschiedenen Schritte und wählen Sie aus, welche der Punkte auch für ")
                     + QStringLiteral("Sie zutreffen.") + absatz
                     + QStringLiteral("Am Ende des Assistenten sehen Sie eine Zusammenfassung, von der aus direkt in die vom Assistenten ")
                     + QStringLiteral("automatisch befüllten Eingabemasken gesprungen werden kann.") + absatz
                     + QStringLiteral("Im Assistenten werden verschiedene Arten von Werbungskosten und Sonderausgaben vorgeschlagen - ")
                     + QStringLiteral("ob diese in Ihrem Einzelfall absetzbar sind oder nicht, müssen Sie selbst entscheiden oder fragen bei ")
                     + QStringLiteral("einem Steuerberater Ihres Vertrauens nach.") + absatz
                     + QStringLiteral("Wir wünschen viel Erfolg beim Steuern sparen!");
    // Array slots 0 … 3 are the closing page's labels 1 … 4, as NachschaltText(i) reads them with
    // i − 1.
    nachschaltTexte_[0] = QStringLiteral("Sie sehen im Anschluss nun die Zusammenfassung, von der aus Sie direkt in die ")
                          + QStringLiteral("vom Assistenten automatisch befüllten Eingabemasken springen können. Als nächsten Schritt empfehlen ")
                          + QStringLiteral("wir nun, die erfassten Daten in den Eingabemasken zu kontrollieren und auf einzelnen Masken ")
                          + QStringLiteral("zusätzliche Informationen wie zB die Daten des Jahres-Lohnzettels zu erfassen.") + absatz
                          + QStringLiteral("Sie können den Eingabeassistenten auch jederzeit nochmals durchlaufen, indem Sie den Menüpunkt ")
                          + QStringLiteral("\"?\" - \"Eingabeassistent\" anklicken oder auf den Button \"Assistent\" klicken.");
    nachschaltTexte_[1] = QStringLiteral("Wenn Sie nun Ihre Daten kontrolliert haben, können Sie über den Button ")
                          + QStringLiteral("\"Anzeigen\" das Steuerformular anzeigen und ausdrucken. In der Druckvoransicht haben Sie auch die ")
                          + QStringLiteral("Möglichkeit, eine XML-Datei zu speichern, damit Sie Ihre Steuererklärung über den Zugang \"FinanzOnline\"")
                          + QStringLiteral("vom Finanzministerium übermitteln können.");
    nachschaltTexte_[2] = QStringLiteral("Mit Klick auf den Button \"Berechnung\" sehen Sie Ihre voraussichtliche ")
                          + QStringLiteral("Gutschrift, die Sie von der Finanzverwaltung rückerstattet bekommen!");
    nachschaltTexte_[3] = QStringLiteral("Vergessen Sie nicht, Ihre Daten über den Button \"Speichern\" zu sichern, ")
                          + QStringLiteral("damit Sie zu einem späteren Zeitpunkt wieder darauf zugreifen können!");
}

}  // namespace assistent
