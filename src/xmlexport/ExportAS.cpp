// The applications AS30, AS31 and AS32 from the boxes of the form on screen, through the
// program's own writers. Every value goes to the writer as the box holds it (AS31 and AS32
// trimmed); the writers judge them, only AS30's period is judged here.

#include "EigenerTreiber.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "XmlPruefergebnis.h"
#include "clsAS30XML.h"
#include "clsAS31XML.h"
#include "clsAS32XML.h"
#include "modXML.h"

namespace modXML {

namespace {

// A new writer in its slot, where the message window reads it.
template <class Schreiber>
Schreiber& Neu(std::unique_ptr<XmlPruefergebnis>& slot)
{
    auto neu = std::make_unique<Schreiber>();
    Schreiber& w = *neu;
    slot = std::move(neu);
    return w;
}

xmlexport::EigenerTreiber Kopf(Formularquelle& q, const char* steuernummer1)
{
    xmlexport::EigenerTreiber t;
    t.Finanzamt = [&q] { return q.GetU30Value(QStringLiteral("UFA")); };
    t.Steuernummer = [&q, erster = QString::fromLatin1(steuernummer1)] {
        return q.GetU30Value(erster) + q.GetU30Value(QStringLiteral("UStNr"));
    };
    return t;
}

void Periode(Formularquelle& q, clsAS30XML& w)
{
    const QString monat = q.GetU30Value(QStringLiteral("U30ZeitrMonat"));
    if (monat.size() == 6) {
        const QString m = monat.left(2);
        const QString jahr = monat.right(4);
        if (m.size() == 2 && m >= QLatin1String("01") && m <= QLatin1String("12") && m[0].isDigit() && m[1].isDigit()) {
            w.UVAZRVON_set(jahr, m);
            w.UVAZRBIS_set(jahr, m);
        } else {
            w.ErrMonatInvalid = true;
        }
        return;
    }
    const QString quartal = q.GetU30Value(QStringLiteral("U30ZeitrQuartal"));
    if (quartal.size() == 8) {
        const QString jahr = quartal.right(4);
        if (const auto paar = clsAS30XML::Quartal(quartal.left(4))) {
            w.UVAZRVON_set(jahr, paar->first);
            w.UVAZRBIS_set(jahr, paar->second);
        } else {
            w.ErrVierteljahrInvalid = true;
        }
        return;
    }
    w.ErrZeitraumEmpty = true;
}

}  // namespace

xmlexport::Treiberergebnis XMLExportAS30(const QString& FileName, Formularquelle& q)
{
    clsAS30XML& w = Neu<clsAS30XML>(modDaten::AS30XML);
    xmlexport::EigenerTreiber t = Kopf(q, "UStNr1");
    t.NachIdentifikation = [&w] { w.SatzNr(QStringLiteral("1")); };
    t.KopfUndInhalt = [&w, &q] {
        w.ANZAHL_ERKLAERUNGEN(QStringLiteral("1"));
        Periode(q, w);
        for (int i = 1; i <= 5; ++i) {
            const QString n = QString::number(i);
            const QString art = q.GetU30Value(QStringLiteral("U30SelbstAbg") + n);
            const QString zeit = q.GetU30Value(QStringLiteral("U30SelbstZeit") + n);
            const QString betrag = q.GetU30Value(QStringLiteral("U30SelbstBetrag") + n);
            if (!art.trimmed().isEmpty() || !zeit.trimmed().isEmpty() || !betrag.trimmed().isEmpty())
                w.AddVerrechnungsweisungen(art, betrag, zeit);
        }
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f) { return f.executeAS30(); };
    return xmlexport::FuehreAus(w, FileName, t);
}

xmlexport::Treiberergebnis XMLExportAS31(const QString& FileName, Formularquelle& q)
{
    clsAS31XML& w = Neu<clsAS31XML>(modDaten::AS31XML);
    xmlexport::EigenerTreiber t = Kopf(q, "USNr.1");
    t.KopfUndInhalt = [&w, &q] {
        int zaehler = 0;
        for (int i = 1; i <= 2; ++i) {
            const QString n = QString::number(i);
            const QString zweite = i == 1 ? QString() : n;
            auto box = [&q](const QString& name) { return q.GetU30Value(name).trimmed(); };
            const QString betrag = box(QStringLiteral("U31UmbBetrag") + zweite);
            const QString fa = box(QStringLiteral("U31UmbFa") + zweite);
            const QString st1 = box(QStringLiteral("U31UmbStNr") + n + QLatin1Char('a'));
            const QString st2 = box(QStringLiteral("U31UmbStNr") + n + QLatin1Char('b'));
            if (betrag.isEmpty() && fa.isEmpty() && st1.isEmpty() && st2.isEmpty())
                continue;
            ++zaehler;
            w.ANZAHL_ERKLAERUNGEN(QString::number(zaehler));
            w.AddErklaerungen(QString::number(zaehler), fa, st1 + st2, betrag);
        }
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f) { return f.executeAS31(); };
    return xmlexport::FuehreAus(w, FileName, t);
}

xmlexport::Treiberergebnis XMLExportAS32(const QString& FileName, Formularquelle& q)
{
    clsAS32XML& w = Neu<clsAS32XML>(modDaten::AS32XML);
    xmlexport::EigenerTreiber t = Kopf(q, "USNr.1");
    t.KopfUndInhalt = [&w, &q] {
        int zaehler = 0;
        for (int i = 1; i <= 2; ++i) {
            const QString n = QString::number(i);
            const QString zweite = i == 1 ? QString() : n;
            auto box = [&q](const QString& name) { return q.GetU30Value(name).trimmed(); };
            const QString unbar = box(QStringLiteral("U31Unbar") + n);
            const QString bar = box(QStringLiteral("U31Bar") + n);
            // Only a recipient the user marked for one of the two payments counts.
            if (unbar != QLatin1String("X") && bar != QLatin1String("X"))
                continue;
            const QString name = box(QStringLiteral("U31RZName") + n);
            const QString land = box(QStringLiteral("U31RZLand") + n);
            const QString ort = box(QStringLiteral("U31RZOrt") + n);
            const QString plz = box(QStringLiteral("U31RZPLZ") + n);
            const QString adresse = box(QStringLiteral("U31RZStr") + n) + box(QStringLiteral("U31RZHN") + n);
            const QString betrag = box(QStringLiteral("U31RueBetrag") + zweite);
            const QString iban = box(QStringLiteral("U31IBAN") + zweite);
            const QString bic = box(QStringLiteral("U31BIC") + zweite);
            if (name.isEmpty() && betrag.isEmpty() && land.isEmpty() && iban.isEmpty() && bic.isEmpty() && ort.isEmpty()
                && plz.isEmpty() && adresse.isEmpty())
                continue;
            ++zaehler;
            w.ANZAHL_ERKLAERUNGEN(QString::number(zaehler));
            w.AddErklaerungen(QString::number(zaehler), unbar == QLatin1String("X"), name, betrag, land, iban, bic,
                              QString(), ort, plz, adresse);
        }
    };
    t.Fenster = [](modPlausible::Fehlerfenster& f) { return f.executeAS32(); };
    return xmlexport::FuehreAus(w, FileName, t);
}

}  // namespace modXML
