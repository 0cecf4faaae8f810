/*
 * Runs one export on a writer the driver has just built. FuehreAus sets the date and time, then
 * the submitter and the taxpayer in the order the driver's flag chooses, and calls the driver's
 * hooks in between. It then runs the writer's check and either writes the file directly or first
 * passes the writer to the driver's message-window callback.
 */
#include "EigenerTreiber.h"

#include "Berater.h"
#include "Fehlerfenster.h"
#include "XmlSchreiberBasis.h"

namespace xmlexport {

Treiberergebnis FuehreAus(std::shared_ptr<XmlSchreiberBasis> schreiber, const QString& FileName, const EigenerTreiber& t)
{
    XmlSchreiberBasis& w = *schreiber;
    // Office and number are read through the driver's callbacks only when this runs, so both
    // orders see the form's current boxes; the captured references stay valid because the lambda
    // never leaves this function.
    auto steuerpflichtiger = [&w, &t] {
        const QString fa = t.Finanzamt();
        QString stNr = t.Steuernummer();
        w.FASTNR_set(fa, stNr);
    };
    if (t.SteuerpflichtigerZuerst) {
        w.MakeDatumUhrzeit();
        steuerpflichtiger();
    } else {
        // In the default order the package number is fixed at "1" here; in the taxpayer-first
        // order the driver sets it with its content.
        w.PAKET_NR(QStringLiteral("1"));
        w.MakeDatumUhrzeit();
    }
    const BeraterQuelle& berater = modDaten::Berater();
    if (berater.IsStb() == QLatin1String("1")) {
        // The adviser's identification is no field of the form: what is wrong with it is said
        // of the adviser's data, not of the form's office or number.
        const QString ident = XmlSchreiberBasis::Trim(berater.GetStbData().StbIdent);
        // The identification is split into its first two characters as office and the rest as
        // number, e.g. "091234567" gives "09" and "1234567"; anything shorter than two characters
        // cannot be split and counts as missing.
        if (ident.size() < 2)
            w.BeraterdatenFehler(kBeraterdatenFehlen);
        else if (!XmlSchreiberBasis::PruefeFaStNr(ident.left(2), ident.mid(2)).Gut())
            w.BeraterdatenFehler(QStringLiteral("Die Identifikation des steuerlichen Vertreters in den Beraterdaten "
                                                "(Finanzamt und Steuernummer, 9 Ziffern) ist ungültig: ")
                                 + ident);
        else
            w.IDENTIFIKATIONSBEGRIFF_set(ident.left(2), ident.mid(2));
    } else {
        const QString fa = t.Finanzamt();
        w.IDENTIFIKATIONSBEGRIFF_set(fa, t.Steuernummer());
    }
    if (t.NachIdentifikation)
        t.NachIdentifikation();
    if (!t.SteuerpflichtigerZuerst)
        steuerpflichtiger();
    if (t.KopfUndInhalt)
        t.KopfUndInhalt();
    w.check();

    Treiberergebnis e;
    e.Schreiber = std::move(schreiber);
    // A message in any of lists 1, 2 or 3 sends the run through the window before anything is
    // written.
    e.Meldungen = w.GetMsgListCount(1) > 0 || w.GetMsgListCount(2) > 0 || w.GetMsgListCount(3) > 0;
    if (e.Meldungen) {
        const std::unique_ptr<modPlausible::Fehlerfenster> fenster = modPlausible::NeuesFehlerfenster();
        // If there is no window, no callback, or a callback that returns true, the run ends with
        // Geschrieben false; only a false answer falls through to writing.
        if (!fenster || !t.Fenster || t.Fenster(*fenster, w))
            return e;
    }
    e.Geschrieben = w.WriteXML(FileName);
    return e;
}

}  // namespace xmlexport
